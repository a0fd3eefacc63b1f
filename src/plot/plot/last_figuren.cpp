// The figures of the loads, drawn between corners that have been found for them.

#include <array>
#include <cmath>

#include "host/util/numeric.h"
#include "plot/plot/plot.h"
#include "plot/plot/units.h"

namespace tolmar {
namespace {

using platform::ToInt;

constexpr int BandArrowWidth = 1;
constexpr int SingleArrowWidth = 2;

/// Holds the outline pen and the fill of a figure while it lives.
class FigureTools {
public:
    // The flag makes the destructor pop exactly what was pushed here. With a fill outside 1 to 3
    // the outline is drawn with the pen that is already on top of the stack.
    FigureTools(C1Plot& plot, int fill) : m_plot(plot), m_hasPen(fill >= 1 && fill <= 3) {
        if (m_hasPen) plot.SelectThinPen();
        plot.SelectFill(fill);
    }
    ~FigureTools() {
        if (m_hasPen) m_plot.PopPen();
        m_plot.PopBrush();
    }
    // A copy would pop the same tools a second time.
    FigureTools(const FigureTools&) = delete;
    FigureTools& operator=(const FigureTools&) = delete;

private:
    C1Plot& m_plot;
    bool m_hasPen = false;
};

/// Writes the labels of one figure at one angle. A label without room is left out.
struct Labels {
    C1Plot& plot;
    double angle = 0.0;
    int height = 0;

