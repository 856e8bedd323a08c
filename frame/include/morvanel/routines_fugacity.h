/* MORVANEL exported routines: fugacity models. Included by morvanel/morvanel.h. */
#ifndef MORVANEL_ROUTINES_FUGACITY_H
#define MORVANEL_ROUTINES_FUGACITY_H

#include "morvanel/abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* =====================================================================================
 * Pure-liquid fugacity coefficients, Chao-Seader family (PHL0GS, PHL0CSPS)
 * ===================================================================================== */

/* MORV_PHL001: Grayson-Streed pure-liquid fugacity coefficient (PHL0GS), valid up to 700 K
 * and 206.8E+5 Pa; above 700 K linear in 1/T from the value and slope at 700 K.
 *  1 T       in   real                    temperature, K
 *  2 P       in   real(N) by position     pressure of each listed component, Pa
 *  3 -       -    -                       not read (pass any address)
 *  4 N       in   integer                 number of components
 *  5 IDX     in   integer(N)              global component numbers
 *  6 KCALC   in   integer                 calculation code
 *  7 NDS     in   integer                 data set number (printed in messages)
 *  8 KDIAG   in   integer                 diagnostic level
 *  9 LNPHI   out  real(N) by position     ln of the pure-liquid fugacity coefficient f/P
 * 10 DLNPHI  out  real(N) by position     d(LNPHI)/dT, 1/K
 * 11 TC      i/o  real by component       critical temperature, K (default 507.4)
 * 12 PC      i/o  real by component       critical pressure, Pa (default 2968820.0)
 * 13 OMEGA   i/o  real by component       acentric factor (default 0.296)
 * 14 CLASS   in   real by component       class code 1..6 (integer part of CLASS + 0.01):
 *                                         1 simple fluid, 2 methane, 3 hydrogen, 4-6 special
 *                                         sets; any other value is treated as class 1
 * 15 CHKFLG  i/o  real by component       1.0 = parameters checked
 * 16 CMPID   in   text(2) by component    identifiers
 * Tag "PHL0    01      ".
 * Messages:
 *   (1,1) ask    TC missing (first of the call with the header line)
 *   (1,2) ask    PC missing
 *   (1,3) ask    OMEGA missing
 *   (5,4) range  T at or above 700 K: extrapolated linearly from 700 K
 *   (5,5) range  P(1) at or above 2.068E+7 Pa (result unchanged)
 *   (5,6) range  T below the lower bound for some components (their count printed)
 * Defaults:
 *   TC       507.4 K; written back
 *   PC       2968820.0 Pa; written back
 *   OMEGA    0.296; written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither; the parameters are checked
 * whatever the code. */
MORV_API void MORV_PHL001(const double* T, const double P[], const void* UNUSED3,
                          const morv_int* N, const morv_int IDX[], const morv_int* KCALC,
                          const morv_int* NDS, const morv_int* KDIAG, double LNPHI[],
                          double DLNPHI[], double TC[], double PC[], double OMEGA[],
                          const double CLASS[], double CHKFLG[], const morv_word CMPID[]);

