/* MORVANEL exported routines: volume models. Included by morvanel/morvanel.h. */
#ifndef MORVANEL_ROUTINES_VOLUME_H
#define MORVANEL_ROUTINES_VOLUME_H

#include "morvanel/abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* =====================================================================================
 * Rackett liquid volume with the Chueh-Prausnitz compressed-liquid correction
 * (VL0CPRKT, VL2CPRKT)
 * ===================================================================================== */

/* MORV_VL005: pure-component Rackett liquid molar volume, corrected for compression above
 * the vapour pressure; at or below it the saturated volume (with a warning).
 *  1 T       in   real                    temperature, K
 *  2 P       in   real(N) by position     pressure of each listed component, Pa
 *  3 N       in   integer                 number of components
 *  4 IDX     in   integer(N)              global component numbers
 *  5 KVSAT   in   integer                 1 or less: the routine fills PVWORK and VSWORK
 *                                         (ZORCAL_PL001D, ZORCAL_VL004); above 1: the caller did
 *  6 PVWORK  i/o  real(2N) by position    ln of the vapour pressure (ln Pa) in 1..N, its
 *                                         temperature derivative (1/K) in N+1..2N
 *  7 VSWORK  i/o  real(2N) by position    saturated volume (m3/kmol) in 1..N, its temperature
 *                                         derivative in N+1..2N
 *  8 KCALC   in   integer                 calculation code
 *  9 KDIAG   in   integer                 diagnostic level
 * 10 NDS     in   integer                 data set number (printed in messages)
 * 11 V       out  real(N) by position     liquid molar volume, m3/kmol
 * 12 DV      out  real(N) by position     dV/dT, m3/(kmol K)
 * 13 TC      i/o  real by component       critical temperature, K (default 507.4)
 * 14 PC      i/o  real by component       critical pressure, Pa (default 2968820.0)
 * 15 ZC      i/o  real by component       critical compressibility (default 0.26)
 * 16 OMEGA   i/o  real by component       acentric factor (default 0.296)
 * 17 CHKFLG  i/o  real by component       1.0 = parameters checked
 * 18 CMPID   in   text(2) by component    identifiers
 * 19 ZEROVL  in   real by component       nonzero: no liquid volume and no vapour pressure
 *                                         (passed on to the base library)
 * 20 RKPAR1  in   real by component       Rackett parameter ZRA (passed on)
 * 21 RKPAR2  in   real by component       critical compressibility for the Rackett volume
 *                                         (passed on)
 * 22 RKPAR3  in   real by component       acentric factor for the Rackett volume (passed on)
 * 23 EQNSEL  in   real(8) by component    equation selectors; element 3 the vapour-pressure
 *                                         form (passed on)
 * 24 VPPAR1  in   real(9) by component    extended Antoine vapour pressure (passed on)
 * 25 VPPAR2  in   real(7) by component    DIPPR 101 vapour pressure (passed on)
 * 26-31 VPPAR3, VPPAR4, VPPAR5, VPPAR7, VPPAR8, VPPAR6   in   vapour-pressure model data
 *                                         (passed on, not read by the reference engine)
 * 32-36 RKPAR4 .. RKPAR8   in             saturated-volume model data (passed on)
 * 37, 38 VPPAR9, VPPAR10   in             vapour-pressure model data (passed on)
 * Unrequested outputs are left untouched; with KCALC 0 or less nothing is evaluated (the
 * parameters are still checked). A position whose reduced temperature or pressure is not
 * a number is left untouched; a saturated volume equal to the missing-value marker (no
 * result of the base library) is returned uncorrected.
 * Tag "VL00    5       ".
 * Messages:
 *   (1,1) ask    TC missing for a component (first of the call with the header line)
 *   (1,2) ask    PC missing
 *   (1,3) ask    ZC missing
 *   (1,4) ask    OMEGA missing
 *   (5,5) range  T/TC at or above 1: held at 1
 *   (5,6) range  P(i) at or below the vapour pressure: the saturated volume is returned
 * Defaults:
 *   TC       507.4 K; written back
 *   PC       2968820.0 Pa; written back
 *   ZC       0.26; written back
 *   OMEGA    0.296; written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither (the base library gets 3
 * for 2 and above); the parameters are checked whatever the code. */
