/*
 * Compares SchubCalc with shear designs worked out by hand. Beam gives a small section that can be
 * designed, each test changes the inputs it is about, and Design returns the whole result for
 * them. The cases take the strut angle from its flattest, cot 3, to 45 degrees, then turn to the
 * lever arm, a wanted angle, the force at the support, refused inputs and the DIN 1045 ranges.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "suite/dolmstad.h"

namespace {

/// C20/25 and B500 in a section 24/24 with 4 cm to the bars: d = 20, z = 13.
SSchubCalcEin Beam(float V, float N = 0) {
    // The lever arm is the larger of d - 2 · 4 = 12 and d - 4 - 3 = 13 cm, which stays below 0.9 d
    // = 18.
    return {.iNorm = DolmstadNorm::EC2,
            .V = V,
            .N = N,
            .fck = 20,
            .fyk = 500,
            .gammaC = 1.5F,
            .gammaS = 1.15F,
            .iQuer = 1,
            .werte = {24, 24},
            .d1 = 4,
            .d2 = 4,
            .As1 = 2};
}

SSchubCalcAus Design(const SSchubCalcEin& ein) {
    SSchubCalcAus aus;
    SchubCalc(ein, aus);
    return aus;
}

TEST(Shear, MatchesHandCalculations) {
    // 0.75 fcd b z = 265.2 kN; VRd,cc = 20.33 kN without N; 1 cm²/m carries 5.652 kN · cot theta.
    using Status = DolmstadShearStatus;
    // V = 60 without N: cot = 1.2 / (1 - 20.33 / 60) = 1.815. At 30 kN the formula gives 3.72, cut
    // to 3. At 130 kN the struts govern: cot + tan = 265.2 / 130 = 2.04, so cot = 1.221. 133 kN
    // fail, yet the stirrups are still worked out: 133 / 5.652 = 23.53.
    const struct {
        // A positive N is tension and lowers VRdc, down to 0 at 400 kN. Compression counts with at
        // most 0.2 fcd: 21.25 + 0.12 · 0.2267 · 480 = 34.31 at -400 kN.
        float V, N;
        double VRdc, cot, VRdmax, asw, smax;
        int status;
    } cases[] = {{0, 0, 21.25, 3.0, 79.56, 1.70, 16.8, Status::MinimumStirrups},
                 {21, 0, 21.25, 3.0, 79.56, 1.70, 16.8, Status::MinimumStirrups},
                 {30, 0, 21.25, 3.0, 79.56, 1.77, 12, Status::DesignedStirrups},
                 {60, 0, 21.25, 1.815, 112.10, 5.85, 12, Status::DesignedStirrups},
                 {-60, 0, 21.25, 1.815, 112.10, 5.85, 12, Status::DesignedStirrups},
                 {60, 42, 17.05, 1.747, 114.32, 6.08, 12, Status::DesignedStirrups},
                 {60, 400, 0, 1.0, 132.60, 10.62, 12, Status::DesignedStirrups},
                 {60, -400, 34.31, 1.993, 106.30, 5.33, 12, Status::DesignedStirrups},
                 {130, 0, 21.25, 1.221, 130.0, 18.84, 6, Status::DesignedStirrups},
                 {133, 0, 21.25, 1.0, 132.60, 23.53, 6, Status::StrutFailure}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "V " << c.V << " N " << c.N);
        const SSchubCalcAus aus = Design(Beam(c.V, c.N));
        EXPECT_NEAR(aus.VRdc, c.VRdc, 0.01);
        EXPECT_NEAR(aus.cotTheta, c.cot, 0.001);
        EXPECT_NEAR(aus.VRdmax, c.VRdmax, 0.05);
        EXPECT_NEAR(aus.asw, c.asw, 0.01);
        EXPECT_NEAR(aus.VRdsy, c.asw * 5.652 * c.cot, 0.1);
        // The spacing is 0.7, 0.5 or 0.25 of the 24 cm height, falling as V / VRdmax grows: 0.26
        // gives 16.8, 0.38 gives 12 and 1.0 gives 6.
        EXPECT_NEAR(aus.smax, c.smax, 1e-4);
        EXPECT_NEAR(aus.versatz, 6.5 * c.cot, 0.01);
        EXPECT_NEAR(std::tan(aus.theta * M_PI / 180), 1 / c.cot, 0.001);
        EXPECT_EQ(aus.iStatus, c.status);
        EXPECT_EQ(aus.iCode, c.status == Status::StrutFailure ? DolmstadCode::StrutFailure : 0);
    }
}

TEST(Shear, StrutsThatHoldAreNeverReportedBelowTheForce) {
    // From about 124.4 kN on the angle is chosen so that VRdmax just equals V, where rounding in
    // float could leave it a hair below.
    for (float V = 120; V < 132.5F; V += 0.0371F) ASSERT_GE(Design(Beam(V)).VRdmax, V);
}

TEST(Shear, DeepBeamsAndHeavySteel) {
    // By hand for a web of 30 cm: k = 1.535 with vmin halfway, k = 1.447 with rho cut to 2 %.
    SSchubCalcEin ein = Beam(10);
    ein.werte = {30, 74};
    EXPECT_NEAR(Design(ein).VRdc, 53.56, 0.01);
    EXPECT_NEAR(Design(ein).z, 63, 1e-4);
    EXPECT_EQ(Design(ein).smax, 30);
    ein.iQuer = 2;
    // Flange 150/20 on a web 30/84, so h = 104 and d = 100; 100 cm² of steel are 3.3 % of 30 ·
    // 100.
    ein.werte = {150, 20, 30, 84};
    ein.As1 = 100;
    EXPECT_NEAR(Design(ein).VRdc, 148.48, 0.01);
}

TEST(Shear, TheLeverArmIsTheSmallestOfItsForms) {
    // z = min(0.9 d, max(d - 2 c, d - c - 3 cm)), c being the edge distance of the compressed
    // layer.
    const struct {
        float h, d1, c, z;
    } cases[] = {{24, 4, 4, 13}, {24, 4, 2, 16}, {24, 4, 0.5F, 18}, {100, 4, 4, 86.4F}};
    for (const auto& c : cases) {
        SSchubCalcEin ein = Beam(60);
        ein.werte = {24, c.h};
        ein.d1 = c.d1;
        ein.d2 = c.c;
        EXPECT_NEAR(Design(ein).z, c.z, 1e-4) << c.h << " " << c.c;
        EXPECT_NEAR(Design(ein).versatz, c.z * Design(ein).cotTheta / 2, 1e-4);
    }
}

TEST(Shear, AWantedAngleOnlySteepensTheStruts) {
    SSchubCalcEin ein = Beam(60);
    ein.thetaVorgabe = 40;
    EXPECT_NEAR(Design(ein).theta, 40, 1e-4);
    // 20 degrees are flatter than the 28.9 found without a wish, so they change nothing.
    ein.thetaVorgabe = 20;
    EXPECT_NEAR(Design(ein).cotTheta, 1.815, 1e-3);
}

TEST(Shear, TheStrutsCarryTheShearAtTheSupportToo) {
    // V = 30 kN takes cot 3, where VRd,max = 265.2 / 3.333 = 79.56 kN. 100 kN at the support need
    // cot + tan = 2.652, cot = 2.1968: the stirrups for the 30 kN at that angle are 30 / (5.652 ·
    // 2.1968) = 2.416 cm²/m. 140 kN exceed the 132.6 at 45 degrees.
    using Status = DolmstadShearStatus;
    const struct {
        float atSupport;
        double cot, VRdmax, asw;
        int status;
    } cases[] = {{0, 3.0, 79.56, 1.77, Status::DesignedStirrups},
                 {50, 3.0, 79.56, 1.77, Status::DesignedStirrups},
                 {100, 2.1968, 100.0, 2.416, Status::DesignedStirrups},
                 {-100, 2.1968, 100.0, 2.416, Status::DesignedStirrups},
                 {140, 1.0, 132.6, 5.308, Status::StrutFailure}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atSupport);
        SSchubCalcEin ein = Beam(30);
        // Only the struts have to carry this force; asw remains the steel for 30 kN at the
        // resulting angle, even when the struts fail: 30 / 5.652 = 5.308.
        ein.VAuflager = c.atSupport;
        const SSchubCalcAus aus = Design(ein);
        EXPECT_NEAR(aus.cotTheta, c.cot, 1e-3);
        EXPECT_NEAR(aus.VRdmax, c.VRdmax, 0.05);
        EXPECT_NEAR(aus.asw, c.asw, 0.005);
        EXPECT_EQ(aus.iStatus, c.status);
    }
}

TEST(Shear, WhatCannotBeDesignedSaysWhy) {
    using Ein = SSchubCalcEin;
    // Each change spoils a beam that can otherwise be designed. With 11 cm at both edges d is 13,
    // and 13 - 22 and 13 - 11 - 3 are both negative. 1e-40F is above zero but below the smallest
    // normal float.
    const struct {
        void (*change)(Ein&);
        int code;
    } cases[] = {{[](Ein& e) { e.werte[0] = 0; }, DolmstadCode::BadSection},
                 {[](Ein& e) { e.d1 = e.d2 = 11; }, DolmstadCode::BadSection},  // no lever arm
                 {[](Ein& e) { e.fck = 0; }, DolmstadCode::BadMaterial},
                 {[](Ein& e) { e.fyk = NAN; }, DolmstadCode::BadMaterial},
                 {[](Ein& e) { e.fyk = 1e-40F; }, DolmstadCode::BadMaterial},
                 {[](Ein& e) { e.V = NAN; }, DolmstadCode::BadLoad}};
    for (const auto& c : cases) {
        Ein ein = Beam(60);
        c.change(ein);
        EXPECT_EQ(Design(ein).iStatus, DolmstadShearStatus::NotDesigned) << &c - cases;
        EXPECT_EQ(Design(ein).iCode, c.code) << &c - cases;
    }
}

TEST(Shear, DIN1045GoesByShearRanges) {
    // b z = 408 cm², and 1 N/mm² needs 8.4 cm²/m at a steel stress of 500 / 1.75.
    const struct {
        float tau0;
        double tau;
        int status;
    } cases[] = {{0.5F, 0.2, 1}, {1.2F, 0.8, 2}, {2.0F, 2.0, 3}, {3.1F, 3.1, 4}};
    for (const auto& c : cases) {
        // 408 cm² at 1 N/mm² make 40.8 kN. In the lowest range 0.4 tau0 counts, so 0.5 gives 0.2;
        // in the next tau0² / 1.8, so 1.2 gives 0.8; above that the full tau0.
        SSchubCalcEin ein = Beam(40.8F * c.tau0);
        ein.iNorm = DolmstadNorm::DIN1045;
        ein.tauGrenzen = {0.35F, 0.5F, 0.75F, 1.8F, 3.0F};
        EXPECT_NEAR(Design(ein).aswDIN1045, 8.4 * c.tau, 1e-3);
        EXPECT_EQ(Design(ein).iStatusDIN1045, c.status);
    }
}

}  // namespace
