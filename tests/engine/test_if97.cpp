// Tests of the IAPWS-IF97 steam tables of the reference engine (engine/steam/if97.h).
#include "engine/steam/if97.h"
#include "fp_traps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace if97 = morv::engine::if97;
using morv::test::FpTrapsOff;
using if97::Phase;
using if97::Region;

// |actual - printed| within half a unit of the printed value's ninth significant digit.
void expect_printed(double actual, double printed, const char* what) {
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(printed))) - 8.0);
  EXPECT_LE(std::fabs(actual - printed), 0.5 * unit * (1.0 + 1e-9))
      << what << ": " << actual << " vs printed " << printed;
}

// Relative agreement with a floor for quantities that pass through zero.
void expect_rel(double actual, double ref, double rel, double abs_floor, const char* what) {
  EXPECT_LE(std::fabs(actual - ref), rel * std::fabs(ref) + abs_floor)
      << what << ": " << actual << " vs " << ref;
}

// ------------------------------------------------------------------ verification tables
// IAPWS R7-97(2012): Table 5 (region 1) and Table 15 (region 2), at (T/K, p/MPa);
// printed in MPa, kJ and m3.
struct GibbsCase {
  double T, p_MPa, v, h, u, s, cp, w;
};
constexpr std::array<GibbsCase, 3> kTable5 = {{
    {300.0, 3.0, 0.100215168e-2, 0.115331273e3, 0.112324818e3, 0.392294792, 0.417301218e1,
     0.150773921e4},
    {300.0, 80.0, 0.971180894e-3, 0.184142828e3, 0.106448356e3, 0.368563852, 0.401008987e1,
     0.163469054e4},
    {500.0, 3.0, 0.120241800e-2, 0.975542239e3, 0.971934985e3, 0.258041912e1, 0.465580682e1,
     0.124071337e4},
}};
constexpr std::array<GibbsCase, 3> kTable15 = {{
    {300.0, 0.0035, 0.394913866e2, 0.254991145e4, 0.241169160e4, 0.852238967e1, 0.191300162e1,
     0.427920172e3},
    {700.0, 0.0035, 0.923015898e2, 0.333568375e4, 0.301262819e4, 0.101749996e2, 0.208141274e1,
     0.644289068e3},
    {700.0, 30.0, 0.542946619e-2, 0.263149474e4, 0.246861076e4, 0.517540298e1, 0.103505092e2,
     0.480386523e3},
}};

void expect_gibbs_case(const if97::State& st, const GibbsCase& c) {
  expect_printed(st.v, c.v, "v");
  expect_printed(st.h / 1e3, c.h, "h");
  expect_printed(st.u / 1e3, c.u, "u");
  expect_printed(st.s / 1e3, c.s, "s");
  expect_printed(st.cp / 1e3, c.cp, "cp");
  expect_printed(st.w, c.w, "w");
  EXPECT_EQ(st.flags, if97::kFlagOk);
}

TEST(If97Verification, Region1Table5) {
  for (const GibbsCase& c : kTable5) {
    SCOPED_TRACE(testing::Message() << "T=" << c.T << " p=" << c.p_MPa << " MPa");
    const if97::State st = if97::region1(c.T, c.p_MPa * 1e6);
    expect_gibbs_case(st, c);
    EXPECT_EQ(st.region, Region::r1);
    EXPECT_EQ(if97::region_tp(c.T, c.p_MPa * 1e6), Region::r1);
  }
}

TEST(If97Verification, Region2Table15) {
  for (const GibbsCase& c : kTable15) {
    SCOPED_TRACE(testing::Message() << "T=" << c.T << " p=" << c.p_MPa << " MPa");
    const if97::State st = if97::region2(c.T, c.p_MPa * 1e6);
    expect_gibbs_case(st, c);
    EXPECT_EQ(st.region, Region::r2);
    EXPECT_EQ(if97::region_tp(c.T, c.p_MPa * 1e6), Region::r2);
  }
}

