// Identity registry entries: the Rackett volumes with the compressed-liquid correction.
#include <cstring>
#include <vector>

#include "engine/databank/databank.h"
#include "morvanel/morvanel.h"
#include "morvanel/platform.h"
#include "registry.h"

namespace morv::test {
namespace {

namespace db = morv::engine::databank;

double marker() {
  double m;
  std::memcpy(&m, &KVR_PPRIV[0], 8);
  return m;
}

// n-hexane and n-octane from the databank, DIPPR 101 vapour pressures, compressed at 5 MPa.
struct RackettArrays {
  std::vector<double> tc, pc, zc, om, zra, vc, chk, zerovl, eqnsel, vp1, vp2, unused;
  std::vector<morv_word> id;
  morv_int idx[2] = {1, 2};
  morv_int nds = 1, kdiag = 4;
  double p[2] = {5e6, 5e6}, x[2] = {0.4, 0.6};
  RackettArrays() {
    for (const char* n : {"n-hexane", "n-octane"}) {
      const db::Component& k = *db::find_component(n);
      tc.push_back(k.Tc_K);
      pc.push_back(k.Pc_Pa);
      zc.push_back(k.Zc);
      om.push_back(k.omega);
      zra.push_back(k.ZRA);
      vc.push_back(k.Vc_m3_kmol);
      chk.push_back(0.0);
      zerovl.push_back(0.0);
      for (int e = 0; e < 8; ++e) eqnsel.push_back(marker());
      for (int e = 0; e < 9; ++e) vp1.push_back(marker());
      const db::DipprCoeffs& c = k.psat_Pa;
      for (double v : {c.C1, c.C2, c.C3, c.C4, c.C5, c.Tmin_K, c.Tmax_K}) vp2.push_back(v);
      morv_word w[2];
      std::memset(w, ' ', sizeof w);
      id.push_back(w[0]);
      id.push_back(w[1]);
    }
    unused.assign(64, 0.0);
  }
  bool unset() {
    om[1] = marker();
    chk[1] = 0.0;
    return true;
  }
  bool defaulted() const { return om[1] == 0.296; }
};

class VL005 : public Call, RackettArrays {
  double pvwork[4] = {}, vswork[4] = {};
  int outputs() const override { return 2; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const morv_int n = 2, kvsat = 1;
    double* u = unused.data();
    MORV_VL005(&t, p, &n, idx, &kvsat, pvwork, vswork, &kcalc, &kdiag, &nds, v, dv, tc.data(), pc.data(), zc.data(),
               om.data(), chk.data(), id.data(), zerovl.data(), zra.data(), zc.data(), om.data(), eqnsel.data(),
               vp1.data(), vp2.data(), u, u, u, u, u, u, u, u, u, u, u, u, u);
  }
  std::vector<double> points() const override { return {250.0, 330.0, 420.0}; }
  bool unset_parameter() override { return unset(); }
  bool parameter_defaulted() const override { return defaulted(); }
};

class VL204 : public Call, RackettArrays {
  int outputs() const override { return 1; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const morv_int n = 2;
    MORV_VL204(&t, &p[0], x, &n, idx, &kcalc, &kdiag, &nds, v, dv, tc.data(), pc.data(), zc.data(), om.data(),
               chk.data(), id.data(), zra.data(), vc.data(), zc.data(), unused.data());
  }
  std::vector<double> points() const override { return {250.0, 330.0, 420.0}; }
  bool unset_parameter() override { return unset(); }
  bool parameter_defaulted() const override { return defaulted(); }
};

const Register r1("VL005", make_call<VL005>);
const Register r2("VL204", make_call<VL204>);

}  // namespace
}  // namespace morv::test
