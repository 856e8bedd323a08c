// QUVX_ES12 and QUVX_ES22A, the reference engine's Peng-Robinson equation of state: a
// worked value, the saturation pressure against measured data, thermodynamic consistency
// (fugacity coefficients as derivatives of the residual Gibbs energy, Gibbs-Helmholtz),
// the temperature derivatives, the roots, the bad inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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
constexpr double kR = 8314.462618;

// Methane, propane, n-butane by global number 1..3.
struct Eos {
  std::vector<double> tc = {190.564, 369.83, 425.12}, pc = {4.599e6, 4.248e6, 3.796e6},
                      om = {0.0115, 0.1523, 0.2002};
};

struct Phase {
  double z, v, h, g;      // ES22A pairs: values
  double dz, dv, dh, dg;  // and derivatives
  std::vector<double> lnphi, dlnphi;
};

Phase es22a(const Eos& e, double t, double p, const std::vector<double>& x, const std::vector<morv_int>& idx,
            morv_int kphase = 1, morv_int kcalc = 3) {
  const morv_int n = static_cast<morv_int>(idx.size()), zero = 0;
  Phase r{};
  r.lnphi.assign(idx.size(), -7.0);
  r.dlnphi.assign(idx.size(), -7.0);
  double z[2] = {-7, -7}, v[2] = {-7, -7}, h[2] = {-7, -7}, g[2] = {-7, -7}, sc[8];
  const double* none = nullptr;
  QUVX_ES22A(&t, &p, &n, idx.data(), &n, x.data(), &kphase, &kcalc, &zero, &zero, &zero, &zero, &zero, &zero, none,
             none, none, none, e.om.data(), none, none, e.tc.data(), e.pc.data(), none, z, v, h, g, r.lnphi.data(), sc,
             sc, sc, sc, r.dlnphi.data(), sc, sc, sc, sc, sc, sc);
  r.z = z[0];
  r.dz = z[1];
  r.v = v[0];
  r.dv = v[1];
  r.h = h[0];
  r.dh = h[1];
  r.g = g[0];
  r.dg = g[1];
  return r;
}

struct Pure {
  double z, v, h, g, nroots, lnphi;
  double dz, dv, dh, dg, dlnphi;
};

Pure es12(const Eos& e, double t, double p, morv_int k, morv_int kphase = 1, morv_int kcalc = 3) {
  const double x = 1.0;
  const morv_int one = 1, zero = 0;
  Pure r{-7, -7, -7, -7, -7, -7, -7, -7, -7, -7, -7};
  std::vector<double> w(16, 0.0);
  double* wp = w.data();
  double sc[8];
  const double* none = nullptr;
  QUVX_ES12(&t, &k, &x, &one, &p, &kphase, &kcalc, &r.z, &r.v, &r.h, &r.g, &zero, &zero, &r.nroots, e.tc.data(),
            e.pc.data(), e.om.data(), none, none, none, none, none, none, none, none, none, wp, wp, wp, wp, wp, wp, wp,
            wp, wp, wp, wp, wp, wp, wp, wp, wp, wp, wp, &r.lnphi, &r.dz, &r.dv, &r.dh, &r.dg, &r.dlnphi, sc, sc, sc, sc,
            sc, sc);
  return r;
}

class PengRobinson : public Host {};

TEST_F(PengRobinson, PropaneVapourWorkedValue) {
  // Independent evaluation of the published equation (Newton on the cubic): propane at
  // 300 K and 0.5 MPa.
  const Eos e;
  const Pure r = es12(e, 300.0, 0.5e6, 2);
  EXPECT_NEAR(r.z, 0.9144216212563723, 1e-12);
  EXPECT_NEAR(r.lnphi, -0.08296181763850329, 1e-12);
  EXPECT_NEAR(r.v, r.z * kR * 300.0 / 0.5e6, 1e-12 * r.v);
  EXPECT_NEAR(r.g, kR * 300.0 * r.lnphi, 1e-9 * std::fabs(r.g));  // pure: G - Gig = R T ln phi
}

