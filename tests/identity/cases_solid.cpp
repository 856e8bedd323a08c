// Identity registry entries: the solid-phase models. They test their parameters at every
// call (no checked flags).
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

// Two naphthalene-like solids (J/kmol, K).
struct Solids {
  double cpspol[14] = {2.0e4, 400.0, 0.1, 0.0, 0.0, 100.0, 350.0, 3.0e4, 300.0, 0.2, 0.0, 0.0, 120.0, 330.0};
  double hform[2] = {7.8e7, 5.0e7}, gform[2] = {2.0e8, 1.5e8};
  double cpig[22] = {3.0e4, 300.0, 0.2, 0.0, 0.0, 0.0, 100.0, 900.0, 33256.0, 21.286, 1.5,
                     2.5e4, 350.0, 0.1, 0.0, 0.0, 0.0, 100.0, 900.0, 33256.0, 21.286, 1.5};
  double dhfus[2] = {1.9e7, 1.5e7}, dhvap[2] = {4.3e7, 4.0e7}, tref1[2] = {353.4, 330.0}, tref2[2] = {491.1, 450.0};
  double tref3[2] = {353.4, 330.0}, psref[2] = {6.9, 6.5}, cpint[2] = {2.8e7, 2.5e7};
  double delh[14] = {1.0e7, 2.0e3, 1.0, 0.0, 0.0, 100.0, 500.0, 2.0e7, 1.0e3, 0.5, 0.0, 0.0, 100.0, 500.0};
  double work[4] = {0, 0, 0, 0};
  double tref = 298.15;
  morv_word id[4];
  morv_int idx[2] = {1, 2};
  morv_int nds = 1, kdiag = 4, n = 2;
  Solids() { std::memset(id, ' ', sizeof id); }
};

class HS001 : public Call, protected Solids {
  int outputs() const override { return 2; }
  void run(double t, morv_int kcalc, double* h, double* dh) override {
    MORV_HS001(&t, &n, idx, &nds, &kdiag, &kcalc, cpspol, hform, id, &tref, h, dh);
  }
  std::vector<double> points() const override { return {150.0, 250.0, 320.0}; }
  bool has_checked_flags() const override { return false; }
  bool unset_parameter() override {
    cpspol[7] = marker();
    return true;
  }
  bool parameter_defaulted() const override { return cpspol[7] == 45151.0; }
};

class SS001 : public Call, protected Solids {
  int outputs() const override { return 2; }
  void run(double t, morv_int kcalc, double* s, double* ds) override {
    MORV_SS001(&t, &n, idx, &nds, &kdiag, &kcalc, cpspol, hform, gform, id, &tref, s, ds);
  }
  std::vector<double> points() const override { return {150.0, 250.0, 320.0}; }
  bool has_checked_flags() const override { return false; }
};

class GS001 : public Call, protected Solids {
  int outputs() const override { return 2; }
  void run(double t, morv_int kcalc, double* g, double* dg) override {
    MORV_GS001(&t, &n, idx, &nds, &kdiag, &kcalc, cpspol, hform, gform, id, &tref, work, g, dg);
  }
  std::vector<double> points() const override { return {150.0, 250.0, 320.0}; }
  bool has_checked_flags() const override { return false; }
};

class DHLS01 : public Call, protected Solids {
  int outputs() const override { return 2; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    MORV_DHLS01(&t, &n, idx, &nds, &kdiag, &kcalc, delh, id, v, dv);
  }
  std::vector<double> points() const override { return {150.0, 250.0, 400.0}; }
  bool has_checked_flags() const override { return false; }
};

class DHVS01 : public Call, protected Solids {
  int outputs() const override { return 2; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    MORV_DHVS01(&t, &n, idx, &nds, &kdiag, &kcalc, delh, id, v, dv);
  }
  std::vector<double> points() const override { return {150.0, 250.0, 400.0}; }
  bool has_checked_flags() const override { return false; }
};

// The two integrals: value only, no calculation code.
class PS004 : public Call, protected Solids {
  int outputs() const override { return 1; }
  void run(double t, morv_int, double* res, double*) override {
    const double c[5] = {2.0e4, 400.0, 0.1, 0.0, 0.0}, tl = 100.0, tu = 350.0;
    const morv_int j = 1;
    MORV_PS004(nullptr, &t, &c[0], &c[1], &c[2], &c[3], &c[4], &tl, &tu, res, &j, &kdiag, id);
  }
  std::vector<double> points() const override { return {150.0, 250.0, 320.0}; }
  bool takes_kcalc() const override { return false; }
  bool has_checked_flags() const override { return false; }
};

class PS005 : public Call, protected Solids {
  int outputs() const override { return 1; }
  void run(double t, morv_int, double* res, double*) override {
    const double c[6] = {3.0e4, 300.0, 0.2, 0.0, 0.0, 0.0}, cpa = 33256.0, cpb = 21.286, cpn = 1.5, tl = 100.0,
                 tu = 900.0;
    const morv_int j = 1;
    MORV_PS005(nullptr, &t, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &cpa, &cpb, &cpn, &tl, &tu, res, &j, &kdiag,
               id);
  }
  std::vector<double> points() const override { return {150.0, 250.0, 320.0}; }
  bool takes_kcalc() const override { return false; }
  bool has_checked_flags() const override { return false; }
};

class DHVS02 : public Call, protected Solids {
  int outputs() const override { return 2; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    MORV_DHVS02(&t, &n, idx, &nds, &kdiag, &kcalc, cpspol, cpig, dhfus, dhvap, tref1, tref2, cpint, id, v, dv);
  }
  std::vector<double> points() const override { return {150.0, 250.0, 320.0}; }
  bool has_checked_flags() const override { return false; }
  bool unset_parameter() override {
    dhfus[1] = marker();
    return true;
  }
  bool parameter_defaulted() const override { return dhfus[1] == 13039000.0; }
};

class PS002 : public Call, protected Solids {
  int outputs() const override { return 2; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    MORV_PS002(&t, &n, idx, &nds, &kdiag, &kcalc, cpspol, cpig, dhfus, dhvap, psref, tref1, tref2, tref3, cpint, id,
               v, dv);
  }
  std::vector<double> points() const override { return {150.0, 250.0, 320.0}; }
  bool has_checked_flags() const override { return false; }
  bool unset_parameter() override {
    psref[1] = marker();
    return true;
  }
  bool parameter_defaulted() const override { return psref[1] == 2.607; }
};

const Register r1("HS001", make_call<HS001>);
const Register r2("SS001", make_call<SS001>);
const Register r3("GS001", make_call<GS001>);
const Register r4("DHLS01", make_call<DHLS01>);
const Register r5("DHVS01", make_call<DHVS01>);
const Register r6("PS004", make_call<PS004>);
const Register r7("PS005", make_call<PS005>);
const Register r8("DHVS02", make_call<DHVS02>);
const Register r9("PS002", make_call<PS002>);

}  // namespace
}  // namespace morv::test
