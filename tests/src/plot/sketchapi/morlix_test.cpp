/*
 * Drives the sketch functions from set-up to exit and loads the metafile they leave to see what
 * was recorded. The functions share one global state that holds the current plot and the systems,
 * so a sketch left open, or systems not yet freed, carry over into the next call of MORLIX_Init.
 * Drawing calls report 1 while a sketch is open and 0 otherwise. Tests that read a picture have to
 * end the sketch first, which is what Close() does.
 */
#include "plot/sketchapi/morlix.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <filesystem>
#include <limits>
#include <vector>

#include "platform/files.h"
#include "plot/sketchapi/state.h"
#include "qorrtfx/host.h"
#include "suite/qorrtfx.h"
#include "support/emf.h"
#include "support/files.h"

namespace tolmar {
namespace {

using namespace testing;
namespace emf = support::emf;

/// The set-up of the component sketches: 200 device units to the metre, and texts 80 high.
int Open(const char* name, int systems = 0, bool metafile = true, bool byName = false) {
    // With no metafile asked for, the calls still work but leave no file; byName is passed on to
    // the set-up and matters for how the picture reaches the report.
    return MORLIX_Init(systems, 4.0F, 1.0F, " ", 5.0F, 6.0F, 50.0F, 60.0F, byName, metafile, false,
                       name);
}

emf::Picture Close(const char* file) {
    // Ends the sketch before loading, since the file is complete only then; false keeps the
    // picture out of the report.
    MORLIX_Exit(false);
    return emf::Load(file);
}

/// Makes every drawing call, with a and b for all its numbers, and collects the results.
std::vector<int> DrawEverything(float a, float b) {
    const std::array x = {a, b, a};
    const std::array y = {b, b, a};
    float out = 0.0F;
    // A braced list is evaluated from left to right, so the selections come before the drawing and
    // the pops come last. The extreme integers probe kinds and widths outside the usual range.
    return {MORLIX_SelectPen(true, 0, false),
            MORLIX_SelectPenRGB(INT_MAX, -1, 1, 2, 3, false),
            MORLIX_SelectStockPen(INT_MIN),
            MORLIX_SelectBrush(1),
            MORLIX_SelectBrushRGB(-1, 1, 2, 3, nullptr),
            MORLIX_SelectStockBrush(INT_MAX),
            MORLIX_SelectFontHeight(INT_MIN, a, true, true),
            MORLIX_SelectFont(a, b, false, false),
            MORLIX_MoveTo(a, b),
            MORLIX_LineTo(b, a),
            MORLIX_Polygon(x.data(), y.data(), 3),
            MORLIX_Ellipse(a, a, b, b, false),
            MORLIX_Arc(a, b, b, a, a, a, b, b),
            MORLIX_TextOut(a, b, "x"),
            MORLIX_TextAlong(a, a, b, b, "x", a, 1, 0, false, a, b, true),
            MORLIX_TextAngle(a, b, a, "x", b, 1, 2, false, b, a, true),
            MORLIX_GetTextExtent("x", out, out),
            MORLIX_GetExtent(out, out, out, out),
            MORLIX_Support(102, a, a, b, b),
            MORLIX_Dimension(a, b, b, a, b, a, b, ""),
            MORLIX_DimensionH(a, a, b, b, a, b, a, b, "x"),
            MORLIX_DimensionV(a, a, b, b, b, a, a, b, "x"),
            MORLIX_Marker(a, b, "x", a, b, true, true, true, true, true),
            MORLIX_Marker(b, a, "x", b, a, true, true, true, true, false),
            MORLIX_Frame(a),
            MORLIX_FrameMargins(a, b, a, b),
            MORLIX_PopPen(),
            MORLIX_PopBrush(),
            MORLIX_PopFont()};
}

TEST(Sketch, MetresBecomeDeviceUnits) {
    Open("units");
    MORLIX_SelectPen(true, 9, true);
    // -0.504 * 200 = -100.8, which is cut to -100.
    MORLIX_MoveTo(-0.504F, 0.0F);
    MORLIX_LineTo(2.5F, -1.0F);
    MORLIX_SelectStockPen(1);
    MORLIX_SelectStockBrush(4);
    MORLIX_Ellipse(0.0F, 0.0F, 1.0F, 0.5F, false);
    // The height is a factor of the basic 80, so 0.5 gives 40. Above the line at y = 200 the text
    // starts at 160; with the last argument true it hangs below and starts at 200.
    MORLIX_TextAlong(1.0F, 1.0F, 2.0F, 1.0F, "oben", 0.5F, 0, 1, false, 0.0F, 0.0F, false);
    MORLIX_TextAlong(1.0F, 1.0F, 2.0F, 1.0F, "unten", 0.5F, 0, 1, false, 0.0F, 0.0F, true);
    EXPECT_EQ(MORLIX_TextOut(0.0F, 0.0F, nullptr), 0);

    const emf::Picture picture = Close("units.emf");
    EXPECT_THAT(picture.shapes.at(0).points,
                ElementsAre(emf::Point{-100, 0}, emf::Point{500, -200}));
    EXPECT_EQ(picture.shapes.at(0).penWidth, 20.0);
    EXPECT_EQ(picture.shapes.at(1).pen, RGB(255, 255, 255));
    EXPECT_EQ(picture.shapes.at(1).fill, RGB(64, 64, 64));
    EXPECT_EQ(picture.Find("oben").height, 40.0);
    EXPECT_NEAR(picture.Find("oben").at.y, 160.0, 1.0);
    EXPECT_NEAR(picture.Find("unten").at.y, 200.0, 1.0);
}

TEST(Sketch, OriginMovesLinesButNotTextsAlongThem) {
    Open("origin");
    // The origin is given in metres: the line's end at 3 m lands at (3 - 1) * 200 = 400, while the
    // text below stays at 3 * 200 = 600.
    SketchState().plot->SetOrigin({1.0, 0.0});
    MORLIX_LineTo(3.0F, 0.0F);
    MORLIX_TextAlong(3.0F, 0.0F, 4.0F, 0.0F, "x", 1.0F, 0, 1, false, 0.0F, 0.0F, false);
    const emf::Picture picture = Close("origin.emf");
    EXPECT_EQ(picture.shapes.at(0).box.right, 400.0);
    EXPECT_NEAR(picture.Find("x").at.x, 600.0, 1.0);
}

TEST(Sketch, EndHandsThePictureToTheReportWhenAsked) {
    qorrtfx::Reset();
    // The report has to be open before a sketch ends, or there is nothing to put the picture into.
    QORRTFX_OpenReport("", 0, 1, "\0");
    for (const auto& [insert, byName] : {std::pair(true, false), {true, true}, {false, false}}) {
        Open("shown", 0, true, byName);
        MORLIX_LineTo(1.0F, byName ? 1.0F : 2.0F);
        const HENHMETAFILE metafile = MORLIX_Exit(insert);
        EXPECT_NE(metafile, 0U);
        // The handle is not 0 even for a picture that was not inserted, but no bits can be read
        // from it any more. A second exit finds no sketch and gives 0.
        EXPECT_THAT(GetEnhMetaFileBits(metafile), IsEmpty());
        EXPECT_EQ(MORLIX_Exit(true), 0U);
    }
    QORRTFX_CloseReport(0);
    // Two of the three passes asked for insertion, one by name and one not.
    EXPECT_EQ(support::Count(qorrtfx::TakeReport().value(), "\\emfblip"), 2);
}

TEST(Sketch, WithoutAMetafileOnlyTheExtentIsKept) {
    Open("unmade", 0, false);
    MORLIX_Ellipse(-1.0F, -2.0F, 3.0F, 4.0F, false);
    std::array<float, 4> extent{};
    // The order is smallest x, largest x, largest y, smallest y.
    MORLIX_GetExtent(extent[0], extent[1], extent[2], extent[3]);
    EXPECT_THAT(extent, ElementsAre(-1.0F, 3.0F, 4.0F, -2.0F));
    EXPECT_EQ(MORLIX_Exit(true), 0U);
    EXPECT_FALSE(std::filesystem::exists(platform::WorkFile("unmade.emf")));
}

TEST(Sketch, SecondSetUpFinishesTheFirstSketch) {
    Open("first", 2);
    MORLIX_LineTo(1.0F, 1.0F);
    SketchState().systems.System(1)->m_dLaenge = 5.0;
    // Set up without an exit in between. The first file must still be complete, the systems must
    // start afresh, and the missing name is replaced by plt1.tmp.
    Open(nullptr, 1);
    EXPECT_EQ(emf::Load("first.emf").shapes.size(), 1U);
    EXPECT_EQ(SketchState().systems.System(1)->m_dLaenge, 0.0);
    EXPECT_THAT(Close("plt1.tmp").shapes, IsEmpty());
}

TEST(Sketch, SystemsOutliveThePlotUntilTheyAreFreed) {
    // The reference stays valid throughout because the systems belong to the global state, not to
    // the plot.
    SketchSystems& systems = SketchState().systems;
    Open("systems", 2);
    EXPECT_EQ(systems.System(2)->m_pPlot, SketchState().plot.get());
    EXPECT_EQ(systems.System(2)->m_iLage, 0);
    EXPECT_NE(systems.Line(2, 1), systems.Line(2, 2));
    EXPECT_EQ(systems.Line(2, 3), nullptr);
    EXPECT_EQ(systems.System(3), nullptr);
    MORLIX_Exit(false);
    // The systems survive the exit, but their pointer to the plot is cleared so that it cannot
    // dangle.
    EXPECT_EQ(systems.System(2)->m_pPlot, nullptr);
    MORLIX_FreeSystems();
    EXPECT_EQ(systems.System(2), nullptr);
    // The count is not reset by freeing, so it does not tell whether a system exists.
    EXPECT_EQ(systems.Count(), 3);
}

TEST(Sketch, CallsWithoutAnOpenSketchAreRefused) {
    Open("brief");
    EXPECT_THAT(DrawEverything(1.0F, 2.0F), Each(1));
    // Returns 1 although the file cannot be created; the refusal shows in the drawing calls that
    // follow. The earlier sketch is gone as well.
    EXPECT_EQ(Open("no/such/folder"), 1);
    EXPECT_THAT(DrawEverything(1.0F, 2.0F), Each(0));
    EXPECT_EQ(MORLIX_Exit(true), 0U);
    Open("brief");
    MORLIX_Exit(false);
    EXPECT_THAT(DrawEverything(1.0F, 2.0F), Each(0));
}

// Overflows show up in the build with sanitizers.
TEST(Sketch, NoNumberSpoilsTheMetafile) {
    using Limits = std::numeric_limits<float>;
    // Scaled by 200, several of these no longer fit an int, and converting such a value or a NaN
    // directly is undefined behaviour.
    const std::array values = {
        0.0F, 1e-12F, -1.0F, 2e5F, -1e9F, Limits::max(), -Limits::infinity(), Limits::quiet_NaN()};
    // Pairs each value with each other one and itself, 64 pairs in all, because some failures need
    // two odd numbers, such as a difference of infinities.
    for (const float a : values) {
        for (const float b : values) {
            Open("wild", INT_MAX);
            DrawEverything(a, b);
            EXPECT_NO_THROW(Close("wild.emf")) << a << ' ' << b;
            // Here the odd numbers go into the set-up itself, so that the scale and margins are
            // tested and not just the coordinates.
            MORLIX_Init(INT_MIN, a, b, "", a, b, b, a, false, true, true, "wild");
            DrawEverything(1.0F, b);
            EXPECT_NO_THROW(Close("wild.emf")) << a << ' ' << b;
        }
    }
}

}  // namespace
}  // namespace tolmar
