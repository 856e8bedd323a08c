// Lee-Kesler departures (MORV_ESKLK): the published simple-fluid tables, the thermodynamic
// consistency of the two fluids, the mixture rules, the root-finder dialogue and its
// fall-back, the water blend, the extrapolation below Tr = 0.15, messages and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/roots/volume_roots.h"
#include "fp_traps.h"
#include "host_fixture.h"
#include "leekesler/lee_kesler.h"
#include "morvanel/host.h"
#include "morvanel/morvanel.h"

namespace morv::test {
namespace {

namespace lk = leekesler;
namespace roots = engine::roots;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kRdep = 8309.26512;           // J/(kmol K): the departures' gas constant
constexpr double kRref = 8314.319610595703;    // J/(kmol K): the reference-pressure term
constexpr double kUntouched = -7.0;

struct Component {
  const char* id;
  double tc, pc, omega;
};

// Parameter arrays by global component number, as the property system passes them.
struct Model {
  std::vector<double> tc, pc, om, chk;
  std::vector<morv_word> id;
  explicit Model(const std::vector<Component>& c) {
    for (const Component& k : c) {
      tc.push_back(k.tc);
      pc.push_back(k.pc);
      om.push_back(k.omega);
      chk.push_back(0.0);
      const Ident w(k.id);
      id.push_back(w.w[0]);
      id.push_back(w.w[1]);
    }
  }
  struct Out {
    double h = kUntouched, s = kUntouched, g = kUntouched;
    std::vector<double> xwork;
  };
  Out call(double t, double p, std::vector<double> x, std::vector<morv_int> idx, morv_int kphase,
           morv_int kh = 1, morv_int ks = 1, morv_int kg = 1, morv_int kdiag = 4) {
    Out o;
    const morv_int n = static_cast<morv_int>(idx.size()), nds = 1;
    o.xwork.assign(2 * idx.size() + 1, kUntouched);
    const int kes15 = 0;
    MORV_ESKLK(&t, &p, x.data(), &n, idx.data(), &kphase, &kh, &ks, &kg, &nds, o.xwork.data(), &kdiag, &kes15,
               id.data(), tc.data(), pc.data(), om.data(), chk.data(), &o.h, &o.s, &o.g);
    return o;
  }
};

double pref() { return FENDR_PPGLOB[0].r; }

// (H - H_ig)/(R Tc) and (S - S_ig(T, P))/R of a pure component from the routine's outputs.
double reduced_h(const Model::Out& o, double tc) { return o.h / (tc * kRdep); }
double reduced_s(const Model::Out& o, double p) {
  return (o.s - kRref * std::log(pref() / 1000.0)) / kRdep + std::log(p / 1000.0);
}

class LeeKesler : public Host {
 protected:
  void TearDown() override {
    roots::force(roots::Forced::none);
    Host::TearDown();
  }
};

// ---------------------------------------------------------------------------------------
// The published tables
// ---------------------------------------------------------------------------------------

// B. I. Lee, M. G. Kesler, AIChE J. 21 (1975) 510, tables of the simple fluid:
// (H - H_ig)/(R Tc) and (S - S_ig)/R (the tables print the opposite sign, (H° - H)/RTc and
// (S° - S)/R), liquid below and vapour above the saturation pressure.
TEST_F(LeeKesler, SimpleFluidMatchesThePublishedTables) {
  struct Row {
    double tr, pr;
    morv_int phase;
    double h, s;
  };
  const Row rows[] = {
      // liquid
      {0.30, 0.01, 2, -6.045, -11.614}, {0.30, 0.10, 2, -6.040, -9.319}, {0.30, 0.40, 2, -6.022, -7.961},
      {0.30, 1.00, 2, -5.987, -7.099},  {0.30, 2.00, 2, -5.927, -6.497}, {0.30, 5.00, 2, -5.748, -5.847},
      {0.30, 10.0, 2, -5.446, -5.578},
      // vapour and supercritical fluid
      {0.70, 0.01, 1, -0.020, -0.018},  {1.50, 0.01, 1, -0.005, -0.002}, {1.50, 0.10, 1, -0.048, -0.023},
      {1.50, 0.40, 1, -0.196, -0.094},  {1.50, 1.00, 1, -0.505, -0.246}, {2.00, 0.10, 1, -0.028, -0.011},
      {2.00, 0.40, 1, -0.111, -0.044},  {2.00, 1.00, 1, -0.276, -0.111},
  };
  Model m({{"SIMPLE", 300.0, 4.0e6, 0.0}});
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "Tr " << r.tr << " Pr " << r.pr);
    const double p = r.pr * 4.0e6;
    const Model::Out o = m.call(r.tr * 300.0, p, {1.0}, {1}, r.phase);
    EXPECT_NEAR(reduced_h(o, 300.0), r.h, 1.5e-3);
    EXPECT_NEAR(reduced_s(o, p), r.s, 1.5e-3);
    EXPECT_EQ(roots::last_answer(), 4);  // the root finder, not the fall-back
  }
  EXPECT_TRUE(messages().empty());
}

