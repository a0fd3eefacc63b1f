#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

/// The geometry of the section shapes, in cm.
namespace dolmstad {

enum Shape {
    Rectangle = 1,
    TBeam = 2,
    LedgeBeam = 3,
    IBeam = 4,
    Trapezoid = 5,
    Hexagon = 6,
    Circle = 7,
    RectangleWithStirrup = 11,
};

/// A shape with its section values; Q[k] is value k.
struct Dimensions {
    Dimensions(int iQuer, const double* werte);
    Dimensions(int iQuer, const std::array<float, 9>& werte);

    int shape = 0;
    std::array<double, 10> Q{};
};

struct Point {
    double y = 0.0;  ///< to the right
    double z = 0.0;  ///< upward
};

struct Interval {
    double from = 0.0;
    double to = 0.0;

    double Length() const { return to - from; }

    void Include(double value) {
        from = std::min(from, value);
        to = std::max(to, value);
    }
};

/// A polygon, anticlockwise.
using Outline = std::vector<Point>;

/// About the origin, with its first corner to the right of it.
Outline RegularPolygon(int corners, double radius);

/// Calls add(y, z, dz) at Gauss points of the outline between two heights. By Green's theorem the
/// sum of F(y, z) dz is the integral of dF/dy over that slice, exactly so up to the fifth degree.
template <class Add>
void IntegrateSlice(const Outline& outline, Interval heights, Add&& add) {
    constexpr struct {
        double position, weight;
    } GaussPoints[] = {
        {0.1127016653792583, 5.0 / 18}, {0.5, 8.0 / 18}, {0.8872983346207417, 5.0 / 18}};

    if (outline.empty() || !(heights.from < heights.to)) return;
    const Point* a = &outline.back();
    for (const Point& b : outline) {
        const double start = std::clamp(a->z, heights.from, heights.to);
        const double rise = std::clamp(b.z, heights.from, heights.to) - start;
        if (rise != 0.0) {
            const double slope = (b.y - a->y) / (b.z - a->z);
            for (const auto& gauss : GaussPoints) {
                const double z = start + gauss.position * rise;
                add(a->y + slope * (z - a->z), z, gauss.weight * rise);
            }
        }
        a = &b;
    }
}

struct Slice {
    double area = 0.0;
    Point centroid;
};

Slice SliceOf(const Outline& outline, Interval heights);

/// A shape with its centroid at the origin.
struct Section {
    /// The section is empty for an unknown shape, a negative dimension or no area.
    explicit Section(const Dimensions& dimensions);

    bool Empty() const { return outline.empty(); }

    /// Whether layers at these distances from the base and the top lie within the section.
    bool Holds(double d1, double d2) const {
        return d1 >= 0.0 && d2 >= 0.0 && d1 < heights.Length() && d2 < heights.Length();
    }

    /// Mirrors it so that the base becomes the top.
    void TurnOver();

    /// From the left to the right edge at that height; at a step, the narrower side.
    Interval SpanAt(double z) const;

    /// The smallest width between two heights.
    double SmallestWidth(Interval between) const;

    Outline outline;
    double area = 0.0;
    Interval widths;   ///< from the left to the right edge
    Interval heights;  ///< from the base to the top
};

}  // namespace dolmstad
