/* MORVANEL exported routines: solid models. Included by morvanel/morvanel.h.
 *
 * Units: temperatures K; enthalpies and Gibbs energies J/kmol (the units of HFORM, GFORM,
 * DHFUS, ...); heat capacities and entropies J/(kmol K); the gas constant is the third
 * real of FENDR_PPGLOB. None of these routines takes checked flags: the missing-parameter
 * test runs on every call, and a default once written into the caller's array is found
 * there on the next call. */
#ifndef MORVANEL_ROUTINES_SOLID_H
#define MORVANEL_ROUTINES_SOLID_H

#include "morvanel/abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* =====================================================================================
 * Solid polynomial models (HS0POLY, SS0POLY, solid Gibbs energy, DHLSPOLY, DHVSPOLY)
 * ===================================================================================== */

/* MORV_HS001: solid enthalpy from the solid heat-capacity polynomial (HS0POLY).
 * H = HFORM + integral(TREF -> T) Cs, integrated by the base library (ZORCAL_HS003); when
 * TREF lies outside [TL, TU] of a component the integral is split at the middle of that
 * range.
 *  1 T       in   real                    temperature, K
 *  2 N       in   integer                 number of components
 *  3 IDX     in   integer(N)              global component numbers
 *  4 NDS     in   integer                 data set number (printed in messages)
 *  5 KDIAG   in   integer                 diagnostic level
 *  6 KCALC   in   integer                 calculation code
 *  7 CPSPOL  i/o  real(7) by component    C1..C5, TL, TU; C1 default 45151.0
 *  8 HFORM   in   real by component       solid enthalpy at TREF, J/kmol
 *  9 CMPID   in   text(2) by component    identifiers
 * 10 TREF    in   real                    reference temperature, K
 * 11 H       out  real(N) by position     solid enthalpy, J/kmol
 * 12 DH      out  real(N) by position     dH/dT, J/(kmol K)
 * Tag "HS00    1       ".
 * Messages:
 *   (1,1) ask    CPSPOL(1) missing (first of the call with the header line; tested at every
 *       call)
 * Defaults:
 *   CPSPOL(1)    45151.0; written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither. */
MORV_API void MORV_HS001(const double* T, const morv_int* N, const morv_int IDX[],
                         const morv_int* NDS, const morv_int* KDIAG, const morv_int* KCALC,
                         double CPSPOL[], const double HFORM[], const morv_word CMPID[],
                         const double* TREF, double H[], double DH[]);

/* MORV_SS001: solid entropy from the solid heat-capacity polynomial (SS0POLY).
 * S = (HFORM - GFORM)/TREF + integral(TREF -> T) Cs/t, integrated by the base library
 * (ZORCAL_SS003), split as in MORV_HS001.
 *  1-8 T, N, IDX, NDS, KDIAG, KCALC, CPSPOL, HFORM as MORV_HS001
 *  9 GFORM   in   real by component       solid Gibbs energy at TREF, J/kmol
 * 10 CMPID   in   text(2) by component    identifiers
 * 11 TREF    in   real                    reference temperature, K
 * 12 S       out  real(N) by position     solid entropy, J/(kmol K)
 * 13 DS      out  real(N) by position     dS/dT, J/(kmol K2)
 * Tag "SS00    1       ".
 * Messages:
 *   (1,1) ask    CPSPOL(1) missing (first of the call with the header line; tested at every
 *       call)
 * Defaults:
 *   CPSPOL(1)    45151.0; written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither. */
MORV_API void MORV_SS001(const double* T, const morv_int* N, const morv_int IDX[],
                         const morv_int* NDS, const morv_int* KDIAG, const morv_int* KCALC,
                         double CPSPOL[], const double HFORM[], const double GFORM[],
                         const morv_word CMPID[], const double* TREF, double S[], double DS[]);

/* MORV_GS001: solid Gibbs energy G = H - T S and its derivative dG/dT = -S.
 * H and S from MORV_HS001 and MORV_SS001. KCALC 1: G; 2: DG; 3: both (4 and above act as
 * 2; 0 or less: neither, the entropy routine still runs for its parameter test).
 *  1-11 T, N, IDX, NDS, KDIAG, KCALC, CPSPOL, HFORM, GFORM, CMPID, TREF as MORV_SS001
 * 12 WORK    scr  real(2N)                scratch; on return WORK(1..N) = S by position
 * 13 G       out  real(N) by position     solid Gibbs energy, J/kmol
 * 14 DG      out  real(N) by position     dG/dT, J/(kmol K)
 * Messages under the tags of MORV_HS001 and MORV_SS001.
 * Messages: those of the solid enthalpy and entropy it evaluates.
 *   "HS00    1       " (1,1) ask   CPSPOL(1) missing (enthalpy, value wanted)
 *   "SS00    1       " (1,1) ask   CPSPOL(1) missing (entropy)
 * Defaults:
 *   CPSPOL(1)    45151.0; written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither. */
