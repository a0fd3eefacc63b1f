#pragma once

/// The geometry kit: plane geometry in the caller's units, with a third coordinate carried along.
/// Angles are in radians and count counter-clockwise for a y axis that points up.
namespace tolmar {

/// What a value of the kit is, as kept in its `iTyp`. No operation tests it.
enum CGKind : int {
    CGKindNone = 0,
    CGKindPoint = 1,
    CGKindVector = 2,
    CGKindLine = 4,
    CGKindArc = 5,
    CGKindBaseSeg = 6,
};

/// A point or a vector.
struct CGPoint {
    int iTyp = CGKindPoint;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr CGPoint() = default;
    constexpr CGPoint(double atX, double atY, double atZ = 0.0, CGKind kind = CGKindPoint)
        : iTyp(kind), x(atX), y(atY), z(atZ) {}

    /// Copies of the other kind.
    CGPoint AsPoint() const { return {x, y, z, CGKindPoint}; }
    CGPoint AsVector() const { return {x, y, z, CGKindVector}; }

    CGPoint Plus(const CGPoint& p) const;   ///< this + p as a point
    CGPoint Sum(const CGPoint& p) const;    ///< this + p as a vector
    CGPoint Minus(const CGPoint& p) const;  ///< this - p as a point
    CGPoint Diff(const CGPoint& p) const;   ///< this - p as a vector
    CGPoint Times(double s) const;          ///< this * s as a vector
    CGPoint Over(double s) const;           ///< this / s as a vector

    /// Takes the coordinates of p and becomes a vector.
    void SetVector(const CGPoint& p);

    /// These change the coordinates in place, keep the kind and return a copy.
    CGPoint AssignVector(const CGPoint& p);  ///< = p; the copy is a vector
    CGPoint MoveBy(const CGPoint& p);        ///< += p; the copy is a point
    CGPoint AddVector(const CGPoint& p);     ///< += p; the copy is a vector
    CGPoint MoveBack(const CGPoint& p);      ///< -= p; the copy is a point
    CGPoint SubVector(const CGPoint& p);     ///< -= p; the copy is a vector
    CGPoint ScaleBy(double s);               ///< *= s; the copy is a vector
    CGPoint DivideBy(double s);              ///< /= s; the copy is a vector

    /// Turns every sign; a coordinate below 1e-6 becomes 0.
    void Negate();

    double GetLength() const;
    double GetDistance(const CGPoint& p) const;

    /// Whether every coordinate differs from that of p by less than 1e-4.
    bool IsNear(const CGPoint& p) const;

    /// The direction of (x, y) in [0, 2 pi). A coordinate below 1e-6 counts as 0.
    double GetAngle() const;

    /// The angle from this vector to b. Within 0.001 of a full turn it is a small negative one.
    double GetAngleTo(const CGPoint& b) const;

    /// Whether b lies clockwise from this vector, or opposite to it.
    bool IsRightTurn(const CGPoint& b) const;

    /// Turned about the origin: as a new point with z = 0, or in place with z kept.
    CGPoint Rotated(double angle) const;
    void Rotate(double angle);
};

inline constexpr CGPoint CGNullVector{0.0, 0.0, 0.0, CGKindVector};

/// Coordinates or parameters nearer to each other than this count as the same.
inline constexpr double CGTolerance = 1e-4;

}  // namespace tolmar
