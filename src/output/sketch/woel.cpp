#include <vector>

#include "output/sketch/opening.h"
#include "output/sketch/skizze.h"

namespace tolmar {

using namespace shapes;

namespace {

constexpr double TriangleHeight = 0.866;  // of the span: its sides rise at 60 degrees
constexpr double SlabThickness = 0.1;

/// The lintel hangs from y = 0. Both sketches get the same margin, wide enough for the labels.
void DrawLintel(const Opening& opening, double depth) {
    DrawRectangle(opening.Member(), depth, 0.0);
    Select(Fill::Light);
    DrawMarginStroke(opening.Span() + 0.85, -0.01);
}

void DrawLoadArrow(Point tip) {
    constexpr double Length = 0.5;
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
void DrawLoadPolygon(const C1Berechnung::SWoelErg& result) {
    std::vector<Point> corners;
    corners.reserve(result.polyx.size());
    for (int k = 0; k < result.npoly; ++k)
        corners.push_back({result.polyx.at(k), -result.polyy.at(k)});
    Select(Fill::Light);
    if (!corners.empty()) DrawPolygon(corners);
}

/// The edges of the spread, where they meet the lintel between its supports.
void DrawSpread(Point load, const C1Berechnung::SWoelErg& result, double span) {
    Select(Pen::Dashed);
    if (result.xe_von > 0.0) DrawLine({result.xe_von, 0.0}, load);
    if (result.xe_bis < span) DrawLine({result.xe_bis, 0.0}, load);
}

}  // namespace

int C1Skizze::PlotWoelSystem(int i) {
    const C1Eingabe::SWoel& item = m_eingabe.aWoel.at(i);
    const C1Berechnung::SWoelErg& result = m_berechnung.aWoelErg.at(i);
    const Opening opening{item.lw, item.la};
    const double span = opening.Span();

    DrawLintel(opening, 0.1);
    DrawPolyline({{0.0, 0.0}, {span / 2.0, -TriangleHeight * span}, {span, 0.0}});
    if (result.einzel) {
        const Point load{span / 2.0 + item.xe, -item.ye};
        DrawLoadArrow(load);
        DrawLoadPolygon(result);
        DrawSpread(load, result, span);
    }
    Select(Pen::Solid);
    if (item.md == 1) DrawRectangle(opening.Member(), -item.yd, -item.yd - SlabThickness);
    return 1;
}

int C1Skizze::PlotWoelLast(int i) {
    const Arch arch{m_eingabe.aWoel.at(i), m_berechnung.aWoelErg.at(i)};
    const Opening opening{arch.item.lw, arch.item.la};

    constexpr double Depth = 0.05;
    constexpr double SupportSize = 0.2;
    DrawLintel(opening, Depth);
    DrawSupports(opening, Depth, Depth + SupportSize, SupportSize);

    LoadStack stack(opening.Span(), LargestLoad(arch));
    stack.AddTriangle(arch.result.qm, "qM");
    AddFloorAndPointLoad(stack, arch, "qE");
    return 1;
}

}  // namespace tolmar
