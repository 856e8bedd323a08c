// Rackett liquid volume with the Chueh-Prausnitz compressed-liquid correction: pure
// component (VL0CPRKT) and mixture (VL2CPRKT). Saturated volumes against DIPPR 105, the
// correction and its constants, the caller-supplied saturation data, the held reduced
// temperature, the exact derivatives, messages, calculation codes, the trace and bad input.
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

// Chueh-Prausnitz factor as published: (1 - 0.89 omega) exp(polynomial in Tr).
double chueh_prausnitz_n(double tr) {
  return std::exp(6.9547 - 76.2853 * tr + 191.306 * std::pow(tr, 2) - 203.5472 * std::pow(tr, 3) +
                  82.7631 * std::pow(tr, 4));
}

// Parameter arrays of components taken from the databank, by global number 1..n in the
// order given.
struct Components {
  std::vector<const db::Component*> c;
  std::vector<double> tc, pc, zc, om, chk, zra, vc, zerovl, eqnsel, vp1, vp2, unused;
  std::vector<morv_word> id;
  explicit Components(std::initializer_list<const char*> names) {
    double m;
    std::memcpy(&m, &KVR_PPRIV[0], 8);
    for (const char* n : names) {
      const db::Component& k = *db::find_component(n);
      c.push_back(&k);
      tc.push_back(k.Tc_K);
      pc.push_back(k.Pc_Pa);
      zc.push_back(k.Zc);
      om.push_back(k.omega);
      zra.push_back(k.ZRA);
      vc.push_back(k.Vc_m3_kmol);
      chk.push_back(0.0);
      zerovl.push_back(0.0);
      for (int e = 0; e < 8; ++e) eqnsel.push_back(m);
      for (int e = 0; e < 9; ++e) vp1.push_back(m);
      const db::DipprCoeffs& p = k.psat_Pa;
      for (double v : {p.C1, p.C2, p.C3, p.C4, p.C5, p.Tmin_K, p.Tmax_K}) vp2.push_back(v);
      const Ident w(std::string(k.cmpid).c_str());
      id.push_back(w.w[0]);
      id.push_back(w.w[1]);
    }
    unused.assign(16 * c.size() + 16, 0.0);
  }
};

struct PureOut {
  std::vector<double> v, dv, pvwork, vswork;
};

// MORV_VL005 on the components; with kvsat > 1 the caller's pvwork and vswork are used.
PureOut vl005(Components& k, double t, std::vector<double> p, std::vector<morv_int> idx, morv_int kcalc = 3,
              morv_int kvsat = 1, std::vector<double> pvwork = {}, std::vector<double> vswork = {},
              morv_int kdiag = 4, double init = -7.0) {
  const morv_int n = static_cast<morv_int>(idx.size()), nds = 1;
  PureOut o{std::vector<double>(idx.size(), init), std::vector<double>(idx.size(), init), pvwork, vswork};
  o.pvwork.resize(2 * idx.size(), init);
  o.vswork.resize(2 * idx.size(), init);
  p.resize(idx.size(), p.empty() ? 1e5 : p.back());
  double* u = k.unused.data();
  MORV_VL005(&t, p.data(), &n, idx.data(), &kvsat, o.pvwork.data(), o.vswork.data(), &kcalc, &kdiag, &nds,
             o.v.data(), o.dv.data(), k.tc.data(), k.pc.data(), k.zc.data(), k.om.data(), k.chk.data(), k.id.data(),
             k.zerovl.data(), k.zra.data(), k.zc.data(), k.om.data(), k.eqnsel.data(), k.vp1.data(), k.vp2.data(), u,
             u, u, u, u, u, u, u, u, u, u, u, u);
  return o;
}

struct Mix {
  double v, dv;
};

