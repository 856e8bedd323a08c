// Grayson-Streed pure-liquid fugacity with steam-table water (PHLGSC) and the locator of
// its parameters in the shared store (PHLGSP): the coefficient sets by class code, the
// steam-table water, the estimation routine found once by name and kept, the status
// word, the store positions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/databank/databank.h"
#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/estimation.h"
#include "morvanel/morvanel.h"

namespace morv::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double threshold() {
  double v;
  std::memcpy(&v, &KVR_RGLOB[0], sizeof v);
  return v;
}

morv_word text(const char* s) {
  morv_word w;
  std::memset(w.c, ' ', 8);
  std::memcpy(w.c, s, std::min<std::size_t>(8, std::strlen(s)));
  return w;
}

// Three components by global number: 1 a hydrocarbon (TC 500 K, PC 4 MPa, OMEGA 0.25),
// 2 water, 3 n-hexane with its class missing (for the estimation routine).
struct Gs {
  morv_word id[6];
  morv_word formula[9];
  double lqskip[3] = {0, 0, 0};
  double est1[3] = {0, 0, 0}, est2[3] = {0, 0, 0}, est3[3] = {0, 0, 0};
  double tc[3] = {500.0, 647.096, 0.0}, pc[3] = {4e6, 22.064e6, 0.0}, omega[3] = {0.25, 0.344, 0.0};
  double cls[3] = {0.0, 0.0, 0.0};
  Gs() {
    const char* ids[3] = {"HC1", "H2O", "NC6"};
    const char* f[3] = {"C7H16", "H2O", "C6H14"};
    for (int k = 0; k < 3; ++k) {
      const Ident i(ids[k]);
      id[2 * k] = i.w[0];
      id[2 * k + 1] = i.w[1];
      formula[3 * k] = text(f[k]);
      formula[3 * k + 1] = formula[3 * k + 2] = text("");
    }
    tc[2] = pc[2] = omega[2] = threshold();
    cls[2] = -threshold();
  }
  morv_int call(double t, double p, const std::vector<morv_int>& idx, morv_int kcalc, double* lnphi, double* dlnphi,
                morv_int nds = 1, morv_int kpass = 7) {
    const morv_int n = static_cast<morv_int>(idx.size());
    morv_int istat = -5;
    MORV_PHLGSC(&t, &p, &n, idx.data(), &nds, &kcalc, &kpass, lnphi, dlnphi, id, formula, lqskip, est1, est2, est3,
                tc, pc, omega, cls, &istat);
    return istat;
  }
  double value(double t, double p, morv_int k) {
    double v = 0, d = 0;
    call(t, p, {k}, 1, &v, &d);
    return v;
  }
};

class SteamGraysonStreed : public Host {};

TEST_F(SteamGraysonStreed, ClassCodesSelectThePrintedCoefficientSets) {
  // Reference values: the printed coefficient table evaluated term by term at T = 350 K,
  // P = 2 MPa, TC = 500 K, PC = 4 MPa, OMEGA = 0.25 (Tr = 0.7, Pr = 0.5).
  struct Row {
    double code, lnphi;
  };
  constexpr double kHydrogen = 13.161633880443127, kSet2 = -0.3255478228941058, kMethane = -1.1249912979957042,
                   kSet6 = -1.501390797778581, kSet7 = -1.8149846388185373, kSimple = -2.2018615081619806;
  const Row rows[] = {{1.0, kHydrogen}, {2.0, kSet2},    {3.0, kMethane},  {4.0, kMethane},  {5.0, kMethane},
                      {6.0, kSet6},     {7.0, kSet7},    {8.0, kSimple},   {0.0, kSimple},   {-1.0, kSimple},
                      {4.6, kMethane},  {7.5, kSimple},  {2.49, kMethane}, {2.48, kSet2},    {0.49, kHydrogen},
                      {6.51, kSet7},    {kNaN, kSimple}, {1e300, kSimple}, {-1e300, kSimple}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    FpTrapsOff guard(std::isnan(r.code));  // a class code not a number on purpose
    Gs g;
    g.cls[0] = r.code;
    EXPECT_NEAR(g.value(350.0, 2e6, 1), r.lnphi, 1e-12 * std::fabs(r.lnphi));
  }
}

