// Heat-capacity forms of the general solid models, their integrals, and the parameters
// and messages shared by the sublimation-enthalpy model (DHVSGEN) and the solid
// vapour-pressure model (PS0GEN).
//
// Solid, CPSPOL (7 per component): C1..C5, TL = C6, TU = C7 (K)
//   Cs(t) = C1 + C2 t + C3 t^2 + C4 t^3 + C5 t^4          TL <= t <= TU
//   below TL and above TU the tangent at that limit:  a + s t, s = Cs'(b), a = Cs(b) - s b
// Ideal gas, CPIG (11 per component): C1..C6, TL = C7, TU = C8, CPA = C9, CPB = C10,
// CPN = C11
//   Cg(t) = C1 + C2 t + ... + C6 t^5                      TL <= t <= TU
//   above TU the tangent at TU; below TL  CPA + CPB t^CPN (its integral from TL is
//   CPA (t - TL) + CPB (t^(CPN+1) - TL^(CPN+1))/(CPN+1), or CPB ln(t/TL) for CPN = -1).
// The power and logarithmic terms exist only for positive temperatures: when t or TL is
// not positive, the CPB term is left out of the form below TL (heat capacity CPA there).
#ifndef MORVANEL_SOLID_HEAT_CAPACITY_H
#define MORVANEL_SOLID_HEAT_CAPACITY_H

#include <cstdint>

#include "frame/routine_frame.h"