MORV_API void MORV_GS001(const double* T, const morv_int* N, const morv_int IDX[],
                         const morv_int* NDS, const morv_int* KDIAG, const morv_int* KCALC,
                         double CPSPOL[], const double HFORM[], const double GFORM[],
                         const morv_word CMPID[], const double* TREF, double WORK[], double G[],
                         double DG[]);

/* MORV_DHLS01: enthalpy difference from a fourth-degree polynomial in T (DHLSPOLY).
 * Outside [TL, TU] the tangent at the limit: P(b) + (T - b) P'(b).
 *  1 T       in   real                    temperature, K
 *  2 N       in   integer                 number of components
 *  3 IDX     in   integer(N)              global component numbers
 *  4 NDS     in   integer                 data set number
 *  5 KDIAG   in   integer                 diagnostic level
 *  6 KCALC   in   integer                 calculation code
 *  7 DHLSPL  i/o  real(7) by component    C1..C5, TL, TU; C1 default 0.0
 *  8 CMPID   in   text(2) by component    identifiers
 *  9 DELH    out  real(N) by position     enthalpy difference, J/kmol
 * 10 DDELH   out  real(N) by position     d(DELH)/dT, J/(kmol K)
 * Tag "DHLS    01      ".
 * Messages:
 *   (1,1) ask    C1 missing (first of the call with the header line; tested at every call)
 *   (5,2) range  T below TL
 *   (5,3) range  T above TU
 * Defaults:
 *   DHLSPL(1)    0.0; written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither. */
MORV_API void MORV_DHLS01(const double* T, const morv_int* N, const morv_int IDX[],
                          const morv_int* NDS, const morv_int* KDIAG, const morv_int* KCALC,
                          double DHLSPL[], const morv_word CMPID[], double DELH[], double DDELH[]);

/* MORV_DHVS01: the same polynomial model for the parameter DHVSPL (DHVSPOLY).
 * Arguments as MORV_DHLS01 with DHVSPL as argument 7. Tag "DHVS    01      ".
 * Messages:
 *   (1,1) ask    C1 missing (first of the call with the header line; tested at every call)
 *   (5,2) range  T below TL
 *   (5,3) range  T above TU
 * Defaults:
 *   DHVSPL(1)    0.0; written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither. */
MORV_API void MORV_DHVS01(const double* T, const morv_int* N, const morv_int IDX[],
                          const morv_int* NDS, const morv_int* KDIAG, const morv_int* KCALC,
                          double DHVSPL[], const morv_word CMPID[], double DELH[], double DDELH[]);

/* =====================================================================================
 * General solid models: heat-capacity integrals, sublimation enthalpy (DHVSGEN) and solid
 * vapour pressure (PS0GEN) from the cycle solid -> liquid at TREF1 -> liquid at TREF2 ->
 * ideal gas.
 *
 * Solid heat capacity Cs (CPSPOL C1..C5, TL = C6, TU = C7): C1 + C2 t + ... + C5 t^4 in
 * [TL, TU], outside it the tangent at the nearer limit.
 * Ideal-gas heat capacity Cg (CPIG C1..C6, TL = C7, TU = C8, CPA = C9, CPB = C10,
 * CPN = C11): C1 + C2 t + ... + C6 t^5 in [TL, TU]; above TU the tangent at TU; below TL
 * CPA + CPB t^CPN (integrated as CPB ln(t/TL) when CPN = -1).
 * A temperature that is not positive has no power or logarithm: where T or TL is not
 * positive in the form below TL, its CPB term is left out (the heat capacity there is
 * CPA).
 * ===================================================================================== */

/* MORV_PS004: integral of the solid heat capacity from its lower limit.
 * RES = integral from TL to T of Cs.
 *  1 (not read)
 *  2 T       in   real     temperature, K
 *  3-7 C1..C5 in  real     polynomial coefficients
 *  8 TL      in   real     lower limit, K
 *  9 TU      in   real     upper limit, K
 * 10 RES     out  real     J/kmol (negative below TL)
 * 11 JCOMP   in   integer  global component number (names the component in warnings)
 * 12 KDIAG   in   integer  diagnostic level
 * 13 CMPID   in   text(2) by component  identifiers
 * Tag "PS00    4       ".
 * Messages:
 *   (5,1) range  T below TL
 *   (5,2) range  T above TU
 * Defaults: none.
 * Codes: no calculation code. */
