// ZORCAL_IDLGS1, the reference engine's ideal-gas enthalpy: heat capacities of the
// databank against published values, the enthalpy against quadrature of the heat
// capacity (inside and across the limits), its derivative, the basis and its shift, the
// choice between the two sets, mixtures and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "correlation_checks.h"
#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/platform.h"
#include "morvanel/reference_enthalpy.h"

namespace morv::test {
namespace {

// The arrays of a problem and the 80-argument call.
struct IdealGas {
  std::vector<double> cpig, cpigdp, dhform, h0shift, eqnsel, unused;
  std::vector<morv_word> id;
  explicit IdealGas(const std::vector<std::string>& names) {
    std::string unknown;
    const auto p = engine::Problem::from_names(names, &unknown);
    EXPECT_TRUE(p.has_value()) << unknown;
    cpig = engine::liquid_enthalpy_array(*p, "CPIG");
    cpigdp = engine::liquid_enthalpy_array(*p, "CPIGDP");
    dhform = engine::liquid_enthalpy_array(*p, "DHFORM");
    h0shift = engine::liquid_enthalpy_array(*p, "H0SHIFT");
    eqnsel = engine::liquid_enthalpy_array(*p, "EQNSEL");
    id = p->identifiers();
    unused.assign(64 * names.size(), 0.0);
  }
  std::pair<double, double> run(double t, std::vector<morv_int> idx, std::vector<double> x, morv_int kcalc = 3) {
    const morv_int n = static_cast<morv_int>(idx.size()), kdiag = 0, z = 0, ld = 36;
    const double* u = unused.data();
    double h = -7.0, dh = -7.0, s = 0.0;
    ZORCAL_IDLGS1(&t, x.data(), &n, idx.data(), &kdiag, ZORCAL_ZORCAL, &kcalc, &z, &z, &z, &z, &z, &h, &s, &s, &dh,
                  &s, &s, &s, &s, &s, &s, &s, &s, cpig.data(), cpigdp.data(), dhform.data(), u, h0shift.data(), u,
                  u, u, u, id.data(), eqnsel.data(),
                  u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, &ld, u, u, u, u);
    return {h, dh};
  }
  std::pair<double, double> one(double t, morv_int kcalc = 3) { return run(t, {1}, {1.0}, kcalc); }
  double cp(double t) { return one(t).second; }
};

class IdealGasEnthalpy : public Host {};

// Ideal-gas heat capacities at 298.15 K, J/(kmol K): NIST Chemistry WebBook (water,
// methane, nitrogen, carbon dioxide, benzene), TRC tables (n-hexane).
TEST_F(IdealGasEnthalpy, HeatCapacitiesMatchPublishedValues) {
  struct Case {
    const char* name;
    double cp;
  } cases[] = {{"WATER", 33580.0},  {"METHANE", 35690.0}, {"NITROGEN", 29120.0},
               {"CARBON DIOXIDE", 37120.0}, {"BENZENE", 82440.0}, {"N-HEXANE", 143100.0},
               {"HELIUM-4", 20786.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    IdealGas g({c.name});
    EXPECT_NEAR(g.cp(298.15), c.cp, 0.01 * c.cp);
  }
}

TEST_F(IdealGasEnthalpy, EnthalpyIsTheFormationEnthalpyPlusTheIntegralOfCp) {
  // n-hexane, DIPPR 107 on 200-1500 K: inside the range, and across both limits where Cp
  // continues linearly.
  IdealGas g({"N-HEXANE"});
  const double hf = g.dhform[0];
  EXPECT_DOUBLE_EQ(g.one(298.15).first, hf);
  for (double t : {400.0, 150.0, 1800.0}) {
    SCOPED_TRACE(t);
    const double q = checks::simpson([&](double x) { return g.cp(x); }, 298.15, t, 20000);
    EXPECT_NEAR(g.one(t).first - hf, q, 1e-7 * std::fabs(q));
    const double fd = checks::central([&](double x) { return g.one(x, 1).first; }, t, 1e-3);
    EXPECT_NEAR(g.one(t).second, fd, 1e-6 * fd);
  }
  // Linear continuation below Tmin: the tangent of Cp at 200 K.
  const double c200 = g.cp(200.0), s200 = checks::central([&](double x) { return g.cp(x); }, 200.0 + 1e-3, 1e-4);
  EXPECT_NEAR(g.cp(150.0), c200 + s200 * (150.0 - 200.0), 1e-3 * c200);
}

TEST_F(IdealGasEnthalpy, PolynomialSetAndTheChoiceOfSet) {
  IdealGas g({"N-HEXANE"});
  // A polynomial set beside the DIPPR set: EQNSEL(7) = 107 keeps DIPPR, 0 takes the polynomial.
  const double poly[11] = {1.0e5, 150.0, 0.0, 0.0, 0.0, 0.0, 200.0, 1000.0, 0, 0, 0};
  for (int i = 0; i < 11; ++i) g.cpig[static_cast<std::size_t>(i)] = poly[i];
  const double dippr = g.one(400.0).first;
  g.eqnsel[6] = 0.0;
  const double h = g.one(400.0).first - g.dhform[0];
  EXPECT_NEAR(h, 1.0e5 * (400.0 - 298.15) + 75.0 * (400.0 * 400.0 - 298.15 * 298.15), 1e-6);
  EXPECT_DOUBLE_EQ(g.cp(400.0), 1.0e5 + 150.0 * 400.0);
  // Above Tmax the polynomial continues linearly (here: the same straight line).
  EXPECT_DOUBLE_EQ(g.cp(1200.0), 1.0e5 + 150.0 * 1200.0);
  // The chosen set missing: the other one.
  g.cpig[0] = marker();
  EXPECT_DOUBLE_EQ(g.one(400.0).first, dippr);
  g.eqnsel[6] = 107.0;
  for (double& v : g.cpigdp) v = marker();
  for (int i = 0; i < 11; ++i) g.cpig[static_cast<std::size_t>(i)] = poly[i];
  EXPECT_DOUBLE_EQ(g.cp(400.0), 1.0e5 + 150.0 * 400.0);
}

TEST_F(IdealGasEnthalpy, ShiftedBasisAndMixtures) {
  IdealGas g({"N-HEXANE", "BENZENE"});
  const double h1 = g.run(350.0, {1}, {1.0}).first, h2 = g.run(350.0, {2}, {1.0}).first;
  const auto mix = g.run(350.0, {1, 2}, {0.25, 0.75});
  EXPECT_NEAR(mix.first, 0.25 * h1 + 0.75 * h2, 1e-6 * std::fabs(h2));
  // Word 1 of the record 0: H0SHIFT (the formation enthalpy here) is taken off.
  ZORCAL_ZORCAL[0].i = 0;
  EXPECT_NEAR(g.run(350.0, {1}, {1.0}).first, h1 - g.h0shift[0], 1e-6);
  EXPECT_NEAR(g.run(298.15, {2}, {1.0}).first, 0.0, 1e-6);
}

TEST_F(IdealGasEnthalpy, NoResultAndCalculationCodes) {
  IdealGas g({"N-HEXANE"});
  for (double t : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
    FpTrapsOff guard;  // zero, negative, NaN temperatures
    const auto r = g.one(t);
    EXPECT_EQ(r.first, marker());
    EXPECT_EQ(r.second, 0.0);
  }
  g.cpigdp[0] = marker();
  {
    FpTrapsOff guard;  // no usable set on purpose
    EXPECT_EQ(g.one(300.0).first, marker());
  }
  IdealGas h({"BENZENE"});
  const auto two = h.one(300.0, 2), one = h.one(300.0, 1), none = h.one(300.0, 0);
  EXPECT_EQ(two.first, -7.0);
  EXPECT_NE(two.second, -7.0);
  EXPECT_EQ(one.second, -7.0);
  EXPECT_EQ(none.first, -7.0);
  EXPECT_EQ(none.second, -7.0);
}

}  // namespace
}  // namespace morv::test
