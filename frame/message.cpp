// Message formatting and the message protocol.
#include <algorithm>
#include <cstring>

#include "frame/fortran_format.h"
#include "frame/routine_frame.h"

namespace morv::frame {
namespace {

// Writes items into one run of lines of `width` columns; a cursor that cannot advance
// further on a line drops what does not fit.
class LineWriter {
 public:
  LineWriter(char* buf, int width, int max_lines) noexcept
      : buf_(buf), width_(width), max_lines_(max_lines) {}

  void put(const char* s, int n) noexcept {
    if (line_ >= max_lines_) return;
    for (int j = 0; j < n; ++j) {
      if (col_ < width_) buf_[line_ * width_ + col_] = s[j];
      ++col_;
    }
    if (col_ > used_) used_ = col_;
  }
  void skip(int n) noexcept {
    col_ += n;
    if (col_ > used_) used_ = col_;
  }
  void newline() noexcept {
    ++line_;
    col_ = 0;
  }
  int lines() const noexcept { return std::min(line_ + 1, max_lines_); }
  int used() const noexcept { return std::min(used_, width_); }

 private:
  char* buf_;
  int width_;
  int max_lines_;
  int line_ = 0;
  int col_ = 0;
  int used_ = 0;
};

const Arg* next_arg(std::span<const Arg> args, std::size_t& k) noexcept {
  return k < args.size() ? &args[k++] : nullptr;
}

double as_real(const Arg* a) noexcept {
  if (!a) return 0.0;
  return a->k == Arg::K::Real ? a->r : a->k == Arg::K::Int ? static_cast<double>(a->i) : 0.0;
}
std::int64_t as_int(const Arg* a) noexcept {
  if (!a) return 0;
  if (a->k == Arg::K::Int) return a->i;
  return 0;
}

void apply(LineWriter& out, Layout items, std::span<const Arg> args, std::size_t& k) noexcept {
  char field[128];
  for (const Item& it : items) {
    const int w = it.w;
    switch (it.op) {
      case Op::Lit:
        out.put(it.lit.data(), static_cast<int>(it.lit.size()));
        break;
      case Op::Blank:
        out.skip(w);
        break;
      case Op::NewLine:
        out.newline();
        break;
      case Op::Int:
        fmt::put_i(field, w, as_int(next_arg(args, k)));
        out.put(field, w);
        break;
      case Op::Fixed:
        fmt::put_f(field, w, it.d, as_real(next_arg(args, k)));
        out.put(field, w);
        break;
      case Op::Exp:
        fmt::put_e(field, w, it.d, as_real(next_arg(args, k)));
        out.put(field, w);
        break;
      case Op::Gen:
        fmt::put_g(field, w, it.d, as_real(next_arg(args, k)));
        out.put(field, w);
        break;
      case Op::Text: {
        // Aw: the first w characters of the word; a field wider than the word is
        // right-justified after leading blanks.
        const Arg* a = next_arg(args, k);
        const char* s = a && a->k == Arg::K::Text ? a->t.c : nullptr;
        const int n = std::min(w, 8);
        if (w > 8) out.skip(w - 8);
        if (s) out.put(s, n); else out.skip(n);
        break;
      }
      case Op::Ident: {
        // 2A4: the first 4 characters of each of the two words.
        const Arg* a = next_arg(args, k);
        if (a && a->k == Arg::K::Ident && a->id) {
          out.put(a->id[0].c, 4);
          out.put(a->id[1].c, 4);
        } else if (a && a->k == Arg::K::Text) {
          out.put(a->t.c, 4);
          out.skip(4);
        } else {
          out.skip(8);
        }
        break;
      }
    }
  }
}

}  // namespace

int format_lines(char* buf, int max_lines, std::initializer_list<Layout> parts,
                 std::span<const Arg> args) noexcept {
  if (max_lines <= 0) return 0;
  std::memset(buf, ' ', static_cast<std::size_t>(max_lines) * kLineWidth);
  LineWriter out(buf, kLineWidth, max_lines);
  std::size_t k = 0;
  for (Layout part : parts) apply(out, part, args, k);
  return out.lines();
}

int format_record(char* buf, int cap, Layout items, std::span<const Arg> args) noexcept {
  if (cap <= 0) return 0;
  std::memset(buf, ' ', static_cast<std::size_t>(cap));
  LineWriter out(buf, cap, 1);
  std::size_t k = 0;
  apply(out, items, args, k);
  return out.used();
}

bool emit_past_switch(const Message& m, std::int64_t kdiag, std::initializer_list<Arg> args,
                      bool with_header) noexcept {

  static constexpr morv_int kZero = 0;
  static constexpr morv_int kOne = 1;
  static const morv_cell kKindOther = [] {
    morv_cell c;
    c.i = 2;
    return c;
  }();

  morv_cell* kind_word = &KVR_ERRTWO[19];
  const bool missing = m.kind == Kind::Missing;
  if (missing) set_int_word(KVR_ERRTWO, 20, 0);
  const morv_cell* control = m.control == Control::Global ? &KVR_GLOBAL[7] : &KVR_PPRIV[7];
  const morv_int level = m.level;
  const morv_int number = m.number;
  const morv_int diag = kdiag;
  const morv_int answer = KVR_IRRCHK(m.tag.w, &level, &number, &diag, control, &kZero, &kOne,
                                     missing ? kind_word : &kKindOther);
  if (m.gate == Gate::Ask && answer == 0) {
    if (missing) set_int_word(KVR_ERRTWO, 20, 0);
    return false;
  }

  const std::span<const Arg> values(args.begin(), args.size());
  morv_int nlines = with_header && !m.header.empty()
                        ? format_lines(KVR_ERROUT, 10, {m.header, m.body}, values)
                        : format_lines(KVR_ERROUT, 10, {m.body}, values);
  KVR_ERRPRT(&nlines);
  if (missing) set_int_word(KVR_ERRTWO, 20, 0);
  return true;
}

void write_unit(std::int32_t unit, Layout items, std::initializer_list<Arg> args) noexcept {
  char line[160];
  const morv_int n =
      format_record(line, static_cast<int>(sizeof line), items, std::span<const Arg>(args.begin(), args.size()));
  KVR_WRTUNIT(&unit, line, &n);
}

void trace(Layout items, std::initializer_list<Arg> args) noexcept {
  write_unit(int32_word(KVR_PPRIV, 9), items, args);
}

void terminal(Layout items, std::initializer_list<Arg> args) noexcept {
  morv_int n = format_lines(KVR_MAXWRT, 20, {items}, std::span<const Arg>(args.begin(), args.size()));
  KVR_WRTTRM(&n);
}

}  // namespace morv::frame
