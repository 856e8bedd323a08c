// The floating-point trap guard and the trap report of the test binaries.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "fp_traps.h"

namespace morv::test {
namespace {

const int kTraps = fp_trapped_exceptions();

// a / b, computed even where the result is not used.
volatile double g_sink;
double divide(double a, double b) {
  volatile double x = a, y = b;
  g_sink = x / y;
  return g_sink;
}

// Sets the traps on for its scope, whatever the run, and restores them at its end.
class TrapsOn {
 public:
  TrapsOn() : saved_(fegetexcept()) {
    std::feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(kTraps);
  }
  ~TrapsOn() {
    fedisableexcept(FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(saved_);
  }

 private:
  int saved_;
};

TEST(FpTraps, GuardTurnsTheTrapsOffForItsScopeOnly) {
  TrapsOn on;
  {
    FpTrapsOff guard;
    EXPECT_EQ(fegetexcept() & kTraps, 0);
    EXPECT_TRUE(std::isinf(divide(1.0, 0.0)));  // would trap without the guard
    EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
  }
  // The traps back on, the flag raised inside cleared (else the next x87 instruction faults).
  EXPECT_EQ(fegetexcept() & kTraps, kTraps);
  EXPECT_EQ(std::fetestexcept(kTraps), 0);
}

TEST(FpTraps, ConditionalGuardKeepsTheTrapsWhenNotAsked) {
  TrapsOn on;
  {
    FpTrapsOff guard(false);
    EXPECT_EQ(fegetexcept() & kTraps, kTraps);
  }
  {
    FpTrapsOff guard(true);
    EXPECT_EQ(fegetexcept() & kTraps, 0);
  }
  EXPECT_EQ(fegetexcept() & kTraps, kTraps);
}

TEST(FpTraps, GuardWithoutTrapsChangesNothing) {
  // Outside a trapping run (or between guards) the flags a guarded call raises stay
  // visible to fetestexcept afterwards.
  const int saved = fegetexcept();
  fedisableexcept(FE_ALL_EXCEPT);
  std::feclearexcept(FE_ALL_EXCEPT);
  {
    FpTrapsOff guard;
    divide(0.0, 0.0);
  }
  EXPECT_NE(std::fetestexcept(FE_INVALID), 0);
  EXPECT_EQ(fegetexcept(), 0);
  std::feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(saved);
}

TEST(FpTrapsDeathTest, TrapNamesTheExceptionAndTheTest) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto trap = [](double a, double b) {
    install_fp_trap_handler();
    std::feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(kTraps);
    divide(a, b);
  };
  EXPECT_DEATH(trap(1.0, 0.0), "MORV_FP_TRAPS: division by zero trapped in test .* at 0x[0-9a-f]+");
  EXPECT_DEATH(trap(0.0, 0.0), "MORV_FP_TRAPS: invalid operation trapped");
  EXPECT_DEATH(trap(1e300, 1e-300), "MORV_FP_TRAPS: overflow trapped");
}

}  // namespace
}  // namespace morv::test
