#pragma once

#include "plot/geometry/point.h"

namespace tolmar {

/// Stands for a parameter or a distance that does not exist.
inline constexpr double CGNoResult = 1e10;

/// A circle.
struct CGArc {
    int iTyp = CGKindArc;
    CGPoint ptCentre;
    double dRadius = 0.0;
    double a1 = 0.0;  ///< the caller's own; the kit only copies it
    double a2 = 0.0;  ///< the caller's own; the kit only copies it

    CGArc() = default;
    CGArc(const CGPoint& centre, double radius) : ptCentre(centre.AsPoint()), dRadius(radius) {}
};

/// The line ptOrigin + t * vDir. Its piece runs from t = 0 to t = 1, with 0.001 to spare at either
/// end; `bUnendlich` asks about the endless line instead. Points that an operation writes to keep
/// their kind.
struct CGLine {
    int iTyp = CGKindLine;
    CGPoint ptOrigin;
    CGPoint vDir = CGNullVector;

    CGLine() = default;
    CGLine(const CGPoint& origin, const CGPoint& direction)
        : ptOrigin(origin.AsPoint()), vDir(direction.AsVector()) {}

    CGPoint GetPoint(double t) const;

    /// The parameter of a point of the line, read off the longer of the direction's x and y;
    /// CGNoResult without a direction.
    double GetParam(const CGPoint& p) const;

    /// The parameter at which b crosses this line; not finite for parallel lines.
    double GetCrossParam(const CGLine& b) const;

    /// The crossing of the endless lines; false, and `out` as it was, when they are parallel.
    bool Intersect(const CGLine& b, CGPoint& out) const;

    /// Whether the endless line b crosses this one.
    bool Crosses(const CGLine& b, bool bUnendlich) const;

    /// The parameter of the crossing with the circle that lies on the piece or else nearer to it;
    /// CGNoResult when the line misses the circle.
    double GetCircleParam(const CGArc& c) const;
    bool IntersectCircle(const CGArc& c, CGPoint& out) const;
    bool CrossesCircle(const CGArc& c, bool bUnendlich) const;

    /// The distance from p to its foot on the line. CGNoResult without a direction, and for a foot
    /// off the piece, which is written all the same.
    double GetDistance(const CGPoint& p, CGPoint& foot, bool bUnendlich) const;

    /// For a point p of the line, given relative to the centre of c: 0 on the piece, otherwise the
    /// distance to the nearer end.
    double GetEndDistance(const CGArc& c, const CGPoint& p) const;

    /// The line as y = m x + n; both 0 for a vertical one.
    void GetSlope(double& m, double& n) const;

    /// Writes x and y of the normal of that length, to the left or for side 1 to the right; false
    /// without a direction.
    bool GetOffset(double len, char side, CGPoint& out) const;

    /// This line moved by that normal.
    CGLine GetParallel(double dist, int side) const;
};

}  // namespace tolmar
