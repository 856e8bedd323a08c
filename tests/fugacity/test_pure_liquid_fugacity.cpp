// Pure-liquid fugacity coefficients: Grayson-Streed (PHL0GS) and Chao-Seader (PHL0CSPS).
// Published values, physical sanity at saturation, class selection and corrections, the
// upper temperature bound, derivatives, defaults, calculation codes, messages, bad input.
#include <gtest/gtest.h>

#include <cmath>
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

// Components by global number 1, 2, ... and the two routines over them.
struct Liquids {
  std::vector<double> tc, pc, omega, vl, cls, chk;
  std::vector<morv_word> id;
  morv_int nds = 7, kdiag = 4;

  morv_int add(const char* name, double tc_, double pc_, double omega_, double cls_, double vl_ = 0.01764) {
    tc.push_back(tc_);
    pc.push_back(pc_);
    omega.push_back(omega_);
    cls.push_back(cls_);
    vl.push_back(vl_);
    chk.push_back(0.0);
    const Ident w(name);
    id.push_back(w.w[0]);
    id.push_back(w.w[1]);
    return static_cast<morv_int>(tc.size());
  }
  void gs(double t, std::vector<double> p, std::vector<morv_int> idx, morv_int kcalc, double* v, double* d) {
    const morv_int n = static_cast<morv_int>(idx.size());
    double unused = 0;
    MORV_PHL001(&t, p.data(), &unused, &n, idx.data(), &kcalc, &nds, &kdiag, v, d, tc.data(), pc.data(),
                omega.data(), cls.data(), chk.data(), id.data());
  }
  void cs(double t, std::vector<double> p, std::vector<double> x, std::vector<morv_int> idx, morv_int kcalc,
          double* v, double* d) {
    const morv_int n = static_cast<morv_int>(idx.size());
    double unused = 0;
    MORV_PHL003(&t, p.data(), x.data(), &n, idx.data(), &kcalc, &nds, &kdiag, v, d, tc.data(), pc.data(),
                omega.data(), vl.data(), &unused, cls.data(), chk.data(), id.data());
  }
};

enum class Model { GS, CS };

// ln nu and its derivative of one component.
struct Result {
  double v = -7.0, d = -7.0;
};
Result one(Liquids& l, Model m, double t, double p, morv_int k, morv_int kcalc = 3) {
  Result r;
  if (m == Model::GS)
    l.gs(t, {p}, {k}, kcalc, &r.v, &r.d);
  else
    l.cs(t, {p}, {1.0}, {k}, kcalc, &r.v, &r.d);
  return r;
}

class PureLiquidFugacity : public Host {};

// ---------------------------------------------------------------------------------------
// Published correlations
// ---------------------------------------------------------------------------------------

// Reference values: an independent evaluation of the published base-10 forms with the
// original Chao-Seader (1961) and Grayson-Streed (1963) simple-fluid coefficients and the
// exact ln 10, printed by tests/fugacity/chao_seader_reference.py. All states have Tr <= 1.
TEST_F(PureLiquidFugacity, SimpleFluidMatchesThePublishedCorrelations) {
  struct Row {
    const char* name;
    double t, p, tc, pc, omega, cs, gs;
  };
  const Row rows[] = {
      {"C3", 250.0, 1000000.0, 369.83, 4248000.0, 0.1523, -1.5460892173, -1.5617639698},
      {"C3", 300.0, 2000000.0, 369.83, 4248000.0, 0.1523, -0.8392504208, -0.8269846235},
      {"C3", 350.0, 3000000.0, 369.83, 4248000.0, 0.1523, -0.3365302292, -0.2893744340},
      {"NC4", 250.0, 1000000.0, 425.12, 3796000.0, 0.2002, -3.1396299119, -3.1480734301},
      {"NC4", 300.0, 2000000.0, 425.12, 3796000.0, 0.2002, -2.0349882702, -2.0651058773},
      {"NC4", 400.0, 5000000.0, 425.12, 3796000.0, 0.2002, -0.9119314143, -0.8416270622},
      {"NC5", 300.0, 2000000.0, 469.70, 3370000.0, 0.2515, -3.1978029046, -3.2467097216},
      {"NC5", 350.0, 3000000.0, 469.70, 3370000.0, 0.2515, -2.1282900680, -2.1623337590},
      {"NC5", 450.0, 8000000.0, 469.70, 3370000.0, 0.2515, -1.2924611750, -1.1739353326},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.name << " " << r.t << " K " << r.p << " Pa");
    Liquids l;
    const morv_int k = l.add(r.name, r.tc, r.pc, r.omega, 1.0);
    // 2.3025851 in place of ln 10 moves ln nu by less than 2e-8.
    EXPECT_NEAR(one(l, Model::GS, r.t, r.p, k).v, r.gs, 3e-8);
    EXPECT_NEAR(one(l, Model::CS, r.t, r.p, k).v, r.cs, 3e-8);
  }
}

