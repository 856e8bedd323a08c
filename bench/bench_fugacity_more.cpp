// Maxwell-Bonnell vapour pressure (MORV_PLMXBC, petroleum fractions, value and derivative)
// and Grayson-Streed liquid fugacity with steam-table water (MORV_PHLGSC, the simple-fluid
// set) through their exported symbols, at N = 1, 4 and 16, each beside its limit:
//   - PLMXBC only selects and bounds; the correlation is the base library's: the limit is
//     ZEB_LNVP_MAXBON called once per component with the same Watson factors;
//   - PHLGSC is a closed formula: the limit is the Grayson-Streed simple-fluid form with
//     the acentric term written straight.
// Also PHLGSC with one water component in the list (the steam-table path).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "bench/barrier.h"
#include "frame/routine_frame.h"
#include "morvanel/engine.h"
#include "morvanel/estimation.h"
#include "morvanel/morvanel.h"

namespace {

double marker() {
  double m;
  std::memcpy(&m, &KVR_PPRIV[0], 8);
  return m;
}

using morv::frame::word;

// ------------------------------------------------------------------ Maxwell-Bonnell
constexpr int kLd = 79;

// n petroleum fractions, boiling points 400-700 K, gravities 0.70-0.90, decided for
// Maxwell-Bonnell by a first call (as a simulator's second and later calls are).
struct Fractions {
  int n;
  std::vector<double> vp1, vp2, eqnsel, other, vpskip, ccon, mbsel, watk, mbflag, lnp, dlnp;
  std::vector<morv_int> idx;
  std::vector<morv_word> id;
  explicit Fractions(int count)
      : n(count),
        vp1(9 * static_cast<std::size_t>(count), 0.0),
        vp2(7 * static_cast<std::size_t>(count), 0.0),
        eqnsel(8 * static_cast<std::size_t>(count), 0.0),
        other(static_cast<std::size_t>(count), 0.0),
        vpskip(static_cast<std::size_t>(count), 0.0),
        ccon(kLd * static_cast<std::size_t>(count), 0.0),
        mbsel(static_cast<std::size_t>(count), 0.0),
        watk(static_cast<std::size_t>(count), 0.0),
        mbflag(static_cast<std::size_t>(count), marker()),
        lnp(static_cast<std::size_t>(count)),
        dlnp(static_cast<std::size_t>(count)) {
    for (int k = 0; k < n; ++k) {
      double* blk = &ccon[static_cast<std::size_t>(k * kLd)];
      blk[12] = 400.0 + 300.0 * k / std::max(1, n - 1);
      blk[13] = 0.70 + 0.20 * k / std::max(1, n - 1);
      const morv_word f = word("CXHY");
      std::memcpy(&blk[15], &f, 8);
      idx.push_back(k + 1);
      id.push_back(word("FRAC"));
      id.push_back(word(""));
    }
    call(350.0);
  }
  void call(double t) {
    const morv_int nn = n, kcalc = 3, kdiag = 0, nds = 1, ld = kLd;
    const double* o = other.data();
    MORV_PLMXBC(&t, &nn, idx.data(), &kcalc, &kdiag, &nds, o, o, o, vp1.data(), vp2.data(), o, o, o, o,
                vpskip.data(), o, eqnsel.data(), id.data(), lnp.data(), dlnp.data(), ccon.data(), &ld,
                mbsel.data(), watk.data(), mbflag.data());
  }
};

void BM_PLMXBC(benchmark::State& st) {
  morv::engine::set_echo(nullptr);
  morv::engine::reset();
  Fractions f(static_cast<int>(st.range(0)));
  double t = 350.0;
  for (auto _ : st) {
    morv::bench::keep(t);
    f.call(t);
    morv::bench::clobber();
  }
  st.SetItemsProcessed(st.iterations() * f.n);
}
BENCHMARK(BM_PLMXBC)->Arg(1)->Arg(4)->Arg(16);

// The limit: the base library's correlation per component, nothing else.
void BM_PLMXBC_limit(benchmark::State& st) {
  morv::engine::set_echo(nullptr);
  morv::engine::reset();
  Fractions f(static_cast<int>(st.range(0)));
  double t = 350.0;
  const morv_int kcalc = 3;
  for (auto _ : st) {
    morv::bench::keep(t);
    for (int k = 0; k < f.n; ++k) {
      morv_int status = 0;
      ZEB_LNVP_MAXBON(&f.ccon[static_cast<std::size_t>(k * kLd + 12)], &f.watk[static_cast<std::size_t>(k)], &t,
                      &kcalc, &f.lnp[static_cast<std::size_t>(k)], &f.dlnp[static_cast<std::size_t>(k)], &status);
    }
    morv::bench::clobber();
  }
  st.SetItemsProcessed(st.iterations() * f.n);
}
BENCHMARK(BM_PLMXBC_limit)->Arg(1)->Arg(4)->Arg(16);

// ------------------------------------------------------------------ Grayson-Streed
// n hydrocarbons of the simple-fluid set (class 0); with `water`, the last one is water.
struct Liquids {
  int n;
  std::vector<double> lqskip, e1, e2, e3, tc, pc, omega, cls, v, dv;
  std::vector<morv_int> idx;
  std::vector<morv_word> id, formula;
  Liquids(int count, bool water) : n(count) {
    for (int k = 0; k < n; ++k) {
      lqskip.push_back(0.0);
      e1.push_back(0.0);
      e2.push_back(0.0);
      e3.push_back(0.0);
      tc.push_back(420.0 + 15.0 * k);
      pc.push_back(4.0e6 - 0.1e6 * k);
      omega.push_back(0.15 + 0.02 * k);
      cls.push_back(0.0);
      idx.push_back(k + 1);
      id.push_back(word("CMP"));
      id.push_back(word(""));
      formula.push_back(word(water && k == n - 1 ? "H2O" : "CXHY"));
      formula.push_back(word(""));
      formula.push_back(word(""));
    }
    v.resize(static_cast<std::size_t>(n));
    dv.resize(static_cast<std::size_t>(n));
  }
};

void run_phlgsc(benchmark::State& st, bool water) {
  morv::engine::set_echo(nullptr);
  morv::engine::reset();
  morv::engine::register_standard_routines();  // as a host does: the handle is found once
  Liquids l(static_cast<int>(st.range(0)), water);
  double t = 330.0;
  const double p = 2.0e6;
  const morv_int nn = l.n, kcalc = 3, nds = 1, kpass = 0;
  morv_int istat = 0;
  for (auto _ : st) {
    morv::bench::keep(t);
    MORV_PHLGSC(&t, &p, &nn, l.idx.data(), &nds, &kcalc, &kpass, l.v.data(), l.dv.data(), l.id.data(),
                l.formula.data(), l.lqskip.data(), l.e1.data(), l.e2.data(), l.e3.data(), l.tc.data(), l.pc.data(),
                l.omega.data(), l.cls.data(), &istat);
    morv::bench::clobber();
  }
  st.SetItemsProcessed(st.iterations() * l.n);
}

void BM_PHLGSC(benchmark::State& st) { run_phlgsc(st, false); }
BENCHMARK(BM_PHLGSC)->Arg(1)->Arg(4)->Arg(16);

void BM_PHLGSC_with_water(benchmark::State& st) { run_phlgsc(st, true); }
BENCHMARK(BM_PHLGSC_with_water)->Arg(1)->Arg(4)->Arg(16);

// The limit: the simple-fluid set with the acentric term (Tr < 1), value and derivative.
void BM_PHLGSC_limit(benchmark::State& st) {
  Liquids l(static_cast<int>(st.range(0)), false);
  constexpr double a[10] = {2.05135, -2.10899, 0.0, -0.19396, 0.02282, 0.08852, 0.0, -0.00872, -0.00353, 0.00203};
  double t = 330.0;
  const double p = 2.0e6;
  for (auto _ : st) {
    morv::bench::keep(t);
    for (int k = 0; k < l.n; ++k) {
      const double tc = l.tc[static_cast<std::size_t>(k)], om = l.omega[static_cast<std::size_t>(k)];
      const double tr = t / tc, pr = p / l.pc[static_cast<std::size_t>(k)];
      const double s = a[0] + a[1] / tr + tr * (a[2] + tr * (a[3] + tr * a[4])) +
                       (a[5] + tr * (a[6] + tr * a[7])) * pr + (a[8] + a[9] * tr) * pr * pr;
      const double ds = -a[1] / (tr * tr) + a[2] + tr * (2.0 * a[3] + 3.0 * a[4] * tr) +
                        (a[6] + 2.0 * a[7] * tr) * pr + a[9] * pr * pr;
      const double w = -4.23893 - 1.2206 / tr + 8.65808 * tr - 3.15224 * tr * tr * tr - 0.025 * (pr - 0.6);
      const double dw = 1.2206 / (tr * tr) + 8.65808 - 9.45672 * tr * tr;
      l.v[static_cast<std::size_t>(k)] = 2.302585093 * (s + om * w - std::log10(pr));
      l.dv[static_cast<std::size_t>(k)] = 2.302585093 * (ds + om * dw) / tc;
    }
    morv::bench::clobber();
  }
  st.SetItemsProcessed(st.iterations() * l.n);
}
BENCHMARK(BM_PHLGSC_limit)->Arg(1)->Arg(4)->Arg(16);

}  // namespace
