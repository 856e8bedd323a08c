/* MORVANEL exported routines: gpswat models. Included by morvanel/morvanel.h. */
#ifndef MORVANEL_ROUTINES_GPSWAT_H
#define MORVANEL_ROUTINES_GPSWAT_H

#include "morvanel/abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* =====================================================================================
 * GPA sour-water model (GPSWAT): water, NH3, CO2, H2S with light hydrocarbons, H2, N2,
 * CO, CS2, COS and two mercaptans; a virial vapour and a reacting electrolyte liquid.
 * Model units: K, atm, cm3/mol, R = 82.05 cm3 atm/(mol K).
 *
 * The model works on a model list (MORV_CHKCMP): entries 1-4 are always water, NH3, CO2
 * and H2S, then the other recognised components in the caller's order. Species numbers:
 *   1 H2O  2 NH3  3 CO2  4 H2S  5 CH4  6 C2H6  7 C3H8  8 i-C4H10  9 n-C4H10
 *  10 i-C5H12  11 n-C5H12  12 H2  13 N2  14 CO  15 CS2  16 COS  17 CH3SH  18 C2H5SH
 * recognised by all three formula words ("H3N", "C4H1" "0-2 " for isobutane, ...).
 * The routines are not reentrant (the record MORV_GPSWAT is shared).
 * ===================================================================================== */

/* MORV_GPSWAT: the model's parameters for the model list of the last call, 10576 bytes.
 * Molecular arrays have 20 slots by model-list entry, ion arrays 10, reaction arrays 10,
 * product arrays 2; the matrices are 20 x 20, element (i, j) at [(i-1) + 20 (j-1)].
 * Slots beyond the model list keep the values of earlier calls (zero at load).
 * Ions: 1 H+, 2 OH-, 3 NH4+, 4 HS-, 5 S=, 6 HCO3-, 7 CO3=, 8 carbamate, 9 Na+.
 * Reactions: Helgeson rows 1-9 (ln K on the molality basis).
 * Products: 1 carbamic acid, 2 urea. */
typedef struct morv_gpswat_record {
  double TC[20];       /*     0 critical temperature, K */
  double PC[20];       /*   160 critical pressure, atm */
  double VC[20];       /*   320 critical volume, cm3/mol */
  double ZC[20];       /*   480 critical compressibility factor */
  double OMEGA[20];    /*   640 acentric factor */
  double RHOREF[20];   /*   800 reference liquid density, g/cm3 */
  double TRHO[20];     /*   960 temperature of the reference density, K */
  double MW[20];       /*  1120 molar mass, g/mol */
  double VIRA[20];     /*  1280 second-virial parameter a, cm3/mol */
  double VIRB[20];     /*  1440 second-virial parameter b, cm3/mol */
  double VIRC[20];     /*  1600 second-virial parameter c: B = a + b (exp(c TC/T) - 1) */
  double EOSNU[20];    /*  1760 equation-of-state parameter nu */
  double VNPSP[20];    /*  1920 molar volume x non-polar solubility parameter */
  double BHS[20];      /*  2080 hard-sphere co-volume, cm3/mol */
  double VSOLP[20];    /*  2240 molar volume x solubility parameter */
  double HENA[20];     /*  2400 Henry's constant A:                                   */
  double HENB[20];     /*  2560 Henry's constant B, K: ln(H/Pw) = (A + B/T)(647.3/T-1)^C */
  double HENC[20];     /*  2720 Henry's constant C                                    */
  double ZCORR[20];    /*  2880 1.1 ZC^2 (ZC - 1 - B(TC)/VC) */
  double RTCPC[20];    /*  3040 82.05 TC/PC, cm3/mol */
  double IONVOL[10];   /*  3200 ion: ionic volume */
  double IONVNP[10];   /*  3280 ion: volume x non-polar solubility parameter */
  double IONVDD[10];   /*  3360 ion: third volume parameter */
  double IONVINF[10];  /*  3440 ion: partial molar volume at infinite dilution, cm3/mol */
  double IONZ[10];     /*  3520 ion: charge number */
  double IONVSP[10];   /*  3600 ion: volume x solubility parameter */
  double DHO[10];      /*  3680 reaction: Helgeson DHO */
  double DSR[10];      /*  3760 reaction: Helgeson DSR */
  double AL[10];       /*  3840 reaction: Helgeson AL */
  double BE[10];       /*  3920 reaction: Helgeson BE */
  double DSE[10];      /*  4000 reaction: Helgeson DSE */
  double NEUNU[2];     /*  4080 product: equation-of-state parameter nu */
  double NEUVNP[2];    /*  4096 product: volume x non-polar solubility parameter */
  double NEUB[2];      /*  4112 product: co-volume b */
  double NEUVSP[2];    /*  4128 product: volume x solubility parameter */
  double KIJB[400];    /*  4144 temperature coefficient of the interaction with water */
  double KIJ[400];     /*  7344 interaction with water: k = KIJ + KIJB (473/T - 1) */
  morv_int NCMAX;      /* 10544 20 (set by MORV_PHIVGPSW and MORV_PHILGPSW) */
  morv_int NIMAX;      /* 10552 10 */
  morv_int NNMAX;      /* 10560 2 */
  morv_int NRMAX;      /* 10568 10 */
} morv_gpswat_record;

