// Arch action, lintel and flat lintel. All figures are worked out by hand for one opening, 1.8 m
// wide with bearings of 0.3 m: the span is 2 m and the member reaches from -0.2 to 2.2.

#include <optional>
#include <vector>

#include "sketch_fixture.h"

namespace tolmar {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

class OpeningSketch : public SketchTest {
protected:
    OpeningSketch() {
        // The wall weighs 5 kN/m², which makes 8.66 kN/m under the apex at 1.732 m.
        eingabe.iLastWoel = Item;
        // Lintels refer to this arch by this number through their nrw.
        arch.lfw = 7;
        // This width is in centimetres, 0.25 m × 20 kN/m³ = 5 kN/m², while the lintels below take
        // theirs in metres.
        arch.b = 25;
        arch.gamma_w = 20;
        // The supports lie 0.1 m inside each bearing, so the clear opening runs from 0.1 to 1.9.
        // The load triangle has equal sides of 2 m and is therefore 1.732 m high.
        arch.lw = 1.8;
        arch.la = 0.3;
        // Factors of 1 keep the design loads equal to the entered ones, so the drawn figures can
        // be added up by hand.
        arch.gamma_g = arch.gamma_q = 1;
        for (input::SLintel* member : std::initializer_list<input::SLintel*>{&stur, &flas}) {
            member->lw = 1.8;
            member->la = 0.3;
            member->b = 0.25;
            member->d = 0.4;
            member->h = 0.35;
            member->gamma_g = member->gamma_q = 1;
        }
    }

    /// A floor of 17.32 kN/m over 0.845 m, and a point load of 4.33 kN/m from 0.7 to 1.7 m.
    void AddFloorAndPointLoad() {
        // At the height of 1 m the triangle is still 2 × 0.732 / 1.732 = 0.845 m wide, which is
        // the part of the floor that counts. Its load is 12 + 5.32 = 17.32.
        arch.md = arch.me = 1;
        arch.agk = 12;
        arch.aqk = 5.32;
        arch.yd = 1;
        arch.egk = 3;
        arch.eqk = 1.33;
        // The distance is measured from midspan, which puts the load at x = 1.2. At a height of
        // 0.866, half of the triangle's, it spreads 0.5 m to either side.
        arch.xe = 0.2;
        arch.ye = 0.866;
    }

    // Calculates first, so changes that a test made to the arch reach the drawing.
    emf::Picture DrawArch(Plot plot) {
        berechnung.CalcWoel(Item, -1, -1);
        return Draw(plot);
    }

