// ZORCAL_DIPRTL, ZORCAL_DIPREQ and ZORCAL_HRFLQD, the reference engine's DIPPR equations:
// values against the databank's own evaluator, derivatives against central differences,
// the heat-capacity integral against quadrature and the steam tables, the behaviour at
// the limits and the critical point, and the status words of bad input.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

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

constexpr double kMwWater = 18.015268;  // kg/kmol, IAPWS

using Coef = std::array<double, 7>;

struct Eq {
  double y, dy, status;
};

struct Int {
  double h, cp;
};

class Dippr : public Host {
 protected:
  static Eq eq(morv_int form, const Coef& c, double T, morv_int iout = 0, double tu = 0.0, morv_int kcalc = 3) {
    const morv_int k = 1;
    Eq e{-7.0, -7.0, -7.0};
    ZORCAL_DIPREQ(&form, &iout, c.data(), &T, &tu, &k, &kcalc, &e.y, &e.dy, &e.status);
    return e;
  }
  static Int integral(morv_int form, const Coef& c, double t1, double t2, double tc, bool lval = true,
                      bool lder = true) {
    const morv_int k = 1, ieqn = form + 99, kdiag = 0;
    const morv_logical v = lval ? -1 : 0, d = lder ? -1 : 0;
    const Ident id("TEST");
    Int r{-7.0, -7.0};
    ZORCAL_HRFLQD(&t1, &t2, &k, c.data(), &form, &ieqn, &v, &d, &kdiag, &tc, id.w, &r.h, &r.cp);
    return r;
  }
  static Coef of(const db::DipprCoeffs& d) { return {d.C1, d.C2, d.C3, d.C4, d.C5, d.Tmin_K, d.Tmax_K}; }
  static morv_int form_of(const db::DipprCoeffs& d) { return d.eq - 99; }
};

// Sets of every form, for the identities: the databank's, and for the forms it does not
// hold, sets of typical magnitude (102: a vapour viscosity, Pa s; 103, 104, 115: shapes
// of their usual properties; 116: a water-like saturated density, kmol/m3, Tc 647.096 K).
struct FormCase {
  const char* what;
  morv_int form;
  Coef c;
  double tc;  // for the reduced forms; also COEF(7) for DIPREQ
};

std::vector<FormCase> form_cases() {
  const db::Component& w = *db::find_component("water");
  const db::Component& p = *db::find_component("propane");
  const db::Component& h = *db::find_component("n-hexane");
  auto coef = [](const db::DipprCoeffs& d) { return Coef{d.C1, d.C2, d.C3, d.C4, d.C5, d.Tmin_K, d.Tmax_K}; };
  return {
      {"100 water liquid Cp", 1, coef(w.cp_liq_J_kmolK), w.Tc_K},
      {"101 n-hexane vapour pressure", 2, coef(h.psat_Pa), h.Tc_K},
      {"102 vapour viscosity", 3, {5.2546e-7, 0.59006, 105.67, 0.0, 0.0, 90.69, 1000.0}, 0.0},
      {"103", 4, {1.5, 2.0, 300.0, 1.2, 0.0, 200.0, 600.0}, 0.0},
      {"104 second virial", 5, {0.0452, -21.3, -1.6e6, 3.1e17, -2.2e19, 300.0, 1000.0}, 0.0},
      {"105 propane liquid density", 6, coef(p.rho_liq_kmol_m3), p.Tc_K},
      {"106 water heat of vaporization", 7, coef(w.hvap_J_kmol), w.Tc_K},
      {"107 propane ideal-gas Cp", 8, coef(p.cp_ig_J_kmolK), p.Tc_K},
      {"114 propane liquid Cp", 15, coef(p.cp_liq_J_kmolK), p.Tc_K},
      {"115", 16, {30.0, -3000.0, -2.0, 1.0e-6, 1.0e4, 150.0, 500.0}, 0.0},
      {"116 water-like density", 17, {17.863, 58.606, -95.396, 213.89, -141.26, 273.16, 647.096}, 647.096},
  };
}

// ---------------------------------------------------------------------------------------
// ZORCAL_DIPREQ and ZORCAL_DIPRTL.

