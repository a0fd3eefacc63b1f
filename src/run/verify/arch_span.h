#pragma once

#include "run/verify/results.h"

namespace tolmar {

/// The height of the load triangle over its base: its sides rise at 60 degrees.
inline constexpr double TriangleHeightRatio = 0.866;

/// A line load of constant intensity between two positions on the span.
struct Streckenlast {
    double Length() const { return bis - von; }

    /// The length of the part that lies between the positions a and b.
    double LengthBetween(double a, double b) const;

    double von = 0.0;   ///< m from the left support
    double bis = 0.0;   ///< m from the left support
    double wert = 0.0;  ///< kN/m, downward
};

/// A simply supported span under the loads of the arch model. Positions are in m from the left
/// support, forces in kN; a moment, kNm, is positive when it pulls the underside.
struct ArchSpan {
    result::Pair Supports() const;
    double Shear(double x) const;
    double Moment(double x) const;

    /// Where the moment has its largest magnitude; mid-span when there is no load.
    double MaxMomentPosition() const;

    /// The least moment anywhere on the span, kNm; 0 where the span is nowhere bent upward.
    double LeastMoment() const;

    /// The greatest moment anywhere on the span, kNm; 0 where the span is nowhere bent downward.
    double GreatestMoment() const;

    /// The shear at that distance from either support, positive like the support force.
    /// The member's own weight is not taken off.
    result::Pair CheckSectionShear(double distance) const;

    /// The wall load of the triangle between the left support and x, kN.
    double TriangleUpTo(double x) const;

    double length = 0.0;   ///< m
    double wall = 0.0;     ///< weight of the wall in the load triangle, kN/m²
    double member = 0.0;   ///< own weight of the member, kN/m
    Streckenlast floor{};  ///< the floor load inside the triangle
    Streckenlast point{};  ///< the spread point load
};

}  // namespace tolmar
