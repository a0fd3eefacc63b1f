/*
 * Draws arrows and markers from the plot's basic operations. Arrow works out the corners once from
 * two points, and PlotArrow and PlotArrowRect draw them; PlotArrowText turns a load value into two
 * such points and adds a label. PlotMarker draws a text in a box or ring with optional ticks. Pens
 * and brushes go on stacks, so each selection here is paired with a pop, and grounds are painted
 * before what lies on them.
 */
#include <algorithm>
#include <cmath>

#include "plot/plot/plot.h"
#include "plot/plot/units.h"

namespace tolmar {

using platform::ToInt;

namespace {

/// The corners of an arrow, in proportion to its length.
class Arrow {
public:
    // The style decides only which point is the tip; angle and end always follow p1 to p2. The
    // head takes 0.4 of the length: its base lies at 0.4 from p1 when p1 is the tip, otherwise at
    // 0.6, which is 0.4 from p2. An arrow 100 long has a head 40 long and 40 wide.
    Arrow(POINT p1, POINT p2, char style)
        : tip(style == 'A' ? p1 : p2),
          tail(style == 'A' ? p2 : p1),
          m_end(p2),
          m_angle(C1Plot::CalcAngle(p1, p2)),
          m_halfWidth(0.2 * C1Plot::CalcLength(p1, p2)) {
        const double fraction = style == 'A' ? 0.4 : 0.6;
        m_base = {p1.x + Delta(p1.x, p2.x) * fraction, p1.y + Delta(p1.y, p2.y) * fraction};
    }

    std::array<POINT, 3> Head() const { return {AtBase(-m_halfWidth), tip, AtBase(m_halfWidth)}; }

    /// From the base of the head to the second point.
    std::array<POINT, 4> Shaft() const {
        // The shaft is 0.4 as wide as the head, so 16 for a head of 40.
        const double half = 0.4 * m_halfWidth;
        return {AtBase(-half), MovedAcross(m_end, m_angle, -half),
                MovedAcross(m_end, m_angle, half), AtBase(half)};
    }

    POINT tip;
    POINT tail;

private:
    POINT AtBase(double across) const {
        // Sine and cosine are swapped because this moves at right angles to the arrow. The base is
        // cut to whole units only here, together with the offset, so the error does not add up.
        return TruncPoint(m_base.x + across * std::sin(m_angle),
                          m_base.y + across * std::cos(m_angle));
    }

