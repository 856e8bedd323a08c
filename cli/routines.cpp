// Routine table of the command-line tool: how each routine is called for a sweep.
#include "cli/routines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "morvanel/engine.h"
#include "morvanel/enthalpy_store.h"
#include "morvanel/estimation.h"
#include "morvanel/morvanel.h"
#include "morvanel/platform.h"
#include "morvanel/reference_enthalpy.h"

namespace morv::cli {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------- Cavett volumes
std::vector<Column> per_component(Session& s, const char* value, const char* vunits, const char* deriv,
                                  const char* dunits) {
  std::vector<Column> c;
  for (int k = 1; k <= s.problem.size(); ++k) {
    c.push_back({std::string(value) + " " + s.problem.name(k), vunits});
    c.push_back({std::string(deriv) + " " + s.problem.name(k), dunits});
  }
  return c;
}
// One column a component: the label prefix followed by the component's name.
void each_component(std::vector<Column>& c, const Session& s, const std::string& prefix, const char* units) {
  for (int k = 1; k <= s.problem.size(); ++k) c.push_back({prefix + s.problem.name(k), units});
}
std::vector<Column> mixture(const char* value, const char* vunits, const char* deriv, const char* dunits) {
  return {{value, vunits}, {deriv, dunits}};
}

void interleave(const std::vector<double>& v, const std::vector<double>& d, std::vector<double>& out) {
  for (std::size_t i = 0; i < v.size(); ++i) {
    out.push_back(v[i]);
    out.push_back(d[i]);
  }
}

std::vector<Column> vl001_columns(Session& s) {
  return per_component(s, "V", "m3/kmol", "dV/dT", "m3/(kmol K)");
}
void vl001_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size());
  std::vector<double> v(s.idx.size(), kNaN), dv(s.idx.size(), kNaN);
  MORV_VL001(&t, &n, s.idx.data(), &s.req.kcalc, &s.req.kdiag, &s.req.nds, v.data(), dv.data(),
             s.array("TC").data(), s.array("VC").data(), s.array("ZC").data(), s.array("CVTPAR").data(),
             s.array("CHKFLG").data(), s.cmpid.data());
  interleave(v, dv, out);
}

std::vector<Column> vl201_columns(Session&) { return mixture("V", "m3/kmol", "dV/dT", "m3/(kmol K)"); }
void vl201_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size());
  double v = kNaN, dv = kNaN;
  MORV_VL201(&t, s.req.x.data(), &n, s.idx.data(), &s.req.kcalc, &s.req.kdiag, &s.req.nds, &v, &dv,
             s.array("TC").data(), s.array("VC").data(), s.array("ZC").data(), s.array("CVTPAR").data(),
             s.array("CHKFLG").data(), s.cmpid.data());
  out.push_back(v);
  out.push_back(dv);
}

// ---------------------------------------------------------------- pure-liquid fugacity
std::vector<Column> lnphi_columns(Session& s) {
  return per_component(s, "ln phi", "-", "d ln phi/dT", "1/K");
}
void phl001_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size());
  std::vector<double> p(s.idx.size(), s.req.pressure_Pa), v(s.idx.size(), kNaN), d(s.idx.size(), kNaN);
  MORV_PHL001(&t, p.data(), nullptr, &n, s.idx.data(), &s.req.kcalc, &s.req.nds, &s.req.kdiag, v.data(), d.data(),
              s.array("TC").data(), s.array("PC").data(), s.array("OMEGA").data(), s.array("CLASS").data(),
              s.array("CHKFLG").data(), s.cmpid.data());
  interleave(v, d, out);
}
void phl003_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size());
  std::vector<double> p(s.idx.size(), s.req.pressure_Pa), v(s.idx.size(), kNaN), d(s.idx.size(), kNaN);
  MORV_PHL003(&t, p.data(), s.req.x.data(), &n, s.idx.data(), &s.req.kcalc, &s.req.nds, &s.req.kdiag, v.data(),
              d.data(), s.array("TC").data(), s.array("PC").data(), s.array("OMEGA").data(), s.array("VLCVT1").data(),
              nullptr, s.array("CLASS").data(), s.array("CHKFLG").data(), s.cmpid.data());
  interleave(v, d, out);
}

// ---------------------------------------------------------------- Cavett vapour pressure
std::vector<Column> lnp_columns(Session& s) { return per_component(s, "ln Pv", "ln Pa", "d ln Pv/dT", "1/K"); }
void pl002_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size());
  std::vector<double> v(s.idx.size(), kNaN), d(s.idx.size(), kNaN);
  MORV_PL002(&t, &n, s.idx.data(), &s.req.nds, &s.req.kcalc, &s.req.kdiag, s.array("TC").data(), s.array("PC").data(),
             s.array("PLCAVT").data(), s.array("CHKFLG").data(), s.cmpid.data(), v.data(), d.data());
  interleave(v, d, out);
}

// ---------------------------------------------------------------- Yen-Alexander departures
std::vector<Column> dh_columns(Session&) { return {{"DH", "J/kmol"}}; }
std::vector<Column> dh_deriv_columns(Session&) { return mixture("DH", "J/kmol", "dDH/dT", "J/(kmol K)"); }
void dhl201_row(Session& s, double, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size());
  double h = kNaN;
  MORV_DHL201(&s.req.pressure_Pa, s.req.x.data(), &n, s.idx.data(), &s.req.kdiag, s.array("TC").data(),
              s.array("PC").data(), s.array("ZC").data(), s.array("CHKFLG").data(), s.cmpid.data(), &h);
  out.push_back(h);
}
void dhv201_row(Session& s, double, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size());
  double h = kNaN;
  MORV_DHV201(&s.req.pressure_Pa, s.req.x.data(), &n, s.idx.data(), &s.req.kdiag, &h, s.array("TC").data(),
              s.array("PC").data(), s.array("ZC").data(), s.array("CHKFLG").data(), s.cmpid.data());
  out.push_back(h);
}
void dhv202_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size());
  double h = kNaN, dh = kNaN;
  MORV_DHV202(&t, &s.req.pressure_Pa, s.req.x.data(), &n, s.idx.data(), &s.req.kcalc, &s.req.kdiag, &h, &dh,
              s.array("TC").data(), s.array("PC").data(), s.array("ZC").data(), s.array("CHKFLG").data(),
              s.cmpid.data());
  out.push_back(h);
  out.push_back(dh);
}

// ---------------------------------------------------------------- solid-phase models
std::vector<Column> solid_columns(Session& s, const char* value, const char* vunits, const char* deriv,
                                  const char* dunits) {
  return per_component(s, value, vunits, deriv, dunits);
}
std::vector<Column> hs001_columns(Session& s) { return solid_columns(s, "H solid", "J/kmol", "dH/dT", "J/(kmol K)"); }
std::vector<Column> ss001_columns(Session& s) {
  return solid_columns(s, "S solid", "J/(kmol K)", "dS/dT", "J/(kmol K2)");
}
std::vector<Column> gs001_columns(Session& s) { return solid_columns(s, "G solid", "J/kmol", "dG/dT", "J/(kmol K)"); }
std::vector<Column> delh_columns(Session& s) { return solid_columns(s, "DELH", "J/kmol", "dDELH/dT", "J/(kmol K)"); }
std::vector<Column> dhsub_columns(Session& s) { return solid_columns(s, "DHSUB", "J/kmol", "dDHSUB/dT", "J/(kmol K)"); }
std::vector<Column> lnps_columns(Session& s) { return solid_columns(s, "ln Ps", "ln Pa", "d ln Ps/dT", "1/K"); }

constexpr double kSolidTref = 298.15;  // reference temperature of the solid polynomials, K

template <class Fn>
void solid_row(Session& s, std::vector<double>& out, Fn call) {
  const morv_int n = static_cast<morv_int>(s.idx.size());
  std::vector<double> v(s.idx.size(), kNaN), d(s.idx.size(), kNaN);
  call(n, v.data(), d.data());
  interleave(v, d, out);
}
void hs001_row(Session& s, double t, std::vector<double>& out) {
  solid_row(s, out, [&](morv_int n, double* v, double* d) {
    MORV_HS001(&t, &n, s.idx.data(), &s.req.nds, &s.req.kdiag, &s.req.kcalc, s.array("CPSPOL").data(),
               s.array("HFORM").data(), s.cmpid.data(), &kSolidTref, v, d);
  });
}
void ss001_row(Session& s, double t, std::vector<double>& out) {
  solid_row(s, out, [&](morv_int n, double* v, double* d) {
    MORV_SS001(&t, &n, s.idx.data(), &s.req.nds, &s.req.kdiag, &s.req.kcalc, s.array("CPSPOL").data(),
               s.array("HFORM").data(), s.array("GFORM").data(), s.cmpid.data(), &kSolidTref, v, d);
  });
}
void gs001_row(Session& s, double t, std::vector<double>& out) {
  std::vector<double> work(2 * s.idx.size() + 1);
  solid_row(s, out, [&](morv_int n, double* v, double* d) {
    MORV_GS001(&t, &n, s.idx.data(), &s.req.nds, &s.req.kdiag, &s.req.kcalc, s.array("CPSPOL").data(),
               s.array("HFORM").data(), s.array("GFORM").data(), s.cmpid.data(), &kSolidTref, work.data(), v, d);
  });
}
void dhls01_row(Session& s, double t, std::vector<double>& out) {
  solid_row(s, out, [&](morv_int n, double* v, double* d) {
    MORV_DHLS01(&t, &n, s.idx.data(), &s.req.nds, &s.req.kdiag, &s.req.kcalc, s.array("DHLSPL").data(),
                s.cmpid.data(), v, d);
  });
}
void dhvs01_row(Session& s, double t, std::vector<double>& out) {
  solid_row(s, out, [&](morv_int n, double* v, double* d) {
    MORV_DHVS01(&t, &n, s.idx.data(), &s.req.nds, &s.req.kdiag, &s.req.kcalc, s.array("DHVSPL").data(),
                s.cmpid.data(), v, d);
  });
}
void dhvs02_row(Session& s, double t, std::vector<double>& out) {
  solid_row(s, out, [&](morv_int n, double* v, double* d) {
    MORV_DHVS02(&t, &n, s.idx.data(), &s.req.nds, &s.req.kdiag, &s.req.kcalc, s.array("CPSPOL").data(),
                s.array("CPIG").data(), s.array("DHFUS").data(), s.array("DHVAP").data(), s.array("TREF1").data(),
                s.array("TREF2").data(), s.array("CPINT").data(), s.cmpid.data(), v, d);
  });
}
void ps002_row(Session& s, double t, std::vector<double>& out) {
  solid_row(s, out, [&](morv_int n, double* v, double* d) {
    MORV_PS002(&t, &n, s.idx.data(), &s.req.nds, &s.req.kdiag, &s.req.kcalc, s.array("CPSPOL").data(),
               s.array("CPIG").data(), s.array("DHFUS").data(), s.array("DHVAP").data(), s.array("PSREF").data(),
               s.array("TREF1").data(), s.array("TREF2").data(), s.array("TREF3").data(), s.array("CPINT").data(),
               s.cmpid.data(), v, d);
  });
}

