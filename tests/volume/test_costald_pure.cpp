// COSTALD pure-component liquid volume (VL0CTD, MORV_VL007) and the Redlich-Kwong
// near-critical density: saturated volumes against published densities, the compressed
// liquid, derivatives, the near-critical interpolation, standard volumes, quantum gases,
// the equation selector, parameter checks, messages and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "costald_support.h"
#include "fp_traps.h"
#include "volume/costald.h"

namespace morv::test {
namespace {

using costald::central;
using costald::dippr105_volume;
using costald::Set;

class CostaldPure : public Host {};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One databank component as component 1.
Set one(const char* name) {
  Set s(1);
  s.put(1, name);
  return s;
}

// Saturated volumes (pressure 0: raised to the vapour pressure) against the DIPPR 105
// densities of the databank (Perry's 8th ed. Table 2-32; water 7th ed.), with V* and
// omega_SRK of Hankinson and Thomson (1979). Water is COSTALD's own water form.
TEST_F(CostaldPure, SaturatedVolumesMatchPublishedDensities) {
  struct Row {
    const char* name;
    double tr_lo, tr_hi, tol;
  };
  const Row rows[] = {{"methane", 0.5, 0.95, 0.01},  {"ethane", 0.5, 0.95, 0.01},   {"propane", 0.4, 0.95, 0.01},
                      {"n-butane", 0.4, 0.95, 0.01}, {"isobutane", 0.4, 0.95, 0.01}, {"n-pentane", 0.4, 0.95, 0.01},
                      {"n-hexane", 0.4, 0.95, 0.01}, {"n-heptane", 0.4, 0.95, 0.01}, {"n-octane", 0.4, 0.95, 0.01},
                      {"n-decane", 0.4, 0.95, 0.01}, {"benzene", 0.5, 0.95, 0.01},   {"toluene", 0.4, 0.95, 0.01},
                      {"nitrogen", 0.5, 0.95, 0.01}, {"carbon dioxide", 0.72, 0.95, 0.015}};
  for (const Row& r : rows) {
    Set s = one(r.name);
    for (double tr = r.tr_lo; tr <= r.tr_hi + 1e-9; tr += 0.05) {
      const double t = std::min(tr, 0.949) * s.tc[0];
      SCOPED_TRACE(testing::Message() << r.name << " T " << t);
      const double ref = dippr105_volume(r.name, t);
      EXPECT_NEAR(s.pure_v(t, 0.0, 1), ref, r.tol * ref);
    }
  }
  // Water from 0 to 100 C (273.15 K itself is a standard-volume temperature).
  Set w = one("water");
  for (double t : {274.0, 300.0, 323.15, 350.0, 373.15}) {
    SCOPED_TRACE(t);
    const double ref = dippr105_volume("water", t);
    EXPECT_NEAR(w.pure_v(t, 0.0, 1), ref, 0.015 * ref);
  }
  EXPECT_TRUE(messages().empty());
}

// Propane at 300 K: the worked example of the model's source file.
TEST_F(CostaldPure, PropaneWorkedExample) {
  Set s = one("propane");
  EXPECT_NEAR(s.pure_v(300.0, 0.0, 1), 0.09009, 5e-6);
}

TEST_F(CostaldPure, CompressionLowersTheVolumeAboveTheVapourPressure) {
  for (const char* name : {"propane", "n-hexane", "water", "methane"}) {
    SCOPED_TRACE(name);
    Set s = one(name);
    const double t = 0.8 * s.tc[0];
    const double sat = s.pure_v(t, 0.0, 1);
    // At and below the vapour pressure: the saturated volume.
    EXPECT_EQ(s.pure_v(t, 1.0, 1), sat);
    double prev = sat;
    for (double p : {5e6, 1e7, 3e7, 6e7}) {
      const double v = s.pure_v(t, p, 1);
      EXPECT_LT(v, prev) << p;
      EXPECT_GT(v, 0.8 * sat) << p;
      prev = v;
    }
  }
}

// The derivative of the compressed liquid is the exact derivative of the returned
// volume (a form with -(P - Pv)(dbeta + dPv/dT) in the numerator of the correction's
// derivative is off by up to several times the true value).
TEST_F(CostaldPure, DerivativeMatchesCentralDifference) {
  struct Row {
    const char* name;
    double tr, p;
  };
  const Row rows[] = {{"propane", 0.5, 5e6},  {"propane", 0.81, 5e6}, {"propane", 0.81, 0.0},  {"propane", 0.93, 4e7},
                      {"n-hexane", 0.6, 2e6}, {"water", 0.5, 1e7},    {"water", 0.7, 0.0},     {"methane", 0.7, 2e7},
                      {"n-decane", 0.4, 1e6}, {"propane", 0.97, 1e7}, {"propane", 0.99, 0.0},  {"nitrogen", 0.96, 5e6},
                      {"hydrogen", 0.7, 5e6}, {"hydrogen", 0.5, 0.0}, {"hydrogen", 0.97, 3e6}, {"hydrogen", 0.97, 0.0}};
  for (const Row& r : rows) {
    Set s = one(r.name);
    double tc = s.tc[0];
    if (std::string(r.name) == "hydrogen") tc = 32.0;  // about the effective Tc near 30 K
    const double t = r.tr * tc;
    SCOPED_TRACE(testing::Message() << r.name << " T " << t << " P " << r.p);
    double v = 0, dv = 0;
    s.pure(t, r.p, {1}, 3, &v, &dv);
    const double h = 1e-5 * t;
    const double fd = central([&](double tt) { return s.pure_v(tt, r.p, 1); }, t, h);
    // The derivative coefficients of V0, Vdelta and beta are the published rounded ones;
    // the numerator of dVdelta/dTr cancels towards Tr = 1, which leaves about 1e-5.
    // With the printed rounded 0.253933 kept the relative gap reaches 6e-5 where dV/dT is
    // small (compressed water).
    EXPECT_NEAR(dv, fd, 1e-4 * std::fabs(fd));
    EXPECT_GT(dv, 0.0);
  }
}

// Hydrogen and helium-4 take their effective critical temperatures, Tc = 43.6/(1 + 21.8/
// (2.02 T)) and 10.47/(1 + 21.8/(4 T)): TR = (T + 10.792)/43.6 and (T + 5.45)/10.47, so the
// interpolation starts above 30.63 K and 4.50 K (with the tabulated 33.19 K and 5.2 K it
// would start at 31.53 K and 4.94 K).
TEST_F(CostaldPure, QuantumGasesUseTheirEffectiveCriticalTemperature) {
  Set h = one("hydrogen");
  h.pure_v(30.5, 0.0, 1);
  EXPECT_TRUE(asked().empty());
  h.pure_v(30.8, 0.0, 1);
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{5, 8}}));
  // A second word in the formula makes it an ordinary component.
  h.set_formula(1, "H2", "X");
  engine::clear_log();
  h.pure_v(30.8, 0.0, 1);
  EXPECT_TRUE(asked().empty());
  Set he(1);
  he.tc[0] = 5.2;
  he.pc[0] = 0.2275e6;
  he.vstctd[0] = 0.05457;
  he.omgctd[0] = -0.4766;
  he.set_formula(1, "HE-4");
  engine::clear_log();
  he.pure_v(4.45, 0.0, 1);
  EXPECT_TRUE(asked().empty());
  he.pure_v(4.55, 0.0, 1);
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{5, 8}}));
}

