// Property utility library: the water position and the reverse-communication volume root
// finders (FENDR_IDXWAT, FENDR_VPROOT, FENDR_LQROOT).
//
// FENDR_IDXWAT(idx, n) returns the global number k = idx(i) of the first listed component
// whose formula is water: word 1 of its formula in the shared store,
// KVR_PLEX(KVR_IPOFF4(1) + 3 (k - 1) + 1), equal to "H2O     " in all 8 bytes. Numbers
// outside 1..KVR_NCOMP(1) (also every number while no problem is installed,
// KVR_NCOMP(1) <= 0) and words beyond the store are never water. Returns 0 without water
// or with n <= 0.
//
// FENDR_VPROOT / FENDR_LQROOT (kreq, kphase, vlow, vscale, vstart, t, p, v, pv, esdpdv,
// text, kdiag) find a volume V (m3/kmol) with P(V) = p (Pa) at t (K) for a caller that
// evaluates its own equation of state:
//   - The caller starts a search with kreq = 4 (any value other than 1, 2, 3 starts one).
//   - Returned kreq 1, 2 or 3: evaluate P at the returned v into *pv, and dP/dV
//     (Pa kmol/m3) into real 1 of esdpdv unless kphase is 2, then call again with kreq
//     unchanged. 1 asks during the search for a start or a bracket, 2 inside a bracket,
//     3 while locating a spinodal (the turning point of a van der Waals loop).
//   - Returned kreq 4: v is the root. kphase is then left as given, or set to 6 when the
//     root is on the other branch (see below).
//   - Returned kreq 5: no root (or no search in progress, a request code that does not
//     match the last request, a non-finite answer, or the request budget exhausted).
//   - kphase 2: the isotherm is taken as monotonic (supercritical), no derivatives are
//     read, and the two finders return the same single root: from max(R t/p, vlow) by
//     secant steps in ln V and ln P until P crosses p, then Illinois regula falsi (see
//     the incremental searches below). Any other kphase: the caller supplies dP/dV with
//     every pressure and each finder keeps to its branch.
// FENDR_VPROOT returns the vapour-like root, the largest volume on the branch that falls
// monotonically towards P = 0 as V grows. It starts from max(R t/p, 1000 vscale) (R the
// gas constant of FENDR_PPGLOB real 3), doubles the volume until the point is a dilute gas
// (P below p, dP/dV < 0, 0.5 < PV/(R t) < 2), then descends by Newton steps in ln V and
// ln P (exact for P proportional to a power of V) of at most a halving of V. FENDR_LQROOT
// returns the liquid-like root, the smallest volume: from vlow (0.25 vscale when vlow is
// not positive; vlow has to lie where P is finite, as it is for a repulsive equation at
// any positive volume, and 1.4 vlow below the vapour-like branch, where the common
// search below starts) it halves the volume until P >= p with dP/dV < 0, then ascends
// the same way by steps of at most 1.5 V. In either direction a step is kept only when
// the cubic Hermite interpolant of its two end points (pressures and slopes) is
// monotonic, else it is halved, so that a step does not jump over a loop unnoticed; a
// point with dP/dV >= 0 starts a search for the spinodal (regula falsi on dP/dV), which
// either brackets the root or shows that the branch does not reach p. A bracket is
// closed by Newton steps kept inside it, the end on the branch asked for moving only
// along that branch. Convergence: a volume step below 1e-12 relative, or P within
// 1e-12 (|p| + |dP/dV| V) of p (the second term is the size of the terms that cancel in
// a liquid's pressure); and in the common searches below, a Newton step from the newest
// point whose error, estimated from the change in slope between the two newest points, is
// below the volume tolerance (as a step below it is): its end is returned without its
// pressure being asked. vstart, text and kdiag are not read (the finders write no messages).
// Single component: word 2 (FENDR_VPROOT) or word 1 (FENDR_LQROOT) of FENDR_ESROOT true
// (lowest bit) when the search starts means a pure fluid: a branch without a root answers
// 5. Otherwise (a mixture) the other branch is searched and its root is returned with
// kreq 4 and kphase 6. Each finder clears its word when it reads it.
// Every search ends within kMaxRequests pressure requests (volume_roots.h); typical
// searches take 3 to 8 requests, up to about 40 where a spinodal has to be located or
// the isotherm is nearly critical. Without a usable temperature (not positive or not
// finite) or pressure (not finite) the start call answers 5; a vapour-like root needs a
// positive pressure. The finders keep one search each in static storage (not reentrant).
// The common searches (a vapour started at R t/p, a liquid walked up from vlow, every
// kphase 2 search) advance by one step per answer; the general search described above
// takes over where they meet anything else (a loop to locate, a start off the branch),
// replaying its own path from its start against the answers received so far.
#include "engine/roots/volume_roots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "morvanel/engine.h"
#include "morvanel/platform.h"

namespace morv::engine::roots {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Comparisons that may meet a NaN (a proposal not made, a slope not supplied) are quiet
// ones, so that a search raises no floating-point exception on its normal paths.
bool inside(double v, double a, double b) noexcept { return std::isgreater(v, a) && std::isless(v, b); }
bool usable(double v) noexcept { return std::isfinite(v) && v > 0.0; }
constexpr double kDefaultR = 8314.462618;  // J/(kmol K)
constexpr double kFarScales = 1000.0;      // vapour start: this many scale volumes at least
constexpr double kVolumeTol = 1e-12;
constexpr double kPressureTol = 1e-12;

enum Code : morv_int { kBracket = 1, kIterate = 2, kSpinodal = 3, kFound = 4, kFailed = 5 };

enum class Kind { vapour, liquid };

struct Problem {
  double vlow = 0, vscale = 0, t = 0, p = 0, rgas = kDefaultR, irt = 0;  // irt = 1/(R t)
  bool deriv = true;   // the caller supplies dP/dV
  bool single = false; // a pure fluid: no other-branch answer
};

struct Record {
  double v, p, d;
};

struct Point {
  double v, p, d;  // volume, pressure, dP/dV (NaN without derivatives)
};

enum class Step { request, found, fallback, failed };

struct Fast {
  enum class Phase { start, lift, low, walk, bracket, plain_out, plain_in } phase = Phase::start;
  Point x{}, prev{}, lo{}, hi{}, cur{};
  double vn = 0.0, forced = kNaN, flo = 0.0, fhi = 0.0, found = 0.0;
  Code code = kBracket;
  int tries = 0, side = 0, same = 0;
  bool up = false, logs = false, have_prev = false;

