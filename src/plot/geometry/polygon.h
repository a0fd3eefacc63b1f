#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "plot/geometry/point.h"

namespace tolmar {

/// A polygon, with or without its first vertex repeated at the end. Asking anything of one without
/// vertices throws std::out_of_range.
class CGPolygon {
public:
    int iTyp = CGKindNone;
    std::vector<CGPoint> m_Points;

    CGPolygon() = default;
    CGPolygon(std::initializer_list<CGPoint> vertices) : m_Points(vertices) {}

    /// Copying takes the coordinates only: a vertex that was there keeps its kind, a new one is a
    /// point.
    CGPolygon(const CGPolygon& other);
    CGPolygon& operator=(const CGPolygon& other);

    /// Twice the area, positive when the vertices run counter-clockwise.
    double GetDoubleArea() const;
    double GetAbsDoubleArea() const;
    bool IsClockwise() const;

    /// The mean of the vertices, with z = 0.
    CGPoint GetCentre() const;

    double GetPerimeter() const;

    /// Whether q lies inside or on the boundary. Leaves the polygon closed and counter-clockwise.
    bool Contains(const CGPoint& q);

private:
    bool IsClosed() const;

    /// The number of vertices without the one that closes the polygon.
    std::size_t CornerCount() const;
};

}  // namespace tolmar
