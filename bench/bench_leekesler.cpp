// Lee-Kesler departures (MORV_ESKLK: H, S and G together) through the exported symbol at
// N = 1, 4 and 16, for a hydrocarbon vapour and a hydrocarbon liquid, beside a hand-written
// limit kernel of the same formula: the mixing rules, the Lee-Kesler equation of the simple
// and the reference fluid solved for Vr by Newton steps, the two fluids' departures and
// their interpolation in the acentric factor, nothing else.
//
// The routine finds each fluid's volume through the reverse-communication root finders of
// the utility library. That dialogue is measured on its own as well:
//   BM_ESKLK_*_dialogue  the limit kernel's equation of state answering FENDR_VPROOT /
//                        FENDR_LQROOT exactly as the routine does (mixing rules and
//                        departures included), so its excess over the limit is the
//                        dialogue's cost;
//   BM_ESKLK_*_newton    the routine with the root finders made to fail at once, so that it
//                        takes its own Newton fall-back: the routine without the dialogue.
//   BM_ESKLK_*_limit_settled  the limit stopping as the root finders do (one evaluation
//                        fewer per fluid where the last step is settled): the limit kernel
//                        with the finders' stopping rule, a stricter reference.
// Counters: for the routine, "requests" is the number of pressure requests of its last
// search (the reference fluid's) and "ok" is 1 when that search succeeded (the dialogue
// path was timed); for the dialogue kernel, "requests" counts both fluids' requests.
// Before timing, each kernel is checked against the routine: the limit against the
// routine's Newton fall-back (the same reduced equation; H and S to the fall-back's
// looser convergence), the dialogue kernel against the routine as it stands.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/barrier.h"
#include "engine/roots/volume_roots.h"
#include "leekesler/lee_kesler.h"
#include "morvanel/engine.h"
#include "morvanel/morvanel.h"

