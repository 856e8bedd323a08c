// Volume root finders (FENDR_VPROOT, FENDR_LQROOT) and the water position (FENDR_IDXWAT)
// of the reference engine.
//
// The finders are driven through their request protocol by equations of state whose roots
// are found independently here, by scanning the isotherm: a van der Waals fluid (loops
// with known spinodals) and the two fluids of the Lee-Kesler correlation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "engine/roots/volume_roots.h"
#include "fp_traps.h"
#include "host_fixture.h"
#include "leekesler/lee_kesler.h"
#include "morvanel/host.h"
#include "morvanel/platform.h"

namespace morv::test {
namespace {

namespace roots = engine::roots;

constexpr double kR = 8314.462618;  // the engine's gas constant (FENDR_PPGLOB real 3)
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct State {
  double p, dpdv;
};
using Isotherm = std::function<State(double v)>;

struct Outcome {
  morv_int code = 0, phase = 0;
  double v = 0.0;
  int requests = 0;
  std::vector<morv_int> codes;  // the request codes seen
};

enum class Finder { vapour, liquid };

// Runs one search to its end. With supply_slope false, real 1 of ZORCAL_ESDPDV is set to
// NaN before every answer (a finder in flag-2 mode must not read it).
Outcome drive(Finder which, morv_int phase, double vlow, double vscale, double t, double p,
              const Isotherm& eos, bool supply_slope = true) {
  Outcome o;
  morv_int kreq = 4, kph = phase, kdiag = 0;
  double v = -1.0, pv = 0.0, vstart = vscale;
  morv_word text[4];
  std::memset(text, ' ', sizeof text);
  for (int round = 0; round < 1000; ++round) {
    if (which == Finder::vapour)
      FENDR_VPROOT(&kreq, &kph, &vlow, &vscale, &vstart, &t, &p, &v, &pv, ZORCAL_ESDPDV, text, &kdiag);
    else
      FENDR_LQROOT(&kreq, &kph, &vlow, &vscale, &vstart, &t, &p, &v, &pv, ZORCAL_ESDPDV, text, &kdiag);
    if (kreq < 1 || kreq > 3) break;
    o.codes.push_back(kreq);
    ++o.requests;
    const State s = eos(v);
    pv = s.p;
    ZORCAL_ESDPDV[0].r = supply_slope ? s.dpdv : kNaN;
  }
  o.code = kreq;
  o.phase = kph;
  o.v = v;
  return o;
}

// The roots of P(V) = p and the spinodals, from a scan of the isotherm on [vmin, vmax].
struct Scan {
  std::vector<double> roots;
  double spin_liquid = kNaN, spin_vapour = kNaN;  // ends of the region with dP/dV >= 0
};

Scan scan(const Isotherm& eos, double p, double vmin, double vmax) {
  Scan s;
  const int n = 40000;
  const double r = std::pow(vmax / vmin, 1.0 / n);
  double v0 = vmin;
  State s0 = eos(v0);
  for (int k = 1; k <= n; ++k) {
    const double v1 = v0 * r;
    const State s1 = eos(v1);
    if ((s0.p - p) * (s1.p - p) <= 0.0 && s0.p != s1.p) {
      double a = v0, b = v1;
      const bool a_high = s0.p > p;
      for (int it = 0; it < 200; ++it) {
        const double m = 0.5 * (a + b);
        ((eos(m).p > p) == a_high ? a : b) = m;
      }
      s.roots.push_back(0.5 * (a + b));
    }
    if (s1.dpdv >= 0.0 && std::isnan(s.spin_liquid)) s.spin_liquid = v1;
    if (s1.dpdv >= 0.0) s.spin_vapour = v1;
    v0 = v1;
    s0 = s1;
  }
  return s;
}

// What a finder should answer: the branch root, or the other branch's (flag 6) for a
// mixture, or 5.
struct Expect {
  morv_int code;
  bool other;
  double v;
};

Expect expected(Finder which, const Scan& s, bool single) {
  const bool loop = !std::isnan(s.spin_liquid);
  const bool has_vapour = !s.roots.empty() && (!loop || s.roots.back() >= s.spin_vapour);
  const bool has_liquid = !s.roots.empty() && (!loop || s.roots.front() <= s.spin_liquid);
  const bool own = which == Finder::vapour ? has_vapour : has_liquid;
  const bool other = which == Finder::vapour ? has_liquid : has_vapour;
  if (own) return {4, false, which == Finder::vapour ? s.roots.back() : s.roots.front()};
  if (!single && other) return {4, true, which == Finder::vapour ? s.roots.front() : s.roots.back()};
  return {5, false, 0.0};
}

// Van der Waals fluid with Tc = 300 K, Pc = 4 MPa.
struct VanDerWaals {
  double tc = 300.0, pc = 4.0e6;
  double a = 27.0 * kR * kR * tc * tc / (64.0 * pc), b = kR * tc / (8.0 * pc);
  double vc() const { return 3.0 * b; }
  Isotherm at(double t) const {
    return [=, *this](double v) {
      return State{kR * t / (v - b) - a / (v * v), -kR * t / ((v - b) * (v - b)) + 2.0 * a / (v * v * v)};
    };
  }
};

// One Lee-Kesler fluid in SI units with Tc = 400 K, Pc = 3 MPa (RT with the engine's R).
struct LeeKeslerFluid {
  const leekesler::Fluid* f;
  double tc = 400.0, pc = 3.0e6;
  double vs() const { return kR * tc / pc; }
  Isotherm at(double t) const {
    return [=, *this](double v) {
      const double tr = t / tc, vr = v / vs();
      const double z = leekesler::compressibility(*f, tr, vr, false).z;
      // dP/dV = (dPr/dVr) Pc/Vs, with P = Pc Pr and Pr Vr = Z Tr.
      return State{z * kR * t / v, leekesler::reduced_slope(*f, tr, vr) * pc / vs()};
    };
  }
};

class VolumeRoots : public Host {
 protected:
  void TearDown() override {
    roots::force(roots::Forced::none);
    Host::TearDown();
  }
  static void set_single(Finder which, bool on) { FENDR_ESROOT[which == Finder::liquid ? 0 : 1].i = on ? -1 : 0; }
};

void check_against_scan(Finder which, bool single, double t, double p, double vlow, double vscale,
                        const Isotherm& eos, double vmin, double vmax) {
  const Scan s = scan(eos, p, vmin, vmax);
  const Expect e = expected(which, s, single);
  FENDR_ESROOT[which == Finder::liquid ? 0 : 1].i = single ? -1 : 0;
  const Outcome o = drive(which, 1, vlow, vscale, t, p, eos);
  ASSERT_EQ(o.code, e.code);
  EXPECT_LE(o.requests, roots::kMaxRequests);
  if (e.code == 4) {
    // The pressure is met to rounding; near the critical point the volume is less sharp.
    EXPECT_NEAR(eos(o.v).p, p, 1e-9 * p + 1e-9 * std::fabs(eos(o.v).dpdv) * o.v);
    EXPECT_NEAR(o.v, e.v, 1e-6 * e.v);
    EXPECT_EQ(o.phase, e.other ? 6 : 1);
    EXPECT_LT(eos(o.v).dpdv, 0.0);
  }
  EXPECT_EQ(roots::last_requests(), o.requests);
  EXPECT_EQ(roots::last_answer(), o.code);
}

TEST_F(VolumeRoots, VanDerWaalsRootsOfEveryKindMatchTheScannedIsotherm) {
  const VanDerWaals w;
  for (double tr : {0.3, 0.45, 0.7, 0.9, 0.98, 0.995}) {
    const Isotherm eos = w.at(tr * w.tc);
    for (double pr : {1e-4, 0.01, 0.1, 0.3, 0.5, 0.8, 0.95, 1.5, 5.0}) {
      for (Finder which : {Finder::vapour, Finder::liquid}) {
        for (bool single : {true, false}) {
          SCOPED_TRACE(testing::Message() << "Tr " << tr << " Pr " << pr << (which == Finder::vapour ? " vapour" : " liquid")
                                          << (single ? " single" : " mixture"));
          check_against_scan(which, single, tr * w.tc, pr * w.pc, 1.02 * w.b, w.vc(), eos, 1.0001 * w.b,
                             1e7 * w.vc());
        }
      }
    }
  }
}

TEST_F(VolumeRoots, LeeKeslerFluidsOverTheirRange) {
  for (const leekesler::Fluid* f : {&leekesler::kSimpleFluid, &leekesler::kReferenceFluid}) {
    const LeeKeslerFluid lk{f};
    const double vk = f->zc * lk.vs();
    for (double tr : {0.15, 0.3, 0.5, 0.6, 0.8, 0.95, 0.99, 1.0}) {
      const Isotherm eos = lk.at(tr * lk.tc);
      for (double pr : {1e-5, 1e-3, 0.05, 0.3, 0.7, 1.0, 3.0, 10.0}) {
        for (Finder which : {Finder::vapour, Finder::liquid}) {
          SCOPED_TRACE(testing::Message() << "zc " << f->zc << " Tr " << tr << " Pr " << pr
                                          << (which == Finder::vapour ? " vapour" : " liquid"));
          check_against_scan(which, true, tr * lk.tc, pr * lk.pc, 0.25 * vk, vk, eos, 0.01 * lk.vs(),
                             1e7 * lk.vs());
        }
      }
    }
  }
}

// The common searches advance by one step per answer and need few requests: a vapour
// from R T/P, a liquid walked up from a quarter of the scale volume (the Lee-Kesler
// routine's lower volume). A search that fell back to the general one every time would
// take two to three times as many; one that asked for the pressure at its last Newton step
// even where that step's error is negligible, one more; a vapour whose first step ignored
// the curvature of its start's isotherm (the virial series fitted there), one more.
TEST_F(VolumeRoots, CommonSearchesNeedFewRequests) {
  for (const leekesler::Fluid* f : {&leekesler::kSimpleFluid, &leekesler::kReferenceFluid}) {
    const LeeKeslerFluid lk{f};
    const double vk = f->zc * lk.vs();
    struct Case {
      double tr, pr;
      Finder which;
      int most;
    };
    // Tr 0.5, Pr 1.09: a liquid whose bracket proposals once stalled short of the root;
    // Tr 0.7, Pr 0.01 and Tr 0.45, Pr 0.002: liquids far below their pressure scale, where
    // the walk's steps in ln V and ln P overshoot (P falls through 0 just past the root).
    const Case cases[] = {{0.8, 0.05, Finder::vapour, 2}, {0.9, 0.3, Finder::vapour, 3},
                          {0.6, 0.01, Finder::vapour, 2}, {0.5, 1.0, Finder::liquid, 6},
                          {0.5, 1.09, Finder::liquid, 6}, {0.7, 0.3, Finder::liquid, 6},
                          {0.9, 3.0, Finder::liquid, 6}, {0.7, 0.01, Finder::liquid, 6},
                          {0.45, 0.002, Finder::liquid, 6}};
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "zc " << f->zc << " Tr " << c.tr << " Pr " << c.pr);
      const Isotherm eos = lk.at(c.tr * lk.tc);
      const double p = c.pr * lk.pc;
      const Scan scanned = scan(eos, p, 0.01 * lk.vs(), 1e7 * lk.vs());
      set_single(c.which, true);
      const Outcome o = drive(c.which, 1, 0.25 * vk, vk, c.tr * lk.tc, p, eos);
      ASSERT_EQ(o.code, 4);
      const double root = c.which == Finder::vapour ? scanned.roots.back() : scanned.roots.front();
      EXPECT_NEAR(o.v, root, 1e-6 * root);
      // Met to the finders' tolerance, also where the last Newton step was taken without
      // asking for its pressure.
      const State at = eos(o.v);
      EXPECT_LE(std::fabs(at.p - p), 1e-11 * (p + std::fabs(at.dpdv) * o.v));
      EXPECT_LE(o.requests, c.most);
    }
  }
}