/* MORV_PHL003: Chao-Seader pure-liquid fugacity coefficient (PHL0CSPS), valid up to 533.2 K
 * and 137.9D+5 Pa; class 2 (methane) by a hypothetical-liquid correlation with a Poynting
 * term; mixture-level range warnings from the mole fractions.
 *  1 T       in   real                    temperature, K
 *  2 P       in   real(N) by position     pressure of each listed component, Pa
 *  3 X       in   real(N) by position     liquid mole fractions (summary warnings only)
 *  4 N       in   integer                 number of components
 *  5 IDX     in   integer(N)              global component numbers
 *  6 KCALC   in   integer                 calculation code
 *  7 NDS     in   integer                 data set number (printed in messages)
 *  8 KDIAG   in   integer                 diagnostic level
 *  9 LNPHI   out  real(N) by position     ln of the pure-liquid fugacity coefficient f/P
 * 10 DLNPHI  out  real(N) by position     d(LNPHI)/dT, 1/K
 * 11 TC      i/o  real by component       critical temperature, K (default 507.4)
 * 12 PC      i/o  real by component       critical pressure, Pa (default 2968820.0)
 * 13 OMEGA   i/o  real by component       acentric factor (default 0.296 in single precision)
 * 14 VLCVT1  i/o  real by component       characteristic liquid molar volume, m3/kmol
 *                                         (default 0.01764; used by class 2)
 * 15 -       -    -                       not read (pass any address)
 * 16 CLASS   in   real by component       class code as argument 14 of MORV_PHL001
 * 17 CHKFLG  i/o  real by component       1.0 = parameters checked
 * 18 CMPID   in   text(2) by component    identifiers
 * Tag "PHL0    02      ".
 * Messages:
 *   (1,1) ask    TC missing (first of the call with the header line)
 *   (1,2) ask    PC missing
 *   (1,3) ask    OMEGA missing
 *   (1,4) ask    VLCVT1 missing
 *   (5,5) range  T at or above 533.2 K: extrapolated linearly from 533.2 K
 *   (5,6) range  P(1) at or above 1.379E+7 Pa (result unchanged)
 *   (5,7) range  T above 1.3 TC for some components (their count printed)
 *   (5,8) range  T below the lower bound for some components
 *   (5,9) range  T above 0.93 of the average critical temperature (below 533.2 K)
 *   (5,11) range mole fraction of light gases other than methane at or above 0.2
 * Defaults:
 *   TC       507.4 K; written back
 *   PC       2968820.0 Pa; written back
 *   OMEGA    0.296 in single precision (0.29600000381469727); written back
 *   VLCVT1   0.01764 m3/kmol; written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither; the parameters are checked
 * whatever the code. */
MORV_API void MORV_PHL003(const double* T, const double P[], const double X[], const morv_int* N,
                          const morv_int IDX[], const morv_int* KCALC, const morv_int* NDS,
                          const morv_int* KDIAG, double LNPHI[], double DLNPHI[], double TC[],
                          double PC[], double OMEGA[], double VLCVT1[], const void* UNUSED15,
                          const double CLASS[], double CHKFLG[], const morv_word CMPID[]);

/* =====================================================================================
 * Cavett vapour pressure (PL0CAVT)
 * ===================================================================================== */

/* MORV_PL002: Cavett vapour pressure, ln P in Pa; at and above TMAX linear in 1/T from the
 * value and slope at TMAX; capped at the largest ln P of ZORCAL_XFLSHZ real 7.
 *  1 T       in   real                    temperature, K
 *  2 N       in   integer                 number of components
 *  3 IDX     in   integer(N)              global component numbers
 *  4 NDS     in   integer                 data set number (printed in messages)
 *  5 KCALC   in   integer                 calculation code
 *  6 KDIAG   in   integer                 diagnostic level
 *  7 TC      i/o  real by component       critical temperature, K (default 507.4)
 *  8 PC      i/o  real by component       critical pressure, Pa (default 2968820.0)
 *  9 PLCAVT  i/o  real(4) by component    1 correlating parameter p1 (default 2.08316),
 *                                         2 correction coefficient c2 (no default),
 *                                         3 lower temperature limit TMIN, K (default 0.0),
 *                                         4 upper temperature limit TMAX, K (default 1000.0)
 * 10 CHKFLG  i/o  real by component       1.0 = parameters checked
 * 11 CMPID   in   text(2) by component    identifiers
 * 12 LNPV    out  real(N) by position     ln of the vapour pressure, P in Pa
 * 13 DLNPV   out  real(N) by position     d(LNPV)/dT, 1/K (not changed by the cap)
 * Tag "PL00    2       ".
 * Messages:
 *   (1,1) ask    TC missing (first of the call with the header line)
 *   (1,2) ask    PC missing
 *   (1,3) ask    PLCAVT(1) missing
 *   (1,4) ask    PLCAVT(3) missing
 *   (1,5) ask    PLCAVT(4) missing
 *   (5,6) range  T at or below TMIN: the correlation value at T is returned
 *   (5,7) range  T at or above TMAX: extrapolated linearly in 1/T
 *   (5,8) range  ln P above the largest ln P allowed (ZORCAL_XFLSHZ real 7): capped
 * Defaults:
 *   TC           507.4 K; written back
 *   PC           2968820.0 Pa; written back
 *   PLCAVT(1)    2.08316; written back
 *   PLCAVT(3)    TMIN 0.0 K; written back
 *   PLCAVT(4)    TMAX 1000.0 K; written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither; the parameters are checked
 * whatever the code. */
