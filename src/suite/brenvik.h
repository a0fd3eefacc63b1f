#pragma once

#include <cstddef>
#include <cstdint>

#include "suite/pravek.h"

/// The steel member library: the checks of EN 1993-1-1 on one profile. docs/steel-timber.md gives
/// its method. y runs along the flanges, z down along the web; fy, E and G are in N/mm².
///
/// A check gives 1 when the member holds and 0 when it does not. What cannot be checked (a foreign
/// handle, a value that is not finite, a section beyond the method) does not hold, and has an
/// infinite utilisation. The other calls give 1, or 0 for a foreign handle.

using BrvHandle = std::int32_t;

/// Profile codes that need a treatment of their own.
inline constexpr int BRV_Kasten = 41;
inline constexpr int BRV_Rohr = 51;

/// Buckling curves are the letters 'a' to 'd'; this stands for none.
inline constexpr char BRV_KeineLinie = 'a' - 1;

/// Internal forces in the profile's axes, or the resistances to them.
struct BrvKraefte {
    double N = 0.0;   ///< kN, tension positive
    double Vy = 0.0;  ///< kN
    double Vz = 0.0;  ///< kN
    double Mx = 0.0;  ///< torsion, kNm
    double My = 0.0;  ///< kNm; a positive one pulls the bottom
    double Mz = 0.0;  ///< kNm; a positive one pulls the left side
    double reserved[2] = {};
};
static_assert(sizeof(BrvKraefte) == 8 * sizeof(double) && offsetof(BrvKraefte, My) == 4 * 8);

/// cm.
struct BrvAbmessungen {
    double r = 0.0;  ///< root radius
    double reserved1[3] = {};
    double hSteg = 0.0;   ///< web between the flanges; box: whole height; tube: outer radius
    double tSteg = 0.0;   ///< thickness of the web; tube: inner radius
    double alpha = 0.0;   ///< angle of the principal axes, degrees
    double bOben = 0.0;   ///< width of the top flange
    double tOben = 0.0;   ///< its thickness
    double bUnten = 0.0;  ///< width of the bottom flange
    double tUnten = 0.0;  ///< its thickness
    double reserved2[4] = {};
};
static_assert(sizeof(BrvAbmessungen) == 15 * sizeof(double));
static_assert(offsetof(BrvAbmessungen, hSteg) == 4 * 8 && offsetof(BrvAbmessungen, alpha) == 6 * 8);
static_assert(offsetof(BrvAbmessungen, tUnten) == 10 * 8);

/// Powers of cm. Coordinates count from the top left corner of the enclosing rectangle.
struct BrvQuerwerte {
    double A = 0.0;
    double Iy = 0.0;
    double Iz = 0.0;
    double It = 0.0;     ///< torsion constant
    double alpha = 0.0;  ///< angle of the principal axes, radians
    double Iw = 0.0;     ///< warping constant
    double Iyz = 0.0;    ///< integral of y z dA
    double WyMin = 0.0;  ///< elastic modulus at the edge farther from the centroid
    double WyMax = 0.0;  ///< at the nearer one
    double WzMin = 0.0;
    double WzMax = 0.0;
    double ys = 0.0;  ///< centroid
    double zs = 0.0;
    double Wply = 0.0;  ///< plastic modulus; 0 for an angle
    double Wplz = 0.0;
    double Wt = 0.0;   ///< torsion modulus
    double Avy = 0.0;  ///< shear area
    double Avz = 0.0;
    double yLinks = 0.0;  ///< the four edges
    double zUnten = 0.0;
    double yRechts = 0.0;
    double zOben = 0.0;
    double reserved = 0.0;
};
static_assert(sizeof(BrvQuerwerte) == 23 * sizeof(double));
static_assert(offsetof(BrvQuerwerte, WyMin) == 7 * 8 && offsetof(BrvQuerwerte, ys) == 11 * 8);
static_assert(offsetof(BrvQuerwerte, yLinks) == 18 * 8);

/// The stresses at one point of the section, kN/cm².
struct BrvSpannungspunkt {
    double y = 0.0;       ///< cm from the centroid
    double z = 0.0;       ///< cm from the centroid
    double sigma = 0.0;   ///< tension positive
    double tau = 0.0;     ///< magnitude
    double sigmaV = 0.0;  ///< equivalent stress
    double ausnutzung = 0.0;
};

/// Stresses in kN/cm².
struct BrvElastErgebnis {
    static constexpr int MaxPunkte = 451;

    std::int32_t nPunkte = 0;      ///< how many entries of punkte are filled
    std::int32_t iMassgebend = 0;  ///< the one with the largest equivalent stress
    double ausnutzung = 0.0;
    BrvSpannungspunkt punkte[MaxPunkte];
    double sigma = 0.0;    ///< largest magnitude of the normal stress
    double tau = 0.0;      ///< largest shear stress
    double sigmaV = 0.0;   ///< largest equivalent stress
    double sigmaRd = 0.0;  ///< its limit
    double reserved[15] = {};
};
static_assert(sizeof(BrvElastErgebnis) == 21816 && offsetof(BrvElastErgebnis, ausnutzung) == 8);
static_assert(offsetof(BrvElastErgebnis, sigma) == 21664);
static_assert(offsetof(BrvElastErgebnis, sigmaV) == 21680);

struct BrvPlastErgebnis {
    double ausnutzung = 0.0;  ///< all forces divided by it just reach the resistance
    BrvKraefte widerstand;    ///< the resistance to each force on its own
    std::int32_t klasse = 0;  ///< section class, 1 to 4
};
static_assert(offsetof(BrvPlastErgebnis, ausnutzung) == 0);

