#include <vector>

#include "output/sketch/opening.h"
#include "output/sketch/skizze.h"

namespace tolmar {

using namespace shapes;

namespace {

// The shells on sale. In a thin wall a narrow one is turned on its side.
constexpr double NarrowShell = 0.115;
constexpr double WideShell = 0.175;
constexpr double ShellHeight = 0.075;
constexpr double TurnedShellWidth = 0.071;
constexpr double ShellWall = 0.03;
constexpr double ShellJoint = 0.01;
constexpr double BarRadius = 0.02;

/// The sizes at which a flat lintel is drawn.
struct FlatLintel {
    explicit FlatLintel(const input::SFlas& item)
        : opening{item.lw, item.la},
          turned(item.b < NarrowShell),
          thickness(turned ? NarrowShell : ShellHeight),
          symbolSize(item.b < 0.1 ? NarrowShell : ShellHeight),
          sectionHeight(item.h + symbolSize),
          section(opening.Section(item.b, sectionHeight)) {}

    Opening opening;
    bool turned = false;      ///< the shell is open to the side
    double thickness = 0.0;   ///< of the prefabricated part, without the compression zone
    double symbolSize = 0.0;  ///< of the supports; its limit of 0.1 is not that of `turned`
    double sectionHeight = 0.0;
    Extent section;
};

std::vector<double> ShellWidths(double wall) {
    if (wall < NarrowShell) return {TurnedShellWidth};
    if (wall < 0.24) return {wall};
    const double first = wall >= 0.3 ? WideShell : NarrowShell;
    return {first, wall - first > 0.3 ? WideShell : NarrowShell};
}

void DrawShellOpenToTheRight(Extent x, double top) {
    DrawPolygon({{x.left, 0.0},
                 {x.right, 0.0},
                 {x.right, -ShellWall},
                 {x.left + ShellWall, -ShellWall},
                 {x.left + ShellWall, top + ShellWall},
                 {x.right, top + ShellWall},
                 {x.right, top},
                 {x.left, top}});
}

void DrawShellOpenAtTheTop(Extent x, double top) {
    DrawPolygon({{x.left, 0.0},
                 {x.right, 0.0},
                 {x.right, top},
                 {x.right - ShellWall, top},
                 {x.right - ShellWall, -ShellWall},
                 {x.left + ShellWall, -ShellWall},
                 {x.left + ShellWall, top},
                 {x.left, top}});
}

}  // namespace

int C1Skizze::PlotFlasSystem(int i) {
    const input::SFlas& item = m_eingabe.aFlas.at(i);
    const FlatLintel lintel(item);

    DrawWalls(lintel.opening, lintel.sectionHeight / 2.0);
    Select(Fill::Grey);
    DrawRectangle(lintel.opening.Member(), 0.0, -lintel.thickness);

    // The masonry above, which is the compression zone.
    Select(Fill::Light);
    DrawRectangle(lintel.opening.Member(), -lintel.thickness, -item.d);
    DrawRectangle(lintel.section, 0.0, -lintel.sectionHeight);
    return PlotFlasQuer(i);
}

int C1Skizze::PlotFlasQuer(int i) {
    const input::SFlas& item = m_eingabe.aFlas.at(i);
    const FlatLintel lintel(item);
    const auto drawShell = lintel.turned ? DrawShellOpenToTheRight : DrawShellOpenAtTheTop;
    const double barLevel = -lintel.thickness / 2.0;

    Select(Fill::Grey);
    double left = lintel.section.left;
    for (const double width : ShellWidths(item.b)) {
        drawShell({left, left + width}, -lintel.thickness);
        DrawCircle({left + width / 2.0, barLevel}, BarRadius);
        left += width + ShellJoint;
    }
    DrawMarginDot({left - ShellJoint, barLevel});
    Select(Fill::Light);
    return 1;
}

int C1Skizze::PlotFlasLast(int i) {
    const input::SFlas& item = m_eingabe.aFlas.at(i);
    const FlatLintel lintel(item);
    const double depth = lintel.symbolSize / 4.0;

    // The strokes make the picture at least as wide as the system sketch.
    DrawMarginStroke(lintel.opening.Member().left, -0.01);
    DrawRectangle({0.0, lintel.opening.Span()}, depth, 0.0);
    DrawMarginStroke(lintel.section.right, -0.01);
    DrawSupports(lintel.opening, depth, lintel.symbolSize, lintel.symbolSize);
    DrawLintelLoads(item, m_berechnung);
    return 1;
}

}  // namespace tolmar