TEST_F(CostaldPure, InterpolationIsContinuousAtTr095AndHeldAboveTc) {
  Set s = one("propane");
  const double tc = s.tc[0], p = 5e6;
  const double at = s.pure_v(0.95 * tc, p, 1);
  const double above = s.pure_v(0.95 * tc * (1 + 1e-10), p, 1);
  EXPECT_NEAR(above, at, 1e-8 * at);
  // Linear in density between TR = 0.95 and 1.05 (RKDENS), TR held at 1 above Tc.
  const double rho95 = 1 / at;
  const double rk = volume::costald::rk_density(p, s.pc[0], tc);
  for (double tr : {0.96, 0.98, 1.0}) {
    EXPECT_NEAR(1 / s.pure_v(tr * tc, p, 1), rho95 + (tr - 0.95) * (rk - rho95) / 0.1, 1e-10 * rho95) << tr;
  }
  const double v1 = s.pure_v(tc, p, 1);
  for (double tr : {1.01, 1.2, 3.0}) EXPECT_EQ(s.pure_v(tr * tc, p, 1), v1) << tr;
  // Above Tc the derivative keeps the interpolation slope, -s V^2/Tc.
  double v = 0, dv = 0;
  s.pure(1.1 * tc, p, {1}, 3, &v, &dv);
  EXPECT_NEAR(dv, -(rk - rho95) / 0.1 * v * v / tc, 1e-10 * std::fabs(dv));
}

