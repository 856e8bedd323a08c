// Lee-Kesler enthalpy, entropy and Gibbs-energy departures of a vapour or liquid mixture
// (MORV_ESKLK, "KORVA LEE-KESLER MODEL"), with water-rich mixtures blended into the steam
// tables.
//
// Mixture pseudo-critical point (components with x > 1e-7; a negative acentric factor
// enters its Zc but not omega_m):
//   Zc_i = 0.2905 - 0.085 w_i,  c_i = (8314 Tc_i Zc_i / Pc_i)^(1/3)
//   Vcm = sum_i sum_j x_i x_j (c_i + c_j)^3 / 8,  Tcm = sum_i sum_j x_i x_j (c_i + c_j)^3
//   sqrt(Tc_i Tc_j) / 8 / Vcm,  Zcm = 0.2905 - 0.085 w_m,  Pcm = 8314 Zcm Tcm / Vcm,
//   and the scale volume Vs = Vcm/Zcm. w_m = sum x_i w_i over w_i > 0.
// Each fluid (lee_kesler.h) is solved at Tr = max(0.15, T/Tcm), Pr = P/Pcm for the root of
// the phase asked, through the volume root finders of the utility library (the caller side
// of their reverse-communication protocol), or by damped Newton steps when they fail.
// Departures, with w = w_m/0.3978 and R' = 8.30926512 kJ/(kmol K):
//   H = (h0 + (hr - h0) w) Tcm R'                          kJ/kmol
//   S = (s0 - ln(P/1000) + (sr - s0) w) R'                 kJ/(kmol K), P in Pa
//   Cp = (cp0 + (cpr - cp0) w) R'
// so S is the entropy relative to the ideal gas at 1 kPa. Below Tr = 0.15 the departures
// are extrapolated from 0.15 Tcm: H + (T - 0.15 Tcm) Cp, S + Cp ln(T/(0.15 Tcm)).
// Water (the component found by FENDR_IDXWAT) with mole fraction xw above 0.9: its steam-
// table enthalpy Hw and entropy Sw (ZORCAL_ES15) are blended in with the weight 1 - f,
// f = 3t^2 - 2t^3, t = (0.9999 - xw)/0.0999, the Lee-Kesler part being evaluated with the
// water fraction held at 0.9 and the other fractions scaled to 0.1; from xw = 0.9999 on,
// the steam tables alone. Returned, in J/kmol and J/(kmol K):
//   HDEP = 1000 (f H + (1 - f) Hw),  SDEP = 1000 (f S + (1 - f) Sw + 8.3143196 ln(Pref/1000))
//   GDEP = HDEP - T SDEP
// with Pref real 1 of FENDR_PPGLOB: HDEP is H - H_ig(T), SDEP is S - S_ig(T, Pref).
//
// Details and edge cases:
//   - The reduced state below Tr = 0.15 is that of 0.15 Tcm also in RT = 8314.33 T (the
//     volume search) and in the temperature handed to the root finders, so that the root
//     finder path and the Newton fall-back solve the same equation Pr Vr/Tr = Z.
//   - A missing acentric factor (the missing-value marker; no default is written) counts
//     as 0 in the mixing rules.
//   - T or P not positive or not finite: nothing is computed; the requested outputs are 0.
//   - No usable pseudo-critical point (no component above 1e-7, or Vcm, Tcm, Pcm, Zcm not
//     positive and finite): the Lee-Kesler part is the ideal gas (H = 0, S = -R' ln(P/1000)).
//   - 0.9 < xw < 0.9999 with all other fractions zero: they stay zero.
//   - KPHASE other than 1 and 2: the vapour root finder's first proposed volume (after
//     one evaluation) is taken; when it fails at once, the Newton fall-back from 0.05.
//   - The dialogue with a root finder ends after kMaxDialogue requests (then the fall-back).
//   - The root-finder path takes Z = P V/(8314.33 T), the Newton fall-back Z = Pr Vr/Tr with
//     Vr scaled by 8314: the two differ by the ratio of these constants, 4e-5 in Z.
// Steam tables: ZORCAL_ES15(T, Pw, KDIAG, KPHASE, 0, 0, 0, 1, 1, 0, 0, XWORK, Hw, Sw,
// scratch, scratch, XWORK, four scratch, KES15, 0), its 23 arguments; Pw = P xw (at least
// 101325 Pa below 275 K) for the vapour, else P but at least the saturation pressure up to
// 647.3 K. Hw/1000 and (Sw - ln(Pref) R)/1000, R real 3 of FENDR_PPGLOB, are blended.
// Reference: B. I. Lee, M. G. Kesler, AIChE J. 21 (1975) 510; mixing rules of U. Ploecker,
// H. Knapp, J. M. Prausnitz, Ind. Eng. Chem. Process Des. Dev. 17 (1978) 324 (without
// interaction parameters).
#include "leekesler/lee_kesler.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "frame/routine_frame.h"
#include "morvanel/morvanel.h"

