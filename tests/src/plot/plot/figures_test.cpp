/*
 * Draws dimensions, arrows, markers, frames, symbols and bitmaps with a C1Plot and compares them
 * with numbers worked out by hand. Each test has a plot of its own that records into a metafile;
 * Picture() closes it and gives back the shapes and texts in the order they were drawn, so it
 * comes after the last drawing call. Return values and the rectangles the plot keeps are read from
 * the calls themselves. The last test feeds extreme numbers and asks for no particular result,
 * just for an end and a readable metafile.
 */
#include <climits>
#include <cmath>
#include <numbers>

#include "fixture.h"

namespace tolmar {
namespace {

using namespace testing;
using emf::Box;
using emf::Kind;
using emf::Point;

constexpr COLORREF White = RGB(255, 255, 255);

TEST_F(PlotTest, DimensionHasLineMarksAndValue) {
    // At the size 1000 the marks reach 600 to either side of the line, the circles have a radius
    // of 180, and a further line runs 300 past the end. The text is placed 900 off the line and
    // centred by its own width.
    EXPECT_EQ(plot.PlotDimension({0, 0}, {10000, 0}, 2.5, 1000, 500, ""), (POINT{0, 500}));
    EXPECT_FALSE(plot.DimensionRect().IsEmpty());
    const emf::Picture picture = Picture();
    const std::vector<emf::Shape> lines = picture.All(Kind::Line);
    ASSERT_EQ(lines.size(), 9U);
    EXPECT_THAT(lines[0].points, ElementsAre(Point{0, 500}, Point{10000, 500}));
    EXPECT_THAT(lines[2].points, ElementsAre(Point{0, -100}, Point{0, 1100}));
    EXPECT_THAT(lines[8].points, ElementsAre(Point{10000, 500}, Point{10300, 500}));
    EXPECT_EQ(picture.All(Kind::Ellipse).at(0).box, (Box{-180, 320, 180, 680}));
    EXPECT_EQ(picture.All(Kind::Ellipse).at(0).fill, RGB(0, 0, 0));
    const emf::Text& value = picture.Find("2.50");
    EXPECT_THAT(value.at, IsAbout(5000 - value.width / 2, 500 - 900, 1));
}

TEST_F(PlotTest, ShortDimensionShrinksItsMarks) {
    plot.PlotDimension({0, 0}, {10, 0}, 1.0, 100, 0, "");
    const emf::Picture picture = Picture();
    // By the proportions of the test above, the size 100 would give 60 and 18; the length of 10
    // holds them to 5 and 1.
    EXPECT_THAT(picture.shapes.at(2).points, ElementsAre(Point{0, -5}, Point{0, 5}));
    EXPECT_EQ(picture.All(Kind::Ellipse).at(0).box, (Box{-1, -1, 1, 1}));
}

TEST_F(PlotTest, DimensionShowsItsTextOrAPositiveValue) {
    // The last two values write no text, yet the call still returns the start of the line. A given
    // text is shown even beside a negative value.
    for (const double value : {12345.678, 1.0, 0.25, 0.125, 0.0, -3.0}) {
        EXPECT_EQ(plot.PlotDimensionH({1, 2}, {9000, 4}, value, 100, 5, 6, ""), (POINT{1, 6}));
    }
    EXPECT_EQ(plot.PlotDimensionV({1, 2}, {3, 9000}, -3.0, 100, 5, 6, "h"), (POINT{5, 2}));
    EXPECT_EQ(plot.PlotDimension({1, 2}, {3, 4}, 0.0, 100, 5, ""), (POINT{0, 0}));
    EXPECT_THAT(Picture().Strings(), ElementsAre("12345.7", "1.00", "0.25", "0.125", "h"));
}

TEST_F(PlotTest, DimensionsOfComponentsEndAtTheFootOfThePerpendicular) {
    struct Case {
        POINT direction, p2, along, across;
    };
    // In each case along and across add up to p2. In the third, (1000, 0) projected onto (100,
    // -100) gives (500, -500) and leaves (500, 500).
    const Case cases[] = {{{100, 0}, {300, 400}, {300, 0}, {0, 400}},
                          {{0, -100}, {300, 400}, {0, 400}, {300, 0}},
                          {{100, -100}, {1000, 0}, {500, -500}, {500, 500}}};
    for (const Case& c : cases) {
        // Drawn toward the first point, the line starts at the foot.
        EXPECT_THAT(plot.PlotDimensionAlong({}, c.direction, {}, c.p2, 1.0, 10, 0, 2, ""),
                    IsAbout(c.along.x, c.along.y, 1));
        EXPECT_THAT(plot.PlotDimensionAlong2({}, c.direction, {}, c.p2, 1.0, 10, 0, 2, ""),
                    IsAbout(c.across.x, c.across.y, 1));
    }
    EXPECT_EQ(plot.PlotDimensionAlong({}, {1, 0}, {7, 8}, {90, 9}, 1.0, 10, 0, 1, ""),
              (POINT{7, 8}));
    EXPECT_EQ(plot.PlotDimensionAlong({}, {1, 0}, {7, 8}, {90, 9}, 1.0, 10, 0, 3, ""), POINT{});
}

TEST_F(PlotTest, ArrowHeadIsAtTheEndThatTheStyleNames) {
    plot.SelectPen(0, 9, 0, true);
    plot.PlotArrow({0, 0}, {1000, 0}, 'E', 1, 1);
    plot.PlotArrow({0, 0}, {1000, 0}, 'A', 1, 1);
    const std::vector<emf::Shape> shapes = Picture().shapes;
    ASSERT_EQ(shapes.size(), 4U);
    // The shapes come in pairs, shaft before head, and the middle point of a head is its tip.
    EXPECT_THAT(shapes[1].points, ElementsAre(Point{600, -200}, Point{1000, 0}, Point{600, 200}));
    EXPECT_THAT(shapes[3].points, ElementsAre(Point{400, -200}, Point{0, 0}, Point{400, 200}));
    EXPECT_EQ(shapes[2].pen, RGB(0, 0, 0));
    EXPECT_EQ(shapes[3].pen, RGB(255, 0, 0)) << "the head has the caller's pen";
}

TEST_F(PlotTest, ArrowIsCopiedOntoThePageWhateverTheHostsRasterOperation) {
    constexpr int Xor = 7;
    constexpr std::uint32_t SetRop2 = 20;  // the record's number in the format
    host.SetROP2(Xor);
    plot.LineTo({10, 0});
    plot.PlotArrow({0, 0}, {1000, 0}, 'E', 1, 1);
    plot.LineTo({20, 0});
    // The count tells whether the mode is set back: an arrow that left it at copy would make it
    // two.
    EXPECT_THAT(Picture().records, Contains(SetRop2).Times(3)) << "to Xor, to copy and back";
}

TEST_F(PlotTest, ThickArrowIsScaledAndPointsByTheSignOfTheForce) {
    // 1 m of 10 m along 10000, and 2 % further: the arrows start at 1020.
    plot.PlotArrowText({0, 0}, {10000, 0}, 10.0, "N", -5.0, 1.0, 3000, 10.0, 0, 1);
    plot.PlotArrowText({0, 0}, {10000, 0}, 10.0, "Z", 5.0, 1.0, 3000, 0.0, 100, 1);
    EXPECT_THAT(plot.FigureRect().Corners(), Contains(POINT{10, 2}));
    const emf::Picture picture = Picture();
    // The first arrow is scaled by the maximum it is given, 3000 * 5 / 10 = 1500, so it lies
    // between 1020 and 2520, with the tip at the near end for its negative force. The second has a
    // maximum of 0 and keeps the full 3000, which puts its tip at 4020. With a text height of 0,
    // "N" is not written.
    const std::vector<emf::Shape> polygons = picture.All(Kind::Polygon);
    EXPECT_EQ(polygons.at(0).points.at(1), (Point{1020, 0}));
    EXPECT_EQ(polygons.at(1).box, (Box{1620, -120, 2520, 120}));
    EXPECT_EQ(polygons.at(2).points.at(1), (Point{4020, 0}));
    ASSERT_THAT(picture.Strings(), ElementsAre("Z"));
    EXPECT_NEAR(picture.texts[0].at.x + picture.texts[0].width, 4020 - Page / 20, 1.5);
}

// "11" is 2278 wide at a height of 2288.
TEST_F(PlotTest, RoundMarkerHasItsTextInTheMiddle) {
    plot.PlotMarker({0, 0}, "11", 2288, 0.0, true, false, false, true, false);
    const emf::Picture picture = Picture();
    ASSERT_EQ(picture.shapes.size(), 4U);
    EXPECT_EQ(picture.shapes[0].fill, White);
    // The radius is 0.7 * 2288 cut to 1601, and the ticks reach out to 1.6 times that. The text
    // starts half its width and half its height before the centre.
    EXPECT_EQ(picture.shapes[1].box, (Box{-1601, -1601, 1601, 1601}));
    EXPECT_THAT(picture.shapes[2].points, ElementsAre(Point{-1601, 0}, Point{-2561, 0}));
    EXPECT_THAT(picture.shapes[3].points, ElementsAre(Point{0, -1601}, Point{0, -2561}));
    EXPECT_THAT(picture.Find("11").at, IsAbout(-1139, -1144, 2));
}

TEST_F(PlotTest, BoxMarkerTurnsWithItsTicks) {
    plot.PlotMarker({0, 0}, "1111", 2288, std::numbers::pi / 2, false, true, true, false, true);
    const emf::Picture picture = Picture();
    ASSERT_EQ(picture.shapes.size(), 3U);
    // The quarter turn swaps the sides of the box: 1372, which is 0.6 of the text height, now lies
    // along x, and the longer 2733 along y. Each tick starts on an edge and is 1372 long.
    EXPECT_THAT(picture.shapes[0].points, Contains(IsAbout(1372, 2733, 1)));
    EXPECT_THAT(picture.shapes[1].points, ElementsAre(IsAbout(1372, 0, 1), IsAbout(2744, 0, 1)));
    EXPECT_THAT(picture.shapes[2].points, ElementsAre(IsAbout(0, -2733, 1), IsAbout(0, -4105, 1)));
    // A metafile font holds its angle in tenths of a degree, so a cut can cost one tenth.
    EXPECT_NEAR(picture.Find("1111").degrees, 90.0, 0.11);
}

TEST_F(PlotTest, FramesGrowByTheDrawingOrByThePage) {
    plot.Rectangle({0, 0, 2000, 400});
    plot.PlotFrame(1.5);
    // This frame is measured from the extent so far, which includes the first frame. On the left,
    // 1.25 adds a quarter of that width, 3000; at the top and bottom, 2.0 and 1.5 add 1000 and 500
    // by the page; on the right, 1.0 adds nothing.
    plot.PlotFrameMargins(1.25, 1.5, 1.0, 2.0);
    const std::vector<emf::Shape> shapes = Picture().shapes;
    EXPECT_EQ(shapes.at(1).box, (Box{-500, -100, 2500, 500}));
    EXPECT_EQ(shapes.at(1).fill, emf::NoColour);
    EXPECT_EQ(shapes.at(2).box, (Box{-500 - 750, -100 - Page, 2500, 500 + Page / 2}));
    EXPECT_EQ(shapes.at(2).pen, White);
}

TEST_F(PlotTest, FilletIsASquareLessAWhiteQuarterCircle) {
    plot.SelectPen(0, 9, 0, true);
    plot.SelectFill(1);
    EXPECT_EQ(plot.PlotSymbol({0, 0}, {1, 0}, {500, 500}, 0, 4, 1), 0);
    EXPECT_EQ(plot.PlotSymbol({0, 0}, {1, 0}, {500, 500}, 100, 4, 1), 1);
    plot.PlotSymbol({0, 0}, {1, 0}, {500, 500}, 100, 2, 3);
    const std::vector<emf::Shape> shapes = Picture().shapes;
    ASSERT_EQ(shapes.size(), 5U);
    EXPECT_EQ(shapes[0].box, (Box{500, 500, 600, 600}));
    // The circle lies around (600, 600), so its box is twice as wide as the square, and the
    // quarter from (600, 500) to (500, 600) is the part inside it.
    EXPECT_EQ(shapes[1].box, (Box{500, 500, 700, 700}));
    EXPECT_THAT(shapes[1].points, ElementsAre(Point{600, 500}, Point{500, 600}));
    EXPECT_THAT((std::array{shapes[1].pen, shapes[1].fill, shapes[3].pen}), Each(White));
    EXPECT_EQ(shapes[4].box, (Box{400, 400, 500, 500}));
    // The white parts must not stay selected: the next symbol has the caller's pen and fill again.
    EXPECT_EQ(shapes[4].pen, RGB(255, 0, 0));
    EXPECT_EQ(shapes[4].fill, RGB(233, 233, 233));
}

TEST_F(PlotTest, FilletTurnsWithItsLine) {
    plot.PlotSymbol({0, 0}, {4, -3}, {0, 0}, 500, 4, 3);
    // The line's unit vector is (0.8, -0.6), so the sides are (400, -300) and (300, 400). The far
    // corner is the sum of both and can collect both their cuts, hence the wider tolerance.
    EXPECT_THAT(Picture().shapes.at(0).points,
                ElementsAre(Point{0, 0}, IsAbout(400, -300, 1), IsAbout(700, 100, 2),
                            IsAbout(300, 400, 1)));
}

TEST_F(PlotTest, RectangleOnALineIsDrawnOnlyWithAnArea) {
    std::array<POINT, 4> q;
    plot.PlotRectOnLine({0, 0}, {9, 0}, 100, 0, 300, 0, 1, q[0], q[1], q[2], q[3]);
    // A height of 0 still yields the corners, though no shape.
    EXPECT_EQ(q[2], (POINT{400, 0}));
    plot.PlotRectOnLine2({0, 0}, {9, 0}, 100, 0, 50, 300, 2, q[0], q[1], q[2], q[3]);
    EXPECT_THAT(
        q, ElementsAre(POINT{100, 0}, IsAbout(100, -300, 1), POINT{150, 0}, IsAbout(150, -300, 1)));
    EXPECT_EQ(Picture().shapes.size(), 1U);
}

TEST_F(PlotTest, SupportFillsItsBoxAndLeavesItsOutline) {
    constexpr RECT Place = {100, 200, 500, 900};
    EXPECT_EQ(plot.PlotSupport(102, Place), 1);
    EXPECT_EQ(plot.BitmapRect().Corners(), C1Rect(Place).Corners());
    EXPECT_EQ(Picture().All(Kind::Bitmap).at(0).box, (Box{100, 200, 500, 900}));
}

TEST_F(PlotTest, MissingBitmapDrawsNothing) {
    EXPECT_EQ(plot.LoadBitmap(""), nullptr);
    EXPECT_EQ(plot.PlotBitmap("BITMAP_NONE", {0, 0, 500, 500}), 0);
    EXPECT_EQ(plot.PlotSupport(0, {0, 0, 500, 500}), 0);
    // An unknown number returns 1 although nothing is drawn, so the result does not prove that a
    // bitmap was found.
    EXPECT_EQ(plot.PlotSupport(99999, {0, 0, 500, 500}), 1);
    EXPECT_TRUE(plot.BitmapRect().IsEmpty());
    EXPECT_THAT(Picture().shapes, IsEmpty());
}

// The operations that no flat call reaches. Overflows show up in the build with sanitizers.
TEST_F(PlotTest, ExtremeCoordinatesEndEverySearchAndKeepTheMetafileSound) {
    C1Beschriftung labels(20);
    int n = 0;
    plot.SelectFont(100, 0.0, false, false);
    // The differences between the outermost values do not fit into an int, and where a equals b
    // the points p and q coincide and give a line without direction. The 16 pairs keep n below the
    // 20 that labels is made for.
    for (const int a : {INT_MIN, 0, 500, INT_MAX}) {
        for (const int b : {INT_MIN, 0, 500, INT_MAX}) {
            const POINT p = {a, b};
            const POINT q = {b, a};
            std::array<POINT, 4> out;
            ++n;
            labels.PlaceLabel(n, 1 + n % 6, p, q, b, 0.0, 1e300, a, -1, b);
            plot.PlaceText(n, {0, a}, "x", b, Align::Right, INFINITY);
            plot.PlotArrowText(p, q, a, "x", NAN, 1e300, a, b, b, 1);
            plot.PlotDimensionAlong2(q, p, p, q, 1.0, a, b, 2, "");
            plot.PlotSymbol(p, q, p, a, 1, 1);
            plot.PlotRectOnLine(p, q, a, b, a, b, 1, out[0], out[1], out[2], out[3]);
            plot.AddZeichenObj(0, 0, 0, {p, q, {a, a}, C1Plot::CalcFootPoint(p, q, {b, b})});
            plot.FindZeichenObjAt(q);
        }
    }
    EXPECT_NO_THROW(Picture());
}

}  // namespace
}  // namespace tolmar
