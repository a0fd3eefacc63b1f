/*
 * Finds crossings, distances and offsets for lines given as an origin plus t times a direction.
 * Most questions are reduced to the parameter t, which is then compared with the range of the
 * piece or with CGNoResult, or turned back into a point by GetPoint. Circles are handled by moving
 * the line so that the centre becomes the origin. The methods leave the line itself unchanged and
 * write further results through references.
 */
#include "plot/geometry/line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace tolmar {
namespace {

// The slack is in units of t, so its length grows with the direction: for a vDir 1000 long it is
// 1.
constexpr double PieceStart = -0.001;
constexpr double PieceEnd = 1.001;
constexpr char Left = 0;
constexpr char Right = 1;

bool IsInsidePiece(double t) {
    return PieceStart < t && t < PieceEnd;
}

bool AreTransverse(const CGPoint& a, const CGPoint& b) {
    return std::abs(a.x * b.y - a.y * b.x) > 1e-5;
}

/// The root of a discriminant; one near zero is a tangent's, a negative one has none.
std::optional<double> Root(double discriminant) {
    // Must come before the test for negative values, so that a tangent whose discriminant is
    // rounded to -0.0005 still touches.
    if (std::abs(discriminant) < 0.001) return 0.0;
    if (discriminant < 0.0) return std::nullopt;
    return std::sqrt(discriminant);
}

/// Where a line meets the circle of that radius about the origin; a tangent gives one point twice.
std::optional<std::array<CGPoint, 2>> CircleCrossings(const CGLine& line, double radius) {
    // A vertical line has no slope, so y is solved at its fixed x: radius 5 and x = 3 give y = 4
    // and -4.
    if (line.vDir.x == 0.0) {
        const double x = line.ptOrigin.x;
        const std::optional<double> y = Root(radius * radius - x * x);
        if (!y) return std::nullopt;
        return std::array{CGPoint(x, *y), CGPoint(x, -*y)};
    }
    double m = 0.0;
    double n = 0.0;
    line.GetSlope(m, n);
    const double a = m * m + 1.0;
    // Putting y = m x + n into the circle's equation leaves this as the reduced discriminant. For
    // m = 0, n = 3 and radius 5 the root is 4 and the crossings are (4, 3) and (-4, 3).
    const std::optional<double> root = Root(radius * radius * a - n * n);
    if (!root) return std::nullopt;
    const CGPoint chordMiddle(-m * n / a, n / a);
    const CGPoint halfChord(*root / a, m * *root / a);
    return std::array{chordMiddle.Plus(halfChord), chordMiddle.Minus(halfChord)};
}

}  // namespace

CGPoint CGLine::GetPoint(double t) const {
    return ptOrigin.Plus(vDir.Times(t));
}

double CGLine::GetParam(const CGPoint& p) const {
    if (vDir.IsNear(CGNullVector)) return CGNoResult;
    // Dividing by the larger component avoids a zero divisor on horizontal and vertical lines. A
    // point off the line is not rejected.
    if (std::abs(vDir.y) > std::abs(vDir.x)) return (p.y - ptOrigin.y) / vDir.y;
    return (p.x - ptOrigin.x) / vDir.x;
}

double CGLine::GetCrossParam(const CGLine& b) const {
    const CGPoint toB = b.ptOrigin.Diff(ptOrigin);
    // For the origin (0, 0) with direction (2, 0) and b from (1, -1) with direction (0, 1) this is
    // -1 / -2 = 0.5, the point (1, 0).
    return (toB.y * b.vDir.x - toB.x * b.vDir.y) / (b.vDir.x * vDir.y - b.vDir.y * vDir.x);
}

bool CGLine::Intersect(const CGLine& b, CGPoint& out) const {
    if (!AreTransverse(vDir, b.vDir)) return false;
    out.AssignVector(GetPoint(GetCrossParam(b)));
    return true;
}

bool CGLine::Crosses(const CGLine& b, bool bUnendlich) const {
    // The parameter of parallel lines is not finite and fails the range test, so no separate check
    // is needed for the piece.
    return bUnendlich ? AreTransverse(vDir, b.vDir) : IsInsidePiece(GetCrossParam(b));
}

double CGLine::GetCircleParam(const CGArc& c) const {
    const auto crossings = CircleCrossings({ptOrigin.Minus(c.ptCentre), vDir}, c.dRadius);
    if (!crossings) return CGNoResult;
    const auto& [first, second] = *crossings;
    // On a tie, as when both crossings lie on the piece, the first one is taken.
    const CGPoint& nearer = GetEndDistance(c, first) > GetEndDistance(c, second) ? second : first;
    return GetParam(nearer.Plus(c.ptCentre));
}

bool CGLine::IntersectCircle(const CGArc& c, CGPoint& out) const {
    const double t = GetCircleParam(c);
    const bool crosses = t < CGNoResult;
    if (crosses) out.AssignVector(GetPoint(t));
    return crosses;
}

bool CGLine::CrossesCircle(const CGArc& c, bool bUnendlich) const {
    const double t = GetCircleParam(c);
    return bUnendlich ? t < CGNoResult : IsInsidePiece(t);
}

double CGLine::GetDistance(const CGPoint& p, CGPoint& foot, bool bUnendlich) const {
    CGLine plumb(p, CGNullVector);
    // GetOffset has to run first, as it gives the plumb line the direction that Intersect needs.
    if (!GetOffset(1.0, Left, plumb.vDir) || !Intersect(plumb, foot)) return CGNoResult;
    const double t = GetCrossParam(plumb);
    if (!bUnendlich && (t < PieceStart || t > PieceEnd)) return CGNoResult;
    return foot.GetDistance(plumb.ptOrigin);
}

double CGLine::GetEndDistance(const CGArc& c, const CGPoint& p) const {
    const CGPoint point = p.Plus(c.ptCentre);
    const double t = GetParam(point);
    if (PieceStart <= t && t <= PieceEnd) return 0.0;
    return std::min(point.GetDistance(ptOrigin), point.GetDistance(GetPoint(1.0)));
}

void CGLine::GetSlope(double& m, double& n) const {
    // The zeros also describe the line y = 0, so a caller has to treat vertical lines beforehand,
    // as CircleCrossings does.
    const bool vertical = vDir.x == 0.0;
    m = vertical ? 0.0 : vDir.y / vDir.x;
    n = vertical ? 0.0 : ptOrigin.y - m * ptOrigin.x;
}

bool CGLine::GetOffset(double len, char side, CGPoint& out) const {
    if (vDir.x == 0.0 && vDir.y == 0.0) return false;
    const double toLeft = side == Right ? -len : len;
    const CGPoint along = vDir.Times(toLeft).Over(vDir.GetLength());
    // A quarter turn to the left: direction (2, 0) with length 3 gives (0, 3), and (0, -3) for the
    // right side. The z of out is left alone.
    out.x = -along.y;
    out.y = along.x;
    return true;
}

CGLine CGLine::GetParallel(double dist, int side) const {
    // Stays null if GetOffset fails, so a line without a direction comes back unmoved.
    CGPoint offset = CGNullVector;
    GetOffset(dist, side == Right ? Right : Left, offset);
    return {ptOrigin.Plus(offset), vDir};
}

}  // namespace tolmar
