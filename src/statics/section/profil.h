#pragma once

#include <array>
#include <optional>
#include <vector>

#include "statics/section/blatt.h"

/// The plates that a steel profile is made of, in the coordinates of its sketch.
namespace tolmar::section {

/// The families of C1Quer::iProf. The codes from 1 up to the T are all I-profiles.
namespace familie {
inline constexpr int T = 8;
inline constexpr int U = 11;       ///< and the next code
inline constexpr int Winkel = 21;  ///< and the next code
inline constexpr int Z = 31;
inline constexpr int Kasten = 41;
inline constexpr int Rohr = 51;
inline constexpr int Flachstahl = 81;
}  // namespace familie

/// A flange or a web. One without area is not drawn, but keeps its place.
struct Blech {
    Blech(double u, double width, double v, double height);

    bool HasArea() const { return right > left && top > bottom; }
    std::array<Punkt, 4> Corners() const;

    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;
};

/// The rounding between a web and a flange.
struct Ausrundung {
    /// Where it lies, seen from its corner; the kinds of C1Plot::PlotSymbol, clockwise.
    enum Quadrant { LinksUnten = 1, LinksOben, RechtsOben, RechtsUnten };

    Punkt corner;
    Quadrant quadrant = LinksUnten;
};

/// The flanges keep their names when the profile is turned.
struct Profil {
    Blech unten;
    Blech oben;
    Blech steg;
    std::optional<Blech> zweiterSteg;
    std::vector<Ausrundung> ausrundungen;
    bool hasUnten = true;  ///< whether there is such a flange to dimension
    bool hasOben = true;

    Umfang Extent() const;

    /// A quarter turn clockwise, which takes the bottom flange to the left. It ends on the base.
    void Turn();
};

inline bool IsTurned(const C1Quer& quer) {
    return quer.ProfAchse == 2;
}

/// The upright profile; nothing for a tube and for a code without a family.
std::optional<Profil> ProfilOf(const Blatt& blatt);

}  // namespace tolmar::section