// Table 33 (region 3), at (T/K, rho/(kg/m3)).
TEST(If97Verification, Region3Table33) {
  struct Case {
    double T, rho, p_MPa, h, u, s, cp, w;
  };
  constexpr std::array<Case, 3> kTable33 = {{
      {650.0, 500.0, 0.255837018e2, 0.186343019e4, 0.181226279e4, 0.405427273e1, 0.138935717e2,
       0.502005554e3},
      {650.0, 200.0, 0.222930643e2, 0.237512401e4, 0.226365868e4, 0.485438792e1, 0.446579342e2,
       0.383444594e3},
      {750.0, 500.0, 0.783095639e2, 0.225868845e4, 0.210206932e4, 0.446971906e1, 0.634165359e1,
       0.760696041e3},
  }};
  for (const Case& c : kTable33) {
    SCOPED_TRACE(testing::Message() << "T=" << c.T << " rho=" << c.rho);
    const if97::State st = if97::region3(c.rho, c.T);
    expect_printed(st.p / 1e6, c.p_MPa, "p");
    expect_printed(st.h / 1e3, c.h, "h");
    expect_printed(st.u / 1e3, c.u, "u");
    expect_printed(st.s / 1e3, c.s, "s");
    expect_printed(st.cp / 1e3, c.cp, "cp");
    expect_printed(st.w, c.w, "w");
    EXPECT_EQ(st.flags, if97::kFlagOk);
    EXPECT_EQ(st.region, Region::r3);
  }
}

// Tables 35 and 36 (region 4) and the check values of the B23 equations (section 4).
TEST(If97Verification, SaturationAndB23) {
  constexpr std::array<std::array<double, 2>, 3> kTable35 = {
      {{300.0, 0.353658941e-2}, {500.0, 0.263889776e1}, {600.0, 0.123443146e2}}};
  for (const auto& [T, p_MPa] : kTable35) {
    SCOPED_TRACE(testing::Message() << "T=" << T);
    expect_printed(if97::psat(T) / 1e6, p_MPa, "psat");
    expect_printed(if97::psat_dT(T).p / 1e6, p_MPa, "psat_dT.p");
  }
  constexpr std::array<std::array<double, 2>, 3> kTable36 = {
      {{0.1, 0.372755919e3}, {1.0, 0.453035632e3}, {10.0, 0.584149488e3}}};
  for (const auto& [p_MPa, T] : kTable36) {
    SCOPED_TRACE(testing::Message() << "p=" << p_MPa << " MPa");
    expect_printed(if97::tsat(p_MPa * 1e6), T, "tsat");
  }
  expect_printed(if97::b23_p(0.62315e3) / 1e6, 0.165291643e2, "b23_p");
  expect_printed(if97::b23_T(0.165291643e2 * 1e6), 0.623150000e3, "b23_T");
}

// ------------------------------------------------------------------ reference table
struct RefRow {
  std::string kind;
  std::vector<double> x;
};