namespace {

namespace lk = morv::leekesler;
namespace roots = morv::engine::roots;

struct Constants {
  double tc, pc, omega;
};

// Critical constants (rounded literature values; TC K, PC Pa, acentric factor).
// Light hydrocarbons for the vapour, in the order they enter the mixture.
constexpr Constants kLight[16] = {
    {369.83, 4.248e6, 0.1523},  // propane
    {425.12, 3.796e6, 0.2002},  // n-butane
    {364.9, 4.600e6, 0.1420},   // propylene
    {305.32, 4.872e6, 0.0995},  // ethane
    {407.8, 3.640e6, 0.1835},   // isobutane
    {282.34, 5.041e6, 0.0862},  // ethylene
    {190.56, 4.599e6, 0.0115},  // methane
    {460.4, 3.380e6, 0.2275},   // isopentane
    {469.7, 3.370e6, 0.2515},   // n-pentane
    {419.5, 4.020e6, 0.1867},   // 1-butene
    {433.8, 3.196e6, 0.1964},   // neopentane
    {417.9, 4.000e6, 0.1948},   // isobutene
    {464.8, 3.560e6, 0.2372},   // 1-pentene
    {511.7, 4.510e6, 0.1949},   // cyclopentane
    {507.6, 3.025e6, 0.3013},   // n-hexane
    {497.7, 3.040e6, 0.2791},   // 2-methylpentane
};
// Heavier hydrocarbons for the liquid.
constexpr Constants kHeavy[16] = {
    {540.2, 2.740e6, 0.3495},   // n-heptane
    {507.6, 3.025e6, 0.3013},   // n-hexane
    {591.75, 4.108e6, 0.2640},  // toluene
    {562.05, 4.895e6, 0.2103},  // benzene
    {553.8, 4.080e6, 0.2081},   // cyclohexane
    {568.7, 2.490e6, 0.3996},   // n-octane
    {469.7, 3.370e6, 0.2515},   // n-pentane
    {617.2, 3.609e6, 0.3026},   // ethylbenzene
    {594.6, 2.290e6, 0.4435},   // n-nonane
    {616.2, 3.511e6, 0.3218},   // p-xylene
    {630.3, 3.732e6, 0.3101},   // o-xylene
    {617.7, 2.110e6, 0.4923},   // n-decane
    {572.1, 3.480e6, 0.2361},   // methylcyclohexane
    {460.4, 3.380e6, 0.2275},   // isopentane
    {543.8, 2.570e6, 0.3031},   // 2,2,4-trimethylpentane
    {617.0, 3.541e6, 0.3265},   // m-xylene
};

struct State {
  double t, p;
  morv_int kphase;
  const Constants* table;
};
constexpr State kVapour{330.0, 2.0e5, 1, kLight};
constexpr State kLiquid{300.0, 3.0e6, 2, kHeavy};

struct Mixture {
  int n;
  std::vector<double> x, tc, pc, om, chk, xwork;
  std::vector<morv_int> idx;
  std::vector<morv_word> id;
  Mixture(int count, const State& s) : n(count) {
    double sum = 0.0;
    for (int k = 0; k < n; ++k) {
      const double w = std::pow(0.7, k);
      x.push_back(w);
      sum += w;
      tc.push_back(s.table[k].tc);
      pc.push_back(s.table[k].pc);
      om.push_back(s.table[k].omega);
      chk.push_back(1.0);
      idx.push_back(k + 1);
      id.push_back({{'C', 'M', 'P', ' ', ' ', ' ', ' ', ' '}});
      id.push_back({{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}});
    }
    for (double& v : x) v /= sum;
    xwork.resize(2 * static_cast<std::size_t>(n));
  }
};

// ---------------------------------------------------------------------------------- routine
void run_esklk(benchmark::State& st, const State& s, roots::Forced forced) {
  morv::engine::set_echo(nullptr);
  morv::engine::reset();
  roots::force(forced);
  Mixture m(static_cast<int>(st.range(0)), s);
  double t = s.t;
  const double p = s.p, kes15 = 0.0;
  const morv_int n = m.n, one = 1, nds = 1, kdiag = 0;
  double h = 0, sd = 0, g = 0;
  for (auto _ : st) {
    morv::bench::keep(t);
    MORV_ESKLK(&t, &p, m.x.data(), &n, m.idx.data(), &s.kphase, &one, &one, &one, &nds, m.xwork.data(), &kdiag,
               &kes15, m.id.data(), m.tc.data(), m.pc.data(), m.om.data(), m.chk.data(), &h, &sd, &g);
    morv::bench::clobber();
  }
  st.counters["requests"] = roots::last_requests();
  st.counters["ok"] = roots::last_answer() == 4 ? 1.0 : 0.0;
  roots::force(roots::Forced::none);
  st.SetItemsProcessed(st.iterations() * m.n);
}

void BM_ESKLK_vapour(benchmark::State& st) { run_esklk(st, kVapour, roots::Forced::none); }
void BM_ESKLK_liquid(benchmark::State& st) { run_esklk(st, kLiquid, roots::Forced::none); }
void BM_ESKLK_vapour_newton(benchmark::State& st) { run_esklk(st, kVapour, roots::Forced::fail); }
void BM_ESKLK_liquid_newton(benchmark::State& st) { run_esklk(st, kLiquid, roots::Forced::fail); }
BENCHMARK(BM_ESKLK_vapour)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_ESKLK_liquid)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_ESKLK_vapour_newton)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_ESKLK_liquid_newton)->Arg(1)->Arg(4)->Arg(16);

// ---------------------------------------------------------------------------------- limit
struct Pseudo {
  double tc, pc, vs, w;
};

// The mixing rules, using the symmetry of the double sum and sqrt(Tci Tcj) =
// sqrt(Tci) sqrt(Tcj), in the routine's order of operations (the dialogue kernel below
// relies on that: the finders' path depends on the last bits of what they are told).
Pseudo mix(const Mixture& m, double* c, double* rt) {
  double wm = 0.0;
  for (int i = 0; i < m.n; ++i) {
    const double w = m.om[static_cast<std::size_t>(i)];
    if (w > 0.0) wm += m.x[static_cast<std::size_t>(i)] * w;
    c[i] = std::cbrt(8314.0 * m.tc[static_cast<std::size_t>(i)] * (0.2905 - 0.085 * w) / m.pc[static_cast<std::size_t>(i)]);
    rt[i] = std::sqrt(m.tc[static_cast<std::size_t>(i)]);
  }
  double vcm = 0.0, tvm = 0.0;
  for (int i = 0; i < m.n; ++i) {
    const double xi = m.x[static_cast<std::size_t>(i)];
    double vi = 0.0, ti = 0.0;
    for (int j = 0; j < i; ++j) {
      const double s = c[i] + c[j];
      const double term = m.x[static_cast<std::size_t>(j)] * s * s * s;
      vi += term;
      ti += term * rt[j];
    }
    const double self = xi * xi * c[i] * c[i] * c[i];  // 0.125 (2 c)^3 = c^3
    vcm += 0.25 * xi * vi + self;
    tvm += 0.25 * xi * (ti * rt[i]) + self * m.tc[static_cast<std::size_t>(i)];
  }
  const double zcm = 0.2905 - 0.085 * wm, tcm = tvm / vcm;
  return {tcm, 8314.0 * zcm * tcm / vcm, vcm / zcm, wm};
}