// ---------------------------------------------------------------- the engine's own routines
// What the library is fed: the reference engine's steam tables and correlations.
std::vector<Column> steam_columns(Session&) {
  return {{"Psat water", "Pa"}, {"ln Psat", "ln Pa"}, {"d ln Psat/dT", "1/K"}, {"H - Hig liquid", "J/kmol"},
          {"d/dT", "J/(kmol K)"}, {"H - Hig vapour", "J/kmol"}, {"d/dT", "J/(kmol K)"}};
}
void steam_row(Session& s, double t, std::vector<double>& out) {
  out.push_back(ZORCAL_PSATWI(&t));
  double lnps = kNaN, dlnps = kNaN;
  morv_int status = 0;
  const morv_int three = 3, zero = 0, one = 1;
  ZEB_LNVP_STEAM(&t, &three, &lnps, &dlnps, &status);
  out.push_back(lnps);
  out.push_back(dlnps);
  for (morv_int phase : {morv_int{2}, morv_int{1}}) {
    double scratch[8] = {}, h = kNaN, sw = kNaN, v = kNaN, err = 0, dh = kNaN, ds = kNaN, pu = 0, tu = 0;
    ZORCAL_ES15(&t, &s.req.pressure_Pa, &s.req.kdiag, &phase, &zero, &zero, &zero, &three, &one, &zero, &zero,
                scratch, &h, &sw, &v, &err, scratch, &dh, &ds, &pu, &tu, scratch, &zero);
    out.push_back(h);
    out.push_back(dh);
  }
}
std::vector<Column> pl001d_columns(Session& s) { return per_component(s, "ln Pv", "ln Pa", "d ln Pv/dT", "1/K"); }
void pl001d_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size());
  std::vector<double> v(s.idx.size(), kNaN), d(s.idx.size(), kNaN);
  std::vector<double>& none = s.array("VPPAR1");
  ZORCAL_PL001D(&t, &n, s.idx.data(), &s.req.kcalc, &s.req.kdiag, &s.req.nds, none.data(), none.data(), none.data(),
                none.data(), s.array("VPPAR2").data(), none.data(), none.data(), s.array("TC").data(),
                s.array("PC").data(), s.array("ZEROVL").data(), none.data(), s.array("EQNSEL").data(), s.cmpid.data(),
                v.data(), d.data(), none.data(), none.data());
  interleave(v, d, out);
}
std::vector<Column> vl004_columns(Session& s) { return per_component(s, "Vs", "m3/kmol", "dVs/dT", "m3/(kmol K)"); }
void vl004_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size());
  std::vector<double> v(s.idx.size(), kNaN), d(s.idx.size(), kNaN);
  morv_int flag = 0;
  std::vector<double>& none = s.array("VPPAR1");
  ZORCAL_VL004(&t, &n, s.idx.data(), &s.req.kcalc, &s.req.kdiag, &s.req.nds, s.array("TC").data(),
               s.array("PC").data(), s.array("ZEROVL").data(), s.array("RKPAR1").data(), s.array("RKPAR2").data(),
               s.cmpid.data(), s.array("RKPAR3").data(), s.array("EQNSEL").data(), v.data(), d.data(), &flag,
               none.data(), none.data(), none.data(), none.data(), none.data());
  interleave(v, d, out);
}

// ---------------------------------------------------------------- Maxwell-Bonnell, Grayson-Streed with steam, Henry, small fugacity
double fugacity_marker() {
  double v;
  std::memcpy(&v, &KVR_PPRIV[0], 8);
  return v;
}

void plmxbc_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size()), ldcon = 79;
  std::vector<double> v(s.idx.size(), kNaN), d(s.idx.size(), kNaN);
  std::vector<double>& none = s.array("VPPAR1");  // arrays the general correlation does not read
  MORV_PLMXBC(&t, &n, s.idx.data(), &s.req.kcalc, &s.req.kdiag, &s.req.nds, none.data(), none.data(), none.data(),
              none.data(), s.array("VPPAR2").data(), none.data(), none.data(), s.array("TC").data(),
              s.array("PC").data(), s.array("ZEROVL").data(), none.data(), s.array("EQNSEL").data(), s.cmpid.data(),
              v.data(), d.data(), s.array("CCON").data(), &ldcon, s.array("MBSEL").data(), s.array("WATK").data(),
              s.array("MBFLAG").data());
  interleave(v, d, out);
}

// Water from the steam tables, the others by class; a missing class is estimated by the
// engine's routine (registered by evaluate()).
void phlgsc_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size()), kpass = 0;
  std::vector<double> v(s.idx.size(), kNaN), d(s.idx.size(), kNaN);
  std::vector<double> est3(s.idx.size(), fugacity_marker());
  morv_int istat = 0;
  MORV_PHLGSC(&t, &s.req.pressure_Pa, &n, s.idx.data(), &s.req.nds, &s.req.kcalc, &kpass, v.data(), d.data(),
              s.cmpid.data(), s.formula.data(), s.array("LQSKIP").data(), s.array("TB").data(), s.array("SG").data(),
              est3.data(), s.array("TC").data(), s.array("PC").data(), s.array("OMEGA").data(),
              s.array("GSCLASS").data(), &istat);
  interleave(v, d, out);
  out.push_back(static_cast<double>(istat));
}
std::vector<Column> phlgsc_columns(Session& s) {
  auto c = per_component(s, "ln phi", "-", "d ln phi/dT", "1/K");
  c.push_back({"ISTAT", "-"});
  return c;
}

// Every component a solvent; v = VC^(1/3). No temperature dependence.
std::vector<Column> whnry1_columns(Session& s) {
  std::vector<Column> c;
  each_component(c, s, "w ", "-");
  return c;
}
void whnry1_row(Session& s, double, std::vector<double>& out) {
  const morv_int nc = static_cast<morv_int>(s.idx.size()), kopt = 2;
  std::vector<morv_int> solvents(s.idx.size());
  for (std::size_t p = 0; p < solvents.size(); ++p) solvents[p] = static_cast<morv_int>(p + 1);
  std::vector<double> wtx(s.idx.size(), kNaN), wt(s.idx.size(), kNaN);
  MORV_WHNRY1(s.req.x.data(), &nc, &nc, s.idx.data(), solvents.data(), &kopt, &s.req.kdiag, s.array("VC").data(),
              s.cmpid.data(), wtx.data(), wt.data());
  out.insert(out.end(), wt.begin(), wt.end());
}

std::vector<Column> phsliq_columns(Session& s) {
  std::vector<Column> c;
  each_component(c, s, "ln(fs/fl) ", "-");
  return c;
}
// The triple point and the fusion enthalpy of the solid models (TREF1, DHFUS).
void phsliq_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size());
  std::vector<double> v(s.idx.size(), kNaN);
  MORV_PHSLIQ(&t, &n, s.idx.data(), &s.req.kcalc, &s.req.nds, &s.req.kdiag, nullptr, v.data(), nullptr,
              s.array("TREF1").data(), s.array("DHFUS").data(), s.array("DCPLS").data(), s.array("CHKFLG").data(),
              s.cmpid.data());
  out.insert(out.end(), v.begin(), v.end());
}

// A block of the shared store for the store-addressed routines, defined once per sweep.
morv_int fugacity_store(std::int64_t key, std::int64_t words) {
  std::int64_t base = engine::store_base(key);
  if (base < 0) base = engine::store_define(key, words, true);
  return base;
}

// Liquid from the vapour and liquid Gibbs values: TC, PC and OMEGA in parameter slice 0.
std::vector<Column> phlbrd_columns(Session& s) {
  std::vector<Column> c;
  each_component(c, s, "ln phi ", "-");
  return c;
}
void phlbrd_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size()), kcalcv = 3, slice = 0;
  const morv_int base = fugacity_store(900201, 5 * (n + 1));
  const int offs[5] = {38, 39, 33, 34, 35};
  for (int k = 0; k < 5; ++k) KVR_IPOFF1[offs[k]] = base + k * (n + 1);
  const char* names[3] = {"TC", "PC", "OMEGA"};
  for (int k = 0; k < 3; ++k)
    for (morv_int c = 0; c < n; ++c) KVR_PLEX[KVR_IPOFF1[offs[2 + k]] + c].r = s.array(names[k])[static_cast<std::size_t>(c)];
  std::vector<double> p(s.idx.size(), s.req.pressure_Pa), glw(s.idx.size()), v(s.idx.size(), kNaN), work(s.idx.size());
  MORV_PHLBRD(&t, p.data(), &n, s.idx.data(), &s.req.kdiag, &kcalcv, glw.data(), v.data(), work.data(), &slice);
  out.insert(out.end(), v.begin(), v.end());
}

// Peng-Robinson vapour, each component pure at the pressure.
void phv001_row(Session& s, double t, std::vector<double>& out) {
  const std::size_t un = s.idx.size(), tri = un * (un + 1) / 2;
  const morv_int n = static_cast<morv_int>(un);
  std::vector<double> work(7 * un * un + 3 * tri + 5 * un + 6), p(un, s.req.pressure_Pa), v(un, kNaN), d(un, kNaN);
  std::vector<double>& none = s.array("VPPAR1");
  MORV_PHV001(&t, s.idx.data(), &n, p.data(), &s.req.kcalc, &s.req.kdiag, work.data(), &s.req.nds, v.data(), d.data(),
              s.array("TC").data(), s.array("PC").data(), s.array("OMEGA").data(), none.data(), none.data(),
              none.data(), none.data(), none.data(), none.data(), none.data(), none.data(), none.data());
  interleave(v, d, out);
}

// Peng-Robinson vapour mixture, TC, PC and OMEGA in the store by data set.
std::vector<Column> phv006_columns(Session& s) {
  auto c = per_component(s, "ln phi", "-", "d ln phi/dT", "1/K");
  const Column more[8] = {{"Z", "-"},           {"dZ/dT", "1/K"},     {"V", "m3/kmol"},       {"dV/dT", "m3/(kmol K)"},
                          {"H - Hig", "J/kmol"}, {"d/dT", "J/(kmol K)"}, {"G - Gig", "J/kmol"}, {"d/dT", "J/(kmol K)"}};
  c.insert(c.end(), std::begin(more), std::end(more));
  return c;
}
void phv006_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size()), nadd = 0;
  const morv_int sets = s.req.nds, per = sets * n;  // data sets 1..NDS of every quantity
  const int words[8] = {325, 415, 413, 622, 308, 310, 311, 312};
  const morv_int base = fugacity_store(900202, 8 * 4 * per + 2 * n + 8);
  for (int k = 0; k < 8; ++k) KVR_IPOFF1[words[k]] = base + k * 4 * per;
  const morv_int stride = (sets - 1) * n;  // KVR_PPRIV word 10 holds n (Problem::install)
  for (morv_int c = 0; c < n; ++c) {
    const std::size_t e = static_cast<std::size_t>(c);
    KVR_PLEX[KVR_IPOFF1[310] + stride + c].r = s.array("TC")[e];
    KVR_PLEX[KVR_IPOFF1[311] + stride + c].r = s.array("PC")[e];
    KVR_PLEX[KVR_IPOFF1[622] + stride + c].r = s.array("OMEGA")[e];
  }
  const double opt = 0.0;
  std::vector<double> v(s.idx.size(), kNaN), d(s.idx.size(), kNaN), res(8, kNaN);
  MORV_PHV006(&t, &s.req.pressure_Pa, &n, s.idx.data(), &s.req.kcalc, &s.req.nds, &nadd, s.req.x.data(),
              &s.req.kdiag, v.data(), d.data(), &opt, res.data());
  interleave(v, d, out);
  out.insert(out.end(), res.begin(), res.end());
}