MORV_API void MORV_PS004(const void* UNUSED, const double* T, const double* C1,
                         const double* C2, const double* C3, const double* C4,
                         const double* C5, const double* TL, const double* TU, double* RES,
                         const morv_int* JCOMP, const morv_int* KDIAG, const morv_word CMPID[]);

/* MORV_PS005: integral of the ideal-gas heat capacity from its lower limit.
 * RES = integral from TL to T of Cg.
 *  1 (not read)
 *  2 T       in   real     temperature, K
 *  3-8 C1..C6 in  real     polynomial coefficients
 *  9 CPA     in   real     low-temperature form CPA + CPB t^CPN
 * 10 CPB     in   real
 * 11 CPN     in   real
 * 12 TL      in   real     lower limit, K
 * 13 TU      in   real     upper limit, K
 * 14 RES     out  real     J/kmol
 * 15 JCOMP   in   integer  global component number
 * 16 KDIAG   in   integer  diagnostic level
 * 17 CMPID   in   text(2) by component  identifiers
 * Tag "PS00    5       ".
 * Messages:
 *   (5,1) range  T below TL
 *   (5,2) range  T above TU
 * Defaults: none.
 * Codes: no calculation code. */
MORV_API void MORV_PS005(const void* UNUSED, const double* T, const double* C1,
                         const double* C2, const double* C3, const double* C4,
                         const double* C5, const double* C6, const double* CPA,
                         const double* CPB, const double* CPN, const double* TL,
                         const double* TU, double* RES, const morv_int* JCOMP,
                         const morv_int* KDIAG, const morv_word CMPID[]);

/* MORV_DHVS02: sublimation enthalpy through the solid-liquid-gas cycle (DHVSGEN).
 *   DHSUB = DHFUS + CPINT + DHVAP + integral(TREF2 -> T) Cg - integral(TREF1 -> T) Cs,
 * DDHSUB = Cg(T) - Cs(T); a heat-capacity part is left out when its C1 is exactly 0.0.
 * Calls KVR_ERRPRT with 2 lines on entry.
 *  1 T       in   real                    temperature, K
 *  2 N       in   integer                 number of components
 *  3 IDX     in   integer(N)              global component numbers
 *  4 NDS     in   integer                 data set number
 *  5 KDIAG   in   integer                 diagnostic level
 *  6 KCALC   in   integer                 calculation code
 *  7 CPSPOL  i/o  real(7) by component    Cs; C1 default 200000.0
 *  8 CPIG    i/o  real(11) by component   Cg; C1 default -4412.89; C9, C10, C11 (tested
 *                                         only when C7 is not 0.0) 33256.0, 21.286, 1.5
 *  9 DHFUS   i/o  real by component       enthalpy of fusion at TREF1 (13039000.0)
 * 10 DHVAP   i/o  real by component       enthalpy of vaporization at TREF2 (28872200.0)
 * 11 TREF1   i/o  real by component       fusion reference temperature, K (177.8)
 * 12 TREF2   i/o  real by component       vaporization reference temperature, K (341.9)
 * 13 CPINT   i/o  real by component       liquid enthalpy change TREF1 -> TREF2 (68380000.0)
 * 14 CMPID   in   text(2) by component    identifiers
 * 15 DHSUB   out  real(N) by position     sublimation enthalpy, J/kmol
 * 16 DDHSUB  out  real(N) by position     d(DHSUB)/dT, J/(kmol K)
 * Tag "DHVS    02      "; the integrals report under the tags of MORV_PS004, MORV_PS005.
 * Messages: missing parameters tested at every call, the first written with the header line.
 *   (1,1) ask    DHFUS missing
 *   (1,2) ask    DHVAP missing
 *   (1,3) ask    CPINT missing
 *   (1,4) ask    CPSPOL(1) missing
 *   (1,5) ask    CPIG(1) missing
 *   (1,6) ask    CPIG(9) missing (tested when CPIG(7) is not 0)
 *   (1,7) ask    CPIG(10) missing
 *   (1,8) ask    CPIG(11) missing
 *   (1,9) ask    TREF1 missing
 *   (1,10) ask   TREF2 missing
 *   (5,11) range T below the CPSPOL lower limit
 *   (5,12) range T above the CPSPOL upper limit
 *   (5,13) range T above the CPIG upper limit
 *   (5,14) range T below the CPIG lower limit
 *   "PS00    4       " (5,1) range  TREF1 (or T) below the solid Cp range, from MORV_PS004
 *   "PS00    4       " (5,2) range  TREF1 (or T) above the solid Cp range
 *   "PS00    5       " (5,1) range  TREF2 (or T) below the ideal-gas Cp range, from MORV_PS005
 *   "PS00    5       " (5,2) range  TREF2 (or T) above the ideal-gas Cp range
 * Defaults:
 *   DHFUS        13039000.0 J/kmol; written back
 *   DHVAP        28872200.0 J/kmol; written back
 *   CPINT        68380000.0 J/kmol; written back
 *   CPSPOL(1)    200000.0; written back
 *   CPIG(1)      -4412.89; written back
 *   CPIG(9), CPIG(10), CPIG(11)   33256.0, 21.286, 1.5; written back
 *   TREF1        177.8 K; written back
 *   TREF2        341.9 K; written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither. */
