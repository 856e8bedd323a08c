// ZEB_LNVP_MAXBON, the reference engine's Maxwell-Bonnell vapour pressure: against
// Perry's vapour pressures of hydrocarbons taken as fractions, against the atmospheric
// equivalent temperature equations of ASTM D1160 (the same chart equations solved for
// the boiling point), the Watson-factor correction, the derivative, the bad inputs.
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
constexpr double kPaPerMmHg = 101325.0 / 760.0;

struct Out {
  double lnp, dlnp;
  morv_int status;
};

Out maxbon(double tb, double k, double t, morv_int kcalc = 3) {
  const double ccon[4] = {tb, 0.8, 0.0, 0.0};
  Out o{-7.0, -7.0, -1};
  ZEB_LNVP_MAXBON(ccon, &k, &t, &kcalc, &o.lnp, &o.dlnp, &o.status);
  return o;
}

double watson(double tb, double sg) { return std::cbrt(1.8 * tb) / sg; }

class MaxwellBonnellEngine : public Host {};

TEST_F(MaxwellBonnellEngine, HydrocarbonsAsFractionsFollowPerrysVapourPressures) {
  // TB (CRC) and SG (GPA 2145) of the databank; Perry's DIPPR 101 (Table 2-8) as the
  // measured curve. The correlation is within 3.5 % from 300 K to 540 K.
  for (const char* name : {"N-OCTANE", "N-DECANE", "TOLUENE"}) {
    const db::Component* c = db::find_component(name);
    ASSERT_NE(c, nullptr);
    const double k = watson(c->Tb_K, c->SG_60F);
    for (double t = 300.0; t <= 540.0; t += 20.0) {
      SCOPED_TRACE(testing::Message() << name << " T " << t);
      const Out o = maxbon(c->Tb_K, k, t);
      ASSERT_EQ(o.status, 0);
      EXPECT_NEAR(o.lnp, std::log(db::dippr_eval(c->psat_Pa, t, c->Tc_K)), 0.035);
    }
  }
}

// ASTM D1160 atmospheric equivalent temperature (K) of a fraction of Watson factor 12
// boiling at T (K) under P (mmHg).
double aet(double t, double p_mmhg) {
  const double l = std::log10(p_mmhg);
  const double a = p_mmhg >= 2.0 ? (5.994296 - 0.972546 * l) / (2663.129 - 95.76 * l)
                                 : (6.761560 - 0.987672 * l) / (3000.538 - 43.0 * l);
  return 748.1 * a / (1.0 / t + 0.3861 * a - 0.00051606);
}

TEST_F(MaxwellBonnellEngine, AtWatsonTwelveTheBoilingPointComesBackFromTheAetEquation) {
  // Pressures from 0.05 mmHg to 500 mmHg, in both low-pressure branches.
  for (double tb : {400.0, 550.0, 700.0}) {
    for (double ratio : {0.55, 0.62, 0.75, 0.9, 0.97}) {
      const double t = ratio * tb;
      const Out o = maxbon(tb, 12.0, t);
      ASSERT_EQ(o.status, 0);
      const double p = std::exp(o.lnp) / kPaPerMmHg;
      // The ASTM equations end at 760 mmHg and change form at 2 mmHg, where the chart
      // equations change at X = 0.0022 (1.5 mmHg).
      if (p > 700.0 || (p > 1.4 && p < 2.2)) continue;
      SCOPED_TRACE(testing::Message() << "TB " << tb << " T " << t << " P " << p << " mmHg");
      EXPECT_NEAR(aet(t, p), tb, 1e-9 * tb);
    }
  }
}

TEST_F(MaxwellBonnellEngine, AtTheBoilingPointThePressureIsOneAtmosphere) {
  for (double tb : {300.0, 420.0, 600.0}) {
    for (double k : {10.0, 12.0, 13.0}) {
      SCOPED_TRACE(testing::Message() << tb << " " << k);
      // 762.97 mmHg by the middle branch at X = 1/748.1 (the equations' own rounding).
      EXPECT_NEAR(maxbon(tb, k, tb).lnp, std::log(101325.0), 0.004);
    }
  }
}