// The near-critical density in isolation.
TEST_F(CostaldPure, RedlichKwongDensityAtOnePointZeroFiveTc) {
  const double r = 8314.462618, tc = 400.0, pc = 4e6;
  // Low pressure: the ideal gas (to the rounding of the cubic's constants).
  EXPECT_NEAR(volume::costald::rk_density(1.0, pc, tc), 1.0 / (r * 1.05 * tc), 2e-7 / (r * 1.05 * tc));
  // Against the largest root of Z^3 - Z^2 + (A - B - B^2) Z - A B = 0, A = 0.42748 Pr/Tr^2.5,
  // B = 0.08664 Pr/Tr at Tr = 1.05, by bisection (constants of the published RK form).
  for (double pr : {0.01, 0.3, 0.9, 1.5, 3.0, 8.0}) {
    SCOPED_TRACE(pr);
    const double a = 0.42748 * pr / std::pow(1.05, 2.5), b = 0.08664 * pr / 1.05;
    auto f = [&](double z) { return z * z * z - z * z + (a - b - b * b) * z - a * b; };
    double hi = 10.0 + pr, lo = hi;
    while (f(lo) > 0) lo -= 1e-3;  // the first sign change from above: the largest root
    for (int it = 0; it < 100; ++it) {
      const double mid = 0.5 * (lo + hi);
      (f(mid) > 0 ? hi : lo) = mid;
    }
    const double zr = 0.5 * (lo + hi);
    const double p = pr * pc;
    EXPECT_NEAR(volume::costald::rk_density(p, pc, tc), p / (zr * r * 1.05 * tc), 2e-5 * p / (zr * r * 1.05 * tc));
    // Partials against central differences.
    volume::costald::RkPartials d{};
    volume::costald::rk_density(p, pc, tc, &d);
    const double hp = 1e-6 * p, hc = 1e-6 * pc;
    EXPECT_NEAR(d.dp, central([&](double x) { return volume::costald::rk_density(x, pc, tc); }, p, hp),
                1e-6 * std::fabs(d.dp));
    EXPECT_NEAR(d.dpc, central([&](double x) { return volume::costald::rk_density(p, x, tc); }, pc, hc),
                1e-6 * std::fabs(d.dpc));
  }
}

TEST_F(CostaldPure, StandardVolumesNearTheReferenceTemperatures) {
  Set s(3);
  s.put(1, "water");
  s.put(2, "ethylene");
  s.put(3, "methane");
  s.set_formula(2, "C2H4");
  struct Row {
    morv_int k;
    double t;
    double fixed;  // 0: calculated
  };
  const Row rows[] = {{1, 288.15, 0.018015},  {1, 288.705, 0.018015}, {1, 273.15 + 0.2, 0.018015},
                      {1, 288.15 + 0.21, 0.0}, {2, 288.15, 0.126589},  {2, 273.15, 0.0},
                      {2, 288.9, 0.126589},   {3, 273.0, 0.0535541}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.k << " " << r.t);
    double v = 0, dv = -7.0;
    s.pure(r.t, 1e5, {r.k}, 3, &v, &dv);
    if (r.fixed != 0.0) {
      EXPECT_EQ(v, r.fixed);
      EXPECT_EQ(dv, -7.0);  // not written
    } else {
      EXPECT_NE(dv, -7.0);
      EXPECT_GT(std::fabs(v - 0.018015), 1e-6);
    }
  }
  // Only the volume: with KCALC = 2 the derivative is calculated.
  double v = -7.0, dv = -7.0;
  s.pure(288.15, 1e5, {1}, 2, &v, &dv);
  EXPECT_EQ(v, -7.0);
  EXPECT_GT(dv, 0.0);
  // A formula whose second word is not blank is not in the table.
  s.set_formula(1, "H2O", "X");
  EXPECT_NE(s.pure_v(288.15, 1e5, 1), 0.018015);
}

TEST_F(CostaldPure, NearCriticalWarnings) {
  Set s = one("propane");
  engine::set_answer(1);
  s.pure_v(0.97 * s.tc[0], 5e6, 1);
  s.pure_v(360.0, 5e6, 1);  // TR 0.973
  s.pure_v(400.0, 5e6, 1);  // TR > 1
  const auto m = messages();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[1], (std::vector<std::string>{
                      line80("      TEMP =  360.00 K; COMPONENT \"C3      \":  REDUCED TEMPERATURE "),
                      line80("      BETWEEN 0.95 AND 1.0;  LINEAR INTERPOLATION PERFORMED")}));
  EXPECT_EQ(m[2], (std::vector<std::string>{
                      line80("      TEMP =  400.00 K; COMPONENT \"C3      \":  REDUCED TEMP GREATER THAN 1.0; "),
                      line80("      MOLAR VOLUME CALCULATED AT REDUCED TEMP OF 1D0")}));
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{5, 8}, {5, 8}, {5, 7}}));
  set_range_warnings(false);
  engine::clear_log();
  s.pure_v(400.0, 5e6, 1);
  EXPECT_TRUE(engine::log().gates.empty());
}

TEST_F(CostaldPure, CalculationCodesLeaveUnrequestedOutputsUntouched) {
  struct Row {
    morv_int kcalc;
    bool v_written, dv_written;
  };
  for (const Row& r : {Row{0, false, false}, Row{1, true, false}, Row{2, false, true}, Row{3, true, true},
                       Row{4, false, true}, Row{-1, false, false}}) {
    SCOPED_TRACE(r.kcalc);
    Set s = one("n-hexane");
    s.tc[0] = costald::marker();
    s.sel(1) = 0.0;
    double v = -7.0, dv = -7.0;
    s.pure(350.0, 1e6, {1}, r.kcalc, &v, &dv);
    EXPECT_EQ(v != -7.0, r.v_written);
    EXPECT_EQ(dv != -7.0, r.dv_written);
    EXPECT_EQ(s.tc[0], 507.4);  // default written whatever the code
    EXPECT_EQ(s.chk[0], 1.0);
  }
  // KCALC 4 gives the same derivative as 3.
  Set s = one("propane");
  double v3 = 0, d3 = 0, v4 = 0, d4 = 0;
  s.pure(300.0, 5e6, {1}, 3, &v3, &d3);
  s.pure(300.0, 5e6, {1}, 4, &v4, &d4);
  EXPECT_EQ(d3, d4);
}