Mix vl204(Components& k, double t, double p, std::vector<double> x, std::vector<morv_int> idx, morv_int kcalc = 3,
          morv_int kdiag = 4, Mix init = {-7.0, -7.0}) {
  const morv_int n = static_cast<morv_int>(idx.size()), nds = 1;
  Mix o = init;
  MORV_VL204(&t, &p, x.data(), &n, idx.data(), &kcalc, &kdiag, &nds, &o.v, &o.dv, k.tc.data(), k.pc.data(),
             k.zc.data(), k.om.data(), k.chk.data(), k.id.data(), k.zra.data(), k.vc.data(), k.zc.data(),
             k.unused.data());
  return o;
}

// The engine's saturated Rackett volume of component k (1-based) directly.
Mix saturated(Components& c, double t, morv_int k) {
  const morv_int n = 1, kcalc = 3, kdiag = 0, nds = 1;
  morv_int flag = 0;
  Mix o{0, 0};
  double* u = c.unused.data();
  ZORCAL_VL004(&t, &n, &k, &kcalc, &kdiag, &nds, c.tc.data(), c.pc.data(), c.zerovl.data(), c.zra.data(),
               c.zc.data(), c.id.data(), c.om.data(), u, &o.v, &o.dv, &flag, u, u, u, u, u);
  return o;
}

class RackettVolume : public Host {};

using Asked = std::vector<std::pair<std::int64_t, std::int64_t>>;

// ---------------------------------------------------------------------------------------
// Pure component.

// At or below the vapour pressure the routine returns the Spencer-Danner Rackett volume:
// within 1.5 % of the DIPPR 105 densities of Perry's 8th ed. for hydrocarbons over reduced
// temperatures 0.5 to 0.9, and within 5 % for water between 330 and 420 K (the Rackett
// equation is a normal-fluid form; water drifts to -5 % at 323 K and +7 % at 453 K).
TEST_F(RackettVolume, SaturatedVolumesAgreeWithDippr105) {
  set_range_warnings(false);
  struct Case {
    const char* name;
    std::vector<double> t;
    double tol;
  };
  auto reduced = [](const char* n, std::initializer_list<double> trs) {
    std::vector<double> t;
    for (double tr : trs) t.push_back(tr * db::find_component(n)->Tc_K);
    return t;
  };
  const Case cases[] = {
      {"ethane", reduced("ethane", {0.5, 0.7, 0.9}), 0.015},
      {"propane", reduced("propane", {0.5, 0.7, 0.9}), 0.015},
      {"n-butane", reduced("n-butane", {0.5, 0.7, 0.9}), 0.015},
      {"n-pentane", reduced("n-pentane", {0.5, 0.7, 0.9}), 0.015},
      {"n-hexane", reduced("n-hexane", {0.5, 0.7, 0.9}), 0.015},
      {"n-heptane", reduced("n-heptane", {0.5, 0.7, 0.9}), 0.015},
      {"n-octane", reduced("n-octane", {0.5, 0.7, 0.9}), 0.015},
      {"benzene", reduced("benzene", {0.5, 0.7, 0.9}), 0.015},
      {"toluene", reduced("toluene", {0.5, 0.7, 0.9}), 0.015},
      {"water", {330.0, 373.15, 420.0}, 0.05},
  };
  for (const Case& cs : cases) {
    Components k{cs.name};
    for (double t : cs.t) {
      SCOPED_TRACE(std::string(cs.name) + " T=" + std::to_string(t));
      const PureOut o = vl005(k, t, {0.0}, {1});
      const double dippr = 1.0 / db::dippr_eval(k.c[0]->rho_liq_kmol_m3, t, k.c[0]->Tc_K);
      EXPECT_NEAR(o.v[0] / dippr, 1.0, cs.tol);
      EXPECT_EQ(o.v[0], o.vswork[0]);
    }
  }
}

