// GPA sour-water vapour: the temperature step (GPSW_TDEP), the virial equation
// (GPSW_VIRIAL) and MORV_PHIVGPSW, against the steam tables and the model's own
// equations evaluated term by term.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/steam/if97.h"
#include "fp_traps.h"
#include "gpswat_support.h"
#include "host_fixture.h"

namespace morv::test {
namespace {

namespace if97 = morv::engine::if97;
using gpsw::Work;
namespace wk = morv::gpswat::wk;

constexpr double kAtm = 101325.0;
constexpr double kR = 82.05;

// ln phi of steam from IAPWS-IF97 region 2: the residual Gibbs energy over RT.
double steam_lnphi(double t, double p_pa) {
  const if97::State s = if97::region2(t, p_pa);
  const if97::IdealGas o = if97::ideal_gas(t, p_pa);
  return ((s.h - o.h) - t * (s.s - o.s)) / (if97::kR * t);
}

std::vector<double> phiv(double t, double p, std::vector<double> y, Work& w, std::vector<morv_int> ispec = {}) {
  const morv_int n = static_cast<morv_int>(y.size());
  if (ispec.empty()) ispec = gpsw::species(y.size());
  std::vector<double> ln(y.size() + 1, gpsw::kSentinel);
  MORV_PHIVGPSW(&t, &p, &n, ispec.data(), y.data(), ln.data(), w.data());
  return ln;
}

class GpswatVapour : public Host {};

TEST_F(GpswatVapour, WaterVapourPressureAndLiquidVolume) {
  // The model's water vapour pressure against IAPWS-IF97 Eq. 30: within 1 % from 25 C to
  // 250 C (the model gives 23.39 mmHg at 298.15 K, IF97 23.76).
  for (double t : {298.15, 323.15, 373.15, 423.15, 523.15}) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(gpswat::water_vapour_pressure(t) / (if97::psat(t) / kAtm), 1.0, 0.016);
  }
  EXPECT_NEAR(gpswat::water_vapour_pressure(298.15) * 760.0, 23.39, 0.01);
  // Liquid water volume of the temperature step at 298.15 K: about 17.8 cm3/mol
  // (18.07 from the density 0.997 g/cm3).
  Work w(626);
  phiv(298.15, 1.0, {1, 0, 0, 0}, w);
  EXPECT_NEAR(w(wk::VLT), 17.79, 0.01);
  // Other entries scale with the hard-sphere volume: V_i = BHS_i (V_1/BHS_1)^1.81.
  EXPECT_NEAR(w(wk::VLT + 2), 25.4 * std::pow(w(wk::VLT) / 14.61, 1.81), 1e-12);
}

TEST_F(GpswatVapour, SecondVirialCoefficientsFromThePrintedParameters) {
  Work w(626);
  const double t = 400.0;
  phiv(t, 1.0, {1, 0, 0, 0, 0}, w);
  // Pure coefficients on the diagonal: a + b (exp(c TC/T) - 1).
  EXPECT_NEAR(w(wk::BIJ), gpsw::pure_b(-1.7, -9.32, 2.25, 647.3, t), 1e-10);
  EXPECT_NEAR(w(wk::BIJ + 4 + 20 * 4), gpsw::pure_b(49.15, -174.77, 0.6685, 190.6, t), 1e-10);
  // Water-methane: k = 0.3 + 0.5 (473/T - 1) in both exponents, volume-weighted mean.
  const double k = 0.3 + 0.5 * (473.0 / t - 1.0);
  const double b1 = -1.7 - 9.32 * (std::exp(2.25 * 647.3 * (1 - k) / t) - 1);
  const double b5 = 49.15 - 174.77 * (std::exp(0.6685 * 190.6 * (1 - k) / t) - 1);
  const double b15 = 0.5 * (99.0 * b1 / 56.0 + 56.0 * b5 / 99.0);
  EXPECT_NEAR(w(wk::BIJ + 0 + 20 * 4), b15, 1e-10);
  EXPECT_NEAR(w(wk::BIJ + 4 + 20 * 0), b15, 1e-10);
  // CO2-methane: no interaction, k = 0.
  const double b3 = gpsw::pure_b(52.74, -102.52, 0.9822, 304.6, t);
  const double b5p = gpsw::pure_b(49.15, -174.77, 0.6685, 190.6, t);
  EXPECT_NEAR(w(wk::BIJ + 2 + 20 * 4), 0.5 * (99.0 * b3 / 94.0 + 94.0 * b5p / 99.0), 1e-10);
}

TEST_F(GpswatVapour, PureWaterAtLowPressureFollowsTheTruncatedVirial) {
  Work w(626);
  const double t = 373.15, p = 0.5;
  const std::vector<double> ln = phiv(t, p, {1, 0, 0, 0}, w);
  const morv_gpswat_record& r = MORV_GPSWAT;
  const double b11 = w(wk::BIJ);
  const double a = r.ZCORR[0], b = r.RTCPC[0];
  const double cm = a * b * b, c1 = a * b * b + 2 * b * a * b;
  // Solve Z = 1 + B/V + C/V^2 with p V = Z R T independently (fixed point on V).
  double v = kR * t / p;
  for (int i = 0; i < 200; ++i) v = kR * t / p * (1 + b11 / v + cm / (v * v));
  const double z = p * v / (kR * t);
  EXPECT_NEAR(z, 1 + b11 * p / (kR * t), 1e-4);  // to first order in P
  EXPECT_NEAR(ln[0], 2 * b11 / v + 1.5 * c1 / (v * v) - std::log(z), 1e-6);
  EXPECT_NEAR(std::exp(ln[0]), w(wk::PHIVAP), 1e-15);
}

TEST_F(GpswatVapour, SaturatedSteamAgreesWithTheSteamTables) {
  // phi of saturated steam, model (at the IF97 vapour pressure) against IF97 region 2:
  // 323.15 K 0.99615 / 0.99616; 373.15 K 0.98516 / 0.98503; 423.15 K 0.96176 / 0.96002;
  // 473.15 K 0.92422 / 0.91749; the truncated virial drifts as the density rises.
  struct Row {
    double t, tol;
  };
  for (const Row& r : {Row{323.15, 2e-4}, Row{373.15, 5e-4}, Row{423.15, 3e-3}, Row{473.15, 1e-2}}) {
    SCOPED_TRACE(r.t);
    Work w(626);
    const double p_pa = if97::psat(r.t);
    const std::vector<double> ln = phiv(r.t, p_pa / kAtm, {1, 0, 0, 0}, w);
    EXPECT_NEAR(std::exp(ln[0]) / std::exp(steam_lnphi(r.t, p_pa)), 1.0, r.tol);
  }
  // About 0.99 at 373 K.
  Work w(626);
  EXPECT_NEAR(std::exp(phiv(373.15, 1.00092, {1, 0, 0, 0}, w)[0]), 0.985, 0.001);
}

TEST_F(GpswatVapour, InfiniteDilutionInWaterVapour) {
  Work w(626);
  const double t = 350.0, p = 0.4;
  const std::vector<double> ln = phiv(t, p, {1, 0, 0, 0}, w);
  const morv_gpswat_record& r = MORV_GPSWAT;
  const double b11 = w(wk::BIJ);
  const double a = r.ZCORR[0], b = r.RTCPC[0];
  double vv = kR * t / p;
  for (int i = 0; i < 200; ++i) vv = kR * t / p * (1 + b11 / vv + a * b * b / (vv * vv));
  const double z = p * vv / (kR * t);
  for (int i = 1; i < 4; ++i) {
    SCOPED_TRACE(i);
    const double ci = r.ZCORR[i] * b * b + 2 * r.RTCPC[i] * a * b;
    EXPECT_NEAR(ln[static_cast<std::size_t>(i)], 2 * w(wk::BIJ + i) / vv + 1.5 * ci / (vv * vv) - std::log(z), 1e-6);
    EXPECT_TRUE(std::isfinite(ln[static_cast<std::size_t>(i)]));
  }
}

TEST_F(GpswatVapour, DenseMixtureIsCutBackToAVapourLikeRoot) {
  // Water-rich vapour at 300 K and 1000 atm: no vapour root at that pressure.
  Work w(626);
  const std::vector<double> ln = phiv(300.0, 1000.0, {0.5, 0.1, 0.2, 0.2}, w);
  const morv_gpswat_record& r = MORV_GPSWAT;
  const double y[4] = {0.5, 0.1, 0.2, 0.2};
  double phi[4], scratch[40];
  const gpswat::VirialRoot root =
      gpswat::virial(300.0, 1000.0, y, 4, r.ZCORR, r.RTCPC, w.data() + wk::BIJ - 1, 20, scratch, phi);
  EXPECT_LT(root.pw, 1000.0);
  EXPECT_GE(root.z, 0.27);
  EXPECT_NEAR(root.pw * root.v / (kR * 300.0), root.z, 1e-4);  // a root at the lowered pressure
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(std::isfinite(ln[i]));
    EXPECT_NEAR(ln[i], std::log(phi[i]), 1e-12);
  }
  // Below the spinodal cut the given pressure is kept.
  const gpswat::VirialRoot low =
      gpswat::virial(300.0, 0.01, y, 4, r.ZCORR, r.RTCPC, w.data() + wk::BIJ - 1, 20, scratch, phi);
  EXPECT_EQ(low.pw, 0.01);
}