    C1Eingabe::SWoel& arch = eingabe.aWoel[Item];
    C1Eingabe::SStur& stur = eingabe.aStur[Item];
    C1Eingabe::SFlas& flas = eingabe.aFlas[Item];
};

TEST_F(OpeningSketch, ArchShowsWhereItsLoadsAct) {
    // The y axis points down: the beam lies between 0 and 0.1, and whatever is above it has
    // negative coordinates.
    EXPECT_THAT(Polygons(DrawArch(&C1Skizze::PlotWoelSystem)),
                ElementsAre(Covers(-0.2, 2.2, 0, 0.1)));

    AddFloorAndPointLoad();
    const emf::Picture picture = DrawArch(&C1Skizze::PlotWoelSystem);
    // After the beam come the arrow, whose tip touches the point of load at (1.2, -0.866), and the
    // floor, a band 0.1 high that starts at the height of 1 m.
    EXPECT_THAT(Polygons(picture),
                ElementsAre(Covers(-0.2, 2.2, 0, 0.1),
                            AllOf(Covers(1.05, 1.35, -1.366, -0.866), HasCorner(1.2, -0.866)),
                            Covers(-0.2, 2.2, -1.1, -1)));
    EXPECT_THAT(picture.All(emf::Kind::Line),
                IsSupersetOf({Covers(0., 1., -1.732, 0.), Covers(1., 2., -1.732, 0.)}));
    EXPECT_THAT(DashedLines(picture),
                ElementsAre(Covers(0.7, 1.2, -0.866, 0), Covers(1.2, 1.7, -0.866, 0)));
}

TEST_F(OpeningSketch, PointLoadAboveTheApexBringsMasonryAndSpreadsOverTheWholeSpan) {
    arch.me = 1;
    arch.egk = 10;
    // This is 0.2 m above the apex. The masonry up to the load counts as well, so the sloping
    // sides move up by 0.2 and start at -0.2 instead of 0.
    arch.ye = 1.932;
    const emf::Picture picture = DrawArch(&C1Skizze::PlotWoelSystem);
    EXPECT_THAT(Polygons(picture), Contains(AllOf(HasCorner(1, -1.932), HasCorner(1, -1.732),
                                                  HasCorner(0, -0.2), HasCorner(2, -0.2))));
    // The spread would reach 1.932 / 1.732 = 1.115 m to each side, more than half the span, so no
    // spread lines are drawn.
    EXPECT_THAT(DashedLines(picture), IsEmpty());
}

TEST_F(OpeningSketch, ArchLoadsAreStackedAtOneScale) {
    AddFloorAndPointLoad();
    const emf::Picture picture = DrawArch(&C1Skizze::PlotWoelLast);
    // Beam and supports come first, then the loads at a scale of 17.32 kN/m to 1 m: the wall's
    // 8.66 is 0.5 high, the floor 1 and the point load's 4.33 only 0.25. Gaps of 0.25 separate
    // them.
    EXPECT_THAT(Polygons(picture),
                ElementsAre(Covers(-0.2, 2.2, 0, 0.05), Covers(-0.1, 0.1, 0.05, 0.25),
                            Covers(1.9, 2.1, 0.05, 0.25),
                            AllOf(Covers(0, 2, -0.75, -0.25), HasCorner(1, -0.75)),
                            Covers(0.5775, 1.4225, -2, -1), Covers(0.7, 1.7, -2.5, -2.25)));
    EXPECT_THAT(Labels(picture), ElementsAre("qM", "qD", "qE"));
    const emf::Text& label = picture.Find("qD");
    EXPECT_TRUE(IsAbout(label.at.x, 2.25));
    // The lower edge of the text lines up with the lower edge of the floor's band at -1. Picture
    // coordinates are converted back to metres first.
    EXPECT_NEAR((label.at.y + label.height) / UnitsPerMetre, -1, 0.02);
}

TEST_F(OpeningSketch, LintelLiesOnOpenWallsBesideItsSection) {
    const emf::Picture picture = Draw(&C1Skizze::PlotSturSystem);
    // The section is drawn to the right of the elevation, 0.5 m from the beam's end at 2.2, with
    // the lintel's width of 0.25.
    EXPECT_THAT(Polygons(picture),
                ElementsAre(Covers(-0.2, 0.1, 0, 0.2), Covers(1.9, 2.2, 0, 0.2),
                            Covers(-0.2, 2.2, -0.4, 0), Covers(2.7, 2.95, -0.4, 0)));
    // A white line covers the lower edge of the wall, so it looks cut off rather than ending
    // there.
    EXPECT_THAT(picture.All(emf::Kind::Line),
                Contains(AllOf(Covers(1.9, 2.2, 0.2, 0.2), Field(&emf::Shape::pen, 0xFFFFFFU))));
    EXPECT_THAT(picture.All(emf::Kind::Arc),
                ElementsAre(Covers(2.74, 2.76, -0.06, -0.04), Covers(2.89, 2.91, -0.06, -0.04)));
}

// The section lies at 2.7 to 2.95, 0.4 high, its bars 0.05 inside its faces: at y = -0.05 under
// the underside that a positive moment pulls, at -0.35 under the upper face that a negative one
// pulls.
TEST_F(OpeningSketch, LintelBarsLieOnEachFaceThatADesignedMomentPulls) {
    const auto bottom =
        ElementsAre(Covers(2.74, 2.76, -0.06, -0.04), Covers(2.89, 2.91, -0.06, -0.04));
    const auto top =
        ElementsAre(Covers(2.74, 2.76, -0.36, -0.34), Covers(2.89, 2.91, -0.36, -0.34));
    // The lower bars come first even when the negative moment governs.
    const auto both =
        ElementsAre(Covers(2.74, 2.76, -0.06, -0.04), Covers(2.89, 2.91, -0.06, -0.04),
                    Covers(2.74, 2.76, -0.36, -0.34), Covers(2.89, 2.91, -0.36, -0.34));
    // The moments are written straight into the results, so each case controls the signs without
    // finding loads that produce them.
    result::SSturErg& erg = berechnung.aSturErg[Item];
    const struct {
        const char* what;
        double max_m;
        std::optional<result::SSturBiegung> other;
        testing::Matcher<std::vector<emf::Shape>> bars;
    } cases[] = {
        {"positive", 2.3, std::nullopt, bottom},
        {"negative", -2.5, std::nullopt, top},
        {"negative governs, positive too", -2.5, result::SSturBiegung{2.3, 0.27, 0}, both},
        {"positive governs, negative too", 2.3, result::SSturBiegung{-1.2, 0.15, 0}, both},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        erg.max_m = c.max_m;
        // Assigned in every case, so a moment of opposite sign cannot carry over from the case
        // before.
        erg.gegenbiegung = c.other;
        EXPECT_THAT(Draw(&C1Skizze::PlotSturSystem).All(emf::Kind::Arc), c.bars);
    }
}

TEST_F(OpeningSketch, BarsAreRoundWhateverTheCover) {
    for (int cover = 20; cover <= 60; cover += 5) {
        // The cover moves the bars' centre in steps of 5 mm. Width and height are compared without
        // tolerance, so rounding the box's edges separately would show up as an oval.
        stur.h = stur.d - cover / 1000.0;
        for (const emf::Shape& bar : Draw(&C1Skizze::PlotSturSystem).All(emf::Kind::Arc)) {
            EXPECT_EQ(bar.box.Width(), bar.box.Height()) << cover << " mm";
        }
    }
}

TEST_F(OpeningSketch, LintelsShowTheLoadsThatWereCalculated) {
    AddFloorAndPointLoad();
    // One calculation serves all cases; what changes between them is the lintels' own input, which
    // is read when they are drawn.
    berechnung.CalcWoel(Item, Item, -1);
    const struct {
        const char* what;
        int mg, nrw;
        double ggk;
        std::vector<std::string> labels;
    } cases[] = {
        {"uniform load", 0, -1, 10, {"q"}},
        {"uniform load, though an arch is named", 0, 7, 10, {"q"}},
        {"no load", 0, -1, 0, {}},
        {"arch action", 1, 7, 10, {"q1", "qD", "q2"}},
        {"no arch named", 1, -1, 10, {}},
        {"unknown arch", 1, 8, 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lintels get the same input because each case is drawn with both plots.
        stur.mg = flas.mg = c.mg;
        stur.nrw = flas.nrw = c.nrw;
        stur.ggk = flas.ggk = c.ggk;
        for (const Plot plot : {&C1Skizze::PlotSturLast, &C1Skizze::PlotFlasLast}) {
            const emf::Picture picture = Draw(plot);
            EXPECT_EQ(Labels(picture), c.labels);
            EXPECT_THAT(Polygons(picture), SizeIs(3 + c.labels.size()));  // beam and supports
        }
    }
}

TEST_F(OpeningSketch, OwnWeightIsABandUnderTheWallLoadOverTheLintelsOwnSpan) {
    // The arch is far wider than the lintel, so loads taken over the arch's span would reach
    // beyond x = 2.
    arch.lw = 5;
    stur.mg = 1;
    stur.nrw = 7;
    // The weight acts on 0.25 × 0.4 m² of section, and 0.1 × 21.65 gives the 2.165.
    stur.gw = 21.65;  // 2.165 kN/m, a quarter of the wall load
    berechnung.CalcWoel(Item, Item, -1);
    // The own weight fills -0.25 to -0.5 and the wall load the next 1 m up to -1.5, matching the
    // ratio of one to four. The corners at -0.5 mark where the two meet within one polygon.
    EXPECT_THAT(Polygons(Draw(&C1Skizze::PlotSturLast)).back(),
                AllOf(Covers(0, 2, -1.5, -0.25), HasCorner(0, -0.5), HasCorner(2, -0.5)));
}

TEST_F(OpeningSketch, FlatLintelHasTheShellsThatFitItsWall) {
    const struct {
        double wall, height;
        std::vector<double> shells;
    } cases[] = {
        {0.1, 0.115, {0.071}},         {0.115, 0.075, {0.115}},      {0.175, 0.075, {0.175}},
        {0.24, 0.075, {0.115, 0.115}}, {0.3, 0.075, {0.175, 0.115}}, {0.365, 0.075, {0.175, 0.115}},
        {0.49, 0.075, {0.175, 0.175}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wall);
        flas.b = c.wall;
        const emf::Picture picture = Draw(&C1Skizze::PlotFlasSystem);
        const std::vector<emf::Shape> polygons = Polygons(picture);
        ASSERT_THAT(polygons, SizeIs(5 + c.shells.size()));
        // From here the order is the lintel, the masonry on it up to 0.4, the outline of the
        // section, and then the shells from left to right.
        EXPECT_THAT(polygons[2], Covers(-0.2, 2.2, -c.height, 0));
        EXPECT_THAT(polygons[3], Covers(-0.2, 2.2, -0.4, -c.height));
        EXPECT_THAT(polygons[4], Covers(2.75, 2.75 + c.wall, -0.425, 0));
        // Each shell holds one bar.
        EXPECT_THAT(picture.All(emf::Kind::Arc), SizeIs(c.shells.size()));

        double left = 2.75;
        for (std::size_t k = 0; k < c.shells.size(); ++k) {
            EXPECT_THAT(polygons[5 + k], Covers(left, left + c.shells[k], -c.height, 0));
            // The next shell begins behind the joint of 1 cm.
            left += c.shells[k] + 0.01;
        }
    }
}

}  // namespace
}  // namespace tolmar