// The worked example of the source: n-hexane at 298.15 K and 10 MPa, V = Vs/(1 + y)^a with
// y from the published Chueh-Prausnitz constants and Pv from the routine's own PVWORK.
TEST_F(RackettVolume, CompressedLiquidWorkedExample) {
  Components k{"n-hexane"};
  const double t = 298.15, p = 10e6;
  const PureOut o = vl005(k, t, {p}, {1});
  const double pv = std::exp(o.pvwork[0]);
  EXPECT_NEAR(pv, 20.2e3, 0.2e3);  // n-hexane at 25 C: 20.2 kPa
  EXPECT_NEAR(o.vswork[0], 0.130505, 5e-6);
  const double y = 9 * 0.266 * (1 - 0.89 * 0.3013) * chueh_prausnitz_n(t / 507.6) * (p - pv) / 3.025e6;
  EXPECT_NEAR(y, 0.2244, 1e-4);
  EXPECT_NEAR(o.v[0], o.vswork[0] / std::pow(1 + y, 1.0 / 9.0), 1e-12);
  EXPECT_NEAR(o.v[0], 0.127602, 5e-6);
  EXPECT_TRUE(messages().empty());
}

// The volume falls as the pressure rises; at 50 MPa n-hexane at 298 K is 3 to 10 % denser
// than at saturation (measured densities rise by about 6 %).
TEST_F(RackettVolume, CompressionLowersTheVolume) {
  Components k{"n-hexane"};
  double last = 0.0, vs = 0.0;
  for (double p : {0.0, 1e5, 1e6, 5e6, 2e7, 5e7}) {
    SCOPED_TRACE(p);
    const PureOut o = vl005(k, 298.15, {p}, {1});
    if (p == 0.0) {
      vs = o.v[0];
    } else {
      EXPECT_LT(o.v[0], last);
    }
    last = o.v[0];
  }
  EXPECT_GT(1 - last / vs, 0.03);
  EXPECT_LT(1 - last / vs, 0.10);
}

// dV/dT against a central difference of the routine's own value, below the critical
// temperature and above it, where the reduced temperature is held at 1 and only the
// vapour pressure still moves the correction.
TEST_F(RackettVolume, PureDerivativeMatchesCentralDifference) {
  set_range_warnings(false);
  Components k{"n-hexane", "n-octane"};
  struct Case {
    double t, p;
  };
  for (const Case& c : {Case{250, 1e6}, Case{300, 1e6}, Case{300, 3e7}, Case{400, 5e6}, Case{480, 1e7},
                        Case{530, 2e7}, Case{560, 3e7}}) {
    SCOPED_TRACE(testing::Message() << "T " << c.t << " P " << c.p);
    const PureOut o = vl005(k, c.t, {c.p, c.p}, {1, 2});
    const double h = 1e-3;
    const PureOut up = vl005(k, c.t + h, {c.p, c.p}, {1, 2}, 1), down = vl005(k, c.t - h, {c.p, c.p}, {1, 2}, 1);
    for (int i = 0; i < 2; ++i) {
      const double fd = (up.v[i] - down.v[i]) / (2 * h);
      EXPECT_NEAR(o.dv[i], fd, 1e-6 * std::fabs(fd) + 1e-12) << "position " << i + 1;
    }
  }
}