TEST_F(CostaldPure, MissingCostaldParametersGetDefaultsAndMessages) {
  engine::set_answer(1);
  Set s(2);
  s.set_id(1, "AAA");
  s.set_id(2, "BBB");
  s.sel(1) = 0.0;
  s.sel(2) = 0.0;
  s.omega[1] = 0.2;  // stands in for OMGCTD of component 2
  s.vc[1] = 0.3;     // and VC for VSTCTD
  s.tc[1] = 400.0;
  double v[2], dv[2];
  s.pure(300.0, 1e5, {1, 2}, 3, v, dv);
  const auto m = messages();
  ASSERT_EQ(m.size(), 5u);
  EXPECT_EQ(m[0], (std::vector<std::string>{line80("      COSTALD VOLUME MODEL VL0CTD HAS MISSING PARAMETERS:"),
                                             line80("      TC (DATA SET   1) MISSING FOR COMPONENT AAA     ")}));
  EXPECT_EQ(m[1], (std::vector<std::string>{line80("      PC (DATA SET   1) MISSING FOR COMPONENT AAA     ")}));
  EXPECT_EQ(m[2], (std::vector<std::string>{
                      line80("      OMGCTD AND DEFAULT OMEGA (DATA SET   1) MISSING FOR COMPONENT AAA     ")}));
  EXPECT_EQ(m[3], (std::vector<std::string>{
                      line80("      VSTCTD AND DEFAULT VC (DATA SET   1) MISSING FOR COMPONENT AAA     ")}));
  EXPECT_EQ(m[4], (std::vector<std::string>{line80("      PC (DATA SET   1) MISSING FOR COMPONENT BBB     ")}));
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 2}}));
  // Pass 2 wrote the defaults; the stand-ins were copied at the check.
  EXPECT_EQ(s.tc[0], 507.4);
  EXPECT_EQ(s.pc[0], 2968820.0);
  EXPECT_EQ(s.omgctd[0], 0.25);
  EXPECT_EQ(s.vstctd[0], 1.52017);
  EXPECT_EQ(s.pc[1], 2968820.0);
  EXPECT_EQ(s.omgctd[1], 0.2);
  EXPECT_EQ(s.vstctd[1], 0.3);
  // The second call is silent and gives the same volumes.
  engine::clear_log();
  double v2[2], dv2[2];
  s.pure(300.0, 1e5, {1, 2}, 3, v2, dv2);
  EXPECT_TRUE(engine::log().gates.empty());
  EXPECT_EQ(v2[0], v[0]);
  EXPECT_EQ(v2[1], v[1]);
}

TEST_F(CostaldPure, NonPositiveCharacteristicVolumeIsInvalid) {
  engine::set_answer(1);
  Set s = one("propane");
  s.vstctd[0] = -0.2;
  s.set_id(1, "C3");
  s.pure_v(300.0, 1e5, 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0][1], line80("      VSTCTD AND DEFAULT VC (DATA SET   1) INVALID (LE 0) FOR COMPONENT C3      "));
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 6}}));
  EXPECT_EQ(s.vstctd[0], 1.52017);
}

// Without COSTALD data the first other data source present is chosen and written into
// the selector; the equation check then runs with the selector read before (0: the DIPPR
// vector is checked).
TEST_F(CostaldPure, AnotherDataSourceIsChosenOnce) {
  engine::set_answer(1);
  Set s = one("propane");
  s.tc[0] = costald::marker();
  s.sel(1) = 0.0;
  // DIPPR 105 of propane.
  const double d[7] = {1.3757, 0.27453, 369.83, 0.29359, costald::marker(), 85.47, 369.83};
  for (int e = 1; e <= 7; ++e) s.dip(1, e) = d[e - 1];
  const double v = s.pure_v(300.0, 1e5, 1);
  EXPECT_EQ(s.sel(1), 1.0);
  EXPECT_TRUE(messages().empty());
  EXPECT_NEAR(v, dippr105_volume("propane", 300.0), 1e-12);
  EXPECT_EQ(s.tc[0], costald::marker());  // nothing written for COSTALD
  // PPDS2 ahead of DIPPR; the DIPPR vector is then checked (and defaulted) all the same.
  Set p = one("propane");
  p.tc[0] = costald::marker();
  p.sel(1) = 0.0;
  p.dnlpds[0] = 100.0;
  p.set_id(1, "C3");
  engine::clear_log();
  p.pure_v(300.0, 1e5, 1);
  EXPECT_EQ(p.sel(1), 301.0);
  EXPECT_EQ(p.dip(1, 1), 0.65782);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], (std::vector<std::string>{
                               line80("      COSTALD VOLUME MODEL VL0CTD HAS MISSING DIPPR PARAMETERS:"),
                               line80("      DNLDIP/1ST ELEMENT (DATA SET   1) MISSING FOR COMPONENT C3      ")}));
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 6}}));
}

