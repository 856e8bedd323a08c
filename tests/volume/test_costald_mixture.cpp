// COSTALD mixture liquid volume (VL2CTD, MORV_VL206): the one-component limit, the mixing
// rule with the methane and nitrogen pair corrections, electrolytes, derivatives, the
// near-critical interpolation, parameter checks, messages and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "costald_support.h"
#include "fp_traps.h"

namespace morv::test {
namespace {

using costald::central;
using costald::Set;
using Asked = std::vector<std::pair<std::int64_t, std::int64_t>>;

class CostaldMixture : public Host {};

Set of(std::initializer_list<const char*> names) {
  Set s(static_cast<int>(names.size()));
  int k = 1;
  for (const char* n : names) s.put(k++, n);
  return s;
}

// One component with X = 1 is the pure-component volume (TC, VSTCTD, the base library's
// vapour pressure and PC in the correction), up to rounding and the single-precision water
// coefficient of the mixture model.
TEST_F(CostaldMixture, OneComponentIsThePureComponentVolume) {
  for (const char* name : {"propane", "n-hexane", "water", "methane", "nitrogen", "benzene"}) {
    Set s = of({name});
    for (double tr : {0.45, 0.7, 0.9}) {
      for (double p : {0.0, 5e6}) {
        SCOPED_TRACE(testing::Message() << name << " TR " << tr << " P " << p);
        const double t = tr * s.tc[0];
        double vp = 0, dvp = 0, vm = 0, dvm = 0;
        s.pure(t, p, {1}, 3, &vp, &dvp);
        s.mix(t, p, {1.0}, {1}, 3, &vm, &dvm);
        // Water: the mixture model's third water coefficient is the single-precision
        // 2.6612019538879395 (2.661202 in the pure-component model).
        const double tol = std::string(name) == "water" ? 2e-7 : 1e-9;
        EXPECT_NEAR(vm, vp, tol * vp);
        EXPECT_NEAR(dvm, dvp, 1e-7 * std::fabs(dvp));
      }
    }
  }
}

TEST_F(CostaldMixture, DerivativeMatchesCentralDifference) {
  struct Row {
    std::vector<const char*> names;
    std::vector<double> x;
    double t, p;
  };
  const std::vector<Row> rows = {
      {{"propane", "n-butane"}, {0.4, 0.6}, 300.0, 2e6},
      {{"propane", "n-butane"}, {0.4, 0.6}, 250.0, 0.0},
      {{"methane", "nitrogen", "propane"}, {0.1, 0.05, 0.85}, 200.0, 5e6},
      {{"methane", "ethane", "carbon dioxide", "n-hexane"}, {0.05, 0.1, 0.05, 0.8}, 300.0, 1e7},
      {{"water", "methanol"}, {0.7, 0.3}, 320.0, 1e6},
      {{"hydrogen", "propane"}, {0.05, 0.95}, 250.0, 1e7},
      {{"hydrogen", "methane", "n-hexane"}, {0.05, 0.1, 0.85}, 300.0, 3e7},
      // Near the pseudo-critical temperature (interpolated).
      {{"propane", "n-butane"}, {0.4, 0.6}, 395.0, 6e6},
      {{"hydrogen", "propane"}, {0.05, 0.95}, 345.0, 1e7},
      {{"propane"}, {1.0}, 360.0, 0.0},
      {{"propane"}, {1.0}, 360.0, 1e7},
  };
  for (const Row& r : rows) {
    Set s(static_cast<int>(r.names.size()));
    std::vector<morv_int> idx;
    for (std::size_t j = 0; j < r.names.size(); ++j) {
      s.put(static_cast<int>(j + 1), r.names[j]);
      idx.push_back(static_cast<morv_int>(j + 1));
    }
    SCOPED_TRACE(testing::Message() << r.names[0] << " ... T " << r.t << " P " << r.p);
    double v = 0, dv = 0;
    s.mix(r.t, r.p, r.x, idx, 3, &v, &dv);
    const double fd = central([&](double t) { return s.mix_v(t, r.p, r.x, idx); }, r.t, 1e-5 * r.t);
    // The derivative coefficients are the published rounded ones (about 1e-5, see the
    // pure-component test).
    // 5e-5: the derivative's printed rounded constants (0.253933) are kept.
    EXPECT_NEAR(dv, fd, 5e-5 * std::fabs(fd));
    EXPECT_GT(dv, 0.0);
  }
}

// The pseudo-critical temperature, seen where the interpolation warning starts
// (TR = 0.95), against the Hankinson-Thomson double sum
//   Tm = sum_i sum_j x_i x_j sqrt(V*_i Tc_i V*_j Tc_j)(1 - k_ij) / V*m.
double onset_tm(Set& s, const std::vector<double>& x, const std::vector<morv_int>& idx) {
  double lo = 10.0, hi = 2000.0;
  for (int it = 0; it < 60; ++it) {
    const double mid = 0.5 * (lo + hi);
    engine::clear_log();
    s.mix_v(mid, 1e7, x, idx);
    (engine::log().gates.empty() ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi) / 0.95;
}

double double_sum_tm(const Set& s, const std::vector<double>& x, const std::vector<std::vector<double>>& k) {
  const std::size_t n = x.size();
  double s1 = 0, s2 = 0, s3 = 0, q = 0;
  for (std::size_t i = 0; i < n; ++i) {
    s1 += x[i] * s.vstctd[i];
    s2 += x[i] * std::pow(s.vstctd[i], 2.0 / 3.0);
    s3 += x[i] * std::cbrt(s.vstctd[i]);
    for (std::size_t j = 0; j < n; ++j)
      q += x[i] * x[j] * std::sqrt(s.vstctd[i] * s.tc[i] * s.vstctd[j] * s.tc[j]) * (1 - k[i][j]);
  }
  return q / ((s1 + 3 * s2 * s3) / 4);
}

TEST_F(CostaldMixture, PseudoCriticalTemperatureWithPairCorrections) {
  struct Row {
    std::vector<const char*> names;
    std::vector<double> x;
    std::vector<std::vector<double>> k;
  };
  const std::vector<Row> rows = {
      // No methane or nitrogen: Tm = S^2 / V*m.
      {{"propane", "n-hexane"}, {0.3, 0.7}, {{0, 0}, {0, 0}}},
      // Methane with nitrogen: 0.06 in both columns.
      {{"methane", "nitrogen"}, {0.6, 0.4}, {{0, 0.06}, {0.06, 0}}},
      {{"methane", "ethane", "propane"}, {0.2, 0.3, 0.5}, {{0, 0.01, 0.04}, {0.01, 0, 0}, {0.04, 0, 0}}},
      {{"nitrogen", "carbon dioxide", "hydrogen sulfide", "n-hexane"},
       {0.1, 0.2, 0.3, 0.4},
       {{0, -0.36, -0.1, 0}, {-0.36, 0, 0, 0}, {-0.1, 0, 0, 0}, {0, 0, 0, 0}}},
      {{"methane", "nitrogen", "carbon dioxide", "propane"},
       {0.1, 0.1, 0.3, 0.5},
       {{0, 0.06, -0.04, 0.04}, {0.06, 0, -0.36, 0.12}, {-0.04, -0.36, 0, 0}, {0.04, 0.12, 0, 0}}},
  };
  for (const Row& r : rows) {
    Set s(static_cast<int>(r.names.size()));
    std::vector<morv_int> idx;
    for (std::size_t j = 0; j < r.names.size(); ++j) {
      s.put(static_cast<int>(j + 1), r.names[j]);
      idx.push_back(static_cast<morv_int>(j + 1));
    }
    SCOPED_TRACE(r.names[1]);
    EXPECT_NEAR(onset_tm(s, r.x, idx), double_sum_tm(s, r.x, r.k), 1e-9 * double_sum_tm(s, r.x, r.k));
  }
  // The butane and pentane isomers by their formula words; other formulas get no pair term.
  Set s = of({"methane", "n-butane", "nitrogen"});
  const std::vector<double> x = {0.3, 0.4, 0.3};
  const std::vector<morv_int> idx = {1, 2, 3};
  const std::vector<std::vector<double>> none = {{0, 0, 0.06}, {0, 0, 0}, {0.06, 0, 0}};
  EXPECT_NEAR(onset_tm(s, x, idx), double_sum_tm(s, x, none), 1e-9 * double_sum_tm(s, x, none));
  struct Isomer {
    const char *w1, *w2;
    double km;
  };
  for (const Isomer& iso : {Isomer{"C4H1", "0-2", 0.06}, Isomer{"C4H1", "0-1", 0.1}, Isomer{"C5H1", "2-2", 0.1},
                            Isomer{"C5H1", "2-1", 0.1}}) {
    SCOPED_TRACE(iso.w2);
    s.set_formula(2, iso.w1, iso.w2);
    const std::vector<std::vector<double>> k = {{0, iso.km, 0.06}, {iso.km, 0, 0.12}, {0.06, 0.12, 0}};
    EXPECT_NEAR(onset_tm(s, x, idx), double_sum_tm(s, x, k), 1e-9 * double_sum_tm(s, x, k));
  }
}

TEST_F(CostaldMixture, ElectrolytesAreExcluded) {
  engine::set_answer(1);
  Set s = of({"propane", "n-butane", "water"});
  s.zerovl[2] = 1.0;
  const double v = s.mix_v(300.0, 2e6, {0.4, 0.4, 0.2}, {1, 2, 3});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0][0], line80("      MOLE FRACTIONS NORMALIZED TO EXCLUDE ELECTROLYTES; TOTALX = 0.8000"));
  EXPECT_EQ(asked(), (Asked{{5, 9}}));
  engine::clear_log();
  EXPECT_NEAR(v, s.mix_v(300.0, 2e6, {0.5, 0.5}, {1, 2}), 1e-15);
  EXPECT_TRUE(engine::log().gates.empty());
  // Written only when the range-warning switch is positive.
  for (std::int64_t sw : {0, -1}) {
    std::memcpy(&KVR_ERRTWO[56], &sw, 8);
    engine::clear_log();
    EXPECT_EQ(s.mix_v(300.0, 2e6, {0.4, 0.4, 0.2}, {1, 2, 3}), v);
    EXPECT_TRUE(engine::log().gates.empty()) << sw;
  }
  set_range_warnings(true);
  // Nothing but electrolytes: the warning, and V and DV as they were.
  s.zerovl[0] = s.zerovl[1] = 1.0;
  engine::clear_log();
  double vv = -7, dv = -7;
  s.mix(300.0, 2e6, {0.4, 0.4, 0.2}, {1, 2, 3}, 3, &vv, &dv);
  EXPECT_EQ(vv, -7);
  EXPECT_EQ(dv, -7);
  EXPECT_EQ(messages()[0][0], line80("      MOLE FRACTIONS NORMALIZED TO EXCLUDE ELECTROLYTES; TOTALX = 0.0000"));
}

// The worked example of the source file; near the ideal mixture of the pure volumes.
TEST_F(CostaldMixture, PropaneButaneWorkedExample) {
  Set s = of({"propane", "n-butane"});
  const double v = s.mix_v(300.0, 2e6, {0.4, 0.6}, {1, 2});
  EXPECT_NEAR(v, 0.09598, 5e-6);
  const double ideal = 0.4 * s.pure_v(300.0, 2e6, 1) + 0.6 * s.pure_v(300.0, 2e6, 2);
  EXPECT_NEAR(v, ideal, 0.01 * ideal);
}

TEST_F(CostaldMixture, CompressionLowersTheVolume) {
  Set s = of({"propane", "n-hexane"});
  double prev = s.mix_v(330.0, 0.0, {0.5, 0.5}, {1, 2});
  EXPECT_EQ(s.mix_v(330.0, 1e4, {0.5, 0.5}, {1, 2}), prev);  // below the vapour-pressure estimate
  for (double p : {3e6, 1e7, 5e7}) {
    const double v = s.mix_v(330.0, p, {0.5, 0.5}, {1, 2});
    EXPECT_LT(v, prev) << p;
    prev = v;
  }
}

TEST_F(CostaldMixture, NearCriticalInterpolationAndWarnings) {
  engine::set_answer(1);
  Set s = of({"propane", "n-butane"});
  const std::vector<double> x = {0.4, 0.6};
  const double tm = onset_tm(s, x, {1, 2});
  engine::clear_log();
  const double v95 = s.mix_v(0.95 * tm * (1 - 1e-12), 5e6, x, {1, 2});
  EXPECT_NEAR(s.mix_v(0.95 * tm * (1 + 1e-12), 5e6, x, {1, 2}), v95, 1e-9 * v95);
  engine::clear_log();
  s.mix_v(400.0, 5e6, x, {1, 2});
  s.mix_v(1.2 * tm, 5e6, x, {1, 2});
  const auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0], (std::vector<std::string>{line80("      TEMP =  400.00 K.  REDUCED TEMPERATURE "),
                                             line80("      BETWEEN 0.95 AND 1.0; LINEAR INTERPOLATION PERFORMED.")}));
  EXPECT_EQ(m[1][1], line80("      GREATER THAN 1.0; MOLAR VOLUME CALCULATED AT REDUCED TEMP OF 1D0"));
  EXPECT_EQ(asked(), (Asked{{5, 8}, {5, 7}}));
  // Above Tm the volume is that at TR = 1.
  EXPECT_EQ(s.mix_v(1.2 * tm, 5e6, x, {1, 2}), s.mix_v(tm, 5e6, x, {1, 2}));
  // KCALC = 2 above 0.95 Tm still writes the (interpolated) volume.
  double v = -7, dv = -7;
  s.mix(400.0, 5e6, x, {1, 2}, 2, &v, &dv);
  EXPECT_EQ(v, s.mix_v(400.0, 5e6, x, {1, 2}));
  EXPECT_NE(dv, -7);
}

