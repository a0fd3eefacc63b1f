/*
 * Compares four steel checks (elastic, plastic, flexural buckling and lateral torsional buckling)
 * with results worked out by hand. Start loads a profile by name and returns the handle on which a
 * test runs its checks. Each check fills a result struct, puts the utilisation in ausnutzung and
 * returns 1 if the member holds and 0 if not. Settings stay with a handle, so a test that changes
 * them starts its own. The last test feeds in values that have no valid answer and expects 0 from
 * the checks.
 */
#include "suite/brenvik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "support/files.h"

// The expected values are hand calculations with the published section values, S235 and, where
// nothing else is said, partial factors of 1.0 for the section and 1.1 for the member.
namespace {

constexpr double S235 = 235.0;
constexpr double S355 = 355.0;

// The part of the name before the first space is also the folder in the database, so "RHP
// 200x100x8" is looked up as RHP\RHP 200x100x8. A name that the database lacks still gives a
// handle, which the checks must then refuse; the last test depends on that.
BrvHandle Start(const std::string& name, double gammaM0 = 1.0) {
    // Opened on the first call and kept for the whole run; only the project is new for each
    // handle.
    static const PrvDatabase database =
        PRV_DB_Open(support::SourceFile("data/profiles.txt").c_str(), PRV_ReadOnly);
    const PrvProject project = PRV_PRO_Create();
    PRV_DB_GetProject(database, (name.substr(0, name.find(' ')) + "\\" + name).c_str(), project);
    PRV_PRO_Calculate(project);
    return BRV_iStart(project, "EC", 0, gammaM0, 1.1, 1.25, 0.0, "");
}

// Allows 0.4 % for the rounding of the hand calculation, so 20.83 may be off by 0.083. The added
// 1e-9 keeps an expected 0 from demanding an exact zero.
void ExpectClose(double value, double byHand) {
    EXPECT_NEAR(value, byHand, 0.004 * std::abs(byHand) + 1e-9);
}

// sigma and tau are the largest values in the section and need not occur at the same point,
// whereas sigmaV belongs to the governing point. In the fillet row 4000 / 194.3 = 20.59 is at the
// outer edge and 10.14 at mid-height, but sqrt(16.37² + 3 * 8.51²) = 22.03 between them decides.
TEST(Steel, ElasticStresses) {
    const struct {
        const char* what;
        const char* profile;
        BrvKraefte forces;
        double sigma, tau, sigmaV;
    } cases[] = {
        // 100 / 28.5 + 2000 / 194.3 + 200 / 28.47
        {"corner", "IPE 200", {.N = -100, .My = 20, .Mz = -2}, 20.83, 0.0, 20.83},
        // V S / (I t) = 100 * 110.3 / (1943 * 0.56)
        {"web", "IPE 200", {.Vz = 100}, 0.0, 10.14, 17.56},
        // At the end of the fillet, z = 7.95: sigma 16.37, tau 100 * 92.6 / (1943 * 0.56) = 8.51.
        {"end of the fillet", "IPE 200", {.Vz = 100, .My = 40}, 20.59, 10.14, 22.03},
        // 1.5 V / (2 b tf), and Mx tf / It
        {"flanges", "HEB 200", {.Vy = 200}, 0.0, 5.0, 8.66},
        {"open torsion", "HEB 200", {.Mx = 2}, 0.0, 5.06, 8.76},
        // 2000 / 251 + 100 * 141 / (2234 * 1.6)
        {"box", "RHP 200x100x8", {.Vz = 100, .Mx = 20}, 0.0, 11.91, 20.63},
        // 2500 / 154.1 and 1000 / 308.3
        {"tube", "RO 168.3x8", {.Mx = 10, .My = 20, .Mz = 15}, 16.22, 3.244, 17.17},
        // About the principal axes, at the inner edge of the upright toe, 6.36 and 3.79 from them:
        // 141.4 * (6.36 / 280 + 3.79 / 73). M / Wy would give only 8.1.
        {"angle", "L 100x100x10", {.My = 2}, 10.55, 0.0, 10.55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BrvElastErgebnis r;
        const int status = BRV_iCalcElastic(Start(c.profile, 1.1), S235, &c.forces, 0, &r);
        ExpectClose(r.sigma, c.sigma);
        ExpectClose(r.tau, c.tau);
        ExpectClose(r.punkte[r.iMassgebend].sigmaV, c.sigmaV);
        // Start was given 1.1 for gammaM0, hence the limit of 21.36. Only the fillet row exceeds
        // it, with 22.03 / 21.36 = 1.03, and has to return 0.
        ExpectClose(r.ausnutzung, c.sigmaV / 21.36);
        EXPECT_EQ(status, c.sigmaV <= 21.36 ? 1 : 0);
    }
}

// The section is symmetric about both axes, so the moments alone would stress two opposite corners
// equally. The 10 kN of tension breaks the tie in favour of the corner that both moments pull. On
// a profile 10 wide and 20 high that is y = -5, z = 10, so z points down.
TEST(Steel, PositiveMomentsPullTheBottomAndTheLeftSide) {
    const BrvKraefte forces{.N = 10, .My = 10, .Mz = 1};
    BrvElastErgebnis r;
    BRV_iCalcElastic(Start("IPE 200"), S235, &forces, 0, &r);
    EXPECT_DOUBLE_EQ(r.punkte[r.iMassgebend].y, -5.0);
    EXPECT_DOUBLE_EQ(r.punkte[r.iMassgebend].z, 10.0);
}

// Each row is a point on the section's limit surface, so 0.8 of it must give 0.8.
// HEB 200: Npl 1835, Mply 151.0, Mplz 71.86, Vplz 336.9, Vply 814.1, a = 0.2316.
TEST(Steel, PlasticResistance) {
    const struct {
        const char* what;
        const char* profile;
        // The forces that just use up the section. A shear of 160 stays below half of Vplz, 168.5,
        // and leaves Mply whole; 303.2 is 0.9 of Vplz and gives rho = (2 * 0.9 - 1)² = 0.64.
        BrvKraefte limit;
    } cases[] = {
        {"tension", "HEB 200", {.N = 1835}},
        {"shear", "HEB 200", {.Vz = 336.9}},
        {"small N and V take nothing", "HEB 200", {.N = -200, .Vz = 160, .My = -151.0}},
        {"(6.36) with n = 0.5", "HEB 200", {.N = -917.5, .My = 85.39}},
        {"(6.38) with n = 0.5", "HEB 200", {.N = -917.5, .Mz = 63.09}},
        {"(6.41): 0.8² + 0.36", "HEB 200", {.My = 120.8, .Mz = 25.87}},
        {"(6.41): 0.8² + 0.6645^2.5", "HEB 200", {.N = -917.5, .My = 68.31, .Mz = 41.93}},
        {"(6.30) with rho = 0.64", "HEB 200", {.Vz = 303.2, .My = 141.2}},
        {"(6.29) with rho = 0.25", "HEB 200", {.Vy = 610.6, .Mz = 53.90}},
        {"(6.28): half of 405 and of 34.05", "RHP 200x100x8", {.Vz = 202.4, .Mx = 17.03}},
        {"(6.39) with n = 0.5", "RHP 200x100x8", {.N = -526, .My = 44.18}},
        {"(6.41): 2 * 0.6587^1.66", "RHP 200x100x8", {.My = 43.65, .Mz = 26.6}},
        {"48.3 (1 - 0.5^1.7)", "RO 168.3x8", {.N = 473.4, .My = 26.77, .Mz = 20.08}},
    };
    for (const auto& [what, profile, f] : cases) {
        SCOPED_TRACE(what);
        // The utilisation has to grow in step with the load, which the left side of an interaction
        // formula does not. For the row 0.8² + 0.36, a load of 0.8 would give 0.64² + 0.288 =
        // 0.698 there, yet 0.8 is expected. Neither factor is 1, where the rounding of the hand
        // values would decide the status.
        for (const double k : {0.8, 1.1}) {
            // Filled by position, so the order must stay that of the members of BrvKraefte.
            const BrvKraefte forces{k * f.N, k * f.Vy, k * f.Vz, k * f.Mx, k * f.My, k * f.Mz};
            BrvPlastErgebnis r;
            EXPECT_EQ(BRV_iCalcPlastic(Start(profile), S235, &forces, &r), k < 1.0 ? 1 : 0);
            ExpectClose(r.ausnutzung, k);
        }
    }
}

// Table 5.2. The flange of HEA 300 has c / t = 8.48, the web of IPE 600 has 42.8.
TEST(Steel, TheSectionClassDecidesWhichChecksApply) {
    const struct {
        const char* profile;
        double fy;
        BrvKraefte forces;
        // The class depends on strength and loading as well as on the shape. The limits shrink
        // with ε = sqrt(235 / fy): at 275 the flange's 8.48 lies between 9ε = 8.32 and 10ε = 9.24,
        // so class 2, and at 355 it exceeds 10ε = 8.14, so class 3. Under pure tension no part can
        // buckle, hence class 1.
        int klasse;
    } cases[] = {
        {"HEA 300", S235, {.My = 100}, 1},  {"HEA 300", 275.0, {.My = 100}, 2},
        {"HEA 300", S355, {.My = 100}, 3},  {"HEA 300", S355, {.N = 100}, 1},
        {"IPE 600", S355, {.My = 100}, 1},  {"IPE 600", S355, {.N = -2000}, 3},
        {"IPE 600", S355, {.N = -4900}, 4},
    };
    for (const auto& [profile, fy, forces, klasse] : cases) {
        SCOPED_TRACE(std::string(profile) + ", class " + std::to_string(klasse));
        const BrvHandle handle = Start(profile);
        const BrvKnickDaten held;
        BrvPlastErgebnis plastic;
        BrvKnickErgebnis buckling;
        BrvElastErgebnis elastic;
        EXPECT_EQ(BRV_iCalcPlastic(handle, fy, &forces, &plastic), klasse <= 2 ? 1 : 0);
        // For class 4 this check works with the effective area. The 4900 kN meet 145.1 * 35.5 /
        // 1.1 = 4683 kN and fail, although the whole area of 155.8 would carry 5028 kN.
        EXPECT_EQ(BRV_iCalcBuckling(handle, fy, &forces, &held, &buckling), klasse <= 3 ? 1 : 0);
        EXPECT_EQ(BRV_iCalcElastic(handle, fy, &forces, 0, &elastic), klasse <= 3 ? 1 : 0);
        EXPECT_EQ(plastic.klasse, klasse);
    }
}

// 5.5.2 (9): c / t = 42.8 is stable up to 1.1 sigma = 23.5 (42 / 42.8)², which is N = 3205 kN.
TEST(Steel, ASlenderWebLimitsTheElasticCompression) {
    // One load on each side of 3205 kN. Strength alone would allow 155.8 * 35.5 / 1.1 = 5028 kN,
    // so the failure at 3250 can come only from the local stability of the web.
    for (const auto& [N, holds] : {std::pair{-3150.0, 1}, {-3250.0, 0}}) {
        const BrvKraefte forces{.N = N};
        BrvElastErgebnis r;
        EXPECT_EQ(BRV_iCalcElastic(Start("IPE 600", 1.1), S355, &forces, 0, &r), holds) << N;
    }
}

// In classes 1 and 2 a moment is measured against the plastic modulus, in class 3 against the
// elastic one: the 406.6 of HEA 300 is 1260 * 35.5 / 1.1 / 100.
TEST(Steel, FlexuralBuckling) {
    const struct {
        const char* profile;
        double fy;
        BrvKraefte forces;
        // Buckling lengths in m about y and z, then a factor on the My term that counts as 1 when
        // left out. A length of 0 means the member is held, so chi is 1.
        BrvKnickDaten data;
        std::string curves;
        // Above 1 in two rows, 400 / 381.8 and 3400 / 3355.5, which must return 0. Tension still
        // reports both chi values but gives a utilisation of 0.
        double chiY, chiZ, ausnutzung;
    } cases[] = {
        {"HEB 200", S235, {.N = -500}, {4, 4}, "bc", 0.8848, 0.6365, 500 / 1061.7},
        // HEA 200 over 4 m: A 53.83, Iy 3692, Iz 1336, so the slendernesses are 0.514 and 0.855
        // and Nb,Rd,z = 0.6276 * 53.83 * 23.5 / 1.1 = 721.8.
        {"HEA 200", S235, {.N = -600}, {4, 4}, "bc", 0.8778, 0.6276, 600 / 721.8},
        // (6.62) with kzy = 0.6 * 1.187 and Wply 429.5: 0.8313 + 0.7121 * 20 / 91.75
        {"HEA 200", S235, {.N = -600, .My = 20}, {4, 4}, "bc", 0.8778, 0.6276, 0.9865},
        {"IPE 200", S235, {.N = -400}, {6, 2}, "ab", 0.8105, 0.6275, 400 / 381.8},
        {"IPE 200", S235, {.N = -400}, {6, 0}, "ab", 0.8105, 1.0, 400 / 493.1},
        {"IPE 200", S235, {.N = 400}, {6, 2}, "ab", 0.8105, 0.6275, 0.0},
        {"RO 168.3x8", S235, {.N = -500}, {5, 5}, "aa", 0.7082, 0.7082, 500 / 609.6},
        // (6.62) with kyy 1.101 and kzz 1.509: 0.471 + 0.661 * 40 / 137.3 + 1.509 * 10 / 65.33
        {"HEB 200", S235, {.N = -500, .My = 40, .Mz = 10}, {4, 4}, "bc", 0.8848, 0.6365, 0.8945},
        // (6.61): 0.3388 + 0.6 * 1.101 * 100 / 137.3
        {"HEB 200", S235, {.N = -500, .My = 100}, {4, 0, 0.6}, "bc", 0.8848, 1.0, 0.8201},
        // Class 3, (6.62) with kyy 1.097: 1000 / 2237 + 0.8 * 1.097 * 100 / 406.6
        {"HEA 300", S355, {.N = -1000, .My = 100}, {5, 5}, "bc", 0.8781, 0.6160, 0.6629},
        // The web is class 4 under N alone: rho 0.823, Aeff 145.1. The whole area would give 3514.
        {"IPE 600", S355, {.N = -3400}, {0, 3}, "ab", 1.0, 0.7167, 3400 / 3355.5},
    };
    for (const auto& c : cases) {
        // The rows have no label, so the expected utilisation, different in each, tells which one
        // failed.
        SCOPED_TRACE(c.ausnutzung);
        BrvKnickErgebnis r;
        EXPECT_EQ(BRV_iCalcBuckling(Start(c.profile), c.fy, &c.forces, &c.data, &r),
                  c.ausnutzung <= 1.0 ? 1 : 0);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::string{r.linieY, r.linieZ}), c.curves);
        ExpectClose(r.chiY, c.chiY);
        ExpectClose(r.chiZ, c.chiZ);
        ExpectClose(r.ausnutzung, c.ausnutzung);
    }
}

