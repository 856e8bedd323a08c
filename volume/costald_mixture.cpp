// COSTALD mixture liquid molar volume (VL2CTD), and the parameter check shared with the
// second mixture-density model.
//
// Hankinson-Thomson mixing over the components that are not electrolytes (ZEROVL nonzero),
// their fractions divided by TOTALX = 1 - (sum of the electrolyte fractions):
//   V*m = (S1 + 3 S2 S3)/4,  S1 = sum x V*, S2 = sum x V*^(2/3), S3 = sum x V*^(1/3)
//   Tm = (S^2 + 2 (am Bm + 0.06 am an + an Bn - S (am + an))) / V*m,  S = sum a,
//   a = x sqrt(V* Tc), am and an the a of methane and nitrogen, Bm (Bn) = sum over all
//   positions of X sqrt(V* Tc)(1 - k) with the methane (nitrogen) pair parameters k
//   omega_m = sum x omega
// Hydrogen and helium-4 take their effective critical temperatures, water V* = 0.0568256
// and omega = 0 and the water term weighted by xw^(3 - 2 xw). The saturated volume and the
// compressed-liquid correction are those of the pure-component model with Tm, V*m and
// omega_m; the vapour pressure is estimated from the pseudo-critical pressure
// Pm = (0.291 - 0.08 omega_m) R Tm / V*m (for one component: ZORCAL_PL001D at T, and the
// component's PC as the pressure scale). Above Tr = 0.95 the density is interpolated to the
// Redlich-Kwong density at 1.05 Tm.
//
// Choices of this implementation, beyond the published model:
//  * Derivatives include what the usual forms leave out: dTm/dT from the effective
//    critical temperatures of hydrogen and helium-4 (through Tm, Pm and the vapour
//    pressure), the change of the vapour pressure with T above Tr = 0.95 for one component
//    (it is taken at T there), and the exact derivative of the compressed-liquid
//    correction.
//  * No volume (V and DV left as they were) for KCALC <= 0, a temperature that is not a
//    positive finite number, degenerate mixing sums (V*m or Tm not positive, e.g. all
//    fractions 0 or no components), a listed component with a critical temperature that
//    is not positive, or (one component) a critical pressure that is not positive.
//  * The vapour pressure is asked with code 3 whenever a derivative is wanted, else 1.
// Worked example (test row): propane 0.4 / n-butane 0.6 at 300 K and 2 MPa: 0.09598
// m3/kmol.
#include <bit>
#include <cmath>
#include <cstdint>

#include "frame/routine_frame.h"
#include "morvanel/morvanel.h"
#include "volume/costald.h"

