// GPA sour-water liquid (MORV_PHILGPSW): equilibrium constants, Henry's constants
// against IAPWS G7-04, the converged speciation against the mass-action equations, the
// balances and electroneutrality, the activity coefficients, the ammonia factor, the
// given-pH mode and bad input.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/steam/if97.h"
#include "fp_traps.h"
#include "gpswat_support.h"
#include "host_fixture.h"

namespace morv::test {
namespace {

namespace if97 = morv::engine::if97;
namespace wk = morv::gpswat::wk;
using gpsw::LiquidCall;
using gpsw::Work;

constexpr double kAtm = 101325.0;
enum Ion { H = 1, OH, NH4, HS, S, HCO3, CO3, CBA, NA };
constexpr double kZ[10] = {0, 1, -1, 1, -1, -2, -1, -2, -1, 1};

class GpswatLiquid : public Host {};

// ------------------------------------------------------------------ equilibrium constants
TEST_F(GpswatLiquid, EquilibriumConstantsAtRoomTemperature) {
  const morv_int ispec[4] = {1, 2, 3, 4};
  double fx[20];
  gpswat::load_record(4, ispec, fx);
  double lnk[9], kx[9];
  gpswat::keq(298.15, MORV_GPSWAT, lnk, kx);
  EXPECT_NEAR(lnk[0], -32.2, 0.05);
  // Published molality-basis constants at 25 C (CRC Handbook): Kw 1.008e-14, Kb(NH3)
  // 1.77e-5, Ka1(H2S) 1.0e-7, Ka1(CO2) 4.45e-7, Ka2(HCO3-) 4.69e-11.
  EXPECT_NEAR(std::exp(lnk[0]) / 1.008e-14, 1.0, 0.02);
  EXPECT_NEAR(std::exp(lnk[0] + lnk[1]) / 1.77e-5, 1.0, 0.03);
  EXPECT_NEAR(std::exp(lnk[0] + lnk[2]) / 1.0e-7, 1.0, 0.1);
  EXPECT_NEAR(std::exp(lnk[0] + lnk[4]) / 4.45e-7, 1.0, 0.03);
  EXPECT_NEAR(std::exp(lnk[0] + lnk[5]) / 4.69e-11, 1.0, 0.03);
  // Mole-fraction constants of the reactions as solved.
  const double l[9] = {lnk[0], lnk[1], lnk[2], lnk[3], lnk[4], lnk[5], lnk[6], lnk[7], lnk[8]};
  const double expected[9] = {std::exp(l[0]) / 3079,        std::exp(l[0] + l[1]) / 55.49,
                              std::exp(l[2]) * 55.49,        std::exp(l[2] + l[3]) * 3079,
                              std::exp(l[4]) * 55.49,        std::exp(l[4] + l[5]) * 3079,
                              std::exp(l[6] + l[7]) * 3079,  std::exp(-l[7]) / 55.49,
                              std::exp(l[8] - l[7])};
  for (int j = 0; j < 9; ++j) EXPECT_DOUBLE_EQ(kx[j], expected[j]) << j + 1;
  // Ion product at 100 C: pKw 12.26 (Marshall and Franck 1981, saturation); the model
  // gives 12.29.
  gpswat::keq(373.15, MORV_GPSWAT, lnk, kx);
  EXPECT_NEAR(-lnk[0] / std::log(10.0), 12.26, 0.05);
}

// ------------------------------------------------------------------ Henry's constants
// IAPWS G7-04: ln(kH/p1*) = A/Tr + B tau^0.355/Tr + C Tr^-0.41 e^tau, Tr = T/647.096.
double g704(double t, double a, double b, double c) {
  const double tr = t / 647.096, tau = 1 - tr;
  return if97::psat(t) / kAtm * std::exp(a / tr + b * std::pow(tau, 0.355) / tr + c * std::pow(tr, -0.41) * std::exp(tau));
}

TEST_F(GpswatLiquid, HenrysConstantsAgainstIapwsG704) {
  // The model's Henry's constant is f/x of the free gas at infinite dilution, at the
  // vapour pressure of water: phi P X / x_true. Deviations from G7-04 (observed):
  //   CO2 +16.0 % at 25 C, +7.4 % at 50 C, +2.5 % at 100 C;
  //   H2S -3.9 % at 25 C, -8.1 % at 50 C, -10.0 % at 100 C;
  //   CH4 +43.9 % at 25 C, +19.2 % at 50 C, +1.8 % at 100 C.
  // The model fits methane and CO2 poorly at room temperature; the tolerances bound
  // those figures so that a changed parameter shows.
  struct Row {
    const char* gas;
    int entry;
    double a, b, c, t, tol;
  };
  const Row rows[] = {
      {"CO2", 3, -8.55445, 4.01195, 9.52345, 298.15, 0.18}, {"CO2", 3, -8.55445, 4.01195, 9.52345, 323.15, 0.09},
      {"CO2", 3, -8.55445, 4.01195, 9.52345, 373.15, 0.04}, {"H2S", 4, -4.51499, 5.23538, 4.42126, 298.15, 0.06},
      {"H2S", 4, -4.51499, 5.23538, 4.42126, 323.15, 0.10}, {"H2S", 4, -4.51499, 5.23538, 4.42126, 373.15, 0.12},
      {"CH4", 5, -10.44708, 4.66491, 12.12986, 298.15, 0.46}, {"CH4", 5, -10.44708, 4.66491, 12.12986, 323.15, 0.21},
      {"CH4", 5, -10.44708, 4.66491, 12.12986, 373.15, 0.03},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.gas << " " << r.t);
    LiquidCall c{r.t, if97::psat(r.t) / kAtm, {1.0, 1e-9, 1e-9, 1e-9, 1e-9}, {}};
    c.x[static_cast<std::size_t>(r.entry - 1)] = 1e-7;
    Work w(730);
    const std::vector<double> ln = gpsw::run_liquid(c, w);
    const std::size_t i = static_cast<std::size_t>(r.entry - 1);
    const double h = std::exp(ln[i]) * c.p * c.x[i] / w(wk::MOL + r.entry - 1);
    EXPECT_NEAR(h / g704(r.t, r.a, r.b, r.c), 1.0, r.tol) << "model " << h << " atm";
  }
}

// ------------------------------------------------------------------ the converged state
struct Converged {
  double x[21], ion[10], neu[3], gx[21], gion[10], gneu[3], kx[10];
  double total, s1, na, t;
  int nmol;
};

Converged read(const Work& w, double t, int nmol) {
  Converged c{};
  for (int i = 1; i <= nmol; ++i) {
    c.x[i] = w(wk::MOL + i - 1);
    c.gx[i] = w(wk::GMOL + i - 1);
  }
  for (int j = 1; j <= 9; ++j) {
    c.ion[j] = w(wk::ION + j - 1);
    c.gion[j] = w(wk::GION + j - 1);
    c.kx[j] = w(wk::KX + j - 1);
  }
  for (int j = 1; j <= 2; ++j) {
    c.neu[j] = w(wk::NEU + j - 1);
    c.gneu[j] = w(wk::GNEU + j - 1);
  }
  c.total = w(wk::TOTAL);
  c.s1 = w(wk::S1);
  c.na = w(wk::SODIUM);
  c.t = t;
  c.nmol = nmol;
  return c;
}

// Each reaction's activity quotient over Kx C, from the returned mole fractions and
// activity coefficients.
std::array<double, 10> mass_action(const Converged& c) {
  auto a = [&](int i) { return c.x[i] * c.gx[i]; };
  auto ai = [&](int j) { return c.ion[j] * c.gion[j]; };
  auto an = [&](int j) { return c.neu[j] * c.gneu[j]; };
  const double s1 = c.s1, tr = (c.t - 323.0) / 100.0;
  const double c3 = s1 > -0.25 ? std::exp(-0.2 - s1 / (0.478 * s1 + 1.384)) : 1.0;
  const double c5 = std::exp(0.1 - 1.673 * tr * tr * tr * tr);
  const double c7 = std::exp(-0.4 - s1);
  std::array<double, 10> q{};
  q[1] = ai(H) * ai(OH) / a(1) / c.kx[1];
  q[2] = ai(NH4) * ai(OH) / (a(2) * a(1)) / c.kx[2];
  q[3] = ai(HS) * a(1) / (a(4) * ai(OH)) / (c.kx[3] * c3);
  q[4] = ai(S) * a(1) * a(1) / (a(4) * ai(OH) * ai(OH)) / c.kx[4];
  q[5] = ai(HCO3) / (a(3) * ai(OH)) / (c.kx[5] * c5);
  q[6] = ai(CO3) * a(1) / (a(3) * ai(OH) * ai(OH)) / c.kx[6];
  q[7] = ai(CBA) * a(1) / (a(2) * a(3) * ai(OH)) / (c.kx[7] * c7);
  q[8] = an(1) * ai(OH) / (ai(CBA) * a(1)) / c.kx[8];
  q[9] = an(2) * ai(OH) / (ai(CBA) * a(2)) / c.kx[9];
  return q;
}

struct Case {
  const char* name;
  LiquidCall call;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> c = {
      {"weak ammonia", {353.15, 1.0, {0.99, 0.005, 0.002, 0.003}, {}}},
      {"strong ammonia", {353.15, 2.0, {0.85, 0.1, 0.03, 0.02}, {}}},
      {"carbamate-rich", {313.15, 2.0, {0.80, 0.12, 0.07, 0.01}, {}}},
      {"acid-gas-rich", {323.15, 5.0, {0.97, 0.001, 0.015, 0.014}, {}}},
      {"with methane", {313.15, 10.0, {0.98, 0.01, 0.004, 0.005, 0.001}, {}}},
      {"hot stripper bottoms", {393.15, 2.0, {0.995, 0.003, 0.0005, 0.0015}, {}}},
      {"traces", {298.15, 1.0, {0.999999, 1e-9, 1e-7, 1e-9, 1e-7}, {}}},
      {"pH 7 given", {323.15, 2.0, {0.97, 0.02, 0.005, 0.005}, {}, 1, 7.0}},
      {"pH 9 given", {323.15, 2.0, {0.97, 0.02, 0.005, 0.005}, {}, 1, 9.0}},
      {"pH 6 given, acid gases", {353.15, 3.0, {0.98, 0.002, 0.01, 0.008}, {}, 1, 6.0}},
  };
  return c;
}

TEST_F(GpswatLiquid, ConvergedStateMeetsMassActionBalancesAndElectroneutrality) {
  for (const Case& k : cases()) {
    SCOPED_TRACE(k.name);
    Work w(730);
    const std::vector<double> ln = gpsw::run_liquid(k.call, w);
    const LiquidCall& lc = k.call;
    const int nmol = static_cast<int>(lc.x.size());
    const Converged c = read(w, lc.t, nmol);
    // Mass action of all nine reactions with the returned activity coefficients: the
    // speciation ends within 0.001 of K'' at the state's own coefficients.
    const std::array<double, 10> q = mass_action(c);
    for (int j = 1; j <= 9; ++j) EXPECT_NEAR(q[static_cast<std::size_t>(j)], 1.0, 1.05e-3) << "reaction " << j;
    // Balances on the apparent basis (amounts = mole fraction x total). Nitrogen: urea
    // holds two (X2 = s + e2 + e7 + e9).
    const double n = c.total;
    const double x2 = lc.x[1], x3 = lc.x[2], x4 = lc.x[3];
    const double nh3 = (c.x[2] + c.ion[NH4] + c.ion[CBA] + c.neu[1] + 2 * c.neu[2]) * n;
    const double co2 = (c.x[3] + c.ion[HCO3] + c.ion[CO3] + c.ion[CBA] + c.neu[1] + c.neu[2]) * n;
    const double h2s = (c.x[4] + c.ion[HS] + c.ion[S]) * n;
    EXPECT_NEAR(nh3 / x2, 1.0, 1e-9);
    EXPECT_NEAR(co2 / x3, 1.0, 1e-3);  // the free-CO2 safeguard may move up to 0.001 X3
    EXPECT_NEAR(h2s / x4, 1.0, 1e-3);
    // Oxygen: water, CO2 (2), OH- (1), HCO3- and CO3= (3), carbamate and carbamic acid
    // (2), urea (1). With the pH given the sodium comes as NaOH (a negative amount as a
    // strong acid HX, whose proton takes an OH- to water).
    const double o_true = (c.x[1] + 2 * c.x[3] + c.ion[OH] + 3 * c.ion[HCO3] + 3 * c.ion[CO3] + 2 * c.ion[CBA] +
                           2 * c.neu[1] + c.neu[2]) * n;
    EXPECT_NEAR(o_true, lc.x[0] + 2 * x3 + c.na, 2e-3 * x3 + 1e-12);
    // Inert gases keep their apparent amount.
    for (int i = 5; i <= nmol; ++i) EXPECT_NEAR(c.x[i] * n, lc.x[static_cast<std::size_t>(i - 1)], 1e-15);
    // Electroneutrality, sodium with its sign.
    double charge = 0.0;
    for (int j = 1; j <= 9; ++j) charge += kZ[j] * c.ion[j];
    charge += (c.na < 0 ? -2.0 : 0.0) * c.ion[NA];
    charge *= n;
    if (lc.kphset == 1) {
      EXPECT_EQ(w(wk::OUTER), 1.0);
      EXPECT_EQ(w(wk::PH), lc.phval);
      EXPECT_LE(std::fabs(charge), 2e-3 * std::fabs(c.na) + 1e-12);
    } else {
      EXPECT_LT(std::fabs(charge) / (x2 + x3 + x4), 1e-4);
      EXPECT_EQ(c.na, 0.0);
    }
    EXPECT_LE(w(wk::OUTER), 200.0);
    for (std::size_t i = 0; i < ln.size(); ++i) EXPECT_TRUE(std::isfinite(ln[i]));
    EXPECT_TRUE(w.tail_untouched(730));
  }
}

TEST_F(GpswatLiquid, ThePhHasThePublishedMagnitude) {
  // pH on the molality scale for plain solutions at 25 C: 0.01 mol/kg NH3 gives 10.6
  // (Kb 1.77e-5), CO2 at 0.01 mol/kg gives 4.2 (Ka1 4.45e-7), 0.1 mol/kg H2S gives 4.0.
  struct Row {
    int entry;
    double molality, ph, tol;
  };
  for (const Row& r : {Row{2, 0.01, 10.62, 0.05}, Row{3, 0.01, 4.18, 0.05}, Row{4, 0.1, 4.0, 0.05}}) {
    SCOPED_TRACE(r.entry);
    LiquidCall c{298.15, 1.0, {1.0, 1e-12, 1e-12, 1e-12}, {}};
    const double xg = r.molality / (55.49 + r.molality);
    c.x[0] = 1 - xg;
    c.x[static_cast<std::size_t>(r.entry - 1)] = xg;
    Work w(730);
    gpsw::run_liquid(c, w);
    // pH of the activity: the model's pH word is the molality on the apparent water;
    // the hydrogen ion's activity coefficient is near 1 at these strengths.
    EXPECT_NEAR(w(wk::PH), r.ph, r.tol);
  }
}

TEST_F(GpswatLiquid, InitialEstimateLiesInItsRange) {
  struct Row {
    std::vector<double> x;
  };
  for (const Row& r : {Row{{0.999, 1e-4, 5e-5, 5e-5}}, Row{{0.99, 0.005, 0.003, 0.002}},
                       Row{{0.99, 0.001, 0.006, 0.003}}, Row{{0.99, 0.001, 0.002, 0.007}}, Row{{0.9, 0.099, 5e-4, 5e-4}}}) {
    Work w(730);
    const morv_int ispec[4] = {1, 2, 3, 4};
    const double t = 330.0;
    gpswat::load_record(4, ispec, w.data() + wk::FXT_L - 1);
    gpswat::tdep(t, 4, 2, MORV_GPSWAT, gpswat::tdep_sections(w.data(), wk::FXT_L));
    gpswat::keq(t, MORV_GPSWAT, w.data() + wk::LNK - 1, w.data() + wk::KX - 1);
    const gpswat::LiquidInput in{t, 1.0, 4, ispec, r.x.data(), 0.0, false};
    gpswat::start(in, w.data());
    EXPECT_GE(w(wk::PH), 5.0);
    EXPECT_LE(w(wk::PH), 12.0);
    EXPECT_EQ(w(wk::SFREE), 1e-6 * r.x[1]);
    EXPECT_EQ(w(wk::EXT + 2), 0.99 * r.x[3]);
    EXPECT_EQ(w(wk::EXT + 4), 0.99 * r.x[2]);
    EXPECT_EQ(w(wk::MOL), r.x[0]);
  }
}

// A single solute, or ammonia exactly balancing the acid gases: the initial estimate's
// quotient is 0 or infinite, and the estimate starts from the pH floor or ceiling.
TEST_F(GpswatLiquid, SingleSoluteAndBalancedLiquidsStartFromThePhLimits) {
  struct Row {
    const char* what;
    std::vector<double> x;
    double ph_lo, ph_hi;  // where the converged pH lies
  };
  for (const Row& r : {Row{"ammonia only", {0.98, 0.02, 0.0, 0.0}, 9.5, 12.0},  // 10.7 at 330 K
                       Row{"CO2 only", {0.98, 0.0, 0.02, 0.0}, 2.5, 4.5},       // 3.1
                       Row{"H2S only", {0.98, 0.0, 0.0, 0.02}, 2.5, 4.5},       // 3.5
                       Row{"NH3 = CO2 + H2S", {0.999, 1e-4, 5e-5, 5e-5}, 6.5, 8.5}}) {  // 7.4
    SCOPED_TRACE(r.what);
    Work w(730);
    const std::vector<double> ln = gpsw::run_liquid({330.0, 2.0, r.x, {}}, w);
    for (double v : ln) EXPECT_TRUE(std::isfinite(v));
    EXPECT_GE(w(wk::PH), r.ph_lo);
    EXPECT_LE(w(wk::PH), r.ph_hi);
  }
}

TEST_F(GpswatLiquid, GivenPhMakesOneOuterPassAndSodiumClosesTheCharge) {
  // An ammonia-rich liquid at pH 7 needs an acid anion (negative sodium), an acid-gas
  // liquid at pH 9 a base (positive sodium).
  struct Row {
    std::vector<double> x;
    double ph;
    bool base;
  };
  for (const Row& r : {Row{{0.97, 0.02, 0.005, 0.005}, 7.0, false}, Row{{0.97, 0.002, 0.014, 0.014}, 9.0, true}}) {
    SCOPED_TRACE(r.ph);
    Work w(730);
    gpsw::run_liquid({323.15, 2.0, r.x, {}, 1, r.ph}, w);
    EXPECT_EQ(w(wk::OUTER), 1.0);
    EXPECT_LE(w(wk::MIDDLE), 40.0);
    EXPECT_EQ(w(wk::PH), r.ph);
    EXPECT_EQ(w(wk::SODIUM) > 0, r.base);
    EXPECT_NEAR(w(wk::ION + NA - 1) * w(wk::TOTAL), std::fabs(w(wk::SODIUM)), 1e-14 * std::fabs(w(wk::SODIUM)));
    // The ammonia balance has closed: free ammonia meets reaction 2.
    const Converged c = read(w, 323.15, 4);
    EXPECT_NEAR(mass_action(c)[2], 1.0, 1.05e-3);
  }
  // A given pH that is not a number is ignored: the pH is solved for.
  Work a(730), b(730);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> la = gpsw::run_liquid({323.15, 2.0, {0.97, 0.02, 0.005, 0.005}, {}, 1, nan}, a);
  const std::vector<double> lb = gpsw::run_liquid({323.15, 2.0, {0.97, 0.02, 0.005, 0.005}, {}, 0, 0.0}, b);
  EXPECT_EQ(la, lb);
  // Outside [0, 16] the given pH is held at the nearer end.
  Work c(730);
  gpsw::run_liquid({323.15, 2.0, {0.97, 0.02, 0.005, 0.005}, {}, 1, -3.0}, c);
  EXPECT_EQ(c(wk::PH), 0.0);
}

TEST_F(GpswatLiquid, MethaneDoesNotReactAndTakesTheCommonMolecularCoefficient) {
  Work w(730);
  const LiquidCall call{313.15, 10.0, {0.98, 0.01, 0.004, 0.005, 0.001}, {}};
  gpsw::run_liquid(call, w);
  const Converged c = read(w, call.t, 5);
  EXPECT_NEAR(c.x[5], 0.001 / c.total, 1e-18);
  // GPSW_GAMMA step 4 evaluated from the returned ion mole fractions.
  double nz2 = 0.0, nm = 0.0;
  for (int j = 1; j <= 9; ++j) nz2 += c.ion[j] * kZ[j] * kZ[j];
  for (int i = 1; i <= 5; ++i) nm += c.x[i];
  nm += c.neu[1] + c.neu[2];
  const double ix = nz2 / (nm + nz2);
  const double d = 18.02 / w(wk::VLT);
  const double e = (std::exp(0.00635 * call.t) - 1) * 0.01712 + 0.2944;
  const double a = 4.45 * std::pow(e, 0.66667) / std::pow(d, 0.33333);
  const double b = 2.3672 * std::pow(d * e, 0.33333);
  const double common = std::exp(0.5 * a * b * ix * std::sqrt(ix) * std::exp(-b * 2.603 * std::sqrt(ix)));
  EXPECT_NEAR(c.gx[5], common, 1e-13);
  EXPECT_EQ(c.gx[5], c.gx[3]);
  EXPECT_EQ(c.gx[5], c.gneu[1]);
  EXPECT_NE(c.gx[5], c.gx[1]);  // water and ammonia carry their own term
  EXPECT_GT(ix, 0.0);
}

TEST_F(GpswatLiquid, FugacityCoefficientsAndTheAmmoniaFactor) {
  Work w(730);
  const LiquidCall call{353.15, 2.0, {0.85, 0.1, 0.03, 0.02}, {}};
  const std::vector<double> ln = gpsw::run_liquid(call, w);
  const double ds = w(wk::DS);
  EXPECT_GT(std::fabs(ds), 0.1);  // a strong-ammonia liquid: the factor matters
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const std::size_t k = static_cast<std::size_t>(i - 1);
    const double base = std::log(w(wk::FXT_L + i - 1) * w(wk::GMOL + i - 1) * w(wk::POYNT + i - 1) *
                                 w(wk::MOL + i - 1) / (call.p * call.x[k]));
    EXPECT_NEAR(ln[k], base + (i == 2 ? 0.39 * ds - 0.131 * ds * ds : 0.0), 1e-12);
  }
  // Poynting factors at the system pressure: f = 1 for water and ammonia, 1.5 otherwise.
  EXPECT_DOUBLE_EQ(w(wk::POYNT), std::exp(2.0 * w(wk::VLT) / (82.05 * 353.15)));
  EXPECT_DOUBLE_EQ(w(wk::POYNT + 2), std::exp(1.5 * 2.0 * w(wk::VLT + 2) / (82.05 * 353.15)));
}

