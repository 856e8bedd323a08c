// Solid polynomial models: enthalpy (HS0POLY), entropy (SS0POLY), Gibbs energy, and the
// polynomial enthalpy differences DHLSPOLY / DHVSPOLY.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/solid_heat_capacity.h"
#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/morvanel.h"
#include "reference_forms.h"

namespace morv::test {
namespace {

using Pairs = std::vector<std::pair<std::int64_t, std::int64_t>>;

// Two solids by global number 1 and 2. The first has TREF = 298.15 K inside its range, the
// second (range 320-500 K) has it below, so its integrals are split at 410 K.
struct Solid {
  RefCs cs[2] = {{{4.0e4, 250.0, -0.30, 4.0e-4, -2.0e-7}, 150.0, 400.0},
                 {{2.5e4, 300.0, -0.20, 1.0e-4, 0.0}, 320.0, 500.0}};
  std::vector<double> cpspol;
  double hform[2] = {-1.5e8, 2.0e7};
  double gform[2] = {-1.2e8, 3.0e7};
  double tref = 298.15;
  morv_word id[4];
  Solid() {
    for (const RefCs& c : cs)
      for (double v : c.column()) cpspol.push_back(v);
    Ident a("NC6"), b("NAPH");
    id[0] = a.w[0];
    id[1] = a.w[1];
    id[2] = b.w[0];
    id[3] = b.w[1];
  }
  void hs(double t, std::vector<morv_int> idx, morv_int kcalc, double* h, double* dh) {
    const morv_int n = static_cast<morv_int>(idx.size()), nds = 1, kdiag = 4;
    MORV_HS001(&t, &n, idx.data(), &nds, &kdiag, &kcalc, cpspol.data(), hform, id, &tref, h, dh);
  }
  void ss(double t, std::vector<morv_int> idx, morv_int kcalc, double* s, double* ds) {
    const morv_int n = static_cast<morv_int>(idx.size()), nds = 1, kdiag = 4;
    MORV_SS001(&t, &n, idx.data(), &nds, &kdiag, &kcalc, cpspol.data(), hform, gform, id, &tref, s, ds);
  }
  void gs(double t, std::vector<morv_int> idx, morv_int kcalc, double* work, double* g, double* dg) {
    const morv_int n = static_cast<morv_int>(idx.size()), nds = 1, kdiag = 4;
    MORV_GS001(&t, &n, idx.data(), &nds, &kdiag, &kcalc, cpspol.data(), hform, gform, id, &tref, work, g, dg);
  }
  double h(double t, morv_int k) {
    double v = 0, d = 0;
    hs(t, {k}, 1, &v, &d);
    return v;
  }
  double s(double t, morv_int k) {
    double v = 0, d = 0;
    ss(t, {k}, 1, &v, &d);
    return v;
  }
  double g(double t, morv_int k) {
    double w[2], v = 0, d = 0;
    gs(t, {k}, 1, w, &v, &d);
    return v;
  }
  // Independent references: the piecewise heat capacity integrated numerically.
  double h_ref(double t, int k) const {
    const RefCs& c = cs[k - 1];
    return hform[k - 1] + integrate(c, tref, t, {c.tl, c.tu});
  }
  double s_ref(double t, int k) const {
    const RefCs& c = cs[k - 1];
    return (hform[k - 1] - gform[k - 1]) / tref + integrate([&c](double x) { return c(x) / x; }, tref, t, {c.tl, c.tu});
  }
};

class SolidPolynomial : public Host {};

const std::vector<double> kTemperatures = {90.0, 150.0, 230.0, 298.15, 360.0, 410.0, 480.0, 650.0};

TEST_F(SolidPolynomial, EnthalpyIsTheFormationEnthalpyPlusTheHeatCapacityIntegral) {
  Solid c;
  for (morv_int k : {1, 2}) {
    // At the reference temperature, with the integral in one piece (1) or split (2).
    EXPECT_NEAR(c.h(c.tref, k), c.hform[k - 1], 1e-6) << "component " << k;
    for (double t : kTemperatures) {
      SCOPED_TRACE(testing::Message() << "component " << k << " T " << t);
      double h = 0, dh = 0;
      c.hs(t, {k}, 3, &h, &dh);
      const double ref = c.h_ref(t, static_cast<int>(k));
      EXPECT_NEAR(h, ref, 1e-9 * std::fabs(ref - c.hform[k - 1]) + 1e-5);
      EXPECT_NEAR(dh, c.cs[k - 1](t), 1e-9 * std::fabs(dh));
      EXPECT_NEAR(dh, central([&](double x) { return c.h(x, k); }, t, 1e-3), 1e-6 * std::fabs(dh));
    }
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(SolidPolynomial, EntropyIsTheReferenceEntropyPlusTheIntegralOfCpOverT) {
  Solid c;
  for (morv_int k : {1, 2}) {
    EXPECT_NEAR(c.s(c.tref, k), (c.hform[k - 1] - c.gform[k - 1]) / c.tref, 1e-8) << "component " << k;
    for (double t : kTemperatures) {
      SCOPED_TRACE(testing::Message() << "component " << k << " T " << t);
      double s = 0, ds = 0;
      c.ss(t, {k}, 3, &s, &ds);
      EXPECT_NEAR(s, c.s_ref(t, static_cast<int>(k)), 1e-7);
      EXPECT_NEAR(ds, c.cs[k - 1](t) / t, 1e-9 * std::fabs(ds));
      EXPECT_NEAR(ds, central([&](double x) { return c.s(x, k); }, t, 1e-3), 1e-6 * std::fabs(ds));
    }
  }
}

TEST_F(SolidPolynomial, IntegralsStartAtTrefOrAtTheMiddleOfTheRange) {
  // Component 1 has TREF inside its range: one base-library call from TREF. Component 2
  // (320-500 K) has it outside: T from 410 K and TREF from 410 K.
  Solid c;
  const auto check = [](const engine::solid::Calls& calls, std::int64_t before) {
    ASSERT_EQ(calls.count - before, 3);
    EXPECT_EQ(calls.last_t1(3), 350.0);
    EXPECT_EQ(calls.last_t2(3), 298.15);
    EXPECT_EQ(calls.last_t1(2), 350.0);
    EXPECT_EQ(calls.last_t2(2), 410.0);
    EXPECT_EQ(calls.last_t1(1), 298.15);
    EXPECT_EQ(calls.last_t2(1), 410.0);
  };
  double v[2], d[2];
  const std::int64_t h_before = engine::solid::enthalpy_calls().count;
  c.hs(350.0, {1, 2}, 3, v, d);
  check(engine::solid::enthalpy_calls(), h_before);
  const std::int64_t s_before = engine::solid::entropy_calls().count;
  c.ss(350.0, {1, 2}, 3, v, d);
  check(engine::solid::entropy_calls(), s_before);
}

TEST_F(SolidPolynomial, GibbsEnergyIsEnthalpyMinusTemperatureTimesEntropy) {
  Solid c;
  for (double t : {120.0, 298.15, 420.0, 550.0}) {
    SCOPED_TRACE(t);
    double work[4] = {-1, -1, -9, -9}, g[2] = {0, 0}, dg[2] = {0, 0};
    c.gs(t, {1, 2}, 3, work, g, dg);
    for (morv_int k : {1, 2}) {
      const double s = c.s(t, k);
      EXPECT_NEAR(work[k - 1], s, 1e-9 * std::fabs(s));
      EXPECT_NEAR(g[k - 1], c.h(t, k) - t * s, 1e-9 * std::fabs(g[k - 1]));
      EXPECT_DOUBLE_EQ(dg[k - 1], -work[k - 1]);
      EXPECT_NEAR(dg[k - 1], central([&](double x) { return c.g(x, k); }, t, 1e-3), 1e-6 * std::fabs(dg[k - 1]));
    }
    // The derivative half of WORK is the entropy routine's derivative output, not written.
    EXPECT_EQ(work[2], -9);
    EXPECT_EQ(work[3], -9);
  }
}

TEST_F(SolidPolynomial, CalculationCodesSelectTheOutputs) {
  struct Row {
    morv_int kcalc;
    bool value, deriv;
  };
  for (const Row& r : {Row{0, false, false}, Row{1, true, false}, Row{2, false, true}, Row{3, true, true},
                       Row{4, false, true}, Row{-2, false, false}}) {
    SCOPED_TRACE(r.kcalc);
    Solid c;
    c.cpspol[0] = marker();
    double h[2] = {-7, -7}, dh[2] = {-7, -7};
    c.hs(350.0, {1, 2}, r.kcalc, h, dh);
    EXPECT_EQ(c.cpspol[0], 45151.0);  // the test runs whatever the code
    double s[2] = {-7, -7}, ds[2] = {-7, -7};
    c.ss(350.0, {1, 2}, r.kcalc, s, ds);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(h[i] != -7, r.value);
      EXPECT_EQ(dh[i] != -7, r.deriv);
      EXPECT_EQ(s[i] != -7, r.value);
      EXPECT_EQ(ds[i] != -7, r.deriv);
    }
    double work[4] = {-7, -7, -7, -7}, g[2] = {-7, -7}, dg[2] = {-7, -7};
    c.gs(350.0, {1, 2}, r.kcalc, work, g, dg);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(g[i] != -7, r.value);
      EXPECT_EQ(dg[i] != -7, r.deriv);
      EXPECT_NE(work[i], -7);  // the entropy routine runs for every code
    }
  }
}

TEST_F(SolidPolynomial, MissingFirstElementIsReportedOnEveryCallThatFindsIt) {
  engine::set_answer(1);
  Solid c;
  c.cpspol[0] = c.cpspol[7] = marker();
  double h[2], dh[2];
  c.hs(300.0, {1, 2}, 3, h, dh);
  EXPECT_EQ(c.cpspol[0], 45151.0);
  EXPECT_EQ(c.cpspol[7], 45151.0);
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[0],
            (std::vector<std::string>{line80("      SOLID ENTHALPY MODEL HS0POLY HAS MISSING PARAMETERS:"),
                                      line80("      CPSPOL/1ST ELEMENT (DATA SET   1) MISSING FOR COMPONENT NC6     ")}));
  EXPECT_EQ(messages()[1],
            (std::vector<std::string>{line80("      CPSPOL/1ST ELEMENT (DATA SET   1) MISSING FOR COMPONENT NAPH    ")}));
  EXPECT_EQ(engine::log().gates[0].tag, "HS00    1       ");
  EXPECT_EQ(asked(), (Pairs{{1, 1}, {1, 1}}));

