/* MORVANEL exported routines: enthalpy models. Included by morvanel/morvanel.h. */
#ifndef MORVANEL_ROUTINES_ENTHALPY_H
#define MORVANEL_ROUTINES_ENTHALPY_H

#include "morvanel/abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* =====================================================================================
 * Yen-Alexander mixture enthalpy departures (DHL2YAS, DHV2YAS, DHV2YAH)
 * Pseudo-critical properties by mole-fraction sums (not normalised); the departure
 * H - H(ideal gas) is interpolated linearly in the mixture critical compressibility
 * between tables for 0.23, 0.25, 0.27, 0.29 (end table outside). Missing TC, PC, ZC get
 * the defaults 507.4 K, 2968820 Pa, 0.26, written into the caller's arrays. Without a
 * pseudo-critical state (no components, sum x TC or sum x PC not positive) the
 * departure is 0.
 * ===================================================================================== */

/* MORV_DHL201: saturated-liquid enthalpy departure of a mixture (reduced pressure only).
 *  1 P       in   real                    pressure, Pa (reduced pressure above 1, or at
 *                                         or below 0, is set to 1 with a warning)
 *  2 X       in   real(N) by position     liquid mole fractions
 *  3 N       in   integer                 number of components
 *  4 IDX     in   integer(N)              global component numbers
 *  5 KDIAG   in   integer                 diagnostic level
 *  6 TC      i/o  real by component       critical temperature, K (default 507.4)
 *  7 PC      i/o  real by component       critical pressure, Pa (default 2968820.0)
 *  8 ZC      i/o  real by component       critical compressibility (default 0.26)
 *  9 CHKFLG  i/o  real by component       1.0 = parameters checked
 * 10 CMPID   in   text(2) by component    identifiers
 * 11 DHL     out  real                    liquid enthalpy departure, J/kmol
 * Tag "DHL2    01      ".
 * Messages:
 *   (1,1) ask    TC missing for a component (first of the call with the header line)
 *   (1,2) ask    PC missing
 *   (1,3) ask    ZC missing
 *   (5,4) range  reduced pressure above 1: it is set to 1
 *   (5,5) range  mixture critical compressibility below 0.23: the limiting table is used
 *   (5,6) range  mixture critical compressibility above 0.29: the limiting table is used
 * Defaults:
 *   TC       507.4 K; written back
 *   PC       2968820.0 Pa; written back
 *   ZC       0.26; written back
 * Codes: no calculation code: the value only. */
MORV_API void MORV_DHL201(const double* P, const double X[], const morv_int* N,
                          const morv_int IDX[], const morv_int* KDIAG, double TC[], double PC[],
                          double ZC[], double CHKFLG[], const morv_word CMPID[], double* DHL);

/* MORV_DHV201: saturated-vapour enthalpy departure of a mixture (reduced pressure only).
 *  1 P       in   real                    pressure, Pa (reduced pressure above 1 is set
 *                                         to 1 with a warning; at or below 0 gives 0)
 *  2 X       in   real(N) by position     vapour mole fractions
 *  3 N       in   integer                 number of components
 *  4 IDX     in   integer(N)              global component numbers
 *  5 KDIAG   in   integer                 diagnostic level
 *  6 DHV     out  real                    vapour enthalpy departure, J/kmol
 *  7-11 TC, PC, ZC, CHKFLG, CMPID as arguments 6-10 of MORV_DHL201.
 * Tag "DHV2    01      ".
 * Messages:
 *   (1,1) ask    TC missing for a component (first of the call with the header line)
 *   (1,2) ask    PC missing
 *   (1,3) ask    ZC missing
 *   (5,4) range  reduced pressure above 1: it is set to 1
 *   (5,5) range  mixture critical compressibility below 0.23: the limiting table is used
 *   (5,6) range  mixture critical compressibility above 0.29: the limiting table is used
 * Defaults:
 *   TC       507.4 K; written back
 *   PC       2968820.0 Pa; written back
 *   ZC       0.26; written back
 * Codes: no calculation code: the value only. */
MORV_API void MORV_DHV201(const double* P, const double X[], const morv_int* N,
                          const morv_int IDX[], const morv_int* KDIAG, double* DHV, double TC[],
                          double PC[], double ZC[], double CHKFLG[], const morv_word CMPID[]);

/* MORV_DHV202: vapour enthalpy departure of a mixture in reduced temperature and
 * pressure, with its temperature derivative.
 *  1 T       in   real                    temperature, K
 *  2 P       in   real                    pressure, Pa (at or below 0: the ideal gas, 0)
 *  3 X       in   real(N) by position     vapour mole fractions
 *  4 N       in   integer                 number of components
 *  5 IDX     in   integer(N)              global component numbers
 *  6 KCALC   in   integer                 1 value, 2 derivative, 3 both; any other code
 *                                         writes neither (unlike the general rule)
 *  7 KDIAG   in   integer                 diagnostic level
 *  8 DHV     out  real                    vapour enthalpy departure, J/kmol
 *  9 DDHV    out  real                    dDHV/dT, J/(kmol K)
 * 10-14 TC, PC, ZC, CHKFLG, CMPID as arguments 6-10 of MORV_DHL201.
 * Tag "DHV2    02      ".
 * Messages:
 *   (1,1) ask    TC missing for a component (first of the call with the header line)
 *   (1,2) ask    PC missing
 *   (1,3) ask    ZC missing
 *   (5,4) range  reduced pressure below 0.01 or above 30: computed anyway
 *   (5,5) range  mixture critical compressibility below 0.23: the limiting table is used
 *   (5,6) range  mixture critical compressibility above 0.29: the limiting table is used
 *   (5,7) range  reduced temperature outside the range of the ZC = 0.23 table
 *   (5,8) range  reduced temperature outside the range of the ZC = 0.25 table
 *   (5,9) range  reduced temperature outside the range of the ZC = 0.27 table
 *   (5,10) range reduced temperature outside the range of the ZC = 0.29 table (two tables
 *       interpolated can give two of these in one call)
 * Defaults:
 *   TC       507.4 K; written back
 *   PC       2968820.0 Pa; written back
 *   ZC       0.26; written back
 * Codes: 1 and 3 value; the derivative for 2 and 3 only (not for 4 and above); 0 or less
 * neither. */
MORV_API void MORV_DHV202(const double* T, const double* P, const double X[], const morv_int* N,
                          const morv_int IDX[], const morv_int* KCALC, const morv_int* KDIAG,
                          double* DHV, double* DDHV, double TC[], double PC[], double ZC[],
                          double CHKFLG[], const morv_word CMPID[]);