struct BrvKnickDaten {
    double sKy = 0.0;  ///< buckling length about y, m; 0 when the member is held
    double sKz = 0.0;  ///< likewise about z
    double Cmy = 0.0;  ///< equivalent moment factor of Table B.3; 0 counts as 1
    double Cmz = 0.0;  ///< likewise
};
static_assert(sizeof(BrvKnickDaten) == 4 * sizeof(double));

struct BrvKnickErgebnis {
    double ausnutzung = 0.0;
    char linieY = 0;          ///< the buckling curve used about y
    char linieZ = 0;          ///< likewise about z
    std::int32_t klasse = 0;  ///< section class, 1 to 4
    double lambdaY = 0.0;     ///< relative slenderness
    double lambdaZ = 0.0;
    double chiY = 0.0;  ///< reduction factor
    double chiZ = 0.0;
    double NbRdY = 0.0;  ///< buckling resistance, kN
    double NbRdZ = 0.0;
    double kyy = 0.0;  ///< the interaction factors of Annex B
    double kyz = 0.0;
    double kzy = 0.0;
    double kzz = 0.0;
};
static_assert(sizeof(BrvKnickErgebnis) == 96 && offsetof(BrvKnickErgebnis, ausnutzung) == 0);
static_assert(offsetof(BrvKnickErgebnis, linieY) == 8 && offsetof(BrvKnickErgebnis, linieZ) == 9);

/// What the critical moment depends on besides the profile.
struct BrvKippParameter {
    double L = 0.0;    ///< distance of the fork supports, m; 0 stands for sKz
    double C1 = 0.0;   ///< factor of the moment diagram; 0 counts as 1
    double C2 = 0.0;   ///< factor of the load's height
    double zg = 0.0;   ///< height of the load above the shear centre, cm
    double k = 0.0;    ///< length factor of lateral bending; 0 counts as 1
    double kw = 0.0;   ///< length factor of warping; 0 counts as 1
    double Mcr = 0.0;  ///< a known critical moment, kNm; 0 has it computed
    double reserved = 0.0;
};

struct BrvKippDaten {
    BrvKnickDaten knicken;
    BrvKippParameter kippen;
};
static_assert(sizeof(BrvKippDaten) == 12 * sizeof(double));

struct BrvKippErgebnis {
    double ausnutzung = 0.0;
    double Mcr = 0.0;          ///< critical moment, kNm; infinite when the member cannot tip
    double lambdaLT = 0.0;     ///< relative slenderness
    double chiLT = 0.0;        ///< reduction factor
    double MbRd = 0.0;         ///< resistance, kNm
    char linie = 0;            ///< the curve used
    BrvKnickErgebnis knicken;  ///< the interaction with N and Mz
};
static_assert(sizeof(BrvKippErgebnis) == 144 && offsetof(BrvKippErgebnis, ausnutzung) == 0);
static_assert(offsetof(BrvKippErgebnis, linie) == 40);

/// Starts on the calculated profile of a project. gammaM0 divides the section's resistance, gammaM1
/// the member's; the other arguments change nothing. 0 without a profile or positive factors.
BrvHandle BRV_iStart(PrvProject project, const char* norm, int iNormParam, double gammaM0,
                     double gammaM1, double gammaM2, double reserved, const char* options);

/// The profile code: 2 I-profile, 21 angle, BRV_Kasten or BRV_Rohr; 0 for a foreign handle.
int BRV_iGetProfTypFei(BrvHandle handle);

/// The resistance to each force on its own, at the design strength fyd.
int BRV_iGetPlasticValues(BrvHandle handle, double fyd, BrvKraefte* widerstand);
int BRV_iGetDimensions(BrvHandle handle, BrvAbmessungen* abmessungen);
int BRV_iGetTqsValues(BrvHandle handle, BrvQuerwerte* werte);

/// Sets the first `count` of E and G, which start as 210000 and 81000.
int BRV_iSetAdditionalValues(BrvHandle handle, const double* values, int count);

/// Ask for buckling curves. One that is more favourable than the norm's for the profile, or none,
/// leaves the norm's in force.
int BRV_iSetBLines(BrvHandle handle, int linieY, int linieZ);
int BRV_iSetLTBLines(BrvHandle handle, int linie);

/// Elastic stresses, 6.2.1 (5). iOpt changes nothing.
int BRV_iCalcElastic(BrvHandle handle, double fy, const BrvKraefte* kraefte, int iOpt,
                     BrvElastErgebnis* ergebnis);

/// Plastic resistance of the section, 6.2.3 to 6.2.10.
int BRV_iCalcPlastic(BrvHandle handle, double fy, const BrvKraefte* kraefte,
                     BrvPlastErgebnis* ergebnis);

/// Flexural buckling of a member that cannot twist, 6.3.1 and 6.3.3.
int BRV_iCalcBuckling(BrvHandle handle, double fy, const BrvKraefte* kraefte,
                      const BrvKnickDaten* daten, BrvKnickErgebnis* ergebnis);

/// Lateral-torsional buckling, 6.3.2.2 and 6.3.3.
int BRV_iCalcLTBuckling(BrvHandle handle, double fy, const BrvKraefte* kraefte,
                        const BrvKippDaten* daten, BrvKippErgebnis* ergebnis);

void BRV_ResElasticClear(BrvElastErgebnis* ergebnis);
void BRV_ResBucklingClear(BrvKnickErgebnis* ergebnis);
void BRV_ResLTBucklingClear(BrvKippErgebnis* ergebnis);
void BRV_ResElasticCopy(BrvElastErgebnis* destination, const BrvElastErgebnis* source);
