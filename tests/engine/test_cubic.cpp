// The reference engine's shared cubic equation-of-state core (engine/base/cubic.h): the
// roots of the cubic against a direct evaluation of the polynomial and of the pressure
// equation, the root selection, and every derivative against a central difference, for
// both the Peng-Robinson and the Soave-Redlich-Kwong form.
#include "engine/base/cubic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "correlation_checks.h"
#include "fp_traps.h"

namespace morv::test {
namespace {

namespace cubic = morv::engine::cubic;
using checks::central;

constexpr double kR = 8314.462618;

double eval(const cubic::Polynomial& c, double z) { return ((z + c.c2) * z + c.c1) * z + c.c0; }

// --------------------------------------------------------------------------- roots
struct RootCase {
  const char* what;
  double r1, r2, r3;  // real roots (r2 = r3 = NaN: one real root, the quadratic below)
  double qb, qc;      // z^2 + qb z + qc without real roots, when r2 is NaN
};

TEST(CubicRoots, RootsOfPolynomialsBuiltFromKnownRoots) {
  const double nan = std::nan("");
  const RootCase cases[] = {
      {"three spread", 0.012, 0.25, 0.93, 0, 0},
      {"three close together", 0.30, 0.31, 0.32, 0, 0},
      {"two roots nearly double", 0.05, 0.4, 0.4001, 0, 0},
      {"negative and positive", -0.2, 0.01, 1.7, 0, 0},
      {"one real root, complex pair", 0.95, nan, nan, -0.1, 0.03},
      {"one small real root", 0.004, nan, nan, 0.5, 1.0},
  };
  for (const RootCase& c : cases) {
    SCOPED_TRACE(c.what);
    cubic::Polynomial p;
    double want[3];
    int nwant;
    if (std::isnan(c.r2)) {
      // (z - r1)(z^2 + qb z + qc)
      p = {c.qb - c.r1, c.qc - c.r1 * c.qb, -c.r1 * c.qc};
      want[0] = c.r1;
      nwant = 1;
    } else {
      p = {-(c.r1 + c.r2 + c.r3), c.r1 * c.r2 + c.r1 * c.r3 + c.r2 * c.r3, -c.r1 * c.r2 * c.r3};
      want[0] = c.r1;
      want[1] = c.r2;
      want[2] = c.r3;
      nwant = 3;
    }
    double z[3];
    const int n = cubic::real_roots(p, z);
    ASSERT_EQ(n, nwant);
    for (int i = 1; i < n; ++i)  // ascending
      for (int j = i; j > 0 && z[j] < z[j - 1]; --j) std::swap(z[j], z[j - 1]);
    for (int k = 0; k < n; ++k) {
      EXPECT_NEAR(z[k], want[k], 1e-11) << k;
      const double scale = std::fabs(p.c0) + std::fabs(p.c1) + std::fabs(p.c2) + 1.0;
      EXPECT_LE(std::fabs(eval(p, z[k])), 1e-14 * scale) << k;
    }
  }
}

TEST(CubicRoots, ExactDoubleRootKeepsTheSimpleRoot) {
  // (z - 0.05)(z - 0.4)^2: rounding decides between one real root and three; the simple
  // root is always among them, and every root found solves the polynomial.
  const cubic::Polynomial p{-0.85, 0.2, -0.008};
  double z[3];
  const int n = cubic::real_roots(p, z);
  ASSERT_TRUE(n == 1 || n == 3);
  bool simple = false;
  for (int k = 0; k < n; ++k) {
    simple = simple || std::fabs(z[k] - 0.05) < 1e-12;
    EXPECT_LE(std::fabs(eval(p, z[k])), 1e-15) << z[k];
    if (std::fabs(z[k] - 0.05) >= 1e-12) {
      EXPECT_NEAR(z[k], 0.4, 1e-7);
    }
  }
  EXPECT_TRUE(simple);
}

TEST(CubicRoots, SelectionTakesTheEndsAboveB) {
  const double z[3] = {0.02, 0.6, 0.1};
  const double b = 0.05;
  const cubic::Selection vap = cubic::select(z, 3, b, false), liq = cubic::select(z, 3, b, true);
  EXPECT_EQ(vap.above, 2);
  EXPECT_EQ(vap.z, 0.6);
  EXPECT_EQ(vap.other, 0.1);
  EXPECT_EQ(liq.z, 0.1);  // 0.02 lies below B
  EXPECT_EQ(liq.other, 0.6);
  const cubic::Selection one = cubic::select(z, 1, b, true);  // only 0.02, below B
  EXPECT_EQ(one.above, 0);
  EXPECT_TRUE(std::isnan(one.z));
  EXPECT_TRUE(std::isnan(one.other));
}

// --------------------------------------------------------------------------- fluids
struct Fluid {
  const char* what;
  const cubic::Form* form;
  double (*kappa)(double) noexcept;
  double tc, pc, omega, t, p;
  bool liquid;
};

// Propane (369.83 K, 4.248 MPa, 0.1523) and n-decane (617.7 K, 2.11 MPa, 0.4923).
const Fluid kFluids[] = {
    {"PR propane vapour", &cubic::kPengRobinson, cubic::kappa_pr, 369.83, 4.248e6, 0.1523, 300.0, 0.5e6, false},
    {"PR propane liquid", &cubic::kPengRobinson, cubic::kappa_pr, 369.83, 4.248e6, 0.1523, 300.0, 2.0e6, true},
    {"PR n-decane liquid (1978 kappa)", &cubic::kPengRobinson, cubic::kappa_pr_heavy, 617.7, 2.11e6, 0.4923, 400.0,
     1.0e5, true},
    {"SRK propane vapour", &cubic::kSoaveRedlichKwong, cubic::kappa_srk, 369.83, 4.248e6, 0.1523, 300.0, 0.5e6,
     false},
    {"SRK propane liquid", &cubic::kSoaveRedlichKwong, cubic::kappa_srk, 369.83, 4.248e6, 0.1523, 300.0, 2.0e6, true},
    {"SRK supercritical propane", &cubic::kSoaveRedlichKwong, cubic::kappa_srk, 369.83, 4.248e6, 0.1523, 500.0,
     8.0e6, false},
};

cubic::Attraction attraction(const Fluid& f, double t) {
  const cubic::Pure c = cubic::pure(*f.form, t, f.tc, f.pc, f.kappa(f.omega), kR);
  EXPECT_TRUE(c.ok);
  return cubic::from_root(c.r, c.dr, c.d2r, c.b);
}

cubic::State state(const Fluid& f, double t, double p) {
  cubic::State s{};
  EXPECT_TRUE(cubic::solve(*f.form, t, p, kR, attraction(f, t), f.liquid, s));
  return s;
}

TEST(CubicFluid, RootSolvesThePressureEquationAndIsTheEndAskedFor) {
  for (const Fluid& f : kFluids) {
    SCOPED_TRACE(f.what);
    const cubic::Attraction m = attraction(f, f.t);
    const cubic::State s = state(f, f.t, f.p);
    // The pressure equation itself at V = Z R T/P.
    const double v = s.z * kR * f.t / f.p;
    const double p = kR * f.t / (v - m.b) - m.a / ((v + f.form->sigma * m.b) * (v + f.form->epsilon * m.b));
    EXPECT_NEAR(p / f.p, 1.0, 1e-10);
    EXPECT_NEAR(s.v, v, 1e-12 * v);
    EXPECT_NEAR(s.A, m.a * f.p / (kR * kR * f.t * f.t), 1e-14 * s.A);
    EXPECT_NEAR(s.B, m.b * f.p / (kR * f.t), 1e-14 * s.B);
    // Every real root of the polynomial: none above B lies beyond the one taken.
    double z[3];
    const int n = cubic::real_roots(cubic::polynomial(*f.form, s.A, s.B), z);
    EXPECT_EQ(n, s.nroots);
    for (int k = 0; k < n; ++k)
      if (z[k] > s.B) {
        EXPECT_TRUE(f.liquid ? z[k] >= s.z : z[k] <= s.z) << z[k];
      }
  }
}

TEST(CubicFluid, TemperatureDerivativesOfTheConstantsMatchCentralDifferences) {
  for (const Fluid& f : kFluids) {
    SCOPED_TRACE(f.what);
    const double m = f.kappa(f.omega), h = 0.01;
    auto at = [&](double t) { return cubic::pure(*f.form, t, f.tc, f.pc, m, kR); };
    const cubic::Pure c = at(f.t);
    EXPECT_NEAR(c.dr, central([&](double t) { return at(t).r; }, f.t, h), 1e-7 * std::fabs(c.dr));
    EXPECT_NEAR(c.d2r, central([&](double t) { return at(t).dr; }, f.t, h), 1e-7 * std::fabs(c.d2r));
    EXPECT_EQ(at(f.t + 50.0).b, c.b);
    const cubic::Attraction a = attraction(f, f.t);
    EXPECT_NEAR(a.da, central([&](double t) { return attraction(f, t).a; }, f.t, h), 1e-7 * std::fabs(a.da));
    EXPECT_NEAR(a.d2a, central([&](double t) { return attraction(f, t).da; }, f.t, h), 1e-7 * std::fabs(a.d2a));
  }
}

// A quantity of the state with its T and P derivatives (P derivative: none for q).
struct Quantity {
  const char* name;
  double cubic::State::*v;
  double cubic::State::*dt;
  double cubic::State::*dp;
};
const Quantity kQuantities[] = {
    {"Z", &cubic::State::z, &cubic::State::zt, &cubic::State::zp},
    {"ln(Z - B)", &cubic::State::lzb, &cubic::State::lzbt, &cubic::State::lzbp},
    {"L", &cubic::State::l, &cubic::State::lt, &cubic::State::lp},
    {"q", &cubic::State::q, &cubic::State::qt, nullptr},
    {"H - Hig", &cubic::State::h, &cubic::State::ht, &cubic::State::hp},
    {"G/RT", &cubic::State::g, &cubic::State::gt, &cubic::State::gp},
    {"G - Gig", &cubic::State::gdep, &cubic::State::gdept, nullptr},
    {"V", &cubic::State::v, &cubic::State::vt, nullptr},
};

TEST(CubicFluid, StateDerivativesMatchCentralDifferences) {
  for (const Fluid& f : kFluids) {
    const cubic::State s = state(f, f.t, f.p);
    for (const Quantity& q : kQuantities) {
      SCOPED_TRACE(testing::Message() << f.what << ", " << q.name);
      const double dt = central([&](double t) { return state(f, t, f.p).*q.v; }, f.t, 1e-3);
      EXPECT_NEAR(s.*q.dt, dt, 1e-6 * std::fabs(dt) + 1e-12);
      if (q.dp) {
        const double dp = central([&](double p) { return state(f, f.t, p).*q.v; }, f.p, 1e-5 * f.p);
        EXPECT_NEAR(s.*q.dp, dp, 1e-6 * std::fabs(dp) + 1e-18);
      }
    }
  }
}

TEST(CubicFluid, ResidualPropertiesAreThermodynamicallyConsistent) {
  // d(G^res/RT)/dT at constant P = -H^res/(R T^2); d(G^res/RT)/dP at constant T =
  // (Z - 1)/P; for a pure fluid G - Gig = R T ln phi.
  for (const Fluid& f : kFluids) {
    SCOPED_TRACE(f.what);
    const cubic::State s = state(f, f.t, f.p);
    EXPECT_NEAR(s.gt, -s.h / (kR * f.t * f.t), 1e-10 * std::fabs(s.gt));
    EXPECT_NEAR(s.gp, (s.z - 1.0) / f.p, 1e-10 * std::fabs(s.gp));
    EXPECT_NEAR(s.gdep, kR * f.t * s.g, 1e-12 * std::fabs(s.gdep));
    const cubic::LnPhi one = cubic::ln_phi(s, 1.0, 2.0, 0.0);  // a pure component: abar = 2
    EXPECT_NEAR(one.v, s.g, 1e-12);
    EXPECT_NEAR(one.p, s.gp, 1e-12 * std::fabs(s.gp));
  }
}

// A binary of propane and n-decane with a = (sum x sqrt(a_i))^2 (no binary parameters),
// by mole numbers.
struct Binary {
  const cubic::Form* form;
  bool liquid;
  double t, p;
  cubic::Pure c[2];
  double tc[2] = {369.83, 617.7}, pc[2] = {4.248e6, 2.11e6}, om[2] = {0.1523, 0.4923};
  void at(double tt) {
    for (int i = 0; i < 2; ++i) c[i] = cubic::pure(*form, tt, tc[i], pc[i], cubic::kappa_pr(om[i]), kR);
  }
  cubic::State solve(const double n[2], double tt, double pp) {
    at(tt);
    const double nt = n[0] + n[1], x0 = n[0] / nt, x1 = n[1] / nt;
    cubic::State s{};
    EXPECT_TRUE(cubic::solve(*form, tt, pp, kR,
                             cubic::from_root(x0 * c[0].r + x1 * c[1].r, x0 * c[0].dr + x1 * c[1].dr,
                                              x0 * c[0].d2r + x1 * c[1].d2r, x0 * c[0].b + x1 * c[1].b),
                             liquid, s));
    return s;
  }
  cubic::LnPhi ln_phi(const double n[2], int i, double tt, double pp) {
    const cubic::State s = solve(n, tt, pp);
    const double nt = n[0] + n[1], x0 = n[0] / nt, x1 = n[1] / nt;
    const double mm = x0 * c[0].r + x1 * c[1].r, dm = x0 * c[0].dr + x1 * c[1].dr, b = x0 * c[0].b + x1 * c[1].b;
    return cubic::ln_phi(s, c[i].b / b, 2.0 * c[i].r / mm, 2.0 * (c[i].dr * mm - c[i].r * dm) / (mm * mm));
  }
};

TEST(CubicMixture, LnPhiIsTheMoleNumberDerivativeOfTheResidualGibbsEnergy) {
  for (const cubic::Form* form : {&cubic::kPengRobinson, &cubic::kSoaveRedlichKwong}) {
    for (bool liquid : {false, true}) {
      Binary m{form, liquid, 400.0, liquid ? 2.0e6 : 2.0e5, {}};
      const double n[2] = {0.7, 0.3};
      double sum = 0.0;
      for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << (form == &cubic::kPengRobinson ? "PR" : "SRK")
                                        << (liquid ? " liquid " : " vapour ") << i);
        // d(n G^res/RT)/dn_i at constant T, P and the other mole number.
        auto ng = [&](double ni) {
          double nn[2] = {n[0], n[1]};
          nn[i] = ni;
          return (nn[0] + nn[1]) * m.solve(nn, m.t, m.p).g;
        };
        const cubic::LnPhi f = m.ln_phi(n, i, m.t, m.p);
        EXPECT_NEAR(f.v, central(ng, n[i], 1e-5), 1e-7);
        EXPECT_NEAR(f.t, central([&](double tt) { return m.ln_phi(n, i, tt, m.p).v; }, m.t, 1e-3),
                    1e-6 * std::fabs(f.t));
        EXPECT_NEAR(f.p, central([&](double pp) { return m.ln_phi(n, i, m.t, pp).v; }, m.p, 1e-5 * m.p),
                    1e-6 * std::fabs(f.p));
        sum += n[i] * f.v;
      }
      EXPECT_NEAR(sum, m.solve(n, m.t, m.p).g, 1e-12);
    }
  }
}

