// Cavett liquid volume: pure component (VL0CAVT), mixture (VL2CAVT), the two reduced-density
// terms, defaults, checked flags, calculation codes and messages.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/morvanel.h"

namespace morv::test {
namespace {

// Two components by global number 1 and 2: an n-hexane-like and an n-octane-like liquid.
struct Cavett {
  double tc[2] = {507.6, 568.7};
  double vc[2] = {0.368, 0.492};
  double zc[2] = {0.264, 0.256};
  double cvt[2] = {0.0, 0.05};
  double chk[2] = {0.0, 0.0};
  morv_word id[4];
  Cavett() {
    Ident a("NC6"), b("NC8");
    id[0] = a.w[0];
    id[1] = a.w[1];
    id[2] = b.w[0];
    id[3] = b.w[1];
  }
  void pure(double t, std::vector<morv_int> idx, morv_int kcalc, double* v, double* dv, morv_int kdiag = 4) {
    const morv_int n = static_cast<morv_int>(idx.size()), nds = 1;
    MORV_VL001(&t, &n, idx.data(), &kcalc, &kdiag, &nds, v, dv, tc, vc, zc, cvt, chk, id);
  }
  void mix(double t, std::vector<double> x, std::vector<morv_int> idx, morv_int kcalc, double* v, double* dv) {
    const morv_int n = static_cast<morv_int>(idx.size()), nds = 1, kdiag = 4;
    MORV_VL201(&t, x.data(), &n, idx.data(), &kcalc, &kdiag, &nds, v, dv, tc, vc, zc, cvt, chk, id);
  }
};

class CavettVolume : public Host {};

double pure_volume(Cavett& c, double t, morv_int k) {
  double v = 0, dv = 0;
  c.pure(t, {k}, 1, &v, &dv);
  return v;
}

// Reference values: the published Cavett polynomials evaluated term by term,
// rho_r = 1 + c u + b u^2 + a u^6 + CVTPAR w^2 (0.83783105 - 3.3383713 w + 1.3663437 w^2).
TEST_F(CavettVolume, ReducedDensityTermsMatchThePublishedPolynomials) {
  for (double tr : {0.3, 0.6, 0.9, 0.99}) {
    for (double zc : {0.23, 0.27, 0.29}) {
      SCOPED_TRACE(testing::Message() << "TR " << tr << " ZC " << zc);
      const double w = 1 - tr, u = std::pow(w, 0.25);
      const double a = 1.3978758 * zc - 0.21178311, b = -2.7749286 * zc + 2.5632067, c = -7.0888905 * zc + 2.6184671;
      double f1 = 0, df1 = 0, f2 = 0, df2 = 0;
      const morv_logical yes = -1;
      MORV_VL002(&tr, &zc, &yes, &f1, &df1);
      MORV_VL003(&tr, &yes, &f2, &df2);
      EXPECT_NEAR(f1, 1 + c * u + b * u * u + a * std::pow(u, 6), 1e-14);
      EXPECT_NEAR(f2, w * w * (0.83783105 - 3.3383713 * w + 1.3663437 * w * w), 1e-14);
      // Derivatives against central differences in TR.
      const double h = 1e-6;
      double p1, m1, p2, m2, scratch;
      const morv_logical no = 0;
      double tp = tr + h, tm = tr - h;
      MORV_VL002(&tp, &zc, &no, &p1, &scratch);
      MORV_VL002(&tm, &zc, &no, &m1, &scratch);
      MORV_VL003(&tp, &no, &p2, &scratch);
      MORV_VL003(&tm, &no, &m2, &scratch);
      EXPECT_NEAR(df1, (p1 - m1) / (2 * h), 1e-6 * std::max(1.0, std::fabs(df1)));
      EXPECT_NEAR(df2, (p2 - m2) / (2 * h), 1e-7);
    }
  }
}

TEST_F(CavettVolume, DerivativeFlagReadsOnlyTheLowestBit) {
  double tr = 0.7, zc = 0.27, f = 0, df = -123.0;
  const morv_logical two = 2;  // lowest bit clear: no derivative
  MORV_VL002(&tr, &zc, &two, &f, &df);
  EXPECT_EQ(df, -123.0);
  MORV_VL003(&tr, &two, &f, &df);
  EXPECT_EQ(df, -123.0);
  const morv_logical one = 1;
  MORV_VL003(&tr, &one, &f, &df);
  EXPECT_NE(df, -123.0);
}

TEST_F(CavettVolume, PureDerivativeMatchesCentralDifference) {
  Cavett c;
  for (morv_int k : {1, 2}) {
    for (double t : {200.0, 300.0, 400.0, 480.0}) {
      SCOPED_TRACE(testing::Message() << "component " << k << " T " << t);
      double v = 0, dv = 0;
      c.pure(t, {k}, 3, &v, &dv);
      const double h = 1e-3;
      const double fd = (pure_volume(c, t + h, k) - pure_volume(c, t - h, k)) / (2 * h);
      EXPECT_NEAR(dv, fd, 1e-6 * std::fabs(fd));
      EXPECT_GT(dv, 0.0);
    }
  }
}

TEST_F(CavettVolume, HexaneLikeLiquidIsPlausible) {
  // Saturated liquid n-hexane at 298.15 K: 0.1314 m3/kmol (DIPPR 105). With no Cavett
  // parameter the corresponding-states term alone gives the right magnitude.
  Cavett c;
  const double v = pure_volume(c, 298.15, 1);
  EXPECT_GT(v, 0.11);
  EXPECT_LT(v, 0.15);
  EXPECT_TRUE(messages().empty());
}

TEST_F(CavettVolume, CalculationCodesLeaveUnrequestedOutputsUntouched) {
  struct Row {
    morv_int kcalc;
    bool v_written, dv_written;
  };
  for (const Row& r : {Row{0, false, false}, Row{1, true, false}, Row{2, false, true}, Row{3, true, true},
                       Row{4, false, true}, Row{-1, false, false}}) {
    SCOPED_TRACE(r.kcalc);
    Cavett c;
    c.tc[0] = marker();
    double v = -7.0, dv = -7.0;
    c.pure(300.0, {1}, r.kcalc, &v, &dv);
    EXPECT_EQ(v != -7.0, r.v_written);
    EXPECT_EQ(dv != -7.0, r.dv_written);
    EXPECT_EQ(c.tc[0], 507.4);  // the check runs whatever the code
    EXPECT_EQ(c.chk[0], 1.0);
  }
}

TEST_F(CavettVolume, MissingParametersGetDefaultsAndOneMessageEach) {
  engine::set_answer(1);
  Cavett c;
  c.tc[0] = c.vc[0] = marker();
  c.zc[1] = marker();
  double v[2], dv[2];
  c.pure(300.0, {1, 2}, 3, v, dv);
  EXPECT_EQ(c.tc[0], 507.4);
  EXPECT_EQ(c.vc[0], 0.369445);
  EXPECT_EQ(c.zc[1], 0.26);
  const auto m = messages();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0], (std::vector<std::string>{line80("      SPECIFIC VOLUME MODEL VL0CAVT HAS MISSING PARAMETERS:"),
                                             line80("      TC (DATA SET   1) MISSING FOR COMPONENT NC6     ")}));
  EXPECT_EQ(m[1], (std::vector<std::string>{line80("      VC (DATA SET   1) MISSING FOR COMPONENT NC6     ")}));
  EXPECT_EQ(m[2], (std::vector<std::string>{line80("      ZC (DATA SET   1) MISSING FOR COMPONENT NC8     ")}));
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 1}, {1, 2}, {1, 3}}));

  // A second call with the same checked flags is silent and uses the defaults.
  engine::clear_log();
  double v2[2], dv2[2];
  c.pure(300.0, {1, 2}, 3, v2, dv2);
  EXPECT_TRUE(engine::log().gates.empty());
  EXPECT_EQ(v2[0], v[0]);
  EXPECT_EQ(v2[1], v[1]);
}

