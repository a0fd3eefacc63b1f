#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "gdi/objects.h"

/// The bitmap library: support symbols, hatch patterns and other small pictures, by name.

struct QORPlotBitmap {
    int width = 0;
    int height = 0;
    /// Row by row from the top left. CBitmap::Transparent hides nothing of what lies below.
    std::vector<COLORREF> pixels;
};

/// The picture of a name such as "BITMAP_AUFL101"; nothing when the library has none.
std::optional<QORPlotBitmap> QORPLOT_LoadBitmap(std::string_view name);
