/*
 * Draws the line of a system with its supports, hinges, bedding and dimensions, and checks where
 * each symbol and text lands. A test describes nodes and extras first and then draws, mostly
 * through Drawn, which lays the beam across the page at y = 500. Symbols are recognised by Places,
 * which compares the pixels of the bitmaps in a finished picture with those of a bitmap drawn by
 * name. As Places opens another sketch for this, it comes after all checks that still need the
 * system.
 */
#include "src/statics/fixture.h"

namespace tolmar {
namespace {

using describe::Nodes;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SystemSketch : public SystemTest {
protected:
    static emf::Picture Drawn(int mode = modus::Voll) {
        MORLIX_PlotLasten(1, 0, 5, 10, 5, mode, SLastbild::Nichts, 0, false, false);
        return Picture();
    }

    /// Where the picture shows the bitmap of that name. Starts another sketch to learn its looks.
    static std::vector<emf::Box> Places(const emf::Picture& picture, const std::string& name) {
        // The picture must be taken before this call, because from here on the plot belongs to the
        // model bitmap. The model is drawn at any place and size, since only its pixels are
        // compared.
        Start();
        MORLIX_Bitmap(name.c_str(), 0, 0, 1, 1);
        const emf::Shape model = Picture().All(emf::Kind::Bitmap).at(0);
        std::vector<emf::Box> places;
        for (const emf::Shape& shape : picture.All(emf::Kind::Bitmap)) {
            if (shape.pixels == model.pixels) places.push_back(shape.box);
        }
        return places;
    }
};

// Node k of three is drawn at (500, 500) with a symbol of 40 by 40.
TEST_F(SystemSketch, ANodeGetsTheSymbolOfItsSupportOnTheRightSide) {
    constexpr emf::Box below = {480, 500, 520, 540};
    constexpr emf::Box left = {460, 480, 500, 520};
    constexpr emf::Box right = {500, 480, 540, 520};
    constexpr emf::Box across = {470, 470, 530, 530};
    // All three nodes get the same types, so k only tells the first, an inner and the last node
    // apart: with 1, 1, 1 these give picture 103 on the left, 107 below and 104 on the right. Mode
    // 1 knows fewer pictures than mode 2: the types 2, 2, 0 give 102 instead of 158, and the last
    // node with 1, 1, 0 gives 104 instead of 106. Orientation 2 has pictures and sides of its own.
    const struct {
        int mode, orientation, k, V, M, H, picture;
        emf::Box box;
    } cases[] = {{2, 1, 2, 1, 0, 1, 101, below},  {2, 1, 2, 1, 0, 0, 102, below},
                 {2, 1, 1, 1, 1, 1, 103, left},   {2, 1, 3, 1, 1, 1, 104, right},
                 {2, 1, 1, 1, 1, 0, 105, left},   {2, 1, 3, 1, 1, 0, 106, right},
                 {2, 1, 2, 1, 1, 1, 107, below},  {2, 0, 1, 1, 3, 0, 108, below},
                 {2, 1, 2, 2, 0, 1, 151, below},  {2, 1, 3, 2, 1, 0, 156, below},
                 {2, 1, 2, 2, 2, 0, 158, below},  {1, 1, 2, 2, 2, 0, 102, below},
                 {1, 1, 3, 1, 1, 0, 104, right},  {1, 1, 2, 0, 0, 1, 202, right},
                 {2, 2, 1, 2, 0, 1, 101, below},  {2, 2, 2, 1, 0, 0, 202, right},
                 {2, 2, 1, 1, 1, 1, 203, across}, {2, 2, 1, 0, 0, 1, 102, below},
                 {2, 2, 1, 0, 1, 1, 112, below},  {2, 2, 2, 2, 2, 1, 257, right}};
    for (const auto& c : cases) {
        Start();
        const C1Feld node = {.iTypV = c.V, .iTypM = c.M, .iTypH = c.H};
        Nodes({node, node, node});
        System().m_iModus = c.mode;
        System().m_iLage = c.orientation;
        EXPECT_TRUE(System().PlotFeldEnde(c.k, {50000, 50000}, 4000, 4000, 2000, 400));
        EXPECT_THAT(Places(Picture(), "BITMAP_AUFL" + std::to_string(c.picture)),
                    ElementsAre(IsBox(c.box.left, c.box.top, c.box.right, c.box.bottom)))
            << c.picture;
    }
}

TEST_F(SystemSketch, EachModeAddsToTheOneBefore) {
    const struct {
        int mode;
        bool line, supports, texts;
    } cases[] = {{modus::Nichts, false, false, false},
                 {modus::Linie, true, false, false},
                 {modus::Einfach, true, true, false},
                 {modus::Voll, true, true, true}};
    for (const auto& [mode, line, supports, texts] : cases) {
        Start();
        SimpleBeam();
        const emf::Picture picture = Drawn(mode);
        EXPECT_EQ(!picture.All(emf::Kind::Line).empty(), line) << mode;
        EXPECT_EQ(!picture.All(emf::Kind::Bitmap).empty(), supports) << mode;
        EXPECT_EQ(!picture.texts.empty(), texts) << mode;
    }
}

// The chain lies three font heights and the depth of the node texts below the beam, the whole
// length 1.2 font heights further, and each hinge one more.
TEST_F(SystemSketch, SpansLengthAndHingesAreDimensionedOnLinesOfTheirOwn) {
    // Neither the name of the second node nor the 2.50 between the two nodes with iTypV = 0 is
    // among the expected texts. The outer spans are dimensioned, though each ends at one of these
    // nodes.
    Nodes({{.strName = "A", .dX = 0},
           {.strName = "frei", .iTypV = 0, .dX = 4},
           {.iTypV = 0, .dX = 6.5},
           {.strName = "B", .dX = 10}});
    // Hinges are measured from the start of the beam, so the text 2.00 is centred at 100 and 8.00
    // at 400. The hinge at 0 gets no dimension and takes no line: 2.00 and 8.00 lie on
    // neighbouring lines, 624 and 644.
    for (const float hinge : {2.0F, 0.0F, 8.0F}) MORLIX_AddPosition(1, hinge);
    MORLIX_PlotLasten(1, 0, 5, 10, 5, modus::Voll, 0, 0, false, false);
    EXPECT_EQ(Plot().FindZeichenObj(201, 2), nullptr);
    EXPECT_TRUE(Plot().FindZeichenObj(1, 3)->ContainsPoint({900, 502}));

    const emf::Picture picture = Picture();
    EXPECT_THAT(picture.Strings(), ElementsAre("A", "B", "4.00", "3.50", "10.00", "2.00", "8.00"));
    for (const auto& [text, x, y] : {std::tuple{"3.50", 825, 580},
                                     {"10.00", 500, 604},
                                     {"2.00", 100, 624},
                                     {"8.00", 400, 644}}) {
        EXPECT_THAT(CentreOf(picture.Find(text)), About(x)) << text;
        EXPECT_THAT(picture.Find(text).at.y, About(y - 14.4)) << text;
    }
    EXPECT_THAT(Places(picture, "BITMAP_GELE"), Contains(IsBox(795, 495, 805, 505)));
}

TEST_F(SystemSketch, AHingeLiesOnItsBeamAtAnyAngle) {
    SimpleBeam();
    MORLIX_AddPosition(1, 5);
    MORLIX_PlotLasten(1, 1, 8, 9, 2, modus::Voll, 0, 0, false, false);
    // The line runs from (100, 800) to (900, 200), so its middle is (500, 500), and the symbol of
    // 10 by 10 is centred there.
    EXPECT_THAT(Places(Picture(), "BITMAP_GELE"), ElementsAre(IsBox(495, 495, 505, 505)));
}

TEST_F(SystemSketch, StiffnessesAreWrittenUnderTheirNodesWithoutOverlap) {
    // CZ and CM are cut to whole numbers, 5000.9 to 5000. iTypM = 3 turns the same dCM into a
    // percentage of fixity. The tiny values of the middle node, 0.09 and 1.09, are not written at
    // all.
    Nodes({{.iTypV = 2, .iTypM = 2, .dX = 0, .dCZ = 5000.9, .dCM = 300},
           {.iTypV = 2, .iTypM = 3, .dX = 5, .dCZ = 0.09, .dCM = 1.09},
           {.iTypM = 3, .dX = 10, .dCM = 60}});
    const emf::Picture picture = Drawn();
    EXPECT_THAT(picture.Strings(),
                ElementsAre("CM=300", "CZ=5000", "Einspanngrad=60 %", "5.00", "5.00", "10.00"));
    // CM is written above CZ, and the dimensions move down below the lowest of these texts.
    EXPECT_GT(picture.Find("CZ=5000").at.y, picture.Find("CM=300").at.y + 13);
    EXPECT_GT(picture.Find("5.00").at.y, picture.Find("CZ=5000").at.y + 16);
    const emf::Text& fixity = picture.Find("Einspanngrad=60 %");
    // The last node lies at x = 1000. Its text ends about 20 beyond that instead of being centred
    // on the node.
    EXPECT_NEAR(fixity.at.x + fixity.width, 1020, 15);
}

// Springs of 20 start 1 into a region of 300: every 15 for the stiffest, every 45 for none.
TEST_F(SystemSketch, StifferBeddingHasMoreSprings) {
    // The spacing depends on the share of the stiffest region: 400 of 800 lies halfway between 45
    // and 15, so every 30. A spring must also end inside its region: from 1 in steps of 30 the
    // tenth starts at 271 and ends at 291, while an eleventh would end at 321, past 300. If no
    // region has a stiffness, each gets a single spring.
    const struct {
        float value, other;
        std::size_t springs;
    } cases[] = {{800, 0, 19 + 7}, {800, 400, 19 + 10}, {0, 0, 1 + 1}};
    for (const auto& [value, other, springs] : cases) {
        Start();
        SimpleBeam();
        MORLIX_AddBereich(1, 1, 3, value);
        MORLIX_AddBereich(1, 6, 3, other);
        const emf::Picture picture = Drawn();
        EXPECT_THAT(picture.All(emf::Kind::Rectangle).at(1).box, IsBox(600, 500, 900, 520));
        EXPECT_THAT(picture.Find("c=" + std::to_string(static_cast<int>(value))).at.x, About(100));
        EXPECT_EQ(Places(picture, "BITMAP_ELBA_FEDER").size(), springs);
    }
}

TEST_F(SystemSketch, BeddingFarBeyondThePageEndsAtAThousandSprings) {
    SimpleBeam();
    // The limit holds for the whole drawing, not for each region: three regions over the full
    // length still give 1000 springs together.
    for (int i = 0; i < 3; ++i) MORLIX_AddBereich(1, 0, 10, 800);
    MORLIX_PlotLasten(1, 0, 5, 1e5F, 5, modus::Voll, 0, 0, false, false);
    EXPECT_EQ(Places(Picture(), "BITMAP_ELBA_FEDER").size(), 1000U);
}

// Columns are a tenth of the page long, whatever their height.
TEST_F(SystemSketch, AFrameNodeHasItsColumnsAndPushesTheDimensionsDown) {
    Nodes({{.dX = 0},
           {.iTypM = einspannung::Stuetzen,
            .dX = 10,
            .dStuetzeOben = 2.75,
            .dStuetzeUnten = 3.5,
            .iStuetzeUntenTyp = 1}});
    const emf::Picture picture = Drawn();
    // A single span gets no second dimension for the whole length, so 10.00 appears once.
    EXPECT_THAT(picture.Strings(), ElementsAre("2.75", "3.50", "10.00"));
    EXPECT_THAT(picture.Find("10.00").at.y, About(680 - 14.4));
    // The columns end at 500 - 100 = 400 and 500 + 100 = 600, and the symbols sit beyond these
    // ends. iStuetzeUntenTyp = 1 gives the lower end a different picture from the upper one.
    EXPECT_THAT(Places(picture, "BITMAP_AUFL109"), Contains(IsBox(985, 370, 1015, 400)));
    EXPECT_THAT(Places(picture, "BITMAP_AUFL112"), Contains(IsBox(985, 600, 1015, 630)));
}

// Weights 1 and 3 give shares of 0.3 and 0.75, so the line moves by 0.225 of the page.
TEST_F(SystemSketch, AutomaticPlacementSpansThePage) {
    SimpleBeam();
    SSystemLinie line;
    System().m_iLage = lage::Horizontal;
    // The move is half the difference of the shares, (0.75 - 0.3) / 2 = 0.225. It shifts the
    // horizontal line to y = -22500 and the vertical one from the middle of the page to x = 50000
    // - 22500 = 27500.
    System().PlotSystem(line, true, 1, -3);
    EXPECT_EQ(line.p2.x - line.p1.x, 100000);
    EXPECT_NEAR(line.p1.y, -22500, 1);
    EXPECT_NEAR(Plot().Extent().right, 110000, 2);

    System().m_iLage = lage::Vertikal;
    System().PlotSystem(line, true, 1, -3);
    EXPECT_NEAR(line.p1.x, 27500, 1);
    EXPECT_EQ(line.p1.y - line.p2.y, 100000);
}

TEST_F(SystemSketch, ASystemWithoutLengthIsABareLine) {
    Nodes({{.strName = "A"}, {.strName = "B"}});
    MORLIX_AddPosition(1, 0);
    // Names, hinge and load are all given, yet none may appear: with a length of 0 there is no
    // scale to place them by.
    describe::Load({.kind = lastart::Einzel, .value1 = 5});
    MORLIX_PlotLasten(1, 0, 5, 10, 5, modus::Voll, 1, 3, false, false);
    const emf::Picture picture = Picture();
    EXPECT_EQ(picture.shapes.size(), 1U);
    EXPECT_THAT(picture.texts, IsEmpty());
}

}  // namespace
}  // namespace tolmar
