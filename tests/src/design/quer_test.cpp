/*
 * Checks the cross-section C1Quer on its own and together with the design objects. The first tests
 * read extents and centroids and then rotate, assign, reset and print sections. The composite
 * tests join a web with further parts, whose moduli come from the design object passed along with
 * each part. The last ones hand sections to a design through SetQuer or SetQuerWerte, which fills
 * in the computed values and the name, and read the data back.
 */
#include "design/quer.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "design/beton.h"
#include "sections.h"
#include "support/errors.h"
#include "support/files.h"

namespace tolmar {
namespace {

using sample::Section;
using support::Refusal;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;

/// An I-profile 200 high with flanges of 100 and 80 and a web of 6.
C1Quer Profile(int iProf) {
    // Section fills Werte from index 1, so the nine zeros put the profile's values at 10 and up:
    // flange widths 10 and 8, height 20, thicknesses 1, 1 and 0.6 in cm. The centroid follows at
    // 17 (9 above the bottom) and 18 (5 from the side).
    C1Quer quer = Section(1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 8, 20, 1, 1, 0.6, 0, 9, 5});
    quer.Bemetyp = 5;
    quer.iProf = iProf;
    return quer;
}

C1Quer OfType(int bemetyp, C1Quer quer) {
    quer.Bemetyp = bemetyp;
    return quer;
}

// The T-beam's height adds up the slab, web and last value, 20 + 40 + 5 = 65; the fourth shape
// gives 10 + 2 + 40 + 15 + 3 = 70 with the wider of its flanges, 50. Unknown shapes and types give
// zeros instead of an error. The tolerance of 1e-9 means the hexagon uses the rounded factor
// 1.732, not the root of 3.
TEST(Quer, ExtentsFollowTheShapeAndTradePlacesOnAxis2) {
    const struct {
        C1Quer quer;
        double breite, hoehe, breiteMin;
    } cases[] = {{Section(1, {30, 50}), 30, 50, 30},
                 {OfType(0, Section(11, {30, 50})), 30, 50, 30},
                 {Section(2, {100, 20, 30, 40, 5}), 100, 65, 30},
                 {Section(3, {30, 60, 0, 10, 20, 15, 20}), 55, 60, 30},
                 {Section(4, {40, 10, 2, 12, 40, 50, 15, 3}), 50, 70, 12},
                 {Section(5, {5, 15, 20, 30, 40}), 50, 40, 20},
                 {Section(6, {10}), 20, 17.32, 10},
                 {Section(7, {30}), 30, 30, 30},
                 {Section(0, {30, 50}), 0, 0, 0},
                 {Profile(2), 10, 20, 0.6},
                 {Profile(51), 20, 20, 20},
                 {OfType(3, Section(1, {12, 24})), 12, 24, 12},
                 {OfType(23, Section(2, {20, 7})), 20, 20, 20},
                 {OfType(10, Section(1, {30, 50})), 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        C1Quer quer = c.quer;
        // Captures by reference, so the second call sees the changed axis.
        const auto extents = [&] {
            return std::array{quer.GetBreite(), quer.GetHoehe(), quer.GetBreiteMin()};
        };
        EXPECT_THAT(extents(), Pointwise(DoubleNear(1e-9), {c.breite, c.hoehe, c.breiteMin}));
        // About axis 2 the smallest width is the full height, not the web: the I-profile goes from
        // 10, 20, 0.6 to 20, 10, 20.
        quer.ProfAchse = 2;
        EXPECT_THAT(extents(), Pointwise(DoubleNear(1e-9), {c.hoehe, c.breite, c.hoehe}));
    }
}

TEST(Quer, TheCentroidIsMeasuredFromTheSideAndTheTop) {
    EXPECT_EQ(Section(2, {100, 20, 30, 40}).GetEy(), 50);
    // From the top: (2000 · 10 + 1200 · 40) / 3200 = 21.25.
    EXPECT_NEAR(Section(2, {100, 20, 30, 40}).GetEz(), 21.25, 1e-9);
    EXPECT_EQ(Profile(2).GetEy(), 5);
    EXPECT_EQ(Profile(2).GetEz(), 11) << "20 high, its centroid 9 above the bottom edge";
    EXPECT_EQ(OfType(3, Section(2, {20, 7})).GetEz(), 10);
    EXPECT_EQ(OfType(0, Section(1, {30, 50})).GetEz(), 0);
    // A circle in concrete is refused with a message rather than answered with a wrong centroid.
    EXPECT_EQ(Refusal([] { Section(7, {30}).GetEy(); }),
              ": C1Quer::GetEy;  muss noch für Stahlbeton implementiert werden");
}

TEST(Quer, RotationSwapsARectangleTurnsAProfileAndRefusesATBeam) {
    for (C1Quer quer : {Section(1, {30, 50}), Profile(2), Section(7, {30})}) {
        const double hoehe = quer.GetHoehe();
        quer.Rotate();
        // Holds for a circle trivially; for the other two the old height must now be the width.
        EXPECT_EQ(quer.GetBreite(), hoehe);
        quer.Rotate();
        EXPECT_EQ(quer.GetHoehe(), hoehe);
    }
    EXPECT_EQ(Refusal([] {
                  Section(2, {100, 20, 30, 40}).Rotate();
              }),
              ": C1Quer::Rotate; unzulässig bei akt. Querschnitt");
}

// A flat bar is iProf 81 together with Bemetyp 5. Assigning it clears the flange values and moves
// the width of 10 into the place of the web thickness, keeping the height of 20. The same iProf
// under Bemetyp 8 is copied unchanged.
TEST(Quer, AssignmentFoldsOnlyAFlatBar) {
    const auto assigned = [](const C1Quer& source) {
        C1Quer quer;
        // This must be an assignment to an existing object: an initialisation in the declaration
        // would call the copy constructor instead.
        quer = source;
        return std::vector(quer.Werte.begin() + 10, quer.Werte.begin() + 16);
    };
    EXPECT_THAT(assigned(Profile(81)), ElementsAre(0, 0, 20, 0, 0, 10));
    EXPECT_THAT(assigned(Profile(2)), ElementsAre(10, 8, 20, 1, 1, 0.6));
    EXPECT_THAT(assigned(OfType(8, Profile(81))), ElementsAre(10, 8, 20, 1, 1, 0.6));

    C1Quer tooShort;
    // The count now claims more values than Werte holds, and the assignment has to refuse it.
    tooShort.nQuerWerte = 90;
    EXPECT_THROW(assigned(tooShort), std::out_of_range);
}

// Reset makes Werte as long as nQuerWerte and fills it with zeros. Not every field becomes zero,
// though: the dump shows iQuer, ProfAchse and Nachweis back at 1, iProf at 2 and Ix at 1.
TEST(Quer, ResetKeepsOnlyTheNumberOfValues) {
    C1Quer quer = Profile(81);
    quer.Name = "IPE 200";
    quer.nQuerWerte = 12;
    quer.Reset();
    EXPECT_EQ(quer.Werte, std::vector(12, 0.0));
    EXPECT_EQ(support::Printed([&](std::FILE* stream) { quer.Dump(stream); }),
              "\nC1Quer\n------\n"
              "Name=, Gruppe=, ProfAchse=1, Nachweis=1, iProf=2, hz=  0.00 \n"
              "xa=    0.00, xe=    0.00, e=    0.00, al=    0.00  \n"
              "Bemetyp=0, iQuer=1, ProfNr=0, ProfAchse=1, Nachweis=1  iProf=2 \n"
              "A=    0.00, Iy=    0.00, Iz=    0.00, Ix=    1.00  \n"
              "Brettschichtholz   beta= 0.00, delta= 0.00, hap=  0.00, c=0.00 m, r= 0.00 m,  "
              "bFirst=0, bVerH=0, bGekrümmt=0\n");
}

TEST(Quer, TheShortDumpCutsTheNameBetweenCharacters) {
    C1Quer quer;
    quer.xa = 1;
    quer.xe = 3.5;
    // An ü takes two bytes in UTF-8: the first ends at byte 26, the second at 28. A cut by bytes
    // alone could leave half a character.
    quer.Name = std::string(24, 'x') + "üüü";
    EXPECT_EQ(support::Printed([&](std::FILE* stream) { quer.DumpKurz(stream); }),
              "xa=    1.00, xe=    3.50, xl=    2.50, Name=" + std::string(24, 'x') + "ü\n");
}

TEST(Quer, ASlabJoinedToAWebIsAsStiffAsTheTBeam) {
    C1BemessungEC2 webDesign, slabDesign;
    webDesign.SetQuer(Section(1, {30, 40}));
    C1Quer web = webDesign.Quer;
    C1Quer slab = Section(1, {100, 20});
    slab.hz = 40;
    // I2 starts at 1 so that the check for 0 below proves that the absent third part is written
    // too.
    double I0 = 0, I1 = 0, I2 = 1;
    const auto Iy = [&](bool withSlab) {
        return web.CalcVerbundIy(&slab, nullptr, webDesign, &slabDesign, nullptr, I0, I1, I2, true,
                                 withSlab, true);
    };
    // The web alone: 30 · 40³ / 12.
    EXPECT_NEAR(Iy(false), 160000, 0.01);
    // With the slab's centroid at 40 + 10 = 50 and the common one at 38.75, this is 160000 + 1200
    // · 18.75² + 66666.67 + 2000 · 11.25².
    EXPECT_NEAR(Iy(true), 901666.67, 0.01);
    EXPECT_NEAR(web.zsVerbund, 38.75, 1e-9);
    EXPECT_EQ(I2, 0);
    EXPECT_EQ(slabDesign.Quer.A, 0) << "the design object keeps its own section";

    // A slab of half the modulus counts with half its area: the centroid falls to
    // (1200 · 20 + 1000 · 50) / 2200 = 33.636 above the base.
    slabDesign.Beton.EModul /= 2;
    Iy(true);
    EXPECT_NEAR(web.zsVerbund, 74000.0 / 2200.0, 1e-9);
    EXPECT_NEAR(I1, (66666.67 + 2000 * std::pow(50 - 74000.0 / 2200.0, 2)) / 2, 0.01);

    // About the other axis the parts are flush at one side: an L-section.
    slabDesign.Beton.EModul *= 2;
    // The slab now takes the other part's place, and its design object moves with it. Measured
    // from the flush side, the centroid is (1200 · 15 + 2000 · 50) / 3200 = 36.875.
    EXPECT_NEAR(web.CalcVerbundIz(nullptr, &slab, webDesign, nullptr, &slabDesign, I0, I1, I2, true,
                                  true, true),
                2675416.67, 0.01);
    EXPECT_NEAR(web.ysVerbund, 36.875, 1e-9);
}

/// A steel part whose section values are given by hand.
class HandSteel : public C1Bemessung {
public:
    HandSteel() { Bemetyp = 2; }
    // Leaves the section as it is, so the A and Iy written by hand reach the composite
    // calculation.
    int CalcQuer() override { return 1; }

protected:
    double MaterialEModul() const override { return 210000.0; }
    double MaterialWichte() const override { return 78.5; }
};

TEST(Quer, AnAsymmetricSteelPartJoinsTheConcreteWithItsCentroidWhereItIs) {
    // A steel part 10 cm high on top of a 30/40 rectangle (hz = 40): A = 20 cm², Iy = 150 cm⁴,
    // its centroid 3 cm above its bottom edge, so 43 cm above the base. With n = 210000 / 30000
    // = 7 the centroid lies at (1200 · 20 + 7 · 20 · 43) / (1200 + 7 · 20) = 22.403 cm, and by
    // the parallel axes I0 = 160000 + 1200 · 2.403² and I1 = 7 (150 + 20 · 20.597²).
    C1BemessungEC2 concrete;
    concrete.Beton.EModul = 30000.0;
    concrete.SetQuer(Section(1, {30, 40}));
    C1Quer web = concrete.Quer;
    // Index 12 holds the height of 10 and index 17 the centroid, 3 above the bottom. Taking
    // mid-height instead would put the steel at 45 rather than 43.
    C1Quer steel = Section(1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 2, 10, 1, 1, 1, 0, 3, 5});
    steel.Bemetyp = 2;
    steel.A = 20.0;
    steel.Iy = 150.0;
    steel.hz = 40.0;
    HandSteel steelDesign;
    double I0 = 0, I1 = 0, I2 = 0;
    const double Iy = web.CalcVerbundIy(&steel, nullptr, concrete, &steelDesign, nullptr, I0, I1,
                                        I2, true, true, true);
    const double zs = 30020.0 / 1340.0;
    EXPECT_NEAR(web.zsVerbund, zs, 1e-9);
    EXPECT_NEAR(I0, 160000 + 1200 * std::pow(zs - 20, 2), 0.01);
    EXPECT_NEAR(I1, 7 * (150 + 20 * std::pow(43 - zs, 2)), 0.01);
    EXPECT_NEAR(Iy, I0 + I1, 1e-6);
    EXPECT_NEAR(Iy, 227372.4, 0.1);
}

TEST(Quer, AConcreteDesignComputesPropertiesAndDescription) {
    // By hand; a section without width gets the stand-ins.
    C1Quer inclined = Section(1, {40, 40.9});
    inclined.al = 5;
    inclined.ProfAchse = 2;
    inclined.d2z = 5.5;
    const struct {
        C1Quer quer;
        const char* name;
        double A, Iy, Ix, Wy;
    } cases[] = {
        {Section(1, {30, 50}), "Rechteck 30/50,  d1/d2 =4.0/4.0", 1500, 312500, 309150, 12500},
        {inclined, "Rechteck 40/40  alpha = 5.00,  d1/d2 =4.0/5.5", 1636, 228059.8, 447609.6,
         11152.1},
        {Section(2, {100, 20, 30, 40}), "Plattenbalken bo/do/bu/du=100/20/30/40  d1/d2=4.0/4.0",
         3200, 901666.7, 626604, 23268.8},
        {Section(6, {10}), "6-Eck d=10,  d1=4.0", 259.8, 5399.4, 1, 623.5},
        {Section(7, {30}), "Kreis d=30,  d1=4.0", 706.9, 39760.7, 79521.5, 2650.7},
        {Section(11, {30, 50}), "", 1500, 312500, 1, 0},
        {Section(1, {0, 50}), "Rechteck 0/50,  d1/d2 =4.0/4.0", 100, 1000, 1000, 0}};
    for (const auto& c : cases) {
        C1BemessungEC2 design;
        design.SetQuer(c.quer);
        const C1Quer& q = design.Quer;
        EXPECT_EQ(q.Name, c.name);
        // Multiplying g by 400 must give A back: 25 kN/m³ on A / 10000 m². Wy takes the farther
        // edge, for the T-beam 901666.7 / 38.75 = 23268.8.
        EXPECT_THAT((std::array{q.A, q.Iy, q.Ix, q.Wy, q.g * 400}),
                    Pointwise(DoubleNear(0.1), {c.A, c.Iy, c.Ix, c.Wy, c.A}))
            << c.name;
    }
}

TEST(Quer, OnlyAChangedSectionIsComputedAgain) {
    C1BemessungEC2 design;
    C1Quer quer = Section(1, {30, 50});
    // A deliberately wrong area works as a marker: 1500 afterwards means the section was computed,
    // 7 that it was only taken over.
    quer.A = 7;
    design.SetQuer(quer);
    EXPECT_EQ(design.Quer.A, 1500);
    design.SetQuer(quer);
    EXPECT_EQ(design.Quer.A, 7);

    std::array<double, 80> werte{30, 50};
    // The shape is still 30/50, so the new edge distances alone do not start a calculation and the
    // marker stays.
    design.SetQuerWerte(1, werte, 3, 4, 5, 6);
    EXPECT_EQ(design.Quer.A, 7);
    // This array counts from 0, unlike Werte, so index 1 is the height.
    werte[1] = 60;
    design.SetQuerWerte(1, werte, 3, 4, 5, 6);
    EXPECT_THAT(design.Quer.Name, HasSubstr("30/60,  d1/d2 =3.0/4.0"));

    int iQuer = 0;
    std::array<double, 80> back{};
    std::array<double, 4> d{};
    design.GetQuerDaten(iQuer, back, d[0], d[1], d[2], d[3]);
    EXPECT_EQ(back, werte);
    EXPECT_THAT(d, ElementsAre(3, 4, 5, 6));

    // One element more than the 80 values, preset to -1, shows that nothing is written past them.
    std::vector<float> floats(81, -1.0F);
    design.GetQuerWerte(floats, C1Bemessung::AusQuerschnitt);
    EXPECT_THAT((std::array{floats[1], floats[79], floats[80]}), ElementsAre(60, 0, -1));
}

}  // namespace
}  // namespace tolmar