TEST_F(SteamGraysonStreed, ClassesThreeFourAndFiveAreTheMethaneSet) {
  for (double t : {250.0, 400.0, 620.0}) {
    Gs g;
    g.cls[0] = 3.0;
    const double three = g.value(t, 3e6, 1);
    g.cls[0] = 4.0;
    EXPECT_EQ(g.value(t, 3e6, 1), three);
    g.cls[0] = 5.0;
    EXPECT_EQ(g.value(t, 3e6, 1), three);
  }
}

TEST_F(SteamGraysonStreed, AboveTheCriticalTemperatureTheAcentricTermHoldsItsValue) {
  // Simple fluid at Tr = 1.2: W = W(1) - 0.025 (Pr - 0.6), reference from the printed
  // table; the acentric term adds nothing to the derivative there.
  Gs g;
  g.cls[0] = 8.0;
  double v = 0, d = 0;
  g.call(600.0, 2e6, {1}, 3, &v, &d);
  EXPECT_NEAR(v, 0.9323846050813234, 1e-12);
  Gs simple = g;
  simple.omega[0] = 0.0;
  double v0 = 0, d0 = 0;
  simple.call(600.0, 2e6, {1}, 3, &v0, &d0);
  EXPECT_EQ(d, d0);
  EXPECT_NEAR(v - v0, 2.302585093 * 0.25 * (-4.23893 - 1.2206 + 8.65808 - 3.15224 - 0.025 * (0.5 - 0.6)), 1e-12);
}

TEST_F(SteamGraysonStreed, DerivativesMatchCentralDifferences) {
  for (double code : {1.0, 2.0, 3.0, 6.0, 7.0, 8.0}) {
    for (double t : {300.0, 420.0, 560.0, 700.0}) {  // Tr 0.6 to 1.4, not at Tr = 1
      SCOPED_TRACE(testing::Message() << "class " << code << " T " << t);
      Gs g;
      g.cls[0] = code;
      double v = 0, d = 0;
      g.call(t, 2.5e6, {1}, 3, &v, &d);
      const double h = 1e-3;
      const double fd = (g.value(t + h, 2.5e6, 1) - g.value(t - h, 2.5e6, 1)) / (2 * h);
      EXPECT_NEAR(d, fd, 1e-7 * std::max(1.0, std::fabs(fd)));
    }
  }
}

TEST_F(SteamGraysonStreed, WaterAtItsVapourPressureHasUnitFugacityCoefficient) {
  for (double t : {300.0, 373.15, 500.0}) {
    SCOPED_TRACE(t);
    double lnps = 0, dlnps = 0;
    morv_int st = 0;
    const morv_int k3 = 3;
    ZEB_LNVP_STEAM(&t, &k3, &lnps, &dlnps, &st);
    ASSERT_EQ(st, 0);
    Gs g;
    g.cls[1] = 6.0;  // ignored for water
    g.tc[1] = -1.0;
    double v = 1, d = 0;
    EXPECT_EQ(g.call(t, std::exp(lnps), {2}, 3, &v, &d), 0);
    EXPECT_NEAR(v, 0.0, 1e-12);
    EXPECT_EQ(d, dlnps);
    EXPECT_NEAR(g.value(t, 2.0 * std::exp(lnps), 2), -std::log(2.0), 1e-12);
  }
}