// ---------------------------------------------------------------------------------------
// One fluid: consistency of Z, its slope and the departures
// ---------------------------------------------------------------------------------------

// The root of Pr Vr/Tr = Z to machine precision, near vr0.
double refine(const lk::Fluid& f, double tr, double pr, double vr) {
  for (int it = 0; it < 60; ++it) {
    const lk::Compressibility c = lk::compressibility(f, tr, vr, false);
    const double step = -(c.z - pr * vr / tr) / (c.dz - pr / tr);
    vr += step;
    if (std::fabs(step) < 1e-15 * vr) break;
  }
  return vr;
}

struct FluidState {
  double vr, z;
  lk::Departures d;
};
FluidState at(const lk::Fluid& f, double tr, double pr, bool vapour) {
  const double vr = refine(f, tr, pr, lk::newton_volume(f, tr, pr, vapour));
  const double z = pr * vr / tr;
  return {vr, z, lk::departures(f, tr, vr, z, 1e-30)};
}

TEST_F(LeeKesler, FluidDeparturesAreThermodynamicallyConsistent) {
  struct Row {
    double tr, pr;
    bool vapour;
  };
  for (const lk::Fluid* f : {&lk::kSimpleFluid, &lk::kReferenceFluid}) {
    for (const Row& r : {Row{0.5, 0.5, false}, Row{0.8, 0.05, true}, Row{0.8, 2.0, false}, Row{1.3, 1.5, true},
                         Row{2.5, 8.0, true}, Row{0.15, 0.01, false}}) {
      SCOPED_TRACE(testing::Message() << "beta " << f->beta << " Tr " << r.tr << " Pr " << r.pr);
      const FluidState c = at(*f, r.tr, r.pr, r.vapour);
      // dZ/dVr and the isothermal slope against central differences.
      const double dv = 1e-6 * c.vr;
      const auto z = [&](double vr) { return lk::compressibility(*f, r.tr, vr, false).z; };
      EXPECT_NEAR(lk::compressibility(*f, r.tr, c.vr, false).dz, (z(c.vr + dv) - z(c.vr - dv)) / (2 * dv),
                  1e-6 * std::fabs(lk::compressibility(*f, r.tr, c.vr, false).dz) + 1e-9);
      const auto pr_of = [&](double vr) { return z(vr) * r.tr / vr; };
      EXPECT_NEAR(c.d.slope, (pr_of(c.vr + dv) - pr_of(c.vr - dv)) / (2 * dv), 1e-6 * std::fabs(c.d.slope));
      EXPECT_LT(c.d.slope, 0.0);
      // Cp - Cp_ig = d(H - H_ig)/dT and (S - S_ig) rises by Cp/T along the isobar.
      const double dt = 1e-5 * r.tr;
      const FluidState hi = at(*f, r.tr + dt, r.pr, r.vapour), lo = at(*f, r.tr - dt, r.pr, r.vapour);
      EXPECT_NEAR(c.d.cp, (hi.d.h - lo.d.h) / (2 * dt), 1e-5 * std::fabs(c.d.cp) + 1e-6);
      EXPECT_NEAR(c.d.cp / r.tr, (hi.d.s - lo.d.s) / (2 * dt), 1e-5 * std::fabs(c.d.cp / r.tr) + 1e-6);
      // The residual Gibbs energy g = h/Tr - s has d g/d ln Pr = Z - 1 along the isotherm.
      const double dp = 1e-5 * r.pr;
      const FluidState ph = at(*f, r.tr, r.pr + dp, r.vapour), pl = at(*f, r.tr, r.pr - dp, r.vapour);
      const double g_hi = ph.d.h / r.tr - ph.d.s, g_lo = pl.d.h / r.tr - pl.d.s;
      EXPECT_NEAR(r.pr * (g_hi - g_lo) / (2 * dp), c.z - 1.0, 1e-6);
    }
  }
}

