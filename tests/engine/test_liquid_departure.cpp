// Lee-Kesler liquid enthalpy departures of the reference engine: ZORCAL_DHL301 per
// component, ZORCAL_DHL202 for a mixture by Kay's rule.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "correlation_checks.h"
#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/platform.h"

namespace morv::test {
namespace {

constexpr double kR = 8314.462618;  // J/(kmol K), FENDR_PPGLOB real 3
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Parameter arrays by global component number: TC, PC, OMEGA, ZC (and the unread fifth).
struct Pure {
  std::vector<double> tc, pc, omega, zc, fifth;
  void add(double t, double p, double w, double z) {
    tc.push_back(t);
    pc.push_back(p);
    omega.push_back(w);
    zc.push_back(z);
    fifth.push_back(-1.0);
  }
  // DHL301 for the components idx at T, P.
  void run(double t, double p, std::vector<morv_int> idx, morv_int kcalc, double* h, double* dh) {
    const morv_int n = static_cast<morv_int>(idx.size()), zero = 0, kpass = 7, kdiag = 4;
    const double s3 = 0.0;
    double s15 = 0.0, s16 = 0.0;
    ZORCAL_DHL301(&t, &p, &s3, &n, idx.data(), &kcalc, &zero, &kpass, &kdiag, tc.data(), pc.data(),
                  omega.data(), zc.data(), fifth.data(), &s15, &s16, h, dh);
  }
  double h(double t, double p, morv_int k = 1) {
    double v = -7, d = -7;
    run(t, p, {k}, 1, &v, &d);
    return v;
  }
  double dh(double t, double p, morv_int k = 1) {
    double v = -7, d = -7;
    run(t, p, {k}, 3, &v, &d);
    return d;
  }
};

// One component with TC 400 K, PC 4 MPa and the given acentric factor: the reduced
// departure (H - Hig)/(R TC) and its derivative in Tr at Tr, Pr.
void reduced(double tr, double pr, double omega, double* h, double* dh) {
  Pure c;
  c.add(400.0, 4.0e6, omega, 0.27);
  double v = 0, d = 0;
  c.run(tr * 400.0, pr * 4.0e6, {1}, 3, &v, &d);
  *h = v / (kR * 400.0);
  *dh = d * 400.0 / (kR * 400.0);
}

class LiquidDeparture : public Host {};

// Regression values (not published data): the same equations evaluated independently in
// 40-digit arithmetic (the smallest volume root by scanning and bisection, the
// derivative by a central difference). Rows cover the simple and the reference fluid,
// compressed liquids, the vapour-pressure floor (Pr below it, and 0), above the critical
// temperature (the floor PC) and below Tr 0.3 (the linear continuation).
TEST_F(LiquidDeparture, ReducedDepartureMatchesIndependentEvaluation) {
  struct Row {
    double tr, pr, omega, h, dh;
  };
  const Row rows[] = {
      {0.3, 0.01, 0.0, -6.0455653401477778, 2.8064480621705071},
      {0.7, 0.2, 0.0, -4.8483274628660857, 3.1384923355768527},
      {0.7, 1.0, 0.3978, -7.3489906836914359, 7.5989596744936601},
      {0.9, 2.0, 0.2, -4.9918261931940496, 5.6402308654482816},
      {0.95, 0.1, 0.5, -5.6150199534614649, 13.502332475709116},
      {1.1, 0.5, 0.1, -1.1816463157458295, 4.0369291158175625},
      {1.5, 5.0, 0.3, -2.2175983462975713, 3.7640772177221609},
      {0.5, 0.0, -0.2, -3.6910260589130238, 0.40193783265347748},
      {0.2, 0.05, 0.3, -9.9080618466242536, 5.3489213843536858},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "Tr " << r.tr << " Pr " << r.pr << " omega " << r.omega);
    double h = 0, dh = 0;
    reduced(r.tr, r.pr, r.omega, &h, &dh);
    EXPECT_NEAR(h, r.h, 1e-10 * std::fabs(r.h));
    EXPECT_NEAR(dh, r.dh, 1e-7 * std::fabs(r.dh));
  }
}

// Against measured heats of vaporization: at a low vapour pressure the liquid departure
// is close to minus the heat of vaporization (the vapour departure is a few tenths of a
// percent of it there).
TEST_F(LiquidDeparture, AgreesWithMeasuredHeatsOfVaporization) {
  struct Row {
    const char* what;
    double tc, pc, omega, t, dhvap;
  };
  const Row rows[] = {
      {"n-hexane at 298.15 K", 507.6, 3.025e6, 0.3013, 298.15, 31.56e6},
      {"n-octane at 298.15 K", 568.7, 2.49e6, 0.3996, 298.15, 41.49e6},
      {"propane at its boiling point", 369.83, 4.248e6, 0.1523, 231.1, 19.04e6},
      {"benzene at 298.15 K", 562.05, 4.895e6, 0.2103, 298.15, 33.83e6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Pure c;
    c.add(r.tc, r.pc, r.omega, 0.27);
    EXPECT_NEAR(-c.h(r.t, 101325.0), r.dhvap, 0.02 * r.dhvap);
  }
}

TEST_F(LiquidDeparture, DerivativeMatchesCentralDifference) {
  Pure c;
  c.add(507.6, 3.025e6, 0.3013, 0.264);  // n-hexane
  c.add(190.56, 4.599e6, 0.0115, 0.286);  // methane
  c.add(647.1, 22.064e6, -0.1, 0.229);    // a negative acentric factor
  struct Row {
    morv_int k;
    double t, p;
  };
  const Row rows[] = {
      {1, 120.0, 1.0e5},  // below Tr 0.3
      {1, 300.0, 1.0e5},  {1, 300.0, 5.0e7}, {1, 450.0, 1.0e5},  // the last on the floor
      {1, 490.0, 5.0e6},  {1, 600.0, 1.0e5},                    // above TC: at PC
      {2, 150.0, 2.0e6},  {2, 300.0, 1.0e7}, {3, 400.0, 0.0},   {3, 500.0, 1.0e8},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "k " << r.k << " T " << r.t << " P " << r.p);
    const double step = 1e-4 * r.t;
    const double fd = checks::central([&](double t) { return c.h(t, r.p, r.k); }, r.t, step);
    EXPECT_NEAR(c.dh(r.t, r.p, r.k), fd, 1e-6 * std::fabs(fd));
  }
}

// The liquid is taken at no less than the Lee-Kesler vapour pressure (of the fluid with
// the acentric factor min(omega, 0)), so the value is continuous where a pressure meets
// that floor, at Tr 0.3 (value and slope) and at the critical temperature (floor PC).
TEST_F(LiquidDeparture, ContinuousAcrossItsBranchPoints) {
  Pure c;
  c.add(400.0, 4.0e6, 0.25, 0.27);
  // Floor at Tr 0.8: ln(Pf/PC) = f0(0.8).
  const double tr = 0.8, f0 = 5.92714 - 6.09648 / tr - 1.28862 * std::log(tr) + 0.169347 * std::pow(tr, 6);
  const double pf = 4.0e6 * std::exp(f0);
  const double below = c.h(320.0, pf * (1 - 1e-9)), at = c.h(320.0, pf), above = c.h(320.0, pf * (1 + 1e-9));
  EXPECT_EQ(below, at);  // below the floor: the floor itself
  EXPECT_NEAR(above, at, 1e-12 * std::fabs(at));
  EXPECT_EQ(c.h(320.0, 1.0), at);
  EXPECT_EQ(c.h(320.0, -5.0e5), at);  // a pressure at or below 0 is below the floor
  // Tr 0.3: value and slope join.
  const double t3 = 120.0, e = 1e-7;
  EXPECT_NEAR(c.h(t3 - e, 1.0e5), c.h(t3 + e, 1.0e5), 1e-9 * std::fabs(c.h(t3, 1.0e5)));
  EXPECT_NEAR(c.dh(t3 - e, 1.0e5), c.dh(t3 + e, 1.0e5), 1e-5 * std::fabs(c.dh(t3, 1.0e5)));
  // The critical temperature, at a pressure below PC.
  EXPECT_NEAR(c.h(400.0 - 1e-6, 1.0e5), c.h(400.0 + 1e-6, 1.0e5), 1e-3 * std::fabs(c.h(400.0, 1.0e5)));
}

TEST_F(LiquidDeparture, AcentricFactorFromZcThenSimpleFluid) {
  Pure c;
  c.add(400.0, 4.0e6, marker(), 0.2735);    // omega from ZC: (0.2905 - 0.2735)/0.085 = 0.2
  c.add(400.0, 4.0e6, 0.2, 0.27);
  c.add(400.0, 4.0e6, marker(), marker());  // the simple fluid
  c.add(400.0, 4.0e6, 0.0, 0.27);
  c.add(400.0, 4.0e6, kNaN, kNaN);
  EXPECT_NEAR(c.h(300.0, 1.0e6, 1), c.h(300.0, 1.0e6, 2), 1e-12 * std::fabs(c.h(300.0, 1.0e6, 2)));
  EXPECT_EQ(c.h(300.0, 1.0e6, 3), c.h(300.0, 1.0e6, 4));
  EXPECT_EQ(c.h(300.0, 1.0e6, 5), c.h(300.0, 1.0e6, 4));
}

TEST_F(LiquidDeparture, NoResultWithoutCriticalConstantsOrAState) {
  FpTrapsOff guard;  // bad input throughout
  Pure c;
  c.add(marker(), 4.0e6, 0.2, 0.27);
  c.add(400.0, marker(), 0.2, 0.27);
  c.add(400.0, -1.0, 0.2, 0.27);
  c.add(kInf, 4.0e6, 0.2, 0.27);
  c.add(400.0, 4.0e6, 0.2, 0.27);
  for (morv_int k : {1, 2, 3, 4}) {
    double h = -7, dh = -7;
    c.run(300.0, 1.0e6, {k}, 3, &h, &dh);
    EXPECT_EQ(h, marker()) << k;
    EXPECT_EQ(dh, 0.0) << k;
  }
  for (double t : {0.0, -10.0, kNaN, kInf}) EXPECT_EQ(c.h(t, 1.0e6, 5), marker()) << t;
  for (double p : {kNaN, kInf, -kInf}) EXPECT_EQ(c.h(300.0, p, 5), marker()) << p;
}

TEST_F(LiquidDeparture, FillsEveryPositionAsTheCodeAsks) {
  Pure c;
  c.add(507.6, 3.025e6, 0.3013, 0.264);
  c.add(369.83, 4.248e6, 0.1523, 0.276);
  const std::vector<morv_int> idx = {2, 1, 2};
  double h[3], dh[3];
  c.run(300.0, 2.0e6, idx, 3, h, dh);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(h[i], c.h(300.0, 2.0e6, idx[static_cast<std::size_t>(i)]));
    EXPECT_EQ(dh[i], c.dh(300.0, 2.0e6, idx[static_cast<std::size_t>(i)]));
  }
  for (morv_int kcalc : {0, 1, 2, 4, -1}) {
    double v[3] = {-7, -7, -7}, d[3] = {-7, -7, -7};
    c.run(300.0, 2.0e6, idx, kcalc, v, d);
    const bool value = kcalc == 1 || kcalc == 3, deriv = kcalc >= 2;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(v[i] == -7, !value) << kcalc;
      EXPECT_EQ(d[i] == -7, !deriv) << kcalc;
    }
  }
}

