/*
 * Fills the tool holders: each way of creating a tool builds a complete new value and assigns it
 * to the holder's variant, so nothing of the tool before survives. A bitmap checks its pixels
 * once, on construction, and its copies then share them unchanged.
 */
#include "gdi/objects.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace {

constexpr COLORREF Grey(std::uint8_t level) {
    return RGB(level, level, level);
}

CGdiObject::Tool StockTool(int index) {
    switch (index) {
        case WHITE_BRUSH: return LOGBRUSH{.colour = Grey(255)};
        case LTGRAY_BRUSH: return LOGBRUSH{.colour = Grey(192)};
        case GRAY_BRUSH: return LOGBRUSH{.colour = Grey(128)};
        case DKGRAY_BRUSH: return LOGBRUSH{.colour = Grey(64)};
        case BLACK_BRUSH: return LOGBRUSH{.colour = Grey(0)};
        case HOLLOW_BRUSH: return LOGBRUSH{.hollow = true};
        case WHITE_PEN: return LOGPEN{.colour = Grey(255)};
        case BLACK_PEN: return LOGPEN{.colour = Grey(0)};
        case NULL_PEN: return LOGPEN{.style = PS_NULL};
        default: return std::monostate{};
    }
}

}  // namespace

CBitmap::CBitmap(int width, int height, std::vector<COLORREF> pixels)
    : m_width(width),
      m_height(height),
      m_pixels(std::make_shared<const std::vector<COLORREF>>(std::move(pixels))) {
    // Asks m_pixels for the count, as the parameter has been moved from by now. The product is
    // taken in size_t, so that a large size does not overflow int.
    if (width < 1 || height < 1 || m_pixels->size() != static_cast<std::size_t>(width) * height) {
        throw std::invalid_argument("CBitmap: the pixels do not fill the size");
    }
}

bool CGdiObject::CreateStockObject(int index) {
    m_tool = StockTool(index);
    return !std::holds_alternative<std::monostate>(m_tool);
}

void CPen::CreatePen(PenStyle style, int width, COLORREF colour) {
    m_tool = LOGPEN{style, width, colour};
}

void CBrush::CreateSolidBrush(COLORREF colour) {
    m_tool = LOGBRUSH{.colour = colour};
}

void CBrush::CreatePatternBrush(const CBitmap& pattern) {
    // The copied bitmap shares its pixels with the caller's. Brushes compare this pointer, so
    // copies of one brush are equal, but two brushes made from the same bitmap are not.
    m_tool = LOGBRUSH{.pattern = std::make_shared<const CBitmap>(pattern)};
}

void CFont::CreateFont(int height, int escapement, int weight, bool italic, std::string faceName) {
    m_tool = LOGFONT{height, escapement, weight, italic, std::move(faceName)};
}