MORV_API void MORV_VL005(const double* T, const double P[], const morv_int* N, const morv_int IDX[],
                         const morv_int* KVSAT, double PVWORK[], double VSWORK[], const morv_int* KCALC,
                         const morv_int* KDIAG, const morv_int* NDS, double V[], double DV[], double TC[],
                         double PC[], double ZC[], double OMEGA[], double CHKFLG[], const morv_word CMPID[],
                         const double ZEROVL[], const double RKPAR1[], const double RKPAR2[],
                         const double RKPAR3[], const double EQNSEL[], const double VPPAR1[],
                         const double VPPAR2[], const double VPPAR3[], const double VPPAR4[],
                         const double VPPAR5[], const double VPPAR7[], const double VPPAR8[],
                         const double VPPAR6[], const double RKPAR4[], const double RKPAR5[],
                         const double RKPAR6[], const double RKPAR7[], const double RKPAR8[],
                         const double VPPAR9[], const double VPPAR10[]);

/* MORV_VL204: mixture Rackett liquid molar volume, corrected for compression above an
 * estimated bubble pressure; trace on the unit of KVR_PPRIV word 9 on entry for KDIAG >= 7
 * (or negative) and on exit for KDIAG >= 8 (or negative).
 *  1 T       in   real                    temperature, K
 *  2 P       in   real                    system pressure, Pa
 *  3 X       in   real(N) by position     liquid mole fractions
 *  4 N       in   integer                 number of components (at least 1)
 *  5 IDX     in   integer(N)              global component numbers
 *  6 KCALC   in   integer                 calculation code
 *  7 KDIAG   in   integer                 diagnostic level
 *  8 NDS     in   integer                 data set number
 *  9 V       out  real                    mixture liquid molar volume, m3/kmol
 * 10 DV      out  real                    dV/dT, m3/(kmol K)
 * 11-16 TC, PC, ZC, OMEGA, CHKFLG, CMPID as arguments 13-18 of MORV_VL005
 * 17 RKMPAR1 in   real by component       Rackett parameter ZRA (passed on to ZORCAL_VL202)
 * 18 RKMPAR2 in   real by component       critical volume, m3/kmol (passed on)
 * 19 RKMPAR3 in   real by component       critical compressibility (passed on)
 * 20 RKMPAR4 in   real by component       passed on
 * Without usable pseudo-critical constants (N < 1, fractions summing to 0, anything not a
 * number) the outputs are left untouched.
 * Tag "VL20    4       ".
 * Messages:
 *   (1,1) ask    TC missing for a component (first of the call with the header line)
 *   (1,2) ask    PC missing
 *   (1,3) ask    ZC missing
 *   (1,4) ask    OMEGA missing
 *   (5,5) range  pseudo-critical reduced temperature at or above 1: held at 1
 *   (5,6) range  P at or below the estimated bubble pressure: the saturated volume is
 *       returned
 * Defaults:
 *   TC       507.4 K; written back
 *   PC       2968820.0 Pa; written back
 *   ZC       0.26; written back
 *   OMEGA    0.296; written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither (ZORCAL_VL202 gets 3 for
 * 2 and above); the parameters are checked whatever the code. */
MORV_API void MORV_VL204(const double* T, const double* P, const double X[], const morv_int* N,
                         const morv_int IDX[], const morv_int* KCALC, const morv_int* KDIAG, const morv_int* NDS,
                         double* V, double* DV, double TC[], double PC[], double ZC[], double OMEGA[],
                         double CHKFLG[], const morv_word CMPID[], const double RKMPAR1[], const double RKMPAR2[],
                         const double RKMPAR3[], const double RKMPAR4[]);

/* =====================================================================================
 * Brelvi-O'Connell partial molar volume (VL1BROC)
 * ===================================================================================== */

