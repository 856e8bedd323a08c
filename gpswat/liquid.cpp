// GPA sour-water model: liquid fugacity coefficients (MORV_PHILGPSW).
//
// The liquid is a reacting electrolyte. With the apparent (input) mole fractions X and
// the true amounts n on their basis (sum X = Xt), the equilibrium solved is
//   1  H2O = H+ + OH-                Kx1 = exp(L1)/3079
//   2  NH3 + H2O = NH4+ + OH-        Kx2 = exp(L1 + L2)/55.49
//   3  H2S + OH- = HS- + H2O         Kx3 = exp(L3) 55.49
//   4  H2S + 2 OH- = S= + 2 H2O      Kx4 = exp(L3 + L4) 3079
//   5  CO2 + OH- = HCO3-             Kx5 = exp(L5) 55.49
//   6  CO2 + 2 OH- = CO3= + H2O      Kx6 = exp(L5 + L6) 3079
//   7  NH3 + CO2 + OH- = CBA- + H2O  Kx7 = exp(L7 + L8) 3079     (CBA-: carbamate)
//   8  CBA- + H2O = CBAH + OH-       Kx8 = exp(-L8)/55.49        (CBAH: carbamic acid)
//   9  CBA- + NH3 = UREA + OH-       Kx9 = exp(L9 - L8)
// with Helgeson's form of ln K on the molality basis (55.49 mol water per kg, 3079 its
// square, rounded), T_R = 298.15 K:
//   Lj = (-DHO + T DSR + FA AL + FB BE + FS DSE) / (1.987 T),
//   FA = T (ln(T/T_R) - 1 + T_R/T),  FB = (T - T_R)^2 / 2,
//   FS = (T_R - T) - (TH/OK) (1 - exp(exp(b + a T) - c + (T - T_R)/TH)),
//   a = 0.01875, b = -12.741, c = 0.000784, TH = 219, OK = 1.00322.
// At 298.15 K, L1 = -32.23: the ion product of water 1.0e-14.
// Mass action on the amount basis: for reaction j the quotient of the amounts equals
//   K''j = Kxj / Gj * N^dn_j * Cj,
// Gj the same quotient of activity coefficients, N the total true amount, dn = +1 for
// reaction 1, -1 for 5, 6, 7; C3 = exp(-0.2 - s1/(0.478 s1 + 1.384)) for s1 > -0.25,
// C5 = exp(0.1 - 1.673 ((T - 323)/100)^4), C7 = exp(-0.4 - s1), the others 1, with s1
// the water solubility-parameter difference of GPSW_SOLPAR.
// Balances: NH3: X2 = s + NH4+ + CBA- + CBAH + UREA (s the free ammonia); CO2: X3 = free
// + e5 + e6 + e7; H2S: X4 = free + e3 + e4; water: X1 - e1 - e2 + e3 + 2 e4 + e6 + e7 - e8.
// Electroneutrality: the hydroxide of reaction 1 equals the hydroxide the reactions
// form, e1 + e2 - e3 - 2 e4 - e5 - 2 e6 - e7 + e8 + e9 (+ sodium when the pH is given).
//
// Activity coefficients (GPSW_GAMMA): a Debye-Hueckel term on the mole-fraction ionic
// strength Ix = sum n z^2 / (n_molecular + sum n z^2) with A = 4.45 e^(2/3)/d^(1/3),
// B = 2.3672 (d e)^(1/3), rho = 2.603, e = 0.01712 (exp(0.00635 T) - 1) + 0.2944,
// d = MW_1/V_1 the water density:
//   ions:      ln g = (A z^2/rho) (exp(-B rho sqrt Ix) (1 - B rho sqrt Ix (1 - Ix)/2) - 1)
//   molecules: ln g = A B Ix^1.5 exp(-B rho sqrt Ix) / 2
// plus a water-ammonia term with q = 0.006 T - 1.1, w = (2.593 - 1469/T)/q,
// D = N + (q - 1) nA, phiW = nW/D, phiA = q nA/D:
//   ln g1 += phiA (1 - phiW) w,   ln g2 += q phiW (1 - phiA) w - q w,
// evaluated as (nA/D)(1 - phiW) qw and qw (phiW (1 - phiA) - 1) with qw = q w, the same
// expressions without the division by q (q = 0 at 183.3 K). Each ln g is limited to
// +-46.0517018598809.
// Solubility parameters (GPSW_SOLPAR): delta_m = (sum n V delta + sum_ions n IONVSP |z|)
// / (sum n V + sum_ions n IONVOL |z| (1 - 0.0002 (298.15 - T))) over molecules and
// products; delta_s of the water-ammonia solvent; s1 = delta_1 - delta_m,
// ds = delta_s - delta_m.
// Result: phi_i = FXT_i gamma_i Poynting_i x_i / (P X_i), x the true mole fraction,
// Poynting_i = exp(f P V_i/(82.05 T)) (f = 1 for water and ammonia, 1.5 otherwise);
// ammonia's phi carries exp(0.39 ds - 0.131 ds^2) (exponent limited to +-46.05); phi is
// limited to [1e-20, 1e20].
// Reference: GPA Research Report RR-118, GPSWAT (Wilson and Eng); H. C. Helgeson,
// "Thermodynamics of complex dissociation in aqueous solution at elevated temperatures",
// J. Phys. Chem. 71 (1967) 3121, for the form of ln K.
//
// The speciation (GPSW_SPECIATE): three nested iterations.
//  * outer, at most 200 passes, on the pH: secant on the charge residual
//    r = (hydroxide of reaction 1 - hydroxide of the reactions)/(X2 + X3 + X4), first
//    step -0.01, damping 0.5 (x 1.1 a pass up to 1, x 0.7 at a sign change of r), steps
//    limited to +-0.5; stops when |r| < 1e-4 after the first pass, or after one pass
//    when the pH is given;
//  * middle, at most 10 passes (40 with the pH given), at the pass's pH: activity
//    coefficients and solubility parameters at the current amounts, K'', then the
//    linearised mass-action step below, damped by alpha (0.5 at each outer pass,
//    halved, at most 50 times, while an amount would be negative; the halvings are kept
//    for the later middle passes of the outer pass), then the free CO2 and H2S
//    safeguards (a free amount at most 0.001 of its total is replaced by the one
//    reaction 5, resp. 3, gives), then the free-ammonia (and sodium) update;
//  * the linearised mass-action step. At fixed pH the hydrogen ion e1 is fixed and the
//    hydroxide h follows from reaction 1; with h, the free ammonia s and the molecular
//    water nW of the pass held fixed, the mass-action equations of reactions 3-9 are
//    linear in the extents e3..e9:
//      e3 nW = K3 h gS,  e4 nW^2 = K4 h^2 gS,            gS = X4 - e3 - e4
//      e5 = K5 h gC,  e6 nW = K6 h^2 gC,  c nW = K7 s h gC,   gC = X3 - e5 - e6 - e7
//      e8 h = K8 nW c,  e9 h = K9 s c,                     c = e7 - e8 - e9
//    and are solved exactly, block by block: gS = X4 / (1 + a3 + a4) with
//    a3 = K3 h/nW, a4 = K4 h^2/nW^2; gC = X3 / (1 + b5 + b6 + b7 (1 + r8 + r9)) with
//    b5 = K5 h, b6 = K6 h^2/nW, b7 = K7 s h/nW, r8 = K8 nW/h, r9 = K9 s/h. Every new
//    extent and free amount is non-negative and the H2S, CO2 and carbamate balances hold
//    exactly, so there is no Jacobian to become singular; only nW (and the activity and
//    total-amount corrections of K'') lag by one pass, which the middle iteration
//    removes. Besides the stated conditions, a middle pass counts as converged only
//    when the quotients of all nine reactions at the state it leaves are within 0.001
//    of K'' evaluated at that state's own activity coefficients, total amount and s1
//    (the activity coefficients are evaluated again at the end of each pass for it).
//
// Three readings where the stated iteration and the stated equilibrium do not meet:
//  * reaction 1 with activity coefficients: the hydroxide "from the ion product" is
//    h = K''1 nW / e1 with the activity coefficients, the molecular water and the total
//    amount of the pass (K''1 = Kx1 N / G1). K'1 X1/(H Xt) of the initial estimate is
//    the same expression with gamma = 1, nW = X1 and N = Xt, and it leaves reaction 1
//    off by G1 (X1/nW)(Xt/N) at the solution;
//  * reaction 2: the ammonium ion is e2 = X2 - s - e7 - e9 (the ammonia balance), so
//    the free ammonia s is what makes reaction 2 hold. The ammonia condition compares s
//    with s* = (X2 - e7 - e9) / (1 + K''2 nW/h), the free ammonia at which reaction 2
//    and the balance meet with the pass's other amounts: |s*/s - 1| <= 0.001;
//  * the free-ammonia update is a secant step on F(s) = s - s*, nearly linear in s, so
//    that the damped secant closes the gap by about half a pass (from s = 1e-6 X2 a
//    secant on (X2 - e2 - e7 - e9)/s - 1, which is hyperbolic in s, grows s by a factor
//    of about 1.5 a pass and does not reach a free ammonia near X2 in 40 passes). The
//    update also runs with the pH given; the sodium relaxation
//    Na <- Na/2 + (h - hydroxide of the other reactions)/2 replaces the hydroxide
//    criterion there.
// Other choices where the model is silent:
//  * the pH is the hydrogen-ion molality on the apparent water, -log10(e1 55.49/X1),
//    kept within [0, 16] by the outer iteration and for a given pH; a given pH that is
//    not a number is ignored (the pH is solved for);
//  * a negative sodium amount (a given pH below the liquid's own) stands for a strong
//    acid's anion: the charge balance takes it with its sign, the ion list holds its
//    magnitude (ionic strength, solubility parameter, total amount);
//  * the step on s is halved while s would not stay in (0, X2 - e7 - e9] (ammonium not
//    negative); a step that cannot be made after 50 halvings, or an extent step that is
//    not feasible after 50 halvings of alpha, is not made;
//  * amounts that come out of the balances as -1e-12 of their total or less negative are
//    rounding and are set to 0; a residual that is not a number ends the outer iteration;
//  * apparent mole fractions at or below 0, or not a number, are taken as 1e-9 (the floor
//    of the mixture routine); a list shorter than 4 entries takes the missing key species
//    at 1e-9 and returns results for its own entries only; a list longer than 20 is cut
//    to 20 and LNPHI of the entries after the 20th is set to 0; a pressure at or below 0
//    gives the upper limit 1e20 (f/P without bound);
//  * limits use fmin/fmax, so a quantity that is not a number takes the lower limit.
#include <cmath>

