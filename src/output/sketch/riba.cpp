#include "host/host/qor.h"
#include "output/sketch/shapes.h"
#include "output/sketch/skizze.h"
#include "run/input/eingabe.h"

namespace tolmar {

using namespace shapes;

namespace {

constexpr double CaptionSize = 1.5;
constexpr double Gap = 0.25;
constexpr double SymbolSize = 0.25;  // of supports and arrowheads

/// Both sketches reach a metre beyond either wall.
void DrawSideMargins(const input::SRiba& item) {
    DrawMarginStroke(-1.0 - item.la, -0.01);
    DrawMarginStroke(item.lw + item.la + 1.0, -0.01);
}

void DrawMarginBelow(Point corner) {
    DrawLine({corner.x, corner.y + 0.1}, {corner.x + 0.1, corner.y + 0.1});
}

/// The beam between the two cross walls that hold it; y = 0 is its outer face.
void DrawPlan(const input::SRiba& item, const std::string& caption) {
    const double wallEnd = -3.0 * item.la;
    DrawPolygon({{-item.la, 0.0},
                 {item.lw + item.la, 0.0},
                 {item.lw + item.la, wallEnd},
                 {item.lw, wallEnd},
                 {item.lw, -item.d},
                 {0.0, -item.d},
                 {0.0, wallEnd},
                 {-item.la, wallEnd}});
    DrawText({0.0, wallEnd - Gap}, caption, CaptionSize);
}

/// Enlarged, under the plan. The beam bends sideways, so its height d lies across.
void DrawSection(const input::SRiba& item, const std::string& caption) {
    constexpr double Scale = 4.0;
    constexpr double Top = 1.0;
    constexpr double BarRadius = 0.02;
    const double bottom = Top + Scale * item.b;
    const double right = Scale * item.d;
    const double cover = Scale * (item.d - item.h);
    const double insulation = Scale * item.dd;

    DrawRectangle({0.0, right}, bottom, Top);
    DrawCircle({cover, bottom - cover}, BarRadius);
    DrawCircle({cover, Top + cover}, BarRadius);
    DrawCircle({right - cover, Top + cover}, BarRadius);
    DrawCircle({right - cover, bottom - cover}, BarRadius);
    Select(Fill::Light);
    if (insulation > 0.0) DrawRectangle({-insulation, 0.0}, bottom, Top);
    DrawText({0.0, Top - Gap}, caption, CaptionSize);
    DrawMarginBelow({0.0, bottom});
}

/// An arrow that pulls away from `end`: to the right for direction 1, to the left for -1.
void DrawTieForce(Point end, double direction) {
    const Point tip{end.x + direction, end.y};
    const double neck = tip.x - direction * SymbolSize;
    const double barb = direction * SymbolSize / 2.0;
    DrawLine({end.x + direction * Gap, end.y}, tip);
    DrawPolygon({tip, {neck, end.y + barb}, {neck, end.y - barb}});
}

}  // namespace

int C1Skizze::PlotRibaSystem(int i) {
    const input::SRiba& item = m_eingabe.aRiba.at(i);
    DrawSideMargins(item);
    DrawPlan(item, m_qor.LNG_TranslateX("Grundriss"));
    DrawSection(item, m_qor.LNG_TranslateX("Schnitt"));
    return 1;
}

int C1Skizze::PlotRibaLast(int i) {
    const input::SRiba& item = m_eingabe.aRiba.at(i);
    const Extent span{-item.la / 3.0, item.lw + item.la / 3.0};
    constexpr double Depth = SymbolSize / 4.0;

    DrawSideMargins(item);
    DrawRectangle(span, 0.0, Depth);

    // Seen in plan: the load pushes from outside. Its figure is a symbol and has no scale.
    constexpr double LoadEdge = Depth + Gap + 1.0;
    Select(Fill::Light);
    DrawRectangle(span, LoadEdge, Depth + Gap);
    Select(Fill::Grey);
    DrawMarginBelow({span.left, LoadEdge});

    for (const double x : {span.left, span.right}) DrawSupport({x, 0.0}, -SymbolSize, SymbolSize);
    if (item.kra == 1) {
        DrawTieForce({0.0, Depth / 2.0}, -1.0);
        DrawTieForce({span.right, Depth / 2.0}, 1.0);
    }
    return 1;
}

}  // namespace tolmar
