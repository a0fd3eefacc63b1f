#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "gdi/types.h"

namespace tolmar {

class C1Bemessung;
class C1Plot;
class C1RectListe;
struct SBandAnsicht;
struct SBandKante;
struct SQuerSkizze;

/// The family that a design type (`Bemetyp`) belongs to.
enum class Werkstoff { Keiner, Beton, Stahl, Holz, Unbekannt };

constexpr Werkstoff WerkstoffOf(int bemetyp) {
    switch (bemetyp) {
        case 0: return Werkstoff::Keiner;
        case 1:
        case 4:
        case 7:
        case 11:
        case 21: return Werkstoff::Beton;
        case 2:
        case 5:
        case 8:
        case 12:
        case 22: return Werkstoff::Stahl;
        case 3:
        case 6:
        case 9:
        case 13:
        case 23: return Werkstoff::Holz;
        default: return Werkstoff::Unbekannt;
    }
}

/// The shape codes (`iQuer`) and the section values Q1, Q2, ... that each reads, in cm.
namespace form {
inline constexpr int Rechteck = 1;       ///< width, height
inline constexpr int Plattenbalken = 2;  ///< top width and depth, bottom width and depth, haunch
inline constexpr int Konsolbalken = 3;   ///< web width, height; Q4 to Q7 the two ledges at the base
inline constexpr int DoppelT = 4;   ///< Q1 to Q3 top flange, Q4, Q5 web, Q6 to Q8 bottom flange
inline constexpr int Trapez = 5;    ///< top left and right, base left and right, height
inline constexpr int Sechseck = 6;  ///< side
inline constexpr int Kreis = 7;     ///< diameter
inline constexpr int RechteckMitBuegel = 11;  ///< a rectangle that is drawn with a stirrup
inline constexpr int HolzKreis = 2;           ///< timber only: diameter
}  // namespace form

/// The families of steel profiles (`iProf`). The codes from 1 up to the T are all I-profiles.
namespace familie {
inline constexpr int T = 8;
inline constexpr int U = 11;       ///< and the next code
inline constexpr int Winkel = 21;  ///< and the next code
inline constexpr int Z = 31;
inline constexpr int Kasten = 41;
inline constexpr int Rohr = 51;
inline constexpr int Flachstahl = 81;
}  // namespace familie

/// The height of a hexagon over its width.
inline constexpr double Sin60 = 0.866;

/// The fields of a cross-section with their defaults.
struct SQuerDaten {
    struct SBrettschichtholz {
        bool bFirst = false;
        bool bVerH = false;
        bool bGekrümmt = false;
        bool bReserve = false;
        double delta = 0.0;
        double beta = 0.0;
        double hap = 0.0;
        double c = 0.0;  ///< m
        double r = 0.0;  ///< m
        double dReserve = 0.0;
    };

    /// Free for the callers: reset and copied, and read by nothing.
    struct SReserve {
        double Lage[2] = {};
        bool bFlag = false;
        double dVersatz = 0.0;
        int iProfil = 0;
        int iTeile = 0;
        double dTeile[2] = {};
        int iTeileArt = 2;
    };

    int nQuerWerte = 81;        ///< the number of entries of Werte
    std::string Name;           ///< the description or the profile's name
    std::string Gruppe;         ///< steel: the profile's group in the data base
    std::string DBPath;         ///< steel: the profile data base
    double xa = 0.0;            ///< start along the member, m
    double xe = 0.0;            ///< end along the member, m
    double e = 0.0;             ///< shown in the dump only
    double al = 0.0;            ///< inclination, degrees
    int iQuer = 1;              ///< the shape, see `form`
    std::vector<double> Werte;  ///< entry k is section value k; entry 0 is none
    int iBewehrung = 1;         ///< 0 switches some rules of minimum reinforcement off
    bool bStuetze = false;      ///< a compression member
    int iMasque1 = 0;           ///< these four go to the mask calculation unchanged
    int iMasque2 = 0;
    double dMasque1 = 0.0;
    double dMasque2 = 0.0;
    double hz = 0.0;   ///< vertical offset, cm
    double d1y = 0.0;  ///< edge distances of the reinforcement for bending about axis 1, cm
    double d2y = 0.0;
    double d1z = 0.0;  ///< the same for axis 2
    double d2z = 0.0;
    double Aufklauung = 0.0;  ///< timber: depth of the notch, cm
    double A = 0.0;           ///< cm²
    double ABrutto = 0.0;     ///< gross area, cm²
    double Iy = 0.0;          ///< about axis 1, cm⁴
    double Iz = 0.0;          ///< about axis 2, cm⁴
    double Ix = 1.0;          ///< torsion constant, cm⁴
    double Wy = 0.0;          ///< cm³
    double Wz = 0.0;          ///< cm³
    double Wt = 0.0;          ///< torsion modulus, cm³
    double g = 0.0;           ///< self weight, kN/m
    double zsVerbund = 0.0;   ///< centroid of the composite section that this one is part of, cm
    double ysVerbund = 0.0;
    double IVerbund = 0.0;  ///< its moment of inertia, cm⁴
    int iProf = 2;          ///< steel: see `familie`
    int Nachweis = 1;       ///< 1 verifies the given section, 2 or more designs it
    int ProfAchse = 1;      ///< 2: turned by a quarter turn
    int ProfNr = 0;         ///< steel: the profile, from 1; timber: the designed dimension in cm
    int Bemetyp = 0;        ///< the design type, see WerkstoffOf
    int iParam = 1;         ///< sections that differ in it are drawn separately
    int iBemDim = 0;        ///< timber: the dimension that grows; 0 none yet, 1 width, 2 height
    double bStart = 8.0;    ///< timber: where the design starts, cm
    double hStart = 8.0;
    int hProfData = 0;  ///< steel: the XML element of the first profile
    int hStahl = 0;     ///< steel: the loaded profile in the steel library
    int nTeile = 1;     ///< timber: the number of parts
    SBrettschichtholz Brettschichtholz;
    SReserve Reserve;
    C1RectListe* m_pRectListe = nullptr;  ///< keeps the drawn names apart; not owned
};

/// A cross-section: its shape, its place along a member and the properties that a design object
/// has computed for it. A section value beyond the array is std::out_of_range.
class C1Quer : public SQuerDaten {
public:
    C1Quer();
    C1Quer(const C1Quer&) = default;
    C1Quer(C1Quer&&) = default;

