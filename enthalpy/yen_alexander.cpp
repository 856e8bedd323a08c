// Yen-Alexander corresponding-states enthalpy departures of mixtures.
//
// Pseudo-critical properties by plain mole-fraction sums (the fractions are not
// normalised): TCM = sum x TC, PCM = sum x PC, ZCM = sum x ZC; Pr = P / PCM, Tr = T / TCM.
// Each correlation gives the departure of one tabulated critical compressibility factor
// Z in {0.23, 0.25, 0.27, 0.29} as v(Z) = -TCM (Hig - H)/TC (cal/mol, Hig the ideal gas); the mixture value
// is v(ZCM) by linear interpolation between the two neighbouring tables, v of the nearest
// end table (with a warning) outside 0.23..0.29, and is returned as v * 4186.8 (J/kmol).
//
// DHL2YAS  saturated liquid, L = ln Pr, w = -L:  b = (A w^e + B) / (1 + C L), Pr <= 1
//          (above 1 it is set to 1, where b = B).
// DHV2YAS  saturated vapour, w = -ln Pr:         b = A Pr^e1 / (1 + C w^e2), Pr <= 1.
// DHV2YAH  vapour at Tr and Pr, nine functions F1..F9 of Tr per table:
//          Rf = F8/F9, A = atan(F3 (1 - Pr))/pi + 1/2, E = exp(-F1 Pr^2) (0 below e^-100),
//          Xp = Pr (1 - Pr/F7), D = 1 - F4 - Pr F5 + (A^2 - 1) F2,
//          Q = F4 + Pr (F5 + Pr F6) + E D,   v = -TCM Rf Xp / Q,
//          and dv/dT = -d(Rf Xp / Q)/dTr, the exact derivative (TCM cancels).
// Functions of the form (Tr - c)^p with a fractional p are taken as 0 where Tr <= c (the
// fitted powers are not real numbers there); every such p exceeds 1, so the extension
// joins the fitted function with its slope. It matters only far below a table's range.
// Q is evaluated in forms that neither cancel nor overflow: gathered in (1 - E) where
// E <= 1, divided by E where E > 1 (F1 < 0, table 0.27 below Tr 0.81); same numbers.
// F5 of table 0.27 is cut at Tr 2.25, where its polynomial is -0.00039: a small step in
// the departure, kept as fitted. The slope of the |Tr - 1.05| term of table 0.23 at
// Tr = 1.05 is the right-hand one.
//
// Inputs for which no pseudo-critical state exists (no components, TCM or PCM not a
// positive finite number, as for an all-zero composition) give a zero departure and no
// range check. A pressure at or below zero gives the zero-pressure value of the vapour
// models (no departure); the liquid model, which has no limit there, sets the reduced
// pressure to 1 with its reduced-pressure warning.
// Reference: L. C. Yen, R. E. Alexander, "Estimation of vapor and liquid enthalpies",
// AIChE J. 11 (1965) 334.
#include "enthalpy/yen_alexander.h"

#include <cmath>

#include "morvanel/morvanel.h"

namespace morv::enthalpy {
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
  double Zc = 0.26;
};
constexpr Defaults kDefaults{};

constexpr double kJPerKmolPerCalPerMol = 4186.8;
constexpr double kPi = 3.141592654;  // as in the published fit
constexpr double kExpFloor = -100.0;

// Table compressibility factors, in the order of the coefficient tables.
constexpr double kZ[4] = {0.29, 0.27, 0.25, 0.23};
static_assert(kDHL2YAS[0].Z == kZ[0] && kDHL2YAS[1].Z == kZ[1] && kDHL2YAS[2].Z == kZ[2] &&
              kDHL2YAS[3].Z == kZ[3]);
static_assert(kDHV2YAS[0].Z == kZ[0] && kDHV2YAS[1].Z == kZ[1] && kDHV2YAS[2].Z == kZ[2] &&
              kDHV2YAS[3].Z == kZ[3]);
static_assert(kDHV2YAHRange[0].Z == kZ[0] && kDHV2YAHRange[1].Z == kZ[1] &&
              kDHV2YAHRange[2].Z == kZ[2] && kDHV2YAHRange[3].Z == kZ[3]);

