#include "gdi/region.h"

#include <algorithm>
#include <cstddef>
#include <utility>

// The plane is cut into horizontal strips at every corner and every crossing of two edges. Within a
// strip the edges keep their order, so its middle line tells whether any of it is inside.

namespace {

/// Far below anything that whole-number corners enclose, and above the rounding of shared edges.
constexpr double Negligible = 1e-7;

/// An edge that is not horizontal, from its upper end to its lower one.
struct Edge {
    double x = 0.0;
    double top = 0.0;
    double bottom = 0.0;
    double slope = 0.0;  ///< dx / dy
    std::size_t outline = 0;

    double XAt(double y) const { return x + slope * (y - top); }
};

std::vector<Edge> EdgesOf(const std::vector<std::vector<POINT>>& outlines) {
    std::vector<Edge> edges;
    for (std::size_t outline = 0; outline < outlines.size(); ++outline) {
        const std::vector<POINT>& corners = outlines[outline];
        for (std::size_t i = 0; i < corners.size(); ++i) {
            POINT upper = corners[i];
            POINT lower = corners[(i + 1) % corners.size()];
            if (upper.y == lower.y) continue;
            if (upper.y > lower.y) std::swap(upper, lower);
            const double x = upper.x;
            const double top = upper.y;
            const double bottom = lower.y;
            edges.push_back({x, top, bottom, (lower.x - x) / (bottom - top), outline});
        }
    }
    return edges;
}

std::vector<double> StripLimits(const std::vector<Edge>& edges) {
    std::vector<double> limits;
    for (const Edge& a : edges) {
        limits.insert(limits.end(), {a.top, a.bottom});
        for (const Edge& b : edges) {
            if (a.slope <= b.slope) continue;
            const double y = a.top + (b.XAt(a.top) - a.x) / (a.slope - b.slope);
            if (y > std::max(a.top, b.top) && y < std::min(a.bottom, b.bottom)) limits.push_back(y);
        }
    }
    std::sort(limits.begin(), limits.end());
    return limits;
}

bool HasStretchInsideAll(const std::vector<Edge>& edges, std::size_t outlines, double y) {
    std::vector<std::pair<double, std::size_t>> crossings;
    for (const Edge& edge : edges) {
        if (edge.top < y && y < edge.bottom) crossings.emplace_back(edge.XAt(y), edge.outline);
    }
    std::sort(crossings.begin(), crossings.end());

    std::vector<bool> inside(outlines);
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        inside[crossings[i].second].flip();
        const bool insideAll = std::find(inside.begin(), inside.end(), false) == inside.end();
        if (insideAll && crossings[i + 1].first - crossings[i].first > Negligible) return true;
    }
    return false;
}

}  // namespace

void CRgn::CreatePolygonRgn(std::span<const POINT> corners) {
    m_outlines = {{corners.begin(), corners.end()}};
}

void CRgn::CreateRectRgn(const RECT& box) {
    CreatePolygonRgn(CornersOf(box));
}

bool CRgn::IntersectRgn(const CRgn& a, const CRgn& b) {
    std::vector<std::vector<POINT>> outlines;
    if (!a.m_outlines.empty() && !b.m_outlines.empty()) {
        outlines = a.m_outlines;
        outlines.insert(outlines.end(), b.m_outlines.begin(), b.m_outlines.end());
    }
    m_outlines = std::move(outlines);
    return !IsEmpty();
}

bool CRgn::IsEmpty() const {
    const std::vector<Edge> edges = EdgesOf(m_outlines);
    const std::vector<double> limits = StripLimits(edges);
    for (std::size_t i = 0; i + 1 < limits.size(); ++i) {
        if (limits[i + 1] - limits[i] <= Negligible) continue;
        const double middle = (limits[i] + limits[i + 1]) / 2.0;
        if (HasStretchInsideAll(edges, m_outlines.size(), middle)) return false;
    }
    return true;
}
