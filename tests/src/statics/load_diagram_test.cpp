/*
 * Draws loads on a small beam, closes the sketch and measures the resulting metafile: where bands
 * and arrows lie, which labels appear and in what order. The fixture describes the beam, the tests
 * add loads to system 1, and Drawn plots them and reads the picture back. Drawing ends the sketch,
 * so a test that wants several pictures has to start and describe the beam again for each. In the
 * expected boxes a metre is 100 units and y grows downwards.
 */
#include <climits>
#include <cmath>

#include "src/statics/fixture.h"

namespace tolmar {
namespace {

using describe::Load;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// With a font of 20 the base line lies 16 above the beam, at y = 484. A band is 17.6 high, an arrow
// and a row 28.6.
class LoadDiagram : public SystemTest {
protected:
    // Two spans of 4 m and 6 m. A load without a span number is placed from the start of the beam,
    // one in span 2 from x = 4.
    void SetUp() override {
        Start();
        describe::Nodes({{.dX = 0}, {.dX = 4}, {.dX = 10}});
    }

    // Plots along the line from (0, 5) to (10, 5), which is y = 500 in the picture, and ends the
    // sketch.
    static emf::Picture Drawn(SLastbild view = {}, int mode = modus::Linie) {
        MORLIX_PlotLasten(1, 0, 5, 10, 5, mode, view.kind, view.dimensions, view.scaled,
                          view.perCase);
        return Picture();
    }
};

TEST_F(LoadDiagram, LoadsThatWouldMeetAreStackedInRows) {
    Load({.Feld = 1, .a = 0, .b = 6, .value1 = 5, .value2 = 5});
    Load({.Feld = 2, .a = 1, .b = 5, .value1 = 7, .value2 = 7, .Lf = 2});
    Load({.Feld = 2, .a = 3, .b = 2, .value1 = 9, .value2 = 9, .text = "Wand"});
    const emf::Picture picture = Drawn();
    // The second load starts at 4 + 1 = 5 m, before the first one ends at 6 m, so it goes one row
    // up: 484 - 28.6 = 455.4. The third starts at 4 + 3 = 7 m and finds room beside the first, in
    // the lowest row.
    EXPECT_THAT(Polygons(picture, 4),
                ElementsAre(IsBox(0, 466, 600, 484), IsBox(500, 438, 1000, 455),
                            IsBox(700, 466, 900, 484)));
    // A load's own text takes the place of its value.
    EXPECT_THAT(picture.Strings(), ElementsAre("5.00", "7.00", "Wand"));
    const auto polygons = picture.All(emf::Kind::Polygon);
    EXPECT_EQ(polygons.at(0).fill, RGB(233, 233, 233));
    EXPECT_EQ(polygons.at(3).fill, RGB(248, 248, 248));
}

TEST_F(LoadDiagram, HorizontalLoadsOnAColumnAreStackedToo) {
    Load({.a = 0, .b = 6, .value1 = 5, .value2 = 5, .Typ = 3});
    Load({.a = 2, .b = 2, .value1 = 7, .value2 = 7, .Typ = 3});
    // The column runs upwards from y = 1000, so the stretch from 2 m to 4 m lies between 800 and
    // 600. Rows are stacked to the left instead of upwards.
    MORLIX_PlotLasten(1, 5, 10, 5, 0, modus::Linie, SLastbild::Lasten, 0, false, false);
    EXPECT_THAT(Polygons(Picture(), 4),
                ElementsAre(IsBox(466, 400, 484, 1000), IsBox(438, 600, 455, 800)));
}

// The load rises by 1 per metre from 2 at x = -2.
TEST_F(LoadDiagram, LoadsAreCutToTheBeamAndThoseOffItLeftOut) {
    Load({.a = -2, .b = 14, .value1 = 2, .value2 = 16});
    // This load ends at x = -1, before the beam begins.
    Load({.a = -5, .b = 4, .value1 = 1, .value2 = 1});
    // Lies on the beam, but 5 mm are too short to be drawn.
    Load({.a = 3, .b = 0.005F, .value1 = 1, .value2 = 1});
    for (const int kind :
         {lastart::Trapez, lastart::Einzel, lastart::Moment, lastart::Temperatur}) {
        // In span 2 this is x = 4 + 6.1 = 10.1, just past the end of the beam.
        Load({.kind = kind, .Feld = 2, .a = 6.1F, .b = 1, .value1 = 1});
    }
    const emf::Picture picture = Drawn();
    // The labels give the values at the cuts: 2 + 2 = 4 at x = 0 and 2 + 12 = 14 at x = 10.
    EXPECT_THAT(picture.Strings(), ElementsAre("4.00", "14.0"));
    EXPECT_THAT(Polygons(picture, 4), ElementsAre(IsBox(0, 466, 1000, 484)));
}

TEST_F(LoadDiagram, APointLoadOnTheTipSurvivesTheRoundingOfItsPosition) {
    // Starts again to be rid of the beam from SetUp.
    Start();
    describe::Nodes({{.dX = 0}, {.dX = 0.3}, {.dX = 0.7}});
    // As floats, 0.3 and 0.4 add up to slightly more than 0.7, so a strict comparison with the end
    // of the beam would lose this load.
    Load({.kind = lastart::Einzel, .Feld = 2, .a = 0.4F, .value1 = 25});
    EXPECT_THAT(Drawn().Strings(), ElementsAre("25.0"));
}

TEST_F(LoadDiagram, ScaledFiguresAreInProportionToTheLargestOfTheirKind) {
    Load({.a = 0, .b = 2, .value1 = -20, .value2 = -20});
    Load({.a = 3, .b = 2, .value1 = 10, .value2 = 10});
    Load({.kind = lastart::Einzel, .a = 6, .value1 = 500});
    Load({.kind = lastart::Einzel, .a = 8, .value1 = 250});
    const emf::Picture picture = Drawn({.scaled = true});
    // The sign does not matter for the scale: 20 is the largest and gets the full band of 17.6,
    // and 10 gets 8.8, from 484 up to 475.2.
    EXPECT_THAT(Polygons(picture, 4),
                ElementsAre(IsBox(0, 466, 200, 484), IsBox(300, 475, 500, 484)));
    std::vector<emf::Box> lines;
    for (const emf::Shape& line : picture.All(emf::Kind::Line)) lines.push_back(line.box);
    // Point loads have a scale of their own, so 500 does not flatten the bands. It gets the whole
    // arrow of 28.6, and 250 gets 14.3.
    EXPECT_THAT(lines, Contains(IsBox(599, 455, 599, 484)));
    EXPECT_THAT(lines, Contains(IsBox(799, 469, 799, 484)));
}

// A new case starts 1.3 rows above the last one.
TEST_F(LoadDiagram, EachLoadCaseHasRowsOfItsOwnEvenAfterAnEmptyCase) {
    Load({.a = 0, .b = 10, .value1 = 1, .value2 = 1});
    Load({.a = 0, .b = 5, .value1 = 2, .value2 = 2});
    // A normal force is not shown in this view, so case 2 has nothing to draw and gets no label
    // either.
    Load({.kind = lastart::Normalkraft, .value1 = 9, .Lf = 2});
    Load({.a = 6, .b = 4, .value1 = 3, .value2 = 3, .Lf = 3});
    const emf::Picture picture = Drawn({.perCase = true});
    EXPECT_THAT(picture.Strings(), ElementsAre("1.00", "2.00", "LF 1", "3.00", "LF 3"));
    // Case 1 fills two rows, the upper one at 484 - 28.6 = 455.4. Case 3 starts 1.3 * 28.6 = 37.2
    // above that, at 418.2, although its load would fit beside the one that ends at 5 m.
    EXPECT_THAT(Polygons(picture, 4).back(), IsBox(600, 401, 1000, 418));
}

TEST_F(LoadDiagram, EachRowIsDimensionedAndEqualRowsShareAChain) {
    using Texts = std::vector<std::string>;
    const struct {
        int dimensions;
        Texts texts;
    } cases[] = {{SLastbild::OhneMasse, {}},
                 {SLastbild::PunktMasse, {"1", "1", "7.00", "3.00", "1", "1"}},
                 {SLastbild::StreckenMasse, {"1", "1", "1.00", "2.50", "6.50", "1", "1"}},
                 {SLastbild::AlleMasse, {"1", "1", "1.00", "2.50", "3.50", "3.00", "1", "1"}}};
    // The point load stands at 4 + 3 = 7 m and the band reaches from 1 m to 3.5 m. All dimensions
    // together therefore cut the 10 m into 1, 2.5, 3.5 and 3. The second case repeats these
    // positions, so no chain with the number 2 appears.
    for (const auto& [dimensions, texts] : cases) {
        SetUp();
        for (const int Lf : {1, 2}) {
            // The text replaces the value, which would otherwise read 1.00, just like one of the
            // distances.
            Load({.kind = lastart::Einzel, .Feld = 2, .a = 3, .value1 = 1, .Lf = Lf, .text = "F"});
            Load({.a = 1, .b = 2.5F, .value1 = 1, .value2 = 1, .Lf = Lf, .text = "F"});
        }
        Texts drawn = Drawn({.dimensions = dimensions}).Strings();
        std::erase(drawn, "F");
        EXPECT_EQ(drawn, texts) << dimensions;
    }
}

TEST_F(LoadDiagram, ChainsLieJustBeyondWhatTheSystemSketchHasDrawn) {
    for (const auto& [mode, lastText] : {std::pair{modus::Voll, 590.0}, {modus::Einfach, 485.0}}) {
        SetUp();
        Load({.kind = lastart::Moment, .a = 3, .value1 = 1});
        // The moment at 3 m leaves 7 m to the end of the beam, and that label marks the height of
        // the chain.
        const double y = Drawn({.dimensions = SLastbild::AlleMasse}, mode).Find("7.00").at.y;
        EXPECT_THAT(y, About(lastText + 40)) << mode;
    }
}

TEST_F(LoadDiagram, TheKindChoosesTheLoadsThatAreShown) {
    const std::vector<std::string> across = {"ds=-1.50cm", "deltaT=-12 Grad", "30.0"};
    const std::vector<std::string> all = {"ds=-1.50cm", "deltaT=-12 Grad", "30.0", "1234.5"};
    // Values of forces and moments lose their sign, those of settlements and temperatures keep it.
    // The temperature is cut, not rounded: -12.7 becomes -12. Settlements come first, although
    // they were added last.
    const std::vector<std::string> expected[] = {{}, across, across, all, {}};
    // The kind is also the index into the expected texts; 0 and 4 show no loads.
    for (int kind = 0; kind <= 4; ++kind) {
        SetUp();
        Load({.kind = lastart::Normalkraft, .a = 5, .value1 = -1234.5F});
        Load({.kind = lastart::Moment, .a = 5, .value1 = -30});
        Load({.kind = lastart::Temperatur, .a = 0, .b = 4, .value1 = -12.7F});
        Load({.kind = lastart::Senkung, .Feld = 2, .value1 = -1.5F});
        EXPECT_EQ(Drawn({.kind = kind}).Strings(), expected[kind]) << kind;
    }
}

TEST_F(LoadDiagram, ANegativeDisplayCodeHangsTheLoadBelowTheBeam) {
    Load({.a = 0, .b = 4, .value1 = 5, .value2 = 5, .Typ = -1});
    // Further down means a larger y, and the beam itself lies at 500.
    EXPECT_GT(Polygons(Drawn(), 4).at(0).top, 500);
}

// On a 3-4-5 slope the member rises at atan(3/4), 36.87 degrees.
TEST_F(LoadDiagram, ALengthwiseLoadIsLabelledAlongItsMember) {
    Load({.a = 2, .b = 4, .value1 = 3, .value2 = 5, .Typ = figur::Laengs});
    // The line goes 8 units across and 6 up, so it is 10 long and a metre remains 100 units.
    MORLIX_PlotLasten(1, 0, 8, 8, 2, modus::Linie, SLastbild::Lasten, 0, false, false);
    const emf::Picture picture = Picture();
    for (const char* label : {"3.00", "5.00"}) {
        EXPECT_NEAR(picture.Find(label).degrees, 36.87, 0.1) << label;
    }
}

TEST_F(LoadDiagram, ThereIsNoLimitToTheLoadsOrTheirRows) {
    for (int i = 0; i < 210; ++i) {
        // The last load starts at 2.09 m, before the first one ends at 5 m, so each needs a row to
        // itself. Their positions differ too, so no two rows can share a chain and the numbers run
        // up to 210.
        Load({.kind = lastart::Temperatur, .a = 0.01F * i, .b = 5, .value1 = 1, .text = "T"});
    }
    const auto texts = Drawn({.dimensions = SLastbild::AlleMasse}).Strings();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "T"), 210);
    EXPECT_THAT(texts, Contains("210"));
}