// The databank's DIPPR sets (Perry's 8th ed.) give through ZORCAL_DIPREQ the values of the
// databank's own evaluator (another implementation of the same DIPPR 801 equations).
TEST_F(Dippr, ValuesMatchTheDatabankEvaluator) {
  for (const char* name : {"water", "propane", "n-hexane", "nitrogen", "methanol", "hydrogen sulfide"}) {
    const db::Component& k = *db::find_component(name);
    for (const db::DipprCoeffs* d : {&k.psat_Pa, &k.rho_liq_kmol_m3, &k.cp_liq_J_kmolK, &k.hvap_J_kmol, &k.cp_ig_J_kmolK}) {
      Coef c = of(*d);
      c[6] = k.Tc_K;  // the reduced forms take Tc from element 7
      for (double f : {0.05, 0.3, 0.6, 0.9}) {
        const double T = d->Tmin_K + f * (std::fmin(d->Tmax_K, k.Tc_K) - d->Tmin_K);
        SCOPED_TRACE(std::string(name) + " eq " + std::to_string(d->eq) + " T=" + std::to_string(T));
        const Eq e = eq(form_of(*d), c, T);
        EXPECT_EQ(e.status, 0.0);
        EXPECT_NEAR(e.y, db::dippr_eval(*d, T, k.Tc_K), 1e-12 * std::fabs(e.y));
      }
    }
  }
}

TEST_F(Dippr, DerivativesMatchCentralDifferences) {
  for (const FormCase& fc : form_cases()) {
    Coef c = fc.c;
    if (fc.tc > 0.0 && (fc.form == 7 || fc.form == 15 || fc.form == 17)) c[6] = fc.tc;
    const double lo = c[5], hi = c[6];
    for (double f : {0.02, 0.25, 0.5, 0.75, 0.98}) {
      const double T = lo + f * (hi - lo);
      SCOPED_TRACE(std::string(fc.what) + " T=" + std::to_string(T));
      const Eq e = eq(fc.form, c, T);
      ASSERT_EQ(e.status, 0.0);
      const double h = 1e-4 * std::fmin(T, hi - T + 1e-3);
      const double cd = checks::central([&](double t) { return eq(fc.form, c, t).y; }, T, h);
      EXPECT_NEAR(e.dy, cd, 2e-6 * std::fabs(cd) + 1e-12 * std::fabs(e.y));
    }
  }
}

