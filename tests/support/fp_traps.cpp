// Floating-point traps of the test binaries (see fp_traps.h). A test event listener turns
// the traps on at the start of every test and off at its end, so that GoogleTest's own
// bookkeeping and reports run untrapped; a SIGFPE handler names the test and the code.
#include "fp_traps.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <cfenv>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace morv::test {
namespace {

constexpr int kTraps = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// The running test's "Suite.Name", kept in static storage for the signal handler.
char g_test[512] = "(outside any test)";

void set_test_name(const ::testing::TestInfo& info) {
  std::size_t at = 0;
  for (const char* part : {info.test_suite_name(), ".", info.name()})
    for (const char* c = part; *c != '\0' && at + 1 < sizeof g_test; ++c) g_test[at++] = *c;
  g_test[at] = '\0';
}

// Text output of the handler: write(2) on standard error, no stdio.
void put(const char* s) {
  std::size_t n = std::strlen(s);
  while (n > 0) {
    const ssize_t w = ::write(STDERR_FILENO, s, n);
    if (w <= 0) return;
    s += w;
    n -= static_cast<std::size_t>(w);
  }
}

void put_hex(std::uintptr_t v) {
  char b[19] = "0x";
  char d[16];
  int n = 0;
  do {
    d[n++] = "0123456789abcdef"[v & 0xf];
    v >>= 4;
  } while (v != 0);
  int at = 2;
  while (n > 0) b[at++] = d[--n];
  b[at] = '\0';
  put(b);
}

const char* what(int code) {
  switch (code) {
    case FPE_FLTINV: return "invalid operation";
    case FPE_FLTDIV: return "division by zero";
    case FPE_FLTOVF: return "overflow";
    case FPE_INTDIV: return "integer division by zero";
    case FPE_INTOVF: return "integer overflow";
    default: return "floating-point exception";
  }
}

// " (<symbol>+off): addr2line -Cfie <module> <offset>" for a code address (the symbol only
// where an exported one encloses it); the module of the address in *module.
void put_where(std::uintptr_t pc, const char** module) {
  Dl_info dl;
  *module = nullptr;
  if (::dladdr(reinterpret_cast<void*>(pc), &dl) == 0) return;
  if (dl.dli_sname != nullptr && dl.dli_saddr != nullptr) {
    put(" (");
    put(dl.dli_sname);
    put("+");
    put_hex(pc - reinterpret_cast<std::uintptr_t>(dl.dli_saddr));
    put(")");
  }
  if (dl.dli_fname != nullptr) {
    put(": addr2line -Cfie ");
    put(dl.dli_fname);
    put(" ");
    put_hex(pc - reinterpret_cast<std::uintptr_t>(dl.dli_fbase));
    *module = dl.dli_fname;
  }
}

// For a trap inside a mathematical library function: the first word on the stack that is
// the return address of a call instruction in another module (a likely caller, not a
// backtrace); 0 when none is found.
std::uintptr_t likely_caller(void* context, const char* module) {
#if defined(__x86_64__)
  const auto* uc = static_cast<const ucontext_t*>(context);
  const auto* sp = reinterpret_cast<const std::uintptr_t*>(uc->uc_mcontext.gregs[REG_RSP]);
  for (int k = 0; k < 64; ++k) {
    const std::uintptr_t ret = sp[k];
    Dl_info dl;
    if (ret < 4096 || ::dladdr(reinterpret_cast<void*>(ret), &dl) == 0 || dl.dli_fname == nullptr) continue;
    if (module != nullptr && std::strcmp(dl.dli_fname, module) == 0) continue;
    const auto* code = reinterpret_cast<const unsigned char*>(ret);
    if (code[-5] == 0xe8 || (code[-2] == 0xff && (code[-1] & 0x38) == 0x10) ||
        (code[-6] == 0xff && (code[-5] & 0x38) == 0x10))
      return ret;
  }
#else
  (void)context;
  (void)module;
#endif
  return 0;
}

// One line: the exception, the test, and where: the enclosing exported symbol when there
// is one, the module with the offset to give addr2line, and for a trap inside libm the
// likely caller.
void on_sigfpe(int, siginfo_t* info, void* context) {
  const auto pc = reinterpret_cast<std::uintptr_t>(info->si_addr);
  put("MORV_FP_TRAPS: ");
  put(what(info->si_code));
  put(" trapped in test ");
  put(g_test);
  put(" at ");
  put_hex(pc);
  const char* module = nullptr;
  put_where(pc, &module);
  if (module != nullptr && std::strstr(module, "libm.so") != nullptr) {
    const std::uintptr_t caller = likely_caller(context, module);
    if (caller != 0) {
      put("; called from ");
      put_hex(caller);
      const char* other = nullptr;
      put_where(caller - 1, &other);
    }
  }
  put("\n");
  ::signal(SIGABRT, SIG_DFL);
  std::abort();
}

class TrapListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& info) override {
    set_test_name(info);
    std::feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(kTraps);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    fedisableexcept(kTraps);
    std::feclearexcept(FE_ALL_EXCEPT);
    std::strcpy(g_test, "(between tests)");
  }
};

// Installed before main: the listener joins GoogleTest's list (the default printer stays
// first), the handler replaces the default action of SIGFPE.
struct Install {
  Install() {
    if (!fp_traps_requested()) return;
    install_fp_trap_handler();
    ::testing::UnitTest::GetInstance()->listeners().Append(new TrapListener);
  }
};
const Install g_install;

}  // namespace

int fp_trapped_exceptions() { return kTraps; }

bool fp_traps_requested() {
  const char* v = std::getenv("MORV_FP_TRAPS");
  return v != nullptr && std::strcmp(v, "1") == 0;
}

void install_fp_trap_handler() {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_sigaction = on_sigfpe;
  sa.sa_flags = SA_SIGINFO | SA_RESETHAND;
  sigemptyset(&sa.sa_mask);
  ::sigaction(SIGFPE, &sa, nullptr);
}

FpTrapsOff::FpTrapsOff() noexcept : FpTrapsOff(true) {}

FpTrapsOff::FpTrapsOff(bool off) noexcept : saved_(off ? fegetexcept() : 0) {
  if (saved_ != 0) fedisableexcept(saved_);
}

FpTrapsOff::~FpTrapsOff() {
  if (saved_ == 0) return;
  // A flag still raised when its trap is turned on again would fault at the next x87
  // instruction, far from its cause.
  std::feclearexcept(saved_);
  feenableexcept(saved_);
}

}  // namespace morv::test
