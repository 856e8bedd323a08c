// Identity registry entries: pure-liquid fugacity and the Cavett vapour pressure.
#include <cstring>

#include "morvanel/morvanel.h"
#include "morvanel/platform.h"
#include "registry.h"

namespace morv::test {
namespace {

double marker() {
  double m;
  std::memcpy(&m, &KVR_PPRIV[0], 8);
  return m;
}

// Propane-like and n-pentane-like liquids, simple-fluid class, and a methane of class 2.
struct Liquids {
  double tc[3] = {369.8, 469.7, 190.56}, pc[3] = {4.248e6, 3.37e6, 4.599e6}, omega[3] = {0.152, 0.251, 0.0115};
  double cls[3] = {1.0, 1.0, 2.0}, vlcvt1[3] = {0.0, 0.0, 0.00524}, chk[3] = {0, 0, 0};
  double p[3] = {2.0e6, 2.0e6, 2.0e6}, x[3] = {0.3, 0.5, 0.2};
  double plcavt[12] = {2.1, 0.0, 100.0, 600.0, 2.3, 0.01, 100.0, 700.0, 2.0, 0.0, 50.0, 300.0};
  morv_word id[6];
  morv_int idx[3] = {1, 2, 3};
  morv_int nds = 1, kdiag = 4;
  Liquids() { std::memset(id, ' ', sizeof id); }
  bool unset() {
    pc[1] = marker();
    chk[1] = 0.0;
    return true;
  }
  bool defaulted() const { return pc[1] == 2968820.0; }
};

class PHL001 : public Call, Liquids {
  int outputs() const override { return 2; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const morv_int n = 2;
    MORV_PHL001(&t, p, nullptr, &n, idx, &kcalc, &nds, &kdiag, v, dv, tc, pc, omega, cls, chk, id);
  }
  std::vector<double> points() const override { return {250.0, 320.0, 400.0}; }
  bool unset_parameter() override { return unset(); }
  bool parameter_defaulted() const override { return defaulted(); }
};

class PHL003 : public Call, Liquids {
  int outputs() const override { return 3; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const morv_int n = 3;
    MORV_PHL003(&t, p, x, &n, idx, &kcalc, &nds, &kdiag, v, dv, tc, pc, omega, vlcvt1, nullptr, cls, chk, id);
  }
  std::vector<double> points() const override { return {250.0, 320.0, 400.0}; }
  bool unset_parameter() override { return unset(); }
  bool parameter_defaulted() const override { return defaulted(); }
};

class PL002 : public Call, Liquids {
  int outputs() const override { return 2; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const morv_int n = 2;
    MORV_PL002(&t, &n, idx, &nds, &kcalc, &kdiag, tc, pc, plcavt, chk, id, v, dv);
  }
  std::vector<double> points() const override { return {200.0, 280.0, 350.0}; }
  bool unset_parameter() override { return unset(); }
  bool parameter_defaulted() const override { return defaulted(); }
};

const Register r1("PHL001", make_call<PHL001>);
const Register r2("PHL003", make_call<PHL003>);
const Register r3("PL002", make_call<PL002>);

}  // namespace
}  // namespace morv::test
