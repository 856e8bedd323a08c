// Identity registry entries: the GPA sour-water model. None of its routines takes a
// calculation code or returns a temperature derivative; the vapour, liquid and mixture
// routines refill the exported record MORV_GPSWAT, whose slots beyond the model list keep
// the values of earlier calls. The component check and the parameter loader have no
// temperature at all: their points select cases.
#include <algorithm>
#include <cstring>
#include <vector>

#include "morvanel/engine.h"
#include "morvanel/morvanel.h"
#include "morvanel/platform.h"
#include "registry.h"

namespace morv::test {
namespace {

// Water, NH3, CO2, H2S, methane: a sour-water model list.
const morv_int kIspec[5] = {1, 2, 3, 4, 5};

class PHIVGPSW : public Call {
  std::vector<double> work = std::vector<double>(626);
  int outputs() const override { return 5; }
  void run(double t, morv_int, double* lnphi, double*) override {
    const double p = 1.5, y[5] = {0.6, 0.1, 0.1, 0.1, 0.1};
    const morv_int n = 5;
    MORV_PHIVGPSW(&t, &p, &n, kIspec, y, lnphi, work.data());
  }
  std::vector<double> points() const override { return {320.0, 350.0, 380.0}; }
  bool takes_kcalc() const override { return false; }
  bool has_checked_flags() const override { return false; }
  bool carries_over() const override { return true; }
};

class PHILGPSW : public Call {
  std::vector<double> work = std::vector<double>(730);
  int outputs() const override { return 5; }
  void run(double t, morv_int, double* lnphi, double*) override {
    const double p = 2.0, x[5] = {0.95, 0.02, 0.015, 0.01, 0.005}, phval = 0.0;
    const morv_int n = 5, kphset = 0;
    MORV_PHILGPSW(&t, &p, &n, kIspec, x, lnphi, &phval, &kphset, work.data());
  }
  std::vector<double> points() const override { return {300.0, 330.0, 360.0}; }
  bool takes_kcalc() const override { return false; }
  bool has_checked_flags() const override { return false; }
  bool carries_over() const override { return true; }
  // Above 650 K there is no liquid water: the equilibrium constants under- and overflow.
  bool far_outside_is_bad_input() const override { return true; }
};

// Formula words of a text, 4 characters a word, blank-filled.
void put_formula(morv_word* w, const char* f) {
  std::memset(w, ' ', 3 * sizeof(morv_word));
  for (std::size_t j = 0; j < std::strlen(f) && j < 12; ++j) w[j / 4].c[j % 4] = f[j];
}

// Water, NH3, CO2, H2S, methane and benzene with their critical constants.
struct SourMixture {
  static constexpr int kNc = 6;
  double tc[kNc] = {647.096, 405.65, 304.21, 373.53, 190.564, 562.05};
  double pc[kNc] = {22.064e6, 11.28e6, 7.383e6, 8.963e6, 4.599e6, 4.895e6};
  double omega[kNc] = {0.3449, 0.2526, 0.2236, 0.0942, 0.0115, 0.2103};
  double vshift[kNc] = {};
  double kij[kNc * kNc] = {};
  morv_word formla[3 * kNc], cmpid[2 * kNc];
  morv_int idx[kNc] = {1, 2, 3, 4, 5, 6};
  SourMixture() {
    const char* f[kNc] = {"H2O", "H3N", "CO2", "H2S", "CH4", "C6H6"};
    for (int k = 0; k < kNc; ++k) put_formula(&formla[3 * k], f[k]);
    std::memset(cmpid, ' ', sizeof cmpid);
    const morv_int nc = kNc;
    std::memcpy(&KVR_PPRIV[9], &nc, 8);
  }
};

class PHIMGPSW : public Call, SourMixture {
  morv_int kphase_;
  std::vector<double> mwork = std::vector<double>(40 + 730);

 public:
  explicit PHIMGPSW(morv_int kphase) : kphase_(kphase) {}

