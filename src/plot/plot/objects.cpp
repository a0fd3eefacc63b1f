/*
 * Remembers the outlines of drawn objects in one list and finds them again by two keys or by a
 * point. Searches run from the front, so the object added first wins when several match; adding
 * does not look for duplicates. The pointers they return lead into the list and stay valid while
 * objects are added, but not after Init has cleared it. FitRectToAspect uses none of this and
 * works on its arguments alone.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "host/util/numeric.h"
#include "platform/text.h"
#include "plot/plot/plot.h"
#include "plot/plot/units.h"

namespace tolmar {
namespace {

// The keys are captured by value because the predicate outlives this call. iCol takes no part in
// the match.
auto HasKeys(int iArt, int iRow) {
    return [=](const C1ZeichenObj& object) { return object.iArt == iArt && object.iRow == iRow; };
}

int Sign(double value, double tolerance) {
    if (value < -tolerance) return -1;
    return value > tolerance ? 1 : 0;
}

/// Counts the edges that pass above the point, by their direction; a corner counts half.
bool Encloses(const C1Rect& rect, POINT point) {
    const std::array<POINT, 4>& p = rect.Corners();
    // The tolerance is a hundredth of the largest x in magnitude, so it grows with the outline's
    // distance from x = 0.
    const double t = 0.01 * MaxAbsInt({p[0].x, p[1].x, p[2].x, p[3].x});
    int winding = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const POINT from = p[i];
        const POINT to = p[(i + 1) % p.size()];
        const double dx = Delta(from.x, point.x);
        const double dy = Delta(from.y, point.y);
        const double restX = Delta(point.x, to.x);
        const double ex = Delta(from.x, to.x);
        const double ey = Delta(from.y, to.y);

        if (const int sx = Sign(ex, t); sx != 0) {
            if (sx * dx < -t || sx * restX < -t) continue;
            // The point's distance below the edge, times the edge's extent in x. For the square
            // (0,0), (100,0), (100,100), (0,100) and the point (50,50) the top edge gives 5000 and
            // adds 2; the bottom edge gives -5000 and adds nothing.
            const double below = sx * (dy * ex - dx * ey);
            if (std::abs(below) <= t) return false;
            if (below > t) winding += restX * dx >= -t ? 2 * sx : sx;
        } else if (std::abs(dx) <= t) {
            const int sy = Sign(ey, t);
            if (sy * dy >= -t && sy * Delta(point.y, to.y) >= -t) return false;
        }
    }
    return winding > 0;
}

}  // namespace

int C1Plot::AddZeichenObj(int iArt, int iRow, int iCol, const C1Rect& rect) {
    m_ZeichenObjekte.push_back({rect, iArt, iRow, iCol});
    return 1;
}

const C1Rect* C1Plot::FindZeichenObj(int iArt, int iRow) const {
    const auto found =
        std::find_if(m_ZeichenObjekte.begin(), m_ZeichenObjekte.end(), HasKeys(iArt, iRow));
    return found == m_ZeichenObjekte.end() ? nullptr : &found->rect;
}

int C1Plot::SetZeichenObj(int iArt, int iRow, const C1ZeichenObj& source) {
    const auto found =
        std::find_if(m_ZeichenObjekte.begin(), m_ZeichenObjekte.end(), HasKeys(iArt, iRow));
    // The assignment replaces the keys as well, so the object answers to those of the source
    // afterwards.
    if (found == m_ZeichenObjekte.end()) return 0;
    *found = source;
    return 1;
}

const C1ZeichenObj* C1Plot::FindZeichenObjAt(POINT point) const {
    for (const C1ZeichenObj& object : m_ZeichenObjekte) {
        if (Encloses(object.rect, point)) return &object;
    }
    return nullptr;
}

void C1Plot::DumpZeichenObj(std::FILE* file, const std::string& title) const {
    using platform::Print;
    if (!title.empty()) Print(file, "\n%s \n", title.c_str());
    if (m_ZeichenObjekte.empty()) Print(file, "keine ZeichenObjekte vorhanden\n");
    int number = 0;
    for (const C1ZeichenObj& object : m_ZeichenObjekte) {
        const auto [p1, p2, p3, p4] = object.rect.Corners();
        Print(file, "ZeichenObjekt %d    ", ++number);
        Print(file, "iArt, iRow, iCol:   %d,  %d,  %d \n", object.iArt, object.iRow, object.iCol);
        Print(file, "Rect:  P1 %d/%d   P2 %d/%d   P3 %d/%d   P4 %d/%d \n", p1.x, p1.y, p2.x, p2.y,
              p3.x, p3.y, p4.x, p4.y);
    }
}

RECT C1Plot::FitRectToAspect(RECT box, double width, double height) {
    if (IsRectEmpty(box)) return box;
    // The lower left corner stays. A box 200 wide and 100 high becomes 100 wide for 1 to 1, and 50
    // high for 4 to 1.
    if (width / height >= BoxWidth(box) / BoxHeight(box)) {
        box.top = platform::ToInt(box.bottom - std::trunc(height / width * BoxWidth(box)));
    } else {
        box.right = platform::ToInt(box.left + std::trunc(width / height * BoxHeight(box)));
    }
    return box;
}

}  // namespace tolmar
