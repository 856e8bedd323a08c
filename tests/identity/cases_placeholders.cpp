// Identity cases: the placeholder routines (no arguments, one notice a call).
#include "morvanel/morvanel.h"
#include "registry.h"

namespace morv::test {
namespace {

class Placeholder : public Call {
 public:
  explicit Placeholder(void (*routine)()) : routine_(routine) {}

 private:
  // One output the routine never writes: the suite sees that nothing of the caller's moves.
  int outputs() const override { return 1; }
  void run(double, morv_int, double*, double*) override { routine_(); }
  std::vector<double> points() const override { return {1.0}; }
  bool writes_output(double, int) const override { return false; }
  bool takes_kcalc() const override { return false; }
  bool has_temperature() const override { return false; }
  bool has_checked_flags() const override { return false; }

  void (*routine_)();
};

template <void (*R)()>
std::unique_ptr<Call> make() {
  return std::make_unique<Placeholder>(R);
}

const Register r1("SLXHL", make<MORV_SLXHL>);
const Register r2("SLXHV", make<MORV_SLXHV>);
const Register r3("SLXIN0", make<MORV_SLXIN0>);
const Register r4("SLXPL", make<MORV_SLXPL>);
const Register r5("SLXPL0", make<MORV_SLXPL0>);
const Register r6("SLXPL1", make<MORV_SLXPL1>);
const Register r7("SLXVL", make<MORV_SLXVL>);

}  // namespace
}  // namespace morv::test