std::vector<RefRow> load_reference() {
  std::vector<RefRow> rows;
  std::ifstream in(std::string(MORV_TEST_DATA_DIR) + "/if97_reference.tsv");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    RefRow r;
    std::size_t pos = line.find('\t');
    r.kind = line.substr(0, pos);
    while (pos != std::string::npos) {
      const std::size_t start = pos + 1;
      pos = line.find('\t', start);
      const std::size_t end = pos == std::string::npos ? line.size() : pos;
      double v = 0.0;
      const auto res = std::from_chars(line.data() + start, line.data() + end, v);
      EXPECT_EQ(res.ec, std::errc()) << line;
      r.x.push_back(v);
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

const std::vector<RefRow>& reference() {
  static const std::vector<RefRow> rows = load_reference();
  return rows;
}

constexpr double kRel = 1e-9;
constexpr double kAbsH = 1e-6;  // J/kg: where h passes through zero near the triple point
constexpr double kAbsS = 1e-9;  // J/(kg K)

void expect_props(const if97::State& st, const RefRow& r, std::size_t first) {
  // rho v h s cp starting at r.x[first]
  expect_rel(st.rho, r.x[first], kRel, 0.0, "rho");
  expect_rel(st.v, r.x[first + 1], kRel, 0.0, "v");
  expect_rel(st.h, r.x[first + 2], kRel, kAbsH, "h");
  expect_rel(st.s, r.x[first + 3], kRel, kAbsS, "s");
  expect_rel(st.cp, r.x[first + 4], kRel, 0.0, "cp");
}

TEST(If97Reference, TableIsComplete) {
  const auto& rows = reference();
  ASSERT_FALSE(rows.empty()) << "tests/data/if97_reference.tsv not found or empty";
  std::size_t r1 = 0, r2 = 0, r3 = 0, r3f = 0;
  for (const RefRow& r : rows) {
    r1 += r.kind == "r1";
    r2 += r.kind == "r2";
    r3 += r.kind == "r3";
    r3f += r.kind == "r3f";
  }
  EXPECT_GT(r1, 100u);
  EXPECT_GT(r2, 100u);
  EXPECT_GT(r3, 30u);
  EXPECT_GT(r3f, 50u);
}

// Stable states: the selected region and its properties.
TEST(If97Reference, StableStates) {
  for (const RefRow& r : reference()) {
    if (r.kind != "r1" && r.kind != "r2" && r.kind != "r3") continue;
    const double T = r.x[0], p = r.x[1];
    SCOPED_TRACE(testing::Message() << r.kind << " T=" << T << " p=" << p);
    const Region want = r.kind == "r1" ? Region::r1 : r.kind == "r2" ? Region::r2 : Region::r3;
    EXPECT_EQ(if97::region_tp(T, p), want);
    const bool vapour =
        want == Region::r2 || (want == Region::r3 && T < if97::kTc && p < if97::psat(T));
    const if97::State st = if97::state(T, p, vapour ? Phase::vapour : Phase::liquid);
    EXPECT_EQ(st.region, want);
    EXPECT_EQ(st.flags, if97::kFlagOk);
    expect_props(st, r, 2);
  }
}

// Metastable states: region 1 for superheated liquid, region 2 for subcooled vapour.
TEST(If97Reference, MetastableExtensions) {
  for (const RefRow& r : reference()) {
    const bool liquid = r.kind == "r1x";
    if (!liquid && r.kind != "r2x") continue;
    const double T = r.x[0], p = r.x[1];
    SCOPED_TRACE(testing::Message() << r.kind << " T=" << T << " p=" << p);
    const if97::State st = if97::state(T, p, liquid ? Phase::liquid : Phase::vapour);
    EXPECT_EQ(st.region, liquid ? Region::r1 : Region::r2);
    EXPECT_EQ(st.flags, if97::kFlagMetastable);
    expect_props(st, r, 2);
  }
}

TEST(If97Reference, Region2BelowTheTriplePointPressure) {
  for (const RefRow& r : reference()) {
    if (r.kind != "r2low") continue;
    SCOPED_TRACE(testing::Message() << "T=" << r.x[0] << " p=" << r.x[1]);
    expect_props(if97::region2(r.x[0], r.x[1]), r, 2);
  }
}

// Region 3 forward at (rho, T); then back from (T, p) where the isotherm rises.
TEST(If97Reference, Region3) {
  for (const RefRow& r : reference()) {
    if (r.kind != "r3f") continue;
    const double rho = r.x[0], T = r.x[1], p = r.x[2];
    SCOPED_TRACE(testing::Message() << "rho=" << rho << " T=" << T);
    const if97::State st = if97::region3(rho, T);
    expect_rel(st.p, p, kRel, 0.0, "p");
    expect_rel(st.v, r.x[3], kRel, 0.0, "v");
    expect_rel(st.h, r.x[4], kRel, 0.0, "h");
    expect_rel(st.s, r.x[5], kRel, 0.0, "s");
    // cp diverges at the critical point, where it is the quotient of two roundings.
    if (std::fabs(r.x[6]) < 1e8) expect_rel(st.cp, r.x[6], kRel, 0.0, "cp");
    const double dp = if97::region3(rho * (1 + 1e-6), T).p - if97::region3(rho * (1 - 1e-6), T).p;
    if (!(dp > 0.0)) continue;  // unstable part of the loop: no branch holds it
    if (p > if97::kPMax) continue;  // outside the pressure range
    const Phase branch = rho > if97::kRhoc ? Phase::liquid : Phase::vapour;
    const if97::State back = if97::region3_tp(T, p, branch);
    EXPECT_EQ(back.flags, if97::kFlagOk);
    // rho from p is ill-conditioned near the critical point: allow for the slope.
    const double cond = p / (dp / 2e-6);  // p / (rho dp/drho)
    expect_rel(back.rho, rho, kRel * std::max(1.0, cond), 0.0, "rho(T, p)");
    expect_rel(back.h, r.x[4], kRel * std::max(1.0, cond), 0.0, "h(T, p)");
  }
}

TEST(If97Reference, IdealGasPart) {
  for (const RefRow& r : reference()) {
    if (r.kind != "ideal") continue;
    const double T = r.x[0], p = r.x[1];
    SCOPED_TRACE(testing::Message() << "T=" << T << " p=" << p);
    const if97::IdealGas ig = if97::ideal_gas(T, p);
    expect_rel(ig.h, r.x[2], kRel, 0.0, "h_o");
    expect_rel(ig.s, r.x[3], kRel, 0.0, "s_o");
    expect_rel(ig.cp, r.x[4], kRel, 0.0, "cp_o");
    EXPECT_EQ(if97::ideal_gas_h(T), ig.h);
  }
}

TEST(If97Reference, LinesAndBoundary) {
  std::size_t n = 0;
  for (const RefRow& r : reference()) {
    SCOPED_TRACE(testing::Message() << r.kind << " " << r.x[0]);
    if (r.kind == "psat") {
      expect_rel(if97::psat(r.x[0]), r.x[1], kRel, 0.0, "psat");
      expect_rel(if97::psat_dT(r.x[0]).p, r.x[1], kRel, 0.0, "psat_dT.p");
    } else if (r.kind == "tsat") {
      expect_rel(if97::tsat(r.x[0]), r.x[1], kRel, 0.0, "tsat");
    } else if (r.kind == "b23p") {
      expect_rel(if97::b23_p(r.x[0]), r.x[1], kRel, 0.0, "b23_p");
    } else if (r.kind == "b23t") {
      expect_rel(if97::b23_T(r.x[0]), r.x[1], kRel, 0.0, "b23_T");
    } else {
      continue;
    }
    ++n;
  }
  EXPECT_GT(n, 50u);
}

// Column sums of the coefficient tables against the independent transcription. Each n
// enters with its 14 printed digits as an integer, so an edited digit of the smallest
// coefficient shows as surely as one of the largest; the position-weighted sum catches
// two exchanged rows.
std::int64_t mantissa_digits(double x) {
  const double a = std::fabs(x);
  int e = static_cast<int>(std::floor(std::log10(a))) + 1;
  if (a / std::pow(10.0, e) >= 1.0) ++e;
  if (a / std::pow(10.0, e) < 0.1) --e;
  const auto d = static_cast<std::int64_t>(std::llround(a / std::pow(10.0, e) * 1e14));
  return x > 0 ? d : -d;
}

template <class Table>
void expect_colsum(const Table& t, const RefRow& r) {
  std::int64_t si = 0, sj = 0, sd = 0;
  double skm = 0.0;
  double k = 1.0;
  for (const auto& row : t) {
    if constexpr (requires { row.I; }) si += row.I;
    sj += row.J;
    const std::int64_t d = mantissa_digits(row.n);
    sd += d;
    skm += k * (static_cast<double>(d) / 1e14);
    k += 1.0;
  }
  EXPECT_EQ(static_cast<double>(t.size()), r.x[1]);
  EXPECT_EQ(static_cast<double>(si), r.x[2]);
  EXPECT_EQ(static_cast<double>(sj), r.x[3]);
  EXPECT_EQ(static_cast<double>(sd), r.x[4]);
  EXPECT_NEAR(skm, r.x[5], 1e-12);
}

TEST(If97Reference, CoefficientColumnSums) {
  namespace c = if97::coefficients;
  std::size_t n = 0;
  for (const RefRow& r : reference()) {
    if (r.kind != "colsum") continue;
    SCOPED_TRACE(testing::Message() << "table " << r.x[0]);
    switch (static_cast<int>(r.x[0])) {
      case 1: expect_colsum(c::kRegion1, r); break;
      case 2: expect_colsum(c::kRegion2Ideal, r); break;
      case 3: expect_colsum(c::kRegion2Residual, r); break;
      case 4: expect_colsum(c::kRegion3, r); break;
      default: ADD_FAILURE() << "unknown table";
    }
    ++n;
  }
  EXPECT_EQ(n, 4u);
}

// ------------------------------------------------------------------ identities
// The h-only and h+s routines sum the same terms with other weights: they must agree
// with the full evaluation to rounding.
TEST(If97Identities, FastVariantsMatchTheFullState) {
  for (double T = 273.15; T <= 1073.15; T += 40.0) {
    for (double p : {1.0, 611.0, 1e5, 3e6, 2e7, 1e8}) {
      SCOPED_TRACE(testing::Message() << "T=" << T << " p=" << p);
      const if97::State s1 = if97::region1(T, p);
      const if97::HS hs1 = if97::region1_hs(T, p);
      expect_rel(if97::region1_h(T, p), s1.h, 1e-13, 1e-9, "region1_h");
      expect_rel(hs1.h, s1.h, 1e-13, 1e-9, "region1_hs.h");
      expect_rel(hs1.s, s1.s, 1e-13, 1e-12, "region1_hs.s");
      const if97::State s2 = if97::region2(T, p);
      const if97::HS hs2 = if97::region2_hs(T, p);
      expect_rel(if97::region2_h(T, p), s2.h, 1e-13, 1e-9, "region2_h");
      expect_rel(hs2.h, s2.h, 1e-13, 1e-9, "region2_hs.h");
      expect_rel(hs2.s, s2.s, 1e-13, 1e-12, "region2_hs.s");
    }
  }
}

// cp is (dh/dT) at constant p and cp/T is (ds/dT) at constant p, in every region; and
// dpsat/dT is the derivative of psat. Central differences, step 1e-3 K.
TEST(If97Identities, TemperatureDerivatives) {
  struct Case {
    double T, p;
    Phase phase;
  };
  constexpr std::array<Case, 9> kCases = {{{300.0, 3e6, Phase::liquid},
                                           {500.0, 50e6, Phase::liquid},
                                           {600.0, 5e6, Phase::liquid},  // metastable
                                           {400.0, 1e5, Phase::vapour},
                                           {700.0, 30e6, Phase::vapour},
                                           {1000.0, 1e8, Phase::vapour},
                                           {640.0, 30e6, Phase::liquid},  // region 3
                                           {645.0, 20e6, Phase::vapour},  // region 3 vapour
                                           {700.0, 60e6, Phase::liquid}}};
  constexpr double dT = 1e-3;
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "T=" << c.T << " p=" << c.p);
    const if97::State st = if97::state(c.T, c.p, c.phase);
    const if97::State hi = if97::state(c.T + dT, c.p, c.phase);
    const if97::State lo = if97::state(c.T - dT, c.p, c.phase);
    ASSERT_EQ(hi.region, st.region);
    ASSERT_EQ(lo.region, st.region);
    expect_rel((hi.h - lo.h) / (2 * dT), st.cp, 1e-6, 0.0, "dh/dT");
    expect_rel((hi.s - lo.s) / (2 * dT) * c.T, st.cp, 1e-6, 0.0, "T ds/dT");
  }
  for (double T = 273.15 + dT; T < if97::kTc - dT; T += 25.0) {
    SCOPED_TRACE(testing::Message() << "T=" << T);
    const double num = (if97::psat(T + dT) - if97::psat(T - dT)) / (2 * dT);
    expect_rel(if97::psat_dT(T).dpdT, num, 1e-7, 0.0, "dpsat/dT");
  }
  for (double T : {300.0, 600.0, 1000.0}) {
    const double num = (if97::ideal_gas_h(T + dT) - if97::ideal_gas_h(T - dT)) / (2 * dT);
    expect_rel(if97::ideal_gas(T, 1e5).cp, num, 1e-7, 0.0, "dh_o/dT");
  }
}