TEST_F(SteamGraysonStreed, SkippedAndUnusableComponentsKeepTheInitialOutputs) {
  struct Row {
    const char* what;
    void (*spoil)(Gs&);
    double p;
  };
  const Row rows[] = {
      {"LQSKIP 1", [](Gs& g) { g.lqskip[0] = 1.0; }, 2e6},
      {"LQSKIP NaN", [](Gs& g) { g.lqskip[0] = kNaN; }, 2e6},
      {"TC 0", [](Gs& g) { g.tc[0] = 0.0; }, 2e6},
      {"PC negative", [](Gs& g) { g.pc[0] = -4e6; }, 2e6},
      {"TC NaN", [](Gs& g) { g.tc[0] = kNaN; }, 2e6},
      {"P 0", [](Gs&) {}, 0.0},
      {"P negative", [](Gs&) {}, -1e5},
      {"P NaN", [](Gs&) {}, kNaN},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    FpTrapsOff guard;  // every row is bad input
    Gs g;
    r.spoil(g);
    double v = 5, d = 5;
    EXPECT_EQ(g.call(350.0, r.p, {1}, 3, &v, &d), 0);
    EXPECT_EQ(v, -threshold());
    EXPECT_EQ(d, 0.0);
  }
  // Water at a pressure that is not positive: no value either, and no failure.
  Gs g;
  double v = 5, d = 5;
  EXPECT_EQ(g.call(350.0, 0.0, {2}, 3, &v, &d), 0);
  EXPECT_EQ(v, -threshold());
  EXPECT_EQ(d, 0.0);
}

TEST_F(SteamGraysonStreed, CalculationCodesLeaveUnrequestedOutputsUntouched) {
  struct Row {
    morv_int kcalc;
    bool v, d;
  };
  for (const Row& r : {Row{0, false, false}, Row{1, true, false}, Row{2, false, true}, Row{3, true, true},
                       Row{5, false, true}}) {
    SCOPED_TRACE(r.kcalc);
    Gs g;
    double v[2] = {-7, -7}, d[2] = {-7, -7};
    g.call(350.0, 1e6, {1, 2}, r.kcalc, v, d);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(v[i] != -7.0, r.v);
      EXPECT_EQ(d[i] != -7.0, r.d);
    }
  }
}

// ---------------------------------------------------------------------------------------
// The estimation routine
// ---------------------------------------------------------------------------------------
// A stand-in estimation routine that records what it was given and fills or fails.
struct Seen {
  int calls = 0;
  void* a[20] = {};
  morv_int zero_word = -1, nds = -1, kpass = -1;
  bool fail = false;
};
Seen g_seen;

void recording_estimator(void* a1, void* a2, void* a3, void* a4, void* a5, void* a6, void* a7, void* a8, void* a9,
                         void* a10, void* a11, void* a12, void* a13, void* a14, void* a15, void* a16, void* a17,
                         void* a18, void* a19, void* a20) {
  void* all[20] = {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20};
  ++g_seen.calls;
  for (int k = 0; k < 20; ++k) g_seen.a[k] = all[k];
  g_seen.zero_word = *static_cast<morv_int*>(a13);
  g_seen.nds = *static_cast<morv_int*>(a1);
  g_seen.kpass = *static_cast<morv_int*>(a2);
  if (g_seen.fail) {
    *static_cast<morv_int*>(a12) = 1;
    return;
  }
  *static_cast<double*>(a8) = 507.6;
  *static_cast<double*>(a9) = 3.025e6;
  *static_cast<double*>(a10) = 0.2927;
  *static_cast<double*>(a11) = 8.0;
}

TEST_F(SteamGraysonStreed, EstimationRoutineGetsTheComponentsParametersByAddress) {
  g_seen = Seen{};
  engine::register_routine("VARIVIVOV", "MORVI_PHLGSI", &recording_estimator);
  Gs g;
  double v[2] = {0, 0}, d[2] = {0, 0};
  EXPECT_EQ(g.call(350.0, 2e5, {1, 3}, 3, v, d, 2, 7), 0);
  ASSERT_EQ(g_seen.calls, 1);  // only the component whose class is missing
  EXPECT_EQ(g_seen.nds, 2);
  EXPECT_EQ(g_seen.kpass, 7);
  EXPECT_EQ(g_seen.a[2], &g.id[4]);
  EXPECT_EQ(g_seen.a[3], &g.formula[6]);
  void* elements[] = {&g.est1[2], &g.est2[2], &g.est3[2], &g.tc[2], &g.pc[2], &g.omega[2], &g.cls[2]};
  for (int e = 0; e < 7; ++e) EXPECT_EQ(g_seen.a[4 + e], elements[e]);
  for (int e = 13; e < 20; ++e) EXPECT_EQ(g_seen.a[e], g_seen.a[12]);  // one routine-held word ...
  EXPECT_EQ(g_seen.zero_word, 0);                                        // ... holding 0
  EXPECT_NE(g_seen.a[11], g_seen.a[12]);                                 // the status word is another
  // The filled parameters are used at once: the simple-fluid set with n-hexane's constants.
  Gs ref;
  ref.cls[0] = 8.0;
  ref.tc[0] = 507.6;
  ref.pc[0] = 3.025e6;
  ref.omega[0] = 0.2927;
  EXPECT_EQ(v[1], ref.value(350.0, 2e5, 1));
}