TEST(CubicPure, MagnitudeKeepsTheSignOfAGeometricMean) {
  // Far above TC with a large slope, 1 + m (1 - sqrt(T/TC)) is negative.
  const double m = cubic::kappa_pr(1.5);
  const cubic::Pure c = cubic::pure(cubic::kPengRobinson, 2000.0, 100.0, 5e6, m, kR);
  ASSERT_TRUE(c.ok);
  ASSERT_LT(c.r, 0.0);
  const cubic::Pure a = cubic::magnitude(c);
  EXPECT_EQ(a.r, -c.r);
  EXPECT_EQ(a.dr, -c.dr);
  EXPECT_EQ(a.d2r, -c.d2r);
  EXPECT_EQ(a.b, c.b);
  const cubic::Pure cold = cubic::pure(cubic::kPengRobinson, 50.0, 100.0, 5e6, m, kR);
  EXPECT_EQ(cubic::magnitude(cold).r, cold.r);
  // a(T) does not depend on the sign.
  EXPECT_EQ(cubic::from_root(a.r, a.dr, a.d2r, a.b).da, cubic::from_root(c.r, c.dr, c.d2r, c.b).da);
}

TEST(CubicPure, UnusableInputsGiveNoResult) {
  FpTrapsOff guard;  // bad input throughout (zero, negative, NaN, infinite constants and states)
  const double nan = std::nan(""), inf = HUGE_VAL, m = cubic::kappa_pr(0.15);
  const cubic::Form& f = cubic::kPengRobinson;
  EXPECT_FALSE(cubic::pure(f, 300.0, 0.0, 4e6, m, kR).ok);
  EXPECT_FALSE(cubic::pure(f, 300.0, 370.0, -1.0, m, kR).ok);
  EXPECT_FALSE(cubic::pure(f, 300.0, nan, 4e6, m, kR).ok);
  EXPECT_FALSE(cubic::pure(f, 300.0, 370.0, inf, m, kR).ok);
  EXPECT_FALSE(cubic::pure(f, 300.0, 370.0, 4e6, nan, kR).ok);
  EXPECT_FALSE(cubic::pure(f, 0.0, 370.0, 4e6, m, kR).ok);
  const cubic::Pure c = cubic::pure(f, 300.0, 370.0, 4e6, m, kR);
  const cubic::Attraction a = cubic::from_root(c.r, c.dr, c.d2r, c.b);
  cubic::State s{};
  EXPECT_TRUE(cubic::solve(f, 300.0, 1e5, kR, a, false, s));
  EXPECT_FALSE(cubic::solve(f, -300.0, 1e5, kR, a, false, s));
  EXPECT_FALSE(cubic::solve(f, 300.0, 0.0, kR, a, false, s));
  EXPECT_FALSE(cubic::solve(f, 300.0, nan, kR, a, false, s));
  EXPECT_FALSE(cubic::solve(f, 300.0, 1e5, kR, {0.0, 0.0, 0.0, c.b}, false, s));
  EXPECT_FALSE(cubic::solve(f, 300.0, 1e5, kR, {a.a, a.da, a.d2a, 0.0}, false, s));
}

}  // namespace
}  // namespace morv::test