// The search order of the other data sources.
TEST_F(CostaldPure, SearchOrderOfOtherDataSources) {
  struct Row {
    int source;  // 0 DNLPDS, 1 RACKET (negative value), 2 NISTPR 1, 3 DNLDIP, 4 NISTPR 13, 5 NISTPR 18, 6 NISTPR 29
    double chosen;
  };
  for (const Row& r : {Row{0, 301}, Row{1, 302}, Row{2, 401}, Row{3, 1}, Row{4, 515}, Row{5, 504}, Row{6, 503}}) {
    SCOPED_TRACE(r.source);
    Set s = one("propane");
    s.pc[0] = costald::marker();
    s.sel(1) = 0.0;
    for (int later = r.source; later <= 6; ++later) {
      switch (later) {
        case 0: s.dnlpds[0] = 1.0; break;
        case 1: s.racket[0] = -1.0; break;
        case 2: s.nis(1, 1) = 0.1; break;
        case 3: s.dip(1, 1) = 1.0; break;
        case 4: s.nis(1, 13) = 0.2; break;
        case 5: s.nis(1, 18) = 10.0; break;
        default: s.nis(1, 29) = 10.0; break;
      }
    }
    double v, dv;
    s.pure(300.0, 1e5, {1}, 0, &v, &dv);
    EXPECT_EQ(s.sel(1), r.chosen);
  }
}

TEST_F(CostaldPure, EquationCheckOfANamedEquation) {
  engine::set_answer(1);
  struct Row {
    double n;
    std::pair<std::int64_t, std::int64_t> msg;
    const char* header;
    const char* line;
  };
  const Row rows[] = {
      {301, {1, 13}, "      SPECIFIC VOLUME MODEL VL0CTD HAS MISSING PPDS2 PARAMETERS:",
       "      DNLPDS/1ST ELEMENT (DATA SET   1) MISSING FOR COMPONENT C3      "},
      {302, {1, 14}, "      SPECIFIC VOLUME MODEL VL0CTD HAS MISSING PPDS2 PARAMETERS:",
       "      RACKET/1ST ELEMENT (DATA SET   1) MISSING FOR COMPONENT C3      "},
      {401, {1, 15}, "      SPECIFIC VOLUME MODEL VL0CTD HAS MISSING IKCAPE PARAMETERS:",
       "      VLPO/1ST ELEMENT (DATA SET   1) MISSING FOR COMPONENT C3      "},
      {515, {1, 16}, "      NIST LIQUID VOLUME MODEL HAS MISSING PARAMETERS:",
       "      DNLCOSTD/1ST ELEMENT (DATA SET   1) MISSING FOR COMPONENT C3      "},
      {504, {1, 17}, "      NIST LIQUID VOLUME MODEL HAS MISSING PARAMETERS:",
       "      DNLCOSTD/1ST ELEMENT (DATA SET   1) MISSING FOR COMPONENT C3      "},
      {503, {1, 18}, "      NIST LIQUID VOLUME MODEL HAS MISSING PARAMETERS:",
       "      DNLCOSTD/1ST ELEMENT (DATA SET   1) MISSING FOR COMPONENT C3      "},
      {105, {1, 6}, "      COSTALD VOLUME MODEL VL0CTD HAS MISSING DIPPR PARAMETERS:",
       "      DNLDIP/1ST ELEMENT (DATA SET   1) MISSING FOR COMPONENT C3      "},
      // No equation named and no other data: the COSTALD message.
      {-3, {1, 3}, "      COSTALD VOLUME MODEL VL0CTD HAS MISSING PARAMETERS:",
       "      OMGCTD AND DEFAULT OMEGA (DATA SET   1) MISSING FOR COMPONENT C3      "},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.n);
    engine::clear_log();
    Set s = one("propane");
    s.omgctd[0] = s.omega[0] = costald::marker();  // incomplete, no COSTALD message for n > 0
    s.sel(1) = r.n;
    double v = 0, dv = 0;
    s.pure(300.0, 1e5, {1}, 0, &v, &dv);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], (std::vector<std::string>{line80(r.header), line80(r.line)}));
    EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{r.msg}));
    EXPECT_EQ(s.sel(1), r.n);
  }
  // Other PPDS2 numbers and NIST numbers without an evaluator check nothing (the latter
  // are reported when the volume is set up, below).
  for (double n : {350.0, 512.0}) {
    engine::clear_log();
    Set s = one("propane");
    s.omgctd[0] = s.omega[0] = costald::marker();
    s.sel(1) = n;
    double v = 0, dv = 0;
    s.pure(300.0, 1e5, {1}, 0, &v, &dv);
    EXPECT_EQ(asked(), (n == 512.0 ? std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 21}}
                                   : std::vector<std::pair<std::int64_t, std::int64_t>>{}))
        << n;
  }
}

