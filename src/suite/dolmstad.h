#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// The concrete section library; docs/concrete.md describes its methods.
///
/// Lengths are in cm, areas in cm², forces in kN, moments in kNm, strengths in N/mm² and strains in
/// per mille. Tension is positive, in N as in the strains. Of a strain limit only the magnitude
/// counts. Fields that say "not read" belong to the format but have no effect.

/// The norm that a record is designed to.
struct DolmstadNorm {
    static constexpr int DIN1045 = 1;
    static constexpr int DIN1045_1 = 3;
    static constexpr int SIA = 4;
    static constexpr int SC = 5;  ///< partial factors as in DIN 1045-1, detailing as in SIA
    static constexpr int EC2 = 6;
};

/// The country code that selects the German annex.
inline constexpr int DolmstadGermany = 1;

/// Only Ok says that the section carries the load.
struct DolmstadCode {
    static constexpr int Ok = 0;
    static constexpr int TooMuchSteel = 3;    ///< the areas are valid, but above the limit
    static constexpr int TryAgain = 4;        ///< asks for a higher start value; not needed here
    static constexpr int BadSection = 7;      ///< shape, dimensions or edge distances
    static constexpr int BadMaterial = 8;     ///< a strength, modulus or limit is not positive
    static constexpr int BadLoad = 9;         ///< a force is not a finite number
    static constexpr int NoEquilibrium = 10;  ///< no steel in these layers carries the load
    static constexpr int StrutFailure = 15;   ///< V exceeds VRd,max
};

// Section values

/// The exact properties of a shape; all 0 when there is no such section. werte[k] is section value
/// k, for k = 1 to 9. ey and ez run from the left and the top edge to the centroid; Wy and Wz are
/// the smaller moduli of their axes, WyOben is that of the top edge. The angle is not read.
void CalcBEMEQUERX(int iQuer, double angle, const double* werte, double& ey, double& ez, double& Iz,
                   double& Iy, double& A, double& Iyz, double& WyOben, double& Wy, double& Wz);

// Bending with normal force

struct SBiegeCalcEin {
    std::int32_t iNorm = 0;
    std::int32_t iLaenderCode = 0;  ///< not read
    float M = 0;                    ///< positive pulls the base
    float N = 0;                    ///< acts at the centroid
    char Art = 0;                   ///< not read
    std::array<char, 3> padding{};
    float fcd = 0;  ///< the peak of the parabola
    float fyk = 0;
    float Es = 0;        ///< DIN 1045 has its own
    float eyd = 0;       ///< not read: it follows from fyk and Es
    float epss_zul = 0;  ///< DIN 1045 has its own
    float epsc_zul = 0;
    std::int32_t iQuer = 0;
    std::array<float, 9> werte{};  ///< section values 1 to 9
    std::int32_t reserved1 = 0;
    std::int32_t iOptionDIN1045 = 0;  ///< not read
    std::int32_t iOption = 0;         ///< not read
    float d1 = 0;                     ///< edge distance of As1
    float d2 = 0;                     ///< edge distance of As2
    /// Partial factor of the steel, taken to four decimals; 0 or less for the 1.15 of EN 1992.
    /// DIN 1045 and SIA have none.
    float gammaS = 0;
};
static_assert(sizeof(SBiegeCalcEin) == 108);
static_assert(offsetof(SBiegeCalcEin, Art) == 16 && offsetof(SBiegeCalcEin, fcd) == 20);
static_assert(offsetof(SBiegeCalcEin, epsc_zul) == 40 && offsetof(SBiegeCalcEin, werte) == 48);
static_assert(offsetof(SBiegeCalcEin, iOption) == 92 && offsetof(SBiegeCalcEin, d1) == 96);
static_assert(offsetof(SBiegeCalcEin, gammaS) == 104);

