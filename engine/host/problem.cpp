// Components of the embedded databank put into the parameter arrays of the routines.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/heat_of_vaporization.h"
#include "engine/base/ideal_gas_enthalpy.h"
#include "engine/databank/databank.h"
#include "morvanel/engine.h"
#include "morvanel/host.h"
#include "morvanel/reference_enthalpy.h"

namespace morv::engine {
namespace {

namespace db = databank;

double marker() {
  double v;
  std::memcpy(&v, &KVR_PPRIV[0], 8);
  return v;
}

double known(double v) { return db::is_known(v) ? v : marker(); }

// The Cavett reduced-density terms at TR: rho_r = F1(TR, ZC) + CVTPAR F2(TR).
void cavett_terms(double tr, double zc, double& f1, double& f2) {
  const double w = 1.0 - tr, u = std::pow(w, 0.25);
  const double a = 1.3978758 * zc - 0.21178311, b = -2.7749286 * zc + 2.5632067, cc = -7.0888905 * zc + 2.6184671;
  f1 = 1.0 + u * (cc + u * (b + w * a));
  f2 = w * w * (0.83783105 + w * (-3.3383713 + 1.3663437 * w));
}

// Cavett parameter: none is tabulated publicly for most components, so it is estimated.
// With a DIPPR 105 liquid density: the least-squares value of CVTPAR in VC rho = F1 + CVTPAR
// F2 over TR 0.40, 0.425, ..., 0.90 inside the set's range (at least three points). Else
// from the one known liquid volume: the value that makes the reduced density VC / V at
// its temperature, unless F2 is too small there to fix it (F2 changes sign at TR 0.716,
// where any parameter fits one volume: such an estimate made the volume of isobutane,
// known at TR 0.73, change sign below 170 K).
double cavett_parameter(const db::Component& c) {
  if (!db::is_known(c.Tc_K) || !db::is_known(c.Vc_m3_kmol) || !db::is_known(c.Zc)) return marker();
  const db::DipprCoeffs& d = c.rho_liq_kmol_m3;
  if (d.eq == 105 && db::is_known(d.C1) && db::is_known(d.C2) && db::is_known(d.C3) && db::is_known(d.C4)) {
    double sxy = 0.0, sxx = 0.0;
    int used = 0;
    for (int j = 0; j <= 20; ++j) {
      const double tr = 0.4 + 0.025 * j, t = tr * c.Tc_K;
      if ((db::is_known(d.Tmin_K) && t < d.Tmin_K) || (db::is_known(d.Tmax_K) && t > d.Tmax_K)) continue;
      const double rho = d.C1 / std::pow(d.C2, 1.0 + std::pow(1.0 - t / d.C3, d.C4));
      double f1, f2;
      cavett_terms(tr, c.Zc, f1, f2);
      sxy += f2 * (c.Vc_m3_kmol * rho - f1);
      sxx += f2 * f2;
      ++used;
    }
    if (used >= 3 && sxx > 0.0) return sxy / sxx;
  }
  if (!db::is_known(c.Vliq_m3_kmol) || !db::is_known(c.Vliq_T_K)) return marker();
  const double tr = c.Vliq_T_K / c.Tc_K;
  if (!(tr > 0.0 && tr < 0.98)) return marker();
  double f1, f2;
  cavett_terms(tr, c.Zc, f1, f2);
  if (!(std::fabs(f2) > 0.02)) return marker();
  return (c.Vc_m3_kmol / c.Vliq_m3_kmol - f1) / f2;
}

struct Param {
  ParamInfo info;
  double (*get)(const db::Component&);  // element 1; the other elements are missing
  // Parameters of several elements: fills all L of them (the marker where unknown).
  void (*fill)(const db::Component&, double* elements) = nullptr;
};

// A DIPPR set as C1..C5, Tmin, Tmax (7 elements), when its equation is `eq`.
void dippr_set(const db::DipprCoeffs& d, int eq, double* e) {
  if (d.eq != eq) return;
  const double v[7] = {d.C1, d.C2, d.C3, d.C4, d.C5, d.Tmin_K, d.Tmax_K};
  for (int j = 0; j < 7; ++j) e[j] = known(v[j]);
}

double store_missing() {
  double v;
  std::memcpy(&v, &KVR_RGLOB[0], 8);
  return v;
}

bool liquid_cp_known(const db::Component& c) {
  return (c.cp_liq_J_kmolK.eq == 100 || c.cp_liq_J_kmolK.eq == 114) && db::is_known(c.cp_liq_J_kmolK.C1);
}

// The temperature of the reference state: 298.15 K in the liquid heat-capacity range
// (below 0.99 TC), else the normal boiling point in it, else the middle of the range.
double reference_temperature(const db::Component& c) {
  constexpr double kT298 = 298.15;
  if (!liquid_cp_known(c)) return kT298;
  const double lo = c.cp_liq_J_kmolK.Tmin_K, hi = c.cp_liq_J_kmolK.Tmax_K;
  if (!db::is_known(lo) || !db::is_known(hi)) return kT298;
  const double top = db::is_known(c.Tc_K) ? std::min(hi, 0.99 * c.Tc_K) : hi;
  auto inside = [&](double t) { return t >= lo && t <= top; };
  if (inside(kT298)) return kT298;
  if (db::is_known(c.Tb_K) && inside(c.Tb_K)) return c.Tb_K;
  return 0.5 * (lo + std::max(lo, top));
}

// The solid models' cycle data (heat of vaporization at TB, liquid enthalpy change) are
// given only to components with solid data.
bool has_solid(const db::Component& c) { return c.cp_sol_J_kmolK.eq == 100 && db::is_known(c.Hfus_J_kmol); }

// CPINT: integral of the DIPPR 100 liquid heat capacity from the triple point to the
// normal boiling point (TREF1 to TREF2).
double liquid_enthalpy_change(const db::Component& c) {
  const auto& d = c.cp_liq_J_kmolK;
  if (!has_solid(c) || d.eq != 100 || !db::is_known(c.Tt_K) || !db::is_known(c.Tb_K)) return marker();
  const double k[5] = {d.C1, d.C2, d.C3, d.C4, d.C5};
  auto prim = [&k](double t) {
    double s = 0.0;
    for (int j = 4; j >= 0; --j) s = (s + k[j] / (j + 1)) * t;
    return s;
  };
  return known(prim(c.Tb_K) - prim(c.Tt_K));
}

// H0 of a component at its reference temperature (below the table).
double reference_liquid_enthalpy(const db::Component& c);

// Chao-Seader / Grayson-Streed class code: 1 simple fluid, 2 methane, 3 hydrogen.
double cs_class(const db::Component& c) {
  switch (c.cs_class) {
    case db::CsClass::simple_fluid: return 1.0;
    case db::CsClass::methane: return 2.0;
    case db::CsClass::hydrogen: return 3.0;
    case db::CsClass::none: break;
  }
  return marker();
}

// Cavett vapour-pressure parameters p1, c2, TMIN, TMAX estimated from the component's
// DIPPR 101 set, with the Cavett (1962) form of PL0CAVT, Tr = T/TC, u = 1/Tr, q = p1 - 1:
//   ln P = ln PC + F0(u) + q F1(u) + c2 G(Tr)
//   F0(u) = (1 - u) (8.6956145 + u (-4.3610863 + u (2.3312886 - 0.37445964 u)))
//   F1(u) = (1 - u) (0.41089072 + u (-0.065391702 + u (0.33193994 - 0.080981301 u)))
//   G(Tr) = (Tr - 1) (Tr - 0.7) (4.7820604 - 4.6670294 Tr)
// ln P is linear in q and c2: the DIPPR values at Tr = 0.7 and 0.5 give a 2x2 linear
// system (G(0.7) = 0, so it is q from the Tr = 0.7 point, then c2 from the Tr = 0.5 one).
// Each point is held inside the set's range and at Tr >= 0.4 (the full form); when the
// two held points are closer than 0.05 TC, c2 = 0 and q comes from the first alone. TMIN is the set's lower limit, TMAX = TC. Without a
// DIPPR 101 set (or TC, PC) the elements keep the marker (the routine's defaults).
void cavett_vapour_pressure(const db::Component& c, double* e) {
  const db::DipprCoeffs& d = c.psat_Pa;
  if (d.eq != 101 || !db::is_known(c.Tc_K) || !db::is_known(c.Pc_Pa) || !db::is_known(d.Tmin_K) ||
      !db::is_known(d.Tmax_K) || !(c.Tc_K > 0.0 && c.Pc_Pa > 0.0))
    return;
  const double tc = c.Tc_K, lnpc = std::log(c.Pc_Pa);
  const double lo = std::max(d.Tmin_K, 0.4 * tc), hi = std::min(d.Tmax_K, tc);
  if (!(lo < hi)) return;
  auto f0 = [](double u) { return (1.0 - u) * (8.6956145 + u * (-4.3610863 + u * (2.3312886 - 0.37445964 * u))); };
  auto f1 = [](double u) {
    return (1.0 - u) * (0.41089072 + u * (-0.065391702 + u * (0.33193994 - 0.080981301 * u)));
  };
  auto g = [](double tr) { return (tr - 1.0) * (tr - 0.7) * (4.7820604 - 4.6670294 * tr); };
  const double t1 = std::clamp(0.7 * tc, lo, hi), t2 = std::clamp(0.5 * tc, lo, hi);
  const double u1 = tc / t1, u2 = tc / t2;
  const double ln1 = std::log(db::dippr_eval(d, t1, tc)), ln2 = std::log(db::dippr_eval(d, t2, tc));
  const double g1 = g(t1 / tc), g2 = g(t2 / tc);
  double q, c2 = 0.0;
  if (std::fabs(t1 - t2) >= 0.05 * tc) {
    const double r1 = ln1 - lnpc - f0(u1), r2 = ln2 - lnpc - f0(u2);
    const double det = f1(u1) * g2 - g1 * f1(u2);
    q = (r1 * g2 - g1 * r2) / det;
    c2 = (f1(u1) * r2 - r1 * f1(u2)) / det;
  } else {
    q = (ln1 - lnpc - f0(u1)) / f1(u1);
  }
  if (!std::isfinite(q) || !std::isfinite(c2)) return;
  e[0] = q + 1.0;
  e[1] = c2;
  e[2] = d.Tmin_K;
  e[3] = tc;
}

const std::vector<Param>& table() {
  static const std::vector<Param> t = {
      {{"TC", 1, "K", "critical temperature"}, [](const db::Component& c) { return known(c.Tc_K); }},
      {{"PC", 1, "Pa", "critical pressure"}, [](const db::Component& c) { return known(c.Pc_Pa); }},
      {{"VC", 1, "m3/kmol", "critical molar volume"}, [](const db::Component& c) { return known(c.Vc_m3_kmol); }},
      {{"ZC", 1, "-", "critical compressibility factor"}, [](const db::Component& c) { return known(c.Zc); }},
      {{"OMEGA", 1, "-", "acentric factor"}, [](const db::Component& c) { return known(c.omega); }},
      {{"MW", 1, "kg/kmol", "molar mass"}, [](const db::Component& c) { return known(c.MW_kg_kmol); }},
      {{"TB", 1, "K", "normal boiling point"}, [](const db::Component& c) { return known(c.Tb_K); }},
      {{"SG", 1, "-", "specific gravity 60F/60F"}, [](const db::Component& c) { return known(c.SG_60F); }},
      {{"CVTPAR", 1, "-", "Cavett parameter (estimated from a known liquid volume)"}, cavett_parameter},
      {{"RKTZRA", 1, "-", "Rackett parameter"}, [](const db::Component& c) { return known(c.ZRA); }},
      {{"VSTAR", 1, "m3/kmol", "COSTALD characteristic volume"}, [](const db::Component& c) { return known(c.Vstar_m3_kmol); }},
      {{"OMGSRK", 1, "-", "COSTALD (SRK) acentric factor"}, [](const db::Component& c) { return known(c.omega_SRK); }},
      {{"DELTA", 1, "(J/m3)^0.5", "solubility parameter"}, [](const db::Component& c) { return known(c.delta_sqrtPa); }},
      {{"VLSTD", 1, "m3/kmol", "liquid molar volume at 298.15 K"}, [](const db::Component& c) { return known(c.Vliq_m3_kmol); }},
      {{"CLASS", 1, "-", "Chao-Seader / Grayson-Streed class (1 simple fluid, 2 methane, 3 hydrogen)"}, cs_class},
      {{"VLCVT1", 1, "m3/kmol", "characteristic liquid volume of the Chao-Seader methane correlation"},
       [](const db::Component&) { return marker(); }},
      {{"PLCAVT", 4, "-, -, K, K",
        "Cavett vapour pressure: p1, c2 fitted to DIPPR 101 at 0.7 and 0.5 TC, TMIN of the set, TMAX = TC "
        "(no DIPPR 101: defaults, c2 = 0)"},
       nullptr, cavett_vapour_pressure},
      {{"VPPAR2", 7, "ln Pa; K", "DIPPR 101 vapour pressure C1..C5, Tmin, Tmax"}, nullptr,
       [](const db::Component& c, double* e) { dippr_set(c.psat_Pa, 101, e); }},
      {{"DNLDIP", 7, "kmol/m3; K", "DIPPR 105 liquid density C1..C4, -, Tmin, Tmax"}, nullptr,
       [](const db::Component& c, double* e) { dippr_set(c.rho_liq_kmol_m3, 105, e); }},
      {{"EQNSEL", 8, "-",
        "equation codes (0 where none): 3 vapour pressure, 4 heat of vaporization, 6 liquid and 7 ideal-gas Cp"},
       nullptr,
       [](const db::Component& c, double* e) {
         for (int j = 0; j < 8; ++j) e[j] = 0.0;
         e[2] = c.psat_Pa.eq == 101 ? 101.0 : 0.0;
         e[3] = c.hvap_J_kmol.eq == 106 ? 106.0 : 0.0;
         e[5] = liquid_cp_known(c) ? static_cast<double>(c.cp_liq_J_kmolK.eq) : 0.0;
         e[6] = c.cp_ig_J_kmolK.eq == 107 ? 107.0 : 0.0;
       }},
      {{"RKPAR1", 1, "-", "Rackett parameter ZRA"}, [](const db::Component& c) { return known(c.ZRA); }},
      {{"RKPAR2", 1, "-", "critical compressibility for the Rackett equation"},
       [](const db::Component& c) { return known(c.Zc); }},
      {{"RKPAR3", 1, "-", "acentric factor for the Rackett equation"}, [](const db::Component& c) { return known(c.omega); }},
      {{"ZEROVL", 1, "-", "switch of a zero liquid volume (0: computed)"}, [](const db::Component&) { return 0.0; }},
      {{"ZRAPOL", 3, "-, 1/K, 1/K2", "temperature-dependent Rackett parameter a + b T + c T^2 (a = ZRA)"}, nullptr,
       [](const db::Component& c, double* e) {
         e[0] = known(c.ZRA);
         e[1] = e[2] = 0.0;
       }},
      {{"VPPAR1", 9, "-", "extended Antoine vapour pressure (no data)"}, [](const db::Component&) { return marker(); }},
      {{"CPSPOL", 7, "J/(kmol K); K", "solid heat-capacity polynomial C1..C5, TL, TU (no data: defaults)"}, nullptr,
       [](const db::Component& c, double* e) { dippr_set(c.cp_sol_J_kmolK, 100, e); }},
      {{"HFORM", 1, "J/kmol", "solid enthalpy at the reference temperature (no data: 0)"},
       [](const db::Component&) { return 0.0; }},
      {{"GFORM", 1, "J/kmol", "solid Gibbs energy at the reference temperature (no data: 0)"},
       [](const db::Component&) { return 0.0; }},
      {{"DHLSPL", 7, "J/kmol; K", "enthalpy difference polynomial (no data: defaults)"},
       [](const db::Component&) { return marker(); }},
      {{"DHVSPL", 7, "J/kmol; K", "enthalpy difference polynomial (no data: defaults)"},
       [](const db::Component&) { return marker(); }},
      {{"CPIG", 11, "J/(kmol K); K",
        "ideal-gas heat-capacity polynomial C1..C6, Tmin, Tmax, CPA, CPB, CPN (the solid models' set where the "
        "solid data give one; else a DIPPR 100 set only: helium 5R/2, 9-11 no data)"},
       nullptr,
       [](const db::Component& c, double* e) {
         if (has_solid(c)) {  // the set of the solid models, with its low-temperature form
           const auto& g = c.cp_ig_poly;
           const double v[11] = {g.C1, g.C2, g.C3, g.C4, g.C5, g.C6, g.Tmin_K, g.Tmax_K, g.CPA, g.CPB, g.CPN};
           for (int j = 0; j < 11; ++j) e[j] = known(v[j]);
           return;
         }
         const auto& d = c.cp_ig_J_kmolK;
         if (d.eq != 100) return;
         const double v[8] = {d.C1, d.C2, d.C3, d.C4, d.C5, 0.0, d.Tmin_K, d.Tmax_K};
         for (int j = 0; j < 8; ++j) e[j] = known(v[j]);
       }},
      {{"DHFUS", 1, "J/kmol", "enthalpy of fusion at the triple point (no data: default)"},
       [](const db::Component& c) { return known(c.Hfus_J_kmol); }},
      {{"DHVAP", 1, "J/kmol", "enthalpy of vaporization at TREF2, DIPPR 106 (no solid data: default)"},
       [](const db::Component& c) {
         return has_solid(c) && c.hvap_J_kmol.eq == 106 && db::is_known(c.Tb_K)
                    ? known(db::dippr_eval(c.hvap_J_kmol, c.Tb_K, c.Tc_K))
                    : marker();
       }},
      {{"TREF1", 1, "K", "fusion reference temperature: the triple point"}, [](const db::Component& c) { return known(c.Tt_K); }},
      {{"TREF2", 1, "K", "vaporization reference temperature: the normal boiling point"},
       [](const db::Component& c) { return known(c.Tb_K); }},
      {{"TREF3", 1, "K", "reference temperature of the sublimation pressure: the triple point"},
       [](const db::Component& c) { return known(c.Tt_K); }},
      {{"PSREF", 1, "ln Pa", "ln of the sublimation pressure at TREF3: the triple-point pressure (no data: default)"},
       [](const db::Component& c) { return db::is_known(c.Pt_Pa) && c.Pt_Pa > 0.0 ? std::log(c.Pt_Pa) : marker(); }},
      {{"CPINT", 1, "J/kmol", "liquid enthalpy change from TREF1 to TREF2, DIPPR 100 (no solid data: default)"},
       liquid_enthalpy_change},
      {{"CCON", 79, "-", "component constants: word 13 normal boiling point (K), 14 specific gravity, 16 formula"},
       nullptr,
       [](const db::Component& c, double* e) {
         e[12] = known(c.Tb_K);
         e[13] = known(c.SG_60F);
         char w[8];
         std::memset(w, ' ', 8);
         for (std::size_t j = 0; j < 4 && j < c.formula.size(); ++j) w[j] = c.formula[j];
         std::memcpy(&e[15], w, 8);
       }},
      {{"MBSEL", 1, "-", "Maxwell-Bonnell selection (the marker: not Maxwell-Bonnell; 0: from TB and SG)"},
       [](const db::Component&) { return marker(); }},
      {{"WATK", 1, "-", "Watson characterization factor (1.8 TB)^(1/3)/SG"},
       [](const db::Component& c) {
         return db::is_known(c.Tb_K) && db::is_known(c.SG_60F) && c.SG_60F > 0.0 ? std::cbrt(1.8 * c.Tb_K) / c.SG_60F
                                                                                 : marker();
       }},
      {{"MBFLAG", 1, "-", "Maxwell-Bonnell method flag (the marker: not yet decided)"},
       [](const db::Component&) { return marker(); }},
      {{"GSCLASS", 1, "-", "Grayson-Streed class of PHLGSC (1 hydrogen, 3 methane, 0 simple fluid; the marker: estimated)"},
       [](const db::Component& c) {
         switch (c.cs_class) {
           case db::CsClass::hydrogen: return 1.0;
           case db::CsClass::methane: return 3.0;
           case db::CsClass::simple_fluid: return 0.0;
           case db::CsClass::none: break;
         }
         return marker();
       }},
      {{"LQSKIP", 1, "-", "switch of the liquid fugacity coefficient (0: computed)"},
       [](const db::Component&) { return 0.0; }},
      {{"DCPLS", 1, "J/(kmol K)", "liquid-minus-solid heat capacity at the triple point (no data: default)"},
       [](const db::Component&) { return marker(); }},
      // The heat-capacity liquid-enthalpy models (DHL0DIP, HL0DIP), the reference-state
      // departure (DHL0HREF) and the heats of vaporization; the reference state is that of
      // morvanel/reference_enthalpy.h.
      {{"CPLDIP", 7, "J/(kmol K); K", "DIPPR 100/114 liquid heat capacity: C1..C5, Tmin, Tmax"}, nullptr,
       [](const db::Component& c, double* e) {
         if (liquid_cp_known(c)) dippr_set(c.cp_liq_J_kmolK, c.cp_liq_J_kmolK.eq, e);
       }},
      {{"H0SHIFT", 1, "J/kmol", "enthalpy shift of the shifted basis: the ideal-gas enthalpy of formation"},
       [](const db::Component& c) { return known(c.Hf_ig_J_kmol); }},
      {{"TREFHL", 1, "K", "temperature of the reference liquid enthalpy"}, reference_temperature},
      {{"HLAVAIL", 1, "-", "1 where a reference liquid enthalpy is stored (else missing)"},
       [](const db::Component& c) { return reference_liquid_enthalpy(c) < store_missing() ? 1.0 : marker(); }},
      {{"HLREF", 1, "J/kmol", "reference liquid enthalpy at TREFHL (the store's missing value where none)"},
       reference_liquid_enthalpy},
      {{"DHVLWT", 5, "J/kmol; K; -; -; K", "Watson heat of vaporization: dHv1, T1, a, b, Tmin (no data)"},
       [](const db::Component&) { return marker(); }},
      {{"DHVLDP", 7, "J/kmol; K", "DIPPR 106 heat of vaporization: C1..C5, Tmin, Tmax"}, nullptr,
       [](const db::Component& c, double* e) { dippr_set(c.hvap_J_kmol, 106, e); }},
      {{"DHVLB", 1, "J/kmol", "heat of vaporization at the normal boiling point (no data)"},
       [](const db::Component&) { return marker(); }},
      {{"CPIGDP", 7, "J/(kmol K); K", "DIPPR 107 ideal-gas heat capacity: C1..C5, Tmin, Tmax"}, nullptr,
       [](const db::Component& c, double* e) { dippr_set(c.cp_ig_J_kmolK, 107, e); }},
      {{"DHFORM", 1, "J/kmol", "ideal-gas enthalpy of formation at 298.15 K"},
       [](const db::Component& c) { return known(c.Hf_ig_J_kmol); }},
      {{"CPLPDS", 8, "-; K", "PPDS liquid heat capacity (no data)"}, [](const db::Component&) { return marker(); }},
      {{"CPLPAR", kCplparRows, "J/(kmol K); K", "IK-CAPE and NIST liquid heat capacities (no data)"},
       [](const db::Component&) { return marker(); }},
      {{"HLGPAR", 5, "K; Pa; -; J/kmol; J/kmol",
        "general liquid enthalpy (equation code 200, with CPIGDP): TC, PC, OMEGA, DHFORM, H0SHIFT"},
       nullptr,
       [](const db::Component& c, double* e) {
         const double v[5] = {c.Tc_K, c.Pc_Pa, c.omega, c.Hf_ig_J_kmol, c.Hf_ig_J_kmol};
         for (int j = 0; j < 5; ++j) e[j] = known(v[j]);
       }},
      {{"REFSEL", 1, "-", "reference-temperature selector of DHL0HREF: 1 TREF2, 2 TREF1 (no data: by TREFSW)"},
       [](const db::Component&) { return marker(); }},
      {{"VLFIX", 1, "m3/kmol", "fixed liquid volume of VL008 (the store's missing value: none fixed)"},
       [](const db::Component&) { return store_missing(); }},
      // @@ more parameters @@
  };
  return t;
}

const Param* find(std::string_view name) {
  for (const Param& p : table())
    if (p.info.name == name) return &p;
  return nullptr;
}

// The L elements of one component's array (the marker where unknown).
std::vector<double> elements(std::string_view name, const db::Component& c) {
  const Param& p = *find(name);
  std::vector<double> e(static_cast<std::size_t>(p.info.per_component), marker());
  if (p.fill) p.fill(c, e.data());
  else e[0] = p.get(c);
  return e;
}

// The databank's reference state: the saturated liquid at TREFHL with the vapour taken as
// the ideal gas, H0 = Hf_ig(298.15 K) + integral from 298.15 K to TREFHL of Cp_ig -
// dHv(TREFHL), with the correlations ZORCAL_IDLGS1 and ZORCAL_DHVL01 apply to the arrays
// above; the store's missing value when one of them has no value.
double reference_liquid_enthalpy(const db::Component& c) {
  if (!db::is_known(c.Hf_ig_J_kmol)) return store_missing();
  const std::vector<double> cpig = elements("CPIG", c), cpigdp = elements("CPIGDP", c), eqn = elements("EQNSEL", c);
  const std::vector<double> dhvldp = elements("DHVLDP", c);
  const double tref = reference_temperature(c);
  ideal_gas::Sets s;
  s.poly = cpig.data();
  s.dippr = cpigdp.data();
  s.code = eqn[6];
  double t0;
  std::memcpy(&t0, &FENDR_PPGLOB[1], 8);
  const auto ig = ideal_gas::enthalpy_change(tref, t0, s);
  hvap::Data d;
  d.dippr = dhvldp.data();
  d.code = eqn[3];
  d.tc = known(c.Tc_K);
  d.tb = known(c.Tb_K);
  d.hvb = marker();
  d.pc = known(c.Pc_Pa);
  const auto hv = hvap::heat_of_vaporization(tref, d);
  if (!ig.ok || !hv.ok) return store_missing();
  return c.Hf_ig_J_kmol + ig.y - hv.y;
}

void put_text(morv_word* w, int nwords, std::string_view s, int chars_per_word) {
  for (int j = 0; j < nwords; ++j) {
    std::memset(w[j].c, ' ', 8);
    for (int c = 0; c < chars_per_word; ++c) {
      const std::size_t at = static_cast<std::size_t>(j * chars_per_word + c);
      if (at < s.size()) w[j].c[c] = s[at];
    }
  }
}

}  // namespace

std::vector<std::string> databank_components() {
  std::vector<std::string> out;
  for (const db::Component& c : db::all_components())
    out.push_back(std::string(c.name) + std::string(c.name.size() < 22 ? 22 - c.name.size() : 1, ' ') +
                  std::string(c.cmpid) + "  " + std::string(c.formula));
  return out;
}

const std::vector<ParamInfo>& parameters() {
  static const std::vector<ParamInfo> list = [] {
    std::vector<ParamInfo> l;
    for (const Param& p : table()) l.push_back(p.info);
    return l;
  }();
  return list;
}

namespace {
// The arrays of DHL0DIP and HL0DIP among the parameters.
constexpr std::string_view kLiquidEnthalpyArrays[] = {"TC",     "PC",     "TB",      "CPLDIP", "EQNSEL", "H0SHIFT",
                                                      "TREFHL", "HLAVAIL", "DHVLWT", "DHVLDP", "DHVLB",  "CPIG",
                                                      "CPIGDP", "DHFORM",  "CPLPDS", "CPLPAR"};
bool liquid_enthalpy_name(std::string_view name) {
  return std::find(std::begin(kLiquidEnthalpyArrays), std::end(kLiquidEnthalpyArrays), name) !=
         std::end(kLiquidEnthalpyArrays);
}
}  // namespace

std::vector<double> liquid_enthalpy_array(const Problem& problem, std::string_view name) {
  return liquid_enthalpy_name(name) ? problem.array(name) : std::vector<double>{};
}

const std::vector<ParamInfo>& liquid_enthalpy_parameters() {
  static const std::vector<ParamInfo> list = [] {
    std::vector<ParamInfo> l;
    for (std::string_view name : kLiquidEnthalpyArrays) l.push_back(find(name)->info);
    return l;
  }();
  return list;
}

std::optional<Problem> Problem::from_names(const std::vector<std::string>& names, std::string* unknown) {
  Problem p;
  for (const std::string& n : names) {
    const db::Component* c = db::find_component(n);
    if (!c) {
      if (unknown) *unknown = n;
      return std::nullopt;
    }
    p.names_.emplace_back(c->name);
    p.records_.push_back(c);
  }
  return p;
}

std::vector<double> Problem::array(std::string_view param) const {
  const Param* p = find(param);
  if (!p) return {};
  const auto per = static_cast<std::size_t>(p->info.per_component);
  std::vector<double> a(per * records_.size(), marker());
  for (std::size_t k = 0; k < records_.size(); ++k) {
    const auto& c = *static_cast<const db::Component*>(records_[k]);
    if (p->fill) p->fill(c, &a[k * per]);
    else a[k * per] = p->get(c);
  }
  // The Cavett correction coefficient has no default in the routine: 0 without data.
  if (param == "PLCAVT")
    for (std::size_t k = 0; k < records_.size(); ++k) {
      const double m = marker();
      if (std::memcmp(&a[k * per + 1], &m, 8) == 0) a[k * per + 1] = 0.0;
    }
  for (const Override& o : overrides_)
    if (o.param == param && o.e >= 1 && o.e <= p->info.per_component)
      a[static_cast<std::size_t>(o.k - 1) * per + static_cast<std::size_t>(o.e - 1)] = o.value;
  return a;
}

bool Problem::set(std::string_view param, int k, double value, int e) {
  const Param* p = find(param);
  if (!p || k < 1 || k > size() || e < 1 || e > p->info.per_component) return false;
  overrides_.push_back({std::string(param), k, e, value});
  return true;
}

// CMPID: 8 characters, 4 in each of two text words.
std::vector<morv_word> Problem::identifiers() const {
  std::vector<morv_word> w(2 * records_.size());
  for (std::size_t k = 0; k < records_.size(); ++k)
    put_text(&w[2 * k], 2, static_cast<const db::Component*>(records_[k])->cmpid, 4);
  return w;
}

// FORMLA: 12 characters, 4 in each of three text words.
std::vector<morv_word> Problem::formulas() const {
  std::vector<morv_word> w(3 * records_.size());
  for (std::size_t k = 0; k < records_.size(); ++k)
    put_text(&w[3 * k], 3, static_cast<const db::Component*>(records_[k])->formula, 4);
  return w;
}

void Problem::install() const {
  const auto n = static_cast<std::int64_t>(records_.size());
  std::memcpy(&KVR_PPRIV[9], &n, 8);
  KVR_NCOMP[0] = n;
  constexpr std::int64_t kFormulaKey = 900001, kIdentKey = 900002;
  std::int64_t fb = store_base(kFormulaKey);
  if (fb < 0) fb = store_define(kFormulaKey, 3 * 64, false);
  std::int64_t ib = store_base(kIdentKey);
  if (ib < 0) ib = store_define(kIdentKey, 2 * 64, false);
  const auto f = formulas();
  const auto id = identifiers();
  for (std::size_t j = 0; j < f.size() && j < 3 * 64; ++j) std::memcpy(&KVR_PLEX[fb + static_cast<std::int64_t>(j)], &f[j], 8);
  for (std::size_t j = 0; j < id.size() && j < 2 * 64; ++j) std::memcpy(&KVR_PLEX[ib + static_cast<std::int64_t>(j)], &id[j], 8);
  KVR_IPOFF4[0] = fb;
  KVR_IPOFF4[1] = ib;
}

}  // namespace morv::engine
