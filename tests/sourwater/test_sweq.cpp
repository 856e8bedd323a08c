// API sour-water equilibrium MORV_SWEQ: options, recognition by formula, messages, the
// pH iteration, the equilibrium-constant and Henry's-constant branches, the records and
// what carries over between calls, physical sanity against published Henry's constants,
// and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/morvanel.h"
#include "sourwater/sweq.h"

namespace morv::test {
namespace {

constexpr double kAtm = 101325.0;
constexpr double kSentinel = -77.0;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Global component numbers of the formula area laid out by the fixture.
enum : morv_int { NH3 = 1, CO2 = 2, H2S = 3, H2O = 4, CH4 = 5, H2S_AGAIN = 6, H2O_FIFTH = 7 };

// Writes the formula area of the shared store: KVR_IPOFF4(1) is the base offset, and
// formula word w of global component k is KVR_PLEX(KVR_IPOFF4(1) + 3(k-1) + w). Each entry
// gives the 8 bytes of the first word (blank-filled); words 2 and 3 are blank.
void lay_out_formulas(const std::vector<std::string>& first_words) {
  const auto words = static_cast<std::int64_t>(3 * first_words.size());
  const std::int64_t base = engine::store_define(9001, words, false);
  ASSERT_GT(base, 0);
  KVR_IPOFF4[0] = base;
  for (std::size_t k = 1; k <= first_words.size(); ++k) {
    for (int w = 1; w <= 3; ++w) std::memset(KVR_PLEX[base + 3 * (k - 1) + w - 1].c, ' ', 8);
    const std::string& f = first_words[k - 1];
    std::memcpy(KVR_PLEX[base + 3 * (k - 1)].c, f.data(), std::min<std::size_t>(8, f.size()));
  }
}

double* words(morv_sweq1_record& r) { return reinterpret_cast<double*>(&r); }
double word_of(const morv_sweq1_record& r, int k) {  // word k, 1-based, read by offset
  double v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&r) + 8 * (k - 1), 8);
  return v;
}
void fill_pattern(morv_sweq1_record& r) {
  for (int k = 1; k <= 66; ++k) words(r)[k - 1] = 1000.0 + k;
}
bool all_finite(const morv_sweq1_record& r) {
  for (int k = 1; k <= 66; ++k)
    if (!std::isfinite(word_of(r, k))) return false;
  return true;
}

class SourWater : public Host {
 protected:
  void SetUp() override {
    Host::SetUp();
    // As at load: both records zero.
    std::memset(&MORV_SWEQ1, 0, sizeof MORV_SWEQ1);
    std::memset(&MORV_SWEQ2, 0, sizeof MORV_SWEQ2);
    lay_out_formulas({"H3N", "CO2", "H2S", "H2O", "CH4", "H2S", std::string("H2O X", 5)});
  }

  // Calls MORV_SWEQ at t_c (deg C) and p (Pa) with every LNK entry at the sentinel;
  // checks that nothing is written past position N.
  static std::vector<double> sweq(double t_c, std::vector<double> x, std::vector<morv_int> idx,
                                  morv_int kopt = 0, double p = kAtm, morv_int kdiag = 4) {
    const auto n = static_cast<morv_int>(idx.size());
    std::vector<double> lnk(idx.size(), kSentinel);
    lnk.push_back(kSentinel);  // guard
    const double t = t_c + 273.15;
    const double unused = 0.0;
    MORV_SWEQ(&t, &p, x.data(), &n, idx.data(), &kopt, &kdiag, &unused, lnk.data());
    EXPECT_EQ(lnk.back(), kSentinel) << "written past N";
    lnk.pop_back();
    return lnk;
  }
  // K-value of the first list position, fresh record.
  static double k_first(double t_c, std::vector<double> x, std::vector<morv_int> idx) {
    std::memset(&MORV_SWEQ1, 0, sizeof MORV_SWEQ1);
    return std::exp(sweq(t_c, std::move(x), std::move(idx))[0]);
  }
};

using Pairs = std::vector<std::pair<std::int64_t, std::int64_t>>;