/* MORV_VPM02: partial molar volume at infinite dilution of each solute in each solvent.
 *  1 T       in   real                    temperature, K
 *  2 P       in   real                    pressure, Pa (not read)
 *  3 NSV     in   integer                 number of solvents
 *  4 NSL     in   integer                 number of solutes
 *  5 IDX     in   integer array           global component numbers
 *  6 ISV     in   integer(NSV)            positions in IDX of the solvents
 *  7 ISL     in   integer(NSL)            positions in IDX of the solutes
 *  8 VSWORK  out  real(2 NSV)             solvent saturated volumes (1..NSV, m3/kmol) and
 *                                         their temperature derivatives (NSV+1..2 NSV)
 *  9 KSVWK   out  integer(NSV)            solvent component numbers IDX(ISV(i))
 * 10 KCALC   in   integer                 calculation code
 * 11 KDIAG   in   integer                 diagnostic level
 * 12 NDS     in   integer                 data set number (printed in messages)
 * 13 VBAR    out  real(NSV, NSL)          partial molar volume of solute j in solvent i at
 *                                         i + (j-1) NSV, m3/kmol
 * 14 DVBAR   out  real(NSV, NSL)          dVBAR/dT, m3/(kmol K)
 * 15 VLBROC  i/o  real(2) by component    characteristic volume V* = VLBROC(1) + T VLBROC(2),
 *                                         m3/kmol (missing first element: 0.0939446, tested at
 *                                         every call)
 * 16 CMPID   in   text(2) by component    identifiers
 * 17 TC      in   real by component       critical temperature, K (passed on to ZORCAL_VL004)
 * 18 PC      in   real by component       critical pressure, Pa (passed on)
 * 19 ZEROVL  in   real by component       passed on
 * 20-22 RKPAR1, RKPAR2, RKPAR3   in       Rackett parameter ZRA, ZC, acentric factor (passed on)
 * 23 EQNSEL  in   real by component       passed on
 * 24-28 RKPAR4 .. RKPAR8   in             passed on
 * 29 KBRLIM  in   integer                 1: first bulk-modulus branch up to a reduced density
 *                                         of 3.0784491983; any other value: up to 2.785
 * A solvent without a saturated volume (no result of the base library, or none at all)
 * leaves its VBAR and DVBAR untouched.
 * Tag "VPM0    2       ".
 * Messages:
 *   (1,1) ask    VLBROC(1) of a solvent missing (first of the call with the header line)
 *   (1,2) ask    VLBROC(1) of a solute missing
 *   (5,3) range  reduced density at or above 3.2: evaluated at the upper limit
 *   (5,4) range  reduced density below 2.0: evaluated at the lower limit
 * Defaults:
 *   VLBROC(1)    0.0939446 m3/kmol (tested at every call); written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither. */
MORV_API void MORV_VPM02(const double* T, const double* P, const morv_int* NSV, const morv_int* NSL,
                         const morv_int IDX[], const morv_int ISV[], const morv_int ISL[], double VSWORK[],
                         morv_int KSVWK[], const morv_int* KCALC, const morv_int* KDIAG, const morv_int* NDS,
                         double VBAR[], double DVBAR[], double VLBROC[], const morv_word CMPID[],
                         const double TC[], const double PC[], const double ZEROVL[], const double RKPAR1[],
                         const double RKPAR2[], const double RKPAR3[], const double EQNSEL[],
                         const double RKPAR4[], const double RKPAR5[], const double RKPAR6[],
                         const double RKPAR7[], const double RKPAR8[], const morv_int* KBRLIM);

/* =====================================================================================
 * Other volume routines: saturated Rackett with a fixed volume, Rackett with a
 * temperature-dependent parameter (pure and mixture), ideal gas
 * ===================================================================================== */

/* MORV_VL008: saturated Rackett liquid molar volume (ZORCAL_VL004), a caller-fixed volume
 * taking precedence. No messages.
 *  1 T       in   real                    temperature, K
 *  2 N       in   integer                 number of components
 *  3 IDX     in   integer(N)              global component numbers
 *  4 NDS     in   integer                 data set number (passed on)
 *  5 KDIAG   in   integer                 diagnostic level (passed on)
 *  6 KCALC   in   integer                 calculation code (passed on unchanged)
 *  7 V       out  real(N) by position     liquid molar volume, m3/kmol
 *  8 DV      out  real(N) by position     dV/dT, m3/(kmol K)
 *  9 VLFIX   in   real by component       a value below word 1 of KVR_RGLOB is a fixed volume,
 *                                         returned with a zero derivative; any other value
 *                                         (including not a number): the Rackett volume
 * 10 TC      in   real by component       critical temperature, K (passed on)
 * 11 PC      in   real by component       critical pressure, Pa (passed on)
 * 12 ZEROVL  in   real by component       passed on
 * 13 RKPAR1  in   real by component       Rackett parameter ZRA (passed on)
 * 14 RKPAR2  in   real by component       critical compressibility (passed on)
 * 15 CMPID   in   text(2) by component    identifiers (passed on)
 * 16 RKPAR3  in   real by component       acentric factor (passed on)
 * 17 EQNSEL  in   real by component       passed on
 * 18-22 RKPAR4 .. RKPAR8   in             passed on
 * 23 VL4FLG  i/o  integer                 the flag of ZORCAL_VL004 (passed on)
 * Messages: none.
 * Defaults: none.
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither (passed on to ZORCAL_VL004
 * as given). */