  // The default stays in the caller's array: the next call finds it and is silent.
  engine::clear_log();
  c.hs(300.0, {1, 2}, 3, h, dh);
  EXPECT_TRUE(engine::log().gates.empty());

  // There are no checked flags: a marker put back is found again, here by the entropy model.
  c.cpspol[7] = marker();
  double s[2], ds[2];
  c.ss(300.0, {1, 2}, 3, s, ds);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0],
            (std::vector<std::string>{line80("      SOLID ENTROPY MODEL SS0POLY HAS MISSING PARAMETERS:"),
                                      line80("      CPSPOL/1ST ELEMENT (DATA SET   1) MISSING FOR COMPONENT NAPH    ")}));
  EXPECT_EQ(engine::log().gates[0].tag, "SS00    1       ");
}

TEST_F(SolidPolynomial, GibbsEnergyTestsThePolynomialInBothRoutines) {
  engine::set_answer(1);
  {
    // Value wanted: the enthalpy routine writes the default, the entropy routine finds it.
    Solid c;
    c.cpspol[0] = marker();
    double work[2], g = 0, dg = 0;
    c.gs(300.0, {1}, 3, work, &g, &dg);
    ASSERT_EQ(engine::log().gates.size(), 1u);
    EXPECT_EQ(engine::log().gates[0].tag, "HS00    1       ");
    EXPECT_EQ(c.cpspol[0], 45151.0);
  }
  engine::clear_log();
  {
    // Derivative only: only the entropy routine runs.
    Solid c;
    c.cpspol[0] = marker();
    double work[2], g = -7, dg = 0;
    c.gs(300.0, {1}, 2, work, &g, &dg);
    ASSERT_EQ(engine::log().gates.size(), 1u);
    EXPECT_EQ(engine::log().gates[0].tag, "SS00    1       ");
    EXPECT_EQ(g, -7);
    EXPECT_EQ(dg, -work[0]);
  }
}