struct Virial {
  double b, c, d, t3;
};
Virial virial(const lk::Fluid& f, double tr) {
  const double t2 = tr * tr, t3 = t2 * tr;
  return {f.b1 - f.b2 / tr - f.b3 / t2 - f.b4 / t3, f.c1 - f.c2 / tr + f.c3 / t3, f.d1 + f.d2 / tr, t3};
}

// Z and dZ/dVr.
inline void zeta(const lk::Fluid& f, const Virial& v, double vr, double& z, double& dz) {
  const double r = 1.0 / vr, r2 = r * r, r3 = r2 * r, r5 = r3 * r2;
  const double g = f.gamma * r2, e = std::exp(-g), k = f.c4 / v.t3 * e;
  z = 1.0 + v.b * r + v.c * r2 + v.d * r5 + k * r2 * (f.beta + g);
  dz = -v.b * r2 - 2.0 * v.c * r3 - 5.0 * v.d * r5 * r + k * r3 * (-2.0 * f.beta - 4.0 * g + 2.0 * g * (f.beta + g));
}

// Newton on F(Vr) = Z(Vr) - Pr Vr/Tr: from the ideal gas (vapour) or from the Rackett
// saturated-liquid volume, Vr = Zc^(1 + (1 - Tr)^(2/7)) (liquid), until a step is below
// 1e-12 relative. With `settled`, also as the root finders stop: at a step whose error,
// estimated from the change in slope between the last two points, is below that
// tolerance (its end is taken without evaluating F there).
double newton(const lk::Fluid& f, const Virial& v, double tr, double pr, bool vapour, bool settled) {
  double vr = vapour ? tr / pr : std::pow(f.zc, 1.0 + std::pow(std::fabs(1.0 - tr), 2.0 / 7.0));
  const double a = pr / tr;
  double last_vr = 0.0, last_df = 0.0;
  for (int it = 0; it < 50; ++it) {
    double z, dz;
    zeta(f, v, vr, z, dz);
    const double df = dz - a;
    double next = vr - (z - a * vr) / df;
    if (next <= 0.0) next = 0.5 * vr;
    const double step = next - vr;
    bool done = std::fabs(step) <= 1e-12 * vr;
    if (settled && it > 0)
      done = done || std::fabs(df - last_df) * step * step <= 2e-12 * vr * std::fabs(df) * std::fabs(vr - last_vr);
    last_vr = vr;
    last_df = df;
    vr = next;
    if (done) break;
  }
  return vr;
}

struct Dep {
  double h, s;
};
Dep departures(const lk::Fluid& f, const Virial& v, double tr, double vr, double z) {
  const double t2 = tr * tr, r = 1.0 / vr, r2 = r * r, r5 = r2 * r2 * r;
  const double g = f.gamma * r2, e = std::exp(-g);
  const double E = f.c4 / (2.0 * v.t3 * f.gamma) * (f.beta + 1.0 - (f.beta + 1.0 + g) * e);
  const double h = tr * (z - 1.0) - (f.b2 + 2.0 * f.b3 / tr + 3.0 * f.b4 / t2) * r -
                   (f.c2 - 3.0 * f.c3 / t2) * 0.5 * r2 + f.d2 * 0.2 * r5 + 3.0 * tr * E;
  const double s = std::log(z) - (f.b1 + f.b3 / t2 + 2.0 * f.b4 / v.t3) * r - (f.c1 - 2.0 * f.c3 / v.t3) * 0.5 * r2 -
                   f.d1 * 0.2 * r5 + 2.0 * E;
  return {h, s};
}

struct Result {
  double h, s, g;
};

// The interpolation and the conversion to J/kmol, J/(kmol K) relative to the ideal gas at
// T and Pref.
Result combine(const Pseudo& m, double t, double p, const Dep& d0, const Dep& d1) {
  constexpr double r = 8.30926512, rref = 8.314319610595703;
  const double w = m.w / lk::kReferenceOmega;
  const double h = (d0.h + (d1.h - d0.h) * w) * m.tc * r * 1000.0;
  const double s = ((d0.s - std::log(p / 1000.0)) + (d1.s - d0.s) * w) * r * 1000.0 +
                   std::log(FENDR_PPGLOB[0].r / 1000.0) * rref * 1000.0;
  return {h, s, h - t * s};
}