TEST_F(MaxwellBonnellEngine, WatsonCorrectionShiftsTheBoilingPointOfTheKTwelveCurve) {
  // P(T; Tb, K) = P(T; Tb', 12) with Tb' = Tb - 2.5 f (K - 12) log10(P/760) (R), f from Tb.
  struct Row {
    double tb, f;
  };
  for (const Row& r : {Row{350.0, 0.0}, Row{420.0, (1.8 * 420.0 - 659.7) / 200.0}, Row{550.0, 1.0}}) {
    for (double k : {10.5, 12.8}) {
      for (double ratio : {0.7, 0.85, 1.15}) {
        SCOPED_TRACE(testing::Message() << r.tb << " " << k << " " << ratio);
        const double t = ratio * r.tb;
        const Out o = maxbon(r.tb, k, t);
        const double log_p = o.lnp / std::log(10.0) - std::log10(kPaPerMmHg);
        const double tb12 = r.tb - 2.5 * r.f * (k - 12.0) * (log_p - std::log10(760.0)) / 1.8;
        EXPECT_NEAR(o.lnp, maxbon(tb12, 12.0, t).lnp, 1e-10);
        if (r.f == 0.0) {
          EXPECT_EQ(o.lnp, maxbon(r.tb, 12.0, t).lnp);
        }
      }
    }
  }
}

TEST_F(MaxwellBonnellEngine, WatsonFactorMovesTheCurveTheRightWay) {
  // A paraffinic fraction (K above 12) has the steeper curve: lower vapour pressure below
  // its boiling point, higher above it.
  const double tb = 500.0;
  EXPECT_LT(maxbon(tb, 12.8, 400.0).lnp, maxbon(tb, 12.0, 400.0).lnp);
  EXPECT_GT(maxbon(tb, 12.8, 580.0).lnp, maxbon(tb, 12.0, 580.0).lnp);
}

TEST_F(MaxwellBonnellEngine, DerivativeMatchesCentralDifferences) {
  for (double tb : {350.0, 447.25, 600.0}) {
    for (double k : {11.0, 12.0, 12.7}) {
      for (double ratio : {0.6, 0.8, 0.95, 1.2, 1.5}) {
        const double t = ratio * tb;
        SCOPED_TRACE(testing::Message() << tb << " " << k << " " << t);
        const Out o = maxbon(tb, k, t);
        const double fd = checks::central([&](double x) { return maxbon(tb, k, x).lnp; }, t, 1e-3);
        EXPECT_NEAR(o.dlnp, fd, 2e-7 * std::fabs(fd));
        EXPECT_GT(o.dlnp, 0.0);
      }
    }
  }
}

TEST_F(MaxwellBonnellEngine, CalculationCodeSelectsTheOutputs) {
  const Out both = maxbon(450.0, 12.0, 400.0, 3);
  const Out v = maxbon(450.0, 12.0, 400.0, 1);
  const Out d = maxbon(450.0, 12.0, 400.0, 2);
  const Out none = maxbon(450.0, 12.0, 400.0, 0);
  EXPECT_EQ(v.lnp, both.lnp);
  EXPECT_EQ(v.dlnp, -7.0);
  EXPECT_EQ(d.lnp, -7.0);
  EXPECT_EQ(d.dlnp, both.dlnp);
  EXPECT_EQ(none.lnp, -7.0);
  EXPECT_EQ(none.dlnp, -7.0);
  EXPECT_EQ(none.status, 0);
}

TEST_F(MaxwellBonnellEngine, BadInputReportsAStatusAndLeavesTheOutputs) {
  struct Row {
    double tb, k, t;
  };
  for (const Row& r : {Row{0.0, 12.0, 300.0}, Row{-400.0, 12.0, 300.0}, Row{kNaN, 12.0, 300.0},
                       Row{450.0, 12.0, 0.0}, Row{450.0, 12.0, -5.0}, Row{450.0, 12.0, kNaN},
                       Row{450.0, kNaN, 300.0}, Row{450.0, 12.0, 450.0 / 20.0}, Row{2000.0, 12.0, 300.0},
                       Row{450.0, 12.0, std::numeric_limits<double>::infinity()}}) {
    SCOPED_TRACE(testing::Message() << r.tb << " " << r.k << " " << r.t);
    FpTrapsOff guard;  // every row is bad input
    const Out o = maxbon(r.tb, r.k, r.t);
    EXPECT_NE(o.status, 0);
    EXPECT_EQ(o.lnp, -7.0);
    EXPECT_EQ(o.dlnp, -7.0);
  }
  // Very hot: still a finite value (the caller bounds it).
  const Out hot = maxbon(450.0, 12.0, 1e5);
  EXPECT_EQ(hot.status, 0);
  EXPECT_TRUE(std::isfinite(hot.lnp) && std::isfinite(hot.dlnp));
}

}  // namespace
}  // namespace morv::test