#include "frame/routine_frame.h"
#include "gpswat/gpswat.h"
#include "morvanel/morvanel.h"

namespace morv::gpswat {

namespace {

constexpr double kExpLimit = 46.0517018598809;  // ln 1e20
constexpr double kAmmoniaLimit = 46.05;
constexpr double kPhiMin = 1e-20, kPhiMax = 1e20;
constexpr double kW = 55.49, kW2 = 3079.0;
constexpr double kLn10 = 2.30259, kLog10e = 0.434294;
constexpr double kPhMin = 0.0, kPhMax = 16.0;

double clamp(double v, double lo, double hi) noexcept { return std::fmin(std::fmax(v, lo), hi); }
double exp_limited(double g, double lim) noexcept { return std::exp(clamp(g, -lim, lim)); }
double ratio(double num, double den) noexcept { return den != 0.0 ? num / den : 0.0; }

// 1-based views of the speciation sections.
struct Sections {
  double* w;
  double& at(int element) const noexcept { return w[element - 1]; }
  double* p(int element) const noexcept { return w + element - 1; }
  double& kx(int j) const noexcept { return at(wk::KX + j - 1); }
  double& k2(int j) const noexcept { return at(wk::KAMT + j - 1); }
  double& e(int j) const noexcept { return at(wk::EXT + j - 1); }
  double& q(int j) const noexcept { return at(wk::MASS + j - 1); }
  double& ion(int j) const noexcept { return at(wk::ION + j - 1); }
  double& neu(int j) const noexcept { return at(wk::NEU + j - 1); }
  double& mol(int i) const noexcept { return at(wk::MOL + i - 1); }
  double& gmol(int i) const noexcept { return at(wk::GMOL + i - 1); }
  double& gneu(int j) const noexcept { return at(wk::GNEU + j - 1); }
  double& gion(int j) const noexcept { return at(wk::GION + j - 1); }
};

enum Ion { kH = 1, kOH, kNH4, kHS, kS, kHCO3, kCO3, kCBA, kNa };

struct Inputs {
  const LiquidInput& in;
  double x1, x2, x3, x4, xt;
  double x(int i) const noexcept { return in.x[i - 1]; }
};

Inputs inputs(const LiquidInput& in) noexcept {
  double xt = 0.0;
  for (int i = 0; i < in.nmol; ++i) xt += in.x[i];
  return {in, in.x[0], in.x[1], in.x[2], in.x[3], xt};
}

Amounts amounts(const Sections& s, int nmol) noexcept {
  return {s.p(wk::MOL), nmol, s.p(wk::NEU), s.p(wk::ION)};
}

// Hydrogen-ion mole fraction on the apparent basis for a pH.
double hydrogen_of_ph(const Inputs& x, double ph) noexcept {
  return (x.x1 / x.xt) * std::exp(-kLn10 * ph) / kW;
}

// Molecular water from the extents (e2 included).
double water_of(const Inputs& x, const double* e) noexcept {
  return x.x1 - e[1] - e[2] + e[3] + 2.0 * e[4] + e[6] + e[7] - e[8];
}

// Hydroxide formed by the reactions (without sodium).
double hydroxide_of_reactions(const double* e) noexcept {
  return e[1] + e[2] - e[3] - 2.0 * e[4] - e[5] - 2.0 * e[6] - e[7] + e[8] + e[9];
}

// Free CO2 and H2S safeguards (initial estimate step 6), with the constants k2 and the
// molecular water nw.
void safeguards(const Sections& s, const Inputs& x, double h, double nw) noexcept {
  if (s.mol(3) <= 0.001 * x.x3) s.mol(3) = ratio(s.ion(kHCO3), s.k2(5) * h);
  if (s.mol(4) <= 0.001 * x.x4) s.mol(4) = ratio(s.ion(kHS) * nw, s.k2(3) * h);
}

// A balance amount that is negative only by rounding is 0.
double rounded(double amount, double total) noexcept {
  return (amount < 0.0 && amount >= -1e-12 * total) ? 0.0 : amount;
}

// Every amount of the state from the extents e (1-9), the free ammonia, the hydroxide
// and the sodium amount; e[2] is set from the ammonia balance.
void set_amounts(const Sections& s, const Inputs& x, double* e, double sfree, double h, double na) noexcept {
  e[2] = rounded(x.x2 - sfree - e[7] - e[9], x.x2);
  s.ion(kH) = e[1];
  s.ion(kOH) = h;
  s.ion(kNH4) = e[2];
  s.ion(kHS) = e[3];
  s.ion(kS) = e[4];
  s.ion(kHCO3) = e[5];
  s.ion(kCO3) = e[6];
  s.ion(kCBA) = rounded(e[7] - e[8] - e[9], e[7]);
  s.ion(kNa) = std::fabs(na);
  s.ion(10) = 0.0;
  s.neu(1) = e[8];
  s.neu(2) = e[9];
  s.mol(1) = water_of(x, e);
  s.mol(2) = sfree;
  s.mol(3) = rounded(x.x3 - e[5] - e[6] - e[7], x.x3);
  s.mol(4) = rounded(x.x4 - e[3] - e[4], x.x4);
  for (int i = 5; i <= x.in.nmol; ++i) s.mol(i) = x.x(i);
  for (int j = 1; j <= 9; ++j) s.e(j) = e[j];
}

double total_amount(const Sections& s, int nmol) noexcept {
  double n = 0.0;
  for (int i = 1; i <= nmol; ++i) n += s.mol(i);
  for (int j = 1; j <= kProducts; ++j) n += s.neu(j);
  for (int j = 1; j <= kIons; ++j) n += s.ion(j);
  return n;
}

// K'' of the pass from Kx, the activity coefficients, the total amount and s1.
void amount_constants(const Sections& s, double t, double n, double s1) noexcept {
  const double gw = s.gmol(1), ga = s.gmol(2), gc = s.gmol(3), gs = s.gmol(4);
  const double gh = s.gion(kH), goh = s.gion(kOH);
  const double cba = s.gion(kCBA);
  const double g[10] = {0.0,
                        gh * goh / gw,
                        s.gion(kNH4) * goh / (ga * gw),
                        s.gion(kHS) * gw / (gs * goh),
                        s.gion(kS) * gw * gw / (gs * goh * goh),
                        s.gion(kHCO3) / (gc * goh),
                        s.gion(kCO3) * gw / (gc * goh * goh),
                        cba * gw / (ga * gc * goh),
                        s.gneu(1) * goh / (cba * gw),
                        s.gneu(2) * goh / (cba * ga)};
  const double tr = (t - 323.0) / 100.0;
  double c[10] = {0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  if (s1 > -0.25) c[3] = exp_limited(-0.2 - s1 / (0.478 * s1 + 1.384), kExpLimit);
  c[5] = exp_limited(0.1 - 1.673 * tr * tr * tr * tr, kExpLimit);
  c[7] = exp_limited(-0.4 - s1, kExpLimit);
  for (int j = 1; j <= 9; ++j) {
    double k = s.kx(j) / g[j] * c[j];
    if (j == 1) k *= n;
    if (j == 5 || j == 6 || j == 7) k /= n;
    s.k2(j) = k;
  }
}

// The mass-action quotients of the current amounts (amount basis).
void quotients(const Sections& s, double h) noexcept {
  const double nw = s.mol(1), nh3 = s.mol(2), co2 = s.mol(3), h2s = s.mol(4), cba = s.ion(kCBA);
  s.q(1) = ratio(s.ion(kH) * h, nw);
  s.q(2) = ratio(s.ion(kNH4) * h, nh3 * nw);
  s.q(3) = ratio(s.ion(kHS) * nw, h2s * h);
  s.q(4) = ratio(s.ion(kS) * nw * nw, h2s * h * h);
  s.q(5) = ratio(s.ion(kHCO3), co2 * h);
  s.q(6) = ratio(s.ion(kCO3) * nw, co2 * h * h);
  s.q(7) = ratio(cba * nw, nh3 * co2 * h);
  s.q(8) = ratio(s.neu(1) * h, cba * nw);
  s.q(9) = ratio(s.neu(2) * h, cba * nh3);
  s.q(10) = 0.0;
}

// Whether the mass-action quotients of reactions 1-9 are within 0.001 of K'' (a
// quotient that is not defined, an amount being 0, is not tested).
bool mass_action_met(const Sections& s) noexcept {
  for (int j = 1; j <= 9; ++j) {
    const double q = s.q(j);
    if (q > 0.0 && std::fabs(q / s.k2(j) - 1.0) > 0.001) return false;
  }
  return true;
}

// The linearised mass-action step: new e3..e9 at fixed h, s and nW. False when the
// numbers are not finite.
bool mass_action_step(const Sections& s, const Inputs& x, double h, double sfree, double nw,
                      double* enew) noexcept {
  const double a3 = s.k2(3) * h / nw;
  const double a4 = s.k2(4) * h * h / (nw * nw);
  const double ds = 1.0 + a3 + a4;
  enew[3] = x.x4 * a3 / ds;
  enew[4] = x.x4 * a4 / ds;
  const double b5 = s.k2(5) * h;
  const double b6 = s.k2(6) * h * h / nw;
  const double b7 = s.k2(7) * sfree * h / nw;
  const double r8 = s.k2(8) * nw / h;
  const double r9 = s.k2(9) * sfree / h;
  const double dc = 1.0 + b5 + b6 + b7 * (1.0 + r8 + r9);
  enew[5] = x.x3 * b5 / dc;
  enew[6] = x.x3 * b6 / dc;
  const double c = x.x3 * b7 / dc;
  enew[8] = c * r8;
  enew[9] = c * r9;
  enew[7] = c + enew[8] + enew[9];
  for (int j = 3; j <= 9; ++j)
    if (!std::isfinite(enew[j])) return false;
  return true;
}

// Whether the extents e (with e1 and the free ammonia) leave every amount non-negative.
bool feasible(const Inputs& x, const double* e, double sfree) noexcept {
  double f[10];
  for (int j = 1; j <= 9; ++j) f[j] = e[j];
  f[2] = rounded(x.x2 - sfree - e[7] - e[9], x.x2);
  return f[2] >= 0.0 && water_of(x, f) >= 0.0 && rounded(x.x3 - e[5] - e[6] - e[7], x.x3) >= 0.0 &&
         rounded(x.x4 - e[3] - e[4], x.x4) >= 0.0 && rounded(e[7] - e[8] - e[9], e[7]) >= 0.0;
}

struct Speciation {
  double e[10];   // extents, e[1..9]
  double ph, sfree, h, na;
  double s1, ds;  // solubility-parameter differences of the last pass
  double hr;      // hydroxide of the reactions, sodium included
  int outer = 0, middle = 0;
};

void save(const Sections& s, const Speciation& st, double r) noexcept {
  s.at(wk::PH) = st.ph;
  s.at(wk::SFREE) = st.sfree;
  s.at(wk::SODIUM) = st.na;
  s.at(wk::S1) = st.s1;
  s.at(wk::DS) = st.ds;
  s.at(wk::OHION) = st.h;
  s.at(wk::OHREAC) = st.hr;
  s.at(wk::RESID) = r;
  s.at(wk::OUTER) = st.outer;
  s.at(wk::MIDDLE) = st.middle;
}

Speciation load(const Sections& s) noexcept {
  Speciation st{};
  st.e[0] = 0.0;
  for (int j = 1; j <= 9; ++j) st.e[j] = s.e(j);
  st.ph = s.at(wk::PH);
  st.sfree = s.at(wk::SFREE);
  st.na = s.at(wk::SODIUM);
  st.h = s.at(wk::OHION);
  st.s1 = s.at(wk::S1);
  st.ds = s.at(wk::DS);
  return st;
}

// Activity coefficients, solubility parameters, the total amount and K'' at the
// current amounts of the sections; s1 and ds of st are updated.
void constants_at(const Sections& s, const Inputs& x, const morv_gpswat_record& p, Speciation& st) noexcept {
  const LiquidInput& in = x.in;
  const double* vlt = s.p(wk::VLT);
  const Amounts n = amounts(s, in.nmol);
  gamma(in.t, n, vlt[0], p.MW[0], p.IONZ, s.p(wk::GMOL), s.p(wk::GNEU), s.p(wk::GION));
  const SolPar sp = solpar(in.t, n, vlt, s.p(wk::DSPT), s.p(wk::NEUVT), s.p(wk::NEUDSPT), p.IONVOL, p.IONVSP, p.IONZ);
  st.s1 = sp.s1;
  st.ds = sp.ds;
  const double ntot = total_amount(s, in.nmol);
  s.at(wk::TOTAL) = ntot;
  amount_constants(s, in.t, ntot, sp.s1);
}

// The middle iteration at the pH of st: at most 10 passes (40 with the pH given).
void middle_iteration(const Sections& s, const Inputs& x, const morv_gpswat_record& p, Speciation& st) noexcept {
  const LiquidInput& in = x.in;
  const int passes = in.ph_given ? 40 : 10;
  double alpha = 0.5;
  double damp = 0.5, s_prev = 0.0, f_prev = 0.0, slope = 1.0, step_prev = 0.0;
  for (int pass = 1; pass <= passes; ++pass) {
    ++st.middle;
    // Hydrogen ion from the pH, ammonium from the ammonia balance.
    st.e[1] = hydrogen_of_ph(x, st.ph) * x.xt;
    const double mol3 = s.mol(3), mol4 = s.mol(4);
    set_amounts(s, x, st.e, st.sfree, st.h, st.na);
    s.mol(3) = mol3;  // the free CO2 and H2S of the last pass (safeguards included)
    s.mol(4) = mol4;
    constants_at(s, x, p, st);
    const double nw = s.mol(1);
    st.h = s.k2(1) * nw / st.e[1];
    const double hr_before = hydroxide_of_reactions(st.e) + (in.ph_given ? st.na : 0.0);

    // Linearised mass-action step, damped, kept feasible.
    double enew[10];
    if (mass_action_step(s, x, st.h, st.sfree, nw, enew)) {
      double trial[10];
      bool ok = false;
      for (int halving = 0; halving <= 50; ++halving) {
        for (int j = 0; j <= 9; ++j) trial[j] = st.e[j];
        for (int j = 3; j <= 9; ++j) trial[j] = std::fmax(alpha * enew[j] + (1.0 - alpha) * st.e[j], 0.0);
        if (feasible(x, trial, st.sfree)) {
          ok = true;
          break;
        }
        if (halving < 50) alpha *= 0.5;
      }
      if (ok)
        for (int j = 3; j <= 9; ++j) st.e[j] = trial[j];
    }
    set_amounts(s, x, st.e, st.sfree, st.h, st.na);
    safeguards(s, x, st.h, s.mol(1));

    const double hr0 = hydroxide_of_reactions(st.e);
    bool converged;
    if (in.ph_given) {
      const double na_new = 0.5 * st.na + 0.5 * (st.h - hr0);
      converged = std::fabs(na_new - st.na) <= 0.001 * (std::fabs(na_new) + 1e-9);
      st.na = na_new;
      s.ion(kNa) = std::fabs(st.na);
      st.hr = hr0 + st.na;
    } else {
      st.hr = hr0;
      converged = std::fabs(st.hr - hr_before) <= 0.001 * (std::fabs(st.hr) + 1e-9);
    }

    // The state against the constants at its own activity coefficients.
    constants_at(s, x, p, st);
    quotients(s, st.h);
    const double nw_new = s.mol(1);
    // Free ammonia at which reaction 2 and the ammonia balance meet.
    const double h_end = s.k2(1) * nw_new / st.e[1];
    const double avail = x.x2 - st.e[7] - st.e[9];
    const double star = avail / (1.0 + s.k2(2) * nw_new / h_end);
    converged = converged && std::fabs(star / st.sfree - 1.0) <= 0.001 && mass_action_met(s);
    if (converged || pass == passes) break;

    const double f = st.sfree - star;
    double step;
    if (pass == 1) {
      step = 0.01 * st.sfree;
    } else {
      if (f != f_prev && st.sfree != s_prev) slope = (f - f_prev) / (st.sfree - s_prev);
      step = -f / slope;
      if (pass > 2) damp = std::fmin(0.5, 1.1 * damp);
      if (step * step_prev < 0.0) damp *= 0.7;
      step *= damp;
    }
    int halvings = 0;
    while (!(st.sfree + step > 0.0 && st.sfree + step <= avail) && halvings < 50) {
      step *= 0.5;
      ++halvings;
    }
    if (!(st.sfree + step > 0.0 && st.sfree + step <= avail)) step = 0.0;
    s_prev = st.sfree;
    f_prev = f;
    if (pass > 1) step_prev = step;
    st.sfree += step;
    if (!std::isfinite(st.sfree) || !std::isfinite(st.h)) break;
  }
}

}  // namespace

void keq(double t, const morv_gpswat_record& p, double* lnk, double* kx) noexcept {
  constexpr double tref = 298.15, a = 0.01875, b = -12.741, c = 0.000784, th = 219.0, ok = 1.00322;
  const double fa = t * (std::log(t / tref) - 1.0 + tref / t);
  const double fb = (t - tref) * (t - tref) * 0.5;
  const double fs = (tref - t) - (th / ok) * (1.0 - std::exp(std::exp(b + a * t) - c + (t - tref) / th));
  for (int j = 0; j < kReactions; ++j)
    lnk[j] = (-p.DHO[j] + t * p.DSR[j] + fa * p.AL[j] + fb * p.BE[j] + fs * p.DSE[j]) / (1.987 * t);
  const double* l = lnk;
  kx[0] = std::exp(l[0]) / kW2;
  kx[1] = std::exp(l[0] + l[1]) / kW;
  kx[2] = std::exp(l[2]) * kW;
  kx[3] = std::exp(l[2] + l[3]) * kW2;
  kx[4] = std::exp(l[4]) * kW;
  kx[5] = std::exp(l[4] + l[5]) * kW2;
  kx[6] = std::exp(l[6] + l[7]) * kW2;
  kx[7] = std::exp(-l[7]) / kW;
  kx[8] = std::exp(l[8] - l[7]);
}

void gamma(double t, const Amounts& n, double v_water, double mw_water, const double* ionz, double* gmol,
           double* gneu, double* gion) noexcept {
  double nm = 0.0, ni = 0.0, nz2 = 0.0;
  for (int i = 0; i < n.nmol; ++i) nm += n.mol[i];
  for (int j = 0; j < kProducts; ++j) nm += n.neu[j];
  for (int j = 0; j < kIons; ++j) {
    ni += n.ion[j];
    nz2 += n.ion[j] * ionz[j] * ionz[j];
  }
  const double total = nm + ni;
  const double ix = std::fmax(ratio(nz2, nm + nz2), 0.0);
  const double d = mw_water / v_water;
  const double e = (std::exp(0.00635 * t) - 1.0) * 0.01712 + 0.2944;
  const double a = 4.45 * std::pow(e, 0.66667) / std::pow(d, 0.33333);
  const double b = 2.3672 * std::pow(d * e, 0.33333);
  constexpr double rho = 2.603;
  const double sq = std::sqrt(ix);
  const double damp = std::exp(-b * rho * sq);
  for (int j = 0; j < kIons; ++j) {
    const double z2 = ionz[j] * ionz[j];
    const double lng = (a * z2 / rho) * (damp * (1.0 - b * rho * sq * (1.0 - ix) * 0.5) - 1.0);
    gion[j] = exp_limited(lng, kExpLimit);
  }
  const double lnm = 0.5 * a * b * ix * sq * damp;
  double lng[kNcMax];
  for (int i = 0; i < n.nmol; ++i) lng[i] = lnm;
  if (n.nmol >= 2) {
    const double nw = n.mol[0], na = n.mol[1];
    const double q = 0.006 * t - 1.1;
    const double qw = 2.593 - 1469.0 / t;
    const double dd = total + (q - 1.0) * na;
    const double phw = nw / dd, pha = q * na / dd;
    lng[0] += (na / dd) * (1.0 - phw) * qw;
    lng[1] += qw * (phw * (1.0 - pha) - 1.0);
  }
  for (int i = 0; i < n.nmol; ++i) gmol[i] = exp_limited(lng[i], kExpLimit);
  for (int j = 0; j < kProducts; ++j) gneu[j] = exp_limited(lnm, kExpLimit);
}

SolPar solpar(double t, const Amounts& n, const double* vlt, const double* dspt, const double* neuvt,
              const double* neudspt, const double* ionvol, const double* ionvsp, const double* ionz) noexcept {
  double sv = 0.0, sd = 0.0, si = 0.0, sdi = 0.0;
  for (int i = 0; i < n.nmol; ++i) {
    sv += n.mol[i] * vlt[i];
    sd += n.mol[i] * vlt[i] * dspt[i];
  }
  for (int j = 0; j < kProducts; ++j) {
    sv += n.neu[j] * neuvt[j];
    sd += n.neu[j] * neuvt[j] * neudspt[j];
  }
  const double tfac = 1.0 - 0.0002 * (298.15 - t);
  for (int j = 0; j < kIons; ++j) {
    const double z = std::fabs(ionz[j]);
    si += n.ion[j] * ionvol[j] * z * tfac;
    sdi += n.ion[j] * ionvsp[j] * z;
  }
  const double dm = (sd + sdi) / (sv + si);
  const double nw = n.mol[0], na = n.nmol >= 2 ? n.mol[1] : 0.0;
  const double v2 = n.nmol >= 2 ? vlt[1] : 0.0, d2 = n.nmol >= 2 ? dspt[1] : 0.0;
  const double dsolv = (nw * vlt[0] * dspt[0] + na * v2 * d2) / (nw * vlt[0] + na * v2);
  return {dspt[0] - dm, dsolv - dm};
}

void start(const LiquidInput& in, double* work) noexcept {
  const Sections s{work};
  const Inputs x = inputs(in);
  for (int j = 1; j <= 9; ++j) s.k2(j) = s.kx(j);
  s.k2(10) = 0.0;
  s.k2(1) = s.kx(1) * x.xt;
  s.k2(5) = s.kx(5) / x.xt;
  s.k2(6) = s.kx(6) / x.xt;
  s.k2(7) = s.kx(7) / x.xt;

  const double d = x.x2 - x.x3 - x.x4;
  const double acid = x.x3 + x.x4;
  double h;
  if (d >= 0.0) {
    // Ammonia without acid gases (X3 = X4 = 0): h is the quotient's limit, +infinity.
    h = acid == 0.0 && d > 0.0 ? HUGE_VAL : s.k2(2) * d * x.x1 / acid;
  } else if (x.x3 < x.x4) {
    const double u = x.x4 * (1.0 - x.x2 / acid);
    h = (x.x4 - u) * x.x1 / (s.k2(3) * u);
  } else {
    const double u = x.x3 * (1.0 - x.x2 / acid);
    h = (x.x3 - u) / (s.k2(5) * u);
  }
  // The estimate's limits are taken without a division by zero or a log of zero, and the
  // clamp below then starts from the pH floor or ceiling: h = 0 (acid gases without
  // ammonia, or the ammonia exactly balancing them, X2 = X3 + X4) is pH -> -infinity;
  // no hydrogen ion left (h infinite: ammonia without acid gases) is pH -> +infinity.
  double hplus = HUGE_VAL, ph = -HUGE_VAL;
  if (h != 0.0) {
    hplus = s.k2(1) * x.x1 / (h * x.xt);
    const double a = hplus * kW * x.xt / x.x1;
    ph = a == 0.0 ? HUGE_VAL : -kLog10e * std::log(a);
  }
  const double estimate = ph;
  ph = clamp(ph, 5.0, 12.0);
  if (in.ph_given) ph = clamp(in.phval, kPhMin, kPhMax);
  if (ph != estimate) {
    hplus = hydrogen_of_ph(x, ph);
    h = s.k2(1) * x.x1 / (hplus * x.xt);
  }

  const double sfree = 1e-6 * x.x2;
  double e[10] = {};
  e[1] = hplus * x.xt;
  e[3] = 0.99 * x.x4;
  e[5] = 0.99 * x.x3;
  set_amounts(s, x, e, sfree, h, 0.0);
  s.mol(1) = x.x1;  // the initial estimate takes the apparent water
  safeguards(s, x, h, x.x1);
  for (int i = 1; i <= in.nmol; ++i) s.gmol(i) = 1.0;
  for (int j = 1; j <= kProducts; ++j) s.gneu(j) = 1.0;
  for (int j = 1; j <= kNiMax; ++j) s.gion(j) = 1.0;
  s.at(wk::XT) = x.xt;
  s.at(wk::TOTAL) = total_amount(s, in.nmol);
  Speciation st{};
  for (int j = 1; j <= 9; ++j) st.e[j] = e[j];
  st.e[2] = s.e(2);
  st.ph = ph;
  st.sfree = sfree;
  st.h = h;
  st.hr = hydroxide_of_reactions(st.e);
  save(s, st, 0.0);
  quotients(s, h);
}

void speciate(const LiquidInput& in, double* work) noexcept {
  const Sections s{work};
  const Inputs x = inputs(in);
  const morv_gpswat_record& p = MORV_GPSWAT;
  Speciation st = load(s);
  const double scale = x.x2 + x.x3 + x.x4;
  double r = 0.0, r_prev = 0.0, ph_prev = 0.0, slope = 0.0, damp = 0.5, last_step = 2.0;
  bool have_slope = false;
  for (int outer = 1; outer <= 200; ++outer) {
    st.outer = outer;
    middle_iteration(s, x, p, st);
    r = (st.h - st.hr) / scale;
    if (in.ph_given) break;
    if (!std::isfinite(r)) break;
    if (outer > 1 && std::fabs(last_step) < 2.0 && std::fabs(r) < 1e-4) break;
    double step;
    if (outer == 1) {
      step = -0.01;
    } else {
      if (r != r_prev) {
        slope = (st.ph - ph_prev) / (r - r_prev);
        have_slope = true;
      }
      if (outer > 2) damp = std::fmin(1.0, 1.1 * damp);
      if (r * r_prev < 0.0) damp *= 0.7;
      step = have_slope ? clamp(-r * slope * damp, -0.5, 0.5) : -0.01;
    }
    ph_prev = st.ph;
    r_prev = r;
    st.ph = clamp(st.ph + step, kPhMin, kPhMax);
    last_step = step;
  }
  save(s, st, r);
  // True mole fractions.
  const double n = total_amount(s, in.nmol);
  s.at(wk::TOTAL) = n;
  for (int i = 1; i <= in.nmol; ++i) s.mol(i) /= n;
  for (int j = 1; j <= kProducts; ++j) s.neu(j) /= n;
  for (int j = 1; j <= kIons; ++j) s.ion(j) /= n;
}

void liquid(const LiquidInput& in, double* lnphi, double* work) noexcept {
  const Sections s{work};
  load_record(in.nmol, in.ispec, s.p(wk::FXT_L));
  const morv_gpswat_record& p = MORV_GPSWAT;
  tdep(in.t, in.nmol, kProducts, p, tdep_sections(work, wk::FXT_L));
  const double* vlt = s.p(wk::VLT);
  for (int i = 0; i < in.nmol; ++i) {
    const double f = i < 2 ? 1.0 : 1.5;
    work[wk::POYNT - 1 + i] = std::exp(f * in.p * vlt[i] / (kR_cm3atm_molK * in.t));
  }
  keq(in.t, p, s.p(wk::LNK), s.p(wk::KX));
  for (int i = 0; i < in.nmol; ++i) s.at(wk::XAPP + i) = in.x[i];
  start(in, work);
  speciate(in, work);

  const double floor = frame::real_word(KVR_RGLOB, 2);
  for (int i = 1; i <= in.nmol; ++i) s.mol(i) = std::fmax(s.mol(i), floor);
  for (int j = 1; j <= kProducts; ++j) s.neu(j) = std::fmax(s.neu(j), floor);
  for (int j = 1; j <= kIons; ++j) s.ion(j) = std::fmax(s.ion(j), floor);
  gamma(in.t, amounts(s, in.nmol), vlt[0], p.MW[0], p.IONZ, s.p(wk::GMOL), s.p(wk::GNEU), s.p(wk::GION));

  const double ds = s.at(wk::DS);
  const double fa = exp_limited(0.39 * ds - 0.131 * ds * ds, kAmmoniaLimit);
  const double* fxt = s.p(wk::FXT_L);
  const double* poynt = s.p(wk::POYNT);
  for (int i = 0; i < in.nmol; ++i) {
    double phi = kPhiMax;
    if (in.p > 0.0) {
      phi = fxt[i] * s.gmol(i + 1) * poynt[i] * s.mol(i + 1) / (in.p * in.x[i]);
      if (i == 1) phi *= fa;
    }
    lnphi[i] = std::log(clamp(phi, kPhiMin, kPhiMax));
  }
}

}  // namespace morv::gpswat

extern "C" {

MORV_API void MORV_PHILGPSW(const double* T, const double* P, const morv_int* NMOL,
                            const morv_int ISPEC[], const double X[], double LNPHI[],
                            const double* PHVAL, const morv_int* KPHSET, double WORK[]) {
  using namespace morv::gpswat;
  const morv_int nmol = *NMOL;
  const int given = static_cast<int>(nmol < 0 ? 0 : (nmol > kNcMax ? kNcMax : nmol));
  const int nm = given < 4 ? 4 : given;
  morv_int ispec[kNcMax];
  double x[kNcMax];
  for (int i = 0; i < nm; ++i) {
    ispec[i] = i < given ? ISPEC[i] : i + 1;
    const double xi = i < given ? X[i] : 0.0;
    x[i] = xi > 0.0 ? xi : kApparentFloor;
  }
  const double phval = *PHVAL;
  const LiquidInput in{*T, *P, nm, ispec, x, phval, *KPHSET == 1 && !std::isnan(phval)};
  double lnphi[kNcMax];
  liquid(in, lnphi, WORK);
  for (int i = 0; i < given; ++i) LNPHI[i] = lnphi[i];
  for (morv_int i = kNcMax; i < nmol; ++i) LNPHI[i] = 0.0;
}

}  // extern "C"