// ---------------------------------------------------------------- Lee-Kesler departures
std::vector<Column> esklk_columns(Session&) {
  return {{"H - Hig", "J/kmol"}, {"S - Sig", "J/(kmol K)"}, {"G - Gig", "J/kmol"}};
}
void esklk_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size()), one = 1;
  std::vector<double> xwork(2 * s.idx.size() + 1);
  double h = kNaN, sd = kNaN, g = kNaN;
  MORV_ESKLK(&t, &s.req.pressure_Pa, s.req.x.data(), &n, s.idx.data(), &s.req.phase, &one, &one, &one, &s.req.nds,
             xwork.data(), &s.req.kdiag, nullptr, s.cmpid.data(), s.array("TC").data(), s.array("PC").data(),
             s.array("OMEGA").data(), s.array("CHKFLG").data(), &h, &sd, &g);
  out.push_back(h);
  out.push_back(sd);
  out.push_back(g);
}

// ---------------------------------------------------------------- GPA sour water
// The mixture entry of the GPA sour-water model (MORV_PHIMGPSW) for the liquid and the
// vapour of one composition, with the Peng-Robinson equation of state for the components
// outside the model (binary parameters and volume translations 0), and the liquid's
// speciation from the work array: from MWORK real 41 on it is the work array of
// MORV_PHILGPSW, whose true mole fractions of the ions start at its element 567, those of
// the molecules at 579, and whose pH is element 631. The speciation is shown when the
// liquid model was used (it then sets the model-list mole fractions, MWORK 21-40).
constexpr int kGpswIon = 567, kGpswMol = 579, kGpswPh = 631;
struct GpswField {
  const char* label;
  const char* units;
  int element;
};
constexpr GpswField kGpswFields[] = {
    {"pH", "-", kGpswPh},           {"H+", "mol/mol", kGpswIon},          {"OH-", "mol/mol", kGpswIon + 1},
    {"NH4+", "mol/mol", kGpswIon + 2}, {"HS-", "mol/mol", kGpswIon + 3},  {"S--", "mol/mol", kGpswIon + 4},
    {"HCO3-", "mol/mol", kGpswIon + 5}, {"CO3--", "mol/mol", kGpswIon + 6}, {"carbamate", "mol/mol", kGpswIon + 7},
    {"NH3 free", "mol/mol", kGpswMol + 1}, {"CO2 free", "mol/mol", kGpswMol + 2}, {"H2S free", "mol/mol", kGpswMol + 3},
};
std::vector<Column> gpsw_columns(Session& s) {
  std::vector<Column> c;
  for (const char* phase : {"ln phi L ", "ln phi V "})
    each_component(c, s, phase, "-");
  for (const auto& f : kGpswFields) c.push_back({f.label, f.units});
  return c;
}
void gpsw_phase(Session& s, double t, morv_int kphase, std::vector<double>& mwork, std::vector<double>& out) {
  const std::size_t nc = s.idx.size();
  const morv_int n = static_cast<morv_int>(nc), kcalc = 1, keyonly[2] = {0, 0};
  std::vector<double> lnphi(nc, kNaN), dlnphi(nc, kNaN), dlnphip(nc, kNaN), zero(nc * nc, 0.0), s8(16, kNaN);
  morv_int kstat = 0, nroot = 0;
  MORV_PHIMGPSW(&t, &s.req.pressure_Pa, s.req.x.data(), &n, s.idx.data(), &kcalc, mwork.data(), &kphase,
                &s.req.kdiag, &s.req.nds, &kstat, lnphi.data(), dlnphi.data(), &s8[0], keyonly, s.array("TC").data(),
                s.array("PC").data(), s.array("OMEGA").data(), s.formula.data(), zero.data(), s.cmpid.data(),
                zero.data(), zero.data(), zero.data(), dlnphip.data(), &s8[1], &s8[2], &s8[3], &nroot, &s8[4],
                &s8[5], &s8[6], &s8[7], &s8[8], &s8[9], &s8[10], &s8[11], &s8[12], &s8[13], &s8[14], &s8[15]);
  out.insert(out.end(), lnphi.begin(), lnphi.end());
}
void gpsw_row(Session& s, double t, std::vector<double>& out) {
  const std::size_t nc = s.idx.size();
  std::vector<double> liquid(40 + std::max<std::size_t>(730, 5 * nc), 0.0), vapour(liquid.size(), 0.0);
  gpsw_phase(s, t, 2, liquid, out);
  gpsw_phase(s, t, 1, vapour, out);
  const bool speciated = liquid[20] > 0.0;
  for (const auto& f : kGpswFields) out.push_back(speciated ? liquid[static_cast<std::size_t>(40 + f.element - 1)] : kNaN);
}

// ---------------------------------------------------------------- Rackett, Brelvi-O'Connell, other volumes
// A parameter the host does not fill (an empty array): per_comp elements per component,
// each `fill`.
std::vector<double>& param_or(Session& s, const char* name, int per_comp, double fill) {
  std::vector<double>& a = s.array(name);
  if (a.empty()) a.assign(static_cast<std::size_t>(per_comp * s.problem.size()), fill);
  return a;
}
double record_real(const morv_cell* rec, int word) {
  double v;
  std::memcpy(&v, &rec[word - 1], 8);
  return v;
}
std::vector<Column> volume_columns(Session& s) { return per_component(s, "V", "m3/kmol", "dV/dT", "m3/(kmol K)"); }
std::vector<Column> mixture_volume_columns(Session&) { return mixture("V", "m3/kmol", "dV/dT", "m3/(kmol K)"); }

// Vapour pressures from VPPAR1 (extended Antoine) or VPPAR2 (DIPPR 101) when the host
// fills them; without them the base library has no vapour pressure and the saturated
// volume is returned with the vapour-pressure warning.
void vl005_row(Session& s, double t, std::vector<double>& out) {
  const std::size_t nc = s.idx.size();
  const morv_int n = static_cast<morv_int>(nc), kvsat = 1;
  std::vector<double> p(nc, s.req.pressure_Pa), pv(2 * nc), vs(2 * nc), v(nc, kNaN), dv(nc, kNaN);
  double* zerovl = s.array("ZEROVL").data();
  double* eqnsel = s.array("EQNSEL").data();
  double* vp1 = s.array("VPPAR1").data();
  double* vp2 = s.array("VPPAR2").data();
  double* o = param_or(s, "UNUSED", 16, 0.0).data();
  MORV_VL005(&t, p.data(), &n, s.idx.data(), &kvsat, pv.data(), vs.data(), &s.req.kcalc, &s.req.kdiag, &s.req.nds,
             v.data(), dv.data(), s.array("TC").data(), s.array("PC").data(), s.array("ZC").data(),
             s.array("OMEGA").data(), s.array("CHKFLG").data(), s.cmpid.data(), zerovl, s.array("RKTZRA").data(),
             s.array("ZC").data(), s.array("OMEGA").data(), eqnsel, vp1, vp2, o, o, o, o, o, o, o, o, o, o, o, o, o);
  interleave(v, dv, out);
}

void vl204_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size());
  double v = kNaN, dv = kNaN;
  MORV_VL204(&t, &s.req.pressure_Pa, s.req.x.data(), &n, s.idx.data(), &s.req.kcalc, &s.req.kdiag, &s.req.nds, &v,
             &dv, s.array("TC").data(), s.array("PC").data(), s.array("ZC").data(), s.array("OMEGA").data(),
             s.array("CHKFLG").data(), s.cmpid.data(), s.array("RKTZRA").data(), s.array("VC").data(),
             s.array("ZC").data(), param_or(s, "UNUSED", 16, 0.0).data());
  out.push_back(v);
  out.push_back(dv);
}

// The first component is the solvent, the others the solutes. Characteristic volumes:
// VLBROC when the host fills it, else the COSTALD V* without a temperature slope.
std::vector<Column> vpm02_columns(Session& s) {
  std::vector<Column> c;
  for (int k = 2; k <= s.problem.size(); ++k) {
    const std::string pair = s.problem.name(k) + " in " + s.problem.name(1);
    c.push_back({"Vbar " + pair, "m3/kmol"});
    c.push_back({"dVbar/dT " + pair, "m3/(kmol K)"});
  }
  return c;
}
void vpm02_row(Session& s, double t, std::vector<double>& out) {
  const std::size_t nc = s.idx.size();
  if (nc < 2) return;
  std::vector<double>& vlbroc = s.array("VLBROC");
  if (vlbroc.empty()) {
    const std::vector<double>& vstar = s.array("VSTAR");
    for (std::size_t k = 0; k < nc; ++k) {
      vlbroc.push_back(vstar[k]);
      vlbroc.push_back(0.0);
    }
  }
  const morv_int nsv = 1, nsl = static_cast<morv_int>(nc - 1), kbrlim = 1;
  std::vector<morv_int> isv = {1}, isl;
  for (std::size_t j = 2; j <= nc; ++j) isl.push_back(static_cast<morv_int>(j));
  std::vector<double> vswork(2), vbar(nc - 1, kNaN), dvbar(nc - 1, kNaN);
  morv_int ksvwk = 0;
  double* o = param_or(s, "UNUSED", 16, 0.0).data();
  MORV_VPM02(&t, &s.req.pressure_Pa, &nsv, &nsl, s.idx.data(), isv.data(), isl.data(), vswork.data(), &ksvwk,
             &s.req.kcalc, &s.req.kdiag, &s.req.nds, vbar.data(), dvbar.data(), vlbroc.data(), s.cmpid.data(),
             s.array("TC").data(), s.array("PC").data(), s.array("ZEROVL").data(),
             s.array("RKTZRA").data(), s.array("ZC").data(), s.array("OMEGA").data(), o, o, o, o, o, o, &kbrlim);
  interleave(vbar, dvbar, out);
}

// No volume is fixed (VLFIX at the store's missing threshold): the Rackett volumes.
void vl008_row(Session& s, double t, std::vector<double>& out) {
  const std::size_t nc = s.idx.size();
  const morv_int n = static_cast<morv_int>(nc);
  std::vector<double> v(nc, kNaN), dv(nc, kNaN);
  morv_int flag = 0;
  double* o = param_or(s, "UNUSED", 16, 0.0).data();
  MORV_VL008(&t, &n, s.idx.data(), &s.req.nds, &s.req.kdiag, &s.req.kcalc, v.data(), dv.data(),
             s.array("VLFIX").data(), s.array("TC").data(), s.array("PC").data(),
             s.array("ZEROVL").data(), s.array("RKTZRA").data(), s.array("ZC").data(), s.cmpid.data(),
             s.array("OMEGA").data(), o, o, o, o, o, o, &flag);
  interleave(v, dv, out);
}

