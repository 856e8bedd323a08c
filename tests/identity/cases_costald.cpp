// Identity registry entries: the COSTALD volume and density routines.
#include <algorithm>
#include <cstring>
#include <iterator>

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

// Propane and n-butane: critical constants, COSTALD V* and omega_SRK (Hankinson-Thomson
// 1979), DIPPR 101 vapour pressure (Perry's 8th ed.) selected by EQNSEL(3).
struct CostaldArrays {
  double tc[2] = {369.83, 425.12}, pc[2] = {4.248e6, 3.796e6}, vc[2] = {0.2, 0.255}, omega[2] = {0.1523, 0.2002};
  double omgctd[2] = {0.1532, 0.2008}, vstctd[2] = {0.2001, 0.2544}, zerovl[2] = {0, 0}, chk[2] = {0, 0};
  double ccode[2] = {0, 0};
  double dnldip[14], eqnsel[16], vp1[18], vp2[14], vpx[18], dnlpds[12], racket[10], aux[2] = {44.096, 58.122};
  double nist[70];
  morv_word formula[6], id[4];
  morv_int idx[2] = {1, 2};
  morv_int nds = 1, kdiag = 4, ld = 35;
  CostaldArrays() {
    const double m = marker();
    std::fill(std::begin(dnldip), std::end(dnldip), m);
    std::fill(std::begin(eqnsel), std::end(eqnsel), m);
    std::fill(std::begin(vp1), std::end(vp1), m);
    std::fill(std::begin(vpx), std::end(vpx), m);
    std::fill(std::begin(dnlpds), std::end(dnlpds), m);
    std::fill(std::begin(racket), std::end(racket), m);
    std::fill(std::begin(nist), std::end(nist), m);
    const double p[14] = {59.078, -3492.6, -6.0669, 1.0919e-05, 2, 85.47, 369.83,
                          66.343, -4363.2, -7.046, 9.4509e-06, 2, 134.86, 425.12};
    std::copy(std::begin(p), std::end(p), vp2);
    eqnsel[2] = eqnsel[10] = 101.0;
    eqnsel[1] = eqnsel[9] = 0.0;
    std::memset(formula, ' ', sizeof formula);
    std::memcpy(formula[0].c, "C3H8", 4);
    std::memcpy(formula[3].c, "C4H1", 4);
    std::memcpy(formula[4].c, "0", 1);
    std::memset(id, ' ', sizeof id);
  }
  bool unset() {
    tc[1] = marker();
    chk[1] = 0.0;
    return true;
  }
};

class VL007 : public Call, CostaldArrays {
  double p[2] = {5e6, 2e6};
  int outputs() const override { return 2; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const morv_int n = 2;
    MORV_VL007(&t, p, &n, &kcalc, idx, &kdiag, &nds, v, dv, tc, pc, vc, omega, omgctd, vstctd, zerovl, formula, chk,
               id, dnldip, eqnsel, vp1, vp2, vpx, vpx, vpx, vpx, vpx, vpx, dnlpds, racket, aux, nist, &ld, vpx, vpx);
  }
  std::vector<double> points() const override { return {220.0, 270.0, 310.0}; }
  // The derivative of the reference-fluid volume uses the printed rounded 0.253933.
  double deriv_tolerance() const override { return 5e-5; }
  bool unset_parameter() override { return unset(); }
  bool parameter_defaulted() const override { return tc[1] == 507.4; }
};

class VL206 : public Call, CostaldArrays {
  double x[2] = {0.4, 0.6};
  int outputs() const override { return 1; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const morv_int n = 2;
    const double p = 3e6;
    MORV_VL206(&t, &p, x, &n, &kcalc, idx, &kdiag, &nds, v, dv, tc, pc, vc, omega, omgctd, vstctd, zerovl, formula,
               chk, id, eqnsel, vp1, vp2, vpx, vpx, vpx, vpx, vpx, vpx, vpx, vpx);
  }
  std::vector<double> points() const override { return {220.0, 270.0, 320.0}; }
  // The derivative of the reference-fluid volume uses the printed rounded 0.253933.
  double deriv_tolerance() const override { return 5e-5; }
  bool unset_parameter() override { return unset(); }
  bool parameter_defaulted() const override { return tc[1] == 507.4; }
};

// No calculation code and no derivative: the outputs are the density and the reduced
// temperature.
class KORCTD : public Call, CostaldArrays {
  double x[2] = {0.4, 0.6};
  int outputs() const override { return 2; }
  void run(double t, morv_int, double* out, double*) override {
    const morv_int n = 2, kmeth[2] = {0, 1};
    const double p = 3e6;
    MORV_KORCTD(&t, &p, x, &n, idx, &kdiag, &nds, kmeth, &out[1], &out[0], tc, pc, vc, omega, omgctd, vstctd, id, chk,
                ccode);
  }
  std::vector<double> points() const override { return {220.0, 270.0, 320.0}; }
  bool takes_kcalc() const override { return false; }
  bool unset_parameter() override { return unset(); }
  bool parameter_defaulted() const override { return tc[1] == 507.4; }
};

const Register r1("VL007", make_call<VL007>);
const Register r2("VL206", make_call<VL206>);
const Register r3("KORCTD", make_call<KORCTD>);

}  // namespace
}  // namespace morv::test
