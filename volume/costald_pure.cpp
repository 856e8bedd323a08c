// COSTALD pure-component liquid molar volume (VL0CTD) and the shared Redlich-Kwong
// near-critical density.
//
// Per component, chosen by the liquid-volume equation number n = EQNSEL(2, k) (integer
// part of the value + 0.1; a missing selector counts as 0):
//   COSTALD (Hankinson-Thomson saturated volume with the Thomson-Brobst-Hankinson
//   compressed-liquid correction, costald.h) when TC, PC, OMGCTD and VSTCTD are all
//   present and VSTCTD > 0, or when n = 0 (defaults written for the missing ones); n = 515
//   takes TC, V* and omega from the NIST COSTALD set (NISTPR rows 15, 13 x 1000, 14).
//   Otherwise the equation named by n: 300-399 PPDS2 (ZORCAL_VLDS1), 400-499 IK-CAPE
//   (ZORCAL_IKCEQ), 503 and 504 NIST TDE (ZORCAL_NISTEQ), and the DIPPR equations for
//   the rest: code (n mod 100) + 1, equation 105 (code 6, also for n < 100) evaluated
//   here as rho = A / B^(1 + (1 - T/C)^D), the others by ZORCAL_DIPREQ.
// On the COSTALD path: standard liquid volumes of eight light components near 288.705,
// 288.15 and 273.15 K; effective critical temperatures of hydrogen and helium-4
// (Tc = 43.6/(1 + 21.8/(2.02 T)), 10.47/(1 + 21.8/(4 T))); water with V* = 0.0568256,
// omega = 0 and its own term; the vapour pressure from ZORCAL_PL001D at Tc min(TR, 0.95);
// above TR = 0.95 a linear interpolation in density to the Redlich-Kwong density at
// 1.05 Tc (TR held at 1 above the critical temperature).
//
// Choices of this implementation, beyond the published model:
//  * Equation numbers 501-599 other than 503, 504 and 515 have no evaluator: the component
//    is reported (2, 21) and gets COSTALD, its missing parameters given the defaults (and
//    written back, so the message comes once).
//  * The DIPPR upper-limit warning of the equations other than 105 is issued whenever
//    T > Tmax (105 only below its critical temperature C).
//  * DIPPR 105 evaluated here: a missing B counts as 1 (the first coefficient alone is a
//    constant density; the default 0.65782 kmol/m3 written over a missing first
//    coefficient is the inverse of the default characteristic volume 1.52017 m3/kmol), a
//    missing D as 0, a missing C as no critical temperature; a missing A gives no result.
//  * Where a temperature is held at a violated limit (DIPPR), the derivative of the held
//    value, 0, is returned; NIST equations extrapolate linearly (their derivative is the
//    slope at the limit). A missing limit is no limit.
//  * An evaluator without a result, or a density that is not positive and finite, gives
//    the engine's "no result": V = the missing-value marker, dV/dT = 0.
//  * A missing NIST COSTALD value (n = 515) is replaced by the component's own COSTALD
//    parameter, and by its default when that is missing too (nothing is written back).
//  * The derivative of the compressed-liquid correction is the exact one (a form with
//    -(P - Pv)(dbeta + dPv/dT) in its numerator is not the derivative of V); the hydrogen
//    and helium-4 effective critical temperatures are differentiated too; ln Pv held at a
//    bound has slope 0.
//  * The vapour pressure is asked with code 3 whenever a derivative is wanted (KCALC 2 and
//    4 upward: the derivative is formed from the value), else 1.
//  * A temperature that is not a positive finite number, or a component whose critical
//    temperature, critical pressure or characteristic volume is not positive (or not a
//    number): the parameter checks and defaults run, the outputs of that component are
//    left as they were. KCALC <= 0 computes nothing (the defaults are still written).
//  * NISTPR rows beyond LDNIST count as missing; coefficient vectors handed to the
//    evaluators are copied when the column is shorter than they read.
// Worked example (test row): propane, TC 369.83 K, PC 4.248 MPa, V* 0.2001 m3/kmol,
// omega 0.1532 at 300 K saturated: 0.09009 m3/kmol (DIPPR 105: 0.09035).
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "frame/routine_frame.h"
#include "morvanel/morvanel.h"
#include "volume/costald.h"

