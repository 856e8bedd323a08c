// Maxwell-Bonnell vapour pressure with steam-table water (PLMXBC): the method decision
// kept in the caller's arrays, the three computations and what is passed to them, the
// water solubility term, the bounds and their messages, the missing-data messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/morvanel.h"

namespace morv::test {
namespace {

constexpr int kLdcon = 79;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The missing-value marker (KVR_PPRIV word 1), for helpers outside the fixture.
double missing() {
  double v;
  std::memcpy(&v, &KVR_PPRIV[0], sizeof v);
  return v;
}

// Three components by global number: 1 a petroleum fraction (n-decane's TB and SG), 2
// water, 3 a component with a DIPPR 101 vapour-pressure set (n-hexane, Perry's 8th ed.).
struct Plmx {
  std::vector<double> vp1 = std::vector<double>(9 * 3, 0.0), vp2 = std::vector<double>(7 * 3, 0.0);
  std::vector<double> eqnsel = std::vector<double>(8 * 3, 0.0), unused = std::vector<double>(32, 0.0);
  std::vector<double> vpskip = std::vector<double>(3, 0.0);
  std::vector<double> ccon = std::vector<double>(kLdcon * 3, 0.0);
  std::vector<double> mbsel, watk, mbflag;
  morv_word id[6];
  Plmx() {
    const double m = missing();
    mbsel = {0.0, m, m};
    watk = {0.0, 0.0, 0.0};
    mbflag = {m, m, m};
    set_ccon(1, 447.25, 0.73406, "C10H22");
    set_ccon(2, m, m, "H2O");
    set_ccon(3, 341.87, 0.66404, "C6H14");
    const double hexane[7] = {104.65, -6995.5, -12.702, 1.2381e-05, 2, 177.83, 507.6};
    for (int e = 0; e < 7; ++e) vp2[7 * 2 + e] = hexane[e];
    eqnsel[8 * 2 + 2] = 101.0;
    const Ident a("FRAC1"), b("H2O"), c("NC6");
    const Ident* ids[3] = {&a, &b, &c};
    for (int k = 0; k < 3; ++k) {
      id[2 * k] = ids[k]->w[0];
      id[2 * k + 1] = ids[k]->w[1];
    }
  }
  void set_ccon(int k, double tb, double sg, const char* formula) {
    double* blk = &ccon[static_cast<std::size_t>((k - 1) * kLdcon)];
    blk[12] = tb;
    blk[13] = sg;
    char w[8];
    std::memset(w, ' ', 8);
    std::memcpy(w, formula, std::min<std::size_t>(8, std::strlen(formula)));
    std::memcpy(&blk[15], w, 8);
  }
  double& tb(int k) { return ccon[static_cast<std::size_t>((k - 1) * kLdcon + 12)]; }
  double& sg(int k) { return ccon[static_cast<std::size_t>((k - 1) * kLdcon + 13)]; }
  void call(double t, const std::vector<morv_int>& idx, morv_int kcalc, double* lnp, double* dlnp,
            morv_int kdiag = 4) {
    const morv_int n = static_cast<morv_int>(idx.size()), nds = 1, ld = kLdcon;
    double* u = unused.data();
    MORV_PLMXBC(&t, &n, idx.data(), &kcalc, &kdiag, &nds, u, u, u, vp1.data(), vp2.data(), u, u, u, u,
                vpskip.data(), u, eqnsel.data(), id, lnp, dlnp, ccon.data(), &ld, mbsel.data(), watk.data(),
                mbflag.data());
  }
  double lnp(double t, const std::vector<morv_int>& idx, std::size_t pos) {
    std::vector<double> v(idx.size(), -1.0), d(idx.size(), -1.0);
    call(t, idx, 1, v.data(), d.data());
    return v[pos];
  }
};

class MaxwellBonnellVp : public Host {};

struct Direct {
  double lnp, dlnp;
  morv_int status;
};

Direct maxbon(const Plmx& c, int k, double t) {
  Direct r{missing(), missing(), 0};
  const double watk = c.watk[static_cast<std::size_t>(k - 1)];
  const morv_int kcalc = 3;
  ZEB_LNVP_MAXBON(&c.ccon[static_cast<std::size_t>((k - 1) * kLdcon + 12)], &watk, &t, &kcalc, &r.lnp, &r.dlnp,
                  &r.status);
  return r;
}

Direct steam(double t) {
  Direct r{missing(), missing(), 0};
  const morv_int kcalc = 3;
  ZEB_LNVP_STEAM(&t, &kcalc, &r.lnp, &r.dlnp, &r.status);
  return r;
}

TEST_F(MaxwellBonnellVp, DecidesOncePerComponentAndKeepsTheDecision) {
  Plmx c;
  c.tb(1) = 400.0;
  c.sg(1) = 0.8;
  double lnp[3], dlnp[3];
  c.call(350.0, {1, 2, 3}, 3, lnp, dlnp);
  EXPECT_EQ(c.mbflag[0], 1.0);
  EXPECT_DOUBLE_EQ(c.watk[0], std::cbrt(720.0) / 0.8);
  EXPECT_EQ(c.mbflag[1], 0.0);  // MBSEL missing: decided against at once
  EXPECT_EQ(c.mbflag[2], 0.0);
  EXPECT_EQ(c.watk[1], 0.0);  // WATK is not touched by that decision
  const Direct d = maxbon(c, 1, 350.0);
  EXPECT_EQ(lnp[0], d.lnp);
  EXPECT_EQ(dlnp[0], d.dlnp);
  EXPECT_TRUE(messages().empty());

  // A decision once taken is not taken again: a different Watson factor in the caller's
  // array is used as it stands, and a flag that is not 1 keeps the component off
  // Maxwell-Bonnell although its TB and SG are there.
  c.watk[0] = 11.0;
  c.mbflag[2] = 0.5;
  c.mbsel[2] = 0.0;
  double lnp2[3], dlnp2[3];
  c.call(350.0, {1, 2, 3}, 3, lnp2, dlnp2);
  EXPECT_EQ(c.watk[0], 11.0);
  EXPECT_EQ(lnp2[0], maxbon(c, 1, 350.0).lnp);
  EXPECT_NE(lnp2[0], lnp[0]);
  EXPECT_EQ(c.mbflag[2], 0.5);
  EXPECT_EQ(lnp2[2], lnp[2]);
}

TEST_F(MaxwellBonnellVp, FlagWithinAHundredthOfOneSelectsMaxwellBonnell) {
  struct Row {
    double flag;
    bool mb;
  };
  for (const Row& r : {Row{1.0, true}, Row{0.99, true}, Row{1.98, true}, Row{0.98, false}, Row{2.0, false},
                       Row{0.0, false}, Row{kNaN, false}}) {
    SCOPED_TRACE(r.flag);
    Plmx c;
    c.watk[2] = std::cbrt(1.8 * 341.87) / 0.66404;
    c.mbflag[2] = r.flag;
    const double v = c.lnp(330.0, {3}, 0);
    EXPECT_EQ(v == maxbon(c, 3, 330.0).lnp, r.mb);
  }
}

TEST_F(MaxwellBonnellVp, ThreeMethodsReturnWhatTheirRoutinesGive) {
  Plmx c;
  for (double t : {320.0, 373.15, 420.0}) {
    SCOPED_TRACE(t);
    double lnp[3], dlnp[3];
    c.call(t, {1, 3, 2}, 3, lnp, dlnp);
    const Direct mb = maxbon(c, 1, t);
    EXPECT_EQ(lnp[0], mb.lnp);
    EXPECT_EQ(dlnp[0], mb.dlnp);
    // The general correlation for the one component, through the same parameter arrays.
    double g = 0, dg = 0;
    const morv_int one = 1, k = 3, kcalc = 3, kdiag = 0, nds = 1, ld = kLdcon;
    double* u = c.unused.data();
    ZORCAL_PL001D(&t, &one, &k, &kcalc, &kdiag, &nds, u, u, u, c.vp1.data(), c.vp2.data(), u, u, u, u,
                  c.vpskip.data(), u, c.eqnsel.data(), c.id, &g, &dg, c.ccon.data(), &ld);
    EXPECT_EQ(lnp[1], g);
    EXPECT_EQ(dlnp[1], dg);
    // Water in a mixture: the steam tables lowered by the solubility term.
    const Direct s = steam(t);
    ASSERT_EQ(s.status, 0);
    EXPECT_DOUBLE_EQ(lnp[2], s.lnp - (6.2243317 - 4010.56 / t));
    EXPECT_DOUBLE_EQ(dlnp[2], s.dlnp - 4010.56 / (t * t));
  }
}

TEST_F(MaxwellBonnellVp, WaterAloneHasThePlainSteamTableValue) {
  Plmx c;
  double lnp = 0, dlnp = 0;
  c.call(350.0, {2}, 3, &lnp, &dlnp);
  const Direct s = steam(350.0);
  EXPECT_EQ(lnp, s.lnp);
  EXPECT_EQ(dlnp, s.dlnp);
}

TEST_F(MaxwellBonnellVp, PetroleumFractionFollowsPerrysDecaneCurve) {
  // n-decane taken as a fraction of its own TB and SG: the correlation stays within 3.5 %
  // of Perry's DIPPR 101 vapour pressure (Table 2-8) from 300 K to beyond the boiling
  // point.
  Plmx c;
  for (double t : {300.0, 340.0, 373.15, 420.0, 447.25, 500.0}) {
    SCOPED_TRACE(t);
    const double perry = 112.73 - 9749.6 / t - 13.245 * std::log(t) + 7.1266e-06 * t * t;
    EXPECT_NEAR(c.lnp(t, {1}, 0), perry, 0.035);
  }
}

TEST_F(MaxwellBonnellVp, DerivativesMatchCentralDifferences) {
  for (std::size_t pos = 0; pos < 3; ++pos) {
    for (double t : {310.0, 365.0, 430.0}) {
      SCOPED_TRACE(testing::Message() << "position " << pos << " T " << t);
      Plmx c;
      double lnp[3], dlnp[3];
      c.call(t, {1, 2, 3}, 3, lnp, dlnp);
      const double h = 1e-3;
      const double fd = (c.lnp(t + h, {1, 2, 3}, pos) - c.lnp(t - h, {1, 2, 3}, pos)) / (2 * h);
      EXPECT_NEAR(dlnp[pos], fd, 1e-6 * std::fabs(fd));
    }
  }
}

TEST_F(MaxwellBonnellVp, CalculationCodesLeaveUnrequestedOutputsUntouched) {
  struct Row {
    morv_int kcalc;
    bool v, d;
  };
  for (const Row& r : {Row{0, false, false}, Row{1, true, false}, Row{2, false, true}, Row{3, true, true},
                       Row{4, false, true}, Row{-3, false, false}}) {
    SCOPED_TRACE(r.kcalc);
    Plmx c;
    double lnp[3] = {-7, -7, -7}, dlnp[3] = {-7, -7, -7};
    c.call(350.0, {1, 2, 3}, r.kcalc, lnp, dlnp);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(lnp[i] != -7.0, r.v);
      EXPECT_EQ(dlnp[i] != -7.0, r.d);
    }
    EXPECT_EQ(c.mbflag[0], 1.0);  // decided whatever the code
  }
}

TEST_F(MaxwellBonnellVp, SkippedComponentKeepsItsInitialOutputs) {
  Plmx c;
  c.vpskip[0] = -2.0;
  double lnp = 5, dlnp = 5;
  c.call(350.0, {1}, 3, &lnp, &dlnp);
  EXPECT_EQ(lnp, -marker());
  EXPECT_EQ(dlnp, 0.0);
  EXPECT_EQ(c.mbflag[0], marker());  // not decided either
}

TEST_F(MaxwellBonnellVp, MissingBoilingPointOrGravityIsReportedOnceAndComputedLater) {
  engine::set_answer(1);
  struct Row {
    bool tb_missing, sg_missing;
    morv_int number;
    const char* line1;
    const char* line2;
  };
  const Row rows[] = {
      {true, true, 1, "      BOILING POINT & SPEC. GRAV. ARE REQUIRED BY",
       "      THE MAXWELL-BONNELL VAPOR PRES. CORRELATION"},
      {true, false, 2, "      NORMAL BOILING POINT IS REQUIRED BY THE", "      MAXWELL-BONNELL VAPOR PRES. CORRELATION"},
      {false, true, 3, "      SPECIFIC GRAVITY (@ 60F/60F) IS REQUIRED BY",
       "      THE MAXWELL-BONNELL VAPOR PRES. CORRELATION"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.number);
    engine::clear_log();
    Plmx c;
    // Component 3 (the DIPPR set) as a fraction whose data are incomplete.
    c.mbsel[2] = 0.0;
    if (r.tb_missing) c.tb(3) = marker();
    if (r.sg_missing) c.sg(3) = marker();
    double lnp = 5, dlnp = 5;
    c.call(330.0, {3}, 3, &lnp, &dlnp, 0);
    EXPECT_EQ(lnp, -marker());  // no result in the deciding call
    EXPECT_EQ(dlnp, 0.0);
    EXPECT_EQ(c.mbflag[2], 0.0);
    EXPECT_EQ(c.watk[2], 10.0);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0],
              (std::vector<std::string>{line80(r.line1), line80(r.line2), line80("      FOR COMPONENT \"NC6     \""),
                                        line80("      AND IT IS MISSING (DATA SET    1)")}));
    ASSERT_EQ(engine::log().gates.size(), 1u);
    const engine::GateCall& g = engine::log().gates[0];
    EXPECT_EQ(g.tag, "PLMX    BC      ");
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(g.number, r.number);
    EXPECT_EQ(g.kind, 2);  // not the missing-parameter kind word
    EXPECT_EQ(g.kdiag, 0);