TEST_F(CavettVolume, RefusedMessagesStillSubstituteDefaults) {
  engine::set_answer(0);
  Cavett c;
  c.tc[0] = c.vc[0] = marker();
  c.zc[1] = marker();
  double v[2], dv[2];
  c.pure(300.0, {1, 2}, 3, v, dv);
  EXPECT_EQ(c.tc[0], 507.4);
  EXPECT_EQ(c.vc[0], 0.369445);
  EXPECT_EQ(c.zc[1], 0.26);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(engine::log().gates.size(), 3u);
}

TEST_F(CavettVolume, CheckedComponentUsesTheMarkerAsANumber) {
  Cavett c;
  c.chk[0] = 1.0;
  c.tc[0] = marker();
  double v = 0, dv = 0;
  c.pure(300.0, {1}, 1, &v, &dv);
  EXPECT_EQ(c.tc[0], marker());
  EXPECT_TRUE(engine::log().gates.empty());
  // TR ~ 0: rho_r = F1(0, ZC) = 1 + a + b + c.
  const double zc = c.zc[0];
  EXPECT_NEAR(v, c.vc[0] / (1 + 1.3978758 * zc - 0.21178311 - 2.7749286 * zc + 2.5632067 - 7.0888905 * zc + 2.6184671),
              1e-12);
}