TEST_F(SteamGraysonStreed, EstimationFailureSetsTheStatusAndKeepsTheInitialOutputs) {
  g_seen = Seen{};
  g_seen.fail = true;
  engine::register_routine("VARIVIVOV", "MORVI_PHLGSI", &recording_estimator);
  Gs g;
  double v[2] = {5, 5}, d[2] = {5, 5};
  EXPECT_EQ(g.call(350.0, 2e5, {3, 1}, 3, v, d), 1);
  EXPECT_EQ(v[0], -threshold());
  EXPECT_EQ(d[0], 0.0);
  EXPECT_NE(v[1], -threshold());  // the next component is computed as usual
  EXPECT_EQ(g.cls[2], -threshold());
}

TEST_F(SteamGraysonStreed, LastFailureInListOrderStands) {
  g_seen = Seen{};
  g_seen.fail = true;
  engine::register_routine("VARIVIVOV", "MORVI_PHLGSI", &recording_estimator);
  // 1000 K is outside the steam tables' vapour-pressure range.
  const double hot = 1000.0;
  {
    double lnps = 0, dlnps = 0;
    morv_int st = 0;
    const morv_int k3 = 3;
    ZEB_LNVP_STEAM(&hot, &k3, &lnps, &dlnps, &st);
    ASSERT_NE(st, 0);
  }
  Gs g;
  double v[2] = {5, 5}, d[2] = {5, 5};
  EXPECT_EQ(g.call(hot, 2e5, {2, 3}, 3, v, d), 1);
  EXPECT_EQ(g.call(hot, 2e5, {3, 2}, 3, v, d), 2);
  EXPECT_EQ(v[1], -threshold());
  EXPECT_EQ(d[1], 0.0);
}

TEST_F(SteamGraysonStreed, TheEstimationRoutineIsLookedUpOnceAndKept) {
  // First call: the reference engine's own estimation routine, found by name.
  engine::register_standard_routines();
  Gs g;
  double v = 0, d = 0;
  EXPECT_EQ(g.call(350.0, 2e5, {3}, 3, &v, &d), 0);
  EXPECT_EQ(g.cls[2], 0.0);  // the databank's n-hexane: the simple-fluid set
  EXPECT_EQ(g.tc[2], 507.6);

  // The registry is emptied and another routine takes the first entry under another
  // name. A fresh look-up would find nothing by the name; the kept handle calls it.
  engine::reset();
  g_seen = Seen{};
  engine::register_routine("OTHERMOD", "OTHER", &recording_estimator);
  Gs h;
  EXPECT_EQ(h.call(350.0, 2e5, {3}, 3, &v, &d), 0);
  EXPECT_EQ(g_seen.calls, 1);
  EXPECT_EQ(h.cls[2], 8.0);
}

// A call with a missing class code and no estimation routine to be found: the code names
// no special set, so the simple-fluid set is taken with the other (missing-marker)
// constants, far out of range but positive and so computed.
bool class_used_as_it_is() {
  Gs g;
  double v[2] = {0, 0}, d[2] = {0, 0};
  const morv_int istat = g.call(350.0, 2e5, {3, 1}, 1, v, d);
  Gs ref;
  ref.cls[0] = 8.0;
  ref.tc[0] = ref.pc[0] = ref.omega[0] = threshold();
  // Nothing was called through a handle either.
  return istat == 0 && v[0] == ref.value(350.0, 2e5, 1) && g.cls[2] == -threshold() &&
         engine::log().misuse.empty();
}

TEST_F(SteamGraysonStreed, WithoutTheEstimationRoutineTheClassCodeIsUsedAsItIs) {
  // In a process of its own, so that no routine has been found before.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(class_used_as_it_is() ? 0 : 1), testing::ExitedWithCode(0), "");
}