// ------------------------------------------------------------------ the records
TEST_F(SourWater, RecordFieldsLieAtTheirWords) {
  struct Field {
    double morv_sweq1_record::*m;
    int word;
  };
  using R = morv_sweq1_record;
  const Field fields[] = {
      {&R::TCEL, 1},    {&R::TKEL, 2},    {&R::TRAN, 3},    {&R::PSIA, 4},    {&R::PCALC, 5},
      {&R::WA, 6},      {&R::WC, 7},      {&R::WS, 8},      {&R::WW, 9},      {&R::CA, 10},
      {&R::CC, 11},     {&R::CS, 12},     {&R::FNH3, 13},   {&R::FCO2, 14},   {&R::FH2S, 15},
      {&R::YA, 16},     {&R::YC, 17},     {&R::YS, 18},     {&R::YW, 19},     {&R::MWA, 20},
      {&R::MWC, 21},    {&R::MWS, 22},    {&R::MWW, 23},    {&R::PHSET, 24},  {&R::PH, 25},
      {&R::QSCALE, 26}, {&R::QRES, 27},   {&R::WORD28, 28}, {&R::WORD29, 29}, {&R::WORD30, 30},
      {&R::CHCO3, 31},  {&R::CCO3, 32},   {&R::CHS, 33},    {&R::CNH4, 34},   {&R::COH, 35},
      {&R::CHION, 36},  {&R::CSUL, 37},   {&R::CCARB, 38},  {&R::K1H2S, 39},  {&R::K1CO2I, 40},
      {&R::K1CO2, 41},  {&R::K2CO2, 42},  {&R::KNH4, 43},   {&R::KW, 44},     {&R::KCARB, 45},
      {&R::K2H2S, 46},  {&R::KACID, 47},  {&R::WORD48, 48}, {&R::XION, 49},   {&R::HNH3, 50},
      {&R::HCO2, 51},   {&R::HH2S, 52},   {&R::PWSAT, 53},  {&R::SUMCO2, 54}, {&R::RHO, 55},
      {&R::WSA, 56},    {&R::WCAU, 57},   {&R::CSA, 58},    {&R::CCAU, 59},   {&R::CACN, 60},
      {&R::MWSA, 61},   {&R::MWCAU, 62},  {&R::WORD63, 63}, {&R::TNM, 64},    {&R::HPREV, 65},
      {&R::QPREV, 66}};
  ASSERT_EQ(std::size(fields), 66u);
  EXPECT_EQ(sizeof MORV_SWEQ1, 528u);
  EXPECT_EQ(sizeof MORV_SWEQ2, 16u);
  for (const Field& f : fields) {
    SCOPED_TRACE(f.word);
    std::memset(&MORV_SWEQ1, 0, sizeof MORV_SWEQ1);
    MORV_SWEQ1.*f.m = 0.25 + f.word;
    for (int k = 1; k <= 66; ++k) EXPECT_EQ(word_of(MORV_SWEQ1, k), k == f.word ? 0.25 + f.word : 0.0);
  }
  MORV_SWEQ2.NOWAT = 5;
  MORV_SWEQ2.MODE = 6;
  std::int64_t w[2];
  std::memcpy(w, &MORV_SWEQ2, 16);
  EXPECT_EQ(w[0], 5);
  EXPECT_EQ(w[1], 6);
}

TEST_F(SourWater, EveryCallStoresTheFixedWords) {
  fill_pattern(MORV_SWEQ1);
  MORV_SWEQ1.FCO2 = MORV_SWEQ1.CCO3 = 0.0;  // as at load: the two starting values
  MORV_SWEQ2.MODE = 7;
  sweq(60.0, {0.01, 0.005, 0.005, 0.98}, {NH3, CO2, H2S, H2O}, 0, 2.0e5);
  const morv_sweq1_record& s = MORV_SWEQ1;
  EXPECT_EQ(s.MWA, 17.03);
  EXPECT_EQ(s.MWC, 44.01);
  EXPECT_EQ(s.MWS, 34.08);
  EXPECT_EQ(s.MWW, 18.02);
  EXPECT_EQ(s.MWSA, 60.05);
  EXPECT_EQ(s.MWCAU, 56.1);
  EXPECT_EQ(s.RHO, 1.0);
  EXPECT_EQ(s.PHSET, -7.0);
  EXPECT_EQ(s.WORD28, 1.0);
  EXPECT_EQ(s.WORD29, 0.0);
  EXPECT_EQ(s.WORD30, 14.0);
  EXPECT_EQ(s.WORD48, 1.0);
  EXPECT_EQ(s.KACID, 1.2622873911925919e-05);
  EXPECT_EQ(s.WSA, 0.0);
  EXPECT_EQ(s.WCAU, 0.0);
  EXPECT_EQ(s.CSA, 0.0);
  EXPECT_EQ(s.CCAU, 0.0);
  EXPECT_EQ(s.CACN, 0.0);
  EXPECT_EQ(s.WORD63, 1063.0);  // never written
  EXPECT_EQ(MORV_SWEQ2.MODE, 1);
  EXPECT_EQ(MORV_SWEQ2.NOWAT, 0);
  EXPECT_NEAR(s.TCEL, 60.0, 1e-12);
  EXPECT_NEAR(s.TRAN, 1.8 * 333.15, 1e-9);
  EXPECT_EQ(s.TKEL, s.TRAN / 1.8);
  EXPECT_NEAR(s.PSIA, 2.0e5 / 6894.76, 1e-12);
  // Charge balance solved; liquid and vapour weight percentages add up to 100.
  EXPECT_LE(std::fabs(s.QRES / s.QSCALE), 1e-3);
  EXPECT_NEAR(s.WA + s.WC + s.WS + s.WW, 100.0, 1e-9);
  EXPECT_NEAR(s.YA + s.YC + s.YS + s.YW, 100.0, 1e-9);
}

// ------------------------------------------------------------------ options
TEST_F(SourWater, PositiveOptionWithOneComponentChangesNothing) {
  fill_pattern(MORV_SWEQ1);
  MORV_SWEQ2.NOWAT = 3;
  MORV_SWEQ2.MODE = 4;
  const morv_sweq1_record before = MORV_SWEQ1;
  for (morv_int kopt : {1, 5, 11}) {
    EXPECT_EQ(sweq(25.0, {1.0}, {H2O}, kopt), std::vector<double>{kSentinel});
    EXPECT_EQ(std::memcmp(&before, &MORV_SWEQ1, sizeof before), 0);
    EXPECT_EQ(MORV_SWEQ2.NOWAT, 3);
    EXPECT_EQ(MORV_SWEQ2.MODE, 4);
  }
  EXPECT_TRUE(engine::log().gates.empty());
}