/* =====================================================================================
 * Water-mixed enthalpy departures (water by the steam tables, the rest by a
 * corresponding-states model)
 * Water is the first listed component whose first formula word is "H2O     " (all 8
 * bytes); later components with that word belong to the water-free part. The mixture
 * routines combine H = xw Hw + (1 - xw) Hrest (and likewise dH/dT), Hrest being the
 * departure of the water-free mixture with fractions x/(1 - xw); when xw is exactly 1 the
 * water-free model is not called and H = Hw. Without water a warning (5, 1) is written
 * (range-warning switch) and the non-water model serves the whole list. Departures
 * H - H(ideal gas) in J/kmol, derivatives in J/(kmol K).
 * ===================================================================================== */

/* MORV_DHL003: liquid enthalpy departures per component, Cavett model of the base
 * library, water's from the steam tables at 100000 Pa.
 *  1 T       in   real                    temperature, K
 *  2 P       in   real                    pressure, Pa (Cavett model only)
 *  3 N       in   integer                 number of components
 *  4 IDX     in   integer(N)              global component numbers
 *  5 KCALC   in   integer                 calculation code (passed to both models)
 *  6 KPASS   in   integer                 passed to the Cavett model unchanged
 *  7 KDIAG   in   integer                 diagnostic level
 *  8 DHL     out  real(N) by position     liquid enthalpy departure, J/kmol
 *  9 DDHL    out  real(N) by position     dDHL/dT, J/(kmol K)
 * 10 FORMLA  in   text(3) by component    formulas
 * 11 CVHPAR1 in   real by component       Cavett model parameters, passed unchanged
 *                                         (reference engine: TC, K)
 * 12 CVHPAR2 in   real by component       (reference engine: PC, Pa)
 * 13 CVHPAR3 in   real by component       (reference engine: acentric factor)
 * 14 CVHPAR4 in   real by component       (reference engine: critical compressibility)
 * 15 CVHPAR5 in   real by component       (reference engine: not read)
 * Tag "DHL0    03      ".
 * Messages:
 *   (5,1) range  no component has the water formula: the Cavett departures stand for all
 * Defaults: none (the Cavett parameters are the base library's).
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither (passed on to
 * ZORCAL_DHL301 and the steam tables). */
MORV_API void MORV_DHL003(const double* T, const double* P, const morv_int* N, const morv_int IDX[],
                          const morv_int* KCALC, const morv_int* KPASS, const morv_int* KDIAG, double DHL[],
                          double DDHL[], const morv_word FORMLA[], const double CVHPAR1[],
                          const double CVHPAR2[], const double CVHPAR3[], const double CVHPAR4[],
                          const double CVHPAR5[]);

/* MORV_DHL203: liquid enthalpy departure of a mixture, value only: water from the steam
 * tables at 100000 Pa, the water-free mixture from MORV_DHL201 (DHL2YAS) at P.
 *  1 T       in   real                    temperature, K (steam tables only)
 *  2 P       in   real                    pressure, Pa (Yen-Alexander model only)
 *  3 X       in   real(N) by position     liquid mole fractions
 *  4 N       in   integer                 number of components
 *  5 IDX     in   integer(N)              global component numbers
 *  6 KDIAG   in   integer                 diagnostic level
 *  7 FORMLA  in   text(3) by component    formulas
 *  8 TC      i/o  real by component       critical temperature, K (default 507.4)
 *  9 PC      i/o  real by component       critical pressure, Pa (default 2968820.0)
 * 10 ZC      i/o  real by component       critical compressibility (default 0.26)
 * 11 CHKFLG  i/o  real by component       1.0 = parameters checked
 * 12 CMPID   in   text(2) by component    identifiers
 * 13 IDXW    work integer(N)              water-free index vector (first N-1 filled)
 * 14 XW      work real(N)                 water-free mole fractions (first N-1 filled)
 * 15 DHL     out  real                    mixture liquid enthalpy departure, J/kmol
 * 16 WORK    work real                    passed to the steam tables
 * Tag "DHL2    03      ".
 * Messages:
 *   (5,1) range  no component has the water formula: the Yen-Alexander liquid departure of
 *       the whole mixture is returned
 *   "DHL2    01      " (1,1) ask   TC missing for a non-water component (Yen-Alexander
 *       liquid model DHL2YAS, as MORV_DHL201)
 *   "DHL2    01      " (1,2) ask   PC missing
 *   "DHL2    01      " (1,3) ask   ZC missing
 *   "DHL2    01      " (5,4) range reduced pressure above 1: set to 1
 *   "DHL2    01      " (5,5) range mixture critical compressibility below 0.23
 *   "DHL2    01      " (5,6) range mixture critical compressibility above 0.29
 * Defaults:
 *   TC       507.4 K (non-water components); written back
 *   PC       2968820.0 Pa; written back
 *   ZC       0.26; written back
 * Codes: no calculation code: the value only. */
MORV_API void MORV_DHL203(const double* T, const double* P, const double X[], const morv_int* N,
                          const morv_int IDX[], const morv_int* KDIAG, const morv_word FORMLA[], double TC[],
                          double PC[], double ZC[], double CHKFLG[], const morv_word CMPID[], morv_int IDXW[],
                          double XW[], double* DHL, double WORK[]);

/* MORV_DHL204: liquid enthalpy departure of a mixture with its derivative: water from
 * the steam tables at P, the water-free mixture from the base library's Yen-Alexander
 * liquid departure (ZORCAL_DHL202).
 *  1 T       in   real                    temperature, K
 *  2 P       in   real                    pressure, Pa
 *  3 X       in   real(N) by position     liquid mole fractions
 *  4 N       in   integer                 number of components
 *  5 KCALC   in   integer                 calculation code
 *  6 IDX     in   integer(N)              global component numbers
 *  7 XW      work real(N)                 water-free mole fractions (first N-1 filled)
 *  8 IDXW    work integer(N)              water-free index vector (first N-1 filled)
 *  9 KDIAG   in   integer                 diagnostic level
 * 10 DHL     out  real                    mixture liquid enthalpy departure, J/kmol
 * 11 DDHL    out  real                    dDHL/dT, J/(kmol K)
 * 12 FORMLA  in   text(3) by component    formulas
 * 13 TC      i/o  real by component       critical temperature, K (base library model)
 * 14 PC      i/o  real by component       critical pressure, Pa
 * 15 ZC      i/o  real by component       critical compressibility
 * 16 CHKFLG  i/o  real by component       checked flags
 * 17 CMPID   in   text(2) by component    identifiers
 * Tag "DHL2    04      ".
 * Messages:
 *   (5,1) range  no component has the water formula: the base library's Yen-Alexander
 *       liquid departure of the whole mixture is returned
 * Defaults: none of its own (the water-free part is the base library's ZORCAL_DHL202).
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither. */
MORV_API void MORV_DHL204(const double* T, const double* P, const double X[], const morv_int* N,
                          const morv_int* KCALC, const morv_int IDX[], double XW[], morv_int IDXW[],
                          const morv_int* KDIAG, double* DHL, double* DDHL, const morv_word FORMLA[], double TC[],
                          double PC[], double ZC[], double CHKFLG[], const morv_word CMPID[]);