// Same independent evaluation: the Grayson-Streed methane and hydrogen sets and the
// Chao-Seader hydrogen set; all these components have TC below 200 K (no acentric term).
TEST_F(PureLiquidFugacity, MethaneAndHydrogenSetsMatchThePublishedCorrelations) {
  struct Row {
    Model m;
    double cls, t, p, tc, pc, omega, ref;
  };
  const Row rows[] = {
      {Model::GS, 2.0, 150.0, 2.0e6, 190.56, 4.599e6, 0.0115, -0.4317875440},
      {Model::GS, 2.0, 250.0, 5.0e6, 190.56, 4.599e6, 0.0115, 0.5873637196},
      {Model::GS, 3.0, 300.0, 5.0e6, 33.19, 1.313e6, -0.216, 2.4886166572},
      {Model::CS, 3.0, 300.0, 5.0e6, 33.19, 1.313e6, -0.216, 2.5054699236},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.cls << " " << r.t);
    Liquids l;
    const morv_int k = l.add("X", r.tc, r.pc, r.omega, r.cls);
    EXPECT_NEAR(one(l, r.m, r.t, r.p, k).v, r.ref, 3e-8);
  }
}

// Physical sanity: at the vapour pressure a pure liquid's fugacity equals the saturated
// vapour's, so ln nu(Psat) = ln phi_sat. Vapour pressures at 300 K from the NIST webbook
// (propane 0.998 MPa, n-butane 0.258 MPa, n-pentane 73.3 kPa; methane 1.0402 MPa at 150 K),
// ln phi_sat from Abbott's second-virial correlation (see chao_seader_reference.py).
// The correlations reproduce the fugacity within 5 %.
TEST_F(PureLiquidFugacity, SaturatedLiquidFugacityMatchesTheVapour) {
  struct Row {
    const char* name;
    double t, tc, pc, omega, cls, psat, ln_phi_sat;
  };
  const Row rows[] = {
      {"C3", 300.0, 369.83, 4.248e6, 0.1523, 1.0, 9.98e5, -0.158925},
      {"NC4", 300.0, 425.12, 3.796e6, 0.2002, 1.0, 2.58e5, -0.074659},
      {"NC5", 300.0, 469.7, 3.370e6, 0.2515, 1.0, 7.33e4, -0.035110},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Liquids l;
    const morv_int k = l.add(r.name, r.tc, r.pc, r.omega, r.cls);
    EXPECT_NEAR(one(l, Model::GS, r.t, r.psat, k).v, r.ln_phi_sat, 0.05);
    EXPECT_NEAR(one(l, Model::CS, r.t, r.psat, k).v, r.ln_phi_sat, 0.05);
  }
  // Methane by the Chao-Seader class-2 correlation (hypothetical liquid with a Poynting
  // term; liquid volume (3 Tr + 5.7) VLCVT1 = 0.0422 m3/kmol, near the real 0.040).
  Liquids l;
  const morv_int k = l.add("C1", 190.56, 4.599e6, 0.0115, 2.0, 0.00524);
  EXPECT_NEAR(one(l, Model::CS, 150.0, 1.0402e6, k).v, -0.155077, 0.05);
}

// ---------------------------------------------------------------------------------------
// Classes
// ---------------------------------------------------------------------------------------

// An independent evaluation of one coefficient row (the special sets are not in the
// published simple-fluid references).
double set_value(const double (&a)[10], double tr, double pr) {
  const double s = a[0] + a[1] / tr + a[2] * tr + a[3] * tr * tr + a[4] * tr * tr * tr +
                   (a[5] + a[6] * tr + a[7] * tr * tr) * pr + (a[8] + a[9] * tr) * pr * pr;
  return 2.3025851 * s - std::log(pr);
}
constexpr double kSet4[10] = {2.7365534,    -1.981831,    -0.51487289, 0.042470988, -0.002814385,
                              -0.029474696, 0.021495843,  0.0,         0.0,         0.0};
constexpr double kSet5[10] = {-30.060874, 6.1409853,   45.263229,  -27.303012, 5.9152545,
                              0.36838431, -0.67916811, 0.15546365, 0.0,        0.089562849};
constexpr double kSet6[10] = {3.058121,    -2.6491906, 0.37457945,  -1.4647096, 0.45734766,
                              -0.95721679, 1.4272648,  -0.50242238, 0.33859029, -0.26678483};

