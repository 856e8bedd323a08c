// DHL0DIP: pure-liquid enthalpy departure from liquid heat-capacity correlations, and the
// method it shares with HL0DIP (hl0dip.cpp).
//
// For each listed component k the liquid enthalpy is
//   HL(T) = H0(k) + integral from TREF(k) to T of Cp_liq dT,   dHL/dT = Cp_liq(T),
// H0 the stored reference-state liquid enthalpy at TREF(k) = TREFHL(k) (missing: the
// reference temperature of FENDR_PPGLOB, real 2; HL0DIP: 298.15 K), less H0SHIFT(k) when
// word 1 of ZORCAL_ZORCAL is 0. The departure is DHL = HL - Hig(T) with the base
// library's ideal-gas enthalpy (ZORCAL_IDLGS1). Cp_liq by the equation code
// c = int(EQNSEL(6,k) + 0.1) (not a number or beyond +-1e9: 0):
//   c <= 0         the ideal gas less the heat of vaporization: DHL = -dHv (ZORCAL_DHVL01)
//   200            the general liquid routine ZORCAL_HGSL00, then less Hig
//   300-399        PPDS2, CPLPDS (ZORCAL_HLDS1); limits CPLPDS(7), min(CPLPDS(8), 0.99 TC)
//   401, 403       IK-CAPE equations 1 and 3, CPLPAR rows 1-12 and 13-19 (ZORCAL_IKCEQ,
//                  ZORCAL_IKCINT); limits rows 11, 12 and 18, 19
//   503, 506       NIST TDE equations, CPLPAR rows 29-36 and 20-28 (ZORCAL_NISTEQ,
//                  ZORCAL_NISTINT); terms rows 34, 26; limits rows 35, 36 and 27, 28
//   402, 404-499, 501, 502, 504, 505, 507-599: no correlation of that number exists; these
//                  codes are treated as c <= 0 (the ideal gas less dHv), without a message
//   any other c    DIPPR, CPLDIP (ZORCAL_HRFLQD), form index 1 for c < 100, else
//                  (c mod 100) + 1; limits CPLDIP(6), CPLDIP(7)
// When some component (of the whole problem here, of the call in HL0DIP) has HLAVAIL
// below the missing-value marker and a code other than c <= 0 and 200, every component
// of the call with HLAVAIL at or above the marker (and c not 200) takes the c <= 0 form.
//
// Outside [Tlo, Thi] the IK-CAPE and NIST heat capacities are continued linearly with the
// value C and slope S of the equation at the violated limit tx: Cp = a + S T, a = C - tx S,
// and the integral gains a (T - tx) + S/2 (T^2 - tx^2), with a warning. When TREF is
// outside the range, the integral is taken through the midpoint Tm of the range: from TREF
// to the violated limit on the linear continuation (no warning), from there through Tm
// by the equation. PPDS2 and DIPPR go through Tm the same way when TREF is outside their
// range; their extrapolation beyond the range at T is the base routines'. A missing limit
// is no limit; with only one limit, the integral passes through that limit instead of Tm.
//
// Parameter checks (once per component, CHKFLG): a missing first coefficient of CPLDIP,
// of CPLPAR row 20 (506) or row 29 (503) is replaced by 190440.0 J/(kmol K) and reported;
// a missing CPLPDS(1) sets EQNSEL(6,k) to 0 (the ideal gas less dHv from then on), and so
// does a missing CPLPAR row 1 (401) or row 13 (403): the component then follows what its
// message announces, the heat-of-vaporization form, rather than a constant heat capacity.
//
// The reference enthalpies are found in the shared store through three blocks: p1 =
// KVR_LOCATI(2), key2 = word 199 of it; p2 = KVR_LOCATI(key2), key3 = word 2; p3 =
// KVR_LOCATI(key3), keyR = word 2, M = word 3 entries, L = word 4 data sets; pR =
// KVR_LOCATR(keyR); entry j = the first whose word 4 + 2j equals word 1 of ZORCAL_SNBOPS
// (else 1); H0(k) = KVR_PLEX(pR + NC L (j-1) + NC (NDS-1) + k - 1), NC = KVR_PPRIV word
// 10; missing when at or above KVR_RGLOB word 1 (or when the position is not in the
// store). Every located block is released at the end of the call (key2, key3, keyR, then
// block 2).
//
// Worked example: n-hexane (DIPPR 100 liquid Cp 172120, -183.78, 0.88734; 177.83-460 K;
// DIPPR 107 ideal gas), H0 at TREF = 298.15 K equal to Hig(298.15) - dHv(298.15) (DIPPR
// 106): DHL(298.15 K) = -31.54 MJ/kmol = -dHv there, DHL(341.87 K) = -29.19 MJ/kmol (the
// heat of vaporization at the normal boiling point: 28.85 kJ/mol, CRC).
// References: DIPPR 801 equation definitions; VDI Heat Atlas, PPDS equations; IK-CAPE
// equations (DECHEMA); NIST ThermoData Engine equations.
#include <cmath>
#include <cstring>

