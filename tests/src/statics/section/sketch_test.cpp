/*
 * Draws cross sections of concrete, timber and steel and checks the recorded picture against
 * coordinates, areas and texts worked out by hand. Draw begins a fresh picture, hands the shared
 * skizze to the section, keeps the returned rectangle in room and gives back the picture, so room
 * and Columns describe the latest drawing. A test therefore changes skizze or the section first
 * and calls Draw afterwards. The last two tests go round Draw and call the plot methods directly,
 * because they watch the tool stacks or gather many sections in one picture.
 */
#include <limits>

#include "src/statics/section/fixture.h"

namespace tolmar {
namespace {

using namespace sample;
using emf::Kind;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

/// Draws at 10 units to the cm, with the section's bottom left corner at (200, 900). The texts of
/// the dimensions are 20 high.
class Sketch : public SectionTest {
protected:
    emf::Picture Draw(const C1Quer& quer) {
        // Tests draw several sections in turn and read the shapes by index, so each drawing has to
        // begin on an empty plot.
        Restart();
        room = quer.PlotQuer(plot, skizze);
        return Picture();
    }

    // Keeps the order in which the objects lie in the plot, which the tests compare as well. The
    // row must be the 7 of skizze, so this also shows that the row is passed on to the objects.
    std::vector<int> Columns(int kind) const {
        std::vector<int> columns;
        for (const C1ZeichenObj& object : plot.ZeichenObjekte()) {
            if (object.iArt == kind && object.iRow == skizze.row) columns.push_back(object.iCol);
        }
        return columns;
    }

    /// The reinforcement is drawn with the only wide pen.
    static std::vector<emf::Box> Bars(const emf::Picture& picture) {
        std::vector<emf::Box> bars;
        for (const emf::Shape& line : picture.All(Kind::Line)) {
            if (line.penWidth == 16) bars.push_back(line.box);
        }
        return bars;
    }