Result limit(const Mixture& m, double t, double p, bool vapour, bool settled, double* c, double* rt) {
  const Pseudo ps = mix(m, c, rt);
  const double tr = t / ps.tc, pr = p / ps.pc;
  Dep d[2];
  const lk::Fluid* fl[2] = {&lk::kSimpleFluid, &lk::kReferenceFluid};
  for (int k = 0; k < 2; ++k) {
    const Virial v = virial(*fl[k], tr);
    const double vr = newton(*fl[k], v, tr, pr, vapour, settled);
    d[k] = departures(*fl[k], v, tr, vr, pr * vr / tr);
  }
  return combine(ps, t, p, d[0], d[1]);
}

// The routine's H, S and G at the state, for the check of the kernels: by the root
// finders, or by its Newton fall-back (which solves the reduced equation as the limit does;
// the root-finder path takes RT = 8314.33 T against the 8314 of the scale volume).
Result routine(Mixture& m, const State& s, roots::Forced forced) {
  roots::force(forced);
  const double kes15 = 0.0;
  const morv_int n = m.n, one = 1, nds = 1, kdiag = 0;
  Result r{};
  MORV_ESKLK(&s.t, &s.p, m.x.data(), &n, m.idx.data(), &s.kphase, &one, &one, &one, &nds, m.xwork.data(), &kdiag,
             &kes15, m.id.data(), m.tc.data(), m.pc.data(), m.om.data(), m.chk.data(), &r.h, &r.s, &r.g);
  roots::force(roots::Forced::none);
  return r;
}

// A kernel that does not reproduce the routine's results is not its limit.
bool agrees(const Result& a, const Result& b) {
  auto close = [](double x, double y) { return std::fabs(x - y) <= 1e-5 * std::fabs(y) + 1e-3; };
  return close(a.h, b.h) && close(a.s, b.s) && close(a.g, b.g);
}

void run_limit(benchmark::State& st, const State& s, bool settled) {
  morv::engine::set_echo(nullptr);
  morv::engine::reset();
  Mixture m(static_cast<int>(st.range(0)), s);
  std::vector<double> c(static_cast<std::size_t>(m.n)), rt(c);
  double t = s.t;
  Result r = limit(m, t, s.p, s.kphase == 1, settled, c.data(), rt.data());
  const Result ref = routine(m, s, roots::Forced::fail);
  if (!agrees(r, ref)) {
    static char buf[200];
    std::snprintf(buf, sizeof buf, "limit %.9g %.9g %.9g routine %.9g %.9g %.9g", r.h, r.s, r.g, ref.h, ref.s, ref.g);
    st.SkipWithError(buf);
  }
  for (auto _ : st) {
    morv::bench::keep(t);
    r = limit(m, t, s.p, s.kphase == 1, settled, c.data(), rt.data());
    morv::bench::keep(r.h);
    morv::bench::keep(r.s);
    morv::bench::keep(r.g);
  }
  st.SetItemsProcessed(st.iterations() * m.n);
}
void BM_ESKLK_vapour_limit(benchmark::State& st) { run_limit(st, kVapour, false); }
void BM_ESKLK_liquid_limit(benchmark::State& st) { run_limit(st, kLiquid, false); }
void BM_ESKLK_vapour_limit_settled(benchmark::State& st) { run_limit(st, kVapour, true); }
void BM_ESKLK_liquid_limit_settled(benchmark::State& st) { run_limit(st, kLiquid, true); }
BENCHMARK(BM_ESKLK_vapour_limit)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_ESKLK_liquid_limit)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_ESKLK_vapour_limit_settled)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_ESKLK_liquid_limit_settled)->Arg(1)->Arg(4)->Arg(16);

// ------------------------------------------------------------------ the dialogue alone
// The limit kernel with each volume found by the root finders. The finders' path depends
// on the last bits of what they are told (a pressure a rounding error above the target
// takes a few more requests than one below it), so everything they see is formed with
// the routine's own operations in the routine's order: the pseudo-critical point by the
// limit's mixing rules (written in that order), P = Z RT/V with RT = 8314.33 T, dP/dV
// from 1/Vr. The dialogue is then the routine's, request for request.
// P and dP/dV at the volume asked for, from 1/Vr (three independent divisions).
void answer(const lk::Fluid& f, const Virial& v, double tr, double vs, double rt, double vol, double& pv,
            double& dpdv) {
  const double iv = vs / vol, rt_v = rt / vol, rt_v2 = rt / (vol * vol);
  const double iv2 = iv * iv, iv5 = iv2 * iv2 * iv, g = f.gamma * iv2;
  const double k = f.c4 / (tr * tr * tr) * iv2 * std::exp(-g);
  pv = (1.0 + v.b * iv + v.c * iv2 + v.d * iv5 + k * (f.beta + g)) * rt_v;
  dpdv = -(1.0 + 2.0 * v.b * iv + 3.0 * v.c * iv2 + 6.0 * v.d * iv5 + (3.0 * f.beta + g * (5.0 - 2.0 * (f.beta + g))) * k) *
         rt_v2;
}