TEST_F(GpswatLiquid, WaterAmmoniaTermWithoutTheDivisionByQ) {
  // The term as printed, w = (2.593 - 1469/T)/q, against the evaluation without /q.
  const double mol[4] = {0.7, 0.25, 0.03, 0.02}, neu[2] = {0.001, 0.0}, ion[9] = {1e-9, 1e-5, 0.02, 0.01, 0, 0.01, 0, 0, 0};
  const double z[9] = {1, -1, 1, -1, -2, -1, -2, -1, 1};
  const gpswat::Amounts n{mol, 4, neu, ion};
  double gm[4], gn[2], gi[9];
  for (double t : {300.0, 400.0, 183.0 + 1.0 / 3.0}) {
    SCOPED_TRACE(t);
    gpswat::gamma(t, n, 18.5, 18.02, z, gm, gn, gi);
    for (double g : gm) EXPECT_TRUE(std::isfinite(g));
    if (t > 200.0) {
      const double q = 0.006 * t - 1.1, w = (2.593 - 1469.0 / t) / q;
      double total = 0;
      for (double v : mol) total += v;
      for (double v : neu) total += v;
      for (double v : ion) total += v;
      const double dd = total + (q - 1) * mol[1], phw = mol[0] / dd, pha = q * mol[1] / dd;
      EXPECT_NEAR(std::log(gm[0]) - std::log(gm[2]), pha * (1 - phw) * w, 1e-13);
      EXPECT_NEAR(std::log(gm[1]) - std::log(gm[2]), q * phw * (1 - pha) * w - q * w, 1e-13);
    }
  }
}

