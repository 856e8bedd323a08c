// Identity registry entries: the heat-capacity liquid-enthalpy models DHL0DIP
// (MORV_DHL004) and HL0DIP (MORV_HL001), on four forms at once: DIPPR 100 (n-hexane),
// DIPPR 114 (n-heptane), IK-CAPE equation 3 (benzene, given n-hexane's heat capacity) and
// the heat-of-vaporization form (methanol); reference enthalpies from the databank in the
// shared store.
#include "../enthalpy/dip_case.h"
#include "registry.h"

namespace morv::test {
namespace {

class Forms {
 protected:
  Forms() : c({"N-HEXANE", "N-HEPTANE", "BENZENE", "METHANOL"}) {
    c.eqn(3) = 403.0;
    c.row(3, 13) = 172120.0, c.row(3, 14) = -183.78, c.row(3, 15) = 0.88734, c.row(3, 16) = 0.0;
    c.row(3, 17) = 0.0, c.row(3, 18) = 177.83, c.row(3, 19) = 460.0;
    c.eqn(4) = 0.0;
  }
  bool unset() {
    c.cpldip[0] = DipCase::marker();
    c.chk[0] = 0.0;
    return true;
  }
  bool defaulted() const { return c.cpldip[0] == 190440.0; }
  DipCase c;
  morv_int idx[4] = {1, 2, 3, 4};
};

class DHL004 : public Call, Forms {
  int outputs() const override { return 4; }
  void run(double t, morv_int kcalc, double* h, double* dh) override { c.dhl(t, idx, 4, kcalc, h, dh); }
  std::vector<double> points() const override { return {300.0, 330.0, 360.0}; }
  bool unset_parameter() override { return unset(); }
  bool parameter_defaulted() const override { return defaulted(); }
};

class HL001 : public Call, Forms {
  int outputs() const override { return 4; }
  void run(double t, morv_int kcalc, double* h, double* dh) override { c.hl(t, idx, 4, kcalc, h, dh); }
  std::vector<double> points() const override { return {300.0, 330.0, 360.0}; }
  bool unset_parameter() override { return unset(); }
  bool parameter_defaulted() const override { return defaulted(); }
};

const Register r1("DHL004", make_call<DHL004>);
const Register r2("HL001", make_call<HL001>);

}  // namespace
}  // namespace morv::test