TEST_F(PureLiquidFugacity, SpecialSetsAreSharedByBothModels) {
  // TC below 200 K: the set alone, no acentric term.
  const double tc = 150.0, pc = 4.0e6;
  for (double cls : {4.0, 5.0, 6.0}) {
    const double(&a)[10] = cls == 4.0 ? kSet4 : cls == 5.0 ? kSet5 : kSet6;
    for (double t : {100.0, 140.0}) {
      // Inside the own range of classes 5 and 6: Tr <= 1.15, Pr <= 0.5.
      const double p = 0.3 * pc;
      SCOPED_TRACE(testing::Message() << "class " << cls << " T " << t);
      Liquids l;
      const morv_int k = l.add("X", tc, pc, 0.3, cls);
      const double ref = set_value(a, t / tc, p / pc);
      EXPECT_NEAR(one(l, Model::GS, t, p, k).v, ref, 1e-12);
      EXPECT_NEAR(one(l, Model::CS, t, p, k).v, ref, 1e-12);
    }
  }
}

TEST_F(PureLiquidFugacity, GraysonStreedClassesFiveAndSixOutsideTheirRange) {
  // TC = 400 K, PC = 4 MPa; class 1 of the same component is the simple-fluid value.
  const double tc = 400.0, pc = 4.0e6;
  struct Row {
    double cls, tr, pr;
    bool own_set;  // the class's own set, no correction
    double c;      // else: simple fluid minus c
  };
  auto c5 = [](double tr) {
    return 73.08984507 - 18.99632708 / tr + ((61.92963807 - 13.56770639 * tr) * tr - 102.5295318) * tr;
  };
  auto c6 = [](double tr) {
    return 1.243856471 / tr - 1.311230111 + ((3.494380122 - 1.000542304 * tr) * tr - 2.351002708) * tr;
  };
  const Row rows[] = {
      {5.0, 1.2, 1.0, true, 0.0},
      {5.0, 1.4, 1.0, false, 0.74971434 - 0.270145961 - 0.476715941},
      {5.0, 1.4, 1.5, false, 0.041366026},
      {5.0, 1.2, 1.5, false, c5(1.2)},
      {5.0, 0.8, 2.0, false, c5(0.8)},
      {6.0, 1.1, 0.4, true, 0.0},
      {6.0, 1.2, 0.4, false, (0.131853506 - 0.075958829 * 0.4) * 0.4 + 0.119411987},
      {6.0, 1.2, 0.8, false, -0.166349035},
      {6.0, 0.9, 0.8, false, c6(0.9)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "class " << r.cls << " Tr " << r.tr << " Pr " << r.pr);
    Liquids l;
    const morv_int k = l.add("X", tc, pc, 0.25, r.cls);
    const morv_int simple = l.add("Y", tc, pc, 0.25, 1.0);
    const double t = r.tr * tc, p = r.pr * pc;
    const Result got = one(l, Model::GS, t, p, k);
    if (r.own_set) {
      // TC >= 200 K: the acentric term is added to the class's set.
      const double w = r.tr <= 1.0 ? -4.22393 - 1.2206 / r.tr + 8.65808 * r.tr - 3.15224 * std::pow(r.tr, 3) -
                                         0.025 * r.pr
                                   : 0.06131 - 0.025 * r.pr;
      const double(&a)[10] = r.cls == 5.0 ? kSet5 : kSet6;
      EXPECT_NEAR(got.v, set_value(a, r.tr, r.pr) + 2.3025851 * 0.25 * w, 1e-11);
    } else {
      EXPECT_NEAR(got.v, one(l, Model::GS, t, p, simple).v - r.c, 1e-11);
    }
  }
}

TEST_F(PureLiquidFugacity, ClassCodeIsTruncatedAfterAddingAHundredth) {
  Liquids l;
  const morv_int k = l.add("X", 400.0, 4.0e6, 0.25, 0.0);
  auto value_for = [&](Model m, double code) {
    l.cls[0] = code;
    return one(l, m, 300.0, 1.0e6, k).v;
  };
  for (Model m : {Model::GS, Model::CS}) {
    EXPECT_EQ(value_for(m, 4.99), value_for(m, 5.0));
    EXPECT_EQ(value_for(m, 4.98), value_for(m, 4.0));
    EXPECT_NE(value_for(m, 5.0), value_for(m, 4.0));
    EXPECT_EQ(value_for(m, 2.995), value_for(m, 3.0));
    // Codes outside 1..6, NaN included: the simple-fluid set.
    const double simple = value_for(m, 1.0);
    for (double bad : {0.0, 0.98, 6.995, 7.0, -3.0, 1e300, -1e300, kNaN,
                       std::numeric_limits<double>::infinity()}) {
      SCOPED_TRACE(bad);
      FpTrapsOff guard(std::isnan(bad));  // a class code not a number on purpose
      EXPECT_EQ(value_for(m, bad), simple);
    }
  }
}

