// ZORCAL_VLDS1 and ZORCAL_HLDS1, the reference engine's PPDS liquid density (as a volume)
// and liquid heat-capacity integral: water against the steam tables, the Rackett form
// against DIPPR 105, derivatives against central differences, the integral against
// quadrature across the limits, the critical point and bad input.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "correlation_checks.h"
#include "engine/databank/databank.h"
#include "engine/steam/if97.h"
#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/platform.h"

namespace morv::test {
namespace {

namespace db = morv::engine::databank;
namespace if97 = morv::engine::if97;

constexpr double kMw = 18.015268;  // water, kg/kmol (IAPWS)
constexpr double kTc = 647.096;    // water, K
constexpr double kVc = kMw / 322.0;

// Water, PPDS coefficients as quoted from the VDI Heat Atlas (2nd ed., D3.1). The
// reference values below are IAPWS-IF97's, so the checks stand on the steam tables.
constexpr std::array<double, 6> kWaterDensity = {1094.0233, -1813.2295, 3863.9557, -2479.8130, 273.16, 647.096};
constexpr std::array<double, 8> kWaterCp = {0.2399, 12.8647, -33.6392, 104.7686, -155.4709, 92.3726, 273.16, 640.0};

struct Vol {
  double v, dv;
};
struct Int {
  double h, cp;
};

class Ppds : public Host {
 protected:
  static Vol volume(morv_int neq, const double* c, double T, double tc = kTc, double vc = kVc, double m = kMw,
                    morv_int kcalc = 3) {
    const morv_int k = 1, kdiag = 0;
    const Ident id("H2O");
    Vol r{-7.0, -7.0};
    ZORCAL_VLDS1(&neq, &T, c, &tc, &vc, &m, id.w, &r.v, &r.dv, &k, &kcalc, &kdiag);
    return r;
  }
  static Int integral(const double* c, double t1, double t2, double tc = kTc, morv_int kcalc = 3) {
    const morv_int k = 1, ieqn = 301, kdiag = 0;
    const Ident id("H2O");
    Int r{-7.0, -7.0};
    ZORCAL_HLDS1(&t1, &t2, &k, c, &tc, id.w, &ieqn, &kcalc, &kdiag, &r.h, &r.cp);
    return r;
  }
  // Saturated liquid just above its vapour pressure.
  static if97::State liquid(double T) { return if97::state(T, if97::psat(T) + 1.0e5, if97::Phase::liquid); }
};

// ---------------------------------------------------------------------------------------
// Water against IAPWS-IF97.

TEST_F(Ppds, WaterDensityAgainstTheSteamTables) {
  struct Case {
    double T, tol;
  };
  // The set deviates most near the triple point (0.6 %); elsewhere within 0.25 %.
  for (const Case& c : {Case{275.0, 0.006}, Case{298.15, 0.0025}, Case{350.0, 0.0025}, Case{400.0, 0.0025},
                        Case{450.0, 0.0025}, Case{500.0, 0.0025}, Case{550.0, 0.0025}, Case{600.0, 0.0025}}) {
    SCOPED_TRACE(c.T);
    EXPECT_NEAR(kMw / volume(301, kWaterDensity.data(), c.T).v / liquid(c.T).rho, 1.0, c.tol);
  }
  const Vol v = volume(301, kWaterDensity.data(), 298.15);  // the worked example
  EXPECT_NEAR(v.v, 0.0180646, 1e-7);
}

TEST_F(Ppds, WaterHeatCapacityAgainstTheSteamTables) {
  const double tref = 298.15;
  const double href = liquid(tref).h;
  for (double T : {275.0, 300.0, 350.0, 400.0, 450.0, 500.0}) {
    SCOPED_TRACE(T);
    const Int r = integral(kWaterCp.data(), T, tref);
    const if97::State s = liquid(T);
    EXPECT_NEAR(r.cp / (s.cp * kMw), 1.0, 0.002);
    EXPECT_NEAR(r.h / ((s.h - href) * kMw), 1.0, 0.002);
  }
  EXPECT_NEAR(integral(kWaterCp.data(), tref, tref).cp, 75388.1, 0.5);  // the worked example
}

// ---------------------------------------------------------------------------------------
// ZORCAL_HLDS1: integral, limits, derivative.

// The integral is that of the returned heat capacity, including below Tmin and above
// min(Tmax, 0.99 Tc) where Cp is continued linearly; dH/dT1 is CP; CP is continuous at
// both limits and linear beyond them.
TEST_F(Ppds, IntegralIsThatOfItsHeatCapacity) {
  const double* c = kWaterCp.data();
  const double a = 200.0, b = 700.0;
  const Int r = integral(c, b, a);
  const double q = checks::simpson([&](double t) { return integral(c, t, t).cp; }, a, b, 20000);
  EXPECT_NEAR(r.h, q, 1e-8 * std::fabs(q));
  EXPECT_NEAR(integral(c, a, b).h, -r.h, 1e-12 * std::fabs(r.h));
  for (double T : {230.0, 273.16, 300.0, 500.0, 640.0, 690.0}) {
    SCOPED_TRACE(T);
    const double dh = checks::central([&](double t) { return integral(c, t, a).h; }, T, 1e-3);
    EXPECT_NEAR(dh, integral(c, T, a).cp, 1e-7 * dh);
  }
  const double hi = 640.0;  // min(Tmax = 640, 0.99 Tc = 640.6)
  for (double tb : {273.16, hi}) {
    SCOPED_TRACE(tb);
    const double below = integral(c, tb - 1e-7, a).cp, above = integral(c, tb + 1e-7, a).cp;
    EXPECT_NEAR(below, above, 1e-6 * above);
    const double dir = tb == hi ? 1.0 : -1.0;
    const double slope = checks::central([&](double t) { return integral(c, t, a).cp; }, tb, 1e-4);
    const double c1 = integral(c, tb + dir * 10.0, a).cp, c2 = integral(c, tb + dir * 30.0, a).cp;
    EXPECT_NEAR((c2 - c1) / (20.0 * dir), slope, 2e-3 * std::fabs(slope));  // linear, slope of the limit
  }
}

// A missing Tmin is no lower limit (as a limit below every temperature used); a missing
// Tmax leaves 0.99 Tc as the upper end of the equation (as any Tmax above it does).
TEST_F(Ppds, MissingLimits) {
  std::array<double, 8> open = kWaterCp, wide = kWaterCp;
  open[6] = marker();
  open[7] = marker();
  wide[6] = 100.0;
  wide[7] = 2000.0;
  for (double T : {150.0, 250.0, 400.0, 640.5, 660.0}) {
    SCOPED_TRACE(T);
    const Int a = integral(open.data(), T, 298.15), b = integral(wide.data(), T, 298.15);
    EXPECT_EQ(a.cp, b.cp);
    EXPECT_NEAR(a.h, b.h, 1e-9 * std::fabs(b.h));
  }
}

TEST_F(Ppds, HeatCapacityCodesAndNoResult) {
  const double m = marker();
  const Int both = integral(kWaterCp.data(), 350.0, 300.0);
  const Int h_only = integral(kWaterCp.data(), 350.0, 300.0, kTc, 1);
  const Int cp_only = integral(kWaterCp.data(), 350.0, 300.0, kTc, 2);
  EXPECT_EQ(h_only.h, both.h);
  EXPECT_EQ(h_only.cp, -7.0);
  EXPECT_EQ(cp_only.h, -7.0);
  EXPECT_EQ(cp_only.cp, both.cp);
  std::array<double, 8> no_first = kWaterCp;
  no_first[0] = m;
  struct Case {
    const char* what;
    const double* c;
    double t1, t2, tc;
  };
  const Case cases[] = {
      {"A missing", no_first.data(), 350.0, 300.0, kTc},
      {"TC missing", kWaterCp.data(), 350.0, 300.0, m},
      {"TC zero", kWaterCp.data(), 350.0, 300.0, 0.0},
      {"T1 = 0", kWaterCp.data(), 0.0, 300.0, kTc},
      {"T2 NaN", kWaterCp.data(), 350.0, std::numeric_limits<double>::quiet_NaN(), kTc},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    FpTrapsOff guard;  // every case is bad input
    const Int r = integral(k.c, k.t1, k.t2, k.tc);
    EXPECT_EQ(r.h, m);
    EXPECT_EQ(r.cp, 0.0);
  }
}

// ---------------------------------------------------------------------------------------
// ZORCAL_VLDS1: derivative, the Rackett form, the critical point, bad input.

TEST_F(Ppds, VolumeDerivativesMatchCentralDifferences) {
  const db::Component& p = *db::find_component("propane");
  const db::DipprCoeffs& d = p.rho_liq_kmol_m3;
  const std::array<double, 5> rackett = {d.C1, d.C2, d.C3, d.C4, d.Tmin_K};
  for (double tr : {0.2, 0.45, 0.7, 0.9, 0.98}) {
    SCOPED_TRACE(tr);
    const double T = tr * kTc;
    const double cd = checks::central([&](double t) { return volume(301, kWaterDensity.data(), t).v; }, T, 1e-3);
    EXPECT_NEAR(volume(301, kWaterDensity.data(), T).dv, cd, 1e-6 * std::fabs(cd));
    const double Tp = tr * d.C3;
    const double cdp = checks::central([&](double t) { return volume(302, rackett.data(), t).v; }, Tp, 1e-4);
    EXPECT_NEAR(volume(302, rackett.data(), Tp).dv, cdp, 1e-6 * std::fabs(cdp));
  }
}

// The Rackett form with a DIPPR 105 set is the inverse of the DIPPR 105 density (the
// same equation), here for propane, Perry's 8th ed. Table 2-32 through the databank.
TEST_F(Ppds, RackettFormIsTheInverseOfDippr105) {
  const db::Component& p = *db::find_component("propane");
  const db::DipprCoeffs& d = p.rho_liq_kmol_m3;
  const std::array<double, 5> rackett = {d.C1, d.C2, d.C3, d.C4, d.Tmin_K};
  for (double T : {90.0, 200.0, 300.0, 360.0}) {
    SCOPED_TRACE(T);
    EXPECT_NEAR(volume(302, rackett.data(), T).v * db::dippr_eval(d, T, p.Tc_K), 1.0, 1e-13);
    EXPECT_EQ(volume(399, rackett.data(), T).v, volume(302, rackett.data(), T).v);
  }
  // At and above C: the critical volume B/A, zero derivative.
  for (double T : {d.C3, d.C3 + 50.0}) {
    const Vol v = volume(302, rackett.data(), T);
    EXPECT_EQ(v.v, d.C2 / d.C1);
    EXPECT_EQ(v.dv, 0.0);
  }
}

TEST_F(Ppds, DensityEquationAtAndAboveTc) {
  for (double T : {kTc, kTc + 100.0}) {
    const Vol v = volume(301, kWaterDensity.data(), T);
    EXPECT_NEAR(v.v, kVc, 1e-15);
    EXPECT_EQ(v.dv, 0.0);
  }
  // Continuous as T -> Tc from below (t^0.35 approaches 0 slowly).
  EXPECT_NEAR(volume(301, kWaterDensity.data(), kTc * (1 - 1e-14)).v, kVc, 1e-3 * kVc);
}

TEST_F(Ppds, VolumeCodesAndNoResult) {
  const double m = marker();
  const Vol full = volume(301, kWaterDensity.data(), 350.0);
  EXPECT_EQ(volume(301, kWaterDensity.data(), 350.0, kTc, kVc, kMw, 1).dv, -7.0);
  EXPECT_EQ(volume(301, kWaterDensity.data(), 350.0, kTc, kVc, kMw, 2).v, -7.0);
  EXPECT_EQ(volume(301, kWaterDensity.data(), 350.0, kTc, kVc, kMw, 2).dv, full.dv);
  std::array<double, 6> no_first = kWaterDensity;
  no_first[0] = m;
  const std::array<double, 5> bad_rackett = {1.3757, m, 369.83, 0.29359, 85.47};
  struct Case {
    const char* what;
    morv_int neq;
    const double* c;
    double T, tc, vc, mw;
  };
  const Case cases[] = {
      {"equation 401", 401, kWaterDensity.data(), 350.0, kTc, kVc, kMw},
      {"equation 299", 299, kWaterDensity.data(), 350.0, kTc, kVc, kMw},
      {"A missing", 301, no_first.data(), 350.0, kTc, kVc, kMw},
      {"molar mass missing", 301, kWaterDensity.data(), 350.0, kTc, kVc, m},
      {"VC zero", 301, kWaterDensity.data(), 350.0, kTc, 0.0, kMw},
      {"TC missing", 301, kWaterDensity.data(), 350.0, m, kVc, kMw},
      {"T = 0", 301, kWaterDensity.data(), 0.0, kTc, kVc, kMw},
      {"T NaN", 301, kWaterDensity.data(), std::numeric_limits<double>::quiet_NaN(), kTc, kVc, kMw},
      {"Rackett form with B missing", 302, bad_rackett.data(), 300.0, kTc, kVc, kMw},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    FpTrapsOff guard;  // every case is bad input
    const Vol v = volume(k.neq, k.c, k.T, k.tc, k.vc, k.mw);
    EXPECT_EQ(v.v, m);
    EXPECT_EQ(v.dv, 0.0);
  }
}

}  // namespace
}  // namespace morv::test