TEST_F(SourWater, HydrocarbonsOnlyGiveZerosAndTheFirstMessage) {
  fill_pattern(MORV_SWEQ1);
  const morv_sweq1_record before = MORV_SWEQ1;
  EXPECT_EQ(sweq(25.0, {0.6, 0.4}, {CH4, CH4}, 0), (std::vector<double>{0.0, 0.0}));
  const auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0], (std::vector<std::string>{
                      line80("      THE APISOUR OPTION SET IS APPLICABLE TO CO2, H2S, NH3 AND H2O ONLY."),
                      line80("      THESE COMPONENTS ARE NOT PRESENT FOR THIS CALCULATION."),
                      line80("      K-VALUES OF THE COMPONENTS PRESENT HAVE BEEN SET TO 1.0")}));
  EXPECT_EQ(asked(), (Pairs{{2, 1}}));
  EXPECT_EQ(engine::log().gates[0].tag, "SWEQ            ");
  EXPECT_EQ(engine::log().gates[0].kind, 2);
  // The control word is that of KVR_GLOBAL, not of KVR_PPRIV.
  engine::clear_log();
  KVR_GLOBAL[7].i = 4711;
  KVR_PPRIV[7].i = 17;
  sweq(25.0, {0.6, 0.4}, {CH4, CH4}, 0);
  ASSERT_EQ(engine::log().gates.size(), 1u);
  EXPECT_EQ(engine::log().gates[0].control, 4711);
  // Only the words of the set-up step change.
  const std::vector<int> setup = {1, 4, 16, 17, 18, 19, 20, 21, 22, 23, 24, 55, 56, 61, 62};
  for (int k = 1; k <= 66; ++k) {
    const bool in_setup = std::find(setup.begin(), setup.end(), k) != setup.end();
    if (!in_setup) {
      EXPECT_EQ(word_of(MORV_SWEQ1, k), word_of(before, k)) << "word " << k;
    }
  }
  EXPECT_EQ(MORV_SWEQ1.YA, 0.0);
  EXPECT_EQ(MORV_SWEQ1.YW, 0.0);
  EXPECT_EQ(MORV_SWEQ2.MODE, 1);
  EXPECT_EQ(MORV_SWEQ2.NOWAT, 0);
}

TEST_F(SourWater, PositiveOptionWithoutWaterReturnsAfterTheSetUp) {
  struct Case {
    std::vector<double> x;
    std::vector<morv_int> idx;
    double ya, yw;
  };
  for (const Case& c : {Case{{0.3, 0.3, 0.4}, {NH3, CO2, H2S}, 0.3, 0.0},
                        Case{{0.3, 0.3, 0.4, 0.0}, {NH3, CO2, H2S, H2O}, 0.3, 0.0},
                        Case{{0.3, 0.3, 0.4, -0.1}, {NH3, CO2, H2S, H2O}, 0.3, -0.1},
                        Case{{0.5, 0.5}, {H2S, H2O_FIFTH}, 0.0, 0.0}}) {
    SCOPED_TRACE(c.idx.size());
    std::memset(&MORV_SWEQ1, 0, sizeof MORV_SWEQ1);
    EXPECT_EQ(sweq(25.0, c.x, c.idx, 3), std::vector<double>(c.idx.size(), kSentinel));
    EXPECT_EQ(MORV_SWEQ1.YA, c.ya);
    EXPECT_EQ(MORV_SWEQ1.YW, c.yw);
    EXPECT_EQ(MORV_SWEQ1.TRAN, 0.0);  // nothing after the set-up
    EXPECT_EQ(MORV_SWEQ1.PH, 0.0);
  }
  EXPECT_TRUE(engine::log().gates.empty());
}

TEST_F(SourWater, OtherComponentsKeepTheirEntries) {
  // Zero when the option clears the outputs first, the caller's value otherwise.
  const auto cleared = sweq(25.0, {0.5, 0.5}, {CH4, H2O}, 0);
  EXPECT_EQ(cleared[0], 0.0);
  std::memset(&MORV_SWEQ1, 0, sizeof MORV_SWEQ1);
  const auto kept = sweq(25.0, {0.5, 0.5}, {CH4, H2O}, 1);
  EXPECT_EQ(kept[0], kSentinel);
  EXPECT_NE(kept[1], kSentinel);
  EXPECT_EQ(kept[1], cleared[1]);
}

TEST_F(SourWater, OptionElevenLeavesWatersEntryAlone) {
  const std::vector<double> x = {0.01, 0.01, 0.01, 0.97};
  const std::vector<morv_int> idx = {NH3, CO2, H2S, H2O};
  const auto all = sweq(60.0, x, idx, 1);
  std::memset(&MORV_SWEQ1, 0, sizeof MORV_SWEQ1);
  const auto gases = sweq(60.0, x, idx, 11);
  EXPECT_EQ(gases[3], kSentinel);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(gases[i], all[i]);
  EXPECT_NE(all[3], kSentinel);
}

TEST_F(SourWater, NegativeOptionComputesEvenForOneComponent) {
  // Only positive codes need two components; a negative code does not clear the outputs.
  const auto r = sweq(100.0, {1.0}, {H2O}, -1);
  EXPECT_NE(r[0], kSentinel);
  EXPECT_NEAR(r[0], 0.0, 2e-3);
}