/* MORV_DHV203: vapour enthalpy departure of a mixture with its derivative: water from
 * the steam tables at P, the water-free mixture from MORV_DHV202 (DHV2YAH).
 *  1 T       in   real                    temperature, K
 *  2 P       in   real                    pressure, Pa
 *  3 X       in   real(N) by position     vapour mole fractions
 *  4 N       in   integer                 number of components
 *  5 KCALC   in   integer                 1 value, 2 derivative, 3 both; any other code
 *                                         writes neither (as MORV_DHV202)
 *  6 IDX     in   integer(N)              global component numbers
 *  7 XW      work real(N)                 water-free mole fractions (first N-1 filled)
 *  8 IDXW    work integer(N)              water-free index vector (first N-1 filled)
 *  9 KDIAG   in   integer                 diagnostic level
 * 10 DHV     out  real                    mixture vapour enthalpy departure, J/kmol
 * 11 DDHV    out  real                    dDHV/dT, J/(kmol K)
 * 12 FORMLA  in   text(3) by component    formulas
 * 13 TC      i/o  real by component       critical temperature, K (default 507.4)
 * 14 PC      i/o  real by component       critical pressure, Pa (default 2968820.0)
 * 15 ZC      i/o  real by component       critical compressibility (default 0.26)
 * 16 CHKFLG  i/o  real by component       1.0 = parameters checked
 * 17 CMPID   in   text(2) by component    identifiers
 * Tag "DHV2    03      ".
 * Messages:
 *   (5,1) range  no component has the water formula: the Yen-Alexander vapour departure of
 *       the whole mixture is returned
 *   "DHV2    02      " (1,1) ask   TC missing for a non-water component (Yen-Alexander
 *       vapour model DHV2YAH, as MORV_DHV202)
 *   "DHV2    02      " (1,2) ask   PC missing
 *   "DHV2    02      " (1,3) ask   ZC missing
 *   "DHV2    02      " (5,4) range reduced pressure below 0.01 or above 30
 *   "DHV2    02      " (5,5) range mixture critical compressibility below 0.23
 *   "DHV2    02      " (5,6) range mixture critical compressibility above 0.29
 *   "DHV2    02      " (5,7) range reduced temperature outside the ZC = 0.23 table
 *   "DHV2    02      " (5,8) range reduced temperature outside the ZC = 0.25 table
 *   "DHV2    02      " (5,9) range reduced temperature outside the ZC = 0.27 table
 *   "DHV2    02      " (5,10) range reduced temperature outside the ZC = 0.29 table
 * Defaults:
 *   TC       507.4 K (non-water components); written back
 *   PC       2968820.0 Pa; written back
 *   ZC       0.26; written back
 * Codes: 1 and 3 value; the derivative for 2 and 3 only; 0 or less neither. */
MORV_API void MORV_DHV203(const double* T, const double* P, const double X[], const morv_int* N,
                          const morv_int* KCALC, const morv_int IDX[], double XW[], morv_int IDXW[],
                          const morv_int* KDIAG, double* DHV, double* DDHV, const morv_word FORMLA[], double TC[],
                          double PC[], double ZC[], double CHKFLG[], const morv_word CMPID[]);

/* =====================================================================================
 * Reference-state liquid enthalpy departure (DHL0HREF)
 * H_L(T) - Hig(T) = [H_L(T) - H_L(TR)] - dHv(TR) + [H_V(TR, Ps(TR)) - Hig(TR)]
 *                   - [Hig(T) - Hig(TR)], each leg from the base library, the vapour leg
 * from the equation of state the base library sets up for this model (ZORCAL_IDLGLV).
 * Reference temperature TR ("missing" = at or above KVR_RGLOB word 1): KOPT 1, 4:
 * TREF1, or T when missing (273.15 K when TC is below KVR_RGLOB word 14); KOPT 2, 3, 5:
 * s = int(REFSEL + 0.01), or with REFSEL missing 1 when TREFSW <= 298.15 K, else 2;
 * s = 1 takes TREF2, s = 2 TREF1, missing: T. Any other option code, or a selector other
 * than 1 or 2: TR = T. Derivative: Cp_L(T) - Cp_ig(T) when KOPT > 3 or TR != T, else the
 * derivative of HV - dHv along the saturation curve.
 * ===================================================================================== */