// ZRAPOL when the host fills it, else the constant Rackett parameter (a = ZRA, b = c = 0).
std::vector<double>& zrapol(Session& s) {
  std::vector<double>& z = s.array("ZRAPOL");
  if (z.empty()) {
    const std::vector<double>& zra = s.array("RKTZRA");
    for (std::size_t k = 0; k < s.idx.size(); ++k)
      for (double c : {zra[k], 0.0, 0.0}) z.push_back(c);
  }
  return z;
}
void vl010_row(Session& s, double t, std::vector<double>& out) {
  const std::size_t nc = s.idx.size();
  const morv_int n = static_cast<morv_int>(nc);
  std::vector<double> v(nc, kNaN), dv(nc, kNaN);
  MORV_VL010(&t, &n, s.idx.data(), &s.req.kcalc, &s.req.kdiag, nullptr, v.data(), dv.data(), s.array("TC").data(),
             s.array("PC").data(), nullptr, zrapol(s).data(), s.cmpid.data());
  interleave(v, dv, out);
}
// Pair data when the host fills it, else VTCPR(j, i) = sqrt(TCi TCj) VCi VCj (the
// geometric-mean rule) and KIJPOL = 0.
void vl208_row(Session& s, double t, std::vector<double>& out) {
  const std::size_t nc = s.idx.size();
  const morv_int n = static_cast<morv_int>(nc);
  std::vector<double>& vtcpr = s.array("VTCPR");
  if (vtcpr.empty()) {
    const std::vector<double>&tc = s.array("TC"), &vc = s.array("VC");
    for (std::size_t i = 0; i < nc; ++i)
      for (std::size_t j = 0; j < nc; ++j) vtcpr.push_back(std::sqrt(tc[i] * tc[j]) * vc[i] * vc[j]);
  }
  std::vector<double>& kijpol = s.array("KIJPOL");
  if (kijpol.empty()) kijpol.assign(3 * nc * nc, 0.0);
  double v = kNaN, dv = kNaN;
  MORV_VL208(&t, s.req.x.data(), &n, s.idx.data(), &s.req.kcalc, &s.req.kdiag, nullptr, &v, &dv,
             s.array("TC").data(), s.array("PC").data(), s.array("VC").data(), zrapol(s).data(), kijpol.data(),
             vtcpr.data());
  out.push_back(v);
  out.push_back(dv);
}

std::vector<Column> gas_volume_columns(Session&) { return mixture("V", "m3/kmol", "dV/dT", "m3/(kmol K)"); }
void vv201_row(Session& s, double t, std::vector<double>& out) {
  double v = kNaN, dv = kNaN;
  MORV_VV201(&t, &s.req.pressure_Pa, &s.req.kcalc, &v, &dv);
  out.push_back(v);
  out.push_back(dv);
}
void vv001_row(Session& s, double t, std::vector<double>& out) {
  const std::size_t nc = s.idx.size();
  const morv_int n = static_cast<morv_int>(nc);
  std::vector<double> p(nc, s.req.pressure_Pa), v(nc, kNaN), dv(nc, kNaN);
  MORV_VV001(&t, p.data(), &n, &s.req.kcalc, v.data(), dv.data());
  interleave(v, dv, out);
}

// ---------------------------------------------------------------- water-mixed departures
// Water from the steam tables, the rest by Cavett (per component) or Yen-Alexander.
std::vector<Column> dhl003_columns(Session& s) {
  return per_component(s, "DHL", "J/kmol", "dDHL/dT", "J/(kmol K)");
}
void dhl003_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size()), kpass = 0;
  std::vector<double> v(s.idx.size(), kNaN), d(s.idx.size(), kNaN);
  // The reference engine's Cavett parameters: TC, PC, acentric factor, ZC (the fifth unread).
  MORV_DHL003(&t, &s.req.pressure_Pa, &n, s.idx.data(), &s.req.kcalc, &kpass, &s.req.kdiag, v.data(), d.data(),
              s.formula.data(), s.array("TC").data(), s.array("PC").data(), s.array("OMEGA").data(),
              s.array("ZC").data(), s.array("ZC").data());
  interleave(v, d, out);
}
void dhl203_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size());
  std::vector<morv_int> idxw(s.idx.size());
  std::vector<double> xw(s.idx.size()), work(4);
  double h = kNaN;
  MORV_DHL203(&t, &s.req.pressure_Pa, s.req.x.data(), &n, s.idx.data(), &s.req.kdiag, s.formula.data(),
              s.array("TC").data(), s.array("PC").data(), s.array("ZC").data(), s.array("CHKFLG").data(),
              s.cmpid.data(), idxw.data(), xw.data(), &h, work.data());
  out.push_back(h);
}
// DHL204 and DHV203 take the same arguments: the liquid and the vapour departure.
using WaterMixedRoutine = void (*)(const double*, const double*, const double[], const morv_int*, const morv_int*,
                                   const morv_int[], double[], morv_int[], const morv_int*, double*, double*,
                                   const morv_word[], double[], double[], double[], double[], const morv_word[]);
void water_mixed_row(WaterMixedRoutine routine, Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size());
  std::vector<morv_int> idxw(s.idx.size());
  std::vector<double> xw(s.idx.size());
  double h = kNaN, dh = kNaN;
  routine(&t, &s.req.pressure_Pa, s.req.x.data(), &n, &s.req.kcalc, s.idx.data(), xw.data(), idxw.data(),
          &s.req.kdiag, &h, &dh, s.formula.data(), s.array("TC").data(), s.array("PC").data(), s.array("ZC").data(),
          s.array("CHKFLG").data(), s.cmpid.data());
  out.push_back(h);
  out.push_back(dh);
}
void dhl204_row(Session& s, double t, std::vector<double>& out) { water_mixed_row(MORV_DHL204, s, t, out); }
void dhv203_row(Session& s, double t, std::vector<double>& out) { water_mixed_row(MORV_DHV203, s, t, out); }

// ---------------------------------------------------------------- reference-state departure, heat of vaporization
// The host's arrays (REFSEL, DHVLWT, DHVLB without data, ZEROVL 0); the arrays the
// routines only hand on are missing values. The model DHL0HREF is set up in the engine's
// store (option 1, Peng-Robinson) at the first row and the heat-of-vaporization store at
// the first row of XDHVL1 and HFBPS.
std::vector<Column> dhl005_columns(Session& s) { return per_component(s, "DHL", "J/kmol", "dDHL/dT", "J/(kmol K)"); }
void dhl005_row(Session& s, double t, std::vector<double>& out) {
  const std::size_t nc = s.idx.size();
  const morv_int n = static_cast<morv_int>(nc), kopt = 1;
  morv_int ok = 0, w[6];
  ZORCAL_IDLGLV(&ok, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5]);
  if (ok == 0) engine::install_reference_state(s.problem, {kopt, 1, true});
  std::vector<double> work(3 * nc + 1), v(nc, kNaN), d(nc, kNaN);
  const double* o = s.array("VPPAR1").data();  // arrays the routine only hands on (not read)
  MORV_DHL005(&t, &n, s.idx.data(), &s.req.nds, &s.req.kdiag, work.data(), &s.req.kcalc, v.data(), d.data(), &kopt,
              s.array("TREF1").data(), s.array("TREF2").data(),
              s.array("REFSEL").data(), s.array("TC").data(), s.array("TB").data(),
              s.array("VPPAR1").data(), s.array("VPPAR2").data(), o, o, o,
              s.array("ZEROVL").data(), o, o, o, s.array("PC").data(),
              s.array("EQNSEL").data(), s.cmpid.data(), s.array("CPLDIP").data(),
              s.array("CPIG").data(), s.array("CPIGDP").data(), o, o, o, o, o,
              s.array("DHVLWT").data(), s.array("DHVLDP").data(),
              s.array("DHVLB").data(), s.array("PC").data(), s.array("OMEGA").data(), o, o, o, o, o, o, o,
              o, o, o, o);
  interleave(v, d, out);
}
std::vector<Column> dhvl02_columns(Session& s) {
  return per_component(s, "DHVAP", "J/kmol", "DHVAP(T) - DHVAP(T - 1 K)", "J/(kmol K)");
}
void dhvl02_row(Session& s, double t, std::vector<double>& out) {
  const std::size_t nc = s.idx.size();
  const morv_int n = static_cast<morv_int>(nc);
  std::vector<double> v(nc, kNaN), d(nc, kNaN);
  const double* o = s.array("VPPAR1").data();  // arrays the routine only hands on (not read)
  MORV_DHVL02(&t, &n, s.idx.data(), &s.req.nds, &s.req.kdiag, &s.req.kcalc, s.array("TC").data(),
              s.array("PC").data(), o, o, o, s.array("VPPAR1").data(), s.array("VPPAR2").data(),
              o, o, s.array("ZEROVL").data(), o, s.array("EQNSEL").data(),
              s.array("RKTZRA").data(), s.array("ZC").data(), s.array("OMEGA").data(), s.cmpid.data(),
              s.array("OMEGA").data(), o, o, v.data(), d.data(), o, o, o, o, o, o, o);
  interleave(v, d, out);
}
void href_store(Session& s) {
  if (!engine::stored_value(engine::slot::kMolarMass, 1)) engine::install_heat_of_vaporization_store(s.problem);
}
void xdhvl1_row(Session& s, double, std::vector<double>& out) {
  href_store(s);
  for (const morv_int k : s.idx) {
    morv_int miss = -1;
    MORV_XDHVL1(&k, &s.req.nds, &miss);
    out.push_back(static_cast<double>(miss));
  }
}
void hfbps_row(Session& s, double, std::vector<double>& out) {
  href_store(s);
  for (const morv_int k : s.idx) {
    double hf = kNaN;
    MORV_HFBPS(&k, &hf);
    out.push_back(hf);
  }
}

// ---------------------------------------------------------------- heat-capacity liquid enthalpies
// DHL0DIP and HL0DIP: the host's arrays (the general liquid enthalpy of equation code 200
// takes CPIGDP and HLGPAR), the reference enthalpies put into the store at the first row;
// the arrays the routines only hand on are missing values.
void dip_store(Session& s) {
  if (engine::store_base(engine::kReferenceRootKey) < 0)
    engine::store_reference_enthalpies(engine::databank_reference_enthalpies(s.problem));
}
std::vector<Column> dhl004_columns(Session& s) { return per_component(s, "DHL", "J/kmol", "dDHL/dT", "J/(kmol K)"); }
void dhl004_row(Session& s, double t, std::vector<double>& out) {
  dip_store(s);
  const std::size_t nc = s.idx.size();
  const morv_int n = static_cast<morv_int>(nc), ld = engine::kCplparRows;
  std::vector<double> v(nc, kNaN), d(nc, kNaN);
  const double* u = s.array("VPPAR1").data();  // arrays the routine only hands on (not read)
  auto a = [&](const char* name) { return s.array(name).data(); };
  MORV_DHL004(&t, &n, s.idx.data(), &s.req.nds, &s.req.kdiag, &s.req.kcalc, v.data(), d.data(), a("CPLDIP"),
              a("EQNSEL"), s.cmpid.data(), a("H0SHIFT"), a("TREFHL"), a("HLAVAIL"), s.array("CHKFLG").data(), a("TC"),
              a("DHVLWT"), a("DHVLDP"), a("TB"), a("DHVLB"), a("PC"), a("CPIGDP"), a("HLGPAR"), a("CPIG"), a("CPIGDP"),
              a("DHFORM"), u, u,
              u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, a("CPLPDS"), u, u, u,
              u, a("CPLPAR"), &ld, u, u, u, u);
  interleave(v, d, out);
}
std::vector<Column> hl001_columns(Session& s) { return per_component(s, "HL", "J/kmol", "dHL/dT", "J/(kmol K)"); }
void hl001_row(Session& s, double t, std::vector<double>& out) {
  dip_store(s);
  const std::size_t nc = s.idx.size();
  const morv_int n = static_cast<morv_int>(nc), ld = engine::kCplparRows;
  std::vector<double> v(nc, kNaN), d(nc, kNaN);
  const double* u = s.array("VPPAR1").data();  // arrays the routine only hands on (not read)
  auto a = [&](const char* name) { return s.array(name).data(); };
  MORV_HL001(&t, &n, s.idx.data(), &s.req.nds, &s.req.kdiag, &s.req.kcalc, a("CPLDIP"), a("CPIGDP"), a("HLGPAR"),
             a("DHVLWT"),
             a("DHVLDP"), a("TC"), a("TB"), a("DHVLB"), a("PC"), a("EQNSEL"), s.array("CHKFLG").data(), a("HLAVAIL"),
             a("H0SHIFT"), a("TREFHL"), a("CPIG"), a("CPIGDP"), a("DHFORM"), u, u, u, u, u, u, u, u, u, u, u, u, u, u,
             u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, s.cmpid.data(), a("CPLPDS"), v.data(), d.data(), u, u, u, u,
             a("CPLPAR"), &ld, u, u, u, u);
  interleave(v, d, out);
}