// Caller-supplied saturation data (KVSAT 2): the base library is not called, the caller's
// arrays are left as they are, and the result depends on them only. ln Pv outside
// [-170, 80] is clamped before use.
TEST_F(RackettVolume, CallerSuppliedSaturationData) {
  Components k{"n-hexane"};
  const double t = 300.0, p = 5e6, vs = 0.125, dvs = 2e-4;
  const std::vector<double> pv = {std::log(2e4), 0.04}, sat = {vs, dvs};
  const PureOut o = vl005(k, t, {p}, {1}, 3, 2, pv, sat);
  EXPECT_EQ(o.pvwork, pv);
  EXPECT_EQ(o.vswork, sat);
  const double y = 9 * 0.266 * (1 - 0.89 * 0.3013) * chueh_prausnitz_n(t / 507.6) * (p - 2e4) / 3.025e6;
  EXPECT_NEAR(o.v[0], vs / std::pow(1 + y, 1.0 / 9.0), 1e-13);

  // Clamping: -500 acts as -170, 100 as 80 (a vapour pressure above any pressure).
  EXPECT_EQ(vl005(k, t, {p}, {1}, 3, 2, {-500.0, 0.0}, sat).v[0], vl005(k, t, {p}, {1}, 3, 2, {-170.0, 0.0}, sat).v[0]);
  engine::clear_log();
  const PureOut high = vl005(k, t, {p}, {1}, 3, 2, {100.0, 0.0}, sat);
  EXPECT_EQ(high.v[0], vs);
  EXPECT_EQ(high.dv[0], dvs);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0][0], line80("      COMPONENT \"NC6     \" VAP PRES (= 0.554E+35 PASCAL) GREATER THAN"));
}

// At the vapour pressure itself: the saturated volume and derivative, with the warning.
TEST_F(RackettVolume, AtTheVapourPressureTheSaturatedVolumeIsReturned) {
  Components k{"n-hexane"};
  const std::vector<double> sat = {0.125, 2e-4};
  const double pv = std::exp(std::log(2e6));
  const PureOut o = vl005(k, 300.0, {pv}, {1}, 3, 2, {std::log(2e6), 0.01}, sat);
  EXPECT_EQ(o.v[0], 0.125);
  EXPECT_EQ(o.dv[0], 2e-4);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], (std::vector<std::string>{
                               line80("      COMPONENT \"NC6     \" VAP PRES (= 0.200E+07 PASCAL) GREATER THAN"),
                               line80("      SPECIFIED PRES (= 0.200E+07 PASCAL)")}));
  EXPECT_EQ(asked(), (Asked{{5, 6}}));
  // The range-warning switch off: same result, nothing asked.
  set_range_warnings(false);
  engine::clear_log();
  EXPECT_EQ(vl005(k, 300.0, {1e6}, {1}, 3, 2, {std::log(2e6), 0.01}, sat).v[0], 0.125);
  EXPECT_TRUE(engine::log().gates.empty());
}

// At and above the critical temperature the correction is evaluated at Tr = 1 and the
// warning shows the reduced temperature itself.
TEST_F(RackettVolume, ReducedTemperatureAboveOneIsHeldAtOne) {
  Components k{"n-hexane"};
  const double t = 1.1 * 507.6, p = 2e7, pv = 4e6;
  const std::vector<double> sat = {0.3, 0.0};
  const PureOut o = vl005(k, t, {p}, {1}, 3, 2, {std::log(pv), 0.01}, sat);
  const double y = 9 * 0.266 * (1 - 0.89 * 0.3013) * chueh_prausnitz_n(1.0) * (p - std::exp(std::log(pv))) / 3.025e6;
  EXPECT_NEAR(o.v[0], 0.3 / std::pow(1 + y, 1.0 / 9.0), 1e-11);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0][0], line80("      REDUCED TEMP (=  1.10    ) FOR COMPONENT \"NC6     \" CONSTRAINED TO 1D0"));
  EXPECT_EQ(asked(), (Asked{{5, 5}}));
}