// ---------------------------------------------------------------------------------------
// Outputs
// ---------------------------------------------------------------------------------------
const std::vector<Component> kHydrocarbons = {
    {"C1", 190.56, 4.599e6, 0.0115}, {"C3", 369.83, 4.248e6, 0.1523}, {"NC8", 568.7, 2.49e6, 0.3996}};

TEST_F(LeeKesler, GibbsEnergyIsHMinusTSAndOnlyRequestedOutputsAreWritten) {
  Model m(kHydrocarbons);
  const double t = 350.0, p = 2.0e6;
  const Model::Out all = m.call(t, p, {0.5, 0.3, 0.2}, {1, 2, 3}, 2);
  EXPECT_DOUBLE_EQ(all.g, all.h - t * all.s);
  struct Row {
    morv_int kh, ks, kg;
  };
  for (const Row& r : {Row{1, 0, 0}, Row{0, 1, 0}, Row{0, 0, 1}, Row{0, 0, 0}, Row{2, -1, 3}, Row{1, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << r.kh << r.ks << r.kg);
    const Model::Out o = m.call(t, p, {0.5, 0.3, 0.2}, {1, 2, 3}, 2, r.kh, r.ks, r.kg);
    EXPECT_EQ(o.h, r.kh == 1 ? all.h : kUntouched);
    EXPECT_EQ(o.s, r.ks == 1 ? all.s : kUntouched);
    EXPECT_EQ(o.g, r.kg == 1 ? all.g : kUntouched);
  }
}

TEST_F(LeeKesler, WorkArrayHoldsTheFractionsUsedAndTheVolumeCubeRoots) {
  Model m(kHydrocarbons);
  const Model::Out o = m.call(300.0, 1.0e5, {0.6, 0.4}, {3, 1}, 1);
  EXPECT_EQ(o.xwork[0], 0.6);
  EXPECT_EQ(o.xwork[1], 0.4);
  EXPECT_NEAR(o.xwork[2], std::cbrt(8314 * 568.7 * (0.2905 - 0.085 * 0.3996) / 2.49e6), 1e-15);
  EXPECT_NEAR(o.xwork[3], std::cbrt(8314 * 190.56 * (0.2905 - 0.085 * 0.0115) / 4.599e6), 1e-15);
  EXPECT_EQ(o.xwork[4], kUntouched);  // nothing beyond 2N
}

// ---------------------------------------------------------------------------------------
// Mixing rules
// ---------------------------------------------------------------------------------------
TEST_F(LeeKesler, FractionsAtOrBelowTenToTheMinusSevenAreLeftOut) {
  std::vector<Component> c = kHydrocarbons;
  c.push_back({"ODD", 5000.0, 1.0e5, 2.5});
  Model m(c);
  for (morv_int phase : {1, 2}) {
    const Model::Out base = m.call(400.0, 3.0e6, {0.7, 0.3}, {1, 3}, phase);
    const Model::Out tiny = m.call(400.0, 3.0e6, {0.7, 0.3, 1e-7}, {1, 3, 4}, phase);
    const Model::Out some = m.call(400.0, 3.0e6, {0.7, 0.3, 2e-7}, {1, 3, 4}, phase);
    // Left out between two that count: the pair sums skip it (its cube-root word holds
    // whatever the caller left there).
    const Model::Out between = m.call(400.0, 3.0e6, {0.7, 1e-7, 0.3}, {1, 4, 3}, phase);
    EXPECT_EQ(tiny.h, base.h);
    EXPECT_EQ(tiny.s, base.s);
    EXPECT_EQ(tiny.xwork[5], kUntouched);  // no cube root for a component left out
    EXPECT_EQ(between.h, base.h);
    EXPECT_EQ(between.s, base.s);
    EXPECT_EQ(between.xwork[4], kUntouched);
    EXPECT_NE(some.h, base.h);
  }
}

TEST_F(LeeKesler, NegativeAcentricFactorEntersZcButNotTheMixtureOmega) {
  // A pure component with w = -0.05: omega_m = 0 (the simple fluid alone), but its
  // Zc = 0.2905 + 0.00425 scales the pseudo-critical pressure to Pc 0.2905 / Zc.
  const double zc = 0.2905 + 0.085 * 0.05;
  Model neg({{"NEG", 150.0, 5.0e6, -0.05}});
  Model simple({{"SIMPLE", 150.0, 5.0e6 * 0.2905 / zc, 0.0}});
  for (morv_int phase : {1, 2}) {
    for (double t : {100.0, 140.0, 250.0}) {
      SCOPED_TRACE(testing::Message() << "phase " << phase << " T " << t);
      const Model::Out a = neg.call(t, 2.0e6, {1.0}, {1}, phase), b = simple.call(t, 2.0e6, {1.0}, {1}, phase);
      EXPECT_NEAR(a.h, b.h, 1e-9 * std::fabs(b.h));
      EXPECT_NEAR(a.s, b.s, 1e-9 * std::fabs(b.s));
    }
  }
}

// ---------------------------------------------------------------------------------------
// The root-finder dialogue and its fall-back
// ---------------------------------------------------------------------------------------
TEST_F(LeeKesler, FailedRootFinderGivesTheSameDeparturesByNewtonSteps) {
  Model m(kHydrocarbons);
  struct Row {
    double t, p;
    morv_int phase;
    std::vector<double> x;
  };
  const Row rows[] = {
      {300.0, 1.0e5, 1, {0.9, 0.08, 0.02}},  {250.0, 3.0e6, 2, {0.2, 0.3, 0.5}}, {450.0, 3.0e6, 1, {0.5, 0.3, 0.2}},
      {600.0, 1.0e7, 2, {0.5, 0.3, 0.2}},    {350.0, 5.0e5, 2, {0.0, 0.0, 1.0}}, {200.0, 1.0e6, 1, {1.0, 0.0, 0.0}},
      {60.0, 1.0e5, 2, {0.0, 0.0, 1.0}},  // below 0.15 Tc: the extrapolated branch
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.t << " K " << r.p << " Pa phase " << r.phase);
    const Model::Out found = m.call(r.t, r.p, r.x, {1, 2, 3}, r.phase);
    ASSERT_EQ(roots::last_answer(), 4);
    ASSERT_GT(roots::last_requests(), 0);
    for (roots::Forced mode : {roots::Forced::fail, roots::Forced::other_branch}) {
      roots::force(mode);
      const Model::Out own = m.call(r.t, r.p, r.x, {1, 2, 3}, r.phase);
      EXPECT_EQ(roots::last_requests(), 0);
      roots::force(roots::Forced::none);
      // The two paths differ by the tolerance of the Newton steps and by the two gas
      // constants of the equation (8314 in the reduced volume, 8314.33 in RT): 4e-5.
      EXPECT_NEAR(own.h, found.h, 1e-4 * std::fabs(found.h) + 1.0);
      const double s_dep = found.s + kRdep * std::log(r.p / pref());  // S - S_ig(T, P)
      EXPECT_NEAR(own.s, found.s, 1e-4 * std::fabs(s_dep) + 1e-3);
    }
  }
}