MORV_API void MORV_DHVS02(const double* T, const morv_int* N, const morv_int IDX[],
                          const morv_int* NDS, const morv_int* KDIAG, const morv_int* KCALC,
                          double CPSPOL[], double CPIG[], double DHFUS[], double DHVAP[],
                          double TREF1[], double TREF2[], double CPINT[], const morv_word CMPID[],
                          double DHSUB[], double DDHSUB[]);

/* MORV_PS002: ln of the sublimation pressure of the solid (PS0GEN).
 * The Clausius-Clapeyron relation integrated from (TREF3, PSREF) with the sublimation
 * enthalpy of MORV_DHVS02; the heat-capacity forms are those of the region of T, extended
 * to the whole interval. DLNPS = DHSUB/(R T^2). For T or TREF3 not positive, LNPS is
 * -(seventh real of ZORCAL_XFLSHZ) and DLNPS = 0. Calls KVR_ERRPRT with 2 lines on entry.
 *  1-6 T, N, IDX, NDS, KDIAG, KCALC as MORV_DHVS02
 *  7 CPSPOL, 8 CPIG, 9 DHFUS, 10 DHVAP  i/o as MORV_DHVS02
 * 11 PSREF   i/o  real by component       ln Ps at TREF3 (2.607), units of the caller's
 *                                         pressure
 * 12 TREF1, 13 TREF2  i/o as MORV_DHVS02
 * 14 TREF3   i/o  real by component       reference temperature of the integration (177.8)
 * 15 CPINT   i/o  as MORV_DHVS02
 * 16 CMPID   in   text(2) by component    identifiers
 * 17 LNPS    out  real(N) by position     ln of the sublimation pressure
 * 18 DLNPS   out  real(N) by position     d(LNPS)/dT, 1/K
 * Tag "PS00    2       ".
 * Messages: missing parameters tested at every call, the first written with the header line.
 *   (1,1) ask    DHFUS missing
 *   (1,2) ask    DHVAP missing
 *   (1,3) ask    CPINT missing
 *   (1,4) ask    CPSPOL(1) missing
 *   (1,5) ask    CPIG(1) missing
 *   (1,6) ask    CPIG(9) missing (tested when CPIG(7) is not 0)
 *   (1,7) ask    CPIG(10) missing
 *   (1,8) ask    CPIG(11) missing
 *   (1,9) ask    TREF1 missing
 *   (1,10) ask   TREF2 missing
 *   (1,11) ask   TREF3 missing
 *   (1,12) ask   PSREF missing
 *   (5,13) range T below the CPSPOL lower limit
 *   (5,14) range T above the CPSPOL upper limit
 *   (5,15) range T above the CPIG upper limit
 *   (5,16) range T below the CPIG lower limit
 *   "PS00    4       " (5,1) range  a reference temperature below the solid Cp range, from
 *       MORV_PS004
 *   "PS00    4       " (5,2) range  a reference temperature above the solid Cp range
 *   "PS00    5       " (5,1) range  a reference temperature below the ideal-gas Cp range,
 *       from MORV_PS005
 *   "PS00    5       " (5,2) range  a reference temperature above the ideal-gas Cp range
 * Defaults:
 *   DHFUS        13039000.0 J/kmol; written back
 *   DHVAP        28872200.0 J/kmol; written back
 *   CPINT        68380000.0 J/kmol; written back
 *   CPSPOL(1)    200000.0; written back
 *   CPIG(1)      -4412.89; written back
 *   CPIG(9), CPIG(10), CPIG(11)   33256.0, 21.286, 1.5; written back
 *   TREF1        177.8 K; written back
 *   TREF2        341.9 K; written back
 *   TREF3        177.8 K; written back
 *   PSREF        2.607; written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither. */
MORV_API void MORV_PS002(const double* T, const morv_int* N, const morv_int IDX[],
                         const morv_int* NDS, const morv_int* KDIAG, const morv_int* KCALC,
                         double CPSPOL[], double CPIG[], double DHFUS[], double DHVAP[],
                         double PSREF[], double TREF1[], double TREF2[], double TREF3[],
                         double CPINT[], const morv_word CMPID[], double LNPS[], double DLNPS[]);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* MORVANEL_ROUTINES_SOLID_H */
