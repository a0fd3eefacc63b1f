/*
 * Feeds result values along a beam into the sketch, has them drawn, and checks the shapes and
 * texts read back from the recorded picture. Points go in through the exported MORLIX functions,
 * and drawing goes through them too, except in two tests that call the line object directly. Both
 * ways work on the same sketch state, so points have to be added before the plot call, and a test
 * with several drawings calls Start and builds its beam again between them.
 */
#include "statics/diagram/diagramm.h"

#include <cmath>

#include "src/statics/fixture.h"

namespace tolmar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Diagram : public SystemTest {
protected:
    /// One value per metre.
    static void Give(int line, const std::vector<float>& values) {
        // The postfix increment puts the first value at x = 0, so {0, 10, 0} has its 10 at 1 m,
        // which is x = 100 in the picture.
        float x = 0;
        for (const float Z : values) MORLIX_AddZustandsPunkt(1, line, x++, Z);
    }

    static emf::Picture FirstLine(Marken labels, bool showSign = true) {
        MORLIX_PlotZustandsLinie(1, 0, 5, 10, 5, 1, 0, 1, 0, static_cast<int>(labels), 0, showSign);
        return Picture();
    }

    static ZustandsLinie& Line(int line) { return *SketchState().systems.Line(1, line); }
};

auto IsAt(double x, double y) {
    return testing::FieldsAre(About(x), About(y));
}

// The largest value spans 0.3 of the beam's 1000 units, and positive values lie below the beam.
TEST_F(Diagram, ShearLineIsDrawnToScaleWithItsJumpAsGiven) {
    SimpleBeam();
    // Two points at x = 4 make the jump, so their order matters. The 6 takes the full 300 units,
    // 500 + 300 = 800, and the -4 takes 200, 500 - 200 = 300.
    for (const auto [x, Z] : {std::array{0.F, 6.F}, {4, 6}, {4, -4}, {10, -4}}) {
        MORLIX_AddZustandsPunkt(1, 1, x, Z);
    }
    const auto areas = FirstLine(Marken::Keine).All(emf::Kind::Polygon);
    ASSERT_EQ(areas.size(), 1U);
    EXPECT_THAT(areas[0].points, ElementsAre(IsAt(0, 500), IsAt(0, 800), IsAt(400, 800),
                                             IsAt(400, 300), IsAt(1000, 300), IsAt(1000, 500)));
    EXPECT_EQ(areas[0].fill, RGB(233, 233, 233));
}

// In the first case 5 and 7 stand 2 m apart and only the larger is labelled, while the 6, another
// 3 m on, keeps its own label. Neighbours of opposite sign do not merge, as -3 and 150 show. The
// digits depend on the size of the value, and 1234.9 gives 1234 because decimals are cut, not
// rounded.
TEST_F(Diagram, LabelsFollowTheirCodeAndCloseExtremesShareOne) {
    const struct {
        Marken code;
        bool showSign;
        std::vector<float> values;
        std::vector<std::string> labels;
    } cases[] = {{Marken::Maxima, true, {0, 5, 0, 7, 0, 0, 6, 0}, {"7.00", "6.00"}},
                 {Marken::Maxima, true, {0, 5, 0, 5, 0, 0, 0, 0}, {"5.00"}},
                 {Marken::Extrema, true, {0, -3, 0, 150, 0, -20, 0}, {"-3.00", "150.0", "-20.00"}},
                 {Marken::Minima, false, {0, -3, 0, 150, 0, -20, 0}, {"3.00", "20.00"}},
                 {Marken::Spruenge, true, {4, 4, 4, -2, -2, -2}, {"4.00", "-2.00"}},
                 {Marken::Maxima, true, {0, 1234.9F, 0}, {"1234"}},
                 {Marken::Maxima,
                  true,
                  {0, 0.05F, 0, 0, 0.005F, 0, 0, 0.0006F, 0},
                  {"0.050", "0.0050", "0.00060"}},
                 {Marken::Maxima, true, {0, 0.00005F, 0}, {"0.00"}},
                 {Marken::Keine, true, {0, 5, 0}, {}}};
    for (const auto& [code, showSign, values, labels] : cases) {
        Start();
        SimpleBeam();
        Give(1, values);
        EXPECT_EQ(FirstLine(code, showSign).Strings(), labels);
    }
}

TEST_F(Diagram, LabelsStandOutsideTheArea) {
    SimpleBeam();
    Give(1, {0, 10, 0, -5, 0});
    const emf::Picture picture = FirstLine(Marken::Extrema);
    EXPECT_GE(picture.Find("10.00").at.y, 800);
    EXPECT_THAT(picture.Find("10.00").at.x, About(100));
    // The -5 rises half of 300 units above the beam, to 500 - 150 = 350, and its text starts about
    // 16 units higher still.
    EXPECT_THAT(picture.Find("-5.00").at.y, testing::DoubleNear(350 - 16, 3));
}

