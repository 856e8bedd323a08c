// ZORCAL_PL001D, the reference engine's vapour pressure: the DIPPR 101 and extended
// Antoine forms against published data, their routing by the selector, the linear
// extrapolation in 1/T outside the limits, the analytic derivative, and the fallbacks.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "correlation_checks.h"
#include "engine/databank/databank.h"
#include "engine/steam/if97.h"
#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/platform.h"

namespace morv::test {
namespace {

namespace db = morv::engine::databank;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One component's vapour-pressure data: VPPAR1 (extended Antoine, 9), VPPAR2 (DIPPR 101,
// 7), EQNSEL (8; element 3 the selector) and ZEROVL.
struct VpSet {
  std::array<double, 9> antoine;
  std::array<double, 7> dippr;
  double selector;
  double zerovl = 0.0;
};

struct Result {
  double lnp, dlnp;
};

class VapourPressure : public Host {
 protected:
  // Calls ZORCAL_PL001D for the listed components (IDX by position) and returns the
  // outputs, which start as `init`.
  static std::vector<Result> call(double T, const std::vector<VpSet>& sets, const std::vector<morv_int>& idx,
                                  morv_int kcalc = 3, double init = -7.0) {
    const std::size_t nc = sets.size();
    std::vector<double> vp1(9 * nc), vp2(7 * nc), eqnsel(8 * nc, marker()), zerovl(nc), unused(nc + 8, 0.0);
    for (std::size_t k = 0; k < nc; ++k) {
      for (int e = 0; e < 9; ++e) vp1[9 * k + e] = sets[k].antoine[e];
      for (int e = 0; e < 7; ++e) vp2[7 * k + e] = sets[k].dippr[e];
      eqnsel[8 * k + 2] = sets[k].selector;
      zerovl[k] = sets[k].zerovl;
    }
    const morv_int n = static_cast<morv_int>(idx.size()), kdiag = 0, nds = 1, ldcon = 79;
    std::vector<double> lnp(idx.size(), init), dlnp(idx.size(), init);
    const Ident id("TEST");
    ZORCAL_PL001D(&T, &n, idx.data(), &kcalc, &kdiag, &nds, unused.data(), unused.data(), unused.data(),
                  vp1.data(), vp2.data(), unused.data(), unused.data(), unused.data(), unused.data(),
                  zerovl.data(), unused.data(), eqnsel.data(), id.w, lnp.data(), dlnp.data(), unused.data(),
                  &ldcon);
    std::vector<Result> out;
    for (std::size_t i = 0; i < idx.size(); ++i) out.push_back({lnp[i], dlnp[i]});
    return out;
  }
  static Result one(double T, const VpSet& s, morv_int kcalc = 3) { return call(T, {s}, {1}, kcalc)[0]; }