MORV_API extern morv_gpswat_record MORV_GPSWAT;

/* MORV_CHKCMP: maps the caller's components onto the model list of the GPA sour-water model.
 *  1 N        in   integer                number of components of the caller's list
 *  2 IDX      in   integer(N)             global component numbers
 *  3 NMOL     out  integer                length of the model list (4 to 20)
 *  4 ISPEC    out  integer(20)            species number of each model-list entry
 *  5 IPOS     out  integer(20)            caller's list position of each entry (1-4: only when found)
 *  6 FORMLA   in   text(3) by component   component formulas, all three words compared
 *  7 NKEY     out  integer                list components recognised as H2O, NH3, CO2 or H2S
 *  8 NREC     out  integer                list components recognised as model species
 *  9 IWAT     out  integer                list position of water, 0 when absent
 * 10 KEYONLY  in   integer(2)             word 1 = 1: model list of the four key species only
 * Components found after the model list has 20 entries are left out of it and out of NREC
 * (the caller treats them as non-model components).
 * Messages: none.
 * Defaults: none.
 * Codes: no calculation code. */
MORV_API void MORV_CHKCMP(const morv_int* N, const morv_int IDX[], morv_int* NMOL, morv_int ISPEC[],
                          morv_int IPOS[], const morv_word FORMLA[], morv_int* NKEY, morv_int* NREC,
                          morv_int* IWAT, const morv_int KEYONLY[]);

/* MORV_GETPARA: copies the built-in parameters of a model list into the destination arrays.
 *  1 NMOL     in   integer                length of the model list (used up to 20 and up to NCMAX)
 *  2 ISPEC    in   integer(NMOL)          species numbers (outside 1-18: an all-zero row)
 *  3 NION     in   integer                ions to copy, 9 (at most 10)
 *  4 NNEU     in   integer                products to copy, 2 (at most 2)
 *  5 NRX      in   integer                reactions to copy, 9 (at most 10)
 *  6-16 TC PC VC ZC OMEGA RHOREF TRHO MW VIRA VIRB VIRC  out real(NMOL) by entry
 * 17 FX25     out  real(NMOL) by entry    fugacity over mole fraction at 25 C, atm
 * 18-24 EOSNU VNPSP BHS VSOLP HENA HENB HENC            out real(NMOL) by entry
 * 25-30 IONVOL IONVNP IONVDD IONVINF IONZ IONVSP        out real(NION) by ion
 * 31-35 DHO DSR AL BE DSE                               out real(NRX) by reaction
 * 36-37 KIJB KIJ                                        out real(NCMAX, NMOL) matrices
 * 38-39 ZCORR RTCPC                                     out real(NMOL) by entry
 * 40-43 NEUNU NEUVNP NEUB NEUVSP                        out real(NNEU) by product
 * 44 NCMAX    in   integer                leading dimension of the two matrices
 * Units and meanings as the fields of MORV_GPSWAT. Of the matrices, rows and columns 1..NMOL
 * are zeroed and then the water row and column set.
 * Messages: none.
 * Defaults: none.
 * Codes: no calculation code. */
