#pragma once

#include <array>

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

    /// The shear at the faces of the supports where the point load lies between a face and its
    /// check section: its share counts there times beta = av / (2 d), av being the distance from
    /// the face to the near edge of the part that lies in between, and at least d / 2
    /// (EN 1992-1-1 6.2.3 (8) with the German annex). A load that lifts has no strut to take it:
    /// it gets no entry here, and no reduction. Distances are from the support lines, the
    /// effective depth d in m.
    std::array<result::SAuflagernah, 2> NearSupportShear(double face, double check,
                                                         double depth) const;

    /// The wall load of the triangle between the left support and x, kN.
    double TriangleUpTo(double x) const;

    double length = 0.0;   ///< m
    double wall = 0.0;     ///< weight of the wall in the load triangle, kN/m²
    double member = 0.0;   ///< own weight of the member, kN/m
    Streckenlast floor{};  ///< the floor load inside the triangle
    Streckenlast point{};  ///< the spread point load
};

}  // namespace tolmar
