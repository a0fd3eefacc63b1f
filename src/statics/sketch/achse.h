#pragma once

#include <algorithm>
#include <cmath>

#include "plot/plot/plot.h"
#include "plot/plot/units.h"
#include "statics/system/system.h"
#include "statics/system/views.h"

namespace tolmar {

/// A line on the page that stands for the whole length of a system.
struct Achse {
    POINT p1;
    POINT p2;
    double length = 0.0;  ///< of the system, m

    /// Without a length no position has a place on the line.
    bool HasLength() const { return length > 0.0; }

    /// The point of a position in m.
    POINT At(double x) const { return C1Plot::CalcPointAtFraction(p1, p2, x / length); }

    /// The point at two logical distances: from p1 toward p2, and to the right of the line.
    POINT Beside(double along, double across) const {
        return C1Plot::CalcPointOnLine(p1, p2, platform::ToInt(along), platform::ToInt(across));
    }

    /// The logical distance from p1 toward p2 at which a point stands beside the line.
    double Along(POINT point) const {
        return Delta(p1.x, point.x) * std::cos(Angle()) - Delta(p1.y, point.y) * std::sin(Angle());
    }

    double Angle() const { return C1Plot::CalcAngle(p1, p2); }
    double LogicalLength() const { return C1Plot::CalcLength(p1, p2); }
};

/// The kinds of drawing object that the sketches of a system register, each with its row key.
enum class Objekt {
    Feld = 1,          ///< span number
    Auflager = 2,      ///< node number
    Last = 3,          ///< the load's Nr
    Gelenk = 6,        ///< hinge, from 0
    FeldMass = 201,    ///< span number
    GelenkMass = 206,  ///< hinge, from 0
};

inline void Register(C1Plot& plot, Objekt kind, int row, const C1Rect& outline) {
    plot.AddZeichenObj(static_cast<int>(kind), row, -1, outline);
}

/// The scale at which a size fills its room; 0 when there is no size.
constexpr double ScaleToFit(double room, double size) {
    return size > 0.0 ? room / size : 0.0;
}

/// The largest scale at which both sizes fit.
constexpr double ScaleToFit(double room1, double size1, double room2, double size2) {
    const double first = ScaleToFit(room1, size1);
    const double second = ScaleToFit(room2, size2);
    return size1 > 0.0 && size2 > 0.0 ? std::min(first, second) : std::max(first, second);
}

}  // namespace tolmar
