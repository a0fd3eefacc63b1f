#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "suite/dolmstad.h"

namespace {

/// C20/25 and B500 in a section 24/24 with 4 cm to the bars.
SBiegeCalcEin Beam(float M, float N = 0) {
    return {.iNorm = DolmstadNorm::EC2,
            .M = M,
            .N = N,
            .fcd = 0.85F * 20 / 1.5F,
            .fyk = 500,
            .Es = 200000,
            .epss_zul = 20,
            .epsc_zul = -3.5F,
            .iQuer = 1,
            .werte = {24, 24},
            .d1 = 4,
            .d2 = 4};
}

SBiegeCalcAus Design(const SBiegeCalcEin& ein) {
    SBiegeCalcAus aus;
    BiegeCalc(ein, aus);
    return aus;
}

TEST(Bending, MechanicalRatioMatchesTheDesignTable) {
    // The table for EN 1992-1-1 without compression steel, up to C50/60; it takes the steel strain
    // up to 25 per mille.
    const struct {
        double mu, omega, xi, zeta;
    } rows[] = {{0.05, 0.0515, 0.076, 0.971}, {0.10, 0.1057, 0.131, 0.946},
                {0.15, 0.1638, 0.202, 0.916}, {0.20, 0.2263, 0.280, 0.884},
                {0.25, 0.2946, 0.364, 0.849}, {0.29, 0.3546, 0.438, 0.818}};
    const double bdf = 24 * 20 * 0.85 * 2.0 / 1.5;
    for (const auto& row : rows) {
        SBiegeCalcEin ein = Beam(static_cast<float>(row.mu * bdf * 0.20));
        ein.epss_zul = 25;
        const SBiegeCalcAus aus = Design(ein);
        EXPECT_NEAR(aus.As1 * 50 / 1.15 / bdf, row.omega, 1e-4) << row.mu;
        EXPECT_NEAR(aus.z / 20, row.zeta, 1e-3) << row.mu;
        EXPECT_NEAR(aus.xi, row.xi, 1e-3) << row.mu;
        EXPECT_EQ(aus.As2, 0);
    }
}

TEST(Bending, AreasMatchHandCalculations) {
    // Fc = 652.8 kN for the whole section; steel has 43.48 kN/cm², and 40 at 2 per mille.
    // About As1 the load has Ms = M - 0.08 N; b d² fcd = 108.8 kNm. M 15 with N 42: mu = 0.107,
    // omega = 0.1136 at 20 and 3.32 per mille. M 15 with N -100: mu = 0.211, omega = 0.2413 at 8.24
    // and 3.5. M 30 with N -200: beyond x = 9 cm (Fc 198.2 kN at z = 16.26 cm) As2 takes
    // 13.79 kNm at 1.94 per mille.
    const struct {
        float M, N;
        double As1, As2;
        int code;
    } cases[] = {{15, 0, 1.87, 0, 0},
                 {-15, 0, 1.87, 0, 0},
                 {45, 0, 6.40, 2.05, 0},
                 {2, 42, 0.77, 0.20, 0},
                 {15, 42, 2.39, 0, 0},
                 {15, -100, 0.72, 0, 0},
                 {30, -200, 1.94, 2.22, 0},
                 {0, 100, 1.15, 1.15, 0},
                 {0, 0, 0, 0, 0},
                 {0, -600, 0, 0, 0},
                 {0, -1000, 4.34, 4.34, 0},
                 {16, -1000, 1.84, 6.84, 0},
                 {0, -3000, 29.34, 29.34, DolmstadCode::TooMuchSteel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "M " << c.M << " N " << c.N);
        const SBiegeCalcAus aus = Design(Beam(c.M, c.N));
        EXPECT_NEAR(aus.As1, c.As1, 0.006);
        EXPECT_NEAR(aus.As2, c.As2, 0.006);
        EXPECT_NEAR(aus.rho, (c.As1 + c.As2) / 5.76, 0.003);
        EXPECT_EQ(aus.iRet, c.code);
        EXPECT_EQ(aus.d, 20);
    }
}

TEST(Bending, TheSteelTakesThePartialFactorItIsGiven) {
    // A pure tension of 100 kN shared by both layers: 50 kN each at fyk / gamma = 50 / gamma
    // kN/cm².
    const struct {
        float gammaS;
        double As;
    } cases[] = {{0.0F, 1.15}, {-1.0F, 1.15}, {1.15F, 1.15}, {1.3F, 1.3}, {1.0F, 1.0}};
    for (const auto& c : cases) {
        SBiegeCalcEin ein = Beam(0, 100);
        ein.gammaS = c.gammaS;
        const SBiegeCalcAus aus = Design(ein);
        EXPECT_NEAR(aus.As1, c.As, 1e-5) << c.gammaS;
        EXPECT_NEAR(aus.As2, c.As, 1e-5) << c.gammaS;
    }
    // 1.15 in single precision is the factor of the norm to the last bit.
    SBiegeCalcEin given = Beam(15);
    given.gammaS = 1.15F;
    EXPECT_EQ(Design(given).As1, Design(Beam(15)).As1);
}

/// Sums the stresses of the answer over thin strips; width takes the depth below the pressed edge.
void ExpectEquilibrium(const SBiegeCalcEin& ein, const SBiegeCalcAus& aus, double h,
                       const std::function<double(double)>& width) {
    const auto strain = [&](double t) {
        return aus.epsRand2 + (aus.epsRand1 - aus.epsRand2) * t / h;
    };
    const int strips = 1200;
    double area = 0, areaMoment = 0, N = 0, aboutEdge = 0;
    for (int i = 0; i < strips; ++i) {
        const double t = (i + 0.5) * h / strips;
        const double dA = width(t) * h / strips;
        const double e = std::clamp(-strain(t), 0.0, 2.0);
        const double force = -0.1 * ein.fcd * (e - e * e / 4) * dA;
        area += dA;
        areaMoment += dA * t;
        N += force;
        aboutEdge += force * t;
    }
    for (const auto& [As, t] :
         {std::pair<double, double>{aus.As1, h - ein.d1}, {aus.As2, ein.d2}}) {
        const double force = As * std::clamp(20.0 * strain(t), -50 / 1.15, 50 / 1.15);
        N += force;
        aboutEdge += force * t;
    }
    const double tolerance = 2e-4 * 0.1 * ein.fcd * area;
    EXPECT_NEAR(N, ein.N, tolerance);
    EXPECT_NEAR(aboutEdge - N * areaMoment / area, 100 * std::abs(ein.M), tolerance * h);

    const double limit = std::abs(ein.epsc_zul);
    EXPECT_GE(std::min(aus.As1, aus.As2), 0);
    EXPECT_NEAR(aus.epsS1, strain(h - ein.d1), 1e-4);
    EXPECT_NEAR(aus.epsS2, strain(ein.d2), 1e-4);
    EXPECT_LE(aus.epsS1, ein.epss_zul + 1e-4);
    EXPECT_GE(std::min(aus.epsRand1, aus.epsRand2), -limit - 1e-4);
    EXPECT_GE(strain(h * (1 - 2 / limit)), -2.0001);
    if (aus.As1 > 0 && aus.epsS1 > 0) {
        EXPECT_LE(aus.xi, 0.4501);
    }
}

/// From tension to twice the crushing load, and moments of both signs up to far beyond the
/// concrete.
void SweepLoads(SBiegeCalcEin ein, double area, double h,
                const std::function<double(double)>& widthBelowTop) {
    const double crushing = 0.1 * ein.fcd * area;
    for (const double nu :
         {0.6, 0.1, 0.0, -0.01, -0.2, -0.4, -0.6, -0.8, -0.99, -1.01, -1.3, -2.0}) {
        for (const double mu : {0.0, 0.002, 0.03, -0.03, 0.08, 0.12, -0.15, 0.22, -0.35, 0.6}) {
            ein.N = static_cast<float>(nu * crushing);
            ein.M = static_cast<float>(mu * crushing * h / 100);
            SCOPED_TRACE(testing::Message() << "fcd " << ein.fcd << " nu " << nu << " mu " << mu);
            const SBiegeCalcAus aus = Design(ein);
            ASSERT_EQ(aus.iRet, aus.As1 + aus.As2 > 0.08 * area ? DolmstadCode::TooMuchSteel : 0);
            ExpectEquilibrium(ein, aus, h,
                              [&](double t) { return widthBelowTop(mu < 0 ? h - t : t); });
        }
    }
}

TEST(Bending, RectanglesOfConcreteAndMasonryAreInEquilibriumWithinTheStrainLimits) {
    const struct {
        float fcd, epsc, epss;
    } materials[] = {{11.33F, -3.5F, 20}, {28.3F, -3.5F, 25}, {3.2F, 3.5F, 5},
                     {1.1F, 3.0F, 5},     {6.0F, 2.0F, 5},    {6.0F, 3.5F, 3}};
    for (const auto& material : materials) {
        SBiegeCalcEin ein = Beam(0);
        ein.fcd = material.fcd;
        ein.epsc_zul = material.epsc;
        ein.epss_zul = material.epss;
        ein.werte = {17.5F, 36.5F};
        ein.d1 = 6;
        SweepLoads(ein, 17.5 * 36.5, 36.5, [](double) { return 17.5; });
    }
}

TEST(Bending, OtherShapesAreInEquilibriumToo) {
    SBiegeCalcEin ein = Beam(0);
    ein.iQuer = 2;
    ein.werte = {100, 15, 30, 45};
    SweepLoads(ein, 2850, 60, [](double t) { return t < 15 ? 100.0 : 30.0; });
    ein.iQuer = 5;
    ein.werte = {5, 15, 20, 30, 40};
    SweepLoads(ein, 1400, 40, [](double t) { return 20 + 30 * t / 40; });
    // Flanges 40/10 and 50/12, a web 12/30 and haunches of 5 between them.
    ein.iQuer = 4;
    ein.werte = {40, 10, 5, 12, 30, 50, 12, 5};
    SweepLoads(ein, 1645, 62, [](double t) {
        if (t < 10) return 40.0;
        if (t < 15) return 40 - 28 * (t - 10) / 5;
        if (t < 45) return 12.0;
        return t < 50 ? 12 + 38 * (t - 45) / 5 : 50.0;
    });
    // A hexagon of side 20 lies on a side, 20 wide at the top and 40 at half its height.
    ein.iQuer = 6;
    ein.werte = {20};
    const double h = 20 * std::sqrt(3.0);
    SweepLoads(ein, 1.5 * h * 20, h, [&](double t) { return 20 + 40 * std::min(t, h - t) / h; });
}

TEST(Bending, WhatCannotBeDesignedSaysWhyAndGetsNoSteel) {
    using Ein = SBiegeCalcEin;
    const struct {
        void (*change)(Ein&);
        int code;
    } cases[] = {{[](Ein& e) { e.werte[0] = 0; }, DolmstadCode::BadSection},
                 {[](Ein& e) {
                      e.werte = {-24, -24};
                  },
                  DolmstadCode::BadSection},
                 {[](Ein& e) { e.werte[1] = NAN; }, DolmstadCode::BadSection},
                 {[](Ein& e) { e.iQuer = 9; }, DolmstadCode::BadSection},
                 {[](Ein& e) { e.d1 = 24; }, DolmstadCode::BadSection},
                 {[](Ein& e) { e.d1 = -1; }, DolmstadCode::BadSection},
                 {[](Ein& e) { e.fcd = 0; }, DolmstadCode::BadMaterial},
                 {[](Ein& e) { e.fyk = -500; }, DolmstadCode::BadMaterial},
                 {[](Ein& e) { e.epsc_zul = NAN; }, DolmstadCode::BadMaterial},
                 {[](Ein& e) { e.M = INFINITY; }, DolmstadCode::BadLoad},
                 {[](Ein& e) { e.N = NAN; }, DolmstadCode::BadLoad},
                 // The compression steel would lie below the neutral axis, or even below As1.
                 {[](Ein& e) { e.d2 = 10; }, DolmstadCode::NoEquilibrium},
                 {[](Ein& e) { e.d1 = e.d2 = 12; }, DolmstadCode::NoEquilibrium},
                 {[](Ein& e) { e.d1 = e.d2 = 16; }, DolmstadCode::NoEquilibrium}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Ein ein = Beam(45);
        c.change(ein);
        const SBiegeCalcAus aus = Design(ein);
        EXPECT_EQ(aus.iRet, c.code);
        EXPECT_EQ(aus.As1 + aus.As2, 0);
    }
}

TEST(Bending, OnlyTheEffectiveDepthCountsWhileOneLayerIsEnough) {
    SBiegeCalcEin ein = Beam(15);
    ein.werte[1] = 50;
    ein.d1 = ein.d2 = 30;
    EXPECT_NEAR(Design(ein).As1, 1.87, 0.005);
}

TEST(Bending, ASlightLoadOnAHugeSectionIsNeitherRefusedNorGivenCompressionSteel) {
    // The compression zone is so thin that the lever arm is d.
    SBiegeCalcEin ein = Beam(0);
    ein.werte = {10000, 5004};
    for (float load = 0.01F; load < 1000; load *= 1.5F) {
        SCOPED_TRACE(load);
        ein.M = load;
        ein.N = 0;
        const SBiegeCalcAus bent = Design(ein);
        EXPECT_EQ(bent.iRet, 0);
        EXPECT_NEAR(bent.As1 * 50 / 1.15 * 50, load, 1e-3 * load);
        EXPECT_EQ(bent.As2, 0);
        ein.N = -load;
        EXPECT_EQ(Design(ein).iRet, 0);
    }
}

TEST(Bending, TheOlderNormsHaveTheirOwnSafety) {
    // A tie of 100 kN: 1.75 · 100 / 50 and 100 / 50. A strut: (2.1 · 1000 - 1008) / 42.
    SBiegeCalcEin ein = Beam(0, 100);
    ein.iNorm = DolmstadNorm::SIA;
    EXPECT_NEAR(Design(ein).As1, 1.0, 1e-4);
    ein.iNorm = DolmstadNorm::DIN1045;
    ein.Es = ein.epss_zul = 0;
    EXPECT_NEAR(Design(ein).As1, 1.75, 1e-4);
    ein.N = -1000;
    ein.fcd = 17.5F;
    EXPECT_NEAR(Design(ein).As1, 13.0, 1e-3);
}

}  // namespace