// The ideal-gas part is the limit of region 2 at vanishing pressure: departures formed
// with it are proportional to p there (second virial coefficient), so ten times the
// pressure gives ten times the departure, and v p / (R T) tends to 1.
TEST(If97Identities, DeparturesVanishAtLowPressure) {
  for (double T : {300.0, 500.0, 800.0, 1073.15}) {
    SCOPED_TRACE(testing::Message() << "T=" << T);
    const double p1 = 0.1, p2 = 1.0;
    const if97::State a = if97::region2(T, p1), b = if97::region2(T, p2);
    const if97::IdealGas ia = if97::ideal_gas(T, p1), ib = if97::ideal_gas(T, p2);
    expect_rel((b.h - ib.h) / (a.h - ia.h), 10.0, 1e-4, 0.0, "h departure");
    expect_rel((b.s - ib.s) / (a.s - ia.s), 10.0, 1e-4, 0.0, "s departure");
    expect_rel((b.cp - ib.cp) / (a.cp - ia.cp), 10.0, 1e-4, 0.0, "cp departure");
    const double za = a.v * p1 / (if97::kR * T) - 1.0, zb = b.v * p2 / (if97::kR * T) - 1.0;
    expect_rel(zb / za, 10.0, 1e-4, 0.0, "Z - 1");
  }
}

