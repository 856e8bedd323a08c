// The smaller volume routines: the saturated Rackett volume with a fixed volume (VL008),
// the Rackett equation with a temperature-dependent parameter for pure components (VL010)
// and mixtures (VL208), and the ideal-gas volumes (VV001, VV201).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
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

constexpr double kR = 8314.462618;  // the engine's FENDR_PPGLOB real 3
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Asked = std::vector<std::pair<std::int64_t, std::int64_t>>;

struct Comp {
  double tc, pc, vc, a, b, c;  // ZRA(T) = a + b T + c T^2
  const char* id;
};

Comp from_db(const char* name, double b = 0.0, double c = 0.0) {
  const db::Component& k = *db::find_component(name);
  return {k.Tc_K, k.Pc_Pa, k.Vc_m3_kmol, k.ZRA, b, c, k.cmpid.data()};
}

struct Arrays {
  std::vector<double> tc, pc, vc, zrapol;
  std::vector<morv_word> id;
  explicit Arrays(const std::vector<Comp>& cs) {
    for (const Comp& c : cs) {
      tc.push_back(c.tc);
      pc.push_back(c.pc);
      vc.push_back(c.vc);
      for (double v : {c.a, c.b, c.c}) zrapol.push_back(v);
      const Ident w(std::string(c.id, 8).c_str());
      id.push_back(w.w[0]);
      id.push_back(w.w[1]);
    }
  }
};

struct Out {
  std::vector<double> v, dv;
};

Out vl010(const std::vector<Comp>& cs, double t, std::vector<morv_int> idx, morv_int kcalc = 3, morv_int kdiag = 4,
          double init = -7.0) {
  Arrays a(cs);
  const morv_int n = static_cast<morv_int>(idx.size());
  Out o{std::vector<double>(idx.size(), init), std::vector<double>(idx.size(), init)};
  const double unused = 0.0;
  MORV_VL010(&t, &n, idx.data(), &kcalc, &kdiag, &unused, o.v.data(), o.dv.data(), a.tc.data(), a.pc.data(), &unused,
             a.zrapol.data(), a.id.data());
  return o;
}

// Pair data with leading dimension nc: VTCPR(kj, ki) and three planes of KIJPOL.
struct Pairs {
  morv_int nc;
  std::vector<double> vtcpr, kijpol;
  explicit Pairs(morv_int n) : nc(n), vtcpr(static_cast<std::size_t>(n * n), 0.0), kijpol(3 * vtcpr.size(), 0.0) {}
  double& vt(morv_int kj, morv_int ki) { return vtcpr[static_cast<std::size_t>((kj - 1) + nc * (ki - 1))]; }
  double& k(morv_int kj, morv_int ki, int e) {
    return kijpol[static_cast<std::size_t>((kj - 1) + nc * (ki - 1) + nc * nc * (e - 1))];
  }
};

struct Mix {
  double v, dv;
};

Mix vl208(const std::vector<Comp>& cs, Pairs& pr, double t, std::vector<double> x, std::vector<morv_int> idx,
          morv_int kcalc = 3, morv_int kdiag = 4, Mix init = {-7.0, -7.0}) {
  Arrays a(cs);
  std::memcpy(&KVR_PPRIV[9], &pr.nc, 8);
  const morv_int n = static_cast<morv_int>(idx.size());
  Mix o = init;
  const double unused = 0.0;
  MORV_VL208(&t, x.data(), &n, idx.data(), &kcalc, &kdiag, &unused, &o.v, &o.dv, a.tc.data(), a.pc.data(),
             a.vc.data(), a.zrapol.data(), pr.kijpol.data(), pr.vtcpr.data());
  return o;
}