  // The state of a new search: every member as initialised above, set in place (a
  // temporary assigned whole is a block clear and a copy at every search).
  void restart() noexcept {
    phase = Phase::start;
    x = prev = lo = hi = cur = Point{};
    vn = flo = fhi = found = 0.0;
    forced = kNaN;
    code = kBracket;
    tries = side = same = 0;
    up = logs = have_prev = false;
  }
};

struct Session {
  Problem pb;
  bool active = false;
  int answered = 0;
  morv_int pending_code = 0;
  std::array<Record, kMaxRequests> rec{};
  int budget = kMaxRequests;  // requests the general search may make
  int used = 0;               // answers taken by the incremental search
  bool incremental = false;
  Fast fast;
  int requests = 0;
  int answer = 0;
};

Session g_vapour, g_liquid;
const Session* g_last = nullptr;
long g_searches = 0;
Forced g_forced = Forced::none;


enum class Outcome { pending, found, other, none, bad };
struct Result {
  Outcome out;
  double v;
};

// Replays a search against the recorded answers; a probe beyond them becomes the request.
class Replay {
 public:
  explicit Replay(Session& s) noexcept : s_(s) {}

  // True with the answer at v; false when the search has to stop (a new request, or an
  // unusable answer): then return stop().
  bool probe(double v, Code code, Point& out) noexcept {
    if (cursor_ < s_.answered) {
      const Record& r = s_.rec[static_cast<std::size_t>(cursor_++)];
      out = {r.v, r.p, r.d};
      if (!std::isfinite(r.p) || (s_.pb.deriv && !std::isfinite(r.d))) {
        bad_ = true;
        return false;
      }
      return true;
    }
    if (cursor_ >= s_.budget || !usable(v)) {
      bad_ = true;
      return false;
    }
    s_.rec[static_cast<std::size_t>(cursor_)] = {v, kNaN, kNaN};
    s_.pending_code = code;
    return false;
  }
  Result stop() const noexcept { return {bad_ ? Outcome::bad : Outcome::pending, 0.0}; }
  double pending_v() const noexcept { return s_.rec[static_cast<std::size_t>(cursor_)].v; }