// ------------------------------------------------------------------------- messages
constexpr Item kHeaderDHL[] = {x(6), lit("ENTHALPY MODEL DHL2YAS HAS MISSING PARAMETERS:"), nl()};
constexpr Item kHeaderDHV1[] = {x(6), lit("ENTHALPY MODEL DHV2YAS HAS MISSING PARAMETERS:"), nl()};
constexpr Item kHeaderDHV2[] = {x(6), lit("ENTHALPY MODEL DHV2YAH HAS MISSING PARAMETERS:"), nl()};
constexpr Item kMissTc[] = {x(6), lit("TC (DATA SET 1) MISSING FOR COMPONENT "), ident()};
constexpr Item kMissPc[] = {x(6), lit("PC (DATA SET 1) MISSING FOR COMPONENT "), ident()};
constexpr Item kMissZc[] = {x(6), lit("ZC (DATA SET 1) MISSING FOR COMPONENT "), ident()};
constexpr Item kPrSetToOne[] = {x(6), lit("REDUCED PRES (="), g(10, 3),
                                lit(") OUT OF RANGE OF MODEL; REDUCED PRES SET TO 1D0")};
constexpr Item kPrOutside[] = {x(6), lit("REDUCED PRES (="), g(10, 3),
                               lit(") OUT OF RANGE OF MODEL; CALCULATIONS PERFORMED"), nl(), x(6),
                               lit("WITH COMPUTED VALUE MAY BE ERRONEOUS")};
constexpr Item kZcOutside[] = {
    x(6), lit("MIXTURE COMPRESSIBILITY FACTOR LIES OUTSIDE THE RANGE OF THE CORRELATION"), nl(),
    x(6), lit("THE LIMITING VALUE WILL BE USED")};
constexpr Item kTrOutside[] = {
    x(6), lit("REDUCED TEMP OUT OF RANGE OF MODEL; CALCULATIONS PERFORMED WITH COMPUTED"), nl(),
    x(6), lit("VALUE MAY BE ERRONEOUS")};

struct Messages {
  Message tc, pc, zc, pr, zc_low, zc_high;
};

constexpr Messages messages(frame::Tag t, frame::Layout header, frame::Layout pr) {
  return {
      {t, 1, 1, Gate::Ask, Kind::Missing, kMissTc, header},
      {t, 1, 2, Gate::Ask, Kind::Missing, kMissPc, header},
      {t, 1, 3, Gate::Ask, Kind::Missing, kMissZc, header},
      {t, 5, 4, Gate::RangeSwitch, Kind::Other, pr},
      {t, 5, 5, Gate::RangeSwitch, Kind::Other, kZcOutside},
      {t, 5, 6, Gate::RangeSwitch, Kind::Other, kZcOutside},
  };
}
constexpr Messages kLiquid = messages(frame::tag("DHL2", "01"), kHeaderDHL, kPrSetToOne);
constexpr Messages kVapour = messages(frame::tag("DHV2", "01"), kHeaderDHV1, kPrSetToOne);
constexpr Messages kVapourT = messages(frame::tag("DHV2", "02"), kHeaderDHV2, kPrOutside);

// Reduced temperature outside the range of a DHV2YAH table, in table order.
constexpr Message tr_warning(int number) {
  return {frame::tag("DHV2", "02"), 5, number, Gate::RangeSwitch, Kind::Other, kTrOutside};
}
constexpr Message kTrWarning[4] = {tr_warning(kDHV2YAHRange[0].message), tr_warning(kDHV2YAHRange[1].message),
                                   tr_warning(kDHV2YAHRange[2].message), tr_warning(kDHV2YAHRange[3].message)};

// ------------------------------------------------------------ pseudo-critical state
struct Pseudo {
  double tcm = 0.0, pcm = 0.0, zcm = 0.0;
  // False when no reduced state can be formed.
  bool defined() const noexcept {
    return std::isfinite(tcm) && std::isfinite(pcm) && tcm > 0.0 && pcm > 0.0;
  }
};

