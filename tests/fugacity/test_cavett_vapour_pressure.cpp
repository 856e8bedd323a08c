// Cavett vapour pressure (PL0CAVT): the correlation and its two forms, the critical point,
// the temperature limits, the cap, derivatives, defaults, calculation codes, messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/morvanel.h"

namespace morv::test {
namespace {

using Lines = std::vector<std::string>;
using Asked = std::vector<std::pair<std::int64_t, std::int64_t>>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Cavett {
  std::vector<double> tc, pc, cavt, chk;
  std::vector<morv_word> id;
  morv_int nds = 3, kdiag = 4;

  // p1, c2, TMIN, TMAX as PLCAVT elements 1 to 4.
  morv_int add(const char* name, double tc_, double pc_, double p1, double c2, double tmin = 0.0,
               double tmax = 1000.0) {
    tc.push_back(tc_);
    pc.push_back(pc_);
    cavt.insert(cavt.end(), {p1, c2, tmin, tmax});
    chk.push_back(0.0);
    const Ident w(name);
    id.push_back(w.w[0]);
    id.push_back(w.w[1]);
    return static_cast<morv_int>(tc.size());
  }
  double& tmin(morv_int k) { return cavt[4 * (k - 1) + 2]; }
  double& tmax(morv_int k) { return cavt[4 * (k - 1) + 3]; }
  void call(double t, std::vector<morv_int> idx, morv_int kcalc, double* v, double* d) {
    const morv_int n = static_cast<morv_int>(idx.size());
    MORV_PL002(&t, &n, idx.data(), &nds, &kcalc, &kdiag, tc.data(), pc.data(), cavt.data(), chk.data(), id.data(),
               v, d);
  }
};

struct Result {
  double v = -7.0, d = -7.0;
};
Result one(Cavett& c, double t, morv_int k, morv_int kcalc = 3) {
  Result r;
  c.call(t, {k}, kcalc, &r.v, &r.d);
  return r;
}

void set_lnpmax(double v) { std::memcpy(&ZORCAL_XFLSHZ[6], &v, 8); }

// Cavett's polynomials written out term by term (an independent evaluation).
double full_form(double tr, double pc, double q, double c2) {
  const double u = 1 / tr;
  const double a = 8.6956145 + 0.41089072 * q, b = -4.3610863 - 0.065391702 * q;
  const double c = 2.3312886 + 0.33193994 * q, d = -0.37445964 - 0.080981301 * q;
  const double f = a + b * u + c * u * u + d * u * u * u - a * u - b * u * u - c * u * u * u - d * u * u * u * u;
  const double g = (tr * tr - 1.7 * tr + 0.7) * (4.7820604 - 4.6670294 * tr);
  return std::log(pc) + f + c2 * g;
}
double line_form(double tr, double pc, double q, double c2) {
  const double g = (tr * tr - 1.7 * tr + 0.7) * (4.7820604 - 4.6670294 * tr);
  return -9.7687809 - 1.585055 * q + c2 * g + (1 / tr - 2.5) * (-6.9238773 - 1.1705661 * q) + std::log(pc);
}

class CavettVapourPressure : public Host {};

TEST_F(CavettVapourPressure, HexaneDefaultsGiveOneAtmosphereAtTheNormalBoilingPoint) {
  // n-hexane boils at 341.88 K (NIST webbook); the defaults are n-hexane's constants.
  engine::set_answer(1);
  Cavett c;
  const morv_int k = c.add("NC6", 0, 0, 0, 0.0);
  c.tc[0] = c.pc[0] = c.cavt[0] = c.cavt[2] = c.cavt[3] = marker();
  const Result r = one(c, 341.88, k);
  EXPECT_NEAR(r.v, std::log(101325.0), 0.005);
  EXPECT_EQ(c.tc[0], 507.4);
  EXPECT_EQ(c.pc[0], 2968820.0);
  EXPECT_EQ(c.cavt, (std::vector<double>{2.08316, 0.0, 0.0, 1000.0}));
  EXPECT_EQ(c.chk[0], 1.0);
  EXPECT_EQ(messages(), (std::vector<Lines>{
                            {line80("      VAPOR PRESSURE MODEL PL0CAVT HAS MISSING PARAMETERS:"),
                             line80("      TC (DATA SET   3) MISSING FOR COMPONENT NC6     ")},
                            {line80("      PC (DATA SET   3) MISSING FOR COMPONENT NC6     ")},
                            {line80("      PLCAVT/1ST ELEMENT (DATA SET   3) MISSING FOR COMPONENT NC6     ")},
                            {line80("      PLCAVT/3RD ELEMENT (DATA SET   3) MISSING FOR COMPONENT NC6     ")},
                            {line80("      PLCAVT/4TH ELEMENT (DATA SET   3) MISSING FOR COMPONENT NC6     ")},
                        }));
  EXPECT_EQ(asked(), (Asked{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}));
  for (const auto& g : engine::log().gates) EXPECT_EQ(g.tag, "PL00    2       ");

  // Checked: the next call is silent and uses the defaults.
  engine::clear_log();
  EXPECT_EQ(one(c, 341.88, k).v, r.v);
  EXPECT_TRUE(engine::log().gates.empty());
}

TEST_F(CavettVapourPressure, CorrectionCoefficientHasNoDefault) {
  engine::set_answer(1);
  Cavett c;
  const morv_int k = c.add("NC6", 507.4, 2968820.0, 2.08316, 0.0);
  c.cavt[1] = marker();
  one(c, 300.0, k, 0);
  EXPECT_EQ(c.cavt[1], marker());
  EXPECT_TRUE(engine::log().gates.empty());
}

TEST_F(CavettVapourPressure, RefusedMessagesStillSubstitute) {
  engine::set_answer(0);
  Cavett c;
  const morv_int k = c.add("NC6", 0, 0, 0, 0.0);
  c.tc[0] = c.cavt[3] = marker();
  one(c, 341.88, k);
  EXPECT_EQ(c.tc[0], 507.4);
  EXPECT_EQ(c.cavt[3], 1000.0);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(asked(), (Asked{{1, 1}, {1, 5}}));
}

TEST_F(CavettVapourPressure, CriticalPointGivesTheCriticalPressure) {
  for (double q : {-0.5, 0.0, 1.08316, 2.0}) {
    for (double c2 : {-1.0, 0.0, 0.7}) {
      SCOPED_TRACE(testing::Message() << "q " << q << " c2 " << c2);
      Cavett c;
      const morv_int k = c.add("X", 400.0, 4.2e6, q + 1, c2);
      EXPECT_NEAR(one(c, 400.0, k).v, std::log(4.2e6), 1e-13);
    }
  }
}

TEST_F(CavettVapourPressure, TheTwoFormsAgreeAtReducedTemperatureFourTenths) {
  // TC = 500 K, T = 200 K: Tr is the double nearest 0.4 and takes the full form; just
  // below it the straight line in 1/Tr.
  for (double q : {0.0, 1.0}) {
    for (double c2 : {0.0, 0.4}) {
      SCOPED_TRACE(testing::Message() << "q " << q << " c2 " << c2);
      Cavett c;
      const morv_int k = c.add("X", 500.0, 3.0e6, q + 1, c2);
      const double at = one(c, 200.0, k).v;
      const double below_t = 200.0 * (1 - 1e-12);
      const double below = one(c, below_t, k).v;
      EXPECT_NEAR(at, full_form(0.4, 3.0e6, q, c2), 1e-12);
      EXPECT_NEAR(below, line_form(below_t / 500.0, 3.0e6, q, c2), 1e-12);
      EXPECT_LT(std::fabs(at - below), 1e-6);
      // Further below, the line departs from the polynomial.
      EXPECT_NEAR(one(c, 150.0, k).v, line_form(0.3, 3.0e6, q, c2), 1e-12);
    }
  }
}

TEST_F(CavettVapourPressure, DerivativesMatchCentralDifferences) {
  struct Par {
    double p1, c2;
  };
  for (const Par par : {Par{1.0, 0.0}, Par{2.08316, 0.3}, Par{3.1, -0.8}}) {
    // Normal path on both forms, and beyond TMAX = 0.8 TC.
    Cavett c;
    const morv_int k = c.add("X", 500.0, 3.0e6, par.p1, par.c2);
    const morv_int m = c.add("Y", 500.0, 3.0e6, par.p1, par.c2, 0.0, 400.0);
    for (double tr : {0.25, 0.39, 0.41, 0.6, 0.85, 0.99, 1.2}) {
      for (morv_int comp : {k, m}) {
        SCOPED_TRACE(testing::Message() << "p1 " << par.p1 << " Tr " << tr << " comp " << comp);
        const double t = tr * 500.0, h = 1e-3;
        const Result r = one(c, t, comp);
        const double fd = (one(c, t + h, comp, 1).v - one(c, t - h, comp, 1).v) / (2 * h);
        EXPECT_NEAR(r.d, fd, 1e-7 * std::max(1.0, std::fabs(fd)));
      }
    }
  }
}

TEST_F(CavettVapourPressure, AtAndAboveTheUpperLimitAStraightLineInInverseTemperature) {
  Cavett c;
  const morv_int k = c.add("NC6", 507.4, 2968820.0, 2.08316, 0.25);
  const morv_int wide = c.add("WIDE", 507.4, 2968820.0, 2.08316, 0.25, 0.0, 2000.0);
  const Result at = one(c, 1000.0, k);
  EXPECT_EQ(messages(),
            (std::vector<Lines>{{line80("      VAPOR PRESSURE MODEL PL0CAVT UPPER TEMPERATURE LIMIT (=1000.00 K)"),
                                 line80("      VIOLATED FOR COMPONENT \"NC6     \" ; TEMP=1000.00 K; LINEAR "
                                        "EXTRAPOLATION "),
                                 line80("      PERFORMED")}}));
  EXPECT_EQ(asked(), (Asked{{5, 7}}));
  // At TMAX the extrapolation is the correlation itself, value and slope.
  const Result plain = one(c, 1000.0, wide);
  EXPECT_NEAR(at.v, plain.v, 1e-13);
  EXPECT_NEAR(at.d, plain.d, 1e-15);
  // Beyond: ln P = ln P(TMAX) + S (TC/T - TC/TMAX) with S = dlnP/du at TMAX.
  const double s = -plain.d * 507.4 / std::pow(507.4 / 1000.0, 2);
  for (double t : {1100.0, 1500.0, 3000.0}) {
    SCOPED_TRACE(t);
    const Result r = one(c, t, k);
    EXPECT_NEAR(r.v, plain.v + s * (507.4 / t - 507.4 / 1000.0), 1e-12);
    EXPECT_NEAR(r.d, -std::pow(507.4 / t, 2) * s / 507.4, 1e-15);
  }
  // A limit below Tr = 0.4 still extrapolates from the full form at TMAX.
  Cavett low;
  const morv_int j = low.add("LOW", 500.0, 3.0e6, 2.0, 0.1, 0.0, 150.0);
  const double um = 500.0 / 150.0, u = 500.0 / 180.0, h = 1e-6;
  const double slope = (full_form(1 / (um - h), 3.0e6, 1.0, 0.1) - full_form(1 / (um + h), 3.0e6, 1.0, 0.1)) / (-2 * h);
  EXPECT_NEAR(one(low, 180.0, j).v, full_form(0.3, 3.0e6, 1.0, 0.1) + (u - um) * slope, 1e-7);
}

TEST_F(CavettVapourPressure, AtTheLowerLimitTheCorrelationWithAWarning) {
  Cavett c;
  const morv_int k = c.add("NC6", 507.4, 2968820.0, 2.08316, 0.25, 250.0);
  const morv_int open = c.add("OPEN", 507.4, 2968820.0, 2.08316, 0.25);
  const Result r = one(c, 250.0, k);
  EXPECT_EQ(messages(),
            (std::vector<Lines>{{line80("      VAPOR PRESSURE MODEL PL0CAVT LOWER TEMPERATURE LIMIT (= 250.00 K)"),
                                 line80("      VIOLATED FOR COMPONENT \"NC6     \" ; TEMP= 250.00 K; LINEAR "
                                        "EXTRAPOLATION "),
                                 line80("      PERFORMED")}}));
  EXPECT_EQ(asked(), (Asked{{5, 6}}));
  const Result plain = one(c, 250.0, open);
  EXPECT_EQ(r.v, plain.v);
  EXPECT_EQ(r.d, plain.d);
  engine::clear_log();
  one(c, 250.01, k);
  EXPECT_TRUE(asked().empty());
}

TEST_F(CavettVapourPressure, CapFromTheBasePropertyLibrary) {
  // At T = TC, ln P = ln PC = 14.904.
  Cavett c;
  const morv_int k = c.add("NC6", 507.4, 2968820.0, 2.08316, 0.25);
  const Result free_value = one(c, 507.4, k);
  EXPECT_TRUE(messages().empty());
  set_lnpmax(14.5);
  const Result capped = one(c, 507.4, k);
  EXPECT_EQ(capped.v, 14.5);
  EXPECT_EQ(capped.d, free_value.d);
  EXPECT_EQ(messages(),
            (std::vector<Lines>{{line80("      CALCULATED VALUE FOR NAT LOG OF VAPOR PRESSURE (=   14.90     N/SQM)"),
                                 line80("      LIMITED TO MAXIMUM VALUE ALLOWED (=   14.50     N/SQM)")}}));
  EXPECT_EQ(asked(), (Asked{{5, 8}}));
  // Capped whether or not the warning is written.
  set_range_warnings(false);
  engine::clear_log();
  EXPECT_EQ(one(c, 507.4, k).v, 14.5);
  EXPECT_TRUE(engine::log().gates.empty());
  // Only the derivative: no cap, no warning.
  set_range_warnings(true);
  const Result d_only = one(c, 507.4, k, 2);
  EXPECT_EQ(d_only.v, -7.0);
  EXPECT_EQ(d_only.d, free_value.d);
  EXPECT_TRUE(engine::log().gates.empty());
  // Equal to the cap is not above it.
  set_lnpmax(std::log(2968820.0));
  EXPECT_EQ(one(c, 507.4, k).v, std::log(2968820.0));
  EXPECT_TRUE(engine::log().gates.empty());
}

TEST_F(CavettVapourPressure, MessagesInCallOrder) {
  engine::set_answer(1);
  set_lnpmax(12.0);
  Cavett c;
  const morv_int a = c.add("NC6", 507.4, 0.0, 2.08316, 0.0, 350.0);
  const morv_int b = c.add("LIGHT", 250.0, 4.0e6, 1.5, 0.0, 0.0, 280.0);
  c.pc[0] = marker();
  double v[2], d[2];
  c.call(300.0, {a, b}, 3, v, d);
  // The check first, then per component: range warning, then the cap.
  EXPECT_EQ(asked(), (Asked{{1, 2}, {5, 6}, {5, 7}, {5, 8}}));
  EXPECT_LT(v[0], 12.0);
  EXPECT_EQ(v[1], 12.0);
}

TEST_F(CavettVapourPressure, CalculationCodesLeaveUnrequestedOutputsUntouched) {
  struct Row {
    morv_int kcalc;
    bool v, d;
  };
  for (const Row r : {Row{-1, false, false}, Row{0, false, false}, Row{1, true, false}, Row{2, false, true},
                      Row{3, true, true}, Row{4, false, true}}) {
    SCOPED_TRACE(r.kcalc);
    Cavett c;
    const morv_int k = c.add("NC6", 507.4, 2968820.0, 2.08316, 0.0, 300.0);
    c.tc[0] = marker();
    engine::clear_log();
    const Result got = one(c, 300.0, k, r.kcalc);
    EXPECT_EQ(got.v != -7.0, r.v);
    EXPECT_EQ(got.d != -7.0, r.d);
    // The check and the range warning whatever the code.
    EXPECT_EQ(c.tc[0], 507.4);
    EXPECT_EQ(asked(), (Asked{{1, 1}, {5, 6}}));
  }
}

// A component whose T, TC or PC is not positive (or NaN) gets NaN; others are unaffected.
TEST_F(CavettVapourPressure, BadInputGivesNaNWithoutHarm) {
  FpTrapsOff guard;  // bad input throughout: zero, negative and NaN constants and temperatures
  Cavett c;
  const morv_int good = c.add("NC6", 507.4, 2968820.0, 2.08316, 0.0);
  const morv_int zero_tc = c.add("ZTC", 0.0, 3e6, 2.0, 0.0);
  const morv_int neg_pc = c.add("NPC", 400.0, -3e6, 2.0, 0.0);
  const morv_int nan_tc = c.add("NAN", kNaN, 3e6, 2.0, 0.0);
  double v[4], d[4];
  c.call(300.0, {good, zero_tc, neg_pc, nan_tc}, 3, v, d);
  EXPECT_EQ(v[0], one(c, 300.0, good).v);
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(std::isnan(v[i]) && std::isnan(d[i])) << i;
  for (double t : {0.0, -10.0, kNaN}) {
    engine::clear_log();
    const Result r = one(c, t, good);
    EXPECT_TRUE(std::isnan(r.v) && std::isnan(r.d)) << t;
    // 0 and -10 K are at or below TMIN = 0; NaN compares false and takes the upper path.
    EXPECT_EQ(asked(), (Asked{{5, std::isnan(t) ? 7 : 6}}));
  }
}

}  // namespace
}  // namespace morv::test
