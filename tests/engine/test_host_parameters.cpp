// Parameters the host estimates from the databank: the Cavett vapour-pressure set PLCAVT
// (p1, c2 fitted to the DIPPR 101 set at Tr = 0.7 and 0.5, TMIN of the set, TMAX = TC)
// through MORV_PL002 against the databank's DIPPR 101 vapour pressure; the Cavett volume
// parameter CVTPAR through MORV_VL001 against the DIPPR 105 density.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/databank/databank.h"
#include "host_fixture.h"
#include "morvanel/host.h"
#include "morvanel/morvanel.h"

namespace morv::test {
namespace {

namespace db = morv::engine::databank;

class HostCavett : public Host {
 protected:
  void SetUp() override {
    Host::SetUp();
    std::string unknown;
    auto p = engine::Problem::from_names({"n-hexane", "water", "propane"}, &unknown);
    ASSERT_TRUE(p.has_value()) << unknown;
    problem_ = std::move(*p);
    tc_ = problem_.array("TC");
    pc_ = problem_.array("PC");
    cavt_ = problem_.array("PLCAVT");
    ids_ = problem_.identifiers();
    ASSERT_EQ(cavt_.size(), 4u * static_cast<std::size_t>(problem_.size()));
  }

  const db::Component& comp(int k) const { return *db::find_component(problem_.name(k)); }
  double element(int k, int e) const { return cavt_[static_cast<std::size_t>(4 * (k - 1) + e - 1)]; }

  // Pv in Pa of component k at t by MORV_PL002 with the host's arrays.
  double pv(int k, double t) {
    const morv_int n = 1, idx = k, nds = 1, kcalc = 3, kdiag = 0;
    std::vector<double> chk(static_cast<std::size_t>(problem_.size()), 0.0);
    double lnp = -1.0, dlnp = -1.0;
    MORV_PL002(&t, &n, &idx, &nds, &kcalc, &kdiag, tc_.data(), pc_.data(), cavt_.data(), chk.data(), ids_.data(),
               &lnp, &dlnp);
    return std::exp(lnp);
  }

