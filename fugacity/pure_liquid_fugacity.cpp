// Pure-liquid fugacity coefficients of the Chao-Seader family: Grayson-Streed (PHL0GS) and
// Chao-Seader with a hypothetical-liquid correlation for methane (PHL0CSPS).
//
// For a component of class k, with Tr = T*/TC and Pr = P/PC:
//   log10 nu0 = S = A0 + A1/Tr + A2 Tr + A3 Tr^2 + A4 Tr^3 + (A5 + A6 Tr + A7 Tr^2) Pr
//                   + (A8 + A9 Tr) Pr^2
//   log10 nu1 = W = -4.22393 - 1.2206/Tr + 8.65808 Tr - 3.15224 Tr^3 - 0.025 Pr  (Tr <= 1)
//                 = 0.06131 - 0.025 Pr                                          (Tr > 1)
//   ln nu = 2.3025851 (S + OMEGA W) - C - ln Pr
// The acentric term applies only to components with TC >= 200 K. C is a class correction
// of the Grayson-Streed classes 5 and 6 outside their own range, where the simple-fluid
// set is used instead. W is held at its Tr = 1 value above the critical temperature.
// T* is T below the model's upper temperature bound Tmax and Tmax at or above it; there
// ln nu continues as a straight line in 1/T through the value and slope at Tmax.
// d ln nu/dT = 2.3025851 d(S + OMEGA W)/dTr / TC: the class correction C stays out of the
// derivative by the model's definition, also where C depends on Tr (class 5 with
// Tr <= 1.3 and Pr > 1.3, class 6 with Tr <= 1.15 and Pr > 0.5).
//
// Chao-Seader class 2 (methane), x = TC/T with the true temperature:
//   L0 = 1.389896481 + 2.783165671 x - 2.9975597 x^2 - 2.3457653 x^3   (x < 0.6993007)
//      = 4.467895729 - 4.8616929 x                                     (x >= 0.6993007)
//   ln nu = L0 + VL (P - 101325)/(R T) - ln Pr,  VL = (3 Tr + 5.7) VLCVT1
// (ln of the hypothetical liquid fugacity over PC at one atmosphere, with a Poynting term).
// VL follows T*, so above 533.2 K it is constant and its slope leaves the derivative.
//
// Worked example (Grayson-Streed simple fluid): n-butane, TC = 425.12 K, PC = 3.796 MPa,
// OMEGA = 0.2002, at 300 K and 2 MPa gives ln nu = -2.06511.
//
// References: K. C. Chao, J. D. Seader, "A general correlation of vapor-liquid equilibria
// in hydrocarbon mixtures", AIChE J. 7 (1961) 598; H. G. Grayson, C. W. Streed,
// "Vapor-liquid equilibria for high temperature, high pressure hydrogen-hydrocarbon
// systems", 6th World Petroleum Congress, Frankfurt (1963), paper 20-PD7; J. M. Prausnitz,
// F. H. Shair, "A thermodynamic correlation of gas solubilities", AIChE J. 7 (1961) 682.
//
// Input outside the correlations' domain: a class code outside 1 to 6 (after adding 0.01
// and truncating), NaN included, is treated as class 1, the simple-fluid set. A component
// whose T, TC, PC or P is not positive (or is NaN) gets a quiet NaN as its value and
// derivative; parameter checks and warnings are unaffected.
#include <cmath>
#include <limits>

#include "frame/routine_frame.h"
#include "morvanel/morvanel.h"

