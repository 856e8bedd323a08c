// ZORCAL_DHVL01, the reference engine's heat of vaporization: the databank's DIPPR 106
// sets against published heats of vaporization at the normal boiling point, the Watson
// form and the Riedel estimate, the order of the sets, the limits, derivatives against
// central differences, and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "correlation_checks.h"
#include "engine/base/heat_of_vaporization.h"
#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/platform.h"
#include "morvanel/reference_enthalpy.h"

namespace morv::test {
namespace {

double mk() {
  double v;
  std::memcpy(&v, &KVR_PPRIV[0], 8);
  return v;
}

// One component's arrays, as the models pass them.
struct Hv {
  double watson[5], dippr[7], eqnsel[8], tc, tb, hvb, pc;
  Hv() {
    const double m = mk();
    for (double& v : watson) v = m;
    for (double& v : dippr) v = m;
    for (double& v : eqnsel) v = 0.0;
    tc = tb = hvb = pc = m;
  }
  // dHv and its derivative through the exported routine.
  std::pair<double, double> at(double t, morv_int kcalc = 3) const {
    const morv_int n = 1, k = 1, nds = 1, kdiag = 0;
    double h = -7.0, dh = -7.0;
    ZORCAL_DHVL01(&t, &n, &k, &nds, &kdiag, &kcalc, watson, dippr, eqnsel, &tc, &tb, &hvb, &pc, nullptr, &h, &dh,
                  nullptr, nullptr, nullptr);
    return {h, dh};
  }
};

Hv from_databank(const char* name) {
  std::string unknown;
  const auto p = engine::Problem::from_names({name}, &unknown);
  EXPECT_TRUE(p.has_value()) << unknown;
  Hv h;
  const auto dp = engine::liquid_enthalpy_array(*p, "DHVLDP");
  const auto eq = engine::liquid_enthalpy_array(*p, "EQNSEL");
  for (int i = 0; i < 7; ++i) h.dippr[i] = dp[static_cast<std::size_t>(i)];
  for (int i = 0; i < 8; ++i) h.eqnsel[i] = eq[static_cast<std::size_t>(i)];
  h.tc = engine::liquid_enthalpy_array(*p, "TC")[0];
  h.tb = engine::liquid_enthalpy_array(*p, "TB")[0];
  h.pc = engine::liquid_enthalpy_array(*p, "PC")[0];
  return h;
}

class EngineHeatOfVaporization : public Host {};

// Enthalpies of vaporization at the normal boiling point, kJ/mol: CRC Handbook of
// Chemistry and Physics, "Enthalpy of Vaporization" (hydrogen: normal hydrogen).
struct Published {
  const char* name;
  double kj_mol;
};
constexpr Published kAtBoilingPoint[] = {
    {"WATER", 40.65},     {"METHANE", 8.19},      {"ETHANE", 14.69},     {"PROPANE", 19.04},
    {"N-BUTANE", 22.44},  {"ISOBUTANE", 21.30},   {"N-PENTANE", 25.79},  {"ISOPENTANE", 24.69},
    {"N-HEXANE", 28.85},  {"N-HEPTANE", 31.77},   {"N-OCTANE", 34.41},   {"N-DECANE", 38.75},
    {"BENZENE", 30.72},   {"TOLUENE", 33.18},     {"NITROGEN", 5.57},    {"OXYGEN", 6.82},
    {"HYDROGEN", 0.90},   {"HELIUM-4", 0.0829},   {"CARBON MONOXIDE", 6.04}, {"HYDROGEN SULFIDE", 18.67},
    {"AMMONIA", 23.33},   {"ETHYLENE", 13.53},    {"METHANOL", 35.21},   {"NAPHTHALENE", 43.2},
};

TEST_F(EngineHeatOfVaporization, DatabankAtTheNormalBoilingPointMatchesPublishedValues) {
  for (const auto& p : kAtBoilingPoint) {
    SCOPED_TRACE(p.name);
    const Hv h = from_databank(p.name);
    const auto [dhv, ddhv] = h.at(h.tb);
    EXPECT_NEAR(dhv / 1.0e6, p.kj_mol, 0.03 * p.kj_mol);
    EXPECT_LT(ddhv, 0.0);
  }
}

TEST_F(EngineHeatOfVaporization, DerivativesMatchCentralDifferences) {
  Hv watson;
  watson.tc = 507.6;
  watson.watson[0] = 2.885e7, watson.watson[1] = 341.87, watson.watson[2] = 0.41, watson.watson[3] = -0.1;
  watson.watson[4] = 250.0;
  const Hv dippr = from_databank("N-HEXANE"), water = from_databank("WATER");
  Hv riedel = from_databank("TOLUENE");
  for (double& v : riedel.dippr) v = mk();
  struct Case {
    const char* what;
    const Hv* h;
    double t;
  } cases[] = {{"Watson", &watson, 300.0}, {"Watson below Tmin", &watson, 200.0}, {"Watson near TC", &watson, 500.0},
               {"DIPPR 106", &dippr, 300.0}, {"DIPPR 106 below Tmin", &dippr, 150.0},
               {"DIPPR 106 with C3, C4", &water, 450.0}, {"Riedel", &riedel, 400.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double fd = checks::central([&](double t) { return c.h->at(t, 1).first; }, c.t, 1e-3);
    EXPECT_NEAR(c.h->at(c.t).second, fd, 1e-6 * std::fabs(fd) + 1e-3);
  }
}

TEST_F(EngineHeatOfVaporization, WatsonFormAndItsLimits) {
  Hv h;
  h.tc = 507.6;
  h.watson[0] = 2.885e7, h.watson[1] = 341.87, h.watson[4] = 250.0;  // a, b missing: 0.38, 0
  const double t = 400.0;
  EXPECT_NEAR(h.at(t).first, 2.885e7 * std::pow((1 - t / 507.6) / (1 - 341.87 / 507.6), 0.38), 1e-6);
  EXPECT_DOUBLE_EQ(h.at(341.87).first, 2.885e7);
  // Below Tmin: the tangent at Tmin.
  const auto [h250, d250] = h.at(250.0);
  EXPECT_NEAR(h.at(200.0).first, h250 + d250 * (200.0 - 250.0), 1e-6);
  EXPECT_DOUBLE_EQ(h.at(200.0).second, d250);
  // At and above the critical temperature: 0 and 0.
  for (double tt : {507.6, 600.0}) {
    EXPECT_EQ(h.at(tt).first, 0.0);
    EXPECT_EQ(h.at(tt).second, 0.0);
  }
}

TEST_F(EngineHeatOfVaporization, SetsAreTriedInTheOrderOfTheSelector) {
  Hv h = from_databank("N-HEXANE");  // DIPPR 106, code 106
  const double t = 320.0;
  const double dippr = engine::hvap::dippr106(t, h.dippr, h.tc).y;
  h.watson[0] = 3.0e7, h.watson[1] = 341.87;
  const double watson = engine::hvap::watson(t, 3.0e7, 341.87, marker(), marker(), marker(), h.tc).y;
  ASSERT_GT(std::fabs(watson - dippr), 1e5);
  EXPECT_DOUBLE_EQ(h.at(t).first, dippr);  // 106: DIPPR first
  h.eqnsel[3] = 0.0;
  EXPECT_DOUBLE_EQ(h.at(t).first, watson);  // 0: Watson first
  h.eqnsel[3] = marker();
  EXPECT_DOUBLE_EQ(h.at(t).first, watson);  // missing counts as 0
  h.eqnsel[3] = 301.0;
  EXPECT_DOUBLE_EQ(h.at(t).first, dippr);  // PPDS code: not evaluated here, DIPPR first
  // Watson set missing: the boiling-point pair, then DIPPR, then Riedel.
  h.eqnsel[3] = 0.0;
  h.watson[0] = marker();
  h.hvb = 2.9e7;
  EXPECT_DOUBLE_EQ(h.at(t).first, engine::hvap::watson(t, 2.9e7, h.tb, marker(), marker(), marker(), h.tc).y);
  h.hvb = marker();
  EXPECT_DOUBLE_EQ(h.at(t).first, dippr);
  for (double& v : h.dippr) v = marker();
  const double riedel = engine::hvap::riedel(h.tb, h.tc, h.pc);
  EXPECT_NEAR(riedel / 1e6, 28.85, 0.02 * 28.85);  // n-hexane, CRC 28.85 kJ/mol
  EXPECT_DOUBLE_EQ(h.at(t).first, engine::hvap::watson(t, riedel, h.tb, marker(), marker(), marker(), h.tc).y);
}

TEST_F(EngineHeatOfVaporization, NoResultAndCalculationCodes) {
  Hv h = from_databank("BENZENE");
  {
    FpTrapsOff guard;  // zero and NaN temperatures, no data: bad input
    EXPECT_EQ(h.at(0.0).first, marker());
    EXPECT_EQ(h.at(0.0).second, 0.0);
    EXPECT_EQ(h.at(std::numeric_limits<double>::quiet_NaN()).first, marker());
    Hv none;
    none.tc = 500.0;
    EXPECT_EQ(none.at(300.0).first, marker());
  }
  // KCALC 2: the derivative only; 1: the value only.
  const auto two = h.at(300.0, 2), one = h.at(300.0, 1);
  EXPECT_EQ(two.first, -7.0);
  EXPECT_NE(two.second, -7.0);
  EXPECT_EQ(one.second, -7.0);
  // A global component number below 1 gives no result for that position only.
  const morv_int n = 2, idx[2] = {0, 1}, nds = 1, kdiag = 0, kcalc = 3;
  double dh[2], ddh[2], t = 300.0;
  ZORCAL_DHVL01(&t, &n, idx, &nds, &kdiag, &kcalc, h.watson, h.dippr, h.eqnsel, &h.tc, &h.tb, &h.hvb, &h.pc, nullptr,
                dh, ddh, nullptr, nullptr, nullptr);
  EXPECT_EQ(dh[0], marker());
  EXPECT_DOUBLE_EQ(dh[1], h.at(300.0).first);
}

}  // namespace
}  // namespace morv::test