TEST_F(SourWater, SmallShareOfTheFourGivesTheSecondMessage) {
  // Four-component molar mass below 1 g/mol: mostly other components.
  sweq(25.0, {0.02, 0.98}, {H2O, CH4}, 0);
  const auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0], (std::vector<std::string>{
                      line80("      THE APISOUR OPTION SET IS APPLICABLE TO CO2, H2S, NH3 AND H2O ONLY."),
                      line80("      APISOUR SHOULD NOT BE USED WHEN OTHER COMPONENTS ARE PRESENT."),
                      line80("      K-VALUES FOR OTHER COMPONENTS HAVE BEEN SET TO 1.0")}));
  EXPECT_EQ(asked(), (Pairs{{3, 2}}));
  EXPECT_GT(MORV_SWEQ1.PCALC, 0.0);  // the calculation went on
  // Not with a positive option; not at all with 1 g/mol or more.
  engine::clear_log();
  sweq(25.0, {0.02, 0.98}, {H2O, CH4}, 1);
  sweq(25.0, {0.06, 0.94}, {H2O, CH4}, 0);
  EXPECT_TRUE(engine::log().gates.empty());
}

TEST_F(SourWater, RefusedMessagesChangeNothingElse) {
  engine::set_answer(1);
  const auto shown = sweq(25.0, {0.02, 0.98}, {H2O, CH4}, 0);
  engine::clear_log();
  engine::set_answer(0);
  std::memset(&MORV_SWEQ1, 0, sizeof MORV_SWEQ1);
  const auto refused = sweq(25.0, {0.02, 0.98}, {H2O, CH4}, 0);
  EXPECT_EQ(shown, refused);
  EXPECT_EQ(asked(), (Pairs{{3, 2}}));
  EXPECT_TRUE(messages().empty());
  // The default policy: a diagnostic level below the message level refuses it.
  engine::clear_answer();
  engine::clear_log();
  sweq(25.0, {1.0}, {CH4}, 0, kAtm, 1);
  EXPECT_EQ(asked(), (Pairs{{2, 1}}));
  EXPECT_TRUE(messages().empty());
}

// ------------------------------------------------------------------ recognition
TEST_F(SourWater, LastOccurrenceGivesTheFractionEveryOccurrenceTheKValue) {
  const auto once = sweq(40.0, {0.01, 0.99}, {H2S, H2O});
  std::memset(&MORV_SWEQ1, 0, sizeof MORV_SWEQ1);
  const auto twice = sweq(40.0, {0.2, 0.01, 0.99}, {H2S_AGAIN, H2S, H2O});
  EXPECT_EQ(twice[0], once[0]);
  EXPECT_EQ(twice[1], once[0]);
  EXPECT_EQ(twice[2], once[1]);
}

TEST_F(SourWater, FormulaWordsAreComparedWhole) {
  // "H2O X" differs from "H2O" in its fifth byte: not water, so its entry is left alone
  // and its fraction does not enter.
  const auto r = sweq(25.0, {0.01, 0.5, 0.49}, {H2S, H2O_FIFTH, H2O}, 1);
  EXPECT_EQ(r[1], kSentinel);
  std::memset(&MORV_SWEQ1, 0, sizeof MORV_SWEQ1);
  const auto without = sweq(25.0, {0.01, 0.49}, {H2S, H2O}, 1);
  EXPECT_EQ(r[0], without[0]);
  EXPECT_EQ(r[2], without[1]);
}

// ------------------------------------------------------------------ the mended speciation
TEST_F(SourWater, HydrogenSulfideInWaterOnAFreshRecord) {
  // H2S in water without ammonia, 20 deg C, 1 atm: the speciation converges on its first
  // bicarbonate estimate (no CO2). Bisulfide must come from this pass, not from the
  // record: K = 696 on the first call and the same on a second, up to the free CO2 that
  // carries over (read literally the first call would give 2.3e-14, from a bisulfide of
  // zero).
  const auto first = sweq(20.0, {0.01, 0.99}, {H2S, H2O});
  EXPECT_NEAR(std::exp(first[0]), 696.2, 0.5);
  EXPECT_GT(MORV_SWEQ1.CHS, 0.0);
  EXPECT_NEAR(MORV_SWEQ1.PH, 4.049, 0.005);
  const auto second = sweq(20.0, {0.01, 0.99}, {H2S, H2O});
  EXPECT_NEAR(second[0], first[0], 1e-9);
  EXPECT_NEAR(second[1], first[1], 1e-9);
}