#include "enthalpy/liquid_dip.h"
#include "morvanel/morvanel.h"

namespace morv::enthalpy::dip {
namespace {

using frame::Arg;
using frame::ByComp;
using frame::ByPos;

constexpr double kDefaultFirst = 190440.0;

std::int64_t code_of(double v) noexcept {
  if (!(v > -1.0e9 && v < 1.0e9)) return 0;
  return static_cast<std::int64_t>(v + 0.1);
}

enum class Family { Vaporization, General, Ppds, Ikcape1, Ikcape3, Nist503, Nist506, Undefined, Dippr };

Family family(std::int64_t c) noexcept {
  if (c <= 0) return Family::Vaporization;
  if (c == 200) return Family::General;
  if (c >= 300 && c <= 399) return Family::Ppds;
  if (c == 401) return Family::Ikcape1;
  if (c == 403) return Family::Ikcape3;
  if (c > 401 && c <= 499) return Family::Undefined;
  if (c == 503) return Family::Nist503;
  if (c == 506) return Family::Nist506;
  if (c > 500 && c <= 599) return Family::Undefined;
  return Family::Dippr;
}

// Word pos (1-based) of the store as an integer, a real, or compared with a text word.
bool in_store(std::int64_t pos) noexcept { return pos >= 1; }
std::int64_t plex_int(std::int64_t pos) noexcept {
  if (!in_store(pos)) return 0;
  std::int64_t v;
  std::memcpy(&v, &KVR_PLEX[pos - 1], sizeof v);
  return v;
}

// The located reference-enthalpy blocks of one call.
class Reference {
 public:
  explicit Reference(std::int64_t nds) noexcept {
    const morv_int root = 2;
    const std::int64_t p1 = KVR_LOCATI(&root);
    key2_ = plex_int(p1 + 199);
    const std::int64_t p2 = KVR_LOCATI(&key2_);
    key3_ = plex_int(p2 + 2);
    const std::int64_t p3 = KVR_LOCATI(&key3_);
    keyr_ = plex_int(p3 + 2);
    const std::int64_t m = plex_int(p3 + 3);
    const std::int64_t l = plex_int(p3 + 4);
    const std::int64_t pr = KVR_LOCATR(&keyr_);
    std::int64_t j = 1;
    for (std::int64_t e = 1; e <= m; ++e) {
      const std::int64_t pos = p3 + 4 + 2 * e;
      if (in_store(pos) && std::memcmp(KVR_PLEX[pos - 1].c, ZORCAL_SNBOPS[0].c, 8) == 0) {
        j = e;
        break;
      }
    }
    const std::int64_t nc = frame::int_word(KVR_PPRIV, 10);
    // pR + NC L (j - 1) + NC (NDS - 1) - 1; k is added per component.
    std::int64_t a = 0, b = 0, s = 0;
    ok_ = !__builtin_mul_overflow(nc, l, &a) && !__builtin_mul_overflow(a, j - 1, &a) &&
          !__builtin_sub_overflow(nds, std::int64_t{1}, &s) && !__builtin_mul_overflow(nc, s, &b) &&
          !__builtin_add_overflow(a, b, &a) && !__builtin_add_overflow(a, pr - 1, &base_);
  }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;
  ~Reference() {
    const morv_int root = 2;
    KVR_UNLOCK(&key2_);
    KVR_UNLOCK(&key3_);
    KVR_UNLOCK(&keyr_);
    KVR_UNLOCK(&root);
  }
  // H0 of component k; the store's missing threshold when its position is not in the store.
  double h0(std::int64_t k) const noexcept {
    std::int64_t pos = 0;
    if (!ok_ || __builtin_add_overflow(base_, k, &pos) || !in_store(pos)) return frame::real_word(KVR_RGLOB, 1);
    double v;
    std::memcpy(&v, &KVR_PLEX[pos - 1], sizeof v);
    return v;
  }

