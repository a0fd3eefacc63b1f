#pragma once

#include <string>

#include "gdi/types.h"

namespace tolmar {

class C1Beschriftung;

/// The kinds of load figure. A line load is a band of kind 1 to 5, in the directions that
/// C1Plot::CalcLabelCorners lists; ten more gives the arrow of a point load in that direction.
namespace figur {
inline constexpr int Band = 1;
inline constexpr int Laengs = 6;  ///< a line load along the member: two arrows joined by a line
inline constexpr int Temperatur = 9;
inline constexpr int Pfeil = 11;
inline constexpr int Komponenten = 19;  ///< a point load across (q1) and along (q2) the member
inline constexpr int Moment = 21;
inline constexpr int Senkung = 31;
}  // namespace figur

/// What a load figure says, and its looks.
struct SLastWerte {
    double q1 = 0.0;     ///< value at the start; a positive one points at the figure's base
    double q2 = 0.0;     ///< value at the end
    std::string text1;   ///< label of q1
    std::string text2;   ///< label of q2
    int fontHeight = 0;  ///< of the labels, logical units
    int fill = 1;        ///< code of C1Plot::SelectFill; 1 to 3 also select a thin outline
};

/// One load on one member, and how its figure is sized and placed. Ints are logical units.
struct SLastFigur {
    int kind = figur::Band;
    POINT p1;             ///< start of the member
    POINT p2;             ///< end of the member
    double length = 0.0;  ///< of the member, in the unit of a and b
    double a = 0.0;       ///< start or position of the load, from p1
    double b = 0.0;       ///< loaded length
    SLastWerte werte;

    int height = 0;     ///< of a full figure
    double qMax = 0.0;  ///< the value that gets the full height; 0: the larger of q1 and q2
    int side = 1;       ///< -1 puts the figure on the right of the member

    int slot = 0;    ///< its number among the figures, from 1; without one it avoids none
    int offset = 0;  ///< distance of its base from the member
    int band = 0;    ///< height of a row of figures

    /// Moves the figure out, row by row, until it has room. Otherwise it stays at an offset other
    /// than 0 and loses its labels when it meets an earlier figure.
    bool automatic = false;
    C1Beschriftung* labels = nullptr;  ///< the rows taken so far; not owned
};

/// Cuts a line load to its member; a cut end gets the value that the load has there.
void ClipToMember(SLastFigur& last);

}  // namespace tolmar
