// ZORCAL_VL004 and ZORCAL_VL202, the reference engine's Rackett saturated liquid volumes:
// against DIPPR 105 densities, the parameter fallbacks, the behaviour at and above the
// critical temperature, the analytic derivatives, ZEROVL, the mixing rule and bad input.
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

constexpr double kR = 8314.462618;  // J/(kmol K), the engine's

// Per-component data of the Rackett routines.
struct RkComp {
  double tc, pc, zra, zc, omega, vc;
  double zerovl = 0.0;
};

struct Out {
  double v, dv;
  morv_int flag;
};

class SaturatedVolume : public Host {
 protected:
  static RkComp from_db(const char* name) {
    const db::Component& c = *db::find_component(name);
    return {c.Tc_K, c.Pc_Pa, c.ZRA, c.Zc, c.omega, c.Vc_m3_kmol};
  }

  // ZORCAL_VL004 for the listed components; outputs start at `init`, KFLAG at 0.
  static std::vector<Out> pure(double T, const std::vector<RkComp>& comps, const std::vector<morv_int>& idx,
                               morv_int kcalc = 3, double init = -7.0) {
    std::vector<double> tc, pc, zra, zc, om, zv, unused(comps.size() * 8 + 8, 0.0);
    for (const RkComp& c : comps) {
      tc.push_back(c.tc);
      pc.push_back(c.pc);
      zra.push_back(c.zra);
      zc.push_back(c.zc);
      om.push_back(c.omega);
      zv.push_back(c.zerovl);
    }
    const morv_int n = static_cast<morv_int>(idx.size()), kdiag = 0, nds = 1;
    std::vector<double> v(idx.size(), init), dv(idx.size(), init);
    morv_int flag = 0;
    const Ident id("TEST");
    ZORCAL_VL004(&T, &n, idx.data(), &kcalc, &kdiag, &nds, tc.data(), pc.data(), zv.data(), zra.data(), zc.data(),
                 id.w, om.data(), unused.data(), v.data(), dv.data(), &flag, unused.data(), unused.data(),
                 unused.data(), unused.data(), unused.data());
    std::vector<Out> out;
    for (std::size_t i = 0; i < idx.size(); ++i) out.push_back({v[i], dv[i], flag});
    return out;
  }
  static Out one(double T, const RkComp& c, morv_int kcalc = 3) { return pure(T, {c}, {1}, kcalc)[0]; }

  // ZORCAL_VL202 for the mixture of the listed components with fractions x.
  static Out mixture(double T, const std::vector<RkComp>& comps, const std::vector<morv_int>& idx,
                     const std::vector<double>& x, morv_int kcalc = 3) {
    std::vector<double> tc, pc, zra, vc, zc;
    for (const RkComp& c : comps) {
      tc.push_back(c.tc);
      pc.push_back(c.pc);
      zra.push_back(c.zra);
      vc.push_back(c.vc);
      zc.push_back(c.zc);
    }
    const morv_int n = static_cast<morv_int>(idx.size()), kdiag = 0, nds = 1;
    double v = -7.0, dv = -7.0;
    const Ident id("TEST");
    std::vector<double> unused(comps.size() + 1, 0.0);
    ZORCAL_VL202(&T, x.data(), &n, idx.data(), &kcalc, &kdiag, &nds, &v, &dv, tc.data(), pc.data(), zra.data(),
                 vc.data(), zc.data(), id.w, unused.data());
    return {v, dv, 0};
  }
};

// ---------------------------------------------------------------------------------------
// Against DIPPR 105.

// Spencer-Danner ZRA (databank, from Spencer & Danner 1972) against the DIPPR 105 liquid
// densities of Perry's 8th ed. Table 2-32, reduced temperatures 0.45 to 0.95 within the
// DIPPR range. The Rackett equation is a corresponding-states form for normal fluids;
// strongly polar and quantum fluids (water, methanol, hydrogen, helium) are outside it.
TEST_F(SaturatedVolume, RackettAgreesWithDippr105ForNormalFluids) {
  struct Case {
    const char* name;
    double tol;
  };
  const Case cases[] = {{"propane", 0.008},   {"n-butane", 0.004}, {"n-hexane", 0.010},
                        {"n-decane", 0.013},  {"benzene", 0.004},  {"toluene", 0.005},
                        {"nitrogen", 0.009},  {"oxygen", 0.012},   {"carbon monoxide", 0.010},
                        {"ammonia", 0.007},   {"ethylene", 0.009}, {"isobutane", 0.010}};
  for (const Case& c : cases) {
    const db::Component& k = *db::find_component(c.name);
    const RkComp r = from_db(c.name);
    for (double tr : {0.45, 0.55, 0.65, 0.75, 0.85, 0.95}) {
      const double T = tr * k.Tc_K;
      if (T < k.rho_liq_kmol_m3.Tmin_K) continue;
      SCOPED_TRACE(std::string(c.name) + " Tr=" + std::to_string(tr));
      const double dippr = 1.0 / db::dippr_eval(k.rho_liq_kmol_m3, T, k.Tc_K);
      EXPECT_NEAR(one(T, r).v / dippr, 1.0, c.tol);
    }
  }
}