TEST(If97Identities, SaturationLinesAreInverse) {
  for (double T = 273.15; T <= if97::kTc; T += 7.5) {
    SCOPED_TRACE(testing::Message() << "T=" << T);
    expect_rel(if97::tsat(if97::psat(T)), T, 1e-9, 0.0, "tsat(psat(T))");
  }
  for (double T = if97::kT13; T <= if97::kT3Max; T += 20.0) {
    expect_rel(if97::b23_T(if97::b23_p(T)), T, 1e-12, 0.0, "b23_T(b23_p(T))");
  }
}

// ------------------------------------------------------------------ region selection
TEST(If97Selection, StableRegion) {
  struct Case {
    double T, p;
    Region want;
  };
  const double ps500 = if97::psat(500.0);
  const double pb700 = if97::b23_p(700.0);
  const std::array<Case, 12> kCases = {{
      {300.0, 3e6, Region::r1},
      {300.0, 3.5e3, Region::r2},
      {500.0, ps500, Region::r1},  // on the saturation line: liquid
      {500.0, ps500 * (1 - 1e-12), Region::r2},
      {623.15, 20e6, Region::r1},
      {623.15, 10e6, Region::r2},
      {623.16, 20e6, Region::r3},
      {700.0, pb700, Region::r2},  // on the B23 line: region 2
      {700.0, pb700 * (1 + 1e-12), Region::r3},
      {850.0, 100e6, Region::r3},
      {863.16, 100e6, Region::r2},
      {1073.15, 1e8, Region::r2},
  }};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "T=" << c.T << " p=" << c.p);
    EXPECT_EQ(if97::region_tp(c.T, c.p), c.want);
  }
}