struct SBiegeCalcAus {
    float As1 = 0;          ///< on the side that the moment pulls
    float As2 = 0;          ///< on the other side
    float epsRand1 = 0;     ///< strain of the edge at As1
    float epsRand2 = 0;     ///< of the edge that the moment presses
    float epsS1 = 0;        ///< of As1
    float epsS2 = 0;        ///< of As2
    float rho = 0;          ///< As1 + As2 in percent of the section
    float z = 0;            ///< from As1 to the compression force of the concrete, or to As2
    float xi = 0;           ///< depth of the compression zone over d
    float d = 0;            ///< effective depth
    std::int32_t iRet = 0;  ///< a DolmstadCode
};
static_assert(sizeof(SBiegeCalcAus) == 44);
static_assert(offsetof(SBiegeCalcAus, epsRand2) == 12 && offsetof(SBiegeCalcAus, d) == 36);

/// The reinforcement of two layers, without any minimum.
void BiegeCalc(const SBiegeCalcEin& ein, SBiegeCalcAus& aus);

// Shear

struct SSchubCalcEin {
    std::int32_t iNorm = 0;
    std::int32_t iLaenderCode = 0;  ///< not read: the German annex always applies
    float V = 0;                    ///< only its magnitude counts
    float zusatz1 = 0;              ///< not read
    float VAuflager = 0;  ///< at the support, which the struts carry too; DIN 1045: not read
    float zusatz3 = 0;    ///< not read
    float N = 0;
    float M = 0;         ///< only its sign counts: positive pulls the base
    float zusatz2 = 0;   ///< not read
    float zBiegung = 0;  ///< not read: the lever arm follows from d and the edge distance
    char Art = 0;        ///< not read
    std::array<char, 3> padding{};
    float Trd = 0;           ///< not read
    float zusatzBalken = 0;  ///< not read
    float fck = 0;
    float fyk = 0;
    float gammaC = 0;
    float gammaS = 0;
    std::array<float, 5> tauGrenzen{};  ///< DIN 1045: tau011a, tau011b, tau012, tau02, tau03
    std::int32_t reserved1 = 0;
    std::int32_t iVerfahren = 0;      ///< not read
    std::int32_t iOptionDIN1045 = 0;  ///< not read
    std::int32_t iWand = 0;           ///< not read: a wall is designed as a beam
    std::int32_t iQuer = 0;
    std::array<float, 9> werte{};  ///< section values 1 to 9
    std::array<std::int32_t, 10> reserved2{};
    float d1 = 0;                     ///< edge distance of As1
    float d2 = 0;                     ///< edge distance of the compressed layer
    float As1 = 0;                    ///< the longitudinal tension steel
    float As2 = 0;                    ///< not read
    std::array<float, 4> asZusatz{};  ///< not read
    std::int32_t iOption = 0;         ///< not read
    std::int32_t iOptionEC2 = 0;      ///< not read
    float alpha = 0;                  ///< not read: the stirrups are vertical
    float thetaVorgabe = 0;           ///< wanted strut angle, degrees; 0: the flattest allowed
    std::int32_t reserved3 = 0;
    float betonZusatz = 0;  ///< not read
};
static_assert(sizeof(SSchubCalcEin) == 240);
static_assert(offsetof(SSchubCalcEin, N) == 24 && offsetof(SSchubCalcEin, Art) == 40);
static_assert(offsetof(SSchubCalcEin, fck) == 52 && offsetof(SSchubCalcEin, tauGrenzen) == 68);
static_assert(offsetof(SSchubCalcEin, iWand) == 100 && offsetof(SSchubCalcEin, werte) == 108);
static_assert(offsetof(SSchubCalcEin, d1) == 184 && offsetof(SSchubCalcEin, iOption) == 216);

struct DolmstadShearStatus {
    static constexpr int NotDesigned = 0;  ///< the code says why
    static constexpr int MinimumStirrups = 1;
    static constexpr int DesignedStirrups = 3;
    static constexpr int StrutFailure = 7;  ///< V exceeds VRd,max at 45 degrees
};

/// Under DIN 1045 the statuses 1 to 3 are the shear ranges of that norm.
struct DolmstadShearStatusDIN1045 {
    static constexpr int StressTooHigh = 4;
    static constexpr int NotDesigned = 5;
};