MORV_API void MORV_PL002(const double* T, const morv_int* N, const morv_int IDX[],
                         const morv_int* NDS, const morv_int* KCALC, const morv_int* KDIAG,
                         double TC[], double PC[], double PLCAVT[], double CHKFLG[],
                         const morv_word CMPID[], double LNPV[], double DLNPV[]);

/* =====================================================================================
 * Maxwell-Bonnell vapour pressure with steam-table water (PLMXBC)
 * ===================================================================================== */

/* MORV_PLMXBC: ln of the pure-component vapour pressure (P in Pa) by the Maxwell-Bonnell
 * correlation for petroleum fractions (ZEB_LNVP_MAXBON), the steam tables for water
 * (ZEB_LNVP_STEAM; ln P - (6.2243317 - 4010.56/T) when N != 1) or the general
 * correlation (ZORCAL_PL001D); the method is decided once per component (MBFLAG, WATK).
 * ln P and its derivative are bounded by the largest ln P of ZORCAL_XFLSHZ real 7.
 *  1 T       in   real                    temperature, K
 *  2 N       in   integer                 number of components
 *  3 IDX     in   integer(N)              global component numbers
 *  4 KCALC   in   integer                 calculation code
 *  5 KDIAG   in   integer                 diagnostic level
 *  6 NDS     in   integer                 data set number (printed in messages)
 *  7-19      in   real by component       the parameter arrays of ZORCAL_PL001D, passed on:
 *                                         VPPAR3, VPPAR4, VPPAR5, VPPAR1, VPPAR2, VPPAR7,
 *                                         VPPAR8, TC, PC, VPSKIP (16: |VPSKIP| > 0 leaves the
 *                                         component untouched), VPPAR6, EQNSEL, CMPID (19:
 *                                         text(2) by component, identifiers)
 * 20 LNP     out  real(N) by position     ln P; minus the missing marker when no result
 * 21 DLNP    out  real(N) by position     d(LNP)/dT, 1/K; 0 when no result
 * 22 CCON    in   real(LDCON) by component  constants: word 13 normal boiling point TB (K),
 *                                         14 specific gravity 60F/60F, 16 formula (text)
 * 23 LDCON   in   integer                 words per component in CCON
 * 24 MBSEL   in   real by component       missing marker: not Maxwell-Bonnell
 * 25 WATK    i/o  real by component       Watson factor (1.8 TB)^(1/3)/SG, set on decision
 *                                         (10.0 when TB or SG is missing)
 * 26 MBFLAG  i/o  real by component       method: marker = undecided, 1 = Maxwell-Bonnell,
 *                                         else not
 * Tag "PLMX    BC      ".
 * Messages: the missing-data messages pass the message kind 2 and are written at every call
 * in which the data are missing.
 *   (1,1) ask    TB and SG both missing: no result for the component
 *   (1,2) ask    TB missing, SG given: no result for the component
 *   (1,3) ask    SG missing, TB given: no result for the component
 *   (5,4) both   ln P above the largest ln P allowed: capped
 *   (5,5) both   ln P below minus the largest ln P allowed: capped
 * Defaults: none.
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither. */
MORV_API void MORV_PLMXBC(const double* T, const morv_int* N, const morv_int IDX[], const morv_int* KCALC,
                          const morv_int* KDIAG, const morv_int* NDS, const double VPPAR3[],
                          const double VPPAR4[], const double VPPAR5[], const double VPPAR1[],
                          const double VPPAR2[], const double VPPAR7[], const double VPPAR8[],
                          const double TC[], const double PC[], const double VPSKIP[], const double VPPAR6[],
                          const double EQNSEL[], const morv_word CMPID[], double LNP[], double DLNP[],
                          const double CCON[], const morv_int* LDCON, const double MBSEL[], double WATK[],
                          double MBFLAG[]);