TEST_F(SourWater, OnlyFreeCarbonDioxideAndCarbonateCarryOver) {
  const std::vector<double> xa = {0.002, 0.004, 0.001, 0.993}, xb = {0.001, 0.001, 0.003, 0.995};
  const std::vector<morv_int> idx = {NH3, CO2, H2S, H2O};
  sweq(50.0, xa, idx);
  const morv_sweq1_record after_a = MORV_SWEQ1;
  EXPECT_GT(after_a.FCO2, 0.0);
  EXPECT_GT(after_a.CCO3, 0.0);

  MORV_SWEQ1 = after_a;
  const auto ref = sweq(50.0, xb, idx);
  const morv_sweq1_record ref_rec = MORV_SWEQ1;

  // Everything but free CO2 and carbonate replaced: the same result, bit for bit.
  fill_pattern(MORV_SWEQ1);
  MORV_SWEQ1.FCO2 = after_a.FCO2;
  MORV_SWEQ1.CCO3 = after_a.CCO3;
  MORV_SWEQ2.NOWAT = 9;
  MORV_SWEQ2.MODE = 9;
  EXPECT_EQ(sweq(50.0, xb, idx), ref);
  for (int k = 1; k <= 66; ++k)
    if (k != 63) {
      EXPECT_EQ(word_of(MORV_SWEQ1, k), word_of(ref_rec, k)) << "word " << k;
    }
  EXPECT_EQ(MORV_SWEQ2.NOWAT, 0);
  EXPECT_EQ(MORV_SWEQ2.MODE, 1);

  // Other starting values of those two change the result, a little.
  MORV_SWEQ1 = after_a;
  MORV_SWEQ1.FCO2 = 0.0;
  MORV_SWEQ1.CCO3 = 0.0;
  const auto fresh = sweq(50.0, xb, idx);
  EXPECT_NE(fresh, ref);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(fresh[i], ref[i], 0.05);
}

TEST_F(SourWater, CarryOverOfASlowSpeciation) {
  // CO2 alone in water at 20 deg C: the bicarbonate update converges slowly, so the
  // second call, which starts from the first call's free CO2, moves a little (708.7 ->
  // 715.1) and the third repeats the second.
  const double k1 = std::exp(sweq(20.0, {1e-4, 1 - 1e-4}, {CO2, H2O})[0]);
  const double k2 = std::exp(sweq(20.0, {1e-4, 1 - 1e-4}, {CO2, H2O})[0]);
  const double k3 = std::exp(sweq(20.0, {1e-4, 1 - 1e-4}, {CO2, H2O})[0]);
  EXPECT_NEAR(k1, 708.7, 0.1);
  EXPECT_NEAR(k2, 715.1, 0.1);
  EXPECT_NEAR(k3, k2, 1e-5 * k2);
}

// ------------------------------------------------------------------ edge cases
TEST_F(SourWater, PureWaterBoilsAtOneAtmosphereAndOneHundredDegrees) {
  const auto r = sweq(100.0, {1.0}, {H2O});
  const morv_sweq1_record& s = MORV_SWEQ1;
  EXPECT_NEAR(s.PWSAT, 14.69, 0.01);
  EXPECT_NEAR(s.PCALC, s.PWSAT, 1e-6 * s.PWSAT);
  EXPECT_NEAR(r[0], std::log(s.PCALC / s.PSIA), 1e-6);
  EXPECT_NEAR(r[0], 0.0, 1e-3);
}

TEST_F(SourWater, LiquidWithoutCarbonDioxideConverges) {
  const auto r = sweq(80.0, {0.01, 0.01, 0.98, 0.0}, {NH3, H2S, H2O, CO2});
  const morv_sweq1_record& s = MORV_SWEQ1;
  // 1e-12 weight percent of CO2: 1e-12 * 10 / 44.01 mol/L.
  EXPECT_NEAR(s.CC, 2.27e-13, 0.01e-13);
  EXPECT_LE(std::fabs(s.QRES / s.QSCALE), 1e-3);
  for (double v : r) EXPECT_TRUE(std::isfinite(v));
  EXPECT_GT(s.PH, 7.0);  // NH4HS-like: mildly basic
}

TEST_F(SourWater, NoWaterFlag) {
  sweq(25.0, {0.5, 0.5}, {NH3, H2S}, 0);
  EXPECT_EQ(MORV_SWEQ2.NOWAT, 1);
  EXPECT_EQ(MORV_SWEQ1.WW, 100.0 - MORV_SWEQ1.WA - MORV_SWEQ1.WC - MORV_SWEQ1.WS);
  sweq(25.0, {0.5, 1e-9}, {NH3, H2O}, 0);
  EXPECT_EQ(MORV_SWEQ2.NOWAT, 0);
}

// The correlations at their threshold temperatures, with the concentration terms
// negligible (water alone), equal the constants the straight lines start from; this
// checks the polynomial coefficients against those constants.
TEST_F(SourWater, StraightLinesContinueTheCorrelationsAtTheirThresholds) {
  struct Row {
    const char* what;
    double t_k;  // threshold
    double morv_sweq1_record::*field;
    double at_threshold, slope_per_R;
  };
  const Row rows[] = {
      {"HH2S at 32 F", 273.15, &morv_sweq1_record::HH2S, 103.15658486186139, 0.39838},
      {"HCO2 at -103 F", 198.15, &morv_sweq1_record::HCO2, 8.137073736042977, 0.167342},
      {"KW at 1 F", 460.67 / 1.8, &morv_sweq1_record::KW, 1.2603895149550279e-15, 1.94663e-18},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto value_at = [&](double t_k) {
      sweq(t_k - 273.15, {1.0}, {H2O});
      return MORV_SWEQ1.*r.field;
    };
    const double above = value_at(r.t_k + 1e-9), below = value_at(r.t_k - 1e-9);
    EXPECT_NEAR(above, r.at_threshold, 1e-9 * r.at_threshold);
    EXPECT_NEAR(below, r.at_threshold, 1e-9 * r.at_threshold);
    // 10 deg R below: on the line.
    EXPECT_NEAR(value_at(r.t_k - 10.0 / 1.8), r.at_threshold - 10.0 * r.slope_per_R, 1e-9 * r.at_threshold);
  }
}

