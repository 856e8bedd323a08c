// ZORCAL_PL001D: ln of the pure-component vapour pressure and its temperature derivative.
//
// Forms, chosen per component k by the selector s = integer part of (EQNSEL(3, k) + 0.1)
// (a missing EQNSEL(3, k) counts as s = 0):
//   s <= 0  extended Antoine equation, coefficients VPPAR1(1..9, k):
//             ln(P/Pa) = C1 + C2/(T/K + C3) + C4 T + C5 ln T + C6 T^C7,  C8 <= T <= C9
//             d lnP/dT = -C2/(T + C3)^2 + C4 + C5/T + C6 C7 T^(C7 - 1)
//   s = 101 DIPPR equation 101, coefficients VPPAR2(1..7, k):
//             ln(P/Pa) = C1 + C2/T + C3 ln T + C4 T^C5,  C6 <= T <= C7
//             d lnP/dT = -C2/T^2 + C3/T + C4 C5 T^(C5 - 1)
// A form is usable when its first coefficient is present; its other missing coefficients
// count as 0, a missing lower limit as none (0 K), a missing upper limit as none. When the
// selected form is not usable, or s names no form (any other value), the first usable of
// extended Antoine and DIPPR 101 is taken. With neither usable, or T <= 0 or not a number,
// or a form that does not give a finite value at T (or at the violated limit), the result
// is "none": LNP(i) = the missing-value marker, DLNP(i) = 0 (PLMXBC reads an unchanged
// marker as "no result").
//
// Outside [Tmin, Tmax] the form is extrapolated linearly in 1/T from the violated limit Tb:
//   ln P(T) = ln P(Tb) + S (1/T - 1/Tb),  S = -Tb^2 (d lnP/dT)(Tb),  d lnP/dT = S' = -S/T^2,
// so value and derivative are continuous at the limits (the Clausius-Clapeyron slope of
// the limit is kept).
//
// A component with ZEROVL(k) (argument 16, read by MORV_PLMXBC as VPSKIP) nonzero has no
// vapour pressure: LNP(i) = minus the missing-value marker (P = 0), DLNP(i) = 0.
//
// Arguments (all by address; arrays by global component number k = IDX(i) unless "by
// position"):
//   1 T       in   real            temperature, K
//   2 N       in   integer         number of components
//   3 IDX     in   integer(N)      global component numbers
//   4 KCALC   in   integer         1 value, 2 (and above) derivative, 3 both; 0 nothing
//   5 KDIAG   in   integer         not read (this routine writes no messages)
//   6 NDS     in   integer         not read
//   7 VPPAR3, 8 VPPAR4, 9 VPPAR5   not read
//  10 VPPAR1  in   real(9) per k   extended Antoine C1..C7 (ln Pa, K), C8 Tmin, C9 Tmax (K)
//  11 VPPAR2  in   real(7) per k   DIPPR 101 C1..C5 (ln Pa, K), C6 Tmin, C7 Tmax (K)
//  12 VPPAR7, 13 VPPAR8            not read
//  14 TC, 15 PC                    not read
//  16 ZEROVL  in   real per k      nonzero: no vapour pressure (see above)
//  17 VPPAR6                       not read
//  18 EQNSEL  in   real(8) per k   element 3: the vapour-pressure selector
//  19 CMPID                        not read
//  20 LNP     out  real(N) by position   ln(P/Pa), when the value is wanted
//  21 DLNP    out  real(N) by position   d ln P/dT, 1/K, when the derivative is wanted
//  22 VPPAR9 (PLMXBC passes its CCON here), 23 VPPAR10 (PLMXBC passes LDCON)   not read
// Outputs that are not requested are left untouched. No heap, no messages, no state.
//
// Worked example (the first test row): water, DIPPR 101 from Perry's Chemical Engineers'
// Handbook, 8th ed., Table 2-8 (C1 = 73.649, C2 = -7258.2, C3 = -7.3037, C4 = 4.1653e-6,
// C5 = 2), at the normal boiling point 373.124 K: ln P = 11.5245, P = 101.17 kPa (0.16 %
// below one atmosphere), d lnP/dT = 0.035668 1/K.
// Sources: extended Antoine form as in the IK-CAPE equation ANT1; DIPPR 801 equation 101.
#include <cmath>
#include <cstdint>

#include "engine/base/correlation_support.h"
#include "morvanel/platform.h"

