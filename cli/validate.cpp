// `morvanel validate`: agreement of the models with reference data, as a Markdown page.
//
// Each section compares one model with one reference over the model's range, per
// component of the embedded databank (or per group of reference states for the steam
// tables), and gives the number of points, the largest and the RMS relative deviation,
// and pass or fail against the tolerance stated on the page, with a plot of the deviation
// against temperature.
#include "cli/validate.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "cli/validate_plot.h"
#include "engine/databank/databank.h"
#include "engine/steam/if97.h"
#include "morvanel/engine.h"
#include "morvanel/estimation.h"
#include "morvanel/host.h"
#include "morvanel/morvanel.h"
#include "morvanel/platform.h"

#ifndef MORV_CLI_DATA_DIR
#define MORV_CLI_DATA_DIR "tests/data"
#endif

namespace morv::cli {
namespace {

namespace db = engine::databank;
namespace if97 = engine::if97;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kPointsPerComponent = 41;
constexpr double kMaxReducedT = 0.95;  // liquid volumes and heats of vaporization: T <= 0.95 Tc

// ---------------------------------------------------------------- errors
struct Failure {
  std::string what;
};

[[noreturn]] void fail(const std::string& what) { throw Failure{what}; }

// ---------------------------------------------------------------- results
// One line of a table: a component (or a group of reference states) and a quantity.
struct Row {
  std::string subject, quantity;
  double tolerance = 0;
  std::vector<double> T, dev;  // the compared points (dev NaN: no result)

  std::size_t missing() const {
    return static_cast<std::size_t>(std::count_if(dev.begin(), dev.end(), [](double d) { return !std::isfinite(d); }));
  }
  std::size_t worst() const {  // index of the largest |dev|, dev.size() when none
    std::size_t w = dev.size();
    for (std::size_t i = 0; i < dev.size(); ++i)
      if (std::isfinite(dev[i]) && (w == dev.size() || std::fabs(dev[i]) > std::fabs(dev[w]))) w = i;
    return w;
  }
  double rms() const {
    double s = 0;
    std::size_t n = 0;
    for (double d : dev)
      if (std::isfinite(d)) s += d * d, ++n;
    return n ? std::sqrt(s / static_cast<double>(n)) : kNaN;
  }
  bool pass() const {
    const std::size_t w = worst();
    return !dev.empty() && missing() == 0 && w < dev.size() && std::fabs(dev[w]) <= tolerance;
  }
  void add(double t, double model, double reference) {
    T.push_back(t);
    dev.push_back(std::isfinite(model) && std::isfinite(reference) && reference != 0 ? (model - reference) / reference
                                                                                      : kNaN);
  }
};

struct Section {
  std::string id;     // name of the plot file without ".svg"
  std::string title;  // "Cavett liquid volume (MORV_VL001)"
  std::string source;  // the reference in a few words, for the summary
  std::string reference, method;
  std::string subject_header = "Component";
  std::vector<Row> rows;
  std::vector<std::string> notes;  // components left out and why
  bool log_plot = false;
  std::string plot_subtitle;
  // Curves of the plot: by default one per row; a section may group rows into one curve
  // (the largest |dev| over the quantities at each reference state).
  std::vector<DeviationCurve> curves;
};

// ---------------------------------------------------------------- the databank as arrays
double missing_marker() {
  double v;
  std::memcpy(&v, &KVR_PPRIV[0], 8);
  return v;
}

// Every component of the databank as one problem; parameter arrays by global component
// number, the ones the host does not fill made here from the databank's coefficient sets.
struct Bank {
  engine::Problem problem;
  std::vector<const db::Component*> comps;
  std::vector<morv_word> cmpid, formula;
  double marker;

  int size() const { return static_cast<int>(comps.size()); }
  const db::Component& comp(int k) const { return *comps[static_cast<std::size_t>(k - 1)]; }

