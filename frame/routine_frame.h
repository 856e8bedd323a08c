// The calling frame shared by every MORVANEL routine.
//
// What every routine does at entry and how it reports problems:
//  * the calculation code KCALC becomes two flags: the value is wanted for 1 and 3, the
//    temperature derivative for 2 and above; 0 or less asks for neither (parameters are
//    still checked and defaults written);
//  * a parameter equal to the missing-value marker (word 1 of KVR_PPRIV, exact
//    comparison) is missing and is replaced by the routine's default in the caller's array;
//  * a component whose checked flag is exactly 1.0 is not checked again;
//  * messages are data (tag, level, number, gate, kind, layout) and go through emit(),
//    which applies the gate before anything is formatted.
#ifndef MORVANEL_FRAME_ROUTINE_FRAME_H
#define MORVANEL_FRAME_ROUTINE_FRAME_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>

#include "morvanel/abi.h"
#include "morvanel/platform.h"

namespace morv::frame {

// ---------------------------------------------------------------------------------------
// Logicals, calculation codes, text words
// ---------------------------------------------------------------------------------------
inline constexpr morv_logical kTrue = -1;  // every bit set
inline constexpr morv_logical kFalse = 0;

// The one place where a logical's truth is read: its lowest bit.
constexpr bool is_true(morv_logical v) noexcept { return (static_cast<std::uint64_t>(v) & 1u) != 0; }
// The one place where a logical is written.
constexpr morv_logical logical(bool b) noexcept { return b ? kTrue : kFalse; }

struct Calc {
  bool value;
  bool deriv;
};
// KCALC 1 or 3: value; 2 and above: derivative; 0 or less: neither.
constexpr Calc calc_flags(std::int64_t kcalc) noexcept { return {kcalc == 1 || kcalc == 3, kcalc >= 2}; }

// A text word from a literal of up to 8 characters, blank-filled.
constexpr morv_word word(std::string_view s) noexcept {
  morv_word w{{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}};
  for (std::size_t i = 0; i < s.size() && i < 8; ++i) w.c[i] = s[i];
  return w;
}
// Text words are compared whole, all 8 bytes.
inline bool same_word(const morv_word& a, const morv_word& b) noexcept {
  return std::memcmp(a.c, b.c, 8) == 0;
}
inline bool same_word(const morv_cell& a, const morv_word& b) noexcept {
  return std::memcmp(a.c, b.c, 8) == 0;
}

// A message tag: the routine's short name, 4 characters in word 1, the rest in word 2.
struct Tag {
  morv_word w[2];
};
constexpr Tag tag(std::string_view first, std::string_view second) noexcept {
  return Tag{{word(first), word(second)}};
}

// ---------------------------------------------------------------------------------------
// Global records (word n counted from 1)
// ---------------------------------------------------------------------------------------
inline double real_word(const morv_cell* rec, int n) noexcept {
  double v;
  std::memcpy(&v, &rec[n - 1], sizeof v);
  return v;
}
inline std::int64_t int_word(const morv_cell* rec, int n) noexcept {
  std::int64_t v;
  std::memcpy(&v, &rec[n - 1], sizeof v);
  return v;
}
inline std::int32_t int32_word(const morv_cell* rec, int n) noexcept {
  std::int32_t v;
  std::memcpy(&v, &rec[n - 1], sizeof v);
  return v;
}
inline void set_int_word(morv_cell* rec, int n, std::int64_t v) noexcept {
  std::memcpy(&rec[n - 1], &v, sizeof v);
}

// The missing-value marker of parameter arrays.
inline double missing_marker() noexcept { return real_word(KVR_PPRIV, 1); }
// The range-warning switch.
inline bool range_warnings_on() noexcept { return int_word(KVR_ERRTWO, 57) != 0; }
// The delimiter character printed around component identifiers.
inline morv_word delimiter() noexcept {
  morv_word w;
  std::memcpy(w.c, &KVR_ERRTWO[15], 8);
  return w;
}
// The gas constant of the property utility record, J/(kmol K).
inline double gas_constant() noexcept { return real_word(FENDR_PPGLOB, 3); }

// ---------------------------------------------------------------------------------------
// 1-based views over the caller's arrays
// ---------------------------------------------------------------------------------------
// An array by list position i = 1..N.
template <class T>
class ByPos {
 public:
  ByPos(T* p, std::int64_t n) noexcept : s_(p, n > 0 && p ? static_cast<std::size_t>(n) : 0) {}
  T& operator()(std::int64_t i) const noexcept { return s_[static_cast<std::size_t>(i - 1)]; }
  std::size_t size() const noexcept { return s_.size(); }

