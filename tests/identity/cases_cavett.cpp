// Identity registry entries: the Cavett volume routines.
#include <cstring>

#include "morvanel/morvanel.h"
#include "morvanel/platform.h"
#include "registry.h"

namespace morv::test {
namespace {

struct CavettArrays {
  double tc[2] = {507.6, 568.7}, vc[2] = {0.368, 0.492}, zc[2] = {0.264, 0.256}, cvt[2] = {0.01, 0.05};
  double chk[2] = {0, 0};
  morv_word id[4];
  morv_int idx[2] = {1, 2};
  morv_int nds = 1, kdiag = 4;
  CavettArrays() { std::memset(id, ' ', sizeof id); }
  bool unset() {
    double m;
    std::memcpy(&m, &KVR_PPRIV[0], 8);
    tc[1] = m;
    chk[1] = 0.0;
    return true;
  }
};

class VL001 : public Call, CavettArrays {
  int outputs() const override { return 2; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const morv_int n = 2;
    MORV_VL001(&t, &n, idx, &kcalc, &kdiag, &nds, v, dv, tc, vc, zc, cvt, chk, id);
  }
  std::vector<double> points() const override { return {250.0, 350.0, 450.0}; }
  bool unset_parameter() override { return unset(); }
  bool parameter_defaulted() const override { return tc[1] == 507.4; }
};

class VL201 : public Call, CavettArrays {
  double x[2] = {0.3, 0.7};
  int outputs() const override { return 1; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const morv_int n = 2;
    MORV_VL201(&t, x, &n, idx, &kcalc, &kdiag, &nds, v, dv, tc, vc, zc, cvt, chk, id);
  }
  std::vector<double> points() const override { return {250.0, 350.0, 450.0}; }
  bool unset_parameter() override { return unset(); }
  bool parameter_defaulted() const override { return tc[1] == 507.4; }
};

// The reduced-density terms: the independent variable is the reduced temperature, and
// the derivative is asked for by the logical flag (set for KCALC >= 2).
class VL002 : public Call {
  int outputs() const override { return 1; }
  void run(double tr, morv_int kcalc, double* f, double* df) override {
    const double zc = 0.27;
    const morv_logical der = kcalc >= 2 ? -1 : 0;
    double value = 0;
    MORV_VL002(&tr, &zc, &der, &value, df);
    if (kcalc == 1 || kcalc == 3) *f = value;
  }
  std::vector<double> points() const override { return {0.3, 0.6, 0.9}; }
  // TR must be below 1: (1 - TR)^(1/4) has no value above it.
  bool far_outside_is_bad_input() const override { return true; }
};

class VL003 : public Call {
  int outputs() const override { return 1; }
  void run(double tr, morv_int kcalc, double* f, double* df) override {
    const morv_logical der = kcalc >= 2 ? -1 : 0;
    double value = 0;
    MORV_VL003(&tr, &der, &value, df);
    if (kcalc == 1 || kcalc == 3) *f = value;
  }
  std::vector<double> points() const override { return {0.3, 0.6, 0.9}; }
};

const Register r1("VL001", make_call<VL001>);
const Register r2("VL201", make_call<VL201>);
const Register r3("VL002", make_call<VL002>);
const Register r4("VL003", make_call<VL003>);

}  // namespace
}  // namespace morv::test