 private:
  int outputs() const override { return kNc; }
  void run(double t, morv_int kcalc, double* lnphi, double*) override {
    // A water mole fraction of 0.4: the blend, with the equation of state for benzene.
    const double p = 3.0e5, x[kNc] = {0.4, 0.2, 0.15, 0.15, 0.05, 0.05};
    const morv_int n = kNc, kdiag = 0, nds = 1, keyonly[2] = {0, 0};
    morv_int kstat, nroot;
    double dlnphi[kNc], dlnphip[kNc], s[16];
    MORV_PHIMGPSW(&t, &p, x, &n, idx, &kcalc, mwork.data(), &kphase_, &kdiag, &nds, &kstat, lnphi, dlnphi, &s[0],
                  keyonly, tc, pc, omega, formla, kij, cmpid, kij, kij, vshift, dlnphip, &s[1], &s[2], &s[3], &nroot,
                  &s[4], &s[5], &s[6], &s[7], &s[8], &s[9], &s[10], &s[11], &s[12], &s[13], &s[14], &s[15]);
  }
  std::vector<double> points() const override { return {310.0, 340.0, 370.0}; }
  // KCALC only reaches the equation of state's derivatives; the blended ln phi has none.
  bool takes_kcalc() const override { return false; }
  bool has_checked_flags() const override { return false; }
  bool carries_over() const override { return true; }
  // The liquid above 650 K: no liquid water, as for PHILGPSW.
  bool far_outside_is_bad_input() const override { return kphase_ == 2; }
};

class INFLGPSW : public Call {
 public:
  INFLGPSW() {
    // Formula words of water, NH3, CO2, H2S and methane in the shared store.
    const std::int64_t base = engine::store_define(4343, 15, false);
    const char* f[5] = {"H2O", "H3N", "CO2", "H2S", "CH4"};
    for (int k = 0; k < 5; ++k) {
      morv_word w[3];
      put_formula(w, f[k]);
      std::memcpy(&KVR_PLEX[base + 3 * k], w, sizeof w);
    }
    KVR_IPOFF4[0] = base;
  }

 private:
  std::vector<double> work = std::vector<double>(100);
  int outputs() const override { return 6; }  // XEST(1..5) and the estimated pressure
  void run(double t, morv_int, double* v, double*) override {
    const double zv[5] = {0.9, 0.04, 0.03, 0.02, 0.01};
    double p = 1.0e5, znorm[5] = {};
    const morv_int n = 5, idx[5] = {1, 2, 3, 4, 5}, kmode = 5;
    morv_int kstat = -1;
    for (int k = 0; k < 5; ++k) v[k] = 0.0;
    MORV_INFLGPSW(&t, &p, &n, idx, zv, v, znorm, nullptr, &kmode, work.data(), &kstat);
    v[5] = p;
  }
  std::vector<double> points() const override { return {320.0, 350.0, 380.0}; }
  bool takes_kcalc() const override { return false; }
  bool has_checked_flags() const override { return false; }
  // Above 650 K there is no liquid to estimate; the exp(exp(a + b T)) term of the
  // equilibrium constants overflows near 1000 K.
  bool far_outside_is_bad_input() const override { return true; }
};

// The case a point selects, 0-based: the integer part of t, 1 to n (any other t, as the
// suite's scaled points, the nearest case).
std::size_t case_index(double t, int n) {
  const int k = t < 1.0 ? 1 : (t > n ? n : static_cast<int>(t));
  return static_cast<std::size_t>(k - 1);
}

// The component check: no temperature; the point selects a caller's list. Outputs: NMOL,
// NKEY, NREC, IWAT, then ISPEC(1..20) and IPOS(1..20); an integer output still holding
// the sentinel it was given leaves its double untouched.
class CHKCMP : public Call {
  static constexpr morv_int kSentinel = -987654321;
  static constexpr int kSpec = 4, kPos = 24;
  struct Case {
    std::vector<const char*> formulas;  // by global component number
    std::vector<morv_int> idx;
    morv_int keyonly;
    int nmol;
    std::vector<int> found;  // model-list entries with a caller's position
  };
  static const Case& at(double t) {
    // 1: water, methane and benzene (not a model species); 2: every key species, H2S
    // twice, and nitrogen; 3: the first list, key species only.
    static const Case cases[3] = {
        {{"C6H6", "H2O", "CH4"}, {2, 3, 1}, 0, 5, {1, 5}},
        {{"H2S", "H3N", "CO2", "H2O", "H2S", "N2"}, {1, 2, 3, 4, 5, 6}, 0, 5, {1, 2, 3, 4, 5}},
        {{"C6H6", "H2O", "CH4"}, {2, 3, 1}, 1, 4, {1}},
    };
    return cases[case_index(t, 3)];
  }
  std::vector<morv_word> formla_[3];  // formula words of each case, made before any call

