// Small fugacity routines: PHS0LIQ (MORV_PHSLIQ), given solid values (MORV_PHS101), the
// liquid fugacity coefficient from the base library's vapour and liquid values
// (MORV_PHLBRD), and the forwarding layers MORV_PHV001 and MORV_PHV006: what they compute,
// and exactly which words they hand on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/base/call_record.h"
#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/morvanel.h"

namespace morv::test {
namespace {

namespace calls = morv::engine::calls;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kR = 8314.462618;

// ---------------------------------------------------------------------------------------
// PHS0LIQ
// ---------------------------------------------------------------------------------------
struct Solid {
  double tpt[2] = {353.4, 278.7}, hfus[2] = {1.912e7, 9.87e6}, dcpls[2] = {2.5e4, 1.0e4};
  double chk[2] = {0, 0};
  morv_word id[4];
  Solid() {
    const Ident a("NAPHTHAL"), b("BENZENE");
    id[0] = a.w[0];
    id[1] = a.w[1];
    id[2] = b.w[0];
    id[3] = b.w[1];
  }
  void call(double t, std::vector<morv_int> idx, morv_int kcalc, double* phis, morv_int nds = 1) {
    const morv_int n = static_cast<morv_int>(idx.size()), kdiag = 4;
    MORV_PHSLIQ(&t, &n, idx.data(), &kcalc, &nds, &kdiag, nullptr, phis, nullptr, tpt, hfus, dcpls, chk, id);
  }
};

class SmallFugacity : public Host {};

TEST_F(SmallFugacity, SolidRelativeToLiquidFollowsTheFusionData) {
  Solid s;
  double phis[2];
  s.call(300.0, {1, 2}, 1, phis);
  // Naphthalene at 300 K (below its melting point: the solid is the stable phase).
  const double y = 353.4 / 300.0;
  EXPECT_NEAR(phis[0], -1.912e7 * (1 / 300.0 - 1 / 353.4) / kR + 2.5e4 * (y - 1 - std::log(y)) / kR, 1e-12);
  EXPECT_LT(phis[0], 0.0);
  EXPECT_GT(phis[1], 0.0);  // benzene above its triple point: the solid is less stable
  // At the triple point the two phases have equal fugacity.
  s.call(353.4, {1}, 3, phis);
  EXPECT_EQ(phis[0], 0.0);
}

TEST_F(SmallFugacity, SolidRoutineDoesNothingUnlessTheValueIsAsked) {
  for (morv_int kcalc : {0, 2, 4, -1}) {
    Solid s;
    s.tpt[0] = marker();
    double phis = -7.0;
    s.call(300.0, {1}, kcalc, &phis);
    EXPECT_EQ(phis, -7.0);
    EXPECT_EQ(s.tpt[0], marker());  // not even the parameter test
    EXPECT_EQ(s.chk[0], 0.0);
  }
  EXPECT_TRUE(engine::log().gates.empty());
}

TEST_F(SmallFugacity, SolidDefaultsAndMessages) {
  engine::set_answer(1);
  Solid s;
  s.tpt[0] = s.dcpls[0] = marker();
  s.hfus[1] = marker();
  double phis[2];
  s.call(300.0, {1, 2}, 1, phis, 2);
  EXPECT_EQ(s.tpt[0], 300.0);
  EXPECT_EQ(s.dcpls[0], 0.3);
  EXPECT_EQ(s.hfus[1], 100000.0);
  EXPECT_EQ(phis[0], 0.0);  // T = the default triple point
  const auto m = messages();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0], (std::vector<std::string>{line80("      SOLID FUG. COEF. MODEL PHS0LIQ HAS MISSING PARAMETERS:"),
                                             line80("      TPT (DATA SET   2) MISSING FOR COMPONENT NAPHTHAL")}));
  EXPECT_EQ(m[1], (std::vector<std::string>{line80("      DCPLS (DATA SET   2) MISSING FOR COMPONENT NAPHTHAL")}));
  EXPECT_EQ(m[2], (std::vector<std::string>{line80("      HFUS (DATA SET   2) MISSING FOR COMPONENT BENZENE ")}));
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 1}, {1, 3}, {1, 2}}));
  EXPECT_EQ(engine::log().gates[0].tag, "PHSL    IQ      ");
  engine::clear_log();
  s.call(300.0, {1, 2}, 1, phis, 2);
  EXPECT_TRUE(engine::log().gates.empty());
}

