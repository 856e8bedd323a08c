// Grayson-Streed pure-liquid fugacity coefficient with steam-table water (PHLGSC), and the
// locator of its parameters in the shared store (PHLGSP).
//
// Water (first formula word "H2O     "): ln phi = ln Ps - ln P, d ln phi/dT = d ln Ps/dT,
// Ps from the steam tables (ZEB_LNVP_STEAM). Every other component: the Grayson-Streed
// corresponding-states correlation with the coefficient set of its class code
// n = nearest integer to CLASS + 0.01 (halves away from zero), Tr = T/TC, Pr = P/PC:
//   S = A0 + A1/Tr + A2 Tr + A3 Tr^2 + A4 Tr^3 + (A5 + A6 Tr + A7 Tr^2) Pr + (A8 + A9 Tr) Pr^2
//   ln phi = 2.302585093 (S [+ OMEGA W] - log10 Pr)
//   d ln phi/dT = 2.302585093 (dS/dTr [+ OMEGA dW/dTr]) / TC      (at constant P)
// n = 1 hydrogen; 2 a special set; 3, 4, 5 methane; 6 and 7 special sets; any other value
// (NaN and the missing marker included) the simple-fluid set, the only one with the
// acentric term, Tr' = min(Tr, 1):
//   W = -4.23893 - 1.2206/Tr' + 8.65808 Tr' - 3.15224 Tr'^3 - 0.025 (Pr - 0.6)
//   dW/dTr = 1.2206/Tr^2 + 8.65808 - 9.45672 Tr^2 (Tr <= 1), 0 (Tr > 1).
// This routine's constants are its own: 0.029475696 (set 2) and 0.45734767 (set 7),
// -4.23893 in W.
//
// A component whose class code is missing (|CLASS| equal to word 1 of KVR_RGLOB) is first
// handed to the parameter-estimation routine "MORVI_PHLGSI" of module "VARIVIVOV", found
// once through KVR_FINDFUN (the handle is kept for every later call; while it is 0 each
// call looks again) and called through KVR_DOCALL_20. Its failure sets ISTAT = 1; a
// failure of the steam tables ISTAT = 2 (the last one in list order stands). Without the
// estimation routine the class code is used as it is.
//
// Every component starts with ln phi = -(KVR_RGLOB word 1) and derivative 0 (each when
// requested); skipped and failed components keep them, and so does a component whose T,
// P, TC or PC is not positive or not a number (ln P and log10 Pr have no value there).
//
// References: H. G. Grayson, C. W. Streed, "Vapor-liquid equilibria for high temperature,
// high pressure hydrogen-hydrocarbon systems", 6th World Petroleum Congress, Frankfurt
// (1963), paper 20-PD7; K. C. Chao, J. D. Seader, AIChE J. 7 (1961) 598.
#include <cmath>
#include <limits>

#include "frame/routine_frame.h"
#include "morvanel/morvanel.h"

