// Ring beam, reinforced masonry, the two pressure kinds and what holds for every sketch. The
// figures are worked out by hand.

#include <limits>

#include "lingrel/host.h"
#include "platform/files.h"
#include "sketch_fixture.h"

namespace tolmar {
namespace {

using testing::_;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class RingBeamSketch : public SketchTest {
protected:
    RingBeamSketch() {
        item.lw = 4;
        item.la = 0.3;
        item.b = 0.2;
        item.d = 0.25;
        item.h = 0.2;
        item.dd = 0.06;
    }
    ~RingBeamSketch() override { lingrel::SetCatalogue(""); }

    C1Eingabe::SRiba& item = eingabe.aRiba[Item];
};

TEST_F(RingBeamSketch, ShowsPlanAndEnlargedSectionUnderTranslatedCaptions) {
    lingrel::SetCatalogue("Grundriss => Plan");
    const emf::Picture picture = Draw(&C1Skizze::PlotRibaSystem);
    EXPECT_THAT(Labels(picture), ElementsAre("Plan", "Schnitt"));
    // The strip beside the section is the insulation, 4 · dd = 0.24 wide; the bars lie 4 · (d -
    // h) = 0.2 inside the section's faces.
    EXPECT_THAT(Polygons(picture),
                ElementsAre(AllOf(Covers(-0.3, 4.3, -0.9, 0), HasCorner(4, -0.25)),
                            Covers(0, 1, 1, 1.8), Covers(-0.24, 0, 1, 1.8)));
    EXPECT_THAT(picture.All(emf::Kind::Arc),
                ElementsAre(Covers(0.18, 0.22, 1.58, 1.62), Covers(0.18, 0.22, 1.18, 1.22),
                            Covers(0.78, 0.82, 1.18, 1.22), Covers(0.78, 0.82, 1.58, 1.62)));
    item.dd = 0.0;
    EXPECT_THAT(Polygons(Draw(&C1Skizze::PlotRibaSystem)), ElementsAre(_, Covers(0, 1, 1, 1.8)))
        << "no insulation, no strip";
}

TEST_F(RingBeamSketch, OnlyARingAnchorIsPulledAtItsEnds) {
    EXPECT_THAT(Polygons(Draw(&C1Skizze::PlotRibaLast)),
                ElementsAre(Covers(-0.1, 4.1, 0, 0.0625), Covers(-0.1, 4.1, 0.3125, 1.3125),
                            HasCorner(-0.1, 0), HasCorner(4.1, 0)));
    item.kra = 1;
    EXPECT_THAT(Polygons(Draw(&C1Skizze::PlotRibaLast)),
                ElementsAre(_, _, _, _, AllOf(HasCorner(-1, 0.031), HasCorner(-0.75, 0.156)),
                            AllOf(HasCorner(5.1, 0.031), HasCorner(4.85, 0.156))));
}

class StrainSketch : public SketchTest {
protected:
    StrainSketch() {
        item.b = 0.4;
        item.d = 1;
        item.h = 0.8;
    }

