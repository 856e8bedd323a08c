// The cost of a range warning that fails its gate (range-warning switch off), measured on
// the frame itself: the same small computation with and without a warning of three fields
// behind the switch, in functions the compiler may not inline into the loop. The
// difference of BM_Warning_gated_off over BM_Warning_none is the gated-off message.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/barrier.h"
#include "frame/routine_frame.h"
#include "morvanel/engine.h"
#include "morvanel/platform.h"

namespace {

using namespace morv::frame::layout;

constexpr morv::frame::Item kBody[] = {x(6), lit("TEMPERATURE "), f(8, 2), lit(" K ABOVE "), f(8, 2),
                                       lit(" K FOR COMPONENT "), ident()};
constexpr morv::frame::Message kWarning{morv::frame::tag("BNCH", "1"), 5, 1, morv::frame::Gate::RangeSwitch,
                                        morv::frame::Kind::Other, kBody};
const morv_word kId[2] = {morv::frame::word("BENCH"), morv::frame::word("")};

[[gnu::noinline]] double with_warning(double t, double tmax) {
  const double v = 0.5 * t + 1.0;
  if (t > tmax) morv::frame::emit(kWarning, 4, {t, tmax, morv::frame::Arg::identifier(kId)});
  return v;
}

[[gnu::noinline]] double without_warning(double t, double tmax) {
  const double v = 0.5 * t + 1.0;
  if (t > tmax) morv::bench::clobber();
  return v;
}

void setup() {
  morv::engine::set_echo(nullptr);
  morv::engine::reset();
  const std::int64_t off = 0;
  std::memcpy(&KVR_ERRTWO[56], &off, sizeof off);
}

void BM_Warning_gated_off(benchmark::State& st) {
  setup();
  double t = 400.0, tmax = 350.0;
  for (auto _ : st) {
    morv::bench::keep(t);
    double v = with_warning(t, tmax);
    morv::bench::keep(v);
  }
}
BENCHMARK(BM_Warning_gated_off);

void BM_Warning_none(benchmark::State& st) {
  setup();
  double t = 400.0, tmax = 350.0;
  for (auto _ : st) {
    morv::bench::keep(t);
    double v = without_warning(t, tmax);
    morv::bench::keep(v);
  }
}
BENCHMARK(BM_Warning_none);

}  // namespace