// The Chueh-Prausnitz products Tc_ij Vc_i Vc_j with 1 - k_ij = 1 (the geometric mean), so
// that one component gives Tm = Tc.
Pairs geometric(const std::vector<Comp>& cs) {
  Pairs p(static_cast<morv_int>(cs.size()));
  for (morv_int i = 1; i <= p.nc; ++i)
    for (morv_int j = 1; j <= p.nc; ++j) {
      const Comp &a = cs[static_cast<std::size_t>(i - 1)], &b = cs[static_cast<std::size_t>(j - 1)];
      p.vt(j, i) = std::sqrt(a.tc * b.tc) * a.vc * b.vc;
    }
  return p;
}

class OtherVolumes : public Host {};

double central(const std::function<double(double)>& f, double t, double h) { return (f(t + h) - f(t - h)) / (2 * h); }

// ---------------------------------------------------------------------------------------
// Rackett with a temperature-dependent parameter, pure components.

// With a constant parameter the routine is the Spencer-Danner Rackett equation: equal to
// the engine's ZORCAL_VL004 (within the rounding of the stored exponent 0.285714286) and
// within 1.5 % of the DIPPR 105 densities of Perry's 8th ed. for hydrocarbons.
TEST_F(OtherVolumes, ConstantParameterIsTheSpencerDannerRackettVolume) {
  for (const char* name : {"propane", "n-hexane", "n-octane", "benzene", "toluene"}) {
    const Comp c = from_db(name);
    const db::Component& k = *db::find_component(name);
    for (double tr : {0.5, 0.7, 0.9}) {
      SCOPED_TRACE(std::string(name) + " Tr=" + std::to_string(tr));
      const double t = tr * c.tc;
      const Out o = vl010({c}, t, {1});
      const double rackett = kR * c.tc / c.pc * std::pow(c.a, 1 + std::pow(1 - tr, 2.0 / 7.0));
      EXPECT_NEAR(o.v[0], rackett, 1e-8 * rackett);
      EXPECT_NEAR(o.v[0] * db::dippr_eval(k.rho_liq_kmol_m3, t, k.Tc_K), 1.0, 0.015);
    }
  }
}

// The exact derivative with a temperature-dependent parameter: the ZRA term is
// (b + 2 c T) B (1 + tau^(2/7)) Z^(1 + tau^(2/7)) / Z. Without the division by Z the
// term would be Z times its value, 3.8 times too small for a
// hydrocarbon.
TEST_F(OtherVolumes, PureDerivativeMatchesCentralDifference) {
  const std::vector<Comp> cs = {from_db("n-hexane", 2e-5, -3e-8), from_db("n-octane", -1e-5, 2e-8)};
  for (double tr : {0.4, 0.6, 0.8, 0.95, 0.985}) {
    for (morv_int k : {1, 2}) {
      const double t = tr * cs[static_cast<std::size_t>(k - 1)].tc;
      SCOPED_TRACE(testing::Message() << "component " << k << " Tr " << tr);
      const Out o = vl010(cs, t, {k});
      const double h = 1e-4;
      const double fd = central([&](double tt) { return vl010(cs, tt, {k}, 1).v[0]; }, t, h);
      EXPECT_NEAR(o.dv[0], fd, 1e-7 * std::fabs(fd));
    }
  }
  EXPECT_TRUE(messages().empty());
}

