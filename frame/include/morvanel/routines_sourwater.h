/* MORVANEL exported routines: sourwater models. Included by morvanel/morvanel.h. */
#ifndef MORVANEL_ROUTINES_SOURWATER_H
#define MORVANEL_ROUTINES_SOURWATER_H

#include "morvanel/abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* =====================================================================================
 * API sour-water equilibrium (option set APISOUR)
 * ===================================================================================== */

/* MORV_SWEQ: liquid K-values of ammonia, carbon dioxide, hydrogen sulfide and water in
 * sour water (API sour-water correlation: ammonium, bicarbonate, carbonate, carbamate,
 * bisulfide, sulfide and hydroxide ions; pH from the charge balance; Henry's constants
 * for the free gases, Raoult's law for water). The components are recognised by the
 * first word of their formula in the shared store ("H3N", "CO2", "H2S", "H2O"); when a
 * formula occurs several times the last occurrence gives the mole fraction and every
 * occurrence receives the K-value.
 *  1 T      in   real                  temperature, K
 *  2 P      in   real                  system pressure, Pa
 *  3 X      in   real(N) by position   liquid mole fractions
 *  4 N      in   integer               number of components
 *  5 IDX    in   integer(N)            global component numbers
 *  6 KOPT   in   integer               0: LNK(1..N) set to 0 first; > 0: nothing is
 *                                      done unless N >= 2 and water is present;
 *                                      11: water's entry of LNK is not written
 *  7 KDIAG  in   integer               diagnostic level
 *  8 UNUSED -    any                   not read
 *  9 LNK    out  real(N) by position   ln K of the four components; other entries
 *                                      are left alone
 * Works in the records MORV_SWEQ1 and MORV_SWEQ2 (below). Tag "SWEQ            ".
 * Messages: KVR_IRRCHK gets word 8 of KVR_GLOBAL as its control word.
 *   (2,1) ask    none of ammonia, carbon dioxide, hydrogen sulfide and water in the liquid:
 *       return (K-values 1)
 *   (3,2) ask    other components present and KOPT 0: their K-values are 1, the calculation
 *       goes on
 * Defaults: none.
 * Codes: no calculation code (KOPT selects the behaviour). */
MORV_API void MORV_SWEQ(const double* T, const double* P, const double X[], const morv_int* N,
                        const morv_int IDX[], const morv_int* KOPT, const morv_int* KDIAG,
                        const void* UNUSED, double LNK[]);

/* MORV_SWEQ1: the working state of MORV_SWEQ, 66 reals (word k at byte offset 8(k-1)),
 * zero at load and written by every call that reaches the calculation. Correlation
 * units: degrees Rankine, psia, mol per litre of solution, psia L/mol. The free CO2
 * (FCO2) and carbonate (CCO3) of one call are the starting values of the next. */
