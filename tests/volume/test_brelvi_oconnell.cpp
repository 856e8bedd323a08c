// Brelvi-O'Connell partial molar volume at infinite dilution (VL1BROC): published values
// for gases in water, the derivative, the reduced-density limits, the two bulk-modulus
// branches, the result layout, the characteristic-volume floor, the missing-parameter
// messages (tested at every call) and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/databank/databank.h"
#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/morvanel.h"
#include "morvanel/platform.h"

namespace morv::test {
namespace {

namespace db = morv::engine::databank;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using Asked = std::vector<std::pair<std::int64_t, std::int64_t>>;

// Components by global number 1..n, the characteristic volume from the COSTALD V* of the
// databank (Hankinson-Thomson), no temperature slope.
struct System {
  std::vector<double> tc, pc, zra, zc, om, zerovl, vlbroc, unused;
  std::vector<morv_word> id;
  explicit System(std::initializer_list<const char*> names) {
    for (const char* n : names) {
      const db::Component& k = *db::find_component(n);
      tc.push_back(k.Tc_K);
      pc.push_back(k.Pc_Pa);
      zra.push_back(k.ZRA);
      zc.push_back(k.Zc);
      om.push_back(k.omega);
      zerovl.push_back(0.0);
      vlbroc.push_back(k.Vstar_m3_kmol);
      vlbroc.push_back(0.0);
      const Ident w(std::string(k.cmpid).c_str());
      id.push_back(w.w[0]);
      id.push_back(w.w[1]);
    }
    unused.assign(8 * tc.size() + 8, 0.0);
  }
  double& vstar(int k) { return vlbroc[static_cast<std::size_t>(2 * (k - 1))]; }
  double& slope(int k) { return vlbroc[static_cast<std::size_t>(2 * (k - 1) + 1)]; }
};

struct Out {
  std::vector<double> vbar, dvbar, vswork;
  std::vector<morv_int> ksvwk;
};

// IDX is 1..n; solvents and solutes given by their positions.
Out vpm02(System& s, double t, std::vector<morv_int> isv, std::vector<morv_int> isl, morv_int kcalc = 3,
          morv_int kbrlim = 1, morv_int kdiag = 4) {
  std::vector<morv_int> idx;
  for (std::size_t k = 1; k <= s.tc.size(); ++k) idx.push_back(static_cast<morv_int>(k));
  const morv_int nsv = static_cast<morv_int>(isv.size()), nsl = static_cast<morv_int>(isl.size()), nds = 1;
  Out o{std::vector<double>(isv.size() * isl.size(), -7.0), std::vector<double>(isv.size() * isl.size(), -7.0),
        std::vector<double>(2 * isv.size(), -7.0), std::vector<morv_int>(isv.size(), -7)};
  const double p = 1e5;
  double* u = s.unused.data();
  MORV_VPM02(&t, &p, &nsv, &nsl, idx.data(), isv.data(), isl.data(), o.vswork.data(), o.ksvwk.data(), &kcalc, &kdiag,
             &nds, o.vbar.data(), o.dvbar.data(), s.vlbroc.data(), s.id.data(), s.tc.data(), s.pc.data(),
             s.zerovl.data(), s.zra.data(), s.zc.data(), s.om.data(), u, u, u, u, u, u, &kbrlim);
  return o;
}

class BrelviOConnell : public Host {};

// Methane and carbon dioxide at infinite dilution in water at 298.15 K: measured partial
// molar volumes 37.3 and 33.9 cm3/mol (Moore, Battino, Rettich, Handa and Wilhelm, J. Chem.
// Eng. Data 27 (1982) 22); the correlation with the Rackett volume of water and the
// COSTALD characteristic volumes gives 35.7 and 34.5. Methane in n-hexane comes out at
// 60 cm3/mol, in the range of the 50-65 cm3/mol reported for methane in light alkanes.
TEST_F(BrelviOConnell, GasesInWaterAgreeWithPublishedValues) {
  System s{"water", "methane", "carbon dioxide", "n-hexane"};
  const Out o = vpm02(s, 298.15, {1, 4}, {2, 3});
  EXPECT_EQ(o.ksvwk, (std::vector<morv_int>{1, 4}));
  EXPECT_NEAR(o.vbar[0], 0.0373, 0.08 * 0.0373);  // methane in water
  EXPECT_NEAR(o.vbar[2], 0.0339, 0.08 * 0.0339);  // carbon dioxide in water
  EXPECT_NEAR(o.vbar[0], 0.035684, 5e-6);         // the worked example of the source
  EXPECT_GT(o.vbar[1], 0.050);                    // methane in n-hexane
  EXPECT_LT(o.vbar[1], 0.065);
  // Partial molar volumes of gases in water grow with temperature.
  EXPECT_GT(o.dvbar[0], 0.0);
  EXPECT_GT(o.dvbar[2], 0.0);
  EXPECT_TRUE(messages().empty());
}

// The derivative against a central difference, with characteristic volumes that vary with
// temperature, on both bulk-modulus branches (water near rho 2.6 and n-hexane near 2.8 lie
// below and above the 2.785 bound).
TEST_F(BrelviOConnell, DerivativeMatchesCentralDifference) {
  System s{"water", "methane", "carbon dioxide", "n-hexane"};
  s.slope(1) = 2e-6;
  s.slope(2) = -3e-6;
  s.slope(3) = 1e-6;
  s.slope(4) = 5e-6;
  for (morv_int kbrlim : {1, 2}) {
    for (double t : {280.0, 300.0, 330.0}) {
      SCOPED_TRACE(testing::Message() << "KBRLIM " << kbrlim << " T " << t);
      const Out o = vpm02(s, t, {1, 4}, {2, 3}, 3, kbrlim);
      const double h = 1e-3;
      const Out up = vpm02(s, t + h, {1, 4}, {2, 3}, 1, kbrlim), down = vpm02(s, t - h, {1, 4}, {2, 3}, 1, kbrlim);
      for (std::size_t e = 0; e < 4; ++e) {
        const double fd = (up.vbar[e] - down.vbar[e]) / (2 * h);
        EXPECT_NEAR(o.dvbar[e], fd, 1e-6 * std::fabs(fd) + 1e-12) << "element " << e;
      }
    }
  }
}

// Element (i, j) is at i + (j - 1) NSV and equals the single-pair result.
TEST_F(BrelviOConnell, ResultLayout) {
  System s{"water", "methane", "carbon dioxide", "n-hexane", "nitrogen"};
  const Out all = vpm02(s, 300.0, {1, 4}, {2, 3, 5});
  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t j = 0; j < 3; ++j) {
      const morv_int solvent = i == 0 ? 1 : 4, solute = j == 0 ? 2 : j == 1 ? 3 : 5;
      const Out one = vpm02(s, 300.0, {solvent}, {solute});
      EXPECT_EQ(all.vbar[i + 2 * j], one.vbar[0]);
      EXPECT_EQ(all.dvbar[i + 2 * j], one.dvbar[0]);
    }
  // The solvents' saturated volumes are the engine's Rackett volumes.
  const Out w = vpm02(s, 300.0, {1}, {});
  EXPECT_EQ(w.vswork[0], all.vswork[0]);
  EXPECT_EQ(w.vswork[1], all.vswork[2]);
}

// Outside [2.0, 3.2] the reduced density is held at the limit (Vs follows as V*1/rho), so
// with constant characteristic volumes the result no longer depends on temperature.
TEST_F(BrelviOConnell, ReducedDensityLimits) {
  engine::set_answer(1);
  System s{"water", "methane"};
  struct Case {
    const char* what;
    double vstar;
    std::string line1, line2;
    std::pair<std::int64_t, std::int64_t> asked;
  };
  const Case cases[] = {
      {"below", 0.025, "      REDUCED DENSITY (=  1.48    ) BELOW CORRELATION LOWER LIMIT (=  2.00    )",
       "      PARTIAL MOLAR VOLUME EVALUATED AT LOWER LIMIT", {5, 4}},
      {"above", 0.060, "      REDUCED DENSITY (=  3.56    ) ABOVE CORRELATION UPPER LIMIT (=  3.20    )",
       "      PARTIAL MOLAR VOLUME EVALUATED AT UPPER LIMIT", {5, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.vstar(1) = c.vstar;
    engine::clear_log();
    const Out a = vpm02(s, 298.15, {1}, {2});
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], (std::vector<std::string>{line80(c.line1), line80(c.line2)}));
    EXPECT_EQ(asked(), (Asked{c.asked}));
    const Out b = vpm02(s, 310.0, {1}, {2});
    EXPECT_NEAR(a.vbar[0], b.vbar[0], 1e-15);
    EXPECT_EQ(a.dvbar[0], 0.0);
  }
  // rho exactly 3.2 is at the upper limit: the warning, and the unclamped result.
  const Out sat = vpm02(s, 298.15, {1}, {});
  s.vstar(1) = 3.2 * sat.vswork[0];
  ASSERT_EQ(s.vstar(1) / sat.vswork[0], 3.2);
  engine::clear_log();
  vpm02(s, 298.15, {1}, {2});
  EXPECT_EQ(asked(), (Asked{{5, 3}}));
  // The range-warning switch off: nothing asked.
  set_range_warnings(false);
  engine::clear_log();
  vpm02(s, 298.15, {1}, {2});
  EXPECT_TRUE(engine::log().gates.empty());
}

// KBRLIM 1 puts the branch bound where the two bulk-modulus branches meet
// (3.0784491983): the result is continuous there. Any other KBRLIM ends the first branch
// at 2.785, where the two differ by 6 %, and uses the second one at rho = 3.0.
TEST_F(BrelviOConnell, BulkModulusBranches) {
  System s{"n-hexane", "methane"};
  const double vs = vpm02(s, 300.0, {1}, {}).vswork[0];
  auto at = [&](double rho, morv_int kbrlim) {
    s.vstar(1) = rho * vs;
    return vpm02(s, 300.0, {1}, {2}, 1, kbrlim).vbar[0];
  };
  const double b1 = 3.0784491983;
  EXPECT_NEAR(at(b1 * (1 + 1e-9), 1) / at(b1 * (1 - 1e-9), 1), 1.0, 2e-6);
  EXPECT_GT(std::fabs(at(2.785 * (1 + 1e-9), 2) / at(2.785 * (1 - 1e-9), 2) - 1.0), 0.01);
  // At rho = 3.0 the two settings differ by the ratio of the two bulk moduli.
  EXPECT_NE(at(3.0, 1), at(3.0, 2));
  EXPECT_EQ(at(3.0, 2), at(3.0, 7));
  EXPECT_EQ(at(2.5, 1), at(2.5, 2));
}

// A characteristic volume at or below 1e-5 is 1e-5 without a slope.
TEST_F(BrelviOConnell, CharacteristicVolumeFloor) {
  System s{"water", "methane", "hydrogen"};
  s.vstar(2) = 1e-5;
  s.slope(2) = 0.0;
  s.vstar(3) = -0.5;
  s.slope(3) = 1e-4;  // V* = -0.5 + 1e-4 T: far below the floor
  const Out o = vpm02(s, 300.0, {1}, {2, 3});
  EXPECT_EQ(o.vbar[0], o.vbar[1]);
  EXPECT_EQ(o.dvbar[0], o.dvbar[1]);
}

// No checked flags: the first characteristic-volume element is tested at every call; the
// default stays in the caller's array, so the message comes again only when the caller
// puts the marker back. One header per call for both lists.
TEST_F(BrelviOConnell, MissingCharacteristicVolume) {
  engine::set_answer(1);
  set_range_warnings(false);  // the default is far from water's own characteristic volume
  System s{"water", "methane", "carbon dioxide"};
  s.vstar(1) = s.vstar(3) = marker();
  vpm02(s, 300.0, {1}, {2, 3});
  EXPECT_EQ(s.vstar(1), 0.0939446);
  EXPECT_EQ(s.vstar(3), 0.0939446);
  const auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0], (std::vector<std::string>{
                      line80("      PARTIAL MOLAR VOLUME MODEL VL1BROC HAS MISSING PARAMETERS:"),
                      line80("      VLBROC AND ITS DEFAULT VC (DATA SET   1) MISSING FOR COMPONENT "),
                      line80("      H2O     ")}));
  EXPECT_EQ(m[1], (std::vector<std::string>{line80("      VLBROC AND ITS DEFAULT VC (DATA SET   1) MISSING FOR COMPONENT "),
                                             line80("      CO2     ")}));
  EXPECT_EQ(asked(), (Asked{{1, 1}, {1, 2}}));
  engine::clear_log();
  vpm02(s, 300.0, {1}, {2, 3});
  EXPECT_TRUE(engine::log().gates.empty());
  s.vstar(2) = marker();
  vpm02(s, 300.0, {1}, {2, 3}, 0);  // the test runs whatever the calculation code
  EXPECT_EQ(asked(), (Asked{{1, 2}}));
  EXPECT_EQ(s.vstar(2), 0.0939446);
  // A refused message still substitutes the default.
  engine::set_answer(0);
  engine::clear_log();
  s.vstar(2) = marker();
  vpm02(s, 300.0, {1}, {2});
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(s.vstar(2), 0.0939446);
}