// ZORCAL_DHL202: one pseudo-component by Kay's rule with omega = (0.2905 - ZCM)/0.085.
struct Mix {
  double tc[3] = {369.83, 425.12, 507.6}, pc[3] = {4.248e6, 3.796e6, 3.025e6}, zc[3] = {0.276, 0.274, 0.264};
  double chk[3] = {0, 0, 0};
  morv_word id[6];
  Mix() { std::memset(id, ' ', sizeof id); }
  void run(double t, double p, std::vector<double> x, std::vector<morv_int> idx, morv_int kcalc, double* h,
           double* dh) {
    const morv_int n = static_cast<morv_int>(idx.size()), kdiag = 4;
    ZORCAL_DHL202(&t, &p, x.data(), &n, idx.data(), &kcalc, &kdiag, tc, pc, zc, id, chk, h, dh);
  }
};

TEST_F(LiquidDeparture, MixtureIsThePseudoComponentOfKaysRule) {
  Mix m;
  const std::vector<double> x = {0.2, 0.3, 0.5};
  double tcm = 0, pcm = 0, zcm = 0;
  for (int i = 0; i < 3; ++i) {
    tcm += x[static_cast<std::size_t>(i)] * m.tc[i];
    pcm += x[static_cast<std::size_t>(i)] * m.pc[i];
    zcm += x[static_cast<std::size_t>(i)] * m.zc[i];
  }
  Pure pseudo;
  pseudo.add(tcm, pcm, (0.2905 - zcm) / 0.085, zcm);
  for (double t : {250.0, 330.0, 400.0}) {
    SCOPED_TRACE(t);
    double h = -7, dh = -7, h2 = -7, dh2 = -7;
    m.run(t, 1.5e6, x, {1, 2, 3}, 3, &h, &dh);
    EXPECT_NEAR(h, pseudo.h(t, 1.5e6), 1e-12 * std::fabs(h));
    EXPECT_NEAR(dh, pseudo.dh(t, 1.5e6), 1e-9 * std::fabs(dh));
    const double fd = checks::central(
        [&](double tt) {
          double v = 0, d = 0;
          m.run(tt, 1.5e6, x, {1, 2, 3}, 1, &v, &d);
          return v;
        },
        t, 1e-4 * t);
    EXPECT_NEAR(dh, fd, 1e-6 * std::fabs(fd));
    // The fractions are normalised.
    m.run(t, 1.5e6, {0.4, 0.6, 1.0}, {1, 2, 3}, 3, &h2, &dh2);
    EXPECT_NEAR(h2, h, 1e-12 * std::fabs(h));
    EXPECT_NEAR(dh2, dh, 1e-9 * std::fabs(dh));
  }
}