namespace morv::engine::vapour_pressure {
namespace {

using correlation::coef_or_zero;
using correlation::is_missing;
using correlation::ValueSlope;

constexpr int kAntoineLen = 9;
constexpr int kDippr101Len = 7;
constexpr int kEqnselLen = 8;

enum class Form { antoine, dippr101 };

struct Set {
  Form form;
  const double* c;  // the component's coefficients, nullptr when not usable
};

double lower_limit(double v) noexcept { return is_missing(v) ? 0.0 : v; }
double upper_limit(double v) noexcept { return is_missing(v) ? HUGE_VAL : v; }

ValueSlope antoine_at(const double* c, double T) noexcept {
  const double c1 = c[0], c2 = coef_or_zero(c[1]), c3 = coef_or_zero(c[2]), c4 = coef_or_zero(c[3]);
  const double c5 = coef_or_zero(c[4]), c6 = coef_or_zero(c[5]), c7 = coef_or_zero(c[6]);
  const double d = T + c3;
  const double pw = c6 != 0.0 ? c6 * std::pow(T, c7) : 0.0;
  const double y = c1 + c2 / d + c4 * T + c5 * std::log(T) + pw;
  const double dy = -c2 / (d * d) + c4 + c5 / T + (c6 != 0.0 ? pw * c7 / T : 0.0);
  return correlation::good(y, dy);
}

ValueSlope dippr101_at(const double* c, double T) noexcept {
  const double c1 = c[0], c2 = coef_or_zero(c[1]), c3 = coef_or_zero(c[2]), c4 = coef_or_zero(c[3]);
  const double c5 = coef_or_zero(c[4]);
  const double pw = c4 != 0.0 ? c4 * std::pow(T, c5) : 0.0;
  const double y = c1 + c2 / T + c3 * std::log(T) + pw;
  const double dy = -c2 / (T * T) + c3 / T + (c4 != 0.0 ? pw * c5 / T : 0.0);
  return correlation::good(y, dy);
}

ValueSlope form_at(const Set& s, double T) noexcept {
  return s.form == Form::antoine ? antoine_at(s.c, T) : dippr101_at(s.c, T);
}

// The form within its limits, extrapolated linearly in 1/T outside them.
ValueSlope with_limits(const Set& s, double T) noexcept {
  const int lo_at = s.form == Form::antoine ? 7 : 5;
  const double lo = lower_limit(s.c[lo_at]);
  const double hi = upper_limit(s.c[lo_at + 1]);
  double tb = 0.0;
  if (T < lo) tb = lo;
  else if (T > hi) tb = hi;
  else return form_at(s, T);
  // A limit at or below 0 K (a zeroed set's upper limit): both forms hold log(T), so there
  // is no value there to continue from; said before evaluating, without the log of zero.
  if (!(tb > 0.0)) return {};
  const ValueSlope b = form_at(s, tb);
  if (!b.ok) return {};
  const double slope = -tb * tb * b.dy;  // d lnP / d(1/T)
  return correlation::good(b.y + slope * (1.0 / T - 1.0 / tb), -slope / (T * T));
}

}  // namespace

// ln(P/Pa) and d lnP/dT of one component; ok false when there is no result.
ValueSlope ln_vapour_pressure(double T, std::int64_t selector, const double* antoine,
                              const double* dippr) noexcept {
  if (!(T > 0.0) || !std::isfinite(T)) return {};
  const Set a{Form::antoine, antoine && !is_missing(antoine[0]) ? antoine : nullptr};
  const Set d{Form::dippr101, dippr && !is_missing(dippr[0]) ? dippr : nullptr};
  const Set* order[3] = {&a, &a, &d};
  if (selector == 101) order[0] = &d;
  for (const Set* s : order)
    if (s->c) return with_limits(*s, T);
  return {};
}

}  // namespace morv::engine::vapour_pressure

extern "C" void ZORCAL_PL001D(const double* T, const morv_int* N, const morv_int IDX[],
                              const morv_int* KCALC, const morv_int* /*KDIAG*/,
                              const morv_int* /*NDS*/, const double* /*VPPAR3*/,
                              const double* /*VPPAR4*/, const double* /*VPPAR5*/,
                              const double VPPAR1[], const double VPPAR2[], const double* /*VPPAR7*/,
                              const double* /*VPPAR8*/, const double* /*TC*/, const double* /*PC*/,
                              const double ZEROVL[], const double* /*VPPAR6*/, const double EQNSEL[],
                              const morv_word* /*CMPID*/, double LNP[], double DLNP[],
                              const double* /*VPPAR9*/, const void* /*VPPAR10*/) {
  namespace vp = morv::engine::vapour_pressure;
  namespace cr = morv::engine::correlation;
  const cr::Wanted want = cr::wanted(*KCALC);
  if (!want.value && !want.deriv) return;
  const double t = *T;
  const double marker = cr::missing_marker();
  for (morv_int i = 0; i < *N; ++i) {
    const morv_int k = IDX[i];
    double lnp = marker, dlnp = 0.0;
    if (k >= 1) {
      if (ZEROVL[k - 1] != 0.0) {
        lnp = -marker;
      } else {
        const std::int64_t s = cr::selector(EQNSEL[(k - 1) * vp::kEqnselLen + 2], 0);
        const cr::ValueSlope r =
            vp::ln_vapour_pressure(t, s, &VPPAR1[(k - 1) * vp::kAntoineLen], &VPPAR2[(k - 1) * vp::kDippr101Len]);
        if (r.ok) {
          lnp = r.y;
          dlnp = r.dy;
        }
      }
    }
    if (want.value) LNP[i] = lnp;
    if (want.deriv) DLNP[i] = dlnp;
  }
}
