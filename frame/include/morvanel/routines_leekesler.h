/* MORVANEL exported routines: leekesler models. Included by morvanel/morvanel.h. */
#ifndef MORVANEL_ROUTINES_LEEKESLER_H
#define MORVANEL_ROUTINES_LEEKESLER_H

#include "morvanel/abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* =====================================================================================
 * Lee-Kesler equation of state (KORVA LEE-KESLER MODEL)
 * ===================================================================================== */

/* MORV_ESKLK: enthalpy, entropy and Gibbs-energy departures of a vapour or liquid mixture
 * from the Lee-Kesler corresponding-states equation of state; mixtures with a water mole
 * fraction above 0.9 are blended with steam-table water, from 0.9999 on the steam tables
 * alone.
 *  1 T       in   real                    temperature, K
 *  2 P       in   real                    pressure, Pa
 *  3 X       in   real(N) by position     mole fractions
 *  4 N       in   integer                 number of components
 *  5 IDX     in   integer(N)              global component numbers
 *  6 KPHASE  in   integer                 1 vapour root, 2 liquid root
 *  7 KH      in   integer                 1: return HDEP
 *  8 KS      in   integer                 1: return SDEP
 *  9 KG      in   integer                 1: return GDEP
 * 10 NDS     in   integer                 data set number (printed in messages)
 * 11 XWORK   out  real(2N) work           mole fractions used (1..N), cube roots of the
 *                                         component critical volumes (N+1..2N), (m3/kmol)^(1/3)
 * 12 KDIAG   in   integer                 diagnostic level
 * 13 KES15   in   any                     passed unchanged to the steam tables, not read
 * 14 CMPID   in   text(2) by component    identifiers
 * 15 TCLK    i/o  real by component       critical temperature, K (default 507.4)
 * 16 PCLK    i/o  real by component       critical pressure, Pa (default 2968820)
 * 17 OMGLK   in   real by component       acentric factor (no default; missing counts as 0)
 * 18 CHKFLG  i/o  real by component       1.0 = parameters checked
 * 19 HDEP    out  real                    H - H_ig(T), J/kmol (written when KH = 1)
 * 20 SDEP    out  real                    S - S_ig(T, Pref), J/(kmol K), Pref real 1 of
 *                                         FENDR_PPGLOB (written when KS = 1)
 * 21 GDEP    out  real                    HDEP - T SDEP, J/kmol (written when KG = 1)
 * Tag "ESKL    K       ".
 * Messages:
 *   (1,1) ask    TCLK missing (first of the call with the header line)
 *   (1,2) ask    PCLK missing
 *   (1,3) ask    OMGLK missing (it counts as 0)
 * Defaults:
 *   TCLK     507.4 K; written back
 *   PCLK     2968820.0 Pa; written back
 *   OMGLK    0 for the call; not written back
 * Codes: no calculation code (KPHASE selects the vapour or the liquid root). */
MORV_API void MORV_ESKLK(const double* T, const double* P, const double X[], const morv_int* N,
                         const morv_int IDX[], const morv_int* KPHASE, const morv_int* KH,
                         const morv_int* KS, const morv_int* KG, const morv_int* NDS,
                         double XWORK[], const morv_int* KDIAG, const void* KES15,
                         const morv_word CMPID[], double TCLK[], double PCLK[],
                         const double OMGLK[], double CHKFLG[], double* HDEP, double* SDEP,
                         double* GDEP);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* MORVANEL_ROUTINES_LEEKESLER_H */