namespace morv::leekesler {

// ---------------------------------------------------------------------------------------
// One fluid
// ---------------------------------------------------------------------------------------
namespace {

constexpr double kSmallVr = 0.05;  // below it the exponential terms are left out
constexpr double kMaxExpArg = 700.0;

struct Virial {
  double B, C, D;
};
Virial virial(const Fluid& f, double tr) noexcept {
  const double t2 = tr * tr, t3 = t2 * tr;
  return {f.b1 - f.b2 / tr - f.b3 / t2 - f.b4 / t3, f.c1 - f.c2 / tr + f.c3 / t3, f.d1 + f.d2 / tr};
}

// exp(-gamma/Vr^2); 0 where it underflows (or is dropped).
double exp_term(const Fluid& f, double vr, bool drop_small) noexcept {
  const double g = f.gamma / (vr * vr);
  if ((drop_small && vr < kSmallVr) || !(g < kMaxExpArg)) return 0.0;
  return std::exp(-g);
}

// The bracket of the isothermal slope: -(Vr^2/Tr) (dPr/dVr) at constant Tr.
double slope_bracket(const Fluid& f, const Virial& v, double tr, double vr, double e) noexcept {
  const double g = f.gamma / (vr * vr);
  const double vr2 = vr * vr, vr5 = vr2 * vr2 * vr;
  return 1.0 + 2.0 * v.B / vr + 3.0 * v.C / vr2 + 6.0 * v.D / vr5 +
         (3.0 * f.beta + g * (5.0 - 2.0 * (f.beta + g))) * f.c4 * e / (tr * tr * tr * vr2);
}

// Z (the exponential term kept) and the slope bracket at one volume, for the root
// finders' requests: one exponential, the virial coefficients computed by the caller.
struct ZAndBracket {
  double z, bracket;
};
// At one volume given as its reciprocal iv = 1/Vr, with c4/Tr^3 precomputed: the powers
// of 1/Vr by multiplication, no division.
ZAndBracket z_and_bracket_inverse(const Fluid& f, const Virial& v, double c4_t3, double iv) noexcept {
  const double iv2 = iv * iv, iv5 = iv2 * iv2 * iv;
  const double g = f.gamma * iv2;
  const double k = g < kMaxExpArg ? c4_t3 * iv2 * std::exp(-g) : 0.0;
  const double z = 1.0 + v.B * iv + v.C * iv2 + v.D * iv5 + k * (f.beta + g);
  const double bracket = 1.0 + 2.0 * v.B * iv + 3.0 * v.C * iv2 + 6.0 * v.D * iv5 +
                         (3.0 * f.beta + g * (5.0 - 2.0 * (f.beta + g))) * k;
  return {z, bracket};
}

}  // namespace

Compressibility compressibility(const Fluid& f, double tr, double vr, bool drop_small) noexcept {
  const Virial v = virial(f, tr);
  const double e = exp_term(f, vr, drop_small);
  const double vr2 = vr * vr, vr3 = vr2 * vr, vr5 = vr3 * vr2;
  const double g = f.gamma / vr2, t3 = tr * tr * tr;
  const double z = 1.0 + v.B / vr + v.C / vr2 + v.D / vr5 + f.c4 / (t3 * vr2) * (f.beta + g) * e;
  // d/dVr of c4/Tr^3 (beta/Vr^2 + gamma/Vr^4) e, with de/dVr = 2 gamma e/Vr^3.
  const double dexp = f.c4 / t3 * e / vr3 * (-2.0 * f.beta - 4.0 * g + 2.0 * g * (f.beta + g));
  const double dz = -v.B / vr2 - 2.0 * v.C / vr3 - 5.0 * v.D / (vr5 * vr) + dexp;
  return {z, dz};
}

double reduced_slope(const Fluid& f, double tr, double vr) noexcept {
  return -(tr / (vr * vr)) * slope_bracket(f, virial(f, tr), tr, vr, exp_term(f, vr, false));
}

namespace {

// The departures with the virial coefficients given (the routine computes them once per
// fluid for the volume search and the departures). Powers of 1/Tr and 1/Vr, each division
// made once; the exponential left out below Vr = 0.05.
Departures departures_at(const Fluid& f, const Virial& v, double tr, double vr, double z, double xf,
                         bool with_cp) noexcept {
  const double it = 1.0 / tr, iv = 1.0 / vr;
  const double it2 = it * it, it3 = it2 * it, iv2 = iv * iv, iv5 = iv2 * iv2 * iv;
  const double g = f.gamma * iv2;
  const double e = vr < kSmallVr || !(g < kMaxExpArg) ? 0.0 : std::exp(-g);
  const double c4e = f.c4 * it3 * e;  // c4 e/Tr^3
  const double E = f.c4 * it3 * (0.5 / f.gamma) * (f.beta + 1.0 - (f.beta + 1.0 + g) * e);
  const double h = tr * (z - 1.0 - (f.b2 + 2.0 * f.b3 * it + 3.0 * f.b4 * it2) * it * iv -
                         (f.c2 - 3.0 * f.c3 * it2) * 0.5 * it * iv2 + f.d2 * 0.2 * it * iv5 + 3.0 * E);
  const double bt = f.b1 + f.b3 * it2 + 2.0 * f.b4 * it3;
  const double ct = f.c1 - 2.0 * f.c3 * it3;
  const double zf = std::isnan(xf) || std::isgreater(z, xf) ? z : xf;  // fmax(xf, z)
  const double s = std::log(zf) - bt * iv - ct * 0.5 * iv2 - f.d1 * 0.2 * iv5 + 2.0 * E;
  // (dPr/dVr) at constant Tr = -(Tr/Vr^2) times the slope bracket; with the heat capacity
  // also (dPr/dTr) at constant Vr.
  const double bracket = 1.0 + 2.0 * v.B * iv + 3.0 * v.C * iv2 + 6.0 * v.D * iv5 +
                         (3.0 * f.beta + g * (5.0 - 2.0 * (f.beta + g))) * c4e * iv2;
  const double gs = -(tr * iv2) * bracket;
  double cp = 0.0;
  if (with_cp) {
    const double a = (1.0 + bt * iv + ct * iv2 + f.d1 * iv5 - 2.0 * (f.beta + g) * c4e * iv2) * iv;
    cp = 2.0 * (f.b3 + 3.0 * f.b4 * it) * it2 * iv - 3.0 * f.c3 * it3 * iv2 - 6.0 * E - 1.0 - tr * a * a / gs;
  }
  return {h, s, cp, gs};
}

}  // namespace

Departures departures(const Fluid& f, double tr, double vr, double z, double xf, bool with_cp) noexcept {
  return departures_at(f, virial(f, tr), tr, vr, z, xf, with_cp);
}

double newton_volume(const Fluid& f, double tr, double pr, bool vapour) noexcept {
  const auto residual = [&](double vr, double* slope) {
    const Compressibility c = compressibility(f, tr, vr, true);
    if (slope) *slope = -pr / tr + c.dz;
    return -pr * vr / tr + c.z;
  };
  double vr = vapour ? 10.0 * tr / pr : 0.05;
  for (int it = 0; it < 50; ++it) {
    double slope = 0.0;
    const double r = residual(vr, &slope);
    if (r * r <= 1e-9) break;
    double step = -r / slope;
    if (!std::isfinite(step)) step = (r > 0.0 ? 0.5 : -0.5) * vr;
    if (std::fabs(step) > 0.5 * vr) step = std::copysign(0.5 * vr, step);
    double next = std::fmax(1e-4, vr + step);
    for (int half = 0; half < 50 && !(std::fabs(residual(next, nullptr)) < std::fabs(r)); ++half) {
      step *= 0.5;
      next = std::fmax(1e-4, vr + step);
    }
    const double moved = next - vr;
    vr = next;
    if (std::fabs(moved / vr) <= 1e-5) break;
  }
  return vr;
}

// ---------------------------------------------------------------------------------------
// The mixture routine
// ---------------------------------------------------------------------------------------
namespace {

using namespace frame::layout;
using frame::Arg;
using frame::Gate;
using frame::Item;
using frame::Kind;
using frame::Message;

struct Defaults {
  double Tc_K = 507.4;
  double Pc_Pa = 2968820.0;
};
constexpr Defaults kDefaults{};

struct Constants {
  double r_mix = 8314.0;         // gas constant of the mixing rules, J/(kmol K)
  double r_eos = 8314.33;        // gas constant of RT in the volume search
  double r_dep = 8.30926512;     // gas constant of the departures, kJ/(kmol K)
  double r_ref = 8.314319610595703;  // gas constant of the reference-pressure term
  double x_min = 1e-7;           // smallest mole fraction in the mixing rules
  double tr_min = 0.15;          // lowest reduced temperature evaluated
  double xw_blend = 0.9;         // water fraction where the steam-table blend starts
  double xw_pure = 0.9999;       // water fraction from which the steam tables alone count
  double xw_rest = 0.09999999999999998;  // total of the other fractions within the blend
  double blend_width = 0.09989999999999999;
  double pw_min = 101325.0;      // least water vapour pressure below 275 K, Pa
  double t_pw_min = 275.0;
  double t_sat_max = 647.3;      // liquid water at least at saturation up to here, K
};
constexpr Constants kC{};

constexpr int kMaxDialogue = 400;

constexpr frame::Tag kTag = frame::tag("ESKL", "K");
constexpr Item kHeader[] = {x(6), lit("KORVA LEE-KESLER MODEL HAS MISSING PARAMETERS:"), nl()};
constexpr Item kMissTc[] = {x(6), lit("TCLK AND ITS DEFAULT TC (DATA SET "), i(3),
                            lit(") MISSING FOR COMPONENT "), ident()};
constexpr Item kMissPc[] = {x(6), lit("PCLK AND ITS DEFAULT PC (DATA SET "), i(3),
                            lit(") MISSING FOR COMPONENT "), ident()};
constexpr Item kMissOmega[] = {x(6), lit("OMGLK AND ITS DEFAULT OMEGA (DATA SET "), i(3),
                               lit(") MISSING FOR COMPONENT "), ident()};
constexpr Message kMsgTc{kTag, 1, 1, Gate::Ask, Kind::Missing, kMissTc, kHeader};
constexpr Message kMsgPc{kTag, 1, 2, Gate::Ask, Kind::Missing, kMissPc, kHeader};
constexpr Message kMsgOmega{kTag, 1, 3, Gate::Ask, Kind::Missing, kMissOmega, kHeader};

// The name the root finders receive: the tag twice.
constexpr morv_word kFinderText[4] = {frame::word("ESKL"), frame::word("K"), frame::word("ESKL"),
                                      frame::word("K")};

struct Params {
  frame::ByComp<double> tc, pc;
  frame::ByComp<const double> omega;
  frame::ByComp<double> chk;
  frame::ByComp<const morv_word, 2> id;
};

void check(frame::ByPos<const morv_int> idx, std::int64_t kdiag, std::int64_t nds,
           const Params& p) noexcept {
  const double missing = frame::missing_marker();
  frame::HeaderCounter header;
  frame::check_unchecked(idx, p.chk, [&](std::int64_t k) {
    const Arg id = Arg::identifier(p.id.column(k));
    header.substitute(p.tc(k), kDefaults.Tc_K, kMsgTc, kdiag, nds, id, missing);
    header.substitute(p.pc(k), kDefaults.Pc_Pa, kMsgPc, kdiag, nds, id, missing);
    if (p.omega(k) == missing) header.emit(kMsgOmega, kdiag, {nds, id});
  });
}

double real1(const morv_cell* rec, int n) noexcept { return frame::real_word(rec, n); }
void set_real1(morv_cell* rec, double v) noexcept { std::memcpy(&rec[0], &v, sizeof v); }

struct Pseudo {
  double tc, pc, vs, omega;
  bool usable;
};

// Mixing rules over the fractions used (xw(1..n)); c_i are stored in xw(n+1..2n).
Pseudo mix(frame::ByPos<double> xw, std::int64_t n, frame::ByPos<const morv_int> idx,
           const Params& p) noexcept {
  const double missing = frame::missing_marker();
  // The double sums are symmetric in i and j: each pair once, twice weighted. The square
  // roots of the critical temperatures are taken once each (sqrt(Tci Tcj) as their
  // product) for mixtures of up to kRootBuffer components, pair by pair beyond.
  constexpr std::int64_t kRootBuffer = 64;
  double root_tc[kRootBuffer];
  const bool buffered = n <= kRootBuffer;
  bool all_used = true;  // then the inner sum needs no test
  double wm = 0.0;
  for (std::int64_t i = 1; i <= n; ++i) {
    if (!(xw(i) > kC.x_min)) {
      all_used = false;
      continue;
    }
    const std::int64_t k = idx(i);
    const double w = p.omega(k) == missing ? 0.0 : p.omega(k);
    if (w > 0.0) wm += xw(i) * w;
    xw(n + i) = std::cbrt(kC.r_mix * p.tc(k) * (0.2905 - 0.085 * w) / p.pc(k));
    if (buffered) root_tc[i - 1] = std::sqrt(p.tc(k));
  }
  double vcm = 0.0, tvm = 0.0;
  for (std::int64_t i = 1; i <= n; ++i) {
    if (!(xw(i) > kC.x_min)) continue;
    const double tci = p.tc(idx(i)), ci = xw(n + i);
    double vi = 0.0, ti = 0.0;
    if (buffered) {
      // sum of term sqrt(Tcj), times sqrt(Tci) once
      const auto row = [&](auto tested) {
        for (std::int64_t j = 1; j < i; ++j) {
          if constexpr (decltype(tested)::value)
            if (!(xw(j) > kC.x_min)) continue;
          const double s = ci + xw(n + j);
          const double term = xw(j) * s * s * s;
          vi += term;
          ti += term * root_tc[j - 1];
        }
      };
      if (all_used)
        row(std::false_type{});
      else
        row(std::true_type{});
      ti *= root_tc[i - 1];
    } else {
      for (std::int64_t j = 1; j < i; ++j) {
        if (!(xw(j) > kC.x_min)) continue;
        const double s = ci + xw(n + j);
        const double term = xw(j) * s * s * s;
        vi += term;
        ti += term * std::sqrt(tci * p.tc(idx(j)));
      }
    }
    const double self = xw(i) * xw(i) * ci * ci * ci;  // 0.125 (2c)^3 = c^3
    vcm += 0.25 * xw(i) * vi + self;
    tvm += 0.25 * xw(i) * ti + self * tci;
  }
  Pseudo m{0.0, 0.0, 0.0, wm, false};
  const double zcm = 0.2905 - 0.085 * wm;
  if (vcm > 0.0) {
    m.tc = tvm / vcm;
    m.pc = kC.r_mix * zcm * m.tc / vcm;
    m.vs = vcm / zcm;
  }
  m.usable = std::isfinite(vcm) && vcm > 0.0 && std::isfinite(m.tc) && m.tc > 0.0 &&
             std::isfinite(m.pc) && m.pc > 0.0 && zcm > 0.0;
  return m;
}

struct FluidRoot {
  double vr, z;
};

// Reduced volume of one fluid: the root finder's, or the Newton fall-back's.
FluidRoot solve_fluid(const Fluid& f, const Virial& vir, const Pseudo& m, double tr, double pr, double t,
                      double t_eos, double p, std::int64_t n, std::int64_t kphase, std::int64_t kdiag) noexcept {
  const double missing = frame::missing_marker();
  const double rt = kC.r_eos * t_eos;
  const double vk = f.zc * m.vs;
  const double vlow = 0.25 * vk;
  const double vstart = (kphase == 2 ? 1.2 : 0.25) * vk;
  morv_int kreq = 4;
  morv_int kph = t > m.tc ? 2 : 1;
  double v = missing, pv = missing;
  set_real1(ZORCAL_ESDPDV, missing);
  if (n == 1) {
    if (kphase == 2) FENDR_ESROOT[0].i = frame::kTrue;
    if (kphase == 1) FENDR_ESROOT[1].i = frame::kTrue;
  }
  const morv_int kd = kdiag;
  const bool regular = kphase == 1 || kphase == 2;
  const double c4_t3 = f.c4 / (tr * tr * tr);
  for (int round = 0; round < kMaxDialogue; ++round) {
    if (kphase == 2) {
      FENDR_LQROOT(&kreq, &kph, &vlow, &vk, &vstart, &t_eos, &p, &v, &pv, ZORCAL_ESDPDV, kFinderText, &kd);
    } else {
      FENDR_VPROOT(&kreq, &kph, &vlow, &vk, &vstart, &t_eos, &p, &v, &pv, ZORCAL_ESDPDV, kFinderText, &kd);
    }
    if (kreq >= 1 && kreq <= 3) {
      if (!(v > 0.0) || !std::isfinite(v)) break;
      // Three independent divisions: 1/Vr, RT/V and RT/V^2.
      const double iv = m.vs / v, rt_v = rt / v, rt_v2 = rt / (v * v);
      const ZAndBracket zb = z_and_bracket_inverse(f, vir, c4_t3, iv);
      pv = zb.z * rt_v;
      // dP/dV = -(bracket) RT/V^2, the bracket being -(Vr^2/Tr) dPr/dVr.
      if (kph != 2) set_real1(ZORCAL_ESDPDV, -zb.bracket * rt_v2);
      if (!regular) return {v / m.vs, p * v / rt};
      continue;
    }
    if (kreq == 4 && kph != 6 && v > 0.0 && std::isfinite(v)) return {v / m.vs, p * v / rt};
    break;
  }
  const double vr = newton_volume(f, tr, pr, kphase == 1);
  return {vr, vr * pr / tr};
}

struct LkPart {
  double h, s;  // kJ/kmol; kJ/(kmol K) relative to the ideal gas at 1 kPa
};

LkPart lee_kesler(double t, double p, const Pseudo& m, std::int64_t n, std::int64_t kphase,
                  std::int64_t kdiag) noexcept {
  const double xf = real1(ZORCAL_XFLSHZ, 8);
  const double ln_p = std::log(std::fmax(xf, p / 1000.0));
  if (!m.usable) return {0.0, -ln_p * kC.r_dep};
  const double pr = p / m.pc;
  const bool below = t / m.tc < kC.tr_min;
  const double tr = below ? kC.tr_min : t / m.tc;
  const double t_eos = below ? kC.tr_min * m.tc : t;
  Departures d[2];
  const Fluid* fluids[2] = {&kSimpleFluid, &kReferenceFluid};
  for (int k = 0; k < 2; ++k) {
    const Virial vir = virial(*fluids[k], tr);
    const FluidRoot r = solve_fluid(*fluids[k], vir, m, tr, pr, t, t_eos, p, n, kphase, kdiag);
    d[k] = departures_at(*fluids[k], vir, tr, r.vr, r.z, xf, below);
    set_real1(ZORCAL_ESDPDV, d[k].slope);
  }
  const double w = m.omega / kReferenceOmega;
  double h = (d[0].h + (d[1].h - d[0].h) * w) * m.tc * kC.r_dep;
  double s = ((d[0].s - ln_p) + (d[1].s - d[0].s) * w) * kC.r_dep;
  const double cp = (d[0].cp + (d[1].cp - d[0].cp) * w) * kC.r_dep;
  if (below) {
    const double tb = kC.tr_min * m.tc;
    h += (t - tb) * cp;
    s += cp * std::log(t / tb);
  }
  return {h, s};
}

struct Water {
  double h = 0.0, s = 0.0;  // kJ/kmol, kJ/(kmol K) relative to the ideal gas at 1 kPa
};

Water steam(double t, double p, double xw, std::int64_t kphase, std::int64_t kdiag, double* xwork,
            const void* kes15) noexcept {
  double pw = p;
  if (kphase == 1) {
    pw = p * xw;
    if (t < kC.t_pw_min) pw = std::fmax(pw, kC.pw_min);
  } else if (t <= kC.t_sat_max) {
    pw = std::fmax(pw, ZORCAL_PSATWI(&t));
  }
  static const morv_int zero = 0, one = 1;
  const morv_int kd = kdiag, kp = kphase;
  double hw = 0.0, sw = 0.0, scratch[6] = {};
  ZORCAL_ES15(&t, &pw, &kd, &kp, &zero, &zero, &zero, &one, &one, &zero, &zero, xwork, &hw, &sw,
              &scratch[0], &scratch[1], xwork, &scratch[2], &scratch[3], &scratch[4], &scratch[5],
              kes15, &zero);
  const double pref = real1(FENDR_PPGLOB, 1);
  return {hw / 1000.0, (sw - std::log(pref) * real1(FENDR_PPGLOB, 3)) / 1000.0};
}

void esklk(double t, double p, frame::ByPos<const double> x, std::int64_t n,
           frame::ByPos<const morv_int> idx, std::int64_t kphase, bool kh, bool ks, bool kg,
           std::int64_t nds, double* xwork, std::int64_t kdiag, const void* kes15, const Params& prm,
           double* hdep, double* sdep, double* gdep) noexcept {
  check(idx, kdiag, nds, prm);
  if (!(t > 0.0) || !(p > 0.0) || !std::isfinite(t) || !std::isfinite(p)) {
    if (kh) *hdep = 0.0;
    if (ks) *sdep = 0.0;
    if (kg) *gdep = 0.0;
    return;
  }
  frame::ByPos<double> xw(xwork, 2 * n);
  const morv_int nn = n;
  const morv_int kwat = n > 0 ? FENDR_IDXWAT(&idx(1), &nn) : 0;
  std::int64_t wpos = 0;
  for (std::int64_t i = 1; i <= n && kwat != 0 && wpos == 0; ++i)
    if (idx(i) == kwat) wpos = i;
  const double xwat = wpos ? x(wpos) : 0.0;

  Water w;
  if (xwat > kC.xw_blend) w = steam(t, p, xwat, kphase, kdiag, xwork, kes15);

  if (xwat > kC.xw_blend && xwat < kC.xw_pure) {
    double rest = 0.0;
    for (std::int64_t j = 1; j <= n; ++j)
      if (j != wpos) rest += x(j);
    for (std::int64_t i = 1; i <= n; ++i)
      xw(i) = i == wpos ? kC.xw_blend : (rest != 0.0 ? x(i) * kC.xw_rest / rest : 0.0);
  } else {
    for (std::int64_t i = 1; i <= n; ++i) xw(i) = x(i);
  }

  LkPart lk{0.0, 0.0};
  if (xwat < kC.xw_pure) lk = lee_kesler(t, p, mix(xw, n, idx, prm), n, kphase, kdiag);

  double f = 1.0;
  if (xwat >= kC.xw_pure) {
    f = 0.0;
  } else if (xwat > kC.xw_blend) {
    const double tt = (kC.xw_pure - xwat) / kC.blend_width, u = 1.0 - tt;
    f = tt * (1.0 + u * (tt * tt - u * u));
  }
  double h = 0.0, s = 0.0;
  if (kh || kg) h = (lk.h * f + (1.0 - f) * w.h) * 1000.0;
  if (ks || kg)
    s = (lk.s * f + (1.0 - f) * w.s + std::log(real1(FENDR_PPGLOB, 1) / 1000.0) * kC.r_ref) * 1000.0;
  if (kh) *hdep = h;
  if (ks) *sdep = s;
  if (kg) *gdep = h - s * t;
}

}  // namespace
}  // namespace morv::leekesler

using morv::frame::ByComp;
using morv::frame::ByPos;

extern "C" {

MORV_API void MORV_ESKLK(const double* T, const double* P, const double X[], const morv_int* N,
                         const morv_int IDX[], const morv_int* KPHASE, const morv_int* KH,
                         const morv_int* KS, const morv_int* KG, const morv_int* NDS,
                         double XWORK[], const morv_int* KDIAG, const void* KES15,
                         const morv_word CMPID[], double TCLK[], double PCLK[],
                         const double OMGLK[], double CHKFLG[], double* HDEP, double* SDEP,
                         double* GDEP) {
  const morv_int n = *N > 0 ? *N : 0;
  const morv::leekesler::Params prm{ByComp<double>(TCLK), ByComp<double>(PCLK),
                                    ByComp<const double>(OMGLK), ByComp<double>(CHKFLG),
                                    ByComp<const morv_word, 2>(CMPID)};
  morv::leekesler::esklk(*T, *P, ByPos<const double>(X, n), n, ByPos<const morv_int>(IDX, n),
                         *KPHASE, *KH == 1, *KS == 1, *KG == 1, *NDS, XWORK, *KDIAG, KES15, prm,
                         HDEP, SDEP, GDEP);
}

}  // extern "C"
