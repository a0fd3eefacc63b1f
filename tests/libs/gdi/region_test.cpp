/*
 * Builds pairs of four-cornered regions and checks that IntersectRgn reports an overlap exactly
 * when they share an area. Touching edges or corners do not count, and the shapes include
 * crossing, notched and flat ones.
 */
#include "gdi/region.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Quad = std::array<POINT, 4>;

TEST(Region, OverlapIsExact) {
    constexpr Quad Square = CornersOf({0, 0, 10, 10});
    constexpr Quad Diamond = {{{10, 0}, {20, 10}, {10, 20}, {0, 10}}};
    // The outline crosses itself at (10, 10) and leaves a left and a right wing, with nothing
    // above or below the crossing.
    constexpr Quad BowTie = {{{0, 0}, {20, 20}, {20, 0}, {0, 20}}};
    constexpr Quad Dart = {{{0, 0}, {20, 10}, {0, 20}, {15, 10}}};
    // The edge to (30, 90) follows y = 3 x, so (7, 21) and (22, 66) lie on it, while (7, 22) is
    // just inside.
    constexpr Quad Slanted = {{{0, 0}, {30, 90}, {0, 100}, {-10, 10}}};
    struct Case {
        const char* what;
        Quad a;
        Quad b;
        bool overlap;
    };
    const Case cases[] = {
        {"one inside the other", Square, CornersOf({2, 2, 3, 3}), true},
        {"a cross, no corner inside", CornersOf({4, -9, 6, 19}), Square, true},
        {"side by side", Square, CornersOf({10, 3, 20, 7}), false},
        {"one above the other", Square, CornersOf({0, 10, 10, 20}), false},
        {"a corner on an edge", Diamond, CornersOf({0, 0, 5, 5}), false},
        {"a corner past an edge", Diamond, CornersOf({0, 0, 5, 6}), true},
        {"part of a slanted edge", Slanted, {{{7, 21}, {50, 0}, {60, 70}, {22, 66}}}, false},
        {"a sliver", Slanted, {{{7, 22}, {50, 0}, {60, 70}, {22, 66}}}, true},
        {"between the wings", BowTie, CornersOf({8, 0, 12, 5}), false},
        {"on a wing", BowTie, CornersOf({1, 8, 3, 12}), true},
        {"in the notch", Dart, CornersOf({0, 8, 10, 12}), false},
        {"no area", Square, {{{1, 1}, {3, 3}, {5, 5}, {9, 9}}}, false},
    };
    for (const Case& c : cases) {
        CRgn a;
        CRgn b;
        a.CreatePolygonRgn(c.a);
        b.CreatePolygonRgn(c.b);
        EXPECT_EQ(CRgn().IntersectRgn(a, b), c.overlap) << c.what;
        // The result goes into one of its own operands. This replaces b, so the last check uses
        // only a.
        EXPECT_EQ(b.IntersectRgn(b, a), c.overlap) << c.what;
        EXPECT_FALSE(a.IntersectRgn(a, CRgn())) << c.what;
    }
}

}  // namespace
