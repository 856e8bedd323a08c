// Solid enthalpy (MORV_HS001), the general solid vapour pressure (MORV_PS002) and the
// sublimation enthalpy (MORV_DHVS02) through their exported symbols at N = 1, 4 and 16;
// the solid enthalpy and the sublimation enthalpy beside hand-written kernels of the same
// polynomial integrals. The vapour pressure and the sublimation enthalpy also with a range
// warning per component, written and gated off.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/barrier.h"
#include "morvanel/engine.h"
#include "morvanel/morvanel.h"

namespace {

// The solid polynomial holds on [100 K, tu]; with tu = 360 K every temperature of the
// models (T, TREF1 = TREF3 = 353.4 K) is inside it. With tu = 350 K the integral up to
// TREF1 is extrapolated, and its range warning is written at every call for every
// component.
struct Solids {
  std::vector<double> cpspol, hform, cpig, dhfus, dhvap, tref1, tref2, tref3, psref, cpint, h, dh;
  std::vector<morv_int> idx;
  std::vector<morv_word> id;
  explicit Solids(int n, double tu = 360.0) {
    for (int k = 0; k < n; ++k) {
      const double c[7] = {2.0e4 + 100.0 * k, 400.0, 0.1, 0.0, 0.0, 100.0, tu};
      cpspol.insert(cpspol.end(), c, c + 7);
      const double g[11] = {3.0e4, 300.0, 0.2, 0.0, 0.0, 0.0, 100.0, 900.0, 33256.0, 21.286, 1.5};
      cpig.insert(cpig.end(), g, g + 11);
      hform.push_back(7.8e7);
      dhfus.push_back(1.9e7);
      dhvap.push_back(4.3e7);
      tref1.push_back(353.4);
      tref2.push_back(491.1);
      tref3.push_back(353.4);
      psref.push_back(6.9);
      cpint.push_back(2.8e7);
      idx.push_back(k + 1);
      id.push_back({{'S', 'O', 'L', ' ', ' ', ' ', ' ', ' '}});
      id.push_back({{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}});
    }
    h.resize(static_cast<std::size_t>(n));
    dh.resize(static_cast<std::size_t>(n));
  }
};

void BM_HS001(benchmark::State& st) {
  morv::engine::set_echo(nullptr);
  morv::engine::reset();
  const int n = static_cast<int>(st.range(0));
  Solids s(n);
  double t = 250.0, tref = 298.15;
  const morv_int nn = n, nds = 1, kdiag = 0, kcalc = 3;
  for (auto _ : st) {
    MORV_HS001(&t, &nn, s.idx.data(), &nds, &kdiag, &kcalc, s.cpspol.data(), s.hform.data(), s.id.data(), &tref,
               s.h.data(), s.dh.data());
    morv::bench::clobber();
  }
  st.SetItemsProcessed(st.iterations() * n);
}
BENCHMARK(BM_HS001)->Arg(1)->Arg(4)->Arg(16);

// The limit: H = HFORM + integral of C1 + C2 T + ... + C5 T^4 from TREF to T, and Cp at T.
void BM_HS001_limit(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  Solids s(n);
  double t = 250.0;
  const double tref = 298.15;
  for (auto _ : st) {
    morv::bench::keep(t);
    for (int k = 0; k < n; ++k) {
      const double* c = &s.cpspol[static_cast<std::size_t>(7 * k)];
      auto integral = [c](double x) {
        return x * (c[0] + x * (c[1] / 2 + x * (c[2] / 3 + x * (c[3] / 4 + x * c[4] / 5))));
      };
      s.h[k] = s.hform[k] + integral(t) - integral(tref);
      s.dh[k] = c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * c[4])));
    }
    morv::bench::clobber();
  }
  st.SetItemsProcessed(st.iterations() * n);
}
BENCHMARK(BM_HS001_limit)->Arg(1)->Arg(4)->Arg(16);