namespace morv::volume {

// ---------------------------------------------------------------------------------------
// Shared near-critical density and interpolation
// ---------------------------------------------------------------------------------------
namespace costald {

double rk_density(double p, double pc, double tc, RkPartials* partials) noexcept {
  const double r = frame::gas_constant();
  constexpr double kB = 0.0866404 / 1.05;
  const double ab = 4.93398657 / std::pow(1.05, 1.5);
  const double b = kB * (p / pc);
  const double a1 = b * (ab - b - 1.0);
  const double a0 = -ab * b * b;
  const double pp = a1 - 1.0 / 3.0;
  const double q = a1 / 3.0 + a0 - 0.074074074;
  const double disc = q * q / 4.0 + pp * pp * pp / 27.0;
  double z;
  if (disc > 0.0) {
    const double s = std::sqrt(disc);
    z = std::cbrt(-q / 2.0 + s) + std::cbrt(-q / 2.0 - s) + 1.0 / 3.0;
  } else {
    const double phi = std::acos(-2.598076 * q / ((-pp) * std::sqrt(-pp)));
    const double m = 2.0 * std::sqrt(-pp / 3.0);
    z = std::max({m * std::cos(phi / 3.0), m * std::cos(phi / 3.0 + 2.0944), m * std::cos(phi / 3.0 + 4.1888)}) +
        1.0 / 3.0;
  }
  const double scale = 1.0 / (z * r * 1.05 * tc);
  const double rho = p * scale;
  if (partials) {
    // Z(B) from F(Z, B) = Z^3 - Z^2 + a1(B) Z + a0(B) = 0.
    const double dzdb = -(z * (ab - 2.0 * b - 1.0) - 2.0 * ab * b) / (z * (3.0 * z - 2.0) + a1);
    partials->dp = scale - rho / z * dzdb * kB / pc;
    partials->dpc = rho / z * dzdb * kB * p / (pc * pc);
  }
  return rho;
}

Interpolated near_critical(const Reduced& r, double v95, double dv95, double pu, double dpu, double pc,
                           double dpc, double tc, double dtc, bool deriv) noexcept {
  RkPartials part{0.0, 0.0};
  const bool moving = deriv && (dpu != 0.0 || dpc != 0.0);
  const double rk = rk_density(pu, pc, tc, moving ? &part : nullptr);
  const double rho95 = 1.0 / v95;
  const double tr = r.tr > 1.0 ? 1.0 : r.tr;
  const double s = (rk - rho95) / 0.1;
  Interpolated out{1.0 / (rho95 + (tr - kTrInterpolate) * s), 0.0};
  if (deriv) {
    const double w = (tr - kTrInterpolate) / 0.1;
    const double drho95 = -dv95 / (v95 * v95);
    const double drk = part.dp * dpu + part.dpc * dpc - rk * dtc / tc;
    out.dv = -out.v * out.v * (drho95 * (1.0 - w) + w * drk + s * r.g);
  }
  return out;
}

}  // namespace costald

namespace {

using namespace frame::layout;
using frame::Arg;
using frame::Gate;
using frame::Item;
using frame::Kind;
using frame::Message;
namespace ctd = costald;

constexpr frame::Tag kTag = frame::tag("VL00", "7");

constexpr Item kHeadCostald[] = {x(6), lit("COSTALD VOLUME MODEL VL0CTD HAS MISSING PARAMETERS:"), nl()};
constexpr Item kHeadDippr[] = {x(6), lit("COSTALD VOLUME MODEL VL0CTD HAS MISSING DIPPR PARAMETERS:"), nl()};
constexpr Item kHeadPpds[] = {x(6), lit("SPECIFIC VOLUME MODEL VL0CTD HAS MISSING PPDS2 PARAMETERS:"), nl()};
constexpr Item kHeadIkcape[] = {x(6), lit("SPECIFIC VOLUME MODEL VL0CTD HAS MISSING IKCAPE PARAMETERS:"), nl()};
constexpr Item kHeadNist[] = {x(6), lit("NIST LIQUID VOLUME MODEL HAS MISSING PARAMETERS:"), nl()};

constexpr Item kMissTc[] = {x(6), lit("TC (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "), ident()};
constexpr Item kMissPc[] = {x(6), lit("PC (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "), ident()};
constexpr Item kMissOmg[] = {x(6), lit("OMGCTD AND DEFAULT OMEGA (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "),
                             ident()};
constexpr Item kMissVst[] = {x(6), lit("VSTCTD AND DEFAULT VC (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "),
                             ident()};
constexpr Item kBadVst[] = {x(6), lit("VSTCTD AND DEFAULT VC (DATA SET "), i(3),
                            lit(") INVALID (LE 0) FOR COMPONENT "), ident()};
constexpr Item kMissDnldip[] = {x(6), lit("DNLDIP/1ST ELEMENT (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "),
                                ident()};
constexpr Item kMissDnlpds[] = {x(6), lit("DNLPDS/1ST ELEMENT (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "),
                                ident()};
constexpr Item kMissRacket[] = {x(6), lit("RACKET/1ST ELEMENT (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "),
                                ident()};
constexpr Item kMissVlpo[] = {x(6), lit("VLPO/1ST ELEMENT (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "),
                              ident()};
constexpr Item kMissNist[] = {x(6), lit("DNLCOSTD/1ST ELEMENT (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "),
                              ident()};
constexpr Item kInterp[] = {x(6), lit("TEMP = "), f(7, 2), lit(" K; COMPONENT "), a(1), ident(), a(1),
                            lit(":  REDUCED TEMPERATURE "), nl(), x(6),
                            lit("BETWEEN 0.95 AND 1.0;  LINEAR INTERPOLATION PERFORMED")};
constexpr Item kHighTr[] = {x(6), lit("TEMP = "), f(7, 2), lit(" K; COMPONENT "), a(1), ident(), a(1),
                            lit(":  REDUCED TEMP GREATER THAN 1.0; "), nl(), x(6),
                            lit("MOLAR VOLUME CALCULATED AT REDUCED TEMP OF 1D0")};
constexpr Item kDipprHigh[] = {x(6), lit("COMPONENT "), a(1), ident(), a(1), lit(" UPPER TEMPERATURE LIMIT (="),
                               f(7, 2), lit(" K) VIOLATED"), nl(), x(6), lit("TEMP="), f(7, 2),
                               lit(" K; CALCULATION PERFORMED AT THE LIMIT"), nl(), x(6),
                               lit("THIS COMPONENT USES DIPPR MODEL")};
constexpr Item kDipprLow[] = {x(6), lit("COMPONENT "), a(1), ident(), a(1), lit(" LOWER TEMPERATURE LIMIT (="),
                              f(7, 2), lit(" K) VIOLATED"), nl(), x(6), lit("TEMP="), f(7, 2),
                              lit(" K; CALCULATION PERFORMED AT THE LIMIT"), nl(), x(6),
                              lit("THIS COMPONENT USES DIPPR MODEL")};
constexpr Item kDipprTrValue[] = {x(6), lit("COMPONENT "), a(1), ident(), a(1), lit(" REDUCED TEMP GREATER THAN ONE"),
                                  nl(), x(6), lit("SATURATED MOLAR VOLUME CALCULATED AT REDUCED TEMP OF 1D0 "), nl(),
                                  x(6), lit("THIS COMPONENT USES DIPPR MODEL")};
constexpr Item kDipprTrDeriv[] = {x(6), lit("COMPONENT "), a(1), ident(), a(1), lit(" REDUCED TEMP GREATER THAN ONE"),
                                  nl(), x(6), lit("MOLAR VOLUME TEM. DERIVATIVE SET TO ZERO "), nl(), x(6),
                                  lit("THIS COMPONENT USES DIPPR MODEL")};
constexpr Item kNistLow[] = {x(6), lit("NIST LIQUID VOLUME MODEL LOWER TEMPERATURE LIMIT (="), f(7, 2), lit(" K)"),
                             nl(), x(6), lit("VIOLATED FOR COMPONENT "), a(1), ident(), a(1), lit(" ; TEMP="), f(7, 2),
                             lit(" K; LINEAR EXTRAPOLATION "), nl(), x(6), lit("PERFORMED.")};
constexpr Item kNistHigh[] = {x(6), lit("NIST LIQUID VOLUME MODEL UPPER TEMPERATURE LIMIT (="), f(7, 2), lit(" K)"),
                              nl(), x(6), lit("VIOLATED FOR COMPONENT "), a(1), ident(), a(1), lit(" ; TEMP="), f(7, 2),
                              lit(" K; LINEAR EXTRAPOLATION "), nl(), x(6), lit("PERFORMED.")};
constexpr Item kNoEvaluator[] = {x(6), lit("LIQUID VOLUME EQUATION "), i(3), lit(" FOR COMPONENT "), ident(),
                                 lit(" NOT AVAILABLE;"), nl(), x(6),
                                 lit("COSTALD USED, WITH DEFAULTS FOR ITS MISSING PARAMETERS")};

constexpr Message kMsgTc{kTag, 1, 1, Gate::Ask, Kind::Missing, kMissTc, kHeadCostald};
constexpr Message kMsgPc{kTag, 1, 2, Gate::Ask, Kind::Missing, kMissPc, kHeadCostald};
constexpr Message kMsgOmg{kTag, 1, 3, Gate::Ask, Kind::Missing, kMissOmg, kHeadCostald};
constexpr Message kMsgVst{kTag, 1, 4, Gate::Ask, Kind::Missing, kMissVst, kHeadCostald};
constexpr Message kMsgBadVst{kTag, 1, 6, Gate::Ask, Kind::Missing, kBadVst, kHeadCostald};
constexpr Message kMsgDnldip{kTag, 1, 6, Gate::Ask, Kind::Missing, kMissDnldip, kHeadDippr};
constexpr Message kMsgDnlpds{kTag, 1, 13, Gate::Ask, Kind::Missing, kMissDnlpds, kHeadPpds};
constexpr Message kMsgRacket{kTag, 1, 14, Gate::Ask, Kind::Missing, kMissRacket, kHeadPpds};
constexpr Message kMsgVlpo{kTag, 1, 15, Gate::Ask, Kind::Missing, kMissVlpo, kHeadIkcape};
constexpr Message kMsgNist515{kTag, 1, 16, Gate::Ask, Kind::Missing, kMissNist, kHeadNist};
constexpr Message kMsgNist504{kTag, 1, 17, Gate::Ask, Kind::Missing, kMissNist, kHeadNist};
constexpr Message kMsgNist503{kTag, 1, 18, Gate::Ask, Kind::Missing, kMissNist, kHeadNist};
constexpr Message kMsgHighTr{kTag, 5, 7, Gate::RangeSwitch, Kind::Other, kHighTr};
constexpr Message kMsgInterp{kTag, 5, 8, Gate::RangeSwitch, Kind::Other, kInterp};
constexpr Message kMsgDipprHigh{kTag, 5, 9, Gate::RangeSwitch, Kind::Other, kDipprHigh};
constexpr Message kMsgDipprLow{kTag, 5, 10, Gate::RangeSwitch, Kind::Other, kDipprLow};
constexpr Message kMsgDipprTrValue{kTag, 5, 11, Gate::RangeSwitch, Kind::Other, kDipprTrValue};
constexpr Message kMsgDipprTrDeriv{kTag, 5, 12, Gate::RangeSwitch, Kind::Other, kDipprTrDeriv};
constexpr Message kMsgNistLow{kTag, 5, 19, Gate::RangeSwitch, Kind::Other, kNistLow};
constexpr Message kMsgNistHigh{kTag, 5, 20, Gate::RangeSwitch, Kind::Other, kNistHigh};
constexpr Message kMsgNoEvaluator{kTag, 2, 21, Gate::Ask, Kind::Other, kNoEvaluator};

// The missing-parameter families, each with the header on its first message of a call.
struct Counters {
  frame::HeaderCounter costald, dippr, ppds, ikcape, nist;
};

// Standard liquid volumes (m3/kmol) near 288.705, 288.15 and 273.15 K, in search order.
struct Standard {
  morv_word formula;
  double v;
  bool at_273;  // also within 0.205 K of 273.15 K
};
constexpr Standard kStandard[] = {
    {frame::word("CH4"), 0.0535541, true},  {frame::word("HE-4"), 0.0255179, true},
    {frame::word("N2"), 0.034737, true},    {frame::word("H2"), 0.0288532, true},
    {frame::word("C2H4"), 0.126589, false}, {frame::word("O2"), 0.0281396, true},
    {frame::word("CO"), 0.0350457, true},   {frame::word("H2O"), 0.018015, true},
};
constexpr double kStandardWindow = 0.205;
constexpr morv_word kBlank = frame::word("");
constexpr morv_word kH2 = frame::word("H2");
constexpr morv_word kHe4 = frame::word("HE-4");
constexpr morv_word kH2O = frame::word("H2O");

constexpr double kDefaultDensity = 0.65782;  // first DIPPR / IK-CAPE coefficient default

// Equation number held in a real: integer part of (value + 0.1); missing (or beyond any
// equation number) counts as 0.
std::int64_t equation(double v) noexcept {
  if (!(v > -1.0e9 && v < 1.0e9)) return 0;
  return static_cast<std::int64_t>(v + 0.1);
}

// NISTPR: LDNIST rows per component; rows beyond LDNIST are missing and never written.
class NistColumn {
 public:
  NistColumn(double* p, std::int64_t ld, double missing) noexcept : p_(p), ld_(ld > 0 ? ld : 0), missing_(missing) {}
  double get(std::int64_t k, std::int64_t row) const noexcept {
    return row <= ld_ ? p_[(k - 1) * ld_ + (row - 1)] : missing_;
  }
  void set(std::int64_t k, std::int64_t row, double v) const noexcept {
    if (row <= ld_) p_[(k - 1) * ld_ + (row - 1)] = v;
  }
  // Rows first..first+n-1 of component k into buf (missing beyond LDNIST).
  const double* rows(std::int64_t k, std::int64_t first, int n, double* buf) const noexcept {
    if (first + n - 1 <= ld_) return p_ + (k - 1) * ld_ + (first - 1);
    for (int j = 0; j < n; ++j) buf[j] = get(k, first + j);
    return buf;
  }

