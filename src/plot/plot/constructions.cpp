/*
 * Provides the plane geometry the drawing code builds on: angles, lengths, offsets from a line,
 * feet, rotations and scaling. Nothing here reads or changes the plot's state. Screen y grows
 * downward while angles count y upward, and the functions convert between the two. Results return
 * to whole units, so chained calls add up small errors.
 */
#include <cmath>

#include "host/util/numeric.h"
#include "plot/plot/plot.h"
#include "plot/plot/units.h"

namespace tolmar {
namespace {

WorldPoint Widened(POINT point) {
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

}  // namespace

double C1Plot::CalcAngle(POINT p1, POINT p2) {
    return CalcAngleWorld(Widened(p1), Widened(p2));
}

double C1Plot::CalcAngleWorld(WorldPoint p1, WorldPoint p2) {
    // The y difference is reversed for the upward angle: from (0, 0) to (0, -10) gives a quarter
    // turn, not minus one. Equal points give 0.
    return std::atan2(p1.y - p2.y, p2.x - p1.x);
}

double C1Plot::CalcAngleDeg(POINT p1, POINT p2) {
    return PlotDegrees(CalcAngle(p1, p2));
}

double C1Plot::CalcAngleDegWorld(WorldPoint p1, WorldPoint p2) {
    return PlotDegrees(CalcAngleWorld(p1, p2));
}

double C1Plot::CalcLength(POINT p1, POINT p2) {
    return CalcLengthWorld(Widened(p1), Widened(p2));
}

double C1Plot::CalcLengthWorld(WorldPoint p1, WorldPoint p2) {
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    return std::sqrt(dx * dx + dy * dy);
}

POINT C1Plot::CalcPointOnLine(POINT p1, POINT p2, int along, int across) {
    return Beside(p1, CalcAngle(p1, p2), along, across);
}

POINT C1Plot::CalcPointAtAngle(POINT from, double angle, int along, int across) {
    return Beside(from, angle, along, across);
}

int C1Plot::CalcSegmentOnLine(POINT p1, POINT p2, int along, int across, int length, POINT& start,
                              POINT& end) {
    // A negative length leaves start and end untouched.
    if (length < 0) return 0;
    const double angle = CalcAngle(p1, p2);
    start = Beside(p1, angle, along, across);
    end = Beside(p1, angle, static_cast<double>(along) + length, across);
    return 1;
}

POINT C1Plot::CalcFootPoint(POINT p1, POINT p2, POINT point) {
    constexpr double SteepestDegrees = 89.0;
    C1Gerade line;
    line.Set(p1, p2);

    // Angles count y upward and slopes downward. Beside a vertical line the slope is only what the
    // short pi leaves of 0; its sign is kept there, as it decides which way the foot is cut.
    const double tangent = std::tan(CalcAngle(p1, p2) - PlotHalfPi);
    const double slope = line.vertical ? tangent : -tangent;
    // For the line (0, 0) to (10, 10) the normal has slope -1; through (10, 0) its intercept is
    // 10, and the two meet near (5, 5).
    C1Gerade normal = {.slope = slope, .intercept = point.y - point.x * slope};
    // A nearly vertical normal has a slope too large to calculate with, so it is set as a vertical
    // line through the point.
    if (PlotDegrees(std::abs(std::atan(slope))) > SteepestDegrees) normal.Set(point, point);
    return line.Intersect(normal);
}

POINT C1Plot::CalcPointAtFraction(POINT p1, POINT p2, double fraction) {
    return Moved(p1, Delta(p1.x, p2.x) * fraction, Delta(p1.y, p2.y) * fraction);
}

POINT C1Plot::CalcRotatePoint(POINT centre, double angle, POINT point) {
    // The angle is taken from the point to the centre, and the negative length turns that round. A
    // quarter turn takes (10, 0) about (0, 0) to about (0, -10), which is above it on the screen.
    return MovedAlong(centre, CalcAngle(point, centre) + angle, -CalcLength(centre, point));
}

int C1Plot::CalcRotatePoints(POINT centre, double angle, std::span<POINT> points) {
    for (POINT& point : points) point = CalcRotatePoint(centre, angle, point);
    return points.empty() ? 0 : 1;
}

POINT C1Plot::ScalePoint(POINT point, double factor) {
    if (IsEqual(factor, 1.0)) return point;
    return {RoundHalfAway(point.x * factor), RoundHalfAway(point.y * factor)};
}

bool C1Plot::IsNear(POINT p1, POINT p2, int tolerance) {
    // This compares each axis, not the distance: with tolerance 5, points 5 apart both ways are
    // near.
    return std::abs(Delta(p1.x, p2.x)) <= tolerance && std::abs(Delta(p1.y, p2.y)) <= tolerance;
}

double C1Plot::AbsMax(double a, double b) {
    // The result keeps its sign: -7 and 3 give -7. Equal sizes give b.
    return std::abs(a) > std::abs(b) ? a : b;
}

}  // namespace tolmar