typedef struct morv_sweq1_record {
  double TCEL;    /*  1 temperature, deg C */
  double TKEL;    /*  2 temperature, K */
  double TRAN;    /*  3 temperature, deg R */
  double PSIA;    /*  4 system pressure, psia */
  double PCALC;   /*  5 sum of the four partial pressures, psia */
  double WA;      /*  6 ammonia, weight percent of the liquid */
  double WC;      /*  7 carbon dioxide, weight percent */
  double WS;      /*  8 hydrogen sulfide, weight percent */
  double WW;      /*  9 water, weight percent */
  double CA;      /* 10 total ammonia, mol/L */
  double CC;      /* 11 total carbon dioxide, mol/L (at least 1e-40 after the speciation) */
  double CS;      /* 12 total hydrogen sulfide, mol/L */
  double FNH3;    /* 13 free ammonia, mol/L */
  double FCO2;    /* 14 free carbon dioxide, mol/L (carries over) */
  double FH2S;    /* 15 free hydrogen sulfide, mol/L */
  double YA;      /* 16 ammonia: liquid mole fraction on entry, vapour mole fraction, then
                        vapour weight percent at return */
  double YC;      /* 17 carbon dioxide, the same three stages */
  double YS;      /* 18 hydrogen sulfide, the same three stages */
  double YW;      /* 19 water, the same three stages */
  double MWA;     /* 20 molar mass of ammonia, 17.03 */
  double MWC;     /* 21 molar mass of carbon dioxide, 44.01 */
  double MWS;     /* 22 molar mass of hydrogen sulfide, 34.08 */
  double MWW;     /* 23 molar mass of water, 18.02 */
  double PHSET;   /* 24 specified pH; -7.0: none, the pH is solved for */
  double PH;      /* 25 pH */
  double QSCALE;  /* 26 charge-balance scale, max(CA, 2 CC + CS) */
  double QRES;    /* 27 charge-balance residual, negative minus positive charge */
  double WORD28;  /* 28 set to 1.0 */
  double WORD29;  /* 29 set to 0.0 */
  double WORD30;  /* 30 set to 14.0 */
  double CHCO3;   /* 31 bicarbonate, mol/L */
  double CCO3;    /* 32 carbonate, mol/L (carries over) */
  double CHS;     /* 33 bisulfide, mol/L */
  double CNH4;    /* 34 ammonium, mol/L */
  double COH;     /* 35 hydroxide, mol/L */
  double CHION;   /* 36 hydrogen ion, mol/L */
  double CSUL;    /* 37 sulfide, mol/L */
  double CCARB;   /* 38 carbamate, mol/L */
  double K1H2S;   /* 39 first dissociation constant of H2S */
  double K1CO2I;  /* 40 first dissociation constant of CO2 at the ionic strength */
  double K1CO2;   /* 41 first dissociation constant of CO2 */
  double K2CO2;   /* 42 second dissociation constant of CO2 */
  double KNH4;    /* 43 ammonium formation constant (NH3 + H+ = NH4+) */
  double KW;      /* 44 ion product of water */
  double KCARB;   /* 45 carbamate formation constant */
  double K2H2S;   /* 46 second dissociation constant of H2S */
  double KACID;   /* 47 dissociation constant of the acid, 1.2622873911925919e-05 */
  double WORD48;  /* 48 set to 1.0 */
  double XION;    /* 49 ionic strength */
  double HNH3;    /* 50 Henry's constant of ammonia, psia L/mol */
  double HCO2;    /* 51 Henry's constant of carbon dioxide, psia L/mol */
  double HH2S;    /* 52 Henry's constant of hydrogen sulfide, psia L/mol */
  double PWSAT;   /* 53 vapour pressure of water, psia */
  double SUMCO2;  /* 54 sum of the CO2-bearing species of the last speciation pass */
  double RHO;     /* 55 solution density, kg/L, 1.0 */
  double WSA;     /* 56 acid, weight percent, 0.0 */
  double WCAU;    /* 57 caustic, weight percent, 0.0 */
  double CSA;     /* 58 acid, mol/L (always 0) */
  double CCAU;    /* 59 caustic, mol/L (always 0) */
  double CACN;    /* 60 anion of the acid, mol/L (always 0) */
  double MWSA;    /* 61 molar mass of the acid, 60.05 */
  double MWCAU;   /* 62 molar mass of the caustic, 56.1 */
  double WORD63;  /* 63 never written */
  double TNM;     /* 64 moles of molecules and ions per litre, for the water fraction */
  double HPREV;   /* 65 hydrogen ion of the previous pH step; 1e10: no previous step */
  double QPREV;   /* 66 charge residual of the previous pH step; starts at 1e24 */
} morv_sweq1_record;

/* MORV_SWEQ2: two integers, zero at load. */
typedef struct morv_sweq2_record {
  morv_int NOWAT; /* 1 1 when the liquid holds no water (its weight percent <= 0), else 0 */
  morv_int MODE;  /* 2 calculation mode, 1 (K-values at given T and P) */
} morv_sweq2_record;

MORV_API extern morv_sweq1_record MORV_SWEQ1;
MORV_API extern morv_sweq2_record MORV_SWEQ2;

#ifdef __cplusplus
} /* extern "C" */

