// Identity registry entries: Maxwell-Bonnell vapour pressure, Grayson-Streed liquid
// fugacity with steam-table water (bound to the shared store through its locator), the
// Henry's-constant solvent weights, and the small fugacity routines (solid relative to
// liquid, given solid values, liquid from vapour and liquid Gibbs values, the two
// equation-of-state forwarding layers).
#include <algorithm>
#include <cstring>

#include "morvanel/engine.h"
#include "morvanel/estimation.h"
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

double store_threshold() {
  double m;
  std::memcpy(&m, &KVR_RGLOB[0], 8);
  return m;
}

morv_word text(const char* s) {
  morv_word w;
  std::memset(w.c, ' ', 8);
  std::memcpy(w.c, s, std::min<std::size_t>(8, std::strlen(s)));
  return w;
}

// An identifier of up to 8 characters as two text words of 4.
void ident(morv_word* w, const char* s) {
  std::memset(w, ' ', 2 * sizeof(morv_word));
  for (std::size_t j = 0; j < std::min<std::size_t>(8, std::strlen(s)); ++j) w[j / 4].c[j % 4] = s[j];
}


// ---------------------------------------------------------------------------------------
// Maxwell-Bonnell vapour pressure: a petroleum fraction (n-decane's TB and SG), water in
// the mixture (steam tables less the solubility term) and n-hexane by its DIPPR 101 set
// (Perry's 8th ed.) through the general correlation.
// ---------------------------------------------------------------------------------------
class PLMXBC : public Call {
  static constexpr int kLd = 79;
  double vp1[27] = {}, vp2[21] = {}, eqnsel[24] = {}, unused[32] = {}, vpskip[3] = {};
  double ccon[3 * kLd] = {};
  double mbsel[3], watk[3] = {0, 0, 0}, mbflag[3];
  morv_word id[6];
  morv_int idx[3] = {1, 2, 3};

  void set_ccon(int k, double tb, double sg, const char* formula) {
    double* blk = &ccon[(k - 1) * kLd];
    blk[12] = tb;
    blk[13] = sg;
    const morv_word w = text(formula);
    std::memcpy(&blk[15], &w, 8);
  }

 public:
  PLMXBC() {
    const double m = marker();
    mbsel[0] = 0.0;
    mbsel[1] = mbsel[2] = m;
    mbflag[0] = mbflag[1] = mbflag[2] = m;
    set_ccon(1, 447.25, 0.73406, "C10H22");
    set_ccon(2, m, m, "H2O");
    set_ccon(3, 341.87, 0.66404, "C6H14");
    const double hexane[7] = {104.65, -6995.5, -12.702, 1.2381e-05, 2, 177.83, 507.6};
    for (int e = 0; e < 7; ++e) vp2[7 * 2 + e] = hexane[e];
    eqnsel[8 * 2 + 2] = 101.0;
    ident(&id[0], "FRAC1");
    ident(&id[2], "H2O");
    ident(&id[4], "NC6");
  }

 private:
  int outputs() const override { return 3; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const morv_int n = 3, kdiag = 4, nds = 1, ld = kLd;
    double* u = unused;
    MORV_PLMXBC(&t, &n, idx, &kcalc, &kdiag, &nds, u, u, u, vp1, vp2, u, u, u, u, vpskip, u, eqnsel, id, v, dv, ccon,
                &ld, mbsel, watk, mbflag);
  }
  std::vector<double> points() const override { return {320.0, 373.15, 420.0}; }
  // The fraction's boiling point missing: reported once, WATK set to 10 and the
  // component decided against Maxwell-Bonnell.
  bool unset_parameter() override {
    ccon[12] = marker();
    return true;
  }
  bool parameter_defaulted() const override { return watk[0] == 10.0 && mbflag[0] == 0.0; }
};

// ---------------------------------------------------------------------------------------
// Grayson-Streed liquid fugacity with steam-table water, bound to the shared store by the
// locator (data set 2): a hydrocarbon of the simple-fluid set, water, a methane-set
// component, and n-hexane with its class missing, filled by the engine's estimation
// routine at the first call.
// ---------------------------------------------------------------------------------------
struct GsStore {
  static constexpr morv_int kNc = 4, kNds = 2;
  morv_int base = 0;
  morv_int at[10] = {};
  GsStore() {
    base = engine::store_define(4411, 400, true);
    KVR_NCOMP[0] = kNc;
    KVR_IPOFF4[0] = base;       // formulas: 3 words per component
    KVR_IPOFF4[1] = base + 20;  // identifiers: 2 words per component
    const int slots[7] = {14, 416, 326, 314, 743, 744, 745};
    for (int s = 0; s < 7; ++s) KVR_IPOFF1[slots[s] - 1] = base + 40 + 30 * s;
    KVR_IPOFF1[746 - 1] = base + 40 + 30 * 7;
    const morv_int nds = kNds;
    MORV_PHLGSP(&nds, &at[0], &at[1], &at[2], &at[3], &at[4], &at[5], &at[6], &at[7], &at[8], &at[9]);
  }
  static morv_cell* word(morv_int pos) { return &KVR_PLEX[pos - 1]; }
  double* real(int arg) const { return &word(at[arg - 10])->r; }
  const morv_word* text_words(int arg) const { return reinterpret_cast<const morv_word*>(word(at[arg - 10])); }
};