// gated_off: the range-warning switch off, so that the warnings fail their gate.
void ps002(benchmark::State& st, double tu, bool gated_off = false) {
  morv::engine::set_echo(nullptr);
  morv::engine::reset();
  morv::engine::set_logging(false);
  if (gated_off) KVR_ERRTWO[56].i = 0;
  const int n = static_cast<int>(st.range(0));
  Solids s(n, tu);
  double t = 300.0;
  const morv_int nn = n, nds = 1, kdiag = 0, kcalc = 3;
  for (auto _ : st) {
    MORV_PS002(&t, &nn, s.idx.data(), &nds, &kdiag, &kcalc, s.cpspol.data(), s.cpig.data(), s.dhfus.data(),
               s.dhvap.data(), s.psref.data(), s.tref1.data(), s.tref2.data(), s.tref3.data(), s.cpint.data(),
               s.id.data(), s.h.data(), s.dh.data());
    morv::bench::clobber();
  }
  morv::engine::set_logging(true);
  st.SetItemsProcessed(st.iterations() * n);
}
void BM_PS002(benchmark::State& st) { ps002(st, 360.0); }
BENCHMARK(BM_PS002)->Arg(1)->Arg(4)->Arg(16);
// TREF1 above the polynomial's upper limit: one range warning per component and call.
void BM_PS002_warning(benchmark::State& st) { ps002(st, 350.0); }
BENCHMARK(BM_PS002_warning)->Arg(1)->Arg(4)->Arg(16);

// The same with the range-warning switch off: the warnings fail their gate.
void BM_PS002_gated_off(benchmark::State& st) { ps002(st, 350.0, true); }
BENCHMARK(BM_PS002_gated_off)->Arg(1)->Arg(4)->Arg(16);

// ------------------------------------------------------------------ sublimation enthalpy
void dhvs02(benchmark::State& st, double tu, bool switch_on) {
  morv::engine::set_echo(nullptr);
  morv::engine::reset();
  morv::engine::set_logging(false);
  if (!switch_on) KVR_ERRTWO[56].i = 0;
  const int n = static_cast<int>(st.range(0));
  Solids s(n, tu);
  double t = 300.0;
  const morv_int nn = n, nds = 1, kdiag = 0, kcalc = 3;
  for (auto _ : st) {
    MORV_DHVS02(&t, &nn, s.idx.data(), &nds, &kdiag, &kcalc, s.cpspol.data(), s.cpig.data(), s.dhfus.data(),
                s.dhvap.data(), s.tref1.data(), s.tref2.data(), s.cpint.data(), s.id.data(), s.h.data(), s.dh.data());
    morv::bench::clobber();
  }
  morv::engine::set_logging(true);
  st.SetItemsProcessed(st.iterations() * n);
}
void BM_DHVS02_in_range(benchmark::State& st) { dhvs02(st, 360.0, true); }
BENCHMARK(BM_DHVS02_in_range)->Arg(1)->Arg(4)->Arg(16);
void BM_DHVS02_warning(benchmark::State& st) { dhvs02(st, 350.0, true); }
BENCHMARK(BM_DHVS02_warning)->Arg(1)->Arg(4)->Arg(16);
void BM_DHVS02_gated_off(benchmark::State& st) { dhvs02(st, 350.0, false); }
BENCHMARK(BM_DHVS02_gated_off)->Arg(1)->Arg(4)->Arg(16);

// The limit of the in-range case: DHFUS + CPINT + DHVAP + integral(TREF2 -> T) Cg -
// integral(TREF1 -> T) Cs and Cg(T) - Cs(T), the polynomials written straight, with the
// routine's two printed opening lines left out (the reference engine's KVR_ERRPRT).
void BM_DHVS02_limit(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  Solids s(n);
  double t = 300.0;
  for (auto _ : st) {
    morv::bench::keep(t);
    for (int k = 0; k < n; ++k) {
      const double* c = &s.cpspol[static_cast<std::size_t>(7 * k)];
      const double* g = &s.cpig[static_cast<std::size_t>(11 * k)];
      auto hs = [c](double x) {
        return x * (c[0] + x * (c[1] / 2 + x * (c[2] / 3 + x * (c[3] / 4 + x * c[4] / 5))));
      };
      auto hg = [g](double x) {
        return x * (g[0] + x * (g[1] / 2 + x * (g[2] / 3 + x * (g[3] / 4 + x * (g[4] / 5 + x * g[5] / 6)))));
      };
      const double cs = c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * c[4])));
      const double cg = g[0] + t * (g[1] + t * (g[2] + t * (g[3] + t * (g[4] + t * g[5]))));
      s.h[k] = s.dhfus[k] + s.cpint[k] + s.dhvap[k] + (hg(t) - hg(s.tref2[k])) - (hs(t) - hs(s.tref1[k]));
      s.dh[k] = cg - cs;
    }
    morv::bench::clobber();
  }
  st.SetItemsProcessed(st.iterations() * n);
}
BENCHMARK(BM_DHVS02_limit)->Arg(1)->Arg(4)->Arg(16);

}  // namespace
