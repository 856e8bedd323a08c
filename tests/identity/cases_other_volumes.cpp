// Identity registry entries: the saturated Rackett volume with a fixed volume, the Rackett
// volumes with a temperature-dependent parameter, the ideal-gas volumes.
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/databank/databank.h"
#include "morvanel/morvanel.h"
#include "morvanel/platform.h"
#include "registry.h"

namespace morv::test {
namespace {

namespace db = morv::engine::databank;

// n-pentane and n-heptane with temperature-dependent Rackett parameters.
struct Liquids {
  std::vector<double> tc, pc, vc, zra, zc, om, zerovl, zrapol, unused = std::vector<double>(64, 0.0);
  std::vector<morv_word> id;
  morv_int idx[2] = {1, 2};
  Liquids() {
    const double slope[2][2] = {{1e-5, 0.0}, {-2e-5, 1e-8}};
    int j = 0;
    for (const char* n : {"n-pentane", "n-heptane"}) {
      const db::Component& k = *db::find_component(n);
      tc.push_back(k.Tc_K);
      pc.push_back(k.Pc_Pa);
      vc.push_back(k.Vc_m3_kmol);
      zra.push_back(k.ZRA);
      zc.push_back(k.Zc);
      om.push_back(k.omega);
      zerovl.push_back(0.0);
      for (double v : {k.ZRA, slope[j][0], slope[j][1]}) zrapol.push_back(v);
      ++j;
      morv_word w[2];
      std::memset(w, ' ', sizeof w);
      id.push_back(w[0]);
      id.push_back(w[1]);
    }
  }
};

class VL008 : public Call, Liquids {
  double vlfix[2];
  morv_int flag = 0;

 public:
  VL008() {
    std::memcpy(&vlfix[0], &KVR_RGLOB[0], 8);  // not fixed: the Rackett volume
    vlfix[1] = 0.15;                          // fixed
  }

 private:
  int outputs() const override { return 2; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const morv_int n = 2, nds = 1, kdiag = 4;
    double* u = unused.data();
    MORV_VL008(&t, &n, idx, &nds, &kdiag, &kcalc, v, dv, vlfix, tc.data(), pc.data(), zerovl.data(), zra.data(),
               zc.data(), id.data(), om.data(), u, u, u, u, u, u, &flag);
  }
  std::vector<double> points() const override { return {250.0, 330.0, 400.0}; }
  bool has_checked_flags() const override { return false; }
};

class VL010 : public Call, Liquids {
  int outputs() const override { return 2; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const morv_int n = 2, kdiag = 4;
    MORV_VL010(&t, &n, idx, &kcalc, &kdiag, nullptr, v, dv, tc.data(), pc.data(), nullptr, zrapol.data(), id.data());
  }
  std::vector<double> points() const override { return {250.0, 330.0, 400.0}; }
  bool has_checked_flags() const override { return false; }
};

// The pair products Tc_ij Vc_i Vc_j with a temperature-dependent 1 - k_12.
class VL208 : public Call, Liquids {
  double x[2] = {0.35, 0.65};
  double vtcpr[4], kijpol[12] = {};

 public:
  VL208() {
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) vtcpr[j + 2 * i] = std::sqrt(tc[i] * tc[j]) * vc[i] * vc[j];
    kijpol[1] = 0.01;      // k(2, 1): a
    kijpol[1 + 4] = 5e-5;  // b
    kijpol[1 + 8] = -1e-7;  // c
  }

 private:
  int outputs() const override { return 1; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const morv_int n = 2, kdiag = 4, nc = 2;
    std::memcpy(&KVR_PPRIV[9], &nc, 8);
    MORV_VL208(&t, x, &n, idx, &kcalc, &kdiag, nullptr, v, dv, tc.data(), pc.data(), vc.data(), zrapol.data(), kijpol,
               vtcpr);
  }
  std::vector<double> points() const override { return {250.0, 330.0, 400.0}; }
  bool has_checked_flags() const override { return false; }
};

class VV001 : public Call {
  double p[3] = {1e5, 2e6, 5e3};
  int outputs() const override { return 3; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const morv_int n = 3;
    MORV_VV001(&t, p, &n, &kcalc, v, dv);
  }
  std::vector<double> points() const override { return {200.0, 300.0, 800.0}; }
  bool has_checked_flags() const override { return false; }
};

class VV201 : public Call {
  int outputs() const override { return 1; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const double p = 3e5;
    MORV_VV201(&t, &p, &kcalc, v, dv);
  }
  std::vector<double> points() const override { return {200.0, 300.0, 800.0}; }
  bool has_checked_flags() const override { return false; }
};

const Register r1("VL008", make_call<VL008>);
const Register r2("VL010", make_call<VL010>);
const Register r3("VL208", make_call<VL208>);
const Register r4("VV001", make_call<VV001>);
const Register r5("VV201", make_call<VV201>);

}  // namespace
}  // namespace morv::test