    // The text starts the gap beyond the point, in the direction of the angle.
    void Behind(POINT at, int gap, const std::string& text) const {
        Write(at, text, Align::Left, gap);
    }
    // The text ends the gap short of the point, hence the negative shift.
    void Before(POINT at, int gap, const std::string& text) const {
        Write(at, text, Align::Right, -gap);
    }
    // The direction comes from the two points here, not from the angle field.
    void Between(POINT from, POINT to, const std::string& text) const {
        if (height <= 0) return;
        plot.TextAlong(from, to, text, height, Placement::Drop, Align::Centre, false, 0, 0);
    }
    void Write(POINT at, const std::string& text, Align align, int along) const {
        if (height <= 0) return;
        plot.TextAngle(at, angle, text, height, Placement::Drop, align, false, along, 0);
    }
};

// The angle is that of the base line and not the member's, so a caller can turn the label through
// its choice of baseEnd, as DrawLyingArrow does.
Labels LabelsOnBase(C1Plot& plot, const C1Plot::SLabelCorners& at, const SLastWerte& werte) {
    return {plot, C1Plot::CalcAngle(at.baseStart, at.baseEnd), werte.fontHeight};
}

// A hundredth of the page, so 100 on a page 10000 wide.
int LabelGap(const C1Plot& plot) {
    return ToInt(0.01 * plot.PageWidth());
}

void DrawBand(C1Plot& plot, const C1Plot::SLabelCorners& at) {
    plot.Polygon(std::array{at.baseStart, at.topStart, at.topEnd, at.baseEnd});
}

/// The head is at the base unless the value is negative.
void DrawLoadArrow(C1Plot& plot, POINT base, POINT top, double q, int width, int fill) {
    // Style 'A' has its head at the first point, so swapping the points turns the arrow round. A
    // value of 0 counts as positive.
    if (q >= 0.0) {
        plot.PlotArrow(base, top, 'A', width, fill);
    } else {
        plot.PlotArrow(top, base, 'A', width, fill);
    }
}

/// The square whose middle line is the stroke from the base to the top.
RECT SquareOn(POINT base, POINT top, bool upright) {
    // A base at (500, 800) with its top at (500, 500) gives a side of 300 and the box from (350,
    // 500) to (650, 800). The edges are not sorted: a top below the base gives a box that is
    // inside out, which PlotBitmap draws mirrored.
    const double side = std::trunc(C1Plot::CalcLength(base, top));
    const double half = side / 2.0;
    if (upright) {
        return {ToInt(top.x - half), top.y, ToInt(std::trunc(base.x - half) + side), base.y};
    }
    return {top.x, ToInt(top.y - half), base.x, ToInt(std::trunc(base.y - half) + side)};
}

int Middle(int a, int b) {
    // Halving before adding, in floating point, keeps two large coordinates from overflowing an
    // int.
    return ToInt(0.5 * a + 0.5 * b);
}

/// The head at one end of a moment's arc. It points down the page, or to the right.
std::array<POINT, 4> ArcHead(POINT end, double diameter, bool down, bool positive) {
    // A diameter of 1000 gives a half width of 200 and a length of 500. The sign only reverses the
    // order of the corners; the outline stays the same.
    const double halfWidth = std::trunc(0.2 * diameter);
    const double length = std::trunc(2.5 * halfWidth);
    const double out = positive ? halfWidth : -halfWidth;
    if (down) return {end, Moved(end, out, 0), Moved(end, 0, length), Moved(end, -out, 0)};
    return {end, Moved(end, 0, out), Moved(end, length, 0), Moved(end, 0, -out)};
}

/// A label to the right of an upright figure, or along the member beside a lying one.
void LabelSquare(C1Plot& plot, POINT at, bool upright, double angle, const SLastWerte& werte,
                 int gap) {
    const int height = werte.fontHeight;
    if (upright) {
        plot.TextAlong(at, at, werte.text1, height, Placement::Drop, Align::Left, false, gap, 0);
    } else {
        plot.TextAngle(at, angle, werte.text1, height, Placement::Drop, Align::Left, false, gap, 0);
    }
}

/// The point at a distance from `from` toward `to`.
POINT Toward(POINT from, POINT to, double distance) {
    const double length = C1Plot::CalcLength(from, to);
    return length > 0.0 ? C1Plot::CalcPointAtFraction(from, to, distance / length) : from;
}

}  // namespace

int C1Plot::PlotTrapezLast(const SLabelCorners& at, const SLastWerte& werte, bool arrowOnly) {
    const FigureTools tools(*this, werte.fill);
    // Must be worked out before the two members are overwritten with the end of this figure.
    // Single arrows update them too, so the comparison is with the last figure that came through
    // this method, whatever its kind. On a page 10000 wide the tolerance is 10 units.
    const bool continuesLast = IsNear(at.baseStart, m_LastEnd, ToInt(0.001 * m_iPageWidth)) &&
                               IsEqual(werte.q1, m_dLastEndValue);
    m_LastEnd = at.baseEnd;
    m_dLastEndValue = werte.q2;

    const Labels labels = LabelsOnBase(*this, at, werte);
    if (arrowOnly) {
        DrawLoadArrow(*this, at.baseStart, at.topStart, werte.q1, SingleArrowWidth, werte.fill);
        labels.Behind(at.baseStart, LabelGap(*this), werte.text1);
        return 1;
    }
    DrawBand(*this, at);
    DrawLoadArrow(*this, at.baseStart, at.topStart, werte.q1, BandArrowWidth, werte.fill);
    DrawLoadArrow(*this, at.baseEnd, at.topEnd, werte.q2, BandArrowWidth, werte.fill);
    if (IsEqual(werte.q1, werte.q2)) {
        labels.Between(at.baseStart, at.baseEnd, werte.text1);
    } else {
        if (!continuesLast) labels.Behind(at.baseStart, LabelGap(*this), werte.text1);
        labels.Before(at.baseEnd, LabelGap(*this), werte.text2);
    }
    return 1;
}

int C1Plot::PlotMomentLast(POINT base, POINT top, const SLastWerte& werte, double angle) {
    // A tilted stroke counts as upright as soon as it rises by more than 2 units, and its square
    // stays parallel to the page.
    const bool upright = std::abs(Delta(base.y, top.y)) > 2.0;
    const bool positive = werte.q1 >= 0.0;
    const double diameter = std::trunc(CalcLength(base, top));
    const RECT box = SquareOn(base, top, upright);
    const POINT middle = {Middle(base.x, top.x), Middle(base.y, top.y)};
    // The arc's ends lie right and left on an upright figure, bottom and top on a lying one. The
    // sign of q1 chooses the end that gets the head and leaves the arc as it is.
    const POINT positiveEnd = upright ? POINT{box.right, middle.y} : POINT{middle.x, box.bottom};
    const POINT negativeEnd =
        upright ? Moved(positiveEnd, -diameter, 0) : Moved(positiveEnd, 0, -diameter);

    SelectThinPen();
    {
        // The inner block ends before the label is written, so the text gets the host's earlier
        // raster operation back.
        const CopyPenScope copyPen(*this);
        // Arc runs counterclockwise: from right to left it draws the upper half, from top to
        // bottom the left half.
        Arc(box, upright ? positiveEnd : negativeEnd, upright ? negativeEnd : positiveEnd);
        SelectFill(werte.fill);
        Polygon(ArcHead(positive ? positiveEnd : negativeEnd, diameter, upright, positive));
        PopBrush();
    }
    const POINT label = upright ? POINT{box.right, base.y} : POINT{base.x, negativeEnd.y};
    LabelSquare(*this, label, upright, angle, werte, LabelGap(*this));
    PopPen();
    return 1;
}

int C1Plot::PlotStsLast(POINT base, POINT top, const SLastWerte& werte, double angle) {
    const bool upright = base.y != top.y;
    const RECT box = SquareOn(base, top, upright);
    SelectThinPen();
    {
        const CopyPenScope copyPen(*this);
        PlotBitmap("BITMAP_SENKUNG", box);
    }
    LabelSquare(*this, {box.right, box.bottom}, upright, angle, werte, 0);
    PopPen();
    return 1;
}

int C1Plot::PlotTempLast(const SLabelCorners& at, const SLastWerte& werte) {
    const FigureTools tools(*this, werte.fill);
    DrawBand(*this, at);
    const Labels labels = LabelsOnBase(*this, at, werte);
    const double inset = std::trunc(0.002 * m_iPageWidth);
    // Both ends move in by the same amount, 20 on a page 10000 wide, so the label stays centred on
    // the band.
    labels.Between(MovedAlong(at.baseStart, labels.angle, inset),
                   MovedAlong(at.baseEnd, labels.angle, -inset), werte.text1);
    return 1;
}

int C1Plot::PlotKomponentenLast(const SLabelCorners& at, const SLastWerte& werte, int width1,
                                int width2) {
    const FigureTools tools(*this, werte.fill);
    const Labels labels = LabelsOnBase(*this, at, werte);
    const double height = std::trunc(CalcLength(at.baseStart, at.topStart));

    // The arrow along the member ends next to the foot of the one across it, under its own label.
    const bool backward = werte.q2 < 0.0;
    // The base is as long as both labels together, and the foot stands where they meet. With
    // widths of 300 and 200 and a positive q2, the foot is 200 from the start: the label of q2
    // fits before it and that of q1 behind it. A negative q2 swaps the two sides.
    const int widthBefore = backward ? width1 : width2;
    const POINT foot = Toward(at.baseStart, at.baseEnd, widthBefore);
    const POINT top = Toward(at.topStart, at.topEnd, widthBefore);
    // The tip keeps off the foot by a hundredth of the way to that end of the base, and the tail
    // lies farther out on the same side. For a height of 300 the arrow is 297 long and points at
    // the foot.
    const POINT tip = CalcPointAtFraction(foot, backward ? at.baseEnd : at.baseStart, 0.01);
    const POINT tail = MovedAlong(tip, labels.angle, (backward ? 0.99 : -0.99) * height);
    if (werte.q1 != 0.0) DrawLoadArrow(*this, foot, top, werte.q1, SingleArrowWidth, werte.fill);
    if (werte.q2 != 0.0) PlotArrow(tail, tip, 'E', SingleArrowWidth, werte.fill);

    const int gap = ToInt(0.3 * height);
    // A value of at most 0.01 in magnitude loses its label, though its arrow is still drawn unless
    // the value is exactly 0.
    const std::string across = std::abs(werte.q1) > 0.01 ? werte.text1 : "";
    const std::string along = std::abs(werte.q2) > 0.01 ? werte.text2 : "";
    if (backward) {
        labels.Before(foot, gap, across);
        labels.Behind(tip, gap, along);
    } else {
        labels.Behind(foot, gap, across);
        labels.Before(tip, gap, along);
    }
    return 1;
}

}  // namespace tolmar