TEST_F(LeeKesler, SingleComponentFlagsAreHandedToTheRootFinders) {
  Model m(kHydrocarbons);
  // A pure liquid at a pressure where it has a root: the flags are set and consumed.
  m.call(300.0, 1.0e6, {1.0}, {3}, 2);
  EXPECT_EQ(roots::last_answer(), 4);
  EXPECT_EQ(FENDR_ESROOT[0].i, 0);
  EXPECT_EQ(FENDR_ESROOT[1].i, 0);
  // The last fluid's reduced isothermal slope is left in ZORCAL_ESDPDV: negative at a root.
  EXPECT_LT(ZORCAL_ESDPDV[0].r, 0.0);
  // A pure vapour at a pressure above its vapour branch: no root, the fall-back answers.
  const Model::Out o = m.call(300.0, 1.0e6, {1.0}, {3}, 1);
  EXPECT_EQ(roots::last_answer(), 5);
  EXPECT_TRUE(std::isfinite(o.h) && std::isfinite(o.s));
}

// ---------------------------------------------------------------------------------------
// Below Tr = 0.15
// ---------------------------------------------------------------------------------------
TEST_F(LeeKesler, BelowTrOneFifteenTheDeparturesAreExtrapolated) {
  Model m({{"HEAVY", 600.0, 2.0e6, 0.3}});
  const double tb = 0.15 * 600.0, p = 1.0e5;
  const auto at_t = [&](double t) { return m.call(t, p, {1.0}, {1}, 2); };
  const Model::Out b = at_t(tb), b80 = at_t(80.0), b60 = at_t(60.0);
  // H linear in T, S linear in ln T, with one heat capacity.
  const double cp = (b80.h - b.h) / (80.0 - tb);
  EXPECT_NEAR((b60.h - b.h) / (60.0 - tb), cp, 1e-9 * std::fabs(cp));
  EXPECT_NEAR((b80.s - b.s) / std::log(80.0 / tb), cp, 1e-9 * std::fabs(cp));
  EXPECT_NEAR((b60.s - b.s) / std::log(60.0 / tb), cp, 1e-9 * std::fabs(cp));
  // That heat capacity is the slope of H just above: the departures join smoothly.
  const double dt = 1e-3;
  const double above = (at_t(tb + 2 * dt).h - at_t(tb + dt).h) / dt;
  EXPECT_NEAR(above, cp, 2e-4 * std::fabs(cp));
}

