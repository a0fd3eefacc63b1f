// The symbols at the nodes of a beam: supports, columns and hinges.

#include <cmath>

#include "statics/sketch/achse.h"
#include "suite/qorplot.h"

namespace tolmar {
namespace {

using platform::ToInt;

using Support = QorplotSupport;

/// A roller turned into the other orientation, which holds the beam along its axis.
constexpr int RollerAlong = 100 + Support::Roller;

/// A node and where in the system it lies. The only node of a system counts as its end.
struct Knoten {
    // A borrowed reference, so a Knoten must not outlive the system's node.
    const C1Feld& feld;
    bool isStart = false;
    bool isEnd = false;

    // A rigid fixity at an inner node does not count here; FullSymbol then picks a symbol with a
    // moment instead of a clamp.
    bool IsClampedAtAnEnd() const { return feld.iTypM == einspannung::Starr && (isStart || isEnd); }
};

// The comparisons rely on the order of the support types around lager::Frei; a vertical type below
// it gives no symbol.
int SimpleSymbol(const Knoten& node) {
    const C1Feld& feld = node.feld;
    if (feld.iTypV < lager::Frei) return Support::None;
    if (feld.iTypV == lager::Frei) return feld.iTypH > lager::Frei ? RollerAlong : Support::None;
    // Tested before iTypH, so a clamped end keeps its clamp whatever the horizontal type is. With
    // a single node both flags are set, and the end wins.
    if (node.IsClampedAtAnEnd()) {
        return node.isEnd ? Support::ClampedAtEnd : Support::ClampedAtStart;
    }
    if (feld.iTypH < lager::Frei) return Support::None;
    return feld.iTypH > lager::Frei ? Support::Pinned : Support::Roller;
}

int FullSymbol(const Knoten& node) {
    const C1Feld& feld = node.feld;
    // Combinations outside this list give None, among them a node that is free vertically.
    // PictureOf can still find a picture for such a node on a column.
    const bool isKnown = (feld.iTypV == lager::Fest || feld.iTypV == lager::Feder) &&
                         (feld.iTypH == lager::Frei || feld.iTypH == lager::Fest) &&
                         feld.iTypM >= einspannung::Frei && feld.iTypM <= einspannung::Teilweise;
    if (!isKnown) return Support::None;

    // The spring is an offset on the plain code, so each symbol keeps its meaning with or without
    // it. PictureOf compares against the same sum.
    const int spring = feld.iTypV == lager::Feder ? Support::OnSpring : 0;
    const bool slides = feld.iTypH == lager::Frei;
    if (feld.iTypM == einspannung::Frei) {
        return spring + (slides ? Support::Roller : Support::Pinned);
    }
    // Reached by a partial fixity at any node and by a rigid one between the ends.
    if (!node.IsClampedAtAnEnd()) {
        return spring + (slides ? Support::RollerWithMoment : Support::PinnedWithMoment);
    }
    if (node.isEnd) return spring + (slides ? Support::SlidingClampAtEnd : Support::ClampedAtEnd);
    return spring + (slides ? Support::SlidingClampAtStart : Support::ClampedAtStart);
}

/// The picture of a symbol. A column that stands on its node gets the symbol of a beam.
int PictureOf(int code, const C1Feld& feld, int orientation) {
    // None is shifted like the other codes, so the result for it is UnderBeam + None and not None
    // itself.
    if (orientation == lage::Offen || orientation == lage::Horizontal) {
        return Support::UnderBeam + code;
    }
    if (orientation != lage::Vertikal) return code;
    // FullSymbol has given None for such a node, so the fields decide here and not the code. This
    // must come before the shifts below.
    if (feld.iTypV == lager::Frei && feld.iTypH == lager::Fest) {
        if (feld.iTypM == einspannung::Frei) return Support::UnderBeam + Support::Roller;
        if (feld.iTypM == einspannung::Starr) return Support::UnderBeam + Support::ClampedFoot;
    }
    if (code == Support::Pinned || code == Support::OnSpring + Support::Pinned) {
        return Support::UnderBeam + Support::Pinned;
    }
    return Support::BesideColumn + code;
}

// The node is the middle of the top edge, as y grows downward: 30 by 20 at (100, 50) covers x 85
// to 115 and y 50 to 70.
RECT BoxBelow(POINT at, double width, double height) {
    return BoxBetween(Moved(at, -Half(width), 0), Moved(at, Half(width), height));
}

// The node is the middle of the left edge: 30 by 20 at (100, 50) covers x 100 to 130 and y 40 to
// 60.
RECT BoxRightOf(POINT at, double width, double height) {
    return BoxBetween(Moved(at, 0, -Half(height)), Moved(at, width, Half(height)));
}

/// A symbol touches its node with one side, except a column's clamp, which lies across it.
RECT BoxOf(int picture, POINT node, double width, double height) {
    if (picture >= Support::BesideColumn) {
        const int code = picture - Support::BesideColumn;
        // The range test needs the four clamp codes to stay next to each other.
        if (code < Support::ClampedAtStart || code > Support::SlidingClampAtEnd) {
            return BoxRightOf(node, width, height);
        }
        // For a 20 by 20 symbol at (100, 50) the clamp is 30 by 30, from x 85 to 115 and y 35 to
        // 65, with the node at its centre.
        const double clampWidth = std::trunc(1.5 * width);
        return BoxRightOf(Moved(node, -Half(clampWidth), 0), clampWidth, std::trunc(1.5 * height));
    }
    switch (picture - Support::UnderBeam) {
        case Support::ClampedAtStart:
        case Support::SlidingClampAtStart:
            // The clamp lies outside the beam, centred on its height: 20 by 20 at (100, 50) covers
            // x 80 to 100 and y 40 to 60. At the end of the beam it is x 100 to 120.
            return BoxBelow(Moved(node, -Half(width), -Half(height)), width, height);
        case Support::ClampedAtEnd:
        case Support::SlidingClampAtEnd:
            return BoxBelow(Moved(node, Half(width), -Half(height)), width, height);
        default: return BoxBelow(node, width, height);
    }
}

/// The columns that a frame has at a node.
struct Columns {
    // PlotFeldEnde fills these fields by position, so their order matters.
    C1Plot& plot;
    POINT node;
    double width = 0.0;  ///< of the symbols at their far ends
    double height = 0.0;
    int fontHeight = 0;