// From TR = 0.99 the derivative is held at its value for TR = 0.99 (with the second
// warning); with a parameter linear in T it joins the derivative from below.
TEST_F(OtherVolumes, DerivativeFromReducedTemperature099) {
  engine::set_answer(1);
  const Comp c = from_db("n-heptane", 1e-5, 0.0);
  const Out below = vl010({c}, 0.9899999 * c.tc, {1});
  const Out at = vl010({c}, 0.9900001 * c.tc, {1});
  EXPECT_NEAR(at.dv[0], below.dv[0], 2e-5 * std::fabs(below.dv[0]));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], (std::vector<std::string>{line80("      TEMP GREATER THAN MAX ALLOWED FOR \"NC7     \""),
                                                      line80("      VOLUME CALCD AT TR =0.9900")}));
  EXPECT_EQ(asked(), (Asked{{5, 2}}));
  // Between 0.99 and 1 the value still follows T, with the derivative frozen: the frozen
  // derivative uses Z(T) and the parameter slope at Tc.
  const double t = 0.995 * c.tc;
  const Out mid = vl010({c}, t, {1});
  const double z = c.a + c.b * t, b = kR * c.tc / c.pc;
  EXPECT_NEAR(mid.v[0], b * std::pow(z, 1 + std::pow(1 - t / c.tc, 0.285714286)), 1e-13 * mid.v[0]);
  const double frozen = (c.b * 1.2682695791749934 / z - 0.285714286 / (c.tc * 0.037275937252195725) * std::log(z)) *
                        std::pow(z, 1.2682695791749934) * b;
  EXPECT_NEAR(mid.dv[0], frozen, 1e-12 * std::fabs(frozen));
}

// At and above Tc: V = B Z(Tc), written whatever the code asks, with the first warning;
// the gate is the message service's (a refused message is not written, nothing changes).
TEST_F(OtherVolumes, AboveTheCriticalTemperature) {
  const Comp c = from_db("propane", 1e-5, 1e-8);
  const double zc = c.a + c.tc * (c.b + c.c * c.tc), b = kR * c.tc / c.pc;
  for (morv_int kcalc : {0, 1, 2, 3}) {
    SCOPED_TRACE(kcalc);
    engine::clear_log();
    const Out o = vl010({c}, 1.2 * c.tc, {1}, kcalc);
    EXPECT_DOUBLE_EQ(o.v[0], b * zc);
    EXPECT_EQ(o.dv[0] != -7.0, kcalc >= 2);
    const Asked want = kcalc >= 2 ? Asked{{5, 1}, {5, 2}} : Asked{{5, 1}};
    EXPECT_EQ(asked(), want);
  }
  engine::set_answer(1);
  engine::clear_log();
  vl010({c}, c.tc, {1}, 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], (std::vector<std::string>{line80("      TEMP GREATER THAN MAX ALLOWED FOR \"C3      \""),
                                                      line80("      VOLUME CALCD AT TR =1.0000")}));
  engine::set_answer(0);
  engine::clear_log();
  const Out quiet = vl010({c}, 1.2 * c.tc, {1}, 3);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(engine::log().gates.size(), 2u);
  EXPECT_DOUBLE_EQ(quiet.v[0], b * zc);
}

// A parameter polynomial below the engine's bound (KVR_PPRIV word 2) is raised to it and
// then has no slope.
TEST_F(OtherVolumes, ParameterBelowTheBoundIsRaised) {
  double bound;
  std::memcpy(&bound, &KVR_PPRIV[1], 8);
  Comp c = from_db("n-hexane", 1e-4, 0.0);
  c.a = bound - 0.2;  // below the bound up to 2000 K
  const double t = 300.0, tr = t / c.tc, b = kR * c.tc / c.pc;
  const Out o = vl010({c}, t, {1});
  EXPECT_NEAR(o.v[0], b * std::pow(bound, 1 + std::pow(1 - tr, 2.0 / 7.0)), 1e-9 * o.v[0]);
  const double fd = central([&](double tt) { return vl010({c}, tt, {1}, 1).v[0]; }, t, 1e-3);
  EXPECT_NEAR(o.dv[0], fd, 1e-7 * std::fabs(fd));
}

