// No routine allocates from the heap: every allocation of the process is counted around
// calls of every routine of the registry (the services' log switched off, since the
// engine's log is the host's and allocates).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "fp_traps.h"
#include "host_fixture.h"
#include "registry.h"

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define MORV_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<long> g_allocations{0};
}

#ifdef MORV_COUNT_ALLOCATIONS
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);
extern "C" void* malloc(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(n);
}
extern "C" void* calloc(std::size_t n, std::size_t m) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(n, m);
}
extern "C" void* realloc(void* p, std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, n);
}
#endif

namespace morv::test {
namespace {

class NoAllocation : public Host, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(NoAllocation, InsideAnyRoutine) {
#ifndef MORV_COUNT_ALLOCATIONS
  GTEST_SKIP() << "allocations are not counted under the sanitizers";
#else
  auto call = registry()[GetParam()].make();
  call->unset_parameter();
  std::vector<double> v(static_cast<std::size_t>(call->outputs())), dv(v);
  const auto points = call->points();
  engine::set_logging(false);
  engine::set_answer(1);  // messages written too
  const long before = g_allocations.load();
  for (double t : points) {
    call->run(t, 3, v.data(), dv.data());
    if (!call->has_temperature()) continue;
    FpTrapsOff guard(call->far_outside_is_bad_input());
    call->run(t * 3.0, 3, v.data(), dv.data());  // range warnings
  }
  const long after = g_allocations.load();
  engine::set_logging(true);
  EXPECT_EQ(after - before, 0);
#endif
}

std::string entry_name(const ::testing::TestParamInfo<std::size_t>& info) { return registry()[info.param].name; }
INSTANTIATE_TEST_SUITE_P(AllRoutines, NoAllocation, ::testing::Range<std::size_t>(0, registry().size()), entry_name);

}  // namespace
}  // namespace morv::test
