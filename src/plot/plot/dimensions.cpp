/*
 * Draws dimension lines with end marks and a text. Every variant ends in PlotDimension: the H and
 * V forms first bring both points to one height or one column, and the two Along forms shift p2 so
 * that the line runs parallel or at right angles to a reference. PlotDimension leaves the text's
 * rectangle in m_DimensionRect and returns the start of the line.
 */
#include <cmath>

#include "host/util/numeric.h"
#include "plot/plot/plot.h"
#include "plot/plot/units.h"

namespace tolmar {

using platform::ToInt;

namespace {

/// Centimetres as a rule, millimetres where a length below 1 m has them.
std::string DimensionText(double value) {
    if (value >= 10000.0) return platform::Fixed(value, 1);
    // So 0.25 gets two decimals, 0.125 three and 3.456 two. The tolerance keeps rounding noise in
    // the product from adding a third.
    return platform::Fixed(value, value >= 1.0 || IsNearInteger(100.0 * value, 0.001) ? 2 : 3);
}

POINT PlotDirected(C1Plot& plot, POINT from, POINT to, int which, double value, int height,
                   int offset, const std::string& text) {
    if (which == 1) return plot.PlotDimension(from, to, value, height, offset, text);
    // Swapping the ends puts the offset on the other side and makes the returned point belong to
    // `to`. Other values of `which` draw nothing.
    if (which == 2) return plot.PlotDimension(to, from, value, height, offset, text);
    return {};
}

}  // namespace

POINT C1Plot::PlotDimension(POINT p1, POINT p2, double value, int height, int offset,
                            const std::string& text) {
    // Written as a negation so that a NaN is refused like 0 or a negative value. A given text is
    // drawn whatever the value.
    if (!(value > 0.0) && text.empty()) return {};
    const double angle = CalcAngle(p1, p2);
    const POINT start = MovedAcross(p1, angle, offset);
    const POINT end = MovedAcross(p2, angle, offset);
    SelectThinPen();
    MoveTo(start);
    LineTo(end);

    const double length = CalcLength(start, end);
    const int fullMark = ToInt(0.6 * height);
    const int mark = 2.0 * fullMark < length ? fullMark : Half(length);
    PlotDimensionMark(start, angle, mark);
    PlotDimensionMark(end, angle, mark);

    SelectFont(height, PlotDegrees(angle), false, false);
    TextAlong(start, end, text.empty() ? DimensionText(value) : text, height, Placement::Shift,
              Align::Centre, false, 0, 0);
    // Saved now because a later text can replace m_TextRect.
    m_DimensionRect = m_TextRect;
    PopFont();
    PopPen();
    return start;
}

/// A cross with a dot.
void C1Plot::PlotDimensionMark(POINT at, double angle, int size) {
    MoveTo(at);
    LineTo(MovedAcross(at, angle, -1.0 * size));
    // Runs back through the centre, so one stroke draws the other half. At size 60 the cross is
    // 120 across the line and 60 along it.
    LineTo(MovedAcross(at, angle, size));
    for (const int overshoot : {-Half(size), Half(size)}) {
        MoveTo(at);
        LineTo(MovedAlong(at, angle, overshoot));
    }
    PlotCircle(at, ToInt(0.6 * size), 0, 0, 0);
}

POINT C1Plot::PlotDimensionH(POINT p1, POINT p2, double value, int height, int /*xv*/, int yh,
                             const std::string& text) {
    PlotDimension({p1.x, yh}, {p2.x, yh}, value, height, 0, text);
    // Returned even when PlotDimension draws nothing.
    return {p1.x, yh};
}

POINT C1Plot::PlotDimensionV(POINT p1, POINT p2, double value, int height, int xv, int /*yh*/,
                             const std::string& text) {
    PlotDimension({xv, p1.y}, {xv, p2.y}, value, height, 0, text);
    return {xv, p1.y};
}

POINT C1Plot::PlotDimensionAlong(POINT r1, POINT r2, POINT p1, POINT p2, double value, int height,
                                 int offset, int which, const std::string& text) {
    const double reference = CalcAngle(r1, r2);
    // This is how far p2 lies off the parallel through p1. For a horizontal reference, p1 (0, 0)
    // and p2 (30, -40) it is 40, and p2 moves to (30, 0).
    const double across = CalcLength(p1, p2) * std::sin(CalcAngle(p1, p2) - reference);
    return PlotDirected(*this, p1, MovedAcross(p2, reference, across), which, value, height, offset,
                        text);
}

POINT C1Plot::PlotDimensionAlong2(POINT r1, POINT r2, POINT p1, POINT p2, double value, int height,
                                  int offset, int which, const std::string& text) {
    constexpr double ShorterHalfPi = 1.57075;  // kept: where the foot is cut depends on it
    const double reference = CalcAngle(r1, r2);
    // The sine of the complement is the cosine, so this is the part of p1-p2 along the reference.
    // With the same points it is 30; p2 moves back to about (0, -40), and the line stands across
    // the reference.
    const double along =
        CalcLength(p1, p2) * std::sin(ShorterHalfPi - (CalcAngle(p1, p2) - reference));
    return PlotDirected(*this, p1, MovedAlong(p2, reference, -along), which, value, height, offset,
                        text);
}

}  // namespace tolmar