namespace morv::fugacity {
namespace {

constexpr double kLn10 = 2.302585093;

struct Coeffs {
  double a[10];
};

constexpr Coeffs kHydrogen = {{1.50709, 2.74283, -0.0211, 0.00011, 0.0, 0.008585, 0.0, 0.0, 0.0, 0.0}};
constexpr Coeffs kSet2 = {{2.7365534, -1.981831, -0.51487289, 0.042470988, -0.002814385, -0.029475696,
                           0.021495843, 0.0, 0.0, 0.0}};
constexpr Coeffs kMethane = {{1.36822, -1.54831, 0.0, 0.02889, -0.01076, 0.10486, -0.02529, 0.0, 0.0, 0.0}};
constexpr Coeffs kSet6 = {{-30.060874, 6.1409853, 45.263229, -27.303012, 5.9152545, 0.36838431, -0.67916811,
                           0.15546365, 0.0, 0.089562849}};
constexpr Coeffs kSet7 = {{3.058121, -2.6491906, 0.37457945, -1.4647096, 0.45734767, -0.95721679, 1.4272648,
                           -0.50242238, 0.33859029, -0.26678483}};
constexpr Coeffs kSimpleFluid = {{2.05135, -2.10899, 0.0, -0.19396, 0.02282, 0.08852, 0.0, -0.00872, -0.00353,
                                  0.00203}};

// The coefficient set of a class code; nullptr for the simple-fluid set (with W).
// n = round(CLASS + 0.01), halves away from zero, is m exactly when CLASS + 0.01 lies in
// [m - 0.5, m + 0.5): the bounds are compared directly (no rounding call); NaN and values
// outside [0.5, 7.5) select the simple-fluid set.
const Coeffs* special_set(double code) noexcept {
  const double c = code + 0.01;
  if (!(c >= 0.5 && c < 7.5)) return nullptr;
  if (c < 1.5) return &kHydrogen;
  if (c < 2.5) return &kSet2;
  if (c < 5.5) return &kMethane;
  if (c < 6.5) return &kSet6;
  return &kSet7;
}

struct Value {
  double v, d;
};

// The correlation with one coefficient set; `simple` adds the acentric term W. Inlined,
// so that the simple-fluid set's coefficients are constants of the loop.
template <bool simple>
[[gnu::always_inline]] inline Value gs_form(const Coeffs& k, double tr, double pr, double tc,
                                            double omega) noexcept {
  const double* a = k.a;
  double s = a[0] + a[1] / tr + tr * (a[2] + tr * (a[3] + tr * a[4])) + (a[5] + tr * (a[6] + tr * a[7])) * pr +
             (a[8] + a[9] * tr) * pr * pr;
  double ds = -a[1] / (tr * tr) + a[2] + tr * (2.0 * a[3] + 3.0 * a[4] * tr) + (a[6] + 2.0 * a[7] * tr) * pr +
              a[9] * pr * pr;
  if constexpr (simple) {
    const double t1 = tr < 1.0 ? tr : 1.0;
    s += omega * (-4.23893 - 1.2206 / t1 + 8.65808 * t1 - 3.15224 * t1 * t1 * t1 - 0.025 * (pr - 0.6));
    if (tr <= 1.0) ds += omega * (1.2206 / (tr * tr) + 8.65808 - 9.45672 * tr * tr);
  }
  return {kLn10 * (s - std::log10(pr)), kLn10 * ds / tc};
}

Value grayson_streed(double t, double p, double tc, double pc, double omega, double code) noexcept {
  const double tr = t / tc, pr = p / pc;
  const Coeffs* set = special_set(code);
  return set ? gs_form<false>(*set, tr, pr, tc, omega) : gs_form<true>(kSimpleFluid, tr, pr, tc, omega);
}

// Positive and finite (false for NaN): one pair of comparisons.
bool positive(double v) noexcept { return v > 0.0 && v <= std::numeric_limits<double>::max(); }

// The estimation routine's handle (0 until found) and the word its eight trailing
// arguments point at.
morv_int g_estimator = 0;
morv_int g_zero = 0;

constexpr char kModule[] = "VARIVIVOV";
constexpr char kRoutine[] = "MORVI_PHLGSI";

struct Arrays {
  const morv_word* cmpid;
  const morv_word* formula;
  const double* lqskip;
  double *est1, *est2, *est3, *tc, *pc, *omega, *cls;
};

void call_estimator(std::int64_t k, const morv_int* nds, const morv_int* kpass, const Arrays& q,
               morv_int* status) noexcept {
  const std::size_t e = static_cast<std::size_t>(k - 1);
  void* z = &g_zero;
  KVR_DOCALL_20(&g_estimator, const_cast<morv_int*>(nds), const_cast<morv_int*>(kpass),
                const_cast<morv_word*>(q.cmpid + 2 * e), const_cast<morv_word*>(q.formula + 3 * e), q.est1 + e,
                q.est2 + e, q.est3 + e, q.tc + e, q.pc + e, q.omega + e, q.cls + e, status, z, z, z, z, z, z, z, z);
}

void phlgsc(double t, double p, std::int64_t n, const morv_int* idx, const morv_int* nds, const morv_int* kcalc,
            const morv_int* kpass, double* lnphi, double* dlnphi, const Arrays& q, morv_int* istat) noexcept {
  *istat = 0;
  if (g_estimator == 0) {
    morv_int status = 0;
    KVR_FINDFUN(kModule, kRoutine, &status, &g_estimator, 9, 12);
  }
  const frame::Calc calc = frame::calc_flags(*kcalc);
  g_zero = 0;
  const double threshold = frame::real_word(KVR_RGLOB, 1);
  const morv_word water = frame::word("H2O");
  for (std::int64_t i = 0; i < n; ++i) {
    const std::int64_t k = idx[i];
    const std::size_t e = static_cast<std::size_t>(k - 1);
    if (calc.value) lnphi[i] = -threshold;
    if (calc.deriv) dlnphi[i] = 0.0;
    if (q.lqskip[e] != 0.0) continue;
    if (std::fabs(q.cls[e]) == threshold && g_estimator != 0) {
      morv_int status = 0;
      call_estimator(k, nds, kpass, q, &status);
      if (status != 0) {
        *istat = 1;
        continue;
      }
    }
    Value r;
    if (frame::same_word(q.formula[3 * e], water)) {
      double lnps = 0.0, dlnps = 0.0;
      morv_int status = 0;
      ZEB_LNVP_STEAM(&t, kcalc, &lnps, &dlnps, &status);
      if (status != 0) {
        *istat = 2;
        continue;
      }
      if (!positive(p)) continue;
      r = {lnps - std::log(p), dlnps};
    } else {
      if (!positive(t) || !positive(p) || !positive(q.tc[e]) || !positive(q.pc[e])) continue;
      r = grayson_streed(t, p, q.tc[e], q.pc[e], q.omega[e], q.cls[e]);
    }
    if (calc.value) lnphi[i] = r.v;
    if (calc.deriv) dlnphi[i] = r.d;
  }
}

}  // namespace
}  // namespace morv::fugacity

