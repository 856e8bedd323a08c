// Second COSTALD mixture density (KORCTD, MORV_KORCTD): both methods against the mixture
// volume model, the reduced-temperature limits, the class codes and the water pair term,
// the near-critical interpolation, parameter checks and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "costald_support.h"
#include "fp_traps.h"

namespace morv::test {
namespace {

using costald::Set;
using Asked = std::vector<std::pair<std::int64_t, std::int64_t>>;

class CostaldDensity : public Host {};

constexpr morv_int kTait = 1, kChueh = 2;

struct Result {
  double trm, rho;
};
Result korctd(Set& s, double t, double p, std::vector<double> x, std::vector<morv_int> idx, morv_int method) {
  Result r{-7.0, -7.0};
  s.korctd(t, p, std::move(x), std::move(idx), method, &r.trm, &r.rho);
  return r;
}

Set pair_set() {
  Set s(2);
  s.put(1, "propane");
  s.put(2, "n-butane");
  return s;
}

// Method A is the mixture volume model up to its own constants (V*^0.33333, 0.04806458,
// R = 8314.32, Lee-Kesler vapour pressure for one component).
TEST_F(CostaldDensity, MethodAAgreesWithTheMixtureVolumeModel) {
  struct Row {
    std::vector<double> x;
    std::vector<morv_int> idx;
    double t, p, tol;
  };
  for (const Row& r : {Row{{0.4, 0.6}, {1, 2}, 300.0, 0.0, 1e-4}, Row{{0.4, 0.6}, {1, 2}, 300.0, 2e6, 1e-4},
                       Row{{0.4, 0.6}, {1, 2}, 250.0, 3e7, 1e-4}, Row{{1.0}, {1}, 300.0, 0.0, 1e-4},
                       Row{{1.0}, {1}, 300.0, 3e7, 1e-3}}) {
    SCOPED_TRACE(testing::Message() << r.idx.size() << " " << r.t << " " << r.p);
    Set s = pair_set();
    const Result k = korctd(s, r.t, r.p, r.x, r.idx, kTait);
    const double v = s.mix_v(r.t, r.p, r.x, r.idx);
    EXPECT_NEAR(k.rho * v, 1.0, r.tol);
  }
  // The worked example of the source file.
  Set s = pair_set();
  EXPECT_NEAR(korctd(s, 300.0, 2e6, {0.4, 0.6}, {1, 2}, kTait).rho, 10.42, 0.005);
}

TEST_F(CostaldDensity, ChuehPrausnitzSaturatedLimitIsCostald) {
  for (double t : {200.0, 300.0, 350.0}) {
    SCOPED_TRACE(t);
    Set s = pair_set();
    const Result a = korctd(s, t, 0.0, {0.4, 0.6}, {1, 2}, kTait);
    const Result b = korctd(s, t, 0.0, {0.4, 0.6}, {1, 2}, kChueh);
    EXPECT_DOUBLE_EQ(b.rho, a.rho);
    EXPECT_EQ(b.trm, a.trm);
  }
}

TEST_F(CostaldDensity, CompressionRaisesTheDensity) {
  for (morv_int method : {kTait, kChueh}) {
    SCOPED_TRACE(method);
    Set s = pair_set();
    double prev = korctd(s, 320.0, 0.0, {0.4, 0.6}, {1, 2}, method).rho;
    for (double p : {5e6, 2e7, 6e7}) {
      const double rho = korctd(s, 320.0, p, {0.4, 0.6}, {1, 2}, method).rho;
      EXPECT_GT(rho, prev) << p;
      prev = rho;
    }
  }
}

TEST_F(CostaldDensity, ReducedTemperatureLimits) {
  Set s = pair_set();
  const Result at300 = korctd(s, 300.0, 1e6, {0.4, 0.6}, {1, 2}, kTait);
  const double tm = 300.0 / at300.trm;
  EXPECT_GT(tm, 369.0);
  EXPECT_LT(tm, 425.0);
  // At and above Tm: 0, with the reduced temperature written.
  for (double tr : {1.0, 1.3}) {
    const Result r = korctd(s, tr * tm, 1e6, {0.4, 0.6}, {1, 2}, kTait);
    EXPECT_EQ(r.rho, 0.0);
    EXPECT_NEAR(r.trm, tr, 1e-12);
  }
  // Below 0.251 Tm both methods are evaluated at 0.251 (at P = 0, where nothing else moves).
  for (morv_int method : {kTait, kChueh}) {
    const Result a = korctd(s, 0.2 * tm, 0.0, {0.4, 0.6}, {1, 2}, method);
    const Result b = korctd(s, 0.1 * tm, 0.0, {0.4, 0.6}, {1, 2}, method);
    const Result c = korctd(s, 0.251 * tm, 0.0, {0.4, 0.6}, {1, 2}, method);
    EXPECT_EQ(a.rho, b.rho) << method;
    EXPECT_NEAR(a.rho, c.rho, 1e-12 * a.rho) << method;
  }
  // All fractions below 1e-05: 0, the reduced temperature untouched.
  const Result none = korctd(s, 300.0, 1e6, {5e-6, 9e-6}, {1, 2}, kTait);
  EXPECT_EQ(none.rho, 0.0);
  EXPECT_EQ(none.trm, -7.0);
}

// Above 0.95 Tm method A is linear in TR (several components: the vapour-pressure
// estimate is taken at 0.95), continuous at 0.95.
TEST_F(CostaldDensity, NearCriticalInterpolationIsLinear) {
  Set s = pair_set();
  const double tm = 300.0 / korctd(s, 300.0, 1e6, {0.4, 0.6}, {1, 2}, kTait).trm;
  auto rho = [&](double tr) { return korctd(s, tr * tm, 6e6, {0.4, 0.6}, {1, 2}, kTait).rho; };
  const double r95 = rho(0.95);
  EXPECT_NEAR(rho(0.95 * (1 + 1e-12)), r95, 1e-9 * r95);
  const double r96 = rho(0.96), r98 = rho(0.98), r999 = rho(0.999);
  EXPECT_NEAR((r98 - r96) / 0.02, (r999 - r96) / 0.039, 1e-6 * std::fabs(r98 - r96) / 0.02);
  EXPECT_LT(r999, r95);
  EXPECT_GT(r999, 0.0);
}

// Class codes 30, 54 and 511 are ordinary components with their tabulated V* and omega.
TEST_F(CostaldDensity, ClassCodesSetTheCharacteristicVolume) {
  const double t = 300.0;
  struct Row {
    double code;
    double vstar, omega;  // of component 1, at x = 0.3
  };
  for (const Row& r : {Row{30, 0.15246 - 0.01386 * 0.3, -0.65}, Row{54, 0.43289999999999995 - 0.0629 * 0.3, -0.212},
                       Row{511, 0.349164 - 6.51428e-05 * t, 0.1532}, Row{511.05, 0.349164 - 6.51428e-05 * t, 0.1532}}) {
    for (morv_int method : {kTait, kChueh}) {
      SCOPED_TRACE(testing::Message() << r.code << " method " << method);
      Set coded = pair_set(), plain = pair_set();
      coded.ccode[0] = r.code;
      plain.vstctd[0] = r.vstar;
      plain.omgctd[0] = r.omega;
      const Result a = korctd(coded, t, 5e6, {0.3, 0.7}, {1, 2}, method);
      const Result b = korctd(plain, t, 5e6, {0.3, 0.7}, {1, 2}, method);
      EXPECT_EQ(a.rho, b.rho);
      EXPECT_EQ(a.trm, b.trm);
    }
  }
  // Code 511 above its critical temperature: V* at TC.
  Set coded = pair_set(), plain = pair_set();
  coded.ccode[0] = 511;
  plain.vstctd[0] = 0.349164 - 6.51428e-05 * coded.tc[0];
  EXPECT_EQ(korctd(coded, 380.0, 5e6, {0.3, 0.7}, {1, 2}, kChueh).trm,
            korctd(plain, 380.0, 5e6, {0.3, 0.7}, {1, 2}, kChueh).trm);
}

// The water (19) and pair-partner (511) term of Q = S^2 + X(w) X(c) 2 sqrt(V*c Tcc V*w Tcw)
// (2.06603 - 0.00212142 T - 1), seen in Tm = Q / V*m; only with both codes present.
TEST_F(CostaldDensity, WaterPairTerm) {
  const double t = 300.0;
  Set s = pair_set();
  s.put(1, "water");
  const std::vector<double> x = {0.6, 0.4};
  s.ccode[1] = 511;
  const double base = t / korctd(s, t, 1e5, x, {1, 2}, kChueh).trm;
  s.ccode[0] = 19;
  const double with = t / korctd(s, t, 1e5, x, {1, 2}, kChueh).trm;
  const double vw = s.vstctd[0], tw = s.tc[0], vc = 0.349164 - 6.51428e-05 * t, tcc = s.tc[1];
  const double sum = x[0] * std::sqrt(vw * tw) + x[1] * std::sqrt(vc * tcc);
  const double pair = x[0] * x[1] * 2 * std::sqrt(vc * tcc * vw * tw) * (2.06603 - 0.00212142 * t - 1);
  EXPECT_NEAR(with / base, 1 + pair / (sum * sum), 1e-12);
  // Code 19 alone: no pair term, but the water term in method A.
  s.ccode[1] = 0;
  Set plain = pair_set();
  plain.put(1, "water");
  EXPECT_EQ(korctd(s, t, 1e5, x, {1, 2}, kChueh).trm, korctd(plain, t, 1e5, x, {1, 2}, kChueh).trm);
  EXPECT_NE(korctd(s, t, 1e5, x, {1, 2}, kTait).rho, korctd(plain, t, 1e5, x, {1, 2}, kTait).rho);
}

TEST_F(CostaldDensity, ParameterCheck) {
  engine::set_answer(1);
  Set s(1);
  s.set_id(1, "AAA");
  korctd(s, 300.0, 1e5, {1.0}, {1}, kTait);
  EXPECT_EQ(asked(), (Asked{{1, 1}, {1, 2}, {1, 3}, {1, 4}}));
  ASSERT_FALSE(engine::log().gates.empty());
  EXPECT_EQ(engine::log().gates[0].tag, "KORC    TD      ");
  EXPECT_EQ(messages()[0], (std::vector<std::string>{line80("      COSTALD VOLUME MODEL VL2CTD HAS MISSING PARAMETERS:"),
                                                      line80("      TC (DATA SET   1) MISSING FOR COMPONENT AAA     ")}));
  EXPECT_EQ(s.tc[0], 507.4);
  EXPECT_EQ(s.pc[0], 2968820.0);
  EXPECT_EQ(s.omgctd[0], 0.25);
  EXPECT_EQ(s.vstctd[0], 1.52017);
  // Two components: PC neither tested nor replaced; VSTCTD <= 0 is invalid.
  Set t(2);
  t.tc[0] = t.tc[1] = 400.0;
  t.omgctd[0] = t.omgctd[1] = 0.2;
  t.vstctd[0] = 0.3;
  t.vstctd[1] = 0.0;
  engine::clear_log();
  korctd(t, 300.0, 1e5, {0.5, 0.5}, {1, 2}, kChueh);
  EXPECT_EQ(asked(), (Asked{{1, 6}}));
  EXPECT_EQ(t.pc[0], costald::marker());
  EXPECT_EQ(t.vstctd[1], 1.52017);
}

TEST_F(CostaldDensity, BadInput) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  FpTrapsOff guard;  // every call here is bad input (the saturated reference at P = 0 too)
  for (double t : {kNaN, -1.0, 0.0}) {
    Set s = pair_set();
    const Result r = korctd(s, t, 1e6, {0.4, 0.6}, {1, 2}, kTait);
    EXPECT_EQ(r.rho, 0.0) << t;
    EXPECT_EQ(r.trm, -7.0) << t;
  }
  Set s = pair_set();
  EXPECT_EQ(korctd(s, 300.0, 1e6, {}, {}, kTait).rho, 0.0);
  s.tc[0] = -369.0;  // sqrt of a negative product: degenerate sums
  const Result r = korctd(s, 300.0, 1e6, {0.4, 0.6}, {1, 2}, kTait);
  EXPECT_EQ(r.rho, 0.0);
  EXPECT_EQ(r.trm, -7.0);
  // A pressure that is not a number: the saturated density.
  Set u = pair_set();
  for (morv_int method : {kTait, kChueh})
    EXPECT_EQ(korctd(u, 300.0, kNaN, {0.4, 0.6}, {1, 2}, method).rho,
              korctd(u, 300.0, 0.0, {0.4, 0.6}, {1, 2}, method).rho);
}

}  // namespace
}  // namespace morv::test