namespace morv::solid {

struct SolidCp {
  double c[5];
  double tl, tu;
};
struct GasCp {
  double c[6];
  double tl, tu;
  double cpa, cpb, cpn;
};

// From the 7 (11) elements of one component's CPSPOL (CPIG) column.
inline SolidCp solid_cp(const double* e) noexcept { return {{e[0], e[1], e[2], e[3], e[4]}, e[5], e[6]}; }
inline GasCp gas_cp(const double* e) noexcept {
  return {{e[0], e[1], e[2], e[3], e[4], e[5]}, e[6], e[7], e[8], e[9], e[10]};
}

// P(t) = sum c[k] t^k, k = 0..n-1, and its slope. These and the helpers below are inline:
// with the constant n of each caller, the loops unroll.
inline double poly(const double* c, int n, double t) noexcept {
  double v = 0.0;
  for (int k = n - 1; k >= 0; --k) v = v * t + c[k];
  return v;
}
inline double poly_slope(const double* c, int n, double t) noexcept {
  double v = 0.0;
  for (int k = n - 1; k >= 1; --k) v = v * t + k * c[k];
  return v;
}
// Integral of P from y to x: sum c[k] (x^(k+1) - y^(k+1)) / (k+1), in factored form.
inline double poly_integral(const double* c, int n, double x, double y) noexcept {
  double q = 1.0, yk = 1.0, s = c[0];
  for (int k = 1; k < n; ++k) {
    yk *= y;
    q = x * q + yk;  // (x^(k+1) - y^(k+1)) / (x - y)
    s += c[k] * q / (k + 1);
  }
  return (x - y) * s;
}
// (x^m - y^m) for m >= 1, in factored form (exact 0 for x = y):
// x^m - y^m = (x - y) (x^(m-1) + x^(m-2) y + ... + y^(m-1)).
inline double power_difference(double x, double y, int m) noexcept {
  double q = 1.0, yk = 1.0;
  for (int k = 1; k < m; ++k) {
    yk *= y;
    q = x * q + yk;
  }
  return (x - y) * q;
}

// The tangent a + s t of P at b.
struct Tangent {
  double a, s;
};
inline Tangent tangent(const double* c, int n, double b) noexcept {
  const double s = poly_slope(c, n, b);
  return {poly(c, n, b) - s * b, s};
}
// Integral of the tangent from y to x: s (x^2 - y^2)/2 + a (x - y).
inline double tangent_integral(Tangent l, double x, double y) noexcept {
  return (x - y) * (l.a + 0.5 * l.s * (x + y));
}

// The form below the ideal-gas lower limit: CPA + CPB t^CPN and its integral from TL.
double low_gas_cp(const GasCp& g, double t) noexcept;
double low_gas_integral(const GasCp& g, double t) noexcept;

// Integral of Cs from TL to t (MORV_PS004) and of Cg (MORV_PS005), with their range
// warnings for the component jcomp.
double solid_cp_integral(double t, const SolidCp& p, std::int64_t jcomp, std::int64_t kdiag,
                         const morv_word* cmpid) noexcept;
double gas_cp_integral(double t, const GasCp& g, std::int64_t jcomp, std::int64_t kdiag,
                       const morv_word* cmpid) noexcept;

// ---------------------------------------------------------------------------------------
// The two heat-capacity legs of the cycle at a temperature T
// ---------------------------------------------------------------------------------------
// The region of T selects one expression of the leg's enthalpy for all t: for the solid
// T < TL, TL <= T < TU, T >= TU; for the gas T >= TU, TL <= T < TU, T < TL.
enum class Region : std::uint8_t { Below, Inside, Above };

// One leg: the enthalpy measured from its reference temperature (TREF1 for the solid,
// TREF2 for the gas) in the expression of T's region, at T; the heat capacity at T; and
// that expression as K + sum b[k] t^k, k = 1..6 (not for the gas below TL).
struct Leg {
  Region region;
  double h;       // H*(T)
  double cp;      // its slope at T
  double q;       // integral from TL to the reference temperature (Qs, Qg)
  double k;       // K
  double b[7];    // b[1..6]
};

// Warnings of the region of T: the message for T below TL and the one for T above TU,
// both laid out with (delimiter, identifier, delimiter, limit, T).
struct LegWarnings {
  const frame::Message* below;
  const frame::Message* above;
};

// with_form: also the expression K + sum b[k] t^k (the vapour-pressure model integrates
// it; the sublimation enthalpy needs only h and cp, and leaves k and b zero).
Leg solid_leg(double t, const SolidCp& p, double tref1, std::int64_t j, std::int64_t kdiag,
              const morv_word* cmpid, LegWarnings w, bool with_form) noexcept;
Leg gas_leg(double t, const GasCp& g, double tref2, std::int64_t j, std::int64_t kdiag,
            const morv_word* cmpid, LegWarnings w, bool with_form) noexcept;

// ---------------------------------------------------------------------------------------
// Parameters of the cycle and their test
// ---------------------------------------------------------------------------------------
struct CycleParams {
  frame::ByComp<double, 7> cpspol;
  frame::ByComp<double, 11> cpig;
  frame::ByComp<double> dhfus, dhvap, cpint, tref1, tref2;
  frame::ByComp<double> tref3, psref;  // the vapour-pressure model only
  frame::ByComp<const morv_word, 2> id;
};

namespace layout_items {
using namespace frame::layout;
using frame::Item;
inline constexpr Item kMissDhfus[] = {x(6), lit("DHFUS AND ITS DEFAULT DHLSF (DATA SET "), i(3),
                                      lit(") MISSING FOR COMPONENT "), ident()};
inline constexpr Item kMissDhvap[] = {x(6), lit("DHVAP AND ITS DEFAULT DHVLB (DATA SET "), i(3),
                                      lit(") MISSING FOR COMPONENT "), ident()};
inline constexpr Item kMissCpint[] = {x(6), lit("CPINT (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "),
                                      ident()};
inline constexpr Item kMissCpspol[] = {x(6), lit("CPSPOL/1ST ELEMENT (DATA SET "), i(3),
                                       lit(") MISSING FOR COMPONENT "), ident()};
inline constexpr Item kMissCpig1[] = {x(6), lit("CPIG/1ST ELEMENT (DATA SET "), i(3),
                                      lit(") MISSING FOR COMPONENT "), ident()};
inline constexpr Item kMissCpig9[] = {x(6), lit("CPIG/9TH ELEMENT (DATA SET "), i(3),
                                      lit(") MISSING FOR COMPONENT "), ident()};
inline constexpr Item kMissCpig10[] = {x(6), lit("CPIG/10TH ELEMENT (DATA SET "), i(3),
                                       lit(") MISSING FOR COMPONENT "), ident()};
inline constexpr Item kMissCpig11[] = {x(6), lit("CPIG/11TH ELEMENT (DATA SET "), i(3),
                                       lit(") MISSING FOR COMPONENT "), ident()};
inline constexpr Item kMissTref1[] = {x(6), lit("TREF1 AND ITS DEFAULT TFP (DATA SET "), i(3),
                                      lit(") MISSING FOR COMPONENT "), ident()};
inline constexpr Item kMissTref2[] = {x(6), lit("TREF2 AND ITS DEFAULT TB (DATA SET "), i(3),
                                      lit(") MISSING FOR COMPONENT "), ident()};
inline constexpr Item kMissTref3[] = {x(6), lit("TREF3 AND ITS DEFAULT TFP (DATA SET "), i(3),
                                      lit(") MISSING FOR COMPONENT "), ident()};
inline constexpr Item kMissPsref[] = {x(6), lit("PSREF (DATA SET "), i(3), lit(") MISSING FOR COMPONENT "),
                                      ident()};

// Range warnings: limit and temperature in G12.5 (DHVSGEN, the polynomial models) or
// F7.2 (the integrals and PS0GEN).
inline constexpr Item kBelowG[] = {x(6), lit("COMPONENT "), a(1), ident(), a(1),
                                   lit(" LOWER TEMPERATURE LIMIT (="), g(12, 5), lit(" K)"), nl(),
                                   x(6), lit("VIOLATED; TEMP="), g(12, 5), lit(" K")};
inline constexpr Item kAboveG[] = {x(6), lit("COMPONENT "), a(1), ident(), a(1),
                                   lit(" UPPER TEMPERATURE LIMIT (="), g(12, 5), lit(" K)"), nl(),
                                   x(6), lit("VIOLATED; TEMP="), g(12, 5), lit(" K")};
inline constexpr Item kBelowF[] = {x(6), lit("COMPONENT "), a(1), ident(), a(1),
                                   lit(" LOWER TEMPERATURE LIMIT (="), f(7, 2), lit(" K) VIOLATED;"),
                                   nl(), x(6), lit("TEMP="), f(7, 2), lit(" K")};
inline constexpr Item kAboveF[] = {x(6), lit("COMPONENT "), a(1), ident(), a(1),
                                   lit(" UPPER TEMPERATURE LIMIT (="), f(7, 2), lit(" K) VIOLATED;"),
                                   nl(), x(6), lit("TEMP="), f(7, 2), lit(" K")};
}  // namespace layout_items

// The missing-parameter messages (level 1, numbers 1 to 12) of one model.
struct CycleMessages {
  frame::Message dhfus, dhvap, cpint, cpspol, cpig1, cpig9, cpig10, cpig11, tref1, tref2, tref3, psref;
};
constexpr CycleMessages cycle_messages(frame::Tag t, frame::Layout header) noexcept {
  using frame::Gate;
  using frame::Kind;
  namespace l = layout_items;
  return {{t, 1, 1, Gate::Ask, Kind::Missing, l::kMissDhfus, header},
          {t, 1, 2, Gate::Ask, Kind::Missing, l::kMissDhvap, header},
          {t, 1, 3, Gate::Ask, Kind::Missing, l::kMissCpint, header},
          {t, 1, 4, Gate::Ask, Kind::Missing, l::kMissCpspol, header},
          {t, 1, 5, Gate::Ask, Kind::Missing, l::kMissCpig1, header},
          {t, 1, 6, Gate::Ask, Kind::Missing, l::kMissCpig9, header},
          {t, 1, 7, Gate::Ask, Kind::Missing, l::kMissCpig10, header},
          {t, 1, 8, Gate::Ask, Kind::Missing, l::kMissCpig11, header},
          {t, 1, 9, Gate::Ask, Kind::Missing, l::kMissTref1, header},
          {t, 1, 10, Gate::Ask, Kind::Missing, l::kMissTref2, header},
          {t, 1, 11, Gate::Ask, Kind::Missing, l::kMissTref3, header},
          {t, 1, 12, Gate::Ask, Kind::Missing, l::kMissPsref, header}};
}

// Tests the cycle parameters of every listed component (no checked flags: on every call),
// writing defaults into the caller's arrays; TREF3 and PSREF only when with_reference.
void check_cycle(const CycleMessages& m, frame::ByPos<const morv_int> idx, std::int64_t kdiag,
                 std::int64_t nds, const CycleParams& p, bool with_reference) noexcept;

// The print request that opens the general solid routines: two lines of the message
// buffer handed to KVR_ERRPRT before anything else is done.
void opening_print() noexcept;

}  // namespace morv::solid

#endif  // MORVANEL_SOLID_HEAT_CAPACITY_H