/* =====================================================================================
 * Grayson-Streed pure-liquid fugacity with steam-table water (PHLGSC, PHLGSP)
 * ===================================================================================== */

/* MORV_PHLGSC: ln of the pure-liquid fugacity coefficient, Grayson-Streed by class code
 * (n = nearest integer to CLASS + 0.01: 1 hydrogen, 2, 6, 7 special sets, 3-5 methane,
 * any other the simple-fluid set with the acentric term); water (FORMLA word 1 "H2O")
 * from the steam tables, ln Ps - ln P. A missing class code (|CLASS| = KVR_RGLOB word 1)
 * is first offered to the estimation routine "MORVI_PHLGSI" of module "VARIVIVOV".
 * Arrays 12-19 are by global component number; arguments 10-19 are usually the store
 * words at the positions MORV_PHLGSP gives.
 *  1 T       in   real                    temperature, K
 *  2 P       in   real                    pressure, Pa
 *  3 N       in   integer                 number of components
 *  4 IDX     in   integer(N)              global component numbers
 *  5 NDS     in   integer                 data set number (passed to the estimation routine)
 *  6 KCALC   in   integer                 calculation code (also passed to the steam tables)
 *  7 KPASS   in   integer                 passed to the estimation routine
 *  8 LNPHI   out  real(N) by position     ln f/P; -(KVR_RGLOB word 1) when not computed
 *  9 DLNPHI  out  real(N) by position     d(LNPHI)/dT at constant P, 1/K; 0 when not computed
 * 10 CMPID   in   text(2) by component    identifiers
 * 11 FORMLA  in   text(3) by component    formulas
 * 12 LQSKIP  in   real by component       the component is computed only when this is 0
 * 13 ESTPAR1 i/o  real by component       passed to the estimation routine (reference
 * 14 ESTPAR2 i/o  real by component         engine: normal boiling point K, specific
 * 15 ESTPAR3 i/o  real by component         gravity, not read)
 * 16 TC      i/o  real by component       critical temperature, K
 * 17 PC      i/o  real by component       critical pressure, Pa
 * 18 OMEGA   i/o  real by component       acentric factor
 * 19 CLASS   i/o  real by component       class code
 * 20 ISTAT   out  integer                 0 all well; 1 the estimation routine failed; 2 the
 *                                         steam tables failed (the last failure stands)
 * No messages.
 * Messages: none (failures are returned in ISTAT).
 * Defaults: none.
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither (KCALC is also passed
 * to the steam tables). */
MORV_API void MORV_PHLGSC(const double* T, const double* P, const morv_int* N, const morv_int IDX[],
                          const morv_int* NDS, const morv_int* KCALC, const morv_int* KPASS, double LNPHI[],
                          double DLNPHI[], const morv_word CMPID[], const morv_word FORMLA[],
                          const double LQSKIP[], double ESTPAR1[], double ESTPAR2[], double ESTPAR3[], double TC[],
                          double PC[], double OMEGA[], double CLASS[], morv_int* ISTAT);

