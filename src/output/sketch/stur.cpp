#include "output/sketch/opening.h"
#include "output/sketch/skizze.h"

namespace tolmar {

using namespace shapes;

int C1Skizze::PlotSturSystem(int i) {
    const input::SStur& item = m_eingabe.aStur.at(i);
    const Opening opening{item.lw, item.la};
    const double wallDepth = item.d / 2.0;

    DrawWalls(opening, wallDepth);
    Select(Fill::Grey);
    DrawRectangle(opening.Member(), 0.0, -item.d);

    constexpr double BarRadius = 0.01;
    const Extent section = opening.Section(item.b, item.d);
    const double cover = item.d - item.h;
    DrawRectangle(section, 0.0, -item.d);
    DrawCircle({section.left + cover, -cover}, BarRadius);
    DrawCircle({section.right - cover, -cover}, BarRadius);
    DrawMarginDot({section.right, wallDepth});
    return 1;
}

int C1Skizze::PlotSturLast(int i) {
    const input::SStur& item = m_eingabe.aStur.at(i);
    const Opening opening{item.lw, item.la};

    // The strokes make the picture at least as wide as the system sketch.
    DrawMarginStroke(opening.Member().left, 0.01);
    DrawRectangle({0.0, opening.Span()}, 0.0, -item.d / 8.0);
    DrawMarginStroke(opening.Section(item.b, item.d).right, 0.01);
    DrawSupports(opening, 0.0, item.d / 2.0, item.d / 2.0);
    DrawLintelLoads(item, m_berechnung);
    return 1;
}

}  // namespace tolmar
