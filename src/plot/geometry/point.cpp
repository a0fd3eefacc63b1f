/*
 * Does the arithmetic and the angle measurements for points and vectors. Operations that return a
 * new value compute the coordinates, and their in-place forms store them through AssignVector,
 * which leaves iTyp alone. Sums and lengths include z, while angles and rotations use x and y
 * only.
 */
#include "plot/geometry/point.h"

#include <cmath>

namespace tolmar {
namespace {

constexpr double FullTurn = 6.28318530718;
constexpr double AlmostFullTurn = 6.28218530718;
// A hair below pi on purpose, so that opposite vectors always count as a right turn.
constexpr double HalfTurn = 3.141592653;

// Keeps rounding noise from deciding an angle: for x = 1 and y = -1e-9 GetAngle gives 0 and not
// almost a full turn. It also turns -0.0 into 0.0.
double DropNoise(double coordinate) {
    return std::abs(coordinate) < 1e-6 ? 0.0 : coordinate;
}

}  // namespace

CGPoint CGPoint::Plus(const CGPoint& p) const {
    return {x + p.x, y + p.y, z + p.z};
}

CGPoint CGPoint::Sum(const CGPoint& p) const {
    return Plus(p).AsVector();
}

CGPoint CGPoint::Minus(const CGPoint& p) const {
    return {x - p.x, y - p.y, z - p.z};
}

CGPoint CGPoint::Diff(const CGPoint& p) const {
    return Minus(p).AsVector();
}

CGPoint CGPoint::Times(double s) const {
    return {x * s, y * s, z * s, CGKindVector};
}

CGPoint CGPoint::Over(double s) const {
    return {x / s, y / s, z / s, CGKindVector};
}

void CGPoint::SetVector(const CGPoint& p) {
    *this = p.AsVector();
}

CGPoint CGPoint::AssignVector(const CGPoint& p) {
    x = p.x;
    y = p.y;
    z = p.z;
    return AsVector();
}

CGPoint CGPoint::MoveBy(const CGPoint& p) {
    return AddVector(p).AsPoint();
}

CGPoint CGPoint::AddVector(const CGPoint& p) {
    // The sum is complete before anything is stored, so p may be this very object.
    return AssignVector(Sum(p));
}

CGPoint CGPoint::MoveBack(const CGPoint& p) {
    return SubVector(p).AsPoint();
}

CGPoint CGPoint::SubVector(const CGPoint& p) {
    return AssignVector(Diff(p));
}

CGPoint CGPoint::ScaleBy(double s) {
    return AssignVector(Times(s));
}

CGPoint CGPoint::DivideBy(double s) {
    return AssignVector(Over(s));
}

void CGPoint::Negate() {
    AssignVector({DropNoise(-x), DropNoise(-y), DropNoise(-z)});
}

double CGPoint::GetLength() const {
    // On an axis the length is exact, without the rounding of squares and root.
    if (y == 0.0 && z == 0.0) return std::abs(x);
    if (x == 0.0 && z == 0.0) return std::abs(y);
    return std::sqrt(x * x + y * y + z * z);
}

double CGPoint::GetDistance(const CGPoint& p) const {
    return Diff(p).GetLength();
}

bool CGPoint::IsNear(const CGPoint& p) const {
    return std::abs(x - p.x) < CGTolerance && std::abs(y - p.y) < CGTolerance &&
           std::abs(z - p.z) < CGTolerance;
}

double CGPoint::GetAngle() const {
    // The null vector gets the angle 0.
    const double angle = std::atan2(DropNoise(y), DropNoise(x));
    return angle < 0.0 ? angle + FullTurn : angle;
}

double CGPoint::GetAngleTo(const CGPoint& b) const {
    const double from = GetAngle();
    double to = b.GetAngle();
    // Keeps the turn counter-clockwise: from 6.0 to 0.5 it is 6.783 - 6.0 = 0.783.
    if (from > to) to += FullTurn;
    const double turn = to - from;
    // From 0.0005 to 0 the turn is 6.28268, above the limit, and comes back as -0.0005.
    return turn >= AlmostFullTurn ? turn - FullTurn : turn;
}

bool CGPoint::IsRightTurn(const CGPoint& b) const {
    double turn = b.GetAngle() - GetAngle();
    if (turn < 0.0) turn += FullTurn;
    if (turn >= FullTurn) turn -= FullTurn;
    // From (1, 0) to (0, 1) the turn is 1.571 and the answer false; the other way round it is
    // 4.712 and true. An undefined angle counts as a right turn.
    return turn > HalfTurn || std::isnan(turn);
}

CGPoint CGPoint::Rotated(double angle) const {
    const double radius = std::sqrt(x * x + y * y);
    const double direction = std::atan2(y, x) + angle;
    return {radius * std::cos(direction), radius * std::sin(direction)};
}

void CGPoint::Rotate(double angle) {
    // Both new coordinates are computed from the old ones before either is overwritten.
    const CGPoint turned = Rotated(angle);
    x = turned.x;
    y = turned.y;
}

}  // namespace tolmar