MORV_API void MORV_VL008(const double* T, const morv_int* N, const morv_int IDX[], const morv_int* NDS,
                         const morv_int* KDIAG, const morv_int* KCALC, double V[], double DV[],
                         const double VLFIX[], const double TC[], const double PC[], const double ZEROVL[],
                         const double RKPAR1[], const double RKPAR2[], const morv_word CMPID[],
                         const double RKPAR3[], const double EQNSEL[], const double RKPAR4[],
                         const double RKPAR5[], const double RKPAR6[], const double RKPAR7[],
                         const double RKPAR8[], morv_int* VL4FLG);

/* MORV_VL010: Rackett liquid molar volume with the temperature-dependent Rackett parameter
 * ZRA(T) = a + b T + c T^2 (at least word 2 of KVR_PPRIV). At and above TC the volume at TC
 * is written whatever KCALC asks; from TR = 0.99 on the derivative is the one at TR = 0.99;
 * both with a warning. Trace as MORV_VL204.
 *  1 T       in   real                    temperature, K
 *  2 N       in   integer                 number of components
 *  3 IDX     in   integer(N)              global component numbers
 *  4 KCALC   in   integer                 calculation code
 *  5 KDIAG   in   integer                 diagnostic level
 *  6 -       -    -                       not read (pass any address)
 *  7 V       out  real(N) by position     liquid molar volume, m3/kmol
 *  8 DV      out  real(N) by position     dV/dT, m3/(kmol K)
 *  9 TC      in   real by component       critical temperature, K
 * 10 PC      in   real by component       critical pressure, Pa
 * 11 -       -    -                       not read (pass any address)
 * 12 ZRAPOL  in   real(3) by component    a, b (1/K), c (1/K2) of ZRA(T)
 * 13 CMPID   in   text(2) by component    identifiers
 * A position whose reduced temperature is not a number is left untouched.
 * Tag "VL01    0       ".
 * Messages:
 *   (5,1) ask    T/TC at or above 1: V = B Z(TC) is written whatever the code
 *   (5,2) ask    derivative wanted and T/TC at or above 0.99: the derivative at TR = 0.99
 * Defaults: none.
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither; at T/TC of 1 or more the
 * value is written for every code. */
MORV_API void MORV_VL010(const double* T, const morv_int* N, const morv_int IDX[], const morv_int* KCALC,
                         const morv_int* KDIAG, const void* UNUSED6, double V[], double DV[], const double TC[],
                         const double PC[], const void* UNUSED11, const double ZRAPOL[],
                         const morv_word CMPID[]);

/* MORV_VL208: mixture Rackett liquid molar volume with temperature-dependent Rackett and
 * pair parameters, pseudo-critical temperature Tm = Q/Vm^2 (see volume/other_volumes.cpp).
 * TR >= 1 and TR >= 0.99 as MORV_VL010. Trace as MORV_VL204.
 *  1 T       in   real                    temperature, K
 *  2 X       in   real(N) by position     liquid mole fractions
 *  3 N       in   integer                 number of components
 *  4 IDX     in   integer(N)              global component numbers (1 to the problem's count,
 *                                         word 10 of KVR_PPRIV; otherwise outputs untouched)
 *  5 KCALC   in   integer                 calculation code
 *  6 KDIAG   in   integer                 diagnostic level
 *  7 -       -    -                       not read (pass any address)
 *  8 V       out  real                    mixture liquid molar volume, m3/kmol
 *  9 DV      out  real                    dV/dT, m3/(kmol K)
 * 10 TC      in   real by component       critical temperature, K
 * 11 PC      in   real by component       critical pressure, Pa
 * 12 VC      in   real by component       critical volume, m3/kmol
 * 13 ZRAPOL  in   real(3) by component    a, b, c of ZRA(T)
 * 14 KIJPOL  in   real(NC, NC, 3)         pair polynomial k(T) = a + b T + c T^2 of the pair
 *                                         (kj, ki): a at kj + NC (ki-1), b one NC x NC plane
 *                                         further, c two planes further
 * 15 VTCPR   in   real(NC, NC)            pair products of the mixing rule, (kj, ki) at
 *                                         kj + NC (ki-1), K m6/kmol2
 * Tag "VL20    8       ".
 * Messages:
 *   (5,1) ask    T over the pseudo-critical temperature at or above 1: V = B Z(Tm) is
 *       written whatever the code
 *   (5,2) ask    derivative wanted and the reduced temperature at or above 0.99: the
 *       derivative at TR = 0.99
 * Defaults: none.
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither; at a reduced temperature
 * of 1 or more the value is written for every code. */