// ---------------------------------------------------------------- COSTALD volumes
// VL0CTD, VL2CTD and the second COSTALD density: TC, PC, VC, OMEGA, the COSTALD V* and
// omega_SRK (VSTAR, OMGSRK), the DIPPR 105 density and 101 vapour pressure from the host;
// the PPDS, IK-CAPE and NIST sets have no data (missing values).
void vl007_row(Session& s, double t, std::vector<double>& out) {
  const std::size_t nc = s.idx.size();
  const morv_int n = static_cast<morv_int>(nc), ld = 35;
  const double m = record_real(KVR_PPRIV, 1);
  std::vector<double> p(nc, s.req.pressure_Pa), v(nc, kNaN), dv(nc, kNaN);
  double* o = param_or(s, "UNUSED", 16, 0.0).data();
  MORV_VL007(&t, p.data(), &n, &s.req.kcalc, s.idx.data(), &s.req.kdiag, &s.req.nds, v.data(), dv.data(),
             s.array("TC").data(), s.array("PC").data(), s.array("VC").data(), s.array("OMEGA").data(),
             s.array("OMGSRK").data(), s.array("VSTAR").data(), param_or(s, "ZEROVL", 1, 0.0).data(), s.formula.data(),
             s.array("CHKFLG").data(), s.cmpid.data(), param_or(s, "DNLDIP", 7, m).data(),
             param_or(s, "EQNSEL", 8, m).data(), param_or(s, "VPPAR1", 9, m).data(), param_or(s, "VPPAR2", 7, m).data(),
             o, o, o, o, o, o, param_or(s, "DNLPDS", 6, m).data(), param_or(s, "RACKET", 5, m).data(),
             param_or(s, "PPDSAUX", 1, m).data(), param_or(s, "NISTPR", 35, m).data(), &ld, o, o);
  interleave(v, dv, out);
}
void vl206_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size());
  const double m = record_real(KVR_PPRIV, 1);
  double v = kNaN, dv = kNaN;
  double* o = param_or(s, "UNUSED", 16, 0.0).data();
  MORV_VL206(&t, &s.req.pressure_Pa, s.req.x.data(), &n, &s.req.kcalc, s.idx.data(), &s.req.kdiag, &s.req.nds, &v,
             &dv, s.array("TC").data(), s.array("PC").data(), s.array("VC").data(), s.array("OMEGA").data(),
             s.array("OMGSRK").data(), s.array("VSTAR").data(), param_or(s, "ZEROVL", 1, 0.0).data(),
             s.formula.data(), s.array("CHKFLG").data(), s.cmpid.data(), param_or(s, "EQNSEL", 8, m).data(),
             param_or(s, "VPPAR1", 9, m).data(), param_or(s, "VPPAR2", 7, m).data(), o, o, o, o, o, o, o, o);
  out.push_back(v);
  out.push_back(dv);
}
std::vector<Column> korctd_columns(Session&) { return {{"RHO", "kmol/m3"}, {"TR", "-"}}; }
void korctd_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size()), kmeth[2] = {0, 1};
  double trm = kNaN, rho = kNaN;
  MORV_KORCTD(&t, &s.req.pressure_Pa, s.req.x.data(), &n, s.idx.data(), &s.req.kdiag, &s.req.nds, kmeth, &trm, &rho,
              s.array("TC").data(), s.array("PC").data(), s.array("VC").data(), s.array("OMEGA").data(),
              s.array("OMGSRK").data(), s.array("VSTAR").data(), s.cmpid.data(), s.array("CHKFLG").data(),
              param_or(s, "CCODE", 1, 0.0).data());
  out.push_back(rho);
  out.push_back(trm);
}

// ---------------------------------------------------------------- API sour water
struct SweqField {
  const char* label;
  const char* units;
  double morv_sweq1_record::*field;
};
constexpr SweqField kSweqFields[] = {
    {"pH", "-", &morv_sweq1_record::PH},          {"ionic strength", "mol/L", &morv_sweq1_record::XION},
    {"NH3 free", "mol/L", &morv_sweq1_record::FNH3}, {"CO2 free", "mol/L", &morv_sweq1_record::FCO2},
    {"H2S free", "mol/L", &morv_sweq1_record::FH2S}, {"NH4+", "mol/L", &morv_sweq1_record::CNH4},
    {"HCO3-", "mol/L", &morv_sweq1_record::CHCO3},   {"CO3--", "mol/L", &morv_sweq1_record::CCO3},
    {"HS-", "mol/L", &morv_sweq1_record::CHS},       {"carbamate", "mol/L", &morv_sweq1_record::CCARB},
    {"P calc", "psia", &morv_sweq1_record::PCALC},
};
std::vector<Column> sweq_columns(Session& s) {
  std::vector<Column> c;
  each_component(c, s, "ln K ", "-");
  for (const auto& f : kSweqFields) c.push_back({f.label, f.units});
  return c;
}
void sweq_row(Session& s, double t, std::vector<double>& out) {
  const morv_int n = static_cast<morv_int>(s.idx.size()), kopt = 0;
  std::vector<double> lnk(s.idx.size(), kNaN);
  const double p = s.req.pressure_Pa;
  MORV_SWEQ(&t, &p, s.req.x.data(), &n, s.idx.data(), &kopt, &s.req.kdiag, nullptr, lnk.data());
  out.insert(out.end(), lnk.begin(), lnk.end());
  for (const auto& f : kSweqFields) out.push_back(MORV_SWEQ1.*f.field);
}

// ---------------------------------------------------------------- tables without a temperature
using Labels = std::vector<std::string>;
using Rows = std::vector<std::vector<double>>;
void add(Labels& labels, Rows& rows, std::string label, std::vector<double> values) {
  labels.push_back(std::move(label));
  rows.push_back(std::move(values));
}
std::vector<Column> quantity_columns(Session&) { return {{"quantity", ""}, {"value", ""}}; }
std::string component_label(Session& s, morv_int k) { return s.problem.name(static_cast<int>(k)); }

// ---------------------------------------------------------------- GPA sour water: the model list and its parameters
constexpr const char* kGpswSpecies[18] = {"H2O",     "NH3",     "CO2", "H2S", "CH4", "C2H6",  "C3H8",
                                          "i-C4H10", "n-C4H10", "i-C5H12", "n-C5H12", "H2", "N2", "CO",
                                          "CS2",     "COS",     "CH3SH", "C2H5SH"};
std::string species_name(morv_int sp) {
  return sp >= 1 && sp <= 18 ? kGpswSpecies[sp - 1] : "species " + std::to_string(sp);
}
struct ModelList {
  morv_int nmol = 0, ispec[20] = {}, ipos[20] = {}, nkey = 0, nrec = 0, iwat = 0;
};
ModelList model_list(Session& s) {
  ModelList m;
  const morv_int n = static_cast<morv_int>(s.idx.size()), keyonly[2] = {0, 0};
  MORV_CHKCMP(&n, s.idx.data(), &m.nmol, m.ispec, m.ipos, s.formula.data(), &m.nkey, &m.nrec, &m.iwat, keyonly);
  m.nmol = std::clamp<morv_int>(m.nmol, 0, 20);
  return m;
}
std::string entry_label(const ModelList& m, int e) {
  char head[24];
  std::snprintf(head, sizeof head, "(%d) ", e);
  std::string label = head;
  label += species_name(m.ispec[e - 1]);
  return label;
}

void chkcmp_table(Session& s, Labels& l, Rows& r) {
  const ModelList m = model_list(s);
  add(l, r, "NMOL (model-list length)", {static_cast<double>(m.nmol)});
  add(l, r, "NKEY (H2O, NH3, CO2, H2S found)", {static_cast<double>(m.nkey)});
  add(l, r, "NREC (model species found)", {static_cast<double>(m.nrec)});
  add(l, r, "IWAT (position of water)", {static_cast<double>(m.iwat)});
  for (int e = 1; e <= m.nmol; ++e) add(l, r, "ISPEC" + entry_label(m, e), {static_cast<double>(m.ispec[e - 1])});
  for (int e = 1; e <= m.nmol; ++e) {
    const morv_int p = m.ipos[e - 1];
    const std::string of = p >= 1 && p <= s.problem.size() ? " = " + component_label(s, p) : std::string();
    add(l, r, "IPOS" + entry_label(m, e) + of, {static_cast<double>(p)});
  }
}

// MORV_GETPARA into the fields of a local record (the callers pass MORV_GPSWAT's); FX25 into
// a slot of its own.
struct GetparaArray {
  const char* name;
  const char* units;
  double* (*field)(morv_gpswat_record&);
};
#define MORV_FIELD(F) [](morv_gpswat_record& g) -> double* { return g.F; }
constexpr GetparaArray kEntryArrays[] = {
    {"TC", "K", MORV_FIELD(TC)},          {"PC", "atm", MORV_FIELD(PC)},        {"VC", "cm3/mol", MORV_FIELD(VC)},
    {"ZC", "-", MORV_FIELD(ZC)},          {"OMEGA", "-", MORV_FIELD(OMEGA)},    {"RHOREF", "g/cm3", MORV_FIELD(RHOREF)},
    {"TRHO", "K", MORV_FIELD(TRHO)},      {"MW", "g/mol", MORV_FIELD(MW)},      {"VIRA", "cm3/mol", MORV_FIELD(VIRA)},
    {"VIRB", "cm3/mol", MORV_FIELD(VIRB)}, {"VIRC", "-", MORV_FIELD(VIRC)},     {"EOSNU", "-", MORV_FIELD(EOSNU)},
    {"VNPSP", "-", MORV_FIELD(VNPSP)},    {"BHS", "cm3/mol", MORV_FIELD(BHS)},  {"VSOLP", "-", MORV_FIELD(VSOLP)},
    {"HENA", "-", MORV_FIELD(HENA)},      {"HENB", "K", MORV_FIELD(HENB)},      {"HENC", "-", MORV_FIELD(HENC)},
    {"ZCORR", "-", MORV_FIELD(ZCORR)},    {"RTCPC", "cm3/mol", MORV_FIELD(RTCPC)},
};
constexpr GetparaArray kIonArrays[] = {
    {"IONVOL", "-", MORV_FIELD(IONVOL)}, {"IONVNP", "-", MORV_FIELD(IONVNP)},         {"IONVDD", "-", MORV_FIELD(IONVDD)},
    {"IONVINF", "cm3/mol", MORV_FIELD(IONVINF)}, {"IONZ", "-", MORV_FIELD(IONZ)}, {"IONVSP", "-", MORV_FIELD(IONVSP)},
};
constexpr GetparaArray kReactionArrays[] = {
    {"DHO", "-", MORV_FIELD(DHO)}, {"DSR", "-", MORV_FIELD(DSR)}, {"AL", "-", MORV_FIELD(AL)},
    {"BE", "-", MORV_FIELD(BE)},   {"DSE", "-", MORV_FIELD(DSE)},
};
constexpr GetparaArray kProductArrays[] = {
    {"NEUNU", "-", MORV_FIELD(NEUNU)}, {"NEUVNP", "-", MORV_FIELD(NEUVNP)},
    {"NEUB", "-", MORV_FIELD(NEUB)},   {"NEUVSP", "-", MORV_FIELD(NEUVSP)},
};
#undef MORV_FIELD
constexpr const char* kGpswIons[9] = {"H+", "OH-", "NH4+", "HS-", "S--", "HCO3-", "CO3--", "carbamate", "Na+"};
constexpr const char* kGpswProducts[2] = {"carbamic acid", "urea"};