 private:
  Session& s_;
  int cursor_ = 0;
  bool bad_ = false;
};

// The cubic Hermite interpolant through a and b (a.v < b.v) decreases throughout.
bool monotone(const Point& a, const Point& b) noexcept {
  const double h = b.v - a.v;
  const double qa = a.d * h, qb = b.d * h, in = b.p - a.p;
  if (!(qa < 0.0 && qb < 0.0 && in < 0.0)) return false;
  // Derivative of the interpolant in t = (V - a.v)/h: qa + c1 t + c2 t^2.
  const double c1 = 6.0 * in - 4.0 * qa - 2.0 * qb;
  const double c2 = 3.0 * qa + 3.0 * qb - 6.0 * in;
  // With c2 < 0 the derivative peaks at ts = -c1/(2 c2), inside (0, 1) when 0 < c1 < -2 c2,
  // at the value qa - c1^2/(4 c2), not negative when c1^2 >= 4 c2 qa (no division).
  if (c2 < 0.0 && c1 > 0.0 && c1 < -2.0 * c2 && c1 * c1 >= 4.0 * c2 * qa) return false;
  return true;
}

// A liquid branch is convex up to its spinodal, its slope rising towards 0: a and b
// (a.v < b.v) lie on one such stretch when the slope rises from a to b and either the
// Hermite interpolant decreases or the chord's slope lies between the end slopes (a
// convex curve with these end slopes falls throughout). A slope that steepens again
// shows an inflection: the step has crossed a loop.
bool liquid_like(const Point& a, const Point& b) noexcept {
  if (!(a.d < b.d && b.d < 0.0)) return false;
  if (monotone(a, b)) return true;
  const double chord = (b.p - a.p) / (b.v - a.v);
  return a.d <= chord && chord <= b.d;
}

bool close_to(double a, double b) noexcept { return std::fabs(a - b) <= kVolumeTol * std::fabs(b); }
// P at x equals the target to within rounding: 1e-12 of the target plus the pressure
// scale |dP/dV| V of the equation's terms (large where they cancel, as in a liquid).
bool on_target(const Problem& pb, const Point& x, double slope) noexcept {
  return std::fabs(x.p - pb.p) <= kPressureTol * (std::fabs(pb.p) + std::fabs(slope) * x.v);
}

// The Newton step in V from b (b.d < 0), when its error is negligible: the step's error
// is about |P''| dv^2 / (2 |dP/dV|), with P'' the change in slope from a to b per unit
// volume; below the volume tolerance (the error accepted with a step below it) the step's
// end is the root, to within the tolerance, without asking for its pressure. NaN
// otherwise (also on unusable slopes).
double settled_step(const Problem& pb, const Point& a, const Point& b) noexcept {
  if (!(b.d < 0.0)) return kNaN;
  const double dv = (pb.p - b.p) / b.d;
  const double lhs = std::fabs(b.d - a.d) * dv * dv;
  const double rhs = 2.0 * kVolumeTol * b.v * -b.d * std::fabs(b.v - a.v);
  return lhs <= rhs ? b.v + dv : kNaN;
}

// A Newton step of P towards the target from x, taken in ln V and ln P where both are
// positive (exact for P proportional to a power of V), else in V and P. The step is the
// factor (P/p)^m, m = 1/k = -P/(V dP/dV). Within 10 % of the target that power is taken
// from its [1/1] Pade form, (2 + (1 + m) e)/(2 + (1 - m) e) with e = P/p - 1, exact for
// m = -1, 0, 1 (an ideal gas) and within m (m^2 - 1) e^3/12 otherwise; written over the
// common denominator it needs one division.
double newton_step(const Problem& pb, const Point& x) noexcept {
  if (pb.p > 0.0 && x.p > 0.0) {
    const double dp = x.p - pb.p;
    if (std::fabs(dp) < 0.1 * pb.p) {
      const double q = x.d * x.v, qp = 2.0 * q * pb.p;
      return x.v * ((qp + (q - x.p) * dp) / (qp + (q + x.p) * dp));
    }
    // At most a factor e either way: every caller limits the step more than that.
    const double inv_k = -x.p / (x.d * x.v);
    return x.v * std::exp(std::clamp(std::log(x.p / pb.p) * inv_k, -1.0, 1.0));
  }
  return x.v - (x.p - pb.p) / x.d;
}

Result vapour_spinodal(Replay& rp, const Problem& pb, Point lo, Point hi) noexcept;
Result liquid_spinodal(Replay& rp, const Problem& pb, Point lo, Point hi) noexcept;

// Closes a bracket lo.p >= target > hi.p (lo.v < hi.v) on one branch, with derivatives.
// The end on the branch asked for (hi for the vapour, lo for the liquid) only moves to
// points that continue the branch monotonically; a point that does not is replaced by the
// midpoint towards that end, and a point inside a loop hands over to the spinodal search.
Result solve_branch(Replay& rp, const Problem& pb, Kind kind, Point lo, Point hi) noexcept {
  const bool vapour = kind == Kind::vapour;
  Point x = vapour ? hi : lo;
  double forced = kNaN;
  for (;;) {
    if (on_target(pb, x, x.d) || hi.v - lo.v <= kVolumeTol * hi.v) return {Outcome::found, x.v};
    double vn = forced;
    if (std::isnan(vn)) vn = x.d < 0.0 ? x.v - (x.p - pb.p) / x.d : kNaN;
    if (!inside(vn, lo.v, hi.v)) vn = 0.5 * (lo.v + hi.v);
    const bool newton = std::isnan(forced);
    forced = kNaN;
    Point pt;
    if (!rp.probe(vn, kIterate, pt)) return rp.stop();
    if (pt.d >= 0.0) return vapour ? vapour_spinodal(rp, pb, pt, hi) : liquid_spinodal(rp, pb, lo, pt);
    if (on_target(pb, pt, pt.d)) return {Outcome::found, pt.v};
    const Point& near = vapour ? hi : lo;
    const bool smooth = vapour ? monotone(pt, hi) : monotone(lo, pt);
    if (!smooth) {
      if (close_to(pt.v, near.v)) return {Outcome::bad, 0.0};
      forced = 0.5 * (pt.v + near.v);
      continue;
    }
    if (newton && close_to(pt.v, x.v)) return {Outcome::found, pt.v};
    (pt.p >= pb.p ? lo : hi) = pt;
    x = pt;
  }
}

// The turning point between a and b where dP/dV changes sign (a.d and b.d of opposite
// signs): regula falsi on dP/dV (Illinois), bisection when it stalls.
template <class Visit>
Result spinodal(Replay& rp, Point a, Point b, Visit visit) noexcept {
  int side = 0;
  double fa = a.d, fb = b.d;
  for (int it = 0;; ++it) {
    if (b.v - a.v <= 1e-9 * b.v) return {Outcome::none, 0.0};
    double vn = a.v + fa * (b.v - a.v) / (fa - fb);
    if (!inside(vn, a.v, b.v) || it % 4 == 3) vn = 0.5 * (a.v + b.v);
    Point pt;
    if (!rp.probe(vn, kSpinodal, pt)) return rp.stop();
    Result r{Outcome::pending, 0.0};
    if (visit(pt, r)) return r;
    const bool left = (pt.d >= 0.0) == (a.d >= 0.0);
    if (left) {
      a = pt;
      fa = pt.d;
      if (side == -1) fb *= 0.5;
      side = -1;
    } else {
      b = pt;
      fb = pt.d;
      if (side == 1) fa *= 0.5;
      side = 1;
    }
  }
}

// lo in a loop (dP/dV >= 0), hi on the vapour branch: the branch's maximum lies between.
// A point there at or above the target brackets the vapour root with hi.
Result vapour_spinodal(Replay& rp, const Problem& pb, Point lo, Point hi) noexcept {
  Point near = hi;
  return spinodal(rp, lo, hi, [&](const Point& pt, Result& r) {
    if (pt.p >= pb.p) {
      r = solve_branch(rp, pb, Kind::vapour, pt, near);
      return true;
    }
    if (pt.d < 0.0) near = pt;
    return false;
  });
}

// lo on the liquid branch (P >= target), hi in a loop: the branch's minimum lies between.
Result liquid_spinodal(Replay& rp, const Problem& pb, Point lo, Point hi) noexcept {
  Point near = lo;
  return spinodal(rp, lo, hi, [&](const Point& pt, Result& r) {
    if (pt.p < pb.p) {
      r = solve_branch(rp, pb, Kind::liquid, near, pt);
      return true;
    }
    if (pt.d < 0.0) near = pt;
    return false;
  });
}

Result vapour_branch(Replay& rp, const Problem& pb) noexcept {
  const double rt = pb.rgas * pb.t;
  if (!(pb.p > 0.0)) return {Outcome::none, 0.0};
  double v = rt / pb.p;
  if (!usable(v)) return {Outcome::none, 0.0};
  if (pb.vscale > 0.0 && std::isfinite(pb.vscale)) v = std::fmax(v, kFarScales * pb.vscale);
  Point hi;
  for (int k = 0;; ++k) {
    if (!rp.probe(v, kBracket, hi)) return rp.stop();
    const double z = hi.p * hi.v / rt;
    if (hi.d < 0.0 && hi.p < pb.p && z > 0.5 && z < 2.0) break;
    if (k == 60) return {Outcome::none, 0.0};
    v *= 2.0;
  }
  for (;;) {
    double vn = newton_step(pb, hi);
    if (close_to(vn, hi.v) || on_target(pb, hi, hi.d)) return {Outcome::found, hi.v};
    vn = std::fmax(vn, 0.5 * hi.v);
    Point pt;
    for (int halve = 0;; ++halve) {
      if (!rp.probe(vn, kBracket, pt)) return rp.stop();
      if (pt.d >= 0.0) return vapour_spinodal(rp, pb, pt, hi);
      if (pt.p > hi.p && monotone(pt, hi)) break;
      if (halve == 30) return {Outcome::none, 0.0};
      vn = hi.v - 0.5 * (hi.v - vn);
    }
    if (pt.p >= pb.p) return solve_branch(rp, pb, Kind::vapour, pt, hi);
    hi = pt;
  }
}

Result liquid_branch(Replay& rp, const Problem& pb) noexcept {
  double v = pb.vlow;
  if (!usable(v)) v = 0.25 * pb.vscale;
  if (!usable(v)) return {Outcome::none, 0.0};
  Point lo;
  for (int k = 0;; ++k) {
    if (!rp.probe(v, kBracket, lo)) return rp.stop();
    if (lo.d < 0.0 && lo.p >= pb.p) break;
    if (k == 60) return {Outcome::none, 0.0};
    v *= 0.5;
  }
  for (;;) {
    double vn = newton_step(pb, lo);
    if (close_to(vn, lo.v) || on_target(pb, lo, lo.d)) return {Outcome::found, lo.v};
    vn = std::fmin(vn, 1.5 * lo.v);
    Point pt;
    for (int halve = 0;; ++halve) {
      if (!rp.probe(vn, kBracket, pt)) return rp.stop();
      if (pt.d >= 0.0) return liquid_spinodal(rp, pb, lo, pt);
      if (pt.p < lo.p && monotone(lo, pt)) break;
      if (halve == 30) return {Outcome::none, 0.0};
      vn = lo.v + 0.5 * (vn - lo.v);
    }
    if (pt.p < pb.p) return solve_branch(rp, pb, Kind::liquid, lo, pt);
    lo = pt;
  }
}

Result search(Kind kind, Replay& rp, const Problem& pb) noexcept {
  const Result r = kind == Kind::vapour ? vapour_branch(rp, pb) : liquid_branch(rp, pb);
  if (r.out != Outcome::none || pb.single) return r;
  const Result o = kind == Kind::vapour ? liquid_branch(rp, pb) : vapour_branch(rp, pb);
  return o.out == Outcome::found ? Result{Outcome::other, o.v} : o;
}

// ------------------------------------------------------------- the incremental searches
// The common searches advance by one step per answer, at a cost that does not grow with
// the requests before it:
//   - with derivatives, the walk along the branch asked for from a start on that branch
//     and the bracket closed behind it, by the steps of the general search above; the
//     vapour starts at R t/p itself when that volume is at least kFastScales scale
//     volumes and is a dilute gas there (dP/dV < 0, 0.5 < PV/(R t) < 2), and steps first
//     to the root of the two-term virial series fitted to its pressure and slope there
//     (within a halving); the liquid starts at kLiquidStart vlow (closer to most liquid
//     roots than vlow; where that point is below the target, vlow is asked for next and
//     closes the bracket). A liquid step is kept where the slope rises towards it (a
//     liquid branch is convex up to its spinodal; a steepening slope shows a loop
//     crossed); a point beyond the branch's turning point that is already past the
//     target closes a bracket (the root lies before the turning point). A liquid walk
//     steps to the geometric mean of the Newton step in V (short of the root on a convex
//     branch) and the step in ln V and ln P (which overshoots where P falls through 0).
//     The bracket is closed by inverse interpolation: the cubic Hermite interpolant of V
//     as a function of P through the two newest points (falling back on the bracket's
//     ends, then on the root of the forward interpolant, then on the midpoint); a liquid
//     proposal short of the Newton step from the bracket's upper-pressure end is moved up
//     to it. Anything else (a start that is not on the
//     branch, a turning point to locate, a step that cannot be made monotonic) hands the
//     search to the general search, which starts afresh with the requests left.
//   - without derivatives (kphase 2), the whole search: from the ideal-gas volume (or
//     vlow when larger) towards the crossing by secant steps in ln V and ln P (the first
//     with the ideal-gas slope, each at most a factor 4 and at least a doubling when the
//     secant points away), then Illinois regula falsi in ln V and ln P inside the bracket
//     (in V and P where a pressure is not positive).
// A point is accepted as the root as soon as its pressure is on target, on either side of
// it (a liquid point only where the branch is seen to reach it monotonically), or inside a
// bracket where a Newton step would not move it; the end of a Newton step from an accepted
// point is the root, unasked, where that step's estimated error is negligible (on the
// walk, or inside the bracket).
constexpr double kFastScales = 4.0;
constexpr double kLiquidCap = 1.5;
// The liquid search's first volume, in units of vlow: over the Lee-Kesler fluids' liquid
// roots (Tr 0.3 to 1, Pr 0.001 to 10) it saves half a request on average against a start
// at vlow, and some at every reduced temperature. It has to lie below the vapour-like
// branch (beyond any loop), as 0.35 of the critical volume does for the Lee-Kesler
// routine's vlow of a quarter of it.
constexpr double kLiquidStart = 1.4;
constexpr int kFastBudget = 40;  // requests of the walk before the general search takes over

Step ask(Fast& f, Fast::Phase phase, Code code, double v) noexcept {
  if (!usable(v)) return Step::fallback;
  f.phase = phase;
  f.code = code;
  f.vn = v;
  return Step::request;
}
Step found(Fast& f, double v) noexcept {
  f.found = v;
  return Step::found;
}

// The vapour root of the two-term virial series Z = 1 + B/V + C/V^2 fitted to the
// pressure and slope at x with the ideal gas R t known, as the volume ratio V/x.v: with
// Z - 1 = a and -(V^2/R t) dP/dV - 1 = b at x, B/x.v = 3a - b and C/x.v^2 = b - 2a, and
// the density ratio y = x.v/V solves y (1 + (3a - b) y + (b - 2a) y^2) = p x.v/(R t).
// From y = 1 a Newton step, then three along the slope at its end (each shrinking the
// error by the change in slope across it, a few thousandths for a dilute gas).
double virial_ratio(const Problem& pb, const Point& x) noexcept {
  const double a = x.p * x.v * pb.irt - 1.0, b = -x.d * x.v * x.v * pb.irt - 1.0;
  const double b1 = 3.0 * a - b, c1 = b - 2.0 * a, target = pb.p * x.v * pb.irt;
  double y = 1.0 - (1.0 + a - target) / (1.0 + b);
  const double inv_slope = 1.0 / (1.0 + y * (2.0 * b1 + 3.0 * y * c1));
  for (int it = 0; it < 3; ++it) y -= (y * (1.0 + y * (b1 + y * c1)) - target) * inv_slope;
  return 1.0 / y;
}

Step propose_walk(Fast& f, const Problem& pb, Kind kind) noexcept {
  double vn = newton_step(pb, f.x);
  if (kind == Kind::liquid) {
    // The root lies between the Newton step in V (short of it on a convex branch) and the
    // step in ln V and ln P (beyond it where P falls through 0 just past the root): their
    // geometric mean.
    const double lower = f.x.v - (f.x.p - pb.p) / f.x.d;
    if (std::isgreater(lower, f.x.v) && std::isgreater(vn, lower)) vn = std::sqrt(lower * vn);
  }
  if (close_to(vn, f.x.v)) return found(f, f.x.v);
  f.tries = 0;
  // At most a halving (vapour) or kLiquidCap (liquid) of the volume; the limit also where
  // the step is not a number.
  const double lim = kind == Kind::vapour ? 0.5 * f.x.v : kLiquidCap * f.x.v;
  const bool within = kind == Kind::vapour ? std::isgreater(vn, lim) : std::isless(vn, lim);
  return ask(f, Fast::Phase::walk, kBracket, within ? vn : lim);
}

// The volume in (lo, hi) where the cubic Hermite interpolant of the bracket's ends
// (pressures and slopes) meets the target: at most four Newton steps on the cubic from
// the chord's root, kept inside the bracket by bisection. NaN when the slopes are
// unusable.
double hermite_root(const Point& lo, const Point& hi, double target) noexcept {
  const double h = hi.v - lo.v;
  const double a0 = lo.p - target, a1 = lo.d * h;
  const double in = hi.p - lo.p, qb = hi.d * h;
  const double a2 = 3.0 * in - 2.0 * a1 - qb, a3 = a1 + qb - 2.0 * in;
  if (!std::isfinite(a1) || !std::isfinite(a2) || !std::isfinite(a3)) return kNaN;
  // Far below the volume tolerance of the search: the cubic is only a proposal.
  constexpr double kTol = 1e-14;
  double l = 0.0, r = 1.0, t = a0 / (a0 - (hi.p - target));  // the chord's root to start
  if (!inside(t, 0.0, 1.0)) t = 0.5;
  for (int it = 0; it < 4; ++it) {
    const double f = ((a3 * t + a2) * t + a1) * t + a0;
    if (f >= 0.0) l = t; else r = t;
    const double df = (3.0 * a3 * t + 2.0 * a2) * t + a1;
    double next = 0.5 * (l + r);
    if (df < 0.0) {
      const double newton = t - f / df;
      if (inside(newton, l, r)) next = newton;
    }
    const bool done = std::fabs(next - t) <= kTol || r - l <= kTol;
    t = next;
    if (done) break;
  }
  return lo.v + t * h;
}

// The volume where the cubic Hermite interpolant of V as a function of P through a and b
// (their volumes and dV/dP = 1/slope) takes the target: inverse interpolation, exact to
// third order near a smooth root. NaN without two distinct pressures and falling slopes.
double inverse_hermite(const Point& a, const Point& b, double target) noexcept {
  const double dp = b.p - a.p;
  if (!(a.d < 0.0 && b.d < 0.0) || !(dp != 0.0)) return kNaN;
  const double s = (target - a.p) / dp, dv = b.v - a.v;
  const double m0 = dp / a.d - dv, m1 = dp / b.d - dv;
  return a.v + s * dv + s * (1.0 - s) * ((1.0 - s) * m0 - s * m1);
}

Step propose_bracket(Fast& f, const Problem& pb, Kind kind) noexcept {
  if (f.hi.v - f.lo.v <= kVolumeTol * f.hi.v) return found(f, f.cur.v);
  // The inverse interpolant through the two newest points, else through the ends; after
  // five moves of the same end the midpoint, so that the far end cannot hold the
  // proposals back. On a liquid branch (convex) the Newton step from the end above the
  // target stays below the root: a proposal short of it is moved up to it.
  double vn = f.forced;
  if (std::isnan(vn) && f.same >= 4) vn = 0.5 * (f.lo.v + f.hi.v);
  const bool chosen = inside(vn, f.lo.v, f.hi.v);
  if (!chosen) vn = inverse_hermite(f.prev, f.cur, pb.p);
  if (!inside(vn, f.lo.v, f.hi.v)) vn = inverse_hermite(f.lo, f.hi, pb.p);
  if (!inside(vn, f.lo.v, f.hi.v)) vn = hermite_root(f.lo, f.hi, pb.p);
  if (!inside(vn, f.lo.v, f.hi.v)) vn = 0.5 * (f.lo.v + f.hi.v);
  if (kind == Kind::liquid && !chosen && f.lo.d < 0.0) {
    const double below = f.lo.v - (f.lo.p - pb.p) / f.lo.d;
    if (inside(below, vn, f.hi.v)) vn = below;
  }
  f.forced = kNaN;
  return ask(f, Fast::Phase::bracket, kIterate, vn);
}

// Hands the search over to the bracket [lo, hi], the inverse interpolation starting from
// the secant pair prev, cur.
Step enter_bracket(Fast& f, const Problem& pb, Kind kind, const Point& lo, const Point& hi, const Point& prev,
                   const Point& cur) noexcept {
  f.lo = lo;
  f.hi = hi;
  f.prev = prev;
  f.cur = cur;
  f.forced = kNaN;
  return propose_bracket(f, pb, kind);
}

Step begin_branch(Fast& f, const Problem& pb, Kind kind) noexcept {
  f.restart();
  if (kind == Kind::vapour) {
    if (!(pb.p > 0.0)) return Step::fallback;
    const double v = pb.rgas * pb.t / pb.p;
    if (!usable(v)) return Step::fallback;
    if (pb.vscale > 0.0 && std::isfinite(pb.vscale) && !(v >= kFastScales * pb.vscale)) return Step::fallback;
    return ask(f, Fast::Phase::start, kBracket, v);
  }
  double v = pb.vlow;
  if (!usable(v)) v = 0.25 * pb.vscale;
  f.lo.v = v;
  return ask(f, Fast::Phase::lift, kBracket, kLiquidStart * v);
}

Step answer_branch(Fast& f, const Problem& pb, Kind kind, const Point& pt) noexcept {
  const bool vapour = kind == Kind::vapour;
  switch (f.phase) {
    case Fast::Phase::start:
      if (vapour) {
        // 0.5 < PV/(R t) < 2, without the division.
        const double pv = pt.p * pt.v, rt = pb.rgas * pb.t;
        if (!(pt.d < 0.0 && pv > 0.5 * rt && pv < 2.0 * rt)) return Step::fallback;
        if (on_target(pb, pt, pt.d)) return found(f, pt.v);
        if (pt.p >= pb.p) return Step::fallback;  // the root lies beyond the start
        f.x = pt;
        const double r = virial_ratio(pb, pt);
        if (std::isgreater(r, 0.5) && std::isless(r, 1.0)) {
          f.tries = 0;
          return ask(f, Fast::Phase::walk, kBracket, r * pt.v);
        }
      } else if (!(pt.d < 0.0 && pt.p >= pb.p)) {
        if (++f.tries > 60) return Step::fallback;
        return ask(f, Fast::Phase::start, kBracket, 0.5 * pt.v);
      } else if (on_target(pb, pt, pt.d)) {
        return found(f, pt.v);
      }
      f.x = pt;
      return propose_walk(f, pb, kind);
    case Fast::Phase::lift:
      // The liquid search's first point, kLiquidStart vlow: on the branch above the
      // target, the walk starts here; below the target (past the root, or in the loop
      // beyond the branch's turning point), vlow is asked for to close the bracket behind
      // it; in the loop above the target, the walk starts from vlow.
      if (pt.d < 0.0 && pt.p >= pb.p) {
        if (on_target(pb, pt, pt.d)) return found(f, pt.v);
        f.x = pt;
        return propose_walk(f, pb, kind);
      }
      if (pt.p < pb.p) {
        f.hi = pt;
        return ask(f, Fast::Phase::low, kBracket, f.lo.v);
      }
      return ask(f, Fast::Phase::start, kBracket, f.lo.v);
    case Fast::Phase::low:
      // vlow, asked for after a first point below the target: on the branch, a bracket
      // with that point when the two lie on one convex stretch (or the point is in the
      // loop), else the walk from here; off the branch, halving as from the start.
      if (!(pt.d < 0.0 && pt.p >= pb.p)) {
        if (++f.tries > 60) return Step::fallback;
        return ask(f, Fast::Phase::start, kBracket, 0.5 * pt.v);
      }
      if (f.hi.d >= 0.0 || liquid_like(pt, f.hi)) return enter_bracket(f, pb, kind, pt, f.hi, pt, f.hi);
      f.x = pt;
      return propose_walk(f, pb, kind);
    case Fast::Phase::walk: {
      if (pt.d >= 0.0) {
        // In the loop beyond the branch's turning point. On the far side of the target
        // the turning point and the root lie between (the loop does not come back to
        // the target before pt): a bracket. Otherwise the general search locates the
        // turning point.
        if (!(vapour ? pt.p >= pb.p : pt.p < pb.p)) return Step::fallback;
        return enter_bracket(f, pb, kind, vapour ? pt : f.x, vapour ? f.x : pt, pt, f.x);
      }
      // A liquid root is taken only where the branch is seen to reach it monotonically
      // (a convex-looking step may have crossed a narrow loop near the critical point).
      if (on_target(pb, pt, pt.d) && (vapour || monotone(f.x, pt))) return found(f, pt.v);
      const bool ok = vapour ? pt.p > f.x.p && monotone(pt, f.x) : pt.p < f.x.p && liquid_like(f.x, pt);
      if (!ok) {
        if (++f.tries > 30) return Step::fallback;
        return ask(f, Fast::Phase::walk, kBracket, f.x.v + 0.5 * (pt.v - f.x.v));
      }
      if (const double vs = settled_step(pb, f.x, pt); usable(vs)) return found(f, vs);
      if (vapour ? pt.p >= pb.p : pt.p < pb.p)
        return enter_bracket(f, pb, kind, vapour ? pt : f.x, vapour ? f.x : pt, f.x, pt);
      f.prev = f.x;
      f.x = pt;
      return propose_walk(f, pb, kind);
    }
    case Fast::Phase::bracket: {
      if (pt.d >= 0.0) {
        if (!(vapour ? pt.p >= pb.p : pt.p < pb.p)) return Step::fallback;
        (vapour ? f.lo : f.hi) = pt;
        return propose_bracket(f, pb, kind);
      }
      const Point& near = vapour ? f.hi : f.lo;
      if (on_target(pb, pt, pt.d)) {
        if (vapour || monotone(f.lo, pt)) return found(f, pt.v);
        if (close_to(pt.v, near.v)) return Step::fallback;
        f.forced = 0.5 * (pt.v + near.v);
        return propose_bracket(f, pb, kind);
      }
      if (!(vapour ? monotone(pt, f.hi) : liquid_like(f.lo, pt))) {
        if (close_to(pt.v, near.v)) return Step::fallback;
        f.forced = 0.5 * (pt.v + near.v);
        return propose_bracket(f, pb, kind);
      }
      // A Newton step from pt would not move it: the root to the volume tolerance.
      if (std::fabs(pt.p - pb.p) <= kVolumeTol * pt.v * -pt.d) return found(f, pt.v);
      if (const double vs = settled_step(pb, f.cur, pt); inside(vs, f.lo.v, f.hi.v)) return found(f, vs);
      const int side = pt.p >= pb.p ? -1 : 1;
      f.same = side == f.side ? f.same + 1 : 0;
      f.side = side;
      (side < 0 ? f.lo : f.hi) = pt;
      f.prev = f.cur;
      f.cur = pt;
      return propose_bracket(f, pb, kind);
    }
    default:
      return Step::failed;
  }
}

// Without derivatives: the monotonic isotherm.
double gap(const Fast& f, const Problem& pb, const Point& a) noexcept {
  return f.logs ? (a.p > 0.0 ? std::log(a.p) - std::log(pb.p) : -745.0) : a.p - pb.p;
}

Step propose_in(Fast& f, const Problem& pb) noexcept {
  const double secant = (f.hi.p - f.lo.p) / (f.hi.v - f.lo.v);
  if (on_target(pb, f.cur, secant) || f.hi.v - f.lo.v <= kVolumeTol * f.hi.v) return found(f, f.cur.v);
  const double t = f.flo / (f.flo - f.fhi);
  double vn = f.logs ? f.lo.v * std::exp(t * std::log(f.hi.v / f.lo.v)) : f.lo.v + t * (f.hi.v - f.lo.v);
  if (!inside(vn, f.lo.v, f.hi.v)) vn = 0.5 * (f.lo.v + f.hi.v);
  return ask(f, Fast::Phase::plain_in, kIterate, vn);
}

Step propose_out(Fast& f, const Problem& pb) noexcept {
  const Point& a = f.x;
  double factor = kNaN;
  if (a.p > 0.0 && pb.p > 0.0) {
    double k = -1.0;  // d ln P / d ln V of the ideal gas
    if (f.have_prev && f.prev.p > 0.0) k = (std::log(a.p) - std::log(f.prev.p)) / std::log(a.v / f.prev.v);
    factor = k < 0.0 ? std::exp((std::log(pb.p) - std::log(a.p)) / k) : kNaN;
  }
  if (f.up) {
    if (!std::isgreater(factor, 1.0)) factor = 2.0;
    factor = std::fmin(factor, 4.0);
  } else {
    if (!std::isless(factor, 1.0)) factor = 0.5;
    factor = std::fmax(factor, 0.25);
  }
  return ask(f, Fast::Phase::plain_out, kBracket, a.v * factor);
}

Step begin_plain(Fast& f, const Problem& pb) noexcept {
  f.restart();
  if (!(pb.p > 0.0)) return Step::failed;
  double v = pb.rgas * pb.t / pb.p;
  if (!usable(v)) return Step::failed;
  if (pb.vlow > v && std::isfinite(pb.vlow)) v = pb.vlow;
  return ask(f, Fast::Phase::start, kBracket, v);
}

Step answer_plain(Fast& f, const Problem& pb, const Point& pt) noexcept {
  switch (f.phase) {
    case Fast::Phase::start:
      if (pt.p == pb.p) return found(f, pt.v);
      f.up = pt.p > pb.p;
      f.x = pt;
      return propose_out(f, pb);
    case Fast::Phase::plain_out: {
      const double secant = (pt.p - f.x.p) / (pt.v - f.x.v);
      if (on_target(pb, pt, secant)) return found(f, pt.v);
      if (f.up ? pt.p < pb.p : pt.p >= pb.p) {
        f.lo = f.up ? f.x : pt;
        f.hi = f.up ? pt : f.x;
        f.logs = f.lo.p > 0.0 && f.hi.p > 0.0 && pb.p > 0.0;
        f.flo = gap(f, pb, f.lo);
        f.fhi = gap(f, pb, f.hi);
        f.cur = pt;
        f.side = 0;
        return propose_in(f, pb);
      }
      if (++f.tries >= 60) return Step::failed;
      f.prev = f.x;
      f.have_prev = true;
      f.x = pt;
      return propose_out(f, pb);
    }
    case Fast::Phase::plain_in: {
      if (close_to(pt.v, f.cur.v)) return found(f, pt.v);
      const double g = gap(f, pb, pt);
      if (pt.p >= pb.p) {
        f.lo = pt;
        f.flo = g;
        if (f.side == -1) f.fhi *= 0.5;
        f.side = -1;
      } else {
        f.hi = pt;
        f.fhi = g;
        if (f.side == 1) f.flo *= 0.5;
        f.side = 1;
      }
      f.cur = pt;
      return propose_in(f, pb);
    }
    default:
      return Step::failed;
  }
}

bool read_and_clear(int word) noexcept {
  const bool on = (static_cast<std::uint64_t>(FENDR_ESROOT[word - 1].i) & 1u) != 0;
  FENDR_ESROOT[word - 1].i = 0;
  return on;
}

void finish(Session& s, morv_int* kreq, morv_int* kphase, double* v, Outcome out, double root) noexcept {
  s.active = false;
  s.requests = s.used + s.answered;
  if (out == Outcome::found || out == Outcome::other) {
    s.answer = kFound;
    *v = root;
    *kreq = kFound;
    if (out == Outcome::other) *kphase = 6;
  } else {
    s.answer = kFailed;
    *kreq = kFailed;
  }
}

void pending(Session& s, morv_int* kreq, double* v, double volume, morv_int code) noexcept {
  s.pending_code = code;
  s.requests = s.used + s.answered + 1;
  *v = volume;
  *kreq = code;
}

// The general search, from the start, with the requests the incremental one left.
void run_general(Kind kind, Session& s, morv_int* kreq, morv_int* kphase, double* v) noexcept {
  Replay rp(s);
  const Result res = search(kind, rp, s.pb);
  if (res.out == Outcome::pending) return pending(s, kreq, v, rp.pending_v(), s.pending_code);
  finish(s, kreq, kphase, v, res.out, res.v);
}

[[gnu::noinline]] void dispatch(Kind kind, Session& s, Step st, morv_int* kreq, morv_int* kphase, double* v) noexcept {
  if (st == Step::request && s.used >= (s.pb.deriv ? kFastBudget : kMaxRequests)) st = s.pb.deriv ? Step::fallback : Step::failed;
  switch (st) {
    case Step::request:
      return pending(s, kreq, v, s.fast.vn, s.fast.code);
    case Step::found:
      return finish(s, kreq, kphase, v, Outcome::found, s.fast.found);
    case Step::failed:
      return finish(s, kreq, kphase, v, Outcome::none, 0.0);
    case Step::fallback:
      s.incremental = false;
      s.answered = 0;
      s.budget = kMaxRequests - s.used;
      return run_general(kind, s, kreq, kphase, v);
  }
}

// A call with a request code outside 1..3: a new search.
[[gnu::noinline]] void start(Kind kind, Session& s, morv_int* kreq, morv_int* kphase, const double* vlow,
                             const double* vscale, const double* t, const double* p, double* v) noexcept {
  g_last = &s;
  ++g_searches;
  s.active = false;
  s.answered = 0;
  s.used = 0;
  s.requests = 0;
  s.answer = 0;
  const bool single = read_and_clear(kind == Kind::vapour ? 2 : 1);
  if (g_forced != Forced::none) {
    s.answer = g_forced == Forced::fail ? kFailed : kFound;
    *kreq = s.answer;
    if (g_forced == Forced::other_branch) *kphase = 6;
    return;
  }
  double r;
  std::memcpy(&r, &FENDR_PPGLOB[2], sizeof r);
  if (!(r > 0.0) || !std::isfinite(r)) r = kDefaultR;
  s.pb = Problem{*vlow, *vscale, *t, *p, r, 1.0 / (r * *t), *kphase != 2, single};
  s.active = std::isfinite(*t) && *t > 0.0 && std::isfinite(*p);
  if (!s.active) {
    s.answer = kFailed;
    *kreq = kFailed;
    return;
  }
  s.incremental = true;
  const Step st = s.pb.deriv ? begin_branch(s.fast, s.pb, kind) : begin_plain(s.fast, s.pb);
  dispatch(kind, s, st, kreq, kphase, v);
}

// An answer that the incremental search cannot take (or a call out of turn).
[[gnu::noinline]] void answer_general(Kind kind, Session& s, morv_int* kreq, morv_int* kphase, double* v,
                                      double answer_p, double answer_d) noexcept {
  if (!s.active || *kreq != s.pending_code) {
    s.active = false;
    s.answer = kFailed;
    *kreq = kFailed;
    return;
  }
  if (s.incremental) {  // an answer that is not finite
    ++s.used;
    return finish(s, kreq, kphase, v, Outcome::bad, 0.0);
  }
  Record& r = s.rec[static_cast<std::size_t>(s.answered)];
  r.p = answer_p;
  r.d = answer_d;
  ++s.answered;
  run_general(kind, s, kreq, kphase, v);
}

// The answer path: one step of the incremental search, the next request written here, and
// every other outcome (the root, a failure, the hand-over to the general search) out of
// line.
void finder(Kind kind, morv_int* kreq, morv_int* kphase, const double* vlow, const double* vscale,
            const double* t, const double* p, double* v, const double* pv,
            const morv_cell* esdpdv) noexcept {
  Session& s = kind == Kind::vapour ? g_vapour : g_liquid;
  const morv_int code = *kreq;
  if (code < kBracket || code > kSpinodal) return start(kind, s, kreq, kphase, vlow, vscale, t, p, v);
  const double answer_p = *pv, answer_d = s.pb.deriv ? esdpdv[0].r : kNaN;
  const bool finite = std::isfinite(answer_p) && (!s.pb.deriv || std::isfinite(answer_d));
  if (!s.active || code != s.pending_code || !s.incremental || !finite)
    return answer_general(kind, s, kreq, kphase, v, answer_p, answer_d);
  ++s.used;
  const Point pt{s.fast.vn, answer_p, answer_d};
  const Step st = s.pb.deriv ? answer_branch(s.fast, s.pb, kind, pt) : answer_plain(s.fast, s.pb, pt);
  if (st == Step::request && s.used < (s.pb.deriv ? kFastBudget : kMaxRequests)) {
    s.requests = s.used + 1;
    *v = s.fast.vn;
    *kreq = s.pending_code = s.fast.code;
    return;
  }
  dispatch(kind, s, st, kreq, kphase, v);
}

}  // namespace