MORV_API void MORV_VL208(const double* T, const double X[], const morv_int* N, const morv_int IDX[],
                         const morv_int* KCALC, const morv_int* KDIAG, const void* UNUSED7, double* V,
                         double* DV, const double TC[], const double PC[], const double VC[],
                         const double ZRAPOL[], const double KIJPOL[], const double VTCPR[]);

/* MORV_VV001: ideal-gas molar volume V = R T/P of each listed component (R: real 3 of
 * FENDR_PPGLOB). No messages. T below 0 or P not above 0 (or not a number): that position
 * is left untouched.
 *  1 T       in   real                    temperature, K
 *  2 P       in   real(N) by position     pressure, Pa
 *  3 N       in   integer                 number of components
 *  4 KCALC   in   integer                 calculation code
 *  5 V       out  real(N) by position     molar volume, m3/kmol
 *  6 DV      out  real(N) by position     dV/dT = R/P, m3/(kmol K)
 * Messages: none.
 * Defaults: none.
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither. */
MORV_API void MORV_VV001(const double* T, const double P[], const morv_int* N, const morv_int* KCALC, double V[],
                         double DV[]);

/* MORV_VV201: ideal-gas molar volume V = R T/P of a mixture, as MORV_VV001.
 *  1 T       in   real                    temperature, K
 *  2 P       in   real                    pressure, Pa
 *  3 KCALC   in   integer                 calculation code
 *  4 V       out  real                    molar volume, m3/kmol
 *  5 DV      out  real                    dV/dT, m3/(kmol K)
 * Messages: none.
 * Defaults: none.
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither. */
MORV_API void MORV_VV201(const double* T, const double* P, const morv_int* KCALC, double* V, double* DV);

/* =====================================================================================
 * COSTALD liquid volume and density (VL0CTD, VL2CTD, KORCTD)
 * ===================================================================================== */