TEST_F(PureLiquidFugacity, AcentricTermOnlyFromTwoHundredKelvin) {
  for (Model m : {Model::GS, Model::CS}) {
    for (double tc : {190.0, 200.0}) {
      SCOPED_TRACE(tc);
      Liquids l;
      const morv_int a = l.add("A", tc, 4.0e6, 0.0, 1.0);
      const morv_int b = l.add("B", tc, 4.0e6, 0.4, 1.0);
      const double t = 0.8 * tc, p = 2.0e6;
      const double tr = 0.8, pr = 0.5;
      const double w = -4.22393 - 1.2206 / tr + 8.65808 * tr - 3.15224 * tr * tr * tr - 0.025 * pr;
      const double diff = one(l, m, t, p, b).v - one(l, m, t, p, a).v;
      EXPECT_NEAR(diff, tc < 200.0 ? 0.0 : 2.3025851 * 0.4 * w, 1e-12);
    }
  }
  // Above the critical temperature the acentric term is held at its Tr = 1 value.
  Liquids l;
  const morv_int a = l.add("A", 300.0, 4.0e6, 0.0, 1.0);
  const morv_int b = l.add("B", 300.0, 4.0e6, 0.4, 1.0);
  const double diff = one(l, Model::GS, 360.0, 2.0e6, b).v - one(l, Model::GS, 360.0, 2.0e6, a).v;
  EXPECT_NEAR(diff, 2.3025851 * 0.4 * (0.06131 - 0.025 * 0.5), 1e-12);
}

// ---------------------------------------------------------------------------------------
// Derivatives
// ---------------------------------------------------------------------------------------
void expect_derivative(Liquids& l, Model m, double t, double p, morv_int k) {
  const double h = 1e-3;
  const Result r = one(l, m, t, p, k);
  const double fd = (one(l, m, t + h, p, k, 1).v - one(l, m, t - h, p, k, 1).v) / (2 * h);
  EXPECT_NEAR(r.d, fd, 1e-7 * std::max(1.0, std::fabs(fd)) + 1e-9);
}

TEST_F(PureLiquidFugacity, DerivativesMatchCentralDifferences) {
  // Every class, below and above the critical temperature, inside and outside the own
  // ranges of classes 5 and 6 (away from Tr = 1, 1.15, 1.3 and Pr = 0.5, 1.3), and above
  // the upper temperature bounds (800 K, 600 K).
  const double tc = 400.0, pc = 4.0e6;
  for (Model m : {Model::GS, Model::CS}) {
    for (double cls = 1.0; cls <= 6.0; cls += 1.0) {
      Liquids l;
      const morv_int k = l.add("X", tc, pc, 0.25, cls, 0.01);
      for (double t : {240.0, 360.0, 440.0, 480.0, 500.0, m == Model::GS ? 800.0 : 600.0}) {
        for (double p : {0.8e6, 3.2e6, 6.0e6}) {
          SCOPED_TRACE(testing::Message() << (m == Model::GS ? "GS" : "CS") << " class " << cls << " T " << t
                                          << " P " << p);
          // Where the Grayson-Streed class correction depends on Tr it is left out of the
          // derivative by definition (see ClassCorrectionStaysOutOfTheDerivative).
          const double tr = std::min(t, 700.0) / tc, pr = p / pc;
          if (m == Model::GS && ((cls == 5.0 && tr <= 1.3 && pr > 1.3) || (cls == 6.0 && tr <= 1.15 && pr > 0.5)))
            continue;
          expect_derivative(l, m, t, p, k);
        }
      }
    }
  }
  // Components below 200 K and class 2 of Chao-Seader on both branches of its L0.
  Liquids l;
  const morv_int k = l.add("X", 150.0, 4.0e6, 0.25, 1.0);
  const morv_int c1 = l.add("C1", 190.56, 4.599e6, 0.0115, 2.0, 0.00524);
  for (double t : {120.0, 180.0, 250.0, 300.0, 560.0}) {
    SCOPED_TRACE(t);
    expect_derivative(l, Model::GS, t, 2.0e6, k);
    expect_derivative(l, Model::CS, t, 2.0e6, c1);
  }
}

// The Grayson-Streed class correction never enters the derivative: in its Tr-dependent
// zones classes 5 and 6 have the derivative of the uncorrected simple-fluid set.
TEST_F(PureLiquidFugacity, ClassCorrectionStaysOutOfTheDerivative) {
  const double tc = 400.0, pc = 4.0e6;
  struct Row {
    double cls, tr, pr;
  };
  for (const Row& r : {Row{5.0, 0.8, 2.0}, Row{5.0, 1.2, 1.5}, Row{6.0, 0.9, 0.8}, Row{6.0, 1.1, 0.7}}) {
    SCOPED_TRACE(testing::Message() << "class " << r.cls << " Tr " << r.tr << " Pr " << r.pr);
    Liquids l;
    const morv_int k = l.add("X", tc, pc, 0.25, r.cls);
    const morv_int s = l.add("S", tc, pc, 0.25, 1.0);
    const double t = r.tr * tc, p = r.pr * pc;
    EXPECT_EQ(one(l, Model::GS, t, p, k, 3).d, one(l, Model::GS, t, p, s, 3).d);
    EXPECT_NE(one(l, Model::GS, t, p, k, 3).v, one(l, Model::GS, t, p, s, 3).v);
  }
}

