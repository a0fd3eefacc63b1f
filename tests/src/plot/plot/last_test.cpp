/*
 * Draws loads on a member with PlotLast and checks the figures in the metafile. A test fills an
 * SLastFigur in metres and logical units, and the expected positions are device units, a hundredth
 * of the logical ones. The plot remembers earlier loads, their end values and the places they
 * took, so within a test the order of the calls decides which labels appear and where a figure
 * goes.
 */
#include "host/exception/exception.h"
#include "src/plot/plot/fixture.h"

namespace tolmar {
namespace {

using testing::ElementsAre;

/// A member of 10 m across a page of 1000 device units, which are 100 logical units each.
class LoadFigure : public PlotTest {
protected:
    // The base class has already opened the host and made the plot, so this sets a new page on the
    // drawing that is under way.
    LoadFigure() { plot.Init(&host, 10, 10, 100, 100, 2, 1, true, false, 0, -1); }

    /// Figures are 100 device units high.
    static SLastFigur Figure(int kind, double a, double b, double q1, double q2) {
        // The member lies at y = 50000, which the picture shows as 500. Fields not named here,
        // such as qMax, slot and offset, keep their defaults until a test sets them.
        return {.kind = kind,
                .p1 = {0, 50000},
                .p2 = {100000, 50000},
                .length = 10,
                .a = a,
                .b = b,
                .werte = {q1, q2, "q1", "q2", 2000},
                .height = 10000,
                .band = 12000};
    }

    static auto At(double x, double y) { return IsAbout(x, y, 1.5); }

