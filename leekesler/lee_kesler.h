// Lee-Kesler corresponding-states equation of state: the two fluids of the correlation and
// their reduced properties, shared by MORV_ESKLK and its tests.
//
// Each fluid (the simple fluid, omega = 0, and the reference fluid n-octane,
// omega = 0.3978) follows the modified Benedict-Webb-Rubin form in the reduced volume
// Vr = Pc V/(R Tc) and reduced temperature Tr:
//   Z = 1 + B/Vr + C/Vr^2 + D/Vr^5 + c4/(Tr^3 Vr^2) (beta + gamma/Vr^2) exp(-gamma/Vr^2)
//   B = b1 - b2/Tr - b3/Tr^2 - b4/Tr^3,  C = c1 - c2/Tr + c3/Tr^3,  D = d1 + d2/Tr.
// Reference: B. I. Lee, M. G. Kesler, "A generalized thermodynamic correlation based on
// three-parameter corresponding states", AIChE J. 21 (1975) 510, Table 1.
#ifndef MORVANEL_LEEKESLER_LEE_KESLER_H
#define MORVANEL_LEEKESLER_LEE_KESLER_H

namespace morv::leekesler {

struct Fluid {
  double b1, b2, b3, b4;
  double c1, c2, c3, c4;
  double d1, d2;
  double beta, gamma;
  double zc;  // critical compressibility: sets the scale volume of the volume search
};

inline constexpr Fluid kSimpleFluid = {
    .b1 = 0.1181193, .b2 = 0.265728, .b3 = 0.15479, .b4 = 0.030323,
    .c1 = 0.0236744, .c2 = 0.0186984, .c3 = 0.0, .c4 = 0.042724,
    .d1 = 1.55488e-05, .d2 = 6.23689e-05,
    .beta = 0.65392, .gamma = 0.060167, .zc = 0.2905};

inline constexpr Fluid kReferenceFluid = {
    .b1 = 0.2026579, .b2 = 0.331511, .b3 = 0.027655, .b4 = 0.203488,
    .c1 = 0.0313385, .c2 = 0.0503618, .c3 = 0.016901, .c4 = 0.041577,
    .d1 = 4.8736e-05, .d2 = 7.40336e-06,
    .beta = 1.226, .gamma = 0.03754, .zc = 0.2567};

inline constexpr double kReferenceOmega = 0.3978;

// Z and dZ/dVr at (Tr, Vr). With drop_small the exponential term is left out below
// Vr = 0.05 (where it is below 1e-10 of the others).
struct Compressibility {
  double z, dz;
};
Compressibility compressibility(const Fluid& f, double tr, double vr, bool drop_small) noexcept;

// The reduced isothermal slope (dPr/dVr) at constant Tr.
double reduced_slope(const Fluid& f, double tr, double vr) noexcept;

// Departures of one fluid at (Tr, Vr) with compressibility z:
//   h = (H - H_ig)/(R Tc), s = (S - S_ig(T, P))/R, cp = (Cp - Cp_ig)/R,
//   slope = (dPr/dVr) at constant Tr.
// xf floors the argument of ln z. The exponential is 0 below Vr = 0.05.
struct Departures {
  double h, s, cp, slope;
};
// with_cp false leaves cp at 0 (the routine needs it only below Tr = 0.15).
Departures departures(const Fluid& f, double tr, double vr, double z, double xf, bool with_cp = true) noexcept;

// The reduced volume solving Pr Vr/Tr = Z(Vr) by damped Newton steps, from 10 Tr/Pr
// (vapour) or 0.05 (otherwise); the fall-back of MORV_ESKLK when the root finders fail.
double newton_volume(const Fluid& f, double tr, double pr, bool vapour) noexcept;

}  // namespace morv::leekesler

#endif  // MORVANEL_LEEKESLER_LEE_KESLER_H