    // The next call computes it by the general correlation, silently.
    engine::clear_log();
    c.call(330.0, {3}, 3, &lnp, &dlnp, 0);
    EXPECT_TRUE(engine::log().gates.empty());
    Plmx ref;
    EXPECT_EQ(lnp, ref.lnp(330.0, {3}, 0));
  }
}

TEST_F(MaxwellBonnellVp, MissingDataMessagesIgnoreTheRangeSwitchAndObeyTheGate) {
  set_range_warnings(false);
  engine::set_answer(0);
  Plmx c;
  c.tb(1) = marker();
  double lnp = 0, dlnp = 0;
  c.call(350.0, {1}, 3, &lnp, &dlnp);
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 2}}));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(c.mbflag[0], 0.0);
}

// The largest allowed magnitude of ln P (ZORCAL_XFLSHZ real 7).
void set_lnpmax(double v) { std::memcpy(&ZORCAL_XFLSHZ[6], &v, sizeof v); }

// A component whose general correlation gives a constant ln P = c1 (DIPPR 101 with only
// its first coefficient), and optionally a slope term c2/T.
Plmx constant_lnp(double c1, double c2 = 0.0) {
  Plmx c;
  for (int e = 0; e < 7; ++e) c.vp2[7 * 2 + e] = 0.0;
  c.vp2[7 * 2] = c1;
  c.vp2[7 * 2 + 1] = c2;
  c.vp2[7 * 2 + 6] = 1e4;
  return c;
}

