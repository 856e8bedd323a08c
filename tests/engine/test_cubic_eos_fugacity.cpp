// QUVX_ESR03C: Peng-Robinson mixture fugacity coefficients. ln phi against the
// composition derivative of n G^res, the pure-component limit, both roots, every returned
// derivative against a central difference, the binary parameters, the volume translation
// and the out-of-range results.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/platform.h"

namespace morv::test {
namespace {

constexpr double kR = 8314.462618;

// Critical constants (K, Pa) and acentric factors: methane, propane, n-decane, CO2, water.
constexpr double kTc[5] = {190.564, 369.83, 617.7, 304.21, 647.096};
constexpr double kPc[5] = {4.599e6, 4.248e6, 2.11e6, 7.383e6, 22.064e6};
constexpr double kOmega[5] = {0.0115, 0.1523, 0.4923, 0.2236, 0.3449};
constexpr int kNc = 5;

struct Out {
  morv_int kstat = -9, nroot = -9;
  std::vector<double> lnphi, dlnphi, dlnphip;
  double z, dzdt, zother, dgother, amix, bmix, damix, cmix, v, h, s, g, dv, dh, ds, dg;
};

class Eos {
 public:
  std::vector<double> tc{kTc, kTc + kNc}, pc{kPc, kPc + kNc}, omega{kOmega, kOmega + kNc};
  std::vector<double> vshift = std::vector<double>(kNc, 0.0);
  std::vector<double> kij = std::vector<double>(kNc * kNc, 0.0), kijt = kij, kiji = kij;
  std::vector<morv_word> formla = std::vector<morv_word>(3 * kNc), cmpid = std::vector<morv_word>(2 * kNc);
  morv_int kopt[2] = {0, 0};

  Eos() { set_ncomp(kNc); }
  static void set_ncomp(morv_int n) { std::memcpy(&KVR_PPRIV[9], &n, 8); }
  void set_k(int i, int j, double k1, double k2 = 0.0, double k3 = 0.0) {
    kij[(i - 1) + kNc * (j - 1)] = kij[(j - 1) + kNc * (i - 1)] = k1;
    kijt[(i - 1) + kNc * (j - 1)] = kijt[(j - 1) + kNc * (i - 1)] = k2;
    kiji[(i - 1) + kNc * (j - 1)] = kiji[(j - 1) + kNc * (i - 1)] = k3;
  }

