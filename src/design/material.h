#pragma once

#include <array>
#include <string>

/// The materials, loads and results of the concrete design classes. Strengths and moduli are in
/// N/mm², strains in per mille with compression negative, and tension is positive in N.
namespace tolmar {

/// Concrete, or the masonry of a reinforced-masonry member.
struct C1Beton {
    std::string Name = "C20/25";
    char Art = 'N';               ///< 'L' or 'l': lightweight concrete
    double fck = 20.0;            ///< characteristic compressive strength
    double fctm = 2.2;            ///< mean tensile strength
    double Trd = 0.28;            ///< basic shear strength
    double epsc_zul = -3.5;       ///< strain limit
    double epsc_1 = -2.0;         ///< strain at the peak stress
    double epsv = 0.0;            ///< prestrain
    double EModul = 29000.0;      ///< modulus of elasticity
    double G = 12500.0;           ///< shear modulus
    double gamma_cg = 1.5;        ///< partial factor, ordinary situation
    double gamma_ca = 1.3;        ///< partial factor, accidental situation
    double alphaT = 1e-5;         ///< thermal expansion, 1/K
    double n = 2.0;               ///< exponent of the parabola
    double SchubZusatz = 1000.0;  ///< goes to the shear design under EN 1992
    /// DIN 1045: the limits of the shear stress tau011a, tau011b, tau012, tau02 and tau03.
    std::array<double, 5> tauGrenzen = {0.35, 0.5, 0.75, 1.8, 3.0};
};

/// Reinforcing steel.
struct C1Betonstahl {
    std::string Name = "BSt 500S";
    double fyk = 500.0;      ///< characteristic yield strength
    double ftk = 550.0;      ///< characteristic tensile strength
    double E = 200000.0;     ///< modulus of elasticity
    double eyd = 2.17;       ///< design yield strain
    double epss_zul = 20.0;  ///< strain limit
    double epsv = 0.0;       ///< prestrain
    int Dukt = 1;            ///< ductility class
    double gamma_sg = 1.15;  ///< partial factor, ordinary situation
    double gamma_sa = 1.0;   ///< partial factor, accidental situation
    double n = 1.0;          ///< exponent of the stress-strain line

    /// The design yield strength.
    double Fyd(bool accidental) const { return fyk / (accidental ? gamma_sa : gamma_sg); }
};

struct C1BiegeParam {
    int iReserve = 0;
    int iOptionDIN1045 = 2;  ///< goes to the bending design under DIN 1045
    int iOption = 20;        ///< goes to the bending design under every norm
    double dReserve = 1.0;
    double dsLaengs = 10.0;  ///< diameter of the main bars, mm; limits the stirrup spacing
};

/// The design situation (`iBemSituation`) with the accidental partial factors.
inline constexpr int Aussergewoehnlich = 2;

/// For masonry, SIA and DIN 1045 three more situations take those factors.
constexpr bool IsAccidentalOrRelated(int iBemSituation) {
    return iBemSituation >= Aussergewoehnlich && iBemSituation <= 5;
}

struct C1BiegeLast {
    double N = 0.0;  ///< kN
    double M = 0.0;  ///< kNm
    int iBemSituation = 1;
    int iAchse = 1;  ///< 2 turns a rectangle and takes the edge distances of axis 2
};

struct C1BiegeErgebnis {
    double d = 0.0;      ///< effective depth, cm
    double As = 0.0;     ///< As1 + As2, cm²
    double As1 = 0.0;    ///< on the side that the moment pulls, cm²
    double As2 = 0.0;    ///< on the other side, cm²
    double wDIN1 = 0.0;  ///< DIN 1045 only, in place of w3
    double w3 = 0.0;     ///< strain of the edge at As1
    double eps_c = 0.0;  ///< strain of the edge that the moment presses
    double wDIN2 = 0.0;  ///< DIN 1045 only, in place of w6
    double eps_s = 0.0;  ///< strain of As1
    double w6 = 0.0;     ///< strain of As2; from the mask calculation the largest steel strain
    double rho = 0.0;    ///< As in percent of the section
    double w8 = 0.0;     ///< inner lever arm, cm
    double w9 = 0.0;     ///< DIN 1045-1 only: x/d
    double kappa = 0.0;  ///< mask calculation only: curvature, 1/m
    int iFlag = 0;
    int iRet = 0;  ///< 0, or why the section is not designed: a DolmstadCode
    std::string Text;
};

struct C1SchubLast {
    double V = 0.0;                  ///< kN
    double VAuflager = 0.0;          ///< at the face of the support, kN, for the struts; 0: none
    std::array<double, 3> Zusatz{};  ///< passed on to the library
    double N = 0.0;                  ///< kN
    double M = 0.0;                  ///< kNm
    double w8 = 0.0;                 ///< of the bending result
    double ZusatzBalken = 0.0;       ///< passed on unless the section is a compression member
    int iBemSituation = 1;
    int iWand = 0;                     ///< 1: a wall
    double As1 = 0.0;                  ///< longitudinal reinforcement on the pulled side, cm²
    double As2 = 0.0;                  ///< on the other side, cm²
    std::array<double, 4> AsZusatz{};  ///< passed on to the library
    int iAchse = 1;                    ///< as in C1BiegeLast
    double thetaVorgabe = 0.0;         ///< wanted strut angle, degrees; 0 leaves it to the design
};

struct C1SchubErgebnis {
    double vrdct = 0.0;        ///< resistance without stirrups, kN
    double vrdmax = 0.0;       ///< resistance of the struts, kN
    double vrdsy = 0.0;        ///< what erf_asw carries, kN
    double erf_asw = 0.0;      ///< required stirrups, cm²/m
    double aswStatisch = 0.0;  ///< the stirrups that the force alone asks for, cm²/m
    double vrdcc = 0.0;        ///< the share of crack friction, kN
    double dsBuegel = 0.0;     ///< DIN 1045: diameter of the minimum stirrups, mm
    double smaxl = 0.0;        ///< largest stirrup spacing, cm
    double cotTheta = 0.0;
    double vers = 0.0;    ///< shift of the tensile force line, cm
    double tau = 0.0;     ///< DIN 1045: the shear stress that the stirrups are designed for
    double tau0 = 0.0;    ///< DIN 1045: the basic shear stress
    double aswMin = 0.0;  ///< minimum stirrups of a beam, cm²/m
    double rhoL = 0.0;    ///< ratio of the longitudinal reinforcement that counts, percent
    double theta = 0.0;   ///< strut angle, degrees
    double z = 0.0;       ///< lever arm, cm
    int iRet = 0;         ///< the library's status, which is not 0 on success: test iCode
    int iCode = 0;        ///< what CalcSchub returned; 0 is success
    int iBereich = 0;     ///< row 1 to 3 of the table of stirrup spacings
    std::string Text;

