#pragma once

#include <array>

/// What the routines of the older design method take and give. No job uses them: a caller fills a
/// record of the calculation context, runs the routine and finds the results in the same record.
namespace tolmar::older {

/// The bending design of reinforced masonry by iterating the strains. Strains are magnitudes in per
/// mille; the units of the rest must agree with each other, as m, MN and MN/m² do.
struct SIteration {
    double eps_c0 = 0.0;  ///< masonry strain to start from
    double eps_s0 = 0.0;  ///< steel strain to start from
    double MEd = 0.0;     ///< design moment
    double NEd = 0.0;     ///< design normal force, tension positive
    double fd = 0.0;      ///< design strength of the masonry
    double fyd = 0.0;     ///< design strength of the steel
    double b = 0.0;       ///< section width
    double h = 0.0;       ///< section height
    double d = 0.0;       ///< effective depth
    double d1 = 0.0;      ///< edge distance of the steel

    double xi = 0.0;        ///< depth of the compression zone over d
    bool capped = false;    ///< xi has reached its limit of 0.45
    double alphaR = 0.0;    ///< fullness of the stress block
    double ka = 0.0;        ///< depth of its resultant over that of the zone
    double zeta = 0.0;      ///< lever arm over d
    double D = 0.0;         ///< force in the compression zone
    double MR = 0.0;        ///< internal moment
    double deltaM = 0.0;    ///< the share of the moment that compression steel takes
    double eps_s2 = 0.0;    ///< strain of the compression steel
    double sigma_s1 = 0.0;  ///< stress of the tension steel
    double sigma_s2 = 0.0;  ///< stress of the compression steel
    int steps = 0;          ///< steps taken
};

/// The closed-form bending design with the global safety factor 1.75. It takes the context's moment
/// (kNm) and normalkraft (kN).
struct SClosedForm {
    double b = 0.0;      ///< section width, m
    double h = 0.0;      ///< effective depth, cm
    double d1 = 0.0;     ///< edge distance of the steel, cm
    double betaR = 0.0;  ///< strength of the concrete or masonry, kN/cm²
    double betaS = 0.0;  ///< yield strength of the steel, kN/cm²

    double As1 = 0.0;    ///< cm²
    double As2 = 0.0;    ///< cm²
    double x = 0.0;      ///< depth of the compression zone over h
    double kz = 0.0;     ///< lever arm over h
    double eps_b = 0.0;  ///< per mille; while the steel is at its limit of 5, that limit
    double eps_s = 0.0;  ///< per mille; while the steel is at its limit, the edge strain
};

/// The shear design by zones. Lengths in m, stresses in MN/m², stirrups in cm²/m.
struct SShearZone {
    double Q = 0.0;             ///< shear force, kN
    double b = 0.0;             ///< section width
    double d = 0.0;             ///< section height
    double z = 0.0;             ///< lever arm
    double tau011 = 0.0;        ///< upper end of zone 1
    double tau02 = 0.0;         ///< upper end of zone 2
    double betaS = 0.0;         ///< yield strength of the stirrups
    bool fullCoverage = false;  ///< in zone 2 the stirrups cover all of tau0

    int zone = 0;         ///< 1 to 3; 4 when the section is too low for zone 3
    double tau0 = 0.0;    ///< basic shear stress
    double tau = 0.0;     ///< the stress that the zone asks to cover
    double asTau = 0.0;   ///< stirrups for tau
    double asTau0 = 0.0;  ///< stirrups for tau0
    double asMin = 0.0;   ///< minimum stirrups
    double as = 0.0;      ///< the chosen ones; 0 in zone 4
};

/// The values of STables::mauerwerkArt.
inline constexpr int NormalMortar = 0;
inline constexpr int ThinBedMortar = 1;
inline constexpr int LightweightMortar = 2;

/// The strength classes, and what selects among them besides the context's sMoertel.
struct STables {
    int mauerwerkArt = NormalMortar;
    bool thinBedReduced = false;  ///< thin-bed masonry takes the lower of its two rows
    int modus = 0;                ///< 2 denies class 2 in mortar IIa its raised strength
    double t = 0.0;               ///< wall thickness, as the last arch model left it
    double fk0 = 0.0;             ///< the strength that GetSteinklasse classifies, MN/m²

    std::array<int, 12> steinklassen{};
    std::array<double, 16> mwKlassen{};
    int first = 0;  ///< the range of indices into either table
    int last = 0;
    int steinklasse = 0;  ///< the class of fk0
};

/// Material values, MN/m².
struct SModuli {
    double EBeton = 0.0;      ///< modulus of the concrete
    double sigma0 = 0.0;      ///< basic allowable stress of the masonry
    double EMauerwerk = 0.0;  ///< modulus of the masonry
    double betaR = 0.0;       ///< its strength for the design
};

}  // namespace tolmar::older