// ---------------------------------------------------------------------------------------
// The upper temperature bound
// ---------------------------------------------------------------------------------------
TEST_F(PureLiquidFugacity, BeyondTheBoundAStraightLineInInverseTemperature) {
  struct Case {
    Model m;
    double tmax, t;
  };
  for (const Case c : {Case{Model::GS, 700.0, 800.0}, Case{Model::CS, 533.2, 600.0}}) {
    for (double cls : {1.0, 4.0, 6.0}) {
      SCOPED_TRACE(testing::Message() << c.tmax << " class " << cls);
      Liquids l;
      const morv_int k = l.add("X", 500.0, 4.0e6, 0.25, cls);
      const Result at = one(l, c.m, c.tmax, 3.0e6, k);
      // Exactly at the bound the extrapolation term vanishes: the value just below.
      const Result below = one(l, c.m, c.tmax * (1 - 1e-13), 3.0e6, k);
      EXPECT_NEAR(at.v, below.v, 1e-10);
      EXPECT_NEAR(at.d, below.d, 1e-9);
      const Result beyond = one(l, c.m, c.t, 3.0e6, k);
      EXPECT_NEAR(beyond.v, at.v + at.d * c.tmax * (c.t - c.tmax) / c.t, 1e-12);
      EXPECT_NEAR(beyond.d, at.d * (c.tmax / c.t) * (c.tmax / c.t), 1e-15);
      // KCALC = 2: only the derivative, scaled the same way.
      Result only_d = one(l, c.m, c.t, 3.0e6, k, 2);
      EXPECT_EQ(only_d.v, -7.0);
      EXPECT_EQ(only_d.d, beyond.d);
    }
  }
}

TEST_F(PureLiquidFugacity, ChaoSeaderMethaneIsNeverExtrapolated) {
  // Class 2 at 600 K uses the true temperature in L0 and the Poynting term, and the
  // liquid volume at Tr = 533.2/TC.
  Liquids l;
  const morv_int k = l.add("C1", 190.56, 4.599e6, 0.0115, 2.0, 0.00524);
  const double t = 600.0, p = 3.0e6;
  const double x = 190.56 / t;
  const double l0 = 1.389896481 + 2.783165671 * x - 2.9975597 * x * x - 2.3457653 * x * x * x;
  const double vl = (3 * 533.2 / 190.56 + 5.7) * 0.00524;
  const double ref = l0 + vl * (p - 101325.0) / (8314.462618 * t) - std::log(p / 4.599e6);
  EXPECT_NEAR(one(l, Model::CS, t, p, k).v, ref, 1e-12);
}

// ---------------------------------------------------------------------------------------
// Parameters, calculation codes
// ---------------------------------------------------------------------------------------
TEST_F(PureLiquidFugacity, MissingParametersGetDefaultsOnceWithOneHeader) {
  engine::set_answer(1);
  Liquids l;
  const morv_int a = l.add("NC4", 425.12, 3.796e6, 0.2002, 1.0);
  const morv_int b = l.add("NC5", 469.7, 3.37e6, 0.2515, 1.0);
  l.tc[0] = l.omega[0] = marker();
  l.pc[1] = l.vl[1] = marker();
  double v[2], d[2];
  l.cs(300.0, {1e6, 1e6}, {0.5, 0.5}, {a, b}, 3, v, d);
  EXPECT_EQ(l.tc[0], 507.4);
  EXPECT_EQ(l.omega[0], 0.29600000381469727);
  EXPECT_EQ(l.pc[1], 2968820.0);
  EXPECT_EQ(l.vl[1], 0.01764);
  EXPECT_EQ(l.chk, (std::vector<double>{1.0, 1.0}));
  EXPECT_EQ(messages(), (std::vector<Lines>{
                            {line80("      FUGACITY COEFFICIENT MODEL PHL0CSPS HAS MISSING PARAMETERS:"),
                             line80("      TC (DATA SET   7) MISSING FOR COMPONENT NC4     ")},
                            {line80("      OMEGA (DATA SET   7) MISSING FOR COMPONENT NC4     ")},
                            {line80("      PC (DATA SET   7) MISSING FOR COMPONENT NC5     ")},
                            {line80("      VLCVT1 (DATA SET   7) MISSING FOR COMPONENT NC5     ")},
                        }));
  EXPECT_EQ(asked(), (Asked{{1, 1}, {1, 3}, {1, 2}, {1, 4}}));
  for (const auto& g : engine::log().gates) EXPECT_EQ(g.tag, "PHL0    02      ");

  // The Grayson-Streed model: its own header and its own OMEGA default; a component
  // already checked (by the other model) is not checked again.
  engine::clear_log();
  l.chk = {0.0, 1.0};
  l.tc[0] = l.omega[0] = marker();
  l.pc[1] = marker();
  l.gs(300.0, {1e6, 1e6}, {a, b}, 3, v, d);
  EXPECT_EQ(l.omega[0], 0.296);
  EXPECT_EQ(l.pc[1], marker());
  EXPECT_EQ(messages(), (std::vector<Lines>{
                            {line80("      FUGACITY COEFFICIENT MODEL PHL0GS HAS MISSING PARAMETERS:"),
                             line80("      TC (DATA SET   7) MISSING FOR COMPONENT NC4     ")},
                            {line80("      OMEGA (DATA SET   7) MISSING FOR COMPONENT NC4     ")},
                        }));
  EXPECT_EQ(engine::log().gates[0].tag, "PHL0    01      ");

  // Next call with the same flags: silent, the defaults in use.
  engine::clear_log();
  double v2[2], d2[2];
  l.pc[1] = 3.37e6;
  l.gs(300.0, {1e6, 1e6}, {a, b}, 3, v2, d2);
  EXPECT_TRUE(engine::log().gates.empty());
  EXPECT_EQ(v2[0], v[0]);
}