    C1Eingabe::SBema& item = eingabe.aBema[Item];
    C1Berechnung::SBemaErg& result = berechnung.aBemaErg[Item];
};

TEST_F(StrainSketch, CompressionZoneEndsWhereTheStrainChangesSign) {
    // The strain falls by 10 per mille a metre: 7 at the lower edge, 0 at 0.7 m and -1 at As2.
    result.e_mauer = -3;
    result.e_stahl = 5;
    result.erf_as = result.erf_as2 = 1;
    const emf::Picture picture = Draw(&C1Skizze::PlotBema);
    constexpr double Zero = 1.75;
    constexpr double PerMille = 0.5 / 7;
    EXPECT_THAT(Polygons(picture),
                ElementsAre(Covers(0, 0.4, -1, 0), Covers(0, 0.4, -1, -0.7),
                            Covers(0.2, 0.2, -0.205, -0.195), Covers(0.2, 0.2, -0.805, -0.795),
                            AllOf(HasCorner(1.25, 0), HasCorner(Zero + 3 * PerMille, -1))));
    EXPECT_THAT(DashedLines(picture), Contains(Covers(Zero - 5 * PerMille, Zero, -0.2, -0.2)));
    EXPECT_THAT(DashedLines(picture), Contains(Covers(Zero, Zero + PerMille, -0.8, -0.8)));
}

TEST_F(StrainSketch, DiagramNeedsAScale) {
    const struct {
        const char* what;
        double h, mauer, stahl;
        std::size_t polygons;
    } cases[] = {
        {"compression throughout", 0.5, -2, -1.5, 3},
        {"no strain", 0.5, -0.0005, 0, 2},
        {"none at the lower edge", 0.5, -2, -1, 2},
        {"no effective depth", 0, -2, 4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        item.h = c.h;
        result.e_mauer = c.mauer;
        result.e_stahl = c.stahl;
        const emf::Picture picture = Draw(&C1Skizze::PlotBema);
        EXPECT_THAT(Polygons(picture), SizeIs(c.polygons));
        EXPECT_THAT(DashedLines(picture), IsEmpty());
    }
}

TEST_F(SketchTest, PartialAreaShowsAtMostFiveLoadLengthsOfWall) {
    C1Eingabe::STfpr& item = eingabe.aTfpr[Item];
    item.dw = 0.3;
    item.ll = 0.2;
    item.bl = 0.1;
    item.el = 0.05;
    item.al = 0.4;
    EXPECT_THAT(Polygons(Draw(&C1Skizze::PlotTfpr)),
                ElementsAre(Covers(0, 1, 0, 0.3), Covers(0.4, 0.6, 0.15, 0.25)));
    item.al = 30;
    EXPECT_THAT(Polygons(Draw(&C1Skizze::PlotTfpr)),
                ElementsAre(Covers(0, 2.2, 0, 0.3), Covers(1, 1.2, 0.15, 0.25)));
}

class BearingSketch : public SketchTest {
protected:
    BearingSketch() {
        item.iLriCode = 2;
        item.ll = 0.2;
        item.tl = 0.34;
    }

    /// With the slab they are 1.2 m deep, which is then the margin on either side of the bearing.
    /// The pad is 0.4 m long along the wall; its width across it does not show in the section.
    void AddPadAndStrongerMasonry() {
        result.kissen = result.hoeher = true;
        result.kissen_h_gew = 0.2;
        result.kissen_l_gew = 0.4;
        result.kissen_b_gew = 0.24;
        // The block is drawn as high as it is chosen, not as it is required.
        result.unter_h_erf = 0.45;
        result.unter_h_gew = 0.5;
        result.unter_l_gew = 1;
    }

    C1Eingabe::SPres& item = eingabe.aPres[Item];
    C1Berechnung::SPresErg& result = berechnung.aPresErg[Item];
};

TEST_F(BearingSketch, ShowsOnlyTheLoadsThatAct) {
    emf::Picture picture = Draw(&C1Skizze::PlotPres);
    EXPECT_THAT(Labels(picture), ElementsAre("s1"));
    EXPECT_THAT(Polygons(picture), ElementsAre(Covers(0, 2.2, 0, 1.25), Covers(0, 2.2, 0, 0.34),
                                               Covers(1, 1.2, 0.34, 0.64)));

    result.ned0 = 50;
    item.plq = 5;
    picture = Draw(&C1Skizze::PlotPres);
    EXPECT_THAT(Labels(picture), ElementsAre("L", "E", "s1"));
    EXPECT_THAT(Polygons(picture),
                ElementsAre(_, _, Covers(0, 1, -0.25, 0), Covers(1.2, 2.2, -0.25, 0),
                            HasCorner(1.1, 0.34), _));
    item.kld = 1;
    EXPECT_THAT(Polygons(Draw(&C1Skizze::PlotPres)), Contains(Covers(1, 1.2, -0.25, 0)));
}

TEST_F(BearingSketch, LoadSpreadsToBothSidesWithinTheWall) {
    AddPadAndStrongerMasonry();
    const emf::Picture picture = Draw(&C1Skizze::PlotPres);
    EXPECT_THAT(Labels(picture), ElementsAre("s1", "s2"));
    EXPECT_THAT(Polygons(picture),
                ElementsAre(Covers(0, 2.6, 0, 1.45), _, Covers(1.1, 1.5, 0.34, 0.54),
                            Covers(1.1, 1.5, 0.34, 0.64),
                            AllOf(Covers(0.8, 1.8, 0.54, 1.04), HasCorner(1.1, 0.54)),
                            Covers(0.8, 1.8, 1.04, 1.29)));
}

TEST_F(BearingSketch, EverythingIsFlushWithTheEndOfTheWall) {
    AddPadAndStrongerMasonry();
    item.iLriCode = 1;
    item.plg = 5;
    item.kld = 1;
    const emf::Picture picture = Draw(&C1Skizze::PlotPres);
    EXPECT_THAT(Labels(picture), ElementsAre("L", "s 1", "s 2"));
    EXPECT_THAT(Polygons(picture),
                ElementsAre(Covers(0, 1.4, 0, 1.45), HasCorner(2.6, 0.34), Covers(0, 1.2, -0.25, 0),
                            Covers(1.2, 2.6, -0.25, 0), Covers(1, 1.4, 0.34, 0.54),
                            Covers(1, 1.4, 0.34, 0.64),
                            AllOf(Covers(0.4, 1.4, 0.54, 1.04), HasCorner(1, 0.54)),
                            Covers(0.4, 1.4, 1.04, 1.29)));
}

// Without a pad the stress block, 0.3 m high under the 0.2 m bearing, lies wholly inside stronger
// masonry 0.4 m high. The margin is 0.34 + 0.16 + 0.4 = 0.9, so 1.0: the bearing is at 1.0 to 1.2,
// and the stronger masonry, 1 m wide, is centred on it or ends with the wall at 1.2.
TEST_F(BearingSketch, StressUnderTheBearingShowsThroughTheStrongerMasonry) {
    result.hoeher = true;
    result.unter_h_erf = 0.33;
    result.unter_h_gew = 0.4;
    result.unter_l_gew = 1;
    struct Layout {
        int code;
        double footLeft;
    };
    for (const Layout layout : {Layout{2, 0.6}, Layout{1, 0.2}}) {
        item.iLriCode = layout.code;
        const std::vector<emf::Shape> polygons = Polygons(Draw(&C1Skizze::PlotPres));
        const auto block = std::find_if(polygons.begin(), polygons.end(), [](const auto& shape) {
            return testing::Value(shape, Covers(1.0, 1.2, 0.34, 0.64));
        });
        ASSERT_NE(block, polygons.end()) << layout.code;
        for (auto later = block + 1; later != polygons.end(); ++later) {
            const emf::Box& box = later->box;
            const bool hides = later->fill != emf::NoColour && box.left <= block->box.left &&
                               box.right >= block->box.right && box.top <= block->box.top &&
                               box.bottom >= block->box.bottom;
            EXPECT_FALSE(hides) << layout.code << ": " << box;
        }
        EXPECT_THAT(polygons.back(), Covers(layout.footLeft, layout.footLeft + 1.0, 0.74, 0.99));
    }
}

// Wall, slab, the stress under the bearing; then the pad, and the block with the stress under it.
TEST_F(BearingSketch, ShowsWhatTheVerificationCountsOnAndNothingElse) {
    result.kissen_h_gew = 0.125;
    result.kissen_l_gew = 0.4;
    result.unter_l_gew = 0.49;
    const struct {
        bool pad, block;
        double blockHeight;
        std::size_t polygons;
        const char* lowest;
    } cases[] = {{false, false, 0.3, 3, "s1"},
                 {true, false, 0.3, 4, "s1"},
                 {false, true, 0.3, 5, "s2"},
                 {false, true, 0.0, 5, "s2"},
                 {true, true, 0.0, 6, "s2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pad << c.block << c.blockHeight);
        result.kissen = c.pad;
        result.hoeher = c.block;
        result.unter_h_gew = c.blockHeight;
        const emf::Picture picture = Draw(&C1Skizze::PlotPres);
        EXPECT_THAT(Polygons(picture), SizeIs(c.polygons));
        EXPECT_EQ(Labels(picture).back(), c.lowest);
    }
}

TEST_F(BearingSketch, PadShowsThroughTheStressBlock) {
    result.kissen = true;
    result.kissen_h_gew = 0.125;
    result.kissen_l_gew = 0.4;
    result.kissen_b_gew = 0.24;
    EXPECT_THAT(Draw(&C1Skizze::PlotPres).shapes.back(), Covers(0.9, 1.3, 0.465, 0.465));
}

// 0.05 m from the wall's end, a pad of 0.4 m under the bearing of 0.2 m has no room to be centred:
// it lies flush with the end, which the picture then shows at the pad's near edge, 0.05 m before
// the bearing at 1.0.
TEST_F(BearingSketch, APadWithoutRoomToBeCentredLiesFlushWithTheEnd) {
    result.kissen = result.kissen_buendig = true;
    result.kissen_h_gew = 0.2;
    result.kissen_l_gew = 0.4;
    result.kissen_b_gew = 0.24;
    item.a1 = 0.05;
    EXPECT_THAT(Polygons(Draw(&C1Skizze::PlotPres)),
                ElementsAre(Covers(0.95, 2.2, 0, 1.25), Covers(0.95, 2.2, 0, 0.34),
                            Covers(0.95, 1.35, 0.34, 0.54), Covers(0.95, 1.35, 0.34, 0.64)));
}

TEST_F(BearingSketch, LabelsKeepApartWhereTheirLevelsMeet) {
    item.tl = 0;
    item.plg = result.ned0 = 5;
    result.hoeher = true;
    result.unter_h_erf = 0.02;
    const emf::Picture picture = Draw(&C1Skizze::PlotPres);
    const std::vector<std::string> labels = Labels(picture);
    ASSERT_THAT(labels, ElementsAre("L", "E", "s1", "s2"));
    for (std::size_t k = 1; k < labels.size(); ++k) {
        const emf::Text& above = picture.Find(labels[k - 1]);
        EXPECT_GE(picture.Find(labels[k]).at.y, above.at.y + 0.9 * above.height) << labels[k];
    }
}

TEST_F(SketchTest, ClosingPlacesTheSketchIntoTheReport) {
    rtfx.rtf_open(1, "");
    Draw(&C1Skizze::PlotTfpr);
    rtfx.rtf_close(0);
    EXPECT_EQ(support::Count(qorrtfx::TakeReport().value_or(""), "\\emfblip"), 1);
}

TEST_F(StrainSketch, AMemberBentBothWaysShowsTheSteelOfBothFaces) {
    // The positive moment pulls As1 at 0.2 m, the negative one the upper face at 0.8 m.
    result.e_mauer = -1;
    result.e_stahl = 5;
    result.erf_as = 1;
    const auto upperLayer = Contains(Covers(0.2, 0.2, -0.805, -0.795));
    EXPECT_THAT(Polygons(Draw(&C1Skizze::PlotBema)), Not(upperLayer));
    result.gegenbiegung = result::SBemaBiegung{.moment = -1, .erf_as = 1};
    EXPECT_THAT(Polygons(Draw(&C1Skizze::PlotBema)), upperLayer);
}

TEST_F(StrainSketch, ANegativeMomentIsDrawnFromTheUpperFace) {
    // The strains of CompressionZoneEndsWhereTheStrainChangesSign, of a negative moment: As1 lies
    // 0.2 under the upper face, at y = -0.8, the masonry's -3 per mille at the lower edge, y = 0,
    // and the strain is 0 at 0.7 from the upper face, y = -0.3. The diagram mirrors the same way.
    result.moment = -2;
    result.e_mauer = -3;
    result.e_stahl = 5;
    result.erf_as = 1;
    const emf::Picture picture = Draw(&C1Skizze::PlotBema);
    constexpr double Zero = 1.75;
    constexpr double PerMille = 0.5 / 7;
    EXPECT_THAT(Polygons(picture),
                ElementsAre(Covers(0, 0.4, -1, 0), Covers(0, 0.4, -0.3, 0),
                            Covers(0.2, 0.2, -0.805, -0.795),
                            AllOf(HasCorner(1.25, -1), HasCorner(Zero + 3 * PerMille, 0))));
    EXPECT_THAT(DashedLines(picture), Contains(Covers(Zero - 5 * PerMille, Zero, -0.8, -0.8)));
    EXPECT_THAT(DashedLines(picture), Not(Contains(Covers(0.2, 0.2, -0.2, -0.2))));
}

TEST_F(SketchTest, NoSizeOrLoadBreaksOrBloatsASketch) {
    C1Eingabe::SWoel& woel = eingabe.aWoel[Item];
    C1Eingabe::SPres& pres = eingabe.aPres[Item];
    C1Eingabe::STfpr& tfpr = eingabe.aTfpr[Item];
    C1Berechnung::SWoelErg& arch = berechnung.aWoelErg[Item];
    C1Berechnung::SBemaErg& bema = berechnung.aBemaErg[Item];
    C1Berechnung::SPresErg& bearing = berechnung.aPresErg[Item];
    C1Eingabe::SStur& stur = eingabe.aStur[Item];
    C1Eingabe::SFlas& flas = eingabe.aFlas[Item];
    C1Eingabe::SRiba& riba = eingabe.aRiba[Item];
    eingabe.iLastWoel = Item;
    woel.lfw = stur.nrw = stur.mg = woel.md = riba.kra = 1;
    arch.einzel = true;
    arch.xe_von = bema.erf_as = bema.erf_as2 = bema.e_stahl = bearing.ned0 = pres.plg = 1;
    bearing.kissen = bearing.hoeher = true;
    eingabe.aBema[Item].d = eingabe.aBema[Item].h = 1;

    using Limits = std::numeric_limits<double>;
    for (const double odd :
         {0.0, -1.0, 1e-12, 1e4, 1e9, -1e300, Limits::infinity(), Limits::quiet_NaN()}) {
        woel.lw = woel.ye = woel.yd = arch.qm = arch.peg = odd;
        stur.lw = stur.b = stur.d = flas.lw = flas.b = flas.ggk = riba.lw = riba.d = odd;
        eingabe.aBema[Item].b = bema.e_mauer = odd;
        pres.tl = bearing.kissen_h_gew = bearing.unter_h_erf = tfpr.ll = tfpr.al = odd;
        for (const Plot plot :
             {&C1Skizze::PlotWoelSystem, &C1Skizze::PlotWoelLast, &C1Skizze::PlotSturSystem,
              &C1Skizze::PlotSturLast, &C1Skizze::PlotFlasSystem, &C1Skizze::PlotFlasLast,
              &C1Skizze::PlotRibaSystem, &C1Skizze::PlotRibaLast, &C1Skizze::PlotBema,
              &C1Skizze::PlotPres, &C1Skizze::PlotTfpr}) {
            EXPECT_NO_THROW(Draw(plot)) << odd;
            EXPECT_LT(support::Read(platform::WorkFile("sketch.emf")).size(), 50'000U) << odd;
        }
    }
}

}  // namespace
}  // namespace tolmar