    // Position 2 of a length of 10, on a line from x = 0 to 1000, gives x = 200, and the offset of
    // -100 lifts the base from y = 1000 to 900. The direction of the line also turns the section,
    // so other values for p1 and p2 move all expected coordinates.
    SQuerSkizze skizze = {.p1 = {0, 1000},
                          .p2 = {1000, 1000},
                          .length = 10,
                          .position = 2,
                          .offset = -100,
                          .scale = 10,
                          .fontHeight = 25,
                          .penWidth = 20,
                          .row = 7};
    RECT room;
};

// The areas are sums of rectangles and trapezoids, by hand.
TEST_F(Sketch, ConcreteOutlineHasTheAreaAndTheDimensionsOfItsShape) {
    // A column is the place of the value in the list, counted from 1: in the Konsolbalken 15 is
    // the fourth value and 24 the first, hence 4, 1. Sums such as the height 16 + 12 + 36 = 64 are
    // written but have no column, which leaves the Trapez only its height, column 5. A size of 0
    // keeps its column but gets no text, like the fifth value of the second Plattenbalken.
    const struct {
        C1Quer quer;
        double area;
        std::vector<std::string> texts;
        std::vector<int> columns;
    } cases[] = {{Concrete(form::Rechteck, {30, 50.5}), 1515, {"30", "50.5"}, {1, 2}},
                 {Concrete(form::Plattenbalken, {70, 16, 30, 36, 12}),
                  1120 + 600 + 1080,
                  {"16", "12", "36", "64", "30", "70"},
                  {2, 5, 4, 3, 1}},
                 {Concrete(form::Plattenbalken, {20, 40, 60, 15, 0, 0, 10}),
                  800 + 900,
                  {"40", "15", "55", "60", "20"},
                  {2, 5, 4, 3, 1}},
                 {Concrete(form::Konsolbalken, {24, 60, 0, 15, 20, 18, 25}),
                  1440 + 300 + 450,
                  {"15", "24", "18", "20", "25", "60"},
                  {4, 1, 6, 5, 7, 2}},
                 {Concrete(form::DoppelT, {50, 12, 10, 14, 20, 36, 11, 8}),
                  600 + 320 + 280 + 200 + 396,
                  {"12", "10", "20", "8", "11", "61", "36", "50"},
                  {2, 3, 5, 8, 7, 6, 1}},
                 {Concrete(form::DoppelT, {30, 10, 0, 10, 40, 60, 10, 0}),
                  300 + 400 + 600,
                  {"10", "40", "10", "60", "60", "30"},
                  {2, 3, 5, 8, 7, 6, 1}},
                 {Concrete(form::Trapez, {25, 30, 10, 20, 50}), 2125, {"50", "30", "55"}, {5}},
                 {Concrete(form::Trapez, {5, 15, 20, 30, 40}), 1400, {"40", "50", "20"}, {5}}};
    // Without reinforcement there are no edge distances either, so the texts and columns belong to
    // the outline alone.
    skizze.reinforcement = 0;
    for (const auto& [quer, area, texts, columns] : cases) {
        SCOPED_TRACE(area);
        const emf::Picture picture = Draw(quer);
        const emf::Shape outline = picture.All(Kind::Polygon).at(0);
        const double right = 200 + 10 * quer.GetBreite();
        const double top = 900 - 10 * quer.GetHoehe();
        // One square cm is 10 by 10 units, hence the division by 100.
        EXPECT_NEAR(AreaOf(outline) / 100, area, 0.01 * area);
        EXPECT_THAT(outline.box, Spans(200, top, right, 900));
        EXPECT_THAT(room, Spans(180, top - 20, right + 40, 920));
        EXPECT_EQ(picture.Strings(), texts);
        EXPECT_EQ(Columns(querobjekt::Mass), columns);
        EXPECT_THAT(Bars(picture), IsEmpty());
    }
}

TEST_F(Sketch, ShiftMovesTheNarrowPartToTheLeft) {
    // Centred, the part 30 wide would start (70 - 30) / 2 = 20 cm in. The shift of 20 brings it
    // flush with the left edge, so the first point of the outline falls on the corner.
    const emf::Picture picture = Draw(Concrete(form::Plattenbalken, {70, 16, 30, 36, 0, 0, 20}));
    EXPECT_THAT(picture.All(Kind::Polygon).at(0).points.front(), IsAbout(200, 900, 2));
}

TEST_F(Sketch, LayersLieAtTheirEdgeDistances) {
    // The lower layer lies 6 cm over the base, 900 - 60 = 840, and the upper one 4 cm under the
    // top, 400 + 40 = 440. Both stop 45 units short of the sides at 200 and 500.
    const auto lower = Spans(245, 840, 455, 840);
    const auto upper = Spans(245, 440, 455, 440);
    const emf::Picture picture = Draw(Concrete(form::Rechteck, {30, 50}));
    EXPECT_THAT(Bars(picture), ElementsAre(lower, upper));
    EXPECT_THAT(picture.Strings(), ElementsAre("30", "50", "6", "4"));
    // y grows downwards, so each distance is written on the side of its layer that faces the edge.
    EXPECT_GT(picture.Find("6").at.y, 840);
    EXPECT_LT(picture.Find("4").at.y, 440);
    EXPECT_THAT(Columns(querobjekt::Mass), ElementsAre(1, 2, 101, 102));

    EXPECT_THAT(Bars(Draw(Concrete(form::RechteckMitBuegel, {30, 50}))),
                ElementsAre(lower, upper, Spans(245, 440, 245, 840), Spans(455, 440, 455, 840)));
}

TEST_F(Sketch, LayerWithoutEdgeDistanceIsLeftOut) {
    C1Quer quer = Concrete(form::RechteckMitBuegel, {30, 50});
    // d2y belongs to the lower layer. The upright bars of the stirrup, which span between the two
    // layers, disappear together with it.
    quer.d2y = 0;
    EXPECT_THAT(Bars(Draw(quer)), ElementsAre(Spans(245, 440, 455, 440)));

    skizze.reinforcement = bewehrung::Punkte;
    std::vector<emf::Box> dots;
    for (const emf::Shape& disc : Draw(quer).All(Kind::Ellipse)) {
        // The dots are 50 wide and centred on the ends of the remaining bar, x = 245 and 455 at y
        // = 440. Smaller ellipses do not count as reinforcement here.
        if (disc.box.Width() > 40) dots.push_back(disc.box);
    }
    EXPECT_THAT(dots, ElementsAre(Spans(220, 415, 270, 465), Spans(430, 415, 480, 465)));
    // Both edge distances keep their columns, 101 and 102, although only one layer is drawn.
    EXPECT_THAT(Columns(querobjekt::Mass), ElementsAre(1, 2, 101, 102));
}

TEST_F(Sketch, CircleHasARingOfReinforcement) {
    const emf::Picture picture = Draw(Concrete(form::Kreis, {50}));
    EXPECT_THAT(picture.All(Kind::Ellipse).at(0).box, Spans(200, 400, 700, 900));
    // The ring is inset by 4 cm all round, 200 + 40 = 240 and 700 - 40 = 660. A circle has a
    // single edge distance, hence column 101 without 102.
    EXPECT_THAT(picture.All(Kind::Arc).at(0).box, Spans(240, 440, 660, 860));
    EXPECT_THAT(picture.Strings(), ElementsAre("50", "4"));
    EXPECT_THAT(Columns(querobjekt::Mass), ElementsAre(1, 101));
}

TEST_F(Sketch, SectionTurnsWithItsReferenceLine) {
    // The line now runs up the page, so position 2 lies at y = 1000 - 200 = 800 and the offset
    // points left, to x = 900. From there the height of 50 cm reaches left to 400 and the width of
    // 30 cm up to 500.
    skizze.p1 = {1000, 1000};
    skizze.p2 = {1000, 0};
    const emf::Picture picture = Draw(Named("Q", Concrete(form::Rechteck, {30, 50})));
    EXPECT_THAT(picture.All(Kind::Polygon).at(0).box, Spans(400, 500, 900, 800));
    EXPECT_NEAR(picture.Find("Q").degrees, 90, 0.5);
}

TEST_F(Sketch, TimberIsAPictureOfItsSize) {
    const emf::Picture sawn = Draw(Named("Sparren", Timber(form::Rechteck, {14, 24})));
    EXPECT_THAT(sawn.All(Kind::Bitmap).at(0).box, Spans(200, 660, 340, 900));
    EXPECT_THAT(sawn.All(Kind::Line), Contains(Field(&emf::Shape::box, Spans(200, 660, 200, 900))));
    EXPECT_THAT(sawn.Strings(), ElementsAre("14", "24", "Sparren"));
    // The room takes in 40 above and below the picture and 60 at its right, but not the caption,
    // which stands another 60 above the top of the room.
    EXPECT_THAT(room, Spans(200, 620, 400, 940));
    const emf::Text& caption = sawn.Find("Sparren");
    EXPECT_TRUE(caption.bold);
    EXPECT_THAT(caption.at, IsAbout(200, 620 - 30 - 30, 2));

    const emf::Picture round = Draw(Timber(form::HolzKreis, {20}));
    EXPECT_THAT(round.All(Kind::Bitmap).at(0).box, Spans(200, 700, 400, 900));
    EXPECT_THAT(round.Strings(), ElementsAre("20"));
}

// Areas of the plates by hand, without roundings; widths in cm.
TEST_F(Sketch, ProfileKeepsItsAreaAndStandsOnTheBaseWhenTurned) {
    // After iProf come the two flange widths, the height, the two flange thicknesses, the web
    // thickness and the radius: the first case has 30 * 3 + 20 * 2 + (40 - 5) * 1 = 165. The
    // flanges of profile 31 overlap by the web, so it is 15 + 20 - 1 = 34 wide. Profile 81 ignores
    // its flange values and is a plate of 40 by 5.
    const struct {
        Profile profile;
        double area, width;
        std::size_t plates, roundings;
        std::vector<std::string> texts;
    } cases[] = {
        {{2, 30, 20, 40, 3, 2, 1, 2},
         90 + 40 + 35,
         30,
         3,
         4,
         {"400", "300", "200", "t=20", "t=30"}},
        {{8, 30, 0, 40, 3, 0, 2, 2}, 90 + 74, 30, 2, 2, {"400", "300", "t=30"}},
        {{12, 15, 15, 40, 2, 2, 1, 2}, 60 + 36, 15, 3, 2, {"400", "150", "150", "t=20", "t=20"}},
        {{22, 0, 20, 40, 0, 4, 4, 2}, 80 + 144, 20, 2, 1, {"400", "200", "t=40"}},
        {{31, 15, 20, 40, 2, 2, 1, 2}, 70 + 36, 34, 3, 2, {"400", "150", "200", "t=20", "t=20"}},
        {{41, 20, 20, 40, 2, 2, 2, 2}, 800 - 576, 20, 4, 4, {"400", "200", "200", "t=20", "t=20"}},
        {{81, 9, 9, 40, 1, 1, 5, 2}, 200, 5, 1, 0, {"400"}}};
    skizze.scale = 20;
    for (const auto& [profile, area, width, plates, roundings, texts] : cases) {
        for (const int axis : {1, 2}) {
            SCOPED_TRACE(testing::Message() << profile.iProf << ", axis " << axis);
            const emf::Picture picture = Draw(Steel(profile, axis));
            const std::vector<emf::Shape> polygons = picture.All(Kind::Polygon);
            // Each plate appears twice with the roundings in between, so 3 plates and 4 roundings
            // make 10 polygons. This has to be an ASSERT, since the loop below indexes the list.
            ASSERT_THAT(polygons, SizeIs(2 * plates + roundings));
            double drawn = 0.0;
            // The scale is 20 here, so a square cm has 400 square units.
            for (std::size_t i = 0; i < plates; ++i) drawn += AreaOf(polygons[i]) / 400;
            EXPECT_NEAR(drawn, area, 0.03 * area);

            const double b = 20 * (axis == 1 ? width : profile.h);
            const double h = 20 * (axis == 1 ? profile.h : width);
            EXPECT_THAT(room, Spans(160, 880 - h, 240 + b, 920));
            std::vector<std::string> expected = texts;
            // Sizes are written in mm, ten times the cm of the profile. A turned profile leaves
            // out the web thickness, which also costs it one of the six columns checked below.
            if (axis == 1) expected.push_back("s=" + std::to_string(std::lround(10 * profile.s)));
            EXPECT_THAT(picture.Strings(), ElementsAreArray(expected));
            // These columns do not depend on the plates a profile has: even the single plate of
            // profile 81 registers all four.
            EXPECT_THAT(Columns(querobjekt::Profilteil), ElementsAre(2, 1, 3, 4));
            EXPECT_THAT(Columns(querobjekt::Mass), SizeIs(axis == 1 ? 6 : 5));
        }
    }
}

// A Z reaches beyond its wider flange, and an angle or a plate has no top flange to measure at.
TEST_F(Sketch, HeightOfAProfileIsDimensionedClearOfItsPlates) {
    const std::pair<Profile, double> cases[] = {{{31, 15, 20, 40, 2, 2, 1}, 34},
                                                {{21, 20, 20, 40, 0, 2, 2}, 20},
                                                {{.iProf = 81, .h = 40, .s = 9}, 9}};
    for (const auto& [profile, width] : cases) {
        SCOPED_TRACE(profile.iProf);
        // The dimension stands 40 to the right of the full width; for the first profile that is
        // 200 + 340 + 40 = 580. Turned, it runs 40 below the base instead.
        const double x = 240 + 10 * width;
        EXPECT_THAT(Draw(Steel(profile)).All(Kind::Line).at(0).box, Spans(x, 500, x, 900));
        EXPECT_THAT(Draw(Steel(profile, 2)).All(Kind::Line).at(0).box, Spans(200, 940, 600, 940));
    }
}

TEST_F(Sketch, BothFlangesOfATurnedBoxStandOnTheBase) {
    // The upper flange is once narrower and once wider than the lower one of 20. Turned, the lower
    // flange is the first plate, at the left, and the upper one the second, at the right end; both
    // must reach down to 900 instead of sharing a centre line.
    for (const double bo : {15, 30}) {
        const std::vector<emf::Shape> plates =
            Draw(Steel({41, bo, 20, 40, 2, 3, 1}, 2)).All(Kind::Polygon);
        EXPECT_THAT(plates.at(0).box, Spans(200, 700, 230, 900)) << bo;
        EXPECT_THAT(plates.at(1).box, Spans(580, 900 - 10 * bo, 600, 900)) << bo;
    }
}

// A rounding that lay on the wrong side of its corner would be inside a plate or touch only one.
TEST_F(Sketch, RoundingLiesInTheCornerOfTwoPlates) {
    // Gives the overlap of two boxes in x and y, the smaller one first; a negative value is a gap.
    // A rounding of 30 by 30 against the side of a plate gives (0, 30), one that only meets a
    // corner gives (0, 0), and one lying 20 deep in a plate gives (20, 30).
    const auto reach = [](const emf::Box& a, const emf::Box& b) {
        const double x = std::min(a.right, b.right) - std::max(a.left, b.left);
        const double y = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
        return std::pair(std::min(x, y), std::max(x, y));
    };
    for (const auto& [iProf, plates] :
         {std::pair(2, 3), {8, 2}, {11, 3}, {21, 2}, {31, 3}, {41, 4}}) {
        for (const int axis : {1, 2}) {
            const std::vector<emf::Shape> polygons =
                Draw(Steel({iProf, 20, 20, 40, 2, 2, 2, 3}, axis)).All(Kind::Polygon);
            // The roundings lie between the two runs of plates, so both ends of the list are
            // skipped.
            for (std::size_t i = plates; i < polygons.size() - plates; ++i) {
                int sides = 0;
                for (int plate = 0; plate < plates; ++plate) {
                    const auto [across, along] = reach(polygons[i].box, polygons[plate].box);
                    EXPECT_LE(across, 2) << iProf << ", axis " << axis;
                    // A side counts when the gap is at most 2 units and the contact covers nearly
                    // all of the 30 units that the radius of 3 cm makes.
                    if (across >= -2 && along > 25) ++sides;
                }
                EXPECT_EQ(sides, 2) << iProf << ", axis " << axis;
            }
        }
    }
}

TEST_F(Sketch, TubeEndsAtItsOuterDiameter) {
    const emf::Picture tube = Draw(Steel({.iProf = 51, .h = 40, .s = 4}));
    // The pen is as wide as the wall, 4 cm or 40 units, and runs along its middle. The arc is
    // therefore inset by half the pen, 200 + 20 = 220, which puts the outer edge at 200 and 600.
    const emf::Shape ring = tube.All(Kind::Arc).at(0);
    EXPECT_EQ(ring.penWidth, 40);
    EXPECT_THAT(ring.box, Spans(220, 520, 580, 880));
    EXPECT_THAT(tube.Strings(), ElementsAre("400", "s=40"));

    // Without a wall thickness the section is a solid bar: an ellipse of the full diameter, with
    // no s to write.
    const emf::Picture bar = Draw(Steel({.iProf = 51, .h = 40}));
    EXPECT_THAT(bar.All(Kind::Ellipse).at(0).box, Spans(200, 500, 600, 900));
    EXPECT_THAT(bar.Strings(), ElementsAre("400"));
}

TEST_F(Sketch, UnknownShapeShowsOnlyItsName) {
    // A shape that is not drawn counts as a box of no size, to which the margins of its material
    // are still added: 20, 20, 40 and 20 for concrete, 0, 40, 60 and 40 for timber. Of these, only
    // steel puts the box at the section's corner (200, 900).
    const std::pair<C1Quer, RECT> cases[] = {{Concrete(form::Sechseck, {30}), {-20, -20, 40, 20}},
                                             {Timber(3, {30, 50}), {0, -40, 60, 40}},
                                             {Section(10, 1, {30, 50}), {}},
                                             {Steel({9, 20, 20, 40}), {160, 880, 240, 920}}};
    for (const auto& [quer, box] : cases) {
        const emf::Picture picture = Draw(Named("Q 1", quer));
        EXPECT_THAT(picture.shapes, IsEmpty());
        EXPECT_THAT(picture.Strings(), ElementsAre("Q 1"));
        EXPECT_THAT(room, Spans(box.left, box.top, box.right, box.bottom));
    }
}

// Each stack gets two tools, since the last one on a stack cannot be popped.
TEST_F(Sketch, EveryDesignTypeLeavesTheStacksAsTheyWere) {
    for (const int code : {2, 3}) {
        plot.SelectPen(code, code, 0, false);
        plot.SelectBrush(code, 0, nullptr);
        plot.SelectFont(code, 0, false, true);
    }
    // A missing pop leaves a tool of the section on top, and a pop too many uncovers tool 2
    // beneath tool 3, so comparing the tops finds both.
    const auto tops = [&] {
        return std::array{plot.GetStackTop(C1Plot::PenStack), plot.GetStackTop(C1Plot::BrushStack),
                          plot.GetStackTop(C1Plot::FontStack)};
    };
    const auto before = tops();
    const SBandAnsicht view = {skizze.p1, skizze.p2, 10, 1, 10, 25, 50, true, true};
    C1Quer quer = Named("Q", Steel({2, 20, 20, 40, 2, 2, 2, 3}));
    quer.Werte[1] = quer.Werte[2] = quer.d1y = quer.xe = 8;
    for (quer.Bemetyp = -1; quer.Bemetyp <= 24; ++quer.Bemetyp) {
        // Profile 9 is one that gets no drawing, so for steel the path that draws nothing must
        // restore the stacks too.
        for (const auto& [iQuer, iProf] : {std::pair(1, 2), {2, 9}, {7, 51}}) {
            quer.iQuer = iQuer;
            quer.iProf = iProf;
            quer.PlotQuer(plot, skizze);
            quer.PlotSchnitt(plot, view);
            quer.PlotUmriss(plot, view, quer);
            ASSERT_EQ(tops(), before) << quer.Bemetyp << ", " << iQuer;
        }
    }
}

// For the sanitizers: no sum may overflow, and no size may make the picture huge.
TEST_F(Sketch, AbsurdValuesGiveAReadablePicture) {
    // 1e300 lies beyond any integer coordinate. NaN makes every < and > false, so a guard such as
    // value <= 0 would let it pass.
    for (const double value : {0.0, -30.0, 1e9, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        // All sections with one value share a picture, so the check at the end asks for at least
        // one name that was still written.
        Restart();
        for (const int Bemetyp : {1, 2, 3}) {
            for (const auto& [iQuer, iProf] :
                 {std::pair(1, 2), {2, 21}, {3, 31}, {4, 41}, {5, 81}, {7, 51}}) {
                C1Quer quer = Named("Q", Section(Bemetyp, iQuer, {}));
                quer.iProf = iProf;
                quer.Werte.assign(quer.Werte.size(), value);
                quer.d1y = quer.d2y = quer.hz = quer.xa = quer.xe = value;
                quer.PlotQuer(plot, skizze);
                quer.PlotSchnitt(plot, {skizze.p1, skizze.p2, 10, 1, 10, 25, 50, true, true});
            }
        }
        EXPECT_THAT(Picture().Strings(), Contains("Q")) << value;
    }
}

}  // namespace
}  // namespace tolmar