TEST_F(CostaldMixture, ParameterCheck) {
  engine::set_answer(1);
  Set s(2);
  s.set_id(1, "AAA");
  s.set_id(2, "BBB");
  s.tc[0] = 400.0;
  s.vc[0] = 0.3;
  s.omega[0] = 0.2;
  s.vstctd[1] = -1.0;
  s.omgctd[1] = 0.1;
  double v = -7, dv = -7;
  s.mix(300.0, 1e5, {0.5, 0.5}, {1, 2}, 0, &v, &dv);
  EXPECT_EQ(v, -7);  // KCALC 0: nothing after the check
  const auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0], (std::vector<std::string>{line80("      COSTALD VOLUME MODEL VL2CTD HAS MISSING PARAMETERS:"),
                                             line80("      TC (DATA SET   1) MISSING FOR COMPONENT BBB     ")}));
  EXPECT_EQ(m[1], (std::vector<std::string>{
                      line80("      VSTCTD AND DEFAULT VC (DATA SET   1) INVALID (LE 0) FOR COMPONENT BBB     ")}));
  // PC is not tested for two components; the stand-ins were copied.
  EXPECT_EQ(asked(), (Asked{{1, 1}, {1, 6}}));
  EXPECT_EQ(engine::log().gates[0].tag, "VL20    6       ");
  EXPECT_EQ(s.pc[0], costald::marker());
  EXPECT_EQ(s.vstctd[0], 0.3);
  EXPECT_EQ(s.omgctd[0], 0.2);
  EXPECT_EQ(s.tc[1], 507.4);
  EXPECT_EQ(s.vstctd[1], 1.52017);
  // One component: PC is tested.
  Set one(1);
  one.set_id(1, "CCC");
  engine::clear_log();
  one.mix(300.0, 1e5, {1.0}, {1}, 1, &v, &dv);
  EXPECT_EQ(asked(), (Asked{{1, 1}, {1, 2}, {1, 3}, {1, 4}}));
  EXPECT_EQ(one.pc[0], 2968820.0);
  EXPECT_EQ(one.omgctd[0], 0.25);
  EXPECT_EQ(messages()[1][0], line80("      PC (DATA SET   1) MISSING FOR COMPONENT CCC     "));
  EXPECT_EQ(messages()[2][0], line80("      OMGCTD AND DEFAULT OMEGA (DATA SET   1) MISSING FOR COMPONENT CCC     "));
  engine::clear_log();
  one.mix(300.0, 1e5, {1.0}, {1}, 1, &v, &dv);
  EXPECT_TRUE(engine::log().gates.empty());
}

