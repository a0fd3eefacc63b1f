/*
 * Tests the design of reinforced concrete sections under a normal force and two moments. Column
 * sets up the mode that finds the steel, Given turns a copy into the mode that checks given steel,
 * and Calc runs either. The answers are held against hand calculations, a separate sum of stresses
 * over small fibres, and the steel that BiegeCalc finds for the same load. In the result,
 * sicherheit is the resistance relative to the load: 1 for steel that just fits, more where there
 * is a reserve.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "suite/dolmstad.h"

namespace {

/// C20/25 and B500 in a section 30/50 with 5 cm to the bars; the concrete alone carries 1700 kN.
SMasqueEin Column(float N, float My, float Mz = 0) {
    // Strains are in per mille, so eyd = 500 / 1.15 / 200000 * 1000 = 2.1739. rhoGrenze is a
    // percentage of the concrete area: 9 allows 135 cm² in a section of 1500 cm².
    return {.iModus = 1,
            .sicherheit = 1,
            .fcd = 0.85F * 20 / 1.5F,
            .epsc_1 = -2,
            .epsc_zul = -3.5F,
            .n = 2,
            .stahl = {.fyd = 500 / 1.15F, .epss_zul = 20, .eyd = 2.1739F},
            .N = N,
            .My = My,
            .Mz = Mz,
            .iQuer = 1,
            .werte = {30, 50},
            .d2y = 5,
            .d1y = 5,
            .d1z = 5,
            .d2z = 5,
            .rhoStart = 0.01F,
            .rhoGrenze = 9};
}

// Works on a copy, so the caller's section stays in design mode. As1 and As2 are the areas of one
// layer each, whereas As in the result is their sum.
SMasqueEin Given(SMasqueEin ein, float As1, float As2) {
    ein.iModus = 2;
    ein.AsVorh1 = As1;
    ein.AsVorh2 = As2;
    return ein;
}

SMasqueAus Calc(const SMasqueEin& ein) {
    SMasqueAus aus;
    CalcBEMEMASQUE(0, 0, ein, aus);
    return aus;
}

TEST(Masque, SymmetricReinforcementMatchesHandCalculations) {
    // Under 680 kN x = 24.71 cm balances N with both layers yielding; the concrete gives
    // 680 kN · 14.72 cm, and the steel the rest with a lever of 40 cm.
    const struct {
        float N, My;
        // Both layers together. For -680 and 250 the steel must supply 250 - 100.1 = 149.9 kNm,
        // which is 374.8 kN at 40 cm or 8.62 cm² per layer. For -2500 it takes the 800 kN beyond
        // the concrete at 40 kN/cm², so 20 cm². The 150 cm² for -7700 exceed the limit but are
        // still reported.
        double As;
        int code;
    } cases[] = {{0, 0, 0, 0},
                 {-1000, 10, 0, 0},
                 {434.78F, 0, 10, 0},
                 {-2500, 0, 20, 0},
                 {-680, 250, 17.24, 0},
                 {-680, -250, 17.24, 0},
                 {-7700, 0, 150, DolmstadCode::TooMuchSteel},
                 {1e6F, 0, 0, DolmstadCode::NoEquilibrium}};
    for (const auto& c : cases) {
        const SMasqueAus aus = Calc(Column(c.N, c.My));
        EXPECT_NEAR(aus.As, c.As, 0.01) << c.N << " " << c.My;
        EXPECT_EQ(aus.iRet, c.code) << c.N << " " << c.My;
    }
}

TEST(Masque, SkewBendingIsInEquilibriumAndUsesTheSectionUp) {
    for (const float N : {300.0F, 0.0F, -700.0F, -2200.0F}) {
        for (const auto& [My, Mz] : {std::pair{150.0F, 60.0F}, {-40.0F, 120.0F}, {200.0F, -5.0F}}) {
            SCOPED_TRACE(testing::Message() << N << " " << My << " " << Mz);
            const SMasqueEin ein = Column(N, My, Mz);
            const SMasqueAus aus = Calc(ein);
            ASSERT_EQ(aus.iRet, 0);
            EXPECT_NEAR(aus.sicherheit, 1, 1e-3);

            double sumN = 0, sumMy = 0, sumMz = 0;
            // The section is symmetric, so the mean of the edge strains is the strain at its
            // centre. The curvatures are per m and y and z in cm, hence the 100.
            const auto strain = [&](double y, double z) {
                return (aus.epsRand1 + aus.epsRand2) / 2 - (aus.kappaY * z + aus.kappaZ * y) / 100;
            };
            const auto add = [&](double y, double z, double force) {
                sumN += force;
                // A pull at negative z gives a positive My, which agrees with the minus sign of
                // kappaY in the strain; the two signs must change together.
                sumMy -= force * z / 100;
                sumMz -= force * y / 100;
            };
            for (int i = 0; i < 150; ++i) {
                for (int j = 0; j < 250; ++j) {
                    // Centres of squares of 0.2 by 0.2 cm: 150 of them cover the 30 cm from -14.9
                    // to 14.9 and 250 the 50 cm, each with 0.04 cm².
                    const double y = 0.2 * i - 14.9, z = 0.2 * j - 24.9;
                    // Concrete takes no tension, and from 2 per mille on, where e - e² / 4 reaches
                    // 1, its stress stays at fcd.
                    const double e = std::clamp(-strain(y, z), 0.0, 2.0);
                    add(y, z, -0.1 * ein.fcd * (e - e * e / 4) * 0.04);
                }
            }
            for (const auto& [y, z] : {std::pair{10, 20}, {-10, 20}, {10, -20}, {-10, -20}}) {
                // A quarter of the steel in each corner, 5 cm from the edges. 20 is the modulus in
                // kN/cm² per per mille, and 43.478 the yield stress.
                add(y, z, aus.As / 4 * std::clamp(20 * strain(y, z), -43.478, 43.478));
            }
            EXPECT_NEAR(sumN, N, 0.2);
            EXPECT_NEAR(sumMy, My, 0.05);
            EXPECT_NEAR(sumMz, Mz, 0.05);
            EXPECT_GE(aus.epsRand2, -3.5001);
        }
    }
}

TEST(Masque, TheSteelOfTheBendingDesignCarriesJustItsLoad) {
    // The two routines share the integration, but find their strains in different ways.
    for (const auto& [N, M] : {std::pair{0.0F, 60.0F},
                               {0.0F, -260.0F},
                               {-400.0F, 150.0F},
                               {-1800.0F, 120.0F},
                               {200.0F, 10.0F},
                               {-3000.0F, -20.0F}}) {
        const SMasqueEin ein = Column(N, M);
        SBiegeCalcAus layers;
        BiegeCalc({.M = M,
                   .N = N,
                   .fcd = ein.fcd,
                   .fyk = 500,
                   .Es = 200000,
                   .epss_zul = 20,
                   .epsc_zul = 3.5F,
                   .iQuer = 1,
                   .werte = ein.werte,
                   .d1 = 5,
                   .d2 = 5},
                  layers);
        // The concrete share stays the same, so 1 % more steel adds at most about 1 % of
        // resistance and 3 % less takes away at most about 3 %. That explains the ranges around
        // 1.005 and 0.985. For negative moments too, As1 is the layer on the pulled or less
        // pressed side in both routines.
        const SMasqueAus more = Calc(Given(ein, layers.As1 * 1.01F, layers.As2 * 1.01F));
        const SMasqueAus less = Calc(Given(ein, layers.As1 * 0.97F, layers.As2 * 0.97F));
        EXPECT_EQ(more.iRet, 0) << N << " " << M;
        EXPECT_NEAR(more.sicherheit, 1.005, 0.006) << N << " " << M;
        EXPECT_EQ(less.iRet, DolmstadCode::NoEquilibrium) << N << " " << M;
        EXPECT_NEAR(less.sicherheit, 0.985, 0.016) << N << " " << M;
    }
}

TEST(Masque, GivenSteelUnderCentralCompressionTakesTheStrainOfTheParabola) {
    // 1700 (e - e²/4) + 4 · 20 e = 1000 kN gives e = 0.6685 per mille; at 2 per mille the section
    // carries 1700 + 4 · 40 = 1860 kN.
    const SMasqueAus aus = Calc(Given(Column(-1000, 0), 2, 2));
    EXPECT_EQ(aus.iRet, 0);
    // Without a moment the strain is uniform, so both edges and the steel show the same value.
    EXPECT_NEAR(aus.epsRand1, -0.6685, 1e-4);
    EXPECT_NEAR(aus.epsRand2, -0.6685, 1e-4);
    EXPECT_NEAR(aus.epsStahl, -0.6685, 1e-4);
    EXPECT_NEAR(aus.sicherheit, 1.86, 1e-4);
    EXPECT_NEAR(aus.As, 4, 1e-6);
}

TEST(Masque, ALayerCanHaveItsOwnSteelAndAPrestrain) {
    // A tie of 100 kN with 5 cm² in each layer has 100 N/mm², which is 0.5 per mille.
    SMasqueEin ein = Given(Column(100, 0), 5, 5);
    EXPECT_NEAR(Calc(ein).epsStahl, 0.5, 1e-4);
    EXPECT_NEAR(Calc(ein).sicherheit, 4.348, 1e-3);
    ein.bLagen = 1;
    // This steel gains 200 N/mm² per per mille, so 100 N/mm² need 0.5. The prestrain supplies 0.2
    // of it, which leaves 0.3 for the section, and yielding at 200 N/mm² gives a safety of 2.
    ein.lage1 = ein.lage2 = {.fyd = 200, .epss_zul = 10, .eyd = 1, .epsv = 0.2F};
    EXPECT_NEAR(Calc(ein).epsRand1, 0.3, 1e-4);
    EXPECT_NEAR(Calc(ein).sicherheit, 2, 1e-3);
}

TEST(Masque, ACircleNeedsTheSameSteelInEveryDirection) {
    SMasqueEin ein = Column(-500, 150);
    ein.iQuer = 7;
    ein.werte = {40};
    const float upright = Calc(ein).As;
    // The same resultant in another direction: sqrt(90² + 120²) = 150.
    ein.My = -90;
    ein.Mz = 120;
    // Makes sure that steel is needed at all, as two zeros would also agree.
    EXPECT_GT(upright, 10);
    EXPECT_NEAR(Calc(ein).As, upright, 0.01 * upright);
}

TEST(Masque, WhatCannotBeCalculatedSaysWhy) {
    // The faults pile up in ein, so the codes also fix the order of the tests: section before
    // material before load.
    SMasqueEin ein = Column(-100, NAN);
    EXPECT_EQ(Calc(ein).iRet, DolmstadCode::BadLoad);
    ein.fcd = 0;
    EXPECT_EQ(Calc(ein).iRet, DolmstadCode::BadMaterial);
    ein.d1z = 26;
    EXPECT_EQ(Calc(ein).iRet, DolmstadCode::BadSection);
    EXPECT_EQ(Calc(Given(Column(0, 10), -1, 5)).iRet, DolmstadCode::BadSection);
    // Without steel and normal force nothing can balance the moment, so this is a valid section
    // without equilibrium, unlike the negative area before it.
    EXPECT_EQ(Calc(Given(Column(0, 10), 0, 0)).iRet, DolmstadCode::NoEquilibrium);
}

}  // namespace