TEST_F(CavettVolume, AtTheCriticalTemperatureTheCriticalVolumeIsReturned) {
  for (double t : {507.6, 600.0, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(t);
    FpTrapsOff guard(std::isnan(t));  // a temperature not a number on purpose
    engine::clear_log();
    Cavett c;
    double v = 0, dv = 0;
    c.pure(t, {1}, 3, &v, &dv);
    EXPECT_EQ(v, c.vc[0]);
    EXPECT_DOUBLE_EQ(dv, 100 * c.vc[0] / c.tc[0]);
    const auto m = messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1], (std::vector<std::string>{
                        line80("      NONDIMENSIONALIZED TEMP DERIV OF DENSITY CONSTRAINED TO -1D2 FOR"),
                        line80("      COMPONENT \"NC6     \"")}));
    EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{5, 4}, {5, 5}}));
  }
  Cavett c;
  engine::clear_log();
  double v = 0, dv = 0;
  c.pure(507.6, {1}, 1, &v, &dv);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0],
            (std::vector<std::string>{line80("      REDUCED TEMP (=  1.00    ) FOR COMPONENT \"NC6     \"TOO HIGH; CRITICAL"),
                                      line80("VOLUME RETURNED")}));
}

TEST_F(CavettVolume, SteepSlopeJustBelowCriticalIsClamped) {
  Cavett c;
  double v = 0, dv = 0;
  const double t = 507.6 * (1 - 1e-12);
  c.pure(t, {1}, 3, &v, &dv);
  // d rho_r/dTR clamped to -100: dV/dT = (VC / rho_r^2) 100 / TC with rho_r = VC / V.
  EXPECT_DOUBLE_EQ(dv, v * v / c.vc[0] * 100 / c.tc[0]);
  EXPECT_LT(v, c.vc[0]);
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{5, 5}}));
  // With the range-warning switch off the result is the same and nothing is asked.
  set_range_warnings(false);
  engine::clear_log();
  double v2 = 0, dv2 = 0;
  c.pure(t, {1}, 3, &v2, &dv2);
  EXPECT_TRUE(engine::log().gates.empty());
  EXPECT_EQ(dv2, dv);
}

TEST_F(CavettVolume, OneComponentMixtureIsThePureComponent) {
  for (morv_int k : {1, 2}) {
    for (double t : {250.0, 350.0, 450.0, 560.0}) {
      SCOPED_TRACE(testing::Message() << k << " " << t);
      Cavett c;
      double vp = 0, dvp = 0, vm = 0, dvm = 0;
      c.pure(t, {k}, 3, &vp, &dvp);
      c.mix(t, {1.0}, {k}, 3, &vm, &dvm);
      EXPECT_NEAR(vm, vp, 1e-13 * vp);
      EXPECT_NEAR(dvm, dvp, 1e-9 * std::fabs(dvp));
    }
  }
}

TEST_F(CavettVolume, MixtureDerivativeMatchesCentralDifference) {
  Cavett c;
  const std::vector<double> x = {0.4, 0.6};
  double v = 0, dv = 0, vp = 0, vm = 0, s = 0;
  c.mix(350.0, x, {1, 2}, 3, &v, &dv);
  c.mix(350.0 + 1e-3, x, {1, 2}, 1, &vp, &s);
  c.mix(350.0 - 1e-3, x, {1, 2}, 1, &vm, &s);
  EXPECT_NEAR(dv, (vp - vm) / 2e-3, 1e-6 * std::fabs(dv));
  EXPECT_GT(v, 0.4 * pure_volume(c, 350.0, 1));
}

TEST_F(CavettVolume, MixtureAboveItsPseudocriticalTemperature) {
  Cavett c;
  double v = 0, dv = 0;
  c.mix(700.0, {0.5, 0.5}, {1, 2}, 3, &v, &dv);
  const double vm = 0.5 * c.vc[0] + 0.5 * c.vc[1];
  EXPECT_DOUBLE_EQ(v, vm);
  const auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  // 85 characters: wrapped before the second sentence, never cut.
  EXPECT_EQ(m[0], (std::vector<std::string>{line80("      REDUCED TEMP (=  1.29    ) FOR MIXTURE TOO HIGH; "),
                                             line80("PSEUDOCRITICAL VOLUME RETURNED")}));
  // The derivative warning names the last component of the list.
  EXPECT_EQ(m[1][1], line80("      COMPONENT \"NC8     \""));
}

TEST_F(CavettVolume, MixtureWithoutComponentsLeavesOutputsUntouched) {
  Cavett c;
  double v = -7, dv = -7;
  c.mix(300.0, {}, {}, 3, &v, &dv);
  EXPECT_EQ(v, -7);
  EXPECT_EQ(dv, -7);
}

}  // namespace
}  // namespace morv::test
