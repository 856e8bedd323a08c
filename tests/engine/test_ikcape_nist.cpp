// ZORCAL_IKCEQ, ZORCAL_IKCINT, ZORCAL_NISTEQ and ZORCAL_NISTINT, the reference engine's
// IK-CAPE and NIST ThermoData Engine equations: derivatives against central differences,
// integrals of Y and Y/T against quadrature, agreement with the DIPPR polynomial they
// share, the extrapolation from a clamped temperature, and the status words.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "correlation_checks.h"
#include "engine/databank/databank.h"
#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/platform.h"

namespace morv::test {
namespace {

namespace db = morv::engine::databank;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Eq {
  double y, dy;
  morv_int status;
};

class IkcapeNist : public Host {
 protected:
  static Eq ik(morv_int ieqn, const double* c, double T, morv_int kcalc = 3) {
    Eq e{-7.0, -7.0, 0};
    ZORCAL_IKCEQ(&ieqn, c, &T, &kcalc, &e.y, &e.dy);
    return e;
  }
  static double ik_int(morv_int ieqn, const double* c, double t1, double t2, morv_int kind = 1) {
    double r = -7.0;
    ZORCAL_IKCINT(&ieqn, c, &t1, &t2, &kind, &r);
    return r;
  }
  static Eq nist(morv_int code, const double* c, double T, morv_int n, morv_int iout = 0, double tu = 0.0,
                 morv_int kcalc = 3) {
    const morv_int k = 1;
    Eq e{-7.0, -7.0, -7};
    ZORCAL_NISTEQ(&code, &iout, c, &T, &tu, &n, &k, &kcalc, &e.y, &e.dy, &e.status);
    return e;
  }
  static double nist_int(morv_int code, const double* c, double t1, double t2, morv_int n, morv_int kind = 1) {
    double r = -7.0;
    ZORCAL_NISTINT(&code, c, &t1, &t2, &n, &kind, &r);
    return r;
  }
};

// Sets used for the identities (typical magnitudes of a liquid heat capacity in J/(kmol K)
// and of a saturated density in kmol/m3). Each is padded with the missing marker where the
// equation would read on.
struct IkCase {
  const char* what;
  morv_int ieqn;
  std::vector<double> c;
  double lo, hi;
};
struct NistCase {
  const char* what;
  morv_int code, n;
  std::vector<double> c;
  double lo, hi;
};

std::vector<IkCase> ik_cases(double m) {
  const db::DipprCoeffs& w = db::find_component("water")->cp_liq_J_kmolK;
  return {
      {"401 polynomial (water's DIPPR 100)", 401, {w.C1, w.C2, w.C3, w.C4, w.C5, m, m, m, m, m}, 273.16, 533.15},
      {"1 polynomial, ten terms", 1, {1.2e5, -90.0, 0.4, -1e-3, 2e-6, -1e-9, 1e-12, -1e-15, 1e-18, -1e-21}, 200.0, 500.0},
      {"403 heat-capacity form", 403, {1.0e5, 50.0, -0.1, 1e-4, -2e9}, 200.0, 500.0},
  };
}

std::vector<NistCase> nist_cases(double m) {
  return {
      {"3 ThermoML polynomial", 3, 5, {1.2e5, -90.0, 0.4, -1e-3, 2e-6, m}, 200.0, 500.0},
      {"4 density expansion", 4, 4, {5.0, 10.0, -5.0, 3.0, -1.0, 500.0, m}, 200.0, 495.0},
      {"6 heat-capacity expansion", 6, 5, {2.0e3, 1.0e5, -100.0, 0.3, -1e-4, 600.0, m}, 200.0, 590.0},
      {"6 with b alone", 6, 1, {2.0e3, 600.0, m}, 200.0, 590.0},
  };
}

// ---------------------------------------------------------------------------------------
// IK-CAPE.

// The worked example: a constant heat capacity (only a0 given) integrates exactly.
TEST_F(IkcapeNist, WorkedExample) {
  const double m = marker();
  const double c[5] = {190440.0, m, m, m, m};
  EXPECT_NEAR(ik_int(403, c, 398.15, 298.15), 19.044e6, 1e-6);
  EXPECT_NEAR(ik_int(403, c, 398.15, 298.15, 2), 190440.0 * std::log(398.15 / 298.15), 1e-6);
  const Eq e = ik(403, c, 350.0);
  EXPECT_EQ(e.y, 190440.0);
  EXPECT_EQ(e.dy, 0.0);
}

TEST_F(IkcapeNist, IkcapeDerivativesAndIntegrals) {
  for (const IkCase& k : ik_cases(marker())) {
    SCOPED_TRACE(k.what);
    const double* c = k.c.data();
    for (double f : {0.1, 0.5, 0.9}) {
      const double T = k.lo + f * (k.hi - k.lo);
      const double cd = checks::central([&](double t) { return ik(k.ieqn, c, t).y; }, T, 1e-3);
      EXPECT_NEAR(ik(k.ieqn, c, T).dy, cd, 1e-7 * std::fabs(cd) + 1e-6);
    }
    const double q1 = checks::simpson([&](double t) { return ik(k.ieqn, c, t).y; }, k.lo, k.hi);
    const double q2 = checks::simpson([&](double t) { return ik(k.ieqn, c, t).y / t; }, k.lo, k.hi);
    EXPECT_NEAR(ik_int(k.ieqn, c, k.hi, k.lo, 1), q1, 1e-10 * std::fabs(q1));
    EXPECT_NEAR(ik_int(k.ieqn, c, k.hi, k.lo, 2), q2, 1e-10 * std::fabs(q2));
    EXPECT_NEAR(ik_int(k.ieqn, c, k.lo, k.hi, 1), -q1, 1e-10 * std::fabs(q1));
  }
}

// The IK-CAPE polynomial and the NIST ThermoML polynomial with the water DIPPR 100 set are
// the DIPPR polynomial: the same heat capacity and the same integral as ZORCAL_HRFLQD.
TEST_F(IkcapeNist, PolynomialsAgreeWithDippr100) {
  const double m = marker();
  const db::DipprCoeffs& w = db::find_component("water")->cp_liq_J_kmolK;
  const double dippr[7] = {w.C1, w.C2, w.C3, w.C4, w.C5, w.Tmin_K, w.Tmax_K};
  const double poly10[10] = {w.C1, w.C2, w.C3, w.C4, w.C5, m, m, m, m, m};
  const double tref = 298.15, tc = 647.096;
  for (double T : {280.0, 350.0, 450.0, 530.0}) {
    SCOPED_TRACE(T);
    double h = 0.0, cp = 0.0;
    const morv_int form = 1, ieqn = 100, k = 1, kdiag = 0;
    const morv_logical yes = -1;
    ZORCAL_HRFLQD(&T, &tref, &k, dippr, &form, &ieqn, &yes, &yes, &kdiag, &tc, nullptr, &h, &cp);
    EXPECT_NEAR(ik(401, poly10, T).y, cp, 1e-12 * cp);
    EXPECT_NEAR(nist(3, poly10, T, 5).y, cp, 1e-12 * cp);
    EXPECT_NEAR(ik_int(401, poly10, T, tref), h, 1e-9 * std::fabs(h));
    EXPECT_NEAR(nist_int(3, poly10, T, tref, 5), h, 1e-9 * std::fabs(h));
  }
}

TEST_F(IkcapeNist, IkcapeSelectorsAndNoResult) {
  const double m = marker();
  const double c[10] = {1.0e5, 50.0, -0.1, 1e-4, -2e9, 3.0, 4.0, 5.0, 6.0, 7.0};
  EXPECT_EQ(ik(401, c, 300.0).y, ik(1, c, 300.0).y);
  EXPECT_EQ(ik(403, c, 300.0).y, ik(3, c, 300.0).y);
  EXPECT_NE(ik(401, c, 300.0).y, ik(403, c, 300.0).y);
  const double no_first[5] = {m, 1.0, 2.0, 3.0, 4.0};
  struct Case {
    const char* what;
    morv_int ieqn;
    const double* c;
    double T;
  };
  const Case cases[] = {{"402 has no form", 402, c, 300.0}, {"400 has no form", 400, c, 300.0},
                        {"first coefficient missing", 401, no_first, 300.0}, {"T = 0", 403, c, 0.0},
                        {"T NaN", 401, c, kNaN}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    FpTrapsOff guard;  // every case is bad input
    const Eq e = ik(k.ieqn, k.c, k.T);
    EXPECT_EQ(e.y, m);
    EXPECT_EQ(e.dy, 0.0);
    EXPECT_EQ(ik_int(k.ieqn, k.c, 350.0, k.T == 300.0 ? 300.0 : k.T), m);
  }
  EXPECT_EQ(ik_int(401, c, 350.0, 300.0, 3), 0.0);  // an integral kind that does not exist
  EXPECT_EQ(ik(401, c, 300.0, 1).dy, -7.0);
  EXPECT_EQ(ik(401, c, 300.0, 2).y, -7.0);
}

// ---------------------------------------------------------------------------------------
// NIST TDE.

TEST_F(IkcapeNist, NistDerivativesAndIntegrals) {
  for (const NistCase& k : nist_cases(marker())) {
    SCOPED_TRACE(k.what);
    const double* c = k.c.data();
    for (double f : {0.05, 0.5, 0.95}) {
      const double T = k.lo + f * (k.hi - k.lo);
      const Eq e = nist(k.code, c, T, k.n);
      ASSERT_EQ(e.status, 0);
      const double cd = checks::central([&](double t) { return nist(k.code, c, t, k.n).y; }, T, 1e-3);
      EXPECT_NEAR(e.dy, cd, 1e-7 * std::fabs(cd) + 1e-9);
    }
    const double q1 = checks::simpson([&](double t) { return nist(k.code, c, t, k.n).y; }, k.lo, k.hi, 20000);
    const double q2 = checks::simpson([&](double t) { return nist(k.code, c, t, k.n).y / t; }, k.lo, k.hi, 20000);
    EXPECT_NEAR(nist_int(k.code, c, k.hi, k.lo, k.n, 1), q1, 1e-9 * std::fabs(q1));
    EXPECT_NEAR(nist_int(k.code, c, k.hi, k.lo, k.n, 2), q2, 1e-9 * std::fabs(q2));
    EXPECT_NEAR(nist_int(k.code, c, k.lo, k.hi, k.n, 1), -q1, 1e-9 * std::fabs(q1));
  }
}

// The density expansion at and above Tc is held at the critical density; its integral
// carries on continuously (compared with quadrature across Tc).
TEST_F(IkcapeNist, DensityExpansionAcrossTheCriticalTemperature) {
  const double m = marker();
  const double c[7] = {5.0, 10.0, -5.0, 3.0, -1.0, 500.0, m};
  for (double T : {500.0, 520.0}) {
    const Eq e = nist(4, c, T, 4);
    EXPECT_EQ(e.y, 5.0);
    EXPECT_EQ(e.dy, 0.0);
    EXPECT_EQ(e.status, 0);
  }
  const double q = checks::simpson([&](double t) { return nist(4, c, t, 4).y; }, 300.0, 550.0, 40000);
  const double q2 = checks::simpson([&](double t) { return nist(4, c, t, 4).y / t; }, 300.0, 550.0, 40000);
  EXPECT_NEAR(nist_int(4, c, 550.0, 300.0, 4), q, 1e-5 * q);
  EXPECT_NEAR(nist_int(4, c, 550.0, 300.0, 4, 2), q2, 1e-5 * q2);
  EXPECT_NEAR(nist_int(4, c, 550.0, 520.0, 4), 5.0 * 30.0, 1e-9);
  EXPECT_NEAR(nist_int(4, c, 550.0, 520.0, 4, 2), 5.0 * std::log(550.0 / 520.0), 1e-12);
}

// IOUT nonzero: linear extrapolation from the clamped temperature with its slope.
TEST_F(IkcapeNist, NistExtrapolatesFromTheClampedTemperature) {
  for (const NistCase& k : nist_cases(marker())) {
    SCOPED_TRACE(k.what);
    const double* c = k.c.data();
    for (double tb : {k.lo, k.hi}) {
      const Eq at = nist(k.code, c, tb, k.n);
      const double T = tb == k.lo ? tb - 40.0 : tb + 3.0;
      const Eq x = nist(k.code, c, T, k.n, 1, tb);
      EXPECT_EQ(x.status, 0);
      EXPECT_NEAR(x.y, at.y + at.dy * (T - tb), 1e-12 * std::fabs(at.y) + 1e-12);
      EXPECT_EQ(x.dy, at.dy);
    }
  }
}

TEST_F(IkcapeNist, NistStatusAndNoResult) {
  const double m = marker();
  const double poly[5] = {1.2e5, -90.0, 0.4, -1e-3, 2e-6};
  const double no_first[5] = {m, -90.0, 0.4, -1e-3, 2e-6};
  const double cs[7] = {2.0e3, 1.0e5, -100.0, 0.3, -1e-4, 600.0, m};
  const double cs_no_tc[7] = {2.0e3, 1.0e5, -100.0, 0.3, -1e-4, m, m};
  struct Case {
    const char* what;
    morv_int code;
    const double* c;
    double T;
    morv_int n, status;
  };
  const Case cases[] = {
      {"code 5 names no equation", 5, poly, 300.0, 5, 1},
      {"code 1", 1, poly, 300.0, 5, 1},
      {"no terms", 3, poly, 300.0, 0, 2},
      {"nine terms", 3, poly, 300.0, 9, 2},
      {"T = 0", 3, poly, 0.0, 5, 3},
      {"T NaN", 3, poly, kNaN, 5, 3},
      {"code 6 at Tc", 6, cs, 600.0, 5, 3},
      {"code 6 above Tc", 6, cs, 650.0, 5, 3},
      {"code 6 without Tc", 6, cs_no_tc, 300.0, 5, 3},
      {"first coefficient missing", 3, no_first, 300.0, 5, 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    FpTrapsOff guard;  // every case is bad input
    const Eq e = nist(k.code, k.c, k.T, k.n);
    EXPECT_EQ(e.status, k.status);
    EXPECT_EQ(e.y, m);
    EXPECT_EQ(e.dy, 0.0);
    EXPECT_EQ(nist_int(k.code, k.c, k.T, 310.0, k.n), m);
  }
  // An integral of the heat-capacity expansion across Tc has no result; a kind that does
  // not exist gives 0.
  EXPECT_EQ(nist_int(6, cs, 590.0, 610.0, 5), m);
  EXPECT_EQ(nist_int(3, poly, 350.0, 300.0, 5, 7), 0.0);
  // Calculation codes.
  EXPECT_EQ(nist(3, poly, 300.0, 5, 0, 0.0, 1).dy, -7.0);
  EXPECT_EQ(nist(3, poly, 300.0, 5, 0, 0.0, 2).y, -7.0);
  EXPECT_EQ(nist(3, poly, 300.0, 5, 0, 0.0, 2).status, 0);
}

}  // namespace
}  // namespace morv::test