/* MORV_DHL005: pure-liquid enthalpy departure through the reference-state cycle.
 *  1 T       in   real                    temperature, K
 *  2 N       in   integer                 number of components
 *  3 IDX     in   integer(N)              global component numbers
 *  4 NDS     in   integer                 data set number (passed on)
 *  5 KDIAG   in   integer                 diagnostic level
 *  6 WORK    work real(3N + 1)            WORK(i) = TR, WORK(N+i) = Ps(TR) (Pa), WORK(2N+i)
 *                                         = dPs/dT (Pa/K, only with the derivative); from
 *                                         3N+1 scratch of the equation of state (reference
 *                                         engine: not used)
 *  7 KCALC   in   integer                 calculation code
 *  8 DHL     out  real(N) by position     liquid enthalpy departure, J/kmol
 *  9 DDHL    out  real(N) by position     its temperature derivative, J/(kmol K)
 * 10 KOPT    in   integer                 option code (1-5); must equal the set-up's
 * 11 TREF1   in   real by component       reference temperature, K
 * 12 TREF2   in   real by component       alternative reference temperature, K
 * 13 REFSEL  in   real by component       selector 1 (TREF2) or 2 (TREF1)
 * 14 TC      in   real by component       critical temperature, K
 * 15 TREFSW  in   real by component       temperature compared with 298.15 K when REFSEL
 *                                         is missing; ZORCAL_DHVL01's TB (normal boiling
 *                                         point, K)
 * 16 VPPAR1  in   real(9) by component    extended Antoine set (ZORCAL_PL001D)
 * 17 VPPAR2  in   real(7) by component    DIPPR 101 set (ZORCAL_PL001D)
 * 18-20 VPPAR3..VPPAR5 in real by component   passed to ZORCAL_PL001D and ZORCAL_HRFIDG
 * 21 ZEROVL  in   real by component       passed to ZORCAL_PL001D
 * 22-24 VPPAR6..VPPAR8 in real by component   passed to ZORCAL_PL001D
 * 25 PC      in   real by component       critical pressure, Pa (ZORCAL_PL001D)
 * 26 EQNSEL  in   real(8) by component    equation selectors (3 vapour pressure, 4 heat of
 *                                         vaporization, 6 liquid and 7 ideal-gas heat
 *                                         capacity)
 * 27 CMPID   in   text(2) by component    identifiers
 * 28 CPLDIP  in   real(7) by component    DIPPR liquid heat capacity (ZORCAL_HRFLIQ)
 * 29 CPIG    in   real(11) by component   ideal-gas heat-capacity polynomial (ZORCAL_HRFIDG)
 * 30 CPIGDP  in   real(7) by component    DIPPR 107 ideal-gas heat capacity (ZORCAL_HRFIDG)
 * 31-35 IGPAR3..IGPAR7 in real by component   passed to ZORCAL_HRFIDG
 * 36 DHVLWT  in   real(5) by component    Watson set (ZORCAL_DHVL01)
 * 37 DHVLDP  in   real(7) by component    DIPPR 106 set (ZORCAL_DHVL01)
 * 38 DHVLB   in   real by component       heat of vaporization at TREFSW (ZORCAL_DHVL01)
 * 39 PCHV    in   real by component       critical pressure for ZORCAL_DHVL01, Pa
 * 40 EOSPAR  in   real by component       acentric factor (ZORCAL_HRFEOS)
 * 41 IGPAR8  in   real by component       passed to ZORCAL_HRFIDG
 * 42 HVPAR1  in   real by component       passed to ZORCAL_DHVL01
 * 43 LQPAR1  in   real by component       passed to ZORCAL_HRFLIQ
 * 44, 45 HVPAR2, HVPAR3 in real by component  passed to ZORCAL_DHVL01
 * 46, 47 LQPAR2, LQPAR3 in real by component  passed to ZORCAL_HRFLIQ
 * 48, 49 IGPAR9, IGPAR10 in real by component passed to ZORCAL_HRFIDG
 * 50 VPPAR9  in   real by component       passed to ZORCAL_PL001D
 * 51 VPPAR10 in   any                     passed to ZORCAL_PL001D
 * Not set up (ZORCAL_IDLGLV), or set up for another option code: message (2, 2) or
 * (2, 1), outputs untouched. Tag "DHL0    05      ".
 * Messages:
 *   (2,1) ask    the model was set up for another option code than KOPT: return at once,
 *       outputs untouched
 *   (2,2) ask    the model is not set up: return at once, outputs untouched
 * Defaults: none.
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither. */
MORV_API void MORV_DHL005(const double* T, const morv_int* N, const morv_int IDX[],
                          const morv_int* NDS, const morv_int* KDIAG, double WORK[],
                          const morv_int* KCALC, double DHL[], double DDHL[], const morv_int* KOPT,
                          const double TREF1[], const double TREF2[], const double REFSEL[],
                          const double TC[], const double TREFSW[], const double VPPAR1[],
                          const double VPPAR2[], const double VPPAR3[], const double VPPAR4[],
                          const double VPPAR5[], const double ZEROVL[], const double VPPAR6[],
                          const double VPPAR7[], const double VPPAR8[], const double PC[],
                          const double EQNSEL[], const morv_word CMPID[], const double CPLDIP[],
                          const double CPIG[], const double CPIGDP[], const double IGPAR3[],
                          const double IGPAR4[], const double IGPAR5[], const double IGPAR6[],
                          const double IGPAR7[], const double DHVLWT[], const double DHVLDP[],
                          const double DHVLB[], const double PCHV[], const double EOSPAR[],
                          const double IGPAR8[], const double HVPAR1[], const double LQPAR1[],
                          const double HVPAR2[], const double HVPAR3[], const double LQPAR2[],
                          const double LQPAR3[], const double IGPAR9[], const double IGPAR10[],
                          const double VPPAR9[], const void* VPPAR10);

/* =====================================================================================
 * Heat of vaporization support routines: Clapeyron heat of vaporization (DHVL02), the
 * usability of the stored heat-of-vaporization data (XDHVL1), the enthalpy of formation
 * of a pseudo-component (HFBPS). No messages.
 * ===================================================================================== */

/* MORV_DHVL02: heat of vaporization by the Clapeyron equation,
 * dHv = T (Vv - Vl) dPs/dT, with ln Ps from ZORCAL_PL001D, Vl from ZORCAL_VL004 and the
 * saturated vapour volume Vv from QUVX_ES01 at (T, Ps); its temperature derivative is
 * the backward difference dHv(T) - dHv(T - 1 K). ZEROVL(k) nonzero: both outputs the
 * missing-value marker; T >= TC(k): both 0. KDIAG above 9 writes one trace line per
 * derivative to the unit of KVR_PPRIV word 9.
 *  1 T       in   real                    temperature, K
 *  2 N       in   integer                 number of components
 *  3 IDX     in   integer(N)              global component numbers
 *  4 NDS     in   integer                 data set number (passed on)
 *  5 KDIAG   in   integer                 diagnostic level
 *  6 KCALC   in   integer                 calculation code
 *  7 TC      in   real by component       critical temperature, K
 *  8 PC      in   real by component       critical pressure, Pa
 *  9 VPPAR3  in   real by component       vapour-pressure arrays, passed to ZORCAL_PL001D
 * 10 VPPAR4  in   real by component         (reference engine: not read)
 * 11 VPPAR5  in   real by component
 * 12 VPPAR1  in   real(9) by component    extended Antoine coefficients (ZORCAL_PL001D)
 * 13 VPPAR2  in   real(7) by component    DIPPR 101 coefficients (ZORCAL_PL001D)
 * 14 VPPAR8  in   real by component       passed to ZORCAL_PL001D
 * 15 VPPAR7  in   real by component       passed to ZORCAL_PL001D
 * 16 ZEROVL  in   real by component       nonzero: no liquid volume (no result)
 * 17 VPPAR6  in   real by component       passed to ZORCAL_PL001D
 * 18 EQNSEL  in   real(8) by component    equation selectors (element 3: vapour pressure)
 * 19 RKPAR1  in   real by component       Rackett parameter ZRA (ZORCAL_VL004)
 * 20 RKPAR2  in   real by component       critical compressibility (ZORCAL_VL004)
 * 21 RKPAR3  in   real by component       acentric factor (ZORCAL_VL004)
 * 22 CMPID   in   text(2) by component    identifiers
 * 23 EOSPAR1 in   real by component       acentric factor of the equation of state
 * 24 EOSPAR2 in   real by component       passed to QUVX_ES01 (reference engine: not read)
 * 25 EOSPAR3 in   real by component       passed to QUVX_ES01 (reference engine: not read)
 * 26 DHVAP   out  real(N) by position     heat of vaporization, J/kmol
 * 27 DDHVAP  out  real(N) by position     its temperature derivative, J/(kmol K)
 * 28-32 RKPAR4..RKPAR8 in real by component   passed to ZORCAL_VL004
 * 33 VPPAR9  in   real by component       passed to ZORCAL_PL001D
 * 34 VPPAR10 in   any                     passed to ZORCAL_PL001D
 * Messages: none (the base-library routines it calls report their own problems).
 * Defaults: none.
 * Codes: 1 and 3 value, 2 and above the Clapeyron derivative term, 0 or less neither. */