TEST_F(RackettVolume, MissingParametersGetDefaultsAndOneMessageEach) {
  engine::set_answer(1);
  Components k{"n-hexane", "n-octane"};
  const double m = marker();
  k.tc[0] = k.om[0] = m;
  k.pc[1] = k.zc[1] = m;
  const PureOut o = vl005(k, 300.0, {1e6, 1e6}, {1, 2});
  EXPECT_EQ(k.tc[0], 507.4);
  EXPECT_EQ(k.om[0], 0.296);
  EXPECT_EQ(k.pc[1], 2968820.0);
  EXPECT_EQ(k.zc[1], 0.26);
  const auto msg = messages();
  ASSERT_EQ(msg.size(), 4u);
  EXPECT_EQ(msg[0], (std::vector<std::string>{line80("      SPECIFIC VOLUME MODEL VL0CPRKT HAS MISSING PARAMETERS:"),
                                               line80("      TC (DATA SET   1) MISSING FOR COMPONENT NC6     ")}));
  EXPECT_EQ(msg[1], (std::vector<std::string>{line80("      OMEGA (DATA SET   1) MISSING FOR COMPONENT NC6     ")}));
  EXPECT_EQ(msg[2], (std::vector<std::string>{line80("      PC (DATA SET   1) MISSING FOR COMPONENT NC8     ")}));
  EXPECT_EQ(msg[3], (std::vector<std::string>{line80("      ZC (DATA SET   1) MISSING FOR COMPONENT NC8     ")}));
  EXPECT_EQ(asked(), (Asked{{1, 1}, {1, 4}, {1, 2}, {1, 3}}));

  engine::clear_log();
  const PureOut again = vl005(k, 300.0, {1e6, 1e6}, {1, 2});
  EXPECT_TRUE(engine::log().gates.empty());
  EXPECT_EQ(again.v, o.v);
}

// The calculation codes; code 4 asks the base library for the value too, so its
// derivative is that of code 3.
TEST_F(RackettVolume, CalculationCodes) {
  struct Row {
    morv_int kcalc;
    bool v, dv;
  };
  Components ref{"n-hexane"};
  const PureOut both = vl005(ref, 300.0, {1e6}, {1}, 3);
  for (const Row& r : {Row{0, false, false}, Row{1, true, false}, Row{2, false, true}, Row{3, true, true},
                       Row{4, false, true}, Row{-1, false, false}}) {
    SCOPED_TRACE(r.kcalc);
    Components k{"n-hexane"};
    k.tc[0] = marker();
    const PureOut o = vl005(k, 300.0, {1e6}, {1}, r.kcalc);
    EXPECT_EQ(k.tc[0], 507.4);
    EXPECT_EQ(k.chk[0], 1.0);
    EXPECT_EQ(o.v[0] != -7.0, r.v);
    EXPECT_EQ(o.dv[0] != -7.0, r.dv);
    k.tc[0] = 507.6;
    const PureOut again = vl005(k, 300.0, {1e6}, {1}, r.kcalc);
    if (r.v) {
      EXPECT_EQ(again.v[0], both.v[0]);
    }
    if (r.dv) {
      EXPECT_EQ(again.dv[0], both.dv[0]);
    }
  }
}