/* MORV_VL007: pure-component COSTALD liquid molar volume (Hankinson-Thomson saturated
 * volume, Thomson-Brobst-Hankinson compressed-liquid correction, interpolation to a
 * Redlich-Kwong density above 0.95 TC), or the liquid density equation named by the
 * selector EQNSEL(2, k): 0 COSTALD (defaults for missing parameters), 1-99 and negative
 * DIPPR 105, 100-299, 500, 600 upward DIPPR (number mod 100) + 100, 301 and 302 (other
 * 300-399) PPDS2, 400-499 IK-CAPE, 503 and 504 NIST TDE, 515 COSTALD with the NIST set.
 *  1 T       in   real                    temperature, K
 *  2 P       in   real(N) by position     pressure of each listed component, Pa
 *  3 N       in   integer                 number of components
 *  4 KCALC   in   integer                 calculation code
 *  5 IDX     in   integer(N)              global component numbers
 *  6 KDIAG   in   integer                 diagnostic level
 *  7 NDS     in   integer                 data set number (printed in messages)
 *  8 V       out  real(N) by position     liquid molar volume, m3/kmol
 *  9 DV      out  real(N) by position     dV/dT, m3/(kmol K)
 * 10 TC      i/o  real by component       critical temperature, K (default 507.4)
 * 11 PC      i/o  real by component       critical pressure, Pa (default 2968820.0)
 * 12 VC      in   real by component       critical volume, m3/kmol (stands in for VSTCTD)
 * 13 OMEGA   in   real by component       acentric factor (stands in for OMGCTD)
 * 14 OMGCTD  i/o  real by component       COSTALD acentric factor (default 0.25)
 * 15 VSTCTD  i/o  real by component       COSTALD characteristic volume, m3/kmol
 *                                         (default 1.52017)
 * 16 ZEROVL  in   real by component       nonzero: volume 0, nothing computed
 * 17 FORMLA  in   text(3) by component    formulas ("H2O", "H2", "HE-4", "CH4", ...)
 * 18 CHKFLG  i/o  real by component       1.0 = parameters checked
 * 19 CMPID   in   text(2) by component    identifiers
 * 20 DNLDIP  i/o  real(7) by component    DIPPR liquid density, kmol/m3: C1..C5, Tmin,
 *                                         Tmax (missing C1 set to 0.65782 at the check)
 * 21 EQNSEL  i/o  real(8) by component    equation selectors: element 2 the liquid volume
 *                                         (written when another data source is chosen),
 *                                         element 3 the vapour pressure (passed on)
 * 22 VPPAR1  in   real(9) by component    extended Antoine vapour pressure (passed on)
 * 23 VPPAR2  in   real(7) by component    DIPPR 101 vapour pressure (passed on)
 * 24-29 VPPAR3 to VPPAR8   in             vapour-pressure model data (passed on)
 * 30 DNLPDS  in   real(6) by component    PPDS2 density (equation 301)
 * 31 RACKET  in   real(5) by component    PPDS2 Rackett coefficients (other 300-399)
 * 32 PPDSAUX in   real by component       molar mass for the PPDS2 density, kg/kmol
 * 33 NISTPR  i/o  real(LDNIST) by comp.   IK-CAPE and NIST parameters: row 1 the IK-CAPE
 *                                         coefficients; 13-15 the NIST COSTALD V* (L/mol),
 *                                         omega, TC; 18 (504) and 29 (503) the NIST
 *                                         coefficients, 26/33 their term counts, 27-28 /
 *                                         34-35 their limits, K
 * 34 LDNIST  in   integer                 rows of NISTPR per component
 * 35 VPPAR9  in   real by component       vapour-pressure model data (passed on)
 * 36 VPPAR10 in   (not read)              vapour-pressure model data (passed on)
 * Tag "VL00    7       ".
 * Messages: each family (COSTALD, DIPPR, PPDS2, IK-CAPE, NIST) has its own header line on its
 * first message of a call. The COSTALD-family messages are written for a parameter found in
 * no other data source.
 *   (1,1) ask    TC missing
 *   (1,2) ask    PC missing
 *   (1,3) ask    OMGCTD and OMEGA missing
 *   (1,4) ask    VSTCTD and VC missing
 *   (1,6) ask    VSTCTD at or below 0 (COSTALD family), or the first DNLDIP coefficient
 *       missing for a DIPPR equation (DIPPR family)
 *   (1,13) ask   equation 301 and DNLPDS(1) missing
 *   (1,14) ask   equation 302 and RACKET(1) missing
 *   (1,15) ask   equation 401-499 and VLPO (NISTPR row 1) missing
 *   (1,16) ask   equation 515 and NISTPR row 13 missing
 *   (1,17) ask   equation 504 and NISTPR row 18 missing
 *   (1,18) ask   equation 503 and NISTPR row 29 missing
 *   (2,21) ask   equation 501-599 without an evaluator
 *   (5,7) range  COSTALD, TR above 1: the volume at TR = 1
 *   (5,8) range  COSTALD, TR between 0.95 and 1: linear interpolation
 *   (5,9) range  DIPPR, T above the upper limit: evaluated at the limit
 *   (5,10) range DIPPR, T below the lower limit: evaluated at the limit
 *   (5,11) range DIPPR 105, value wanted and T above C: the saturated volume at TR = 1
 *   (5,12) range DIPPR 105, derivative wanted and T at or above C: the derivative is 0
 *   (5,19) range NIST equation, T below its lower limit: linear extrapolation
 *   (5,20) range NIST equation, T above its upper limit: linear extrapolation
 * Defaults:
 *   OMGCTD   OMEGA when missing; written back
 *   VSTCTD   VC when missing; written back
 *   TC       507.4 K (COSTALD without another data source); written back
 *   PC       2968820.0 Pa (COSTALD without another data source, and equation 515); written
 *       back
 *   OMGCTD   0.25 (COSTALD without another data source); written back
 *   VSTCTD   1.52017 m3/kmol when missing or at or below 0 (COSTALD without another data
 *       source); written back
 *   DNLDIP(1), NISTPR(1)   0.65782 kmol/m3; written back
 *   EQNSEL(2)    the data source found at the first check; written back
 *   NISTPR(13)   the component's COSTALD parameter, or its default, when missing (equation
 *       515); not written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither; the parameters are checked
 * whatever the code. */