// Checks the critical constants of every listed component not yet checked (defaults
// written for missing ones), then forms the pseudo-critical properties.
Pseudo pseudo_critical(const Messages& m, frame::ByPos<const double> x,
                       frame::ByPos<const morv_int> idx, std::int64_t kdiag,
                       const Critical& c) noexcept {
  const double missing = frame::missing_marker();
  frame::HeaderCounter header;
  frame::check_unchecked(idx, c.chk, [&](std::int64_t k) {
    const Arg id = Arg::identifier(c.id.column(k));
    header.substitute(c.tc(k), kDefaults.Tc_K, m.tc, kdiag, id, missing);
    header.substitute(c.pc(k), kDefaults.Pc_Pa, m.pc, kdiag, id, missing);
    header.substitute(c.zc(k), kDefaults.Zc, m.zc, kdiag, id, missing);
  });
  Pseudo s;
  for (std::size_t pos = 1; pos <= idx.size(); ++pos) {
    const auto i = static_cast<std::int64_t>(pos);
    const std::int64_t k = idx(i);
    s.tcm += x(i) * c.tc(k);
    s.pcm += x(i) * c.pc(k);
    s.zcm += x(i) * c.zc(k);
  }
  return s;
}

// A table's departure v (cal/mol) and, for DHV2YAH, dv/dT (cal/(mol K)).
struct Value {
  double v = 0.0, dv = 0.0;
};

// v(ZCM): one table at a table value, the end table (with its warning) outside
// 0.23..0.29, otherwise linear interpolation between the neighbouring tables (lower
// table evaluated first). eval(r) evaluates the table of row r.
template <class Eval>
Value by_compressibility(const Messages& m, std::int64_t kdiag, double zcm, Eval eval) noexcept {
  for (int r = 0; r < 4; ++r)
    if (zcm == kZ[r]) return eval(r);
  if (zcm > kZ[0]) {
    frame::emit(m.zc_high, kdiag, {});
    return eval(0);
  }
  if (zcm < kZ[3]) {
    frame::emit(m.zc_low, kdiag, {});
    return eval(3);
  }
  const int ra = zcm < kZ[2] ? 3 : zcm < kZ[1] ? 2 : 1;  // lower neighbour
  const int rb = ra - 1;
  const double za = kZ[ra], zb = kZ[rb];
  const Value a = eval(ra);
  const Value b = eval(rb);
  return {a.v + (zcm - za) * (b.v - a.v) / (zb - za), a.dv + (zcm - za) * (b.dv - a.dv) / (zb - za)};
}

// ------------------------------------------------------------------ DHV2YAH functions
// b^p and d(b^p)/db for a fractional p > 1, zero where b <= 0.
double ppow(double b, double p) noexcept { return b > 0.0 ? std::pow(b, p) : 0.0; }
double dppow(double b, double p) noexcept { return b > 0.0 ? p * std::pow(b, p - 1.0) : 0.0; }

// F1..F9 of one table and their Tr-derivatives (index 1..9).
struct Fn {
  double f[10] = {};
  double d[10] = {};
};

Fn table_029(double tr) noexcept {
  Fn F;
  const double e1 = std::exp(-5.16 * tr);
  F.f[1] = 166.0 * e1 + 0.017;
  F.d[1] = -5.16 * 166.0 * e1;
  const double e2 = std::exp(-18.4 * (tr - 1.0));
  F.f[2] = 0.62 * e2 + 0.05;
  F.d[2] = -18.4 * 0.62 * e2;
  F.f[3] = std::exp(38.8 / tr - 34.2);
  F.d[3] = F.f[3] * (-38.8 / (tr * tr));
  const double b4 = tr - 0.75, e4 = std::exp(-0.3175 * b4);
  F.f[4] = 0.989 * ppow(b4, 1.63) * e4;
  F.d[4] = 0.989 * e4 * (dppow(b4, 1.63) - 0.3175 * ppow(b4, 1.63));
  if (tr < 4.02) {
    F.f[5] = 0.215 * std::exp(-0.1045 * ppow(tr, 4.935));
    F.d[5] = F.f[5] * (-0.1045 * dppow(tr, 4.935));
  }
  const double b6 = tr - 0.5, e6 = std::exp(-2.869 * b6);
  F.f[6] = 0.0564 * ppow(b6, 4.67) * e6;
  F.d[6] = 0.0564 * e6 * (dppow(b6, 4.67) - 2.869 * ppow(b6, 4.67));
  const double b7 = tr - 8.0;
  F.f[7] = 1.15 - 0.314 * b7 * b7 * b7;
  F.d[7] = -3.0 * 0.314 * b7 * b7;
  const double e8 = std::exp(-1.297 * tr);
  F.f[8] = 1.0 - 0.0001499 * ppow(tr, 9.17) * e8;
  F.d[8] = -0.0001499 * e8 * (dppow(tr, 9.17) - 1.297 * ppow(tr, 9.17));
  F.f[9] = 1.0826 * ppow(tr - 0.65, 1.1726) + 0.1879;
  F.d[9] = 1.0826 * dppow(tr - 0.65, 1.1726);
  return F;
}