void getpara_table(Session& s, Labels& l, Rows& r) {
  const ModelList m = model_list(s);
  static morv_gpswat_record g;  // 10 kB: kept off the stack
  g = morv_gpswat_record{};
  double fx25[20] = {};
  const morv_int nion = 9, nneu = 2, nrx = 9, ncmax = 20;
  MORV_GETPARA(&m.nmol, m.ispec, &nion, &nneu, &nrx, g.TC, g.PC, g.VC, g.ZC, g.OMEGA, g.RHOREF, g.TRHO, g.MW, g.VIRA,
               g.VIRB, g.VIRC, fx25, g.EOSNU, g.VNPSP, g.BHS, g.VSOLP, g.HENA, g.HENB, g.HENC, g.IONVOL, g.IONVNP,
               g.IONVDD, g.IONVINF, g.IONZ, g.IONVSP, g.DHO, g.DSR, g.AL, g.BE, g.DSE, g.KIJB, g.KIJ, g.ZCORR, g.RTCPC,
               g.NEUNU, g.NEUVNP, g.NEUB, g.NEUVSP, &ncmax);
  auto entry_rows = [&](const char* name, const char* units, const double* v) {
    for (int e = 1; e <= m.nmol; ++e)
      add(l, r, std::string(name) + entry_label(m, e) + " (" + units + ")", {v[e - 1]});
  };
  for (const auto& a : kEntryArrays) {
    entry_rows(a.name, a.units, a.field(g));
    if (std::strcmp(a.name, "VIRC") == 0) entry_rows("FX25", "atm", fx25);
  }
  for (const auto& a : kIonArrays)
    for (int i = 0; i < nion; ++i)
      add(l, r, std::string(a.name) + "(" + std::to_string(i + 1) + ") " + kGpswIons[i] + " (" + a.units + ")",
          {a.field(g)[i]});
  for (const auto& a : kReactionArrays)
    for (int i = 0; i < nrx; ++i)
      add(l, r, std::string(a.name) + "(" + std::to_string(i + 1) + ") reaction " + std::to_string(i + 1), {a.field(g)[i]});
  for (const auto& a : kProductArrays)
    for (int i = 0; i < nneu; ++i)
      add(l, r, std::string(a.name) + "(" + std::to_string(i + 1) + ") " + kGpswProducts[i] + " (" + a.units + ")",
          {a.field(g)[i]});
  // Of the matrices only the water row and column are set (and they are equal).
  for (const char* name : {"KIJ", "KIJB"}) {
    const double* k = std::strcmp(name, "KIJ") == 0 ? g.KIJ : g.KIJB;
    for (int e = 1; e <= m.nmol; ++e)
      add(l, r, std::string(name) + "(1, " + std::to_string(e) + ") H2O-" + species_name(m.ispec[e - 1]),
          {k[0 + static_cast<std::size_t>(ncmax) * static_cast<std::size_t>(e - 1)]});
  }
}

// The model's own vapour and liquid routines on the model list of MORV_CHKCMP: mole
// fractions of the caller's components mapped onto it and normalised over it (a key
// species that is not in the list takes 0; the liquid routine takes it at 1e-9), the
// pressure converted to atm (101325 Pa).
std::vector<Column> gpsw_model_columns(Session& s, const char* prefix, bool speciation) {
  const ModelList m = model_list(s);
  std::vector<Column> c;
  for (int e = 1; e <= m.nmol; ++e) c.push_back({prefix + species_name(m.ispec[e - 1]), "-"});
  if (speciation)
    for (const auto& f : kGpswFields) c.push_back({f.label, f.units});
  return c;
}
std::vector<double> model_fractions(Session& s, const ModelList& m) {
  std::vector<double> y(static_cast<std::size_t>(m.nmol), 0.0);
  double sum = 0.0;
  for (int e = 0; e < m.nmol; ++e) {
    const morv_int p = m.ipos[e];
    if (p >= 1 && p <= static_cast<morv_int>(s.req.x.size())) y[static_cast<std::size_t>(e)] = s.req.x[static_cast<std::size_t>(p - 1)];
    sum += y[static_cast<std::size_t>(e)];
  }
  if (sum > 0.0)
    for (double& v : y) v /= sum;
  return y;
}
std::vector<Column> phivgpsw_columns(Session& s) { return gpsw_model_columns(s, "ln phi V ", false); }
std::vector<Column> philgpsw_columns(Session& s) { return gpsw_model_columns(s, "ln phi L ", true); }
void phivgpsw_row(Session& s, double t, std::vector<double>& out) {
  const ModelList m = model_list(s);
  const std::vector<double> y = model_fractions(s, m);
  const double p = s.req.pressure_Pa / 101325.0;
  std::vector<double> lnphi(std::max<std::size_t>(1, y.size()), kNaN), work(626, 0.0);
  MORV_PHIVGPSW(&t, &p, &m.nmol, m.ispec, y.data(), lnphi.data(), work.data());
  out.insert(out.end(), lnphi.begin(), lnphi.begin() + m.nmol);
}
void philgpsw_row(Session& s, double t, std::vector<double>& out) {
  const ModelList m = model_list(s);
  const std::vector<double> x = model_fractions(s, m);
  const double p = s.req.pressure_Pa / 101325.0, ph = 7.0;
  const morv_int kphset = 0;
  std::vector<double> lnphi(std::max<std::size_t>(1, x.size()), kNaN), work(730, 0.0);
  MORV_PHILGPSW(&t, &p, &m.nmol, m.ispec, x.data(), lnphi.data(), &ph, &kphset, work.data());
  out.insert(out.end(), lnphi.begin(), lnphi.begin() + m.nmol);
  for (const auto& f : kGpswFields) out.push_back(work[static_cast<std::size_t>(f.element - 1)]);
}

// The liquid estimated from a vapour (--x as its mole fractions) and its pressure (KMODE 5).
std::vector<Column> inflgpsw_columns(Session& s) {
  std::vector<Column> c = {{"KSTAT", "1 = estimated"}, {"P estimate", "Pa"}};
  each_component(c, s, "x est ", "-");
  each_component(c, s, "y norm ", "-");
  return c;
}
void inflgpsw_row(Session& s, double t, std::vector<double>& out) {
  const std::size_t nc = s.idx.size();
  const morv_int n = static_cast<morv_int>(nc), kmode = 5;
  std::vector<double> xest(nc, kNaN), znorm(nc, kNaN), work(100, 0.0);
  double p = s.req.pressure_Pa;
  morv_int kstat = -1;
  MORV_INFLGPSW(&t, &p, &n, s.idx.data(), s.req.x.data(), xest.data(), znorm.data(), nullptr, &kmode, work.data(),
                &kstat);
  out.push_back(static_cast<double>(kstat));
  out.push_back(kstat == 1 ? p : kNaN);
  for (double v : xest) out.push_back(kstat == 1 ? v : kNaN);
  for (double v : znorm) out.push_back(kstat == 1 ? v : kNaN);
}

// ---------------------------------------------------------------- store positions of PHLGSC's arrays
// The arrays laid out in the shared store as a host would: LQSKIP, ESTPAR1-3 (TB, SG and
// the marker) once, TC, PC, OMEGA and CLASS for data sets 1..NDS; the identifiers and
// formulas where Problem::install put them. Shown: each position and the first component's
// value found there (text arrays: none).
std::vector<Column> phlgsp_columns(Session&) {
  return {{"array", ""}, {"position", "KVR_PLEX word"}, {"value there", "first component"}};
}
void phlgsp_table(Session& s, Labels& l, Rows& r) {
  const morv_int n = static_cast<morv_int>(s.idx.size()), sets = std::max<morv_int>(1, s.req.nds);
  const morv_int base = fugacity_store(900203, (4 + 4 * sets) * n);
  const int single[4] = {14, 416, 326, 314}, per_set[4] = {743, 744, 745, 746};
  const std::vector<double> est3(s.idx.size(), fugacity_marker());
  const std::vector<double>* singles[4] = {&s.array("LQSKIP"), &s.array("TB"), &s.array("SG"), &est3};
  const char* sets_of[4] = {"TC", "PC", "OMEGA", "GSCLASS"};
  for (int a = 0; a < 4; ++a) {
    KVR_IPOFF1[single[a] - 1] = base + a * n;
    for (morv_int c = 0; c < n; ++c) KVR_PLEX[base + a * n + c].r = (*singles[a])[static_cast<std::size_t>(c)];
  }
  for (int a = 0; a < 4; ++a) {
    const morv_int at = base + (4 + a * sets) * n;
    KVR_IPOFF1[per_set[a] - 1] = at;
    const std::vector<double>& v = s.array(sets_of[a]);
    for (morv_int d = 0; d < sets; ++d)
      for (morv_int c = 0; c < n; ++c) KVR_PLEX[at + d * n + c].r = v[static_cast<std::size_t>(c)];
  }
  morv_int pos[10];
  for (morv_int& p : pos) p = 0;
  MORV_PHLGSP(&s.req.nds, &pos[0], &pos[1], &pos[2], &pos[3], &pos[4], &pos[5], &pos[6], &pos[7], &pos[8], &pos[9]);
  const char* names[10] = {"LCMPID (CMPID)",     "LFORMLA (FORMLA)",   "LLQSKIP (LQSKIP)", "LESTPAR1 (ESTPAR1)",
                           "LESTPAR2 (ESTPAR2)", "LESTPAR3 (ESTPAR3)", "LTC (TC)",         "LPC (PC)",
                           "LOMEGA (OMEGA)",     "LCLASS (CLASS)"};
  const morv_int words = engine::store_capacity();
  for (int k = 0; k < 10; ++k) {
    const bool real = k >= 2 && pos[k] >= 1 && pos[k] <= words;
    add(l, r, names[k], {static_cast<double>(pos[k]), real ? KVR_PLEX[pos[k] - 1].r : kNaN});
  }
}

