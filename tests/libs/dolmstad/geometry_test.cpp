/*
 * Compares section values, crack control tables and the split of a T-beam with textbook formulas,
 * standards and hand calculations. The functions return their results through reference
 * parameters, so the tests preset those variables and look at what was written. A cross-section is
 * passed as a shape number and an array whose dimensions start at index 1. Two tests chain their
 * calls: a diameter goes back into the reverse lookup, and zs from the tension area goes into the
 * strain.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "suite/dolmstad.h"

namespace {

using testing::DoubleNear;
using testing::Pointwise;
using Values = std::array<double, 10>;

TEST(SectionValues, MatchTheFormulasOfEachShape) {
    // From the textbook formulas and, for the composed shapes, Steiner's theorem by hand.
    const struct {
        int shape;
        Values Q;
        // ez counts from the top, and Wy belongs to the edge farther from the centroid. The
        // T-beam, 60 high, has ez = 21.25, so Wy = 901666.67 / 38.75 = 23268.82; upside down it
        // has ez = 38.75 and the same Wy. Rows that end after Q expect zeros.
        double A, ey, ez, Iy, Iz, Wy;
    } cases[] = {
        {1, {0, 30, 50}, 1500, 15, 25, 312500, 112500, 12500},
        {11, {0, 30, 50}, 1500, 15, 25, 312500, 112500, 12500},
        {2, {0, 100, 20, 30, 40}, 3200, 50, 21.25, 901666.67, 1756666.67, 23268.82},
        {2, {0, 30, 40, 100, 20}, 3200, 50, 38.75, 901666.67, 1756666.67, 23268.82},
        {2, {0, 100, 20, 30, 40, 0, 0, 35}, 3200, 36.875, 21.25, 901666.67, 2675416.67, 23268.82},
        {2, {0, 60, 0, 0, 0, 30}, 900, 30, 10, 45000, 135000, 2250},  // the haunch: a triangle
        {3, {0, 30, 60, 0, 70, 20, 0, 0}, 3200, 63.125, 38.75, 901666.67, 2675416.67, 23268.82},
        {4, {0, 40, 10, 0, 10, 40, 40, 10, 0}, 1200, 20, 30, 560000, 110000, 18666.67},
        {4, {0, 0, 0, 30, 60, 0, 0, 0, 30}, 1800, 30, 30, 270000, 270000, 9000},  // a rhombus
        {5, {0, 0, 0, 0, 30, 60}, 900, 10, 40, 180000, 45000, 4500},
        // Shapes without a textbook formula, by the shoelace formulas of their corners.
        {2, {0, 100, 20, 30, 40, 10}, 3850, 50, 24.848, 1431994.95, 2051875, 31715.32},
        {3, {0, 30, 60, 0, 10, 20, 15, 25}, 2375, 26.868, 34.447, 714066.34, 405250.55, 20729.20},
        {4, {0, 40, 10, 5, 12, 30, 50, 12, 5}, 1645, 25, 33.683, 763508.73, 209175.83, 22667.56},
        {5, {0, 5, 15, 20, 30, 40}, 1400, 25, 22.857, 175238.10, 169166.67, 7666.67},
        {6, {0, 10}, 259.808, 10, 8.660, 5412.66, 5412.66, 625},
        {7, {0, 30}, 706.858, 15, 15, 39760.78, 39760.78, 2650.72},
        {0, {0, 30, 50}},
        {1, {0, -30, -50}},
        {7, {0, NAN}}};
    for (const auto& c : cases) {
        // Preset to 1 so that a shape without valid dimensions passes only if its results are
        // really set to 0.
        double ey = 1, ez = 1, Iz = 1, Iy = 1, A = 1, Iyz = 1, WyOben = 1, Wy = 1, Wz = 1;
        // The call takes Iz before Iy, the reverse of the order in the table.
        CalcBEMEQUERX(c.shape, 0, c.Q.data(), ey, ez, Iz, Iy, A, Iyz, WyOben, Wy, Wz);
        EXPECT_THAT((std::array{A, ey, ez, Iy, Iz, Wy}),
                    Pointwise(DoubleNear(0.01), {c.A, c.ey, c.ez, c.Iy, c.Iz, c.Wy}))
            << "case " << &c - cases;
    }
}

TEST(Cracks, TheLimitingDiameterFollowsItsTableBothWays) {
    // EN 1992-1-1 table 7.2N (country 0), table 7.2DE and DIN 1045-1 table 20, which round to mm.
    const struct {
        int norm, country, klasse;
        double stress, diameter;
    } cases[] = {{6, 0, 4, 160, 40}, {6, 0, 4, 450, 6},  {6, 0, 3, 240, 16}, {6, 0, 3, 260, 14},
                 {6, 0, 2, 200, 16}, {6, 0, 2, 400, 4},  {6, 1, 4, 160, 54}, {6, 1, 3, 240, 18},
                 {6, 1, 2, 280, 9},  {3, 0, 4, 160, 56}, {3, 0, 3, 240, 19}};
    for (const auto& c : cases) {
        double ds = 0, stress = c.stress;
        // Mode 1 reads the stress and writes ds, mode 2 does the reverse. The row with 260 lies
        // halfway between 240 with 16 mm and 280 with 12 mm, so 14 mm needs interpolation.
        CalcZWANG_TABELLE_LIM_DS(c.norm, 1, c.klasse, c.country, ds, stress);
        EXPECT_NEAR(ds, c.diameter, c.norm == 6 && c.country == 0 ? 1e-9 : 0.5) << &c - cases;
        // Cleared so that the second call must find the stress from ds alone. ds goes back
        // unrounded, so even the tables rounded to mm return the stress to within 1e-9.
        stress = 0;
        CalcZWANG_TABELLE_LIM_DS(c.norm, 2, c.klasse, c.country, ds, stress);
        EXPECT_NEAR(stress, c.stress, 1e-9) << &c - cases;
    }
}

TEST(Cracks, BeyondItsRowsTheTableStaysOnTheSafeSide) {
    const auto lookUp = [](int mode, double value) {
        // The value fills both variables; the mode decides which one is read and which is
        // overwritten and returned.
        double ds = value, stress = value;
        CalcZWANG_TABELLE_LIM_DS(6, mode, 2, 0, ds, stress);
        return mode == 1 ? ds : stress;
    };
    // Below the lowest stress the diameter stays at 25, and for thin bars the stress stays at 400.
    // In the other direction stress² times diameter is kept from the end row: 4 * (400 / 800)² = 1
    // mm and 160 * sqrt(25 / 100) = 80 N/mm².
    EXPECT_DOUBLE_EQ(lookUp(1, 10), 25);
    EXPECT_DOUBLE_EQ(lookUp(1, 800), 1);
    EXPECT_DOUBLE_EQ(lookUp(2, 100), 80);
    EXPECT_DOUBLE_EQ(lookUp(2, 1), 400);
}

TEST(Cracks, ATBeamIsCutIntoFlangeAndWeb) {
    // The centroid is 38.75 cm above the base and 21.25 cm below the top.
    const Values Q{0, 100, 20, 30, 40};
    std::array<double, 7> q{};
    // The web's area comes first and the flange's third, while in the part numbers below 1 is the
    // flange and 3 the web.
    CalcQUER_FLAECHEN(2, Q.data(), q[0], q[1], q[2], q[3], q[4], q[5], q[6]);
    EXPECT_THAT(q, Pointwise(DoubleNear(1e-9), {1200, 0, 2000, 30, 40, 20, 0}));

    const struct {
        double My;
        int part, kind;
        // The strain at mid-height of the part relative to the tension edge. With My = 1 the
        // middle of the web lies 18.75 below the centroid and the edge 38.75. For kind 2 the whole
        // part is in tension with a strain of 1.
        double area, height, strain;
    } cases[] = {{1, 3, 1, 1162.5, 38.75, 18.75 / 38.75},
                 {1, 1, 1, 0, 0, -11.25 / 38.75},
                 {-1, 3, 1, 37.5, 1.25, -18.75 / 21.25},
                 {-1, 1, 1, 2000, 20, 11.25 / 21.25},
                 {1, 1, 2, 2000, 20, 1}};
    for (const auto& c : cases) {
        double area = 0, height = 0, zs = 0;
        // Has to run before the strain is calculated, because it supplies zs.
        CalcZUGFLAECHE_I(6, 2, Q.data(), c.My, c.part, c.kind, area, height, zs);
        const double strain = CalcDehnungSchwerAchse(6, 2, zs, Q.data(), c.My, c.part, c.kind);
        EXPECT_THAT((std::array{area, height, strain}),
                    Pointwise(DoubleNear(1e-9), {c.area, c.height, c.strain}))
            << "case " << &c - cases;
    }
}

}  // namespace