TEST_F(LiquidDeparture, MixtureDefaultsAndEmptyComposition) {
  Mix m;
  m.tc[1] = marker();
  double h = -7, dh = -7;
  m.run(300.0, 1.0e6, {0.5, 0.5}, {1, 2}, 3, &h, &dh);
  EXPECT_EQ(m.tc[1], marker());  // the caller's array is not written
  EXPECT_EQ(m.chk[1], 0.0);
  Mix d;
  d.tc[1] = 507.4;
  double hd = -7, dhd = -7;
  d.run(300.0, 1.0e6, {0.5, 0.5}, {1, 2}, 3, &hd, &dhd);
  EXPECT_EQ(h, hd);
  EXPECT_EQ(dh, dhd);
  // No pseudo-critical state: zero departure.
  for (auto x : {std::vector<double>{}, std::vector<double>{0.0, 0.0}}) {
    h = -7, dh = -7;
    m.run(300.0, 1.0e6, x, x.empty() ? std::vector<morv_int>{} : std::vector<morv_int>{1, 3}, 3, &h, &dh);
    EXPECT_EQ(h, 0.0);
    EXPECT_EQ(dh, 0.0);
  }
  FpTrapsOff guard;  // a temperature not a number on purpose
  m.run(kNaN, 1.0e6, {0.5, 0.5}, {1, 3}, 3, &h, &dh);
  EXPECT_EQ(h, marker());
  EXPECT_EQ(dh, 0.0);
}

}  // namespace
}  // namespace morv::test
