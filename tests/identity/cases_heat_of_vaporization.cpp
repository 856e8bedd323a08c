// Identity registry entries: the heat of vaporization support routines. The Clapeyron
// routine's derivative is by its definition the backward difference over 1 K, not the
// derivative of the value, so the derivative identities are skipped for it (takes_kcalc
// false; its calculation codes are tested in tests/enthalpy/test_heat_of_vaporization.cpp).
// The two store routines have no temperature: their run() ignores it.
#include <vector>

#include "../enthalpy/reference_fluids.h"
#include "morvanel/enthalpy_store.h"
#include "morvanel/morvanel.h"
#include "registry.h"

namespace morv::test {
namespace {

class DHVL02 : public Call, ReferenceFluids {
 public:
  DHVL02() : ReferenceFluids({"WATER", "N-HEXANE", "METHANOL"}) {}

 private:
  int outputs() const override { return 3; }
  void run(double t, morv_int kcalc, double* h, double* dh) override {
    const morv_int n = 3, nds = 1, kdiag = 4;
    const morv_int idx[3] = {1, 2, 3};
    const double* x = u();
    MORV_DHVL02(&t, &n, idx, &nds, &kdiag, &kcalc, tc.data(), pc.data(), x, x, x, vppar1.data(), vppar2.data(), x, x,
                zerovl.data(), x, eqnsel.data(), zra.data(), zc.data(), omega.data(), cmpid.data(), omega.data(), x, x,
                h, dh, x, x, x, x, x, x, x);
  }
  std::vector<double> points() const override { return {300.0, 340.0, 420.0}; }
  bool takes_kcalc() const override { return false; }
  bool has_checked_flags() const override { return false; }
};

// The store of water, n-hexane and methanol; methanol on the Watson path (its pair filled
// from the boiling-point data at the first call).
struct StoreProblem {
  engine::Problem problem = *engine::Problem::from_names({"WATER", "N-HEXANE", "METHANOL"}, nullptr);
  StoreProblem() {
    engine::install_heat_of_vaporization_store(problem);
    *engine::stored_value(engine::slot::kHvapSelectors, 3, 4) = 0.0;
  }
};

class XDHVL1 : public Call, StoreProblem {
  int outputs() const override { return 3; }
  void run(double, morv_int, double* miss, double*) override {
    const morv_int nds = 1;
    for (morv_int k = 1; k <= 3; ++k) {
      morv_int r = -1;
      MORV_XDHVL1(&k, &nds, &r);
      miss[k - 1] = static_cast<double>(r);
    }
  }
  std::vector<double> points() const override { return {300.0}; }
  bool takes_kcalc() const override { return false; }
  bool has_checked_flags() const override { return false; }
};

class HFBPS : public Call, StoreProblem {
  int outputs() const override { return 3; }
  void run(double, morv_int, double* hf, double*) override {
    for (morv_int k = 1; k <= 3; ++k) MORV_HFBPS(&k, &hf[k - 1]);
  }
  std::vector<double> points() const override { return {300.0}; }
  bool takes_kcalc() const override { return false; }
  bool has_checked_flags() const override { return false; }
};

const Register r1("DHVL02", make_call<DHVL02>);
const Register r2("XDHVL1", make_call<XDHVL1>);
const Register r3("HFBPS", make_call<HFBPS>);

}  // namespace
}  // namespace morv::test