TEST_F(SourWater, StraightLinesStopAtTheirFloors) {
  // H2S line crosses zero near 129 K, the CO2 line near 171 K: floor 1e-10.
  sweq(100.0 - 273.15, {1.0}, {H2O});
  EXPECT_EQ(MORV_SWEQ1.HH2S, 1e-10);
  EXPECT_EQ(MORV_SWEQ1.HCO2, 1e-10);
  sweq(150.0 - 273.15, {1.0}, {H2O});
  EXPECT_GT(MORV_SWEQ1.HH2S, 1e-10);
  EXPECT_EQ(MORV_SWEQ1.HCO2, 1e-10);
  EXPECT_TRUE(all_finite(MORV_SWEQ1));
  // The ion-product line stays positive at every positive absolute temperature; its floor
  // needs a temperature the routine is never given, so it is checked on the constants step.
  // (At 1 and -500 deg R the other equilibrium constants overflow: untrapped.)
  FpTrapsOff guard;
  MORV_SWEQ1.TRAN = 1.0;
  sourwater::start_iteration();
  EXPECT_NEAR(MORV_SWEQ1.KW, 1.2603895149550279e-15 + 1.94663e-18 * (1.0 - 460.67), 1e-30);
  MORV_SWEQ1.TRAN = -500.0;
  sourwater::start_iteration();
  EXPECT_EQ(MORV_SWEQ1.KW, 1e-30);
}