// ---------------------------------------------------------------------------------------
// Water
// ---------------------------------------------------------------------------------------
class LeeKeslerWater : public LeeKesler {
 protected:
  void SetUp() override {
    LeeKesler::SetUp();
    std::string unknown;
    const auto problem = engine::Problem::from_names({"WATER", "METHANE", "N-OCTANE"}, &unknown);
    ASSERT_TRUE(problem.has_value()) << unknown;
    problem->install();
  }
  Model m{{{"H2O", 647.096, 22.064e6, 0.3443}, {"C1", 190.56, 4.599e6, 0.0115}, {"NC8", 568.7, 2.49e6, 0.3996}}};

  // The steam tables as the routine uses them, converted to its outputs.
  struct Steam {
    double h, s;
  };
  static Steam steam(double t, double pw, morv_int phase) {
    const morv_int zero = 0, one = 1, kdiag = 0;
    double hw = 0, sw = 0, scratch[8] = {};
    ZORCAL_ES15(&t, &pw, &kdiag, &phase, &zero, &zero, &zero, &one, &one, &zero, &zero, scratch, &hw, &sw,
                &scratch[1], &scratch[2], scratch, &scratch[3], &scratch[4], &scratch[5], &scratch[6], scratch,
                &zero);
    const double s_1kpa = (sw - std::log(pref()) * FENDR_PPGLOB[2].r) / 1000.0;
    return {hw, (s_1kpa + std::log(pref() / 1000.0) * (kRref / 1000.0)) * 1000.0};
  }
};

TEST_F(LeeKeslerWater, PureWaterIsTheSteamTables) {
  struct Row {
    double t, p;
    morv_int phase;
    double pw;  // the water pressure the tables are asked at
  };
  const double ps400 = [] { double t = 400.0; return ZORCAL_PSATWI(&t); }();
  for (const Row& r : {Row{400.0, 1.0e5, 1, 1.0e5}, Row{300.0, 1.0e5, 2, 1.0e5}, Row{400.0, 1.0e5, 2, ps400},
                       Row{270.0, 5.0e4, 1, 101325.0}, Row{500.0, 5.0e6, 2, 5.0e6}}) {
    SCOPED_TRACE(testing::Message() << r.t << " K " << r.p << " Pa phase " << r.phase);
    const long searches = roots::searches();
    const Model::Out o = m.call(r.t, r.p, {1.0, 0.0}, {1, 2}, r.phase);
    EXPECT_EQ(roots::searches(), searches);  // the Lee-Kesler part is not evaluated
    const Steam w = steam(r.t, r.pw, r.phase);
    EXPECT_NEAR(o.h, w.h, 1e-12 * std::fabs(w.h));
    EXPECT_NEAR(o.s, w.s, 1e-12 * std::fabs(w.s));
  }
  // Liquid water at 300 K: minus about the heat of vaporization, 43.9 MJ/kmol.
  const Model::Out liquid = m.call(300.0, 1.0e5, {1.0, 0.0}, {1, 2}, 2);
  EXPECT_GT(liquid.h, -45.0e6);
  EXPECT_LT(liquid.h, -43.5e6);
  // Water is found by its formula, wherever it stands in the list.
  const Model::Out swapped = m.call(300.0, 1.0e5, {0.0, 1.0}, {2, 1}, 2);
  EXPECT_EQ(swapped.h, liquid.h);
}

