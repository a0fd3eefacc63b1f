/*
 * Draws the sections along a beam as bands with dimensions, supports and sketches, and compares
 * the boxes and texts in the picture. A test describes its sections first, since drawing uses what
 * the system holds at that moment. SetUp opens a sketch with nodes at 0, 5 and 10, and tests call
 * it again to begin afresh. Draw lays the beam across the page at y = 500, so 1 m is 100 units.
 */
#include "src/statics/fixture.h"

namespace tolmar {
namespace {

using describe::Section;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The tallest band is a tenth of the page high: 100 units.
class SectionsAlong : public SystemTest {
protected:
    void SetUp() override {
        Start();
        describe::Nodes({{.dX = 0}, {.dX = 5}, {.dX = 10}});
    }

    static void Draw(int mode, bool keepOrder = false) {
        MORLIX_PlotSystem(1, 0, 5, 10, 5, mode, 0, keepOrder);
    }

    /// The top of each support symbol.
    static std::vector<double> Seats(const emf::Picture& picture) {
        std::vector<double> seats;
        for (const emf::Shape& symbol : picture.All(emf::Kind::Bitmap)) {
            seats.push_back(symbol.box.top);
        }
        return seats;
    }
};

TEST_F(SectionsAlong, GapsAreDimensionedAndOverlapsGetALevelOfTheirOwn) {
    // By their starts the order is 2, 3, 1. Section 3 begins inside section 2 and moves to a
    // second level, 24 lower; section 1 fits on the first, after a gap of 6 - 4.5 = 1.50. The 3.00
    // is the gap before section 3 on its own level.
    Section(1, {6, 10, {0, 30, 25}});
    Section(2, {1, 4.5F, {0, 30, 50}});
    Section(3, {3, 8, {0, 30, 10}});
    Draw(SQuerschnittsbild::Ansicht);
    const emf::Picture picture = Picture();
    EXPECT_THAT(picture.Strings(), ElementsAre("3.50", "1.00", "4.00", "1.50", "5.00", "3.00"));
    EXPECT_THAT(picture.Find("1.50").at.y, About(660 - 14.4));
    EXPECT_THAT(picture.Find("3.00").at.y, About(684 - 14.4));
    EXPECT_THAT(Polygons(picture, 4), Contains(IsBox(600, 500, 1000, 550)));
}

TEST_F(SectionsAlong, SupportsHangUnderTheBandsAndTheTransitionsBetweenThem) {
    Section(1, {0, 4, {0, 30, 25}});
    Section(2, {6, 10, {0, 30, 50}});
    Draw(SQuerschnittsbild::Ansicht, true);
    // The bands are 50 and 100 deep and the transition 75 at its middle. Each symbol hangs 2
    // lower: 500 + 75 + 2 = 577.
    EXPECT_THAT(Seats(Picture()), ElementsAre(About(552), About(577), About(602)));

    SetUp();
    Draw(SQuerschnittsbild::Ansicht, true);
    EXPECT_THAT(Seats(Picture()), ElementsAre(About(502), About(502), About(502)));
}

// The symbols are 30 wide. A roller stands to the right of a column; on the 3-4-5 slope the band's
// 100 across are (60, 80).
TEST_F(SectionsAlong, NoBandCoversTheSupportOfAColumnOrASlope) {
    // Both sections meet at the middle node, and the deeper one with its 100 units decides how far
    // the support moves.
    const struct {
        float x1, y1, x2, y2;
        emf::Box middle;
    } cases[] = {{5, 10, 5, 0, {600, 485, 630, 515}},
                 {5, 0, 5, 10, {500, 485, 530, 515}},
                 {1, 8, 9, 2, {545, 580, 575, 610}}};
    for (const auto& [x1, y1, x2, y2, middle] : cases) {
        SetUp();
        Section(1, {0, 5, {0, 30, 25}});
        Section(2, {5, 10, {0, 30, 50}});
        MORLIX_PlotSystem(1, x1, y1, x2, y2, SQuerschnittsbild::Ansicht, 0, false);
        EXPECT_THAT(Picture().All(emf::Kind::Bitmap).at(1).box,
                    IsBox(middle.left, middle.top, middle.right, middle.bottom));
    }
}

TEST_F(SectionsAlong, ASupportBodyIsDrawnToTheScaleOfTheBands) {
    Section(1, {0, 10, {0, 30, 50}});
    System().SetAuflager(1, {.dX = 5, .dBreite = 40, .dHoehe = 20, .dHz = 50});
    Draw(SQuerschnittsbild::Ansicht);
    // Heights use the scale of the bands, 2 units per cm, so 20 give 40. The width follows the
    // beam, where 40 cm are 40 units, half on each side of x = 500.
    EXPECT_THAT(Polygons(Picture(), 4).back(), IsBox(480, 600, 520, 640));
}

TEST_F(SectionsAlong, EqualSectionsShareANameAndASketch) {
    Section(1, {7, 10, {0, 30, 50}});
    Section(3, {4, 7, {0, 30, 60}, "Stütze"});
    Section(4, {0, 4, {0, 30, 50.01F}, "Feld"});
    Draw(SQuerschnittsbild::Beides);
    const C1System& system = System();
    EXPECT_EQ(system.m_Quer[4].Name, "Q 1");
    EXPECT_EQ(system.m_Quer[4].m_pRectListe, nullptr);
    EXPECT_EQ(system.m_iModus, modus::Nichts);
    EXPECT_EQ(system.m_iLage, lage::Offen);

    const auto texts = Picture().Strings();
    // Section 4 differs from section 1 by only 0.01 and takes over its name. Q 1 then stands at
    // two bands and one sketch, Stütze at one of each.
    EXPECT_THAT(texts, Contains("Q 1").Times(3));
    EXPECT_THAT(texts, Contains("Stütze").Times(2));
    EXPECT_THAT(texts, Contains("50").Times(1));
}

// At 2 units per cm a sketch takes 2 m and its gap 1.7 m, so two fit in a row. A row lies its
// height and six font heights under the next.
TEST_F(SectionsAlong, SketchRowsWrapClearOfTheTallestSectionBelow) {
    int j = 0;
    for (const float height : {20, 30, 100, 10, 15}) Section(++j, {0, 1, {0, 100, height}});
    System().PlotQuerschnitte({{0, 50000}, {100000, 50000}, 2000, 400},
                              {SQuerschnittsbild::Schnitte});
    // The rows stand on 420, 100 and -220. Each step of 320 is 200 for the tallest section and 120
    // for the six font heights.
    EXPECT_THAT(
        Polygons(Picture(), 4),
        ElementsAre(IsBox(0, 380, 200, 420), IsBox(370, 360, 570, 420), IsBox(0, -100, 200, 100),
                    IsBox(370, 80, 570, 100), IsBox(0, -250, 200, -220)));
}

// The band lies left of the column at x = 500, its dimension line 160 from that.
TEST_F(SectionsAlong, SketchesOfAColumnStayClearOfItsBandEitherWayUp) {
    const auto sketch = [this](float y1, float y2) {
        SetUp();
        Section(1, {0, 10, {0, 30, 50}});
        MORLIX_PlotSystem(1, 5, y1, 5, y2, SQuerschnittsbild::Beides, 0, false);
        return Polygons(Picture(), 4).back();
    };
    // Turned with the column at 4 units per cm, the section is 200 by 120. It keeps 80 clear of
    // the column here, and below of the dimension line at 500 - 160 = 340.
    EXPECT_THAT(sketch(0, 10), IsBox(580, 0, 780, 120));
    EXPECT_THAT(sketch(10, 0), IsBox(60, 880, 260, 1000));
}

TEST_F(SectionsAlong, AnyOtherModeFillsThePageWithTheFirstSection) {
    Draw(2);
    EXPECT_THAT(Picture().shapes, IsEmpty());

    SetUp();
    Section(1, {0, 4, {0, 20, 50}});
    Section(2, {4, 10, {0, 80, 80}});
    Draw(2);
    // The height of 50 cm fills the page at 20 units per cm, which makes the width 400.
    EXPECT_THAT(Polygons(Picture(), 4), ElementsAre(IsBox(0, -500, 400, 500)));
}

}  // namespace
}  // namespace tolmar