TEST_F(PureLiquidFugacity, RefusedMissingMessagesStillSubstitute) {
  engine::set_answer(0);
  for (Model m : {Model::GS, Model::CS}) {
    Liquids l;
    const morv_int k = l.add("NC4", 425.12, 3.796e6, 0.2002, 1.0);
    l.tc[0] = l.pc[0] = marker();
    one(l, m, 300.0, 1e6, k);
    EXPECT_EQ(l.tc[0], 507.4);
    EXPECT_EQ(l.pc[0], 2968820.0);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(KVR_ERRTWO[19].i, 0);
  }
}

TEST_F(PureLiquidFugacity, CalculationCodesLeaveUnrequestedOutputsUntouched) {
  struct Row {
    morv_int kcalc;
    bool v, d;
  };
  for (Model m : {Model::GS, Model::CS}) {
    for (const Row r : {Row{-1, false, false}, Row{0, false, false}, Row{1, true, false}, Row{2, false, true},
                        Row{3, true, true}, Row{4, false, true}}) {
      SCOPED_TRACE(r.kcalc);
      Liquids l;
      const morv_int k = l.add("HEAVY", 1500.0, 1.0e6, 0.9, 1.0);
      l.omega[0] = marker();
      engine::clear_log();
      const Result got = one(l, m, 300.0, 1.0e5, k, r.kcalc);
      EXPECT_EQ(got.v != -7.0, r.v);
      EXPECT_EQ(got.d != -7.0, r.d);
      // Parameter check and warnings whatever the code: the lower-bound warning.
      EXPECT_NE(l.omega[0], marker());
      EXPECT_EQ(asked().back(), (std::pair<std::int64_t, std::int64_t>{5, m == Model::GS ? 6 : 8}));
    }
  }
}

// ---------------------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------------------
TEST_F(PureLiquidFugacity, GraysonStreedMessagesInOrder) {
  engine::set_answer(1);
  Liquids l;
  const morv_int a = l.add("NC4", 425.12, 3.796e6, 0.2002, 1.0);
  const morv_int b = l.add("PSEUDO1", 1500.0, 1.0e6, 1.1, 1.0);
  l.tc[0] = marker();
  l.omega[1] = marker();
  double v[2], d[2];
  l.gs(750.0, {2.5e7, 1.0e5}, {a, b}, 3, v, d);
  EXPECT_EQ(messages(),
            (std::vector<Lines>{
                {line80("      TEMPERATURE GREATER THAN UPPER BOUND OF 700 K; NATURAL LOG OF PURE"),
                 line80("      COMPONENT LIQUID FUGACITY COEFFICIENT EXTRAPOLATED LINEARLY FROM 700 K TO"),
                 line80("       750.00 K FOR ALL COMPONENTS")},
                {line80("      PRESSURE (= 0.250E+08 PASCAL) GREATER THAN UPPER BOUND OF 206.8E+5 PASCAL")},
                {line80("      FUGACITY COEFFICIENT MODEL PHL0GS HAS MISSING PARAMETERS:"),
                 line80("      TC (DATA SET   7) MISSING FOR COMPONENT NC4     ")},
                {line80("      OMEGA (DATA SET   7) MISSING FOR COMPONENT PSEUDO1 ")},
                // 700 K < 0.5 TC = 750 K: one component below its lower bound.
                {line80("      TEMPERATURE (= 750.00 K) LESS THAN LOWER BOUND FOR   1 COMPONENTS")},
            }));
  EXPECT_EQ(asked(), (Asked{{5, 4}, {5, 5}, {1, 1}, {1, 3}, {5, 6}}));
  // The bounds do not change results: the pressure is used as given.
  EXPECT_TRUE(std::isfinite(v[0]) && std::isfinite(d[0]));
}