TEST_F(SmallFugacity, SolidRoutineWithoutAUsableTemperatureGivesNaN) {
  FpTrapsOff guard;  // bad input throughout: zero, negative, NaN temperatures and triple point
  for (double t : {0.0, -5.0, kNaN}) {
    Solid s;
    double phis = 0;
    s.call(t, {1}, 1, &phis);
    EXPECT_TRUE(std::isnan(phis));
  }
  Solid s;
  s.tpt[0] = -1.0;
  double phis = 0;
  s.call(300.0, {1}, 1, &phis);
  EXPECT_TRUE(std::isnan(phis));
}

TEST_F(SmallFugacity, GivenSolidValuesAreCopiedOnlyWhenTheValueIsAsked) {
  const double src[3] = {1.5, -2.5, 3.5};
  for (morv_int kcalc : {1, 3, 0, 2, 4}) {
    double out[3] = {-7, -7, -7};
    const morv_int n = 3;
    MORV_PHS101(&n, &kcalc, src, nullptr, out);
    const bool copied = kcalc == 1 || kcalc == 3;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i], copied ? src[i] : -7.0);
  }
  const morv_int zero = 0, one = 1;
  double out = -7;
  MORV_PHS101(&zero, &one, src, nullptr, &out);
  EXPECT_EQ(out, -7.0);
}

// ---------------------------------------------------------------------------------------
// MORV_PHLBRD
// ---------------------------------------------------------------------------------------
// The store with the parameter slices of slice number u: TC, PC and OMEGA of two
// components (n-hexane, n-heptane) where the liquid call finds them.
struct BrdStore {
  morv_int base;
  explicit BrdStore(morv_int u) {
    base = engine::store_define(5501, 300, true);
    const morv_int offs[5] = {38, 39, 33, 34, 35};
    for (int k = 0; k < 5; ++k) KVR_IPOFF1[offs[k]] = base + 40 * k;
    const double tc[2] = {507.6, 540.2}, pc[2] = {3.025e6, 2.74e6}, om[2] = {0.3013, 0.3495};
    for (int c = 0; c < 2; ++c) {
      at(33, u, c) = tc[c];
      at(34, u, c) = pc[c];
      at(35, u, c) = om[c];
    }
  }
  static double& at(int offset_word, morv_int u, int c) { return KVR_PLEX[KVR_IPOFF1[offset_word] + 10 * u + c].r; }
  static const void* first(int offset_word, morv_int u) { return &KVR_PLEX[KVR_IPOFF1[offset_word] + 10 * u]; }
};

