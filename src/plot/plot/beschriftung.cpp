#include "plot/plot/beschriftung.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "plot/plot/last_figur.h"
#include "plot/plot/plot.h"
#include "plot/plot/units.h"

namespace tolmar {

using platform::ToInt;

namespace {

/// One end of a figure: the point on the member, and how far the figure reaches there.
struct End {
    POINT at;
    double height = 0.0;
};

/// The base corner and the top corner at one end.
using Post = std::pair<POINT, POINT>;

/// A horizontal figure on a flat member would grow without bounds.
int HorizontalReach(double height, double sin) {
    constexpr double Limit = 1.3;
    const int reach = ToInt(height / sin);
    if (std::abs(static_cast<double>(reach)) <= Limit * std::abs(height)) return reach;
    return ToInt(reach > 0 ? Limit * std::abs(height) : -Limit * height);
}

Post PostAt(End end, POINT p1, POINT p2, int kind, double side, double gap, double startHeight) {
    const double angle = C1Plot::CalcAngle(p1, p2);
    const double sin = std::sin(angle);
    const double cos = std::cos(angle);
    const double base = side * gap;
    const double top = side * (end.height + gap);
    const POINT at = end.at;

    switch (kind) {
        case 1:
        case 9:
        case 11:
        case 21:
        case 31: return {MovedAcross(at, angle, -base), MovedAcross(at, angle, -top)};
        case 2:
        case 12:
        case 19:
            if (p1.x == p2.x && p1.y != p2.y) break;
            return {Moved(at, 0, -base / cos), Moved(at, 0, -top / cos)};
        case 3:
        case 13: {
            if (p1.y == p2.y) break;
            const POINT foot = Moved(at, -base / sin, 0);
            return {foot, Moved(foot, -1.0 * HorizontalReach(end.height, sin), 0)};
        }
        case 4:
        case 14: {
            const POINT foot = TruncPoint(at.x, std::min(p1.y, p2.y) - std::trunc(cos * base));
            return {foot, Moved(foot, 0, -end.height)};
        }
        case 5:
        case 15: {
            const POINT foot = TruncPoint(std::min(p1.x, p2.x) - std::trunc(sin * base), at.y);
            return {foot, Moved(foot, -end.height, 0)};
        }
        case figur::Laengs: {
            const POINT foot = MovedAcross(at, angle, -base);
            // A positive load points at the end of a beam, but at the start of a column.
            const double reach = p1.x == p2.x && p1.y != p2.y ? 2.0 : -2.0;
            return {foot, MovedAlong(foot, angle, reach * startHeight)};
        }
        default: break;
    }
    return {p1, p1};
}

C1Rect LabelOutline(POINT from, POINT to, int kind, int side, int distance, int height) {
    C1Plot::SLabelCorners q =
        C1Plot::CalcLabelCorners(from, to, kind, side, distance, height, height);
    if (kind == figur::Laengs) {
        // Two strokes in one line enclose nothing; this gives them an area.
        constexpr int Spread = 200;
        q.topStart = Moved(q.topStart, Spread, Spread);
        q.topEnd = Moved(q.topEnd, Spread, Spread);
    }
    return {q.baseStart, q.topStart, q.topEnd, q.baseEnd};
}

}  // namespace

C1Plot::SLabelCorners C1Plot::CalcLabelCorners(POINT p1, POINT p2, int kind, int side, int gap,
                                               int h1, int h2) {
    const Post start = PostAt({p1, 1.0 * h1}, p1, p2, kind, side, gap, h1);
    const Post end = PostAt({p2, 1.0 * h2}, p1, p2, kind, side, gap, h1);
    if (side == -1) return {start.second, start.first, end.second, end.first};
    return {start.first, start.second, end.first, end.second};
}

C1Beschriftung::C1Beschriftung(int n) : m_Labels(static_cast<std::size_t>(std::max(n, 0)) + 1) {}

int C1Beschriftung::PlaceLabel(int n, int kind, POINT p1, POINT p2, double length, double a,
                               double e, int step, int side, int offset) {
    constexpr std::size_t Growth = 10;
    if (std::cmp_greater_equal(n, m_Labels.size())) m_Labels.resize(m_Labels.size() + Growth);
    SLabel& slot = m_Labels.at(n);

    // The angle of the slope: a member drawn backward counts like its reverse.
    const double angle =
        p1.x == p2.x ? C1Plot::CalcAngle(p1, p2) : std::atan(Delta(p2.y, p1.y) / Delta(p1.x, p2.x));
    const double scale = C1Plot::CalcLength(p1, p2) / length;
    const POINT from = MovedAlong(p1, angle, scale * a);
    const POINT to = MovedAlong(p1, angle, scale * e);

    // The labels before it hold fewer than n levels, so the search ends even where it cannot move.
    int distance = offset;
    for (int level = 1;; ++level) {
        slot = {LabelOutline(from, to, kind, side == -1 ? -1 : 1, distance, step), level};
        if (!Collides(n, slot)) return distance == 0 ? 1 : distance;
        distance = ToInt(static_cast<double>(distance) + step);
    }
}

bool C1Beschriftung::Collides(int n, const SLabel& label) const {
    for (int i = 1; i < n; ++i) {
        const SLabel& earlier = m_Labels[i];
        if (earlier.level == label.level && earlier.outline.Overlaps(label.outline)) return true;
    }
    return false;
}

}  // namespace tolmar
