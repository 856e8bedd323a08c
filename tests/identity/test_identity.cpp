// Identities that hold for every exported routine of the registry.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <vector>

#include "fp_traps.h"
#include "host_fixture.h"
#include "registry.h"

namespace morv::test {

std::vector<Entry>& registry() {
  static std::vector<Entry> r;
  return r;
}

namespace {

constexpr std::uint64_t kPattern = 0x7ff4deadbeef0001ull;

std::vector<double> patterned(int n) {
  std::vector<double> v(static_cast<std::size_t>(n));
  for (auto& x : v) std::memcpy(&x, &kPattern, 8);
  return v;
}
bool untouched(const std::vector<double>& v) {
  for (const auto& x : v)
    if (std::memcmp(&x, &kPattern, 8) != 0) return false;
  return true;
}

class Identity : public Host, public ::testing::WithParamInterface<std::size_t> {
 protected:
  std::unique_ptr<Call> make() { return registry()[GetParam()].make(); }
};

TEST_P(Identity, DerivativeMatchesCentralDifference) {
  auto call = make();
  if (!call->takes_kcalc()) GTEST_SKIP() << "no temperature derivative";
  const int n = call->outputs();
  for (double t : call->points()) {
    SCOPED_TRACE(t);
    std::vector<double> v(static_cast<std::size_t>(n)), dv(v), vp(v), vm(v), s(v);
    call->run(t, 3, v.data(), dv.data());
    const double h = call->step() * std::max(1.0, std::fabs(t));
    call->run(t + h, 1, vp.data(), s.data());
    call->run(t - h, 1, vm.data(), s.data());
    for (int i = 0; i < n; ++i) {
      const double fd = (vp[i] - vm[i]) / (2 * h);
      EXPECT_NEAR(dv[i], fd, call->deriv_tolerance() * std::max(std::fabs(fd), 1e-8 * std::fabs(v[i]) + 1e-300))
          << "output " << i;
    }
  }
}

TEST_P(Identity, UnrequestedOutputsKeepTheirBits) {
  auto call = make();
  const int n = call->outputs();
  if (!call->takes_kcalc()) {
    // Without a calculation code: the outputs the routine does not write at each point,
    // and every derivative output, keep their bits.
    for (double t : call->points()) {
      SCOPED_TRACE(t);
      auto v = patterned(n), dv = patterned(n);
      call->run(t, 1, v.data(), dv.data());
      for (int i = 0; i < n; ++i) EXPECT_EQ(untouched({v[static_cast<std::size_t>(i)]}), !call->writes_output(t, i))
          << "output " << i;
      EXPECT_TRUE(untouched(dv));
    }
    return;
  }
  const double t = call->points().front();
  for (morv_int kcalc : {0, 1, 2, 4, -1}) {
    SCOPED_TRACE(kcalc);
    auto v = patterned(n), dv = patterned(n);
    call->run(t, kcalc, v.data(), dv.data());
    const bool value = call->wants_value(kcalc), deriv = call->wants_deriv(kcalc);
    EXPECT_EQ(untouched(v), !value);
    EXPECT_EQ(untouched(dv), !deriv);
  }
}

TEST_P(Identity, CodeZeroStillChecksParameters) {
  auto call = make();
  if (!call->takes_kcalc()) GTEST_SKIP() << "no calculation code";
  if (!call->unset_parameter()) GTEST_SKIP() << "no parameter check";
  auto v = patterned(call->outputs()), dv = patterned(call->outputs());
  call->run(call->points().front(), 0, v.data(), dv.data());
  EXPECT_TRUE(call->parameter_defaulted());
  EXPECT_TRUE(untouched(v) && untouched(dv));
}

TEST_P(Identity, SecondCallWithTheSameCheckedFlagsIsSilent) {
  auto call = make();
  if (!call->writes_messages()) {
    // No message at any call, the first included.
    std::vector<double> v(static_cast<std::size_t>(call->outputs())), dv(v);
    for (double t : call->points()) {
      call->run(t, 3, v.data(), dv.data());
      call->run(t, 3, v.data(), dv.data());
    }
    EXPECT_TRUE(engine::log().prints.empty());
    EXPECT_TRUE(engine::log().gates.empty());
    return;
  }
  if (!call->has_checked_flags()) GTEST_SKIP() << "parameters are tested at every call";
  call->unset_parameter();
  const int n = call->outputs();
  std::vector<double> v(static_cast<std::size_t>(n)), dv(v);
  const double t = call->points().front();
  call->run(t, 3, v.data(), dv.data());
  engine::clear_log();
  call->run(t, 3, v.data(), dv.data());
  for (const auto& g : engine::log().gates) EXPECT_NE(g.level, 1) << "missing-parameter message repeated";
}

TEST_P(Identity, ResultsAreFiniteAndRepeatable) {
  auto call = make();
  const int n = call->outputs();
  for (double t : call->points()) {
    SCOPED_TRACE(t);
    std::vector<double> v(static_cast<std::size_t>(n)), dv(v), v2(v), dv2(v);
    call->run(t, 3, v.data(), dv.data());
    call->run(t, 3, v2.data(), dv2.data());
    for (int i = 0; i < n; ++i) {
      EXPECT_TRUE(std::isfinite(v[i]) && std::isfinite(dv[i])) << "output " << i;
      if (!call->carries_over()) {
        EXPECT_EQ(std::memcmp(&v[i], &v2[i], 8), 0);
        EXPECT_EQ(std::memcmp(&dv[i], &dv2[i], 8), 0);
      }
    }
  }
}

TEST_P(Identity, MessagesFitTheirBuffer) {
  auto call = make();
  call->unset_parameter();
  std::vector<double> v(static_cast<std::size_t>(call->outputs())), dv(v);
  for (double t : call->points()) {
    call->run(t, 3, v.data(), dv.data());
    if (!call->has_temperature()) continue;
    FpTrapsOff guard(call->far_outside_is_bad_input());
    call->run(t * 3.0, 3, v.data(), dv.data());  // also outside the range
  }
  for (const auto& p : engine::log().prints) {
    EXPECT_LE(p.lines.size(), p.channel == engine::Channel::Terminal ? 20u : 10u);
    for (const auto& l : p.lines) EXPECT_LE(l.size(), p.channel == engine::Channel::Unit ? 160u : 80u);
  }
}

// The normal paths raise no invalid operation, division by zero or overflow.
TEST_P(Identity, NormalPathsRaiseNoFloatingPointException) {
  auto call = make();
  const int n = call->outputs();
  for (double t : call->points()) {
    SCOPED_TRACE(t);
    std::vector<double> v(static_cast<std::size_t>(n)), dv(v);
    std::feclearexcept(FE_ALL_EXCEPT);
    call->run(t, 3, v.data(), dv.data());
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    EXPECT_EQ(raised & FE_INVALID, 0) << "invalid operation";
    EXPECT_EQ(raised & FE_DIVBYZERO, 0) << "division by zero";
    EXPECT_EQ(raised & FE_OVERFLOW, 0) << "overflow";
  }
}

std::string entry_name(const ::testing::TestParamInfo<std::size_t>& info) { return registry()[info.param].name; }

INSTANTIATE_TEST_SUITE_P(AllRoutines, Identity, ::testing::Range<std::size_t>(0, registry().size()), entry_name);

}  // namespace
}  // namespace morv::test
