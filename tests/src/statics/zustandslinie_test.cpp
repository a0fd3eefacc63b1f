#include "statics/zustandslinie/zustandslinie.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <utility>

#include "support/files.h"

namespace tolmar {
namespace {

using testing::ElementsAre;
using Points = std::vector<std::pair<double, double>>;
using enum ZustandsLinie::Extremum;
using enum ZustandsLinie::Richtung;
using enum ZustandsLinie::Plateau;

ZustandsLinie LineOf(const Points& points) {
    ZustandsLinie line;
    for (const auto& [x, Z] : points) line.AddPunkt(x, Z);
    return line;
}

ZustandsLinie CourseOf(const Points& points) {
    ZustandsLinie line;
    for (const auto& [x, Z] : points) line.Continue(x, Z);
    return line;
}

Points PointsOf(const ZustandsLinie& line) {
    Points points;
    for (const auto& [x, Z] : line.Punkte()) points.emplace_back(x, Z);
    return points;
}

TEST(ZustandsLinie, StoringBeyondTheEndFillsTheGapAndGrowsInSteps) {
    ZustandsLinie line;
    EXPECT_FALSE(line.SetPunkt(-1, 1.0, 1.0));
    EXPECT_FALSE(line.SetPunkt(INT_MAX, 1.0, 1.0));
    EXPECT_FALSE(line.IsValid() || line.used);
    line.SetPunkt(2, 1.0, 7.0);
    EXPECT_EQ(PointsOf(line), (Points{{0, 0}, {0, 0}, {1, 7}}));
    line.SetPunkt(50, 2.0, 1.0);
    EXPECT_EQ(line.iDim, 60);
    line.SetPunkt(75, 3.0, 1.0);
    EXPECT_EQ(line.iDim, 80);

    line.Reset();
    EXPECT_THAT(std::tie(line.iAnz, line.iDim, line.iZmax, line.used, line.xmax),
                testing::FieldsAre(0, 50, -1, true, 3.0));
}

TEST(ZustandsLinie, AnOverwrittenExtremeStaysUntilTheLineIsSorted) {
    ZustandsLinie line = LineOf({{2, 5}, {1, 9}, {0, 3}});
    line.AddPunkt(1.5, 4.0, true, 0.25);
    line.AddPunkt(0.75, 1.0, true, 0.25);
    EXPECT_EQ(line.Zmax, 9.0);
    line.Sort();
    EXPECT_EQ(PointsOf(line), (Points{{0, 3}, {0.75, 1}, {1.5, 4}, {2, 5}}));
    EXPECT_THAT(std::tie(line.Zmax, line.xZmax, line.iZmax), testing::FieldsAre(5.0, 2.0, 3));
    line.SortZ();
    EXPECT_EQ(PointsOf(line), (Points{{0.75, 1}, {0, 3}, {1.5, 4}, {2, 5}}));
    EXPECT_EQ(line.iZmin, 0);
}

TEST(ZustandsLinie, CleaningDropsRepeatedPointsAndEdgesToZero) {
    const struct {
        Points given, left;
    } cases[] = {{{{0, 0}, {0, 4}, {0, 4}, {2, 4}, {2, 0}}, {{0, 4}, {2, 0}, {2, 4}}},
                 {{{0, 0}, {0, -4}, {2, -4}, {2, 0}}, {{0, -4}, {0, 0}, {2, -4}}},
                 {{{1, 2}, {1.0005, 2.001}, {1.001, 2.002}, {3, 0}}, {{1, 2}, {3, 0}}},
                 {{}, {}}};
    for (const auto& [given, left] : cases) {
        ZustandsLinie line = LineOf(given);
        EXPECT_EQ(line.Clean(), std::ssize(left));
        EXPECT_EQ(PointsOf(line), left);
    }
}

TEST(ZustandsLinie, InterpolatesBeforeAJumpAndKeepsItsEndValues) {
    ZustandsLinie line = LineOf({{0, 2}, {1, 20}, {1, 10}, {2, 4}});
    for (const auto& [x, Z] : Points{{-1, 2}, {0.5, 6}, {1, 10}, {1.5, 12}, {2, 4}, {3, 4}}) {
        EXPECT_DOUBLE_EQ(line.CalcZ(x), Z) << x;
    }
    EXPECT_EQ(ZustandsLinie().CalcZ(1.0), 0.0);
}

// A simple beam under uniform load: M = q x (l - x) / 2, whose area is q l³ / 12. With the moment
// line of a unit load at midspan the work equation gives EI w = 5 q l⁴ / 384.
TEST(ZustandsLinie, MomentLineOfASimpleBeamGivesItsAreaAndDeflection) {
    const double q = 10.0;
    const double l = 6.0;
    ZustandsLinie moment;
    for (int i = 600; i >= 0; --i) moment.AddPunkt(0.01 * i, q * 0.01 * i * (l - 0.01 * i) / 2.0);
    ZustandsLinie unit = LineOf({{0, 0}, {l / 2, l / 4}, {l, 0}});

    EXPECT_NEAR(moment.CalcZ(1.234), q * 1.234 * (l - 1.234) / 2.0, 2e-4);
    EXPECT_NEAR(moment.CalcIntegral(false), q * l * l * l / 12.0, 1e-3);
    EXPECT_NEAR(moment.CalcProduktIntegral(unit), 5.0 * q * std::pow(l, 4) / 384.0, 1e-3);
    EXPECT_DOUBLE_EQ(unit.CalcProduktIntegral(unit), l * l * l / 48.0);
}

// Unit loads at a = 2 m and at b = 4 m of a simple beam of l = 6 m: each moment line is a triangle
// 4/3 high, and their corners do not meet. By the work equation their product is the deflection at
// b under the load at a, EI w = a (l - b) (2 l b - a² - b²) / (6 l) = 28/9, and by Maxwell's rule
// the same the other way round.
TEST(ZustandsLinie, ProductOfTwoMomentLinesIsTheDeflectionOfEitherLoad) {
    ZustandsLinie atA = LineOf({{0, 0}, {2, 4.0 / 3.0}, {6, 0}});
    ZustandsLinie atB = LineOf({{0, 0}, {4, 4.0 / 3.0}, {6, 0}});
    EXPECT_NEAR(atA.CalcProduktIntegral(atB), 28.0 / 9.0, 1e-12);
    EXPECT_NEAR(atB.CalcProduktIntegral(atA), 28.0 / 9.0, 1e-12);
    EXPECT_NEAR(atB.CalcZ(2.0), 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(atA.CalcZ(4.0), 2.0 / 3.0, 1e-12);
}

// P = 12 at 2 m of a 6 m beam: V is 8, then -4. Its area is the difference of the end moments, 0,
// the area of its magnitude twice the largest moment, and that of its square 64·2 + 16·4.
TEST(ZustandsLinie, ShearLineKeepsItsFallingJump) {
    ZustandsLinie shear = CourseOf({{0, 0}, {0, 8}, {2, 8}, {2, -4}, {6, -4}, {6, 0}});
    EXPECT_DOUBLE_EQ(shear.CalcZ(1.0), 8.0);
    EXPECT_DOUBLE_EQ(shear.CalcZ(2.0), 8.0);
    EXPECT_DOUBLE_EQ(shear.CalcZ(4.0), -4.0);
    EXPECT_NEAR(shear.CalcIntegral(false), 0.0, 1e-6);
    EXPECT_NEAR(shear.CalcIntegral(true), 32.0, 1e-6);
    EXPECT_NEAR(shear.CalcProduktIntegral(shear), 192.0, 1e-6);
}

// By hand: 1·3 over the first metre, 2·5 over the second, and both keep their end values in the
// third.
TEST(ZustandsLinie, ProductIntegralIsExactWhereBothLinesJump) {
    ZustandsLinie f = LineOf({{0, 1}, {1, 1}, {1, 2}, {2, 2}});
    ZustandsLinie g = LineOf({{0.5, 3}, {1, 3}, {1, 5}, {3, 5}});
    EXPECT_DOUBLE_EQ(f.CalcProduktIntegral(g), 23.0);
    EXPECT_DOUBLE_EQ(g.CalcProduktIntegral(f), 23.0);
}

TEST(ZustandsLinie, EqualityLooksOnlyAtThePointsOfThisLine) {
    ZustandsLinie chord = LineOf({{0, 1}, {2, 1}});
    ZustandsLinie peak = LineOf({{0, 1.0005}, {1, 5}, {2, 1}});
    EXPECT_TRUE(chord.IsEqual(peak));
    EXPECT_FALSE(peak.IsEqual(chord));
}

TEST(ZustandsLinie, ALineWithJumpsEqualsItsCopy) {
    ZustandsLinie shear = CourseOf({{0, 8}, {2, 8}, {2, -4}, {6, -4}, {6, 3}, {7, 3}});
    ZustandsLinie copy = shear;
    EXPECT_TRUE(shear.IsEqual(copy));
    copy.SetPunkt(4, 6, 2);
    EXPECT_FALSE(shear.IsEqual(copy));
}

TEST(ZustandsLinie, AQueryAfterAChangeSortsAgain) {
    ZustandsLinie line = LineOf({{0, 4}, {2, 0}});
    EXPECT_DOUBLE_EQ(line.CalcIntegral(false), 4.0);
    line.AddPunkt(1, 6);
    EXPECT_DOUBLE_EQ(line.CalcIntegral(false), 8.0);
    line.SortZ();
    EXPECT_DOUBLE_EQ(line.CalcIntegral(false), 8.0);
}

/// What a caller finds who walks the whole line.
std::vector<int> Walk(const std::vector<double>& values, ZustandsLinie::Extremum kind,
                      ZustandsLinie::Richtung direction,
                      ZustandsLinie::Plateau plateau = CloseInEither) {
    ZustandsLinie line;
    for (const double Z : values) line.AddPunkt(line.iAnz, Z);
    std::vector<int> found;
    int i = direction == Forward ? -1 : line.iAnz;
    while ((i = line.FindExtremum(i, kind, direction, plateau)) >= 0) found.push_back(i);
    return found;
}

TEST(ZustandsLinie, SearchFindsTheSignificantExtremesFromEitherEnd) {
    const std::vector<double> values = {30, 0, 0.5, 0, 100, 0, -40, 20, 10};
    EXPECT_THAT(Walk(values, Maximum, Forward), ElementsAre(0, 4, 7));
    EXPECT_THAT(Walk(values, Maximum, Backward), ElementsAre(7, 4, 0));
    EXPECT_THAT(Walk(values, Minimum, Forward), ElementsAre(6, 8));
}

TEST(ZustandsLinie, APlateauCountsAsOneExtremeAndALevelLineHasItsLastPoint) {
    EXPECT_THAT(Walk({0, 5, 5, 5, 0}, Maximum, Forward), ElementsAre(1));
    EXPECT_THAT(Walk({0, 5, 5, 5, 0, 9}, Maximum, Forward, CloseInBoth), ElementsAre(5));
    EXPECT_THAT(Walk({5, 5, 5}, Maximum, Forward), ElementsAre(2));
    EXPECT_THAT(Walk({0, 0, 0}, Maximum, Forward), ElementsAre());
}

TEST(ZustandsLinie, AJumpNeedsAStepAndAValueAboveThreePerCent) {
    const std::vector<double> values = {50, 52, 100, 2, -4, -4};
    EXPECT_THAT(Walk(values, Sprung, Forward), ElementsAre(0, 2, 4));
    EXPECT_THAT(Walk(values, Sprung, Backward), ElementsAre(5, 2, 1));
}

TEST(ZustandsLinie, SurvivesValuesThatAreNoNumbersAndFarStarts) {
    ZustandsLinie line;
    for (int i = 0; i < 100; ++i) line.AddPunkt(i % 3 ? 100 - i : NAN, i % 5 ? i : NAN);
    EXPECT_EQ(line.Clean(), 100);
    EXPECT_EQ(line.FindExtremum(INT_MAX, Maximum, Forward, CloseInEither), -1);
    EXPECT_EQ(line.FindSprung(INT_MIN, Backward), -1);
}

TEST(ZustandsLinie, DumpListsTheExtremesAndThePoints) {
    EXPECT_EQ(support::Printed([&](std::FILE* file) {
                  LineOf({{0, -2}, {1.5, 7.25}}).Dump(file, "M");
              }),
              "\n ZustandsLinie.Dump   \n"
              "M, used=1 \n"
              "iZmax =  1     xZmax =   1.500      Zmax =      7.2500   \n"
              "iZmin =  0     xZmin =   0.000      Zmin =     -2.0000   \n"
              "i=  0    x =   0.000    Z =    -2.00000  \n"
              "i=  1    x =   1.500    Z =     7.25000  \n");
}

}  // namespace
}  // namespace tolmar
