/*
 * MORVANEL: thermodynamic and physical-property model routines for steady-state process
 * simulators. The exported routines, as C prototypes.
 *
 * Every argument is passed by address (see morvanel/abi.h for the types). Arrays are
 * 1-based in the descriptions: element i is p[i-1] in C. "by position" arrays are indexed
 * by the list position i = 1..N; "by component" arrays by the global component number
 * IDX(i), with L elements per component at (k-1)*L + e.
 * The routines are not reentrant: calls must not overlap. They need a host that defines
 * the platform of morvanel/platform.h (for instance libmorvanel-engine.so).
 *
 * Calculation code KCALC: value for 1 and 3, temperature derivative for 2 and above,
 * nothing for 0 or less (parameters are still checked and defaults written).
 *
 * In the prototypes a scalar argument is written `T*` and an array `T NAME[]`; `const`
 * marks what the routine only reads. (The Fortran module morvanel.f90 is generated from
 * these prototypes by tools/gen_fortran_module.py.)
 */
#ifndef MORVANEL_MORVANEL_H
#define MORVANEL_MORVANEL_H

#include "morvanel/abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* =====================================================================================
 * Cavett liquid volume (VL0CAVT, VL2CAVT)
 * ===================================================================================== */

/* MORV_VL001: pure-component Cavett liquid molar volume.
 *  1 T       in   real                    temperature, K
 *  2 N       in   integer                 number of components
 *  3 IDX     in   integer(N)              global component numbers
 *  4 KCALC   in   integer                 calculation code
 *  5 KDIAG   in   integer                 diagnostic level
 *  6 NDS     in   integer                 data set number (printed in messages)
 *  7 V       out  real(N) by position     liquid molar volume, units of VC (m3/kmol)
 *  8 DV      out  real(N) by position     dV/dT, m3/(kmol K)
 *  9 TC      i/o  real by component       critical temperature, K (default 507.4)
 * 10 VC      i/o  real by component       critical volume, m3/kmol (default 0.369445)
 * 11 ZC      i/o  real by component       critical compressibility (default 0.26)
 * 12 CVTPAR  in   real by component       Cavett parameter
 * 13 CHKFLG  i/o  real by component       1.0 = parameters checked
 * 14 CMPID   in   text(2) by component    identifiers
 * Tag "VL00    1       ".
 * Messages:
 *   (1,1) ask    TC missing for a component (first of the call with the header line)
 *   (1,2) ask    VC missing
 *   (1,3) ask    ZC missing
 *   (5,4) range  T/TC at or above 1 (or not a number): the critical volume is returned
 *   (5,5) range  derivative wanted and d(rho_r)/dTR at or below -100 (or not a number):
 *       the slope is held at -100
 * Defaults:
 *   TC       507.4 K; written back
 *   VC       0.369445 m3/kmol; written back
 *   ZC       0.26; written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither; the parameters are checked
 * whatever the code. */
MORV_API void MORV_VL001(const double* T, const morv_int* N, const morv_int IDX[],
                         const morv_int* KCALC, const morv_int* KDIAG, const morv_int* NDS,
                         double V[], double DV[], double TC[], double VC[], double ZC[],
                         const double CVTPAR[], double CHKFLG[], const morv_word CMPID[]);

/* MORV_VL201: mixture Cavett liquid molar volume from pseudo-critical properties.
 *  1 T       in   real                    temperature, K
 *  2 X       in   real(N) by position     liquid mole fractions
 *  3 N       in   integer                 number of components (at least 1)
 *  4 IDX     in   integer(N)              global component numbers
 *  5 KCALC   in   integer                 calculation code
 *  6 KDIAG   in   integer                 diagnostic level
 *  7 NDS     in   integer                 data set number
 *  8 V       out  real                    mixture liquid molar volume, m3/kmol
 *  9 DV      out  real                    dV/dT, m3/(kmol K)
 * 10-15 TC, VC, ZC, CVTPAR, CHKFLG, CMPID as arguments 9-14 of MORV_VL001.
 * Tag "VL20    1       ".
 * Messages:
 *   (1,1) ask    TC missing for a component (first of the call with the header line)
 *   (1,2) ask    VC missing
 *   (1,3) ask    ZC missing
 *   (5,4) range  T over the pseudo-critical temperature at or above 1 (or not a number):
 *       the pseudo-critical volume is returned
 *   (5,5) range  derivative wanted and d(rho_r)/dTR at or below -100: held at -100 (the
 *       message names the last component of the list)
 * Defaults:
 *   TC       507.4 K; written back
 *   VC       0.369445 m3/kmol; written back
 *   ZC       0.26; written back
 * Codes: 1 and 3 value, 2 and above derivative, 0 or less neither; the parameters are checked
 * whatever the code. */
MORV_API void MORV_VL201(const double* T, const double X[], const morv_int* N,
                         const morv_int IDX[], const morv_int* KCALC, const morv_int* KDIAG,
                         const morv_int* NDS, double* V, double* DV, double TC[], double VC[],
                         double ZC[], const double CVTPAR[], double CHKFLG[],
                         const morv_word CMPID[]);

/* MORV_VL002: first Cavett reduced-density term F1(TR, ZC).
 *  1 TR   in  real     reduced temperature (below 1)
 *  2 ZC   in  real     critical compressibility
 *  3 KDER in  logical  derivative wanted
 *  4 F1   out real
 *  5 DF1  out real     dF1/dTR, written only when KDER is set
 * Messages: none.
 * Defaults: none.
 * Codes: no calculation code: KDER asks for the derivative. */
MORV_API void MORV_VL002(const double* TR, const double* ZC, const morv_logical* KDER,
                         double* F1, double* DF1);

/* MORV_VL003: second Cavett reduced-density term F2(TR).
 *  1 TR   in  real     reduced temperature (below 1)
 *  2 KDER in  logical  derivative wanted
 *  3 F2   out real
 *  4 DF2  out real     dF2/dTR, written only when KDER is set
 * Messages: none.
 * Defaults: none.
 * Codes: no calculation code: KDER asks for the derivative. */
MORV_API void MORV_VL003(const double* TR, const morv_logical* KDER, double* F2, double* DF2);

/* =====================================================================================
 * Placeholders: each writes a one-line notice and returns; any argument list is accepted
 * and never read.
 * =====================================================================================
 * Messages: none through KVR_IRRCHK. MORV_SLXHL, MORV_SLXHV, MORV_SLXPL, MORV_SLXPL0,
 * MORV_SLXPL1 and MORV_SLXVL write the terminal notice "DUMMY ROUTINE name CALLED." at
 * every call; MORV_SLXIN0 writes "DUMMY ROUTINE SLXIN0 CALLED" to the units of KVR_FLES word
 * 36 and KVR_GLOBAL word 5.
 * Defaults: none.
 * Codes: none (no argument is read). */
MORV_API void MORV_SLXHL(void);
MORV_API void MORV_SLXHV(void);
MORV_API void MORV_SLXIN0(void);
MORV_API void MORV_SLXPL(void);
MORV_API void MORV_SLXPL0(void);
MORV_API void MORV_SLXPL1(void);
MORV_API void MORV_SLXVL(void);

#ifdef __cplusplus
} /* extern "C" */
#endif

/* The other model families, one header each. */
#include "morvanel/routines_enthalpy.h"
#include "morvanel/routines_volume.h"
#include "morvanel/routines_fugacity.h"
#include "morvanel/routines_solid.h"
#include "morvanel/routines_sourwater.h"
#include "morvanel/routines_gpswat.h"
#include "morvanel/routines_leekesler.h"

#endif /* MORVANEL_MORVANEL_H */