// At a slenderness of 1, reached by 93.9 radii of gyration, curve b gives 0.5970 and d 0.4671.
TEST(Steel, ACurveThatIsAskedForCountsOnlyWhenItIsWorse) {
    const BrvHandle handle = Start("IPE 200");
    const BrvKraefte forces{.N = -100};
    // 93.9 radii of gyration given in cm, turned into m: 0.939 * 8.26 = 7.756 m about y.
    const BrvKnickDaten data{0.939 * 8.26, 0.939 * 2.236};
    BrvKnickErgebnis r;
    // Has to precede the check, which takes the curves from the handle. The profile's own curves
    // are a for y and b for z: d is worse than a and replaces it, while a is better than b and is
    // ignored.
    BRV_iSetBLines(handle, 'd', 'a');
    BRV_iCalcBuckling(handle, S235, &forces, &data, &r);
    ExpectClose(r.chiY, 0.4671);
    ExpectClose(r.chiZ, 0.5970);
}

// IPE 300 over 6 m: Iz 603.8, It 20.12, Iw 125900, Wply 628.4, curve a.
TEST(Steel, LateralTorsionalBuckling) {
    const struct {
        const char* what;
        BrvKraefte forces;
        // The buckling data, then L, C1, C2 and the height zg of the load above mid-depth, 15 cm
        // being the top flange. A length of 12 m with k and kw of 0.5 has to act like 6 m. A given
        // Mcr replaces the formula, whatever L says. Without L, as in the last row, the buckling
        // length of 6 m is used.
        BrvKippDaten data;
        double Mcr, MbRd, ausnutzung;
    } cases[] = {
        {"constant moment", {.My = -50}, {{}, {.L = 6}}, 90.47, 64.85, 0.771},
        {"load on the top flange", {.My = 60}, {{}, {6, 1.127, 0.454, 15}}, 78.71, 58.13, 1.032},
        {"fixed ends", {.My = 50}, {{}, {.L = 12, .k = 0.5, .kw = 0.5}}, 90.47, 64.85, 0.771},
        {"known Mcr", {.My = 50}, {{}, {.L = 1, .Mcr = 90.47}}, 90.47, 64.85, 0.771},
        // (6.62): 100 / 261.9 + 0.949 * 30 / 64.85
        {"with compression", {.N = -100, .My = 30}, {{6, 6}}, 90.47, 64.85, 0.8209},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BrvKippErgebnis r;
        EXPECT_EQ(BRV_iCalcLTBuckling(Start("IPE 300"), S235, &c.forces, &c.data, &r),
                  c.ausnutzung <= 1.0 ? 1 : 0);
        EXPECT_EQ(r.linie, 'a');
        ExpectClose(r.Mcr, c.Mcr);
        ExpectClose(r.MbRd, c.MbRd);
        ExpectClose(r.ausnutzung, c.ausnutzung);
    }
}