TEST_F(SolidPolynomial, RefusedMissingMessageStillWritesTheDefault) {
  engine::set_answer(0);
  Solid c;
  c.cpspol[7] = marker();
  double h = 0, dh = 0;
  c.hs(300.0, {2}, 1, &h, &dh);
  EXPECT_EQ(c.cpspol[7], 45151.0);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(asked(), (Pairs{{1, 1}}));
}

// ------------------------------------------------------------------ DHLSPOLY, DHVSPOLY
struct DeltaH {
  // C1..C5, TL, TU for components 1 and 2.
  std::vector<double> par = {2.0e7, -3.0e4, 45.0, -0.05, 2.0e-5, 150.0, 450.0,
                             1.0e7, 1.0e4, 0.0, 0.0, 0.0, 200.0, 300.0};
  morv_word id[4];
  DeltaH() {
    Ident a("NC6"), b("NAPH");
    id[0] = a.w[0];
    id[1] = a.w[1];
    id[2] = b.w[0];
    id[3] = b.w[1];
  }
  using Routine = void (*)(const double*, const morv_int*, const morv_int*, const morv_int*, const morv_int*,
                           const morv_int*, double*, const morv_word*, double*, double*);
  void call(Routine r, double t, std::vector<morv_int> idx, morv_int kcalc, double* v, double* dv) {
    const morv_int n = static_cast<morv_int>(idx.size()), nds = 2, kdiag = 4;
    r(&t, &n, idx.data(), &nds, &kdiag, &kcalc, par.data(), id, v, dv);
  }
  double p(int k, double t) const {
    const double* c = &par[7 * (k - 1)];
    return c[0] + c[1] * t + c[2] * t * t + c[3] * t * t * t + c[4] * t * t * t * t;
  }
  double dp(int k, double t) const {
    const double* c = &par[7 * (k - 1)];
    return c[1] + 2 * c[2] * t + 3 * c[3] * t * t + 4 * c[4] * t * t * t;
  }
};