// The reduced forms at and above their critical temperature.
TEST_F(Dippr, AtAndAboveTheCriticalTemperature) {
  const Coef rho = of(db::find_component("propane")->rho_liq_kmol_m3);  // 105, C3 = Tc
  const Coef hv = of(db::find_component("water")->hvap_J_kmol);          // 106, Tc = COEF(7)
  Coef cp = of(db::find_component("propane")->cp_liq_J_kmolK);           // 114
  cp[6] = 369.83;
  const Coef d116 = {17.863, 58.606, -95.396, 213.89, -141.26, 273.16, 647.096};
  struct Case {
    const char* what;
    morv_int form;
    Coef c;
    double T;
    double y, status;
  };
  const Case cases[] = {
      {"105 at C3", 6, rho, rho[2], rho[0] / rho[1], 0.0},
      {"105 above C3", 6, rho, 400.0, rho[0] / rho[1], 0.0},
      {"106 at Tc", 7, hv, hv[6], 0.0, 0.0},
      {"106 above Tc", 7, hv, 700.0, 0.0, 0.0},
      {"116 above Tc", 17, d116, 700.0, d116[0], 0.0},
      {"114 at Tc: no value", 15, cp, 369.83, marker(), 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Eq e = eq(c.form, c.c, c.T);
    EXPECT_EQ(e.y, c.y);
    EXPECT_EQ(e.dy, 0.0);
    EXPECT_EQ(e.status, c.status);
  }
}

// IOUT nonzero: the property is held at the clamped temperature, with a zero derivative.
TEST_F(Dippr, HeldAtTheClampedTemperature) {
  const Coef c = of(db::find_component("n-hexane")->psat_Pa);
  const Eq at = eq(2, c, c[6]);
  const Eq held = eq(2, c, 600.0, 1, c[6]);
  EXPECT_EQ(held.y, at.y);
  EXPECT_EQ(held.dy, 0.0);
  EXPECT_EQ(held.status, 0.0);
  const Eq kc1 = eq(2, c, 400.0, 0, 0.0, 1);
  EXPECT_EQ(kc1.dy, -7.0);  // not requested: untouched
  const Eq kc2 = eq(2, c, 400.0, 0, 0.0, 2);
  EXPECT_EQ(kc2.y, -7.0);
}

TEST_F(Dippr, StatusOfBadInput) {
  const double m = marker();
  const Coef good = of(db::find_component("propane")->rho_liq_kmol_m3);
  Coef no_first = good;
  no_first[0] = m;
  Coef no_b = good;
  no_b[1] = m;  // counts as 0: A / 0^(...) is not finite
  Coef no_tc = of(db::find_component("water")->hvap_J_kmol);
  no_tc[6] = m;
  struct Case {
    const char* what;
    morv_int form;
    Coef c;
    double T;
    double status;
  };
  const Case cases[] = {
      {"form 9 names no equation", 9, good, 300.0, 1.0},
      {"form 0", 0, good, 300.0, 1.0},
      {"form 117", 18, good, 300.0, 1.0},
      {"C1 missing", 6, no_first, 300.0, 2.0},
      {"T = 0", 6, good, 0.0, 3.0},
      {"T NaN", 6, good, std::numeric_limits<double>::quiet_NaN(), 3.0},
      {"105 with B missing", 6, no_b, 300.0, 4.0},
      {"106 without Tc", 7, no_tc, 300.0, 4.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FpTrapsOff guard;  // every case is bad input
    const Eq e = eq(c.form, c.c, c.T);
    EXPECT_EQ(e.status, c.status);
    EXPECT_EQ(e.y, m);
    EXPECT_EQ(e.dy, 0.0);
  }
}

TEST_F(Dippr, TemperatureLimits) {
  const double m = marker();
  Coef c = of(db::find_component("benzene")->rho_liq_kmol_m3);
  const morv_int form = 6;
  double tmin = -1, tmax = -1;
  ZORCAL_DIPRTL(&form, c.data(), &tmin, &tmax);
  EXPECT_EQ(tmin, c[5]);
  EXPECT_EQ(tmax, c[6]);
  c[5] = m;
  c[6] = m;
  ZORCAL_DIPRTL(&form, c.data(), &tmin, &tmax);
  EXPECT_EQ(tmin, 0.0);  // no lower limit
  EXPECT_EQ(tmax, m);    // no upper limit
}

// ---------------------------------------------------------------------------------------
// ZORCAL_HRFLQD.

// Water, DIPPR 100 of Perry's 8th ed. Table 2-153, against IAPWS-IF97 region 1 on the
// 1 MPa isobar (liquid up to 453 K): the heat capacity within 0.4 % and the enthalpy
// rise from 298.15 K within 0.3 %, from near the triple point to 450 K.
TEST_F(Dippr, WaterLiquidHeatCapacityAgainstTheSteamTables) {
  const Coef c = of(db::find_component("water")->cp_liq_J_kmolK);
  const double p = 1.0e6, tref = 298.15;
  const double href = if97::region1(tref, p).h;
  for (double T : {275.0, 298.15, 330.0, 373.15, 420.0, 450.0}) {
    SCOPED_TRACE(T);
    const Int r = integral(1, c, T, tref, 647.096);
    const if97::State s = if97::region1(T, p);
    EXPECT_NEAR(r.cp / (s.cp * kMwWater), 1.0, 0.004);
    if (T != tref) {
      EXPECT_NEAR(r.h / ((s.h - href) * kMwWater), 1.0, 0.003);
    }
  }
}

// The worked example of the header.
TEST_F(Dippr, WorkedExample) {
  const Coef c = of(db::find_component("water")->cp_liq_J_kmolK);
  const Int r = integral(1, c, 373.15, 298.15, 647.096);
  EXPECT_NEAR(r.h, 5.6591e6, 1e3);
  EXPECT_NEAR(integral(1, c, 298.15, 298.15, 647.096).cp, 75384.2, 0.5);
}

// The integral is that of the returned heat capacity, across both limits (linear
// continuation outside): Simpson quadrature of CP(T) reproduces H, H is antisymmetric,
// and its derivative in T1 is CP.
TEST_F(Dippr, IntegralIsThatOfItsHeatCapacity) {
  for (const FormCase& fc : form_cases()) {
    const Coef& c = fc.c;
    const double tc = fc.tc;
    const bool reduced = fc.form == 7 || fc.form == 15 || fc.form == 17;
    const double hi = reduced ? std::fmin(c[6], 0.99 * tc) : fc.form == 6 ? std::fmin(c[6], 0.99 * c[2]) : c[6];
    const double a = 0.7 * c[5], b = hi + 0.3 * (tc > 0.0 ? tc - hi + 20.0 : 100.0);
    SCOPED_TRACE(std::string(fc.what) + " from " + std::to_string(a) + " to " + std::to_string(b));
    const Int r = integral(fc.form, c, b, a, tc);
    ASSERT_NE(r.h, marker());
    const double q = checks::simpson([&](double t) { return integral(fc.form, c, t, t, tc).cp; }, a, b, 20000);
    EXPECT_NEAR(r.h, q, 1e-8 * std::fabs(q) + 1e-10);
    EXPECT_NEAR(integral(fc.form, c, a, b, tc).h, -r.h, 1e-12 * std::fabs(r.h));
    for (double T : {a + 1.0, c[5], 0.5 * (c[5] + hi), hi, b - 1.0}) {
      const double dh = checks::central([&](double t) { return integral(fc.form, c, t, a, tc).h; }, T, 1e-3);
      const double cp = integral(fc.form, c, T, a, tc).cp;
      EXPECT_NEAR(dh, cp, 1e-6 * std::fabs(cp) + 1e-9);
    }
  }
}

// Continuity of the heat capacity and of its slope at the limits.
TEST_F(Dippr, HeatCapacityContinuousAtTheLimits) {
  const Coef c = of(db::find_component("propane")->cp_liq_J_kmolK);
  const double tc = 369.83;
  for (double tb : {c[5], c[6]}) {
    SCOPED_TRACE(tb);
    const double below = integral(15, c, tb - 1e-7, 200.0, tc).cp, above = integral(15, c, tb + 1e-7, 200.0, tc).cp;
    EXPECT_NEAR(below, above, 1e-6 * above);
    const Eq e = eq(15, {c[0], c[1], c[2], c[3], c[4], c[5], tc}, tb);
    const double outside = integral(15, c, tb == c[5] ? tb - 10.0 : tb + 10.0, 200.0, tc).cp;
    EXPECT_NEAR(outside, e.y + e.dy * (tb == c[5] ? -10.0 : 10.0), 1e-9 * e.y);
  }
}

TEST_F(Dippr, IntegralFlagsAndNoResult) {
  const double m = marker();
  const Coef c = of(db::find_component("water")->cp_liq_J_kmolK);
  const Int both = integral(1, c, 350.0, 300.0, 647.096);
  const Int h_only = integral(1, c, 350.0, 300.0, 647.096, true, false);
  const Int cp_only = integral(1, c, 350.0, 300.0, 647.096, false, true);
  EXPECT_EQ(h_only.h, both.h);
  EXPECT_EQ(h_only.cp, -7.0);
  EXPECT_EQ(cp_only.h, -7.0);
  EXPECT_EQ(cp_only.cp, both.cp);
  Coef no_first = c;
  no_first[0] = m;
  Coef t114 = of(db::find_component("propane")->cp_liq_J_kmolK);
  t114[6] = m;
  struct Case {
    const char* what;
    morv_int form;
    Coef c;
    double t1, t2, tc;
  };
  const Case cases[] = {
      {"C1 missing", 1, no_first, 350.0, 300.0, 647.096},
      {"form 9", 9, c, 350.0, 300.0, 647.096},
      {"T1 = 0", 1, c, 0.0, 300.0, 647.096},
      {"T2 NaN", 1, c, 350.0, std::numeric_limits<double>::quiet_NaN(), 647.096},
      {"114 with neither TC nor COEF(7)", 15, t114, 200.0, 150.0, m},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    FpTrapsOff guard;  // every case is bad input
    const Int r = integral(k.form, k.c, k.t1, k.t2, k.tc);
    EXPECT_EQ(r.h, m);
    EXPECT_EQ(r.cp, 0.0);
  }
  // Missing coefficients after the first count as 0: a constant heat capacity.
  Coef constant = {190440.0, m, m, m, m, m, m};
  const Int k = integral(1, constant, 398.15, 298.15, m);
  EXPECT_NEAR(k.h, 190440.0 * 100.0, 1e-6);
  EXPECT_EQ(k.cp, 190440.0);
}

}  // namespace
}  // namespace morv::test