 public:
  CHKCMP() {
    for (int k = 0; k < 3; ++k) {
      const Case& c = at(k + 1.0);
      formla_[k].resize(3 * c.formulas.size());
      for (std::size_t j = 0; j < c.formulas.size(); ++j) put_formula(&formla_[k][3 * j], c.formulas[j]);
    }
  }

 private:
  int outputs() const override { return kPos + 20; }
  void run(double t, morv_int, double* v, double*) override {
    const Case& c = at(t);
    const std::vector<morv_word>& formla = formla_[case_index(t, 3)];
    morv_int scalars[4] = {kSentinel, kSentinel, kSentinel, kSentinel}, ispec[20], ipos[20];
    for (int k = 0; k < 20; ++k) ispec[k] = ipos[k] = kSentinel;
    const morv_int n = static_cast<morv_int>(c.idx.size()), keyonly[2] = {c.keyonly, 0};
    MORV_CHKCMP(&n, c.idx.data(), &scalars[0], ispec, ipos, formla.data(), &scalars[1], &scalars[2], &scalars[3],
                keyonly);
    auto put = [&](int i, morv_int x) {
      if (x != kSentinel) v[i] = static_cast<double>(x);
    };
    for (int k = 0; k < 4; ++k) put(k, scalars[k]);
    for (int k = 0; k < 20; ++k) {
      put(kSpec + k, ispec[k]);
      put(kPos + k, ipos[k]);
    }
  }
  std::vector<double> points() const override { return {1.0, 2.0, 3.0}; }
  bool writes_output(double t, int i) const override {
    const Case& c = at(t);
    if (i < kSpec) return true;
    if (i < kPos) return i - kSpec < c.nmol;
    const int entry = i - kPos + 1;
    return std::find(c.found.begin(), c.found.end(), entry) != c.found.end();
  }
  bool takes_kcalc() const override { return false; }
  bool has_temperature() const override { return false; }
  bool has_checked_flags() const override { return false; }
  bool writes_messages() const override { return false; }
};

// The parameter loader: no temperature; the point selects the model list and the counts.
// Its 43 destination arrays lie in the value outputs, each with a slot more than the call
// may fill: by entry 4 (NCMAX 4, model lists of 3 or 4), by ion and by reaction 11, by
// product 3, the two matrices 4 x 4.
class GETPARA : public Call {
  static constexpr int kEntry = 4, kIon = 11, kRx = 11, kProd = 3, kMat = 16;
  static constexpr int kEntryArrays = 19, kIonArrays = 6, kRxArrays = 5, kProdArrays = 4;
  // Offsets of the groups in the argument order: 19 by entry, 6 by ion, 5 by reaction,
  // the 2 matrices, 2 by entry (ZCORR, RTCPC), 4 by product.
  static constexpr int kIonAt = kEntryArrays * kEntry, kRxAt = kIonAt + kIonArrays * kIon,
                       kMatAt = kRxAt + kRxArrays * kRx, kTailAt = kMatAt + 2 * kMat,
                       kProdAt = kTailAt + 2 * kEntry, kTotal = kProdAt + kProdArrays * kProd;
  struct Case {
    std::vector<morv_int> ispec;
    morv_int nion, nneu, nrx;
  };
  static const Case& at(double t) {
    // 1: water, CO2 and a later species with the usual counts; 2: species numbers outside
    // the table (zero rows) and more ions, products and reactions than the model holds.
    static const Case cases[2] = {{{1, 3, 12}, 9, 2, 9}, {{1, 0, 19, 5}, 12, 5, 12}};
    return cases[case_index(t, 2)];
  }

