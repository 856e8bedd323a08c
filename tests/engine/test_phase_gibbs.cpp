// ZORCAL_HGSV00 and ZORCAL_HGSL00, the reference engine's general vapour and liquid
// routines for property code 2 (minus the Gibbs energy on the ideal gas at T and Pref):
// the Lee-Kesler / Pitzer-Curl liquid, the ideal-gas vapour, the derivative, the codes
// they do not provide and the components they cannot compute.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "correlation_checks.h"
#include "engine/databank/databank.h"
#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/platform.h"

namespace morv::test {
namespace {

namespace db = morv::engine::databank;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kR = 8314.462618;

struct Liquid {
  double tc[2] = {507.6, 617.7}, pc[2] = {3.025e6, 2.11e6}, om[2] = {0.3013, 0.4923};
  void call(double t, morv_int k, morv_int kcalc, double* v, double* d, morv_int kprop = 2) {
    const morv_int n = 1, kdiag = 0;
    ZORCAL_HGSL00(&t, &n, &k, &kdiag, &kcalc, &kprop, tc, pc, om, v, d);
  }
  double value(double t, morv_int k) {
    double v = -7, d = -7;
    call(t, k, 1, &v, &d);
    return v;
  }
};

class PhaseGibbs : public Host {};

TEST_F(PhaseGibbs, LiquidValueIsTheLeeKeslerPitzerCurlFugacity) {
  // Reference: the Lee-Kesler vapour pressure and Abbott's second virial coefficient
  // evaluated term by term for n-hexane: -R T ln(Ps/Pref) - B Ps.
  struct Row {
    double t, psi;
  };
  Liquid l;
  for (const Row& r : {Row{300.0, 3951725.937113888}, Row{341.87, 158170.77646823795}, Row{450.0, -8540828.996320117}}) {
    SCOPED_TRACE(r.t);
    EXPECT_NEAR(l.value(r.t, 1), r.psi, 1e-9 * std::fabs(r.psi));
  }
}

TEST_F(PhaseGibbs, LiquidFugacityFollowsPerrysVapourPressure) {
  // f = Pref exp(-Psi/(R T)) = Ps phi_s: within 3 % of Perry's vapour pressure (Table 2-8)
  // times the saturated vapour's fugacity coefficient, which is below 1 and above 0.8 here.
  Liquid l;
  const char* names[2] = {"N-HEXANE", "N-DECANE"};
  for (morv_int k : {1, 2}) {
    const db::Component* c = db::find_component(names[k - 1]);
    ASSERT_NE(c, nullptr);
    for (double t : {300.0, 350.0, 400.0}) {
      SCOPED_TRACE(testing::Message() << names[k - 1] << " " << t);
      const double f = 101325.0 * std::exp(-l.value(t, k) / (kR * t));
      const double ps = db::dippr_eval(c->psat_Pa, t, c->Tc_K);
      EXPECT_LT(f, 1.03 * ps);
      EXPECT_GT(f, 0.8 * ps);
    }
  }
}

TEST_F(PhaseGibbs, LiquidDerivativeMatchesCentralDifferences) {
  Liquid l;
  for (morv_int k : {1, 2}) {
    for (double t : {250.0, 341.87, 480.0, 560.0}) {
      SCOPED_TRACE(testing::Message() << k << " " << t);
      double v = 0, d = 0;
      l.call(t, k, 3, &v, &d);
      const double fd = checks::central([&](double x) { return l.value(x, k); }, t, 1e-3);
      EXPECT_NEAR(d, fd, 1e-7 * std::fabs(fd));
    }
  }
}

TEST_F(PhaseGibbs, VapourReferenceStateIsZero) {
  const double t = 350.0;
  const morv_int n = 2, idx[2] = {2, 1}, kdiag = 0, kcalc = 3, kprop = 2;
  double v[2] = {-7, -7}, d[2] = {-7, -7};
  ZORCAL_HGSV00(&t, &n, idx, &kdiag, &kcalc, &kprop, nullptr, nullptr, v, d);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(v[i], 0.0);
    EXPECT_EQ(d[i], 0.0);
  }
}

TEST_F(PhaseGibbs, OtherPropertyCodesGiveNoResult) {
  const double t = 350.0;
  const morv_int n = 1, idx = 1, kdiag = 0, kcalc = 3;
  for (morv_int kprop : {1, 0, 3}) {
    SCOPED_TRACE(kprop);
    double v = -7, d = -7;
    ZORCAL_HGSV00(&t, &n, &idx, &kdiag, &kcalc, &kprop, nullptr, nullptr, &v, &d);
    EXPECT_EQ(v, marker());
    EXPECT_EQ(d, 0.0);
    // The liquid routine's code 1 is its liquid enthalpy (test_general_liquid_enthalpy.cpp).
    if (kprop == 1) continue;
    // The liquid routine: results in arguments 9 and 10, the 11th untouched (a ten-
    // argument call is served).
    Liquid l;
    double a9 = -7, a10 = -7, a11 = -7;
    ZORCAL_HGSL00(&t, &n, &idx, &kdiag, &kcalc, &kprop, l.tc, l.pc, &a9, &a10, &a11);
    EXPECT_EQ(a9, marker());
    EXPECT_EQ(a10, 0.0);
    EXPECT_EQ(a11, -7.0);
  }
}

TEST_F(PhaseGibbs, CalculationCodeSelectsTheOutputs) {
  Liquid l;
  double v = -7, d = -7;
  l.call(300.0, 1, 2, &v, &d);
  EXPECT_EQ(v, -7.0);
  EXPECT_NE(d, -7.0);
  v = d = -7;
  l.call(300.0, 1, 0, &v, &d);
  EXPECT_EQ(v, -7.0);
  EXPECT_EQ(d, -7.0);
}

TEST_F(PhaseGibbs, ComponentsWithoutUsableConstantsGiveNoResult) {
  struct Row {
    double t, tc, pc, om;
  };
  for (const Row& r : {Row{300, 0, 3e6, 0.3}, Row{300, 507.6, -1, 0.3}, Row{300, kNaN, 3e6, 0.3},
                       Row{300, 507.6, 3e6, kNaN}, Row{0, 507.6, 3e6, 0.3}, Row{kNaN, 507.6, 3e6, 0.3}}) {
    SCOPED_TRACE(testing::Message() << r.t << " " << r.tc << " " << r.pc << " " << r.om);
    FpTrapsOff guard;  // every row is bad input
    Liquid l;
    l.tc[0] = r.tc;
    l.pc[0] = r.pc;
    l.om[0] = r.om;
    double v = -7, d = -7;
    l.call(r.t, 1, 3, &v, &d);
    EXPECT_EQ(v, marker());
    EXPECT_EQ(d, 0.0);
  }
}

}  // namespace
}  // namespace morv::test