 private:
  morv_int key2_ = 0, key3_ = 0, keyr_ = 0;
  std::int64_t base_ = 0;
  bool ok_ = false;
};

// The per-call context.
struct Call {
  const Model& m;
  const Arrays& a;
  double t;
  std::int64_t nds, kdiag;
  morv_int kcalc;
  frame::Calc calc;
  ByComp<double, 8> eqn;
  double missing;

  std::int64_t code(std::int64_t k) const noexcept { return code_of(eqn(k, 6)); }
  const morv_word* id(std::int64_t k) const noexcept { return a.cmpid + 2 * (k - 1); }
  double* cplpar(std::int64_t k, int row) const noexcept { return a.cplpar + (k - 1) * *a.ldcpl + (row - 1); }
  const double* p(int n) const noexcept { return a.pass[n]; }
};

void check(const Call& c, ByPos<const morv_int> idx) noexcept {
  frame::HeaderCounter ikcape, nist, dippr;
  ByComp<double> chk(c.a.chkflg);
  frame::check_unchecked(idx, chk, [&](std::int64_t k) {
    const Arg id = Arg::identifier(c.id(k));
    const Arg nds(c.nds);
    switch (family(c.code(k))) {
      case Family::Ikcape1:
        if (*c.cplpar(k, 1) == c.missing) {
          c.eqn(k, 6) = 0.0;
          ikcape.emit(c.m.msg->ikc1, c.kdiag, {nds, id});
        }
        break;
      case Family::Ikcape3:
        if (*c.cplpar(k, 13) == c.missing) {
          c.eqn(k, 6) = 0.0;
          ikcape.emit(c.m.msg->ikc3, c.kdiag, {nds, id});
        }
        break;
      case Family::Nist506:
        if (*c.cplpar(k, 20) == c.missing) {
          *c.cplpar(k, 20) = kDefaultFirst;
          nist.emit(c.m.msg->nist506, c.kdiag, {nds, id});
        }
        break;
      case Family::Nist503:
        if (*c.cplpar(k, 29) == c.missing) {
          *c.cplpar(k, 29) = kDefaultFirst;
          nist.emit(c.m.msg->nist503, c.kdiag, {nds, id});
        }
        break;
      case Family::Ppds:
        if (c.a.cplpds[8 * (k - 1)] == c.missing) {
          c.eqn(k, 6) = 0.0;
          dippr.emit(c.m.msg->ppds, c.kdiag, {nds, id});
        }
        break;
      case Family::Dippr:
        if (c.a.cpldip[7 * (k - 1)] == c.missing) {
          c.a.cpldip[7 * (k - 1)] = kDefaultFirst;
          dippr.emit(c.m.msg->dippr, c.kdiag, {nds, id});
        }
        break;
      case Family::Vaporization:
      case Family::General:
      case Family::Undefined:
        break;
    }
  });
}

// ------------------------------------------------------------------ base-library calls
struct Pair {
  double v = 0.0, d = 0.0;
};

Pair ideal_gas(const Call& c, std::int64_t k) noexcept {
  const double one = 1.0;
  const morv_int n1 = 1, kk = k, kdiag = c.kdiag, zero = 0;
  double scratch = 0.0;
  Pair r;
  ZORCAL_IDLGS1(&c.t, &one, &n1, &kk, &kdiag, ZORCAL_ZORCAL, &c.kcalc, &zero, &zero, &zero, &zero, &zero, &r.v,
                &scratch, &scratch, &r.d, &scratch, &scratch, &scratch, &scratch, &scratch, &scratch, &scratch,
                &scratch, c.p(24), c.p(25), c.p(26), c.p(27), c.a.h0shift, c.p(28), c.p(29), c.p(30), c.p(31),
                c.a.cmpid, c.a.eqnsel, c.p(32), c.p(33), c.p(34), c.p(35), c.p(36), c.p(37), c.p(38), c.p(39),
                c.p(40), c.p(41), c.p(42), c.p(43), c.a.trefhl, c.p(44), c.p(45), c.a.tc, c.p(19), c.p(46),
                c.p(47), c.p(48), c.p(49), c.p(22), c.p(23), c.p(50), c.p(51), c.p(52), c.p(53), c.p(54),
                c.p(55), c.p(17), c.p(18), c.p(20), c.p(21), c.a.cpldip, c.p(58), c.p(57), c.a.cplpds, c.p(59),
                c.p(60), c.a.cplpar, c.a.ldcpl, c.p(63), c.p(64), c.p(65), c.p(66));
  return r;
}

Pair vaporization(const Call& c, std::int64_t k) noexcept {
  const morv_int n1 = 1, kk = k, nds = c.nds, kdiag = c.kdiag;
  Pair r;
  ZORCAL_DHVL01(&c.t, &n1, &kk, &nds, &kdiag, &c.kcalc, c.p(17), c.p(18), c.a.eqnsel, c.a.tc, c.p(19), c.p(20),
                c.p(21), c.a.cmpid, &r.v, &r.d, c.p(57), c.p(59), c.p(60));
  return r;
}

// ------------------------------------------------------------------ the families
constexpr double kNoLow = -HUGE_VAL, kNoHigh = HUGE_VAL;

double limit(double v, double missing, double none) noexcept { return v == missing ? none : v; }

// Where the integral passes when TREF lies outside [lo, hi] on the side of tr.
double through(double lo, double hi, double tr) noexcept {
  return (lo > kNoLow && hi < kNoHigh) ? 0.5 * (lo + hi) : tr;
}

// Integral I from TREF to T and Cp at T.
struct Integral {
  double i = 0.0, cp = 0.0;
};

// IK-CAPE and NIST: the equation, its limits, and the linear continuation outside them.
struct Equation {
  bool nist;
  morv_int code;  // IK-CAPE: c; NIST: c - 500
  const double* coef;
  morv_int nterms;
  morv_int k;
  double lo, hi;