  static std::array<double, 9> no_antoine() {
    std::array<double, 9> a;
    a.fill(marker());
    return a;
  }
  static std::array<double, 7> no_dippr() {
    std::array<double, 7> d;
    d.fill(marker());
    return d;
  }
  // DIPPR 101 set of a databank component.
  static std::array<double, 7> dippr_of(const db::Component& c) {
    const db::DipprCoeffs& p = c.psat_Pa;
    return {p.C1, p.C2, p.C3, p.C4, p.C5, p.Tmin_K, p.Tmax_K};
  }
  // The same equation written as an extended Antoine set (C3 = C4 = 0).
  static std::array<double, 9> antoine_from(const std::array<double, 7>& d) {
    return {d[0], d[1], 0.0, 0.0, d[2], d[3], d[4], d[5], d[6]};
  }
  // An Antoine equation log10(P/bar) = A - B/(T + C) as an extended Antoine set in ln Pa.
  static std::array<double, 9> antoine_bar(double A, double B, double C, double tmin, double tmax) {
    const double ln10 = std::log(10.0);
    return {std::log(1.0e5) + A * ln10, -B * ln10, C, 0.0, 0.0, 0.0, 0.0, tmin, tmax};
  }
};

// ---------------------------------------------------------------------------------------
// Published data.

// DIPPR 101 sets of Perry's 8th ed. Table 2-8 (through the databank) at the normal boiling
// point (NIST WebBook for water, CRC Handbook for the hydrocarbons): 101325 Pa.
TEST_F(VapourPressure, Dippr101GivesOneAtmosphereAtTheNormalBoilingPoint) {
  struct Case {
    const char* name;
    double tol;
  };
  const Case cases[] = {{"water", 0.002}, {"n-hexane", 0.003}, {"propane", 0.003}, {"benzene", 0.003},
                        {"nitrogen", 0.003}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const db::Component* k = db::find_component(c.name);
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->psat_Pa.eq, 101);
    const Result r = one(k->Tb_K, {no_antoine(), dippr_of(*k), 101.0});
    EXPECT_NEAR(std::exp(r.lnp) / 101325.0, 1.0, c.tol);
  }
  // The worked example of the header: water at 373.124 K.
  const Result w = one(373.124, {no_antoine(), dippr_of(*db::find_component("water")), 101.0});
  EXPECT_NEAR(w.lnp, 11.52453, 5e-6);
  EXPECT_NEAR(w.dlnp, 0.035668, 5e-7);
}

// Water's DIPPR 101 set against the IAPWS-IF97 saturation pressure (Eq. 30) from the
// triple point to 640 K (the fit's deviation stays below 0.3 %), and its derivative
// against dpsat/dT up to 600 K (closer to the critical point the fit's slope departs).
TEST_F(VapourPressure, WaterDippr101FollowsTheSteamTables) {
  const VpSet water{no_antoine(), dippr_of(*db::find_component("water")), 101.0};
  for (double T : {275.0, 300.0, 350.0, 400.0, 450.0, 500.0, 550.0, 600.0, 640.0}) {
    SCOPED_TRACE(T);
    const engine::if97::Psat ref = engine::if97::psat_dT(T);
    const Result r = one(T, water);
    EXPECT_NEAR(std::exp(r.lnp) / ref.p, 1.0, 0.003);
    if (T <= 600.0) {
      EXPECT_NEAR(r.dlnp / (ref.dpdT / ref.p), 1.0, 0.004);
    }
  }
}

// n-Hexane, Antoine equation of the NIST Chemistry WebBook (Williamham, Taylor and
// Rossini, 1945): log10(P/bar) = 4.00266 - 1171.53/(T - 48.784), 286.18-342.69 K. At the
// normal boiling point 341.87 K it gives 101.3 kPa, and it agrees with the independent
// DIPPR 101 set within 0.6 % over its range.
TEST_F(VapourPressure, AntoineFromTheWebBookAgreesWithDippr101) {
  const db::Component& hexane = *db::find_component("n-hexane");
  const VpSet antoine{antoine_bar(4.00266, 1171.53, -48.784, 286.18, 342.69), no_dippr(), 0.0};
  const VpSet dippr{no_antoine(), dippr_of(hexane), 101.0};
  EXPECT_NEAR(std::exp(one(hexane.Tb_K, antoine).lnp) / 101325.0, 1.0, 0.002);
  for (double T : {290.0, 305.0, 320.0, 335.0}) {
    SCOPED_TRACE(T);
    EXPECT_NEAR(one(T, antoine).lnp - one(T, dippr).lnp, 0.0, 0.006);
  }
}

// ---------------------------------------------------------------------------------------
// Derivative, limits and extrapolation.

// The derivative is that of the returned value, inside and outside the limits, for both
// forms (central differences away from the limits themselves).
TEST_F(VapourPressure, DerivativeMatchesCentralDifference) {
  const std::array<double, 7> water = dippr_of(*db::find_component("water"));
  const std::array<double, 9> hexane = antoine_bar(4.00266, 1171.53, -48.784, 286.18, 342.69);
  // An extended Antoine set using every term (water-like, limits 280-600 K).
  const std::array<double, 9> full = {70.4, -7100.0, -5.0, 1.0e-3, -7.0, 4.0e-6, 2.0, 280.0, 600.0};
  struct Case {
    const char* what;
    VpSet s;
  };
  const Case cases[] = {{"DIPPR 101 water", {no_antoine(), water, 101.0}},
                        {"Antoine n-hexane", {hexane, no_dippr(), 0.0}},
                        {"extended Antoine, all terms", {full, no_dippr(), 0.0}}};
  for (const Case& c : cases) {
    for (double T : {150.0, 250.0, 290.0, 300.0, 330.0, 400.0, 500.0, 620.0, 700.0, 900.0}) {
      SCOPED_TRACE(std::string(c.what) + " T=" + std::to_string(T));
      const Result r = one(T, c.s);
      ASSERT_TRUE(std::isfinite(r.lnp));
      const double cd = checks::central([&](double t) { return one(t, c.s).lnp; }, T, 1e-3);
      EXPECT_NEAR(r.dlnp, cd, 1e-6 * std::fabs(cd) + 1e-9);
    }
  }
}

// Outside the limits ln P is linear in 1/T with the slope of the limit: value and
// derivative are continuous at both limits, and three points beyond a limit lie on the
// line through the limit.
TEST_F(VapourPressure, ExtrapolatesLinearlyInInverseTemperature) {
  const std::array<double, 7> water = dippr_of(*db::find_component("water"));
  const VpSet s{no_antoine(), water, 101.0};
  for (double tb : {water[5], water[6]}) {
    SCOPED_TRACE(tb);
    const Result at = one(tb, s);
    const Result below = one(tb * (1 - 1e-9), s), above = one(tb * (1 + 1e-9), s);
    EXPECT_NEAR(below.lnp, above.lnp, 1e-7);
    EXPECT_NEAR(below.dlnp, above.dlnp, 1e-6 * std::fabs(at.dlnp));
    const double slope = -tb * tb * at.dlnp;  // d lnP / d(1/T) at the limit
    const double dir = tb == water[5] ? -1.0 : 1.0;
    for (double dt : {5.0, 40.0, 150.0}) {
      const double T = tb + dir * dt;
      EXPECT_NEAR(one(T, s).lnp, at.lnp + slope * (1.0 / T - 1.0 / tb), 1e-9 * std::fabs(at.lnp));
    }
  }
}

// The selector routes, and the Antoine form with C3 = C4 = 0 is DIPPR 101: the same
// numbers, limits and extrapolation included.
TEST_F(VapourPressure, AntoineWithoutItsExtraTermsIsDippr101) {
  const std::array<double, 7> d = dippr_of(*db::find_component("propane"));
  for (double T : {60.0, 85.47, 150.0, 231.04, 369.83, 420.0}) {
    SCOPED_TRACE(T);
    const Result a = one(T, {antoine_from(d), no_dippr(), 0.0});
    const Result b = one(T, {no_antoine(), d, 101.0});
    EXPECT_NEAR(a.lnp, b.lnp, 1e-12 * std::fabs(b.lnp));
    EXPECT_NEAR(a.dlnp, b.dlnp, 1e-12 * std::fabs(b.dlnp));
  }
}

// ---------------------------------------------------------------------------------------
// Selection, fallbacks and bad input.

// Which form is used: the Antoine set is the DIPPR one with C1 raised by 1, so ln P tells
// them apart.
TEST_F(VapourPressure, SelectorAndFallbackOrder) {
  const std::array<double, 7> d = dippr_of(*db::find_component("n-hexane"));
  std::array<double, 9> a = antoine_from(d);
  a[0] += 1.0;
  const double T = 330.0;
  const double ln_dippr = one(T, {no_antoine(), d, 101.0}).lnp;
  struct Case {
    const char* what;
    bool antoine, dippr;
    double selector;
    double expect_offset;  // 1 Antoine, 0 DIPPR
  };
  const Case cases[] = {
      {"0, both sets", true, true, 0.0, 1.0},
      {"101, both sets", true, true, 101.0, 0.0},
      {"100.95 reads as 101", true, true, 100.95, 0.0},
      {"negative selects Antoine", true, true, -3.0, 1.0},
      {"missing selector is 0", true, true, marker(), 1.0},
      {"101 without DIPPR data", true, false, 101.0, 1.0},
      {"0 without Antoine data", false, true, 0.0, 0.0},
      {"unknown 777, both sets", true, true, 777.0, 1.0},
      {"unknown 777, DIPPR only", false, true, 777.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = one(T, {c.antoine ? a : no_antoine(), c.dippr ? d : no_dippr(), c.selector});
    EXPECT_NEAR(r.lnp - ln_dippr, c.expect_offset, 1e-12);
  }
}

// No usable data, T <= 0 or not a number: the marker as ln P and a zero derivative.
// ZEROVL nonzero: no vapour pressure (ln P = minus the marker), whatever the data.
TEST_F(VapourPressure, NoResultAndNonVolatileComponents) {
  const std::array<double, 7> d = dippr_of(*db::find_component("water"));
  struct Case {
    const char* what;
    double T;
    VpSet s;
    double lnp;
  };
  const Case cases[] = {
      {"no data", 300.0, {no_antoine(), no_dippr(), 101.0}, marker()},
      {"T = 0", 0.0, {no_antoine(), d, 101.0}, marker()},
      {"T < 0", -5.0, {no_antoine(), d, 101.0}, marker()},
      {"T NaN", kNaN, {no_antoine(), d, 101.0}, marker()},
      {"T infinite", HUGE_VAL, {no_antoine(), d, 101.0}, marker()},
      {"ZEROVL 1", 300.0, {no_antoine(), d, 101.0, 1.0}, -marker()},
      {"ZEROVL -2", 300.0, {no_antoine(), d, 101.0, -2.0}, -marker()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FpTrapsOff guard(c.lnp == marker());  // the no-result cases are bad input
    const Result r = one(c.T, c.s);
    EXPECT_EQ(r.lnp, c.lnp);
    EXPECT_EQ(r.dlnp, 0.0);
  }
  // A missing coefficient after the first counts as 0: C4 missing is DIPPR 101 without
  // its T^C5 term.
  std::array<double, 7> short_set = d;
  short_set[3] = marker();
  std::array<double, 7> zero_set = d;
  zero_set[3] = 0.0;
  EXPECT_EQ(one(350.0, {no_antoine(), short_set, 101.0}).lnp, one(350.0, {no_antoine(), zero_set, 101.0}).lnp);
}

// Outputs by position for the listed components; the calculation code decides which are
// written.
TEST_F(VapourPressure, ListedComponentsAndCalculationCode) {
  const VpSet water{no_antoine(), dippr_of(*db::find_component("water")), 101.0};
  const VpSet hexane{no_antoine(), dippr_of(*db::find_component("n-hexane")), 101.0};
  const std::vector<Result> two = call(340.0, {water, hexane}, {2, 1});
  EXPECT_EQ(two[0].lnp, one(340.0, hexane).lnp);
  EXPECT_EQ(two[1].lnp, one(340.0, water).lnp);
  EXPECT_EQ(two[1].dlnp, one(340.0, water).dlnp);

  const Result full = one(340.0, water);
  struct Case {
    morv_int kcalc;
    bool value, deriv;
  };
  for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true},
                        Case{4, false, true}, Case{-1, false, false}}) {
    SCOPED_TRACE(c.kcalc);
    const Result r = call(340.0, {water}, {1}, c.kcalc, -7.0)[0];
    EXPECT_EQ(r.lnp, c.value ? full.lnp : -7.0);
    EXPECT_EQ(r.dlnp, c.deriv ? full.dlnp : -7.0);
  }
}

}  // namespace
}  // namespace morv::test