// Without solutes the solvents' data are still filled; without solvents nothing is
// called. A solvent without a saturated volume (no result, or no liquid) leaves its
// results untouched, as does a temperature that is not a number; code 0 evaluates
// nothing.
TEST_F(BrelviOConnell, EdgeCasesAndBadInput) {
  System s{"water", "methane"};
  const Out no_solutes = vpm02(s, 300.0, {1}, {});
  EXPECT_EQ(no_solutes.ksvwk[0], 1);
  EXPECT_GT(no_solutes.vswork[0], 0.016);
  EXPECT_GT(no_solutes.vswork[1], 0.0);
  const Out no_solvents = vpm02(s, 300.0, {}, {2});
  EXPECT_TRUE(no_solvents.vbar.empty());

  struct Case {
    const char* what;
    double t;
    double zerovl, pc;
  };
  const Case cases[] = {{"temperature not a number", kNaN, 0.0, 22.064e6},
                        {"negative temperature", -10.0, 0.0, 22.064e6},
                        {"no liquid (ZEROVL)", 300.0, 1.0, 22.064e6},
                        {"critical pressure of the wrong sign", 300.0, 0.0, -22.064e6}};
  for (const Case& c : cases) {
    FpTrapsOff guard;  // every case is bad input
    SCOPED_TRACE(c.what);
    s.zerovl[0] = c.zerovl;
    s.pc[0] = c.pc;
    const Out o = vpm02(s, c.t, {1}, {2});
    EXPECT_EQ(o.vbar[0], -7.0);
    EXPECT_EQ(o.dvbar[0], -7.0);
    EXPECT_EQ(o.ksvwk[0], 1);
  }
  s.zerovl[0] = 0.0;
  s.pc[0] = 22.064e6;
  const Out zero = vpm02(s, 300.0, {1}, {2}, 0);
  EXPECT_EQ(zero.vbar[0], -7.0);
  EXPECT_EQ(zero.vswork[0], -7.0);
  const Out two = vpm02(s, 300.0, {1}, {2}, 2), four = vpm02(s, 300.0, {1}, {2}, 4), three = vpm02(s, 300.0, {1}, {2});
  EXPECT_EQ(two.vbar[0], -7.0);
  EXPECT_EQ(two.dvbar[0], three.dvbar[0]);
  EXPECT_EQ(four.dvbar[0], three.dvbar[0]);
}

}  // namespace
}  // namespace morv::test
