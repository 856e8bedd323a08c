// Argument records of the forwarding targets (see call_record.h).
#include "engine/base/call_record.h"

namespace morv::engine::calls {
namespace {

std::array<Record, 4>& records() noexcept {
  static std::array<Record, 4> r{};
  return r;
}

}  // namespace

const Record& last(Routine r) noexcept { return records()[static_cast<std::size_t>(r)]; }

void record(Routine r, std::initializer_list<const void*> args, std::int64_t code) noexcept {
  Record& rec = records()[static_cast<std::size_t>(r)];
  ++rec.count;
  rec.code = code;
  rec.nargs = 0;
  rec.args.fill(nullptr);
  for (const void* a : args) {
    if (rec.nargs >= static_cast<int>(rec.args.size())) break;
    rec.args[static_cast<std::size_t>(rec.nargs++)] = a;
  }
}

}  // namespace morv::engine::calls
