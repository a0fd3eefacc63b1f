/*
 * Draws a lintel twice: as an elevation with its cross-section, and as a statical system with its
 * loads. Both sketches build an Opening from the same lw and la and take their positions along x
 * from it, so the two stay in step.
 */
#include <algorithm>
#include <vector>

#include "output/sketch/opening.h"
#include "output/sketch/skizze.h"
#include "run/verify/berechnung.h"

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
    // The bars lie on each face that a designed moment pulls: the underside for a positive one.
    const std::vector<result::SSturBiegung> designs = m_berechnung.aSturErg.at(i).Biegungen();
    const auto pulls = [&](bool underside) {
        return std::ranges::any_of(designs, [&](const result::SSturBiegung& design) {
            return (design.moment >= 0.0) == underside;
        });
    };
    // A moment of zero counts as positive. Moments of 12 and -5 put two bars on each face; an
    // empty list of designs draws none.
    for (const bool underside : {true, false}) {
        if (!pulls(underside)) continue;
        // With d = 0.24 and h = 0.20 the cover is 0.04, so the lower bars lie at -0.04 and the
        // upper ones at -0.20.
        const double level = underside ? -cover : -item.d + cover;
        DrawCircle({section.left + cover, level}, BarRadius);
        DrawCircle({section.right - cover, level}, BarRadius);
    }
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