TEST(If97Selection, PhaseRequests) {
  struct Case {
    double T, p;
    Phase phase;
    Region region;
    if97::Flags flags;
  };
  constexpr if97::Flags M = if97::kFlagMetastable;
  constexpr if97::Flags N = if97::kFlagNoRoot;
  constexpr std::array<Case, 14> kCases = {{
      {300.0, 1e5, Phase::liquid, Region::r1, 0},
      {300.0, 1e5, Phase::vapour, Region::r2, M},
      {400.0, 1e5, Phase::liquid, Region::r1, M},  // psat(400 K) = 0.246 MPa
      {400.0, 1e5, Phase::vapour, Region::r2, 0},
      {620.0, 50e6, Phase::vapour, Region::r2, M},
      {640.0, 30e6, Phase::liquid, Region::r3, 0},
      {640.0, 20.4e6, Phase::vapour, Region::r3, M},  // above psat, below the spinodal
      {640.0, 20.0e6, Phase::liquid, Region::r3, M},  // below psat, above the spinodal
      {640.0, 19.0e6, Phase::vapour, Region::r3, 0},
      {640.0, 25.0e6, Phase::vapour, Region::r3, M | N},  // beyond the vapour spinodal
      {640.0, 15.0e6, Phase::liquid, Region::r3, M | N},  // region 2 stable, no liquid
      {640.0, 15.0e6, Phase::vapour, Region::r2, 0},
      {700.0, 30e6, Phase::liquid, Region::r2, 0},  // supercritical: request ignored
      {650.0, 30e6, Phase::vapour, Region::r3, 0},
  }};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "T=" << c.T << " p=" << c.p << " phase="
                                    << (c.phase == Phase::liquid ? "liquid" : "vapour"));
    const if97::Choice ch = if97::select(c.T, c.p, c.phase);
    EXPECT_EQ(ch.region, c.region);
    EXPECT_EQ(ch.flags, c.flags & ~N);
    const if97::State st = if97::state(c.T, c.p, c.phase);
    EXPECT_EQ(st.region, c.region);
    EXPECT_EQ(st.flags, c.flags);
    if (st.region == Region::r3 && c.T < if97::kTc) {
      // The branch asked for: dense for liquid, light for vapour.
      EXPECT_EQ(st.rho > if97::kRhoc, c.phase == Phase::liquid);
      if ((c.flags & N) == 0) expect_rel(st.p, c.p, 1e-12, 0.0, "p");
    }
  }
}