 private:
  std::span<T> s_;
};

// An array by global component number k, L elements per component: element e of k is
// word (k-1)*L + e.
template <class T, int L = 1>
class ByComp {
 public:
  explicit ByComp(T* p) noexcept : p_(p) {}
  T& operator()(std::int64_t k, int e = 1) const noexcept { return p_[(k - 1) * L + (e - 1)]; }
  T* column(std::int64_t k) const noexcept { return p_ + (k - 1) * L; }

 private:
  T* p_;
};

// ---------------------------------------------------------------------------------------
// Message layouts
// ---------------------------------------------------------------------------------------
enum class Op : std::uint8_t { Lit, Blank, Int, Text, Ident, Fixed, Exp, Gen, NewLine };

struct Item {
  Op op;
  std::uint8_t w;
  std::uint8_t d;
  std::string_view lit;
};

namespace layout {
constexpr Item lit(std::string_view s) noexcept { return {Op::Lit, 0, 0, s}; }
constexpr Item x(int n) noexcept { return {Op::Blank, static_cast<std::uint8_t>(n), 0, {}}; }
constexpr Item i(int w) noexcept { return {Op::Int, static_cast<std::uint8_t>(w), 0, {}}; }
constexpr Item a(int w) noexcept { return {Op::Text, static_cast<std::uint8_t>(w), 0, {}}; }
constexpr Item ident() noexcept { return {Op::Ident, 8, 0, {}}; }  // 2A4
constexpr Item f(int w, int d) noexcept {
  return {Op::Fixed, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(d), {}};
}
constexpr Item e(int w, int d) noexcept {
  return {Op::Exp, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(d), {}};
}
constexpr Item g(int w, int d) noexcept {
  return {Op::Gen, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(d), {}};
}
constexpr Item nl() noexcept { return {Op::NewLine, 0, 0, {}}; }
}  // namespace layout

using Layout = std::span<const Item>;

// One value of a message field, in layout order.
struct Arg {
  enum class K : std::uint8_t { Int, Real, Text, Ident } k;
  union {
    std::int64_t i;
    double r;
    morv_word t;
    const morv_word* id;
  };
  constexpr Arg(std::int64_t v) noexcept : k(K::Int), i(v) {}
  constexpr Arg(int v) noexcept : k(K::Int), i(v) {}
  constexpr Arg(double v) noexcept : k(K::Real), r(v) {}
  constexpr Arg(morv_word v) noexcept : k(K::Text), t(v) {}
  // A component identifier: two consecutive text words.
  static constexpr Arg identifier(const morv_word* two_words) noexcept {
    Arg a(std::int64_t{0});
    a.k = K::Ident;
    a.id = two_words;
    return a;
  }
};

inline constexpr int kLineWidth = 80;

// Applies layouts to values, filling consecutive 80-character lines of buf (blank-filled)
// from its start; at most max_lines lines. Items that would pass column 80 are cut at the
// end of the line. Returns the number of lines written (at least 1 when max_lines >= 1).
int format_lines(char* buf, int max_lines, std::initializer_list<Layout> parts,
                 std::span<const Arg> args) noexcept;

// Formats one trace record (no fixed width; at most 160 characters); returns its length.
int format_record(char* buf, int cap, Layout items, std::span<const Arg> args) noexcept;

// ---------------------------------------------------------------------------------------
// The message protocol
// ---------------------------------------------------------------------------------------
enum class Gate : std::uint8_t {
  RangeSwitch,  // (a): written when the range-warning switch is on; KVR_IRRCHK is asked
                // but its answer is ignored
  Ask,          // (b): written when KVR_IRRCHK answers nonzero
};
enum class Kind : std::uint8_t {
  Missing,  // missing-parameter message: kind word 20 of KVR_ERRTWO, reset to 0 around it
  Other,    // every other message: kind 2
};
enum class Control : std::uint8_t { Ppriv, Global };  // whose word 8 goes to KVR_IRRCHK

struct Message {
  Tag tag;
  std::int64_t level;
  std::int64_t number;
  Gate gate;
  Kind kind;
  Layout body;
  Layout header = {};  // first missing-parameter message of a call: header line(s) first
  Control control = Control::Ppriv;
};

// A message past the range-warning switch (or of the asked gate): asks KVR_IRRCHK where the
// gate is the service's, then formats and prints; true when written.
bool emit_past_switch(const Message& m, std::int64_t kdiag, std::initializer_list<Arg> args,
                      bool with_header) noexcept;

// Writes a message if its gate allows; returns true when it was written. Nothing is
// formatted for a message that fails its gate, and a range warning with the switch off
// costs the one load and branch of the inline test (its fields are not even gathered).
inline bool emit(const Message& m, std::int64_t kdiag, std::initializer_list<Arg> args,
                 bool with_header = false) noexcept {
  // The fast path is the one that does nothing: a written message formats its lines anyway.
  if (m.gate == Gate::RangeSwitch && !range_warnings_on()) [[likely]]
    return false;
  return emit_past_switch(m, kdiag, args, with_header);
}

// Counts the missing-parameter messages written in one call: the first carries the header.
struct HeaderCounter {
  int written = 0;
  bool emit(const Message& m, std::int64_t kdiag, std::initializer_list<Arg> args) noexcept {
    const bool ok = frame::emit(m, kdiag, args, written == 0);
    if (ok) ++written;
    return ok;
  }
  // A parameter equal to the missing-value marker gets its default in the caller's array,
  // reported by the missing-parameter message m (fields: the data set number, the
  // component identifier) when the gate allows.
  void substitute(double& v, double def, const Message& m, std::int64_t kdiag, std::int64_t nds, const Arg& id,
                  double missing) noexcept {
    if (v != missing) return;
    v = def;
    emit(m, kdiag, {nds, id});
  }
  // The same for a message whose only field is the component identifier.
  void substitute(double& v, double def, const Message& m, std::int64_t kdiag, const Arg& id,
                  double missing) noexcept {
    if (v != missing) return;
    v = def;
    emit(m, kdiag, {id});
  }
};

// Runs check(k) for every listed component k = IDX(i) whose checked flag is not 1.0, after
// setting the flag to 1.0, in list order.
template <class Check>
void check_unchecked(ByPos<const morv_int> idx, ByComp<double> chk, Check&& check) noexcept {
  for (std::size_t pos = 1; pos <= idx.size(); ++pos) {
    const std::int64_t k = idx(static_cast<std::int64_t>(pos));
    if (chk(k) == 1.0) continue;
    chk(k) = 1.0;
    check(k);
  }
}

// Trace lines on the numbered unit of KVR_PPRIV word 9 (no gate: the caller tests KDIAG).
void trace(Layout items, std::initializer_list<Arg> args) noexcept;

// A terminal notice: formatted into KVR_MAXWRT and handed to KVR_WRTTRM (no gate).
void terminal(Layout items, std::initializer_list<Arg> args) noexcept;

// One record written directly to a numbered unit.
void write_unit(std::int32_t unit, Layout items, std::initializer_list<Arg> args) noexcept;

}  // namespace morv::frame

#endif  // MORVANEL_FRAME_ROUTINE_FRAME_H