// ---------------------------------------------------------------------------------------
// The store positions
// ---------------------------------------------------------------------------------------
struct Positions {
  morv_int p[10];
};

Positions positions(morv_int nds) {
  Positions o{};
  MORV_PHLGSP(&nds, &o.p[0], &o.p[1], &o.p[2], &o.p[3], &o.p[4], &o.p[5], &o.p[6], &o.p[7], &o.p[8], &o.p[9]);
  return o;
}

// A store with the quantities of three components and two data sets.
struct Store {
  morv_int base;
  Store() {
    base = engine::store_define(4401, 200, true);
    KVR_NCOMP[0] = 3;
    KVR_IPOFF4[0] = base;        // formulas: 3 words per component
    KVR_IPOFF4[1] = base + 10;   // identifiers: 2 words per component
    KVR_IPOFF1[13] = base + 20;  // slot 14: LQSKIP
    KVR_IPOFF1[415] = base + 30;  // slot 416
    KVR_IPOFF1[325] = base + 40;  // slot 326
    KVR_IPOFF1[313] = base + 50;  // slot 314
    KVR_IPOFF1[742] = base + 60;  // slots 743-746 by data set: TC, PC, OMEGA, CLASS
    KVR_IPOFF1[743] = base + 70;
    KVR_IPOFF1[744] = base + 80;
    KVR_IPOFF1[745] = base + 90;
  }
};

TEST_F(SteamGraysonStreed, LocatorGivesTheStorePositions) {
  const Store s;
  const morv_int b = s.base;
  const Positions one = positions(1);
  const Positions expect1 = {{b + 10 + 1, b + 1, b + 20 + 1, b + 30 + 1, b + 40 + 1, b + 50 + 1, b + 60 + 1,
                              b + 70 + 1, b + 80 + 1, b + 90 + 1}};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(one.p[k], expect1.p[k]) << "output " << k + 2;
  const Positions two = positions(2);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(two.p[k], expect1.p[k] + (k >= 6 ? 3 : 0)) << "output " << k + 2;
  for (morv_int nds : {0, -4}) {
    const Positions low = positions(nds);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(low.p[k], expect1.p[k]);
  }
}

TEST_F(SteamGraysonStreed, RoutineBoundToTheStoreReadsItsDataSet) {
  const Store s;
  const Positions at = positions(2);
  auto word = [](morv_int pos) { return &KVR_PLEX[pos - 1]; };
  auto real = [&](morv_int pos) { return &word(pos)->r; };
  // Component 2 of the problem is a hydrocarbon whose data-set-2 constants differ from
  // those of data set 1.
  const morv_int k = 2;
  std::memcpy(word(at.p[1] + 3 * (k - 1))->c, "C7H16   ", 8);
  std::memcpy(word(at.p[0] + 2 * (k - 1))->c, "HC1     ", 8);
  *real(at.p[6] + k - 1) = 500.0;
  *real(at.p[7] + k - 1) = 4e6;
  *real(at.p[8] + k - 1) = 0.25;
  *real(at.p[9] + k - 1) = 3.0;
  *real(at.p[6] + k - 1 - 3) = 300.0;  // data set 1
  const double t = 350.0, p = 2e6;
  const morv_int n = 1, nds = 2, kcalc = 1, kpass = 0;
  double v = 0, d = 0;
  morv_int istat = -1;
  MORV_PHLGSC(&t, &p, &n, &k, &nds, &kcalc, &kpass, &v, &d, reinterpret_cast<const morv_word*>(word(at.p[0])),
              reinterpret_cast<const morv_word*>(word(at.p[1])), real(at.p[2]), real(at.p[3]), real(at.p[4]),
              real(at.p[5]), real(at.p[6]), real(at.p[7]), real(at.p[8]), real(at.p[9]), &istat);
  EXPECT_EQ(istat, 0);
  EXPECT_NEAR(v, -1.1249912979957042, 1e-12);  // the methane set at Tr 0.7, Pr 0.5
}

}  // namespace
}  // namespace morv::test