// The worked example of the header: n-hexane at 298.15 K.
TEST_F(SaturatedVolume, WorkedExample) {
  const Out o = one(298.15, {507.6, 3.025e6, 0.2635, 0.266, 0.3013, 0.371});
  EXPECT_NEAR(o.v, 0.130505, 5e-6);
  EXPECT_EQ(o.flag, 0);
}

// ---------------------------------------------------------------------------------------
// Derivative and the critical point.

TEST_F(SaturatedVolume, DerivativeMatchesCentralDifference) {
  const RkComp c = from_db("toluene");
  for (double tr : {0.2, 0.4, 0.6, 0.8, 0.9, 0.97, 0.995}) {
    const double T = tr * c.tc;
    SCOPED_TRACE(tr);
    const double h = 1e-4 * (c.tc - T);
    const double cd = checks::central([&](double t) { return one(t, c).v; }, T, h);
    EXPECT_NEAR(one(T, c).dv, cd, 1e-6 * std::fabs(cd));
  }
}

// At and above Tc: the critical value R Tc Z / Pc with a zero derivative and KFLAG bit 1;
// continuous with the values just below Tc.
TEST_F(SaturatedVolume, AtAndAboveTheCriticalTemperature) {
  const RkComp c = from_db("propane");
  const double vcrit = kR * c.tc * c.zra / c.pc;
  for (double T : {c.tc, c.tc + 1e-9, c.tc * 1.5}) {
    SCOPED_TRACE(T);
    const Out o = one(T, c);
    EXPECT_NEAR(o.v, vcrit, 1e-14 * vcrit);
    EXPECT_EQ(o.dv, 0.0);
    EXPECT_EQ(o.flag, 1);
  }
  // tau^(2/7) approaches 0 slowly: at tau = 1e-12 the volume is within 0.05 % of it.
  EXPECT_NEAR(one(c.tc * (1 - 1e-12), c).v, vcrit, 1e-3 * vcrit);
  EXPECT_EQ(one(c.tc * 0.999, c).flag, 0);
}

// ---------------------------------------------------------------------------------------
// Parameters, ZEROVL and bad input.

// ZRA, else ZC, else the Yamada-Gunn estimate from omega, else 0.2635 (flagged): each
// stage gives exactly the volume of the parameter it stands for.
TEST_F(SaturatedVolume, RackettParameterFallbacks) {
  const double m = marker(), T = 300.0;
  const RkComp base = from_db("n-hexane");
  auto with_zra = [&](double z) {
    RkComp c = base;
    c.zra = z;
    return one(T, c);
  };
  struct Case {
    const char* what;
    double zra, zc, omega;
    double equivalent_zra;
    morv_int flag;
  };
  const Case cases[] = {
      {"ZRA", 0.2635, 0.266, 0.3013, 0.2635, 0},
      {"ZRA missing: ZC", m, 0.266, 0.3013, 0.266, 0},
      {"ZRA not positive: ZC", -0.1, 0.266, 0.3013, 0.266, 0},
      {"ZRA, ZC missing: Yamada-Gunn", m, m, 0.3013, 0.29056 - 0.08775 * 0.3013, 0},
      {"nothing: 0.2635", m, m, m, 0.2635, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RkComp k = base;
    k.zra = c.zra;
    k.zc = c.zc;
    k.omega = c.omega;
    const Out o = one(T, k), ref = with_zra(c.equivalent_zra);
    EXPECT_EQ(o.v, ref.v);
    EXPECT_EQ(o.dv, ref.dv);
    EXPECT_EQ(o.flag, c.flag);
  }
}

TEST_F(SaturatedVolume, ZeroVolumeSwitchAndNoResult) {
  const double m = marker();
  RkComp c = from_db("benzene");
  struct Case {
    const char* what;
    double T, tc, pc, zerovl;
    double v;
    morv_int flag;
  };
  const Case cases[] = {
      {"ZEROVL 1", 300.0, c.tc, c.pc, 1.0, 0.0, 0},
      {"ZEROVL with missing TC", 300.0, m, m, 1.0, 0.0, 0},
      {"TC missing", 300.0, m, c.pc, 0.0, m, 2},
      {"PC not positive", 300.0, c.tc, 0.0, 0.0, m, 2},
      {"T = 0", 0.0, c.tc, c.pc, 0.0, m, 2},
      {"T NaN", std::numeric_limits<double>::quiet_NaN(), c.tc, c.pc, 0.0, m, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    FpTrapsOff guard(k.flag != 0);  // the no-result cases are bad input (the ZEROVL switch is not)
    RkComp d = c;
    d.tc = k.tc;
    d.pc = k.pc;
    d.zerovl = k.zerovl;
    const Out o = one(k.T, d);
    EXPECT_EQ(o.v, k.v);
    EXPECT_EQ(o.dv, 0.0);
    EXPECT_EQ(o.flag, k.flag);
  }
}

TEST_F(SaturatedVolume, ListedComponentsAndCalculationCode) {
  const RkComp a = from_db("n-pentane"), b = from_db("n-octane");
  const std::vector<Out> two = pure(300.0, {a, b}, {2, 1});
  EXPECT_EQ(two[0].v, one(300.0, b).v);
  EXPECT_EQ(two[1].dv, one(300.0, a).dv);
  const Out full = one(300.0, a);
  struct Case {
    morv_int kcalc;
    bool value, deriv;
  };
  for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true},
                        Case{5, false, true}}) {
    SCOPED_TRACE(c.kcalc);
    const Out o = pure(300.0, {a}, {1}, c.kcalc)[0];
    EXPECT_EQ(o.v, c.value ? full.v : -7.0);
    EXPECT_EQ(o.dv, c.deriv ? full.dv : -7.0);
  }
}