    POINT m_end;
    double m_angle = 0.0;
    double m_halfWidth = 0.0;  ///< of the head
    WorldPoint m_base;         ///< the middle of the head's base, not cut
};

/// The directions of a marker's ticks: left, bottom, right, top.
constexpr std::array<POINT, 4> TickDirections = {{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

/// The point that lies the given half sizes from the centre in one of these directions.
POINT Out(POINT centre, POINT direction, double dx, double dy) {
    return Moved(centre, direction.x * dx, direction.y * dy);
}

}  // namespace

int C1Plot::PlotArrow(POINT p1, POINT p2, char style, int width, int fill) {
    const CopyPenScope copyPen(*this);
    const Arrow arrow(p1, p2, style);
    // The line runs right to the tip, so the filled head has to come after it to cover its end.
    PlotLine(arrow.tail, arrow.tip, width, 0, 0);
    SelectFill(fill);
    Polygon(arrow.Head());
    PopBrush();
    return 1;
}

int C1Plot::PlotArrowRect(POINT p1, POINT p2, char style, int width, int fill) {
    const CopyPenScope copyPen(*this);
    const Arrow arrow(p1, p2, style);
    const std::array<POINT, 4> shaft = arrow.Shaft();
    SelectPen(std::max(width, 1), 0, 0, true);
    MoveTo(arrow.tail);
    LineTo(arrow.tip);
    SelectFill(fill);
    Polygon(arrow.Head());
    Polygon(shaft);
    PopBrush();
    PopPen();
    // Only the shaft's corners enter the figure rectangle, not those of the wider head.
    m_FigureRect = C1Rect(shaft[0], shaft[1], shaft[2], shaft[3]);
    return 1;
}

int C1Plot::PlotArrowText(POINT p1, POINT p2, double length, const std::string& text, double q,
                          double position, int fullLength, double qMax, int height, int fill) {
    const double angle = CalcAngle(p1, p2);
    // The drawn length divided by `length` converts position to logical units: 1000 units for a
    // length of 5 put position 2 at 408, including the factor 1.02. `length` must not be 0.
    const POINT near = MovedAlong(p1, angle, CalcLength(p1, p2) / length * (1.02 * position));
    const POINT far =
        MovedAlong(near, angle, qMax == 0.0 ? fullLength : fullLength * std::abs(q) / qMax);
    // The sign of q only swaps the ends: a negative value points back to the near point, others
    // away from it.
    const POINT head = q < 0.0 ? near : far;
    PlotArrowRect(head, q < 0.0 ? far : near, 'A', 1, fill);
    if (height > 0) {
        TextAngle(head, 0.0, text, height, Placement::Shift, Align::Right, false,
                  ToInt(-0.05 * m_iPageWidth), 0);
    }
    return 1;
}

int C1Plot::PlotMarker(POINT centre, const std::string& text, int height, double angle, bool left,
                       bool bottom, bool right, bool top, bool box) {
    const int width = GetTextWidth(text, height);
    POINT inner;  // how far from the centre the ticks start and end, in x and in y
    POINT outer;
    if (box) {
        const POINT size = TruncPoint(1.2 * width, 1.2 * height);
        // A text 100 wide and 50 high gets a box of 120 by 60 and ticks of 30, which run from 60
        // to 90 sideways and from 30 to 60 up and down.
        const int tick = Half(std::min(size.x, size.y));
        inner = {Half(size.x), Half(size.y)};
        outer = Moved(inner, tick, tick);
        std::array corners = {Moved(centre, -inner.x, -inner.y), Moved(centre, -inner.x, inner.y),
                              Moved(centre, inner.x, inner.y), Moved(centre, inner.x, -inner.y)};
        CalcRotatePoints(centre, angle, corners);
        SelectPen(0, 0, 0, true);
        SelectStockBrush(WHITE_BRUSH);
        Polygon(corners);
        PlotMarkerText(centre, text, height, angle, size);
        PopPen();
        PopBrush();
    } else {
        // The ring follows the larger text side: for 100 by 50 its diameter is 140, and the ticks
        // run from 70 to 112.
        const int diameter = ToInt(1.4 * std::max(width, height));
        inner = {Half(diameter), Half(diameter)};
        outer = TruncPoint(1.6 * inner.x, 1.6 * inner.y);
        PlotCircle(centre, diameter, 0, -1, RGB(255, 255, 255));
        PlotCircle(centre, diameter, 1, 0, 0);
        PlotMarkerText(centre, text, height, angle, {width, height});
    }

    // Same order as TickDirections, since one index serves both.
    const std::array wanted = {left, bottom, right, top};
    for (std::size_t side = 0; side < wanted.size(); ++side) {
        if (!wanted[side]) continue;
        std::array tick = {Out(centre, TickDirections[side], inner.x, inner.y),
                           Out(centre, TickDirections[side], outer.x, outer.y)};
        // Only the box turns with the angle. Ticks on a ring stay horizontal and vertical, though
        // its text turns.
        if (box) CalcRotatePoints(centre, angle, tick);
        MoveTo(tick[0]);
        LineTo(tick[1]);
    }
    return 1;
}

/// Stands the text on the lower edge of a turned box of that size.
void C1Plot::PlotMarkerText(POINT centre, const std::string& text, int height, double angle,
                            POINT size) {
    TextAlong(Beside(centre, angle, -Half(size.x), Half(size.y)),
              Beside(centre, angle, Half(size.x), Half(size.y)), text, height, Placement::Fixed,
              Align::Centre, false, 0, 0);
}

}  // namespace tolmar
