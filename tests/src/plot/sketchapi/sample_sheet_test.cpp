/*
 * Draws three sketches, of figures, texts and dimensions, into one report and checks the labels
 * that can be read from the result. DrawSheet() sets up each sketch, selects the same pen, brush
 * and font, runs one drawing function, ends the sketch and inserts its file. The drawing functions
 * therefore rely on an open sketch and may leave their own selections behind. Most calls go
 * through the public interface in metres; a few reach the plot or its context directly and use
 * other units.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <numbers>
#include <string>
#include <vector>

#include "plot/sketchapi/morlix.h"
#include "plot/sketchapi/state.h"
#include "suite/qorrtfx.h"
#include "support/sheet.h"

namespace tolmar {
namespace {

using testing::HasSubstr;

constexpr float Pi = std::numbers::pi_v<float>;

void Line(float x1, float y1, float x2, float y2) {
    MORLIX_MoveTo(x1, y1);
    MORLIX_LineTo(x2, y2);
}

// Lists the corners in order round the rectangle; swapping two of them would draw a bow tie.
// Smaller y lies higher, so top is the lesser number.
void Block(float left, float top, float right, float bottom) {
    const std::array x = {left, right, right, left};
    const std::array y = {top, top, bottom, bottom};
    MORLIX_Polygon(x.data(), y.data(), 4);
}

// Valid only between set-up and exit, since it dereferences the plot of the current sketch.
C1Plot& Plot() {
    return *SketchState().plot;
}

CBitmap Hatch(COLORREF ground) {
    std::vector<COLORREF> pixels(64, ground);
    // One pixel per row on the diagonal: index 8 * i + i runs 0, 9, 18 up to 63.
    for (int i = 0; i < 8; ++i) pixels[8 * i + i] = RGB(0, 0, 160);
    return {8, 8, pixels};
}

void DrawFigures() {
    Block(0.0F, -1.0F, 1.0F, -0.4F);
    // Stock pen 1 is white. Drawn along the block's lower edge it paints that edge over, and the
    // pop brings back the pen from before.
    MORLIX_SelectStockPen(1);
    Line(0.0F, -0.4F, 1.0F, -0.4F);
    MORLIX_PopPen();
    MORLIX_SelectBrush(2);
    MORLIX_Ellipse(1.2F, -1.0F, 2.2F, -0.4F, false);
    MORLIX_Arc(2.4F, -1.0F, 3.0F, -0.4F, 0.0F, 0.0F, 0.0F, 0.0F);
    // The two points are the middle of the right side and the middle of the bottom of the box, so
    // the arc is bounded by the axes of its ellipse.
    MORLIX_Arc(3.2F, -1.0F, 3.8F, -0.4F, 3.8F, -0.7F, 3.5F, -0.4F);
    MORLIX_SelectBrushRGB(-1, 181, 218, 255, nullptr);
    Plot().PieWorld({4.0, -1.0, 4.6, -0.4}, {4.6, -0.7}, {4.0, -1.0});

    MORLIX_SelectPen(false, 0, false);
    Line(0.0F, -0.2F, 4.6F, -0.1F);
    Block(0.0F, 0.1F, 1.0F, 0.7F);
    MORLIX_Ellipse(1.2F, 0.1F, 2.2F, 0.7F, false);
    MORLIX_SelectPenRGB(300, 9, 0, 0, 0, false);
    Line(2.4F, 0.2F, 4.6F, 0.2F);
    MORLIX_SelectPen(true, 4, true);
    Line(2.4F, 0.6F, 4.6F, 0.6F);

    MORLIX_SelectStockPen(3);
    // A named object, because the brush call takes its address and StretchBlt needs it again
    // below.
    const CBitmap hatch = Hatch(RGB(255, 255, 200));
    MORLIX_SelectBrushRGB(-2, 0, 0, 0, &hatch);
    const std::array x = {0.0F, 1.0F, 0.5F};
    const std::array y = {1.5F, 1.5F, 0.9F};
    MORLIX_Polygon(x.data(), y.data(), 3);
    MORLIX_Ellipse(4.8F, 0.1F, 5.4F, 0.7F, false);
    MORLIX_SelectStockBrush(5);
    Block(1.2F, 1.1F, 3.0F, 1.3F);
    // Device units, 200 to the metre: the 8 pixels are stretched to 120, which makes 15 units
    // each.
    SketchState().context.StretchBlt({260, 180, 380, 300}, hatch);
    // Left is greater than right, so the diagonal is mirrored. The transparent ground lets the bar
    // drawn before show between the lines.
    SketchState().context.StretchBlt({560, 180, 440, 300}, Hatch(CBitmap::Transparent));
    for (int kind = 1; kind <= 4; ++kind) {
        Plot().PlotSymbol({0, 0}, {1, 0}, {36000, 12000}, 3000, kind, 1);
    }
    MORLIX_Support(102, 4.1F, 0.9F, 4.6F, 1.5F);
}

void DrawTexts() {
    Line(0.0F, 0.0F, 5.0F, 0.0F);
    MORLIX_TextAlong(0.0F, 0.0F, 5.0F, 0.0F, "links", 0.6F, 0, 1, false, 0.0F, 0.0F, false);
    MORLIX_TextAlong(0.0F, 0.0F, 5.0F, 0.0F, "Größe", 0.6F, 0, 0, true, 0.0F, 0.0F, false);
    MORLIX_TextAlong(0.0F, 0.0F, 5.0F, 0.0F, "rechts", 0.6F, 0, 2, false, 0.0F, 0.0F, false);
    MORLIX_TextAlong(0.0F, 0.0F, 5.0F, 0.0F, "darunter", 0.6F, 0, 0, false, 0.0F, 0.0F, true);
    // A height factor of 0 must still give a readable text. The negative offset across the line
    // puts it below.
    MORLIX_TextAlong(0.0F, 0.0F, 5.0F, 0.0F, "Grundschrift", 0.0F, 0, 2, false, 0.0F, -0.2F, false);

    // Placement 1 moves a text to the next free row, so these three stack over the same short
    // line.
    for (const char* text : {"erste", "zweite", "dritte"}) {
        MORLIX_TextAlong(0.0F, 1.4F, 1.0F, 1.4F, text, 0.6F, 1, 1, false, 0.0F, 0.0F, false);
    }
    // Placement 2 gives a text up when its place is taken. The three above have taken it, so this
    // one must not appear on the sheet.
    MORLIX_TextAlong(0.0F, 1.4F, 1.0F, 1.4F, "verdeckt", 0.6F, 2, 1, false, 0.0F, 0.0F, false);

    Line(1.2F, 1.8F, 2.4F, 0.8F);
    MORLIX_TextAlong(1.2F, 1.8F, 2.4F, 0.8F, "σ = 5 N/mm²", 0.6F, 0, 0, false, 0.0F, 0.0F, false);
    MORLIX_TextAngle(2.9F, 1.8F, Pi / 2, "aufwärts", 0.6F, 0, 1, false, 0.0F, 0.0F, false);
    MORLIX_TextAngle(3.1F, 0.8F, -Pi / 2, "abwärts", 0.6F, 0, 1, false, 0.0F, 0.0F, false);
    MORLIX_SelectFont(0.8F, 0.0F, false, true);
    MORLIX_TextOut(3.8F, 1.2F, "kursiv");
    MORLIX_Frame(1.0F);
}

void DrawDimensions() {
    Block(0.0F, 0.0F, 2.5F, 1.0F);
    // A chain along the common line y = 1.5: 0.125, then 0.365 - 0.125 = 0.24, then 2.5 - 0.365 =
    // 2.135, whose place is taken by a word.
    MORLIX_DimensionH(0.0F, 0.0F, 0.125F, 0.0F, 0.125F, 0.4F, 0.0F, 1.5F, "");
    MORLIX_DimensionH(0.125F, 0.0F, 0.365F, 0.0F, 0.24F, 0.4F, 0.0F, 1.5F, "");
    MORLIX_DimensionH(0.365F, 0.0F, 2.5F, 0.0F, 2.135F, 0.4F, 0.0F, 1.5F, "Spannweite");
    MORLIX_DimensionV(0.0F, 1.0F, 0.0F, 0.0F, 1.0F, 0.4F, -0.2F, 0.0F, "");
    // The slanted length is the root of 1.5² + 0.7² = 2.74, about 1.655.
    MORLIX_Dimension(0.5F, 0.9F, 2.0F, 0.2F, 1.655F, 0.4F, 0.0F, "");

    Plot().PlotArrow({28000, 0}, {28000, 5000}, 'E', 1, 1);
    Plot().PlotArrow({32000, 0}, {32000, 5000}, 'A', 2, 2);
    Plot().PlotArrowText({40000, 2500}, {50000, 2500}, 1.0, "Nd", -1.0, 0.3, 6000, 0.0, 1600, 1);
    MORLIX_Marker(3.2F, 1.2F, "A", 0.6F, 0.0F, true, true, true, true, false);
    MORLIX_Marker(4.3F, 1.2F, "Pos. 1", 0.6F, Pi / 6, true, false, true, false, true);
}

void DrawSheet() {
    for (const auto draw : {DrawFigures, DrawTexts, DrawDimensions}) {
        MORLIX_Init(0, 4.0F, 1.0F, " ", 5.0F, 6.0F, 50.0F, 60.0F, false, true, false, "sample");
        MORLIX_SelectStockPen(3);
        MORLIX_SelectBrush(1);
        MORLIX_SelectFont(1.0F, 0.0F, false, false);
        draw();
        MORLIX_Exit(true);
        // Has to come after the exit, which completes the file, and before the next pass, which
        // writes to the same name.
        QORRTFX_InsertSketch("sample.emf", 0, 5.0, 6.0, 11.0);
    }
}

TEST(SampleSheet, WordProcessorDrawsEveryLabel) {
    const std::string text = support::ShowSheet(DrawSheet);
    for (const char* label : {"links", "Größe", "rechts", "darunter", "Grundschrift", "dritte",
                              "aufwärts", "kursiv", "0.125", "0.24", "Spannweite", "Nd"}) {
        EXPECT_THAT(text, HasSubstr(label));
    }
    EXPECT_THAT(text, Not(HasSubstr("verdeckt")));
}

}  // namespace
}  // namespace tolmar