    /// The tips of the arrowheads.
    static std::vector<emf::Point> Tips(const emf::Picture& picture) {
        std::vector<emf::Point> tips;
        for (const emf::Shape& shape : picture.All(emf::Kind::Polygon)) {
            // A head has three points with the tip in the middle; the four-pointed bands are
            // passed over.
            if (shape.points.size() == 3) tips.push_back(shape.points[1]);
        }
        return tips;
    }
};

TEST_F(LoadFigure, ABandFollowsItsValues) {
    // Heights are shares of 100, taken from the larger magnitude or from qMax: 4 beside -8 gives
    // 50. An end of 0.5 beside 10 drops to 0 and loses its label, while 1 beside 10 keeps both.
    // The last band runs from -1 to 11 and is cut to the member, with its values interpolated: 2
    // of 20 gives 10, 12 gives 60.
    const struct {
        double a, b, q1, q2, qMax;
        double left, right, startHeight, endHeight;
        std::vector<std::string> labels;
    } cases[] = {{2, 5, 8, 8, 0, 200, 700, 100, 100, {"q1"}},
                 {2, 5, 4, -8, 0, 200, 700, 50, 100, {"q1", "q2"}},
                 {2, 5, 10, 0.5, 0, 200, 700, 100, 0, {"q1"}},
                 {2, 5, 10, 1, 20, 200, 700, 50, 5, {"q1", "q2"}},
                 {-1, 12, 1, 13, 20, 0, 1000, 10, 60, {"q1", "q2"}}};  // 2 and 12 at the ends
    for (const auto& c : cases) {
        plot.Init(Opened(), 10, 10, 100, 100, 2, 1, true, false, 0, -1);
        SLastFigur last = Figure(figur::Band, c.a, c.b, c.q1, c.q2);
        last.qMax = c.qMax;
        EXPECT_EQ(plot.PlotLast(last), 1);
        const emf::Picture picture = Picture();
        EXPECT_THAT(picture.All(emf::Kind::Polygon).at(0).points,
                    ElementsAre(At(c.left, 500), At(c.left, 500 - c.startHeight),
                                At(c.right, 500 - c.endHeight), At(c.right, 500)));
        EXPECT_EQ(picture.Strings(), c.labels);
    }
}

TEST_F(LoadFigure, ABandThatCarriesOnDoesNotRepeatTheValue) {
    // The second band starts at 3 with the 8 that the first ended on, so its "q1" is left out. The
    // third starts with 5 where the second ended on 6, so both its labels appear.
    plot.PlotLast(Figure(figur::Band, 0, 3, 4, 8));
    plot.PlotLast(Figure(figur::Band, 3, 3, 8, 6));
    plot.PlotLast(Figure(figur::Band, 6, 3, 5, 8));
    EXPECT_THAT(Picture().Strings(), ElementsAre("q1", "q2", "q2", "q1", "q2"));
}

TEST_F(LoadFigure, ALoadOffTheMemberDrawsNothing) {
    // The member ends at 10; a load 0.0005 past it is still drawn, one 0.002 past it is not. The
    // band further down runs from -3 to -1 and misses the member altogether.
    SLastFigur last = Figure(figur::Pfeil, 10.002, 0, 5, 0);
    EXPECT_EQ(plot.PlotLast(last), 0);
    last.a = 10.0005;
    EXPECT_EQ(plot.PlotLast(last), 1);
    EXPECT_EQ(plot.PlotLast(Figure(figur::Band, -3, 2, 5, 5)), 0);
    EXPECT_THAT(Picture().Strings(), ElementsAre("q1"));
}

TEST_F(LoadFigure, AnArrowPointsTheWayOfItsSignAndIsNeverTiny) {
    plot.PlotLast(Figure(figur::Pfeil, 2, 0, 5, 0));
    plot.PlotLast(Figure(figur::Pfeil, 4, 0, -5, 0));
    SLastFigur small = Figure(figur::Pfeil, 6, 0, -1, 0);
    small.qMax = 100;
    plot.PlotLast(small);
    // A positive load has its tip on the member, a negative one 100 away from it. Scaled by 100,
    // the load of -1 would be 1 long, but it is drawn with 30.
    EXPECT_THAT(Tips(Picture()), ElementsAre(At(199, 500), At(399, 400), At(599, 470)));
}

TEST_F(LoadFigure, ComponentsMeetAtTheLoadsPosition) {
    plot.PlotLast(Figure(figur::Komponenten, 2, 0, 5, 3));
    plot.PlotLast(Figure(figur::Komponenten, 5, 0, -5, -3));
    SLastFigur unlabelled = Figure(figur::Komponenten, 8, 0, 0, 3);
    unlabelled.werte.text2.clear();
    plot.PlotLast(unlabelled);
    const emf::Picture picture = Picture();
    // The lengthwise arrow ends at the position for either sign and changes the side it comes
    // from: from 100 to 200, but from 600 to 500. The third load has one arrow, since its first
    // value is 0.
    EXPECT_THAT(Tips(picture),
                ElementsAre(At(199, 500), At(199, 500), At(499, 400), At(499, 500), At(799, 500)));
    const auto shafts = picture.All(emf::Kind::Line);
    EXPECT_THAT(shafts.at(1).points.at(0), At(100, 500));
    EXPECT_THAT(shafts.at(3).points.at(0), At(598, 500));
    EXPECT_THAT(shafts.at(4).points.at(0), At(700, 500));
    EXPECT_THAT(picture.Strings(), ElementsAre("q1", "q2", "q1", "q2"));
}

TEST_F(LoadFigure, ALengthwiseLoadShowsEachEndsValueAboveItsLine) {
    plot.PlotLast(Figure(figur::Laengs, 3, 4, 5, -5));
    const emf::Picture picture = Picture();
    EXPECT_THAT(Tips(picture), ElementsAre(At(300, 500), At(500, 500)));
    EXPECT_THAT(picture.Find("q1").at, At(310, 482));
    EXPECT_THAT(picture.Find("q2").at, At(710, 482));
}

// The arc is the upper half of a circle of diameter 100 that ends at the load's position.
TEST_F(LoadFigure, APositiveMomentTurnsClockwise) {
    plot.PlotLast(Figure(figur::Moment, 3, 0, 5, 0));
    plot.PlotLast(Figure(figur::Moment, 7, 0, -5, 0));
    const emf::Picture picture = Picture();
    EXPECT_THAT(picture.All(emf::Kind::Arc).at(0).points, ElementsAre(At(299, 450), At(199, 450)));
    const auto heads = picture.All(emf::Kind::Polygon);
    EXPECT_THAT(heads.at(0).points.at(2), At(299, 500));
    EXPECT_THAT(heads.at(1).points.at(2), At(599, 500));
}

TEST_F(LoadFigure, AFixedFigureLosesItsLabelsWhereAnEarlierOneIs) {
    SLastFigur last = Figure(figur::Band, 0, 4, 5, 5);
    last.offset = 700;
    // The band at 3 overlaps the one from 0 to 4 and loses its label, though it keeps its offset.
    // The one at 7.5 is clear of both.
    for (const auto& [slot, a] : {std::pair{1, 0.0}, {2, 3.0}, {98, 7.5}}) {
        last.slot = slot;
        last.a = a;
        last.werte.text1 = std::to_string(slot);
        EXPECT_EQ(plot.PlotLast(last), 700);
    }
    // Slot 98 was still accepted, so this is the first one past the end.
    last.slot = 99;
    EXPECT_THAT([&] { plot.PlotLast(last); },
                testing::ThrowsMessage<C1Exception>("iLast>=MAX_RECT-1"));
    EXPECT_THAT(Picture().Strings(), ElementsAre("1", "98"));
}

TEST_F(LoadFigure, AnAutomaticFigureMovesOutUntilItHasRoom) {
    C1Beschriftung labels(3);
    SLastFigur last = Figure(figur::Band, 0, 4, 5, 5);
    last.offset = 700;
    last.automatic = true;
    last.labels = &labels;
    last.slot = 1;
    EXPECT_EQ(plot.PlotLast(last), 700);
    last.slot = 2;
    // One band of 12000 further out than the 700 that slot 1 has taken.
    EXPECT_EQ(plot.PlotLast(last), 12700);
    last.slot = 3;
    last.side = -1;
    EXPECT_EQ(plot.PlotLast(last), 35000);
}

}  // namespace
}  // namespace tolmar
