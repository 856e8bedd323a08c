// ZORCAL_HGSL00 property code 1, the reference engine's general liquid enthalpy (equation
// code 200 of DHL0DIP and HL0DIP): its value against measured data, its derivative, its
// basis (the ideal-gas enthalpy of ZORCAL_IDLGS1 and its shift), its agreement with the
// DIPPR branch of MORV_DHL004, the calculation code and the components it cannot compute.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "correlation_checks.h"
#include "fp_traps.h"
#include "host_fixture.h"
#include "morvanel/morvanel.h"
#include "morvanel/platform.h"
#include "morvanel/reference_enthalpy.h"

namespace morv::test {
namespace {

using checks::central;

// A problem's arrays from the host, the ten-argument call of the liquid enthalpy and the
// ideal-gas enthalpy the callers subtract.
struct Case {
  explicit Case(const std::vector<std::string>& names) : problem(make(names)) {}
  engine::Problem problem;
  std::vector<double> cpigdp = problem.array("CPIGDP"), hlgpar = problem.array("HLGPAR"),
                      cpig = problem.array("CPIG"), dhform = problem.array("DHFORM"),
                      h0shift = problem.array("H0SHIFT"), eqnsel = problem.array("EQNSEL");

  static engine::Problem make(const std::vector<std::string>& names) {
    std::string unknown;
    auto p = engine::Problem::from_names(names, &unknown);
    EXPECT_TRUE(p.has_value()) << unknown;
    return *p;
  }

  // HL and dHL/dT of component k; *untouched is the eleventh argument.
  std::pair<double, double> hl(double t, morv_int k, morv_int kcalc = 3, double* untouched = nullptr) {
    const morv_int n = 1, kdiag = 0, kprop = 1;
    double v = -7.0, d = -7.0, spare = -7.0;
    ZORCAL_HGSL00(&t, &n, &k, &kdiag, &kcalc, &kprop, cpigdp.data(), hlgpar.data(), &v, &d,
                  untouched ? untouched : &spare);
    return {v, d};
  }
  double value(double t, morv_int k) { return hl(t, k, 1).first; }