  std::vector<double> array(const char* name) const {
    std::vector<double> a = problem.array(name);
    if (a.empty()) fail(std::string("internal: the host has no parameter ") + name);
    return a;
  }
  std::vector<double> filled(int per, double v) const { return std::vector<double>(static_cast<std::size_t>(per * size()), v); }
  // A DIPPR set as C1..C5, Tmin, Tmax (7 per component); marker where the set is not of
  // equation eq.
  std::vector<double> dippr(db::DipprCoeffs db::Component::*set, int eq) const {
    std::vector<double> a = filled(7, marker);
    for (int k = 1; k <= size(); ++k) {
      const db::DipprCoeffs& c = comp(k).*set;
      if (c.eq != eq) continue;
      const double v[7] = {c.C1, c.C2, c.C3, c.C4, c.C5, c.Tmin_K, c.Tmax_K};
      for (int e = 0; e < 7; ++e) a[static_cast<std::size_t>(7 * (k - 1) + e)] = db::is_known(v[e]) ? v[e] : marker;
    }
    return a;
  }
  // Equation selectors, 8 per component: element 2 (liquid volume) 0, COSTALD; element 3
  // (vapour pressure) 101, DIPPR 101 from VPPAR2.
  std::vector<double> eqnsel() const {
    std::vector<double> a = filled(8, marker);
    for (int k = 1; k <= size(); ++k) {
      a[static_cast<std::size_t>(8 * (k - 1) + 1)] = 0.0;
      a[static_cast<std::size_t>(8 * (k - 1) + 2)] = 101.0;
    }
    return a;
  }
};

Bank make_bank() {
  std::vector<std::string> names;
  for (const db::Component& c : db::all_components()) names.emplace_back(c.name);
  std::string unknown;
  auto p = engine::Problem::from_names(names, &unknown);
  if (!p) fail("internal: databank component '" + unknown + "' not found");
  Bank b{std::move(*p), {}, {}, {}, missing_marker()};
  for (const db::Component& c : db::all_components()) b.comps.push_back(&c);
  b.cmpid = b.problem.identifiers();
  b.formula = b.problem.formulas();
  return b;
}

// Lower case: "n-hexane", "carbon dioxide", "helium-4".
std::string component_label(const db::Component& c) {
  std::string n;
  for (char ch : c.name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return n;
}

bool known(double v) { return db::is_known(v); }

std::string number_text(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// n evenly spaced temperatures from a to b, both included.
std::vector<double> grid(double a, double b, int n) {
  std::vector<double> t;
  for (int i = 0; i < n; ++i) t.push_back(a + (b - a) * i / (n - 1));
  return t;
}

// The range of a coefficient set, capped at a reduced temperature; empty (lo > hi) when
// the set is missing.
struct Range {
  double lo = 1, hi = 0;
  bool empty() const { return !(hi > lo); }
};
Range set_range(const db::Component& c, const db::DipprCoeffs& set, double max_tr) {
  Range r;
  if (set.eq == 0 || !known(set.Tmin_K) || !known(set.Tmax_K)) return r;
  r.lo = set.Tmin_K;
  r.hi = set.Tmax_K;
  if (max_tr > 0 && known(c.Tc_K)) r.hi = std::min(r.hi, max_tr * c.Tc_K);
  return r;
}

// ---------------------------------------------------------------- liquid volumes vs DIPPR 105
constexpr const char* kPerry105 =
    "saturated-liquid densities of the embedded databank, DIPPR equation 105 coefficient sets from "
    "Perry's Chemical Engineers' Handbook, 8th ed. (2008), Table 2-32 (water: 7th ed. (1997), Table 2-30, "
    "whose 8th-edition row is not of the 105 form)";
constexpr const char* kPerry101 =
    "vapour pressures of the embedded databank, DIPPR equation 101 coefficient sets from Perry's Chemical "
    "Engineers' Handbook, 8th ed. (2008), Table 2-8";
constexpr const char* kPerry106 =
    "heats of vaporization of the embedded databank, DIPPR equation 106 coefficient sets from Perry's "
    "Chemical Engineers' Handbook, 8th ed. (2008), Table 2-150";

// A liquid-volume model of component k at T: V in m3/kmol, NaN without a result.
using VolumeFn = std::function<double(int k, double T)>;
// Why component k cannot be compared (its parameters are missing); empty when it can.
using UsableFn = std::function<std::string(int k)>;

// How far water's DIPPR 105 set is from the IAPWS-IF97 saturated-liquid density at the
// temperatures compared: where it is far, the water rows measure the reference.
std::string water_reference_note(const db::Component& water, const std::vector<double>& temps) {
  constexpr double kMolarMass = 18.015268;  // kg/kmol, IAPWS-IF97
  double worst = 0, at = kNaN;
  for (double t : temps) {
    if (t < if97::kTMin || t >= if97::kTc) continue;
    const double rho_if97 = if97::state(t, if97::psat(t), if97::Phase::liquid).rho / kMolarMass;
    const double d = db::dippr_eval(water.rho_liq_kmol_m3, t, water.Tc_K) / rho_if97 - 1;
    if (std::fabs(d) > std::fabs(worst)) worst = d, at = t;
  }
  return "water: over this range the DIPPR 105 set itself differs from the IAPWS-IF97 saturated-liquid density "
         "(the engine's steam tables) by up to " + percent_text(worst) + " (at " + number_text(at) +
         " K), so where the water row fails it measures the reference as much as the model";
}

Section volume_section(const Bank& b, std::string id, std::string title, std::string method, double tolerance,
                       const UsableFn& usable, const VolumeFn& model) {
  Section s;
  s.id = std::move(id);
  s.title = std::move(title);
  s.source = "DIPPR 105, Perry's 8th ed. Table 2-32";
  s.reference = kPerry105;
  s.method = std::move(method);
  for (int k = 1; k <= b.size(); ++k) {
    const db::Component& c = b.comp(k);
    const Range r = set_range(c, c.rho_liq_kmol_m3, kMaxReducedT);
    if (c.rho_liq_kmol_m3.eq != 105 || r.empty()) {
      s.notes.push_back(component_label(c) + ": no DIPPR 105 set");
      continue;
    }
    const std::string why = usable(k);
    if (!why.empty()) {
      s.notes.push_back(component_label(c) + ": " + why);
      continue;
    }
    Row row{component_label(c), "V", tolerance, {}, {}};
    for (double t : grid(r.lo, r.hi, kPointsPerComponent)) {
      const double rho = db::dippr_eval(c.rho_liq_kmol_m3, t, c.Tc_K);
      row.add(t, model(k, t), 1.0 / rho);
    }
    if (&c == db::find_component("water")) s.notes.push_back(water_reference_note(c, row.T));
    s.rows.push_back(std::move(row));
  }
  return s;
}

bool is_result(double v, double marker) { return std::isfinite(v) && std::fabs(v) < 0.5 * marker; }

Section cavett_volume(const Bank& b) {
  auto tc = b.array("TC"), vc = b.array("VC"), zc = b.array("ZC");
  const auto cvtpar = b.array("CVTPAR");
  auto chk = b.filled(1, 0.0);
  const morv_int one = 1, kcalc = 3, kdiag = 0, nds = 1;
  return volume_section(
      b, "vl001", "Cavett liquid volume (MORV_VL001)",
      "MORV_VL001 with the databank's TC, VC and ZC; the Cavett parameter CVTPAR is the one the host "
      "fits to the databank's DIPPR 105 density over TR 0.40-0.90 (least squares in the reduced density), "
      "or, without a DIPPR 105 set, estimates from its liquid volume at one temperature. "
      "Compared: V against 1/rho(DIPPR 105).",
      0.05,
      [&](int k) -> std::string {
        if (is_result(cvtpar[static_cast<std::size_t>(k - 1)], b.marker)) return "";
        return "no Cavett parameter from the host (no DIPPR 105 set, and its liquid volume missing or where "
               "the second Cavett term is too small to fix it)";
      },
      [&](int k, double t) {
        const morv_int idx = k;
        double v = kNaN, dv = kNaN;
        MORV_VL001(&t, &one, &idx, &kcalc, &kdiag, &nds, &v, &dv, tc.data(), vc.data(), zc.data(), cvtpar.data(),
                   chk.data(), b.cmpid.data());
        return is_result(v, b.marker) ? v : kNaN;
      });
}

Section rackett_volume(const Bank& b) {
  auto tc = b.array("TC"), pc = b.array("PC"), zc = b.array("ZC"), omega = b.array("OMEGA");
  const auto zra = b.array("RKTZRA");
  const auto zerovl = b.filled(1, 0.0), vppar1 = b.filled(9, b.marker), eqnsel = b.eqnsel(),
             vppar2 = b.dippr(&db::Component::psat_Pa, 101), unused = b.filled(16, 0.0);
  auto chk = b.filled(1, 0.0);
  return volume_section(
      b, "vl005", "Rackett liquid volume (MORV_VL005)",
      "MORV_VL005 at the saturation pressure (DIPPR 101, the same set given to the routine as VPPAR2 with "
      "EQNSEL(3) = 101, so the compressed-liquid correction is zero): the Spencer-Danner Rackett volume with "
      "the databank's ZRA (ZC where ZRA is missing). Compared: V against 1/rho(DIPPR 105).",
      0.03,
      [&](int k) -> std::string {
        if (b.comp(k).psat_Pa.eq != 101) return "no DIPPR 101 vapour pressure for the saturation pressure";
        return "";
      },
      [&](int k, double t) {
        const morv_int n = 1, idx = k, kvsat = 1, kcalc = 3, kdiag = 0, nds = 1;
        const db::Component& c = b.comp(k);
        const double p = db::dippr_eval(c.psat_Pa, t, c.Tc_K);
        double pv[2] = {kNaN, kNaN}, vs[2] = {kNaN, kNaN}, v = kNaN, dv = kNaN;
        const double* o = unused.data();
        MORV_VL005(&t, &p, &n, &idx, &kvsat, pv, vs, &kcalc, &kdiag, &nds, &v, &dv, tc.data(), pc.data(), zc.data(),
                   omega.data(), chk.data(), b.cmpid.data(), zerovl.data(), zra.data(), zc.data(), omega.data(),
                   eqnsel.data(), vppar1.data(), vppar2.data(), o, o, o, o, o, o, o, o, o, o, o, o, o);
        return is_result(v, b.marker) ? v : kNaN;
      });
}

Section costald_volume(const Bank& b) {
  auto tc = b.array("TC"), pc = b.array("PC");
  const auto vc = b.array("VC"), omega = b.array("OMEGA");
  auto omgctd = b.array("OMGSRK"), vstctd = b.array("VSTAR");
  const auto zerovl = b.filled(1, 0.0), vppar1 = b.filled(9, b.marker), vppar2 = b.dippr(&db::Component::psat_Pa, 101),
             unused = b.filled(16, b.marker);
  auto eqnsel = b.eqnsel(), dnldip = b.dippr(&db::Component::rho_liq_kmol_m3, 105);
  constexpr morv_int kLdnist = 35;
  auto nistpr = b.filled(kLdnist, b.marker);
  auto chk = b.filled(1, 0.0);
  return volume_section(
      b, "vl007", "COSTALD liquid volume (MORV_VL007)",
      "MORV_VL007 with EQNSEL(2) = 0 (the COSTALD equations) at the saturation pressure (DIPPR 101 as "
      "VPPAR2): the Hankinson-Thomson saturated volume with the databank's COSTALD characteristic volume V* "
      "and SRK acentric factor (Hankinson & Thomson 1979). Compared: V against 1/rho(DIPPR 105).",
      0.02,
      [&](int k) -> std::string {
        const db::Component& c = b.comp(k);
        if (!known(c.Vstar_m3_kmol) || !known(c.omega_SRK)) return "no COSTALD parameters (V*, omega SRK)";
        if (c.psat_Pa.eq != 101) return "no DIPPR 101 vapour pressure for the saturation pressure";
        return "";
      },
      [&](int k, double t) {
        const morv_int n = 1, idx = k, kcalc = 3, kdiag = 0, nds = 1;
        const db::Component& c = b.comp(k);
        const double p = db::dippr_eval(c.psat_Pa, t, c.Tc_K);
        double v = kNaN, dv = kNaN;
        const double* o = unused.data();
        MORV_VL007(&t, &p, &n, &kcalc, &idx, &kdiag, &nds, &v, &dv, tc.data(), pc.data(), vc.data(), omega.data(),
                   omgctd.data(), vstctd.data(), zerovl.data(), b.formula.data(), chk.data(), b.cmpid.data(),
                   dnldip.data(), eqnsel.data(), vppar1.data(), vppar2.data(), o, o, o, o, o, o, o, o, o,
                   nistpr.data(), &kLdnist, o, nullptr);
        return is_result(v, b.marker) ? v : kNaN;
      });
}

// ---------------------------------------------------------------- vapour pressures vs DIPPR 101
using LnPressureFn = std::function<double(int k, double T)>;

Section pressure_section(const Bank& b, std::string id, std::string title, std::string method, double tolerance,
                         double min_tr, const UsableFn& usable, const LnPressureFn& ln_p) {
  Section s;
  s.id = std::move(id);
  s.title = std::move(title);
  s.source = "DIPPR 101, Perry's 8th ed. Table 2-8";
  s.reference = kPerry101;
  s.method = std::move(method);
  for (int k = 1; k <= b.size(); ++k) {
    const db::Component& c = b.comp(k);
    Range r = set_range(c, c.psat_Pa, 0);
    if (c.psat_Pa.eq != 101 || r.empty()) {
      s.notes.push_back(component_label(c) + ": no DIPPR 101 set");
      continue;
    }
    r.lo = std::max(r.lo, min_tr * c.Tc_K);
    const std::string why = usable(k);
    if (!why.empty()) {
      s.notes.push_back(component_label(c) + ": " + why);
      continue;
    }
    Row row{component_label(c), "Pv", tolerance, {}, {}};
    for (double t : grid(r.lo, r.hi, kPointsPerComponent)) row.add(t, std::exp(ln_p(k, t)), db::dippr_eval(c.psat_Pa, t, c.Tc_K));
    s.rows.push_back(std::move(row));
  }
  return s;
}

// The Cavett correlation's own range starts at Tr = 0.4 (below it the form is extended by
// a tangent line).
constexpr double kCavettMinTr = 0.4;

Section cavett_pressure(const Bank& b) {
  auto tc = b.array("TC"), pc = b.array("PC"), plcavt = b.array("PLCAVT");
  auto chk = b.filled(1, 0.0);
  const morv_int one = 1, kcalc = 3, kdiag = 0, nds = 1;
  auto call = [&](int k, double t) {
    const morv_int idx = k;
    double lnp = kNaN, dlnp = kNaN;
    MORV_PL002(&t, &one, &idx, &nds, &kcalc, &kdiag, tc.data(), pc.data(), plcavt.data(), chk.data(), b.cmpid.data(),
               &lnp, &dlnp);
    return lnp;
  };
  // p1 and c2 are the host's: fitted to the DIPPR 101 values at 0.7 TC and 0.5 TC.
  std::vector<std::string> fitted;
  for (int k = 1; k <= b.size(); ++k) {
    const db::Component& c = b.comp(k);
    const double* p = &plcavt[static_cast<std::size_t>(4 * (k - 1))];
    if (c.psat_Pa.eq != 101 || p[0] == b.marker) continue;
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s %.4f, %.4f", component_label(c).c_str(), p[0], p[1]);
    fitted.emplace_back(buf);
  }
  Section s = pressure_section(
      b, "pl002", "Cavett vapour pressure (MORV_PL002)",
      "MORV_PL002 with the databank's TC and PC and the host's PLCAVT: its two parameters fitted to the DIPPR "
      "101 values at two temperatures, p1 at 0.7 TC, where the correction term vanishes, and c2 at 0.5 TC "
      "(each held inside the range; c2 = 0 where the range is too short for two points), so the curves pass "
      "through zero there and the rest of the range tests the shape of the correlation; TMIN the set's lower "
      "limit, TMAX = TC. From 0.4 TC (below it the correlation is extended by a tangent line) to the set's "
      "upper limit. Compared: Pv = exp(LNPV) against DIPPR 101.",
      0.05, kCavettMinTr, [](int) { return std::string(); }, call);
  std::string list = "Fitted p1, c2: ";
  for (std::size_t i = 0; i < fitted.size(); ++i) list += (i ? "; " : "") + fitted[i];
  s.notes.insert(s.notes.begin(), list + ".");
  return s;
}

Section base_pressure(const Bank& b) {
  const auto vppar1 = b.filled(9, b.marker), vppar2 = b.dippr(&db::Component::psat_Pa, 101), eqnsel = b.eqnsel(),
             zerovl = b.filled(1, 0.0), unused = b.filled(16, b.marker), tc = b.array("TC"), pc = b.array("PC");
  Section s = pressure_section(
      b, "pl001d", "Base-library vapour pressure (ZORCAL_PL001D)",
      "The engine's ZORCAL_PL001D with the DIPPR 101 set as VPPAR2 and EQNSEL(3) = 101: an implementation "
      "check of the engine's DIPPR 101 form and of its range handling (the points span the set's own range, "
      "so nothing is extrapolated). Compared: Pv = exp(LNP) against DIPPR 101 evaluated by the databank.",
      1e-12, 0.0, [](int) { return std::string(); },
      [&](int k, double t) {
        const morv_int n = 1, idx = k, kcalc = 3, kdiag = 0, nds = 1;
        double lnp = kNaN, dlnp = kNaN;
        const double* o = unused.data();
        ZORCAL_PL001D(&t, &n, &idx, &kcalc, &kdiag, &nds, o, o, o, vppar1.data(), vppar2.data(), o, o, tc.data(),
                      pc.data(), zerovl.data(), o, eqnsel.data(), b.cmpid.data(), &lnp, &dlnp, o, nullptr);
        return is_result(lnp, b.marker) ? lnp : kNaN;
      });
  s.log_plot = true;
  s.plot_subtitle = "|model - reference| / reference, one colour per component; exact agreement is drawn on the bottom axis";
  return s;
}

// ---------------------------------------------------------------- heats of vaporization vs DIPPR 106
Section clapeyron_heat(const Bank& b) {
  Section s;
  s.id = "dhvl02";
  s.title = "Clapeyron heat of vaporization (MORV_DHVL02)";
  s.source = "DIPPR 106, Perry's 8th ed. Table 2-150";
  s.reference = kPerry106;
  s.method =
      "MORV_DHVL02: T (Vv - Vl) dPs/dT with the DIPPR 101 vapour pressure (VPPAR2, EQNSEL(3) = 101), the "
      "Spencer-Danner Rackett liquid volume (the databank's ZRA, ZC and acentric factor) and the saturated "
      "vapour volume of the engine's cubic equation of state (acentric factor as EOSPAR1). Compared: DHVAP "
      "against DIPPR 106, up to 0.95 TC.";
  const auto tc = b.array("TC"), pc = b.array("PC"), zc = b.array("ZC"), omega = b.array("OMEGA"),
             zra = b.array("RKTZRA");
  const auto vppar1 = b.filled(9, b.marker), vppar2 = b.dippr(&db::Component::psat_Pa, 101), eqnsel = b.eqnsel(),
             zerovl = b.filled(1, 0.0), unused = b.filled(16, b.marker);
  for (int k = 1; k <= b.size(); ++k) {
    const db::Component& c = b.comp(k);
    const Range r = set_range(c, c.hvap_J_kmol, kMaxReducedT);
    if (c.hvap_J_kmol.eq != 106 || r.empty()) {
      s.notes.push_back(component_label(c) + ": no DIPPR 106 set");
      continue;
    }
    if (c.psat_Pa.eq != 101) {
      s.notes.push_back(component_label(c) + ": no DIPPR 101 vapour pressure");
      continue;
    }
    Row row{component_label(c), "dHv", 0.05, {}, {}};
    for (double t : grid(r.lo, r.hi, kPointsPerComponent)) {
      const morv_int n = 1, idx = k, kcalc = 1, kdiag = 0, nds = 1;
      double h = kNaN, dh = kNaN;
      const double* o = unused.data();
      MORV_DHVL02(&t, &n, &idx, &nds, &kdiag, &kcalc, tc.data(), pc.data(), o, o, o, vppar1.data(), vppar2.data(), o,
                  o, zerovl.data(), o, eqnsel.data(), zra.data(), zc.data(), omega.data(), b.cmpid.data(),
                  omega.data(), o, o, &h, &dh, o, o, o, o, o, o, nullptr);
      row.add(t, is_result(h, b.marker) ? h : kNaN, db::dippr_eval(c.hvap_J_kmol, t, c.Tc_K));
    }
    s.rows.push_back(std::move(row));
  }
  return s;
}

// ---------------------------------------------------------------- steam tables vs IAPWS-IF97 reference
struct RefRow {
  std::string kind;
  std::vector<double> x;
};

struct RefTable {
  std::string path, title;  // title: the first comment line, without "# "
  std::vector<RefRow> rows;
};

RefTable read_reference(const std::string& dir) {
  RefTable t;
  t.path = dir + "/if97_reference.tsv";
  std::ifstream in(t.path);
  if (!in) {
    std::error_code ec;
    const bool exists = std::filesystem::exists(t.path, ec);
    fail("cannot read reference data '" + t.path + "': " + (exists ? "not readable" : "no such file") + " (see --data)");
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line[0] == '#') {
      if (t.title.empty()) t.title = line.substr(std::min<std::size_t>(2, line.size()));
      continue;
    }
    RefRow r;
    std::size_t pos = line.find('\t');
    r.kind = line.substr(0, pos);
    while (pos != std::string::npos) {
      const std::size_t start = pos + 1;
      pos = line.find('\t', start);
      const std::size_t end = pos == std::string::npos ? line.size() : pos;
      double v = 0;
      const auto res = std::from_chars(line.data() + start, line.data() + end, v);
      if (res.ec != std::errc() || res.ptr != line.data() + end)
        fail("reference data '" + t.path + "' line " + std::to_string(number) + ": '" +
             line.substr(start, end - start) + "' is not a number");
      r.x.push_back(v);
    }
    t.rows.push_back(std::move(r));
  }
  if (t.rows.empty()) fail("reference data '" + t.path + "' has no rows");
  return t;
}

// Relative deviation; h and s pass through zero at the triple point, so their deviation is
// taken relative to at least 1 kJ/kg and 1 J/(kg K).
double rel(double model, double ref, double floor = 0) {
  const double d = std::max(std::fabs(ref), floor);
  return std::isfinite(model) && d > 0 ? (model - ref) / d : kNaN;
}

Section steam_tables(const RefTable& ref) {
  Section s;
  s.id = "if97";
  s.title = "IAPWS-IF97 steam tables of the engine (engine/steam/if97.h)";
  s.source = "python3-iapws (if97_reference.tsv)";
  s.reference = "the table `tests/data/if97_reference.tsv`, " + ref.title +
                " Values of the independent Python implementation iapws (module iapws.iapws97, J. J. Gomera) "
                "of IAPWS R7-97(2012), made by `tools/gen_if97_reference.py`";
  s.method =
      "Each reference state evaluated with the engine's IF97 functions as named in the table (state() picks "
      "the region and phase; region1/region2/region3 evaluate one equation, also in its metastable "
      "extension); v, h, s, cp and the saturation and B23 lines compared. Deviations are relative, h and s "
      "relative to at least 1 kJ/kg and 1 J/(kg K) (both pass through zero at the triple point). The "
      "coefficient-sum rows of the table check the transcription of the coefficients and are left to the "
      "unit tests.";
  s.subject_header = "Equation (reference rows)";
  s.log_plot = true;
  s.plot_subtitle =
      "largest |deviation| over the quantities at each reference state; exact agreement is drawn on the bottom axis";
  constexpr double kTol = 1e-9;

  struct Quantity {
    const char* name;
    double floor;
  };
  struct Group {
    std::string label, curve;
    std::vector<std::string> kinds;
    std::vector<Quantity> quantities;
    // The model's values of the quantities for one reference row, and the reference's.
    std::function<void(const RefRow&, std::vector<double>& model, std::vector<double>& refv, double& T)> eval;
  };
  const std::vector<Quantity> vhscp = {{"v", 0}, {"h", 1e3}, {"s", 1}, {"cp", 0}};
  auto props = [](const if97::State& st, const RefRow& r, std::size_t first, std::vector<double>& m,
                  std::vector<double>& rv) {
    m = {st.v, st.h, st.s, st.cp};
    rv = {r.x[first + 1], r.x[first + 2], r.x[first + 3], r.x[first + 4]};
  };
  const std::vector<Group> groups = {
      {"stable states, state(T, p)", "stable states", {"r1", "r2", "r3"}, vhscp,
       [&](const RefRow& r, std::vector<double>& m, std::vector<double>& rv, double& T) {
         T = r.x[0];
         const double p = r.x[1];
         const bool vapour = r.kind == "r2" || (r.kind == "r3" && T < if97::kTc && p < if97::psat(T));
         props(if97::state(T, p, vapour ? if97::Phase::vapour : if97::Phase::liquid), r, 2, m, rv);
       }},
      {"region 1 metastable liquid, region1(T, p)", "region 1 metastable", {"r1x"}, vhscp,
       [&](const RefRow& r, std::vector<double>& m, std::vector<double>& rv, double& T) {
         T = r.x[0];
         props(if97::region1(T, r.x[1]), r, 2, m, rv);
       }},
      {"region 2 metastable vapour, region2(T, p)", "region 2 metastable", {"r2x", "r2low"}, vhscp,
       [&](const RefRow& r, std::vector<double>& m, std::vector<double>& rv, double& T) {
         T = r.x[0];
         props(if97::region2(T, r.x[1]), r, 2, m, rv);
       }},
      {"region 3 at (rho, T), region3(rho, T)", "region 3 at (rho, T)", {"r3f"}, {{"p", 0}, {"v", 0}, {"h", 1e3}, {"s", 1}, {"cp", 0}},
       [&](const RefRow& r, std::vector<double>& m, std::vector<double>& rv, double& T) {
         T = r.x[1];
         const if97::State st = if97::region3(r.x[0], T);
         m = {st.p, st.v, st.h, st.s, st.cp};
         rv = {r.x[2], r.x[3], r.x[4], r.x[5], r.x[6]};
         // cp diverges at the critical point, where it is the quotient of two roundings.
         if (std::fabs(r.x[6]) >= 1e8) m[4] = rv[4] = kNaN;
       }},
      {"ideal-gas part, ideal_gas(T, p)", "ideal-gas part", {"ideal"}, {{"h", 1e3}, {"s", 1}, {"cp", 0}},
       [&](const RefRow& r, std::vector<double>& m, std::vector<double>& rv, double& T) {
         T = r.x[0];
         const if97::IdealGas ig = if97::ideal_gas(T, r.x[1]);
         m = {ig.h, ig.s, ig.cp};
         rv = {r.x[2], r.x[3], r.x[4]};
       }},
      {"saturation pressure, psat(T)", "psat(T)", {"psat"}, {{"p", 0}},
       [&](const RefRow& r, std::vector<double>& m, std::vector<double>& rv, double& T) {
         T = r.x[0];
         m = {if97::psat(T)};
         rv = {r.x[1]};
       }},
      {"saturation temperature, tsat(p)", "tsat(p)", {"tsat"}, {{"T", 0}},
       [&](const RefRow& r, std::vector<double>& m, std::vector<double>& rv, double& T) {
         T = r.x[1];
         m = {if97::tsat(r.x[0])};
         rv = {r.x[1]};
       }},
      {"boundary 2-3, b23_p(T) and b23_T(p)", "B23 line", {"b23p", "b23t"}, {{"p or T", 0}},
       [&](const RefRow& r, std::vector<double>& m, std::vector<double>& rv, double& T) {
         if (r.kind == "b23p") {
           T = r.x[0];
           m = {if97::b23_p(T)};
           rv = {r.x[1]};
         } else {
           T = r.x[1];
           m = {if97::b23_T(r.x[0])};
           rv = {r.x[1]};
         }
       }},
  };
  auto fields_of = [](const std::string& kind) -> std::size_t {
    if (kind == "r1" || kind == "r2" || kind == "r3" || kind == "r1x" || kind == "r2x" || kind == "r2low" ||
        kind == "r3f")
      return 7;
    if (kind == "ideal") return 5;
    if (kind == "psat" || kind == "tsat" || kind == "b23p" || kind == "b23t") return 2;
    return 0;
  };

  for (const Group& g : groups) {
    std::vector<Row> rows;
    for (const Quantity& q : g.quantities) rows.push_back({g.label, q.name, kTol, {}, {}});
    DeviationCurve curve{g.curve, {}, {}};
    for (const RefRow& r : ref.rows) {
      if (std::find(g.kinds.begin(), g.kinds.end(), r.kind) == g.kinds.end()) continue;
      if (r.x.size() < fields_of(r.kind))
        fail("reference data '" + ref.path + "': a '" + r.kind + "' row has " + std::to_string(r.x.size()) +
             " numbers, expected " + std::to_string(fields_of(r.kind)));
      std::vector<double> m, rv;
      double T = kNaN;
      g.eval(r, m, rv, T);
      double worst = 0;
      for (std::size_t q = 0; q < g.quantities.size(); ++q) {
        if (std::isnan(rv[q])) continue;  // not compared at this state
        const double d = rel(m[q], rv[q], g.quantities[q].floor);
        rows[q].T.push_back(T);
        rows[q].dev.push_back(d);
        worst = std::isfinite(d) ? std::max(worst, std::fabs(d)) : worst;
      }
      curve.T_K.push_back(T);
      curve.dev.push_back(worst);
    }
    for (Row& row : rows)
      if (!row.T.empty()) s.rows.push_back(std::move(row));
    if (!curve.T_K.empty()) s.curves.push_back(std::move(curve));
  }
  if (s.rows.empty()) fail("reference data '" + ref.path + "' has no rows of the known kinds");
  return s;
}

// The engine's steam-table vapour pressure against both references for water.
Section steam_pressure(const RefTable& ref) {
  Section s;
  s.id = "lnvp_steam";
  s.title = "Steam-table vapour pressure of water (ZEB_LNVP_STEAM)";
  s.source = "DIPPR 101 (Perry's 8th ed. Table 2-8); python3-iapws";
  s.reference = std::string(kPerry101) + " (water); and the saturation pressures of the IAPWS-IF97 reference table "
                "`tests/data/if97_reference.tsv` (" + ref.title + ")";
  s.method =
      "The engine's ZEB_LNVP_STEAM (IF97 Eq. 30) from 273.16 K to the critical temperature. Against "
      "python3-iapws it checks the implementation (tolerance 1e-9); against DIPPR 101 it shows how far the "
      "handbook's correlation of water is from the steam tables (tolerance 1 %). Compared: exp(ln Ps).";
  s.subject_header = "Component, reference";
  s.plot_subtitle = "(model - reference) / reference, one curve per reference";
  auto lnvp = [](double t) {
    const morv_int kcalc = 1;
    double lnp = kNaN, dlnp = kNaN;
    morv_int status = -1;
    ZEB_LNVP_STEAM(&t, &kcalc, &lnp, &dlnp, &status);
    return status == 0 ? std::exp(lnp) : kNaN;
  };
  const db::Component* water = db::find_component("water");
  if (water && water->psat_Pa.eq == 101) {
    Row row{"water vs DIPPR 101", "Pv", 0.01, {}, {}};
    const Range r = set_range(*water, water->psat_Pa, 0);
    for (double t : grid(std::max(r.lo, if97::kTMin), std::min(r.hi, if97::kTc), kPointsPerComponent))
      row.add(t, lnvp(t), db::dippr_eval(water->psat_Pa, t, water->Tc_K));
    s.rows.push_back(std::move(row));
  } else {
    s.notes.push_back("water: no DIPPR 101 set");
  }
  Row row{"water vs IAPWS-IF97 (iapws)", "Pv", 1e-9, {}, {}};
  for (const RefRow& r : ref.rows)
    if (r.kind == "psat" && r.x.size() >= 2) row.add(r.x[0], lnvp(r.x[0]), r.x[1]);
  if (!row.T.empty()) s.rows.push_back(std::move(row));
  return s;
}

// ---------------------------------------------------------------- the page
std::string md_cell(std::string s) {
  std::string o;
  for (char c : s) o += c == '|' ? std::string("\\|") : std::string(1, c);
  return o;
}

std::size_t passed(const Section& s) {
  return static_cast<std::size_t>(std::count_if(s.rows.begin(), s.rows.end(), [](const Row& r) { return r.pass(); }));
}

void write_file(const std::filesystem::path& path, const std::string& text) {
  std::FILE* f = std::fopen(path.string().c_str(), "wb");
  if (!f) fail("cannot write '" + path.string() + "': " + std::strerror(errno));
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  const int saved = errno;
  if (std::fclose(f) != 0 || !written) fail("cannot write '" + path.string() + "': " + std::strerror(written ? errno : saved));
}

std::string tolerance_text(const Section& s) {
  std::vector<double> tols;
  for (const Row& r : s.rows)
    if (std::find(tols.begin(), tols.end(), r.tolerance) == tols.end()) tols.push_back(r.tolerance);
  std::string o;
  for (std::size_t i = 0; i < tols.size(); ++i) o += (i ? " or " : "") + percent_text(tols[i]);
  return o.empty() ? "-" : o;
}

DeviationPlot plot_of(const Section& s) {
  DeviationPlot p;
  p.title = s.title;
  p.log_scale = s.log_plot;
  p.subtitle = s.plot_subtitle;
  p.curves = s.curves;
  if (p.curves.empty())
    for (const Row& r : s.rows) p.curves.push_back({r.subject, r.T, r.dev});
  // Each name with the curve's largest deviation, so that a curve can be told by its size.
  for (DeviationCurve& c : p.curves) {
    double worst = kNaN;
    for (double d : c.dev)
      if (std::isfinite(d) && !(std::fabs(d) <= std::fabs(worst))) worst = d;
    std::string w = percent_text(worst);
    if (worst > 0 && !s.log_plot) w = "+" + w;
    c.name += "  (" + w + ")";
  }
  double tol = 0;
  for (const Row& r : s.rows) tol = std::max(tol, r.tolerance);
  p.tolerance = tol;
  if (p.subtitle.empty()) p.subtitle = "(model - reference) / reference, one curve per component";
  return p;
}

std::string section_markdown(const Section& s) {
  std::string o = "## " + s.title + "\n\n";
  o += "**Reference:** " + s.reference + ".\n\n";
  o += "**Method:** " + s.method + "\n\n";
  o += "**Tolerance:** largest |relative deviation| at most " + tolerance_text(s) +
       " at every point, and a result at every point.\n\n";
  o += "| " + s.subject_header + " | Quantity | T range (K) | Points | Max deviation | at T (K) | RMS deviation | Tolerance | Result |\n";
  o += "|---|---|---|--:|--:|--:|--:|--:|---|\n";
  for (const Row& r : s.rows) {
    const auto [lo, hi] = std::minmax_element(r.T.begin(), r.T.end());
    const std::size_t w = r.worst();
    std::string result = r.pass() ? "pass" : "**FAIL**";
    if (r.missing()) result += " (" + std::to_string(r.missing()) + " without a result)";
    o += "| " + md_cell(r.subject) + " | " + r.quantity + " | " + number_text(*lo) + " – " + number_text(*hi) + " | " +
         std::to_string(r.T.size()) + " | " + (w < r.dev.size() ? percent_text(r.dev[w]) : "-") + " | " +
         (w < r.dev.size() ? number_text(r.T[w]) : "-") + " | " + percent_text(r.rms()) + " | " + percent_text(r.tolerance) + " | " +
         result + " |\n";
  }
  o += "\n" + std::to_string(passed(s)) + " of " + std::to_string(s.rows.size()) + " rows pass.\n\n";
  if (!s.notes.empty()) {
    o += "Not compared or to note:\n\n";
    for (const auto& n : s.notes) o += "* " + n + "\n";
    o += "\n";
  }
  o += "![" + s.title + ": relative deviation against temperature](" + s.id + ".svg)\n\n";
  return o;
}

constexpr const char* kUsage = R"(usage: morvanel validate [--out DIR] [--data DIR]

Evaluates the models over their ranges for the components of the embedded databank,
compares them with reference data and writes the page DIR/index.md with SVG plots of
the deviations beside it.

  --out DIR    folder of the page (default: validation, created when missing)
  --data DIR   folder of the reference tables (default: the source tree's tests/data)
  --help       this text
)";

}  // namespace

int run_validate(const std::vector<std::string>& args) {
  std::string out = "validation", data = MORV_CLI_DATA_DIR;
  try {
    for (std::size_t k = 0; k < args.size(); ++k) {
      const std::string& a = args[k];
      auto value = [&](const char* opt) -> std::string {
        if (k + 1 >= args.size() || args[k + 1].empty()) fail(std::string("option ") + opt + " needs a value");
        return args[++k];
      };
      if (a == "--help" || a == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
      } else if (a == "--out") {
        out = value("--out");
      } else if (a == "--data") {
        data = value("--data");
      } else {
        fail("validate: unexpected argument '" + a + "' (see morvanel validate --help)");
      }
    }
    const RefTable if97_ref = read_reference(data);

    engine::set_echo(nullptr);
    engine::reset();
    engine::register_standard_routines();
    engine::set_logging(false);
    const Bank bank = make_bank();
    bank.problem.install();
    KVR_ERRTWO[56].i = 0;  // range warnings off (no message is written at KDIAG 0 anyway)

    std::vector<Section> sections;
    sections.push_back(steam_tables(if97_ref));
    sections.push_back(steam_pressure(if97_ref));
    sections.push_back(cavett_volume(bank));
    sections.push_back(rackett_volume(bank));
    sections.push_back(costald_volume(bank));
    sections.push_back(cavett_pressure(bank));
    sections.push_back(base_pressure(bank));
    sections.push_back(clapeyron_heat(bank));

    const std::filesystem::path dir(out);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) fail("cannot create the output folder '" + out + "': " + ec.message());

    std::size_t rows = 0, ok = 0;
    for (const Section& s : sections) rows += s.rows.size(), ok += passed(s);
    std::string page = "# MORVANEL validation\n\n";
    page +=
        "Generated by `morvanel validate`: the models evaluated over their ranges for the components of the "
        "embedded databank and compared with reference data. The relative deviation is (model - reference) / "
        "reference; a row passes when its largest |deviation| is within the stated tolerance and the model "
        "gave a result at every point. Liquid volumes and heats of vaporization are compared up to 0.95 TC, "
        "where the reference correlations and the models both steepen towards the critical point; " +
        std::to_string(kPointsPerComponent) + " evenly spaced temperatures per component.\n\n";
    page += "## Summary\n\n| Model | Reference | Tolerance | Rows passed | Result |\n|---|---|--:|--:|---|\n";
    for (const Section& s : sections) {
      std::string anchor;
      for (char c : s.title) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) anchor += static_cast<char>(std::tolower(u));
        else if (c == ' ' || c == '-' || c == '_') anchor += c == ' ' ? '-' : c;
      }
      page += "| [" + md_cell(s.title) + "](#" + anchor + ") | " + md_cell(s.source) + " | " + tolerance_text(s) + " | " +
              std::to_string(passed(s)) + " of " + std::to_string(s.rows.size()) + " | " +
              (passed(s) == s.rows.size() && !s.rows.empty() ? "pass" : "**FAIL**") + " |\n";
    }
    page += "\nIn all, " + std::to_string(ok) + " of " + std::to_string(rows) + " rows pass.\n\n";
    for (const Section& s : sections) {
      write_file(dir / (s.id + ".svg"), render_deviation_svg(plot_of(s)));
      page += section_markdown(s);
    }
    write_file(dir / "index.md", page);
    std::printf("wrote %s: %zu of %zu rows pass\n", (dir / "index.md").string().c_str(), ok, rows);
    return 0;
  } catch (const Failure& f) {
    std::fflush(stdout);
    std::fprintf(stderr, "morvanel: %s\n", f.what.c_str());
    return 2;
  }
}

}  // namespace morv::cli