    // The length is in drawing units and places the head; the metres are just the number on the
    // dimension line.
    void DrawAbove(double length, double metres, bool clamped) const {
        const POINT head = Moved(node, 0, -length);
        DrawShaft(head);
        Dimension(node, head, metres);
        plot.PlotSupport(
            Support::UnderBeam + (clamped ? Support::ClampedHead : Support::PinnedHead),
            BoxBelow(Moved(head, 0, -height), width, height));
    }

    void DrawBelow(double length, double metres, bool clamped) const {
        const POINT foot = Moved(node, 0, length);
        DrawShaft(foot);
        Dimension(foot, node, metres);
        plot.PlotSupport(
            Support::UnderBeam + (clamped ? Support::ClampedFoot : Support::PinnedFoot),
            BoxBelow(foot, width, height));
    }

    /// A column is not to scale, so a cut is marked in its middle. That picture is mirrored.
    void DrawShaft(POINT end) const {
        plot.MoveTo(node);
        plot.LineTo(end);
        // The cut takes the middle fifth of the shaft. From y 100 to 300 the middle is 200 and the
        // reach 20, so it runs from 180 to 220 and 20 to each side.
        const double middle = Half(static_cast<double>(node.y) + end.y);
        const double reach = 0.1 * std::abs(Delta(node.y, end.y));
        const int top = ToInt(middle - reach);
        const int bottom = ToInt(middle + reach);
        const double half = Half(Delta(top, bottom));
        plot.PlotBitmap("BITMAP_SCHNITTH",
                        {ToInt(node.x + half), top, ToInt(node.x - half), bottom});
    }

    // Both callers pass the lower point first, which keeps the dimension lines of the two columns
    // on the same side.
    void Dimension(POINT lower, POINT upper, double metres) const {
        plot.PlotDimension(lower, upper, metres, SmallText(fontHeight), ToInt(-2.0 * fontHeight),
                           "");
    }
};

void DrawColumns(const C1System& system, const C1Feld& feld, const Columns& columns, int penWidth) {
    constexpr double Shortest = 0.01;  // m
    columns.plot.SelectPen(penWidth, 0, 0, true);
    if (feld.dStuetzeOben > Shortest) {
        // The drawn length is shared by all nodes. PlotSystem sets it from the page height before
        // it draws the supports.
        columns.DrawAbove(system.m_iStuetzeOben, feld.dStuetzeOben, feld.iStuetzeObenTyp != 0);
    }
    if (feld.dStuetzeUnten > Shortest) {
        columns.DrawBelow(system.m_iStuetzeUnten, feld.dStuetzeUnten, feld.iStuetzeUntenTyp != 0);
    }
    columns.plot.PopPen();
}

/// Marks a node without support on a bedded beam.
void DrawTick(C1Plot& plot, POINT node, int height, bool horizontal) {
    plot.SelectThinPen();
    plot.MoveTo(node);
    // In another orientation the pen just moves, and no mark appears.
    if (horizontal) plot.LineTo(Moved(node, 0, 0.8 * height));
    plot.PopPen();
}

}  // namespace

// Draws at the given point and not at the node's own position, since the section bands seat their
// supports on the band edges. On false nothing has been drawn or registered.
bool C1System::PlotFeldEnde(int k, POINT at, int width, int height, int fontHeight, int penWidth) {
    if (m_pPlot == nullptr || !m_Feld.Holds(k) || m_iModus < modus::Einfach) return false;
    C1Plot& plot = *m_pPlot;
    const Knoten node = {m_Feld[k], k == 1, k == LastNode()};
    const bool isSimple = m_iModus == modus::Einfach;
    const bool horizontal = m_iLage == lage::Horizontal;
    const int code = isSimple ? SimpleSymbol(node) : FullSymbol(node);

    if (isSimple && code == Support::None && m_nBereich > 0) DrawTick(plot, at, height, horizontal);
    // The shafts come first, so the node's own symbol is drawn over them.
    if (!isSimple && node.feld.iTypM == einspannung::Stuetzen && horizontal) {
        DrawColumns(*this, node.feld, {plot, at, 1.0 * width, 1.0 * height, fontHeight}, penWidth);
    }
    const int picture = PictureOf(code, node.feld, m_iLage);
    const RECT box = BoxOf(picture, at, width, height);
    plot.PlotSupport(picture, box);
    // The registered area is the very box of the symbol, so a change in BoxOf moves both.
    Register(plot, Objekt::Auflager, k, C1Rect(box));
    return true;
}

// The hinge is centred on the point. It is not registered here; the sketch does that with the
// hinge's index.
bool C1System::PlotGelenk(POINT at, int width, int height) {
    if (m_pPlot == nullptr || m_iModus < modus::Einfach) return false;
    m_pPlot->PlotBitmap("BITMAP_GELE", BoxBetween(Moved(at, -Half(width), -Half(height)),
                                                  Moved(at, Half(width), Half(height))));
    return true;
}

}  // namespace tolmar
