/*
 * Feeds nodes, bedding, hinges, loads and sections to a system and checks what it accepts, stores
 * and counts. Most calls go through the MORLIX functions, whose return value tells whether the
 * call was taken, and the stored state is then read back from System(). Limits are tested on both
 * sides, so that the last accepted and the first refused number are both fixed.
 */
#include <climits>

#include "src/statics/fixture.h"

namespace tolmar {
namespace {

using describe::Load;
using describe::Node;
using describe::Section;
using testing::ElementsAre;
using testing::FieldsAre;

TEST_F(SystemTest, OnlyTheSystemsOfAnOpenSketchTakeCalls) {
    for (const int k : {-1, 0, 1, 2, 3}) {
        const int exists = k == 1 || k == 2;
        EXPECT_EQ(MORLIX_AddPosition(k, 0), exists) << k;
        EXPECT_EQ(MORLIX_PlotLasten(k, 0, 0, 1, 0, 2, 1, 0, false, false), exists) << k;
        EXPECT_EQ(MORLIX_PlotZustandsLinie(k, 0, 0, 1, 0, 1, 1, 1, 1, 3, 3, true), exists) << k;
    }
    MORLIX_Exit(false);
    EXPECT_EQ(MORLIX_PlotLasten(1, 0, 0, 1, 0, 2, 1, 0, false, false), 0);
    EXPECT_EQ(MORLIX_SetPlotXY(1, 1), 0);
}

TEST_F(SystemTest, NodesArriveInAnyOrderWithEveryValueInItsPlace) {
    Node(1, {.dX = 0});
    // Node 3 comes before node 2, so the count and the length must not follow the latest call. The
    // smaller dStuetzeOben of 3 that arrives later must not lower the maximum of 5 either.
    MORLIX_SetFeld(1, 3, "C", 8, 2, 3, 1, 4, 5, 6, 7, 9, 10, 11, 12, 13);
    Node(2, {.dX = 5, .dStuetzeOben = 3});
    const C1System& system = System();
    EXPECT_THAT(system.Feld(3), FieldsAre("C", 2, 3, 1, 8, 4, 5, 6, 7, 9, 10, 11, 12, 13));
    EXPECT_THAT(std::tie(system.m_nFeld, system.m_dLaenge, system.m_dMaxStuetzeOben),
                FieldsAre(3, 8.0, 5.0));
    EXPECT_EQ(system.GetFeldWert2(99), 24.0);
    EXPECT_EQ(system.GetFeldWert2(100), 0.0);
    EXPECT_EQ(system.GetFeldTyp1(0), 0);
}

TEST_F(SystemTest, ARefusedNodeNumberAddsNoNodes) {
    SimpleBeam();
    Node(INT_MAX, {.dX = 4});
    // The count takes the refused number although no such node is stored. A loop over int k <=
    // m_nFeld would never end here, so drawing has to stop at the nodes that exist.
    EXPECT_EQ(System().m_nFeld, INT_MAX);
    MORLIX_PlotLasten(1, 0, 5, 10, 5, modus::Voll, 0, 0, false, false);
    EXPECT_THAT(Picture().Strings(), ElementsAre("10.00"));
}

TEST_F(SystemTest, BeddingAndHingesMustLieOnTheBeamAndFitTheirTables) {
    describe::Nodes({{.dX = 0}, {.dX = 0.7}});
    C1System& system = System();
    EXPECT_FALSE(system.AddBereich(-0.1, 0.5, 1));
    // 0.3 + 0.41 = 0.71 is past the end of the beam at 0.7, whereas the excess of the float sums
    // below is within the tolerance.
    EXPECT_FALSE(system.AddBereich(0.3, 0.41, 1));
    EXPECT_FALSE(system.AddPosition(0.71));
    for (int i = 0; i < 120; ++i) {
        MORLIX_AddBereich(1, 0.3F, 0.4F, 1);  // as floats these add up to more than 0.7
        MORLIX_AddPosition(1, 0.7F);
    }
    // Of the 120 attempts 99 fit; the rest are refused and leave the counts alone.
    EXPECT_THAT(std::tie(system.m_nBereich, system.m_nPos), FieldsAre(99, 99));

    EXPECT_FALSE(system.SetAuflager(100, {}));
    EXPECT_FALSE(system.SetAuflager(2, {.iTyp = 3}));
    EXPECT_TRUE(system.SetAuflager(4, {.iTyp = C1Auflager::Kreis}));
    EXPECT_EQ(system.m_nAuflager, 4);
}

TEST_F(SystemTest, ALoadMarksItsLoadCaseUnlessItHasNoValue) {
    const C1System& system = System();
    // Amounts up to 0.0001 count as no value, whatever their sign, and load case 9 stays unmarked.
    // The 0.0002 of the next load is enough.
    EXPECT_EQ(Load({.value1 = 0.00005F, .value2 = -0.0001F, .Lf = 9}), 0);
    EXPECT_EQ(system.GetMaxLastfall(), 0);

    EXPECT_EQ(MORLIX_AddLast(1, lastart::Moment, 1, 2, 0, 0.0002F, 0, 0, 150, "Rest", nullptr, 1),
              1);
    EXPECT_EQ(system.m_Moment.at(0).Lf, 2);
    EXPECT_THAT(system.m_Lastfall[2], FieldsAre(true, true, 'g', "Rest"));

    // A load of the unknown kind 7 is still accepted and marks its load case, with q as the
    // default type.
    EXPECT_EQ(Load({.kind = 7, .value1 = 1, .Lf = 7}), 1);
    EXPECT_EQ(system.m_Lastfall[7].cArt, 'q');
    EXPECT_EQ(system.GetMaxLastfall(), 7);
}

TEST_F(SystemTest, ASectionNeedsAShapeOfItsMaterial) {
    // The shapes allowed depend on the type: shape 2 is refused for type 2 but accepted for 9, and
    // shape 3 is accepted for 22 but refused for 3.
    const struct {
        int Bemetyp, iQuer, accepted;
    } cases[] = {{1, 5, 1}, {21, 7, 1}, {1, 6, 0}, {1, 11, 0}, {22, 3, 1},
                 {2, 2, 0}, {8, 1, 0},  {9, 2, 1}, {3, 3, 0},  {0, 1, 0}};
    for (const auto& [Bemetyp, iQuer, accepted] : cases) {
        EXPECT_EQ(Section(1, {.Bemetyp = Bemetyp, .iQuer = iQuer}), accepted) << Bemetyp << iQuer;
    }
    // The last section number is 49, so this call leaves the count at 1.
    Section(50, {});
    EXPECT_EQ(System().m_nQuer, 1);
}

TEST_F(SystemTest, ASectionIsStoredWithACleanNameAndAFoldedProfile) {
    describe::SectionData steel = {.name = "\t Träger\n1 ", .Bemetyp = 2, .iProf = 81};
    // The temporary array lives until the end of the statement, which is long enough for the copy.
    // Of its six values only 7 and 9 survive the folding, in the third and sixth place; the others
    // become 0.
    std::copy_n(std::array{3.F, 9.F, 1.F, 7.F, 2.F, 4.F}.begin(), 6, &steel.values[10]);
    Section(49, steel);
    C1Quer quer;
    ASSERT_TRUE(System().GetQuerschnitt(49, quer));
    // Blanks at the ends are cut off, and the line break inside becomes a space.
    EXPECT_EQ(quer.Name, "Träger 1");
    EXPECT_THAT(std::span(System().m_Quer[49].Werte).subspan(10, 6), ElementsAre(0, 0, 7, 0, 0, 9));
    EXPECT_FALSE(System().GetQuerschnitt(50, quer));
}

}  // namespace
}  // namespace tolmar
