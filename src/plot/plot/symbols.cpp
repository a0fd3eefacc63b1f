#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/text.h"
#include "plot/plot/cad_out.h"
#include "plot/plot/plot.h"
#include "plot/plot/units.h"
#include "suite/qorplot.h"

namespace tolmar {
namespace {

/// Draws a box that is larger by the margins, which are cut to whole units, and hides nothing.
void DrawFrame(C1Plot& plot, StockObject pen, double left, double top, double right,
               double bottom) {
    const RECT box = plot.Extent();
    plot.SelectStockBrush(HOLLOW_BRUSH);
    plot.SelectStockPen2(pen);
    plot.Rectangle(
        BoxBetween(Moved({box.left, box.top}, -std::trunc(left), -std::trunc(top)),
                   Moved({box.right, box.bottom}, std::trunc(right), std::trunc(bottom))));
    plot.PopPen();
    plot.PopBrush();
}

}  // namespace

const CBitmap* C1Plot::LoadBitmap(std::string_view name) {
    name = platform::TrimLeft(name);
    if (const auto known = m_Bitmaps.find(name); known != m_Bitmaps.end()) return &known->second;
    std::optional<QORPlotBitmap> picture = QORPLOT_LoadBitmap(name);
    if (!picture) return nullptr;
    CBitmap bitmap(picture->width, picture->height, std::move(picture->pixels));
    return &m_Bitmaps.emplace(name, std::move(bitmap)).first->second;
}

int C1Plot::PlotBitmap(std::string_view name, const RECT& box) {
    if (name.empty()) return 0;
    if (m_bCad) {
        CadOut_Bitmap(CadX(box.left), CadY(box.bottom), std::abs(BoxWidth(box)) * CadPerLogical,
                      std::abs(BoxHeight(box)) * CadPerLogical, 0, 0, platform::TrimLeft(name));
    }
    if (m_bDraw) {
        const CBitmap* bitmap = LoadBitmap(name);
        if (bitmap == nullptr) return 0;
        m_pHost->StretchBlt(CalcDeviceRect(box), *bitmap);
    }
    m_BitmapRect = C1Rect(box);
    return 1;
}

int C1Plot::PlotSupport(int number, const RECT& box) {
    if (number <= 0) return 0;
    PlotBitmap(platform::Format("BITMAP_AUFL%d", number), box);
    return 1;
}

int C1Plot::PlotFrame(double factor) {
    const auto margin = [factor](double size) { return size * factor * 0.5 - size * 0.5; };
    const double dx = margin(BoxWidth(m_Extent));
    const double dy = margin(BoxHeight(m_Extent));
    DrawFrame(*this, BLACK_PEN, dx, dy, dx, dy);
    return 1;
}

int C1Plot::PlotFrameMargins(double left, double bottom, double right, double top) {
    const double width = std::max<double>(BoxWidth(m_Extent), m_iPageWidth);
    const double height = std::max<double>(BoxHeight(m_Extent), m_iPageHeight);
    DrawFrame(*this, WHITE_PEN, (left - 1.0) * width, (top - 1.0) * height, (right - 1.0) * width,
              (bottom - 1.0) * height);
    return 1;
}

int C1Plot::PlotSymbol(POINT p1, POINT p2, POINT corner, int size, int kind, int variant) {
    if (size < 1 || kind < 1 || kind > 4 || variant < 1 || variant > 3) return 0;
    const double angle = CalcAngle(p1, p2);
    const int along = kind <= 2 ? -size : size;
    const int across = kind == 1 || kind == 4 ? size : -size;
    const POINT alongEnd = MovedAlong(corner, angle, along);
    const POINT centre = MovedAcross(alongEnd, angle, across);
    const POINT acrossEnd = MovedAcross(corner, angle, across);

    if (variant != 2) Polygon(std::array{corner, alongEnd, centre, acrossEnd});
    if (variant == 3) return 1;

    // Each goes on the other's stack; together they are the white pen and the white brush.
    SelectStockPen2(WHITE_BRUSH);
    SelectStockBrush(WHITE_PEN);
    const bool odd = kind % 2 == 1;
    Pie(SquareAround(centre, size), odd ? acrossEnd : alongEnd, odd ? alongEnd : acrossEnd);
    MoveTo(alongEnd);
    LineTo(centre);
    LineTo(acrossEnd);
    PopPen();
    PopBrush();
    return 1;
}

int C1Plot::PlotRectOnLine(POINT p1, POINT p2, int along, int across, int length, int width,
                           int variant, POINT& q1, POINT& q2, POINT& q3, POINT& q4) {
    std::array<POINT, 4> outline{};
    if (variant == 1 || variant == 2) {
        const double alongSize = std::max(variant == 1 ? length : width, 0);
        const double acrossSize = std::max(variant == 1 ? width : length, 0);
        const double angle = CalcAngle(p1, p2);
        q1 = Beside(p1, angle, along, across);
        q2 = Beside(p1, angle, along, across - acrossSize);
        q3 = Beside(p1, angle, along + alongSize, across);
        q4 = Beside(p1, angle, along + alongSize, across - acrossSize);
        outline = {q1, q2, q4, q3};
    }
    if (length > 0 && width > 0) Polygon(outline);
    return 1;
}

int C1Plot::PlotRectOnLine2(POINT p1, POINT p2, int along, int across, int width, int length,
                            int variant, POINT& q1, POINT& q2, POINT& q3, POINT& q4) {
    return PlotRectOnLine(p1, p2, along, across, length, width, variant, q1, q2, q3, q4);
}

}  // namespace tolmar
