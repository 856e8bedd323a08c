// Rackett liquid molar volume with the Chueh-Prausnitz compressed-liquid correction:
// pure components (VL0CPRKT, MORV_VL005) and mixtures (VL2CPRKT, MORV_VL204).
//
// The saturated volume Vs and dVs/dT come from the base library's Spencer-Danner Rackett
// routines (ZORCAL_VL004 for pure components, ZORCAL_VL202 for the mixture). Above the
// saturation pressure Psat the liquid is compressed:
//   Nc = exp(6.9547 - 76.2853 Tr + 191.306 Tr^2 - 203.5472 Tr^3 + 82.7631 Tr^4)
//   y  = 9 Zc (1 - 0.89 omega) Nc (P - Psat) / Pc
//   V  = Vs / (1 + y)^a,  a = 0.111111111111 (the stored constant; 1 + a is stored as
//        1.1111111111)
//   dV/dT = dVs/dT / (1 + y)^a - y (Vs/9) / (1 + y)^(1 + a) (d ln Nc/dT - (dPsat/dT)/(P - Psat))
//   d ln Nc/dT = (-76.2853 + 382.612 Tr - 610.6416 Tr^2 + 331.0524 Tr^3) / Tc
// At or below Psat the saturated volume is returned, with a warning. At and above the
// critical temperature Tr is held at 1 (with a warning): Nc is then constant and its
// term of the derivative is 0.
//
// Pure component: Psat is the vapour pressure, exp of ln Pv held in [-170, 80].
// Mixture: pseudo-critical constants and an estimated bubble pressure,
//   S1 = sum x Tc Zc/Pc,  S3 = sum x Tc Zc/Pc sqrt(Tc),  Zm = sum x Zc,  omega_m = sum x omega
//   Tm = (S3/S1)^2,  Pm = Zm Tm/S1,  Tr = T/Tm (held at 1 at and above Tm)
//   Pb = Pm exp(-5.3727 (1 + omega_m)(1/Tr - 1)),  dPb/dT = 5.3727 (1 + omega_m) Pb/(Tr^2 Tm)
//   (0 where Tr is held at 1).
//
// Worked example (first row of the tests): n-hexane, Tc = 507.6 K, Pc = 3.025 MPa,
// Zc = 0.266, omega = 0.3013, ZRA = 0.2635, at 298.15 K and 10 MPa with the DIPPR 101
// vapour pressure (Pv = 20.27 kPa): Vs = 0.130505 m3/kmol, y = 0.2244, V = 0.127602.
//
// References: C. F. Spencer and R. P. Danner, J. Chem. Eng. Data 17 (1972) 236;
// P. L. Chueh and J. M. Prausnitz, AIChE J. 13 (1967) 1099 and AIChE J. 15 (1969) 471;
// R. C. Reid, J. M. Prausnitz and T. K. Sherwood, The Properties of Gases and Liquids,
// 3rd ed. (1977), section 3-15.
#include <algorithm>
#include <cmath>

#include "frame/routine_frame.h"
#include "morvanel/morvanel.h"
#include "volume/rackett_trace.h"

