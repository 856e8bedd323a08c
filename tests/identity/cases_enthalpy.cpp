// Identity registry entries: the Yen-Alexander departures.
#include <cstring>

#include "morvanel/morvanel.h"
#include "morvanel/platform.h"
#include "registry.h"

namespace morv::test {
namespace {

// A propane / n-butane / n-hexane-like mixture.
struct Mixture {
  double tc[3] = {369.8, 425.1, 507.6}, pc[3] = {4.248e6, 3.796e6, 3.025e6}, zc[3] = {0.276, 0.274, 0.264};
  double chk[3] = {0, 0, 0}, x[3] = {0.5, 0.3, 0.2};
  morv_word id[6];
  morv_int idx[3] = {1, 2, 3};
  morv_int kdiag = 4;
  Mixture() { std::memset(id, ' ', sizeof id); }
  bool unset() {
    std::memcpy(&zc[1], &KVR_PPRIV[0], 8);
    chk[1] = 0.0;
    return true;
  }
  bool defaulted() const { return zc[1] == 0.26; }
};

// Functions of the pressure alone: the independent variable of run() is the pressure.
class DHL201 : public Call, Mixture {
  int outputs() const override { return 1; }
  void run(double p, morv_int, double* h, double*) override {
    const morv_int n = 3;
    MORV_DHL201(&p, x, &n, idx, &kdiag, tc, pc, zc, chk, id, h);
  }
  std::vector<double> points() const override { return {0.5e6, 1.5e6, 3.0e6}; }
  bool takes_kcalc() const override { return false; }
};

class DHV201 : public Call, Mixture {
  int outputs() const override { return 1; }
  void run(double p, morv_int, double* h, double*) override {
    const morv_int n = 3;
    MORV_DHV201(&p, x, &n, idx, &kdiag, h, tc, pc, zc, chk, id);
  }
  std::vector<double> points() const override { return {0.5e6, 1.5e6, 3.0e6}; }
  bool takes_kcalc() const override { return false; }
};

class DHV202 : public Call, Mixture {
  int outputs() const override { return 1; }
  void run(double t, morv_int kcalc, double* h, double* dh) override {
    const morv_int n = 3;
    const double p = 1.0e6;
    MORV_DHV202(&t, &p, x, &n, idx, &kcalc, &kdiag, h, dh, tc, pc, zc, chk, id);
  }
  std::vector<double> points() const override { return {420.0, 500.0, 600.0}; }
  // The derivative for codes 2 and 3 only.
  bool wants_deriv(morv_int kcalc) const override { return kcalc == 2 || kcalc == 3; }
  bool unset_parameter() override { return unset(); }
  bool parameter_defaulted() const override { return defaulted(); }
};

const Register r1("DHL201", make_call<DHL201>);
const Register r2("DHV201", make_call<DHV201>);
const Register r3("DHV202", make_call<DHV202>);

}  // namespace
}  // namespace morv::test