TEST_F(PureLiquidFugacity, GraysonStreedBoundsAreInclusive) {
  Liquids l;
  const morv_int k = l.add("NC4", 425.12, 3.796e6, 0.2002, 1.0);
  one(l, Model::GS, 700.0, 2.068e7, k);
  EXPECT_EQ(asked(), (Asked{{5, 4}, {5, 5}}));
  engine::clear_log();
  one(l, Model::GS, 699.99, 2.0679e7, k);
  EXPECT_TRUE(asked().empty());
  // Lower bound: T* < max(200 K, TC/2), strictly.
  l.tc[0] = 300.0;
  one(l, Model::GS, 200.0, 1e6, k);
  EXPECT_TRUE(asked().empty());
  one(l, Model::GS, 199.99, 1e6, k);
  EXPECT_EQ(messages().back(), Lines{line80("      TEMPERATURE (= 199.99 K) LESS THAN LOWER BOUND FOR   1 COMPONENTS")});
}

TEST_F(PureLiquidFugacity, ChaoSeaderUpperBoundMessages) {
  Liquids l;
  const morv_int k = l.add("NC4", 425.12, 3.796e6, 0.2002, 1.0);
  one(l, Model::CS, 600.0, 1.5e7, k);
  EXPECT_EQ(messages(),
            (std::vector<Lines>{
                {line80("      TEMPERATURE GREATER THAN UPPER BOUND OF 533.2 K; NATURAL LOG OF PURE"),
                 line80("      COMPONENT LIQUID FUGACITY COEFFICIENT EXTRAPOLATED LINEARLY FROM 533.2 K"),
                 line80("      TO  600.00 K FOR ALL COMPONENTS")},
                {line80("      PRESSURE (=0.1500E+08 PASCAL) GREATER THAN UPPER BOUND OF 137.9D+5 PASCAL")},
            }));
  EXPECT_EQ(asked(), (Asked{{5, 5}, {5, 6}}));
  engine::clear_log();
  one(l, Model::CS, 533.2, 1.379e7, k);
  EXPECT_EQ(asked(), (Asked{{5, 5}, {5, 6}}));
}

TEST_F(PureLiquidFugacity, ChaoSeaderSummaryWarnings) {
  // Hydrogen (class 3) and methane (class 2) are light gases (TC < 200 K) but not class 1;
  // a class-1 component with 1.3 TC < 300 K; a heavy one below its lower bound (TC/2 > T).
  Liquids l;
  const morv_int h2 = l.add("H2", 33.19, 1.313e6, -0.216, 3.0);
  const morv_int c2 = l.add("C2X", 220.0, 4.8e6, 0.1, 1.0);
  const morv_int hv = l.add("HEAVY", 650.0, 1.5e6, 0.8, 1.0);
  const morv_int c1 = l.add("C1", 190.56, 4.599e6, 0.0115, 2.0, 0.00524);
  double v[4], d[4];
  l.cs(300.0, {1e6, 1e6, 1e6, 1e6}, {0.3, 0.3, 0.2, 0.2}, {h2, c2, hv, c1}, 3, v, d);
  // Average TC = 0.3*33.19 + 0.3*220 + 0.2*650 + 0.2*190.56 = 244.069 K; light gases 0.5.
  EXPECT_EQ(messages(),
            (std::vector<Lines>{
                {line80("      TEMPERATURE (= 300.00 K) WITHIN UPPER BOUND, BUT GREATER THAN COMPONENT"),
                 line80("      BOUND (1.3*TC) FOR   1 COMPONENTS")},
                {line80("      TEMPERATURE (= 300.00 K) LESS THAN LOWER BOUND FOR   1 COMPONENTS")},
                {line80("      TEMPERATURE (= 300.00 K) GREATER THAN .93 OF AVERAGE CRITICAL"),
                 line80("      TEMPERATURE (= 244.07 K)")},
                {line80("      MOLE FRACTION OF LIGHT GASES OTHER THAN METHANE (=0.5000) GREATER THAN"),
                 line80("      CORRELATION LIMIT OF 0.2")},
            }));
  EXPECT_EQ(asked(), (Asked{{5, 7}, {5, 8}, {5, 9}, {5, 11}}));
  for (const auto& g : engine::log().gates) EXPECT_EQ(g.kind, 2);

  // Above 533.2 K neither the 1.3 TC count nor the average test applies.
  engine::clear_log();
  l.cs(600.0, {1e6, 1e6, 1e6, 1e6}, {0.3, 0.3, 0.2, 0.2}, {h2, c2, hv, c1}, 3, v, d);
  // (T* = 533.2 K is above TC/2 of every component.)
  EXPECT_EQ(asked(), (Asked{{5, 5}, {5, 11}}));

  // Light-gas limit inclusive at 0.2, the average test at 0.93 Tavg.
  engine::clear_log();
  l.cs(300.0, {1e6, 1e6}, {0.2, 0.8}, {h2, hv}, 3, v, d);  // Tavg = 526.638 K
  EXPECT_EQ(asked(), (Asked{{5, 8}, {5, 11}}));
}