/* MORV_PHLGSP: the 1-based word positions in KVR_PLEX of the first elements of the arrays
 * MORV_PHLGSC takes as its arguments 10-19 (NC = KVR_NCOMP word 1, s = NDS - 1):
 *  1 NDS      in   integer    data set number; values below 1 count as 1
 *  2 LCMPID   out  integer    KVR_IPOFF4(2) + 1
 *  3 LFORMLA  out  integer    KVR_IPOFF4(1) + 1
 *  4 LLQSKIP  out  integer    KVR_IPOFF1(14) + 1
 *  5 LESTPAR1 out  integer    KVR_IPOFF1(416) + 1
 *  6 LESTPAR2 out  integer    KVR_IPOFF1(326) + 1
 *  7 LESTPAR3 out  integer    KVR_IPOFF1(314) + 1
 *  8 LTC      out  integer    KVR_IPOFF1(743) + 1 + s NC
 *  9 LPC      out  integer    KVR_IPOFF1(744) + 1 + s NC
 * 10 LOMEGA   out  integer    KVR_IPOFF1(745) + 1 + s NC
 * 11 LCLASS   out  integer    KVR_IPOFF1(746) + 1 + s NC
 * (KVR_IPOFF1(n) and KVR_IPOFF4(n): word n counted from 1.)
 * Messages: none.
 * Defaults: none.
 * Codes: no calculation code. */
MORV_API void MORV_PHLGSP(const morv_int* NDS, morv_int* LCMPID, morv_int* LFORMLA, morv_int* LLQSKIP,
                          morv_int* LESTPAR1, morv_int* LESTPAR2, morv_int* LESTPAR3, morv_int* LTC, morv_int* LPC,
                          morv_int* LOMEGA, morv_int* LCLASS);

/* =====================================================================================
 * Henry's constant solvent weights (WHENRY)
 * ===================================================================================== */

/* MORV_WHNRY1: solvent weights w = x v / sum(x v) for mixing Henry's constants, v = 1, or
 * VC^0.333333333333, VC^0.666666666667, VC by option; with every solvent at x = 0 the
 * weights of an equimolar solvent mixture.
 *  1 X       in   real(NC) by position    mole fractions
 *  2 NC      in   integer                 number of positions in X, WTX and WT
 *  3 NSOLV   in   integer                 number of solvents
 *  4 IDX     in   integer(NC)             global component numbers by position
 *  5 ISOLV   in   integer(NSOLV)          positions of the solvents
 *  6 KOPT    in   integer                 option: 1 (and any code other than 2-4) v = 1,
 *                                         2 VC^0.333333333333, 3 VC^0.666666666667, 4 VC;
 *                                         10 added: WT per unit mole fraction (v/S)
 *  7 KDIAG   in   integer                 diagnostic level
 *  8 VC      i/o  real by component       critical volume, m3/kmol (default 0.369445;
 *                                         not tested for option 1)
 *  9 CMPID   in   text(2) by component    identifiers
 * 10 WTX     out  real by position        weight per unit mole fraction v/S (solvents only)
 * 11 WT      out  real(NC) by position    weight x v/S (or v/S); 0 for non-solvents
 * Tag "WHNR    Y1      ".
 * Messages:
 *   (1,1) ask    VC missing (first of the call with the header line; the data set printed
 *       is always 1)
 * Defaults:
 *   VC       0.369445 m3/kmol; written back
 * Codes: no calculation code. */
MORV_API void MORV_WHNRY1(const double X[], const morv_int* NC, const morv_int* NSOLV, const morv_int IDX[],
                          const morv_int ISOLV[], const morv_int* KOPT, const morv_int* KDIAG, double VC[],
                          const morv_word CMPID[], double WTX[], double WT[]);

/* =====================================================================================
 * Small fugacity routines (PHS0LIQ and the forwarding layers)
 * ===================================================================================== */