MORV_API void MORV_GETPARA(const morv_int* NMOL, const morv_int ISPEC[], const morv_int* NION,
                           const morv_int* NNEU, const morv_int* NRX, double TC[], double PC[],
                           double VC[], double ZC[], double OMEGA[], double RHOREF[], double TRHO[],
                           double MW[], double VIRA[], double VIRB[], double VIRC[], double FX25[],
                           double EOSNU[], double VNPSP[], double BHS[], double VSOLP[], double HENA[],
                           double HENB[], double HENC[], double IONVOL[], double IONVNP[],
                           double IONVDD[], double IONVINF[], double IONZ[], double IONVSP[],
                           double DHO[], double DSR[], double AL[], double BE[], double DSE[],
                           double KIJB[], double KIJ[], double ZCORR[], double RTCPC[], double NEUNU[],
                           double NEUVNP[], double NEUB[], double NEUVSP[], const morv_int* NCMAX);

/* MORV_PHIVGPSW: ln of the vapour fugacity coefficients of the GPA sour-water model.
 *  1 T       in   real                    temperature, K
 *  2 P       in   real                    pressure, atm (at or below 0: the ideal-gas limit)
 *  3 NMOL    in   integer                 length of the model list (20 used at most)
 *  4 ISPEC   in   integer(NMOL)           species numbers of the model list
 *  5 Y       in   real(NMOL) by entry     vapour mole fractions (not a number: 0)
 *  6 LNPHI   out  real(NMOL) by entry     ln phi, phi within [1e-20, 1e20]; after the 20th: 0
 *  7 WORK    i/o  real(626)               work array (phi before the logarithm at 507-526)
 * Virial equation truncated after the third coefficient; the pressure is lowered until the
 * volume root is vapour-like (Z >= 0.27). Work sections: Henry's constants 1-20, B(i,j)
 * 21-420, solubility parameters and liquid volumes 421-486, FX(T) 487-506, scratch 527-626.
 * Refills MORV_GPSWAT. No messages.
 * Messages: none.
 * Defaults: none.
 * Codes: no calculation code. */
MORV_API void MORV_PHIVGPSW(const double* T, const double* P, const morv_int* NMOL,
                            const morv_int ISPEC[], const double Y[], double LNPHI[], double WORK[]);

/* MORV_PHILGPSW: ln of the liquid fugacity coefficients of the GPA sour-water model.
 *  1 T       in   real                    temperature, K
 *  2 P       in   real                    pressure, atm (at or below 0: phi = 1e20)
 *  3 NMOL    in   integer                 length of the model list (1-4: H2O, NH3, CO2, H2S; 20 at most)
 *  4 ISPEC   in   integer(NMOL)           species numbers
 *  5 X       in   real(NMOL) by entry     apparent liquid mole fractions (at or below 0: 1e-9)
 *  6 LNPHI   out  real(NMOL) by entry     ln phi, phi within [1e-20, 1e20]; after the 20th: 0
 *  7 PHVAL   in   real                    the pH when KPHSET = 1, limited to [0, 16]
 *  8 KPHSET  in   integer                 1: pH given, sodium closes the charge balance
 *  9 WORK    i/o  real(730)               work array (the speciation at 527-730)
 * The liquid is a reacting electrolyte: 9 reactions to 9 ions and 2 products with activity
 * coefficients; phi = FX(T) gamma Poynting x_true / (P X). Work sections as MORV_PHIVGPSW's
 * up to 486; Poynting factors 487-506, FX(T) 507-526, Kx 527-536, K'' 537-546, extents
 * 547-556, mass-action quotients 557-566, true mole fractions of the ions 567-576, products
 * 577-578, molecules 579-598, activity coefficients 599-630, speciation scratch 631-730.
 * A list shorter than 4 takes the missing key species at 1e-9. Refills MORV_GPSWAT. No
 * messages.
 * Messages: none.
 * Defaults: none.
 * Codes: no calculation code. */
MORV_API void MORV_PHILGPSW(const double* T, const double* P, const morv_int* NMOL,
                            const morv_int ISPEC[], const double X[], double LNPHI[],
                            const double* PHVAL, const morv_int* KPHSET, double WORK[]);

