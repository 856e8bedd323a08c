// Inspection of the reference engine's forwarding targets: the argument addresses of the
// most recent call of QUVX_ES12, QUVX_ES22A, ZORCAL_HGSV00 and ZORCAL_HGSL00, so that a
// host (or a test) can see exactly which words a library routine handed on. Recording is
// a copy of the addresses (and of the property code); nothing else is dereferenced. Not reset by engine::reset(): callers
// compare the call count before and after.
#ifndef MORVANEL_ENGINE_BASE_CALL_RECORD_H
#define MORVANEL_ENGINE_BASE_CALL_RECORD_H

#include <array>
#include <cstdint>
#include <initializer_list>

namespace morv::engine::calls {

enum class Routine : int { es12 = 0, es22a = 1, hgsv00 = 2, hgsl00 = 3 };

struct Record {
  std::int64_t count = 0;               // calls so far
  int nargs = 0;                        // arguments of the last call
  std::array<const void*, 56> args{};   // args[k-1]: address of argument k
  std::int64_t code = 0;                // ZORCAL_HGSV00/HGSL00: the property code as passed
};

// The record of a routine.
const Record& last(Routine r) noexcept;

// Records one call (used by the routines themselves); code: see Record::code. An address
// may name a caller's temporary: read it during the call, never after it.
void record(Routine r, std::initializer_list<const void*> args, std::int64_t code = 0) noexcept;

}  // namespace morv::engine::calls

#endif