TEST_F(LeeKeslerWater, BetweenTheLimitsTheTwoAreBlended) {
  const double t = 420.0, p = 2.0e5, xw = 0.95;
  const Model::Out o = m.call(t, p, {xw, 0.03, 0.02}, {1, 2, 3}, 1);
  // The Lee-Kesler part runs with water at 0.9 and the others scaled to a total of 0.1.
  EXPECT_EQ(o.xwork[0], 0.9);
  EXPECT_NEAR(o.xwork[1], 0.06, 1e-15);
  EXPECT_NEAR(o.xwork[2], 0.04, 1e-15);
  const Model::Out lk_part = m.call(t, p, {0.9, 0.06, 0.04}, {1, 2, 3}, 1);
  const Steam w = steam(t, p * xw, 1);  // the vapour at the water partial pressure
  const double tt = 0.0499 / 0.0999, f = 3 * tt * tt - 2 * tt * tt * tt;
  EXPECT_NEAR(o.h, f * lk_part.h + (1 - f) * w.h, 1e-9 * std::fabs(o.h));
  EXPECT_NEAR(o.s, f * lk_part.s + (1 - f) * w.s, 1e-9 * std::fabs(o.s));
}

TEST_F(LeeKeslerWater, ContinuousAcrossTheBlendLimits) {
  for (morv_int phase : {1, 2}) {
    for (double limit : {0.9, 0.9999}) {
      SCOPED_TRACE(testing::Message() << "phase " << phase << " xw " << limit);
      const auto at_x = [&](double xw) { return m.call(380.0, 1.5e5, {xw, 1.0 - xw}, {1, 3}, phase); };
      const Model::Out below = at_x(limit - 1e-9), above = at_x(limit + 1e-9);
      EXPECT_NEAR(below.h, above.h, 1e-5 * std::fabs(above.h));
      EXPECT_NEAR(below.s, above.s, 1e-5 * std::fabs(above.s));
    }
  }
}

// ---------------------------------------------------------------------------------------
// Parameter check and messages
// ---------------------------------------------------------------------------------------
TEST_F(LeeKesler, MissingParametersGetDefaultsAndOneMessageEach) {
  engine::set_answer(1);
  Model m({{"NC6", 507.6, 3.025e6, 0.3013}, {"NC8", 568.7, 2.49e6, 0.3996}});
  m.tc[0] = m.pc[0] = marker();
  m.om[1] = marker();
  const Model::Out first = m.call(350.0, 1.0e5, {0.5, 0.5}, {1, 2}, 2);
  EXPECT_EQ(m.tc[0], 507.4);
  EXPECT_EQ(m.pc[0], 2968820.0);
  EXPECT_EQ(m.om[1], marker());  // no default for the acentric factor
  EXPECT_EQ(m.chk[0], 1.0);
  EXPECT_EQ(m.chk[1], 1.0);
  const auto msg = messages();
  ASSERT_EQ(msg.size(), 3u);
  EXPECT_EQ(msg[0], (std::vector<std::string>{
                        line80("      KORVA LEE-KESLER MODEL HAS MISSING PARAMETERS:"),
                        line80("      TCLK AND ITS DEFAULT TC (DATA SET   1) MISSING FOR COMPONENT NC6     ")}));
  EXPECT_EQ(msg[1], (std::vector<std::string>{
                        line80("      PCLK AND ITS DEFAULT PC (DATA SET   1) MISSING FOR COMPONENT NC6     ")}));
  EXPECT_EQ(msg[2], (std::vector<std::string>{
                        line80("      OMGLK AND ITS DEFAULT OMEGA (DATA SET   1) MISSING FOR COMPONENT NC8     ")}));
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 1}, {1, 2}, {1, 3}}));
  for (const auto& g : engine::log().gates) EXPECT_EQ(g.tag, "ESKL    K       ");
  // The second call is silent and computes with the defaults; a missing acentric factor
  // counts as 0.
  engine::clear_log();
  const Model::Out again = m.call(350.0, 1.0e5, {0.5, 0.5}, {1, 2}, 2);
  EXPECT_TRUE(engine::log().gates.empty());
  EXPECT_EQ(again.h, first.h);
  Model given({{"NC6", 507.4, 2968820.0, 0.3013}, {"NC8", 568.7, 2.49e6, 0.0}});
  EXPECT_EQ(given.call(350.0, 1.0e5, {0.5, 0.5}, {1, 2}, 2).h, first.h);
}