// ---------------------------------------------------------------------------------------
// The mixture routine.

// One component, or a "mixture" of two identical components, is the pure-component value.
TEST_F(SaturatedVolume, MixtureOfOneFluidIsThePureValue) {
  const RkComp c = from_db("n-heptane");
  for (double T : {250.0, 400.0, 530.0}) {
    SCOPED_TRACE(T);
    const Out p = one(T, c);
    const Out m1 = mixture(T, {c}, {1}, {1.0});
    const Out m2 = mixture(T, {c, c}, {1, 2}, {0.3, 0.7});
    EXPECT_NEAR(m1.v, p.v, 1e-14 * p.v);
    EXPECT_NEAR(m1.dv, p.dv, 1e-12 * std::fabs(p.dv));
    EXPECT_NEAR(m2.v, p.v, 1e-14 * p.v);
    EXPECT_NEAR(m2.dv, p.dv, 1e-12 * std::fabs(p.dv));
  }
}

// Propane + n-hexane well below the pseudo-critical temperature: close to the ideal
// (mole-fraction) average of the pure volumes, as the paraffin mixtures that Spencer and
// Danner fitted are; fractions are normalised; the derivative is that of the value.
TEST_F(SaturatedVolume, BinaryMixture) {
  const RkComp c3 = from_db("propane"), c6 = from_db("n-hexane");
  const double T = 250.0;
  for (double x : {0.2, 0.5, 0.8}) {
    SCOPED_TRACE(x);
    const Out m = mixture(T, {c3, c6}, {1, 2}, {x, 1 - x});
    const double ideal = x * one(T, c3).v + (1 - x) * one(T, c6).v;
    EXPECT_NEAR(m.v / ideal, 1.0, 0.02);
    const Out scaled = mixture(T, {c3, c6}, {1, 2}, {2 * x, 2 * (1 - x)});
    EXPECT_NEAR(scaled.v, m.v, 1e-14 * m.v);
    const double cd = checks::central([&](double t) { return mixture(t, {c3, c6}, {1, 2}, {x, 1 - x}).v; }, T, 1e-3);
    EXPECT_NEAR(m.dv, cd, 1e-6 * std::fabs(cd));
  }
}

TEST_F(SaturatedVolume, MixtureBadInputAndAbsentComponents) {
  const double m = marker();
  const RkComp c3 = from_db("propane"), c6 = from_db("n-hexane");
  RkComp broken = c6;
  broken.tc = m;
  // A component with a zero fraction takes no part, even without data.
  const Out alone = mixture(250.0, {c3, broken}, {1, 2}, {1.0, 0.0});
  EXPECT_NEAR(alone.v, one(250.0, c3).v, 1e-14);
  // With a nonzero fraction it leaves no result, as do fractions summing to 0 and T <= 0.
  for (const Out& o : {mixture(250.0, {c3, broken}, {1, 2}, {0.5, 0.5}), mixture(250.0, {c3, c6}, {1, 2}, {0.0, 0.0}),
                       mixture(-1.0, {c3, c6}, {1, 2}, {0.5, 0.5})}) {
    EXPECT_EQ(o.v, m);
    EXPECT_EQ(o.dv, 0.0);
  }
  // VC missing: estimated from ZC; the value stays finite and close.
  RkComp novc = c6;
  novc.vc = m;
  const Out est = mixture(250.0, {c3, novc}, {1, 2}, {0.5, 0.5});
  EXPECT_NEAR(est.v / mixture(250.0, {c3, c6}, {1, 2}, {0.5, 0.5}).v, 1.0, 0.01);
  // Above the pseudo-critical temperature: the critical value, zero derivative.
  const Out hot = mixture(600.0, {c3, c6}, {1, 2}, {0.5, 0.5});
  EXPECT_EQ(hot.dv, 0.0);
  EXPECT_EQ(hot.v, mixture(700.0, {c3, c6}, {1, 2}, {0.5, 0.5}).v);
}

}  // namespace
}  // namespace morv::test