// ---------------------------------------------------------------- given values as the solid result
std::vector<Column> phs101_columns(Session&) { return {{"component", ""}, {"PHIS", "-"}}; }
void phs101_table(Session& s, Labels& l, Rows& r) {
  const std::size_t nc = s.idx.size();
  const morv_int n = static_cast<morv_int>(nc);
  std::vector<double> source = s.req.values, phis(nc, kNaN);
  source.resize(nc, 0.0);
  MORV_PHS101(&n, &s.req.kcalc, source.data(), nullptr, phis.data());
  for (std::size_t k = 0; k < nc; ++k) add(l, r, component_label(s, static_cast<morv_int>(k + 1)), {phis[k]});
}

// ---------------------------------------------------------------- heat-capacity integrals
// CPSPOL: C1..C5, TL, TU; CPIG: C1..C6, TL, TU, CPA, CPB, CPN (elements 1-11).
std::vector<Column> ps004_columns(Session& s) {
  std::vector<Column> c;
  each_component(c, s, "int Cs dT ", "J/kmol");
  return c;
}
std::vector<Column> ps005_columns(Session& s) {
  std::vector<Column> c;
  each_component(c, s, "int Cig dT ", "J/kmol");
  return c;
}
void ps004_row(Session& s, double t, std::vector<double>& out) {
  const std::vector<double>& cp = s.array("CPSPOL");
  for (const morv_int k : s.idx) {
    const double* c = &cp[static_cast<std::size_t>(k - 1) * 7];
    double res = kNaN;
    MORV_PS004(nullptr, &t, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &res, &k, &s.req.kdiag, s.cmpid.data());
    out.push_back(res);
  }
}
void ps005_row(Session& s, double t, std::vector<double>& out) {
  const std::vector<double>& cp = s.array("CPIG");
  for (const morv_int k : s.idx) {
    const double* c = &cp[static_cast<std::size_t>(k - 1) * 11];
    double res = kNaN;
    MORV_PS005(nullptr, &t, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[8], &c[9], &c[10], &c[6], &c[7], &res, &k,
               &s.req.kdiag, s.cmpid.data());
    out.push_back(res);
  }
}

// ---------------------------------------------------------------- Cavett reduced-density terms
// At TR = T/TC of each component, only below 1 (the terms' range).
std::vector<Column> vl002_columns(Session& s) { return per_component(s, "F1", "-", "dF1/dTR", "-"); }
std::vector<Column> vl003_columns(Session& s) { return per_component(s, "F2", "-", "dF2/dTR", "-"); }
template <class Fn>
void reduced_row(Session& s, double t, std::vector<double>& out, Fn term) {
  const std::vector<double>& tc = s.array("TC");
  for (std::size_t k = 0; k < s.idx.size(); ++k) {
    const double tr = t / tc[k];
    double f = kNaN, df = kNaN;
    if (tr < 1.0 && tr > 0.0) term(k, tr, &f, &df);
    out.push_back(f);
    out.push_back(df);
  }
}
constexpr morv_logical kTrue = -1;
void vl002_row(Session& s, double t, std::vector<double>& out) {
  const std::vector<double>& zc = s.array("ZC");
  reduced_row(s, t, out, [&](std::size_t k, double tr, double* f, double* df) { MORV_VL002(&tr, &zc[k], &kTrue, f, df); });
}
void vl003_row(Session& s, double t, std::vector<double>& out) {
  reduced_row(s, t, out, [](std::size_t, double tr, double* f, double* df) { MORV_VL003(&tr, &kTrue, f, df); });
}

// ---------------------------------------------------------------- placeholders
// Called without arguments; the table counts the notices written (shown as messages).
std::vector<Column> slx_columns(Session&) { return {{"call", ""}, {"notices written", "-"}}; }
template <void (*Fn)()>
void slx_table(Session&, Labels& l, Rows& r) {
  const std::size_t before = engine::log().prints.size();
  Fn();
  add(l, r, "called once", {static_cast<double>(engine::log().prints.size() - before)});
}

// ---------------------------------------------------------------- the earlier routines without a temperature
std::vector<Column> dh_table_columns(Session&) { return {{"mixture", ""}, {"DH", "J/kmol"}}; }
template <void (*Row)(Session&, double, std::vector<double>&)>
void mixture_table(Session& s, Labels& l, Rows& r) {
  std::vector<double> v;
  Row(s, kNaN, v);
  char label[48];
  std::snprintf(label, sizeof label, "at P = %.6g Pa", s.req.pressure_Pa);
  add(l, r, label, std::move(v));
}
template <void (*Row)(Session&, double, std::vector<double>&)>
void per_component_table(Session& s, Labels& l, Rows& r) {
  std::vector<double> v;
  Row(s, kNaN, v);
  for (std::size_t k = 0; k < v.size(); ++k) add(l, r, component_label(s, static_cast<morv_int>(k + 1)), {v[k]});
}
std::vector<Column> xdhvl1_table_columns(Session&) { return {{"component", ""}, {"KMISS", "1 = unusable"}}; }
std::vector<Column> hfbps_table_columns(Session&) { return {{"component", ""}, {"HF", "J/kmol"}}; }

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

std::string trim_right(const std::string& s) {
  const std::size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

std::string number(double v) {
  if (std::isnan(v)) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

}  // namespace

std::vector<double>& Session::array(std::string_view name) {
  auto it = arrays.find(name);
  if (it != arrays.end()) return it->second;
  std::vector<double> a = name == "CHKFLG" ? problem.checked_flags() : problem.array(name);
  return arrays.emplace(std::string(name), std::move(a)).first->second;
}

const std::vector<RoutineSpec>& routines() {
  static const std::vector<RoutineSpec> table = {
      {"VL001", "VL0CAVT", "Cavett liquid molar volume of each component", vl001_columns, vl001_row},
      {"VL201", "VL2CAVT", "Cavett liquid molar volume of the mixture", vl201_columns, vl201_row},
      {"PHL001", "PHL0GS", "Grayson-Streed pure-liquid fugacity coefficient", lnphi_columns, phl001_row},
      {"PHL003", "PHL0CSPS", "Chao-Seader pure-liquid fugacity coefficient", lnphi_columns, phl003_row},
      {"PL002", "PL0CAVT", "Cavett vapour pressure", lnp_columns, pl002_row},
      {"DHL201", "DHL2YAS", "Yen-Alexander liquid enthalpy departure of the mixture (pressure only, no temperature)",
       dh_table_columns, nullptr, mixture_table<dhl201_row>},
      {"DHV201", "DHV2YAS", "Yen-Alexander saturated-vapour enthalpy departure (pressure only, no temperature)",
       dh_table_columns, nullptr, mixture_table<dhv201_row>},
      {"DHV202", "DHV2YAH", "Yen-Alexander vapour enthalpy departure in T and P", dh_deriv_columns, dhv202_row},
      {"HS001", "HS0POLY", "solid enthalpy from the solid heat-capacity polynomial", hs001_columns, hs001_row},
      {"SS001", "SS0POLY", "solid entropy from the solid heat-capacity polynomial", ss001_columns, ss001_row},
      {"GS001", "GS0POLY", "solid Gibbs energy", gs001_columns, gs001_row},
      {"DHLS01", "DHLSPOLY", "enthalpy difference polynomial (DHLSPL)", delh_columns, dhls01_row},
      {"DHVS01", "DHVSPOLY", "enthalpy difference polynomial (DHVSPL)", delh_columns, dhvs01_row},
      {"DHVS02", "DHVSGEN", "sublimation enthalpy through the thermodynamic cycle", dhsub_columns, dhvs02_row},
      {"PS002", "PS0GEN", "general solid vapour pressure", lnps_columns, ps002_row},
      {"STEAM", "IF97", "engine: water saturation pressure and steam-table enthalpy departures", steam_columns,
       steam_row},
      {"PL001D", "PL0XANT", "engine: vapour pressure (DIPPR 101 or extended Antoine)", pl001d_columns, pl001d_row},
      {"VL004", "VL0RKT", "engine: Rackett saturated liquid volume", vl004_columns, vl004_row},
      {"PLMXBC", "PLMXBC", "vapour pressure: Maxwell-Bonnell where MBSEL is set, water by the steam tables, else "
       "the general correlation", lnp_columns, plmxbc_row},
      {"PHLGSC", "PHLGSC", "Grayson-Streed pure-liquid fugacity coefficient, water by the steam tables",
       phlgsc_columns, phlgsc_row},
      {"WHNRY1", "WHENRY", "Henry's-constant solvent weights x v/sum(x v), v = VC^(1/3) (every component a solvent)",
       whnry1_columns, whnry1_row},
      {"PHSLIQ", "PHS0LIQ", "solid fugacity relative to the subcooled liquid (value only)", phsliq_columns, phsliq_row},
      {"PHLBRD", "PHLBRD", "pure-liquid fugacity coefficient from the vapour and liquid Gibbs energies (value only)",
       phlbrd_columns, phlbrd_row},
      {"PHV001", "PHV001", "pure-component vapour fugacity coefficients (Peng-Robinson), each at the pressure",
       lnphi_columns, phv001_row},
      {"PHV006", "PHV006", "vapour fugacity coefficients of the mixture (Peng-Robinson) and its Z, V, H, G",
       phv006_columns, phv006_row},
      {"ESKLK", "ESLK", "Lee-Kesler enthalpy, entropy and Gibbs-energy departures of the mixture", esklk_columns,
       esklk_row},
      {"PHIMGPSW", "GPSWAT", "GPA sour-water liquid and vapour fugacity coefficients, with the liquid's pH and speciation",
       gpsw_columns, gpsw_row},
      {"VL005", "VL0CPRKT", "Rackett liquid molar volume of each component, compressed above its vapour pressure",
       volume_columns, vl005_row},
      {"VL204", "VL2CPRKT", "Rackett liquid molar volume of the mixture, compressed above its bubble pressure",
       mixture_volume_columns, vl204_row},
      {"VPM02", "VL1BROC", "Brelvi-O'Connell partial molar volume of each other component in the first",
       vpm02_columns, vpm02_row},
      {"VL008", "VL008", "saturated Rackett liquid molar volume of each component (no fixed volumes)", volume_columns,
       vl008_row},
      {"VL010", "VL010", "Rackett liquid molar volume with a temperature-dependent parameter", volume_columns,
       vl010_row},
      {"VL208", "VL208", "Rackett liquid molar volume of the mixture with temperature-dependent parameters",
       mixture_volume_columns, vl208_row},
      {"VV001", "VV001", "ideal-gas molar volume of each component", volume_columns, vv001_row},
      {"VV201", "VV201", "ideal-gas molar volume of the mixture", gas_volume_columns, vv201_row},
      {"DHL003", "DHL0CVW", "liquid enthalpy departure of each component: Cavett, water by the steam tables",
       dhl003_columns, dhl003_row},
      {"DHL203", "DHL2YAW", "liquid enthalpy departure of the mixture: water (1 bar) and Yen-Alexander", dh_columns,
       dhl203_row},
      {"DHL204", "DHL2YAWT", "liquid enthalpy departure of the mixture with dH/dT: water and Yen-Alexander",
       dh_deriv_columns, dhl204_row},
      {"DHV203", "DHV2YAW", "vapour enthalpy departure of the mixture: water and Yen-Alexander (DHV2YAH)",
       dh_deriv_columns, dhv203_row},
      {"DHL005", "DHL0HREF", "reference-state liquid enthalpy departure of each component (TR = T, Peng-Robinson)",
       dhl005_columns, dhl005_row},
      {"DHVL02", "DHVL02", "Clapeyron heat of vaporization of each component, and its 1 K backward difference",
       dhvl02_columns, dhvl02_row},
      {"XDHVL1", "XDHVL1", "usability of the stored heat-of-vaporization data of each component (no temperature)",
       xdhvl1_table_columns, nullptr, per_component_table<xdhvl1_row>},
      {"HFBPS", "HFBPS", "enthalpy of formation from the stored elemental composition and molar mass (no "
       "temperature)", hfbps_table_columns, nullptr, per_component_table<hfbps_row>},
      {"DHL004", "DHL0DIP", "liquid enthalpy departure of each component from its liquid heat capacity", dhl004_columns,
       dhl004_row},
      {"HL001", "HL0DIP", "liquid enthalpy of each component from its liquid heat capacity", hl001_columns, hl001_row},
      {"VL007", "VL0CTD", "COSTALD liquid molar volume of each component (DIPPR 101 vapour pressure)",
       volume_columns, vl007_row},
      {"VL206", "VL2CTD", "COSTALD liquid molar volume of the mixture", mixture_volume_columns, vl206_row},
      {"KORCTD", "KORCTD", "second COSTALD liquid molar density of the mixture (Tait correction)", korctd_columns,
       korctd_row},
      {"SWEQ", "APISOUR", "API sour-water K-values, with the pH and the speciation", sweq_columns, sweq_row},
      {"VL002", "VL002", "first Cavett reduced-density term F1(TR, ZC) at TR = T/TC below 1", vl002_columns,
       vl002_row},
      {"VL003", "VL003", "second Cavett reduced-density term F2(TR) at TR = T/TC below 1", vl003_columns, vl003_row},
      {"PS004", "PS004", "integral of the solid heat capacity (CPSPOL) from its lower limit TL to T", ps004_columns,
       ps004_row},
      {"PS005", "PS005", "integral of the ideal-gas heat capacity (CPIG) from its lower limit TL to T",
       ps005_columns, ps005_row},
      {"PHS101", "PHS101", "given values (--values, one per component) as the solid result (no temperature)",
       phs101_columns, nullptr, phs101_table},
      {"PHLGSP", "PHLGSP", "store word positions of the arrays of PHLGSC for data set NDS (no temperature)",
       phlgsp_columns, nullptr, phlgsp_table},
      {"CHKCMP", "CHKCMP", "GPA sour-water model list of the components (no temperature)", quantity_columns, nullptr,
       chkcmp_table},
      {"GETPARA", "GETPARA", "GPA sour-water built-in parameters of the model list (no temperature)",
       quantity_columns, nullptr, getpara_table},
      {"PHIVGPSW", "PHIVGPSW", "GPA sour-water vapour ln phi of the model list (--x mapped onto it; P in atm)",
       phivgpsw_columns, phivgpsw_row},
      {"PHILGPSW", "PHILGPSW", "GPA sour-water liquid ln phi of the model list, with pH and speciation",
       philgpsw_columns, philgpsw_row},
      {"INFLGPSW", "INFLGPSW", "GPA sour-water liquid estimated from the vapour --x, and its pressure",
       inflgpsw_columns, inflgpsw_row},
      {"SLXHL", "SLXHL", "placeholder: writes its notice (no temperature, no components)", slx_columns, nullptr,
       slx_table<MORV_SLXHL>, false},
      {"SLXHV", "SLXHV", "placeholder: writes its notice (no temperature, no components)", slx_columns, nullptr,
       slx_table<MORV_SLXHV>, false},
      {"SLXIN0", "SLXIN0", "placeholder: writes its notice to two units (no temperature, no components)",
       slx_columns, nullptr, slx_table<MORV_SLXIN0>, false},
      {"SLXPL", "SLXPL", "placeholder: writes its notice (no temperature, no components)", slx_columns, nullptr,
       slx_table<MORV_SLXPL>, false},
      {"SLXPL0", "SLXPL0", "placeholder: writes its notice (no temperature, no components)", slx_columns, nullptr,
       slx_table<MORV_SLXPL0>, false},
      {"SLXPL1", "SLXPL1", "placeholder: writes its notice (no temperature, no components)", slx_columns, nullptr,
       slx_table<MORV_SLXPL1>, false},
      {"SLXVL", "SLXVL", "placeholder: writes its notice (no temperature, no components)", slx_columns, nullptr,
       slx_table<MORV_SLXVL>, false},
  };
  return table;
}

std::vector<std::string> component_names() { return engine::databank_components(); }

const RoutineSpec* find_routine(std::string_view name) {
  std::string u = upper(name);
  if (u.rfind("MORV_", 0) == 0) u = u.substr(5);
  for (const auto& r : routines())
    if (u == r.name || u == r.model) return &r;
  return nullptr;
}

namespace {
// The lines each print since `before` wrote, as messages of row `row` (trailing blanks cut).
void collect_messages(Result& r, std::size_t before, std::size_t row) {
  const auto& prints = engine::log().prints;
  for (std::size_t p = before; p < prints.size(); ++p) {
    std::vector<std::string> lines;
    for (const auto& l : prints[p].lines) lines.push_back(trim_right(l));
    // A print request with no message prepared shows nothing.
    if (std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return l.empty(); })) continue;
    r.messages.push_back({row, std::move(lines)});
  }
}