TEST_F(SolidPolynomial, EnthalpyDifferencePolynomialAndItsTangentsOutsideTheRange) {
  struct Row {
    double t;
    double base;  // the point whose polynomial value and slope apply
    Pairs asked;
  };
  for (const auto r : {DeltaH::Routine{MORV_DHLS01}, DeltaH::Routine{MORV_DHVS01}}) {
    for (const Row& row : {Row{150.0, 150.0, {}}, Row{149.0, 150.0, {{5, 2}}}, Row{90.0, 150.0, {{5, 2}}},
                           Row{300.0, 300.0, {}}, Row{450.0, 450.0, {}}, Row{451.0, 450.0, {{5, 3}}},
                           Row{700.0, 450.0, {{5, 3}}}}) {
      SCOPED_TRACE(row.t);
      engine::clear_log();
      DeltaH c;
      double v = 0, dv = 0;
      c.call(r, row.t, {1}, 3, &v, &dv);
      EXPECT_NEAR(v, c.p(1, row.base) + (row.t - row.base) * c.dp(1, row.base), 1e-9 * std::fabs(v));
      EXPECT_NEAR(dv, c.dp(1, row.base), 1e-9 * std::fabs(dv));
      EXPECT_EQ(asked(), row.asked);
    }
  }
  // Value and slope are continuous at both limits.
  DeltaH c;
  const auto value = [&c](double t) {
    double v = 0, dv = 0;
    c.call(MORV_DHLS01, t, {1}, 1, &v, &dv);
    return v;
  };
  for (double b : {150.0, 450.0}) {
    const double slope = c.dp(1, b), d = 1e-6;
    EXPECT_NEAR(value(b - d) + d * slope, value(b + d) - d * slope, 1e-6) << b;
    const double left = (value(b) - value(b - 1e-4)) / 1e-4, right = (value(b + 1e-4) - value(b)) / 1e-4;
    EXPECT_NEAR(left, right, 1e-6 * std::fabs(slope)) << b;
  }
  // Away from the limits the derivative is that of the value.
  for (double t : {100.0, 250.0, 600.0}) {
    double v = 0, dv = 0;
    c.call(MORV_DHLS01, t, {1}, 2, &v, &dv);
    EXPECT_NEAR(dv, central(value, t, 1e-3), 1e-6 * std::fabs(dv)) << t;
  }
}

