// Steam-table routines of the reference engine (ZORCAL_ES15, ZORCAL_PSATWI,
// ZEB_LNVP_STEAM) on IAPWS-IF97.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/platform.h"

namespace morv::test {
namespace {

constexpr double kM = 18.015268;         // kg/kmol
constexpr double kRif97 = 461.526 * kM;  // J/(kmol K)
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double psat(double t) { return ZORCAL_PSATWI(&t); }

struct Steam {
  double h = -7, s = -7, v = -7, err = -7, dh = -7, ds = -7, p = -7, t = -7;
};

Steam es15(double t, double p, morv_int phase, morv_int kcalc = 3, morv_int ksat = 0, morv_int entropy = 1) {
  Steam o;
  const morv_int kdiag = 0, zero = 0;
  double scratch = 0.0;
  ZORCAL_ES15(&t, &p, &kdiag, &phase, &ksat, &zero, &zero, &kcalc, &entropy, &zero, &zero, &scratch, &o.h,
              &o.s, &o.v, &o.err, &scratch, &o.dh, &o.ds, &o.p, &o.t, &scratch, &zero);
  return o;
}

double ln_pref_term() { return FENDR_PPGLOB[2].r * std::log(FENDR_PPGLOB[0].r); }

class SteamRoutines : public Host {};

TEST_F(SteamRoutines, SaturationPressureMatchesTheIf97VerificationValues) {
  // IAPWS R7-97(2012), Table 35.
  EXPECT_NEAR(psat(300.0), 0.353658941e4, 1e-5);
  EXPECT_NEAR(psat(500.0), 0.263889776e7, 1e-2);
  EXPECT_NEAR(psat(600.0), 0.123443146e8, 1e-1);
  // Out of range: the bound's value; above the critical temperature the critical pressure.
  for (double t : {200.0, -1.0, kNaN}) {
    FpTrapsOff guard(std::isnan(t));  // not a number on purpose
    EXPECT_EQ(psat(t), psat(273.15));
  }
  EXPECT_NEAR(psat(700.0), 22.064e6, 1.0);
}

TEST_F(SteamRoutines, VaporizationEnthalpyAndEntropyAtTheNormalBoilingPoint) {
  // IAPWS-IF97 saturation at 373.1243 K, 101325 Pa: h' = 419.10, h'' = 2675.57 kJ/kg.
  const double t = 373.1243, p = 101325.0;
  const Steam liq = es15(t, p * (1 + 1e-9), 2), vap = es15(t, p * (1 - 1e-9), 1);
  EXPECT_EQ(liq.err, 0.0);
  EXPECT_EQ(vap.err, 0.0);
  EXPECT_NEAR((vap.h - liq.h) / kM, 2256.47e3, 1.0e3);
  // Regions 1 and 2 meet at saturation within the release's consistency limits.
  EXPECT_NEAR((vap.s - liq.s) * t, vap.h - liq.h, 2e-5 * (vap.h - liq.h));
  // The vapour departure is small and negative; the liquid's is minus the heat of
  // vaporization of the ideal gas, about -40.9 MJ/kmol.
  EXPECT_LT(vap.h, 0.0);
  EXPECT_GT(vap.h, -0.5e6);
  EXPECT_NEAR(liq.h, vap.h - 40.65e6, 0.05e6);
  EXPECT_NEAR(liq.v, 1.0435e-3 * kM, 1e-6 * kM);  // v' = 1.0435e-3 m3/kg
}

TEST_F(SteamRoutines, DeparturesVanishInTheDiluteVapour) {
  for (double t : {300.0, 500.0, 900.0}) {
    const Steam s = es15(t, 1.0, 1);
    EXPECT_NEAR(s.h, 0.0, 1e-3 * kRif97 * t);
    // Entropy relative to the ideal gas at 1 kPa, plus R ln Pref: -R ln(p/1 kPa) at 1 Pa.
    EXPECT_NEAR(s.s - ln_pref_term(), kRif97 * std::log(1000.0), 0.1);
    EXPECT_NEAR(s.v, kRif97 * t / 1.0, 1e-5 * kRif97 * t);
  }
}

TEST_F(SteamRoutines, DerivativesMatchCentralDifferences) {
  struct Row {
    double t, p;
    morv_int phase, ksat;
  };
  // Liquid and vapour in their own regions (1, 2, 3), and the saturation paths: a liquid
  // asked below, a vapour above the saturation pressure.
  for (const Row& r : {Row{300, 1e5, 2, 0}, Row{450, 5e6, 2, 0}, Row{640, 25e6, 2, 0}, Row{400, 1e5, 1, 0},
                       Row{700, 30e6, 1, 0}, Row{800, 1e6, 1, 0}, Row{400, 1e5, 2, 1}, Row{320, 1e5, 1, 0},
                       Row{550, 1e5, 2, 1}}) {
    SCOPED_TRACE(testing::Message() << r.t << " K " << r.p << " Pa phase " << r.phase);
    const Steam c = es15(r.t, r.p, r.phase, 3, r.ksat);
    const double dt = 1e-3;
    const Steam hi = es15(r.t + dt, r.p, r.phase, 1, r.ksat), lo = es15(r.t - dt, r.p, r.phase, 1, r.ksat);
    EXPECT_NEAR(c.dh, (hi.h - lo.h) / (2 * dt), 1e-5 * std::fabs(c.dh) + 1e-3);
    EXPECT_NEAR(c.ds, (hi.s - lo.s) / (2 * dt), 1e-5 * std::fabs(c.ds) + 1e-6);
  }
}

TEST_F(SteamRoutines, ErrorWordAndTheStateUsed) {
  const double psat400 = psat(400.0);
  struct Row {
    double t, p;
    morv_int phase, ksat;
    double err, t_used, p_used;
  };
  for (const Row& r : {
           Row{400, 1e6, 2, 0, 0, 400, 1e6},                 // in range
           Row{400, 1e4, 2, 0, 4, 400, psat400},             // liquid below saturation
           Row{400, 1e4, 2, 1, 0, 400, psat400},             //   silently, with ksat = 1
           Row{400, 1e6, 1, 0, 4, 400, psat400},             // vapour above saturation
           Row{250, 1e6, 2, 0, 1, 273.15, 1e6},              // too cold
           Row{1200, 1e6, 1, 0, 1, 1073.15, 1e6},            // too hot
           Row{kNaN, 1e6, 2, 0, 1, 273.15, 1e6},             // not a number
           Row{500, 2e8, 2, 0, 2, 500, 1e8},                 // pressure too high
           Row{500, -3.0, 1, 0, 2, 500, 1e-6},               // not positive
           Row{500, kNaN, 1, 0, 2, 500, 1e-6},               // not a number
           Row{400, 1e6, 3, 0, 8, 400, 1e6},                 // phase code: the stable phase
           Row{700, 1e6, 2, 0, 0, 700, 1e6},                 // above Tc: one fluid
           Row{200, -1.0, 7, 0, 11, 273.15, 1e-6},           // several at once
       }) {
    SCOPED_TRACE(testing::Message() << r.t << " K " << r.p << " Pa phase " << r.phase);
    FpTrapsOff guard(std::isnan(r.t) || std::isnan(r.p));  // not a number on purpose
    const Steam s = es15(r.t, r.p, r.phase, 3, r.ksat);
    EXPECT_EQ(s.err, r.err);
    EXPECT_EQ(s.t, r.t_used);
    EXPECT_NEAR(s.p, r.p_used, 1e-12 * r.p_used);
    EXPECT_TRUE(std::isfinite(s.h) && std::isfinite(s.s) && std::isfinite(s.v) && std::isfinite(s.dh) &&
                std::isfinite(s.ds));
  }
  // A clamped temperature: the value is constant below the range, so is its derivative.
  EXPECT_EQ(es15(250.0, 1e6, 2).dh, 0.0);
  EXPECT_EQ(es15(250.0, 1e6, 2).h, es15(273.15, 1e6, 2).h);
  // Stable phase of the phase code 3 at 400 K, 1 MPa: the liquid.
  EXPECT_EQ(es15(400, 1e6, 3).h, es15(400, 1e6, 2).h);
}

TEST_F(SteamRoutines, CalculationCodeAndEntropySwitch) {
  const Steam all = es15(400, 1e6, 2, 3);
  Steam o = es15(400, 1e6, 2, 1, 0, 0);
  EXPECT_EQ(o.h, all.h);
  EXPECT_EQ(o.s, -7);
  EXPECT_EQ(o.dh, -7);
  o = es15(400, 1e6, 2, 2);
  EXPECT_EQ(o.h, -7);
  EXPECT_EQ(o.v, -7);
  EXPECT_EQ(o.dh, all.dh);
  EXPECT_EQ(o.ds, all.ds);
  o = es15(400, 1e6, 2, 0);
  EXPECT_EQ(o.h, -7);
  EXPECT_EQ(o.dh, -7);
  EXPECT_EQ(o.err, 0.0);  // always written
  EXPECT_EQ(o.p, 1e6);
}

TEST_F(SteamRoutines, LnVapourPressure) {
  auto call = [](double t, morv_int kcalc, double& ln, double& d) {
    morv_int status = -9;
    ZEB_LNVP_STEAM(&t, &kcalc, &ln, &d, &status);
    return status;
  };
  double ln = 0, d = 0;
  for (double t : {273.15, 300.0, 373.1243, 500.0, 640.0}) {
    SCOPED_TRACE(t);
    ASSERT_EQ(call(t, 3, ln, d), 0);
    EXPECT_NEAR(ln, std::log(psat(t)), 1e-14 * std::fabs(ln) + 1e-14);
    double lp = 0, lm = 0, s = 0;
    call(t + 1e-4, 1, lp, s);
    call(t - 1e-4, 1, lm, s);
    if (t > 273.15) {
      EXPECT_NEAR(d, (lp - lm) / 2e-4, 1e-7 * d);
    }
  }
  // Outside the range: status 1 or 2 with a smooth extrapolation in 1/T.
  double lb = 0, db = 0, lo = 0, dlo = 0;
  call(273.15, 3, lb, db);
  EXPECT_EQ(call(263.15, 3, lo, dlo), 1);
  EXPECT_NEAR(lo, lb + db * 273.15 * 273.15 * (1 / 273.15 - 1 / 263.15), 1e-12);
  EXPECT_NEAR(dlo, db * std::pow(273.15 / 263.15, 2), 1e-12);
  double lc = 0, dc = 0;
  call(647.096, 3, lc, dc);
  EXPECT_EQ(call(647.096 + 1e-9, 3, lo, dlo), 2);
  EXPECT_NEAR(lo, lc, 1e-9);
  EXPECT_NEAR(dlo, dc, 1e-9);
  // No temperature to work with: status 3 and the outputs left alone.
  for (double t : {0.0, -10.0, kNaN, std::numeric_limits<double>::infinity()}) {
    FpTrapsOff guard;  // bad input
    double a = -5, b = -6;
    EXPECT_EQ(call(t, 3, a, b), 3);
    EXPECT_EQ(a, -5);
    EXPECT_EQ(b, -6);
  }
  // kcalc 2: the derivative only.
  double a = -5, b = -6;
  call(400.0, 2, a, b);
  EXPECT_EQ(a, -5);
  EXPECT_NE(b, -6);
}

}  // namespace
}  // namespace morv::test