// Region 3 at given (T, p) returns the extreme root of its branch: over the liquid
// branch's interval no density above the answer reaches p, over the vapour branch's no
// density below it; where flagged kFlagNoRoot no density of the interval reaches p.
TEST(If97Selection, Region3BranchIsTheExtremeRoot) {
  constexpr int kScan = 400;
  for (double T : {623.5, 630.0, 638.0, 643.0, 646.0, 647.0, 660.0, 760.0}) {
    for (double p : {5e6, 16e6, 18e6, 19.5e6, 20.5e6, 21.5e6, 22.05e6, 24e6, 40e6, 100e6}) {
      for (Phase ph : {Phase::liquid, Phase::vapour}) {
        SCOPED_TRACE(testing::Message() << "T=" << T << " p=" << p << " phase="
                                        << (ph == Phase::liquid ? "liquid" : "vapour"));
        const if97::State st = if97::region3_tp(T, p, ph);
        const bool liquid = ph == Phase::liquid || T >= if97::kTc;
        const double lo = T >= if97::kTc || ph == Phase::vapour ? if97::kRho3Min : if97::kRhoc;
        const double hi = T < if97::kTc && ph == Phase::vapour ? if97::kRhoc : if97::kRho3Max;
        const bool none = (st.flags & if97::kFlagNoRoot) != 0;
        if (!none) expect_rel(st.p, p, 1e-12, 0.0, "p at the root");
        for (int i = 0; i <= kScan; ++i) {
          const double rho = lo + (hi - lo) * i / kScan;
          const bool beyond = none || (liquid ? rho > st.rho * (1 + 1e-9) : rho < st.rho * (1 - 1e-9));
          if (!beyond) continue;
          const double pr = if97::region3(rho, T).p;
          // On the far side of the answer the isotherm stays on one side of p.
          if (liquid) {
            EXPECT_GT(pr, p) << "rho=" << rho;
          } else {
            EXPECT_LT(pr, p) << "rho=" << rho;
          }
          if (::testing::Test::HasFailure()) return;
        }
      }
    }
  }
}