MORV_API void MORV_DHVL02(const double* T, const morv_int* N, const morv_int IDX[],
                          const morv_int* NDS, const morv_int* KDIAG, const morv_int* KCALC,
                          const double TC[], const double PC[], const double VPPAR3[],
                          const double VPPAR4[], const double VPPAR5[], const double VPPAR1[],
                          const double VPPAR2[], const double VPPAR8[], const double VPPAR7[],
                          const double ZEROVL[], const double VPPAR6[], const double EQNSEL[],
                          const double RKPAR1[], const double RKPAR2[], const double RKPAR3[],
                          const morv_word CMPID[], const double EOSPAR1[], const double EOSPAR2[],
                          const double EOSPAR3[], double DHVAP[], double DDHVAP[],
                          const double RKPAR4[], const double RKPAR5[], const double RKPAR6[],
                          const double RKPAR7[], const double RKPAR8[], const double VPPAR9[],
                          const void* VPPAR10);

/* MORV_XDHVL1: whether the heat-of-vaporization data of component K in the shared store
 * are usable. Slots of KVR_IPOFF1 (element e of entry j at KVR_PLEX(KVR_IPOFF1(slot) +
 * L (j - 1) + e); j = k, or m = (NDS - 1) NC + k with NC = KVR_NCOMP word 1 for the
 * quantities kept per data set): 416 (L 1, k) the temperature compared with the Watson
 * reference temperature; 428 (8, m) element 4 the equation code; 89 (5, m) the Watson
 * pair; 85 and 414 (1, k) the boiling-point pair; 86 (7, m) DIPPR; 769 (7, m) PPDS;
 * 801 (20, m) IK-CAPE (element 1) and NIST (element 13). A stored value is missing when
 * it equals KVR_RGLOB word 1 (the slot-416 value and the boiling-point pair: at or above
 * it). A missing slot-416 value gives KMISS = 1 at once. Writes the boiling-point pair
 * into the Watson pair when the Watson value is missing and the pair is present. An
 * equation code that is not a number or beyond +-1e15 counts as 0 (Watson).
 *  1 K       in   integer                 global component number
 *  2 NDS     in   integer                 data set number
 *  3 KMISS   out  integer                 1: the data are not usable; 0: usable
 * Messages: none.
 * Defaults: none.
 * Codes: no calculation code. */
MORV_API void MORV_XDHVL1(const morv_int* K, const morv_int* NDS, morv_int* KMISS);

/* MORV_HFBPS: ideal-gas enthalpy of formation of a pseudo-component from the shared
 * store: HF = 41840 M (106 (C + H/4 - O/2) - 94.11293977 C - 28.919335565 H), C, H, O =
 * weight percent / atomic weight (12.0105, 1.008, 15.9995) from slot 477 (5 per
 * component: C, H, O, N, S in weight percent), M from slot 306 (kg/kmol). A carbon
 * content equal in magnitude to KVR_RGLOB word 1 is replaced in the store by KVR_RGLOB
 * word 2 first. Writes slot 37 elements 1-3 (7 per component) = slot 475 elements 1-3
 * (5 per component) times M.
 *  1 K       in   integer                 global component number
 *  2 HF      out  real                    enthalpy of formation, J/kmol
 * Messages: none.
 * Defaults: none.
 * Codes: no calculation code. */
MORV_API void MORV_HFBPS(const morv_int* K, double* HF);

/* =====================================================================================
 * Liquid enthalpy from liquid heat-capacity correlations (DHL0DIP, HL0DIP)
 * HL(T) = H0 + integral from TREF to T of Cp_liq, H0 the reference-state liquid enthalpy
 * at TREF = TREFHL(k), read from the shared store (block 2, word 199 -> pointer block,
 * word 2 -> directory, word 2 -> real table; entry by word 1 of ZORCAL_SNBOPS, data set
 * NDS, stride KVR_PPRIV word 10). Cp_liq by the equation code c = int(EQNSEL(6,k) + 0.1):
 * c <= 0 the ideal gas less the heat of vaporization (ZORCAL_IDLGS1, ZORCAL_DHVL01); 200
 * the general liquid routine ZORCAL_HGSL00; 300-399 PPDS2 (CPLPDS); 401, 403 IK-CAPE
 * equations 1, 3 and 503, 506 NIST TDE equations (CPLPAR), continued linearly outside
 * their limits with a warning; 402-499 and 501-599 otherwise: as c <= 0; every other code
 * DIPPR (CPLDIP, form index 1 below 100, else c mod 100 + 1). With TREF outside the
 * correlation's range the integral passes through the middle of the range. Components
 * with HLAVAIL missing take the c <= 0 form when another component (DHL0DIP: of the
 * problem; HL0DIP: of the call) has HLAVAIL present on a correlation. Missing first
 * coefficients: CPLDIP, CPLPAR rows 20, 29 get 190440.0; a missing CPLPDS(1) or CPLPAR
 * row 1 (401) or 13 (403) sets EQNSEL(6,k) to 0. Every located store block is released
 * before the routine returns.
 * PARn: argument n of MORV_DHL004, handed on unchanged to the base library routines named.
 * ===================================================================================== */

