// Sublimation enthalpy through the cycle solid -> liquid -> ideal gas (DHVSGEN), and the
// integrals of the solid and ideal-gas heat capacities it is built from.
//
//   DHSUB(T) = DHFUS + CPINT + DHVAP + integral(TREF2 -> T) Cg - integral(TREF1 -> T) Cs
//   dDHSUB/dT = Cg(T) - Cs(T)
// DHFUS: enthalpy of fusion at TREF1; CPINT: liquid enthalpy change from TREF1 to TREF2;
// DHVAP: enthalpy of vaporization at TREF2. A C1 of exactly 0.0 leaves its heat-capacity
// leg out. The forms Cs and Cg are those of heat_capacity.h; each leg is evaluated in the
// closed form of the temperature region of T.
// Defaults for missing parameters are the constants of n-hexane.
#include <cmath>

#include "morvanel/morvanel.h"
#include "solid/heat_capacity.h"

namespace morv::solid {

using frame::Arg;
using frame::Gate;
using frame::Kind;
using frame::Message;

// ---------------------------------------------------------------------------------------
// Below the ideal-gas lower limit
// ---------------------------------------------------------------------------------------
double low_gas_cp(const GasCp& g, double t) noexcept {
  return t > 0.0 ? g.cpa + g.cpb * std::pow(t, g.cpn) : g.cpa;
}

double low_gas_integral(const GasCp& g, double t) noexcept {
  double r = g.cpa * (t - g.tl);
  if (t > 0.0 && g.tl > 0.0) {
    if (g.cpn == -1.0) {
      r += g.cpb * std::log(t / g.tl);
    } else {
      const double m = g.cpn + 1.0;
      r += g.cpb * (std::pow(t, m) - std::pow(g.tl, m)) / m;
    }
  }
  return r;
}

// ---------------------------------------------------------------------------------------
// MORV_PS004, MORV_PS005
// ---------------------------------------------------------------------------------------
namespace {

constexpr Message kPs004Below{frame::tag("PS00", "4"), 5, 1, Gate::RangeSwitch, Kind::Other,
                              layout_items::kBelowF};
constexpr Message kPs004Above{frame::tag("PS00", "4"), 5, 2, Gate::RangeSwitch, Kind::Other,
                              layout_items::kAboveF};
constexpr Message kPs005Below{frame::tag("PS00", "5"), 5, 1, Gate::RangeSwitch, Kind::Other,
                              layout_items::kBelowF};
constexpr Message kPs005Above{frame::tag("PS00", "5"), 5, 2, Gate::RangeSwitch, Kind::Other,
                              layout_items::kAboveF};

const morv_word* identifier(const morv_word* cmpid, std::int64_t j) noexcept { return cmpid + 2 * (j - 1); }

void warn(const Message& m, std::int64_t kdiag, const morv_word* id, double limit, double t) noexcept {
  // The gate first, as emit() tests it: a warning that fails it costs one load and one
  // branch, without the fields being gathered.
  if (m.gate == Gate::RangeSwitch && !frame::range_warnings_on()) return;
  const morv_word delim = frame::delimiter();
  frame::emit(m, kdiag, {delim, Arg::identifier(id), delim, limit, t});
}

}  // namespace

double solid_cp_integral(double t, const SolidCp& p, std::int64_t jcomp, std::int64_t kdiag,
                         const morv_word* cmpid) noexcept {
  if (t < p.tl) {
    warn(kPs004Below, kdiag, identifier(cmpid, jcomp), p.tl, t);
    return tangent_integral(tangent(p.c, 5, p.tl), t, p.tl);
  }
  if (t > p.tu) {
    warn(kPs004Above, kdiag, identifier(cmpid, jcomp), p.tu, t);
    return poly_integral(p.c, 5, p.tu, p.tl) + tangent_integral(tangent(p.c, 5, p.tu), t, p.tu);
  }
  return poly_integral(p.c, 5, t, p.tl);
}

double gas_cp_integral(double t, const GasCp& g, std::int64_t jcomp, std::int64_t kdiag,
                       const morv_word* cmpid) noexcept {
  if (t > g.tu) {
    warn(kPs005Above, kdiag, identifier(cmpid, jcomp), g.tu, t);
    return poly_integral(g.c, 6, g.tu, g.tl) + tangent_integral(tangent(g.c, 6, g.tu), t, g.tu);
  }
  if (t < g.tl) {
    warn(kPs005Below, kdiag, identifier(cmpid, jcomp), g.tl, t);
    return low_gas_integral(g, t);
  }
  return poly_integral(g.c, 6, t, g.tl);
}

// ---------------------------------------------------------------------------------------
// The two legs of the cycle
// ---------------------------------------------------------------------------------------
namespace {

// The tangent a + s t at b integrated from b, plus a constant q0, as K + b1 t + b2 t^2.
void tangent_form(Leg& leg, double q0, Tangent l, double b) noexcept {
  leg.k = q0 - b * (l.a + 0.5 * l.s * b);
  leg.b[1] = l.a;
  leg.b[2] = 0.5 * l.s;
}

// The polynomial integrated from tl, plus q0, as K + sum c[k-1]/k t^k.
void poly_form(Leg& leg, double q0, const double* c, int n, double tl) noexcept {
  double k = q0, tk = 1.0;
  for (int e = 1; e <= n; ++e) {
    tk *= tl;
    leg.b[e] = c[e - 1] / e;
    k -= leg.b[e] * tk;
  }
  leg.k = k;
}

}  // namespace

Leg solid_leg(double t, const SolidCp& p, double tref1, std::int64_t j, std::int64_t kdiag,
              const morv_word* cmpid, LegWarnings w, bool with_form) noexcept {
  Leg leg{};
  leg.q = solid_cp_integral(tref1, p, j, kdiag, cmpid);
  const morv_word* id = identifier(cmpid, j);
  if (t < p.tl) {
    leg.region = Region::Below;
    warn(*w.below, kdiag, id, p.tl, t);
    const Tangent l = tangent(p.c, 5, p.tl);
    leg.h = -leg.q + tangent_integral(l, t, p.tl);
    leg.cp = l.a + l.s * t;
    if (with_form) tangent_form(leg, -leg.q, l, p.tl);
  } else if (t < p.tu) {
    leg.region = Region::Inside;
    leg.h = -leg.q + poly_integral(p.c, 5, t, p.tl);
    leg.cp = poly(p.c, 5, t);
    if (with_form) poly_form(leg, -leg.q, p.c, 5, p.tl);
  } else {
    leg.region = Region::Above;
    if (t > p.tu) warn(*w.above, kdiag, id, p.tu, t);
    const double q2 = solid_cp_integral(p.tu, p, j, kdiag, cmpid);
    const Tangent l = tangent(p.c, 5, p.tu);
    leg.h = -leg.q + q2 + tangent_integral(l, t, p.tu);
    leg.cp = l.a + l.s * t;
    if (with_form) tangent_form(leg, q2 - leg.q, l, p.tu);
  }
  return leg;
}

Leg gas_leg(double t, const GasCp& g, double tref2, std::int64_t j, std::int64_t kdiag,
            const morv_word* cmpid, LegWarnings w, bool with_form) noexcept {
  Leg leg{};
  leg.q = gas_cp_integral(tref2, g, j, kdiag, cmpid);
  const morv_word* id = identifier(cmpid, j);
  if (t >= g.tu) {
    leg.region = Region::Above;
    if (t > g.tu) warn(*w.above, kdiag, id, g.tu, t);
    const double q2 = gas_cp_integral(g.tu, g, j, kdiag, cmpid);
    const Tangent l = tangent(g.c, 6, g.tu);
    leg.h = -leg.q + q2 + tangent_integral(l, t, g.tu);
    leg.cp = l.a + l.s * t;
    if (with_form) tangent_form(leg, q2 - leg.q, l, g.tu);
  } else if (t >= g.tl) {
    leg.region = Region::Inside;
    leg.h = -leg.q + poly_integral(g.c, 6, t, g.tl);
    leg.cp = poly(g.c, 6, t);
    if (with_form) poly_form(leg, -leg.q, g.c, 6, g.tl);
  } else {
    leg.region = Region::Below;
    warn(*w.below, kdiag, id, g.tl, t);
    leg.h = -leg.q + low_gas_integral(g, t);
    leg.cp = low_gas_cp(g, t);
  }
  return leg;
}

// ---------------------------------------------------------------------------------------
// Parameter test
// ---------------------------------------------------------------------------------------
namespace {

struct Defaults {
  double dhfus = 13039000.0;  // J/kmol
  double dhvap = 28872200.0;  // J/kmol
  double cpint = 68380000.0;  // J/kmol
  double cpspol1 = 200000.0;
  double cpig1 = -4412.89;
  double cpa = 33256.0, cpb = 21.286, cpn = 1.5;
  double tref1 = 177.8;  // K
  double tref2 = 341.9;  // K
  double tref3 = 177.8;  // K
  double psref = 2.607;
};
constexpr Defaults kDefaults{};

}  // namespace

void check_cycle(const CycleMessages& m, frame::ByPos<const morv_int> idx, std::int64_t kdiag,
                 std::int64_t nds, const CycleParams& p, bool with_reference) noexcept {
  const double missing = frame::missing_marker();
  frame::HeaderCounter header;
  for (std::size_t pos = 1; pos <= idx.size(); ++pos) {
    const std::int64_t j = idx(static_cast<std::int64_t>(pos));
    const Arg id = Arg::identifier(p.id.column(j));
    const auto test = [&](double& v, double dflt, const Message& msg) {
      if (v != missing) return;
      v = dflt;
      header.emit(msg, kdiag, {nds, id});
    };
    test(p.dhfus(j), kDefaults.dhfus, m.dhfus);
    test(p.dhvap(j), kDefaults.dhvap, m.dhvap);
    test(p.cpint(j), kDefaults.cpint, m.cpint);
    test(p.cpspol(j, 1), kDefaults.cpspol1, m.cpspol);
    test(p.cpig(j, 1), kDefaults.cpig1, m.cpig1);
    if (p.cpig(j, 7) != 0.0) {
      test(p.cpig(j, 9), kDefaults.cpa, m.cpig9);
      test(p.cpig(j, 10), kDefaults.cpb, m.cpig10);
      test(p.cpig(j, 11), kDefaults.cpn, m.cpig11);
    }
    test(p.tref1(j), kDefaults.tref1, m.tref1);
    test(p.tref2(j), kDefaults.tref2, m.tref2);
    if (with_reference) {
      test(p.tref3(j), kDefaults.tref3, m.tref3);
      test(p.psref(j), kDefaults.psref, m.psref);
    }
  }
}

void opening_print() noexcept {
  const morv_int two = 2;
  KVR_ERRPRT(&two);
}

// ---------------------------------------------------------------------------------------
// MORV_DHVS02
// ---------------------------------------------------------------------------------------
namespace {

using namespace frame::layout;

constexpr frame::Tag kTag = frame::tag("DHVS", "02");
constexpr frame::Item kHeader[] = {x(6), lit("SUBLIMATION ENTHALPY MODEL DHVSGEN HAS MISSING PARAMETERS:"), nl()};
constexpr CycleMessages kMissing = cycle_messages(kTag, kHeader);
constexpr Message kSolidBelow{kTag, 5, 11, Gate::RangeSwitch, Kind::Other, layout_items::kBelowG};
constexpr Message kSolidAbove{kTag, 5, 12, Gate::RangeSwitch, Kind::Other, layout_items::kAboveG};
constexpr Message kGasAbove{kTag, 5, 13, Gate::RangeSwitch, Kind::Other, layout_items::kAboveG};
constexpr Message kGasBelow{kTag, 5, 14, Gate::RangeSwitch, Kind::Other, layout_items::kBelowG};

void sublimation_enthalpy(double t, frame::ByPos<const morv_int> idx, std::int64_t nds,
                          std::int64_t kdiag, frame::Calc calc, const CycleParams& p,
                          const morv_word* cmpid, frame::ByPos<double> dhsub,
                          frame::ByPos<double> ddhsub) noexcept {
  opening_print();
  check_cycle(kMissing, idx, kdiag, nds, p, false);
  for (std::size_t pos = 1; pos <= idx.size(); ++pos) {
    const auto i = static_cast<std::int64_t>(pos);
    const std::int64_t j = idx(i);
    double h = 0.0, dh = 0.0;
    if (p.cpspol(j, 1) != 0.0) {
      const Leg s = solid_leg(t, solid_cp(p.cpspol.column(j)), p.tref1(j), j, kdiag, cmpid,
                              {&kSolidBelow, &kSolidAbove}, false);
      h -= s.h;
      dh -= s.cp;
    }
    h += p.dhfus(j) + p.cpint(j) + p.dhvap(j);
    if (p.cpig(j, 1) != 0.0) {
      const Leg g = gas_leg(t, gas_cp(p.cpig.column(j)), p.tref2(j), j, kdiag, cmpid,
                            {&kGasBelow, &kGasAbove}, false);
      h += g.h;
      dh += g.cp;
    }
    if (calc.value) dhsub(i) = h;
    if (calc.deriv) ddhsub(i) = dh;
  }
}

}  // namespace
}  // namespace morv::solid

