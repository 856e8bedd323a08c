// The Grayson-Streed parameter estimation routine of the reference engine and its
// registration (see morvanel/estimation.h for the arguments, the sources and the
// correlations).
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/databank/databank.h"
#include "morvanel/engine.h"
#include "morvanel/estimation.h"
#include "morvanel/platform.h"

namespace morv::engine {
namespace {

namespace db = databank;

constexpr double kClassHydrogen = 1.0;
constexpr double kClassMethane = 3.0;
constexpr double kClassSimpleFluid = 0.0;

double store_threshold() noexcept {
  double v;
  std::memcpy(&v, &KVR_RGLOB[0], sizeof v);
  return v;
}

// Quiet comparison: a NaN (missing by the contract) raises no invalid-operation flag.
bool missing(double v) noexcept { return !std::isless(std::fabs(v), store_threshold()); }

struct Critical {
  bool ok;
  double tc, pc, omega;
};

// Kesler-Lee critical constants and acentric factor from TB (K) and SG.
Critical kesler_lee(double tb_k, double sg) noexcept {
  if (!(tb_k >= 200.0 && tb_k <= 1500.0 && sg >= 0.3 && sg <= 1.5)) return {false, 0, 0, 0};
  const double tb = 1.8 * tb_k;
  const double tc = 341.7 + 811.0 * sg + (0.4244 + 0.1174 * sg) * tb + (0.4669 - 3.2623 * sg) * 1e5 / tb;
  const double sg2 = sg * sg;
  const double lnpc = 8.3634 - 0.0566 / sg - (0.24244 + 2.2898 / sg + 0.11857 / sg2) * 1e-3 * tb +
                      (1.4685 + 3.648 / sg + 0.47227 / sg2) * 1e-7 * tb * tb -
                      (0.42019 + 1.6977 / sg2) * 1e-10 * tb * tb * tb;
  const double pc_psia = std::exp(lnpc);
  const double tbr = tb / tc;
  double omega;
  if (tbr < 0.8) {
    const double l = std::log(tbr), t6 = std::pow(tbr, 6);
    omega = (-std::log(pc_psia / 14.696) - 5.92714 + 6.09648 / tbr + 1.28862 * l - 0.169347 * t6) /
            (15.2518 - 15.6875 / tbr - 13.4721 * l + 0.43577 * t6);
  } else {
    const double k = std::cbrt(tb) / sg;
    omega = -7.904 + 0.1352 * k - 0.007465 * k * k + 8.359 * tbr + (1.408 - 0.01063 * k) / tbr;
  }
  const Critical c{true, tc / 1.8, pc_psia * 6894.757293168361, omega};
  if (!(c.tc > 0.0 && c.pc > 0.0) || !std::isfinite(c.tc) || !std::isfinite(c.pc) || !std::isfinite(c.omega))
    return {false, 0, 0, 0};
  return c;
}

// The identifier of two text words as its 8 characters (4 of each word).
std::string_view identifier(const morv_word* id, char (&buf)[8]) noexcept {
  std::memcpy(buf, id[0].c, 4);
  std::memcpy(buf + 4, id[1].c, 4);
  return {buf, 8};
}

double known_or(double v, double fallback) noexcept { return db::is_known(v) ? v : fallback; }

}  // namespace

void grayson_streed_estimate(void* /*nds*/, void* /*kpass*/, void* cmpid, void* /*formula*/, void* tb_arg,
                             void* sg_arg, void* /*par3*/, void* tc_arg, void* pc_arg, void* omega_arg,
                             void* cls_arg, void* status_arg, void*, void*, void*, void*, void*, void*, void*,
                             void*) {
  auto* status = static_cast<morv_int*>(status_arg);
  double& tc = *static_cast<double*>(tc_arg);
  double& pc = *static_cast<double*>(pc_arg);
  double& omega = *static_cast<double*>(omega_arg);
  double& cls = *static_cast<double*>(cls_arg);
  double tb = *static_cast<const double*>(tb_arg);
  double sg = *static_cast<const double*>(sg_arg);

  char buf[8];
  const db::Component* c = db::find_component(identifier(static_cast<const morv_word*>(cmpid), buf));
  double new_tc = tc, new_pc = pc, new_omega = omega, new_cls = kClassSimpleFluid;
  if (c) {
    const double om = known_or(c->omega_CS, c->omega);
    if (missing(new_tc) && db::is_known(c->Tc_K)) new_tc = c->Tc_K;
    if (missing(new_pc) && db::is_known(c->Pc_Pa)) new_pc = c->Pc_Pa;
    if (missing(new_omega) && db::is_known(om)) new_omega = om;
    if (c->cs_class == db::CsClass::hydrogen) new_cls = kClassHydrogen;
    if (c->cs_class == db::CsClass::methane) new_cls = kClassMethane;
    if (missing(tb)) tb = known_or(c->Tb_K, tb);
    if (missing(sg)) sg = known_or(c->SG_60F, sg);
  }
  if (missing(new_tc) || missing(new_pc) || missing(new_omega)) {
    const Critical est = missing(tb) || missing(sg) ? Critical{false, 0, 0, 0} : kesler_lee(tb, sg);
    if (!est.ok) {
      *status = 1;
      return;
    }
    if (missing(new_tc)) new_tc = est.tc;
    if (missing(new_pc)) new_pc = est.pc;
    if (missing(new_omega)) new_omega = est.omega;
  }
  tc = new_tc;
  pc = new_pc;
  omega = new_omega;
  cls = new_cls;
  *status = 0;
}

void register_standard_routines() {
  register_routine("VARIVIVOV", "MORVI_PHLGSI", &grayson_streed_estimate);
}

}  // namespace morv::engine