/* MORV_DHL004: liquid enthalpy departure HL - Hig(T) of each listed component (DHL0DIP).
 *  1 T        in   real                    temperature, K
 *  2 N        in   integer                 number of components
 *  3 IDX      in   integer(N)              global component numbers
 *  4 NDS      in   integer                 data set number: printed in messages, selects
 *                                          the stored H0, passed on
 *  5 KDIAG    in   integer                 diagnostic level
 *  6 KCALC    in   integer                 calculation code
 *  7 DHL      out  real(N) by position     liquid enthalpy departure HL - Hig, J/kmol
 *  8 DDHL     out  real(N) by position     its temperature derivative, J/(kmol K)
 *  9 CPLDIP   i/o  real(7) by component    DIPPR liquid Cp: C1..C5, Tmin, Tmax (C1 default
 *                                          190440.0)
 * 10 EQNSEL   i/o  real(8) by component    equation codes; element 6 the liquid Cp code
 *                                          (set to 0 when CPLPDS(1) or the IK-CAPE first
 *                                          coefficient is missing); 4 heat of vaporization,
 *                                          7 ideal-gas Cp (reference engine)
 * 11 CMPID    in   text(2) by component    identifiers
 * 12 H0SHIFT  in   real by component       J/kmol, subtracted from H0 when word 1 of
 *                                          ZORCAL_ZORCAL is 0
 * 13 TREFHL   in   real by component       temperature of H0, K (missing: FENDR_PPGLOB real
 *                                          2)
 * 14 HLAVAIL  in   real by component       below the missing-value marker: a reference
 *                                          liquid enthalpy is available
 * 15 CHKFLG   i/o  real by component       1.0 = parameters checked
 * 16 TC       in   real by component       critical temperature, K
 * 17 DHVLWT   in   real(5) by component    ZORCAL_DHVL01, ZORCAL_IDLGS1 (reference engine:
 *                                          Watson dHv1, T1, a, b, Tmin)
 * 18 DHVLDP   in   real(7) by component    ZORCAL_DHVL01, ZORCAL_IDLGS1 (reference engine:
 *                                          DIPPR 106 set)
 * 19 TB       in   real by component       ZORCAL_DHVL01, ZORCAL_IDLGS1 (reference engine:
 *                                          normal boiling point, K)
 * 20 DHVLB    in   real by component       ZORCAL_DHVL01, ZORCAL_IDLGS1 (reference engine:
 *                                          dHv at TB, J/kmol)
 * 21 PC       in   real by component       ZORCAL_DHVL01, ZORCAL_IDLGS1 (reference engine:
 *                                          critical pressure, Pa)
 * 22 PAR22    in   real                    ZORCAL_HGSL00, ZORCAL_IDLGS1
 * 23 PAR23    in   real                    ZORCAL_HGSL00, ZORCAL_IDLGS1
 * 24 CPIG     in   real(11) by component   ZORCAL_IDLGS1 (reference engine: ideal-gas Cp
 *                                          polynomial)
 * 25 CPIGDP   in   real(7) by component    ZORCAL_IDLGS1 (reference engine: DIPPR 107
 *                                          ideal-gas Cp)
 * 26 DHFORM   in   real by component       ZORCAL_IDLGS1 (reference engine: ideal-gas
 *                                          enthalpy of formation, J/kmol)
 * 27 PAR27    in   real                    ZORCAL_IDLGS1
 * 28 PAR28    in   real                    ZORCAL_IDLGS1
 * 29 PAR29    in   real                    ZORCAL_IDLGS1
 * 30 PAR30    in   real                    ZORCAL_IDLGS1
 * 31 PAR31    in   real                    ZORCAL_IDLGS1
 * 32 PAR32    in   real                    ZORCAL_IDLGS1
 * 33 PAR33    in   real                    ZORCAL_IDLGS1
 * 34 PAR34    in   real                    ZORCAL_IDLGS1
 * 35 PAR35    in   real                    ZORCAL_IDLGS1
 * 36 PAR36    in   real                    ZORCAL_IDLGS1
 * 37 PAR37    in   real                    ZORCAL_IDLGS1
 * 38 PAR38    in   real                    ZORCAL_IDLGS1
 * 39 PAR39    in   real                    ZORCAL_IDLGS1
 * 40 PAR40    in   real                    ZORCAL_IDLGS1
 * 41 PAR41    in   real                    ZORCAL_IDLGS1
 * 42 PAR42    in   real                    ZORCAL_IDLGS1
 * 43 PAR43    in   real                    ZORCAL_IDLGS1
 * 44 PAR44    in   real                    ZORCAL_IDLGS1
 * 45 PAR45    in   real                    ZORCAL_IDLGS1
 * 46 PAR46    in   real                    ZORCAL_IDLGS1
 * 47 PAR47    in   real                    ZORCAL_IDLGS1
 * 48 PAR48    in   real                    ZORCAL_IDLGS1
 * 49 PAR49    in   real                    ZORCAL_IDLGS1
 * 50 PAR50    in   real                    ZORCAL_IDLGS1
 * 51 PAR51    in   real                    ZORCAL_IDLGS1
 * 52 PAR52    in   real                    ZORCAL_IDLGS1
 * 53 PAR53    in   real                    ZORCAL_IDLGS1
 * 54 PAR54    in   real                    ZORCAL_IDLGS1
 * 55 PAR55    in   real                    ZORCAL_IDLGS1
 * 56 CPLPDS   in   real(8) by component    PPDS2 liquid Cp: A..F, Tmin, Tmax
 * 57 PAR57    in   real                    ZORCAL_DHVL01, ZORCAL_IDLGS1
 * 58 PAR58    in   real                    ZORCAL_IDLGS1
 * 59 PAR59    in   real                    ZORCAL_DHVL01, ZORCAL_IDLGS1
 * 60 PAR60    in   real                    ZORCAL_DHVL01, ZORCAL_IDLGS1
 * 61 CPLPAR   i/o  real(LDCPL, components) IK-CAPE and NIST liquid Cp (rows: 1-12 eq. 1,
 *                                          13-19 eq. 3, 20-28 TDE 506, 29-36 TDE 503)
 * 62 LDCPL    in   integer                 leading dimension of CPLPAR (at least 36)
 * 63 PAR63    in   real                    ZORCAL_IDLGS1
 * 64 PAR64    in   real                    ZORCAL_IDLGS1
 * 65 PAR65    in   real                    ZORCAL_IDLGS1
 * 66 PAR66    in   real                    ZORCAL_IDLGS1
 * Tag "DHL0    04      ".
 * Messages: all through KVR_IRRCHK (the range-warning switch is not read). Missing-parameter
 * messages once per component while CHKFLG stays 1.0; (1,13) and the range warnings at every
 * call in which the condition holds.
 *   (1,1) ask    DIPPR code and CPLDIP(1) missing (header on the first of the family)
 *   (1,2) ask    PPDS2 code and CPLPDS(1) missing: the liquid Cp code is set to 0 (ideal-gas
 *       Cp and heat of vaporization)
 *   (1,3) ask    code 401 and CPLPAR(1) missing: the liquid Cp code is set to 0
 *   (1,4) ask    code 403 and CPLPAR(13) missing: the liquid Cp code is set to 0
 *   (1,9) ask    code 506 and CPLPAR(20) missing (NIST header on the first of the family)
 *   (1,10) ask   code 503 and CPLPAR(29) missing
 *   (1,13) ask   the reference liquid enthalpy H0 cannot be formed: the heat-of-vaporization
 *       parameters are missing
 *   (5,6) ask    IK-CAPE equation, T below its lower limit: linear extrapolation
 *   (5,7) ask    IK-CAPE equation, T above its upper limit: linear extrapolation
 *   (5,11) ask   NIST equation, T below its lower limit: linear extrapolation
 *   (5,12) ask   NIST equation, T above its upper limit: linear extrapolation
 * Defaults:
 *   CPLDIP(1)    190440.0; written back
 *   CPLPAR(20), CPLPAR(29)   190440.0 (codes 506, 503); written back
 *   EQNSEL(6)    0 in place of a PPDS2 or IK-CAPE code whose first coefficient is
 *       missing; written back
 *   TREFHL       FENDR_PPGLOB real 2 (298.15 K) when missing; not written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither; the parameters are checked
 * whatever the code. */
