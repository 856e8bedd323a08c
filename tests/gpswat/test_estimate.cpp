// GPA sour-water initial liquid estimate (MORV_INFLGPSW), with the component formulas laid
// out in the shared store as the engine keeps them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/steam/if97.h"
#include "fp_traps.h"
#include "gpswat_support.h"
#include "host_fixture.h"
#include "morvanel/engine.h"

namespace morv::test {
namespace {

namespace if97 = morv::engine::if97;
constexpr double kPaPerAtm = 100000.0 / 0.98684;

class GpswatEstimate : public Host {
 protected:
  // Formula word w of global component k at KVR_PLEX(KVR_IPOFF4(1) + 3 (k - 1) + w).
  void store_formulas(const std::vector<std::string>& fs) {
    const std::vector<morv_word> words = gpsw::formulas(fs);
    const std::int64_t base = engine::store_define(9101, static_cast<std::int64_t>(words.size()), false);
    ASSERT_GT(base, 0);
    KVR_IPOFF4[0] = base;
    for (std::size_t j = 0; j < words.size(); ++j) std::memcpy(KVR_PLEX[base + static_cast<std::int64_t>(j)].c, words[j].c, 8);
  }

  struct Result {
    double p;
    std::vector<double> xest, znorm;
    morv_int kstat;
  };
  Result call(double t, double p, std::vector<double> zv, morv_int kmode = 5, double fill = -3.0) {
    const morv_int n = static_cast<morv_int>(zv.size());
    std::vector<morv_int> idx = gpsw::species(zv.size());
    Result r{p, std::vector<double>(zv.size(), fill), std::vector<double>(zv.size(), fill), -7};
    std::vector<double> work(100, 0.0);
    MORV_INFLGPSW(&t, &r.p, &n, idx.data(), zv.data(), r.xest.data(), r.znorm.data(), nullptr, &kmode, work.data(),
                  &r.kstat);
    return r;
  }
};

double sum(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x;
  return s;
}

TEST_F(GpswatEstimate, NearlyPureSteamGivesTheVapourPressureAndHenrysLaw) {
  // Water vapour with 0.1 % methane at 373.15 K: water follows Raoult's law with the
  // reference fugacity of the temperature step, F y_water = Pw phis / Poynting(Pw) (the
  // model's Pw 1.00807 atm; 0.9944 atm in all against IF97's 1.0009 atm), and methane
  // dissolves by Henry's law x = y P / H with H of IAPWS G7-04 (63560 atm; the model's
  // 64580 atm).
  store_formulas({"H2O", "H3N", "CO2", "H2S", "CH4"});
  const double t = 373.15;
  const Result r = call(t, 1e5, {0.998, 5e-4, 3e-4, 2e-4, 1e-3});
  ASSERT_EQ(r.kstat, 1);
  gpsw::Work w(626);
  const double pw = gpswat::water_vapour_pressure(t);
  const morv_int n = 4, ispec[4] = {1, 2, 3, 4};
  const double y[4] = {1, 0, 0, 0};
  double ln[4];
  MORV_PHIVGPSW(&t, &pw, &n, ispec, y, ln, w.data());
  const double poynting = std::exp(pw * w(gpsw::wk::VLT) / (82.05 * t));
  EXPECT_NEAR(r.p / kPaPerAtm * 0.998, pw * std::exp(ln[0]) / poynting, 1e-9);
  EXPECT_NEAR(r.p / if97::psat(t), 1.0, 0.02);
  const double p_atm = r.p / kPaPerAtm;
  EXPECT_NEAR(r.xest[4] / (1e-3 * p_atm / 63560.0), 1.0, 0.05);
  EXPECT_NEAR(sum(r.xest), 1.0, 1e-12);
  EXPECT_NEAR(sum(r.znorm), 1.0, 1e-12);
}

TEST_F(GpswatEstimate, EstimateIsAStartingPointForTheLiquidModel) {
  // The estimated liquid, at the estimated pressure, gives fugacities near those of the
  // vapour: water within 5 %, the solutes within a factor of 3.
  store_formulas({"H2O", "H3N", "CO2", "H2S"});
  const std::vector<double> zv = {0.90, 0.05, 0.03, 0.02};
  const Result r = call(360.0, 1e5, zv);
  ASSERT_EQ(r.kstat, 1);
  const double p_atm = r.p / kPaPerAtm;
  gpsw::Work w(730);
  const std::vector<double> ln = gpsw::run_liquid({360.0, p_atm, r.xest, {}}, w);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const double ratio = std::exp(ln[i]) * r.xest[i] / zv[i];  // f_liquid / f_vapour (ideal)
    if (i == 0) {
      EXPECT_NEAR(ratio, 1.0, 0.05);
    } else {
      EXPECT_GT(ratio, 1.0 / 3.0);
      EXPECT_LT(ratio, 3.0);
    }
  }
}

TEST_F(GpswatEstimate, NotApplicableLeavesEverythingAlone) {
  store_formulas({"H2O", "CH4", "C6H6"});
  for (const std::vector<double>& zv : {std::vector<double>{1.0}, std::vector<double>{0.5, 0.5}}) {
    SCOPED_TRACE(zv.size());
    const Result r = call(350.0, 2e5, zv);
    EXPECT_EQ(r.kstat, 0);
    EXPECT_EQ(r.p, 2e5);
    for (double v : r.xest) EXPECT_EQ(v, -3.0);
    for (double v : r.znorm) EXPECT_EQ(v, -3.0);
  }
}

TEST_F(GpswatEstimate, ListWithoutHydrogenSulfide) {
  store_formulas({"H2O", "H3N", "CO2"});
  std::vector<double> work(100);
  const morv_int idx[3] = {1, 2, 3};
  const double zv[3] = {0.8, 0.12, 0.08};
  const gpswat::Estimate e = gpswat::estimate_liquid(350.0, 1e5, 3, idx, zv, &KVR_PLEX[KVR_IPOFF4[0]], work.data());
  ASSERT_TRUE(e.made);
  EXPECT_EQ(e.z[3], 1e-9);
  EXPECT_GT(e.x[3], 0.0);
  EXPECT_LT(e.x[3], 1e-6);
  const Result r = call(350.0, 1e5, {0.8, 0.12, 0.08}, 0);
  EXPECT_EQ(r.kstat, 1);
  EXPECT_EQ(r.p, 1e5);  // KMODE 0: the pressure is not returned
  EXPECT_NEAR(sum(r.xest), 1.0, 1e-12);
}

TEST_F(GpswatEstimate, OtherComponentsKeepTheCallersValueInsideTheSums) {
  store_formulas({"H2O", "C6H6", "H3N", "CO2", "H2S"});
  const Result r = call(350.0, 1e5, {0.85, 0.05, 0.05, 0.03, 0.02}, 5, 0.1);
  ASSERT_EQ(r.kstat, 1);
  EXPECT_NEAR(sum(r.xest), 1.0, 1e-12);
  // Benzene (position 2) held the caller's 0.1, divided by the sum with it.
  const double s_model = sum(r.xest) - r.xest[1];
  EXPECT_NEAR(r.xest[1] / s_model, 0.1 / 1.0, 1e-12);  // the model entries summed to 1 before
  EXPECT_NEAR(r.znorm[1] * (1.0 + 0.1), 0.1, 1e-12);
}

TEST_F(GpswatEstimate, BadInputIsFiniteOrNotMade) {
  store_formulas({"H2O", "H3N", "CO2", "H2S"});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    double t;
    std::vector<double> zv;
  };
  for (const Row& row : {Row{350.0, {nan, 0.1, 0.1, 0.1}}, Row{350.0, {0.0, 0.5, 0.3, 0.2}},
                         Row{350.0, {0.9, -0.05, 0.1, 0.05}}, Row{700.0, {0.9, 0.05, 0.03, 0.02}},
                         Row{5000.0, {0.9, 0.05, 0.03, 0.02}}, Row{nan, {0.9, 0.05, 0.03, 0.02}}}) {
    SCOPED_TRACE(row.t);
    FpTrapsOff guard;  // every row is bad input (above 650 K the equilibrium constants overflow)
    const Result r = call(row.t, 1e5, row.zv);
    if (r.kstat == 1) {
      EXPECT_TRUE(std::isfinite(r.p));
      for (double v : r.xest) EXPECT_TRUE(std::isfinite(v));
      EXPECT_NEAR(sum(r.xest), 1.0, 1e-9);
    } else {
      EXPECT_EQ(r.kstat, 0);
      EXPECT_EQ(r.p, 1e5);
      for (double v : r.xest) EXPECT_EQ(v, -3.0);
    }
  }
}

}  // namespace
}  // namespace morv::test
