#pragma once

/// Where the values of a steel profile stand in C1Quer::Werte. They refer to the upright profile.
namespace tolmar::profilwert {

enum Nummer {
    Flaeche = 1,        ///< cm²
    BreiteOben = 10,    ///< top flange, cm
    BreiteUnten = 11,   ///< bottom flange, cm
    Hoehe = 12,         ///< cm; the outer diameter of a tube
    DickeOben = 13,     ///< top flange, cm
    DickeUnten = 14,    ///< bottom flange, cm
    DickeSteg = 15,     ///< cm; the wall of a tube
    SchwerpunktZ = 17,  ///< centroid from the bottom edge, cm
    SchwerpunktY = 18,  ///< centroid from the left edge, cm
    Torsion = 20,       ///< torsion constant, cm⁴
    Radius = 27,        ///< root radius, cm
    TanAlpha = 29,      ///< slope of the principal axes
    TraegheitY = 30,    ///< cm⁴
    TraegheitZ = 31,    ///< cm⁴
    WyMin = 32,         ///< elastic modulus at the edge farther from the centroid, cm³
    WyMax = 33,         ///< at the nearer one
    WzMin = 34,
    WzMax = 35,
    Npl = 36,   ///< plastic design resistance, kN
    Mply = 37,  ///< kNm
    Mplz = 38,  ///< kNm
    Vplz = 39,  ///< kN
    Vply = 40,  ///< kN
};

}  // namespace tolmar::profilwert
