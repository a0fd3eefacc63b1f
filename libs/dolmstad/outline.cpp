/*
 * Turns a shape number and its dimensions into a polygon about its centroid and measures widths
 * and slices of it. OutlineOf lists the corners counterclockwise in coordinates that suit the
 * shape, with y to the right and z upwards; the Section constructor then moves them to the
 * centroid. Unusable dimensions give an empty outline instead of an error, and callers have to ask
 * for that. SpanAt and SmallestWidth work on the moved corners, so their heights count from the
 * centroid.
 */
#include "dolmstad/outline.h"

#include <cmath>

#include "platform/maths.h"
#include "platform/units.h"

namespace dolmstad {
namespace {

using platform::Infinity;

/// The inscribed polygon lacks 0.07 % of the circle's area.
constexpr int CircleCorners = 96;

/// Beyond these dimensions in cm the fourth powers lose their meaning in single precision.
constexpr double LargestDimension = 1e8;
// Less than this, in cm², counts as no section at all.
constexpr double SmallestArea = 1e-8;

/// Q7 shifts the narrower part to the left.
Outline TBeamOutline(const std::array<double, 10>& Q) {
    // The wider part keeps its axis at zero. A top of 60 on a base of 30 with Q7 = 5 puts the base
    // between -20 and 10. With equal widths it is the top that moves.
    const double top = Q[1] / 2, base = Q[3] / 2;
    const double topAxis = top > base ? 0.0 : -Q[7];
    const double baseAxis = top > base ? -Q[7] : 0.0;
    const double z1 = Q[4], z2 = z1 + Q[5], h = z2 + Q[2];
    return {{baseAxis + base, 0},  {baseAxis + base, z1}, {topAxis + top, z2},
            {topAxis + top, h},    {topAxis - top, h},    {topAxis - top, z2},
            {baseAxis - base, z1}, {baseAxis - base, 0}};
}

Outline LedgeBeamOutline(const std::array<double, 10>& Q) {
    // The stem reaches from 0 to Q1 and the ledges stick out on either side; one without width
    // only leaves corners that coincide.
    const double left = -Q[4], right = Q[1] + Q[6];
    return {{right, 0}, {right, Q[7]}, {Q[1], Q[7]}, {Q[1], Q[2]},
            {0, Q[2]},  {0, Q[5]},     {left, Q[5]}, {left, 0}};
}

Outline IBeamOutline(const std::array<double, 10>& Q) {
    const double top = Q[1] / 2, web = Q[4] / 2, base = Q[6] / 2;
    const double z1 = Q[7], z2 = z1 + Q[8], z3 = z2 + Q[5], z4 = z3 + Q[3], h = z4 + Q[2];
    return {{base, 0}, {base, z1}, {web, z2},  {web, z3},  {top, z4},   {top, h},
            {-top, h}, {-top, z4}, {-web, z3}, {-web, z2}, {-base, z1}, {-base, 0}};
}

bool HasValidValues(const Dimensions& dimensions, std::initializer_list<int> used) {
    return std::all_of(used.begin(), used.end(), [&](int k) {
        // NaN fails both comparisons. Zero passes, since a flange or haunch may be absent; a shape
        // left without area is caught by the Section constructor.
        return dimensions.Q[k] >= 0.0 && dimensions.Q[k] <= LargestDimension;
    });
}

Outline OutlineOf(const Dimensions& dimensions) {
    const auto& Q = dimensions.Q;
    const auto valid = [&](std::initializer_list<int> used) {
        return HasValidValues(dimensions, used);
    };
    switch (dimensions.shape) {
        case Rectangle:
        case RectangleWithStirrup:
            if (!valid({1, 2})) return {};
            return {{Q[1], 0}, {Q[1], Q[2]}, {0, Q[2]}, {0, 0}};
        case TBeam:
            // Q7 may be negative, so it is tested by its magnitude.
            if (!valid({1, 2, 3, 4, 5}) || !(std::abs(Q[7]) <= LargestDimension)) return {};
            return TBeamOutline(Q);
        case LedgeBeam: return valid({1, 2, 4, 5, 6, 7}) ? LedgeBeamOutline(Q) : Outline{};
        case IBeam: return valid({1, 2, 3, 4, 5, 6, 7, 8}) ? IBeamOutline(Q) : Outline{};
        case Trapezoid:
            if (!valid({1, 2, 3, 4, 5})) return {};
            // All widths are distances from a common axis: the base runs from -Q3 to Q4, the top
            // from -Q1 to Q2.
            return {{Q[4], 0}, {Q[2], Q[5]}, {-Q[1], Q[5]}, {-Q[3], 0}};
        // Q1 is the corner radius here but the diameter of a circle.
        case Hexagon: return valid({1}) ? RegularPolygon(6, Q[1]) : Outline{};
        case Circle: return valid({1}) ? RegularPolygon(CircleCorners, Q[1] / 2) : Outline{};
        default: return {};
    }
}

/// Where a horizontal line enters and leaves the outline; it must meet no corner.
Interval Crossing(const Outline& outline, double z) {
    Interval span{Infinity, -Infinity};
    // Starting at the last corner includes the closing edge; the outline must not be empty.
    const Point* a = &outline.back();
    for (const Point& b : outline) {
        // Level edges never pass this test, so the division below cannot be by zero.
        if ((a->z < z) != (b.z < z)) {
            span.Include(a->y + (b.y - a->y) * (z - a->z) / (b.z - a->z));
        }
        a = &b;
    }
    return span.from <= span.to ? span : Interval{};
}

}  // namespace

Dimensions::Dimensions(int iQuer, const double* werte) : shape(iQuer) {
    // Reads ten values, the first of which belongs to no dimension; Q1 is werte[1].
    std::copy_n(werte, Q.size(), Q.begin());
}

Dimensions::Dimensions(int iQuer, const std::array<float, 9>& werte) : shape(iQuer) {
    // Here the array starts with Q1, hence the shift by one.
    std::copy(werte.begin(), werte.end(), Q.begin() + 1);
}

Outline RegularPolygon(int corners, double radius) {
    Outline outline;
    for (int i = 0; i < corners; ++i) {
        const double angle = units::FullTurn * i / corners;
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return outline;
}

Slice SliceOf(const Outline& outline, Interval heights) {
    double area = 0.0;
    Point moment;
    IntegrateSlice(outline, heights, [&](double y, double z, double dz) {
        area += y * dz;
        // The strip reaches from y = 0 to the outline, so its own centroid lies at y / 2.
        moment.y += y * y / 2 * dz;
        moment.z += y * z * dz;
    });
    // Also catches NaN, and keeps the division below from a zero area.
    if (!(area > 0.0)) return {};
    return {area, {moment.y / area, moment.z / area}};
}

Section::Section(const Dimensions& dimensions) : outline(OutlineOf(dimensions)) {
    const Slice whole = SliceOf(outline, {-Infinity, Infinity});
    if (whole.area < SmallestArea) {
        outline.clear();
        return;
    }
    area = whole.area;
    for (Point& corner : outline) {
        // Moved before the ranges are widened, so that widths and heights are relative to the
        // centroid too.
        corner = {corner.y - whole.centroid.y, corner.z - whole.centroid.z};
        widths.Include(corner.y);
        heights.Include(corner.z);
    }
}

void Section::TurnOver() {
    for (Point& corner : outline) corner.z = -corner.z;
    // Mirroring alone would make the corners run clockwise.
    std::reverse(outline.begin(), outline.end());
    heights = {-heights.to, -heights.from};
}

Interval Section::SpanAt(double z) const {
    // Crossing must not meet a corner, so the line is tried just below and just above, held inside
    // the section at its edges. At the underside of a flange the narrower result is the web.
    const double step = 1e-9 * heights.Length();
    const Interval below = Crossing(outline, std::max(z - step, heights.from + step));
    const Interval above = Crossing(outline, std::min(z + step, heights.to - step));
    return below.Length() < above.Length() ? below : above;
}

double Section::SmallestWidth(Interval between) const {
    double smallest = std::min(SpanAt(between.from).Length(), SpanAt(between.to).Length());
    // Between corner heights the width changes linearly, so the minimum lies at a corner or at an
    // end of the range.
    for (const Point& corner : outline) {
        if (corner.z > between.from && corner.z < between.to) {
            smallest = std::min(smallest, SpanAt(corner.z).Length());
        }
    }
    return smallest;
}

}  // namespace dolmstad