struct SSchubCalcAus {
    float VRdc = 0;
    float VRdmax = 0;
    float VRdsy = 0;        ///< what asw carries
    float asw = 0;          ///< required stirrups, cm²/m
    float aswStatisch = 0;  ///< the same without the minimum
    std::array<float, 4> reserved1{};
    float smax = 0;  ///< largest stirrup spacing
    float cotTheta = 0;
    float versatz = 0;  ///< shift of the tensile force line
    float aswMin = 0;   ///< cm²/m
    float rhoL = 0;     ///< ratio of As1 that counts, percent
    float VRdcc = 0;    ///< the share of crack friction
    float theta = 0;    ///< strut angle, degrees
    float tau0 = 0;     ///< DIN 1045: basic shear stress
    float tau = 0;      ///< DIN 1045: the stress that the stirrups are designed for
    float reserved2 = 0;
    float aswDIN1045 = 0;  ///< cm²/m
    float reserved3 = 0;
    float aswStatischDIN1045 = 0;  ///< the same, but 0 in shear range 1
    float z = 0;                   ///< lever arm
    std::array<float, 2> reserved4{};
    std::int32_t iStatus = 0;         ///< a DolmstadShearStatus
    std::int32_t iCode = 0;           ///< a DolmstadCode
    std::int32_t iBereich = 0;        ///< row 1 to 3 of the table of stirrup spacings
    std::int32_t iStatusDIN1045 = 0;  ///< in place of iStatus under that norm
};
static_assert(sizeof(SSchubCalcAus) == 116);
static_assert(offsetof(SSchubCalcAus, smax) == 4 * 9 && offsetof(SSchubCalcAus, theta) == 4 * 15);
static_assert(offsetof(SSchubCalcAus, aswDIN1045) == 4 * 19 &&
              offsetof(SSchubCalcAus, z) == 4 * 22);
static_assert(offsetof(SSchubCalcAus, iStatus) == 4 * 25);

void SchubCalc(const SSchubCalcEin& ein, SSchubCalcAus& aus);

// The mask calculation: normal force and moments about both axes

struct SMasqueStahl {
    float fyd = 0;
    float eydDruck = 0;  ///< not read: the steel is the same in compression
    float epss_zul = 0;
    float eyd = 0;
    float epsv = 0;  ///< prestrain
    float n = 1;     ///< not read: there is no hardening

    bool operator==(const SMasqueStahl&) const = default;
};

struct SMasqueEin {
    std::int32_t iNorm = 0;         ///< not read: strengths and loads arrive as design values
    std::int32_t iLaenderCode = 0;  ///< not read
    std::int32_t iModus = 0;        ///< 2 and 3 check the given reinforcement, the others find it
    std::int32_t bLagen = 0;        ///< 1: a layer whose fyd is not 0 has its own steel
    float sicherheit = 0;           ///< the design is for this multiple of the load, at least 1
    float fcd = 0;
    float epsc_1 = 0;  ///< strain at the peak stress
    float epsc_zul = 0;
    float reserved1 = 0;
    float epsvBeton = 0;  ///< prestrain
    float n = 0;          ///< exponent of the parabola
    SMasqueStahl stahl;
    SMasqueStahl lage1;  ///< on the side that My pulls
    SMasqueStahl lage3;  ///< not read: there are no side layers
    SMasqueStahl lage2;  ///< on the other side
    SMasqueStahl lage4;  ///< not read
    float N = 0;
    float My = 0;  ///< positive pulls the base
    float Mz = 0;  ///< positive pulls the left side
    std::int32_t iQuer = 0;
    std::int32_t iBewehrung = 0;  ///< this field and the next four are not read
    std::int32_t iMasque1 = 0;
    std::int32_t iMasque2 = 0;
    float dMasque1 = 0;
    float dMasque2 = 0;
    std::array<float, 9> werte{};      ///< section values 1 to 9
    float d2y = 0;                     ///< edge distance of layer 2
    float d1y = 0;                     ///< of layer 1, and of the ring in a circle or hexagon
    float d1z = 0;                     ///< of the bars on the side that Mz pulls
    float d2z = 0;                     ///< of those on the other side
    float AsVorh1 = 0;                 ///< given reinforcement of layer 1
    float AsVorh2 = 0;                 ///< of layer 2
    float rhoStart = 0;                ///< where the search starts, percent
    float rhoGrenze = 0;               ///< above this percentage the code is TooMuchSteel
    std::int32_t bTeilsicherheit = 0;  ///< not read
    std::array<std::int32_t, 6> reserved2{};

