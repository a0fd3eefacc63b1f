#include "plot/geometry/polygon.h"

#include <algorithm>
#include <cmath>

namespace tolmar {
namespace {

bool IsBetween(double value, double a, double b) {
    return std::min(a, b) <= value && value <= std::max(a, b);
}

/// Positive when q lies to the left of the line from a to b, 0 on it.
double Side(const CGPoint& a, const CGPoint& b, const CGPoint& q) {
    return (q.y - a.y) * (b.x - a.x) - (q.x - a.x) * (b.y - a.y);
}

bool IsOnEdge(const CGPoint& a, const CGPoint& b, const CGPoint& q) {
    if (a.x == b.x) return q.x == a.x && IsBetween(q.y, a.y, b.y);
    return IsBetween(q.x, a.x, b.x) && Side(a, b, q) == 0.0;
}

/// How the edge crosses the ray from q downward, in halves: 2 when it passes to the right, -2 to
/// the left, and half of that when it only starts or ends on the ray.
int HalfCrossings(const CGPoint& a, const CGPoint& b, const CGPoint& q) {
    if (a.x == b.x || !IsBetween(q.x, a.x, b.x)) return 0;
    const int direction = b.x > a.x ? 1 : -1;
    if (direction * Side(a, b, q) <= 0.0) return 0;
    return q.x == a.x || q.x == b.x ? direction : 2 * direction;
}

}  // namespace

CGPolygon::CGPolygon(const CGPolygon& other) {
    *this = other;
}

CGPolygon& CGPolygon::operator=(const CGPolygon& other) {
    m_Points.resize(other.m_Points.size());
    for (std::size_t i = 0; i < m_Points.size(); ++i) m_Points[i].AssignVector(other.m_Points[i]);
    return *this;
}

double CGPolygon::GetDoubleArea() const {
    const std::size_t corners = CornerCount();
    double sum = 0.0;
    for (std::size_t i = 0; i < corners; ++i) {
        const CGPoint& a = m_Points[i];
        const CGPoint& b = m_Points[(i + 1) % corners];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

double CGPolygon::GetAbsDoubleArea() const {
    return std::abs(GetDoubleArea());
}

bool CGPolygon::IsClockwise() const {
    return GetDoubleArea() < 0.0;
}

CGPoint CGPolygon::GetCentre() const {
    // A single vertex closes itself and leaves no corner, yet it is its own centre.
    const std::size_t corners = std::max<std::size_t>(CornerCount(), 1);
    CGPoint sum;
    for (std::size_t i = 0; i < corners; ++i) sum.MoveBy(m_Points[i]);
    const CGPoint mean = sum.Over(static_cast<double>(corners));
    return {mean.x, mean.y};
}

double CGPolygon::GetPerimeter() const {
    const std::size_t corners = CornerCount();
    double sum = 0.0;
    for (std::size_t i = 0; i < corners; ++i) {
        sum += m_Points[i].GetDistance(m_Points[(i + 1) % corners]);
    }
    return sum;
}

bool CGPolygon::Contains(const CGPoint& q) {
    if (!IsClosed()) m_Points.push_back(m_Points.front());
    if (IsClockwise()) std::reverse(m_Points.begin(), m_Points.end());

    int winding = 0;
    for (std::size_t i = 1; i < m_Points.size(); ++i) {
        if (IsOnEdge(m_Points[i - 1], m_Points[i], q)) return true;
        winding += HalfCrossings(m_Points[i - 1], m_Points[i], q);
    }
    return winding >= 1;
}

bool CGPolygon::IsClosed() const {
    const CGPoint& first = m_Points.at(0);
    return m_Points.back().IsNear(first);
}

std::size_t CGPolygon::CornerCount() const {
    return m_Points.size() - (IsClosed() ? 1 : 0);
}

}  // namespace tolmar