  Pair e(double t, morv_int kc) const noexcept {
    Pair r;
    if (nist) {
      const morv_int iout = 0;
      morv_int status = 0;
      ZORCAL_NISTEQ(&code, &iout, coef, &t, &t, &nterms, &k, &kc, &r.v, &r.d, &status);
    } else {
      ZORCAL_IKCEQ(&code, coef, &t, &kc, &r.v, &r.d);
    }
    return r;
  }
  double j(double t1, double t2) const noexcept {
    const morv_int kind = 1;
    double r = 0.0;
    if (nist) ZORCAL_NISTINT(&code, coef, &t1, &t2, &nterms, &kind, &r);
    else ZORCAL_IKCINT(&code, coef, &t1, &t2, &kind, &r);
    return r;
  }
};

Integral extrapolated(const Call& c, const Equation& q, double tref, const frame::Message& low,
                      const frame::Message& high, const morv_word* id) noexcept {
  const double t = c.t;
  Integral r;
  double tp = t, x = 0.0, y = 0.0;
  bool t_out = false;
  double tx = 0.0;
  const morv_word delim = frame::delimiter();
  if (t < q.lo) {
    frame::emit(low, c.kdiag, {q.lo, delim, Arg::identifier(id), delim, t});
    tx = q.lo;
    t_out = true;
  } else if (t > q.hi) {
    frame::emit(high, c.kdiag, {q.hi, delim, Arg::identifier(id), delim, t});
    tx = q.hi;
    t_out = true;
  }
  if (t_out) {
    const Pair e = q.e(tx, 3);
    const double a = e.v - tx * e.d;
    if (c.calc.value) x = a * (t - tx) + 0.5 * e.d * (t * t - tx * tx);
    if (c.calc.deriv) r.cp = a + e.d * t;
    tp = tx;
  }
  bool r_out = false;
  double tr = 0.0;
  if (tref < q.lo) {
    tr = q.lo;
    r_out = true;
  } else if (tref > q.hi) {
    tr = q.hi;
    r_out = true;
  }
  if (c.calc.value) {
    if (r_out) {
      const Pair e = q.e(tr, 3);
      y = 0.5 * e.d * (tref * tref - tr * tr) + (e.v - tr * e.d) * (tref - tr);
      const double tm = through(q.lo, q.hi, tr);
      r.i = q.j(tp, tm) - q.j(tr, tm) + x - y;
    } else {
      r.i = x + q.j(tp, tref);
    }
  }
  if (c.calc.deriv && !t_out) r.cp = q.e(t, 1).v;
  return r;
}

Integral ppds(const Call& c, std::int64_t k, std::int64_t code, double tref) noexcept {
  const double* coef = c.a.cplpds + 8 * (k - 1);
  const double* tc = c.a.tc + (k - 1);
  const double lo = limit(coef[6], c.missing, kNoLow);
  double hi = limit(coef[7], c.missing, kNoHigh);
  if (*tc != c.missing) hi = std::fmin(hi, 0.99 * *tc);
  const morv_int kk = k, ieqn = code, kdiag = c.kdiag, one = 1;
  Integral r;
  if (tref < lo || tref > hi) {
    const double tm = through(lo, hi, tref < lo ? lo : hi);
    double i1 = 0.0, i2 = 0.0, unused = 0.0;
    ZORCAL_HLDS1(&c.t, &tm, &kk, coef, tc, c.id(k), &ieqn, &c.kcalc, &kdiag, &i1, &r.cp);
    if (c.calc.value) {
      ZORCAL_HLDS1(&tm, &tref, &kk, coef, tc, c.id(k), &ieqn, &one, &kdiag, &i2, &unused);
      r.i = i1 + i2;
    }
  } else {
    ZORCAL_HLDS1(&c.t, &tref, &kk, coef, tc, c.id(k), &ieqn, &c.kcalc, &kdiag, &r.i, &r.cp);
  }
  return r;
}

Integral dippr(const Call& c, std::int64_t k, std::int64_t code, double tref) noexcept {
  const double* coef = c.a.cpldip + 7 * (k - 1);
  const double* tc = c.a.tc + (k - 1);
  const double lo = limit(coef[5], c.missing, kNoLow);
  const double hi = limit(coef[6], c.missing, kNoHigh);
  const morv_int kk = k, ieqn = code, kdiag = c.kdiag, form = code < 100 ? 1 : code % 100 + 1;
  const morv_logical lval = frame::logical(c.calc.value), lder = frame::logical(c.calc.deriv),
                     no = frame::kFalse;
  Integral r;
  if (tref < lo || tref > hi) {
    const double tm = through(lo, hi, tref < lo ? lo : hi);
    double i1 = 0.0, i2 = 0.0, unused = 0.0;
    ZORCAL_HRFLQD(&c.t, &tm, &kk, coef, &form, &ieqn, &lval, &lder, &kdiag, tc, c.id(k), &i1, &r.cp);
    if (c.calc.value) {
      ZORCAL_HRFLQD(&tm, &tref, &kk, coef, &form, &ieqn, &lval, &no, &kdiag, tc, c.id(k), &i2, &unused);
      r.i = i1 + i2;
    }
  } else {
    ZORCAL_HRFLQD(&c.t, &tref, &kk, coef, &form, &ieqn, &lval, &lder, &kdiag, tc, c.id(k), &r.i, &r.cp);
  }
  return r;
}

Integral heat_capacity(const Call& c, std::int64_t k, std::int64_t code, Family f, double tref) noexcept {
  const Messages& msg = *c.m.msg;
  switch (f) {
    case Family::Ppds:
      return ppds(c, k, code, tref);
    case Family::Ikcape1:
    case Family::Ikcape3: {
      const int first = f == Family::Ikcape1 ? 1 : 13, low = f == Family::Ikcape1 ? 11 : 18;
      const Equation q{false, code, c.cplpar(k, first), 0, k, limit(*c.cplpar(k, low), c.missing, kNoLow),
                       limit(*c.cplpar(k, low + 1), c.missing, kNoHigh)};
      return extrapolated(c, q, tref, msg.ikc_low, msg.ikc_high, c.id(k));
    }
    case Family::Nist503:
    case Family::Nist506: {
      const int first = f == Family::Nist506 ? 20 : 29, terms = f == Family::Nist506 ? 26 : 34;
      const Equation q{true, code - 500, c.cplpar(k, first), code_of(*c.cplpar(k, terms)), k,
                       limit(*c.cplpar(k, terms + 1), c.missing, kNoLow),
                       limit(*c.cplpar(k, terms + 2), c.missing, kNoHigh)};
      return extrapolated(c, q, tref, msg.nist_low, msg.nist_high, c.id(k));
    }
    default:
      return dippr(c, k, code, tref);
  }
}

}  // namespace

void compute(const Model& m, double t, ByPos<const morv_int> idx, std::int64_t nds, std::int64_t kdiag,
             std::int64_t kcalc, ByPos<double> out, ByPos<double> dout, const Arrays& a) noexcept {
  const Call c{m, a, t, nds, kdiag, kcalc, frame::calc_flags(kcalc), ByComp<double, 8>(a.eqnsel),
               frame::missing_marker()};
  ByComp<const double> hlavail(a.hlavail);

  // 1. Is a reference liquid enthalpy available for some component on a correlation?
  bool anyref = false;
  auto refers = [&](std::int64_t k) {
    const std::int64_t code = c.code(k);
    return hlavail(k) < c.missing && code > 0 && code != 200;
  };
  if (m.anyref_whole_problem) {
    const std::int64_t nc = frame::int_word(KVR_PPRIV, 10);
    for (std::int64_t k = 1; k <= nc && !anyref; ++k) anyref = refers(k);
  } else {
    for (std::size_t pos = 1; pos <= idx.size() && !anyref; ++pos) anyref = refers(idx(static_cast<std::int64_t>(pos)));
  }

  // 2. Parameters of the components not yet checked.
  check(c, idx);

  // 3. The stored reference enthalpies (located at every call; released on return).
  const Reference ref(nds);

  // 4. Per component.
  const double store_missing = frame::real_word(KVR_RGLOB, 1);
  const bool shifted = frame::int_word(ZORCAL_ZORCAL, 1) == 0;
  for (std::size_t pos = 1; pos <= idx.size(); ++pos) {
    const auto i = static_cast<std::int64_t>(pos);
    const std::int64_t k = idx(i);
    const std::int64_t code = c.code(k);
    const Family f = family(code);

    if (f == Family::Vaporization || f == Family::Undefined || (anyref && f != Family::General && hlavail(k) >= c.missing)) {
      if (m.departure) {
        const Pair hv = vaporization(c, k);
        if (c.calc.value) out(i) = -hv.v;
        if (c.calc.deriv) dout(i) = -hv.d;
      } else {
        const Pair ig = ideal_gas(c, k);
        const Pair hv = vaporization(c, k);
        if (c.calc.value) out(i) = ig.v - hv.v;
        if (c.calc.deriv) dout(i) = ig.d - hv.d;
      }
      continue;
    }

    if (f == Family::General) {
      const morv_int n1 = 1, kk = k, kd = kdiag, kprop = 1;
      double v = 0.0, d = 0.0, unused = 0.0;
      double* pv = m.departure ? &out(i) : &v;
      double* pd = m.departure ? &dout(i) : &d;
      ZORCAL_HGSL00(&t, &n1, &kk, &kd, &c.kcalc, &kprop, c.p(22), c.p(23), pv, pd, &unused);
      if (m.departure) {
        const Pair ig = ideal_gas(c, k);
        if (c.calc.value) out(i) -= ig.v;
        if (c.calc.deriv) dout(i) -= ig.d;
      } else {
        if (c.calc.value) out(i) = v;
        if (c.calc.deriv) dout(i) = d;
      }
      continue;
    }

    double tref = a.trefhl[k - 1];
    if (tref >= c.missing) tref = m.tref_default > 0.0 ? m.tref_default : frame::real_word(FENDR_PPGLOB, 2);
    double h0 = ref.h0(k);
    if (h0 >= store_missing) {
      const bool is_ppds = f == Family::Ppds;
      frame::emit(is_ppds ? m.msg->no_h0_ppds : m.msg->no_h0_other, kdiag,
                  {is_ppds ? code - 300 : code, Arg::identifier(c.id(k))});
      continue;
    }
    if (shifted) h0 -= a.h0shift[k - 1];

    const Integral r = heat_capacity(c, k, code, f, tref);
    if (c.calc.value) out(i) = h0 + r.i;
    if (c.calc.deriv) dout(i) = r.cp;
    if (m.departure) {
      const Pair ig = ideal_gas(c, k);
      if (c.calc.value) out(i) -= ig.v;
      if (c.calc.deriv) dout(i) -= ig.d;
    }
  }
}

namespace {

using frame::Gate;
using frame::Kind;
using frame::Message;

constexpr frame::Item kHeader[] = {x(6), lit("LIQUID ENTHALPY MODEL DHL0DIP HAS MISSING PARAMETERS:"), nl()};
constexpr frame::Item kIkcLow[] = {
    x(6), lit("LIQUID ENTHALPY DEPARTURE MODEL DHL0DIP LOWER TEMPERATURE(="), f(7, 2), lit(" K)"), nl(),
    x(6), lit("VIOLATED FOR COMPONENT "), a(1), ident(), a(1), lit("TEMP="), f(7, 2), lit(" K; LINEAR EXTRAPOLATION"),
    nl(), x(6), lit("PERFORMED")};
constexpr frame::Item kIkcHigh[] = {
    x(6), lit("LIQUID ENTHALPY DEPARTURE MODEL DHL0DIP UPPER TEMPERATURE(="), f(7, 2), lit(" K)"), nl(),
    x(6), lit("VIOLATED FOR COMPONENT "), a(1), ident(), a(1), lit("TEMP="), f(7, 2), lit(" K; LINEAR EXTRAPOLATION"),
    nl(), x(6), lit("PERFORMED")};

constexpr frame::Tag kTag = frame::tag("DHL0", "04");
constexpr Messages kMessages{
    {kTag, 1, 1, Gate::Ask, Kind::Missing, kMissCpldip, kHeader},
    {kTag, 1, 2, Gate::Ask, Kind::Missing, kMissCplpds, kHeader},
    {kTag, 1, 3, Gate::Ask, Kind::Missing, kMissCplpo, kHeader},
    {kTag, 1, 4, Gate::Ask, Kind::Missing, kMissCplikc, kHeader},
    {kTag, 1, 9, Gate::Ask, Kind::Missing, kMissCpltdecs, kHeaderNist},
    {kTag, 1, 10, Gate::Ask, Kind::Missing, kMissCpltdecs, kHeaderNist},
    {kTag, 1, 13, Gate::Ask, Kind::Missing, kNoH0Ppds},
    {kTag, 1, 13, Gate::Ask, Kind::Missing, kNoH0Other},
    {kTag, 5, 6, Gate::Ask, Kind::Other, kIkcLow},
    {kTag, 5, 7, Gate::Ask, Kind::Other, kIkcHigh},
    {kTag, 5, 11, Gate::Ask, Kind::Other, kNistLow},
    {kTag, 5, 12, Gate::Ask, Kind::Other, kNistHigh},
};
constexpr Model kModel{true, true, 0.0, &kMessages};

}  // namespace
}  // namespace morv::enthalpy::dip