TEST_F(PengRobinson, SaturationPressuresAreNearPerrysVapourPressures) {
  // Where liquid and vapour roots have equal fugacity: within 3 % of Perry's DIPPR 101
  // vapour pressure for propane and n-butane.
  const Eos e;
  const char* names[2] = {"PROPANE", "N-BUTANE"};
  for (morv_int k : {2, 3}) {
    const db::Component* c = db::find_component(names[k - 2]);
    ASSERT_NE(c, nullptr);
    for (double t : {250.0, 300.0, 340.0}) {
      SCOPED_TRACE(testing::Message() << names[k - 2] << " " << t);
      const double ps = db::dippr_eval(c->psat_Pa, t, c->Tc_K);
      // Bisection on ln phi_L - ln phi_V in ln P over [0.85 Ps, 1.15 Ps], where the cubic
      // has both roots.
      double lo = std::log(0.85 * ps), hi = std::log(1.15 * ps);
      auto diff = [&](double lp) {
        return es12(e, t, std::exp(lp), k, 2).lnphi - es12(e, t, std::exp(lp), k, 1).lnphi;
      };
      ASSERT_LT(diff(lo) * diff(hi), 0.0);
      for (int it = 0; it < 60; ++it) {
        const double mid = 0.5 * (lo + hi);
        (diff(mid) * diff(lo) > 0.0 ? lo : hi) = mid;
      }
      EXPECT_NEAR(std::exp(lo) / ps, 1.0, 0.03);
      EXPECT_EQ(es12(e, t, std::exp(lo), k).nroots, 3.0);
    }
  }
}

TEST_F(PengRobinson, LiquidAndVapourRootsAreTheSmallestAndLargest) {
  const Eos e;
  const Pure vap = es12(e, 300.0, 1.0e6, 3, 1), liq = es12(e, 300.0, 1.0e6, 3, 2);
  EXPECT_EQ(vap.nroots, 3.0);
  EXPECT_LT(liq.z, 0.1);
  EXPECT_GT(vap.z, 0.5);
  // Supercritical methane: one root, the same for both requests.
  const Pure a = es12(e, 300.0, 5e6, 1, 1), b = es12(e, 300.0, 5e6, 1, 2);
  EXPECT_EQ(a.nroots, 1.0);
  EXPECT_EQ(a.z, b.z);
}

TEST_F(PengRobinson, FugacityCoefficientsAreDerivativesOfTheResidualGibbsEnergy) {
  // ln phi_i = d(n G^R/RT)/dn_i at constant T, P and the other mole numbers.
  const Eos e;
  const std::vector<morv_int> idx = {1, 2, 3};
  for (morv_int ph : {1, 2}) {
    const double t = 300.0, p = ph == 1 ? 1.5e6 : 8e6;
    const std::vector<double> n0 = {0.5, 0.3, 0.2};
    const Phase r = es22a(e, t, p, n0, idx, ph);
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(testing::Message() << "phase " << ph << " component " << i + 1);
      auto total = [&](double ni) {
        std::vector<double> n = n0;
        n[i] = ni;
        double sum = 0;
        for (double v : n) sum += v;
        return sum * es22a(e, t, p, n, idx, ph).g / (kR * t);  // the routine normalises x
      };
      EXPECT_NEAR(r.lnphi[i], checks::central(total, n0[i], 1e-5), 1e-7);
    }
  }
}

TEST_F(PengRobinson, EnthalpyDepartureFollowsFromTheGibbsEnergy) {
  // Gibbs-Helmholtz: H^R = -R T^2 d(G^R/RT)/dT at constant P and x.
  const Eos e;
  const std::vector<double> x = {0.2, 0.5, 0.3};
  const std::vector<morv_int> idx = {1, 2, 3};
  for (morv_int ph : {1, 2}) {
    for (double t : {280.0, 330.0}) {
      SCOPED_TRACE(testing::Message() << ph << " " << t);
      const double p = ph == 1 ? 5e5 : 6e6;
      const Phase r = es22a(e, t, p, x, idx, ph);
      const double fd = checks::central([&](double tt) { return es22a(e, tt, p, x, idx, ph).g / (kR * tt); }, t, 1e-3);
      EXPECT_NEAR(r.h, -kR * t * t * fd, 1e-6 * std::fabs(r.h));
    }
  }
}