    /// Copies, then applies NormProfil.
    C1Quer& operator=(const C1Quer& source);

    /// Folds a steel profile of the family Flachstahl to one width and one height.
    void NormProfil();

    /// Every field but nQuerWerte gets its default, and Werte that many zeros.
    void Reset();

    bool IsTurned() const { return ProfAchse == 2; }

    /// The extents in cm. With ProfAchse 2 both widths are the unturned height, and the reverse.
    double GetBreite() const;
    double GetHoehe() const;
    double GetBreiteMin() const;

    /// The centroid in cm from the side edge and from the top edge; ProfAchse plays no part.
    /// GetEy throws for concrete shapes other than the rectangle and the T-beam.
    double GetEy() const;
    double GetEz() const;

    /// Turns the section by a quarter turn, or throws. The properties are not recomputed.
    void Rotate();

    /// A null stream takes nothing. Both return 1.
    int Dump(std::FILE* stream) const;
    int DumpKurz(std::FILE* stream) const;

    /// The moment of inertia of this section joined with up to two more, in terms of the modulus of
    /// B0. A part without section or design object is left out, as is one whose switch t is off.
    /// I0 to I2 receive the shares, zsVerbund or ysVerbund the common centre of gravity, in which
    /// each area counts times its modular ratio; zsVerbund is measured up from the base of this
    /// section, and a further part stands hz above it.
    double CalcVerbundIy(C1Quer* S1, C1Quer* S2, C1Bemessung& B0, C1Bemessung* B1, C1Bemessung* B2,
                         double& I0, double& I1, double& I2, bool t0, bool t1, bool t2);
    double CalcVerbundIz(C1Quer* S1, C1Quer* S2, C1Bemessung& B0, C1Bemessung* B1, C1Bemessung* B2,
                         double& I0, double& I1, double& I2, bool t0, bool t1, bool t2);

    // Drawings, see statics/section/section.h. They leave the plot's stacks as they find them.

    /// The cross-section with its dimensions, under its name. Returns the room it takes.
    RECT PlotQuer(C1Plot& plot, const SQuerSkizze& skizze) const;

    /// The section seen from the side, as a band over its stretch; a circle as a white disc.
    SBandKante PlotSchnitt(C1Plot& plot, const SBandAnsicht& ansicht) const;

    /// The transition from the end of the section before to the start of this one.
    SBandKante PlotUmriss(C1Plot& plot, const SBandAnsicht& ansicht, const C1Quer& before) const;

    /// Only the dimension of the stretch.
    SBandKante PlotMasse(C1Plot& plot, const SBandAnsicht& ansicht) const;

    /// Pushes exactly one brush, the fill of the section's material.
    void SelectSchraffur(C1Plot& plot) const;
};

/// What the section library gives for a concrete shape; all 0 when it knows no such section.
struct SBemeQuer {
    double A = 0.0;   ///< cm²
    double Iy = 0.0;  ///< cm⁴
    double Wy = 0.0;  ///< of the edge that is further from the centroid, cm³
    double ez = 0.0;  ///< from the top edge to the centroid, cm
};

SBemeQuer CalcBemeQuer(const C1Quer& quer);

}  // namespace tolmar