TEST_F(SmallFugacity, LiquidCoefficientComesFromTheVapourAndLiquidValues) {
  const morv_int u = 2;
  const BrdStore s(u);
  const double t = 341.87;
  const double p[2] = {101325.0, 2e5};
  const morv_int n = 2, idx[2] = {1, 2}, kdiag = 0, kcalc = 3;
  double glw[2], lnphi[2], dwork[2] = {-7, -7};
  const std::int64_t v0 = calls::last(calls::Routine::hgsv00).count, l0 = calls::last(calls::Routine::hgsl00).count;
  MORV_PHLBRD(&t, p, &n, idx, &kdiag, &kcalc, glw, lnphi, dwork, &u);
  const calls::Record& v = calls::last(calls::Routine::hgsv00);
  const calls::Record& l = calls::last(calls::Routine::hgsl00);
  ASSERT_EQ(v.count, v0 + 1);
  ASSERT_EQ(l.count, l0 + 1);
  // What was handed on.
  EXPECT_EQ(v.nargs, 10);
  EXPECT_EQ(v.args[0], &t);
  EXPECT_EQ(v.args[1], &n);
  EXPECT_EQ(v.args[2], idx);
  EXPECT_EQ(v.args[3], &kdiag);
  EXPECT_EQ(v.args[4], &kcalc);
  EXPECT_EQ(v.args[6], BrdStore::first(38, u));
  EXPECT_EQ(v.args[7], BrdStore::first(39, u));
  EXPECT_EQ(v.args[8], lnphi);
  EXPECT_EQ(v.args[9], dwork);
  EXPECT_EQ(l.nargs, 11);
  EXPECT_EQ(l.args[3], &kdiag);
  EXPECT_EQ(l.args[6], BrdStore::first(33, u));
  EXPECT_EQ(l.args[7], BrdStore::first(34, u));
  EXPECT_EQ(l.args[8], BrdStore::first(35, u));
  EXPECT_EQ(l.args[9], glw);
  EXPECT_EQ(l.args[10], dwork);
  // The result: ((V - GLW)/R)/T - ln(P/PREF) with the liquid routine's value, and near the
  // physics: at its normal boiling point n-hexane's liquid has f/P close to 1.
  double gl[2], dg[2];
  const morv_int one = 1, two = 2;
  ZORCAL_HGSL00(&t, &n, idx, &kdiag, &one, &two, &BrdStore::at(33, u, 0), &BrdStore::at(34, u, 0),
                &BrdStore::at(35, u, 0), gl, dg);
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(lnphi[i], ((0.0 - gl[i]) / kR) / t - std::log(p[i] / 101325.0), 1e-12);
  EXPECT_NEAR(lnphi[0], -0.056, 0.01);
  EXPECT_LT(lnphi[1], lnphi[0]);
}

TEST_F(SmallFugacity, LiquidCoefficientWithCodeZeroCallsNothing) {
  const BrdStore s(0);
  const double t = 341.87, p = 101325.0;
  const morv_int n = 1, idx = 1, kdiag = 0, kcalc = 0, u = 0;
  double glw = -7, lnphi = -7, dwork = -7;
  const std::int64_t v0 = calls::last(calls::Routine::hgsv00).count, l0 = calls::last(calls::Routine::hgsl00).count;
  MORV_PHLBRD(&t, &p, &n, &idx, &kdiag, &kcalc, &glw, &lnphi, &dwork, &u);
  EXPECT_EQ(calls::last(calls::Routine::hgsv00).count, v0);
  EXPECT_EQ(calls::last(calls::Routine::hgsl00).count, l0);
  EXPECT_EQ(lnphi, -7.0);
  EXPECT_EQ(glw, -7.0);
}

TEST_F(SmallFugacity, LiquidCoefficientWithoutAUsablePressureIsNaN) {
  FpTrapsOff guard;  // bad input throughout: zero, negative and NaN pressures
  const BrdStore s(0);
  const double t = 341.87;
  const double p[3] = {0.0, -1.0, kNaN};
  const morv_int n = 3, idx[3] = {1, 1, 2}, kdiag = 0, kcalc = 1, u = 0;
  double glw[3], lnphi[3], dwork[3];
  MORV_PHLBRD(&t, p, &n, idx, &kdiag, &kcalc, glw, lnphi, dwork, &u);
  for (double v : lnphi) EXPECT_TRUE(std::isnan(v));
}

// ---------------------------------------------------------------------------------------
// MORV_PHV001
// ---------------------------------------------------------------------------------------
struct Eos {
  double tc[3] = {190.564, 369.83, 425.12}, pc[3] = {4.599e6, 4.248e6, 3.796e6}, om[3] = {0.0115, 0.1523, 0.2002};
  double par[9][3] = {};
};