MORV_API void MORV_VL007(const double* T, const double P[], const morv_int* N, const morv_int* KCALC,
                         const morv_int IDX[], const morv_int* KDIAG, const morv_int* NDS, double V[],
                         double DV[], double TC[], double PC[], const double VC[], const double OMEGA[],
                         double OMGCTD[], double VSTCTD[], const double ZEROVL[],
                         const morv_word FORMLA[], double CHKFLG[], const morv_word CMPID[],
                         double DNLDIP[], double EQNSEL[], const double VPPAR1[],
                         const double VPPAR2[], const double VPPAR3[], const double VPPAR4[],
                         const double VPPAR5[], const double VPPAR6[], const double VPPAR7[],
                         const double VPPAR8[], const double DNLPDS[], const double RACKET[],
                         const double PPDSAUX[], double NISTPR[], const morv_int* LDNIST,
                         const double VPPAR9[], const void* VPPAR10);

/* MORV_VL206: COSTALD mixture liquid molar volume (Hankinson-Thomson mixing with methane
 * and nitrogen pair corrections; electrolytes excluded and the other fractions divided by
 * 1 - their sum).
 *  1 T       in   real                    temperature, K
 *  2 P       in   real                    pressure, Pa
 *  3 X       in   real(N) by position     liquid mole fractions
 *  4 N       in   integer                 number of components (at least 1)
 *  5 KCALC   in   integer                 calculation code
 *  6 IDX     in   integer(N)              global component numbers
 *  7 KDIAG   in   integer                 diagnostic level
 *  8 NDS     in   integer                 data set number
 *  9 V       out  real                    mixture liquid molar volume, m3/kmol (above
 *                                         0.95 Tm written whatever KCALC >= 1 asks)
 * 10 DV      out  real                    dV/dT, m3/(kmol K)
 * 11 TC      i/o  real by component       critical temperature, K (default 507.4)
 * 12 PC      i/o  real by component       critical pressure, Pa (default 2968820.0, for
 *                                         N = 1 only)
 * 13 VC      in   real by component       critical volume (stands in for VSTCTD)
 * 14 OMEGA   in   real by component       acentric factor (stands in for OMGCTD)
 * 15 OMGCTD  i/o  real by component       COSTALD acentric factor (default 0.25)
 * 16 VSTCTD  i/o  real by component       COSTALD characteristic volume, m3/kmol
 *                                         (default 1.52017)
 * 17 ZEROVL  in   real by component       nonzero: an electrolyte, excluded
 * 18 FORMLA  in   text(3) by component    formulas
 * 19 CHKFLG  i/o  real by component       1.0 = parameters checked
 * 20 CMPID   in   text(2) by component    identifiers
 * 21 EQNSEL  in   real(8) by component    equation selectors (passed on)
 * 22 VPPAR1  in   real(9) by component    extended Antoine vapour pressure (passed on, N = 1)
 * 23 VPPAR2  in   real(7) by component    DIPPR 101 vapour pressure (passed on, N = 1)
 * 24-31 VPPAR3 to VPPAR10  in             vapour-pressure model data (passed on)
 * Tag "VL20    6       ".
 * Messages:
 *   (1,1) ask    TC missing (first of the call with the header line)
 *   (1,2) ask    PC missing (N of 1 or less)
 *   (1,3) ask    OMGCTD and OMEGA missing
 *   (1,4) ask    VSTCTD and VC missing
 *   (1,6) ask    VSTCTD at or below 0
 *   (5,7) range  pseudo-critical TR above 1: the volume at TR = 1
 *   (5,8) range  pseudo-critical TR between 0.95 and 1: linear interpolation
 *   (5,9) range  the mole fractions (electrolytes excluded) do not sum to 1: normalized
 *       (written only for a switch above 0)
 * Defaults:
 *   OMGCTD   OMEGA when missing, else 0.25; written back
 *   VSTCTD   VC when missing, else 1.52017 m3/kmol (also for a value at or below 0);
 *       written back
 *   TC       507.4 K; written back
 *   PC       2968820.0 Pa (N of 1 or less); written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither; the parameters are checked
 * whatever the code. */
