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

/// The number in the name of a support's picture: an orientation plus a symbol.
struct QorplotSupport {
    static constexpr int UnderBeam = 100;
    static constexpr int BesideColumn = 200;
    static constexpr int AlongColumn = 300;  ///< with Roller only

    enum Symbol {
        None,
        Pinned,
        Roller,
        ClampedAtStart,
        ClampedAtEnd,
        SlidingClampAtStart,
        SlidingClampAtEnd,
        PinnedWithMoment,
        RollerWithMoment,
        PinnedHead,  ///< this and the rest are the ends of a frame's columns, with UnderBeam only
        ClampedHead,
        PinnedFoot,
        ClampedFoot,
    };

    static constexpr int OnSpring = 50;  ///< added to the symbols from Pinned to RollerWithMoment
};

/// The picture of a name such as "BITMAP_AUFL101"; nothing when the library has none.
std::optional<QORPlotBitmap> QORPLOT_LoadBitmap(std::string_view name);