Fn table_027(double tr) noexcept {
  Fn F;
  const double u = tr - 2.0;
  const double e1 = std::exp(-5.7 * tr), b1 = tr - 0.81;
  F.f[1] = 40.0 * e1 / b1 + 0.01;
  F.d[1] = 40.0 * e1 * (-5.7 / b1 - 1.0 / (b1 * b1));
  const double e2 = std::exp(-26.2 * (tr - 1.0));
  F.f[2] = 0.35 * e2 / tr + 0.31;
  F.d[2] = 0.35 * e2 * (-26.2 / tr - 1.0 / (tr * tr));
  const double e3 = std::exp(-16.7 * (tr - 1.0));
  F.f[3] = 17.25 * e3 + 2.75;
  F.d[3] = -16.7 * 17.25 * e3;
  F.f[4] = 0.6564 + 0.444 * u - 0.0215 * u * u + 0.061 * u * u * u - 0.0404 * u * u * u * u;
  F.d[4] = 0.444 - 2.0 * 0.0215 * u + 3.0 * 0.061 * u * u - 4.0 * 0.0404 * u * u * u;
  if (tr <= 2.25) {
    const double u4 = u * u * u * u;
    F.f[5] = 0.0125 - 0.0697 * u + 0.0734 * u * u - 0.0533 * u4 * u;
    F.d[5] = -0.0697 + 2.0 * 0.0734 * u - 5.0 * 0.0533 * u4;
  }
  const double b6 = tr - 0.8, e6 = std::exp(-0.87 * b6 * b6);
  F.f[6] = 0.00301 * b6 * e6;
  F.d[6] = 0.00301 * e6 * (1.0 - 2.0 * 0.87 * b6 * b6);
  const double b7 = tr - 4.0;
  F.f[7] = 8.5 + 10.5 * b7 * b7;
  F.d[7] = 2.0 * 10.5 * b7;
  F.f[8] = 1.0;
  F.d[8] = 0.0;
  F.f[9] = 1.2044 * ppow(tr - 0.4429, 2.135) + 0.1052;
  F.d[9] = 1.2044 * dppow(tr - 0.4429, 2.135);
  return F;
}

Fn table_025(double tr) noexcept {
  Fn F;
  const double e1a = std::exp(-9.845 * (tr - 1.0)), e1b = std::exp(1.2405 * tr);
  F.f[1] = 0.87 * e1a + 0.023955 * e1b;
  F.d[1] = -9.845 * 0.87 * e1a + 1.2405 * 0.023955 * e1b;
  const double e2 = std::exp(-39.35 * (tr - 1.0));
  F.f[2] = 0.47148 * e2 + 0.142;
  F.d[2] = -39.35 * 0.47148 * e2;
  const double e3 = std::exp(-122.0 * (tr - 1.0));
  F.f[3] = 3918.0 * e3 + 2.0;
  F.d[3] = -122.0 * 3918.0 * e3;
  F.f[4] = -0.20726 * tr * tr + 1.1938 * tr - 0.90649;
  F.d[4] = -2.0 * 0.20726 * tr + 1.1938;
  const double e5 = std::exp(-2.52 * tr);
  F.f[5] = 3.0 * e5;
  F.d[5] = -2.52 * 3.0 * e5;
  const double b6 = tr - 0.895, e6 = std::exp(-0.946 * b6 * b6);
  F.f[6] = 0.004277 * b6 * e6;
  F.d[6] = 0.004277 * e6 * (1.0 - 2.0 * 0.946 * b6 * b6);
  F.f[7] = 170.0 - 60.0 * tr;
  F.d[7] = -60.0;
  F.f[8] = 1.0;
  F.d[8] = 0.0;
  F.f[9] = 1.5078 * ppow(tr - 0.5952, 1.7336) + 0.0853;
  F.d[9] = 1.5078 * dppow(tr - 0.5952, 1.7336);
  return F;
}

