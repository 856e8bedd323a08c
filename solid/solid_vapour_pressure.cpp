// General solid vapour pressure (PS0GEN): the Clausius-Clapeyron relation
//   d ln Ps / dT = DHSUB(T) / (R T^2)
// integrated from the reference point (TREF3, PSREF = ln Ps at TREF3), with the
// sublimation enthalpy of the cycle of DHVSGEN:
//   DHSUB(t) = Hc + Hv*(t) - Hs*(t),   Hc = DHFUS + CPINT + DHVAP,
// Hs* the solid enthalpy from TREF1 and Hv* the ideal-gas enthalpy from TREF2, each in the
// expression of the temperature region of T (heat_capacity.h), used for every t between
// TREF3 and T. With D = 1/T - 1/TREF3 and L = ln(T/TREF3), an expression K + sum b_k t^k
// integrates in closed form to
//   integral(TREF3 -> T) (K + sum b_k t^k)/t^2 dt
//     = -K D + b1 L + b2 (T - TREF3) + b3 (T^2 - TREF3^2)/2 + ... + b6 (T^5 - TREF3^5)/5,
// and the ideal-gas form below its lower limit TL, with n = CPN, to
//   n not 0, -1:  (Qg + CPA TL + CPB TL^(n+1)/(n+1)) D + CPA L + CPB (T^n - TREF3^n)/(n (n+1))
//   n = 0:        (Qg + (CPA + CPB) TL) D + (CPA + CPB) L
//   n = -1:       (Qg + CPA TL) D + CPA L + CPB ((ln(TREF3/TL) + 1)/TREF3 - (ln(T/TL) + 1)/T)
// (Qg the ideal-gas integral from TL to TREF2).
// LNPS = PSREF + (1/R) integral(TREF3 -> T) DHSUB(t)/t^2 dt; DLNPS = DHSUB(T)/(R T^2).
// A temperature T or TREF3 that is not positive leaves the integral undefined: the result
// is then the smallest ln Ps the base library allows, -(seventh real of ZORCAL_XFLSHZ),
// with a zero derivative.
#include <cmath>

#include "morvanel/morvanel.h"
#include "solid/heat_capacity.h"