  std::pair<double, double> hig(double t, morv_int k) {
    const double one = 1.0;
    const morv_int n = 1, kdiag = 0, kcalc = 3, z = 0, ld = 36;
    std::vector<double> u(64 * static_cast<std::size_t>(problem.size()), 0.0);
    const double* v = u.data();
    double h = -7.0, dh = -7.0, s = 0.0;
    ZORCAL_IDLGS1(&t, &one, &n, &k, &kdiag, ZORCAL_ZORCAL, &kcalc, &z, &z, &z, &z, &z, &h, &s, &s, &dh, &s, &s, &s,
                  &s, &s, &s, &s, &s, cpig.data(), cpigdp.data(), dhform.data(), v, h0shift.data(), v, v, v, v,
                  nullptr, eqnsel.data(), v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v,
                  v, v, v, v, v, v, v, v, v, v, v, v, v, v, &ld, v, v, v, v);
    return {h, dh};
  }
};

class GeneralLiquidEnthalpy : public Host {};

TEST_F(GeneralLiquidEnthalpy, DepartureFromTheIdealGasIsMinusTheHeatOfVaporization) {
  // HL - Hig of the saturated liquid against measured heats of vaporization, and dHL/dT
  // against measured liquid heat capacities, at 298.15 K (NIST Chemistry WebBook:
  // n-hexane 31.56 kJ/mol, 195.6 J/(mol K); n-decane 51.42 kJ/mol, 314.4 J/(mol K);
  // benzene 33.83 kJ/mol, 135.7 J/(mol K)).
  struct Row {
    const char* name;
    double dhv, cp;
  };
  const Row rows[] = {{"N-HEXANE", 3.156e7, 1.956e5}, {"N-DECANE", 5.142e7, 3.144e5}, {"BENZENE", 3.383e7, 1.357e5}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Case c({r.name});
    const auto [h, dh] = c.hl(298.15, 1);
    EXPECT_NEAR((c.hig(298.15, 1).first - h) / r.dhv, 1.0, 0.02);
    EXPECT_NEAR(dh / r.cp, 1.0, 0.05);
  }
  // n-hexane at 300 K, the documented worked value.
  Case c({"N-HEXANE"});
  const auto [h, dh] = c.hl(300.0, 1);
  EXPECT_NEAR(h / 1e8, -1.9835, 5e-5);
  EXPECT_NEAR((h - c.hig(300.0, 1).first) / 1e7, -3.1675, 5e-5);
  EXPECT_NEAR(dh / 1e5, 1.997, 5e-4);
}

TEST_F(GeneralLiquidEnthalpy, DerivativeMatchesCentralDifference) {
  Case c({"N-HEXANE", "METHANE", "WATER"});
  struct Row {
    morv_int k;
    double t;
  };
  // Inside and outside the DIPPR 107 range (n-hexane's starts at 200 K), near TC.
  for (const Row& r : {Row{1, 150.0}, Row{1, 300.0}, Row{1, 450.0}, Row{1, 500.0}, Row{2, 100.0}, Row{2, 180.0},
                       Row{3, 280.0}, Row{3, 600.0}}) {
    SCOPED_TRACE(testing::Message() << r.k << " " << r.t);
    const double d = c.hl(r.t, r.k, 2).second;
    EXPECT_NEAR(d, central([&](double t) { return c.value(t, r.k); }, r.t, 1e-3), 1e-6 * std::fabs(d));
  }
}

TEST_F(GeneralLiquidEnthalpy, BasisAndShiftAreThoseOfTheIdealGasRoutine) {
  Case c({"N-HEXANE"});
  const double t = 320.0;
  const auto base = c.hl(t, 1);
  const auto ig = c.hig(t, 1);
  // The shifted basis (word 1 of ZORCAL_ZORCAL = 0) takes H0SHIFT off both alike.
  ZORCAL_ZORCAL[0].i = 0;
  const auto shifted = c.hl(t, 1);
  const auto igs = c.hig(t, 1);
  ZORCAL_ZORCAL[0].i = 1;
  EXPECT_NEAR(base.first - shifted.first, c.h0shift[0], 1e-6);
  EXPECT_NEAR(base.first - ig.first, shifted.first - igs.first, 1e-6);
  EXPECT_EQ(base.second, shifted.second);
  // Without an enthalpy of formation the basis starts from 0, as ZORCAL_IDLGS1's.
  c.hlgpar[3] = c.dhform[0] = Host::marker();
  EXPECT_NEAR(c.hl(t, 1).first - c.hig(t, 1).first, base.first - ig.first, 1e-6);
}

TEST_F(GeneralLiquidEnthalpy, AgreesWithTheDipprBranchOfDHL004) {
  // The departure of equation code 200 (this routine less Hig) and of the DIPPR family
  // (the stored reference enthalpy plus the DIPPR 100 integral, less Hig) for n-hexane.
  Case c({"N-HEXANE"});
  ASSERT_TRUE(engine::install_liquid_enthalpy(c.problem));
  auto a = [&](const char* name) { return c.problem.array(name); };
  std::vector<double> cpldip = a("CPLDIP"), eqnsel = a("EQNSEL"), h0shift = a("H0SHIFT"), trefhl = a("TREFHL"),
                      hlavail = a("HLAVAIL"), tc = a("TC"), dhvlwt = a("DHVLWT"), dhvldp = a("DHVLDP"), tb = a("TB"),
                      dhvlb = a("DHVLB"), pc = a("PC"), cpig = a("CPIG"), cpigdp = a("CPIGDP"), hlgpar = a("HLGPAR"),
                      dhform = a("DHFORM"), cplpds = a("CPLPDS"), cplpar = a("CPLPAR"), none = a("VPPAR1"),
                      chk(1, 0.0);
  const auto id = c.problem.identifiers();
  const morv_int n = 1, idx = 1, nds = 1, kdiag = 0, kcalc = 3, ld = engine::kCplparRows;
  auto dhl = [&](double t, double code) {
    eqnsel[5] = code;
    double v = -7.0, d = -7.0;
    const double* u = none.data();
    MORV_DHL004(&t, &n, &idx, &nds, &kdiag, &kcalc, &v, &d, cpldip.data(), eqnsel.data(), id.data(), h0shift.data(),
                trefhl.data(), hlavail.data(), chk.data(), tc.data(), dhvlwt.data(), dhvldp.data(), tb.data(),
                dhvlb.data(), pc.data(), cpigdp.data(), hlgpar.data(), cpig.data(), cpigdp.data(), dhform.data(), u, u,
                u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, cplpds.data(), u, u,
                u, u, cplpar.data(), &ld, u, u, u, u);
    return std::pair<double, double>{v, d};
  };
  for (double t : {280.0, 300.0, 330.0}) {
    SCOPED_TRACE(t);
    const auto general = dhl(t, 200.0), dippr = dhl(t, 100.0);
    EXPECT_NEAR(general.first / dippr.first, 1.0, 0.03);
    // The code-200 departure is this routine's value less Hig.
    EXPECT_NEAR(general.first, c.value(t, 1) - c.hig(t, 1).first, 1e-6 * std::fabs(general.first));
    // Its slope, Cp_L - Cp_ig, within 10 % of the DIPPR one (the slope is small).
    EXPECT_NEAR(general.second / dippr.second, 1.0, 0.10);
  }
}

TEST_F(GeneralLiquidEnthalpy, CalculationCodeAndTheEleventhArgument) {
  Case c({"N-HEXANE"});
  const auto both = c.hl(300.0, 1, 3);
  double spare = -5.0;
  const auto value = c.hl(300.0, 1, 1, &spare);
  EXPECT_EQ(value.first, both.first);
  EXPECT_EQ(value.second, -7.0);
  const auto deriv = c.hl(300.0, 1, 4, &spare);
  EXPECT_EQ(deriv.first, -7.0);
  EXPECT_EQ(deriv.second, both.second);
  const auto none = c.hl(300.0, 1, 0, &spare);
  EXPECT_EQ(none.first, -7.0);
  EXPECT_EQ(none.second, -7.0);
  EXPECT_EQ(spare, -5.0);
}

TEST_F(GeneralLiquidEnthalpy, ComponentsWithoutUsableParametersGiveNoResult) {
  FpTrapsOff guard;  // bad input throughout
  Case c({"N-HEXANE", "HELIUM-4"});
  // Helium has no DIPPR 107 set (its heat capacity is the polynomial 5R/2).
  EXPECT_EQ(c.hl(3.0, 2), std::make_pair(Host::marker(), 0.0));
  EXPECT_EQ(c.hl(-1.0, 1), std::make_pair(Host::marker(), 0.0));
  EXPECT_EQ(c.hl(std::nan(""), 1), std::make_pair(Host::marker(), 0.0));
  c.hlgpar[0] = Host::marker();  // TC
  EXPECT_EQ(c.hl(300.0, 1), std::make_pair(Host::marker(), 0.0));
  c.hlgpar[0] = 507.6;
  c.hlgpar[1] = 0.0;  // PC
  EXPECT_EQ(c.hl(300.0, 1), std::make_pair(Host::marker(), 0.0));
  c.hlgpar[1] = 3.025e6;
  c.cpigdp[0] = Host::marker();  // the DIPPR 107 set's first coefficient
  EXPECT_EQ(c.hl(300.0, 1), std::make_pair(Host::marker(), 0.0));
  // A global number below 1.
  EXPECT_EQ(c.hl(300.0, 0), std::make_pair(Host::marker(), 0.0));
}

}  // namespace
}  // namespace morv::test
