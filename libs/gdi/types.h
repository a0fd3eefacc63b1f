#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

/// A colour as 0x00BBGGRR.
using COLORREF = std::uint32_t;

/// The bits of a COLORREF that hold the colour.
inline constexpr COLORREF ColourBits = 0xFFFFFF;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return COLORREF{red} | COLORREF{green} << 8 | COLORREF{blue} << 16;
}
constexpr std::uint8_t GetRValue(COLORREF colour) {
    return colour & 0xFF;
}
constexpr std::uint8_t GetGValue(COLORREF colour) {
    return colour >> 8 & 0xFF;
}
constexpr std::uint8_t GetBValue(COLORREF colour) {
    return colour >> 16 & 0xFF;
}

/// y grows down the page.
struct POINT {
    int x = 0;
    int y = 0;

    bool operator==(const POINT&) const = default;
};

struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const RECT&) const = default;
};

/// Whether the rectangle has no area or is turned inside out.
constexpr bool IsRectEmpty(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

/// Top left, top right, bottom right, bottom left.
constexpr std::array<POINT, 4> CornersOf(const RECT& box) {
    return {{{box.left, box.top},
             {box.right, box.top},
             {box.right, box.bottom},
             {box.left, box.bottom}}};
}

/// The smallest rectangle round the points, of which there must be at least one.
constexpr RECT BoundsOf(std::span<const POINT> points) {
    RECT box = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (const POINT point : points) {
        box = {std::min(box.left, point.x), std::min(box.top, point.y),
               std::max(box.right, point.x), std::max(box.bottom, point.y)};
    }
    return box;
}

/// The same rectangle, not inside out.
constexpr RECT Normalized(const RECT& box) {
    return BoundsOf(CornersOf(box));
}
