// A three-span beam as a caller describes and draws it, through the flat functions alone.

#include "src/statics/fixture.h"
#include "suite/qorrtfx.h"
#include "support/sheet.h"

namespace tolmar {
namespace {

using describe::Load;
using describe::Section;

// The beam of 15 m is drawn over 12 units, so a metre takes 0.8 units.
constexpr float Left = 2.0F;
constexpr float Right = 14.0F;
constexpr float Y = 5.0F;

// Three spans of 5 m, 6 m and 4 m, with a different support or restraint at each node, so that one
// picture shows them side by side.
void DescribeBeam() {
    describe::Nodes({{.strName = "A", .iTypH = lager::Fest, .dX = 0},
                     {.strName = "B", .iTypV = lager::Feder, .dX = 5, .dCZ = 80000},
                     {.strName = "C", .dX = 11},
                     {.strName = "D", .iTypM = einspannung::Teilweise, .dX = 15, .dCM = 50}});
    // This is the hinge, 1 m into the middle span. The forces further down are chosen to fit it.
    MORLIX_AddPosition(1, 6);
    MORLIX_AddBereich(1, 1.5F, 2.5F, 20000);
}

void DrawLoads() {
    // Counted from span 1, but 15 m long, so a single load covers all three spans.
    Load({.Feld = 1, .a = 0, .b = 15, .value1 = 10, .value2 = 10});
    Load({.kind = lastart::Einzel, .Feld = 2, .a = 3, .value1 = 30});
    Load({.kind = lastart::Senkung, .Feld = 3, .value1 = 1.5F});
    Load({.Feld = 1, .a = 0.5F, .b = 4, .value1 = 5.5F, .value2 = 7.5F, .Lf = 2});
    Load({.kind = lastart::Temperatur, .Feld = 3, .a = 0, .b = 4, .value1 = 25, .Lf = 2});
    Load({.kind = lastart::Moment, .Feld = 2, .a = 1.5F, .value1 = 12, .Lf = 2});
    Load({.kind = lastart::Einzel, .Feld = 2, .a = 4, .value1 = -8, .Lf = 2});
    MORLIX_PlotLasten(1, Left, Y, Right, Y, modus::Voll, SLastbild::Lasten, SLastbild::AlleMasse,
                      false, true);
}

void DrawLoadsAlongTheBeam() {
    // Appears only because the plot below asks for the kind with normal forces. Its label is
    // 120.0, without the sign.
    Load({.kind = lastart::Normalkraft, .Feld = 3, .a = 2, .value1 = -120});
    Load({.Feld = 1, .a = 1, .b = 3, .value1 = 2.5F, .value2 = 2.5F, .Typ = figur::Laengs});
    Load({.Feld = 2, .a = 3, .b = 1, .value1 = 18, .value2 = 6, .Lf = 2, .Typ = 9});
    MORLIX_PlotLasten(1, Left, Y, Right, Y, modus::Einfach, SLastbild::MitNormalkraft, 0, false,
                      false);
}

/// The forces under 10 kN/m and 30 kN in the middle span, for support moments that leave none at
/// the hinge. Line 1 is the moment, line 2 the shear force.
void DescribeForces() {
    const struct {
        float start, length, left, right, P;
    } spans[] = {{0, 5, 0, -42, 0}, {5, 6, -42, -30, 30}, {11, 4, -30, -5, 0}};
    for (const auto& [start, l, left, right, P] : spans) {
        // Shear force at the left support: half of the load on the span plus the slope of the
        // support moments. In the middle span that is 30 + 15 + 12 / 6 = 47.
        const float A = 10 * l / 2 + P / 2 + (right - left) / l;
        for (int i = 0; i <= 40; ++i) {
            const float x = l * static_cast<float>(i) / 40;
            // The point load takes part only beyond the middle. At the hinge, x = 1 in this span,
            // M = -42 + 47 - 5 = 0, and in the middle M = -42 + 141 - 45 = 54.
            const float M = left + A * x - 10 * x * x / 2 - P * std::max(x - l / 2, 0.0F);
            MORLIX_AddZustandsPunkt(1, 1, start + x, M);
            // Step 20 is the middle of the span and belongs to both halves. Its two points at the
            // same x draw the jump at the point load, from 47 - 30 = 17 down to -13.
            if (i <= 20) MORLIX_AddZustandsPunkt(1, 2, start + x, A - 10 * x);
            if (i >= 20) MORLIX_AddZustandsPunkt(1, 2, start + x, A - 10 * x - P);
        }
    }
}

void DrawMoments() {
    DescribeForces();
    MORLIX_PlotZustandsLinie(1, Left, Y, Right, Y, 1, 0, 1, 0, 3, 0, true);
}

void DrawShearForces() {
    DescribeForces();
    MORLIX_PlotZustandsLinie(1, Left, Y, Right, Y, 0, 1, 0, 1, 0, 3, true);
}

void DrawSections() {
    Section(1, {0, 4, {0, 30, 50}});
    // Runs for 11.2 - 4.8 = 6.4 m, with gaps of 0.8 m to its neighbours on both sides.
    Section(2, {4.8F, 11.2F, {0, 80, 18, 30, 52}, "Mittelfeld", 1, form::Plattenbalken});
    Section(3, {12, 15, {0, 30, 50}});
    MORLIX_PlotSystem(1, Left, Y, Right, Y, SQuerschnittsbild::Beides, 0, true);
}

void DrawSheet() {
    const struct {
        const char* title;
        void (*draw)();
    } pictures[] = {{"System und Belastung", DrawLoads},
                    {"Längslasten", DrawLoadsAlongTheBeam},
                    {"Biegemomente", DrawMoments},
                    {"Querkräfte", DrawShearForces},
                    {"Querschnitte", DrawSections}};
    for (const auto& [title, draw] : pictures) {
        QORRTFX_WriteParagraph(3, title);
        // Each picture is a sketch of its own, so the beam has to be described again after every
        // start.
        MORLIX_Init(1, 3.2F, 0.5F, "", 16, 10, 160, 100, false, true, false, "beam");
        DescribeBeam();
        draw();
        MORLIX_Exit(true);
    }
}

TEST(BeamSheet, WordProcessorShowsEveryLabel) {
    const std::string text = support::ShowSheet(DrawSheet);
    // Some labels are results rather than input: 15.00 is the whole beam, 6.40 the middle section,
    // and 54.00, 47.00 and -43.00 are the forces of the middle span.
    for (const char* label : {"CZ=80000", "Einspanngrad=50 %", "c=20000", "15.00", "LF 1", "LF 2",
                              "ds=1.50cm", "deltaT=25 Grad", "7.50", "12.0", "120.0", "18.0",
                              "-42.00", "54.00", "47.00", "-43.00", "Mittelfeld", "6.40"}) {
        EXPECT_THAT(text, testing::HasSubstr(label));
    }
}

}  // namespace
}  // namespace tolmar
