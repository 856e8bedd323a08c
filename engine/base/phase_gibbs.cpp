// ZORCAL_HGSV00 and ZORCAL_HGSL00: general vapour and liquid property routines.
//
// Property code 2: minus the molar Gibbs energy on the basis of the ideal gas at the same
// temperature and the reference pressure Pref (FENDR_PPGLOB real 1),
//   Psi = -(G - Gig(T, Pref)),  J/kmol,
// with dPsi/dT at constant pressure. Psi = R T ln(Pref/f): the difference of the vapour's
// and the liquid's Psi over R T, less ln(P/Pref), is ln of the liquid fugacity
// coefficient f/P (MORV_PHLBRD).
//
// Vapour (ZORCAL_HGSV00): the vapour reference state itself, the ideal gas at T and Pref,
//   Psi = 0, dPsi/dT = 0, for every listed component.
// Liquid (ZORCAL_HGSL00): the pure liquid at its vapour pressure Ps (no Poynting term:
//   the routine has no pressure), fugacity f = Ps phi_s with the saturated vapour's
//   fugacity coefficient from the second virial coefficient, ln phi_s = B Ps/(R T):
//     Psi = -R T ln(Ps/Pref) - B Ps
//     dPsi/dT = -R ln(Ps/Pref) - (R T + B Ps) d ln Ps/dT - Ps dB/dT
//   Ps: Lee-Kesler, ln(Ps/PC) = f0(Tr) + OMEGA f1(Tr),
//     f0 = 5.92714 - 6.09648/Tr - 1.28862 ln Tr + 0.169347 Tr^6
//     f1 = 15.2518 - 15.6875/Tr - 13.4721 ln Tr + 0.43577 Tr^6
//   B: Pitzer-Curl in Abbott's form, B PC/(R TC) = B0 + OMEGA B1,
//     B0 = 0.083 - 0.422/Tr^1.6,  B1 = 0.139 - 0.172/Tr^4.2.
//   Above TC both correlations are used as they stand (a hypothetical liquid).
// Worked example: n-hexane (TC = 507.6 K, PC = 3.025 MPa, OMEGA = 0.3013) at 341.87 K
// gives Ps = 100.4 kPa (its normal boiling point: 101.3 kPa) and, with the vapour value
// 0, ln f/P at 101325 Pa of -0.0557.
//
// Property code 1 (ZORCAL_HGSL00 only; the general liquid enthalpy of MORV_DHL004 and
// MORV_HL001, equation code 200): the enthalpy of the pure saturated liquid on the
// engine's ideal-gas basis, J/kmol, with its temperature derivative:
//   HL = Hig(T) + (H - Hig)_LK(T)
//   Hig(T) = DHFORM + integral from TREF0 to T of Cp_ig dT [- H0SHIFT when word 1 of
//            ZORCAL_ZORCAL is 0]
// exactly as ZORCAL_IDLGS1 forms it from the DIPPR 107 set (TREF0 = FENDR_PPGLOB real 2,
// Cp_ig linear outside [Tmin, Tmax], DHFORM and H0SHIFT missing count as 0), and
// (H - Hig)_LK the Lee-Kesler liquid departure of ZORCAL_DHL301 (liquid_departure.cpp)
// at the lowest pressure of its liquid root (P = 0: the saturated liquid of that
// correlation), OMEGA missing counting as 0. dHL/dT = Cp_ig(T) + d(H - Hig)_LK/dT along
// that curve. So the departure HL - Hig that MORV_DHL004 forms is the Lee-Kesler one.
// Worked example: n-hexane (Perry's DIPPR 107 set, DHFORM -1.6694e8 J/kmol, TC 507.6 K,
// PC 3.025 MPa, OMEGA 0.3013) at 300 K: HL = -1.9835e8 J/kmol, HL - Hig = -3.1675e7
// J/kmol (the measured heat of vaporization there is 31.5 kJ/mol), dHL/dT = 1.997e5
// J/(kmol K) (Perry's DIPPR 100 liquid heat capacity: 1.968e5). A corresponding-states
// liquid: not for water (at 298.15 K its departure is 8 % and its heat capacity 26 %
// above the measured values).
//
// Arguments (all by address; arrays by global component number k = IDX(i) unless "by
// position"): ZORCAL_HGSV00(T, N, IDX, KDIAG, KCALC, KPROP, PAR1, PAR2, VAL, DVAL),
// ZORCAL_HGSL00(T, N, IDX, KDIAG, KCALC, KPROP, A7, A8, A9, A10, A11):
//   T K; N count; IDX(N); KDIAG not read; KCALC value for 1 and 3, derivative for 2 and
//   above; KPROP the property code; PAR1, PAR2 not read; VAL(N), DVAL(N) by position,
//   J/kmol and J/(kmol K).
//   KPROP 2: A7 TC K, A8 PC Pa, A9 OMEGA; A10 VAL(N), A11 DVAL(N).
//   KPROP 1: A7 CPIGDP (7 per component: DIPPR 107 C1..C5, Tmin, Tmax), A8 HLGPAR (5 per
//   component: TC K, PC Pa, OMEGA, DHFORM J/kmol, H0SHIFT J/kmol); A9 VAL(N), A10 DVAL(N);
//   A11 is not touched (the callers pass ten arguments).
// Any other KPROP: no result (VAL = the missing-value marker, DVAL = 0); for the liquid
// routine its arguments 9 and 10 then take these (argument 11 is not touched, so that a
// ten-argument call with the results in 9 and 10 is served as well).
// Out of range: T, TC or PC not positive or not a number (or OMEGA not a number), no
// usable DIPPR 107 set (code 1), or a non-finite result: no result for that component.
#include <cmath>
#include <cstring>

