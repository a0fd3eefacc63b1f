/*
 * Checks what a C1Plot keeps between drawing calls: its page and default sizes, origin, extent,
 * pool of tools and the stacks that say which tool is in use. Init sets all this up for a host,
 * selecting pushes a tool and popping goes back to the one below. State is read through the plot's
 * own functions, and Picture() shows which tool really reached the metafile. The static
 * constructions at the end need neither plot nor host.
 */
#include <array>
#include <functional>

#include "fixture.h"
#include "host/exception/exception.h"

namespace tolmar {
namespace {

using namespace testing;

TEST_F(PlotTest, LimitingSideSetsPageAndDefaultSizes) {
    struct Case {
        double width, height;
        int deviceWidth, deviceHeight, mode;
        std::array<int, 4> pageFontPen;  // by hand, with the standard factors 4 and 1
        double scale;
    };
    // A side given as 0 is worked out from the others. For 1 by 4 on 100 by 30 the height limits:
    // 30 / 4 = 7.5 device units per metre make the page 100 / 7.5 = 13.3333 m wide, with 10000
    // logical units to the metre. One device unit is then 1333 logical ones, which gives the pen
    // 1333 and the font 4 times as much. Mode 1 divides these sizes by 3.2, and mode 3 triples
    // them.
    const Case cases[] = {
        {5, 6, 50, 60, 0, {50000, 60000, 4000, 1000}, 0.02},
        {0, 6, 50, 60, 0, {50000, 60000, 4000, 1000}, 0.02},
        {5, 0, 50, 60, 0, {50000, 60000, 4000, 1000}, 0.02},
        {5, 6, 0, 60, 0, {50000, 60000, 4000, 1000}, 0.02},
        {5, 6, 50, 0, 0, {50000, 60000, 4000, 1000}, 0.02},
        {1, 4, 100, 30, 0, {133333, 40000, 5333, 1333}, 0.025},
        {5, 6, 50, 60, 1, {50000, 60000, 1250, 312}, 0.02},
        {5, 6, 50, 60, 3, {50000, 60000, 12000, 3000}, 0.02},
    };
    for (const Case& c : cases) {
        // Factors of 0 and -1 stand for no choice and bring in the standard ones.
        plot.Init(&host, c.width, c.height, c.deviceWidth, c.deviceHeight, 0.0, -1.0, true, false,
                  c.mode, -1);
        EXPECT_THAT(c.pageFontPen, ElementsAre(plot.PageWidth(), plot.PageHeight(),
                                               plot.DefaultFontHeight(), plot.DefaultPenWidth()));
        EXPECT_DOUBLE_EQ(plot.DeviceScale(), c.scale);
    }
}

TEST_F(PlotTest, WithoutAnOpenHostNothingIsSetUpAndDrawingIsHarmless) {
    CDC closed;
    EXPECT_EQ(plot.Init(&closed, 5, 6, 50, 60, 4, 1, true, false, 0, -1), 0);
    // The failed Init has left the earlier page as it was.
    EXPECT_EQ(plot.PageWidth(), Page);

    C1Plot orphan(nullptr, 5, 6, 50, 60, 4, 1, true, true, 0, -1);
    EXPECT_FALSE(orphan.IsInitialised());
    orphan.Reset();
    orphan.PlotDimension({0, 0}, {900, 0}, 1.0, 100, 0, "");
    orphan.PlotArrow({0, 0}, {900, 0}, 'A', 1, 1);
}

TEST_F(PlotTest, ResetKeepsTheListsWhereInitEmptiesThem) {
    plot.AddZeichenObj(1, 1, 1, {});
    plot.SetOrigin({1.0, 1.0});
    plot.PlotLine({0, 0}, {5, 5}, 1, 0, 0);
    plot.Reset();
    EXPECT_THAT(plot.Pool(), IsEmpty());
    EXPECT_EQ(plot.GetStackTop(C1Plot::PenStack), -1);
    // The origin is back at zero; with the one set above, the result would be (0, 0).
    EXPECT_EQ(plot.ToLogical({1.0, 1.0}), (POINT{10000, 10000}));
    EXPECT_EQ(plot.ZeichenObjekte().size(), 1U);
    plot.Init(&host, 5, 6, 50, 60, 4, 1, true, false, 0, -1);
    EXPECT_THAT(plot.ZeichenObjekte(), IsEmpty());
}

TEST_F(PlotTest, CoordinateAndOriginAreCutSeparatelyTowardZero) {
    EXPECT_EQ(plot.ToLogical({0.12345, -0.12345}), (POINT{1234, -1234}));
    plot.SetOrigin({0.00009, 1.0});
    // 2.1 and 0.9 are cut to 2 and 0 before they are subtracted, which gives 2. TextOutWorld below
    // subtracts first and cuts 1.2 to 1, so the two can differ by a unit.
    EXPECT_EQ(plot.ToLogical({0.00021, 0.5}), (POINT{2, -5000}));
    plot.TextOutWorld({0.00021, 0.5}, "x");
    EXPECT_EQ(Picture().Find("x").at, (emf::Point{1, -5000}));
}

TEST_F(PlotTest, ExtentGrowsWithWhatIsDrawnNotWithMoves) {
    plot.MoveTo({-50, -50});
    EXPECT_TRUE(IsRectEmpty(plot.Extent()));
    plot.LineTo({5, 7});
    // A line adds its end alone; the start at (-50, -50) stays out.
    EXPECT_EQ(plot.Extent(), (RECT{5, 7, 5, 7}));
    plot.Rectangle({90, 0, -90, 20});
    // The corners are taken as given, not sorted: 90 as the left and -90 as the right widen
    // nothing, and just the top and bottom grow.
    EXPECT_EQ(plot.Extent(), (RECT{5, 0, 5, 20}));
    plot.Polygon(std::array<POINT, 2>{{{-3, 40}, {8, -1}}});
    EXPECT_EQ(plot.Extent(), (RECT{-3, -1, 8, 40}));
}

TEST_F(PlotTest, PopReturnsToTheToolBelowButKeepsTheFirst) {
    const CPen* red = plot.SelectPen(20, 9, 0, true);
    // Another code with the same width and colour finds the pen already in the pool, but still
    // takes a place on the stack. That is why two pops return red below, with two pens in the
    // pool.
    EXPECT_EQ(plot.SelectPen(20, 16, RGB(255, 0, 0), true), red);
    plot.SelectPen(20, -1, RGB(1, 2, 3), true);
    EXPECT_EQ(plot.Pool().size(), 2U);
    plot.LineTo({10, 0});
    EXPECT_EQ(plot.PopPen(), red);
    EXPECT_EQ(plot.PopPen(), red);
    // The stack is at its last pen, which stays selected: the line that follows is still red.
    EXPECT_EQ(plot.PopPen(), nullptr);
    plot.LineTo({20, 0});
    EXPECT_THAT(Picture().shapes, ElementsAre(Field(&emf::Shape::pen, RGB(1, 2, 3)),
                                              Field(&emf::Shape::pen, RGB(255, 0, 0))));
    EXPECT_EQ(plot.GetStackTop(4), -1);
}

TEST_F(PlotTest, NullPenIsWhiteAndUpsideDownFontIsUpright) {
    const CPen* white = plot.SelectStockPen2(NULL_PEN);
    EXPECT_EQ(plot.SelectStockPen2(WHITE_PEN), white);
    // The answer for a null pen depends on the calls before it: the first gave the same pen as
    // WHITE_PEN, this one gives another, and the line is white all the same.
    EXPECT_NE(plot.SelectStockPen2(NULL_PEN), white);
    plot.LineTo({10, 0});
    plot.SelectFont(50, 180.0, false, true);
    plot.TextOut({0, 0}, "x");
    const emf::Picture picture = Picture();
    EXPECT_EQ(picture.shapes.at(0).pen, RGB(255, 255, 255));
    EXPECT_EQ(picture.Find("x").degrees, 0.0);
    EXPECT_TRUE(picture.Find("x").italic);
    EXPECT_FALSE(picture.Find("x").opaque);
}

TEST_F(PlotTest, FillsAreGreyOrColouredByMode) {
    struct Case {
        int mode, fill;
        COLORREF colour;
    };
    // Mode 0 gives greys and mode 1 colours. A code without an entry falls back to the light grey
    // 248 in mode 0, while in mode 1 the code itself serves as the colour: 77 is RGB(77, 0, 0), as
    // red is the lowest byte.
    const Case cases[] = {{0, 1, RGB(233, 233, 233)}, {0, 77, RGB(248, 248, 248)},
                          {1, 1, RGB(181, 218, 255)}, {1, 2, RGB(230, 242, 255)},
                          {1, 77, RGB(77, 0, 0)},     {1, 0, RGB(248, 248, 248)}};
    for (const Case& c : cases) {
        plot.Init(Opened(), 5, 6, 50, 60, 4, 1, true, false, c.mode, -1);
        plot.SelectFillCode(c.fill);
        plot.Rectangle({0, 0, 500, 500});
        EXPECT_EQ(Picture().shapes.at(0).fill, c.colour) << c.mode << ' ' << c.fill;
    }
}

TEST_F(PlotTest, FullPoolAndFullStackAreSilentErrors) {
    const auto raises = [](const char* text, const char* modul) {
        return Throws<C1Exception>(AllOf(Field(&C1Exception::m_Text, text),
                                         Field(&C1Exception::m_Modul, modul),
                                         Field(&C1Exception::m_iCode, -1)));
    };
    // Each width makes a new pen, so the loop fills the pool and the pen stack together. Selecting
    // width 0 again needs no new pen and fails on the stack; the brushes have an empty stack and
    // fail on the pool.
    for (int width = 0; width < C1Plot::MAX_GDI; ++width) plot.SelectPen(width, 0, 0, true);
    EXPECT_THAT([&] { plot.SelectPen(0, 0, 0, true); },
                raises("iPenStack>=MAX_GDI", "C1Plot::SelectPen"));
    EXPECT_THAT([&] { plot.SelectFill(1); }, raises("nGDIk>=MAX_GDI-1", "C1Plot::SelectBrush"));
    EXPECT_THAT([&] { plot.SelectStockBrush(0); },
                raises("nGDI>=MAX_GDI-1", "C1Plot::SelectStockBrush"));
    plot.PopPen();
    // The refused pen left no trace: one pop takes the top from MAX_GDI - 1 to the place below.
    EXPECT_EQ(plot.GetStackTop(C1Plot::PenStack), C1Plot::MAX_GDI - 2);
}

TEST_F(PlotTest, CadColourComesFromThePaletteOrTheShade) {
    struct Case {
        COLORREF colour;
        int ofPen, ofBrush;
    };
    // Pens and brushes are matched differently, so one colour can have two numbers, as the last
    // case shows with 7 and 253.
    const Case cases[] = {{RGB(255, 0, 0), 7, 7},         {RGB(0, 0, 128), 164, 164},
                          {RGB(1, 1, 0), 7, 7},           {RGB(100, 20, 128), 8, 8},
                          {RGB(100, 150, 200), 254, 254}, {RGB(253, 254, 255), 255, 255},
                          {RGB(240, 10, 10), 7, 253}};
    for (const Case& c : cases) {
        plot.SelectPen(0, -1, c.colour, true);
        plot.SelectBrush(-1, c.colour, nullptr);
        EXPECT_EQ(plot.GetCadColor(plot.GetStackTop(C1Plot::PenStack)), c.ofPen);
        EXPECT_EQ(plot.GetCadColor(plot.GetStackTop(C1Plot::BrushStack)), c.ofBrush);
    }
    plot.SelectStockBrush(LTGRAY_BRUSH);
    EXPECT_EQ(plot.GetCadColor(plot.GetStackTop(C1Plot::BrushStack)), 9);
    EXPECT_EQ(plot.GetCadColor(1000), 0);
}

// By hand. Where a result is one short of the exact point, the short pi is at work.
TEST(Constructions, CutTowardZero) {
    EXPECT_EQ(C1Plot::CalcPointOnLine({0, 0}, {100, 0}, 10, 5), (POINT{10, 4}));
    EXPECT_EQ(C1Plot::CalcPointOnLine({0, 0}, {0, -100}, 10, 5), (POINT{4, -10}));
    EXPECT_EQ(C1Plot::CalcRotatePoint({0, 0}, 1.570795, {10, 0}), (POINT{0, -9}));
    // y is 10 + 0.75 * 5 = 13.75, cut to 13.
    EXPECT_EQ(C1Plot::CalcPointAtFraction({10, 10}, {-10, 15}, 0.75), (POINT{-5, 13}));
    // This one rounds instead of cutting: 2.8 becomes 3 and -3.6 becomes -4.
    EXPECT_EQ(C1Plot::ScalePoint({7, -9}, 0.4), (POINT{3, -4}));
    EXPECT_EQ(C1Plot::CalcFootPoint({0, 0}, {100, 0}, {30, 40}), (POINT{30, 0}));
    EXPECT_THAT(C1Plot::CalcFootPoint({0, 0}, {100, 100}, {100, 0}), IsAbout(50, 50, 1));
    EXPECT_THAT(C1Plot::CalcFootPoint({5, 0}, {5, 100}, {30, 40}), IsAbout(5, 40, 1));

    POINT start = {1, 1};
    POINT end = {2, 2};
    // A negative length is refused, and both points keep what they held.
    EXPECT_EQ(C1Plot::CalcSegmentOnLine({0, 0}, {100, 0}, 10, 0, -1, start, end), 0);
    EXPECT_EQ(start, (POINT{1, 1}));
    EXPECT_EQ(C1Plot::CalcSegmentOnLine({0, 0}, {100, 0}, 10, 0, 25, start, end), 1);
    EXPECT_EQ(end, (POINT{35, 0}));
}

}  // namespace
}  // namespace tolmar
