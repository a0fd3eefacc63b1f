#include <cmath>

#include "src/run/verify/verified.h"

namespace tolmar::test {
namespace {

/// 24 / 50 cm with fd = 4 MN/m², in m and MN.
older::SIteration Section(double moment) {
    return {.eps_c0 = 3.5,
            .eps_s0 = 25.0,
            .MEd = moment,
            .fd = 4.0,
            .fyd = 435.0,
            .b = 0.24,
            .h = 0.5,
            .d = 0.45,
            .d1 = 0.05};
}

TEST(OlderDesign, TheStrainIterationAgreesWithTheDesignTable) {
    // mu = M / 0.1944 and As = 9.931 omega. Beyond mu = 0.296 (omega 0.364) both layers take
    // the rest on a lever of 0.4 m.
    const struct {
        double mu, omega1, omega2;
    } cases[] = {{0.05, 0.0515, 0.0},
                 {0.15, 0.1638, 0.0},
                 {0.20, 0.2263, 0.0},
                 {0.40, 0.4812, 0.1169},
                 {40.0, 45.031, 44.667}};
    Verified job("");
    for (const auto& [mu, omega1, omega2] : cases) {
        job.iteration = Section(mu * 0.1944);
        job.CalcBiegungMw();
        EXPECT_THAT(job.erf_as, About(9.931 * omega1, 0.01)) << mu;
        EXPECT_THAT(job.erf_as2, About(9.931 * omega2, 0.01)) << mu;
    }
}

TEST(OlderDesign, TheStressBlockIsAParabolaUpToTwoPerMille) {
    // sigma / fd = eps - eps² / 4 up to 2 per mille, then 1. Integrated over the zone:
    // alphaR = eps / 2 - eps² / 12 and ka = (8 - eps) / (4 (6 - eps)) up to 2, beyond it
    // (3 eps - 2) / (3 eps) and (3 eps² - 4 eps + 2) / (2 eps (3 eps - 2)). With eps_s = 5:
    // MR = alphaR xi b d fd (1 - ka xi) d.
    const struct {
        double epsC, alphaR, ka;
    } cases[] = {
        {0.93, 0.3929, 0.3486}, {1.5, 0.5625, 0.3611}, {2.0, 0.6667, 0.375}, {3.5, 0.8095, 0.4160}};
    Verified job("");
    for (const auto& [epsC, alphaR, ka] : cases) {
        SCOPED_TRACE(epsC);
        job.iteration = Section(0.0);
        job.eps_mauer = epsC;
        job.eps_stahl = 5.0;
        const double xi = epsC / (epsC + 5.0);
        const double MR = job.CalcInnenmoment();
        EXPECT_THAT((std::array{job.iteration.alphaR, job.iteration.ka}),
                    testing::ElementsAre(About(alphaR, 1e-4), About(ka, 1e-4)));
        EXPECT_THAT(MR, About(alphaR * xi * 0.24 * 0.45 * 4.0 * (1.0 - ka * xi) * 0.45, 1e-5));
    }

    // A small moment leaves the masonry below the peak: mu = 0.02 at eps_s = 25 needs
    // eps_c = 1.146, where alphaR xi (1 - ka xi) = 0.4636 · 0.04383 · 0.9845 = 0.02.
    job.iteration = Section(0.02 * 0.1944);
    job.CalcBiegungMw();
    EXPECT_THAT(job.eps_mauer, About(1.146, 0.01));
}

TEST(OlderDesign, SteelBelowItsYieldStrainHasItsElasticStress) {
    // At the cap 2 per mille leave 2.44 for the tension steel and 2 · 15.25 / 20.25 for the other.
    Verified job("");
    job.iteration = Section(0.1);
    job.iteration.eps_c0 = 2.0;
    job.CalcBiegungMw();
    EXPECT_THAT(job.eps_stahl, About(2.444));
    EXPECT_THAT(job.iteration.sigma_s2, About(301.23));
}

TEST(OlderDesign, TheStrainIterationEndsWhenTheMomentsNeverMeet) {
    Verified job("");
    for (const double start : {3.5, 1e9, 0.0, double{NAN}}) {
        for (const double moment : {-1e9, 1e9}) {
            job.iteration = Section(moment);
            job.iteration.eps_c0 = job.iteration.eps_s0 = start;
            job.CalcBiegungMw();
            EXPECT_LE(job.iteration.steps, 10000);
        }
    }
}

TEST(OlderDesign, TheClosedFormsBalanceTheFactoredMoment) {
    // ms = M / 875. The steel at 50 kN/cm² and its levers must return 1.75 M, within the fit.
    Verified job("");
    for (const auto design :
         {&C1Berechnung::CalcBiegungBeton, &C1Berechnung::CalcBiegungMauerwerk}) {
        for (const double ms : {0.03, 0.09, 0.12, 0.15, 0.18, 0.3}) {
            job.closedForm = {.b = 0.2, .h = 50.0, .d1 = 5.0, .betaR = 1.75, .betaS = 50.0};
            job.moment = 875.0 * ms;
            (job.*design)();
            const older::SClosedForm& s = job.closedForm;
            const double limit = design == &C1Berechnung::CalcBiegungBeton ? 0.193 : 0.13;
            const double couple = std::max(0.0, 1.75 * 875.0 * (ms - limit));
            const double force = 50.0 * s.As1 - couple / 0.45;
            EXPECT_THAT((force * s.kz * 0.5 + couple) / (1.75 * job.moment), About(1.0, 0.03))
                << ms;
            EXPECT_EQ(s.As2 > 0.0, ms > limit) << ms;
        }
    }
}

TEST(OlderDesign, ACentricForceIsSharedByBothLayers) {
    // Tension: 1.75 · 100 / 50 / 2. Compression, by equilibrium at failure: the concrete carries
    // 20 · 55 · 1.75 = 1925 kN of 2.1 |N|, the steel at 42 kN/cm² the rest, so 100 kN need none
    // and 1500 kN need (3150 - 1925) / 42 / 2 in each layer.
    Verified job("");
    job.closedForm = {.b = 0.2, .h = 50.0, .d1 = 5.0, .betaR = 1.75, .betaS = 50.0};
    for (const auto& [force, area] :
         {std::pair{100.0, 1.75}, {-100.0, 0.0}, {-916.6, 0.0}, {-1500.0, 14.5833}}) {
        job.normalkraft = force;
        job.CalcBiegungBeton();
        EXPECT_THAT((std::array{job.closedForm.As1, job.closedForm.As2}),
                    testing::Each(About(area)));
    }
}

TEST(OlderDesign, TheShearZoneDecidesHowMuchTheStirrupsCover) {
    // tau0 = Q / 100; each MN/m² covered takes 8.75 cm²/m.
    const struct {
        double Q, d;
        bool full;
        int zone;
        double covered;
    } cases[] = {{0, 0.5, false, 1, 0.0}, {-40, 0.5, false, 1, 0.16}, {90, 0.5, false, 2, 0.45},
                 {90, 0.5, true, 2, 0.9}, {200, 0.5, false, 3, 2.0},  {200, 0.25, false, 4, 0.0}};
    Verified job("");
    for (const auto& [Q, d, full, zone, covered] : cases) {
        job.shearZone = {.Q = Q,
                         .b = 0.25,
                         .d = d,
                         .z = 0.4,
                         .tau011 = 0.5,
                         .tau02 = 1.8,
                         .betaS = 500.0,
                         .fullCoverage = full};
        job.CalcSchubbereich();
        EXPECT_EQ(job.shearZone.zone, zone) << Q;
        EXPECT_THAT(job.shearZone.as, About(8.75 * covered)) << Q;
    }
}

TEST(OlderDesign, TheStrengthTablesGiveZeroOutside) {
    Verified job("");
    EXPECT_EQ(job.GetFk(12), 10.25);
    job.In().iVerfahren = 1;
    const struct {
        int kind;
        const char* mortar;
        double stoneClass, fk;
    } cases[] = {{0, "I   ", 20, 3.1}, {0, "I   ", 21, 0.0}, {0, "IIa ", 2, 1.5},
                 {0, "IIa ", 11, 5.0}, {0, "III ", 61, 0.0}, {0, "IIIa", 99, 15.5},
                 {0, "LM21", 4, 0.0},  {1, "", 28, 11.6},    {2, "LM36", 4, 2.5},
                 {2, "LM36", 3, 2.8},  {3, "II  ", 4, 0.0}};
    for (const auto& [kind, mortar, stoneClass, fk] : cases) {
        job.tables.mauerwerkArt = kind;
        job.sMoertel = mortar;
        EXPECT_EQ(job.GetFk(stoneClass), fk) << mortar << stoneClass;
    }
    job.tables.mauerwerkArt = older::NormalMortar;
    job.sMoertel = "IIa ";
    job.In().dFestigkeit = 30.0;
    EXPECT_EQ(job.GetFk(2), 1.8);
}

TEST(OlderDesign, LightweightMortarLM36GainsInAWallOf30CentimetresOrMore) {
    // Class 2 has 1.8 instead of 1.5 MN/m² from a wall thickness of 30 cm, which the last arch
    // model leaves in m.
    for (const auto& [b, fk] : {std::pair{36.5, 1.8}, {30.0, 1.8}, {29.9, 1.5}, {24.0, 1.5}}) {
        Verified job(Kind("woel", Item("lw=1 la=0.1 gamma_w=18 b=" + std::to_string(b))));
        job.In().iVerfahren = 1;
        job.tables.mauerwerkArt = older::LightweightMortar;
        job.sMoertel = "LM36";
        EXPECT_EQ(job.GetFk(2), fk) << b;
        EXPECT_EQ(job.GetFk(4), 2.5) << b;
    }
}

TEST(OlderDesign, ClassesFollowStrengthAndMortar) {
    Verified job("");
    for (const auto& [mortar, fk0, expected] :
         {std::tuple{" ", 5.0, 12}, {" ", 6.0, 20}, {"", 6.0, 12}, {"", 18.0, 60}}) {
        job.sMoertel = mortar;
        job.tables.fk0 = fk0;
        job.GetSteinklasse();
        EXPECT_EQ(job.tables.steinklasse, expected) << fk0;
    }
    job.SetMwKlassen();
    EXPECT_EQ(job.tables.mwKlassen.at(job.tables.last), 25.0);
    job.SetSteinklassen();
    job.sMoertel = "IIIa";
    job.GetKlassenBereich();
    EXPECT_EQ(job.tables.steinklassen.at(job.tables.first), 10);
    EXPECT_EQ(job.tables.steinklassen.at(job.tables.last), 36);
}

TEST(OlderDesign, MaterialValuesAreCutAsOnPaper) {
    const struct {
        int concrete, generation;
        double masonry, modulus, sigma0;
    } cases[] = {{16, 2, 9, 23400, 3.15},
                 {0, 0, 10, 39000, 3.2},
                 {20, 1, 2.5, 29000, 0.87},
                 {12, 3, 16, 29000, 4.8}};
    Verified job("");
    for (const auto& [concrete, generation, masonry, modulus, sigma0] : cases) {
        job.CalcMaterial(concrete, generation, masonry);
        EXPECT_EQ(job.moduli.EBeton, modulus);
        EXPECT_EQ(job.moduli.sigma0, sigma0);
    }
}

}  // namespace
}  // namespace tolmar::test