// Bad input returns without touching anything it should not. A position whose reduced
// temperature or pressure is not a number keeps its outputs; a temperature the base
// library gives no volume for comes back as its no-result marker, uncorrected.
TEST_F(RackettVolume, BadInput) {
  set_range_warnings(false);
  const double m = marker();
  struct Case {
    const char* what;
    double t, p;
    double tc, pc;
    double v, dv;
  };
  const Case cases[] = {
      {"temperature not a number", kNaN, 1e6, 507.6, 3.025e6, -7.0, -7.0},
      {"pressure not a number", 300.0, kNaN, 507.6, 3.025e6, -7.0, -7.0},
      {"negative temperature", -5.0, 1e6, 507.6, 3.025e6, m, 0.0},
      {"zero temperature", 0.0, 1e6, 507.6, 3.025e6, m, 0.0},
      {"critical pressure of the wrong sign", 300.0, 1e6, 507.6, -3.025e6, m, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FpTrapsOff guard;  // every case is bad input
    Components k{"n-hexane"};
    k.tc[0] = c.tc;
    k.pc[0] = c.pc;
    const PureOut o = vl005(k, c.t, {c.p}, {1});
    EXPECT_EQ(o.v[0], c.v);
    EXPECT_EQ(o.dv[0], c.dv);
  }
  // A negative pressure is below the vapour pressure: the saturated volume.
  Components k{"n-hexane"};
  const PureOut neg = vl005(k, 300.0, {-1e5}, {1});
  EXPECT_EQ(neg.v[0], neg.vswork[0]);
  // No components: nothing written, no base-library call.
  std::vector<double> pv = {-3.0}, vs = {-3.0};
  const morv_int n = 0, kvsat = 1, kcalc = 3, kdiag = 4, nds = 1, idx = 1;
  double t = 300.0, p = 1e6, v = -3.0, dv = -3.0;
  double* u = k.unused.data();
  MORV_VL005(&t, &p, &n, &idx, &kvsat, pv.data(), vs.data(), &kcalc, &kdiag, &nds, &v, &dv, k.tc.data(), k.pc.data(),
             k.zc.data(), k.om.data(), k.chk.data(), k.id.data(), k.zerovl.data(), u, u, u, u, u, u, u, u, u, u, u, u,
             u, u, u, u, u, u, u);
  EXPECT_EQ(v, -3.0);
  EXPECT_EQ(pv[0], -3.0);
  EXPECT_EQ(vs[0], -3.0);
}

// ---------------------------------------------------------------------------------------
// Mixture.

// One component: pseudo-critical constants are the component's own, and the mixture
// routine is the pure one fed with the bubble-pressure estimate as the vapour pressure.
TEST_F(RackettVolume, OneComponentMixtureIsThePureRoutineWithTheBubbleEstimate) {
  Components k{"n-heptane"};
  const double tc = k.tc[0], om = k.om[0];
  for (double t : {260.0, 320.0, 400.0, 500.0}) {
    for (double p : {2e6, 3e7}) {
      SCOPED_TRACE(testing::Message() << "T " << t << " P " << p);
      const double tr = t / tc;
      const double lnpb = std::log(k.pc[0]) - 5.3727 * (1 + om) * (1 / tr - 1);
      const double dlnpb = 5.3727 * (1 + om) / (tr * tr * tc);
      const Mix sat = saturated(k, t, 1);
      const PureOut pure = vl005(k, t, {p}, {1}, 3, 2, {lnpb, dlnpb}, {sat.v, sat.dv});
      const Mix mix = vl204(k, t, p, {1.0}, {1});
      EXPECT_NEAR(mix.v, pure.v[0], 1e-13 * pure.v[0]);
      EXPECT_NEAR(mix.dv, pure.dv[0], 1e-10 * std::fabs(pure.dv[0]));
    }
  }
}

TEST_F(RackettVolume, MixtureDerivativeMatchesCentralDifference) {
  set_range_warnings(false);
  Components k{"n-hexane", "n-octane", "toluene"};
  const std::vector<double> x = {0.3, 0.5, 0.2};
  for (double t : {250.0, 350.0, 450.0, 520.0, 620.0}) {
    SCOPED_TRACE(t);
    const double p = 3e7, h = 1e-3;
    const Mix o = vl204(k, t, p, x, {1, 2, 3});
    const double fd = (vl204(k, t + h, p, x, {1, 2, 3}, 1).v - vl204(k, t - h, p, x, {1, 2, 3}, 1).v) / (2 * h);
    EXPECT_NEAR(o.dv, fd, 1e-6 * std::fabs(fd) + 1e-12);
  }
}

// Below the estimated bubble pressure the saturated mixture volume; above the
// pseudo-critical temperature the estimate is the pseudo-critical pressure Pm (= PC for one
// component).
TEST_F(RackettVolume, MixtureWarnings) {
  Components k{"n-hexane"};
  k.pc[0] = 3.0e6;
  const Mix o = vl204(k, 520.0, 1e6, {1.0}, {1});
  const auto msg = messages();
  ASSERT_EQ(msg.size(), 2u);
  EXPECT_EQ(msg[0], (std::vector<std::string>{
                        line80("      MIXTURE PSEUDOCRITICAL REDUCED TEMP (=  1.02    ) CONSTRAINED TO 1D0")}));
  EXPECT_EQ(msg[1], (std::vector<std::string>{
                        line80("      ESTIMATED BUBBLE PRES (= 0.300E+07 PASCAL) GREATER THAN SYSTEM"),
                        line80("      PRES (= 0.100E+07 PASCAL)")}));
  EXPECT_EQ(asked(), (Asked{{5, 5}, {5, 6}}));
  const Mix sat = saturated(k, 520.0, 1);
  EXPECT_NEAR(o.v, sat.v, 1e-13 * sat.v);
  EXPECT_EQ(o.dv, 0.0);
}

TEST_F(RackettVolume, MixtureMissingParameterHeader) {
  engine::set_answer(1);
  Components k{"n-hexane", "n-octane"};
  k.zc[1] = marker();
  vl204(k, 300.0, 1e6, {0.5, 0.5}, {1, 2});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], (std::vector<std::string>{line80("      SPECIFIC VOLUME MODEL VL2CPRKT HAS MISSING PARAMETERS:"),
                                                      line80("      ZC (DATA SET   1) MISSING FOR COMPONENT NC8     ")}));
  EXPECT_EQ(k.zc[1], 0.26);
}