// ------------------------------------------------------------------ the pH step
TEST_F(SourWater, NegativeHydrogenIonIsHalvedAwayAndThePhMovesAtMostHalfAUnit) {
  struct Case {
    const char* what;
    double h, hprev, q, qprev;
    bool capped;
  };
  // QRES = COH - CHION with every other ion zero; the halved secant step
  // -0.5 QRES (H - HPREV) / (QRES - QPREV) is far below -H.
  const Case cases[] = {
      {"halved to a step of 0.39 pH", 1e-12, 2e-12, 1e-3, 1.0001e-3, false},
      {"halved, then capped at 0.5 pH", 1e-12, 2e-12, 1e-3, 1.0000714e-3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    morv_sweq1_record& s = MORV_SWEQ1;
    std::memset(&s, 0, sizeof s);
    s.CHION = c.h;
    s.COH = c.q + c.h;
    s.PH = -std::log10(c.h);
    s.HPREV = c.hprev;
    s.QPREV = c.qprev;
    s.CA = 1.0;
    const double s0 = -0.5 * c.q * (c.h - c.hprev) / (c.q - c.qprev);
    ASSERT_LT(c.h + s0, 0.0);
    const double ph0 = s.PH;
    sourwater::charge_balance_step();
    EXPECT_NEAR(s.QRES, c.q, 1e-18);
    EXPECT_EQ(s.QSCALE, 1.0);
    EXPECT_EQ(s.HPREV, c.h);
    EXPECT_EQ(s.QPREV, s.QRES);
    EXPECT_GT(s.CHION, 0.0);
    EXPECT_GT(s.PH, ph0);
    EXPECT_LE(s.PH - ph0, 0.5 + 1e-12);
    // The step actually taken is s0 / 2^k with the smallest k that keeps H positive.
    int k = 0;
    double hn = c.h + s0;
    while (hn <= 0) hn = c.h + s0 / std::ldexp(1.0, ++k);
    if (c.capped) {
      EXPECT_EQ(s.PH, ph0 + 0.5);
      EXPECT_NEAR(s.CHION, std::exp(-2.30259 * s.PH), 1e-12 * s.CHION);
      EXPECT_GT(-std::log10(hn) - ph0, 0.5);
    } else {
      EXPECT_NEAR(s.CHION, hn, 1e-9 * hn);
      EXPECT_EQ(s.PH, -std::log10(s.CHION));
    }
  }
}

TEST_F(SourWater, FirstAndStalledStepsArePushes) {
  morv_sweq1_record& s = MORV_SWEQ1;
  s.CHION = 1e-7;
  s.PH = 7.0;
  s.CA = 1.0;
  s.HPREV = 1e10;  // no previous step: +10 %
  sourwater::charge_balance_step();
  EXPECT_NEAR(s.CHION, 1.1e-7, 1e-20);
  s.CHION = 1e-7;
  s.HPREV = 3e-7;
  s.QPREV = s.QRES * (1 + 1e-6);  // residual did not move: +0.1 %
  sourwater::charge_balance_step();
  EXPECT_NEAR(s.CHION, 1.001e-7, 1e-20);
}

TEST_F(SourWater, StronglyBasicIterationStepsAtMostHalfAUnit) {
  // 30 mol % ammonia: the pH climbs from 7 to 12.4 in capped steps.
  const std::vector<double> x = {0.3, 0.7};
  const std::vector<morv_int> idx = {NH3, H2O};
  sweq(25.0, x, idx);
  const morv_sweq1_record after = MORV_SWEQ1;
  sweq(25.0, x, idx);
  const double routine_ph = MORV_SWEQ1.PH;
  EXPECT_NEAR(routine_ph, 12.44, 0.01);

  // The same iteration one step at a time, from the same record.
  MORV_SWEQ1 = after;
  sourwater::start_iteration();
  int steps = 0, capped = 0;
  for (; steps < 100; ++steps) {
    const double ph0 = MORV_SWEQ1.PH;
    sourwater::speciation_pass();
    sourwater::charge_balance_step();
    EXPECT_GT(MORV_SWEQ1.CHION, 0.0);
    EXPECT_LE(std::fabs(MORV_SWEQ1.PH - ph0), 0.5 + 1e-12);
    if (std::fabs(MORV_SWEQ1.PH - ph0) >= 0.5 - 1e-12) ++capped;
    if (std::fabs(MORV_SWEQ1.QRES / MORV_SWEQ1.QSCALE) <= 1e-3) break;
  }
  EXPECT_LT(steps, 100);
  EXPECT_GE(capped, 4);
  EXPECT_EQ(MORV_SWEQ1.PH, routine_ph);
}

// ------------------------------------------------------------------ physical sanity
// Water vapour pressure of IAPWS (Wagner and Pruss 1993), Pa.
double water_psat(double t) {
  const double tc = 647.096, pc = 22.064e6, tau = 1.0 - t / tc;
  const double s = -7.85951783 * tau + 1.84408259 * std::pow(tau, 1.5) - 11.7866497 * std::pow(tau, 3) +
                   22.6807411 * std::pow(tau, 3.5) - 15.9618719 * std::pow(tau, 4) +
                   1.80122502 * std::pow(tau, 7.5);
  return pc * std::exp(tc / t * s);
}
// Henry's constant of a gas in water on the mole-fraction scale, Pa: IAPWS G7-04
// (Fernandez-Prini, Alvarez, Harvey 2003), ln(kH/p*) = A/Tr + B tau^0.355/Tr + C Tr^-0.41 e^tau.
double iapws_henry(double t, double a, double b, double c) {
  const double tr = t / 647.096, tau = 1.0 - tr;
  return water_psat(t) * std::exp(a / tr + b * std::pow(tau, 0.355) / tr + c * std::pow(tr, -0.41) * std::exp(tau));
}
// Ammonia: 60 mol/(kg atm) at 298.15 K with d ln kH / d(1/T) = 4200 K (Sander 2015
// compilation); on the mole-fraction scale 55.51/kH atm.
double nh3_henry(double t) { return 55.51 / (60.0 * std::exp(4200.0 * (1.0 / t - 1.0 / 298.15))) * kAtm; }

TEST_F(SourWater, DiluteGasesFollowPublishedHenrysConstants) {
  // Each gas alone at mole fraction 1e-4 in water at 1 atm; published K = kH / P.
  // Model/published ratios found (20, 40, 60, 80, 100 deg C):
  //   NH3 0.90 0.88 0.86 0.83 0.80;  H2S 1.19 1.17 1.20 1.17 1.12;
  //   CO2 0.50 0.50 0.49 0.48 0.48 (the bicarbonate update stops before the free CO2
  //   is fully formed; the Henry's constant itself agrees, see below).
  struct Gas {
    morv_int id;
    double (*published)(double);
  };
  const Gas gases[] = {
      {NH3, nh3_henry},
      {CO2, [](double t) { return iapws_henry(t, -8.55445, 4.01195, 9.52345); }},
      {H2S, [](double t) { return iapws_henry(t, -4.51499, 5.23538, 4.42126); }},
  };
  for (const Gas& g : gases) {
    std::vector<double> ks;
    for (double tc : {20.0, 40.0, 60.0, 80.0, 100.0}) {
      SCOPED_TRACE(testing::Message() << "component " << g.id << " at " << tc << " C");
      const double k = k_first(tc, {1e-4, 1 - 1e-4}, {g.id, H2O});
      const double pub = g.published(tc + 273.15) / kAtm;
      EXPECT_GT(k / pub, 1.0 / 3.0);
      EXPECT_LT(k / pub, 3.0);
      if (!ks.empty()) {
        EXPECT_GT(k, ks.back());  // more volatile as it warms
      }
      ks.push_back(k);
    }
    // The rise from 20 to 100 deg C (found 19.2, 3.36, 3.01 against 21.6, 3.50, 3.19).
    const double pub_rise = g.published(373.15) / g.published(293.15);
    EXPECT_NEAR(ks.back() / ks.front(), pub_rise, 0.2 * pub_rise);
  }
  // Water: Raoult's law with the correlation's vapour pressure.
  for (double tc : {20.0, 60.0, 100.0}) {
    SCOPED_TRACE(tc);
    const double k = k_first(tc, {1 - 1e-4, 1e-4}, {H2O, H2S});
    EXPECT_NEAR(k, water_psat(tc + 273.15) / kAtm, 0.01 * k);
  }
}

TEST_F(SourWater, ConstantsAtTwentyFiveDegreesArePlausible) {
  sweq(25.0, {1.0}, {H2O});
  const morv_sweq1_record& s = MORV_SWEQ1;
  // Henry's constants, psia L/mol: 1/kH with kH of NH3 60, CO2 0.034, H2S 0.10 mol/(L atm).
  EXPECT_NEAR(s.HNH3, 14.696 / 60.0, 0.15 * 14.696 / 60.0);
  EXPECT_NEAR(s.HCO2, 14.696 / 0.034, 0.15 * 14.696 / 0.034);
  EXPECT_NEAR(s.HH2S, 14.696 / 0.10, 0.15 * 14.696 / 0.10);
  EXPECT_NEAR(s.PWSAT, water_psat(298.15) / 6894.76, 0.005 * s.PWSAT);
  EXPECT_NEAR(-std::log10(s.KW), 14.0, 0.1);
  EXPECT_NEAR(-std::log10(s.K1H2S), 7.0, 0.2);
}

TEST_F(SourWater, AmmoniaAndTheAcidGasesHoldEachOtherInSolution) {
  // 0.1 mol % of each; K alone / K with the partner, found at 20, 60, 100 deg C:
  //   H2S with NH3   602 / 22.2,  1293 / 101,  1770 / 291
  //   CO2 with NH3   670 / 39.6,  1336 / 217,  1872 / 859
  //   NH3 with H2S   0.710 / 0.0298,  3.75 / 0.334,  13.4 / 2.39
  //   NH3 with CO2   0.710 / 0.0151,  3.75 / 0.249,  13.4 / 2.48
  for (double tc : {20.0, 60.0, 100.0}) {
    SCOPED_TRACE(tc);
    const double h2s = k_first(tc, {1e-3, 1 - 1e-3}, {H2S, H2O});
    const double co2 = k_first(tc, {1e-3, 1 - 1e-3}, {CO2, H2O});
    const double nh3 = k_first(tc, {1e-3, 1 - 1e-3}, {NH3, H2O});
    const double h2s_with = k_first(tc, {1e-3, 1e-3, 1 - 2e-3}, {H2S, NH3, H2O});
    const double nh3_with_h2s = k_first(tc, {1e-3, 1e-3, 1 - 2e-3}, {NH3, H2S, H2O});
    const double co2_with = k_first(tc, {1e-3, 1e-3, 1 - 2e-3}, {CO2, NH3, H2O});
    const double nh3_with_co2 = k_first(tc, {1e-3, 1e-3, 1 - 2e-3}, {NH3, CO2, H2O});
    const double bound = tc == 20.0 ? 0.1 : 0.6;
    EXPECT_LT(h2s_with, bound * h2s);
    EXPECT_LT(co2_with, bound * co2);
    EXPECT_LT(nh3_with_h2s, bound * nh3);
    EXPECT_LT(nh3_with_co2, bound * nh3);
  }
}

// ------------------------------------------------------------------ bad input
TEST_F(SourWater, BadInputReturnsWithFiniteRecords) {
  struct Case {
    const char* what;
    double t_c;
    std::vector<double> x;
    std::vector<morv_int> idx;
    bool zeros;  // LNK cleared and left so (first message)
  };
  const std::vector<morv_int> four = {NH3, CO2, H2S, H2O};
  const Case cases[] = {
      {"negative CO2", 25.0, {0.01, -0.005, 0.005, 0.99}, four, false},
      {"negative H2S", 25.0, {0.01, 0.005, -0.005, 0.99}, four, false},
      {"negative water", 25.0, {0.01, 0.005, 0.005, -0.5}, four, true},
      {"NaN water", 25.0, {0.01, 0.005, 0.005, kNaN}, four, false},
      {"NaN everywhere", 25.0, {kNaN, kNaN, kNaN, kNaN}, four, true},
      {"-150 C", -150.0, {0.01, 0.005, 0.005, 0.98}, four, false},
      {"500 C", 500.0, {0.01, 0.005, 0.005, 0.98}, four, false},
      {"1000 C", 1000.0, {0.01, 0.005, 0.005, 0.98}, four, false},
      {"none of the four", 25.0, {0.5, 0.5}, {CH4, H2O_FIFTH}, true},
      {"no components", 25.0, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::memset(&MORV_SWEQ1, 0, sizeof MORV_SWEQ1);
    engine::clear_log();
    const auto r = sweq(c.t_c, c.x, c.idx, 0);
    EXPECT_TRUE(all_finite(MORV_SWEQ1));
    if (c.zeros) {
      EXPECT_EQ(r, std::vector<double>(c.idx.size(), 0.0));
      EXPECT_EQ(asked(), (Pairs{{2, 1}}));
    } else {
      for (double v : r) EXPECT_TRUE(std::isfinite(v));
    }
  }
  // N = 0 with a positive option: nothing at all.
  engine::clear_log();
  sweq(25.0, {}, {}, 1);
  EXPECT_TRUE(engine::log().gates.empty());
}

TEST_F(SourWater, NegativeOrUndefinedAmmoniaCountsAsAbsent) {
  const std::vector<morv_int> idx = {NH3, H2S, H2O};
  const auto without = sweq(25.0, {0.0, 0.01, 0.99}, idx);
  const morv_sweq1_record rec_without = MORV_SWEQ1;
  for (double xa : {-0.01, -0.5, kNaN}) {
    SCOPED_TRACE(xa);
    std::memset(&MORV_SWEQ1, 0, sizeof MORV_SWEQ1);
    EXPECT_EQ(sweq(25.0, {xa, 0.01, 0.99}, idx), without);
    EXPECT_EQ(std::memcmp(&MORV_SWEQ1, &rec_without, sizeof rec_without), 0);
    EXPECT_TRUE(all_finite(MORV_SWEQ1));
  }
}

}  // namespace
}  // namespace morv::test
