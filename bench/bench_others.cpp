// The routines of the families that have no benchmark of their own, through their exported
// symbols at N = 1, 4 and 16: the Cavett mixture volume and vapour pressure, Chao-Seader,
// the pressure-only Yen-Alexander departures, the solid entropy, Gibbs energy and enthalpy
// difference polynomial (the sublimation enthalpy is in bench_solid.cpp).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/barrier.h"
#include "morvanel/engine.h"
#include "morvanel/morvanel.h"

namespace {

// Light-hydrocarbon-like components with every parameter present and checked.
struct Set {
  int n;
  std::vector<double> tc, vc, zc, pc, omega, cvt, cls, vl, chk, x, p, plcavt, v, dv, cpspol, hform, gform, delh,
      work;
  std::vector<morv_int> idx;
  std::vector<morv_word> id;
  explicit Set(int count) : n(count) {
    for (int k = 0; k < n; ++k) {
      tc.push_back(370.0 + 10.0 * k);
      vc.push_back(0.2 + 0.02 * k);
      zc.push_back(0.27);
      pc.push_back(4.2e6 - 0.1e6 * k);
      omega.push_back(0.15 + 0.02 * k);
      cvt.push_back(0.01);
      cls.push_back(1.0);
      vl.push_back(0.0);
      chk.push_back(1.0);
      x.push_back(1.0 / n);
      p.push_back(2.0e6);
      const double c[4] = {2.1, 0.0, 100.0, 600.0};
      plcavt.insert(plcavt.end(), c, c + 4);
      const double s[7] = {2.0e4, 400.0, 0.1, 0.0, 0.0, 100.0, 350.0};
      cpspol.insert(cpspol.end(), s, s + 7);
      const double d[7] = {1.0e7, 2.0e3, 1.0, 0.0, 0.0, 100.0, 500.0};
      delh.insert(delh.end(), d, d + 7);
      hform.push_back(7.8e7);
      gform.push_back(2.0e8);
      idx.push_back(k + 1);
      id.push_back({{'C', 'M', 'P', ' ', ' ', ' ', ' ', ' '}});
      id.push_back({{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}});
    }
    v.resize(static_cast<std::size_t>(n));
    dv.resize(static_cast<std::size_t>(n));
    work.resize(2 * static_cast<std::size_t>(n));
  }
};

template <class Call>
void run(benchmark::State& st, Call call) {
  morv::engine::set_echo(nullptr);
  morv::engine::reset();
  morv::engine::set_logging(false);
  Set s(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    call(s);
    morv::bench::clobber();
  }
  morv::engine::set_logging(true);
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

const morv_int kCalc = 3, kDiag = 0, kNds = 1;

void BM_VL201(benchmark::State& st) {
  run(st, [](Set& s) {
    const double t = 300.0;
    const morv_int n = s.n;
    MORV_VL201(&t, s.x.data(), &n, s.idx.data(), &kCalc, &kDiag, &kNds, &s.v[0], &s.dv[0], s.tc.data(), s.vc.data(),
               s.zc.data(), s.cvt.data(), s.chk.data(), s.id.data());
  });
}
void BM_PL002(benchmark::State& st) {
  run(st, [](Set& s) {
    const double t = 300.0;
    const morv_int n = s.n;
    MORV_PL002(&t, &n, s.idx.data(), &kNds, &kCalc, &kDiag, s.tc.data(), s.pc.data(), s.plcavt.data(), s.chk.data(),
               s.id.data(), s.v.data(), s.dv.data());
  });
}
void BM_PHL003(benchmark::State& st) {
  run(st, [](Set& s) {
    const double t = 300.0;
    const morv_int n = s.n;
    MORV_PHL003(&t, s.p.data(), s.x.data(), &n, s.idx.data(), &kCalc, &kNds, &kDiag, s.v.data(), s.dv.data(),
                s.tc.data(), s.pc.data(), s.omega.data(), s.vl.data(), nullptr, s.cls.data(), s.chk.data(),
                s.id.data());
  });
}
void BM_DHL201(benchmark::State& st) {
  run(st, [](Set& s) {
    const double p = 1.0e6;
    const morv_int n = s.n;
    MORV_DHL201(&p, s.x.data(), &n, s.idx.data(), &kDiag, s.tc.data(), s.pc.data(), s.zc.data(), s.chk.data(),
                s.id.data(), &s.v[0]);
  });
}
void BM_DHV201(benchmark::State& st) {
  run(st, [](Set& s) {
    const double p = 1.0e6;
    const morv_int n = s.n;
    MORV_DHV201(&p, s.x.data(), &n, s.idx.data(), &kDiag, &s.v[0], s.tc.data(), s.pc.data(), s.zc.data(),
                s.chk.data(), s.id.data());
  });
}
void BM_SS001(benchmark::State& st) {
  run(st, [](Set& s) {
    const double t = 250.0, tref = 298.15;
    const morv_int n = s.n;
    MORV_SS001(&t, &n, s.idx.data(), &kNds, &kDiag, &kCalc, s.cpspol.data(), s.hform.data(), s.gform.data(),
               s.id.data(), &tref, s.v.data(), s.dv.data());
  });
}
void BM_GS001(benchmark::State& st) {
  run(st, [](Set& s) {
    const double t = 250.0, tref = 298.15;
    const morv_int n = s.n;
    MORV_GS001(&t, &n, s.idx.data(), &kNds, &kDiag, &kCalc, s.cpspol.data(), s.hform.data(), s.gform.data(),
               s.id.data(), &tref, s.work.data(), s.v.data(), s.dv.data());
  });
}
void BM_DHLS01(benchmark::State& st) {
  run(st, [](Set& s) {
    const double t = 250.0;
    const morv_int n = s.n;
    MORV_DHLS01(&t, &n, s.idx.data(), &kNds, &kDiag, &kCalc, s.delh.data(), s.id.data(), s.v.data(), s.dv.data());
  });
}
// The same polynomial model for the sublimation-enthalpy parameter.
void BM_DHVS01(benchmark::State& st) {
  run(st, [](Set& s) {
    const double t = 250.0;
    const morv_int n = s.n;
    MORV_DHVS01(&t, &n, s.idx.data(), &kNds, &kDiag, &kCalc, s.delh.data(), s.id.data(), s.v.data(), s.dv.data());
  });
}
// A placeholder: the call and its one-line terminal notice.
void BM_SLXHL(benchmark::State& st) {
  morv::engine::set_echo(nullptr);
  morv::engine::reset();
  morv::engine::set_logging(false);
  for (auto _ : st) {
    MORV_SLXHL();
    morv::bench::clobber();
  }
  morv::engine::set_logging(true);
}
BENCHMARK(BM_VL201)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_PL002)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_PHL003)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_DHL201)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_DHV201)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_SS001)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_GS001)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_DHLS01)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_DHVS01)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_SLXHL);

}  // namespace