// The equation selector of a component without complete COSTALD data: each evaluator
// against the equation written out.
TEST_F(CostaldPure, EquationSelectorDispatch) {
  const double t = 300.0;
  struct Row {
    double n;
    double expected;
  };
  Set s = one("propane");
  s.omgctd[0] = s.omega[0] = costald::marker();
  s.chk[0] = 1.0;
  // DIPPR 105 (own evaluation) through 1, -2, 105 and 205.
  const double d[7] = {1.3757, 0.27453, 369.83, 0.29359, 0.0, 85.47, 369.83};
  for (int e = 1; e <= 7; ++e) s.dip(1, e) = d[e - 1];
  for (double n : {1.0, -2.0, 105.0, 205.0, 104.9}) {
    s.sel(1) = n;
    EXPECT_NEAR(s.pure_v(t, 1e5, 1), dippr105_volume("propane", t), 1e-12) << n;
  }
  // DIPPR 100 (a polynomial density) through the base library: n = 100 and 500.
  const double poly[7] = {20.0, -0.02, 0.0, 0.0, 0.0, 100.0, 400.0};
  for (int e = 1; e <= 7; ++e) s.dip(1, e) = poly[e - 1];
  for (double n : {100.0, 500.0}) {
    s.sel(1) = n;
    double v = 0, dv = 0;
    s.pure(t, 1e5, {1}, 3, &v, &dv);
    EXPECT_NEAR(v, 1.0 / (20.0 - 0.02 * t), 1e-14) << n;
    EXPECT_NEAR(dv, 0.02 / std::pow(20.0 - 0.02 * t, 2), 1e-14) << n;
  }
  // PPDS2 Rackett form (302): V = B^(1 + (1 - T/C)^D) / A.
  s.sel(1) = 302.0;
  const double rk[5] = {1.3757, 0.27453, 369.83, 0.29359, 85.0};
  for (int e = 0; e < 5; ++e) s.racket[static_cast<std::size_t>(e)] = rk[e];
  EXPECT_NEAR(s.pure_v(t, 1e5, 1), dippr105_volume("propane", t), 1e-12);
  // IK-CAPE polynomial (401) in the volume: V = 0.05 + 1e-4 T.
  s.sel(1) = 401.0;
  s.nis(1, 1) = 0.05;
  s.nis(1, 2) = 1e-4;
  for (int r = 3; r <= 10; ++r) s.nis(1, r) = 0.0;
  EXPECT_NEAR(s.pure_v(t, 1e5, 1), 0.08, 1e-15);
  // NIST 503 (ThermoML polynomial density, two terms, 100-400 K).
  s.sel(1) = 503.0;
  s.nis(1, 29) = 20.0;
  s.nis(1, 30) = -0.02;
  s.nis(1, 33) = 2.0;
  s.nis(1, 34) = 100.0;
  s.nis(1, 35) = 400.0;
  EXPECT_NEAR(s.pure_v(t, 1e5, 1), 1.0 / 14.0, 1e-14);
  // NIST 504 (saturated-density expansion: rc + a1 t^0.35, t = 1 - T/Tc).
  s.sel(1) = 504.0;
  s.nis(1, 18) = 5.0;
  s.nis(1, 19) = 8.0;
  s.nis(1, 20) = 369.83;
  s.nis(1, 26) = 1.0;
  s.nis(1, 27) = 80.0;
  s.nis(1, 28) = 369.0;
  EXPECT_NEAR(s.pure_v(t, 1e5, 1), 1.0 / (5.0 + 8.0 * std::pow(1 - t / 369.83, 0.35)), 1e-14);
}

// 515 uses the NIST COSTALD set also when the standard parameters are complete.
TEST_F(CostaldPure, NistCostaldParameters) {
  Set s = one("propane");
  Set ref = one("propane");
  ref.tc[0] = 370.0;
  ref.vstctd[0] = 0.2;
  ref.omgctd[0] = 0.15;
  s.sel(1) = 515.0;
  s.nis(1, 13) = 0.2e-3;  // L/mol x 1e-3
  s.nis(1, 14) = 0.15;
  s.nis(1, 15) = 370.0;
  for (double p : {0.0, 5e6}) EXPECT_NEAR(s.pure_v(300.0, p, 1), ref.pure_v(300.0, p, 1), 1e-15) << p;
  // Missing NIST values: the component's own parameters stand in.
  Set m = one("propane");
  Set own = one("propane");
  m.sel(1) = 515.0;
  m.nis(1, 14) = 0.15;
  own.omgctd[0] = 0.15;
  EXPECT_EQ(m.pure_v(300.0, 5e6, 1), own.pure_v(300.0, 5e6, 1));
  // Incomplete standard data and 515: PC gets its default, nothing else is written.
  Set w = one("propane");
  w.pc[0] = costald::marker();
  w.omgctd[0] = w.omega[0] = costald::marker();
  w.sel(1) = 515.0;
  w.nis(1, 13) = 0.2e-3;
  w.nis(1, 14) = 0.15;
  w.nis(1, 15) = 370.0;
  const double v = w.pure_v(300.0, 0.0, 1);
  EXPECT_EQ(w.pc[0], 2968820.0);
  EXPECT_EQ(w.omgctd[0], costald::marker());
  EXPECT_NEAR(v, ref.pure_v(300.0, 0.0, 1), 1e-15);
}