TEST_F(VolumeRoots, SupercriticalSearchUsesPressuresOnly) {
  const VanDerWaals w;
  for (double tr : {1.05, 1.5, 3.0}) {
    for (double pr : {0.01, 1.0, 20.0}) {
      SCOPED_TRACE(testing::Message() << "Tr " << tr << " Pr " << pr);
      const Isotherm eos = w.at(tr * w.tc);
      const Scan s = scan(eos, pr * w.pc, 1.0001 * w.b, 1e7 * w.vc());
      ASSERT_EQ(s.roots.size(), 1u);
      for (Finder which : {Finder::vapour, Finder::liquid}) {
        const Outcome o = drive(which, 2, 1.02 * w.b, w.vc(), tr * w.tc, pr * w.pc, eos, false);
        ASSERT_EQ(o.code, 4);
        EXPECT_EQ(o.phase, 2);
        EXPECT_NEAR(o.v, s.roots[0], 1e-9 * s.roots[0]);
        EXPECT_LT(o.requests, 60);
      }
    }
  }
}

TEST_F(VolumeRoots, RequestCodesAndTheirMeaning) {
  const VanDerWaals w;
  const Isotherm eos = w.at(0.8 * w.tc);
  set_single(Finder::vapour, true);
  // 1.5 Pc is above the vapour branch's highest pressure: the spinodal is located (code 3).
  const Outcome none = drive(Finder::vapour, 1, 1.02 * w.b, w.vc(), 0.8 * w.tc, 1.5 * w.pc, eos);
  EXPECT_EQ(none.code, 5);
  EXPECT_NE(std::find(none.codes.begin(), none.codes.end(), 3), none.codes.end());
  // A root: searched with 1, then closed inside its bracket with 2.
  const Outcome found = drive(Finder::vapour, 1, 1.02 * w.b, w.vc(), 0.8 * w.tc, 0.2 * w.pc, eos);
  EXPECT_EQ(found.code, 4);
  EXPECT_EQ(found.codes.front(), 1);
  for (morv_int c : found.codes) EXPECT_TRUE(c == 1 || c == 2 || c == 3);
}