    bool operator==(const SMasqueEin&) const = default;
};
static_assert(sizeof(SMasqueEin) == 296);
static_assert(offsetof(SMasqueEin, fcd) == 20 && offsetof(SMasqueEin, stahl) == 44);
static_assert(offsetof(SMasqueEin, lage3) == 92 && offsetof(SMasqueEin, N) == 164);
static_assert(offsetof(SMasqueEin, werte) == 200 && offsetof(SMasqueEin, d2y) == 236);
static_assert(offsetof(SMasqueEin, rhoStart) == 260 && offsetof(SMasqueEin, reserved2) == 272);

struct SMasqueAus {
    std::int32_t iRet = 0;  ///< a DolmstadCode
    std::int32_t iVersion = 1;
    float reserved1 = 0;
    float As = 0;          ///< all bars together
    float rho = 0;         ///< percent
    float sicherheit = 0;  ///< resistance over load, at most 99
    std::array<float, 6> reserved2{};
    float kappaZ = 0;  ///< curvature about axis 2, per mille per m, with the sign of Mz
    float kappaY = 0;  ///< about axis 1
    float reserved3 = 0;
    float epsRand1 = 0;  ///< the largest strain of the outline
    float epsRand2 = 0;  ///< the smallest
    float epsStahl = 0;  ///< the largest strain of a bar
    float z = 0;         ///< from that bar to the compression force of the concrete
};
static_assert(sizeof(SMasqueAus) == 76);
static_assert(offsetof(SMasqueAus, As) == 4 * 3 && offsetof(SMasqueAus, kappaZ) == 4 * 12);
static_assert(offsetof(SMasqueAus, epsRand1) == 4 * 15);

/// The first two arguments are not read.
void CalcBEMEMASQUE(int trace, int siaFlag, const SMasqueEin& ein, SMasqueAus& aus);

// Crack control. werte[k] is section value k, for k = 1 to 9.

struct DolmstadCrack {
    static constexpr int DiameterFromStress = 1;  ///< the modes of the table
    static constexpr int StressFromDiameter = 2;
    static constexpr int TopFlange = 1;  ///< the parts of a section
    static constexpr int BottomFlange = 2;
    static constexpr int Web = 3;
    static constexpr int Tension = 2;  ///< the kind of restraint that is not bending
};

/// The stress of elastic-plastic steel.
double CalcSTAHL_SPANNUNG(int iNorm, double eps, double fyd, double eyd);

/// The limiting bar diameter in mm of a steel stress, or the reverse. The class is the crack width
/// in tenths of a millimetre: 2, 3 or 4.
void CalcZWANG_TABELLE_LIM_DS(int iNorm, int modus, int klasse, int iLaenderCode, double& ds,
                              double& sigma);

/// The parts as horizontal slices; a flange that the shape does not have is 0.
void CalcQUER_FLAECHEN(int iQuer, const double* werte, double& ASteg, double& AUnten, double& AOben,
                       double& bSteg, double& hSteg, double& hOben, double& hUnten);

/// Area and height of what is in tension of a part just before the section cracks, and the height
/// zs of the whole part's centroid above the base. Only the sign of My counts.
void CalcZUGFLAECHE_I(int iNorm, int iQuer, const double* werte, double My, int teil, int zwang,
                      double& AZug, double& hZug, double& zs);

/// The strain at the height zs in that state, as a share of the strain at which the edge cracks.
double CalcDehnungSchwerAchse(int iNorm, int iQuer, double zs, const double* werte, double My,
                              int teil, int zwang);