#include <cstddef>
static_assert(sizeof(morv_sweq1_record) == 66 * 8, "MORV_SWEQ1 is 66 reals");
static_assert(sizeof(morv_sweq2_record) == 2 * 8, "MORV_SWEQ2 is two integers");
#define MORV_SWEQ1_WORD_(field, word) \
  static_assert(offsetof(morv_sweq1_record, field) == 8 * ((word) - 1), "MORV_SWEQ1." #field)
MORV_SWEQ1_WORD_(TCEL, 1);
MORV_SWEQ1_WORD_(TKEL, 2);
MORV_SWEQ1_WORD_(TRAN, 3);
MORV_SWEQ1_WORD_(PSIA, 4);
MORV_SWEQ1_WORD_(PCALC, 5);
MORV_SWEQ1_WORD_(WA, 6);
MORV_SWEQ1_WORD_(WC, 7);
MORV_SWEQ1_WORD_(WS, 8);
MORV_SWEQ1_WORD_(WW, 9);
MORV_SWEQ1_WORD_(CA, 10);
MORV_SWEQ1_WORD_(CC, 11);
MORV_SWEQ1_WORD_(CS, 12);
MORV_SWEQ1_WORD_(FNH3, 13);
MORV_SWEQ1_WORD_(FCO2, 14);
MORV_SWEQ1_WORD_(FH2S, 15);
MORV_SWEQ1_WORD_(YA, 16);
MORV_SWEQ1_WORD_(YC, 17);
MORV_SWEQ1_WORD_(YS, 18);
MORV_SWEQ1_WORD_(YW, 19);
MORV_SWEQ1_WORD_(MWA, 20);
MORV_SWEQ1_WORD_(MWC, 21);
MORV_SWEQ1_WORD_(MWS, 22);
MORV_SWEQ1_WORD_(MWW, 23);
MORV_SWEQ1_WORD_(PHSET, 24);
MORV_SWEQ1_WORD_(PH, 25);
MORV_SWEQ1_WORD_(QSCALE, 26);
MORV_SWEQ1_WORD_(QRES, 27);
MORV_SWEQ1_WORD_(WORD28, 28);
MORV_SWEQ1_WORD_(WORD29, 29);
MORV_SWEQ1_WORD_(WORD30, 30);
MORV_SWEQ1_WORD_(CHCO3, 31);
MORV_SWEQ1_WORD_(CCO3, 32);
MORV_SWEQ1_WORD_(CHS, 33);
MORV_SWEQ1_WORD_(CNH4, 34);
MORV_SWEQ1_WORD_(COH, 35);
MORV_SWEQ1_WORD_(CHION, 36);
MORV_SWEQ1_WORD_(CSUL, 37);
MORV_SWEQ1_WORD_(CCARB, 38);
MORV_SWEQ1_WORD_(K1H2S, 39);
MORV_SWEQ1_WORD_(K1CO2I, 40);
MORV_SWEQ1_WORD_(K1CO2, 41);
MORV_SWEQ1_WORD_(K2CO2, 42);
MORV_SWEQ1_WORD_(KNH4, 43);
MORV_SWEQ1_WORD_(KW, 44);
MORV_SWEQ1_WORD_(KCARB, 45);
MORV_SWEQ1_WORD_(K2H2S, 46);
MORV_SWEQ1_WORD_(KACID, 47);
MORV_SWEQ1_WORD_(WORD48, 48);
MORV_SWEQ1_WORD_(XION, 49);
MORV_SWEQ1_WORD_(HNH3, 50);
MORV_SWEQ1_WORD_(HCO2, 51);
MORV_SWEQ1_WORD_(HH2S, 52);
MORV_SWEQ1_WORD_(PWSAT, 53);
MORV_SWEQ1_WORD_(SUMCO2, 54);
MORV_SWEQ1_WORD_(RHO, 55);
MORV_SWEQ1_WORD_(WSA, 56);
MORV_SWEQ1_WORD_(WCAU, 57);
MORV_SWEQ1_WORD_(CSA, 58);
MORV_SWEQ1_WORD_(CCAU, 59);
MORV_SWEQ1_WORD_(CACN, 60);
MORV_SWEQ1_WORD_(MWSA, 61);
MORV_SWEQ1_WORD_(MWCAU, 62);
MORV_SWEQ1_WORD_(WORD63, 63);
MORV_SWEQ1_WORD_(TNM, 64);
MORV_SWEQ1_WORD_(HPREV, 65);
MORV_SWEQ1_WORD_(QPREV, 66);
#undef MORV_SWEQ1_WORD_
static_assert(offsetof(morv_sweq2_record, NOWAT) == 0, "MORV_SWEQ2.NOWAT");
static_assert(offsetof(morv_sweq2_record, MODE) == 8, "MORV_SWEQ2.MODE");
#endif

#endif /* MORVANEL_ROUTINES_SOURWATER_H */