extern "C" {

MORV_API void MORV_PHLGSC(const double* T, const double* P, const morv_int* N, const morv_int IDX[],
                          const morv_int* NDS, const morv_int* KCALC, const morv_int* KPASS, double LNPHI[],
                          double DLNPHI[], const morv_word CMPID[], const morv_word FORMLA[],
                          const double LQSKIP[], double ESTPAR1[], double ESTPAR2[], double ESTPAR3[], double TC[],
                          double PC[], double OMEGA[], double CLASS[], morv_int* ISTAT) {
  const morv::fugacity::Arrays q{CMPID, FORMLA, LQSKIP, ESTPAR1, ESTPAR2, ESTPAR3, TC, PC, OMEGA, CLASS};
  morv::fugacity::phlgsc(*T, *P, *N, IDX, NDS, KCALC, KPASS, LNPHI, DLNPHI, q, ISTAT);
}

MORV_API void MORV_PHLGSP(const morv_int* NDS, morv_int* LCMPID, morv_int* LFORMLA, morv_int* LLQSKIP,
                          morv_int* LESTPAR1, morv_int* LESTPAR2, morv_int* LESTPAR3, morv_int* LTC, morv_int* LPC,
                          morv_int* LOMEGA, morv_int* LCLASS) {
  const morv_int set = *NDS < 1 ? 0 : *NDS - 1;
  const morv_int stride = set * KVR_NCOMP[0];
  // Slot numbers counted from 1, as the shared store's offset table is.
  auto slot = [](int n) noexcept { return KVR_IPOFF1[n - 1]; };
  *LCMPID = KVR_IPOFF4[1] + 1;
  *LFORMLA = KVR_IPOFF4[0] + 1;
  *LLQSKIP = slot(14) + 1;
  *LESTPAR1 = slot(416) + 1;
  *LESTPAR2 = slot(326) + 1;
  *LESTPAR3 = slot(314) + 1;
  *LTC = slot(743) + 1 + stride;
  *LPC = slot(744) + 1 + stride;
  *LOMEGA = slot(745) + 1 + stride;
  *LCLASS = slot(746) + 1 + stride;
}

}  // extern "C"