namespace morv::solid {
namespace {

using namespace frame::layout;
using frame::Gate;
using frame::Kind;
using frame::Message;

constexpr frame::Tag kTag = frame::tag("PS00", "2");
constexpr frame::Item kHeader[] = {x(6), lit("SOLID VAPOR PRESSURE MODEL PS0GEN HAS MISSING PARAMETERS:"), nl()};
constexpr CycleMessages kMissing = cycle_messages(kTag, kHeader);
constexpr Message kSolidBelow{kTag, 5, 13, Gate::RangeSwitch, Kind::Other, layout_items::kBelowF};
constexpr Message kSolidAbove{kTag, 5, 14, Gate::RangeSwitch, Kind::Other, layout_items::kAboveF};
constexpr Message kGasAbove{kTag, 5, 15, Gate::RangeSwitch, Kind::Other, layout_items::kAboveF};
constexpr Message kGasBelow{kTag, 5, 16, Gate::RangeSwitch, Kind::Other, layout_items::kBelowF};

// The interval of the integration.
struct Span {
  double t, t3;  // T and TREF3
  double d;      // 1/T - 1/TREF3
  double l;      // ln(T/TREF3)
};

// integral(TREF3 -> T) (K + sum b_k t^k)/t^2 dt.
double clapeyron_integral(const Leg& h, const Span& s) noexcept {
  double v = -h.k * s.d + h.b[1] * s.l;
  for (int k = 2; k <= 6; ++k) v += h.b[k] * power_difference(s.t, s.t3, k - 1) / (k - 1);
  return v;
}

// The same for the ideal-gas form below its lower limit.
double low_gas_clapeyron_integral(const GasCp& g, double qg, const Span& s) noexcept {
  const double n = g.cpn;
  if (n == -1.0) {
    return (qg + g.cpa * g.tl) * s.d + g.cpa * s.l +
           g.cpb * ((std::log(s.t3 / g.tl) + 1.0) / s.t3 - (std::log(s.t / g.tl) + 1.0) / s.t);
  }
  if (n == 0.0) return (qg + (g.cpa + g.cpb) * g.tl) * s.d + (g.cpa + g.cpb) * s.l;
  return (qg + g.cpa * g.tl + g.cpb * std::pow(g.tl, n + 1.0) / (n + 1.0)) * s.d + g.cpa * s.l +
         g.cpb * (std::pow(s.t, n) - std::pow(s.t3, n)) / (n * (n + 1.0));
}

void vapour_pressure(double t, frame::ByPos<const morv_int> idx, std::int64_t nds, std::int64_t kdiag,
                     frame::Calc calc, const CycleParams& p, const morv_word* cmpid, frame::ByPos<double> lnps,
                     frame::ByPos<double> dlnps) noexcept {
  opening_print();
  check_cycle(kMissing, idx, kdiag, nds, p, true);
  const double r = frame::gas_constant();
  for (std::size_t pos = 1; pos <= idx.size(); ++pos) {
    const auto i = static_cast<std::int64_t>(pos);
    const std::int64_t j = idx(i);
    const double t3 = p.tref3(j);
    if (t <= 0.0 || t3 <= 0.0) {
      if (calc.value) lnps(i) = -frame::real_word(ZORCAL_XFLSHZ, 7);
      if (calc.deriv) dlnps(i) = 0.0;
      continue;
    }
    const Span s{t, t3, (t3 - t) / (t * t3), std::log(t / t3)};
    const double rt2 = r * t * t;
    double v = p.psref(j), dv = 0.0;
    if (p.cpspol(j, 1) != 0.0) {
      const Leg h = solid_leg(t, solid_cp(p.cpspol.column(j)), p.tref1(j), j, kdiag, cmpid,
                              {&kSolidBelow, &kSolidAbove}, true);
      v -= clapeyron_integral(h, s) / r;
      dv -= h.h / rt2;
    }
    // The three constant terms one by one: fusion, liquid, vaporization.
    for (const double hc : {p.dhfus(j), p.cpint(j), p.dhvap(j)}) {
      v -= s.d * hc / r;
      dv += hc / rt2;
    }
    if (p.cpig(j, 1) != 0.0) {
      const GasCp g = gas_cp(p.cpig.column(j));
      const Leg h = gas_leg(t, g, p.tref2(j), j, kdiag, cmpid, {&kGasBelow, &kGasAbove}, true);
      v += (h.region == Region::Below ? low_gas_clapeyron_integral(g, h.q, s) : clapeyron_integral(h, s)) / r;
      dv += h.h / rt2;
    }
    if (calc.value) lnps(i) = v;
    if (calc.deriv) dlnps(i) = dv;
  }
}

}  // namespace
}  // namespace morv::solid

using morv::frame::ByComp;
using morv::frame::ByPos;

extern "C" {

MORV_API void MORV_PS002(const double* T, const morv_int* N, const morv_int* IDX,
                         const morv_int* NDS, const morv_int* KDIAG, const morv_int* KCALC,
                         double* CPSPOL, double* CPIG, double* DHFUS, double* DHVAP,
                         double* PSREF, double* TREF1, double* TREF2, double* TREF3,
                         double* CPINT, const morv_word* CMPID, double* LNPS, double* DLNPS) {
  const morv_int n = *N;
  const morv::solid::CycleParams p{ByComp<double, 7>(CPSPOL), ByComp<double, 11>(CPIG),
                                   ByComp<double>(DHFUS),     ByComp<double>(DHVAP),
                                   ByComp<double>(CPINT),     ByComp<double>(TREF1),
                                   ByComp<double>(TREF2),     ByComp<double>(TREF3),
                                   ByComp<double>(PSREF),     ByComp<const morv_word, 2>(CMPID)};
  morv::solid::vapour_pressure(*T, ByPos<const morv_int>(IDX, n), *NDS, *KDIAG,
                               morv::frame::calc_flags(*KCALC), p, CMPID, ByPos<double>(LNPS, n),
                               ByPos<double>(DLNPS, n));
}

}  // extern "C"