 private:
  double* p_;
  std::int64_t ld_;
  double missing_;
};

struct Params {
  frame::ByComp<double> tc, pc;
  frame::ByComp<const double> vc, omega;
  frame::ByComp<double> omgctd, vstctd;
  frame::ByComp<const double> zerovl;
  frame::ByComp<const morv_word, 3> formula;
  frame::ByComp<double> chk;
  frame::ByComp<const morv_word, 2> id;
  frame::ByComp<double, 7> dnldip;
  frame::ByComp<double, 8> eqnsel;
  // Passed on to the vapour-pressure routine.
  const double *vp1, *vp2, *vp3, *vp4, *vp5, *vp6, *vp7, *vp8;
  frame::ByComp<const double, 6> dnlpds;
  frame::ByComp<const double, 5> racket;
  frame::ByComp<const double> ppdsaux;
  const double* vp9;
  const void* vp10;
  NistColumn nist;
};

struct Call {
  double t;
  frame::ByPos<const double> p;
  frame::ByPos<const morv_int> idx;
  std::int64_t kcalc;
  frame::Calc calc;
  std::int64_t kdiag, nds;
  frame::ByPos<double> v, dv;
  const Params& par;
  double missing;
  bool compute;  // something is wanted and T is a positive finite temperature
};

bool present(double v, double missing) noexcept { return v < missing; }

// Pass 1, step 5: the check of the data of equation n.
void equation_check(const Call& c, std::int64_t k, std::int64_t n, Counters& cnt) noexcept {
  const Params& p = c.par;
  const double m = c.missing;
  const Arg id = Arg::identifier(p.id.column(k));
  if (n == 301) {
    if (p.dnlpds(k) == m) cnt.ppds.emit(kMsgDnlpds, c.kdiag, {c.nds, id});
  } else if (n == 302) {
    if (std::fabs(p.racket(k)) == m) cnt.ppds.emit(kMsgRacket, c.kdiag, {c.nds, id});
  } else if (n >= 300 && n <= 399) {
  } else if (n >= 400 && n <= 499) {
    if (p.nist.get(k, 1) == m) {
      p.nist.set(k, 1, kDefaultDensity);
      cnt.ikcape.emit(kMsgVlpo, c.kdiag, {c.nds, id});
    }
  } else if (n == 515) {
    if (p.nist.get(k, 13) == m) cnt.nist.emit(kMsgNist515, c.kdiag, {c.nds, id});
  } else if (n == 504) {
    if (p.nist.get(k, 18) == m) cnt.nist.emit(kMsgNist504, c.kdiag, {c.nds, id});
  } else if (n == 503) {
    if (p.nist.get(k, 29) == m) cnt.nist.emit(kMsgNist503, c.kdiag, {c.nds, id});
  } else if (n >= 501 && n <= 599) {
  } else if (p.dnldip(k) == m) {
    p.dnldip(k) = kDefaultDensity;
    cnt.dippr.emit(kMsgDnldip, c.kdiag, {c.nds, id});
  }
}

// The first other data source present for a component without COSTALD data (0: none).
double other_source(const Params& p, std::int64_t k, double m) noexcept {
  if (present(p.dnlpds(k), m)) return 301.0;
  if (present(std::fabs(p.racket(k)), m)) return 302.0;
  if (present(p.nist.get(k, 1), m)) return 401.0;
  if (present(p.dnldip(k), m)) return 1.0;
  if (present(p.nist.get(k, 13), m)) return 515.0;
  if (present(p.nist.get(k, 18), m)) return 504.0;
  if (present(p.nist.get(k, 29), m)) return 503.0;
  return 0.0;
}

// Pass 1: the parameter check of the components not yet checked.
void check(const Call& c, Counters& cnt) noexcept {
  const Params& p = c.par;
  const double m = c.missing;
  frame::check_unchecked(c.idx, p.chk, [&](std::int64_t k) {
    if (p.omgctd(k) >= m) p.omgctd(k) = p.omega(k);
    if (p.vstctd(k) >= m) p.vstctd(k) = p.vc(k);
    const std::int64_t n = equation(p.eqnsel(k, 2));
    const Arg id = Arg::identifier(p.id.column(k));
    // At a failed test: the equation check when an equation is named, or when another
    // data source is found (its number written into the selector); else the message.
    auto ends = [&](const Message& msg) {
      if (n <= 0) {
        const double found = other_source(p, k, m);
        if (found == 0.0) {
          cnt.costald.emit(msg, c.kdiag, {c.nds, id});
          return false;
        }
        p.eqnsel(k, 2) = found;
      }
      equation_check(c, k, n, cnt);
      return true;
    };
    if (p.tc(k) == m && ends(kMsgTc)) return;
    if (p.pc(k) == m && ends(kMsgPc)) return;
    if (p.omgctd(k) == m && ends(kMsgOmg)) return;
    if (p.vstctd(k) == m && ends(kMsgVst)) return;
    if (p.vstctd(k) <= 0.0) ends(kMsgBadVst);
  });
}

void store(const Call& c, std::int64_t i, double v, double dv) noexcept {
  if (c.calc.value) c.v(i) = v;
  if (c.calc.deriv) c.dv(i) = dv;
}

void no_result(const Call& c, std::int64_t i) noexcept { store(c, i, c.missing, 0.0); }

// V = 1/rho and dV/dT from a density and its derivative; no result for a density that is
// not positive and finite, or the marker.
void from_density(const Call& c, std::int64_t i, double rho, double drho) noexcept {
  if (!(rho > 0.0 && rho < c.missing) || !std::isfinite(drho)) return no_result(c, i);
  store(c, i, 1.0 / rho, -drho / (rho * rho));
}

// The COSTALD parameters of one component.
struct Costald {
  double tc, pc, vstar, omega;
};

// n = 0 (and equations without an evaluator): defaults written for the missing ones.
Costald with_defaults(const Params& p, std::int64_t k, double m) noexcept {
  const auto& d = ctd::kDefaults;
  if (p.pc(k) >= m) p.pc(k) = d.Pc_Pa;
  if (p.tc(k) >= m) p.tc(k) = d.Tc_K;
  if (p.omgctd(k) >= m) p.omgctd(k) = d.omega;
  if (p.vstctd(k) >= m || p.vstctd(k) <= 0.0) p.vstctd(k) = d.Vstar_m3_kmol;
  return {p.tc(k), p.pc(k), p.vstctd(k), p.omgctd(k)};
}

// n = 515: the NIST COSTALD set, the component's own parameter or the default standing in
// for a missing value.
Costald nist_costald(const Params& p, std::int64_t k, double pc, double m) noexcept {
  const auto& d = ctd::kDefaults;
  auto pick = [m](double nist, double own, double def) { return present(nist, m) ? nist : present(own, m) ? own : def; };
  const double v13 = p.nist.get(k, 13);
  return {pick(p.nist.get(k, 15), p.tc(k), d.Tc_K), pc,
          present(v13, m) ? 1000.0 * v13 : present(p.vstctd(k), m) ? p.vstctd(k) : d.Vstar_m3_kmol,
          pick(p.nist.get(k, 14), p.omgctd(k), d.omega)};
}

// A text word's 8 bytes as one integer (words are compared whole).
constexpr std::uint64_t bits(const morv_word& w) noexcept { return std::bit_cast<std::uint64_t>(w); }

bool is_formula(const morv_word* f, const morv_word& w) noexcept {
  return bits(f[0]) == bits(w) && bits(f[1]) == bits(kBlank);
}

// The components treated by their formula (first word as shown, second word blank).
enum class Special { none, hydrogen, helium4, water };
Special special(const morv_word* f) noexcept {
  if (bits(f[1]) != bits(kBlank)) return Special::none;
  const std::uint64_t w = bits(f[0]);
  if (w == bits(kH2)) return Special::hydrogen;
  if (w == bits(kHe4)) return Special::helium4;
  if (w == bits(kH2O)) return Special::water;
  return Special::none;
}

bool standard_volume(const morv_word* f, double t, double* v) noexcept {
  const bool near288 = std::fabs(t - 288.705) <= kStandardWindow || std::fabs(t - 288.15) <= kStandardWindow;
  const bool near273 = std::fabs(t - 273.15) <= kStandardWindow;
  if (!near288 && !near273) return false;
  for (const Standard& s : kStandard) {
    if (!is_formula(f, s.formula)) continue;
    if (!near288 && !s.at_273) return false;
    *v = s.v;
    return true;
  }
  return false;
}


void costald_volume(const Call& c, std::int64_t i, std::int64_t k, Costald q) noexcept {
  if (!c.compute) return;
  const Params& p = c.par;
  const morv_word* f = p.formula.column(k);
  const double t = c.t;
  double vstd;
  // (The windows lie within 272.945 - 288.91 K.)
  if (t <= 289.0 && t >= 272.9 && c.calc.value && standard_volume(f, t, &vstd)) {
    c.v(i) = vstd;
    return;
  }
  ctd::Critical cr{q.tc, 0.0};
  double fw = 0.0;
  switch (special(f)) {
    case Special::hydrogen: cr = ctd::quantum_tc(ctd::kHydrogen, t); break;
    case Special::helium4: cr = ctd::quantum_tc(ctd::kHelium4, t); break;
    case Special::water:
      q.vstar = ctd::kWaterVstar;
      q.omega = 0.0;
      fw = 1.0;
      break;
    case Special::none: break;
  }
  if (!(cr.tc > 0.0 && q.pc > 0.0 && q.vstar > 0.0)) return;
  const bool deriv = c.calc.deriv;
  // The library calls first (cube root, exponential, vapour pressure), then the algebra.
  const ctd::Reduced r = ctd::reduce(t, cr.tc, cr.dtc);
  const ctd::TaitShape shape = ctd::tait_shape(q.omega);
  // Vapour pressure at Tv = Tc min(TR, 0.95).
  const double tv = cr.tc * r.trc;
  const morv_int one = 1, kk = k, code = deriv ? 3 : 1;
  double lnp = 0.0, dlnp = 0.0;
  ZORCAL_PL001D(&tv, &one, &kk, &code, &c.kdiag, &c.nds, p.vp3, p.vp4, p.vp5, p.vp1, p.vp2, p.vp7, p.vp8,
                p.tc.column(1), p.pc.column(1), p.zerovl.column(1), p.vp6, p.eqnsel.column(1), p.id.column(1), &lnp,
                &dlnp, p.vp9, p.vp10);
  if (!(lnp >= -170.0 && lnp <= 80.0)) {
    lnp = lnp > 80.0 ? 80.0 : -170.0;
    dlnp = 0.0;
  }
  const double pv = std::exp(lnp);
  const double dpv = deriv ? pv * dlnp * (cr.dtc * r.trc + cr.tc * r.dtrc) : 0.0;
  const double pi = c.p(i);
  const bool above = pi > pv;
  const double pu = above ? pi : pv;
  const ctd::Saturated s = ctd::saturated(r, q.vstar, q.omega, fw, ctd::kWaterPure, deriv);
  const ctd::Compressed v = ctd::tait(s, r, shape, q.pc, 0.0, pu, pv, dpv, 1.0, deriv);
  if (r.tr <= ctd::kTrInterpolate) return store(c, i, v.v, v.dv);

  const morv_word delim = frame::delimiter();
  const Arg id = Arg::identifier(p.id.column(k));
  frame::emit(r.tr <= 1.0 ? kMsgInterp : kMsgHighTr, c.kdiag, {t, delim, id, delim});
  const ctd::Interpolated nc =
      ctd::near_critical(r, v.v, v.dv, pu, above ? 0.0 : dpv, q.pc, 0.0, cr.tc, cr.dtc, deriv);
  store(c, i, nc.v, nc.dv);
}

// DIPPR equation 105, evaluated here.
void dippr105(const Call& c, std::int64_t i, std::int64_t k, double tmin, double tmax) noexcept {
  const Params& p = c.par;
  const double m = c.missing;
  const double a = p.dnldip(k, 1), bb = p.dnldip(k, 2), cd = p.dnldip(k, 3), dd = p.dnldip(k, 4);
  if (!present(a, m) || !(a == a)) return no_result(c, i);
  const double b = present(bb, m) ? bb : 1.0;
  const double d = present(dd, m) ? dd : 0.0;
  const bool has_tc = present(cd, m);
  const double t = c.t;
  const morv_word delim = frame::delimiter();
  const Arg id = Arg::identifier(p.id.column(k));
  const bool below = !has_tc || t < cd;
  double tu = t;
  bool held = false;
  if (t > tmax && below) {
    tu = tmax;
    held = true;
    frame::emit(kMsgDipprHigh, c.kdiag, {delim, id, delim, tmax, t});
  }
  if (t < tmin) {
    tu = tmin;
    held = true;
    frame::emit(kMsgDipprLow, c.kdiag, {delim, id, delim, tmin, t});
  }
  const double tau = has_tc ? 1.0 - tu / cd : 1.0;
  const double rho = below ? a / std::pow(b, 1.0 + std::pow(tau, d)) : a / b;
  if (!(rho > 0.0 && rho < m)) return no_result(c, i);
  if (c.calc.value) {
    c.v(i) = 1.0 / rho;
    if (has_tc && t > cd) frame::emit(kMsgDipprTrValue, c.kdiag, {delim, id, delim});
  }
  if (c.calc.deriv) {
    if (below) {
      c.dv(i) = held || !has_tc ? 0.0 : -std::pow(tau, d - 1.0) * std::log(b) * d / (cd * rho);
    } else {
      c.dv(i) = 0.0;
      frame::emit(kMsgDipprTrDeriv, c.kdiag, {delim, id, delim});
    }
  }
}

void dippr(const Call& c, std::int64_t i, std::int64_t k, std::int64_t n) noexcept {
  if (!c.compute) return;
  const Params& p = c.par;
  const morv_int code = n < 100 ? 6 : n % 100 + 1;
  double* coef = p.dnldip.column(k);
  double tmin = 0.0, tmax = 0.0;
  ZORCAL_DIPRTL(&code, coef, &tmin, &tmax);
  if (code == 6) return dippr105(c, i, k, tmin, tmax);
  const double t = c.t;
  const morv_word delim = frame::delimiter();
  const Arg id = Arg::identifier(p.id.column(k));
  double tu = t;
  morv_int out = 0;
  if (t > tmax) {
    tu = tmax;
    out = 1;
    frame::emit(kMsgDipprHigh, c.kdiag, {delim, id, delim, tmax, t});
  }
  if (t < tmin) {
    tu = tmin;
    out = 1;
    frame::emit(kMsgDipprLow, c.kdiag, {delim, id, delim, tmin, t});
  }
  const morv_int kk = k, three = 3;
  double rho = 0.0, drho = 0.0, status = 0.0;
  ZORCAL_DIPREQ(&code, &out, coef, &t, &tu, &kk, &three, &rho, &drho, &status);
  from_density(c, i, rho, drho);
}

// NIST TDE equations 503 (rows 29-35) and 504 (rows 18-28).
void nist_equation(const Call& c, std::int64_t i, std::int64_t k, std::int64_t n) noexcept {
  if (!c.compute) return;
  const Params& p = c.par;
  const double m = c.missing;
  const bool is503 = n == 503;
  const std::int64_t first = is503 ? 29 : 18, count = is503 ? 33 : 26, lo = is503 ? 34 : 27, hi = is503 ? 35 : 28;
  const double tmin = p.nist.get(k, lo), tmax = p.nist.get(k, hi);
  const double t = c.t;
  const morv_word delim = frame::delimiter();
  const Arg id = Arg::identifier(p.id.column(k));
  double tu = t;
  morv_int out = 0;
  if (present(tmin, m) && t < tmin) {
    tu = tmin;
    out = 1;
    frame::emit(kMsgNistLow, c.kdiag, {tmin, delim, id, delim, t});
  }
  if (present(tmax, m) && t > tmax) {
    tu = tmax;
    out = 1;
    frame::emit(kMsgNistHigh, c.kdiag, {tmax, delim, id, delim, t});
  }
  double buf[12];
  const double* coef = p.nist.rows(k, first, 12, buf);
  const morv_int code = n - 500, nterms = equation(p.nist.get(k, count)), kk = k, three = 3;
  morv_int status = 0;
  double rho = 0.0, drho = 0.0;
  ZORCAL_NISTEQ(&code, &out, coef, &t, &tu, &nterms, &kk, &three, &rho, &drho, &status);
  from_density(c, i, rho, drho);
}

// Pass 2 for one component.
void component(const Call& c, std::int64_t i, std::int64_t k) noexcept {
  const Params& p = c.par;
  const double m = c.missing;
  if (p.zerovl(k) != 0.0) {
    if (c.compute) store(c, i, 0.0, 0.0);
    return;
  }
  const std::int64_t n = equation(p.eqnsel(k, 2));
  const bool complete = present(p.tc(k), m) && present(p.pc(k), m) && present(p.omgctd(k), m) &&
                        present(p.vstctd(k), m) && p.vstctd(k) > 0.0;
  Costald q;
  if (complete) {
    q = n == 515 ? nist_costald(p, k, p.pc(k), m) : Costald{p.tc(k), p.pc(k), p.vstctd(k), p.omgctd(k)};
  } else if (n == 0) {
    q = with_defaults(p, k, m);
  } else if (n == 515) {
    if (p.pc(k) >= m) p.pc(k) = ctd::kDefaults.Pc_Pa;
    q = nist_costald(p, k, p.pc(k), m);
  } else if (n >= 300 && n <= 399) {
    if (!c.compute) return;
    const morv_int neq = n, kk = k;
    const double* coef = n == 301 ? p.dnlpds.column(k) : p.racket.column(k);
    ZORCAL_VLDS1(&neq, &c.t, coef, &p.tc(k), &p.vc(k), &p.ppdsaux(k), p.id.column(k), &c.v(i), &c.dv(i), &kk,
                 &c.kcalc, &c.kdiag);
    return;
  } else if (n >= 400 && n <= 499) {
    if (!c.compute) return;
    const morv_int neq = n;
    double buf[10];
    const double* coef = p.nist.rows(k, 1, 10, buf);
    ZORCAL_IKCEQ(&neq, coef, &c.t, &c.kcalc, &c.v(i), &c.dv(i));
    return;
  } else if (n == 503 || n == 504) {
    return nist_equation(c, i, k, n);
  } else if (n >= 501 && n <= 599) {
    frame::emit(kMsgNoEvaluator, c.kdiag, {n, Arg::identifier(p.id.column(k))});
    q = with_defaults(p, k, m);
  } else {
    return dippr(c, i, k, n);
  }
  costald_volume(c, i, k, q);
}

void run(const Call& c) noexcept {
  Counters cnt;
  check(c, cnt);
  for (std::size_t pos = 1; pos <= c.idx.size(); ++pos) {
    const auto i = static_cast<std::int64_t>(pos);
    component(c, i, c.idx(i));
  }
}

}  // namespace
}  // namespace morv::volume

