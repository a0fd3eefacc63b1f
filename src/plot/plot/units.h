#pragma once

#include <cmath>

#include "gdi/types.h"
#include "platform/numbers.h"

/// Arithmetic on logical coordinates. It is done in doubles and cut to ints at the end, so that no
/// coordinate can overflow.
namespace tolmar {

/// Short on purpose: which way a coordinate is cut depends on these digits.
inline constexpr double PlotPi = 3.14159;
inline constexpr double PlotHalfPi = 1.570795;

constexpr double PlotDegrees(double radians) {
    return radians * 180.0 / PlotPi;
}

constexpr double PlotRadians(double degrees) {
    return degrees * PlotPi / 180.0;
}

constexpr POINT TruncPoint(double x, double y) {
    return {platform::ToInt(x), platform::ToInt(y)};
}

/// Half of a length, cut toward zero.
constexpr int Half(double length) {
    return platform::ToInt(length / 2.0);
}

constexpr POINT Moved(POINT point, double dx, double dy) {
    return TruncPoint(point.x + dx, point.y + dy);
}

/// The point at a distance in the direction of the angle.
inline POINT MovedAlong(POINT point, double angle, double distance) {
    return Moved(point, distance * std::cos(angle), -distance * std::sin(angle));
}

/// The point at a distance to the right of that direction.
inline POINT MovedAcross(POINT point, double angle, double distance) {
    return Moved(point, distance * std::sin(angle), distance * std::cos(angle));
}

/// The point `along` in the direction of the angle, then `across` to the right of it; cut after
/// either step.
inline POINT Beside(POINT point, double angle, double along, double across) {
    const double normal = PlotHalfPi - angle;
    return Moved(MovedAlong(point, angle, along), across * std::cos(normal),
                 across * std::sin(normal));
}

/// to - from, whatever their size.
constexpr double Delta(int from, int to) {
    return static_cast<double>(to) - from;
}

constexpr double BoxWidth(const RECT& box) {
    return Delta(box.left, box.right);
}

constexpr double BoxHeight(const RECT& box) {
    return Delta(box.top, box.bottom);
}

constexpr RECT BoxBetween(POINT topLeft, POINT bottomRight) {
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

constexpr RECT SquareAround(POINT centre, double radius) {
    return BoxBetween(Moved(centre, -radius, -radius), Moved(centre, radius, radius));
}

}  // namespace tolmar
