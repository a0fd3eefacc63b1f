#pragma once

#include "design/quer.h"
#include "gdi/types.h"

/// What the drawings of a C1Quer are told and what they report. Ints are logical units.
namespace tolmar {

/// How a concrete sketch shows its reinforcement. Any other value leaves it out.
namespace bewehrung {
inline constexpr int Linien = 1;
inline constexpr int Punkte = 2;
}  // namespace bewehrung

/// Where and how large C1Quer::PlotQuer draws. The section stands to the left of the line p1-p2.
struct SQuerSkizze {
    POINT p1;               ///< start of the reference line
    POINT p2;               ///< its end
    double length = 0.0;    ///< what the line stands for, m
    double position = 0.0;  ///< of the section's left edge, m from p1
    int offset = 0;         ///< of its base edge, to the right of the line
    double scale = 0.0;     ///< logical units per cm
    int fontHeight = 0;     ///< dimensions take 0.8 of it, the caption 1.2
    int penWidth = 0;       ///< of the reinforcement
    int reinforcement = bewehrung::Linien;
    int row = -1;  ///< the key of the drawing objects
};

/// The system line along which sections are drawn as bands, each over its stretch xa to xe.
struct SBandAnsicht {
    POINT p1;                  ///< start of the system
    POINT p2;                  ///< its end
    double length = 0.0;       ///< of the system, m
    int orientation = 1;       ///< see `lage`; only 1 and 2 have dimensions, only 1 has names
    double scale = 0.0;        ///< logical units per cm of a section's height
    int fontHeight = 0;        ///< dimensions take 0.8 of it, names 1.2
    int dimOffset = 0;         ///< of the dimension line from the system line
    bool dimensioned = false;  ///< write the length of the stretch
    bool named = false;        ///< write the name; only C1Quer::PlotSchnitt does
};

/// The edge of a band that is farthest from the system line.
struct SBandKante {
    POINT start;
    POINT end;
    int rows = 0;  ///< how many rows the name was raised to clear the earlier ones
};

/// The kinds of drawing object that a sketch registers.
namespace querobjekt {
inline constexpr int Profilteil = 4;  ///< column 1 top flange, 2 bottom flange, 3 and 4 the webs
inline constexpr int Mass = 204;      ///< the text of a dimension or a thickness
}  // namespace querobjekt

/// Of two alike, both give b.
constexpr double Larger(double a, double b) {
    return a > b ? a : b;
}

constexpr double SmallerMagnitude(double a, double b) {
    return Larger(a, -a) < Larger(b, -b) ? a : b;
}

}  // namespace tolmar