TEST_F(OtherVolumes, PureTraceAndCalculationCodes) {
  const Comp c = from_db("n-hexane");
  const Out o = vl010({c, c}, 300.0, {1, 2}, 0, 8, 0.5);
  EXPECT_EQ(o.v, (std::vector<double>{0.5, 0.5}));
  std::vector<std::string> lines;
  for (const auto& p : engine::log().prints)
    if (p.channel == engine::Channel::Unit) lines.push_back(p.lines[0]);
  EXPECT_EQ(lines, (std::vector<std::string>{"", " VL010   ", "              T=  300.00    ",
                                             "        VMX= 0.50000        DVMX= 0.50000    ",
                                             "        VMX= 0.50000        DVMX= 0.50000    "}));
  const Out v1 = vl010({c}, 300.0, {1}, 1), v2 = vl010({c}, 300.0, {1}, 2), v4 = vl010({c}, 300.0, {1}, 4);
  EXPECT_EQ(v1.dv[0], -7.0);
  EXPECT_EQ(v2.v[0], -7.0);
  EXPECT_EQ(v2.dv[0], v4.dv[0]);
  // A reduced temperature that is not a number leaves the outputs untouched.
  const Out nan = vl010({c}, kNaN, {1});
  EXPECT_EQ(nan.v[0], -7.0);
  EXPECT_EQ(nan.dv[0], -7.0);
}

// ---------------------------------------------------------------------------------------
// Rackett with a temperature-dependent parameter, mixtures.

// One component, X = 1, no pair correction: Tm = VTCPR(k,k)/VC(k)^2 and the pure volume.
TEST_F(OtherVolumes, OneComponentMixtureIsThePureComponent) {
  const std::vector<Comp> cs = {from_db("n-hexane", 2e-5, -3e-8), from_db("toluene", 1e-5, 0.0)};
  Pairs pr = geometric(cs);
  for (morv_int k : {1, 2}) {
    for (double tr : {0.5, 0.8, 0.995, 1.1}) {
      SCOPED_TRACE(testing::Message() << k << " " << tr);
      const double t = tr * cs[static_cast<std::size_t>(k - 1)].tc;
      const Mix m = vl208(cs, pr, t, {1.0}, {k});
      const Out p = vl010(cs, t, {k});
      EXPECT_NEAR(m.v, p.v[0], 1e-13 * p.v[0]);
      EXPECT_NEAR(m.dv, p.dv[0], 1e-9 * std::fabs(p.dv[0]));
    }
  }
}

// Temperature-dependent pair parameters make the pseudo-critical temperature move with T;
// the derivative includes dTm/dT. Checked against a central difference, with the pair
// arrays addressed as (kj, ki) of the list order (VTCPR(1, 2) and the other upper entries
// are not read).
TEST_F(OtherVolumes, MixtureDerivativeMatchesCentralDifference) {
  const std::vector<Comp> cs = {from_db("n-pentane", 1e-5, 0.0), from_db("n-heptane", -2e-5, 1e-8),
                                from_db("benzene", 0.0, 2e-8)};
  Pairs pr = geometric(cs);
  for (morv_int kj = 1; kj <= 3; ++kj)
    for (morv_int ki = 1; ki < kj; ++ki) {
      pr.k(kj, ki, 1) = 0.02;
      pr.k(kj, ki, 2) = 1e-4;
      pr.k(kj, ki, 3) = -2e-7;
    }
  pr.k(2, 2, 2) = 5e-5;
  const std::vector<double> x = {0.3, 0.45, 0.25};
  for (double t : {250.0, 350.0, 430.0}) {
    SCOPED_TRACE(t);
    const Mix m = vl208(cs, pr, t, x, {1, 2, 3});
    const double fd = central([&](double tt) { return vl208(cs, pr, tt, x, {1, 2, 3}, 1).v; }, t, 1e-3);
    EXPECT_NEAR(m.dv, fd, 1e-7 * std::fabs(fd));
  }
  // The upper entries are not read.
  const Mix ref = vl208(cs, pr, 300.0, x, {1, 2, 3});
  Pairs changed = pr;
  changed.vt(1, 2) = 1e9;
  changed.k(1, 3, 2) = 7.0;
  const Mix same = vl208(cs, changed, 300.0, x, {1, 2, 3});
  EXPECT_EQ(same.v, ref.v);
  EXPECT_EQ(same.dv, ref.dv);
  changed.vt(2, 1) *= 1.01;
  EXPECT_NE(vl208(cs, changed, 300.0, x, {1, 2, 3}).v, ref.v);
}