namespace morv::volume {

namespace {

using namespace frame::layout;
using frame::Arg;
using frame::Gate;
using frame::Item;
using frame::Kind;
using frame::Message;
namespace ctd = costald;

constexpr Item kHeader[] = {x(6), lit("COSTALD VOLUME MODEL VL2CTD HAS MISSING PARAMETERS:"), nl()};
constexpr Item kMissTc[] = {x(6), lit("TC (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "), ident()};
constexpr Item kMissPc[] = {x(6), lit("PC (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "), ident()};
constexpr Item kMissOmg[] = {x(6), lit("OMGCTD AND DEFAULT OMEGA (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "),
                             ident()};
constexpr Item kMissVst[] = {x(6), lit("VSTCTD AND DEFAULT VC (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "),
                             ident()};
constexpr Item kBadVst[] = {x(6), lit("VSTCTD AND DEFAULT VC (DATA SET "), i(3),
                            lit(") INVALID (LE 0) FOR COMPONENT "), ident()};
constexpr Item kTotalx[] = {x(6), lit("MOLE FRACTIONS NORMALIZED TO EXCLUDE ELECTROLYTES; TOTALX = "), f(6, 4)};
constexpr Item kInterp[] = {x(6), lit("TEMP = "), f(7, 2), lit(" K.  REDUCED TEMPERATURE "), nl(), x(6),
                            lit("BETWEEN 0.95 AND 1.0; LINEAR INTERPOLATION PERFORMED.")};
constexpr Item kHighTr[] = {x(6), lit("TEMP = "), f(7, 2), lit(" K.  REDUCED TEMPERATURE "), nl(), x(6),
                            lit("GREATER THAN 1.0; MOLAR VOLUME CALCULATED AT REDUCED TEMP OF 1D0")};

struct CheckMessages {
  Message tc, pc, omg, vst, bad;
};
constexpr CheckMessages check_messages(frame::Tag t) {
  return {{t, 1, 1, Gate::Ask, Kind::Missing, kMissTc, kHeader},
          {t, 1, 2, Gate::Ask, Kind::Missing, kMissPc, kHeader},
          {t, 1, 3, Gate::Ask, Kind::Missing, kMissOmg, kHeader},
          {t, 1, 4, Gate::Ask, Kind::Missing, kMissVst, kHeader},
          {t, 1, 6, Gate::Ask, Kind::Missing, kBadVst, kHeader}};
}
constexpr frame::Tag kTag = frame::tag("VL20", "6");
constexpr CheckMessages kCheckVl206 = check_messages(kTag);
constexpr CheckMessages kCheckKorctd = check_messages(frame::tag("KORC", "TD"));
constexpr Message kMsgTotalx{kTag, 5, 9, Gate::RangeSwitch, Kind::Other, kTotalx};
constexpr Message kMsgInterp{kTag, 5, 8, Gate::RangeSwitch, Kind::Other, kInterp};
constexpr Message kMsgHighTr{kTag, 5, 7, Gate::RangeSwitch, Kind::Other, kHighTr};

// Pair parameters k of methane and nitrogen with their partners (formula words 1 and 2).
struct Pair {
  morv_word w1, w2;
  double k_methane, k_nitrogen;
};
constexpr Pair kPairs[] = {
    {frame::word("CH4"), frame::word(""), 0.0, 0.06},     {frame::word("N2"), frame::word(""), 0.06, 0.0},
    {frame::word("C2H6"), frame::word(""), 0.01, 0.12},   {frame::word("C3H8"), frame::word(""), 0.04, 0.12},
    {frame::word("C4H1"), frame::word("0-2"), 0.06, 0.12}, {frame::word("C4H1"), frame::word("0-1"), 0.1, 0.12},
    {frame::word("C5H1"), frame::word("2-2"), 0.1, 0.12},  {frame::word("C5H1"), frame::word("2-1"), 0.1, 0.12},
    {frame::word("H2S"), frame::word(""), -0.04, -0.1},   {frame::word("CO2"), frame::word(""), -0.04, -0.36},
};
constexpr morv_word kBlank = frame::word("");
constexpr morv_word kH2 = frame::word("H2");
constexpr morv_word kHe4 = frame::word("HE-4");
constexpr morv_word kH2O = frame::word("H2O");
constexpr morv_word kCH4 = frame::word("CH4");
constexpr morv_word kN2 = frame::word("N2");

// A text word's 8 bytes as one integer (words are compared whole).
constexpr std::uint64_t bits(const morv_word& w) noexcept { return std::bit_cast<std::uint64_t>(w); }
bool blank_second(const morv_word* f) noexcept { return bits(f[1]) == bits(kBlank); }

// 1 - k of a partner with formula f; 1 for a partner not in the table.
const Pair* pair_of(const morv_word* f) noexcept {
  for (const Pair& p : kPairs)
    if (bits(f[0]) == bits(p.w1) && bits(f[1]) == bits(p.w2)) return &p;
  return nullptr;
}

struct Params {
  ctd::MixtureParams m;
  frame::ByComp<const double> zerovl;
  frame::ByComp<const morv_word, 3> formula;
  const double *vp1, *vp2, *vp3, *vp4, *vp5, *vp6, *vp7, *vp8, *vp9;
  const void* vp10;
  const double *tc_array, *pc_array, *zerovl_array, *eqnsel_array;
  const morv_word* cmpid_array;
};

struct Call {
  double t, p;
  frame::ByPos<const double> x;
  frame::ByPos<const morv_int> idx;
  frame::Calc calc;
  std::int64_t kdiag, nds;
  double* v;
  double* dv;
  const Params& par;
};

void mixture(const Call& c) noexcept {
  const Params& par = c.par;
  const ctd::MixtureParams& p = par.m;
  ctd::check_mixture(ctd::MixtureModel::vl2ctd, c.idx, c.kdiag, c.nds, p);
  const bool deriv = c.calc.deriv;
  if (!c.calc.value && !deriv) return;
  const double t = c.t;
  if (!(t > 0.0) || !std::isfinite(t)) return;
  const auto n = static_cast<std::int64_t>(c.idx.size());

  // Electrolytes, and the components treated by formula (the last of each).
  double electrolytes = 0.0;
  std::int64_t jh2 = 0, jhe = 0, jw = 0, jm = 0, jn = 0;
  for (std::int64_t i = 1; i <= n; ++i) {
    const std::int64_t k = c.idx(i);
    if (par.zerovl(k) != 0.0) electrolytes += c.x(i);
    const morv_word* f = par.formula.column(k);
    const std::uint64_t w = bits(f[0]);
    if (w == bits(kH2)) jh2 = i;
    if (w == bits(kHe4) && blank_second(f)) jhe = i;
    if (w == bits(kH2O)) jw = i;
    if (w == bits(kCH4) && blank_second(f)) jm = i;
    if (w == bits(kN2) && blank_second(f)) jn = i;
  }
  const double totalx = 1.0 - electrolytes;
  if (totalx != 1.0 && frame::int_word(KVR_ERRTWO, 57) > 0) frame::emit(kMsgTotalx, c.kdiag, {totalx});
  if (!(totalx > 0.0)) return;

  // Tc and V* of position i, with the quantum-gas and water values.
  auto critical = [&](std::int64_t i, std::int64_t k) {
    if (i == jh2) return ctd::quantum_tc(ctd::kHydrogen, t);
    if (i == jhe) return ctd::quantum_tc(ctd::kHelium4, t);
    return ctd::Critical{p.tc(k), 0.0};
  };
  auto vstar_of = [&](std::int64_t i, std::int64_t k) { return i == jw ? ctd::kWaterVstar : p.vstctd(k); };

  // Mixing sums over the components that are not electrolytes.
  double s1 = 0.0, s2 = 0.0, s3 = 0.0, s = 0.0, wm = 0.0, xw = 0.0, am = 0.0, an = 0.0;
  for (std::int64_t i = 1; i <= n; ++i) {
    const std::int64_t k = c.idx(i);
    const ctd::Critical cr = critical(i, k);
    if (!(cr.tc > 0.0)) return;  // (an infinite one makes Tm infinite: refused below)
    if (par.zerovl(k) != 0.0) continue;
    const double vstar = vstar_of(i, k), omega = i == jw ? 0.0 : p.omgctd(k);
    const double xi = totalx == 1.0 ? c.x(i) : c.x(i) / totalx;
    const double root = std::sqrt(vstar * cr.tc);
    const double cb = std::cbrt(vstar);
    s1 += xi * vstar;
    s2 += xi * cb * cb;
    s3 += xi * cb;
    wm += xi * omega;
    s += xi * root;
    if (i == jw) xw = xi;
    if (i == jm) am = xi * root;
    if (i == jn) an = xi * root;
  }
  // The methane and nitrogen columns (all positions, electrolytes included, fractions as
  // given), and the temperature derivatives of the a's of the quantum gases.
  double ds = 0.0, bm = 0.0, bn = 0.0, dbm = 0.0, dbn = 0.0;
  if (jm || jn || jh2 || jhe) {
    for (std::int64_t i = 1; i <= n; ++i) {
      const std::int64_t k = c.idx(i);
      const ctd::Critical cr = critical(i, k);
      const double root = std::sqrt(vstar_of(i, k) * cr.tc);
      const double droot = cr.dtc != 0.0 ? root * cr.dtc / (2.0 * cr.tc) : 0.0;
      if (par.zerovl(k) == 0.0) ds += (totalx == 1.0 ? c.x(i) : c.x(i) / totalx) * droot;
      if (!jm && !jn) continue;
      const bool own = i == jh2 || i == jhe;
      const Pair* pr = own ? nullptr : pair_of(par.formula.column(k));
      const double fm = i == jm || !pr ? 1.0 : 1.0 - pr->k_methane;
      const double fn = i == jn || !pr ? 1.0 : 1.0 - pr->k_nitrogen;
      bm += c.x(i) * root * fm;
      bn += c.x(i) * root * fn;
      dbm += c.x(i) * droot * fm;
      dbn += c.x(i) * droot * fn;
    }
  }
  const double vm = (s1 + 3.0 * s2 * s3) / 4.0;
  const double tm = (s * s + 2.0 * (am * bm + 0.06 * am * an + an * bn - s * (am + an))) / vm;
  if (!(vm > 0.0 && tm > 0.0) || !std::isfinite(tm) || !std::isfinite(vm)) return;
  const double dtm = (2.0 * s * ds + 2.0 * (am * dbm + an * dbn - ds * (am + an))) / vm;

  const ctd::Reduced r = ctd::reduce(t, tm, dtm);
  const double fw = xw > 0.0 ? std::pow(xw, 3.0 - 2.0 * xw) : 0.0;
  const ctd::Saturated sat = ctd::saturated(r, vm, wm, fw, ctd::kWaterMixture, deriv);

  // Vapour pressure and the pressure scale of the correction.
  double pc, dpc, pv, dpv;
  if (n == 1) {
    const std::int64_t k = c.idx(1);
    pc = p.pc(k);
    dpc = 0.0;
    if (!(pc > 0.0) || !std::isfinite(pc)) return;
    const morv_int one = 1, code = deriv ? 3 : 1;
    double lnp = 0.0, dlnp = 0.0;
    ZORCAL_PL001D(&t, &one, &c.idx(1), &code, &c.kdiag, &c.nds, par.vp3, par.vp4, par.vp5, par.vp1, par.vp2,
                  par.vp7, par.vp8, par.tc_array, par.pc_array, par.zerovl_array, par.vp6, par.eqnsel_array,
                  par.cmpid_array, &lnp, &dlnp, par.vp9, par.vp10);
    if (lnp < -170.0 || lnp > 80.0 || !(lnp == lnp)) {
      lnp = lnp > 80.0 ? 80.0 : -170.0;
      dlnp = 0.0;
    }
    pv = std::exp(lnp);
    dpv = deriv ? pv * dlnp : 0.0;
  } else {
    pc = (0.291 - 0.08 * wm) * frame::gas_constant() * tm / vm;
    dpc = pc * dtm / tm;
    const ctd::Pressure e = ctd::estimate_pv(r.trc, r.dtrc, wm, pc, dpc, deriv);
    pv = e.p;
    dpv = e.dp;
  }
  const bool above = c.p > pv;
  const double pu = above ? c.p : pv;
  const ctd::Compressed v = ctd::tait(sat, r, wm, pc, dpc, pu, pv, dpv, 1.0, deriv);
  if (r.tr <= ctd::kTrInterpolate) {
    if (c.calc.value) *c.v = v.v;
    if (deriv) *c.dv = v.dv;
    return;
  }
  frame::emit(r.tr <= 1.0 ? kMsgInterp : kMsgHighTr, c.kdiag, {t});
  const ctd::Interpolated nc = ctd::near_critical(r, v.v, v.dv, pu, above ? 0.0 : dpv, pc, dpc, tm, dtm, deriv);
  *c.v = nc.v;
  if (deriv) *c.dv = nc.dv;
}

}  // namespace

void costald::check_mixture(MixtureModel model, frame::ByPos<const morv_int> idx, std::int64_t kdiag,
                            std::int64_t nds, const MixtureParams& p) noexcept {
  const CheckMessages& msg = model == MixtureModel::vl2ctd ? kCheckVl206 : kCheckKorctd;
  const double m = frame::missing_marker();
  const auto& d = kDefaults;
  const bool one = idx.size() <= 1;
  frame::HeaderCounter header;
  frame::check_unchecked(idx, p.chk, [&](std::int64_t k) {
    if (p.omgctd(k) >= m) p.omgctd(k) = p.omega(k);
    if (p.vstctd(k) >= m) p.vstctd(k) = p.vc(k);
    const Arg id = Arg::identifier(p.id.column(k));
    header.substitute(p.tc(k), d.Tc_K, msg.tc, kdiag, nds, id, m);
    if (one) header.substitute(p.pc(k), d.Pc_Pa, msg.pc, kdiag, nds, id, m);
    header.substitute(p.omgctd(k), d.omega, msg.omg, kdiag, nds, id, m);
    header.substitute(p.vstctd(k), d.Vstar_m3_kmol, msg.vst, kdiag, nds, id, m);
    if (p.vstctd(k) <= 0.0) {
      p.vstctd(k) = d.Vstar_m3_kmol;
      header.emit(msg.bad, kdiag, {nds, id});
    }
  });
}

}  // namespace morv::volume