namespace morv::volume {
namespace {

using namespace frame::layout;
using frame::Arg;
using frame::ByComp;
using frame::ByPos;
using frame::Gate;
using frame::Item;
using frame::Kind;
using frame::Message;

struct Defaults {
  double Tc_K = 507.4;
  double Pc_Pa = 2968820.0;
  double Zc = 0.26;
  double omega = 0.296;
};
constexpr Defaults kDefaults{};

// Chueh-Prausnitz compressibility constants.
constexpr double kExponent = 0.111111111111;
constexpr double kExponentPlusOne = 1.1111111111;
// ln Pv is held in this interval before exp().
constexpr double kLnPvLow = -170.0;
constexpr double kLnPvHigh = 80.0;
// Slope of the bubble-pressure estimate, ln(Pb/Pm) = -5.3727 (1 + omega_m)(1/Tr - 1).
constexpr double kBubbleSlope = 5.3727;

constexpr Item kHeaderPure[] = {x(6), lit("SPECIFIC VOLUME MODEL VL0CPRKT HAS MISSING PARAMETERS:"), nl()};
constexpr Item kHeaderMix[] = {x(6), lit("SPECIFIC VOLUME MODEL VL2CPRKT HAS MISSING PARAMETERS:"), nl()};
constexpr Item kMissTc[] = {x(6), lit("TC (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "), ident()};
constexpr Item kMissPc[] = {x(6), lit("PC (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "), ident()};
constexpr Item kMissZc[] = {x(6), lit("ZC (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "), ident()};
constexpr Item kMissOmega[] = {x(6), lit("OMEGA (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "), ident()};
constexpr Item kHighTrPure[] = {x(6), lit("REDUCED TEMP (="), g(10, 3), lit(") FOR COMPONENT "), a(1),
                                ident(), a(1), lit(" CONSTRAINED TO 1D0")};
constexpr Item kVapourPressure[] = {x(6), lit("COMPONENT "), a(1), ident(), a(1), lit(" VAP PRES (="), g(10, 3),
                                    lit(" PASCAL) GREATER THAN"), nl(), x(6), lit("SPECIFIED PRES (="),
                                    g(10, 3), lit(" PASCAL)")};
constexpr Item kHighTrMix[] = {x(6), lit("MIXTURE PSEUDOCRITICAL REDUCED TEMP (="), g(10, 3),
                               lit(") CONSTRAINED TO 1D0")};
constexpr Item kBubble[] = {x(6), lit("ESTIMATED BUBBLE PRES (="), g(10, 3), lit(" PASCAL) GREATER THAN SYSTEM"),
                            nl(), x(6), lit("PRES (="), g(10, 3), lit(" PASCAL)")};

struct Messages {
  Message tc, pc, zc, omega, high_tr, saturation;
};

constexpr Messages messages(frame::Tag t, frame::Layout header, frame::Layout high_tr,
                            frame::Layout saturation) {
  return {
      {t, 1, 1, Gate::Ask, Kind::Missing, kMissTc, header},
      {t, 1, 2, Gate::Ask, Kind::Missing, kMissPc, header},
      {t, 1, 3, Gate::Ask, Kind::Missing, kMissZc, header},
      {t, 1, 4, Gate::Ask, Kind::Missing, kMissOmega, header},
      {t, 5, 5, Gate::RangeSwitch, Kind::Other, high_tr},
      {t, 5, 6, Gate::RangeSwitch, Kind::Other, saturation},
  };
}
constexpr frame::Tag kTagPure = frame::tag("VL00", "5");
constexpr frame::Tag kTagMix = frame::tag("VL20", "4");
constexpr Messages kPure = messages(kTagPure, kHeaderPure, kHighTrPure, kVapourPressure);
constexpr Messages kMix = messages(kTagMix, kHeaderMix, kHighTrMix, kBubble);

// The flag ZORCAL_VL004 reports into, held between calls of MORV_VL005; cleared whenever
// one of the two range warnings is issued.
morv_int g_saturated_volume_flag = 0;

struct Params {
  ByComp<double> tc, pc, zc, omega, chk;
  ByComp<const morv_word, 2> id;
};

Params params(double* tc, double* pc, double* zc, double* omega, double* chk, const morv_word* id) noexcept {
  return {ByComp<double>(tc), ByComp<double>(pc),    ByComp<double>(zc),
          ByComp<double>(omega), ByComp<double>(chk), ByComp<const morv_word, 2>(id)};
}

// Checks TC, PC, ZC and OMEGA of every listed component not yet checked, in that order,
// writing the defaults for missing ones.
void check(const Messages& msg, ByPos<const morv_int> idx, std::int64_t kdiag, std::int64_t nds,
           const Params& p) noexcept {
  const double missing = frame::missing_marker();
  frame::HeaderCounter header;
  frame::check_unchecked(idx, p.chk, [&](std::int64_t k) {
    const Arg id = Arg::identifier(p.id.column(k));
    header.substitute(p.tc(k), kDefaults.Tc_K, msg.tc, kdiag, nds, id, missing);
    header.substitute(p.pc(k), kDefaults.Pc_Pa, msg.pc, kdiag, nds, id, missing);
    header.substitute(p.zc(k), kDefaults.Zc, msg.zc, kdiag, nds, id, missing);
    header.substitute(p.omega(k), kDefaults.omega, msg.omega, kdiag, nds, id, missing);
  });
}

// Calculation code handed to the base library: the derivative is formed from the value,
// so every code that asks for the derivative asks for both.
constexpr morv_int base_code(morv_int kcalc) noexcept { return kcalc >= 2 ? 3 : kcalc; }

double chueh_prausnitz_n(double tr) noexcept {
  return std::exp(6.9547 - 76.2853 * tr + 191.306 * tr * tr - 203.5472 * tr * tr * tr +
                  82.7631 * tr * tr * tr * tr);
}
// d ln Nc / d Tr.
double chueh_prausnitz_dlnn(double tr) noexcept {
  return -76.2853 + 382.612 * tr - 610.6416 * tr * tr + 331.0524 * tr * tr * tr;
}

struct Compressed {
  double v, dv;
};

// V = Vs/(1 + y)^a and, when wanted, dV/dT with dlny = d ln y/dT.
Compressed compress(double vs, double dvs, double y, double dlny, bool deriv) noexcept {
  const double f = std::pow(1.0 + y, kExponent);
  Compressed c{vs / f, 0.0};
  if (deriv) c.dv = dvs / f - y * (vs / 9.0) / std::pow(1.0 + y, kExponentPlusOne) * dlny;
  return c;
}

// Data the pure-component routine hands on to the base library.
struct PureBase {
  const double *zerovl, *rkpar1, *rkpar2, *rkpar3, *eqnsel;
  const double *vppar1, *vppar2, *vppar3, *vppar4, *vppar5, *vppar6, *vppar7, *vppar8, *vppar9;
  const void* vppar10;
  const double *rkpar4, *rkpar5, *rkpar6, *rkpar7, *rkpar8;
};

void pure(double t, const double* p, const morv_int* idx_raw, morv_int n, bool caller_saturation,
          double* pvwork, double* vswork, morv_int kcalc, std::int64_t kdiag, std::int64_t nds, double* v_raw,
          double* dv_raw, double* tc_raw, double* pc_raw, const Params& prm, const morv_word* cmpid,
          const PureBase& base) noexcept {
  const ByPos<const morv_int> idx(idx_raw, n);
  check(kPure, idx, kdiag, nds, prm);
  if (n <= 0) return;
  const frame::Calc calc = frame::calc_flags(kcalc);
  if (!caller_saturation) {
    const morv_int code = base_code(kcalc), diag = kdiag, set = nds;
    ZORCAL_VL004(&t, &n, idx_raw, &code, &diag, &set, tc_raw, pc_raw, base.zerovl, base.rkpar1, base.rkpar2,
                 cmpid, base.rkpar3, base.eqnsel, vswork, vswork + n, &g_saturated_volume_flag, base.rkpar4,
                 base.rkpar5, base.rkpar6, base.rkpar7, base.rkpar8);
    ZORCAL_PL001D(&t, &n, idx_raw, &code, &diag, &set, base.vppar3, base.vppar4, base.vppar5, base.vppar1,
                  base.vppar2, base.vppar7, base.vppar8, tc_raw, pc_raw, base.zerovl, base.vppar6, base.eqnsel,
                  cmpid, pvwork, pvwork + n, base.vppar9, base.vppar10);
  }
  // Nothing asked for: the saturated data were not formed, so there is nothing to correct.
  if (!calc.value && !calc.deriv) return;

  const double missing = frame::missing_marker();
  const ByPos<const double> pres(p, n);
  const ByPos<double> v(v_raw, n), dv(dv_raw, n);
  for (morv_int i = 1; i <= n; ++i) {
    const std::int64_t k = idx(i);
    const double tc = prm.tc(k);
    double tr = t / tc;
    if (std::isnan(tr)) continue;  // no reduced temperature: outputs untouched
    const bool held = tr >= 1.0;
    if (held) {
      const morv_word delim = frame::delimiter();
      frame::emit(kPure.high_tr, kdiag, {tr, delim, Arg::identifier(prm.id.column(k)), delim});
      g_saturated_volume_flag = 0;
      tr = 1.0;
    }
    const double pv = std::exp(std::clamp(pvwork[i - 1], kLnPvLow, kLnPvHigh));
    const double vs = vswork[i - 1];
    const double dvs = calc.deriv ? vswork[n + i - 1] : 0.0;
    const double pi = pres(i);
    if (pi <= pv) {
      if (calc.value) v(i) = vs;
      if (calc.deriv) dv(i) = dvs;
      const morv_word delim = frame::delimiter();
      frame::emit(kPure.saturation, kdiag, {delim, Arg::identifier(prm.id.column(k)), delim, pv, pi});
      g_saturated_volume_flag = 0;
      continue;
    }
    if (!(pi > pv)) continue;  // a pressure that is not a number: outputs untouched
    if (vs == missing) {
      // No saturated volume from the base library: passed on uncorrected.
      if (calc.value) v(i) = vs;
      if (calc.deriv) dv(i) = dvs;
      continue;
    }
    const double dp = pi - pv;
    const double y = 9.0 * prm.zc(k) * (1.0 - 0.89 * prm.omega(k)) * chueh_prausnitz_n(tr) * dp / prm.pc(k);
    double dlny = 0.0;
    if (calc.deriv) {
      const double dpv = pv * pvwork[n + i - 1];
      dlny = (held ? 0.0 : chueh_prausnitz_dlnn(tr) / tc) - dpv / dp;
    }
    const Compressed c = compress(vs, dvs, y, dlny, calc.deriv);
    if (calc.value) v(i) = c.v;
    if (calc.deriv) dv(i) = c.dv;
  }
}

void mixture(double t, double p, const double* x_raw, const morv_int* idx_raw, morv_int n, morv_int kcalc,
             std::int64_t kdiag, std::int64_t nds, double* v, double* dv, double* tc_raw, double* pc_raw,
             const Params& prm, const morv_word* cmpid, const double* rkmpar1, const double* rkmpar2,
             const double* rkmpar3, const double* rkmpar4) noexcept {
  const ByPos<const morv_int> idx(idx_raw, n);
  const ByPos<const double> x(x_raw, n);
  check(kMix, idx, kdiag, nds, prm);
  if (rackett_trace::entry_wanted(kdiag)) {
    rackett_trace::entry(kTagMix, t);
    for (morv_int i = 1; i <= n; ++i) rackett_trace::fraction(i, x(i), idx(i));
  }
  const frame::Calc calc = frame::calc_flags(kcalc);
  if (n >= 1 && (calc.value || calc.deriv)) {
    const morv_int code = base_code(kcalc), diag = kdiag, set = nds;
    double vs = frame::missing_marker(), dvs = 0.0;
    ZORCAL_VL202(&t, x_raw, &n, idx_raw, &code, &diag, &set, &vs, &dvs, tc_raw, pc_raw, rkmpar1, rkmpar2,
                 rkmpar3, cmpid, rkmpar4);
    double s1 = 0.0, zm = 0.0, s3 = 0.0, om = 0.0;
    for (morv_int i = 1; i <= n; ++i) {
      const std::int64_t k = idx(i);
      const double tc = prm.tc(k);
      const double w = x(i) * tc * prm.zc(k) / prm.pc(k);
      s1 += w;
      zm += x(i) * prm.zc(k);
      s3 += w * std::sqrt(tc);
      om += x(i) * prm.omega(k);
    }
    const double sq = s3 / s1;
    const double tm = sq * sq;
    const double pm = zm * tm / s1;
    double tr = t / tm;
    // Without a pseudo-critical reduced temperature (no components with a nonzero
    // fraction, or not a number) the outputs are left untouched.
    if (!std::isnan(tr)) {
      const bool held = tr >= 1.0;
      if (held) {
        frame::emit(kMix.high_tr, kdiag, {tr});
        tr = 1.0;
      }
      const double pb = pm * std::exp(-kBubbleSlope * (1.0 + om) * (1.0 / tr - 1.0));
      if (p <= pb) {
        if (calc.value) *v = vs;
        if (calc.deriv) *dv = dvs;
        frame::emit(kMix.saturation, kdiag, {pb, p});
      } else if (p > pb) {
        if (vs == frame::missing_marker()) {
          if (calc.value) *v = vs;
          if (calc.deriv) *dv = dvs;
        } else {
          const double dp = p - pb;
          const double y = 9.0 * zm * (1.0 - 0.89 * om) * chueh_prausnitz_n(tr) * dp / pm;
          double dlny = 0.0;
          if (calc.deriv && !held) {
            const double dpb = kBubbleSlope * (1.0 + om) * pb / (tr * tr * tm);
            dlny = chueh_prausnitz_dlnn(tr) / tm - dpb / dp;
          }
          const Compressed c = compress(vs, dvs, y, dlny, calc.deriv);
          if (calc.value) *v = c.v;
          if (calc.deriv) *dv = c.dv;
        }
      }
    }
  }
  if (rackett_trace::exit_wanted(kdiag)) rackett_trace::result(*v, *dv);
}

}  // namespace
}  // namespace morv::volume