TEST_F(SmallFugacity, PureVapourCoefficientsGoThroughOneEquationOfStateCallEach) {
  Eos e;
  const double t = 300.0;
  const double p[3] = {2e6, 5e5, 1e5};
  const morv_int idx[3] = {3, 1, 2}, n = 3, kcalc = 3, kdiag = 0, nds = 1;
  std::vector<double> work(200, 0.0);
  double lnphi[3], dlnphi[3];
  const std::int64_t c0 = calls::last(calls::Routine::es12).count;
  MORV_PHV001(&t, idx, &n, p, &kcalc, &kdiag, work.data(), &nds, lnphi, dlnphi, e.tc, e.pc, e.om, e.par[0], e.par[1],
              e.par[2], e.par[3], e.par[4], e.par[5], e.par[6], e.par[7], e.par[8]);
  const calls::Record& r = calls::last(calls::Routine::es12);
  ASSERT_EQ(r.count, c0 + 3);
  ASSERT_EQ(r.nargs, 56);
  // The last call (the third component) as the forwarding table lays it out.
  EXPECT_EQ(r.args[0], &t);
  EXPECT_EQ(r.args[4], &p[2]);
  EXPECT_EQ(r.args[6], &kcalc);
  EXPECT_EQ(r.args[11], &kdiag);
  EXPECT_EQ(r.args[12], &nds);
  const void* params[12] = {e.tc, e.pc, e.om, e.par[0], e.par[1], e.par[2], e.par[3], e.par[4], e.par[5], e.par[6],
                            e.par[7], e.par[8]};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(r.args[14 + k], params[k]) << "argument " << 15 + k;
  // The eighteen pieces of WORK: with n = 3 and t = 6, b = 6 n^2 + 1 + 3 t = 73.
  const int starts[18] = {1, 10, 19, 28, 37, 46, 55, 61, 67, 73, 79, 82, 84, 86, 88, 91, 94, 103};
  for (int k = 0; k < 18; ++k) EXPECT_EQ(r.args[26 + k], work.data() + starts[k] - 1) << "piece " << k + 1;
  EXPECT_EQ(r.args[44], &lnphi[2]);
  EXPECT_EQ(r.args[49], &dlnphi[2]);
  // Each result is the pure component's, at its own pressure.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const double x = 1.0;
    const morv_int one = 1, vap = 1;
    double z, v, h, g, nr, lp = 0, dlp = 0, dz, dv, dh, dgd, sc[8];
    std::vector<double> w(200);
    double* wp = w.data();
    QUVX_ES12(&t, &idx[i], &x, &one, &p[i], &vap, &kcalc, &z, &v, &h, &g, &kdiag, &nds, &nr, e.tc, e.pc, e.om,
              e.par[0], e.par[1], e.par[2], e.par[3], e.par[4], e.par[5], e.par[6], e.par[7], e.par[8], wp, wp, wp, wp,
              wp, wp, wp, wp, wp, wp, wp, wp, wp, wp, wp, wp, wp, wp, &lp, &dz, &dv, &dh, &dgd, &dlp, sc, sc, sc, sc,
              sc, sc);
    EXPECT_EQ(lnphi[i], lp);
    EXPECT_EQ(dlnphi[i], dlp);
  }
  EXPECT_NE(lnphi[0], lnphi[1]);
}