TEST_F(LeeKesler, RefusedMessagesStillWriteDefaults) {
  engine::set_answer(0);
  Model m({{"NC6", 507.6, 3.025e6, 0.3013}});
  m.tc[0] = m.pc[0] = m.om[0] = marker();
  const Model::Out o = m.call(350.0, 1.0e5, {1.0}, {1}, 2);
  EXPECT_EQ(m.tc[0], 507.4);
  EXPECT_EQ(m.pc[0], 2968820.0);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(engine::log().gates.size(), 3u);
  EXPECT_TRUE(std::isfinite(o.h) && std::isfinite(o.s));
}

// ---------------------------------------------------------------------------------------
// Bad input
// ---------------------------------------------------------------------------------------
TEST_F(LeeKesler, StatesWithoutMeaningReturnZeros) {
  Model m(kHydrocarbons);
  const double inf = std::numeric_limits<double>::infinity();
  struct Row {
    double t, p;
  };
  for (const Row& r : {Row{0.0, 1e5}, Row{-5.0, 1e5}, Row{kNaN, 1e5}, Row{inf, 1e5}, Row{300.0, 0.0},
                       Row{300.0, -1e5}, Row{300.0, kNaN}, Row{300.0, inf}}) {
    SCOPED_TRACE(testing::Message() << r.t << " K " << r.p << " Pa");
    FpTrapsOff guard;  // every row is bad input
    for (morv_int phase : {1, 2}) {
      const Model::Out o = m.call(r.t, r.p, {0.5, 0.5}, {1, 3}, phase);
      EXPECT_EQ(o.h, 0.0);
      EXPECT_EQ(o.s, 0.0);
      EXPECT_EQ(o.g, 0.0);
    }
  }
}

TEST_F(LeeKesler, NoComponentInTheMixingRulesGivesTheIdealGas) {
  Model m(kHydrocarbons);
  const double t = 300.0, p = 2.0e5;
  const double s_ideal = (-std::log(p / 1000.0) * kRdep / 1000.0 + std::log(pref() / 1000.0) * kRref / 1000.0) * 1000.0;
  for (const std::vector<double>& x : {std::vector<double>{0.0, 0.0}, std::vector<double>{1e-8, -0.3}}) {
    const Model::Out o = m.call(t, p, x, {1, 3}, 1);
    EXPECT_EQ(o.h, 0.0);
    EXPECT_NEAR(o.s, s_ideal, 1e-9 * std::fabs(s_ideal));
    EXPECT_NEAR(o.g, -t * s_ideal, 1e-9 * std::fabs(t * s_ideal));
  }
  const Model::Out none = m.call(t, p, {}, {}, 2);
  EXPECT_EQ(none.h, 0.0);
  // Critical data that make no pseudo-critical point: the same ideal gas, no NaN.
  Model broken({{"BAD", 300.0, 0.0, 0.0}});
  Model::Out b;
  {
    FpTrapsOff guard;  // a zero critical pressure on purpose: its volume term divides by zero
    b = broken.call(t, p, {1.0}, {1}, 2);
  }
  EXPECT_EQ(b.h, 0.0);
  EXPECT_NEAR(b.s, s_ideal, 1e-9 * std::fabs(s_ideal));
}

TEST_F(LeeKesler, OtherPhaseCodesGiveFiniteResults) {
  Model m(kHydrocarbons);
  for (morv_int phase : {0, 3, -1}) {
    for (double t : {150.0, 300.0, 700.0}) {
      SCOPED_TRACE(testing::Message() << "phase " << phase << " T " << t);
      const Model::Out o = m.call(t, 2.0e6, {0.4, 0.3, 0.3}, {1, 2, 3}, phase);
      EXPECT_TRUE(std::isfinite(o.h) && std::isfinite(o.s) && std::isfinite(o.g));
      EXPECT_LE(roots::last_requests(), 1);  // the departures after the first evaluation
    }
  }
}

}  // namespace
}  // namespace morv::test