Fn table_023(double tr) noexcept {
  Fn F;
  // F1 = Tr / den + G, G a bump centred at Tr = 0.88 (cut at 1.04).
  const double ea = std::exp(6.0759 * tr), eb = std::exp(-19.933 * (tr - 1.0));
  const double den = 0.003147 * ea - 61.12 * (tr - 1.0) * eb;
  const double dden = 6.0759 * 0.003147 * ea - 61.12 * eb * (1.0 - 19.933 * (tr - 1.0));
  F.f[1] = tr / den;
  F.d[1] = (den - tr * dden) / (den * den);
  if (tr < 1.04) {
    const double s = 10.0 * (tr - 0.88), s9 = std::pow(s, 9);
    const double g = 1.9936 * std::exp(-0.911 * s9 * s);
    F.f[1] += g;
    F.d[1] += g * (-0.911 * 10.0 * s9 * 10.0);
  }
  // F2 has a kink at Tr = 1.05; its slope there is the right-hand one.
  const double e2a = std::exp(17.671 - 17.63 * tr);
  const double k = tr - 1.05, e2b = std::exp(-17.193 * std::fabs(k));
  const double sign = k >= 0.0 ? 1.0 : -1.0;
  F.f[2] = e2a + 0.17 - 1.1738 * e2b;
  F.d[2] = -17.63 * e2a + 1.1738 * 17.193 * sign * e2b;
  const double e3 = std::exp(52.268 - 49.188 * tr);
  F.f[3] = e3;
  F.d[3] = -49.188 * e3;
  if (tr < 1.43) {
    const double b = tr - 1.1, h = std::exp(-920.5 * b * b);
    F.f[3] += 24.249 * h;
    F.d[3] += 24.249 * h * (-2.0 * 920.5 * b);
  }
  const double e4a = std::exp(3.2917 * tr), e4b = std::exp(17.3 * tr - 30.6);
  F.f[4] = 0.0032456 * e4a - e4b;
  F.d[4] = 3.2917 * 0.0032456 * e4a - 17.3 * e4b;
  const double e5 = std::exp(-2.1839 * tr);
  F.f[5] = 1.9772 * e5;
  F.d[5] = -2.1839 * 1.9772 * e5;
  const double e6 = std::exp(1.61 * tr);
  F.f[6] = 0.000336 * e6 - 0.0000054 * ppow(tr, 11.5);
  F.d[6] = 1.61 * 0.000336 * e6 - 0.0000054 * dppow(tr, 11.5);
  F.f[7] = 515.0 - 250.0 * tr;
  F.d[7] = -250.0;
  F.f[8] = 1.0;
  F.d[8] = 0.0;
  F.f[9] = 1.0743 * ppow(tr - 0.4146, 1.8103) - 0.023;
  F.d[9] = 1.0743 * dppow(tr - 0.4146, 1.8103);
  return F;
}