class PHLGSC : public Call {
  GsStore s;

 public:
  PHLGSC() {
    engine::register_standard_routines();
    const char* ids[4] = {"HC1", "H2O", "CH4X", "NC6"};
    const char* f[4] = {"C7H16", "H2O", "CH4", "C6H14"};
    const double tc[4] = {540.2, 647.096, 190.56, 0.0}, pc[4] = {2.74e6, 22.064e6, 4.599e6, 0.0};
    const double om[4] = {0.3495, 0.344, 0.0115, 0.0}, cls[4] = {0.0, 0.0, 3.0, 0.0};
    for (int k = 0; k < 4; ++k) {
      ident(reinterpret_cast<morv_word*>(GsStore::word(s.at[0] + 2 * k)), ids[k]);
      const morv_word w = text(f[k]), blank = text("");
      std::memcpy(GsStore::word(s.at[1] + 3 * k), &w, 8);
      std::memcpy(GsStore::word(s.at[1] + 3 * k + 1), &blank, 8);
      std::memcpy(GsStore::word(s.at[1] + 3 * k + 2), &blank, 8);
      s.real(12)[k] = 0.0;
      s.real(16)[k] = tc[k];
      s.real(17)[k] = pc[k];
      s.real(18)[k] = om[k];
      s.real(19)[k] = cls[k];
      // Data set 1 differs: a call that read it would not give data set 2's results.
      s.real(16)[k - GsStore::kNc] = 300.0;
    }
    for (int arg : {16, 17, 18}) s.real(arg)[3] = store_threshold();
    s.real(19)[3] = -store_threshold();
  }

 private:
  int outputs() const override { return 4; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const double p = 1.5e6;
    const morv_int n = 4, idx[4] = {1, 2, 3, 4}, nds = GsStore::kNds, kpass = 0;
    morv_int istat = -1;
    MORV_PHLGSC(&t, &p, &n, idx, &nds, &kcalc, &kpass, v, dv, s.text_words(10), s.text_words(11), s.real(12),
                s.real(13), s.real(14), s.real(15), s.real(16), s.real(17), s.real(18), s.real(19), &istat);
  }
  // Tr of the hydrocarbon 0.55-0.8, away from Tr = 1 of the acentric term.
  std::vector<double> points() const override { return {300.0, 373.15, 430.0}; }
  bool has_checked_flags() const override { return false; }
};

// The locator alone: its ten positions as the outputs, the data set number as the
// independent variable.
class PHLGSP : public Call {
  GsStore s;
  int outputs() const override { return 10; }
  void run(double nds_real, morv_int, double* v, double*) override {
    const morv_int nds = static_cast<morv_int>(nds_real);
    morv_int at[10];
    MORV_PHLGSP(&nds, &at[0], &at[1], &at[2], &at[3], &at[4], &at[5], &at[6], &at[7], &at[8], &at[9]);
    for (int k = 0; k < 10; ++k) v[k] = static_cast<double>(at[k]);
  }
  std::vector<double> points() const override { return {1.0, 2.0, 0.0}; }
  bool takes_kcalc() const override { return false; }
  bool has_checked_flags() const override { return false; }
};

// ---------------------------------------------------------------------------------------
// Henry's-constant solvent weights: four positions, solvents at 1, 3 and 4, option 12
// (VC^0.333333333333, weights per unit mole fraction). The independent variable is the
// mole fraction of the first solvent; the outputs are WT(1..4), then WTX of the solvents.
// ---------------------------------------------------------------------------------------
class WHNRY1 : public Call {
  double vc[4] = {0.256, 0.0566, 0.311, 0.0989};
  morv_word id[8];
  morv_int idx[4] = {2, 1, 4, 3}, isolv[3] = {1, 3, 4};
  double wtx[4] = {};