TEST_F(MaxwellBonnellVp, ValueAboveTheBoundIsLimitedWithAMessage) {
  engine::set_answer(1);
  set_lnpmax(10.0);
  Plmx c = constant_lnp(12.3456);
  double lnp = 0, dlnp = 0;
  c.call(300.0, {3}, 3, &lnp, &dlnp);
  EXPECT_EQ(lnp, 10.0);
  ASSERT_EQ(messages().size(), 1u);
  // The first line is 84 characters by its layout: cut at column 80.
  EXPECT_EQ(messages()[0],
            (std::vector<std::string>{
                line80("      CALCULATED NATURAL LOG OF VAPOR PRESSURE FOR \"NC6     \" (=   12.346     N/"),
                line80("      IS LIMITED TO MAXIMUM VALUE (=   10.000     N/SQM)")}));
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{5, 4}}));
  EXPECT_EQ(engine::log().gates[0].kind, 2);

  engine::clear_log();
  Plmx low = constant_lnp(-12.3456);
  low.call(300.0, {3}, 3, &lnp, &dlnp);
  EXPECT_EQ(lnp, -10.0);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0],
            (std::vector<std::string>{
                line80("      CALCULATED NATURAL LOG OF VAPOR PRESSURE FOR \"NC6     \" (=  -12.346     N/"),
                line80("      IS LIMITED TO MINIMUM VALUE (=  -10.000     N/SQM)")}));
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{5, 5}}));
}