using morv::frame::ByComp;
using morv::frame::ByPos;

extern "C" {

MORV_API void MORV_VL007(const double* T, const double P[], const morv_int* N, const morv_int* KCALC,
                         const morv_int IDX[], const morv_int* KDIAG, const morv_int* NDS, double V[], double DV[],
                         double TC[], double PC[], const double VC[], const double OMEGA[], double OMGCTD[],
                         double VSTCTD[], const double ZEROVL[], const morv_word FORMLA[], double CHKFLG[],
                         const morv_word CMPID[], double DNLDIP[], double EQNSEL[], const double VPPAR1[],
                         const double VPPAR2[], const double VPPAR3[], const double VPPAR4[], const double VPPAR5[],
                         const double VPPAR6[], const double VPPAR7[], const double VPPAR8[], const double DNLPDS[],
                         const double RACKET[], const double PPDSAUX[], double NISTPR[], const morv_int* LDNIST,
                         const double VPPAR9[], const void* VPPAR10) {
  namespace mv = morv::volume;
  const morv_int n = *N;
  const double missing = morv::frame::missing_marker();
  const mv::Params par{ByComp<double>(TC),
                       ByComp<double>(PC),
                       ByComp<const double>(VC),
                       ByComp<const double>(OMEGA),
                       ByComp<double>(OMGCTD),
                       ByComp<double>(VSTCTD),
                       ByComp<const double>(ZEROVL),
                       ByComp<const morv_word, 3>(FORMLA),
                       ByComp<double>(CHKFLG),
                       ByComp<const morv_word, 2>(CMPID),
                       ByComp<double, 7>(DNLDIP),
                       ByComp<double, 8>(EQNSEL),
                       VPPAR1,
                       VPPAR2,
                       VPPAR3,
                       VPPAR4,
                       VPPAR5,
                       VPPAR6,
                       VPPAR7,
                       VPPAR8,
                       ByComp<const double, 6>(DNLPDS),
                       ByComp<const double, 5>(RACKET),
                       ByComp<const double>(PPDSAUX),
                       VPPAR9,
                       VPPAR10,
                       mv::NistColumn(NISTPR, *LDNIST, missing)};
  const double t = *T;
  const morv_int kcalc = *KCALC;
  const auto calc = morv::frame::calc_flags(kcalc);
  const bool compute = (calc.value || calc.deriv) && t > 0.0 && std::isfinite(t);
  const mv::Call c{t,      ByPos<const double>(P, n), ByPos<const morv_int>(IDX, n), kcalc, calc, *KDIAG, *NDS,
                   ByPos<double>(V, n), ByPos<double>(DV, n), par, missing, compute};
  mv::run(c);
}

}  // extern "C"