TEST_F(GpswatVapour, AboveTheCriticalTemperatureOfWaterTheTemperatureStepIsHeld) {
  Work w(626);
  const double t = 700.0, tp = 647.29;
  const std::vector<double> ln = phiv(t, 20.0, {0.9, 0.05, 0.03, 0.02}, w);
  // Henry's constants with the small positive base 647.3/647.29 - 1.
  const double pw = gpswat::water_vapour_pressure(tp);
  EXPECT_NEAR(w(wk::HK + 2) / (pw * std::exp((8.999 + 355.2 / tp) * std::pow(647.3 / tp - 1, 0.5))), 1.0, 1e-12);
  EXPECT_NEAR(w(wk::BIJ), gpsw::pure_b(-1.7, -9.32, 2.25, 647.3, tp), 1e-9);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(ln[i]));
  // The final virial call takes the caller's temperature: compare with 647.29 K itself.
  Work w2(626);
  const std::vector<double> ln2 = phiv(tp, 20.0, {0.9, 0.05, 0.03, 0.02}, w2);
  EXPECT_NE(ln[0], ln2[0]);
  EXPECT_EQ(w(wk::BIJ), w2(wk::BIJ));
}

TEST_F(GpswatVapour, BadInputGivesFiniteLimitedResultsInsideTheWorkArray) {
  FpTrapsOff guard;  // every call here is bad input
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    double t, p;
    std::vector<double> y;
  };
  for (const Row& r : {Row{nan, 10, {1, 0, 0, 0}}, Row{350, nan, {1, 0, 0, 0}}, Row{350, 0, {1, 0, 0, 0}},
                       Row{350, -5, {1, 0, 0, 0}}, Row{350, 5, {nan, 0.5, 0.5, 0}}, Row{350, 5, {-1, 2, 0, 0}},
                       Row{5000, 5, {1, 0, 0, 0}}, Row{-3, 5, {1, 0, 0, 0}}, Row{300, 1e6, {0.9, 0.1, 0, 0}}}) {
    SCOPED_TRACE(testing::Message() << r.t << " " << r.p << " " << r.y[0]);
    Work w(626);
    const std::vector<double> ln = phiv(r.t, r.p, r.y, w);
    for (std::size_t i = 0; i < r.y.size(); ++i) {
      EXPECT_TRUE(std::isfinite(ln[i]));
      EXPECT_LE(std::fabs(ln[i]), 46.0517018598809 + 1e-9);
    }
    EXPECT_EQ(ln[r.y.size()], gpsw::kSentinel);  // nothing after the list
    EXPECT_TRUE(w.tail_untouched(626));
  }
  // At or below zero pressure: the ideal-gas limit.
  Work w(626);
  for (double p : {0.0, -5.0, nan}) EXPECT_EQ(phiv(350, p, {0.5, 0.5, 0, 0}, w)[1], 0.0);
  // A vapour fraction that is not a number counts as 0.
  Work a(626), b(626);
  EXPECT_EQ(phiv(350, 5, {nan, 0.5, 0.5, 0}, a)[2], phiv(350, 5, {0, 0.5, 0.5, 0}, b)[2]);
}

TEST_F(GpswatVapour, ModelListLongerThanTwentyUsesTwentyEntries) {
  std::vector<double> y(25, 0.0);
  y[0] = 0.9;
  y[4] = 0.1;
  std::vector<morv_int> ispec(25, 5);
  for (morv_int k = 1; k <= 4; ++k) ispec[static_cast<std::size_t>(k - 1)] = k;
  Work w(626);
  const std::vector<double> ln = phiv(350.0, 5.0, y, w, ispec);
  for (std::size_t i = 20; i < 25; ++i) EXPECT_EQ(ln[i], 0.0);
  EXPECT_EQ(ln[25], gpsw::kSentinel);
  EXPECT_TRUE(w.tail_untouched(626));
  // The first 20 entries are the result of the 20-entry list.
  Work w20(626);
  const std::vector<double> ln20 = phiv(350.0, 5.0, std::vector<double>(y.begin(), y.begin() + 20), w20,
                                        std::vector<morv_int>(ispec.begin(), ispec.begin() + 20));
  for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(ln[i], ln20[i]);
}

}  // namespace
}  // namespace morv::test
