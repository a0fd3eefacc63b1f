#pragma once

#include <cstdint>

/// A colour as 0x00BBGGRR.
using COLORREF = std::uint32_t;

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
