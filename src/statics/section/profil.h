#pragma once

#include <array>
#include <optional>
#include <vector>

#include "statics/section/blatt.h"

/// The plates that a steel profile is made of, in the coordinates of its sketch.
namespace tolmar::section {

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

/// The upright profile; nothing for a tube and for a code without a family.
std::optional<Profil> ProfilOf(const Blatt& blatt);

}  // namespace tolmar::section