TEST_F(OtherVolumes, MixtureWarnings) {
  engine::set_answer(1);
  const std::vector<Comp> cs = {from_db("n-hexane")};
  Pairs pr = geometric(cs);
  const Mix hot = vl208(cs, pr, 600.0, {1.0}, {1}, 2);
  EXPECT_NE(hot.v, -7.0);  // written at TR >= 1 whatever the code
  const auto msg = messages();
  ASSERT_EQ(msg.size(), 2u);
  EXPECT_EQ(msg[0], (std::vector<std::string>{
                        line80("      TEMP GREATER THAN MAX ALLOWED FOR MIXTURE; VOLUME CALCD AT TR =1.0000")}));
  EXPECT_EQ(msg[1], (std::vector<std::string>{
                        line80("      TEMP GREATER THAN MAX ALLOWED FOR MIXTURE; VOLUME CALCD AT TR =0.9900")}));
  EXPECT_EQ(asked(), (Asked{{5, 1}, {5, 2}}));
}

TEST_F(OtherVolumes, MixtureTrace) {
  const std::vector<Comp> cs = {from_db("n-hexane"), from_db("n-octane")};
  Pairs pr = geometric(cs);
  vl208(cs, pr, 300.0, {0.25, 0.75}, {2, 1}, 0, -3, {0.5, -0.25});
  std::vector<std::string> lines;
  for (const auto& p : engine::log().prints)
    if (p.channel == engine::Channel::Unit) lines.push_back(p.lines[0]);
  EXPECT_EQ(lines, (std::vector<std::string>{"", " VL208   ", "              T=  300.00    ",
                                             "        X(   1)= 0.25000        IDX(   1)=   2",
                                             "        X(   2)= 0.75000        IDX(   2)=   1",
                                             "        VMX= 0.50000        DVMX=-0.25000    "}));
}

// Component numbers beyond the problem's count (KVR_PPRIV word 10) have no pair data: the
// outputs stay as they were. So do fractions summing to zero.
TEST_F(OtherVolumes, MixtureBadInputLeavesOutputsUntouched) {
  FpTrapsOff guard;  // every call here is bad input
  const std::vector<Comp> cs = {from_db("n-hexane"), from_db("n-octane")};
  Pairs pr = geometric(cs);
  Pairs small(1);
  small.vtcpr = {pr.vtcpr[0]};
  const Mix beyond = vl208(cs, small, 300.0, {0.5, 0.5}, {1, 2});
  EXPECT_EQ(beyond.v, -7.0);
  const Mix zero = vl208(cs, pr, 300.0, {0.0, 0.0}, {1, 2});
  EXPECT_EQ(zero.v, -7.0);
  EXPECT_EQ(zero.dv, -7.0);
  const Mix none = vl208(cs, pr, 300.0, {}, {});
  EXPECT_EQ(none.v, -7.0);
}

// ---------------------------------------------------------------------------------------
// Saturated Rackett volume with a fixed volume.