#include "engine/base/call_record.h"
#include "engine/base/ideal_gas_enthalpy.h"
#include "morvanel/platform.h"

namespace morv::engine::phase_gibbs {
namespace {

constexpr morv_int kEnthalpy = 1;
constexpr morv_int kGibbs = 2;
constexpr int kHlgLength = 5;  // HLGPAR elements per component

double record_real(const morv_cell* rec, int n) noexcept {
  double v;
  std::memcpy(&v, &rec[n - 1], sizeof v);
  return v;
}

struct Wanted {
  bool value, deriv;
};
Wanted wanted(morv_int k) noexcept { return {k == 1 || k == 3, k >= 2}; }

struct Psi {
  bool ok;
  double v, d;
};

Psi liquid(double t, double tc, double pc, double omega, double r, double pref) noexcept {
  if (!(t > 0.0 && tc > 0.0 && pc > 0.0) || !std::isfinite(t) || !std::isfinite(tc) || !std::isfinite(pc) ||
      !std::isfinite(omega) || !(pref > 0.0))
    return {false, 0, 0};
  const double tr = t / tc;
  const double lntr = std::log(tr);
  const double tr6 = std::pow(tr, 6);
  const double f0 = 5.92714 - 6.09648 / tr - 1.28862 * lntr + 0.169347 * tr6;
  const double f1 = 15.2518 - 15.6875 / tr - 13.4721 * lntr + 0.43577 * tr6;
  const double df0 = 6.09648 / (tr * tr) - 1.28862 / tr + 6.0 * 0.169347 * tr6 / tr;
  const double df1 = 15.6875 / (tr * tr) - 13.4721 / tr + 6.0 * 0.43577 * tr6 / tr;
  const double lnps = std::log(pc) + f0 + omega * f1;
  const double dlnps = (df0 + omega * df1) / tc;
  const double ps = std::exp(lnps);
  const double scale = r * tc / pc;
  const double b = scale * (0.083 - 0.422 / std::pow(tr, 1.6) + omega * (0.139 - 0.172 / std::pow(tr, 4.2)));
  const double db = scale * (0.422 * 1.6 / std::pow(tr, 2.6) + omega * 0.172 * 4.2 / std::pow(tr, 5.2)) / tc;
  const double lnrel = lnps - std::log(pref);
  const double v = -r * t * lnrel - b * ps;
  const double d = -r * lnrel - (r * t + b * ps) * dlnps - ps * db;
  if (!std::isfinite(v) || !std::isfinite(d)) return {false, 0, 0};
  return {true, v, d};
}

// The saturated liquid's enthalpy on the ideal-gas basis (property code 1): cpigdp the
// component's DIPPR 107 set, par its HLGPAR block.
Psi liquid_enthalpy(double t, const double* cpigdp, const double* par, double marker) noexcept {
  if (!(t > 0.0) || !std::isfinite(t)) return {false, 0, 0};
  const double tc = par[0], pc = par[1];
  if (!(tc > 0.0 && pc > 0.0) || !std::isfinite(tc) || !std::isfinite(pc) || tc == marker || pc == marker)
    return {false, 0, 0};
  const double omega = correlation::coef_or_zero(par[2]);
  ideal_gas::Sets sets;
  sets.dippr = cpigdp;
  sets.code = 107.0;
  const correlation::ValueSlope ig = ideal_gas::enthalpy_change(t, record_real(FENDR_PPGLOB, 2), sets);
  if (!ig.ok) return {false, 0, 0};
  const bool shifted = ZORCAL_ZORCAL[0].i == 0;
  const double hig = correlation::coef_or_zero(par[3]) + ig.y - (shifted ? correlation::coef_or_zero(par[4]) : 0.0);
  // The Lee-Kesler departure of the liquid at the lowest pressure of its liquid root.
  const double p0 = 0.0, zc = marker, unread = marker;
  const morv_int one = 1, kcalc = 3, zero = 0;
  double s15 = 0.0, s16 = 0.0, dep = marker, ddep = 0.0;
  ZORCAL_DHL301(&t, &p0, &unread, &one, &one, &kcalc, &zero, &zero, &zero, &tc, &pc, &omega, &zc, &unread, &s15,
                &s16, &dep, &ddep);
  if (dep == marker) return {false, 0, 0};
  const double v = hig + dep, d = ig.dy + ddep;
  if (!std::isfinite(v) || !std::isfinite(d)) return {false, 0, 0};
  return {true, v, d};
}

}  // namespace
}  // namespace morv::engine::phase_gibbs