TEST_F(PureLiquidFugacity, RangeSwitchOffSilencesWarningsOnly) {
  Liquids l;
  const morv_int k = l.add("HEAVY", 1500.0, 1.0e6, 0.9, 1.0);
  const Result loud = one(l, Model::GS, 800.0, 3e7, k);
  EXPECT_EQ(asked().size(), 3u);
  set_range_warnings(false);
  engine::clear_log();
  const Result quiet = one(l, Model::GS, 800.0, 3e7, k);
  EXPECT_TRUE(engine::log().gates.empty());
  EXPECT_EQ(quiet.v, loud.v);
  EXPECT_EQ(quiet.d, loud.d);
}

TEST_F(PureLiquidFugacity, NoComponents) {
  Liquids l;
  double v = -7, d = -7;
  // Grayson-Streed: the temperature check only (there is no first pressure to check).
  l.gs(800.0, {}, {}, 3, &v, &d);
  EXPECT_EQ(asked(), (Asked{{5, 4}}));
  // Chao-Seader: the average critical temperature is 0, so the average test fires.
  engine::clear_log();
  l.cs(300.0, {}, {}, {}, 3, &v, &d);
  EXPECT_EQ(messages(), (std::vector<Lines>{{line80("      TEMPERATURE (= 300.00 K) GREATER THAN .93 OF AVERAGE CRITICAL"),
                                             line80("      TEMPERATURE (=   0.00 K)")}}));
  EXPECT_EQ(v, -7);
  EXPECT_EQ(d, -7);
}

// ---------------------------------------------------------------------------------------
// Bad input: a component with a non-positive (or NaN) T, TC, PC or P gets NaN as value
// and derivative; other components of the call are unaffected; nothing traps.
// ---------------------------------------------------------------------------------------
TEST_F(PureLiquidFugacity, BadInputGivesNaNWithoutHarm) {
  FpTrapsOff guard;  // bad input throughout: zero, negative and NaN constants, pressures, temperatures
  for (Model m : {Model::GS, Model::CS}) {
    Liquids l;
    const morv_int good = l.add("NC4", 425.12, 3.796e6, 0.2002, 1.0);
    const morv_int zero_pc = l.add("ZPC", 400.0, 0.0, 0.2, 1.0);
    const morv_int neg_tc = l.add("NTC", -400.0, 4e6, 0.2, 1.0);
    const morv_int nan_tc = l.add("NAN", kNaN, 4e6, 0.2, 2.0);
    double v[4], d[4];
    if (m == Model::GS)
      l.gs(300.0, {2e6, 2e6, 2e6, 2e6}, {good, zero_pc, neg_tc, nan_tc}, 3, v, d);
    else
      l.cs(300.0, {2e6, 2e6, 2e6, 2e6}, {0.25, 0.25, 0.25, 0.25}, {good, zero_pc, neg_tc, nan_tc}, 3, v, d);
    Liquids ref;
    ref.add("NC4", 425.12, 3.796e6, 0.2002, 1.0);
    EXPECT_EQ(v[0], one(ref, m, 300.0, 2e6, 1).v);
    for (int i = 1; i < 4; ++i) {
      EXPECT_TRUE(std::isnan(v[i])) << i;
      EXPECT_TRUE(std::isnan(d[i])) << i;
    }
    // Zero, negative and NaN pressures and temperatures.
    for (double p : {0.0, -1e5, kNaN}) {
      const Result r = one(ref, m, 300.0, p, 1);
      EXPECT_TRUE(std::isnan(r.v) && std::isnan(r.d)) << p;
    }
    for (double t : {0.0, -300.0, kNaN}) {
      const Result r = one(ref, m, t, 2e6, 1);
      EXPECT_TRUE(std::isnan(r.v) && std::isnan(r.d)) << t;
    }
    // KCALC = 1: the derivative stays untouched.
    EXPECT_EQ(one(ref, m, 300.0, -1.0, 1, 1).d, -7.0);
  }
}

}  // namespace
}  // namespace morv::test
