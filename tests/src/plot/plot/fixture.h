#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "plot/plot/plot.h"
#include "support/emf.h"

inline void PrintTo(const POINT& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

namespace tolmar {

namespace emf = support::emf;

/// A plot whose device units are its logical units, so the metafile shows the numbers it was given.
class PlotTest : public testing::Test {
protected:
    static constexpr int Page = 1000;

    /// Ends the drawing.
    emf::Picture Picture() {
        const HENHMETAFILE metafile = host.CloseEnhanced();
        emf::Picture picture = emf::Parse(GetEnhMetaFileBits(metafile));
        DeleteEnhMetaFile(metafile);
        return picture;
    }

    CDC* Opened() {
        host.CreateEnhanced();
        return &host;
    }

    CMetaFileDC host;
    C1Plot plot{Opened(), 0.1, 0.1, 50, 50, 4.0, 1.0, true, false, 0, -1};
};

/// Allows for the cuts toward zero, each of which can cost a unit.
MATCHER_P3(IsAbout, x, y, tolerance, "") {
    return std::abs(arg.x - x) <= tolerance && std::abs(arg.y - y) <= tolerance;
}

}  // namespace tolmar