using morv::frame::ByComp;
using morv::frame::ByPos;

extern "C" {

MORV_API void MORV_VL206(const double* T, const double* P, const double X[], const morv_int* N,
                         const morv_int* KCALC, const morv_int IDX[], const morv_int* KDIAG, const morv_int* NDS,
                         double* V, double* DV, double TC[], double PC[], const double VC[], const double OMEGA[],
                         double OMGCTD[], double VSTCTD[], const double ZEROVL[], const morv_word FORMLA[],
                         double CHKFLG[], const morv_word CMPID[], const double EQNSEL[], const double VPPAR1[],
                         const double VPPAR2[], const double VPPAR3[], const double VPPAR4[], const double VPPAR5[],
                         const double VPPAR6[], const double VPPAR7[], const double VPPAR8[], const double VPPAR9[],
                         const void* VPPAR10) {
  namespace mv = morv::volume;
  const morv_int n = *N;
  const mv::Params par{{ByComp<double>(TC), ByComp<double>(PC), ByComp<const double>(VC), ByComp<const double>(OMEGA),
                        ByComp<double>(OMGCTD), ByComp<double>(VSTCTD), ByComp<double>(CHKFLG),
                        ByComp<const morv_word, 2>(CMPID)},
                       ByComp<const double>(ZEROVL),
                       ByComp<const morv_word, 3>(FORMLA),
                       VPPAR1, VPPAR2, VPPAR3, VPPAR4, VPPAR5, VPPAR6, VPPAR7, VPPAR8, VPPAR9, VPPAR10,
                       TC, PC, ZEROVL, EQNSEL, CMPID};
  const mv::Call c{*T, *P, ByPos<const double>(X, n), ByPos<const morv_int>(IDX, n), morv::frame::calc_flags(*KCALC),
                   *KDIAG, *NDS, V, DV, par};
  mv::mixture(c);
}

}  // extern "C"