TEST_F(PengRobinson, TemperatureDerivativesMatchCentralDifferences) {
  const Eos e;
  const std::vector<double> x = {0.6, 0.3, 0.1};
  const std::vector<morv_int> idx = {1, 2, 3};
  for (morv_int ph : {1, 2}) {
    const double t = 290.0, p = ph == 1 ? 1e6 : 7e6, h = 1e-3;
    SCOPED_TRACE(ph);
    const Phase r = es22a(e, t, p, x, idx, ph);
    const Phase up = es22a(e, t + h, p, x, idx, ph), dn = es22a(e, t - h, p, x, idx, ph);
    auto fd = [&](double a, double b) { return (a - b) / (2 * h); };
    EXPECT_NEAR(r.dz, fd(up.z, dn.z), 1e-7 * std::fabs(r.dz) + 1e-12);
    EXPECT_NEAR(r.dv, fd(up.v, dn.v), 1e-7 * std::fabs(r.dv) + 1e-12);
    EXPECT_NEAR(r.dh, fd(up.h, dn.h), 1e-6 * std::fabs(r.dh));
    EXPECT_NEAR(r.dg, fd(up.g, dn.g), 1e-6 * std::fabs(r.dg));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(r.dlnphi[i], fd(up.lnphi[i], dn.lnphi[i]), 1e-8);
  }
  // The pure-component routine the same way.
  const Pure r = es12(e, 300.0, 0.5e6, 2);
  const Pure up = es12(e, 300.001, 0.5e6, 2), dn = es12(e, 299.999, 0.5e6, 2);
  EXPECT_NEAR(r.dlnphi, (up.lnphi - dn.lnphi) / 0.002, 1e-9);
  EXPECT_NEAR(r.dh, (up.h - dn.h) / 0.002, 1e-6 * std::fabs(r.dh));
}

TEST_F(PengRobinson, MoleFractionsAreNormalisedAndTheMixtureOfOneIsThePure) {
  const Eos e;
  const Phase a = es22a(e, 300.0, 1e6, {0.6, 0.4}, {2, 3});
  const Phase b = es22a(e, 300.0, 1e6, {3.0, 2.0}, {2, 3});
  EXPECT_NEAR(a.lnphi[0], b.lnphi[0], 1e-13);
  EXPECT_NEAR(a.z, b.z, 1e-13);
  const Phase m = es22a(e, 300.0, 0.5e6, {1.0}, {2});
  EXPECT_NEAR(m.lnphi[0], es12(e, 300.0, 0.5e6, 2).lnphi, 1e-13);
}

TEST_F(PengRobinson, CalculationCodeSelectsTheOutputs) {
  const Eos e;
  const Pure v = es12(e, 300.0, 0.5e6, 2, 1, 1);
  EXPECT_NE(v.lnphi, -7.0);
  EXPECT_EQ(v.dlnphi, -7.0);
  EXPECT_EQ(v.dz, -7.0);
  const Pure d = es12(e, 300.0, 0.5e6, 2, 1, 2);
  EXPECT_EQ(d.lnphi, -7.0);
  EXPECT_EQ(d.z, -7.0);
  EXPECT_NE(d.dlnphi, -7.0);
  const Pure none = es12(e, 300.0, 0.5e6, 2, 1, 0);
  EXPECT_EQ(none.lnphi, -7.0);
  EXPECT_EQ(none.nroots, -7.0);
}

TEST_F(PengRobinson, BadInputGivesNaN) {
  FpTrapsOff guard;  // bad input throughout
  struct Row {
    double t, p, tc;
  };
  for (const Row& r : {Row{0, 1e6, 369.83}, Row{-5, 1e6, 369.83}, Row{300, 0, 369.83}, Row{300, -1e5, 369.83},
                       Row{kNaN, 1e6, 369.83}, Row{300, kNaN, 369.83}, Row{300, 1e6, 0.0}, Row{300, 1e6, kNaN}}) {
    SCOPED_TRACE(testing::Message() << r.t << " " << r.p << " " << r.tc);
    Eos e;
    e.tc[1] = r.tc;
    const Pure a = es12(e, r.t, r.p, 2);
    EXPECT_TRUE(std::isnan(a.lnphi) && std::isnan(a.dlnphi) && std::isnan(a.z) && std::isnan(a.nroots));
    const Phase b = es22a(e, r.t, r.p, {0.5, 0.5}, {1, 2});
    EXPECT_TRUE(std::isnan(b.lnphi[0]) && std::isnan(b.lnphi[1]) && std::isnan(b.z) && std::isnan(b.dg));
  }
  const Eos e;
  const Phase zero = es22a(e, 300.0, 1e6, {0.0, 0.0}, {1, 2});  // no composition
  EXPECT_TRUE(std::isnan(zero.lnphi[0]) && std::isnan(zero.v));
}

}  // namespace
}  // namespace morv::test