/* MORV_INFLGPSW: estimates the sour-water liquid in equilibrium with a vapour, and its pressure.
 *  1 T       in   real                    temperature, K
 *  2 P       i/o  real                    pressure, Pa; the estimated pressure when KMODE = 5
 *  3 N       in   integer                 number of components
 *  4 IDX     in   integer(N)              global component numbers
 *  5 ZV      in   real(N) by position     vapour mole fractions
 *  6 XEST    out  real(N) by position     estimated liquid mole fractions, normalised over N
 *  7 ZNORM   out  real(N) by position     vapour mole fractions, model components normalised
 *  8 UNUSED  -    any                     not read
 *  9 KMODE   in   integer                 5: return the estimated pressure in P
 * 10 WORK    -    real(100)               scratch of the temperature step
 * 11 KSTAT   out  integer                 1: estimate made; 0: not applicable, nothing written
 * The formulas are read from the shared store (KVR_PLEX from KVR_IPOFF4 word 1). Not
 * applicable without water, with one component, or with fewer than two of water, NH3,
 * CO2 and H2S. Model components take the estimate, the others keep the caller's values
 * inside the two normalisations. Keeps its own parameter copy (not MORV_GPSWAT).
 * Messages: none of its own.
 * Defaults: none.
 * Codes: no calculation code. */
MORV_API void MORV_INFLGPSW(const double* T, double* P, const morv_int* N, const morv_int IDX[],
                            const double ZV[], double XEST[], double ZNORM[], const void* UNUSED,
                            const morv_int* KMODE, double WORK[], morv_int* KSTAT);

/* MORV_PHIMGPSW: ln of the fugacity coefficients of a phase of the caller's mixture: the GPA
 * sour-water model for the components it knows, the Peng-Robinson equation of state
 * QUVX_ESR03C for the others and outside the model's range. The argument list is the one
 * of QUVX_ESR03C (morvanel/platform.h gives the meaning of the arguments marked "EOS"):
 *  1 T        in   real                   temperature, K
 *  2 P        in   real                   pressure, Pa (the model works in atm: P 0.98684/1e5)
 *  3 X        in   real(N) by position    mole fractions
 *  4 N        in   integer                number of components
 *  5 IDX      in   integer(N)             global component numbers
 *  6 KCALC    in   integer                EOS: 2 and above, its temperature derivatives too
 *  7 MWORK    i/o  real(40 + max(730, 5 N)) 1-20 the model's ln phi by model-list entry,
 *                                         21-40 the model-list mole fractions, from 41 the
 *                                         work array of the model and of QUVX_ESR03C
 *  8 KPHASE   in   integer                2 liquid (MORV_PHILGPSW), otherwise vapour (MORV_PHIVGPSW)
 *  9 KDIAG    in   integer                EOS
 * 10 NDS      in   integer                EOS
 * 11 KSTAT    out  integer                EOS status
 * 12 LNPHI    out  real(N) by position    ln phi
 * 13 DLNPHI   out  real(N) by position    EOS d ln phi/dT, 1/K (of the EOS, for every component)
 * 14 Z        out  real                   EOS compressibility factor
 * 15 KEYONLY  in   integer(2)             word 1 = 1: model list of the key species only
 *                                         (MORV_CHKCMP); word 2: EOS option
 * 16 TC       in   real by component      EOS critical temperature, K
 * 17 PC       in   real by component      EOS critical pressure, Pa
 * 18 OMEGA    in   real by component      EOS acentric factor
 * 19 FORMLA   in   text(3) by component   formulas, recognised by MORV_CHKCMP
 * 20 KIJ      in   real(NC, NC)           EOS binary parameters, constant term
 * 21 CMPID    in   text(2) by component   EOS (not read)
 * 22 KIJT     in   real(NC, NC)           EOS binary parameters, coefficient of T, 1/K
 * 23 KIJI     in   real(NC, NC)           EOS binary parameters, coefficient of 1/T, K
 * 24 VSHIFT   in   real by component      EOS volume translation, m3/kmol
 * 25 DLNPHIP  out  real(N) by position    EOS d ln phi/dP, 1/Pa
 * 26-33 DZDT ZOTHER DGOTHER NROOT AMIX BMIX DAMIX CMIX  out  EOS phase results
 * 34-41 V HDEP SDEP GDEP DVDT DHDEP DSDEP DGDEP  -  neither read nor written (the routine
 *                                         passes scratch of its own in their place)
 * The model is not used without water, for one component, with fewer than two of water,
 * NH3, CO2 and H2S, or for a liquid with water mole fraction x_w <= 0.3: then every ln phi
 * is the equation of state's. Otherwise the model components take the model's ln phi
 * for x_w <= 0.3 and x_w >= 0.5, and e + (x_w - 0.3)(m - e)/0.2 between (e the equation of
 * state's, m the model's value); the other components keep the equation of state's.
 * QUVX_ESR03C is called when the model is not used, when a component is not a model-list
 * entry, or when 0.3 < x_w < 0.5; the EOS outputs (11, 13, 14, 25-33) then describe the
 * equation of state's phase, and they are left untouched when it is not called. Refills
 * MORV_GPSWAT when the model is used. No messages.
 * Messages: none of its own.
 * Defaults: none.
 * Codes: no calculation code. */