// ------------------------------------------------------------------ out of range
TEST(If97Range, ClampingIsFlaggedAndDefined) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double T, p;
    double T_used, p_used;
    if97::Flags flags;
  };
  const std::array<Case, 8> kCases = {{
      {200.0, 1e5, if97::kTMin, 1e5, if97::kFlagTClamped},
      {2000.0, 1e5, if97::kTMax, 1e5, if97::kFlagTClamped},
      {-inf, 1e5, if97::kTMin, 1e5, if97::kFlagTClamped},
      {nan, 1e5, if97::kTMin, 1e5, if97::kFlagNaN},
      {500.0, 0.0, 500.0, if97::kPMin, if97::kFlagPClamped},
      {500.0, -1e5, 500.0, if97::kPMin, if97::kFlagPClamped},
      {500.0, inf, 500.0, if97::kPMax, if97::kFlagPClamped},
      {500.0, nan, 500.0, if97::kPMin, if97::kFlagNaN},
  }};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "T=" << c.T << " p=" << c.p);
    FpTrapsOff guard(std::isnan(c.T) || std::isnan(c.p));  // not a number on purpose
    EXPECT_EQ(if97::check_tp(c.T, c.p), c.flags);
    const if97::State st = if97::region2(c.T, c.p);
    const if97::State ref = if97::region2(c.T_used, c.p_used);
    EXPECT_EQ(st.T, c.T_used);
    EXPECT_EQ(st.p, c.p_used);
    EXPECT_EQ(st.h, ref.h);
    EXPECT_EQ(st.flags, c.flags);
    EXPECT_EQ(if97::region1_h(c.T, c.p), if97::region1_h(c.T_used, c.p_used));
    EXPECT_EQ(if97::state(c.T, c.p, Phase::vapour).flags & c.flags, c.flags);
  }
  EXPECT_EQ(if97::psat(1000.0), if97::psat(if97::kTc));
  EXPECT_EQ(if97::tsat(1e9), if97::tsat(if97::kPc));
  EXPECT_EQ(if97::region3(-5.0, 650.0).flags, if97::kFlagRhoClamped);
  {
    FpTrapsOff guard;  // a density not a number on purpose
    EXPECT_EQ(if97::region3(nan, 650.0).flags, if97::kFlagNaN);
  }
  EXPECT_EQ(if97::region3_tp(300.0, 20e6, Phase::liquid).T, if97::kT13);
}

// Every routine gives finite numbers for any double, and over the whole range for both
// phase requests (far extrapolations included).
TEST(If97Range, AlwaysFinite) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double den = std::numeric_limits<double>::denorm_min();
  const std::array<double, 10> odd = {nan, inf, -inf, 0.0, -0.0, -1.0, den, 1e-300, 1e300, 1e5};
  std::vector<std::array<double, 2>> points;
  for (double a : odd) {
    for (double b : odd) points.push_back({a, b});
    points.push_back({a, 650.0});
    points.push_back({650.0, a});
  }
  for (double T = 273.15; T <= 1073.15; T += 12.5) {
    for (double lp = 0.0; lp <= 8.0; lp += 0.25) points.push_back({T, std::pow(10.0, lp)});
  }
  const auto finite_state = [](const if97::State& s) {
    return std::isfinite(s.T) && std::isfinite(s.p) && std::isfinite(s.rho) &&
           std::isfinite(s.v) && std::isfinite(s.h) && std::isfinite(s.u) &&
           std::isfinite(s.s) && std::isfinite(s.cp) && std::isfinite(s.cv) &&
           std::isfinite(s.w);
  };
  for (const auto& [T, p] : points) {
    SCOPED_TRACE(testing::Message() << "T=" << T << " p=" << p);
    FpTrapsOff guard(std::isnan(T) || std::isnan(p));  // not a number on purpose
    ASSERT_TRUE(finite_state(if97::region1(T, p)));
    ASSERT_TRUE(finite_state(if97::region2(T, p)));
    ASSERT_TRUE(finite_state(if97::region3(T, p)));  // (rho, T) = (T, p) as odd pairs
    ASSERT_TRUE(finite_state(if97::region3_tp(T, p, Phase::liquid)));
    ASSERT_TRUE(finite_state(if97::region3_tp(T, p, Phase::vapour)));
    ASSERT_TRUE(finite_state(if97::state(T, p, Phase::liquid)));
    ASSERT_TRUE(finite_state(if97::state(T, p, Phase::vapour)));
    const if97::HS a = if97::region1_hs(T, p), b = if97::region2_hs(T, p);
    const if97::IdealGas ig = if97::ideal_gas(T, p);
    const if97::Psat ps = if97::psat_dT(T);
    for (double x : {if97::region1_h(T, p), if97::region2_h(T, p), a.h, a.s, b.h, b.s, ig.h,
                     ig.s, ig.cp, if97::ideal_gas_h(T), if97::psat(T), ps.p, ps.dpdT,
                     if97::tsat(p), if97::b23_p(T), if97::b23_T(p)}) {
      ASSERT_TRUE(std::isfinite(x));
    }
  }
}

}  // namespace