// One DHV2YAH table (row r of the table order) at Tr, Pr: v = -TCM Rf Xp / Q and dv/dT.
Value dhv2yah_table(int r, double tr, double pr, double tcm, std::int64_t kdiag) noexcept {
  const DHV2YAHRange& range = kDHV2YAHRange[r];
  if (!(range.Tr_min <= tr && tr <= range.Tr_max)) frame::emit(kTrWarning[r], kdiag, {});
  const Fn F = r == 0 ? table_029(tr) : r == 1 ? table_027(tr) : r == 2 ? table_025(tr) : table_023(tr);
  const double* f = F.f;
  const double* d = F.d;

  const double rf = f[8] / f[9];
  const double drf = (d[8] * f[9] - f[8] * d[9]) / (f[9] * f[9]);
  const double y = f[3] * (1.0 - pr);
  const double a = std::atan(y) / kPi + 0.5;
  const double da = (1.0 - pr) * d[3] / (kPi * (1.0 + y * y));
  const double xp = pr * (1.0 - pr / f[7]);
  const double dxp = pr * pr * d[7] / (f[7] * f[7]);
  const double d0 = (1.0 - f[4]) - pr * f[5] + (a * a - 1.0) * f[2];
  const double dd0 = -d[4] - pr * d[5] + 2.0 * a * da * f[2] + (a * a - 1.0) * d[2];
  const double arg = -f[1] * pr * pr;
  if (arg > 0.0) {
    // E > 1, only where F1 < 0 (table 0.27 below its pole at Tr 0.81): Q / E = R / E + D,
    // R = F4 + Pr (F5 + Pr F6), formed with s = 1/E, which cannot overflow.
    const double s = std::exp(-arg), ds = pr * pr * d[1] * s;
    const double rr = f[4] + pr * (f[5] + pr * f[6]), drr = d[4] + pr * (d[5] + pr * d[6]);
    const double w = rr * s + d0, dw = drr * s + rr * ds + dd0;
    const double n = rf * xp, dn = drf * xp + rf * dxp;
    return {-tcm * n * s / w, -((dn * s + n * ds) / w - n * s * dw / (w * w))};
  }
  // E <= 1: Q = F4 + Pr (F5 + Pr F6) + E D, gathered as
  // (F4 + Pr F5)(1 - E) + Pr^2 F6 + E (1 + (A^2 - 1) F2), the same number without the
  // cancellation of F4 against E F4 (F4 of table 0.23 reaches -1e13 at Tr 3.5).
  double e = 0.0, one_e = 1.0, de = 0.0;  // E, 1 - E, dE/dTr
  if (arg >= kExpFloor) {
    e = std::exp(arg);
    one_e = -std::expm1(arg);
    de = -pr * pr * d[1] * e;
  }
  const double q = (f[4] + pr * f[5]) * one_e + pr * pr * f[6] + e * (1.0 + (a * a - 1.0) * f[2]);
  const double dq = (d[4] + pr * d[5]) * one_e + pr * pr * d[6] + de * d0 +
                    e * (2.0 * a * da * f[2] + (a * a - 1.0) * d[2]);
  const double dg = (drf * xp + rf * dxp - rf * xp * dq / q) / q;
  return {-tcm * rf * xp / q, -dg};
}

}  // namespace

// ------------------------------------------------------------------------ the models
double dhl2yas(double p, frame::ByPos<const double> x, frame::ByPos<const morv_int> idx,
               std::int64_t kdiag, const Critical& c) noexcept {
  const Pseudo s = pseudo_critical(kLiquid, x, idx, kdiag, c);
  if (!s.defined()) return 0.0;
  double pr = p / s.pcm;
  // Above 1 (the critical point) the correlation ends; at or below 0 it has no value.
  if (!(pr > 0.0 && pr <= 1.0)) {
    frame::emit(kLiquid.pr, kdiag, {pr});
    pr = 1.0;
  }
  const double l = std::log(pr), w = -l;
  const Value v = by_compressibility(kLiquid, kdiag, s.zcm, [&](int r) noexcept {
    const DHL2YASRow& t = kDHL2YAS[r];
    const double b = (t.A * std::pow(w, t.e) + t.B) / (1.0 + t.C * l);
    return Value{-b * s.tcm, 0.0};
  });
  return v.v * kJPerKmolPerCalPerMol;
}

