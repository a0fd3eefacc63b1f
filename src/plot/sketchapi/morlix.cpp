/*
 * Carries each drawing call of the flat interface over to the C1Plot of the open sketch. Every
 * MORLIX function here goes through OnPlot, which looks the plot up in SketchState and hands it to
 * a lambda. Points for lines, shapes and TextOut are passed on in drawing units to the World
 * methods; the other texts, dimensions, markers, supports and bitmaps are first turned into
 * logical units by Direct. Extents come back through ToUnits.
 */
#include "plot/sketchapi/morlix.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/text.h"
#include "plot/plot/units.h"
#include "plot/sketchapi/arguments.h"
#include "plot/sketchapi/state.h"

namespace tolmar {

using platform::OrEmpty;
using platform::ToInt;

namespace {

/// The stock objects of the codes from 1 on.
constexpr std::array BrushCodes = {HOLLOW_BRUSH, WHITE_BRUSH,  BLACK_BRUSH,
                                   DKGRAY_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH};
// Code 1 asks for NULL_PEN, which SGdi::Create turns into WHITE_PEN, so codes 1 and 2 both give a
// white pen.
constexpr std::array PenCodes = {NULL_PEN, WHITE_PEN, BLACK_PEN};

// Codes count from 1, so pen code 3 reads element 2, BLACK_PEN. A code outside the list passes
// through as a stock index, and an index that is also a code cannot be reached that way.
int StockIndex(int code, std::span<const StockObject> codes) {
    return code >= 1 && code <= std::ssize(codes) ? codes[code - 1] : code;
}

/// Runs the call on the open sketch. Gives its result, 1 for a call without one, and 0 when no
/// sketch is open.
template <class Call>
int OnPlot(Call call) {
    C1Plot* plot = SketchState().plot.get();
    if (plot == nullptr) return 0;
    // A void result cannot be passed on, so the two cases are compiled apart. A lambda must say
    // `return` for the plot's answer to reach the caller; without it the result is 1.
    if constexpr (std::is_void_v<decltype(call(*plot))>) {
        call(*plot);
        return 1;
    } else {
        return call(*plot);
    }
}

// Undoes LogicalPerUnit: 25000 logical units are 2.5 drawing units.
float ToUnits(double logical) {
    return static_cast<float>(logical * 0.0001);
}

// Single precision, then cut: a default height of 2500 and a size of 1.5 give 3750. Size 0 gives
// 0, for which GDI chooses a height of its own.
int Height(const C1Plot& plot, float size) {
    return ToInt(static_cast<float>(plot.DefaultFontHeight()) * size);
}

// Delta subtracts its first argument from the second. With `across` 0.5, or 5000 logical units,
// and a height of 3000, a hanging text is lifted by 2000 and a standing one by 5000; with `across`
// 0 the hanging one sinks by its full height.
int Lift(float across, bool hang, int height) {
    return ToInt(Delta(hang ? height : 0, Direct(across)));
}

}  // namespace

int MORLIX_MoveTo(float x, float y) {
    return OnPlot([&](C1Plot& plot) { plot.MoveToWorld({x, y}); });
}

int MORLIX_LineTo(float x, float y) {
    return OnPlot([&](C1Plot& plot) { plot.LineToWorld({x, y}); });
}

int MORLIX_Polygon(const float* x, const float* y, int n) {
    return OnPlot([&](C1Plot& plot) {
        // A negative n gives no corners, and the arrays are then not read; otherwise both need n
        // elements.
        std::vector<WorldPoint> corners(std::max(n, 0));
        for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = {x[i], y[i]};
        return plot.PolygonWorld(corners);
    });
}

int MORLIX_Ellipse(float left, float top, float right, float bottom, bool cadFilled) {
    return OnPlot([&](C1Plot& plot) { plot.EllipseWorld({left, top, right, bottom}, cadFilled); });
}

int MORLIX_Arc(float left, float top, float right, float bottom, float startX, float startY,
               float endX, float endY) {
    return OnPlot([&](C1Plot& plot) {
        plot.ArcWorld({left, top, right, bottom}, {startX, startY}, {endX, endY});
    });
}

int MORLIX_SelectBrush(int fill) {
    return OnPlot([&](C1Plot& plot) { plot.SelectFill(fill); });
}

int MORLIX_SelectBrushRGB(int code, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                          const CBitmap* pattern) {
    return OnPlot([&](C1Plot& plot) { plot.SelectBrush(code, RGB(red, green, blue), pattern); });
}

int MORLIX_SelectFont(float size, float degrees, bool bold, bool italic) {
    // Degrees, as for MORLIX_SelectFontHeight, whereas MORLIX_TextAngle and MORLIX_Marker take
    // radians.
    return OnPlot([&](C1Plot& plot) { plot.SelectFontSize(size, degrees, bold, italic); });
}

int MORLIX_SelectFontHeight(int height, float degrees, bool bold, bool italic) {
    return OnPlot([&](C1Plot& plot) { plot.SelectFont(height, degrees, bold, italic); });
}

int MORLIX_SelectPen(bool thick, int code, bool solid) {
    return OnPlot([&](C1Plot& plot) { plot.SelectPenStd(thick, code, solid); });
}

int MORLIX_SelectPenRGB(int width, int code, std::uint8_t red, std::uint8_t green,
                        std::uint8_t blue, bool solid) {
    return OnPlot([&](C1Plot& plot) { plot.SelectPen(width, code, RGB(red, green, blue), solid); });
}

int MORLIX_SelectStockBrush(int code) {
    return OnPlot([&](C1Plot& plot) { plot.SelectStockBrush(StockIndex(code, BrushCodes)); });
}

int MORLIX_SelectStockPen(int code) {
    return OnPlot([&](C1Plot& plot) { plot.SelectStockPen2(StockIndex(code, PenCodes)); });
}

int MORLIX_PopPen() {
    // The pointer from PopPen is dropped, so the result is 1 even when only one pen was left and
    // none came off.
    return OnPlot([](C1Plot& plot) { plot.PopPen(); });
}

int MORLIX_PopBrush() {
    return OnPlot([](C1Plot& plot) { plot.PopBrush(); });
}

int MORLIX_PopFont() {
    return OnPlot([](C1Plot& plot) { plot.PopFont(); });
}

int MORLIX_TextOut(float x, float y, const char* text) {
    return OnPlot([&](C1Plot& plot) { return plot.TextOutWorld({x, y}, OrEmpty(text)); });
}

int MORLIX_TextAlong(float x1, float y1, float x2, float y2, const char* text, float size,
                     int placement, int align, bool bold, float along, float across, bool hang) {
    return OnPlot([&](C1Plot& plot) {
        const int height = Height(plot, size);
        // The points go through Direct, which leaves out the plot's origin that MORLIX_TextOut
        // takes off. Placement and align are cast without a range test; FormatOf deals with an
        // align outside the three.
        return plot.TextAlong(Direct(x1, y1), Direct(x2, y2), OrEmpty(text), height,
                              Placement{placement}, Align{align}, bold, Direct(along),
                              Lift(across, hang, height));
    });
}

int MORLIX_TextAngle(float x, float y, float angle, const char* text, float size, int placement,
                     int align, bool bold, float along, float across, bool hang) {
    return OnPlot([&](C1Plot& plot) {
        const int height = Height(plot, size);
        return plot.TextAngle(Direct(x, y), angle, OrEmpty(text), height, Placement{placement},
                              Align{align}, bold, Direct(along), Lift(across, hang, height));
    });
}

int MORLIX_GetTextExtent(const char* text, float& width, float& height) {
    return OnPlot([&](C1Plot& plot) {
        // A copy, since CalcTextRect trims the text in place; blanks at the ends do not count.
        std::string copy = OrEmpty(text);
        RECT box;
        plot.CalcTextRect(copy, box, DT_CALCRECT);
        width = ToUnits(BoxWidth(box));
        height = ToUnits(BoxHeight(box));
    });
}

int MORLIX_GetExtent(float& minX, float& maxX, float& maxY, float& minY) {
    return OnPlot([&](const C1Plot& plot) {
        minX = ToUnits(plot.Extent().left);
        maxX = ToUnits(plot.Extent().right);
        // y grows downward, so the bottom edge is the largest y and the top edge the smallest.
        maxY = ToUnits(plot.Extent().bottom);
        minY = ToUnits(plot.Extent().top);
    });
}

int MORLIX_Frame(float factor) {
    return OnPlot([&](C1Plot& plot) { plot.PlotFrame(factor); });
}

int MORLIX_FrameMargins(float left, float bottom, float right, float top) {
    return OnPlot([&](C1Plot& plot) { plot.PlotFrameMargins(left, bottom, right, top); });
}

int MORLIX_Support(int number, float left, float top, float right, float bottom) {
    const RECT box = Direct(left, top, right, bottom);
    return OnPlot([&](C1Plot& plot) { return plot.PlotSupport(number, box); });
}

int MORLIX_Bitmap(const char* name, float left, float top, float right, float bottom) {
    const RECT box = Direct(left, top, right, bottom);
    return OnPlot([&](C1Plot& plot) { return plot.PlotBitmap(OrEmpty(name), box); });
}

int MORLIX_Dimension(float x1, float y1, float x2, float y2, float value, float size, float offset,
                     const char* text) {
    return OnPlot([&](C1Plot& plot) {
        plot.PlotDimension(Direct(x1, y1), Direct(x2, y2), value, Height(plot, size),
                           Direct(offset), OrEmpty(text));
    });
}

int MORLIX_DimensionH(float x1, float y1, float x2, float y2, float value, float size, float xv,
                      float yh, const char* text) {
    return OnPlot([&](C1Plot& plot) {
        plot.PlotDimensionH(Direct(x1, y1), Direct(x2, y2), value, Height(plot, size), Direct(xv),
                            Direct(yh), OrEmpty(text));
    });
}

int MORLIX_DimensionV(float x1, float y1, float x2, float y2, float value, float size, float xv,
                      float yh, const char* text) {
    return OnPlot([&](C1Plot& plot) {
        plot.PlotDimensionV(Direct(x1, y1), Direct(x2, y2), value, Height(plot, size), Direct(xv),
                            Direct(yh), OrEmpty(text));
    });
}

int MORLIX_Marker(float x, float y, const char* text, float size, float angle, bool left,
                  bool bottom, bool right, bool top, bool box) {
    return OnPlot([&](C1Plot& plot) {
        // The four sides are passed in the order left, bottom, right, top, unlike the edges of a
        // box; being bools, swapped ones would still compile.
        plot.PlotMarker(Direct(x, y), OrEmpty(text), Height(plot, size), angle, left, bottom, right,
                        top, box);
    });
}

}  // namespace tolmar