extern "C" {

MORV_API void MORV_VL005(const double* T, const double P[], const morv_int* N, const morv_int IDX[],
                         const morv_int* KVSAT, double PVWORK[], double VSWORK[], const morv_int* KCALC,
                         const morv_int* KDIAG, const morv_int* NDS, double V[], double DV[], double TC[],
                         double PC[], double ZC[], double OMEGA[], double CHKFLG[], const morv_word CMPID[],
                         const double ZEROVL[], const double RKPAR1[], const double RKPAR2[],
                         const double RKPAR3[], const double EQNSEL[], const double VPPAR1[],
                         const double VPPAR2[], const double VPPAR3[], const double VPPAR4[],
                         const double VPPAR5[], const double VPPAR7[], const double VPPAR8[],
                         const double VPPAR6[], const double RKPAR4[], const double RKPAR5[],
                         const double RKPAR6[], const double RKPAR7[], const double RKPAR8[],
                         const double VPPAR9[], const double VPPAR10[]) {
  const morv::volume::PureBase base{ZEROVL, RKPAR1, RKPAR2, RKPAR3, EQNSEL, VPPAR1, VPPAR2,
                                    VPPAR3, VPPAR4, VPPAR5, VPPAR6, VPPAR7, VPPAR8, VPPAR9,
                                    VPPAR10, RKPAR4, RKPAR5, RKPAR6, RKPAR7, RKPAR8};
  morv::volume::pure(*T, P, IDX, *N, *KVSAT > 1, PVWORK, VSWORK, *KCALC, *KDIAG, *NDS, V, DV, TC, PC,
                     morv::volume::params(TC, PC, ZC, OMEGA, CHKFLG, CMPID), CMPID, base);
}

MORV_API void MORV_VL204(const double* T, const double* P, const double X[], const morv_int* N,
                         const morv_int IDX[], const morv_int* KCALC, const morv_int* KDIAG, const morv_int* NDS,
                         double* V, double* DV, double TC[], double PC[], double ZC[], double OMEGA[],
                         double CHKFLG[], const morv_word CMPID[], const double RKMPAR1[], const double RKMPAR2[],
                         const double RKMPAR3[], const double RKMPAR4[]) {
  morv::volume::mixture(*T, *P, X, IDX, *N, *KCALC, *KDIAG, *NDS, V, DV, TC, PC,
                        morv::volume::params(TC, PC, ZC, OMEGA, CHKFLG, CMPID), CMPID, RKMPAR1, RKMPAR2,
                        RKMPAR3, RKMPAR4);
}

}  // extern "C"