using morv::frame::ByComp;
using morv::frame::ByPos;

extern "C" {

MORV_API void MORV_PS004(const void* /*UNUSED*/, const double* T, const double* C1,
                         const double* C2, const double* C3, const double* C4,
                         const double* C5, const double* TL, const double* TU, double* RES,
                         const morv_int* JCOMP, const morv_int* KDIAG, const morv_word* CMPID) {
  const morv::solid::SolidCp p{{*C1, *C2, *C3, *C4, *C5}, *TL, *TU};
  *RES = morv::solid::solid_cp_integral(*T, p, *JCOMP, *KDIAG, CMPID);
}

MORV_API void MORV_PS005(const void* /*UNUSED*/, const double* T, const double* C1,
                         const double* C2, const double* C3, const double* C4,
                         const double* C5, const double* C6, const double* CPA,
                         const double* CPB, const double* CPN, const double* TL,
                         const double* TU, double* RES, const morv_int* JCOMP,
                         const morv_int* KDIAG, const morv_word* CMPID) {
  const morv::solid::GasCp g{{*C1, *C2, *C3, *C4, *C5, *C6}, *TL, *TU, *CPA, *CPB, *CPN};
  *RES = morv::solid::gas_cp_integral(*T, g, *JCOMP, *KDIAG, CMPID);
}

MORV_API void MORV_DHVS02(const double* T, const morv_int* N, const morv_int* IDX,
                          const morv_int* NDS, const morv_int* KDIAG, const morv_int* KCALC,
                          double* CPSPOL, double* CPIG, double* DHFUS, double* DHVAP,
                          double* TREF1, double* TREF2, double* CPINT, const morv_word* CMPID,
                          double* DHSUB, double* DDHSUB) {
  const morv_int n = *N;
  const morv::solid::CycleParams p{ByComp<double, 7>(CPSPOL), ByComp<double, 11>(CPIG),
                                   ByComp<double>(DHFUS),     ByComp<double>(DHVAP),
                                   ByComp<double>(CPINT),     ByComp<double>(TREF1),
                                   ByComp<double>(TREF2),     ByComp<double>(nullptr),
                                   ByComp<double>(nullptr),   ByComp<const morv_word, 2>(CMPID)};
  morv::solid::sublimation_enthalpy(*T, ByPos<const morv_int>(IDX, n), *NDS, *KDIAG,
                                    morv::frame::calc_flags(*KCALC), p, CMPID,
                                    ByPos<double>(DHSUB, n), ByPos<double>(DDHSUB, n));
}

}  // extern "C"