MORV_API void MORV_DHL004(const double* T, const morv_int* N, const morv_int IDX[],
                          const morv_int* NDS, const morv_int* KDIAG, const morv_int* KCALC,
                          double DHL[], double DDHL[], double CPLDIP[], double EQNSEL[],
                          const morv_word CMPID[], const double H0SHIFT[], const double TREFHL[],
                          const double HLAVAIL[], double CHKFLG[], const double TC[],
                          const double DHVLWT[], const double DHVLDP[], const double TB[],
                          const double DHVLB[], const double PC[], const double PAR22[],
                          const double PAR23[], const double CPIG[], const double CPIGDP[],
                          const double DHFORM[], const double PAR27[], const double PAR28[],
                          const double PAR29[], const double PAR30[], const double PAR31[],
                          const double PAR32[], const double PAR33[], const double PAR34[],
                          const double PAR35[], const double PAR36[], const double PAR37[],
                          const double PAR38[], const double PAR39[], const double PAR40[],
                          const double PAR41[], const double PAR42[], const double PAR43[],
                          const double PAR44[], const double PAR45[], const double PAR46[],
                          const double PAR47[], const double PAR48[], const double PAR49[],
                          const double PAR50[], const double PAR51[], const double PAR52[],
                          const double PAR53[], const double PAR54[], const double PAR55[],
                          const double CPLPDS[], const double PAR57[], const double PAR58[],
                          const double PAR59[], const double PAR60[], double CPLPAR[],
                          const morv_int* LDCPL, const double PAR63[], const double PAR64[],
                          const double PAR65[], const double PAR66[]);