// 501-599 without an evaluator: reported once, COSTALD with defaults for what is missing.
TEST_F(CostaldPure, EquationWithoutEvaluatorFallsBackToCostald) {
  engine::set_answer(1);
  Set s = one("propane");
  s.set_id(1, "C3");
  s.omgctd[0] = s.omega[0] = costald::marker();
  s.sel(1) = 512.0;
  const double v = s.pure_v(300.0, 1e5, 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0],
            (std::vector<std::string>{line80("      LIQUID VOLUME EQUATION 512 FOR COMPONENT C3       NOT AVAILABLE;"),
                                      line80("      COSTALD USED, WITH DEFAULTS FOR ITS MISSING PARAMETERS")}));
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 21}}));
  EXPECT_EQ(s.omgctd[0], 0.25);
  Set ref = one("propane");
  ref.omgctd[0] = 0.25;
  EXPECT_EQ(v, ref.pure_v(300.0, 1e5, 1));
  engine::clear_log();
  EXPECT_EQ(s.pure_v(300.0, 1e5, 1), v);
  EXPECT_TRUE(engine::log().gates.empty());
}

// The default written over a missing first DIPPR coefficient is a constant density: the
// volume of the default characteristic volume.
TEST_F(CostaldPure, DipprDefaultIsAConstantDensity) {
  Set s = one("propane");
  s.omgctd[0] = s.omega[0] = costald::marker();
  s.sel(1) = 105.0;
  double v = 0, dv = -1;
  s.pure(300.0, 1e5, {1}, 3, &v, &dv);
  EXPECT_EQ(s.dip(1, 1), 0.65782);
  EXPECT_NEAR(v, 1.52017, 1e-5);
  EXPECT_EQ(dv, 0.0);
}

TEST_F(CostaldPure, DipprLimitsAndCriticalTemperature) {
  engine::set_answer(1);
  Set s = one("propane");
  s.set_id(1, "C3");
  s.omgctd[0] = s.omega[0] = costald::marker();
  s.chk[0] = 1.0;
  s.sel(1) = 105.0;
  const double d[7] = {1.3757, 0.27453, 369.83, 0.29359, 0.0, 150.0, 350.0};
  for (int e = 1; e <= 7; ++e) s.dip(1, e) = d[e - 1];
  // Above Tmax (below C): held at Tmax, slope 0.
  double v = 0, dv = -1;
  s.pure(360.0, 1e5, {1}, 3, &v, &dv);
  EXPECT_NEAR(v, dippr105_volume("propane", 350.0), 1e-13);
  EXPECT_EQ(dv, 0.0);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], (std::vector<std::string>{
                               line80("      COMPONENT \"C3      \" UPPER TEMPERATURE LIMIT (= 350.00 K) VIOLATED"),
                               line80("      TEMP= 360.00 K; CALCULATION PERFORMED AT THE LIMIT"),
                               line80("      THIS COMPONENT USES DIPPR MODEL")}));
  // Below Tmin.
  engine::clear_log();
  s.pure(120.0, 1e5, {1}, 3, &v, &dv);
  EXPECT_NEAR(v, dippr105_volume("propane", 150.0), 1e-13);
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{5, 10}}));
  EXPECT_EQ(messages()[0][0], line80("      COMPONENT \"C3      \" LOWER TEMPERATURE LIMIT (= 150.00 K) VIOLATED"));
  // Within the limits the derivative is the equation's.
  engine::clear_log();
  s.pure(300.0, 1e5, {1}, 3, &v, &dv);
  EXPECT_TRUE(asked().empty());
  EXPECT_NEAR(dv, central([&](double t) { return dippr105_volume("propane", t); }, 300.0, 1e-3), 1e-9 * dv);
  // Above C: A/B and the two reduced-temperature warnings.
  engine::clear_log();
  s.pure(380.0, 1e5, {1}, 3, &v, &dv);
  EXPECT_NEAR(v, 0.27453 / 1.3757, 1e-15);
  EXPECT_EQ(dv, 0.0);
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{5, 11}, {5, 12}}));
  const auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0], (std::vector<std::string>{line80("      COMPONENT \"C3      \" REDUCED TEMP GREATER THAN ONE"),
                                             line80("      SATURATED MOLAR VOLUME CALCULATED AT REDUCED TEMP OF 1D0"),
                                             line80("      THIS COMPONENT USES DIPPR MODEL")}));
  EXPECT_EQ(m[1][1], line80("      MOLAR VOLUME TEM. DERIVATIVE SET TO ZERO"));
  // Other DIPPR codes: the upper-limit warning whenever T > Tmax, the value held there.
  const double poly[7] = {20.0, -0.02, 0.0, 0.0, 0.0, 100.0, 350.0};
  for (int e = 1; e <= 7; ++e) s.dip(1, e) = poly[e - 1];
  s.sel(1) = 100.0;
  engine::clear_log();
  s.pure(400.0, 1e5, {1}, 3, &v, &dv);
  EXPECT_NEAR(v, 1.0 / (20.0 - 0.02 * 350.0), 1e-14);
  EXPECT_EQ(dv, 0.0);
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{5, 9}}));
}

