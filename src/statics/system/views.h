#pragma once

#include "gdi/types.h"
#include "platform/numbers.h"

/// What a caller chooses for the drawings of a system.
namespace tolmar {

/// Where a system is drawn and how large its texts and lines are, in logical units.
struct SSystemLinie {
    POINT p1;            ///< start of the system
    POINT p2;            ///< its end
    int fontHeight = 0;  ///< of names; values and dimensions take 0.8 of it
    int penWidth = 0;    ///< of the beam
};

/// The height of values and dimensions beside texts of the full font height.
constexpr int SmallText(double fontHeight) {
    return platform::ToInt(0.8 * fontHeight);
}

/// The height of the names of sections.
constexpr int LargeText(double fontHeight) {
    return platform::ToInt(1.2 * fontHeight);
}

/// What the load diagram shows.
struct SLastbild {
    static constexpr int Nichts = 0;
    static constexpr int Lasten = 1;  ///< and 2: the loads across the beam, with their dimensions
    static constexpr int MitNormalkraft = 3;  ///< all loads but no dimensions; above 3 no loads

    static constexpr int OhneMasse = 0;
    static constexpr int PunktMasse = 1;     ///< of point loads and moments
    static constexpr int StreckenMasse = 2;  ///< of line and temperature loads
    static constexpr int AlleMasse = 3;

    int kind = Lasten;
    int dimensions = OhneMasse;
    bool scaled = false;   ///< figures in proportion to their values, not all of one size
    bool perCase = false;  ///< each load case in rows of its own, with its name
};

/// What the drawing of the cross-sections shows.
struct SQuerschnittsbild {
    static constexpr int Ansicht = 1;   ///< the sections as bands along the system
    static constexpr int Schnitte = 2;  ///< a sketch of each distinct section
    static constexpr int Beides = 3;    ///< both, linked by names

    int mode = Ansicht;

    /// Takes the bands in table order and closes the gaps between them with transitions. Otherwise
    /// the gaps are only dimensioned.
    bool keepOrder = false;
};

}  // namespace tolmar