namespace pg = morv::engine::phase_gibbs;

extern "C" void ZORCAL_HGSV00(const double* t, const morv_int* n, const morv_int idx[], const morv_int* kdiag,
                              const morv_int* kcalc, const morv_int* kprop, const double par1[],
                              const double par2[], double val[], double dval[]) {
  morv::engine::calls::record(morv::engine::calls::Routine::hgsv00,
                              {t, n, idx, kdiag, kcalc, kprop, par1, par2, val, dval}, *kprop);
  const pg::Wanted w = pg::wanted(*kcalc);
  const double marker = pg::record_real(KVR_PPRIV, 1);
  const bool gibbs = *kprop == pg::kGibbs;
  for (morv_int i = 0; i < *n; ++i) {
    if (w.value) val[i] = gibbs ? 0.0 : marker;
    if (w.deriv) dval[i] = 0.0;
  }
}

extern "C" void ZORCAL_HGSL00(const double* t, const morv_int* n, const morv_int idx[], const morv_int* kdiag,
                              const morv_int* kcalc, const morv_int* kprop, const double a7[],
                              const double a8[], double a9[], double a10[], double a11[]) {
  morv::engine::calls::record(morv::engine::calls::Routine::hgsl00,
                              {t, n, idx, kdiag, kcalc, kprop, a7, a8, a9, a10, a11}, *kprop);
  const pg::Wanted w = pg::wanted(*kcalc);
  const double marker = pg::record_real(KVR_PPRIV, 1);
  if (*kprop == pg::kEnthalpy) {
    for (morv_int i = 0; i < *n; ++i) {
      const morv_int k = idx[i];
      pg::Psi h{false, 0, 0};
      if (k >= 1)
        h = pg::liquid_enthalpy(*t, a7 + morv::engine::ideal_gas::kDipprLength * (k - 1), a8 + pg::kHlgLength * (k - 1),
                                marker);
      if (w.value) a9[i] = h.ok ? h.v : marker;
      if (w.deriv) a10[i] = h.ok ? h.d : 0.0;
    }
    return;
  }
  if (*kprop != pg::kGibbs) {
    for (morv_int i = 0; i < *n; ++i) {
      if (w.value) a9[i] = marker;
      if (w.deriv) a10[i] = 0.0;
    }
    return;
  }
  const double r = pg::record_real(FENDR_PPGLOB, 3);
  const double pref = pg::record_real(FENDR_PPGLOB, 1);
  for (morv_int i = 0; i < *n; ++i) {
    const morv_int k = idx[i];
    pg::Psi psi{false, 0, 0};
    if (k >= 1) psi = pg::liquid(*t, a7[k - 1], a8[k - 1], a9[k - 1], r, pref);
    if (w.value) a10[i] = psi.ok ? psi.v : marker;
    if (w.deriv) a11[i] = psi.ok ? psi.d : 0.0;
  }
}