// ---------------------------------------------------------------------------------------
// MORV_PHV006
// ---------------------------------------------------------------------------------------
TEST_F(SmallFugacity, MixtureVapourCoefficientsTakeTheirArraysFromTheStore) {
  // Three components, data set 2: the stride is KVR_PPRIV word 10 = 3 words.
  const morv_int nc = 3;
  std::memcpy(&KVR_PPRIV[9], &nc, 8);
  const morv_int base = engine::store_define(5601, 400, true);
  const int words[8] = {325, 415, 413, 622, 308, 310, 311, 312};
  for (int k = 0; k < 8; ++k) KVR_IPOFF1[words[k]] = base + 40 * k;
  KVR_IPOFF4[1] = base + 350;
  KVR_IPOFF4[0] = base + 380;
  const Eos e;
  const morv_int s = 3;  // (NDS - 1) * 3
  for (int c = 0; c < 3; ++c) {
    KVR_PLEX[KVR_IPOFF1[310] + s + c].r = e.tc[c];
    KVR_PLEX[KVR_IPOFF1[311] + s + c].r = e.pc[c];
    KVR_PLEX[KVR_IPOFF1[622] + s + c].r = e.om[c];
  }
  const double t = 300.0, p = 1e6, opt = 0.0;
  const double x[3] = {0.7, 0.2, 0.1};
  const morv_int n = 3, idx[3] = {1, 2, 3}, kcalc = 3, nds = 2, nadd = 4, kdiag = 0;
  double lnphi[3], dlnphi[3], res[8];
  const std::int64_t c0 = calls::last(calls::Routine::es22a).count;
  MORV_PHV006(&t, &p, &n, idx, &kcalc, &nds, &nadd, x, &kdiag, lnphi, dlnphi, &opt, res);
  const calls::Record& r = calls::last(calls::Routine::es22a);
  ASSERT_EQ(r.count, c0 + 1);
  ASSERT_EQ(r.nargs, 40);
  EXPECT_EQ(r.args[0], &t);
  EXPECT_EQ(r.args[1], &p);
  EXPECT_EQ(r.args[2], &n);
  EXPECT_EQ(r.args[3], idx);
  EXPECT_EQ(r.args[5], x);
  EXPECT_EQ(r.args[7], &kcalc);
  EXPECT_EQ(r.args[12], &nds);
  EXPECT_EQ(r.args[13], &kdiag);
  EXPECT_EQ(r.args[14], &opt);
  const void* arrays[9] = {&KVR_PLEX[KVR_IPOFF1[325]],         &KVR_PLEX[KVR_IPOFF1[415]],
                           &KVR_PLEX[KVR_IPOFF1[413]],         &KVR_PLEX[KVR_IPOFF1[622] + s],
                           &KVR_PLEX[KVR_IPOFF4[1]],           &KVR_PLEX[KVR_IPOFF1[308] + 3 * s],
                           &KVR_PLEX[KVR_IPOFF1[310] + s],     &KVR_PLEX[KVR_IPOFF1[311] + s],
                           &KVR_PLEX[KVR_IPOFF1[312] + 4 * s]};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(r.args[15 + k], arrays[k]) << "argument " << 16 + k;
  for (int k = 0; k < 4; ++k) EXPECT_EQ(r.args[24 + k], res + 2 * k) << "argument " << 25 + k;
  EXPECT_EQ(r.args[28], lnphi);
  EXPECT_EQ(r.args[33], dlnphi);
  // The results are the vapour's of that composition with the data-set-2 constants.
  double ln2[3], dln2[3], z[2], v[2], h[2], g[2], sc[8];
  const morv_int vap = 1, zero = 0, ntot = 7;
  const double* none = nullptr;
  QUVX_ES22A(&t, &p, &n, idx, &ntot, x, &vap, &kcalc, &zero, &zero, &zero, &zero, &nds, &kdiag, &opt, none, none, none,
             e.om, none, none, e.tc, e.pc, none, z, v, h, g, ln2, sc, sc, sc, sc, dln2, sc, sc, sc, sc, sc, sc);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lnphi[i], ln2[i]);
    EXPECT_EQ(dlnphi[i], dln2[i]);
  }
  const double pairs[8] = {z[0], z[1], v[0], v[1], h[0], h[1], g[0], g[1]};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(res[k], pairs[k]);
  EXPECT_GT(res[0], 0.8);  // a vapour
}

}  // namespace
}  // namespace morv::test