extern "C" {

MORV_API void MORV_DHL004(
    const double* T, const morv_int* N, const morv_int IDX[], const morv_int* NDS, const morv_int* KDIAG,
    const morv_int* KCALC, double DHL[], double DDHL[], double CPLDIP[], double EQNSEL[], const morv_word CMPID[],
    const double H0SHIFT[], const double TREFHL[], const double HLAVAIL[], double CHKFLG[], const double TC[],
    const double DHVLWT[], const double DHVLDP[], const double TB[], const double DHVLB[], const double PC[],
    const double PAR22[], const double PAR23[], const double CPIG[], const double CPIGDP[], const double DHFORM[],
    const double PAR27[], const double PAR28[], const double PAR29[], const double PAR30[], const double PAR31[],
    const double PAR32[], const double PAR33[], const double PAR34[], const double PAR35[], const double PAR36[],
    const double PAR37[], const double PAR38[], const double PAR39[], const double PAR40[], const double PAR41[],
    const double PAR42[], const double PAR43[], const double PAR44[], const double PAR45[], const double PAR46[],
    const double PAR47[], const double PAR48[], const double PAR49[], const double PAR50[], const double PAR51[],
    const double PAR52[], const double PAR53[], const double PAR54[], const double PAR55[], const double CPLPDS[],
    const double PAR57[], const double PAR58[], const double PAR59[], const double PAR60[], double CPLPAR[],
    const morv_int* LDCPL, const double PAR63[], const double PAR64[], const double PAR65[],
    const double PAR66[]) {
  namespace dip = morv::enthalpy::dip;
  const double* pass[] = {DHVLWT, DHVLDP, TB,     DHVLB,  PC,     PAR22,  PAR23,  CPIG,   CPIGDP, DHFORM,
                          PAR27,  PAR28,  PAR29,  PAR30,  PAR31,  PAR32,  PAR33,  PAR34,  PAR35,  PAR36,
                          PAR37,  PAR38,  PAR39,  PAR40,  PAR41,  PAR42,  PAR43,  PAR44,  PAR45,  PAR46,
                          PAR47,  PAR48,  PAR49,  PAR50,  PAR51,  PAR52,  PAR53,  PAR54,  PAR55,  CPLPDS,
                          PAR57,  PAR58,  PAR59,  PAR60,  CPLPAR, nullptr, PAR63, PAR64,  PAR65,  PAR66};
  const dip::Arrays a = dip::arrays(CPLDIP, EQNSEL, CMPID, H0SHIFT, TREFHL, HLAVAIL, CHKFLG, TC, CPLPDS, CPLPAR,
                                    LDCPL, pass);
  const morv_int n = *N;
  dip::compute(dip::kModel, *T, morv::frame::ByPos<const morv_int>(IDX, n), *NDS, *KDIAG, *KCALC,
               morv::frame::ByPos<double>(DHL, n), morv::frame::ByPos<double>(DDHL, n), a);
}

}  // extern "C"
