#pragma once

#include <span>

#include "gdi/types.h"
#include "statics/system/system.h"

namespace tolmar {

class C1Plot;

/// Where the diagrams of one system are drawn. Positive values lie to the right of the system
/// line, which is below a beam drawn from left to right.
struct SDiagramm {
    C1Plot& plot;
    POINT p1;                 ///< start of the system line, logical units
    POINT p2;                 ///< its end
    double length = 0.0;      ///< of the system, m; without one nothing is drawn
    double fontHeight = 0.0;  ///< logical units
    bool showSign = true;     ///< otherwise the labels show magnitudes

    /// With an orientation the largest value spans 0.45 of the page and each label gets its
    /// ordinate; without one it spans 0.3 of the system line.
    int orientation = lage::Offen;

    double zMax = 0.0;  ///< values that the scale must hold besides the line's own
    double zMin = 0.0;
};

/// Which points of a line show their value.
enum class Marken { Keine = 0, Maxima = 1, Minima = 2, Extrema = 3, Spruenge = 4 };

/// How one line is drawn.
struct SLinienStil {
    int fill = 0;  ///< 0 hollow, 1 filled with the current brush
    Marken labels = Marken::Keine;
};

/// Draws the outline of a diagram, hollow or filled with the current brush.
void DrawArea(C1Plot& plot, std::span<const POINT> outline, bool filled);

}  // namespace tolmar
