// HL0DIP (MORV_HL001): liquid enthalpy from liquid heat-capacity correlations. Against the
// departure model DHL0DIP (HL - Hig = DHL on every form), its own reference temperature
// default, the call-wide switch to the heat-of-vaporization form, the general routine
// taken unchanged, its tag, numbers and texts, and the derivative.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dip_case.h"
#include "engine/base/call_record.h"
#include "host_fixture.h"

namespace morv::test {
namespace {

constexpr double kPattern = -12345.678;

class HL0DIP : public Host {};

// Components on five forms: DIPPR 100 and 114 (databank), PPDS2, IK-CAPE 3 and NIST 503
// (the n-hexane heat capacity), and the heat-of-vaporization form.
DipCase five_forms() {
  DipCase c({"N-HEXANE", "N-HEPTANE", "WATER", "BENZENE", "TOLUENE", "METHANOL"});
  const double ppds[8] = {0.2399, 12.8647, -33.6392, 104.7686, -155.4709, 92.3726, 273.16, 640.0};
  for (int e = 0; e < 8; ++e) DipCase::at(c.cplpds, 8, 3, e + 1) = ppds[e];
  c.eqn(3) = 301.0;
  c.eqn(4) = 403.0;
  c.row(4, 13) = 172120.0, c.row(4, 14) = -183.78, c.row(4, 15) = 0.88734, c.row(4, 18) = 177.83, c.row(4, 19) = 460.0;
  c.eqn(5) = 503.0;
  c.row(5, 29) = 172120.0, c.row(5, 30) = -183.78, c.row(5, 31) = 0.88734, c.row(5, 34) = 3.0;
  c.row(5, 35) = 177.83, c.row(5, 36) = 460.0;
  c.eqn(6) = 0.0;
  return c;
}

TEST_F(HL0DIP, LiquidEnthalpyLessTheIdealGasIsTheDeparture) {
  DipCase c = five_forms();
  for (double t : {170.0, 300.0, 360.0, 470.0}) {
    for (int k = 1; k <= c.nc; ++k) {
      SCOPED_TRACE(testing::Message() << "component " << k << " T " << t);
      const Pair hl = c.hl1(t, k), dhl = c.dhl1(t, k), ig = c.ideal_gas(t, k);
      EXPECT_NEAR(hl.v - ig.v, dhl.v, 1e-9 * std::fabs(hl.v));
      EXPECT_NEAR(hl.d - ig.d, dhl.d, 1e-9 * std::fabs(hl.d));
      const double h = 1e-5 * t;
      const double fd = (c.hl1(t + h, k, 1).v - c.hl1(t - h, k, 1).v) / (2 * h);
      EXPECT_NEAR(hl.d, fd, 1e-6 * std::fabs(fd) + 1e-2);
    }
  }
  // The heat-of-vaporization form: Hig - dHv.
  EXPECT_DOUBLE_EQ(c.hl1(330.0, 6).v, c.ideal_gas(330.0, 6).v - c.vaporization(330.0, 6).v);
}

TEST_F(HL0DIP, MissingReferenceTemperatureIs298Point15) {
  DipCase c({"N-HEXANE"});
  const double t0 = 310.0;  // the utility record's reference temperature, taken by DHL0DIP only
  std::memcpy(&FENDR_PPGLOB[1], &t0, 8);
  c.trefhl[0] = marker();
  const double cp0 = 172120.0, cp1 = -183.78, cp2 = 0.88734;
  auto prim = [&](double t) { return t * (cp0 + t * (cp1 / 2 + t * cp2 / 3)); };
  EXPECT_NEAR(c.hl1(330.0, 1).v, c.stored_h0(1) + prim(330.0) - prim(298.15), 1e-6);
  EXPECT_NEAR(c.dhl1(330.0, 1).v, c.stored_h0(1) + prim(330.0) - prim(310.0) - c.ideal_gas(330.0, 1).v, 1e-6);
}

TEST_F(HL0DIP, OnlyTheComponentsOfTheCallSwitchToTheHeatOfVaporizationForm) {
  DipCase c({"N-HEXANE", "BENZENE"});
  c.hlavail[0] = marker();
  // Benzene is not in the call: n-hexane stays on its correlation (DHL0DIP switches).
  const Pair alone = c.hl1(330.0, 1);
  auto prim = [](double t) { return t * (172120.0 + t * (-183.78 / 2 + t * 0.88734 / 3)); };
  EXPECT_NEAR(alone.v, c.stored_h0(1) + prim(330.0) - prim(298.15), 1e-6);
  EXPECT_DOUBLE_EQ(c.dhl1(330.0, 1).v, -c.vaporization(330.0, 1).v);
  // Both in the call: n-hexane takes Hig - dHv.
  std::vector<double> h(2), dh(2);
  c.hl(330.0, {1, 2}, 3, h.data(), dh.data());
  EXPECT_DOUBLE_EQ(h[0], c.ideal_gas(330.0, 1).v - c.vaporization(330.0, 1).v);
  EXPECT_NE(h[0], alone.v);
  EXPECT_EQ(h[1], c.hl1(330.0, 2).v);
}

TEST_F(HL0DIP, GeneralRoutineValueIsTakenUnchanged) {
  DipCase c({"N-HEXANE"});
  c.eqn(1) = 200.0;
  double h = kPattern, dh = kPattern;
  c.hl(330.0, {1}, 3, &h, &dh);
  const auto& rec = engine::calls::last(engine::calls::Routine::hgsl00);
  EXPECT_EQ(rec.code, 1);  // the property code's word may be the routine's temporary
  EXPECT_EQ(rec.args[6], c.par22());
  EXPECT_EQ(rec.args[7], c.par23());
  EXPECT_NE(rec.args[8], &h);  // into the routine's own words, then copied
  EXPECT_EQ(h, marker());      // the reference engine's "no result", not less Hig
  EXPECT_EQ(dh, 0.0);
  double h2 = kPattern, dh2 = kPattern;
  c.hl(330.0, {1}, 2, &h2, &dh2);
  EXPECT_EQ(h2, kPattern);
  EXPECT_EQ(dh2, 0.0);
}

TEST_F(HL0DIP, TagNumbersAndTexts) {
  DipCase c = five_forms();
  c.cpldip[0] = marker();      // n-hexane, DIPPR
  DipCase::at(c.cplpds, 8, 3) = marker();  // water, PPDS2
  engine::set_answer(1);
  std::vector<double> h(6), dh(6);
  c.hl(330.0, {1, 3}, 3, h.data(), dh.data());
  auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0], (std::vector<std::string>{line80("      LIQUID ENTHALPY MODEL HL0DIP HAS MISSING PARAMETERS:"),
                                            line80("      CPLDIP/1ST ELEMENT (DATA SET   1) MISSING FOR COMPONENT NC6"),
                                            line80("      THIS COMPONENT USES THE DIPPR MODEL")}));
  EXPECT_EQ(m[1].size(), 3u);  // PPDS2 without the header: the counter is shared
  EXPECT_EQ(engine::log().gates[0].tag, "HL00    1       ");
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 1}, {1, 4}}));
  // IK-CAPE: (1, 5), (1, 6) and the range warnings (5, 7), (5, 8) naming HL0DIP.
  engine::clear_log();
  c.hl(150.0, {4}, 3, h.data(), dh.data());
  c.hl(480.0, {4}, 3, h.data(), dh.data());
  m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0][0], line80("      LIQUID ENTHALPY MODEL HL0DIP LOWER TEMPERATURE(= 177.83 K)"));
  EXPECT_EQ(m[0][1], line80("      VIOLATED FOR COMPONENT \"BENZENE \"TEMP= 150.00 K; LINEAR EXTRAPOLATION"));
  EXPECT_EQ(m[1][0], line80("      LIQUID ENTHALPY MODEL HL0DIP UPPER TEMPERATURE(= 460.00 K)"));
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{5, 7}, {5, 8}}));
  engine::clear_log();
  c.row(4, 13) = marker();
  c.chk[3] = 0.0;
  c.eqn(2) = 401.0;  // n-heptane on IK-CAPE 1 without coefficients
  c.chk[1] = 0.0;
  c.hl(330.0, {4, 2}, 3, h.data(), dh.data());
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 6}, {1, 5}}));
  // The reference-enthalpy message keeps the departure model's name.
  engine::ReferenceEnthalpies t = engine::databank_reference_enthalpies(c.problem());
  t.h0[4] = 1.0e35;
  ASSERT_TRUE(engine::store_reference_enthalpies(t));
  engine::clear_log();
  c.hl(330.0, {5}, 3, h.data(), dh.data());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0][0], line80("      LIQUID ENTHALPY MODEL DHL0DIP USES DIPPR EQ. 503 FOR COMPONENT TOLUENE"));
  EXPECT_EQ(asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 13}}));
}

}  // namespace
}  // namespace morv::test