 public:
  WHNRY1() {
    const char* names[4] = {"SOLV1", "SOLUTE", "SOLV2", "SOLV3"};
    for (int k = 0; k < 4; ++k) ident(&id[2 * k], names[k]);
  }

 private:
  int outputs() const override { return 7; }
  void run(double x1, morv_int, double* v, double*) override {
    const double x[4] = {x1, 0.05, 0.3, 0.2};
    const morv_int nc = 4, nsolv = 3, kopt = 12, kdiag = 4;
    MORV_WHNRY1(x, &nc, &nsolv, idx, isolv, &kopt, &kdiag, vc, id, wtx, v);
    for (int k = 0; k < 3; ++k) v[4 + k] = wtx[isolv[k] - 1];
  }
  std::vector<double> points() const override { return {0.3, 0.1, 0.02}; }
  bool takes_kcalc() const override { return false; }
  bool has_checked_flags() const override { return false; }
  bool unset_parameter() override {
    vc[3] = marker();  // global component 4: the solvent at position 3
    return true;
  }
  bool parameter_defaulted() const override { return vc[3] == 0.369445; }
};

// ---------------------------------------------------------------------------------------
// Solid fugacity relative to the subcooled liquid: naphthalene and benzene. No derivative:
// the value only, for KCALC 1 and 3.
// ---------------------------------------------------------------------------------------
class PHSLIQ : public Call {
  double tpt[2] = {353.4, 278.7}, hfus[2] = {1.912e7, 9.87e6}, dcpls[2] = {2.5e4, 1.0e4}, chk[2] = {0, 0};
  morv_word id[4];
  morv_int idx[2] = {1, 2};

 public:
  PHSLIQ() {
    ident(&id[0], "NAPHTHAL");
    ident(&id[2], "BENZENE");
  }

 private:
  int outputs() const override { return 2; }
  void run(double t, morv_int, double* v, double*) override {
    const morv_int n = 2, kcalc = 1, nds = 1, kdiag = 4;
    MORV_PHSLIQ(&t, &n, idx, &kcalc, &nds, &kdiag, nullptr, v, nullptr, tpt, hfus, dcpls, chk, id);
  }
  std::vector<double> points() const override { return {250.0, 300.0, 340.0}; }
  bool takes_kcalc() const override { return false; }  // no temperature derivative
  bool wants_value(morv_int kcalc) const override { return kcalc == 1 || kcalc == 3; }
  bool wants_deriv(morv_int) const override { return false; }
  bool unset_parameter() override {
    hfus[1] = marker();
    chk[1] = 0.0;
    return true;
  }
  bool parameter_defaulted() const override { return hfus[1] == 100000.0; }
};

// Given solid values: the independent variable scales the source.
class PHS101 : public Call {
  int outputs() const override { return 3; }
  void run(double t, morv_int, double* v, double*) override {
    const double src[3] = {t, -0.5 * t, 1.0 / t};
    const morv_int n = 3, kcalc = 3;
    MORV_PHS101(&n, &kcalc, src, nullptr, v);
  }
  std::vector<double> points() const override { return {250.0, 300.0, 340.0}; }
  bool takes_kcalc() const override { return false; }
  bool has_checked_flags() const override { return false; }
};

// ---------------------------------------------------------------------------------------
// Liquid fugacity coefficient from the vapour and liquid Gibbs values: n-hexane and
// n-heptane, parameter slice 1 of the shared store. No derivative.
// ---------------------------------------------------------------------------------------
class PHLBRD : public Call {
  static constexpr morv_int kSlice = 1;
  double glw[2] = {}, dwork[2] = {};

 public:
  PHLBRD() {
    const morv_int base = engine::store_define(5511, 300, true);
    const int offs[5] = {38, 39, 33, 34, 35};
    for (int k = 0; k < 5; ++k) KVR_IPOFF1[offs[k]] = base + 40 * k;
    const double tc[2] = {507.6, 540.2}, pc[2] = {3.025e6, 2.74e6}, om[2] = {0.3013, 0.3495};
    for (int c = 0; c < 2; ++c) {
      KVR_PLEX[KVR_IPOFF1[33] + 10 * kSlice + c].r = tc[c];
      KVR_PLEX[KVR_IPOFF1[34] + 10 * kSlice + c].r = pc[c];
      KVR_PLEX[KVR_IPOFF1[35] + 10 * kSlice + c].r = om[c];
    }
  }