void force(Forced f) noexcept { g_forced = f; }
Forced forced() noexcept { return g_forced; }
long searches() noexcept { return g_searches; }
int last_requests() noexcept { return g_last ? g_last->requests : 0; }
int last_answer() noexcept { return g_last ? g_last->answer : 0; }

}  // namespace morv::engine::roots

namespace {

constexpr morv_word kWater{{'H', '2', 'O', ' ', ' ', ' ', ' ', ' '}};

bool is_water(morv_int k) noexcept {
  if (k < 1 || k > KVR_NCOMP[0]) return false;
  const std::int64_t word = KVR_IPOFF4[0] + 3 * (k - 1) + 1;
  if (word < 1 || word > morv::engine::store_capacity()) return false;
  return std::memcmp(KVR_PLEX[word - 1].c, kWater.c, 8) == 0;
}

}  // namespace

extern "C" {

morv_int FENDR_IDXWAT(const morv_int* idx, const morv_int* n) {
  for (morv_int i = 0; i < *n; ++i)
    if (is_water(idx[i])) return idx[i];
  return 0;
}

void FENDR_VPROOT(morv_int* kreq, morv_int* kphase, const double* vlow, const double* vscale,
                  const double* /*vstart*/, const double* t, const double* p, double* v,
                  const double* pv, const morv_cell* esdpdv, const morv_word* /*text*/,
                  const morv_int* /*kdiag*/) {
  morv::engine::roots::finder(morv::engine::roots::Kind::vapour, kreq, kphase, vlow, vscale, t, p,
                              v, pv, esdpdv);
}

void FENDR_LQROOT(morv_int* kreq, morv_int* kphase, const double* vlow, const double* vscale,
                  const double* /*vstart*/, const double* t, const double* p, double* v,
                  const double* pv, const morv_cell* esdpdv, const morv_word* /*text*/,
                  const morv_int* /*kdiag*/) {
  morv::engine::roots::finder(morv::engine::roots::Kind::liquid, kreq, kphase, vlow, vscale, t, p,
                              v, pv, esdpdv);
}

}  // extern "C"
