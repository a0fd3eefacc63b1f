/*
 * Draws single cross-sections as bands along the line of a system and measures the polygons, lines
 * and names in the metafile. A view holds the line, its length in metres and the scales, and the
 * tests change it before they plot. Sections can draw their own body, the transition from the
 * section before, or just a dimension. Reading the picture ends it, so a test with several cases
 * restarts the plot for each.
 */
#include "src/statics/section/fixture.h"
#include "statics/system/system.h"

namespace tolmar {
namespace {

using namespace sample;
using emf::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

/// A system of 10 m at 100 units to the metre, and heights at 2 units to the cm.
class Band : public SectionTest {
protected:
    // A concrete rectangle 30 cm wide that covers the beam from xa to xe. The offset hz, in cm,
    // moves the body away from the line.
    static C1Quer Beam(double xa, double xe, double height, double hz = 0) {
        C1Quer quer = Named("Pos. 1", Concrete(form::Rechteck, {30, height}));
        quer.xa = xa;
        quer.xe = xe;
        quer.hz = hz;
        return quer;
    }

    SBandAnsicht view = {.p1 = {0, 0},
                         .p2 = {1000, 0},
                         .length = 10,
                         .scale = 2,
                         .fontHeight = 25,
                         .dimOffset = 200,
                         .dimensioned = true};
};

TEST_F(Band, BodyLiesBesideItsStretchOfTheLine) {
    const struct {
        int orientation;
        POINT p2;
        POINT start, end;  ///< of the far edge, 120 from the line
        std::vector<std::string> texts;
    } cases[] = {{lage::Horizontal, {1000, 0}, {200, 120}, {500, 120}, {"3.00"}},
                 {lage::Vertikal, {0, 1000}, {-120, 200}, {-120, 500}, {"3.00"}},
                 {lage::Vertikal, {0, -1000}, {120, -200}, {120, -500}, {"3.00"}},
                 // A 3-4-5 slope: 200 along is (160, -120), and 120 across is (72, 96).
                 {lage::Offen, {800, -600}, {232, -24}, {472, -204}, {}}};
    for (const auto& [orientation, p2, start, end, texts] : cases) {
        SCOPED_TRACE(orientation);
        Restart();
        view.orientation = orientation;
        view.p2 = p2;
        // From 2 m to 5 m is 200 to 500 along the line. The offset of 10 cm and the height of 50
        // cm put the far edge at (10 + 50) * 2 = 120.
        const SBandKante edge = Beam(2, 5, 50, 10).PlotSchnitt(plot, view);
        EXPECT_THAT(edge.start, IsAbout(start.x, start.y, 3));
        EXPECT_THAT(edge.end, IsAbout(end.x, end.y, 3));
        const emf::Picture picture = Picture();
        // Only the height of 50 cm counts for the area; the strip of 20 units next to the line
        // stays free.
        EXPECT_NEAR(AreaOf(picture.All(Kind::Polygon).at(0)), 300 * 100, 500);
        EXPECT_EQ(picture.Strings(), texts);
        if (orientation == lage::Vertikal) {
            // The dimension line is on the same side as the body, 200 from the line and so past
            // the far edge at 120.
            EXPECT_NEAR(picture.All(Kind::Line).at(0).box.left, p2.y < 0 ? 200 : -200, 2)
                << "beyond the body";
        }
    }
}

TEST_F(Band, CircleIsAWhiteDiscInTheMiddle) {
    // The height can be 0, since a circle takes the first value, 30 cm, as its diameter. That is
    // 60 units around the middle at 350.
    C1Quer quer = Beam(2, 5, 0);
    quer.iQuer = form::Kreis;
    quer.PlotSchnitt(plot, view);
    const emf::Shape disc = Picture().shapes.at(0);
    EXPECT_EQ(disc.kind, Kind::Ellipse);
    EXPECT_EQ(disc.fill, RGB(255, 255, 255));
    EXPECT_THAT(disc.box, Spans(320, 0, 380, 60));
}

TEST_F(Band, EveryDesignTypeHasTheFillOfItsFamily) {
    const auto body = [&](int Bemetyp) {
        Restart();
        C1Quer quer = Beam(2, 5, 50);
        quer.Bemetyp = Bemetyp;
        // Steel profiles have their height in this place; the rectangle's own height is in the
        // second value.
        quer.Werte[12] = 50;
        quer.PlotSchnitt(plot, view);
        return Picture().All(Kind::Polygon).at(0);
    };
    EXPECT_EQ(body(0).fill, RGB(255, 255, 255));
    for (const int type : {1, 4, 7, 11, 21}) EXPECT_EQ(body(type).fill, RGB(233, 233, 233));
    // Hatched fills have no single colour to compare, so the pixels of the pattern are compared
    // with those of types 2 and 3.
    for (const int type : {5, 8, 12, 22}) EXPECT_EQ(body(type).pixels, body(2).pixels);
    for (const int type : {6, 9, 13, 23}) EXPECT_EQ(body(type).pixels, body(3).pixels);
    EXPECT_TRUE(body(2).patterned && body(3).patterned);
    EXPECT_NE(body(2).pixels, body(3).pixels);
}

TEST_F(Band, TransitionJoinsTheTwoEnds) {
    // The gap from 2 m to 3 m is filled. It starts with the 50 cm of the earlier section, 100
    // units high, and ends between 20 and 80, where the next one begins with its offset of 10 cm.
    const SBandKante edge = Beam(3, 5, 30, 10).PlotUmriss(plot, view, Beam(0, 2, 50));
    EXPECT_THAT(edge.start, IsAbout(200, 100, 1));
    EXPECT_THAT(edge.end, IsAbout(300, 80, 1));
    const emf::Picture picture = Picture();
    EXPECT_NEAR(AreaOf(picture.All(Kind::Polygon).at(0)), 100 * (100 + 60) / 2.0, 100);
    EXPECT_THAT(picture.Strings(), ElementsAre("1.00"));
}

TEST_F(Band, GapIsOnlyDimensioned) {
    // A gap without length leaves no trace: the first shape in the picture is already the line of
    // the second one.
    Beam(2, 2, 50).PlotMasse(plot, view);
    Beam(2, 4.5, 50).PlotMasse(plot, view);
    const emf::Picture picture = Picture();
    EXPECT_THAT(picture.All(Kind::Polygon), IsEmpty());
    EXPECT_THAT(picture.shapes.at(0).box, Spans(200, 200, 450, 200));
    EXPECT_THAT(picture.Strings(), ElementsAre("2.50"));
}

TEST_F(Band, NameRisesUntilItIsClearOfTheEarlierOnes) {
    // Names are kept apart on a grid of 100 logical units, so this page is larger.
    plot.Init(Opened(), 10, 10, 100, 100, 4.0, 1.0, true, false, 0, -1);
    view = {{0, 50000}, {100000, 50000}, 10, lage::Horizontal, 100, 2500, 0, false, true};
    C1RectListe names;
    const auto rowsOf = [&](double xa) {
        C1Quer quer = Beam(xa, 9, 50);
        // All sections share one list of occupied places, which is how a name learns of the
        // earlier ones.
        quer.m_pRectListe = &names;
        return quer.PlotSchnitt(plot, view).rows;
    };
    // Braces evaluate their elements from left to right, and the result depends on that order. The
    // names at 1.2 and 1.4 run into the one at 1 and rise by one and two rows; the one at 6 is far
    // enough away.
    EXPECT_THAT((std::array{rowsOf(1), rowsOf(1.2), rowsOf(6), rowsOf(1.4)}),
                ElementsAre(0, 1, 0, 2));

    view.fontHeight = 0;
    EXPECT_GT(rowsOf(1), 0) << "rows without height never get clear, yet the search ends";
    const emf::Picture picture = Picture();
    // One row is 30 units for a font of 25.
    EXPECT_NEAR(picture.texts.at(0).at.y - picture.texts.at(1).at.y, 30, 1);
}

TEST_F(Band, SystemWithoutLengthShowsNothing) {
    // Metres are turned into units by way of this length, so 0 leaves no scale to draw with.
    view.length = 0;
    Beam(2, 5, 50).PlotSchnitt(plot, view);
    Beam(2, 5, 50).PlotUmriss(plot, view, Beam(0, 1, 50));
    Beam(2, 5, 50).PlotMasse(plot, view);
    EXPECT_THAT(Picture().shapes, IsEmpty());
}

}  // namespace
}  // namespace tolmar