    void Reset() { *this = {}; }
};

/// Options that go to the shear design of the library.
struct C1SchubAllg {
    int iVerfahren = 1;   ///< not under DIN 1045
    int iOption = 1;      ///< not under DIN 1045
    double alpha = 90.0;  ///< inclination of the stirrups, degrees
    int iOptionEC2 = 1;
    int iReserve = 0;
    int iOptionDIN1045 = 1;
    int iVerfahrenDIN1045 = 0;
};

/// Presets of the shear design, kept for the caller.
struct C1SchubVors {
    int iVorgabe = 0;
    std::array<double, 16> Werte{};
};

struct SMasqueLast {
    double N = 0.0;        ///< kN
    double My = 0.0;       ///< about axis 1, kNm
    double Mz = 0.0;       ///< about axis 2, kNm
    double AsVorh1 = 0.0;  ///< modes 2 and 3: given reinforcement on the side that My pulls, cm²
    double AsVorh2 = 0.0;  ///< on the other side, cm²
    int iBemSituation = 1;
    double dGrenze = 9.0;    ///< upper limit of the reinforcement, percent
    double epsvBeton = 0.0;  ///< prestrains, in place of the materials' own under DIN 1045-1
    double epsvStahl = 0.0;
};

struct SMasqueErgebnis {
    double As = 0.0;        ///< required or given reinforcement, cm²
    double rho = 0.0;       ///< As in percent of the section
    double w5 = 0.0;        ///< resistance over load, at most 99
    double w13 = 0.0;       ///< curvature about axis 1, per mille per m
    double w12 = 0.0;       ///< about axis 2
    double epsRand1 = 0.0;  ///< the largest strain of the outline
    double epsRand2 = 0.0;  ///< the smallest: that of the compressed edge
    double epsStahl = 0.0;  ///< the largest strain of a bar
    double w18 = 0.0;       ///< from that bar to the compression force of the concrete, cm
    int iRet = 0;
    std::string Text;
};

/// The input of the crack checks. Part 1 is the top flange, 2 the bottom flange, 3 the web.
struct C1RissLast {
    bool bLast = false;   ///< check under load
    bool bZwang = false;  ///< check under restraint
    double fcteff = 0.0;  ///< effective tensile strength; 0 takes fctm
    double wk = 0.0;      ///< crack width, mm: 0.4, 0.3, and anything else counts as 0.2
    int ds = 0;           ///< restraint: bar diameter, mm
    int nBuendel = 0;     ///< bars per bundle
    int iZwang3 = 0;      ///< restraint of the part: 0 none, 2 tension, otherwise bending
    int iZwang1 = 0;
    int iZwang2 = 0;
    bool bFrueh3 = false;  ///< the part cracks early
    bool bFrueh1 = false;
    bool bFrueh2 = false;
    double My = 0.0;  ///< kNm
    double Mz = 0.0;  ///< kNm
    double N = 0.0;   ///< kN
    int iBemSituation = 1;
    double AsVorh1 = 0.0;  ///< as in SMasqueLast
    double AsVorh2 = 0.0;
    double fFrueh = 0.0;  ///< share of fctm at early cracking
};

struct C1RissErgebnis {
    double sigma_s = 0.0;  ///< steel stress under load
    int dsGrenz = 0;       ///< admissible bar diameter under load, mm
    double My = 0.0;       ///< the load that was checked
    double Mz = 0.0;
    double N = 0.0;
    double AsZwang3 = 0.0;  ///< minimum reinforcement of the part under restraint, cm²
    double AsZwang1 = 0.0;
    double AsZwang2 = 0.0;
    double wZug3 = 0.0;  ///< height of the part's tension zone, cm
    double wZug1 = 0.0;
    double wZug2 = 0.0;
    double fct = 0.0;  ///< the tensile strength of the last restraint check
};

}  // namespace tolmar