/* MORV_HL001: liquid enthalpy of each listed component on the ideal-gas formation basis
 * of the base library (HL0DIP); the method of MORV_DHL004 without the ideal-gas
 * subtraction (code 200: the general routine's value itself).
 *  1 T        in   real                    temperature, K
 *  2 N        in   integer                 number of components
 *  3 IDX      in   integer(N)              global component numbers
 *  4 NDS      in   integer                 data set number: printed in messages, selects
 *                                          the stored H0, passed on
 *  5 KDIAG    in   integer                 diagnostic level
 *  6 KCALC    in   integer                 calculation code
 *  7 CPLDIP   i/o  real(7) by component    DIPPR liquid Cp: C1..C5, Tmin, Tmax (C1 default
 *                                          190440.0)
 *  8 PAR22    in   real                    ZORCAL_HGSL00, ZORCAL_IDLGS1
 *  9 PAR23    in   real                    ZORCAL_HGSL00, ZORCAL_IDLGS1
 * 10 DHVLWT   in   real(5) by component    ZORCAL_DHVL01, ZORCAL_IDLGS1 (reference engine:
 *                                          Watson dHv1, T1, a, b, Tmin)
 * 11 DHVLDP   in   real(7) by component    ZORCAL_DHVL01, ZORCAL_IDLGS1 (reference engine:
 *                                          DIPPR 106 set)
 * 12 TC       in   real by component       critical temperature, K
 * 13 TB       in   real by component       ZORCAL_DHVL01, ZORCAL_IDLGS1 (reference engine:
 *                                          normal boiling point, K)
 * 14 DHVLB    in   real by component       ZORCAL_DHVL01, ZORCAL_IDLGS1 (reference engine:
 *                                          dHv at TB, J/kmol)
 * 15 PC       in   real by component       ZORCAL_DHVL01, ZORCAL_IDLGS1 (reference engine:
 *                                          critical pressure, Pa)
 * 16 EQNSEL   i/o  real(8) by component    equation codes; element 6 the liquid Cp code
 *                                          (set to 0 when CPLPDS(1) or the IK-CAPE first
 *                                          coefficient is missing); 4 heat of vaporization,
 *                                          7 ideal-gas Cp (reference engine)
 * 17 CHKFLG   i/o  real by component       1.0 = parameters checked
 * 18 HLAVAIL  in   real by component       below the missing-value marker: a reference
 *                                          liquid enthalpy is available
 * 19 H0SHIFT  in   real by component       J/kmol, subtracted from H0 when word 1 of
 *                                          ZORCAL_ZORCAL is 0
 * 20 TREFHL   in   real by component       temperature of H0, K (missing: 298.15)
 * 21 CPIG     in   real(11) by component   ZORCAL_IDLGS1 (reference engine: ideal-gas Cp
 *                                          polynomial)
 * 22 CPIGDP   in   real(7) by component    ZORCAL_IDLGS1 (reference engine: DIPPR 107
 *                                          ideal-gas Cp)
 * 23 DHFORM   in   real by component       ZORCAL_IDLGS1 (reference engine: ideal-gas
 *                                          enthalpy of formation, J/kmol)
 * 24 PAR27    in   real                    ZORCAL_IDLGS1
 * 25 PAR28    in   real                    ZORCAL_IDLGS1
 * 26 PAR29    in   real                    ZORCAL_IDLGS1
 * 27 PAR30    in   real                    ZORCAL_IDLGS1
 * 28 PAR31    in   real                    ZORCAL_IDLGS1
 * 29 PAR32    in   real                    ZORCAL_IDLGS1
 * 30 PAR33    in   real                    ZORCAL_IDLGS1
 * 31 PAR34    in   real                    ZORCAL_IDLGS1
 * 32 PAR35    in   real                    ZORCAL_IDLGS1
 * 33 PAR36    in   real                    ZORCAL_IDLGS1
 * 34 PAR37    in   real                    ZORCAL_IDLGS1
 * 35 PAR38    in   real                    ZORCAL_IDLGS1
 * 36 PAR39    in   real                    ZORCAL_IDLGS1
 * 37 PAR40    in   real                    ZORCAL_IDLGS1
 * 38 PAR41    in   real                    ZORCAL_IDLGS1
 * 39 PAR42    in   real                    ZORCAL_IDLGS1
 * 40 PAR43    in   real                    ZORCAL_IDLGS1
 * 41 PAR44    in   real                    ZORCAL_IDLGS1
 * 42 PAR45    in   real                    ZORCAL_IDLGS1
 * 43 PAR47    in   real                    ZORCAL_IDLGS1
 * 44 PAR48    in   real                    ZORCAL_IDLGS1
 * 45 PAR49    in   real                    ZORCAL_IDLGS1
 * 46 PAR50    in   real                    ZORCAL_IDLGS1
 * 47 PAR51    in   real                    ZORCAL_IDLGS1
 * 48 PAR52    in   real                    ZORCAL_IDLGS1
 * 49 PAR53    in   real                    ZORCAL_IDLGS1
 * 50 PAR54    in   real                    ZORCAL_IDLGS1
 * 51 PAR55    in   real                    ZORCAL_IDLGS1
 * 52 PAR46    in   real                    ZORCAL_IDLGS1
 * 53 CMPID    in   text(2) by component    identifiers
 * 54 CPLPDS   in   real(8) by component    PPDS2 liquid Cp: A..F, Tmin, Tmax
 * 55 HL       out  real(N) by position     liquid enthalpy, J/kmol
 * 56 DHLDT    out  real(N) by position     its temperature derivative, J/(kmol K)
 * 57 PAR57    in   real                    ZORCAL_DHVL01, ZORCAL_IDLGS1
 * 58 PAR58    in   real                    ZORCAL_IDLGS1
 * 59 PAR59    in   real                    ZORCAL_DHVL01, ZORCAL_IDLGS1
 * 60 PAR60    in   real                    ZORCAL_DHVL01, ZORCAL_IDLGS1
 * 61 CPLPAR   i/o  real(LDCPL, components) IK-CAPE and NIST liquid Cp (rows: 1-12 eq. 1,
 *                                          13-19 eq. 3, 20-28 TDE 506, 29-36 TDE 503)
 * 62 LDCPL    in   integer                 leading dimension of CPLPAR (at least 36)
 * 63 PAR63    in   real                    ZORCAL_IDLGS1
 * 64 PAR64    in   real                    ZORCAL_IDLGS1
 * 65 PAR65    in   real                    ZORCAL_IDLGS1
 * 66 PAR66    in   real                    ZORCAL_IDLGS1
 * Tag "HL00    1       ".
 * Messages: all through KVR_IRRCHK (the range-warning switch is not read); the texts of
 * (1,13) name DHL0DIP.
 *   (1,1) ask    DIPPR code and CPLDIP(1) missing (header on the first of the family)
 *   (1,4) ask    PPDS2 code and CPLPDS(1) missing: the liquid Cp code is set to 0
 *   (1,5) ask    code 401 and CPLPAR(1) missing: the liquid Cp code is set to 0
 *   (1,6) ask    code 403 and CPLPAR(13) missing: the liquid Cp code is set to 0
 *   (1,9) ask    code 506 and CPLPAR(20) missing (NIST header on the first of the family)
 *   (1,10) ask   code 503 and CPLPAR(29) missing
 *   (1,13) ask   the reference liquid enthalpy H0 cannot be formed: the heat-of-vaporization
 *       parameters are missing
 *   (5,7) ask    IK-CAPE equation, T below its lower limit: linear extrapolation
 *   (5,8) ask    IK-CAPE equation, T above its upper limit: linear extrapolation
 *   (5,11) ask   NIST equation, T below its lower limit: linear extrapolation
 *   (5,12) ask   NIST equation, T above its upper limit: linear extrapolation
 * Defaults:
 *   CPLDIP(1)    190440.0; written back
 *   CPLPAR(20), CPLPAR(29)   190440.0 (codes 506, 503); written back
 *   EQNSEL(6)    0 in place of a PPDS2 or IK-CAPE code whose first coefficient is
 *       missing; written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither; the parameters are checked
 * whatever the code. */
MORV_API void MORV_HL001(const double* T, const morv_int* N, const morv_int IDX[],
                         const morv_int* NDS, const morv_int* KDIAG, const morv_int* KCALC,
                         double CPLDIP[], const double PAR22[], const double PAR23[],
                         const double DHVLWT[], const double DHVLDP[], const double TC[],
                         const double TB[], const double DHVLB[], const double PC[],
                         double EQNSEL[], double CHKFLG[], const double HLAVAIL[],
                         const double H0SHIFT[], const double TREFHL[], const double CPIG[],
                         const double CPIGDP[], const double DHFORM[], const double PAR27[],
                         const double PAR28[], const double PAR29[], const double PAR30[],
                         const double PAR31[], const double PAR32[], const double PAR33[],
                         const double PAR34[], const double PAR35[], const double PAR36[],
                         const double PAR37[], const double PAR38[], const double PAR39[],
                         const double PAR40[], const double PAR41[], const double PAR42[],
                         const double PAR43[], const double PAR44[], const double PAR45[],
                         const double PAR47[], const double PAR48[], const double PAR49[],
                         const double PAR50[], const double PAR51[], const double PAR52[],
                         const double PAR53[], const double PAR54[], const double PAR55[],
                         const double PAR46[], const morv_word CMPID[], const double CPLPDS[],
                         double HL[], double DHLDT[], const double PAR57[], const double PAR58[],
                         const double PAR59[], const double PAR60[], double CPLPAR[],
                         const morv_int* LDCPL, const double PAR63[], const double PAR64[],
                         const double PAR65[], const double PAR66[]);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* MORVANEL_ROUTINES_ENTHALPY_H */