TEST_F(SolidPolynomial, EnthalpyDifferenceRangeWarnings) {
  DeltaH c;
  double v[2], dv[2];
  c.call(MORV_DHVS01, 149.5, {1, 2}, 3, v, dv);
  c.call(MORV_DHLS01, 312.25, {2}, 3, v, dv);
  const auto m = messages();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0], (std::vector<std::string>{line80("      COMPONENT \"NC6     \" LOWER TEMPERATURE LIMIT (=  150.00     K)"),
                                             line80("      VIOLATED; TEMP=  149.50     K")}));
  EXPECT_EQ(m[1], (std::vector<std::string>{line80("      COMPONENT \"NAPH    \" LOWER TEMPERATURE LIMIT (=  200.00     K)"),
                                             line80("      VIOLATED; TEMP=  149.50     K")}));
  EXPECT_EQ(m[2], (std::vector<std::string>{line80("      COMPONENT \"NAPH    \" UPPER TEMPERATURE LIMIT (=  300.00     K)"),
                                             line80("      VIOLATED; TEMP=  312.25     K")}));
  EXPECT_EQ(engine::log().gates[0].tag, "DHVS    01      ");
  EXPECT_EQ(engine::log().gates[2].tag, "DHLS    01      ");
  // Gate (a): written whatever KVR_IRRCHK answers, not even asked with the switch off.
  engine::clear_log();
  engine::set_answer(0);
  c.call(MORV_DHLS01, 100.0, {1}, 3, v, dv);
  EXPECT_EQ(messages().size(), 1u);
  engine::clear_log();
  set_range_warnings(false);
  c.call(MORV_DHLS01, 100.0, {1}, 3, v, dv);
  EXPECT_TRUE(engine::log().gates.empty());
  EXPECT_TRUE(messages().empty());
}

TEST_F(SolidPolynomial, EnthalpyDifferenceMissingC1BecomesZero) {
  engine::set_answer(1);
  struct Case {
    DeltaH::Routine r;
    const char* header;
    const char* line;
    const char* tag;
  };
  for (const Case& k :
       {Case{MORV_DHLS01, "      SUBLIMATION ENTHALPY MODEL DHLSPOLY HAS MISSING PARAMETERS:",
             "      DHLSPL (DATA SET   2) MISSING FOR COMPONENT NAPH    ", "DHLS    01      "},
        Case{MORV_DHVS01, "      SUBLIMATION ENTHALPY MODEL DHVSPOLY HAS MISSING PARAMETERS:",
             "      DHVSPL (DATA SET   2) MISSING FOR COMPONENT NAPH    ", "DHVS    01      "}}) {
    engine::clear_log();
    DeltaH c;
    c.par[7] = marker();
    double v = 0, dv = 0;
    c.call(k.r, 250.0, {2}, 1, &v, &dv);
    EXPECT_EQ(c.par[7], 0.0);
    EXPECT_DOUBLE_EQ(v, 1.0e4 * 250.0);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], (std::vector<std::string>{line80(k.header), line80(k.line)}));
    EXPECT_EQ(engine::log().gates[0].tag, k.tag);
    EXPECT_EQ(asked(), (Pairs{{1, 1}}));
    engine::clear_log();
    c.call(k.r, 250.0, {2}, 1, &v, &dv);
    EXPECT_TRUE(engine::log().gates.empty());
  }
}

}  // namespace
}  // namespace morv::test

namespace morv::test {
namespace {

// A reference temperature that is not positive: the entropy stays finite in both the direct
// and the split integral (taken at 1e-6 K, as the base library takes it), never a NaN.
TEST_F(SolidPolynomial, NonPositiveReferenceTemperatureGivesFiniteEntropy) {
  for (double tref : {0.0, -10.0, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(tref);
    FpTrapsOff guard(std::isnan(tref));  // a reference temperature not a number on purpose
    Solid c;
    c.tref = tref;
    double s[2] = {0, 0}, ds[2] = {0, 0};
    c.ss(250.0, {1, 2}, 3, s, ds);  // component 2's range [320, 500] excludes TREF: split
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(std::isfinite(s[i])) << i;
      EXPECT_TRUE(std::isfinite(ds[i])) << i;
    }
  }
}

}  // namespace
}  // namespace morv::test
