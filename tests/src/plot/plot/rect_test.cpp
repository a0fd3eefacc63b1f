/*
 * Checks the plane geometry behind the plots against values worked out by hand: lines, rectangles,
 * drawing objects and the corners and levels of labels. Collision is the common thread: rectangles
 * are compared in steps of a hundred units, the list refuses a place that is taken, and a label
 * moves out a level instead. The list and label tests build up state from call to call, so the
 * order of their calls matters.
 */
#include <climits>
#include <stdexcept>

#include "fixture.h"
#include "platform/files.h"
#include "support/files.h"

namespace tolmar {
namespace {

using namespace testing;

C1Gerade Through(POINT from, POINT to) {
    C1Gerade line;
    line.Set(from, to);
    return line;
}

TEST(Gerade, SlopeIsAWholeNumber) {
    // The quotient is cut toward zero: 3 / 10 gives 0 and -25 / 10 gives -2, not -3.
    EXPECT_EQ(Through({0, 0}, {10, 3}).slope, 0.0);
    EXPECT_EQ(Through({0, 0}, {10, -25}).slope, -2.0);
    // The height difference is -4294967295 over a width of -1, so it has to be formed in more than
    // 32 bits.
    EXPECT_EQ(Through({1, INT_MAX}, {0, INT_MIN}).slope, 4294967295.0);

    const C1Gerade rising = Through({1, 5}, {11, 30});  // y = 2 x + 3
    EXPECT_EQ(rising.Intersect(Through({0, 12}, {12, 0})), (POINT{3, 9}));
    EXPECT_EQ(rising.Intersect(Through({4, 0}, {4, 9})), (POINT{4, 11}));
    EXPECT_EQ(Through({4, 0}, {4, 9}).Intersect(rising), (POINT{4, 11}));
    // Parallel lines, here both of slope 2, answer with the origin.
    EXPECT_EQ(rising.Intersect(Through({0, 0}, {5, 10})), (POINT{0, 0}));
}

TEST(Rect, OverlapsOnAGridOfHundred) {
    const C1Rect box(RECT{0, 0, 1000, 1000});
    EXPECT_TRUE(box.Overlaps(C1Rect(RECT{999, 0, 2000, 1000})));
    EXPECT_FALSE(C1Rect(RECT{0, 0, 1099, 1000}).Overlaps(C1Rect(RECT{1000, 0, 2000, 1000})));
    EXPECT_FALSE(box.Overlaps(C1Rect(RECT{100, 100, 900, 199}))) << "too flat to count";
    // Turned by 45 degrees: the bounding boxes overlap, but the nearest side lies on x + y = 2100
    // and the corner of the box at 2000.
    EXPECT_FALSE(box.Overlaps({{900, 1200}, {1200, 900}, {2000, 1700}, {1700, 2000}}));
    EXPECT_TRUE(box.ContainsPoint({10, 5}));
    EXPECT_FALSE(box.ContainsPoint({11, 5}));
}

TEST(Rect, AssignedRectangleAnswersForItsNewCorners) {
    const C1Rect here(RECT{200, 200, 800, 800});
    C1Rect moving(RECT{0, 0, 1000, 1000});
    EXPECT_TRUE(moving.Overlaps(here));
    // Anything derived from the old corners must change with them, or the next check would still
    // report the overlap.
    moving = C1Rect(RECT{5000, 0, 6000, 1000});
    EXPECT_FALSE(moving.Overlaps(here));
    EXPECT_TRUE(moving.Overlaps(C1Rect(RECT{5200, 200, 5800, 800})));
}

TEST(RectListe, ListsOnlyWhatIsFreeAndGrows) {
    C1RectListe list;
    // True means that the place is taken, false that the square was entered.
    const auto add = [&](int x, bool replace = false) {
        return list.Add({x, 0}, {x + 500, 0}, {x + 500, 500}, {x, 500}, replace);
    };
    for (int i = 0; i < 502; ++i) ASSERT_FALSE(add(500 * i));
    EXPECT_TRUE(add(700));
    EXPECT_EQ(list.Last(), 501);
    EXPECT_EQ(list.Capacity(), 521);
    // With replace, 700 to 1200 is compared with the first entry, 0 to 500, and takes its place;
    // that is why 900 collides next.
    EXPECT_FALSE(add(700, true)) << "only the first entry counts";
    EXPECT_TRUE(add(900, true));
    EXPECT_EQ(list.Last(), 0);
}

TEST_F(PlotTest, DrawingObjectsAreFoundByKeysAndByPlace) {
    const C1Rect left(RECT{0, 0, 1000, 1000});
    const C1Rect right(RECT{2000, 0, 3000, 1000});
    plot.AddZeichenObj(1, 2, 3, left);
    plot.AddZeichenObj(1, 2, 4, right);
    // Both objects have the keys 1 and 2; the one added first is found, and further down it is
    // also the one that is changed.
    EXPECT_EQ(plot.FindZeichenObj(1, 2)->Corners(), left.Corners());
    EXPECT_EQ(plot.FindZeichenObj(2, 1), nullptr);
    EXPECT_EQ(plot.FindZeichenObjAt({25, 5})->iCol, 4);
    // The last two points lie on the left and top edges of the right-hand object, where an edge is
    // no hit.
    for (const POINT outside : {POINT{15, 5}, POINT{25, 15}, POINT{20, 5}, POINT{25, 0}}) {
        EXPECT_EQ(plot.FindZeichenObjAt(outside), nullptr);
    }
    EXPECT_EQ(plot.SetZeichenObj(9, 9, {}), 0);
    EXPECT_EQ(plot.SetZeichenObj(1, 2, {C1Rect(RECT{100, 200, 300, 400}), 7, 8, 9}), 1);

    const support::TempFolder folder;
    plot.DumpZeichenObj(nullptr, "Titel");
    plot.DumpZeichenObj(platform::CreateFile(folder / "dump").get(), "Titel");
    EXPECT_EQ(support::Read(folder / "dump"),
              "\nTitel \n"
              "ZeichenObjekt 1    iArt, iRow, iCol:   7,  8,  9 \n"
              "Rect:  P1 1/2   P2 3/2   P3 3/4   P4 1/4 \n"
              "ZeichenObjekt 2    iArt, iRow, iCol:   1,  2,  4 \n"
              "Rect:  P1 20/0   P2 30/0   P3 30/10   P4 20/10 \n");
}

TEST(FitRectToAspect, CutsTheTopOrTheRight) {
    // A width of 100 at 4 to 1 leaves a height of 25; the bottom stays, so the top moves to 75.
    EXPECT_EQ(C1Plot::FitRectToAspect({0, 0, 100, 100}, 4, 1), (RECT{0, 75, 100, 100}));
    EXPECT_EQ(C1Plot::FitRectToAspect({0, 0, 150, 100}, 5, 4), (RECT{0, 0, 125, 100}));
}

TEST(LabelCorners, FollowTheKindOfLoad) {
    // A member rising 3 in 4, so sin = 0.6 and cos = 0.8; gap 120, heights 240 and 480. By hand.
    struct Case {
        int kind, side;
        std::array<POINT, 4> corners;
    };
    // Kind 1 is offset at right angles: 120 * (0.6, 0.8) = (72, 96) for the near edge and 360 *
    // (0.6, 0.8) = (216, 288) for the far one. On side -1 the base is the far edge. Kind 12
    // measures vertically, 120 / 0.8 = 150, and kind 7 collapses onto the start.
    const Case cases[] = {
        {1, 1, {{{-72, 2904}, {-216, 2712}, {3928, -96}, {3640, -480}}}},
        {1, -1, {{{216, 3288}, {72, 3096}, {4360, 480}, {4072, 96}}}},
        {12, 1, {{{0, 2850}, {0, 2550}, {4000, -150}, {4000, -750}}}},
        {3, 1, {{{-200, 3000}, {-512, 3000}, {3800, 0}, {3176, 0}}}},
        {4, 1, {{{0, -96}, {0, -336}, {4000, -96}, {4000, -576}}}},
        {15, 1, {{{-72, 3000}, {-312, 3000}, {-72, 0}, {-552, 0}}}},
        {6, 1, {{{-72, 2904}, {-456, 3192}, {3928, -96}, {3544, 192}}}},
        {7, 1, {{{0, 3000}, {0, 3000}, {0, 3000}, {0, 3000}}}},
    };
    for (const Case& c : cases) {
        const auto q =
            C1Plot::CalcLabelCorners({0, 3000}, {4000, 0}, c.kind, c.side, 120, 240, 480);
        const std::array found = {q.baseStart, q.topStart, q.baseEnd, q.topEnd};
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_THAT(found[i], IsAbout(c.corners[i].x, c.corners[i].y, 2)) << c.kind;
        }
    }
    EXPECT_EQ(C1Plot::CalcLabelCorners({5, 0}, {5, 90}, 2, 1, 9, 9, 9).topEnd, (POINT{5, 0}));
    EXPECT_THAT(C1Plot::CalcLabelCorners({0, 900}, {0, 0}, 6, 1, 0, 50, 50).topEnd,
                IsAbout(0, -100, 1))
        << "the arrows on a column come from above";
    EXPECT_EQ(C1Plot::CalcLabelCorners({5, 0}, {90, 0}, 3, 1, 9, 9, 9).topEnd, (POINT{5, 0}));
}

TEST(Beschriftung, CollidingLabelsMoveOutALevel) {
    C1Beschriftung labels(2);
    const auto place = [&](int n, double a, double e) {
        return labels.PlaceLabel(n, 1, {0, 0}, {50000, 0}, 5.0, a, e, 2000, 1, 0);
    };
    EXPECT_EQ(place(1, 0.0, 2.0), 1);
    EXPECT_EQ(place(2, 1.0, 3.0), 2000);
    // Label 3 begins where label 1 ends, so the first level is free for it; label 4 meets labels
    // on both levels and goes to the third, 2 * 2000 out.
    EXPECT_EQ(place(3, 2.0, 5.0), 1);
    EXPECT_EQ(place(4, 0.0, 5.0), 4000);
    EXPECT_EQ(labels.Labels().at(4).level, 3);
    EXPECT_EQ(labels.Labels().size(), 13U);
    EXPECT_THROW(place(23, 0.0, 1.0), std::out_of_range);
    EXPECT_THROW(place(-1, 0.0, 1.0), std::out_of_range);
}

}  // namespace
}  // namespace tolmar