TEST_F(VolumeRoots, SingleComponentFlagIsReadOnceAndCleared) {
  const VanDerWaals w;
  const Isotherm eos = w.at(0.8 * w.tc);
  // Liquid finder at 0.95 Tc and 0.2 Pc, below the liquid branch's lowest pressure
  // (0.78 Pc): only the vapour exists.
  const Isotherm near_critical = w.at(0.95 * w.tc);
  set_single(Finder::liquid, true);
  Outcome o = drive(Finder::liquid, 1, 1.02 * w.b, w.vc(), 0.95 * w.tc, 0.2 * w.pc, near_critical);
  EXPECT_EQ(o.code, 5);
  EXPECT_EQ(FENDR_ESROOT[0].i, 0);
  // The flag was consumed: the next search treats the fluid as a mixture.
  o = drive(Finder::liquid, 1, 1.02 * w.b, w.vc(), 0.95 * w.tc, 0.2 * w.pc, near_critical);
  EXPECT_EQ(o.code, 4);
  EXPECT_EQ(o.phase, 6);
  EXPECT_GT(o.v, 3 * w.vc());
  EXPECT_EQ(FENDR_ESROOT[1].i, 0);  // the vapour finder's word is not touched
}

TEST_F(VolumeRoots, ForcedAnswersComeAtOnce) {
  const VanDerWaals w;
  const Isotherm eos = w.at(0.8 * w.tc);
  roots::force(roots::Forced::fail);
  Outcome o = drive(Finder::vapour, 1, 1.02 * w.b, w.vc(), 0.8 * w.tc, 0.1 * w.pc, eos);
  EXPECT_EQ(o.code, 5);
  EXPECT_EQ(o.requests, 0);
  roots::force(roots::Forced::other_branch);
  o = drive(Finder::liquid, 1, 1.02 * w.b, w.vc(), 0.8 * w.tc, 0.1 * w.pc, eos);
  EXPECT_EQ(o.code, 4);
  EXPECT_EQ(o.phase, 6);
  EXPECT_EQ(o.v, -1.0);  // untouched
  EXPECT_EQ(o.requests, 0);
  roots::force(roots::Forced::none);
  o = drive(Finder::liquid, 1, 1.02 * w.b, w.vc(), 0.8 * w.tc, 0.1 * w.pc, eos);
  EXPECT_EQ(o.code, 4);
  EXPECT_EQ(o.phase, 1);
}