namespace morv::fugacity {
namespace {

using namespace frame::layout;
using frame::Arg;
using frame::Gate;
using frame::Item;
using frame::Kind;
using frame::Message;

constexpr double kLn10 = 2.3025851;
constexpr double kAcentricTcFloor = 200.0;  // K: lighter components get no acentric term
constexpr double kAtm = 101325.0;

// Ten coefficients A0..A9 of one class.
struct Coeffs {
  double a[10];
};

constexpr Coeffs kSet4 = {{2.7365534, -1.981831, -0.51487289, 0.042470988, -0.002814385, -0.029474696,
                           0.021495843, 0.0, 0.0, 0.0}};
constexpr Coeffs kSet5 = {{-30.060874, 6.1409853, 45.263229, -27.303012, 5.9152545, 0.36838431,
                           -0.67916811, 0.15546365, 0.0, 0.089562849}};
constexpr Coeffs kSet6 = {{3.058121, -2.6491906, 0.37457945, -1.4647096, 0.45734766, -0.95721679,
                           1.4272648, -0.50242238, 0.33859029, -0.26678483}};

// Grayson-Streed: simple fluid, methane, hydrogen, then the three special sets.
constexpr Coeffs kGraysonStreed[6] = {
    {{2.05135, -2.10899, 0.0, -0.19396, 0.02282, 0.08852, 0.0, -0.00872, -0.00353, 0.00203}},
    {{1.36822, -1.54831, 0.0, 0.02889, -0.01076, 0.10486, -0.02529, 0.0, 0.0, 0.0}},
    {{1.50709, 2.74283, -0.0211, 0.00011, 0.0, 0.008585, 0.0, 0.0, 0.0, 0.0}},
    kSet4,
    kSet5,
    kSet6,
};

// Chao-Seader: simple fluid, (class 2 has its own correlation), hydrogen, special sets.
constexpr Coeffs kChaoSeader[6] = {
    {{5.75748, -3.01761, -4.985, 2.02299, 0.0, 0.08427, 0.26667, -0.31138, -0.02655, 0.02883}},
    {{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {{1.96718, 1.02972, -0.054009, 0.0005288, 0.0, 0.008585, 0.0, 0.0, 0.0, 0.0}},
    kSet4,
    kSet5,
    kSet6,
};

struct Defaults {
  double Tc_K = 507.4;
  double Pc_Pa = 2968820.0;
  double omega_gs = 0.296;
  double omega_cs = 0.29600000381469727;  // 0.296 in single precision
  double vlcvt1_m3_kmol = 0.01764;
};
constexpr Defaults kDefaults{};

// ---------------------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------------------
constexpr Item kHeaderGs[] = {x(6), lit("FUGACITY COEFFICIENT MODEL PHL0GS HAS MISSING PARAMETERS:"), nl()};
constexpr Item kHeaderCs[] = {x(6), lit("FUGACITY COEFFICIENT MODEL PHL0CSPS HAS MISSING PARAMETERS:"), nl()};
constexpr Item kMissTc[] = {x(6), lit("TC (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "), ident()};
constexpr Item kMissPc[] = {x(6), lit("PC (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "), ident()};
constexpr Item kMissOmega[] = {x(6), lit("OMEGA (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "), ident()};
constexpr Item kMissVl[] = {x(6), lit("VLCVT1 (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "), ident()};

constexpr Item kHighTGs[] = {x(6), lit("TEMPERATURE GREATER THAN UPPER BOUND OF 700 K; NATURAL LOG OF PURE"), nl(),
                             x(6), lit("COMPONENT LIQUID FUGACITY COEFFICIENT EXTRAPOLATED LINEARLY FROM 700 K TO"),
                             nl(), x(6), f(7, 2), lit(" K FOR ALL COMPONENTS")};
constexpr Item kHighPGs[] = {x(6), lit("PRESSURE (="), g(10, 3),
                             lit(" PASCAL) GREATER THAN UPPER BOUND OF 206.8E+5 PASCAL")};
constexpr Item kLowTGs[] = {x(6), lit("TEMPERATURE (="), f(7, 2), lit(" K) LESS THAN LOWER BOUND FOR "), i(3),
                            lit(" COMPONENTS")};

constexpr Item kHighTCs[] = {x(6), lit("TEMPERATURE GREATER THAN UPPER BOUND OF 533.2 K; NATURAL LOG OF PURE"), nl(),
                             x(6), lit("COMPONENT LIQUID FUGACITY COEFFICIENT EXTRAPOLATED LINEARLY FROM 533.2 K"),
                             nl(), x(6), lit("TO "), f(7, 2), lit(" K FOR ALL COMPONENTS")};
constexpr Item kHighPCs[] = {x(6), lit("PRESSURE (="), e(10, 4),
                             lit(" PASCAL) GREATER THAN UPPER BOUND OF 137.9D+5 PASCAL")};
constexpr Item kAboveTcCs[] = {x(6), lit("TEMPERATURE (="), f(7, 2),
                               lit(" K) WITHIN UPPER BOUND, BUT GREATER THAN COMPONENT"), nl(), x(6),
                               lit("BOUND (1.3*TC) FOR "), i(3), lit(" COMPONENTS")};
constexpr Item kLowTCs[] = {x(6), lit("TEMPERATURE (="), f(7, 2), lit(" K) LESS THAN LOWER BOUND FOR "), i(3),
                            lit(" COMPONENTS")};
constexpr Item kAvgTcCs[] = {x(6), lit("TEMPERATURE (="), f(7, 2), lit(" K) GREATER THAN .93 OF AVERAGE CRITICAL"),
                             nl(), x(6), lit("TEMPERATURE (="), f(7, 2), lit(" K)")};
constexpr Item kLightCs[] = {x(6), lit("MOLE FRACTION OF LIGHT GASES OTHER THAN METHANE (="), f(6, 4),
                             lit(") GREATER THAN"), nl(), x(6), lit("CORRELATION LIMIT OF 0.2")};

constexpr frame::Tag kTagGs = frame::tag("PHL0", "01");
constexpr frame::Tag kTagCs = frame::tag("PHL0", "02");

struct GsMessages {
  Message high_t, high_p, low_t, tc, pc, omega;
};
constexpr GsMessages kGs = {
    {kTagGs, 5, 4, Gate::RangeSwitch, Kind::Other, kHighTGs},
    {kTagGs, 5, 5, Gate::RangeSwitch, Kind::Other, kHighPGs},
    {kTagGs, 5, 6, Gate::RangeSwitch, Kind::Other, kLowTGs},
    {kTagGs, 1, 1, Gate::Ask, Kind::Missing, kMissTc, kHeaderGs},
    {kTagGs, 1, 2, Gate::Ask, Kind::Missing, kMissPc, kHeaderGs},
    {kTagGs, 1, 3, Gate::Ask, Kind::Missing, kMissOmega, kHeaderGs},
};

struct CsMessages {
  Message high_t, high_p, above_tc, low_t, avg_tc, light, tc, pc, omega, vl;
};
constexpr CsMessages kCs = {
    {kTagCs, 5, 5, Gate::RangeSwitch, Kind::Other, kHighTCs},
    {kTagCs, 5, 6, Gate::RangeSwitch, Kind::Other, kHighPCs},
    {kTagCs, 5, 7, Gate::RangeSwitch, Kind::Other, kAboveTcCs},
    {kTagCs, 5, 8, Gate::RangeSwitch, Kind::Other, kLowTCs},
    {kTagCs, 5, 9, Gate::RangeSwitch, Kind::Other, kAvgTcCs},
    {kTagCs, 5, 11, Gate::RangeSwitch, Kind::Other, kLightCs},
    {kTagCs, 1, 1, Gate::Ask, Kind::Missing, kMissTc, kHeaderCs},
    {kTagCs, 1, 2, Gate::Ask, Kind::Missing, kMissPc, kHeaderCs},
    {kTagCs, 1, 3, Gate::Ask, Kind::Missing, kMissOmega, kHeaderCs},
    {kTagCs, 1, 4, Gate::Ask, Kind::Missing, kMissVl, kHeaderCs},
};

// ---------------------------------------------------------------------------------------
// Parameters
// ---------------------------------------------------------------------------------------
struct Params {
  frame::ByComp<double> tc, pc, omega;
  double* vl;  // VLCVT1 (Chao-Seader only)
  frame::ByComp<const double> cls;
  frame::ByComp<double> chk;
  frame::ByComp<const morv_word, 2> id;
};

// The class code: integer part of CLASS + 0.01; anything outside 1..6 is class 1.
int class_of(double code) noexcept {
  const double c = code + 0.01;
  if (!(c >= 1.0 && c < 7.0)) return 1;
  return static_cast<int>(c);
}

// ---------------------------------------------------------------------------------------
// The correlation
// ---------------------------------------------------------------------------------------
struct Value {
  double v;  // ln nu
  double d;  // d ln nu / dT, 1/K
};

// A class correction C(Tr, Pr); by the model's definition it does not enter the derivative.
struct Correction {
  double c = 0.0;
};

// The Chao-Seader form at Tr, Pr with the correction C subtracted. Inlined into both
// models' loops, so that the loop keeps its values in registers.
[[gnu::always_inline]] inline Value chao_form(const Coeffs& k, double tr, double pr, double tc, double omega,
                                              Correction corr) noexcept {
  const double* a = k.a;
  const double s = a[0] + a[1] / tr + tr * (a[2] + tr * (a[3] + tr * a[4])) +
                   (a[5] + tr * (a[6] + tr * a[7])) * pr + (a[8] + a[9] * tr) * pr * pr;
  const double ds = a[2] + tr * (2.0 * a[3] + 3.0 * a[4] * tr) - a[1] / (tr * tr) +
                    pr * (a[6] + 2.0 * a[7] * tr + a[9] * pr);
  double g = s, dg = ds;
  if (tc >= kAcentricTcFloor) {
    if (tr <= 1.0) {
      g += omega * (-4.22393 - 1.2206 / tr + 8.65808 * tr - 3.15224 * tr * tr * tr - 0.025 * pr);
      dg += omega * (1.2206 / (tr * tr) + 8.65808 - 9.456720352172852 * tr * tr);
    } else {
      g += omega * (0.06131 - 0.025 * pr);
    }
  }
  return {kLn10 * g - corr.c - std::log(pr), kLn10 * dg / tc};
}

// Grayson-Streed: the set of a class and its correction. Classes 5 and 6 use the simple
// fluid set outside their own range, corrected by C.
const Coeffs& grayson_streed_set(int cls, double tr, double pr, Correction& corr) noexcept {
  if (cls == 5 && (tr > 1.3 || pr > 1.3)) {
    if (tr > 1.3 && pr > 1.3) {
      corr.c = 0.041366026;
    } else if (tr > 1.3) {
      corr.c = (0.74971434 - 0.270145961 * pr) * pr - 0.476715941;
    } else {
      corr.c = 73.08984507 - 18.99632708 / tr + ((61.92963807 - 13.56770639 * tr) * tr - 102.5295318) * tr;
    }
    return kGraysonStreed[0];
  }
  if (cls == 6 && (tr > 1.15 || pr > 0.5)) {
    if (tr > 1.15 && pr > 0.5) {
      corr.c = -0.166349035;
    } else if (tr > 1.15) {
      corr.c = (0.131853506 - 0.075958829 * pr) * pr + 0.119411987;
    } else {
      corr.c = 1.243856471 / tr - 1.311230111 + ((3.494380122 - 1.000542304 * tr) * tr - 2.351002708) * tr;
    }
    return kGraysonStreed[0];
  }
  return kGraysonStreed[cls - 1];
}

// Above the upper bound: a straight line in 1/T through the value and slope at Tmax.
Value beyond_bound(Value at, double t, double tmax) noexcept {
  const double r = tmax / t;
  return {at.v + at.d * tmax * (t - tmax) / t, at.d * r * r};
}

// Chao-Seader class 2: hypothetical liquid at one atmosphere with a Poynting term.
Value methane(double t, double tstar, double p, double tc, double pc, double vlcvt1) noexcept {
  const double x = tc / t;
  double l0, dl0;
  if (x < 0.6993007) {
    l0 = 1.389896481 + x * (2.783165671 - x * (2.9975597 + 2.3457653 * x));
    dl0 = x * x * (x * (7.0372959 * x + 5.9951194) - 2.783165671) / tc;
  } else {
    l0 = 4.467895729 - 4.8616929 * x;
    dl0 = 4.8616929 * x * x / tc;
  }
  const double tr = tstar / tc;
  const double vl = (3.0 * tr + 5.7) * vlcvt1;
  // The volume follows T* = min(T, Tmax): it stops changing at the bound.
  const double dvl = tstar < t ? 0.0 : 3.0 * vlcvt1 / tc;
  const double poynting = (p - kAtm) / (frame::gas_constant() * t);
  return {l0 + vl * poynting - std::log(p / pc), dl0 + poynting * (dvl - vl / t)};
}

// T, TC, PC and P must be positive (false for NaN).
bool in_domain(double t, double tc, double pc, double p) noexcept {
  return t > 0.0 && tc > 0.0 && pc > 0.0 && p > 0.0;
}
constexpr Value kUndefined = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};

void write(const frame::Calc& calc, Value r, double& v, double& d) noexcept {
  if (calc.value) v = r.v;
  if (calc.deriv) d = r.d;
}

// ---------------------------------------------------------------------------------------
// The two models
// ---------------------------------------------------------------------------------------
constexpr double kTmaxGs = 700.0;
constexpr double kPmaxGs = 2.068e7;
constexpr double kTmaxCs = 533.2;
constexpr double kPmaxCs = 1.379e7;

bool below_lower_bound(double tstar, double tc) noexcept {
  const double bound = 0.5 * tc > kAcentricTcFloor ? 0.5 * tc : kAcentricTcFloor;
  return tstar < bound;
}

// The parameter check of one component whose checked flag is not 1.0: the flag is set and
// each missing parameter gets its default, with its message. Out of the loop's way.
[[gnu::noinline, gnu::cold]] void check_gs(std::int64_t k, const Params& q, frame::HeaderCounter& header,
                                           std::int64_t kdiag, std::int64_t nds) noexcept {
  const double missing = frame::missing_marker();
  q.chk(k) = 1.0;
  const Arg id = Arg::identifier(q.id.column(k));
  header.substitute(q.tc(k), kDefaults.Tc_K, kGs.tc, kdiag, nds, id, missing);
  header.substitute(q.pc(k), kDefaults.Pc_Pa, kGs.pc, kdiag, nds, id, missing);
  header.substitute(q.omega(k), kDefaults.omega_gs, kGs.omega, kdiag, nds, id, missing);
}

void grayson_streed(double t, frame::ByPos<const double> p, frame::ByPos<const morv_int> idx,
                    frame::Calc calc, std::int64_t nds, std::int64_t kdiag, frame::ByPos<double> lnphi,
                    frame::ByPos<double> dlnphi, const Params& q) noexcept {
  if (t >= kTmaxGs) frame::emit(kGs.high_t, kdiag, {t});
  // There is no first pressure without a listed component.
  if (idx.size() == 0) return;
  if (p(1) >= kPmaxGs) frame::emit(kGs.high_p, kdiag, {p(1)});

  frame::HeaderCounter header;
  const bool beyond = t >= kTmaxGs;
  const double tstar = beyond ? kTmaxGs : t;
  const bool wanted = calc.value || calc.deriv;
  std::int64_t n_low = 0;
  // One pass: a component's parameters are checked (in list order, as the only messages
  // of the pass) just before its first use.
  for (std::size_t pos = 1; pos <= idx.size(); ++pos) {
    const auto i = static_cast<std::int64_t>(pos);
    const std::int64_t k = idx(i);
    if (q.chk(k) != 1.0) check_gs(k, q, header, kdiag, nds);
    const double tc = q.tc(k);
    if (below_lower_bound(tstar, tc)) ++n_low;
    if (!wanted) continue;
    const double pc = q.pc(k), pi = p(i);
    if (!in_domain(t, tc, pc, pi)) {
      write(calc, kUndefined, lnphi(i), dlnphi(i));
      continue;
    }
    const double tr = tstar / tc, pr = pi / pc;
    const int cls = class_of(q.cls(k));
    Value at;
    if (cls == 1) {
      // The simple-fluid set, the common case, with its coefficients known to the compiler.
      at = chao_form(kGraysonStreed[0], tr, pr, tc, q.omega(k), Correction{});
    } else {
      Correction corr;
      const Coeffs& set = grayson_streed_set(cls, tr, pr, corr);
      at = chao_form(set, tr, pr, tc, q.omega(k), corr);
    }
    write(calc, beyond ? beyond_bound(at, t, kTmaxGs) : at, lnphi(i), dlnphi(i));
  }
  if (n_low > 0) frame::emit(kGs.low_t, kdiag, {t, n_low});
}

void chao_seader(double t, frame::ByPos<const double> p, frame::ByPos<const double> xs,
                 frame::ByPos<const morv_int> idx, frame::Calc calc, std::int64_t nds, std::int64_t kdiag,
                 frame::ByPos<double> lnphi, frame::ByPos<double> dlnphi, const Params& q) noexcept {
  if (t >= kTmaxCs) frame::emit(kCs.high_t, kdiag, {t});
  if (idx.size() > 0 && p(1) >= kPmaxCs) frame::emit(kCs.high_p, kdiag, {p(1)});

  const double missing = frame::missing_marker();
  frame::ByComp<double> vl(q.vl);
  frame::HeaderCounter header;
  frame::check_unchecked(idx, q.chk, [&](std::int64_t k) {
    const Arg id = Arg::identifier(q.id.column(k));
    header.substitute(q.tc(k), kDefaults.Tc_K, kCs.tc, kdiag, nds, id, missing);
    header.substitute(q.pc(k), kDefaults.Pc_Pa, kCs.pc, kdiag, nds, id, missing);
    header.substitute(q.omega(k), kDefaults.omega_cs, kCs.omega, kdiag, nds, id, missing);
    header.substitute(vl(k), kDefaults.vlcvt1_m3_kmol, kCs.vl, kdiag, nds, id, missing);
  });

  const bool beyond = t >= kTmaxCs;
  const double tstar = beyond ? kTmaxCs : t;
  std::int64_t n_low = 0, n_above_tc = 0;
  double tavg = 0.0, light = 0.0;
  for (std::size_t pos = 1; pos <= idx.size(); ++pos) {
    const auto i = static_cast<std::int64_t>(pos);
    const std::int64_t k = idx(i);
    const double tc = q.tc(k), pc = q.pc(k);
    const int cls = class_of(q.cls(k));
    tavg += xs(i) * tc;
    if (tc < kAcentricTcFloor) light += xs(i);
    if (t < kTmaxCs && cls == 1 && t > 1.3 * tc) ++n_above_tc;
    if (below_lower_bound(tstar, tc)) ++n_low;
    if (!calc.value && !calc.deriv) continue;
    if (!in_domain(t, tc, pc, p(i))) {
      write(calc, kUndefined, lnphi(i), dlnphi(i));
      continue;
    }
    if (cls == 2) {
      // Evaluated at the true temperature, never extrapolated.
      write(calc, methane(t, tstar, p(i), tc, pc, vl(k)), lnphi(i), dlnphi(i));
      continue;
    }
    const double tr = tstar / tc, pr = p(i) / pc;
    const Value at = chao_form(kChaoSeader[cls - 1], tr, pr, tc, q.omega(k), Correction{});
    write(calc, beyond ? beyond_bound(at, t, kTmaxCs) : at, lnphi(i), dlnphi(i));
  }
  if (n_above_tc > 0) frame::emit(kCs.above_tc, kdiag, {t, n_above_tc});
  if (n_low > 0) frame::emit(kCs.low_t, kdiag, {t, n_low});
  if (tstar >= 0.93 * tavg && t < kTmaxCs) frame::emit(kCs.avg_tc, kdiag, {t, tavg});
  if (light >= 0.2) frame::emit(kCs.light, kdiag, {light});
}

}  // namespace
}  // namespace morv::fugacity

using morv::frame::ByComp;
using morv::frame::ByPos;

extern "C" {

MORV_API void MORV_PHL001(const double* T, const double* P, const void* /*UNUSED3*/,
                          const morv_int* N, const morv_int* IDX, const morv_int* KCALC,
                          const morv_int* NDS, const morv_int* KDIAG, double* LNPHI,
                          double* DLNPHI, double* TC, double* PC, double* OMEGA,
                          const double* CLASS, double* CHKFLG, const morv_word* CMPID) {
  const morv_int n = *N;
  const morv::fugacity::Params q{ByComp<double>(TC),        ByComp<double>(PC), ByComp<double>(OMEGA), nullptr,
                                 ByComp<const double>(CLASS), ByComp<double>(CHKFLG),
                                 ByComp<const morv_word, 2>(CMPID)};
  morv::fugacity::grayson_streed(*T, ByPos<const double>(P, n), ByPos<const morv_int>(IDX, n),
                                 morv::frame::calc_flags(*KCALC), *NDS, *KDIAG, ByPos<double>(LNPHI, n),
                                 ByPos<double>(DLNPHI, n), q);
}

MORV_API void MORV_PHL003(const double* T, const double* P, const double* X, const morv_int* N,
                          const morv_int* IDX, const morv_int* KCALC, const morv_int* NDS,
                          const morv_int* KDIAG, double* LNPHI, double* DLNPHI, double* TC,
                          double* PC, double* OMEGA, double* VLCVT1, const void* /*UNUSED15*/,
                          const double* CLASS, double* CHKFLG, const morv_word* CMPID) {
  const morv_int n = *N;
  const morv::fugacity::Params q{ByComp<double>(TC),        ByComp<double>(PC), ByComp<double>(OMEGA), VLCVT1,
                                 ByComp<const double>(CLASS), ByComp<double>(CHKFLG),
                                 ByComp<const morv_word, 2>(CMPID)};
  morv::fugacity::chao_seader(*T, ByPos<const double>(P, n), ByPos<const double>(X, n),
                              ByPos<const morv_int>(IDX, n), morv::frame::calc_flags(*KCALC), *NDS, *KDIAG,
                              ByPos<double>(LNPHI, n), ByPos<double>(DLNPHI, n), q);
}

}  // extern "C"