std::string with_units(const Column& c) { return c.units.empty() ? c.label : c.label + " (" + c.units + ")"; }

std::string csv_text(const std::string& s) {
  std::string o = "\"";
  for (char c : s) {
    if (c == '"') o += '"';
    o += c;
  }
  return o + "\"";
}
}  // namespace

Result evaluate(const RoutineSpec& spec, const engine::Problem& problem, const Request& req) {
  engine::reset();
  engine::register_standard_routines();
  problem.install();
  if (!req.range_warnings) KVR_ERRTWO[56].i = 0;
  Session s{problem, req, {}, problem.identifiers(), problem.formulas(), {}};
  for (int k = 1; k <= problem.size(); ++k) s.idx.push_back(k);

  Result r;
  r.routine = std::string(spec.name);
  r.model = std::string(spec.model);
  r.temperature = spec.has_temperature();
  if (!r.temperature) {
    r.columns = spec.columns(s);
    const std::size_t before = engine::log().prints.size();
    spec.table(s, r.labels, r.rows);
    for (auto& row : r.rows) row.insert(row.begin(), kNaN);
    collect_messages(r, before, 0);
    return r;
  }
  r.columns.push_back({"T", "K"});
  for (auto& c : spec.columns(s)) r.columns.push_back(c);
  const std::size_t total = req.temperatures_K.size();
  for (double t : req.temperatures_K) {
    const std::size_t before = engine::log().prints.size();
    std::vector<double> row{t};
    spec.row(s, t, row);
    r.rows.push_back(std::move(row));
    collect_messages(r, before, r.rows.size() - 1);
    if (req.progress) req.progress(r.rows.size(), total, t);
  }
  return r;
}

void print_table(const Result& r) {
  std::printf("%s (%s)\n\n", r.routine.c_str(), r.model.c_str());
  std::vector<std::size_t> width;
  for (const auto& c : r.columns) width.push_back(std::max<std::size_t>({12, c.label.size(), c.units.size() + 2}));
  // Without a temperature the first column holds the row labels, left-aligned.
  const bool labelled = !r.temperature && !width.empty();
  if (labelled)
    for (const auto& l : r.labels) width[0] = std::max(width[0], l.size());
  auto cell = [&](std::size_t j, const std::string& text) {
    std::printf(labelled && j == 0 ? "%-*s " : "%*s ", static_cast<int>(width[j]), text.c_str());
  };
  for (std::size_t j = 0; j < r.columns.size(); ++j) cell(j, r.columns[j].label);
  std::printf("\n");
  if (std::any_of(r.columns.begin(), r.columns.end(), [](const Column& c) { return !c.units.empty(); })) {
    for (std::size_t j = 0; j < r.columns.size(); ++j)
      cell(j, r.columns[j].units.empty() ? std::string() : "(" + r.columns[j].units + ")");
    std::printf("\n");
  }
  for (std::size_t i = 0; i < r.rows.size(); ++i) {
    const auto& row = r.rows[i];
    for (std::size_t j = 0; j < row.size() && j < width.size(); ++j)
      cell(j, labelled && j == 0 ? (i < r.labels.size() ? r.labels[i] : std::string()) : number(row[j]));
    std::printf("\n");
  }
  if (!r.messages.empty()) {
    std::printf("\nMessages:\n");
    for (const auto& m : r.messages) {
      if (r.temperature) std::printf(" at T = %s K:\n", number(r.rows[m.row][0]).c_str());
      for (const auto& l : m.lines) std::printf("%s\n", l.c_str());
    }
  }
}

void print_csv(const Result& r) {
  for (std::size_t j = 0; j < r.columns.size(); ++j)
    std::printf("%s%s", j ? "," : "", csv_text(with_units(r.columns[j])).c_str());
  std::printf("\n");
  for (std::size_t i = 0; i < r.rows.size(); ++i) {
    const auto& row = r.rows[i];
    for (std::size_t j = 0; j < row.size(); ++j) {
      if (!r.temperature && j == 0) {
        std::printf("%s", csv_text(i < r.labels.size() ? r.labels[i] : std::string()).c_str());
        continue;
      }
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.17g", row[j]);
      std::printf("%s%s", j ? "," : "", std::isnan(row[j]) ? "" : buf);
    }
    std::printf("\n");
  }
}

namespace {
std::string json_string(const std::string& s) {
  std::string o = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') o += '\\';
    o += c;
  }
  return o + "\"";
}
}  // namespace

void print_json(const Result& r) {
  std::printf("{\"routine\": %s, \"model\": %s, \"temperature\": %s,\n \"columns\": [", json_string(r.routine).c_str(),
              json_string(r.model).c_str(), r.temperature ? "true" : "false");
  for (std::size_t j = 0; j < r.columns.size(); ++j)
    std::printf("%s{\"label\": %s, \"units\": %s}", j ? ", " : "", json_string(r.columns[j].label).c_str(),
                json_string(r.columns[j].units).c_str());
  if (!r.temperature) {
    std::printf("],\n \"labels\": [");
    for (std::size_t i = 0; i < r.labels.size(); ++i) std::printf("%s%s", i ? ", " : "", json_string(r.labels[i]).c_str());
  }
  std::printf("],\n \"rows\": [");
  for (std::size_t i = 0; i < r.rows.size(); ++i) {
    std::printf("%s\n  [", i ? "," : "");
    for (std::size_t j = 0; j < r.rows[i].size(); ++j) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.17g", r.rows[i][j]);
      std::printf("%s%s", j ? ", " : "", std::isfinite(r.rows[i][j]) ? buf : "null");
    }
    std::printf("]");
  }
  std::printf("],\n \"messages\": [");
  for (std::size_t m = 0; m < r.messages.size(); ++m) {
    std::printf("%s\n  {\"row\": %zu, \"lines\": [", m ? "," : "", r.messages[m].row);
    for (std::size_t l = 0; l < r.messages[m].lines.size(); ++l)
      std::printf("%s%s", l ? ", " : "", json_string(r.messages[m].lines[l]).c_str());
    std::printf("]}");
  }
  std::printf("]}\n");
}

}  // namespace morv::cli