TEST_F(LoadDiagram, AbsurdNumbersEndInAPictureThatCanBeRead) {
    for (const float bad : {0.0F, -1.0F, 1e-12F, 1e9F, 3e38F, INFINITY, NAN}) {
        // First the bad number is only in the data, then in the ends of the drawn line as well.
        // With 0, for instance, the first line has no length at all.
        for (const float far : {10.0F, bad}) {
            Start();
            // The bad number may also break the order of the nodes: 0 makes a span without length,
            // and 1e9 puts the second node beyond the third.
            describe::Nodes({{.iTypM = 4, .dX = 0, .dStuetzeOben = bad}, {.dX = bad}, {.dX = 10}});
            MORLIX_AddBereich(1, 0, 10, bad);
            MORLIX_AddPosition(1, bad);
            for (int kind = 0; kind <= 5; ++kind) {
                Load({kind, 1, bad, bad, bad, 1, 1, "", INT_MIN});
                Load({kind, INT_MAX, 1, 2, bad, -bad, 2, "", 9});
                MORLIX_AddZustandsPunkt(1, 1 + kind % 2, kind > 1 ? bad : 0, bad * kind);
            }
            describe::Section(1, {bad, 5, {0, bad, 30}});
            describe::Section(2, {1, bad, {0, 30, bad}});
            MORLIX_PlotLasten(1, 0, 5, far, 5, modus::Voll, 1, 3, true, true);
            MORLIX_PlotLasten(1, far, far, far, -far, modus::Voll, 3, 3, false, false);
            MORLIX_PlotZustandsLinie(1, -far, 5, far, far, 1, 1, 1, 1, 3, 4, true);
            MORLIX_PlotSystem(1, 0, 5, far, 5, 3, 0, true);
            // Nothing is said about the look of the picture, only that the metafile can be loaded.
            EXPECT_NO_THROW(Picture()) << bad;
        }
    }
}

}  // namespace
}  // namespace tolmar