TEST_F(MaxwellBonnellVp, BoundMessagesNeedTheSwitchAndThenTheGate) {
  set_lnpmax(10.0);
  Plmx c = constant_lnp(12.3456);
  double lnp = 0, dlnp = 0;
  set_range_warnings(false);
  c.call(300.0, {3}, 1, &lnp, &dlnp);
  EXPECT_EQ(lnp, 10.0);
  EXPECT_TRUE(engine::log().gates.empty());  // KVR_IRRCHK not even asked
  set_range_warnings(true);
  engine::set_answer(0);
  c.call(300.0, {3}, 1, &lnp, &dlnp);
  EXPECT_EQ(lnp, 10.0);
  EXPECT_EQ(asked().size(), 1u);
  EXPECT_TRUE(messages().empty());
}

TEST_F(MaxwellBonnellVp, DerivativeIsBoundedSilently) {
  set_lnpmax(10.0);
  // ln P = 5 - 1e7/T: d ln P/dT = 1e7/T^2 = 111 at 300 K.
  Plmx c = constant_lnp(5.0, -1e7);
  double lnp = 0, dlnp = 0;
  c.call(300.0, {3}, 2, &lnp, &dlnp);
  EXPECT_EQ(dlnp, 10.0);
  EXPECT_TRUE(engine::log().gates.empty());
  Plmx n = constant_lnp(5.0, 1e7);
  n.call(300.0, {3}, 2, &lnp, &dlnp);
  EXPECT_EQ(dlnp, -10.0);
}