TEST_F(VolumeRoots, ProtocolViolationsAndBadAnswersEndWithFive) {
  const VanDerWaals w;
  const Isotherm eos = w.at(0.8 * w.tc);
  morv_int kreq, kph = 1, kdiag = 0;
  double vlow = 1.02 * w.b, vs = w.vc(), t = 0.8 * w.tc, p = 0.1 * w.pc, v = 0, pv = 0;
  morv_word text[4];
  // A continuation without a search in progress.
  kreq = 2;
  FENDR_LQROOT(&kreq, &kph, &vlow, &vs, &vs, &t, &p, &v, &pv, ZORCAL_ESDPDV, text, &kdiag);
  EXPECT_EQ(kreq, 5);
  // A request code other than the one asked.
  kreq = 4;
  FENDR_LQROOT(&kreq, &kph, &vlow, &vs, &vs, &t, &p, &v, &pv, ZORCAL_ESDPDV, text, &kdiag);
  ASSERT_EQ(kreq, 1);
  pv = eos(v).p;
  ZORCAL_ESDPDV[0].r = eos(v).dpdv;
  kreq = 3;
  FENDR_LQROOT(&kreq, &kph, &vlow, &vs, &vs, &t, &p, &v, &pv, ZORCAL_ESDPDV, text, &kdiag);
  EXPECT_EQ(kreq, 5);
  // Non-finite answers, in either quantity.
  for (int which = 0; which < 2; ++which) {
    const Outcome o = drive(Finder::vapour, 1, vlow, vs, t, p, [&](double vv) {
      State s = eos(vv);
      (which == 0 ? s.p : s.dpdv) = kNaN;
      return s;
    });
    EXPECT_EQ(o.code, 5);
    EXPECT_EQ(o.requests, 1);
  }
  // Inputs that leave nothing to search (a single component: no other branch either).
  for (double bad_t : {0.0, -5.0, kNaN}) {
    FpTrapsOff guard;  // bad input
    set_single(Finder::vapour, true);
    EXPECT_EQ(drive(Finder::vapour, 1, vlow, vs, bad_t, p, eos).code, 5);
  }
  for (double bad_p : {0.0, -1e5, kNaN}) {
    FpTrapsOff guard;  // bad input
    set_single(Finder::vapour, true);
    EXPECT_EQ(drive(Finder::vapour, 1, vlow, vs, t, bad_p, eos).code, 5);
  }
  // A mixture at zero pressure: no vapour, but the liquid (stretched to P = 0) exists.
  const Outcome zero = drive(Finder::vapour, 1, vlow, vs, t, 0.0, eos);
  EXPECT_EQ(zero.code, 4);
  EXPECT_EQ(zero.phase, 6);
  EXPECT_NEAR(eos(zero.v).p, 0.0, 1e-3);
}