/* MORV_PHSLIQ: solid fugacity relative to the subcooled liquid (PHS0LIQ),
 * ln(fs/fl) = -HFUS (1/T - 1/TPT)/R + DCPLS (TPT/T - 1 - ln(TPT/T))/R. Nothing at all is
 * done unless KCALC is 1 or 3 (no derivative).
 *  1 T       in   real                    temperature, K
 *  2 N       in   integer                 number of components
 *  3 IDX     in   integer(N)              global component numbers
 *  4 KCALC   in   integer                 calculation code (1 or 3: computed)
 *  5 NDS     in   integer                 data set number (printed in messages)
 *  6 KDIAG   in   integer                 diagnostic level
 *  7 -       -    -                       not read
 *  8 PHIS    out  real(N) by position     ln(fs/fl); NaN when T or TPT is not positive
 *  9 -       -    -                       not read
 * 10 TPT     i/o  real by component       triple-point temperature, K (default 300.0)
 * 11 HFUS    i/o  real by component       enthalpy of fusion, J/kmol (default 100000.0)
 * 12 DCPLS   i/o  real by component       liquid-minus-solid heat capacity, J/(kmol K)
 *                                         (default 0.3)
 * 13 CHKFLG  i/o  real by component       1.0 = parameters checked
 * 14 CMPID   in   text(2) by component    identifiers
 * Tag "PHSL    IQ      ".
 * Messages:
 *   (1,1) ask    TPT missing (first of the call with the header line)
 *   (1,2) ask    HFUS missing
 *   (1,3) ask    DCPLS missing
 * Defaults:
 *   TPT      300.0 K; written back
 *   HFUS     100000.0 J/kmol; written back
 *   DCPLS    0.3; written back
 * Codes: 1 and 3 value; no derivative; 0 or less neither. */
MORV_API void MORV_PHSLIQ(const double* T, const morv_int* N, const morv_int IDX[], const morv_int* KCALC,
                          const morv_int* NDS, const morv_int* KDIAG, const void* UNUSED7, double PHIS[],
                          const void* UNUSED9, double TPT[], double HFUS[], double DCPLS[], double CHKFLG[],
                          const morv_word CMPID[]);

/* MORV_PHS101: given values as the solid result: PHIS(1..N) = SOURCE(1..N) when KCALC is 1
 * or 3 and N >= 1; otherwise nothing.
 *  1 N       in   integer                 number of components
 *  2 KCALC   in   integer                 calculation code
 *  3 SOURCE  in   real(N) by position     the values
 *  4 -       -    -                       not read
 *  5 PHIS    out  real(N) by position     the result
 * Messages: none.
 * Defaults: none.
 * Codes: 1 or 3 copy the values (nothing is copied for N below 1); other codes leave PHIS
 * untouched. */
MORV_API void MORV_PHS101(const morv_int* N, const morv_int* KCALC, const double SOURCE[], const void* UNUSED4,
                          double PHIS[]);

/* MORV_PHLBRD: ln of the pure-liquid fugacity coefficient from the base library's vapour
 * and liquid Gibbs values (ZORCAL_HGSV00, ZORCAL_HGSL00, property code 2):
 * LNPHI = ((V - GLW)/R)/T - ln(P/PREF), PREF = FENDR_PPGLOB real 1. The parameter arrays
 * are located in KVR_PLEX through KVR_IPOFF1 (words 38, 39 and 33, 34, 35 counted from
 * 0), each advanced by 10 words per unit of ISLICE.
 *  1 T       in   real                    temperature, K
 *  2 P       in   real(N) by position     pressure, Pa
 *  3 N       in   integer                 number of components
 *  4 IDX     in   integer(N)              global component numbers
 *  5 KDIAG   in   integer                 diagnostic level, passed on
 *  6 KCALCV  in   integer                 calculation code of the vapour call; 0: nothing
 *                                         is done
 *  7 GLW     -    real(N) by position     scratch: the liquid values
 *  8 LNPHI   out  real(N) by position     ln f/P; NaN where P or T is not positive
 *  9 DWORK   -    real(N) by position     passed on as the last argument of both calls
 * 10 ISLICE  in   integer                 parameter slice, 10 words per unit
 * Messages: none of its own (the base-library routines report their own problems).
 * Defaults: none.
 * Codes: KCALCV is the calculation code of the vapour call (0: nothing is done). */
MORV_API void MORV_PHLBRD(const double* T, const double P[], const morv_int* N, const morv_int IDX[],
                          const morv_int* KDIAG, const morv_int* KCALCV, double GLW[], double LNPHI[],
                          double DWORK[], const morv_int* ISLICE);