// The root volume (m3/kmol), NaN when the finder fails.
double dialogue_volume(const lk::Fluid& f, const Virial& v, const Pseudo& ps, double t, double tr, double p,
                       morv_int kphase, bool single, int& requests) {
  static constexpr morv_word text[4] = {{{'E', 'S', 'K', 'L', ' ', ' ', ' ', ' '}},
                                        {{'K', ' ', ' ', ' ', ' ', ' ', ' ', ' '}},
                                        {{'E', 'S', 'K', 'L', ' ', ' ', ' ', ' '}},
                                        {{'K', ' ', ' ', ' ', ' ', ' ', ' ', ' '}}};
  const double rt = 8314.33 * t, vk = f.zc * ps.vs, vlow = 0.25 * vk, vstart = (kphase == 2 ? 1.2 : 0.25) * vk;
  morv_int kreq = 4, kph = t > ps.tc ? 2 : 1;
  double vol = 1e35, pv = 1e35;
  const morv_int kdiag = 0;
  if (single) FENDR_ESROOT[kphase == 2 ? 0 : 1].i = -1;
  for (int round = 0; round < 400; ++round) {
    if (kphase == 2)
      FENDR_LQROOT(&kreq, &kph, &vlow, &vk, &vstart, &t, &p, &vol, &pv, ZORCAL_ESDPDV, text, &kdiag);
    else
      FENDR_VPROOT(&kreq, &kph, &vlow, &vk, &vstart, &t, &p, &vol, &pv, ZORCAL_ESDPDV, text, &kdiag);
    if (kreq < 1 || kreq > 3) break;
    ++requests;
    answer(f, v, tr, ps.vs, rt, vol, pv, ZORCAL_ESDPDV[0].r);
  }
  return kreq == 4 ? vol : std::nan("");
}

Result dialogue_limit(const Mixture& m, double t, const State& s, double* c, double* rt, int& requests) {
  const Pseudo ps = mix(m, c, rt);
  const double tr = t / ps.tc;
  Dep d[2];
  const lk::Fluid* fl[2] = {&lk::kSimpleFluid, &lk::kReferenceFluid};
  for (int k = 0; k < 2; ++k) {
    const Virial v = virial(*fl[k], tr);
    const double vol = dialogue_volume(*fl[k], v, ps, t, tr, s.p, s.kphase, m.n == 1, requests);
    d[k] = departures(*fl[k], v, tr, vol / ps.vs, s.p * vol / (8314.33 * t));  // Z = P V/RT
  }
  return combine(ps, t, s.p, d[0], d[1]);
}

void run_dialogue(benchmark::State& st, const State& s) {
  morv::engine::set_echo(nullptr);
  morv::engine::reset();
  Mixture m(static_cast<int>(st.range(0)), s);
  std::vector<double> c(static_cast<std::size_t>(m.n)), rt(c);
  double t = s.t;
  int requests = 0;
  Result r = dialogue_limit(m, t, s, c.data(), rt.data(), requests);
  const Result ref = routine(m, s, roots::Forced::none);
  if (!agrees(r, ref)) {
    static char buf[200];
    std::snprintf(buf, sizeof buf, "dialogue %.9g %.9g %.9g routine %.9g %.9g %.9g", r.h, r.s, r.g, ref.h, ref.s, ref.g);
    st.SkipWithError(buf);
  }
  for (auto _ : st) {
    morv::bench::keep(t);
    requests = 0;
    r = dialogue_limit(m, t, s, c.data(), rt.data(), requests);
    morv::bench::keep(r.h);
    morv::bench::keep(r.s);
    morv::bench::keep(r.g);
  }
  st.counters["requests"] = requests;  // both fluids
  st.SetItemsProcessed(st.iterations() * m.n);
}
void BM_ESKLK_vapour_dialogue(benchmark::State& st) { run_dialogue(st, kVapour); }
void BM_ESKLK_liquid_dialogue(benchmark::State& st) { run_dialogue(st, kLiquid); }
BENCHMARK(BM_ESKLK_vapour_dialogue)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_ESKLK_liquid_dialogue)->Arg(1)->Arg(4)->Arg(16);

}  // namespace