TEST_F(Diagram, TwoLinesShareAScaleAndFillTheAreaBetweenThem) {
    const struct {
        int fill1, fill2;
        std::size_t corners;
        double top, bottom;
    } cases[] = {{1, 1, 10, 350, 800}, {1, 0, 5, 500, 800}, {0, 1, 5, 350, 500}};
    // The 8 sets the scale for both lines, so -4 reaches 500 - 150 = 350. Each line brings three
    // points and two beam ends, which makes ten corners when both are filled.
    for (const auto& [fill1, fill2, corners, top, bottom] : cases) {
        Start();
        SimpleBeam();
        Give(1, {1, 8, 1});
        Give(2, {-1, -4, -1});
        MORLIX_PlotZustandsLinie(1, 0, 5, 10, 5, 1, 1, fill1, fill2, 1, 2, true);
        const emf::Picture picture = Picture();
        auto filled = picture.All(emf::Kind::Polygon);
        // Outlines without a fill are polygons too and would spoil the count.
        std::erase_if(filled, [](const emf::Shape& shape) { return shape.fill == emf::NoColour; });
        ASSERT_EQ(filled.size(), 1U);
        EXPECT_EQ(filled[0].points.size(), corners);
        EXPECT_THAT(filled[0].box, IsBox(0, top, 200, bottom));
        EXPECT_THAT(picture.Strings(), ElementsAre("-4.00", "8.00"));
    }
}

TEST_F(Diagram, EqualLinesAreFilledDownToTheBeam) {
    SimpleBeam();
    Give(1, {1, 8, 1});
    Give(2, {1, 8, 1});
    MORLIX_PlotZustandsLinie(1, 0, 5, 10, 5, 1, 1, 1, 1, 0, 0, true);
    // The area between equal lines would be empty, so each is expected as its own polygon down to
    // the beam.
    EXPECT_THAT(Polygons(Picture(), 5),
                ElementsAre(IsBox(0, 500, 200, 800), IsBox(0, 500, 200, 800)));
}

TEST_F(Diagram, AnOrientedDiagramTakesItsHeightFromThePageAndDrawsOrdinates) {
    Give(1, {0, 5, 0});
    std::vector<POINT> outline;
    Line(1).Plot({Plot(), {0, 0}, {20000, 0}, 2.0, 2000, true, lage::Horizontal},
                 {0, Marken::Maxima}, outline, false);
    // Index 2 is the peak, after the beam's start and the first point. These coordinates are a
    // hundred times those of the picture, where it lies at 450.
    EXPECT_NEAR(outline.at(2).y, 45000, 1);
    EXPECT_NEAR(Plot().Extent().bottom, 49500, 2);
    const emf::Picture picture = Picture();
    EXPECT_THAT(picture.All(emf::Kind::Polygon), IsEmpty());
    EXPECT_THAT(picture.shapes.at(0).points, ElementsAre(IsAt(100, 450), IsAt(100, 0)));
}

// Two points share the page's 1000 units, and a bar takes a fifth of each share.
TEST_F(Diagram, BarsOfTwoLinesStandSideBySide) {
    Give(1, {4, 2});
    Give(2, {1, 3});
    Line(1).PlotInRect({Plot(), {0, 0}, {100000, 0}, 1.0, 2000}, &Line(2), {}, {});
    const auto bars = Picture().All(emf::Kind::Rectangle);
    ASSERT_GE(bars.size(), 2U);
    // The last two bars belong to the point at 1 m. The largest value, 4, would take 300 units, so
    // 2 gives 150 and 3 gives 225.
    EXPECT_THAT(bars[bars.size() - 2].box, IsBox(1000, 0, 1100, 150));
    EXPECT_THAT(bars.back().box, IsBox(900, 0, 1000, 225));
    EXPECT_NE(bars.back().fill, bars[bars.size() - 2].fill);
}

TEST_F(Diagram, ZerosLieOnTheBeamAndASystemWithoutLengthHasNoDiagram) {
    Give(1, {0, 5, 0});
    // No beam has been described yet, so the points alone must not produce an area.
    EXPECT_THAT(FirstLine(Marken::Extrema).All(emf::Kind::Polygon), IsEmpty());

    Start();
    SimpleBeam();
    Give(1, {0, 0, 0});
    const emf::Picture picture = FirstLine(Marken::Extrema);
    EXPECT_THAT(Polygons(picture, 5), ElementsAre(IsBox(0, 500, 200, 500)));
    EXPECT_THAT(picture.texts, IsEmpty());
}

TEST_F(Diagram, ThousandsOfPointsAndHundredsOfLabelsAreAllDrawn) {
    describe::Nodes({{.dX = 0}, {.dX = 2500}});
    std::vector<float> saw(2501);
    for (std::size_t i = 0; i < saw.size(); ++i) {
        // The saw peaks at 5 for i = 5, 15, up to 2495, which makes 250 labels, too far apart to
        // merge.
        saw[i] = std::abs(static_cast<float>((i + 5) % 10) - 5);
    }
    Give(1, saw);
    const emf::Picture picture = FirstLine(Marken::Maxima);
    EXPECT_EQ(picture.texts.size(), 250U);
    EXPECT_EQ(picture.All(emf::Kind::Polygon).size(), 1U);
}

}  // namespace
}  // namespace tolmar