  Out operator()(double t, double p, std::vector<double> x, std::vector<morv_int> idx, morv_int kphase,
                 morv_int kcalc = 3) {
    const morv_int n = static_cast<morv_int>(x.size()), kdiag = 0, nds = 1;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Out o;
    o.lnphi.assign(x.size(), nan);
    o.dlnphi.assign(x.size(), nan);
    o.dlnphip.assign(x.size(), nan);
    work.assign(5 * x.size() + 8, -777.25);
    o.z = o.dzdt = o.zother = o.dgother = o.amix = o.bmix = o.damix = o.cmix = nan;
    o.v = o.h = o.s = o.g = o.dv = o.dh = o.ds = o.dg = nan;
    QUVX_ESR03C(&t, &p, x.data(), &n, idx.data(), &kcalc, work.data(), &kphase, &kdiag, &nds, &o.kstat,
                o.lnphi.data(), o.dlnphi.data(), &o.z, kopt, tc.data(), pc.data(), omega.data(), formla.data(),
                kij.data(), cmpid.data(), kijt.data(), kiji.data(), vshift.data(), o.dlnphip.data(), &o.dzdt,
                &o.zother, &o.dgother, &o.nroot, &o.amix, &o.bmix, &o.damix, &o.cmix, &o.v, &o.h, &o.s, &o.g,
                &o.dv, &o.dh, &o.ds, &o.dg);
    return o;
  }
  std::vector<double> work;
};

class CubicEosFugacity : public Host {};

TEST_F(CubicEosFugacity, PureComponentLimit) {
  Eos eos;
  // Propane as a vapour at 300 K and 0.5 MPa (worked example of the equation).
  const Out o = eos(300.0, 0.5e6, {1.0}, {2}, 1);
  EXPECT_EQ(o.kstat, 0);
  EXPECT_NEAR(o.z, 0.91442, 5e-5);
  EXPECT_NEAR(o.lnphi[0], -0.08296, 5e-5);
  // A pure component: ln phi is G^res/RT, and no binary parameter enters.
  EXPECT_NEAR(o.lnphi[0], o.g / (kR * 300.0), 1e-12);
  eos.set_k(2, 3, 0.3, 1e-3, 20.0);
  const Out k = eos(300.0, 0.5e6, {1.0}, {2}, 1);
  EXPECT_EQ(k.lnphi[0], o.lnphi[0]);
  // The same component listed twice is still the pure component.
  eos.kij[(2 - 1) + kNc * (2 - 1)] = 0.5;
  const Out twice = eos(300.0, 0.5e6, {0.4, 0.6}, {2, 2}, 1);
  EXPECT_NEAR(twice.lnphi[0], o.lnphi[0], 1e-13);
  EXPECT_NEAR(twice.lnphi[1], o.lnphi[0], 1e-13);
  // Towards infinite dilution of decane in propane the solvent tends to the pure value.
  const Out dil = eos(300.0, 0.5e6, {1.0 - 1e-9, 1e-9}, {2, 3}, 1);
  EXPECT_NEAR(dil.lnphi[0], o.lnphi[0], 1e-8);
  EXPECT_TRUE(std::isfinite(dil.lnphi[1]));
}

// Without binary parameters and translation the equation is the one of QUVX_ES12.
TEST_F(CubicEosFugacity, AgreesWithThePengRobinsonPhaseRoutine) {
  Eos eos;
  const std::vector<double> x{0.5, 0.3, 0.2};
  std::vector<morv_int> idx{1, 2, 4};
  for (morv_int kphase : {1, 2}) {
    SCOPED_TRACE(kphase);
    const double t = 280.0, p = kphase == 1 ? 2.0e6 : 8.0e6;
    const Out o = eos(t, p, x, idx, kphase);
    const morv_int n = 3, kcalc = 3;
    double z, v, h, g, nroots, dz, dv, dh, dg;
    std::vector<double> lnphi(3), dlnphi(3);
    QUVX_ES12(&t, idx.data(), x.data(), &n, &p, &kphase, &kcalc, &z, &v, &h, &g, nullptr, nullptr, &nroots,
              eos.tc.data(), eos.pc.data(), eos.omega.data(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              lnphi.data(), &dz, &dv, &dh, &dg, dlnphi.data(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NEAR(o.z, z, 1e-12);
    EXPECT_NEAR(o.v, v, 1e-12 * v);
    EXPECT_NEAR(o.h, h, 1e-9 * std::fabs(h));
    EXPECT_NEAR(o.g, g, 1e-9 * std::fabs(g));
    EXPECT_NEAR(o.dh, dh, 1e-9 * std::fabs(dh));
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(o.lnphi[static_cast<std::size_t>(i)], lnphi[static_cast<std::size_t>(i)], 1e-11);
      EXPECT_NEAR(o.dlnphi[static_cast<std::size_t>(i)], dlnphi[static_cast<std::size_t>(i)], 1e-12);
    }
  }
}

// ln phi_i = d(n G^res/RT)/dn_i at constant T, P and the other amounts: the mixture's
// residual Gibbs energy against the component values, with temperature-dependent binary
// parameters and a volume translation, in both phases.
TEST_F(CubicEosFugacity, LnPhiIsTheCompositionDerivativeOfNGres) {
  Eos eos;
  eos.set_k(1, 2, 0.02, 1e-4, -5.0);
  eos.set_k(1, 5, 0.5, 0.0, 0.0);
  eos.set_k(2, 5, 0.45, -2e-4, 10.0);
  eos.vshift = {0.003, -0.002, 0.01, 0.0, 0.004};
  struct Case {
    double t, p;
    morv_int kphase;
    std::vector<double> n;
  };
  const Case cases[] = {{320.0, 3.0e6, 1, {0.7, 0.2, 0.1}}, {320.0, 3.0e6, 2, {0.1, 0.3, 0.6}},
                        {450.0, 1.0e6, 1, {0.2, 0.3, 0.5}}};
  const std::vector<morv_int> idx{1, 2, 5};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t + c.kphase);
    const Out o = eos(c.t, c.p, c.n, idx, c.kphase);
    ASSERT_EQ(o.kstat, 0);
    const auto ng = [&](std::vector<double> n) {
      double total = 0.0;
      for (double v : n) total += v;
      return total * eos(c.t, c.p, n, idx, c.kphase).g / (kR * c.t);
    };
    double sum = 0.0;
    for (std::size_t i = 0; i < 3; ++i) {
      std::vector<double> up = c.n, dn = c.n;
      const double h = 1e-5;
      up[i] += h;
      dn[i] -= h;
      EXPECT_NEAR(o.lnphi[i], (ng(up) - ng(dn)) / (2 * h), 2e-8) << "component " << i;
      sum += c.n[i] * o.lnphi[i];
    }
    EXPECT_NEAR(sum, o.g / (kR * c.t), 1e-11);
  }
}

// Every derivative against a central difference of the routine's own value, and the
// residual enthalpy and volume against the Gibbs energy (thermodynamic consistency).
TEST_F(CubicEosFugacity, DerivativesMatchCentralDifferences) {
  Eos eos;
  eos.set_k(1, 4, 0.09, 2e-4, -8.0);
  eos.set_k(2, 4, 0.12, 0.0, 15.0);
  eos.vshift = {0.001, 0.004, 0.0, -0.003, 0.0};
  const std::vector<double> x{0.3, 0.5, 0.2};
  const std::vector<morv_int> idx{1, 2, 4};
  for (morv_int kphase : {1, 2}) {
    SCOPED_TRACE(kphase);
    const double t = 300.0, p = kphase == 1 ? 1.0e6 : 6.0e6, ht = 1e-3, hp = 10.0;
    const Out o = eos(t, p, x, idx, kphase);
    const Out up = eos(t + ht, p, x, idx, kphase), dn = eos(t - ht, p, x, idx, kphase);
    const auto fd = [&](double a, double b) { return (a - b) / (2 * ht); };
    const auto near = [](double d, double f) { EXPECT_NEAR(d, f, 1e-6 * std::fabs(f) + 1e-12); };
    near(o.dzdt, fd(up.z, dn.z));
    near(o.damix, fd(up.amix, dn.amix));
    near(o.dv, fd(up.v, dn.v));
    near(o.dh, fd(up.h, dn.h));
    near(o.ds, fd(up.s, dn.s));
    near(o.dg, fd(up.g, dn.g));
    for (std::size_t i = 0; i < 3; ++i) near(o.dlnphi[i], fd(up.lnphi[i], dn.lnphi[i]));
    // H^res = -R T^2 d(G^res/RT)/dT, S^res = (H^res - G^res)/T.
    EXPECT_NEAR(o.h, -kR * t * t * fd(up.g / (kR * (t + ht)), dn.g / (kR * (t - ht))), 1e-6 * std::fabs(o.h));
    EXPECT_NEAR(o.s, (o.h - o.g) / t, 1e-9 * std::fabs(o.s));
    // Pressure derivatives; sum x_i d ln phi_i/dP = (Z - 1)/P.
    const Out pu = eos(t, p + hp, x, idx, kphase), pd = eos(t, p - hp, x, idx, kphase);
    double sum = 0.0;
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(o.dlnphip[i], (pu.lnphi[i] - pd.lnphi[i]) / (2 * hp), 1e-6 * std::fabs(o.dlnphip[i]));
      sum += x[i] * o.dlnphip[i];
    }
    EXPECT_NEAR(sum, (o.z - 1.0) / p, 1e-12 * std::fabs(sum) + 1e-20);
    EXPECT_NEAR(o.v, o.z * kR * t / p, 1e-13);
  }
}

TEST_F(CubicEosFugacity, BothRootsAndTheVapourPressure) {
  Eos eos;
  // Propane at 300 K and 1.0 MPa: three roots above b; each phase reports the other.
  const Out v = eos(300.0, 1.0e6, {1.0}, {2}, 1), l = eos(300.0, 1.0e6, {1.0}, {2}, 2);
  EXPECT_EQ(v.nroot, 3);
  EXPECT_EQ(l.nroot, 3);
  EXPECT_GT(v.z, 0.7);
  EXPECT_LT(l.z, 0.1);
  EXPECT_EQ(v.zother, l.z);
  EXPECT_EQ(l.zother, v.z);
  EXPECT_NEAR(v.dgother, -l.dgother, 1e-14);
  EXPECT_NEAR(v.dgother, v.lnphi[0] - l.lnphi[0], 1e-12);
  // The pressure at which both roots have the same fugacity: the equation's vapour
  // pressure, 0.9978 MPa against 0.998 MPa measured.
  double lo = 0.8e6, hi = 1.2e6;
  for (int it = 0; it < 60; ++it) {
    const double mid = 0.5 * (lo + hi);
    (eos(300.0, mid, {1.0}, {2}, 1).dgother < 0.0 ? lo : hi) = mid;
  }
  EXPECT_NEAR(0.5 * (lo + hi) / 0.998e6, 1.0, 0.002);
  // Supercritical methane: one root, which both phases take.
  const Out s1 = eos(300.0, 5.0e6, {1.0}, {1}, 1), s2 = eos(300.0, 5.0e6, {1.0}, {1}, 2);
  EXPECT_EQ(s1.nroot, 1);
  EXPECT_EQ(s1.z, s2.z);
  EXPECT_EQ(s1.zother, s1.z);
  EXPECT_EQ(s1.dgother, 0.0);
}

TEST_F(CubicEosFugacity, BinaryParameters) {
  const std::vector<double> x{0.6, 0.4};
  const std::vector<morv_int> idx{1, 4};
  Eos base;
  const Out none = base(250.0, 3.0e6, x, idx, 1);
  // k(T) = KIJ + KIJT T + KIJI/T equals the constant it evaluates to.
  Eos tdep, constant;
  tdep.set_k(1, 4, 0.05, 2e-4, 10.0);
  constant.set_k(1, 4, 0.05 + 2e-4 * 250.0 + 10.0 / 250.0);
  const Out a = tdep(250.0, 3.0e6, x, idx, 1), b = constant(250.0, 3.0e6, x, idx, 1);
  EXPECT_NEAR(a.lnphi[0], b.lnphi[0], 1e-14);
  EXPECT_NEAR(a.amix, b.amix, 1e-9 * b.amix);
  EXPECT_GT(std::fabs(a.lnphi[1] - none.lnphi[1]), 1e-3);
  // An unsymmetric matrix is taken at the mean of k_ij and k_ji.
  Eos unsym;
  unsym.kij[(1 - 1) + kNc * (4 - 1)] = 0.04;
  unsym.kij[(4 - 1) + kNc * (1 - 1)] = 0.16;
  Eos sym;
  sym.set_k(1, 4, 0.10);
  EXPECT_NEAR(unsym(250.0, 3.0e6, x, idx, 1).lnphi[1], sym(250.0, 3.0e6, x, idx, 1).lnphi[1], 1e-14);
  // Missing binary parameters count as 0.
  Eos missing;
  missing.set_k(1, 4, 1.0e35, 1.0e35, 1.0e35);
  EXPECT_EQ(missing(250.0, 3.0e6, x, idx, 1).lnphi[1], none.lnphi[1]);
  // With fewer components in the problem than a listed number, the matrices are not read.
  Eos small;
  small.set_k(1, 4, 0.2);
  Eos::set_ncomp(3);
  const Out s = small(250.0, 3.0e6, x, idx, 1);
  EXPECT_EQ(s.kstat, 2);
  EXPECT_EQ(s.lnphi[1], none.lnphi[1]);
  Eos::set_ncomp(kNc);
  EXPECT_EQ(small(250.0, 3.0e6, x, idx, 1).kstat, 0);
}

TEST_F(CubicEosFugacity, HeavyComponentKappa) {
  // Word 2 of the option array selects the 1978 kappa for OMEGA > 0.49; it equals the
  // 1976 kappa at the acentric factor that gives the same kappa.
  const double w = kOmega[2];
  const double k78 = 0.379642 + 1.48503 * w - 0.164423 * w * w + 0.016666 * w * w * w;
  const double weff = (1.54226 - std::sqrt(1.54226 * 1.54226 - 4 * 0.26992 * (k78 - 0.37464))) / (2 * 0.26992);
  Eos heavy, equivalent, plain;
  heavy.kopt[1] = 1;
  equivalent.omega[2] = weff;
  const std::vector<double> x{0.3, 0.7};
  const std::vector<morv_int> idx{2, 3};
  const Out h = heavy(400.0, 1.0e6, x, idx, 2), e = equivalent(400.0, 1.0e6, x, idx, 2);
  const Out p = plain(400.0, 1.0e6, x, idx, 2);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR(h.lnphi[i], e.lnphi[i], 1e-12);
  EXPECT_GT(std::fabs(h.lnphi[1] - p.lnphi[1]), 1e-4);
  // Propane (OMEGA 0.15) is unaffected.
  EXPECT_EQ(heavy(300.0, 0.5e6, {1.0}, {2}, 1).lnphi[0], plain(300.0, 0.5e6, {1.0}, {2}, 1).lnphi[0]);
}

TEST_F(CubicEosFugacity, VolumeTranslation) {
  Eos plain, shifted;
  shifted.vshift = {0.002, 0.005, 0.0, 0.0, 0.0};
  const double t = 230.0, p = 2.0e6;
  const std::vector<double> x{0.25, 0.75};
  const std::vector<morv_int> idx{1, 2};
  const Out a = plain(t, p, x, idx, 2), b = shifted(t, p, x, idx, 2);
  const double c = 0.25 * 0.002 + 0.75 * 0.005;
  EXPECT_NEAR(b.cmix, c, 1e-15);
  EXPECT_NEAR(b.v, a.v - c, 1e-13);
  EXPECT_NEAR(b.z, a.z - c * p / (kR * t), 1e-13);
  EXPECT_NEAR(b.lnphi[0], a.lnphi[0] - 0.002 * p / (kR * t), 1e-12);
  EXPECT_NEAR(b.lnphi[1], a.lnphi[1] - 0.005 * p / (kR * t), 1e-12);
  EXPECT_NEAR(b.h, a.h - c * p, 1e-6);
  EXPECT_NEAR(b.s, a.s, 1e-9);
  EXPECT_NEAR(b.dlnphip[1], a.dlnphip[1] - 0.005 / (kR * t), 1e-18);
}

TEST_F(CubicEosFugacity, CalculationCodeAndWorkArray) {
  Eos eos;
  const std::vector<double> x{0.5, 0.5};
  const std::vector<morv_int> idx{1, 2};
  // The values are written whatever the code; the derivatives for 2 and above only.
  for (morv_int kcalc : {-1, 0, 1, 2, 3, 4}) {
    SCOPED_TRACE(kcalc);
    const Out o = eos(300.0, 1.0e6, x, idx, 1, kcalc);
    EXPECT_TRUE(std::isfinite(o.lnphi[0]) && std::isfinite(o.z) && std::isfinite(o.g));
    EXPECT_EQ(std::isnan(o.dlnphi[0]), kcalc < 2);
    EXPECT_EQ(std::isnan(o.dzdt) && std::isnan(o.dh) && std::isnan(o.damix), kcalc < 2);
  }
  // Five reals of scratch per component, nothing beyond.
  eos(300.0, 1.0e6, x, idx, 1);
  for (std::size_t i = 10; i < eos.work.size(); ++i) EXPECT_EQ(eos.work[i], -777.25);
}

TEST_F(CubicEosFugacity, OutOfRangeGivesNoResult) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    double t, p;
    std::vector<double> x;
    std::vector<morv_int> idx;
    int missing_tc;  // component whose TC is made missing (0: none)
  };
  const Case cases[] = {
      {"zero temperature", 0.0, 1e6, {0.5, 0.5}, {1, 2}, 0},
      {"negative pressure", 300.0, -1e5, {0.5, 0.5}, {1, 2}, 0},
      {"pressure not a number", 300.0, nan, {0.5, 0.5}, {1, 2}, 0},
      {"mole fractions summing to 0", 300.0, 1e6, {0.0, 0.0}, {1, 2}, 0},
      {"global number 0", 300.0, 1e6, {0.5, 0.5}, {1, 0}, 0},
      {"missing TC", 300.0, 1e6, {0.5, 0.5}, {1, 2}, 2},
      {"no component", 300.0, 1e6, {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FpTrapsOff guard;  // every case is bad input
    Eos eos;
    if (c.missing_tc) eos.tc[static_cast<std::size_t>(c.missing_tc - 1)] = 1.0e35;
    const Out o = eos(c.t, c.p, c.x, c.idx, 1);
    EXPECT_EQ(o.kstat, 1);
    EXPECT_EQ(o.nroot, 0);
    for (double v : {o.z, o.zother, o.dgother, o.amix, o.bmix, o.cmix, o.v, o.h, o.s, o.g, o.dzdt, o.dh, o.dg})
      EXPECT_TRUE(std::isnan(v));
    for (std::size_t i = 0; i < c.x.size(); ++i)
      EXPECT_TRUE(std::isnan(o.lnphi[i]) && std::isnan(o.dlnphi[i]) && std::isnan(o.dlnphip[i]));
  }
}

}  // namespace
}  // namespace morv::test