MORV_API void MORV_VL206(const double* T, const double* P, const double X[], const morv_int* N,
                         const morv_int* KCALC, const morv_int IDX[], const morv_int* KDIAG,
                         const morv_int* NDS, double* V, double* DV, double TC[], double PC[],
                         const double VC[], const double OMEGA[], double OMGCTD[], double VSTCTD[],
                         const double ZEROVL[], const morv_word FORMLA[], double CHKFLG[],
                         const morv_word CMPID[], const double EQNSEL[], const double VPPAR1[],
                         const double VPPAR2[], const double VPPAR3[], const double VPPAR4[],
                         const double VPPAR5[], const double VPPAR6[], const double VPPAR7[],
                         const double VPPAR8[], const double VPPAR9[], const void* VPPAR10);

/* MORV_KORCTD: second COSTALD mixture liquid molar density, by COSTALD with the Tait-type
 * compressed-liquid correction (KMETH(2) = 1) or with the Chueh-Prausnitz compression
 * factor (any other KMETH(2)). No calculation code and no derivative.
 *  1 T       in   real                    temperature, K
 *  2 P       in   real                    pressure, Pa
 *  3 X       in   real(N) by position     liquid mole fractions
 *  4 N       in   integer                 number of components
 *  5 IDX     in   integer(N)              global component numbers
 *  6 KDIAG   in   integer                 diagnostic level
 *  7 NDS     in   integer                 data set number
 *  8 KMETH   in   integer(2)              method selector: element 2
 *  9 TRM     out  real                    mixture reduced temperature T/Tm (untouched when
 *                                         the mixing sums are degenerate)
 * 10 RHO     out  real                    liquid molar density, kmol/m3; 0 at and above Tm
 *                                         or when no liquid density is defined
 * 11 TC      i/o  real by component       critical temperature, K (default 507.4)
 * 12 PC      i/o  real by component       critical pressure, Pa (default 2968820.0, for
 *                                         N = 1 only)
 * 13 VC      in   real by component       critical volume (stands in for VSTCTD)
 * 14 OMEGA   in   real by component       acentric factor (Lee-Kesler vapour pressure;
 *                                         stands in for OMGCTD)
 * 15 OMGCTD  i/o  real by component       COSTALD acentric factor (default 0.25)
 * 16 VSTCTD  i/o  real by component       COSTALD characteristic volume, m3/kmol
 *                                         (default 1.52017)
 * 17 CMPID   in   text(2) by component    identifiers
 * 18 CHKFLG  i/o  real by component       1.0 = parameters checked
 * 19 CCODE   in   real by component       class code: 19 water, 511 its pair partner,
 *                                         54 and 30 fixed-omega classes
 * Tag "KORC    TD      ".
 * Messages:
 *   (1,1) ask    TC missing (first of the call with the header line)
 *   (1,2) ask    PC missing (N of 1 or less)
 *   (1,3) ask    OMGCTD and OMEGA missing
 *   (1,4) ask    VSTCTD and VC missing
 *   (1,6) ask    VSTCTD at or below 0
 * Defaults:
 *   OMGCTD   OMEGA when missing, else 0.25; written back
 *   VSTCTD   VC when missing, else 1.52017 m3/kmol (also for a value at or below 0);
 *       written back
 *   TC       507.4 K; written back
 *   PC       2968820.0 Pa (N of 1 or less); written back
 * Codes: no calculation code: the density only. */
MORV_API void MORV_KORCTD(const double* T, const double* P, const double X[], const morv_int* N,
                          const morv_int IDX[], const morv_int* KDIAG, const morv_int* NDS,
                          const morv_int KMETH[], double* TRM, double* RHO, double TC[],
                          double PC[], const double VC[], const double OMEGA[], double OMGCTD[],
                          double VSTCTD[], const morv_word CMPID[], double CHKFLG[],
                          const double CCODE[]);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* MORVANEL_ROUTINES_VOLUME_H */
