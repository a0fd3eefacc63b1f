/*
 * Checks the built-in bitmaps by sampling pixels instead of comparing whole pictures, so a drawing
 * may change as long as its meaning holds. Support turns a number into a library name and loads
 * it, and At and IsInked read a point given as fractions of the box, whatever the size of the
 * bitmap. The tests ask whether the symbols can be told apart, where they touch the node, what
 * lets the ground show through, and which names are refused.
 */
#include "suite/qorplot.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace {

using testing::Each;

// Number 101 becomes BITMAP_AUFL101. An unknown number makes value() throw, which fails the
// calling test.
QORPlotBitmap Support(int number) {
    return QORPLOT_LoadBitmap("BITMAP_AUFL" + std::to_string(number)).value();
}

/// The pixel at a fraction of the width and the height.
COLORREF At(const QORPlotBitmap& bitmap, double x, double y) {
    // Scaling by width - 1 makes fraction 1 the last column instead of one past it. In a bitmap 33
    // wide, 0.5 gives column 16.
    const auto column = static_cast<std::size_t>(x * (bitmap.width - 1));
    const auto row = static_cast<std::size_t>(y * (bitmap.height - 1));
    return bitmap.pixels.at(row * bitmap.width + column);
}

bool IsInked(const QORPlotBitmap& bitmap, double x, double y) {
    return At(bitmap, x, y) != CBitmap::Transparent;
}

TEST(BitmapLibrary, EverySupportOfAnOrientationLooksDifferent) {
    for (const int orientation : {100, 200}) {
        // The set starts afresh for each orientation, so the same picture may serve in both.
        // Symbol 0 is the blank one, so no other symbol may be blank either.
        std::set<std::vector<COLORREF>> seen;
        for (const int symbol : {0, 1, 2, 3, 4, 5, 6, 7, 8, 51, 52, 53, 54, 55, 56, 57, 58}) {
            EXPECT_TRUE(seen.insert(Support(orientation + symbol).pixels).second)
                << orientation + symbol;
        }
    }
}

TEST(BitmapLibrary, NoSupportHidesNothing) {
    EXPECT_THAT(Support(100).pixels, Each(CBitmap::Transparent));
    EXPECT_THAT(Support(200).pixels, Each(CBitmap::Transparent));
}

// The node lies where the system sketch puts it in the symbol's box. The member goes on to `free`.
TEST(BitmapLibrary, SupportTouchesItsNodeAndLeavesTheMemberFree) {
    struct Place {
        double x, y;
    };
    // For 103 the node is halfway along the edge x = 1 and the free point is opposite it at x = 0.
    // For 203 to 206 both points lie close to the middle, on either side of it: 0.52 against 0.4,
    // or 0.48 against 0.6.
    const struct {
        std::vector<int> numbers;
        Place node, free;
    } cases[] = {
        {{1, 2, 3, 58, 101, 102, 107, 108, 111, 151, 152, 153, 156, 158}, {0.5, 0}, {1, 0}},
        {{103, 105}, {1, 0.5}, {0, 0.5}},
        {{104, 106}, {0, 0.5}, {1, 0.5}},
        {{109, 110}, {0.5, 1}, {0.5, 0}},
        {{112}, {0.5, 0}, {0.5, 1}},
        {{202, 207, 208, 252, 253, 256, 258, 302}, {0, 0.5}, {0, 0}},
        {{203, 205}, {0.5, 0.52}, {0.5, 0.4}},
        {{204, 206}, {0.5, 0.48}, {0.5, 0.6}}};
    for (const auto& [numbers, node, free] : cases) {
        for (const int number : numbers) {
            EXPECT_TRUE(IsInked(Support(number), node.x, node.y)) << number;
            EXPECT_FALSE(IsInked(Support(number), free.x, free.y)) << number;
        }
    }
}

TEST(BitmapLibrary, OnlyWhatIsCutHidesTheGround) {
    const struct {
        const char* name;
        bool opaqueCorner;
    } cases[] = {{"BITMAP_GELE", false},
                 {"BITMAP_ELBA_FEDER", false},
                 {"BITMAP_SCHNITTH", false},
                 {"BITMAP_SENKUNG", false},
                 {"BITMAP_HOLZ_QUER_KREIS", false},
                 {"BITMAP_HOLZ_QUER_RECHTECK", true},
                 {"BITMAP_BRUSH_STAHL", true},
                 {"BITMAP_BRUSH_HOLZ", true}};
    for (const auto& [name, opaqueCorner] : cases) {
        const QORPlotBitmap bitmap = QORPLOT_LoadBitmap(name).value();
        EXPECT_TRUE(IsInked(bitmap, 0.5, 0.5)) << name;
        // The corner decides: a cut-out symbol leaves it transparent, while a filled area reaches
        // into it.
        EXPECT_EQ(IsInked(bitmap, 1, 0), opaqueCorner) << name;
    }
}

TEST(BitmapLibrary, HasNothingForOtherNames) {
    // Besides missing and unknown names these are numbers just outside the valid ones, such as 113
    // after 112 and 159 after 158, and numbers with a sign, a trailing letter or more digits than
    // an int holds.
    for (const char* name : {"", "BITMAP_AUFL", "BITMAP_AUFL0", "BITMAP_AUFL-101", "BITMAP_AUFL113",
                             "BITMAP_AUFL150", "BITMAP_AUFL159", "BITMAP_AUFL209", "BITMAP_AUFL301",
                             "BITMAP_AUFL101x", "BITMAP_AUFL99999999999", "BITMAP_GELENK"}) {
        EXPECT_FALSE(QORPLOT_LoadBitmap(name)) << name;
    }
}

}  // namespace
