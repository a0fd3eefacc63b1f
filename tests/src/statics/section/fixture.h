#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "src/plot/plot/fixture.h"
#include "src/statics/section/samples.h"
#include "statics/section/section.h"

namespace tolmar {

/// Allows for the cuts toward zero. For a RECT as well as for a box of the metafile.
MATCHER_P4(Spans, left, top, right, bottom, "") {
    *result_listener << "which is " << arg.left << ", " << arg.top << ", " << arg.right << ", "
                     << arg.bottom;
    const auto near = [](double a, double b) { return std::abs(a - b) <= 2.0; };
    return near(arg.left, left) && near(arg.top, top) && near(arg.right, right) &&
           near(arg.bottom, bottom);
}

inline double AreaOf(const emf::Shape& polygon) {
    double twice = 0.0;
    emf::Point from = polygon.points.back();
    for (const emf::Point to : polygon.points) {
        twice += from.x * to.y - to.x * from.y;
        from = to;
    }
    return std::abs(twice) / 2.0;
}

/// The plot's logical units are the units of the metafile.
class SectionTest : public PlotTest {
protected:
    /// Starts another picture.
    void Restart() { plot.Init(Opened(), 0.1, 0.1, 50, 50, 4.0, 1.0, true, false, 0, -1); }
};

}  // namespace tolmar
