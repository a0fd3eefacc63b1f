// The flat functions that draw a system.

#include "host/util/scoped_value.h"
#include "plot/sketchapi/arguments.h"
#include "statics/diagram/diagramm.h"
#include "statics/section/section.h"
#include "statics/sketch/achse.h"
#include "statics/sketch/morlix_system.h"
#include "statics/sketch/on_system.h"

namespace tolmar {
namespace {

SSystemLinie LineBetween(const C1System& system, POINT p1, POINT p2) {
    return {p1, p2, system.m_pPlot->DefaultFontHeight(), system.m_pPlot->DefaultPenWidth()};
}

/// A system without an orientation takes that of its line, since bedding, columns and the
/// dimensions of the cross-sections are drawn only with one.
int OrientationOn(const C1System& system, const SSystemLinie& line) {
    if (system.m_iLage != lage::Offen) return system.m_iLage;
    // Only a line from left to right counts as horizontal: (0,0) to (500,0) does, its reverse
    // stays open. A vertical line counts in both directions; a sloping one or a single point stays
    // open.
    if (line.p1.y == line.p2.y && line.p1.x < line.p2.x) return lage::Horizontal;
    if (line.p1.x == line.p2.x && line.p1.y != line.p2.y) return lage::Vertikal;
    return lage::Offen;
}

void DrawFirstSection(const C1System& system, const SSystemLinie& line) {
    C1Plot& plot = *system.m_pPlot;
    C1Quer quer;
    if (!system.GetQuerschnitt(1, quer)) return;
    // The smaller of the two fitting scales is used: on a page 1000 high and 2000 wide, a section
    // 50 high and 40 wide gives 20 and 50, so 20. If one size is 0, the other decides.
    quer.PlotQuer(plot, {.p1 = line.p1,
                         .p2 = line.p2,
                         .length = C1Plot::CalcLength(line.p1, line.p2) / C1Plot::LogicalPerUnit,
                         .offset = -5,
                         .scale = ScaleToFit(plot.PageHeight(), quer.GetHoehe(), plot.PageWidth(),
                                             quer.GetBreite()),
                         .fontHeight = line.fontHeight,
                         .penWidth = line.penWidth});
}

/// A state line and what the caller wants of it.
struct Linie {
    // This refers to the stored line, so copies of a Linie still draw the same values.
    ZustandsLinie& values;
    // 0 leaves the line out; only at 1 does it take part in the test for coinciding lines.
    int draw = 0;
    SLinienStil stil;
};

void DrawStateLines(const SDiagramm& diagramm, const Linie& first, const Linie& second) {
    const bool coincide =
        first.draw == 1 && second.draw == 1 && first.values.IsEqual(second.values);
    diagramm.plot.SelectThinPen();
    diagramm.plot.SelectFill(1);
    // Two lines that differ go to Plot2 together; a single line, or two that coincide, go through
    // Plot one by one. Equal lines with a draw of 2 do not count as coinciding and still go to
    // Plot2.
    if (first.draw != 0 && second.draw != 0 && !coincide) {
        first.values.Plot2(diagramm, &second.values, first.stil, second.stil);
        return;
    }
    // Both calls share this outline, so the second line is given what the first left in it.
    std::vector<POINT> outline;
    for (const Linie& linie : {first, second}) {
        if (linie.draw != 0) linie.values.Plot(diagramm, linie.stil, outline, true);
    }
}

}  // namespace

int MORLIX_PlotLasten(int k, float x1, float y1, float x2, float y2, int mode, int kind,
                      int dimensions, bool scaled, bool perCase) {
    return OnSystem(k, [&](C1System& system) {
        SSystemLinie line = LineBetween(system, Direct(x1, y1), Direct(x2, y2));
        // The orientation found for this line holds only while this guard lives, so it has to stay
        // in scope through both drawing calls.
        const ScopedValue oriented(system.m_iLage, OrientationOn(system, line));
        system.m_iModus = mode;

        // Below a sketch without dimensions, those of the loads start at the beam.
        system.m_iMassX = line.p1.x;
        system.m_iMassY = line.p1.y;
        // The beam is drawn before the loads, whose layout reads the column height and the
        // dimension point held in the system.
        system.PlotSystem(line);
        system.PlotLasten(line, {kind, dimensions, scaled, perCase});
    });
}

int MORLIX_PlotSystem(int k, float x1, float y1, float x2, float y2, int mode, int /*unused*/,
                      bool keepOrder) {
    return OnSystem(k, [&](C1System& system) {
        SSystemLinie line = LineBetween(system, Direct(x1, y1), Direct(x2, y2));
        // In other modes section 1 is shown alone, without the beam, and the orientation is not
        // touched.
        if (mode != SQuerschnittsbild::Ansicht && mode != SQuerschnittsbild::Beides) {
            DrawFirstSection(system, line);
            return;
        }
        const ScopedValue oriented(system.m_iLage, OrientationOn(system, line));
        system.m_iModus = modus::Nichts;
        system.PlotSystem(line);
        system.PlotQuerschnitte(line, {mode, keepOrder});
    });
}

int MORLIX_PlotZustandsLinie(int k, float x1, float y1, float x2, float y2, int draw1, int draw2,
                             int fill1, int fill2, int code1, int code2, bool showSign) {
    C1System* system = OpenSystem(k);
    if (system == nullptr) return 0;
    SSystemLinie line = LineBetween(*system, Direct(x1, y1), Direct(x2, y2));
    system->m_iModus = modus::Einfach;
    system->PlotSystem(line);

    SketchSystems& systems = SketchState().systems;
    DrawStateLines({.plot = *system->m_pPlot,
                    .p1 = line.p1,
                    .p2 = line.p2,
                    .length = system->m_dLaenge,
                    .fontHeight = static_cast<double>(line.fontHeight),
                    .showSign = showSign,
                    .orientation = system->m_iLage},
                   {*systems.Line(k, 1), draw1, {fill1, static_cast<Marken>(code1)}},
                   {*systems.Line(k, 2), draw2, {fill2, static_cast<Marken>(code2)}});

    // The system is drawn a second time, in another mode, after the state lines, so that their
    // fill does not cover it.
    system->m_iModus = modus::Linie;
    system->PlotSystem(line, true);
    return 1;
}

}  // namespace tolmar