TEST_F(OtherVolumes, FixedVolumeTakesPrecedence) {
  double bound, m;
  std::memcpy(&bound, &KVR_RGLOB[0], 8);
  std::memcpy(&m, &KVR_PPRIV[0], 8);
  const db::Component &hx = *db::find_component("n-hexane"), &oc = *db::find_component("n-octane");
  // Component 2 has no critical temperature: the base library would flag it (VL4FLG bit 2).
  std::vector<double> tc = {hx.Tc_K, m}, pc = {hx.Pc_Pa, oc.Pc_Pa}, zra = {hx.ZRA, oc.ZRA}, zc = {hx.Zc, oc.Zc},
                      om = {hx.omega, oc.omega}, zerovl = {0, 0}, u(16, 0.0);
  const Ident id("NC6");
  auto call = [&](std::vector<double> vlfix, morv_int kcalc, morv_int* flag) {
    Out o{{-7, -7}, {-7, -7}};
    const double t = 300.0;
    const morv_int n = 2, nds = 1, kdiag = 4;
    const std::vector<morv_int> idx = {1, 2};
    MORV_VL008(&t, &n, idx.data(), &nds, &kdiag, &kcalc, o.v.data(), o.dv.data(), vlfix.data(), tc.data(), pc.data(),
               zerovl.data(), zra.data(), zc.data(), id.w, om.data(), u.data(), u.data(), u.data(), u.data(), u.data(),
               u.data(), flag);
    return o;
  };
  morv_int flag = 0;
  const Out o = call({bound, 0.17}, 3, &flag);
  EXPECT_EQ(flag, 0);  // no base-library call for the fixed component
  EXPECT_EQ(o.v[1], 0.17);
  EXPECT_EQ(o.dv[1], 0.0);
  const double vs = kR * hx.Tc_K / hx.Pc_Pa * std::pow(hx.ZRA, 1 + std::pow(1 - 300.0 / hx.Tc_K, 2.0 / 7.0));
  EXPECT_NEAR(o.v[0], vs, 1e-12 * vs);
  EXPECT_GT(o.dv[0], 0.0);
  // Not fixed: the base library's result, its flag passed on.
  {
    FpTrapsOff guard;  // a fixed volume not a number on purpose: the ordered test of it raises invalid
    const Out free = call({bound, kNaN}, 3, &flag);
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(free.v[1], m);
  }
  // KCALC passed on unchanged: 2 writes only the derivatives, the fixed one included.
  const Out deriv = call({bound, 0.17}, 2, &flag);
  EXPECT_EQ(deriv.v, (std::vector<double>{-7, -7}));
  EXPECT_EQ(deriv.dv[0], o.dv[0]);
  EXPECT_EQ(deriv.dv[1], 0.0);
  EXPECT_TRUE(engine::log().prints.empty());
}

// ---------------------------------------------------------------------------------------
// Ideal gas.

TEST_F(OtherVolumes, IdealGas) {
  const double t = 300.0;
  const std::vector<double> p = {101325.0, 1e6};
  const morv_int n = 2;
  for (morv_int kcalc : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(kcalc);
    std::vector<double> v = {-7, -7}, dv = {-7, -7};
    MORV_VV001(&t, p.data(), &n, &kcalc, v.data(), dv.data());
    double vm = -7, dvm = -7;
    MORV_VV201(&t, &p[0], &kcalc, &vm, &dvm);
    if (kcalc == 1 || kcalc == 3) {
      EXPECT_NEAR(v[0], 24.6172, 1e-4);  // 24.62 m3/kmol at 300 K and one atmosphere
      EXPECT_DOUBLE_EQ(v[1], kR * t / 1e6);
      EXPECT_EQ(vm, v[0]);
    } else {
      EXPECT_EQ(v[0], -7);
      EXPECT_EQ(vm, -7);
    }
    if (kcalc >= 2) {
      EXPECT_DOUBLE_EQ(dv[1], kR / 1e6);
      EXPECT_EQ(dvm, dv[0]);
    } else {
      EXPECT_EQ(dv[0], -7);
      EXPECT_EQ(dvm, -7);
    }
  }
  // No ideal-gas volume at a pressure that is not positive, a negative temperature, or
  // anything not a number: untouched.
  for (const auto& tp : {std::pair{300.0, 0.0}, std::pair{300.0, -1e5}, std::pair{-1.0, 1e5},
                         std::pair{kNaN, 1e5}, std::pair{300.0, kNaN}}) {
    FpTrapsOff guard;  // every case is bad input
    const morv_int kcalc = 3;
    double v = -7, dv = -7;
    MORV_VV201(&tp.first, &tp.second, &kcalc, &v, &dv);
    EXPECT_EQ(v, -7);
    EXPECT_EQ(dv, -7);
  }
}

}  // namespace
}  // namespace morv::test
