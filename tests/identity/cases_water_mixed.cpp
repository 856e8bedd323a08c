// Identity registry entries: the water-mixed enthalpy departures.
#include <cstring>

#include "frame/routine_frame.h"
#include "morvanel/morvanel.h"
#include "morvanel/platform.h"
#include "registry.h"

namespace morv::test {
namespace {

// Water, propane, n-hexane.
struct WaterSystem {
  double tc[3] = {647.1, 369.83, 507.6}, pc[3] = {22.064e6, 4.248e6, 3.025e6}, zc[3] = {0.229, 0.276, 0.264};
  double omega[3] = {0.3449, 0.1523, 0.3013}, fifth[3] = {0, 0, 0};
  double chk[3] = {0, 0, 0}, x[3] = {0.5, 0.3, 0.2}, xw[3] = {}, work[4] = {};
  morv_int idx[3] = {1, 2, 3}, idxw[3] = {};
  morv_int n = 3, kdiag = 4;
  morv_word id[6], formula[9];
  WaterSystem() {
    std::memset(id, ' ', sizeof id);
    const char* first[3] = {"H2O", "C3H8", "C6H1"};
    for (int k = 0; k < 3; ++k) {
      formula[3 * k] = frame::word(first[k]);
      formula[3 * k + 1] = frame::word("");
      formula[3 * k + 2] = frame::word("");
    }
  }
  bool unset() {
    std::memcpy(&zc[1], &KVR_PPRIV[0], 8);
    chk[1] = 0.0;
    return true;
  }
  bool defaulted() const { return zc[1] == 0.26; }
};

class DHL003 : public Call, WaterSystem {
  int outputs() const override { return 3; }
  void run(double t, morv_int kcalc, double* h, double* dh) override {
    const double p = 2.0e6;
    const morv_int kpass = 0;
    MORV_DHL003(&t, &p, &n, idx, &kcalc, &kpass, &kdiag, h, dh, formula, tc, pc, omega, zc, fifth);
  }
  std::vector<double> points() const override { return {300.0, 330.0, 350.0}; }
  bool has_checked_flags() const override { return false; }  // the base library's model checks nothing
};

// A function of T through the steam tables only; no calculation code.
class DHL203 : public Call, WaterSystem {
  int outputs() const override { return 1; }
  void run(double t, morv_int, double* h, double*) override {
    const double p = 2.0e6;
    MORV_DHL203(&t, &p, x, &n, idx, &kdiag, formula, tc, pc, zc, chk, id, idxw, xw, h, work);
  }
  std::vector<double> points() const override { return {300.0, 330.0, 350.0}; }
  bool takes_kcalc() const override { return false; }
  bool unset_parameter() override { return unset(); }
  bool parameter_defaulted() const override { return defaulted(); }
};

class DHL204 : public Call, WaterSystem {
  int outputs() const override { return 1; }
  void run(double t, morv_int kcalc, double* h, double* dh) override {
    const double p = 2.0e6;
    MORV_DHL204(&t, &p, x, &n, &kcalc, idx, xw, idxw, &kdiag, h, dh, formula, tc, pc, zc, chk, id);
  }
  std::vector<double> points() const override { return {300.0, 330.0, 350.0}; }
};

class DHV203 : public Call, WaterSystem {
  int outputs() const override { return 1; }
  void run(double t, morv_int kcalc, double* h, double* dh) override {
    const double p = 1.0e6;
    MORV_DHV203(&t, &p, x, &n, &kcalc, idx, xw, idxw, &kdiag, h, dh, formula, tc, pc, zc, chk, id);
  }
  std::vector<double> points() const override { return {470.0, 510.0, 560.0}; }
  // As its Yen-Alexander model: the derivative for codes 2 and 3 only.
  bool wants_deriv(morv_int kcalc) const override { return kcalc == 2 || kcalc == 3; }
  bool unset_parameter() override { return unset(); }
  bool parameter_defaulted() const override { return defaulted(); }
};

const Register r1("DHL003", make_call<DHL003>);
const Register r2("DHL203", make_call<DHL203>);
const Register r3("DHL204", make_call<DHL204>);
const Register r4("DHV203", make_call<DHV203>);

}  // namespace
}  // namespace morv::test
