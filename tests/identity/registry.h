// The identity registry: for every exported routine, how to build a valid call. The
// identity suite checks, over all of them, what must hold for any routine of the library.
#ifndef MORVANEL_TESTS_IDENTITY_REGISTRY_H
#define MORVANEL_TESTS_IDENTITY_REGISTRY_H

#include <memory>
#include <string>
#include <vector>

#include "morvanel/abi.h"

namespace morv::test {

// One routine, ready to be called with fresh parameter arrays.
class Call {
 public:
  virtual ~Call() = default;
  // Number of value outputs; there are as many derivative outputs.
  virtual int outputs() const = 0;
  // Calls the routine at temperature t (or the routine's own independent variable) with
  // calculation code kcalc.
  virtual void run(double t, morv_int kcalc, double* value, double* deriv) = 0;
  // Points inside the documented range, away from branch points.
  virtual std::vector<double> points() const = 0;
  // Relative step for the central difference.
  virtual double step() const { return 1e-5; }
  // Relative tolerance of the derivative against the central difference (wider only where
  // the routine's derivative uses rounded printed constants, as its documentation says).
  virtual double deriv_tolerance() const { return 1e-5; }
  // Makes one parameter missing and its component unchecked; false when the routine has
  // no parameter check.
  virtual bool unset_parameter() { return false; }
  // True when the parameter made missing has been given its default.
  virtual bool parameter_defaulted() const { return false; }
  // True when the routine keeps state between calls on purpose (exported records).
  virtual bool carries_over() const { return false; }
  // False for routines without a calculation code and a temperature derivative (their
  // run() ignores kcalc and leaves the derivative outputs alone).
  virtual bool takes_kcalc() const { return true; }
  // False for routines that test their parameters at every call (no checked flags).
  virtual bool has_checked_flags() const { return true; }
  // False for routines that write no message at all, whatever the input (set-up routines).
  virtual bool writes_messages() const { return true; }
  // False for routines without a temperature (or other continuous independent variable):
  // run()'s first argument then selects one of the routine's cases (points() lists them;
  // any other value selects the nearest), and the suite makes no call outside a range.
  virtual bool has_temperature() const { return true; }
  // For a routine without a calculation code: whether run() at point t writes value
  // output i, or must leave it alone (an entry after the model list, a slot beyond the
  // dimension given). Its derivative outputs are never written.
  virtual bool writes_output(double /*t*/, int /*i*/) const { return true; }
  // True where three times the points is input the model does not take at all (a reduced
  // temperature above 1, a liquid far above the critical temperature of water): the
  // suite's calls there, made for their messages, run with floating-point traps off.
  virtual bool far_outside_is_bad_input() const { return false; }
  // Which outputs a calculation code asks for (the common rule unless the routine departs
  // from it, as its documentation says).
  virtual bool wants_value(morv_int kcalc) const { return kcalc == 1 || kcalc == 3; }
  virtual bool wants_deriv(morv_int kcalc) const { return kcalc >= 2; }
};

struct Entry {
  std::string name;
  std::unique_ptr<Call> (*make)();
};

// Every routine of the registry; each model unit adds its entries in its own file.
std::vector<Entry>& registry();

// The usual maker: a default-constructed case of type T.
template <class T>
std::unique_ptr<Call> make_call() {
  return std::make_unique<T>();
}

struct Register {
  Register(const char* name, std::unique_ptr<Call> (*make)()) { registry().push_back({name, make}); }
};

}  // namespace morv::test

#endif