/* MORV_PHV001: pure-component vapour fugacity coefficients from the equation-of-state
 * library: one QUVX_ES12 call per listed component (mole fraction 1.0, vapour root).
 *  1 T       in   real                    temperature, K
 *  2 IDX     in   integer(N)              global component numbers
 *  3 N       in   integer                 number of components
 *  4 P       in   real(N) by position     pressure, Pa
 *  5 KCALC   in   integer                 calculation code, passed on
 *  6 KDIAG   in   integer                 diagnostic level, passed on
 *  7 WORK    -    real                    scratch, eighteen pieces for QUVX_ES12; n = N,
 *                                         t = n(n+1)/2: 6 n^2 + 3 t + 5 n + 6 + n^2 words,
 *                                         and what QUVX_ES12 needs of the last piece
 *  8 NDS     in   integer                 data set number, passed on
 *  9 LNPHI   out  real(N) by position     ln of the fugacity coefficient
 * 10 DLNPHI  out  real(N) by position     d(LNPHI)/dT, 1/K
 * 11-22      in   real by component       the parameter arrays of QUVX_ES12 (its arguments
 *                                         15-26; reference engine: TC K, PC Pa, OMEGA, then
 *                                         not read)
 * Messages: none of its own (the equation-of-state library reports its own problems).
 * Defaults: none.
 * Codes: 1 and 3 compute the coefficients; the code is passed on to the
 * equation-of-state library. */
MORV_API void MORV_PHV001(const double* T, const morv_int IDX[], const morv_int* N, const double P[],
                          const morv_int* KCALC, const morv_int* KDIAG, double WORK[], const morv_int* NDS,
                          double LNPHI[], double DLNPHI[], const double TC[], const double PC[], const double OMEGA[],
                          const double PAR14[], const double PAR15[], const double PAR16[], const double PAR17[],
                          const double PAR18[], const double PAR19[], const double PAR20[], const double PAR21[],
                          const double PAR22[]);

/* MORV_PHV006: mixture vapour fugacity coefficients from the equation-of-state library:
 * one QUVX_ES22A call (vapour root) with nine parameter arrays of the shared store, at the
 * offsets of KVR_IPOFF1 words 325, 415, 413, 622 (+1 data-set stride), KVR_IPOFF4 word 1,
 * KVR_IPOFF1 words 308 (+3 strides), 310, 311 (+1 each) and 312 (+4), counted from 0; the
 * stride is (NDS - 1) times KVR_PPRIV word 10.
 *  1 T       in   real                    temperature, K
 *  2 P       in   real                    pressure, Pa
 *  3 N       in   integer                 number of components
 *  4 IDX     in   integer(N)              global component numbers
 *  5 KCALC   in   integer                 calculation code, passed on
 *  6 NDS     in   integer                 data set number
 *  7 NADD    in   integer                 added to N for QUVX_ES22A argument 5
 *  8 X       in   real(N) by position     mole fractions
 *  9 KDIAG   in   integer                 diagnostic level, passed on
 * 10 LNPHI   out  real(N) by position     ln of the fugacity coefficients
 * 11 DLNPHI  out  real(N) by position     d(LNPHI)/dT, 1/K
 * 12 OPT     in   real                    passed on (QUVX_ES22A argument 15)
 * 13 RES     out  real(8)                 four (value, temperature derivative) pairs of
 *                                         QUVX_ES22A arguments 25-28 (reference engine: Z,
 *                                         V m3/kmol, H - Hig and G - Gig J/kmol)
 * Messages: none of its own (the equation-of-state library reports its own problems).
 * Defaults: none.
 * Codes: KCALC is passed on to the equation-of-state library. */
MORV_API void MORV_PHV006(const double* T, const double* P, const morv_int* N, const morv_int IDX[],
                          const morv_int* KCALC, const morv_int* NDS, const morv_int* NADD, const double X[],
                          const morv_int* KDIAG, double LNPHI[], double DLNPHI[], const double* OPT, double RES[]);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* MORVANEL_ROUTINES_FUGACITY_H */