TEST(Steel, WhatCannotBeCheckedNeverPasses) {
    const BrvHandle beam = Start("IPE 200");
    const struct {
        const char* what;
        BrvHandle handle;
        double fy;
        // 1e308 is finite but leaves the range of double once it is turned into kNcm. With
        // opposite signs the two moments can then add up to NaN instead of infinity.
        BrvKraefte forces;
    } cases[] = {
        {"no profile", Start("IPE 201"), S235, {}},
        {"no partial factor", Start("IPE 200", 0.0), S235, {}},
        {"negative strength", beam, -S235, {.My = 1}},
        {"no number", beam, S235, {.N = NAN}},
        {"overflow", beam, S235, {.My = 1e308, .Mz = -1e308}},
    };
    const BrvKippDaten data{{3, 3}};
    BrvElastErgebnis elastic;
    BrvPlastErgebnis plastic;
    BrvKnickErgebnis buckling;
    BrvKippErgebnis lateral;
    for (const auto& [what, handle, fy, forces] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(BRV_iCalcElastic(handle, fy, &forces, 0, &elastic), 0);
        EXPECT_EQ(BRV_iCalcPlastic(handle, fy, &forces, &plastic), 0);
        EXPECT_EQ(BRV_iCalcBuckling(handle, fy, &forces, &data.knicken, &buckling), 0);
        EXPECT_EQ(BRV_iCalcLTBuckling(handle, fy, &forces, &data, &lateral), 0);
        // NaN compares false with any number and would fail here, so the utilisation must be a
        // real figure above 1 or infinity.
        for (const double u :
             {elastic.ausnutzung, plastic.ausnutzung, buckling.ausnutzung, lateral.ausnutzung}) {
            EXPECT_GT(u, 1.0);
        }
    }

    // So small that the beam would hold it, which leaves the senseless data as the only reason for
    // a 0.
    const BrvKraefte small{.N = -1, .My = 0.1};
    const BrvKippDaten senseless[] = {{{-3, 3}},
                                      {{3, 1e300}},
                                      {{}, {.L = NAN}},
                                      {{}, {.L = 3, .zg = NAN}},
                                      {{}, {.L = 3, .C1 = INFINITY}},
                                      {{}, {.L = 3, .C2 = 1, .zg = -INFINITY}}};
    for (const BrvKippDaten& wrong : senseless) {
        EXPECT_EQ(BRV_iCalcLTBuckling(beam, S235, &small, &wrong, &lateral), 0);
    }
    // The elastic check accepts an angle, but the buckling check has to refuse it even under this
    // load.
    EXPECT_EQ(BRV_iCalcBuckling(Start("L 100x100x10"), S235, &small, &data.knicken, &buckling), 0);

    // Comes last because it alters the handle that the checks above share.
    const double rigid = INFINITY;
    BRV_iSetAdditionalValues(beam, &rigid, 1);
    EXPECT_EQ(BRV_iCalcBuckling(beam, S235, &small, &data.knicken, &buckling), 0);
}

}  // namespace