TEST_F(VolumeRoots, EveryDialogueIsBounded) {
  // Isotherms no equation of state has: a constant, noise, a rising line.
  const std::vector<Isotherm> odd = {
      [](double) { return State{1.0e5, 0.0}; },
      [](double v) {
        const double u = std::sin(1e4 * v) * 43758.5453;
        const double frac = u - std::floor(u);
        return State{2.0e6 * frac, (frac - 0.5) * 1e9};
      },
      [](double v) { return State{1.0e6 * v, 1.0e6}; },
  };
  for (const Isotherm& eos : odd) {
    for (Finder which : {Finder::vapour, Finder::liquid}) {
      for (morv_int phase : {1, 2}) {
        const Outcome o = drive(which, phase, 0.01, 0.1, 300.0, 1.0e6, eos);
        EXPECT_TRUE(o.code == 4 || o.code == 5);
        EXPECT_LE(o.requests, roots::kMaxRequests);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------
// FENDR_IDXWAT
// ---------------------------------------------------------------------------------------
class WaterPosition : public Host {};

TEST_F(WaterPosition, FindsTheFirstListedWater) {
  std::string unknown;
  const auto problem = engine::Problem::from_names({"METHANE", "WATER", "N-OCTANE"}, &unknown);
  ASSERT_TRUE(problem.has_value()) << unknown;
  problem->install();
  struct Row {
    std::vector<morv_int> idx;
    morv_int water;
  };
  for (const Row& r : {Row{{1, 2, 3}, 2}, Row{{3, 2}, 2}, Row{{1, 3}, 0}, Row{{2}, 2}, Row{{}, 0},
                       Row{{0, 4, -1, 99}, 0}}) {
    const morv_int n = static_cast<morv_int>(r.idx.size());
    EXPECT_EQ(FENDR_IDXWAT(r.idx.data(), &n), r.water);
  }
}

TEST_F(WaterPosition, FormulaWordIsComparedWhole) {
  std::string unknown;
  const auto problem = engine::Problem::from_names({"WATER"}, &unknown);
  ASSERT_TRUE(problem.has_value());
  problem->install();
  const morv_int idx[1] = {1}, n = 1;
  EXPECT_EQ(FENDR_IDXWAT(idx, &n), 1);
  // A fifth character in the first formula word: not water.
  KVR_PLEX[KVR_IPOFF4[0]].c[4] = 'X';
  EXPECT_EQ(FENDR_IDXWAT(idx, &n), 0);
}

TEST_F(WaterPosition, NothingIsWaterWithoutAnInstalledProblem) {
  const morv_int idx[2] = {1, 2}, n = 2;
  EXPECT_EQ(FENDR_IDXWAT(idx, &n), 0);
}

}  // namespace
}  // namespace morv::test