TEST_F(CostaldMixture, BadInputLeavesOutputsUntouched) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  FpTrapsOff guard;  // every call here is bad input
  struct Row {
    double t;
    std::vector<double> x;
    double tc1;
  };
  for (const Row& r : {Row{kNaN, {0.5, 0.5}, 369.83}, Row{-5.0, {0.5, 0.5}, 369.83}, Row{0.0, {0.5, 0.5}, 369.83},
                       Row{300.0, {0.0, 0.0}, 369.83}, Row{300.0, {0.5, 0.5}, -369.83}}) {
    SCOPED_TRACE(r.t);
    Set s = of({"propane", "n-butane"});
    s.tc[0] = r.tc1;
    double v = -7, dv = -7;
    s.mix(r.t, 1e6, r.x, {1, 2}, 3, &v, &dv);
    EXPECT_EQ(v, -7);
    EXPECT_EQ(dv, -7);
  }
  Set s = of({"propane"});
  double v = -7, dv = -7;
  s.mix(300.0, 1e6, {}, {}, 3, &v, &dv);
  EXPECT_EQ(v, -7);
  s.pc[0] = 0.0;
  s.mix(300.0, 1e6, {1.0}, {1}, 3, &v, &dv);
  EXPECT_EQ(v, -7);
}

}  // namespace
}  // namespace morv::test