TEST_F(MaxwellBonnellVp, NoResultFromTheCalleeLeavesTheInitialOutputs) {
  Plmx c;
  for (int e = 0; e < 7; ++e) c.vp2[7 * 2 + e] = marker();  // nothing the correlation can use
  double lnp = 5, dlnp = 5;
  c.call(330.0, {3}, 3, &lnp, &dlnp);
  EXPECT_EQ(lnp, -marker());
  EXPECT_EQ(dlnp, 0.0);
  EXPECT_TRUE(engine::log().gates.empty());
}

TEST_F(MaxwellBonnellVp, BadInputGivesNoResultRatherThanAValue) {
  FpTrapsOff guard;  // bad input throughout: NaN, negative and zero temperatures and boiling points
  for (double t : {kNaN, -10.0, 0.0}) {
    SCOPED_TRACE(t);
    Plmx c;
    double lnp[3] = {5, 5, 5}, dlnp[3] = {5, 5, 5};
    c.call(t, {1, 2, 3}, 3, lnp, dlnp);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(lnp[i], -marker());
      EXPECT_EQ(dlnp[i], 0.0);
    }
  }
  // A fraction with a boiling point that is not a number, or not positive: decided for
  // Maxwell-Bonnell (both values are present) but without a result.
  for (double tb : {kNaN, -1.0}) {
    Plmx c;
    c.tb(1) = tb;
    double lnp = 5, dlnp = 5;
    c.call(350.0, {1}, 3, &lnp, &dlnp);
    EXPECT_EQ(c.mbflag[0], 1.0);
    EXPECT_EQ(lnp, -marker());
    EXPECT_EQ(dlnp, 0.0);
  }
}

}  // namespace
}  // namespace morv::test
