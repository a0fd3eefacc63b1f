#include "suite/quarnel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QuarnHandle Start(double fvk0, double fbtcal, double gammaM = 1.5) {
    const QuarnHandle handle = QUARN_Start("EC", 1, gammaM, 1.3, 1.0);
    const C1Mauerwerk masonry{.fvk0 = fvk0, .fbtcal = fbtcal};
    QUARN_SetMate(handle, 0, &masonry);
    return handle;
}

/// 24 x 50 cm, so 10.8 kN give 0.1 MN/m².
C1MauerwerkSchub Beam() {
    return {.V = 10.8, .b = 24.0, .h = 50.0, .zeta = 0.9};
}

// By hand. With 1.2 MN/m² of compression: joint (0.24 + 0.48) / 1.5 = 0.48,
// units 0.45 * 0.4 * sqrt(1 + 3) / 1.5 = 0.24.
TEST(MasonryShear, StrengthsOfJointAndUnits) {
    const struct {
        const char* what;
        double fbtcal, sigma;
        int option;
        double fuge, stein, zul;
    } cases[] = {
        {"in plane", 0.4, 0.0, 1, 0.16, 0.12, 0.12},
        {"compression helps", 0.4, 0.12, 1, 0.48, 0.24, 0.24},
        {"tension counts as none", 0.4, -0.12, 1, 0.16, 0.12, 0.12},
        {"across the plane each failure keeps its own limit", 0.4, 0.12, 0, 0.48, 0.24, 0.24},
        {"strong units govern nothing", 1.0, 0.0, 2, 0.16, 0.30, 0.16},
        {"unknown units govern nothing", 0.0, 0.12, 0, 0.48, 0.0, 0.48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QuarnHandle handle = Start(0.24, c.fbtcal);
        C1MauerwerkSchub schub = Beam();
        schub.V = -schub.V;
        schub.sigma = c.sigma;
        schub.iOption = c.option;
        EXPECT_EQ(QUARN_CalcShear(handle, &schub), 1);
        EXPECT_NEAR(schub.tau_vorh, 0.1, 1e-12);
        EXPECT_NEAR(schub.tau_fuge, c.fuge, 1e-12);
        EXPECT_NEAR(schub.tau_stein, c.stein, 1e-12);
        EXPECT_NEAR(schub.tau_zul, c.zul, 1e-12);
        QUARN_Close(handle);
    }
}

// By hand, without compression: joints 0.24, units 0.45 * 0.4 = 0.18, both over the factor.
TEST(MasonryShear, BothStrengthsTakeThePartialFactorOfTheStart) {
    for (const double gammaM : {1.0, 1.3}) {
        const QuarnHandle handle = Start(0.24, 0.4, gammaM);
        C1MauerwerkSchub schub = Beam();
        schub.iOption = QUARN_Scheibenschub;
        EXPECT_EQ(QUARN_CalcShear(handle, &schub), 1);
        EXPECT_NEAR(schub.tau_fuge, 0.24 / gammaM, 1e-12) << gammaM;
        EXPECT_NEAR(schub.tau_stein, 0.18 / gammaM, 1e-12) << gammaM;
        EXPECT_NEAR(schub.tau_vorh, 0.1, 1e-12) << "the acting stress takes no factor";
        QUARN_Close(handle);
    }
}

TEST(MasonryShear, WithoutSectionOrStrengthTheCheckFailsAndLeavesZeros) {
    const struct {
        const char* what;
        double fvk0, fbtcal, b, h, zeta, sigma;
    } cases[] = {
        {"no width", 0.24, 0.4, 0.0, 50.0, 0.9, 0.0},
        {"two negative sides", 0.24, 0.4, -24.0, -50.0, 0.9, 0.0},
        {"no lever arm", 0.24, 0.4, 24.0, 50.0, NAN, 0.0},
        {"no strengths", 0.0, 0.0, 24.0, 50.0, 0.9, 0.0},
        {"no strengths, though compressed", 0.0, 0.0, 24.0, 50.0, 0.9, 0.1},
        {"a joint that holds nothing", 0.0, 0.4, 24.0, 50.0, 0.9, -0.1},
        {"no stress", 0.24, 0.4, 24.0, 50.0, 0.9, NAN},
    };
    for (const auto& c : cases) {
        const QuarnHandle handle = Start(c.fvk0, c.fbtcal);
        C1MauerwerkSchub schub{
            .V = 10.0, .sigma = c.sigma, .b = c.b, .h = c.h, .zeta = c.zeta, .tau_fuge = 9.0};
        EXPECT_EQ(QUARN_CalcShear(handle, &schub), 0) << c.what;
        EXPECT_EQ(schub.tau_vorh + schub.tau_fuge + schub.tau_stein, 0.0) << c.what;
        QUARN_Close(handle);
    }
}

TEST(MasonryShear, EachHandleHasItsOwnMasonryAndEndsWithItsClose) {
    const QuarnHandle first = Start(0.3, 0.0, 1.5);
    const QuarnHandle second = Start(0.1, 0.0, 1.0);
    C1MauerwerkSchub schub = Beam();
    QUARN_CalcShear(first, &schub);
    EXPECT_NEAR(schub.tau_fuge, 0.2, 1e-12);

    QUARN_Close(first);
    EXPECT_EQ(QUARN_CalcShear(first, &schub), 0);
    QUARN_CalcShear(second, &schub);
    EXPECT_NEAR(schub.tau_fuge, 0.1, 1e-12);

    schub.iMaterial = 1;
    EXPECT_EQ(QUARN_CalcShear(second, &schub), 0);
    QUARN_Close(second);
    EXPECT_EQ(QUARN_Start("SIA", 1, 1.5, 1.3, 1.0), 0);
}

}  // namespace