TEST_F(GpswatLiquid, TrueMoleFractionsAreRaisedToTheEnginesFloor) {
  const double floor = 1e-14;
  std::memcpy(&KVR_RGLOB[1], &floor, 8);
  Work w(730);
  gpsw::run_liquid({298.15, 1.0, {0.999999, 1e-9, 1e-7, 1e-9, 1e-7}, {}}, w);
  EXPECT_EQ(w(wk::NEU + 1), floor);      // urea, about 1e-28 without the floor
  EXPECT_EQ(w(wk::ION + NA - 1), floor);  // no sodium
  for (int j = 1; j <= 9; ++j) EXPECT_GE(w(wk::ION + j - 1), floor);
}

TEST_F(GpswatLiquid, BadInputGivesFiniteLimitedResultsInsideTheWorkArray) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<LiquidCall> calls = {
      {700.0, 10.0, {0.97, 0.01, 0.01, 0.01}, {}},       // above the critical temperature of water
      {5000.0, 10.0, {0.97, 0.01, 0.01, 0.01}, {}},
      {nan, 10.0, {0.97, 0.01, 0.01, 0.01}, {}},
      {-5.0, 10.0, {0.97, 0.01, 0.01, 0.01}, {}},
      {350.0, nan, {0.97, 0.01, 0.01, 0.01}, {}},
      {350.0, 0.0, {0.97, 0.01, 0.01, 0.01}, {}},
      {350.0, -1.0, {0.97, 0.01, 0.01, 0.01}, {}},
      {350.0, 5.0, {0.97, 0.0, 0.0, 0.0}, {}},         // zero apparent fractions
      {350.0, 5.0, {0.97, -0.01, 0.01, -0.01}, {}},    // negative ones
      {350.0, 5.0, {nan, 0.01, 0.01, 0.01}, {}},
      {350.0, 5.0, {0.0, 0.0, 0.0, 0.0}, {}},
      {350.0, 5.0, {0.97, 0.01, 0.01, 0.01, inf}, {1, 2, 3, 4, 5}},
      {350.0, 5.0, {0.97, 0.01, 0.01, 0.01}, {}, 1, 30.0},
      {350.0, 1e6, {0.97, 0.01, 0.01, 0.01}, {}},
      {283.15, 5.0, {0.6, 0.39, 0.005, 0.005}, {}},
      {350.0, 5.0, {1e-12, 0.5, 0.25, 0.25}, {}},
      {350.0, 5.0, {0.97, 0.01, 0.01, 0.01, 0.01}, {1, 2, 3, 4, 99}},  // no such species
  };
  for (const LiquidCall& c : calls) {
    SCOPED_TRACE(testing::Message() << "T " << c.t << " P " << c.p << " X1 " << c.x[0] << " pH " << c.phval);
    FpTrapsOff guard;  // every row is bad input (above 650 K the equilibrium constants overflow)
    Work w(730);
    std::vector<double> lnphi(c.x.size() + 2, gpsw::kSentinel);
    const morv_int n = static_cast<morv_int>(c.x.size());
    const std::vector<morv_int> ispec = c.ispec.empty() ? gpsw::species(c.x.size()) : c.ispec;
    MORV_PHILGPSW(&c.t, &c.p, &n, ispec.data(), c.x.data(), lnphi.data(), &c.phval, &c.kphset, w.data());
    for (std::size_t i = 0; i < c.x.size(); ++i) {
      EXPECT_TRUE(std::isfinite(lnphi[i]));
      EXPECT_LE(std::fabs(lnphi[i]), 46.0517018598809 + 1e-9);
    }
    EXPECT_EQ(lnphi[c.x.size()], gpsw::kSentinel);
    EXPECT_TRUE(w.tail_untouched(730));
    EXPECT_LE(w(wk::OUTER), 200.0);
    EXPECT_LE(w(wk::MIDDLE), 2000.0);
  }
  // Non-positive fractions are taken as 1e-9: the same result as 1e-9 given.
  Work a(730), b(730);
  EXPECT_EQ(gpsw::run_liquid({350.0, 5.0, {0.97, -0.01, 0.01, 0.0}, {}}, a),
            gpsw::run_liquid({350.0, 5.0, {0.97, 1e-9, 0.01, 1e-9}, {}}, b));
  // At or below zero pressure f/P has no bound: the upper limit.
  Work p0(730);
  for (double v : gpsw::run_liquid({350.0, 0.0, {0.97, 0.01, 0.01, 0.01}, {}}, p0))
    EXPECT_NEAR(v, std::log(1e20), 1e-9);
}

