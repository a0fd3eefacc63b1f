/*
 * Draws the walls, supports and loads that several sketches share. DrawLintelLoads chooses between
 * a uniform load and the arch action and feeds a LoadStack, whose Add scales each figure, draws it
 * and moves the base line up for the next. The order of the Add calls is therefore the order of
 * the figures from bottom to top.
 */
#include "output/sketch/opening.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolmar::shapes {
namespace {

constexpr double LabelSize = 1.0 / 1.2;

double FloorLoad(const ArchAction& arch) {
    return arch.item.agk + arch.item.aqk;
}

double PointLoad(const ArchAction& arch) {
    return arch.erg.peg + arch.erg.peq;
}

}  // namespace

void DrawWalls(const Opening& opening, double depth) {
    Select(Fill::Light);
    for (const Extent wall : {opening.LeftBearing(), opening.RightBearing()}) {
        DrawRectangle(wall, 0.0, depth);
        // A white line over the lower edge makes the wall look cut off there; the solid pen must
        // be back before the next wall is drawn.
        Select(Pen::White);
        DrawLine({wall.left, depth}, {wall.right, depth});
        Select(Pen::Solid);
    }
}

void DrawSupports(const Opening& opening, double tip, double foot, double width) {
    for (const double x : {0.0, opening.Span()}) DrawSupport({x, tip}, foot, width);
}

// A unit load of 0 makes the scale infinite; Add then leaves the figures out.
LoadStack::LoadStack(double span, double unitLoad) : m_span(span), m_scale(1.0 / unitLoad) {}

void LoadStack::AddBlock(Extent x, double load, const char* label) {
    Add({{x.left, 0.0}, {x.right, 0.0}, {x.right, load}, {x.left, load}}, load, label);
}

void LoadStack::AddTriangle(double peak, const char* label) {
    Add({{0.0, 0.0}, {m_span, 0.0}, {m_span / 2.0, peak}}, peak, label);
}

// With peak 6 and band 2 the outline stands at 2 over the supports and at 8 in midspan.
void LoadStack::AddTriangleOnBand(double peak, double band, const char* label) {
    const double top = peak + band;
    Add({{0.0, 0.0}, {m_span, 0.0}, {m_span, band}, {m_span / 2.0, top}, {0.0, band}}, top, label);
}

void LoadStack::Add(std::initializer_list<Point> outline, double peak, const char* label) {
    const double height = peak * m_scale;
    // Leaving before m_base changes keeps the later figures drawable.
    if (!std::isfinite(height)) return;

    std::vector<Point> corners(outline);
    // y grows downward, hence the minus signs. With a unit load of 10, a first block of 5 reaches
    // from -0.25 to -0.75, and the next base line lies at 1.0.
    for (Point& corner : corners) corner.y = -m_base - corner.y * m_scale;
    Select(Fill::Light);
    DrawPolygon(corners);
    DrawText({m_span + Gap, -m_base}, label, LabelSize);
    m_base += height + Gap;
}

double LargestLoad(const ArchAction& arch) {
    return std::max({arch.erg.qm, FloorLoad(arch), PointLoad(arch)});
}

void AddFloorAndPointLoad(LoadStack& stack, const ArchAction& arch, const char* pointLabel) {
    const result::SWoelErg& erg = arch.erg;
    if (arch.item.md == 1) {
        stack.AddBlock(Around(erg.syslen / 2.0, erg.ld), FloorLoad(arch), "qD");
    }
    if (erg.einzel) stack.AddBlock({erg.xe_von, erg.xe_bis}, PointLoad(arch), pointLabel);
}

void DrawLintelLoads(const input::SLintel& lintel, const C1Berechnung& berechnung) {
    const double span = Opening{lintel.lw, lintel.la}.Span();
    if (lintel.mg == 0) {
        const double load = lintel.ggk + lintel.gqk;
        // The load is its own unit, so this block is one metre high whatever its value.
        LoadStack(span, load).AddBlock({0.0, span}, load, "q");
    } else if (const std::optional<ArchAction> arch = berechnung.FindArchAction(lintel)) {
        LoadStack stack(span, LargestLoad(*arch));
        // The own weight is not part of the scale, so this figure can exceed one metre: qm = 10 as
        // the largest load and a band of 2 give 1.2.
        stack.AddTriangleOnBand(arch->erg.qm, lintel.OwnWeight(), "q1");
        AddFloorAndPointLoad(stack, *arch, "q2");
    }
}

}  // namespace tolmar::shapes