 public:
  GETPARA() { at(1.0); }  // the cases made before any call

 private:
  int outputs() const override { return kTotal; }
  void run(double t, morv_int, double* v, double*) override {
    const Case& c = at(t);
    const morv_int nmol = static_cast<morv_int>(c.ispec.size()), ncmax = kEntry;
    double* e[kEntryArrays];
    for (int k = 0; k < kEntryArrays; ++k) e[k] = v + k * kEntry;
    double* ion[kIonArrays];
    for (int k = 0; k < kIonArrays; ++k) ion[k] = v + kIonAt + k * kIon;
    double* rx[kRxArrays];
    for (int k = 0; k < kRxArrays; ++k) rx[k] = v + kRxAt + k * kRx;
    double* pr[kProdArrays];
    for (int k = 0; k < kProdArrays; ++k) pr[k] = v + kProdAt + k * kProd;
    MORV_GETPARA(&nmol, c.ispec.data(), &c.nion, &c.nneu, &c.nrx, e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7],
                 e[8], e[9], e[10], e[11], e[12], e[13], e[14], e[15], e[16], e[17], e[18], ion[0], ion[1], ion[2],
                 ion[3], ion[4], ion[5], rx[0], rx[1], rx[2], rx[3], rx[4], v + kMatAt, v + kMatAt + kMat,
                 v + kTailAt, v + kTailAt + kEntry, pr[0], pr[1], pr[2], pr[3], &ncmax);
  }
  std::vector<double> points() const override { return {1.0, 2.0}; }
  bool writes_output(double t, int i) const override {
    const Case& c = at(t);
    const int nmol = static_cast<int>(c.ispec.size());
    if (i < kIonAt) return i % kEntry < nmol;
    if (i < kRxAt) return (i - kIonAt) % kIon < std::min<int>(static_cast<int>(c.nion), 10);
    if (i < kMatAt) return (i - kRxAt) % kRx < std::min<int>(static_cast<int>(c.nrx), 10);
    if (i < kTailAt) {
      const int m = (i - kMatAt) % kMat;  // rows and columns 1..NMOL of a 4 x 4 matrix
      return m % kEntry < nmol && m / kEntry < nmol;
    }
    if (i < kProdAt) return (i - kTailAt) % kEntry < nmol;
    return (i - kProdAt) % kProd < std::min<int>(static_cast<int>(c.nneu), 2);
  }
  bool takes_kcalc() const override { return false; }
  bool has_temperature() const override { return false; }
  bool has_checked_flags() const override { return false; }
  bool writes_messages() const override { return false; }
};

const Register r1("PHIVGPSW", make_call<PHIVGPSW>);
const Register r2("PHILGPSW", make_call<PHILGPSW>);
const Register r3("PHIMGPSW_liquid", [] { return std::unique_ptr<Call>(std::make_unique<PHIMGPSW>(2)); });
const Register r4("PHIMGPSW_vapour", [] { return std::unique_ptr<Call>(std::make_unique<PHIMGPSW>(1)); });
const Register r5("INFLGPSW", make_call<INFLGPSW>);
const Register r6("CHKCMP", make_call<CHKCMP>);
const Register r7("GETPARA", make_call<GETPARA>);

}  // namespace
}  // namespace morv::test