TEST_F(GpswatLiquid, ShortAndLongModelLists) {
  // Two entries: the missing CO2 and H2S are taken at 1e-9; results for the two only.
  Work a(730), b(730);
  const double t = 330.0, p = 1.0, ph = 0.0;
  const morv_int two = 2, kp = 0, ispec2[2] = {1, 2};
  const double x2[2] = {0.99, 0.01};
  double ln2[3] = {gpsw::kSentinel, gpsw::kSentinel, gpsw::kSentinel};
  MORV_PHILGPSW(&t, &p, &two, ispec2, x2, ln2, &ph, &kp, a.data());
  const std::vector<double> ln4 = gpsw::run_liquid({t, p, {0.99, 0.01, 1e-9, 1e-9}, {}}, b);
  EXPECT_EQ(ln2[0], ln4[0]);
  EXPECT_EQ(ln2[1], ln4[1]);
  EXPECT_EQ(ln2[2], gpsw::kSentinel);
  // Twenty-five entries: twenty are used, the others get 0.
  std::vector<double> x(25, 1e-4);
  x[0] = 0.99;
  std::vector<morv_int> ispec(25, 13);
  for (morv_int k = 1; k <= 4; ++k) ispec[static_cast<std::size_t>(k - 1)] = k;
  Work c(730);
  const std::vector<double> ln = gpsw::run_liquid({t, p, x, ispec}, c);
  for (std::size_t i = 0; i < 20; ++i) EXPECT_TRUE(std::isfinite(ln[i]));
  for (std::size_t i = 20; i < 25; ++i) EXPECT_EQ(ln[i], 0.0);
  EXPECT_TRUE(c.tail_untouched(730));
}

}  // namespace
}  // namespace morv::test
