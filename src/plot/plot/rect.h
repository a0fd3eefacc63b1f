#pragma once

#include <array>
#include <vector>

#include "gdi/types.h"

namespace tolmar {

/// The straight line through two points.
struct C1Gerade {
    static constexpr double VerticalSlope = 999999999.9;

    double slope = 0.0;      ///< dy / dx
    double intercept = 0.0;  ///< y at x = 0; 0 for a vertical line
    bool vertical = false;
    int x = 0;                  ///< of a vertical line, else 0
    POINT p1 = {99999, 99999};  ///< the points it was built from
    POINT p2 = {99999, 99999};

    /// The slope is cut to a whole number, on purpose: pictures depend on it.
    void Set(POINT from, POINT to);

    /// Where the lines cross; (0, 0) for parallel ones.
    POINT Intersect(const C1Gerade& other) const;
};

/// The quadrilateral that a text, a label or a figure takes up. It is given in logical units and
/// keeps hundredths of these values, so two of them are compared on a grid of 100.
class C1Rect {
public:
    static constexpr double Factor = 0.01;

    C1Rect() = default;

    /// The corners in the order of the outline.
    C1Rect(POINT p1, POINT p2, POINT p3, POINT p4);

    /// The corners top left, top right, bottom right, bottom left.
    explicit C1Rect(const RECT& box);

    /// Moves all corners to (0, 0).
    void Reset();

    /// In the rectangle's own units.
    const std::array<POINT, 4>& Corners() const { return m_Corners; }

    /// P1-P2, P2-P3, P3-P4 and P4-P1; default lines in a default rectangle.
    std::array<C1Gerade, 4> Edges() const;

    /// Whether any two corners coincide.
    bool IsEmpty() const;

    /// Whether every corner is also a corner of the other.
    bool IsSame(const C1Rect& other) const;

    /// Whether the two share area; an edge is not enough, and an empty one overlaps nothing.
    bool Overlaps(const C1Rect& other) const;
    bool OverlapsRegion(const C1Rect& other) const { return Overlaps(other); }

    /// Whether the point, in the rectangle's own units, lies inside or on the outline.
    bool ContainsPoint(POINT point) const;

private:
    std::array<POINT, 4> m_Corners{};
    bool m_bPlaced = false;  ///< false until it has been given corners
};

/// Whether two boxes share area, whichever way round their sides are given.
bool BoxesIntersect(const RECT& a, const RECT& b);

/// The places that texts have taken.
class C1RectListe {
public:
    static constexpr int StandardCapacity = 501;

    explicit C1RectListe(int capacity = StandardCapacity) : m_nCapacity(capacity) {}

    /// Tells whether the quadrilateral (logical units) overlaps a listed one, and lists it if it
    /// does not. With `replace` it is compared with the first entry only and becomes the whole
    /// list.
    bool Add(POINT p1, POINT p2, POINT p3, POINT p4, bool replace = false);

    /// Empties the list and returns to the standard capacity. Returns 1.
    int Reset();

    const std::vector<C1Rect>& Rects() const { return m_Rects; }

    /// The index of the last entry; -1 when there is none.
    int Last() const { return static_cast<int>(m_Rects.size()) - 1; }

    /// Grows in steps of 20, so it is no limit.
    int Capacity() const { return m_nCapacity; }

private:
    int m_nCapacity = StandardCapacity;
    std::vector<C1Rect> m_Rects;
};

/// The outline of something drawn, with the keys under which its owner finds it again.
struct C1ZeichenObj {
    C1Rect rect;
    int iArt = 0;
    int iRow = 0;
    int iCol = 0;
};

}  // namespace tolmar
