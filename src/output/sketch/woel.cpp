/*
 * Draws a lintel with the load triangle above it, and in a second sketch the loads on that lintel.
 * Heights in the input and the results count upward and are negated here, since y grows downward.
 * The pen and fill that one step selects carry over to the next, so the order of the steps
 * matters.
 */
#include <vector>

#include "output/sketch/opening.h"
#include "output/sketch/skizze.h"
#include "run/verify/arch_span.h"

namespace tolmar {

using namespace shapes;

namespace {

constexpr double SlabThickness = 0.1;

/// The lintel hangs from y = 0. Both sketches get the same margin, wide enough for the labels.
void DrawLintel(const Opening& opening, double depth) {
    // The member takes the fill in force, the grey of a new sketch, so it is drawn before Light is
    // selected.
    DrawRectangle(opening.Member(), depth, 0.0);
    Select(Fill::Light);
    DrawMarginStroke(opening.Span() + 0.85, -0.01);
}

void DrawLoadArrow(Point tip) {
    constexpr double Length = 0.5;
    // The head is 0.3 wide and 0.15 high, the shaft 0.1 wide, and the tail ends 0.5 above the tip.
    const Extent head = Around(tip.x, 0.6 * Length);
    const Extent shaft = Around(tip.x, 0.2 * Length);
    const double neck = tip.y - 0.3 * Length;
    const double tail = tip.y - Length;
    Select(Fill::Grey);
    DrawPolygon({tip,
                 {head.right, neck},
                 {shaft.right, neck},
                 {shaft.right, tail},
                 {shaft.left, tail},
                 {shaft.left, neck},
                 {head.left, neck}});
}

/// The masonry outside the load triangle that the point load brings down with it.
void DrawLoadPolygon(const result::SWoelErg& erg) {
    std::vector<Point> corners;
    corners.reserve(erg.polyx.size());
    // Only the first npoly corners count, and at() throws if the arrays hold fewer.
    for (int k = 0; k < erg.npoly; ++k) corners.push_back({erg.polyx.at(k), -erg.polyy.at(k)});
    Select(Fill::Light);
    if (!corners.empty()) DrawPolygon(corners);
}

/// The edges of the spread, where they meet the lintel between its supports.
void DrawSpread(Point load, const result::SWoelErg& erg, double span) {
    Select(Pen::Dashed);
    // For a span of 2.0, xe_von = -0.1 and xe_bis = 1.4, just the right edge is drawn, from x =
    // 1.4 on the lintel to the load.
    if (erg.xe_von > 0.0) DrawLine({erg.xe_von, 0.0}, load);
    if (erg.xe_bis < span) DrawLine({erg.xe_bis, 0.0}, load);
}

}  // namespace

int C1Skizze::PlotWoelSystem(int i) {
    const input::SWoel& item = m_eingabe.aWoel.at(i);
    const result::SWoelErg& erg = m_berechnung.aWoelErg.at(i);
    const Opening opening{item.lw, item.la};
    const double span = opening.Span();

    DrawLintel(opening, 0.1);
    DrawPolyline({{0.0, 0.0}, {span / 2.0, -TriangleHeightRatio * span}, {span, 0.0}});
    if (erg.einzel) {
        // xe counts from midspan: with a span of 2.0 and xe = 0.3 the load stands at x = 1.3.
        const Point load{span / 2.0 + item.xe, -item.ye};
        DrawLoadArrow(load);
        DrawLoadPolygon(erg);
        DrawSpread(load, erg, span);
    }
    // DrawSpread leaves the dashed pen selected, which would otherwise outline the slab.
    Select(Pen::Solid);
    if (item.md == 1) DrawRectangle(opening.Member(), -item.yd, -item.yd - SlabThickness);
    return 1;
}

int C1Skizze::PlotWoelLast(int i) {
    const ArchAction arch{m_eingabe.aWoel.at(i), m_berechnung.aWoelErg.at(i)};
    const Opening opening{arch.item.lw, arch.item.la};

    constexpr double Depth = 0.05;
    constexpr double SupportSize = 0.2;
    DrawLintel(opening, Depth);
    DrawSupports(opening, Depth, Depth + SupportSize, SupportSize);

    LoadStack stack(opening.Span(), LargestLoad(arch));
    stack.AddTriangle(arch.erg.qm, "qM");
    AddFloorAndPointLoad(stack, arch, "qE");
    return 1;
}

}  // namespace tolmar