MORV_API void MORV_PHIMGPSW(const double* T, const double* P, const double X[], const morv_int* N,
                            const morv_int IDX[], const morv_int* KCALC, double MWORK[],
                            const morv_int* KPHASE, const morv_int* KDIAG, const morv_int* NDS,
                            morv_int* KSTAT, double LNPHI[], double DLNPHI[], double* Z,
                            const morv_int KEYONLY[], const double TC[], const double PC[],
                            const double OMEGA[], const morv_word FORMLA[], const double KIJ[],
                            const morv_word CMPID[], const double KIJT[], const double KIJI[],
                            const double VSHIFT[], double DLNPHIP[], double* DZDT, double* ZOTHER,
                            double* DGOTHER, morv_int* NROOT, double* AMIX, double* BMIX, double* DAMIX,
                            double* CMIX, double* V, double* HDEP, double* SDEP, double* GDEP,
                            double* DVDT, double* DHDEP, double* DSDEP, double* DGDEP);

#ifdef __cplusplus
} /* extern "C" */

#include <cstddef>
static_assert(sizeof(morv_gpswat_record) == 10576, "MORV_GPSWAT is 10576 bytes");
#define MORV_GPSWAT_AT_(field, offset) \
  static_assert(offsetof(morv_gpswat_record, field) == (offset), "MORV_GPSWAT." #field)
MORV_GPSWAT_AT_(TC, 0);
MORV_GPSWAT_AT_(PC, 160);
MORV_GPSWAT_AT_(VC, 320);
MORV_GPSWAT_AT_(ZC, 480);
MORV_GPSWAT_AT_(OMEGA, 640);
MORV_GPSWAT_AT_(RHOREF, 800);
MORV_GPSWAT_AT_(TRHO, 960);
MORV_GPSWAT_AT_(MW, 1120);
MORV_GPSWAT_AT_(VIRA, 1280);
MORV_GPSWAT_AT_(VIRB, 1440);
MORV_GPSWAT_AT_(VIRC, 1600);
MORV_GPSWAT_AT_(EOSNU, 1760);
MORV_GPSWAT_AT_(VNPSP, 1920);
MORV_GPSWAT_AT_(BHS, 2080);
MORV_GPSWAT_AT_(VSOLP, 2240);
MORV_GPSWAT_AT_(HENA, 2400);
MORV_GPSWAT_AT_(HENB, 2560);
MORV_GPSWAT_AT_(HENC, 2720);
MORV_GPSWAT_AT_(ZCORR, 2880);
MORV_GPSWAT_AT_(RTCPC, 3040);
MORV_GPSWAT_AT_(IONVOL, 3200);
MORV_GPSWAT_AT_(IONVNP, 3280);
MORV_GPSWAT_AT_(IONVDD, 3360);
MORV_GPSWAT_AT_(IONVINF, 3440);
MORV_GPSWAT_AT_(IONZ, 3520);
MORV_GPSWAT_AT_(IONVSP, 3600);
MORV_GPSWAT_AT_(DHO, 3680);
MORV_GPSWAT_AT_(DSR, 3760);
MORV_GPSWAT_AT_(AL, 3840);
MORV_GPSWAT_AT_(BE, 3920);
MORV_GPSWAT_AT_(DSE, 4000);
MORV_GPSWAT_AT_(NEUNU, 4080);
MORV_GPSWAT_AT_(NEUVNP, 4096);
MORV_GPSWAT_AT_(NEUB, 4112);
MORV_GPSWAT_AT_(NEUVSP, 4128);
MORV_GPSWAT_AT_(KIJB, 4144);
MORV_GPSWAT_AT_(KIJ, 7344);
MORV_GPSWAT_AT_(NCMAX, 10544);
MORV_GPSWAT_AT_(NIMAX, 10552);
MORV_GPSWAT_AT_(NNMAX, 10560);
MORV_GPSWAT_AT_(NRMAX, 10568);
#undef MORV_GPSWAT_AT_
#endif

#endif /* MORVANEL_ROUTINES_GPSWAT_H */