// The trace on the unit of KVR_PPRIV word 9: the entry lines from KDIAG 7 (and for any
// negative level), the exit line from 8. With code 0 the outputs stand as the caller left
// them, and so does the exit line.
TEST_F(RackettVolume, MixtureTrace) {
  Components k{"n-hexane", "n-octane"};
  const std::vector<std::string> entry = {"",
                                          " VL204   ",
                                          "              T=  300.00    ",
                                          "        X(   1)= 0.40000        IDX(   1)=   1",
                                          "        X(   2)= 0.60000        IDX(   2)=   2"};
  const std::string exit_line = "        VMX= 0.50000        DVMX=-0.25000    ";
  struct Row {
    morv_int kdiag;
    bool entry, exit;
  };
  for (const Row& r : {Row{6, false, false}, Row{7, true, false}, Row{8, true, true}, Row{-1, true, true}}) {
    SCOPED_TRACE(r.kdiag);
    engine::clear_log();
    k.chk = {1.0, 1.0};
    const Mix o = vl204(k, 300.0, 1e6, {0.4, 0.6}, {1, 2}, 0, r.kdiag, {0.5, -0.25});
    EXPECT_EQ(o.v, 0.5);
    std::vector<std::string> lines;
    for (const auto& p : engine::log().prints)
      if (p.channel == engine::Channel::Unit) {
        EXPECT_EQ(p.unit, 6);
        lines.push_back(p.lines[0]);
      }
    std::vector<std::string> want;
    if (r.entry) want = entry;
    if (r.exit) want.push_back(exit_line);
    EXPECT_EQ(lines, want);
  }
}

// Without usable pseudo-critical constants the outputs stay as they were.
TEST_F(RackettVolume, MixtureBadInputLeavesOutputsUntouched) {
  Components k{"n-hexane", "n-octane"};
  struct Case {
    const char* what;
    double t;
    std::vector<double> x;
    std::vector<morv_int> idx;
  };
  const Case cases[] = {{"no components", 300.0, {}, {}},
                        {"fractions summing to zero", 300.0, {0.0, 0.0}, {1, 2}},
                        {"a fraction not a number", 300.0, {kNaN, 0.5}, {1, 2}},
                        {"temperature not a number", kNaN, {0.5, 0.5}, {1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FpTrapsOff guard;  // every case is bad input
    const Mix o = vl204(k, c.t, 1e6, c.x, c.idx);
    EXPECT_EQ(o.v, -7.0);
    EXPECT_EQ(o.dv, -7.0);
  }
}

}  // namespace
}  // namespace morv::test
