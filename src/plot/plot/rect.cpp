#include "plot/plot/rect.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "gdi/region.h"
#include "plot/geometry/polygon.h"
#include "plot/plot/units.h"

namespace tolmar {
namespace {

POINT ToGrid(POINT point) {
    return TruncPoint(point.x * C1Rect::Factor, point.y * C1Rect::Factor);
}

}  // namespace

void C1Gerade::Set(POINT from, POINT to) {
    p1 = from;
    p2 = to;
    vertical = from.x == to.x;
    slope = vertical ? VerticalSlope : std::trunc(Delta(from.y, to.y) / Delta(from.x, to.x));
    intercept = vertical ? 0.0 : from.y - from.x * slope;
    x = vertical ? from.x : 0;
}

POINT C1Gerade::Intersect(const C1Gerade& other) const {
    constexpr double Parallel = 0.001;
    const double d = other.slope - slope;
    if (std::abs(d) <= Parallel) return {};
    // A vertical line at x = 0 passes these two tests; its steep slope then gives the answer.
    if (x != 0) return TruncPoint(x, other.slope * x + other.intercept);
    if (other.x != 0) return TruncPoint(other.x, slope * other.x + intercept);
    return TruncPoint((intercept - other.intercept) / d,
                      (other.slope * intercept - other.intercept * slope) / d);
}

C1Rect::C1Rect(POINT p1, POINT p2, POINT p3, POINT p4)
    : m_Corners{ToGrid(p1), ToGrid(p2), ToGrid(p3), ToGrid(p4)}, m_bPlaced(true) {}

C1Rect::C1Rect(const RECT& box)
    : C1Rect({box.left, box.top}, {box.right, box.top}, {box.right, box.bottom},
             {box.left, box.bottom}) {}

void C1Rect::Reset() {
    m_Corners = {};
    m_bPlaced = true;
}

std::array<C1Gerade, 4> C1Rect::Edges() const {
    std::array<C1Gerade, 4> edges;
    if (!m_bPlaced) return edges;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        edges[i].Set(m_Corners[i], m_Corners[(i + 1) % m_Corners.size()]);
    }
    return edges;
}

bool C1Rect::IsEmpty() const {
    return std::any_of(m_Corners.begin(), m_Corners.end(), [this](POINT corner) {
        return std::count(m_Corners.begin(), m_Corners.end(), corner) > 1;
    });
}

bool C1Rect::IsSame(const C1Rect& other) const {
    return std::all_of(m_Corners.begin(), m_Corners.end(), [&other](POINT corner) {
        return std::count(other.m_Corners.begin(), other.m_Corners.end(), corner) > 0;
    });
}

bool C1Rect::Overlaps(const C1Rect& other) const {
    if (IsEmpty() || other.IsEmpty()) return false;
    if (IsSame(other)) return true;
    if (!BoxesIntersect(BoundsOf(m_Corners), BoundsOf(other.m_Corners))) return false;

    CRgn mine;
    CRgn theirs;
    mine.CreatePolygonRgn(m_Corners);
    theirs.CreatePolygonRgn(other.m_Corners);
    return CRgn().IntersectRgn(theirs, mine);
}

bool C1Rect::ContainsPoint(POINT point) const {
    CGPolygon outline;
    for (const POINT corner : m_Corners) outline.m_Points.emplace_back(corner.x, corner.y);
    return outline.Contains(CGPoint(point.x, point.y));
}

bool BoxesIntersect(const RECT& a, const RECT& b) {
    const RECT one = Normalized(a);
    const RECT two = Normalized(b);
    return !IsRectEmpty({std::max(one.left, two.left), std::max(one.top, two.top),
                         std::min(one.right, two.right), std::min(one.bottom, two.bottom)});
}

bool C1RectListe::Add(POINT p1, POINT p2, POINT p3, POINT p4, bool replace) {
    constexpr int Growth = 20;
    const C1Rect rect(p1, p2, p3, p4);
    if (replace) {
        const bool overlaps = !m_Rects.empty() && rect.Overlaps(m_Rects.front());
        m_Rects = {rect};
        return overlaps;
    }
    for (const C1Rect& listed : m_Rects) {
        if (listed.Overlaps(rect)) return true;
    }
    m_Rects.push_back(rect);
    if (Last() >= m_nCapacity) m_nCapacity += Growth;
    return false;
}

int C1RectListe::Reset() {
    m_Rects.clear();
    m_nCapacity = StandardCapacity;
    return 1;
}

}  // namespace tolmar
