// Fuzz target: the seven placeholder routines, with the unit words they write to (KVR_FLES
// word 36, KVR_GLOBAL word 5) set to any value.
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_input.h"
#include "morvanel/morvanel.h"
#include "morvanel/platform.h"

using morv::fuzz::Bytes;

namespace {

// Sets the 32-bit integer that word `pos` (1-based) of a record begins with.
void set_int32(morv_cell* rec, int pos, std::int32_t v) { std::memcpy(&rec[pos - 1], &v, sizeof v); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes b(data, size);
  morv::fuzz::prepare_engine(b);
  set_int32(KVR_FLES, 36, b.raw<std::int32_t>());
  set_int32(KVR_GLOBAL, 5, b.raw<std::int32_t>());
  switch (b.byte() % 7) {
    case 0: MORV_SLXHL(); break;
    case 1: MORV_SLXHV(); break;
    case 2: MORV_SLXIN0(); break;
    case 3: MORV_SLXPL(); break;
    case 4: MORV_SLXPL0(); break;
    case 5: MORV_SLXPL1(); break;
    default: MORV_SLXVL(); break;
  }
  return 0;
}