 private:
  int outputs() const override { return 2; }
  void run(double t, morv_int, double* v, double*) override {
    const double p[2] = {101325.0, 2e5};
    const morv_int n = 2, idx[2] = {1, 2}, kdiag = 0, kcalcv = 3, slice = kSlice;
    MORV_PHLBRD(&t, p, &n, idx, &kdiag, &kcalcv, glw, v, dwork, &slice);
  }
  std::vector<double> points() const override { return {300.0, 341.87, 400.0}; }
  bool takes_kcalc() const override { return false; }
  bool has_checked_flags() const override { return false; }
};

// ---------------------------------------------------------------------------------------
// Pure-component vapour fugacity coefficients through QUVX_ES12: methane, propane and
// n-butane each as a vapour at its own pressure; the scratch array sized as documented.
// ---------------------------------------------------------------------------------------
class PHV001 : public Call {
  static constexpr morv_int kN = 3, kTri = kN * (kN + 1) / 2;
  static constexpr int kWork = 7 * kN * kN + 3 * kTri + 5 * kN + 6;
  double tc[3] = {190.564, 369.83, 425.12}, pc[3] = {4.599e6, 4.248e6, 3.796e6}, om[3] = {0.0115, 0.1523, 0.2002};
  double par[9][3] = {};
  double work[kWork] = {};
  int outputs() const override { return 3; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const double p[3] = {2e6, 5e5, 1e5};
    const morv_int idx[3] = {1, 2, 3}, n = kN, kdiag = 0, nds = 1;
    MORV_PHV001(&t, idx, &n, p, &kcalc, &kdiag, work, &nds, v, dv, tc, pc, om, par[0], par[1], par[2], par[3],
                par[4], par[5], par[6], par[7], par[8]);
  }
  std::vector<double> points() const override { return {300.0, 350.0, 420.0}; }
  bool has_checked_flags() const override { return false; }
};

// ---------------------------------------------------------------------------------------
// Mixture vapour fugacity coefficients through QUVX_ES22A, the constants in the shared
// store (data set 2). Outputs: ln phi of the three components, then Z, V, H - Hig and
// G - Gig, each with its temperature derivative.
// ---------------------------------------------------------------------------------------
class PHV006 : public Call {
  static constexpr morv_int kN = 3;

 public:
  PHV006() {
    const morv_int nc = kN;
    std::memcpy(&KVR_PPRIV[9], &nc, 8);
    const morv_int base = engine::store_define(5611, 400, true);
    const int words[8] = {325, 415, 413, 622, 308, 310, 311, 312};
    for (int k = 0; k < 8; ++k) KVR_IPOFF1[words[k]] = base + 40 * k;
    KVR_IPOFF4[1] = base + 350;
    const double tc[3] = {190.564, 369.83, 425.12}, pc[3] = {4.599e6, 4.248e6, 3.796e6},
                 om[3] = {0.0115, 0.1523, 0.2002};
    const morv_int s = kN;  // (NDS - 1) times the component count, NDS = 2
    for (int c = 0; c < 3; ++c) {
      KVR_PLEX[KVR_IPOFF1[310] + s + c].r = tc[c];
      KVR_PLEX[KVR_IPOFF1[311] + s + c].r = pc[c];
      KVR_PLEX[KVR_IPOFF1[622] + s + c].r = om[c];
    }
  }

 private:
  int outputs() const override { return kN + 4; }
  void run(double t, morv_int kcalc, double* v, double* dv) override {
    const double p = 1e6, opt = 0.0, x[3] = {0.7, 0.2, 0.1};
    const morv_int n = kN, idx[3] = {1, 2, 3}, nds = 2, nadd = 0, kdiag = 0;
    double res[8];
    for (int k = 0; k < 4; ++k) {
      res[2 * k] = v[kN + k];
      res[2 * k + 1] = dv[kN + k];
    }
    MORV_PHV006(&t, &p, &n, idx, &kcalc, &nds, &nadd, x, &kdiag, v, dv, &opt, res);
    for (int k = 0; k < 4; ++k) {
      v[kN + k] = res[2 * k];
      dv[kN + k] = res[2 * k + 1];
    }
  }
  std::vector<double> points() const override { return {300.0, 350.0, 420.0}; }
  bool has_checked_flags() const override { return false; }
};

const Register r1("PLMXBC", make_call<PLMXBC>);
const Register r2("PHLGSC", make_call<PHLGSC>);
const Register r3("PHLGSP", make_call<PHLGSP>);
const Register r4("WHNRY1", make_call<WHNRY1>);
const Register r5("PHSLIQ", make_call<PHSLIQ>);
const Register r6("PHS101", make_call<PHS101>);
const Register r7("PHLBRD", make_call<PHLBRD>);
const Register r8("PHV001", make_call<PHV001>);
const Register r9("PHV006", make_call<PHV006>);

}  // namespace
}  // namespace morv::test