  engine::Problem problem_ = *engine::Problem::from_names({}, nullptr);
  std::vector<double> tc_, pc_, cavt_;
  std::vector<morv_word> ids_;
};

constexpr int kFitted[] = {1, 2, 3};  // n-hexane, water, propane

TEST_F(HostCavett, LimitsAreTheDipprLowerLimitAndTheCriticalTemperature) {
  for (int k : kFitted) {
    SCOPED_TRACE(problem_.name(k));
    const db::Component& c = comp(k);
    ASSERT_EQ(c.psat_Pa.eq, 101);
    EXPECT_EQ(element(k, 3), c.psat_Pa.Tmin_K);
    EXPECT_EQ(element(k, 4), c.Tc_K);
    EXPECT_TRUE(std::isfinite(element(k, 1)) && std::isfinite(element(k, 2)));
    EXPECT_NE(element(k, 2), 0.0);
  }
}

TEST_F(HostCavett, ReproducesDipprAtTheFittingPoints) {
  for (int k : kFitted) {
    const db::Component& c = comp(k);
    for (double tr : {0.7, 0.5}) {
      const double t = tr * c.Tc_K, ref = db::dippr_eval(c.psat_Pa, t, c.Tc_K);
      EXPECT_NEAR(pv(k, t) / ref - 1.0, 0.0, 1e-6) << problem_.name(k) << " Tr " << tr;
    }
  }
}

// The two-point fit leaves the shape of the Cavett form: largest deviations over
// Tr 0.5-0.9 of 1.1 % (water), 0.8 % (propane) and 2.2 % (n-hexane, near Tr 0.85).
TEST_F(HostCavett, FollowsDipprFromHalfToNineTenthsOfTc) {
  const struct {
    int k;
    double tolerance;
  } cases[] = {{1, 0.025}, {2, 0.015}, {3, 0.01}};
  for (const auto& cs : cases) {
    const db::Component& c = comp(cs.k);
    for (int j = 0; j <= 40; ++j) {
      const double tr = 0.5 + 0.01 * j, t = tr * c.Tc_K;
      const double ref = db::dippr_eval(c.psat_Pa, t, c.Tc_K);
      EXPECT_NEAR(pv(cs.k, t) / ref - 1.0, 0.0, cs.tolerance) << problem_.name(cs.k) << " Tr " << tr;
    }
  }
}

// Published points: n-hexane 21.8 kPa at 300 K; water 101.325 kPa at its normal boiling
// point 373.124 K (the fit gives 1.0 % more there).
TEST_F(HostCavett, PublishedVapourPressures) {
  EXPECT_NEAR(pv(1, 300.0) / 21.8e3 - 1.0, 0.0, 0.01);
  EXPECT_NEAR(pv(2, 373.124) / 101325.0 - 1.0, 0.0, 0.015);
}

// Every databank component: with a DIPPR 101 set all four elements are estimated; without
// one they keep the marker (the routine's defaults) and the correction coefficient, which
// has no default, is 0.
class HostCavettBank : public Host {};

TEST_F(HostCavettBank, EstimatedExactlyForTheComponentsWithDippr101) {
  std::vector<std::string> names;
  for (const db::Component& c : db::all_components()) names.emplace_back(c.name);
  const auto p = engine::Problem::from_names(names, nullptr);
  ASSERT_TRUE(p.has_value());
  const std::vector<double> a = p->array("PLCAVT");
  const double m = marker();
  for (std::size_t k = 0; k < names.size(); ++k) {
    SCOPED_TRACE(names[k]);
    const double* e = &a[4 * k];
    if (db::all_components()[k].psat_Pa.eq == 101) {
      for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(e[j]) && e[j] != m) << "element " << j + 1;
      EXPECT_LT(e[2], e[3]);
    } else {
      EXPECT_EQ(e[0], m);
      EXPECT_EQ(e[1], 0.0);
      EXPECT_EQ(e[2], m);
      EXPECT_EQ(e[3], m);
    }
  }
}

// The Cavett volume parameter CVTPAR, fitted to the DIPPR 105 density over TR 0.4-0.9:
// through MORV_VL001 the volume of every component with such a set is positive over that
// range, and rises with temperature and follows DIPPR 105 within 5 % for the hydrocarbons
// (isobutane included, whose parameter from one volume at TR 0.73, near the zero of the
// second Cavett term, made its volume change sign below 170 K).
TEST_F(HostCavettBank, CavettVolumeParameterFollowsDippr105) {
  std::vector<std::string> names;
  for (const db::Component& c : db::all_components()) names.emplace_back(c.name);
  const auto p = engine::Problem::from_names(names, nullptr);
  ASSERT_TRUE(p.has_value());
  std::vector<double> tc = p->array("TC"), vc = p->array("VC"), zc = p->array("ZC"), cvt = p->array("CVTPAR");
  std::vector<double> chk(names.size(), 0.0);
  const std::vector<morv_word> ids = p->identifiers();
  const std::vector<std::string> hydrocarbons = {"propane", "n-butane", "isobutane", "n-pentane", "n-hexane",
                                                 "n-heptane", "n-octane", "n-decane", "benzene", "toluene"};
  int fitted = 0;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const db::Component& c = db::all_components()[k];
    const db::DipprCoeffs& d = c.rho_liq_kmol_m3;
    if (d.eq != 105) continue;
    SCOPED_TRACE(names[k]);
    ASSERT_NE(cvt[k], marker());
    ++fitted;
    const bool hc = std::find(hydrocarbons.begin(), hydrocarbons.end(), names[k]) != hydrocarbons.end();
    double last = 0.0;
    for (double tr = 0.4; tr <= 0.9 + 1e-9; tr += 0.05) {
      const double t = tr * c.Tc_K;
      if (t < d.Tmin_K || t > d.Tmax_K) continue;
      const morv_int n = 1, idx = static_cast<morv_int>(k + 1), kcalc = 1, kdiag = 0, nds = 1;
      double v = 0.0, dv = 0.0;
      MORV_VL001(&t, &n, &idx, &kcalc, &kdiag, &nds, &v, &dv, tc.data(), vc.data(), zc.data(), cvt.data(),
                 chk.data(), ids.data());
      EXPECT_GT(v, 0.0) << "at " << t << " K";
      if (hc) {
        EXPECT_GT(v, last) << "at " << t << " K";
      }
      last = v;
      const double dippr = std::pow(d.C2, 1.0 + std::pow(1.0 - t / d.C3, d.C4)) / d.C1;
      if (hc) {
        EXPECT_NEAR(v / dippr, 1.0, 0.05) << "at " << t << " K";
      }
    }
  }
  EXPECT_GT(fitted, 15);
}

}  // namespace
}  // namespace morv::test