double dhv2yas(double p, frame::ByPos<const double> x, frame::ByPos<const morv_int> idx,
               std::int64_t kdiag, const Critical& c) noexcept {
  const Pseudo s = pseudo_critical(kVapour, x, idx, kdiag, c);
  if (!s.defined()) return 0.0;
  double pr = p / s.pcm;
  if (pr > 1.0) {
    frame::emit(kVapour.pr, kdiag, {pr});
    pr = 1.0;
  }
  // At or below zero pressure w is not used (the ideal gas): not taken of a log of zero.
  const double w = pr > 0.0 ? -std::log(pr) : 0.0;
  const Value v = by_compressibility(kVapour, kdiag, s.zcm, [&](int r) noexcept {
    if (!(pr > 0.0)) return Value{};  // zero pressure: the ideal gas
    const DHV2YASRow& t = kDHV2YAS[r];
    const double b = t.A * std::pow(pr, t.e1) / (1.0 + t.C * std::pow(w, t.e2));
    return Value{-b * s.tcm, 0.0};
  });
  return v.v * kJPerKmolPerCalPerMol;
}

void dhv2yah(double t, double p, frame::ByPos<const double> x, frame::ByPos<const morv_int> idx,
             std::int64_t kcalc, std::int64_t kdiag, const Critical& c, double* dhv,
             double* ddhv) noexcept {
  // Only the codes 1, 2 and 3 return anything.
  const frame::Calc calc{kcalc == 1 || kcalc == 3, kcalc == 2 || kcalc == 3};
  const Pseudo s = pseudo_critical(kVapourT, x, idx, kdiag, c);
  if (!s.defined()) {
    if (calc.value) *dhv = 0.0;
    if (calc.deriv) *ddhv = 0.0;
    return;
  }
  const double pr = p / s.pcm;
  if (!(pr >= 0.01 && pr <= 30.0)) frame::emit(kVapourT.pr, kdiag, {pr});
  const double tr = t / s.tcm;
  const double pe = pr > 0.0 ? pr : 0.0;  // zero pressure and below: the ideal gas
  const Value v = by_compressibility(kVapourT, kdiag, s.zcm, [&](int r) noexcept {
    return dhv2yah_table(r, tr, pe, s.tcm, kdiag);
  });
  if (calc.value) *dhv = v.v * kJPerKmolPerCalPerMol;
  if (calc.deriv) *ddhv = v.dv * kJPerKmolPerCalPerMol;
}

}  // namespace morv::enthalpy

using morv::frame::ByPos;

extern "C" {

MORV_API void MORV_DHL201(const double* P, const double* X, const morv_int* N,
                          const morv_int* IDX, const morv_int* KDIAG, double* TC, double* PC,
                          double* ZC, double* CHKFLG, const morv_word* CMPID, double* DHL) {
  const morv_int n = *N;
  *DHL = morv::enthalpy::dhl2yas(*P, ByPos<const double>(X, n), ByPos<const morv_int>(IDX, n),
                                 *KDIAG, morv::enthalpy::critical(TC, PC, ZC, CHKFLG, CMPID));
}

MORV_API void MORV_DHV201(const double* P, const double* X, const morv_int* N,
                          const morv_int* IDX, const morv_int* KDIAG, double* DHV, double* TC,
                          double* PC, double* ZC, double* CHKFLG, const morv_word* CMPID) {
  const morv_int n = *N;
  *DHV = morv::enthalpy::dhv2yas(*P, ByPos<const double>(X, n), ByPos<const morv_int>(IDX, n),
                                 *KDIAG, morv::enthalpy::critical(TC, PC, ZC, CHKFLG, CMPID));
}

MORV_API void MORV_DHV202(const double* T, const double* P, const double* X, const morv_int* N,
                          const morv_int* IDX, const morv_int* KCALC, const morv_int* KDIAG,
                          double* DHV, double* DDHV, double* TC, double* PC, double* ZC,
                          double* CHKFLG, const morv_word* CMPID) {
  const morv_int n = *N;
  morv::enthalpy::dhv2yah(*T, *P, ByPos<const double>(X, n), ByPos<const morv_int>(IDX, n), *KCALC,
                          *KDIAG, morv::enthalpy::critical(TC, PC, ZC, CHKFLG, CMPID), DHV, DDHV);
}

}  // extern "C"