TEST_F(CostaldPure, NistLimitsExtrapolateLinearly) {
  engine::set_answer(1);
  Set s = one("propane");
  s.set_id(1, "C3");
  s.omgctd[0] = s.omega[0] = costald::marker();
  s.chk[0] = 1.0;
  s.sel(1) = 503.0;
  // rho = 20 - 0.02 T + 1e-5 T^2 on 200-300 K.
  s.nis(1, 29) = 20.0;
  s.nis(1, 30) = -0.02;
  s.nis(1, 31) = 1e-5;
  s.nis(1, 33) = 3.0;
  s.nis(1, 34) = 200.0;
  s.nis(1, 35) = 300.0;
  auto rho = [](double t) { return 20.0 - 0.02 * t + 1e-5 * t * t; };
  double v = 0, dv = 0;
  s.pure(320.0, 1e5, {1}, 3, &v, &dv);
  const double slope = -0.02 + 2e-5 * 300.0;
  const double r = rho(300.0) + slope * 20.0;
  EXPECT_NEAR(v, 1.0 / r, 1e-14);
  EXPECT_NEAR(dv, -slope / (r * r), 1e-14);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], (std::vector<std::string>{
                               line80("      NIST LIQUID VOLUME MODEL UPPER TEMPERATURE LIMIT (= 300.00 K)"),
                               line80("      VIOLATED FOR COMPONENT \"C3      \" ; TEMP= 320.00 K; LINEAR EXTRAPOLATION "),
                               line80("      PERFORMED.")}));
  engine::clear_log();
  s.pure(180.0, 1e5, {1}, 3, &v, &dv);
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{5, 19}}));
  // Without limits nothing is clamped.
  s.nis(1, 34) = s.nis(1, 35) = costald::marker();
  engine::clear_log();
  EXPECT_NEAR(s.pure_v(320.0, 1e5, 1), 1.0 / rho(320.0), 1e-14);
  EXPECT_TRUE(asked().empty());
  // No term count: no result.
  s.nis(1, 33) = costald::marker();
  s.pure(320.0, 1e5, {1}, 3, &v, &dv);
  EXPECT_EQ(v, costald::marker());
  EXPECT_EQ(dv, 0.0);
}

TEST_F(CostaldPure, ZeroVolumeSwitch) {
  Set s = one("propane");
  s.zerovl[0] = 1.0;
  double v = -7, dv = -7;
  s.pure(400.0, 1e5, {1}, 3, &v, &dv);
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(dv, 0.0);
  EXPECT_TRUE(engine::log().gates.empty());
}

TEST_F(CostaldPure, BadInputLeavesOutputsUntouched) {
  FpTrapsOff guard;  // every call here is bad input
  for (double t : {kNaN, -10.0, 0.0, std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(t);
    Set s = one("propane");
    double v = -7, dv = -7;
    s.pure(t, 1e5, {1}, 3, &v, &dv);
    EXPECT_EQ(v, -7);
    EXPECT_EQ(dv, -7);
  }
  // Critical constants of the wrong sign.
  for (int which = 0; which < 2; ++which) {
    Set s = one("propane");
    (which == 0 ? s.tc[0] : s.pc[0]) = -300.0;
    double v = -7, dv = -7;
    s.pure(300.0, 1e5, {1}, 3, &v, &dv);
    EXPECT_EQ(v, -7) << which;
  }
  // A pressure that is not a number counts as below the vapour pressure.
  Set s = one("propane");
  EXPECT_EQ(s.pure_v(300.0, kNaN, 1), s.pure_v(300.0, 0.0, 1));
  // No components: nothing written.
  double v = -7, dv = -7;
  s.pure(300.0, 1e5, {}, 3, &v, &dv);
  EXPECT_EQ(v, -7);
  // NISTPR with fewer rows than the NIST equations use: those rows are missing.
  Set n = one("propane");
  n.ld = 1;
  n.omgctd[0] = n.omega[0] = costald::marker();
  n.sel(1) = 504.0;
  n.pure(300.0, 1e5, {1}, 3, &v, &dv);
  EXPECT_EQ(v, costald::marker());
}

}  // namespace
}  // namespace morv::test
