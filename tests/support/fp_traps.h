// Floating-point traps for the test binaries. With MORV_FP_TRAPS=1 in the environment,
// every test runs with invalid operation, division by zero and overflow trapping
// (feenableexcept); a trap prints the test's name and the faulting code address, then
// aborts. Without it nothing changes.
//
// Calls that feed a routine bad input on purpose (not a number, infinities, the missing-
// value marker, zero or negative where the model is undefined) go inside an FpTrapsOff
// scope, so that only those calls run untrapped:
//   {
//     morv::test::FpTrapsOff guard;  // NaN temperature on purpose
//     MORV_VL001(...);
//   }
// or, in a table of cases, `morv::test::FpTrapsOff guard(std::isnan(row.t));`.
#ifndef MORVANEL_TESTS_FP_TRAPS_H
#define MORVANEL_TESTS_FP_TRAPS_H

namespace morv::test {

// The exceptions trapped in a trapping run.
int fp_trapped_exceptions();

// True when this process runs with the traps (MORV_FP_TRAPS=1).
bool fp_traps_requested();

// Installs the SIGFPE handler that names the test and the code, then aborts (done before
// main in a trapping run; idempotent).
void install_fp_trap_handler();

// Traps off for its scope. At its end the flags of the trapped exceptions raised meanwhile
// are cleared and the traps that were on are on again. A no-op when no trap is on.
class FpTrapsOff {
 public:
  FpTrapsOff() noexcept;
  // Off only when `off` holds: for a table of cases of which some are bad input.
  explicit FpTrapsOff(bool off) noexcept;
  ~FpTrapsOff();
  FpTrapsOff(const FpTrapsOff&) = delete;
  FpTrapsOff& operator=(const FpTrapsOff&) = delete;

 private:
  int saved_;
};

}  // namespace morv::test

#endif
