#include "design/beton.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "design/beton_records.h"
#include "sections.h"
#include "support/errors.h"
#include "support/files.h"

namespace tolmar {
namespace {

using sample::Section;
using support::Refusal;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using Norm = DolmstadNorm;

C1BemessungBeton Design(int norm, const C1Quer& quer = Section(1, {24, 24})) {
    C1BemessungEC2 design;
    design.SetiNorm(norm);
    design.SetQuer(quer);
    return design;
}

C1BiegeErgebnis Bend(C1BemessungBeton design, const C1BiegeLast& last) {
    C1BiegeErgebnis erg;
    const int code = design.CalcBiegung(last, erg, 1);
    EXPECT_EQ(code, erg.iRet);
    return erg;
}

C1SchubErgebnis Shear(C1BemessungBeton design, const C1SchubLast& last) {
    C1SchubErgebnis erg;
    const int code = design.CalcSchub(last, erg, nullptr);
    EXPECT_EQ(code, erg.iCode);
    return erg;
}

TEST(Beton, EachClassSetsItsNorm) {
    const auto settings = [](const C1BemessungBeton& d) {
        return std::array{d.iNorm,
                          d.m_iLaenderCode,
                          int{d.bMauerwerk},
                          d.iBiegeModus,
                          d.Bemetyp,
                          static_cast<int>(d.Beton.fck),
                          static_cast<int>(d.SchubStahl.fyk)};
    };
    const C1Beton beton{.fck = 35};
    const C1Betonstahl stahl{.fyk = 420};
    EXPECT_THAT(settings(C1BemessungDIN1045()), ElementsAre(1, 0, 0, 1, 4, 20, 500));
    EXPECT_THAT(settings(C1BemessungDIN1045(beton, {}, stahl)),
                ElementsAre(1, 0, 0, 1, 1, 35, 420));
    EXPECT_THAT(settings(C1BemessungDIN1045_1(beton, {}, stahl)),
                ElementsAre(3, 0, 0, 0, 7, 35, 420));
    EXPECT_THAT(settings(C1BemessungEC2(beton, {}, stahl)), ElementsAre(6, 1, 0, 0, 1, 35, 420));
    EXPECT_THAT(settings(C1BemessungDIN1053Bewehrt()), ElementsAre(3, 0, 1, 1, 7, 20, 500));
    EXPECT_THAT(settings(C1BemessungDIN1053Bewehrt(beton, stahl)),
                ElementsAre(3, 0, 1, 1, 1, 35, 500));
}

TEST(Beton, ACopyTakesNeitherTheCacheNorTheLayerPointers) {
    C1Betonstahl sourceSteel{.fyk = 420}, targetSteel;
    C1BemessungBeton source = Design(Norm::EC2);
    source.pStahlLage[0] = source.pStahlLage[1] = &sourceSteel;
    source.SetiWert2(5);
    SMasqueErgebnis erg;
    source.CalcMasque({.My = 10}, erg, 1);

    C1BemessungBeton copy = source;
    EXPECT_EQ(copy.iWert2, 5);
    EXPECT_TRUE(copy.MasqueCache.empty());
    EXPECT_EQ(copy.pStahlLage[0], nullptr);
    copy.pStahlLage[0] = &targetSteel;
    copy = source;
    EXPECT_THAT(copy.pStahlLage, ElementsAre(&targetSteel, nullptr, nullptr, nullptr));
    EXPECT_EQ(targetSteel.fyk, 420);

    copy.Init();
    EXPECT_EQ(copy.iWert2, 28);
    EXPECT_EQ(copy.pStahlLage[0], nullptr);
    EXPECT_EQ(copy.iNorm, Norm::EC2);
}

TEST(Beton, AnOperationThatTheNormDoesNotKnowIsRefusedByName) {
    const std::string N1 = "Funktion für DIN 1045 (iNorm = 1) nicht zugelassen";
    const std::string N3 = "Funktion für DIN 1045-1 nicht zugelassen";
    const std::string N6 = "Funktion für DIN EN 1992 nicht zugelassen";
    const std::string M = "Funktion für Mauerwerksnachweis nicht zugelassen";
    const std::string Sia = "Funktion ist nur für SIA (iNorm = 4) zugelassen";
    C1BiegeErgebnis biegung;
    C1SchubLast last;
    C1SchubErgebnis schub;
    C1RissErgebnis riss;
    using D = C1BemessungBeton&;
    const struct {
        std::string name;
        std::function<void(D)> call;
        std::array<std::string, 4> messages;  // DIN 1045, DIN 1045-1, EN 1992, masonry
    } cases[] = {{"GetBeton_fctm", [](D d) { d.GetBeton_fctm(); }, {N1}},
                 {"GetBiege_Dukt", [](D d) { d.GetBiege_Dukt(); }, {N1, "", "", M}},
                 {"SetSchubVors", [](D d) { d.SetSchubVors({}); }, {N1, "", "", M}},
                 {"GetSchub_fyk", [](D d) { d.GetSchub_fyk(); }, {"", "", "", M}},
                 {"SetSchubAllg", [](D d) { d.SetSchubAllg({}); }, {"", "", "", M}},
                 {"SetiForm", [](D d) { d.SetiForm(0); }, {"", N3, N6}},
                 {"SetAsI_AsEy", [](D d) { d.SetAsI_AsEy(1); }, {"", N3, N6}},
                 {"eta_fc", [](D d) { d.eta_fc(30); }, {Sia, Sia, Sia, Sia}},
                 {"VerdelCalc", [&](D d) { d.VerdelCalc({}, biegung); }, {N1, "", "", M}},
                 {"RissCalc", [&](D d) { d.RissCalc({}, riss); }, {N1, "", "", M}},
                 {"RissCalcLast", [&](D d) { d.RissCalcLast({}, riss); }, {N1, "", "", M}},
                 {"RissCalcZwang", [&](D d) { d.RissCalcZwang(3, {}, riss); }, {N1, "", "", M}},
                 {"GetSchubInputFromBiegung",
                  [&](D d) { d.GetSchubInputFromBiegung({}, 0, last); },
                  {N1, "", "", M}},
                 {"CalcSchub",
                  [&](D d) { d.CalcSchub({}, schub, nullptr); },
                  {"", "", "", "Funktion für gewählte Norm nicht zugelassen"}}};
    C1BemessungBeton designs[] = {C1BemessungDIN1045(), C1BemessungDIN1045_1(), C1BemessungEC2(),
                                  C1BemessungDIN1053Bewehrt()};
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string& message = c.messages[i];
            EXPECT_EQ(Refusal([&] { c.call(designs[i]); }),
                      message.empty() ? "" : "C1BemessungBeton::" + c.name + ": " + message);
        }
    }
}

TEST(Beton, TheDumpListsMaterialAndSection) {
    C1BemessungEC2 design;
    design.SetQuer(Section(1, {30, 50}));
    const std::string dump = support::Printed([&](std::FILE* file) { design.Dump(file, "Titel"); });
    EXPECT_EQ(support::Count(dump, "\n"), 36);
    EXPECT_THAT(dump, HasSubstr("-\nTitel\nBeton: Art     = N   \nBeton: EModul  =   29000.00\n"));
    EXPECT_THAT(dump, HasSubstr("Quer:  Quer(2) =      50.00\n"));
    EXPECT_THAT(dump, EndsWith("m_iLaenderCode = 1     \n"));
}

TEST(Beton, TheDesignStrengthFollowsNormAndSituation) {
    const struct {
        int norm, mode;
        char art;
        double fck;
        bool accidental;
        double fcd;
    } cases[] = {{6, 0, 'N', 20, false, 11.333}, {6, 0, 'N', 20, true, 15.385},
                 {6, 0, 'l', 20, true, 11.538},  {6, 2, 'N', 20, false, 11.115},
                 {6, 2, 'N', 20, true, 15.455},  {3, 0, 'N', 50, false, 28.333},
                 {3, 0, 'N', 60, false, 33.320}, {4, 0, 'N', 20, false, 13.333},
                 {4, 0, 'N', 60, false, 31.755}};
    for (const auto& c : cases) {
        C1BemessungBeton design(c.norm);
        design.SetiBiegeModus(c.mode);
        design.Beton = {.Art = c.art, .fck = c.fck};
        EXPECT_NEAR(design.GetFcd(c.accidental), c.fcd, 1e-3) << &c - cases;
    }
}

TEST(Bemessung, HalfTheEulerLoadDoublesTheMoment) {
    const C1BemessungBeton design = Design(Norm::EC2, Section(1, {30, 60}));
    const double Ncr = M_PI * M_PI * 29e6 * 0.0054 / 100;
    EXPECT_NEAR(design.GetEulerFaktor(1, -Ncr / 2, 10, 1), 2, 1e-4);
    EXPECT_NEAR(design.GetEulerFaktor(2, -Ncr / 2, 1, 5), 2, 1e-4);
}

TEST(Bemessung, RoundingUpForgivesAThousandth) {
    EXPECT_EQ(C1Bemessung::Aufrunden(2.0005, false), 2);
    EXPECT_EQ(C1Bemessung::Aufrunden(2.1, false), 3);
    EXPECT_EQ(C1Bemessung::Aufrunden(2.1, true), 4);
    EXPECT_EQ(C1Bemessung::Aufrunden(-3.5, true), -3);
}

TEST(Biegung, AConcreteBeamGetsItsSteelAndThenItsStirrups) {
    // The hand calculations of the section library's tests.
    C1BemessungBeton design = Design(Norm::EC2);
    const C1BiegeErgebnis erg = Bend(design, {.M = 45});
    EXPECT_NEAR(erg.As1, 6.40, 0.005);
    EXPECT_NEAR(erg.As2, 2.05, 0.005);
    EXPECT_NEAR(erg.eps_c, -3.5, 1e-5);
    EXPECT_NEAR(erg.eps_s, 3.5 * 11 / 9, 1e-5);
    EXPECT_EQ(erg.d, 20);
    EXPECT_EQ(erg.iRet, 0);

    C1SchubLast last{.V = 60};
    design.GetSchubInputFromBiegung({.As1 = 2}, 0, last);
    const C1SchubErgebnis schub = Shear(design, last);
    EXPECT_THAT((std::array{schub.vrdct, schub.vrdmax, schub.vrdsy, schub.erf_asw, schub.smaxl,
                            schub.vers, schub.theta, schub.z}),
                testing::Pointwise(testing::DoubleNear(0.02),
                                   {21.25, 112.1, 60.0, 5.85, 12.0, 11.80, 28.85, 13.0}));
    EXPECT_EQ(schub.iCode, 0);
}

TEST(Biegung, TensionIsPositiveInNAndTheMomentPicksTheLayer) {
    // The hand calculations of the section library's tests for 24/24, C20/25 and B500.
    const struct {
        double M, N, As1, As2;
    } cases[] = {{15, 0, 1.87, 0}, {-15, 0, 1.87, 0}, {2, 42, 0.77, 0.20}, {15, -100, 0.72, 0}};
    for (const auto& c : cases) {
        const C1BiegeErgebnis erg = Bend(Design(Norm::EC2), {.N = c.N, .M = c.M});
        EXPECT_NEAR(erg.As1, c.As1, 0.005) << c.M << " " << c.N;
        EXPECT_NEAR(erg.As2, c.As2, 0.005) << c.M << " " << c.N;
        EXPECT_EQ(erg.iRet, 0);
    }
}

TEST(Biegung, MasonryTakesItsStrengthWithoutTheLongTermFactor) {
    // fd = 6 / 1.5 and mu = 0.20; at 3.16 and 5 per mille omega is 0.2275 by hand.
    C1BemessungDIN1053Bewehrt design({.fck = 6, .epsc_zul = 3.5}, {.epss_zul = 5});
    design.SetiBiegeModus(biegemodus::Biegung);
    design.SetQuer(Section(1, {24, 24}));
    const C1BiegeErgebnis erg = Bend(design, {.M = 7.68});
    EXPECT_NEAR(erg.As1, 0.2275 * 480 * 4 / 434.78, 0.005);
    EXPECT_NEAR(erg.eps_s, 5, 1e-5);
    const SBiegeCalcEin accidental = MakeBiegeCalcEin(design, {.iBemSituation = 3});
    EXPECT_FLOAT_EQ(accidental.fcd, 6 / 1.3F);
    EXPECT_EQ(accidental.epsc_zul, 3.5F);
}

TEST(Biegung, MasonryIsDesignedWithTheLimitsAndFactorsOfItsRecords) {
    // The same 24/24 with M = 7.68 kNm, now limited to 2 per mille and with gamma 2.0 and 1.3:
    // fd = 3 MN/m², mu = 768 / (24 · 20² · 0.3) = 0.2667 lies beyond the 0.2494 of a parabola to
    // 2 per mille at x/d = 0.45, so compression steel is added and the edge stays at 2 per mille.
    C1BemessungDIN1053Bewehrt design({.fck = 6, .epsc_zul = 2.0, .gamma_cg = 2.0},
                                     {.epss_zul = 5, .gamma_sg = 1.3});
    design.SetiBiegeModus(biegemodus::Biegung);
    design.SetQuer(Section(1, {24, 24}));
    const SBiegeCalcEin ein = MakeBiegeCalcEin(design, {});
    EXPECT_EQ(ein.epsc_zul, 2.0F);
    EXPECT_FLOAT_EQ(ein.fcd, 3.0F);
    EXPECT_FLOAT_EQ(ein.gammaS, 1.3F);
    const C1BiegeErgebnis erg = Bend(design, {.M = 7.68});
    EXPECT_NEAR(erg.eps_c, -2.0, 1e-5);
    EXPECT_GT(erg.As2, 0.0);
}

TEST(Biegung, Axis2TurnsTheRectangle) {
    C1Quer flat = Section(1, {24, 50}, 9);
    flat.d1z = flat.d2z = 4;
    double As1 = 0, As2 = 0, rho = 0, z = 0;
    Design(Norm::EC2, flat).CalcBiegungDirekt(0, 90, 1, 2, As1, As2, rho, z);
    const C1BiegeErgebnis upright = Bend(Design(Norm::EC2, Section(1, {50, 24})), {.M = 90});
    EXPECT_THAT((std::array{As1, As2, rho, z}),
                ElementsAre(upright.As1, upright.As2, upright.rho, upright.w8));
}

TEST(Biegung, TheOlderNormsFillTheirOwnFields) {
    const C1BiegeErgebnis din = Bend(Design(Norm::DIN1045), {.N = 100});
    EXPECT_NEAR(din.As, 1.75 * 100 / 50, 1e-5);
    EXPECT_EQ(din.wDIN2, 5);
    EXPECT_EQ(din.eps_s, 0);
    EXPECT_NEAR(Bend(Design(Norm::DIN1045_1), {.M = 45}).w9, 0.45, 1e-5);
    EXPECT_NEAR(Bend(Design(Norm::SIA), {.N = 200}).As, 1.5 * 200 / 50, 1e-5);
    EXPECT_NEAR(Bend(Design(Norm::SIA), {.M = 1}).As2, 0.003 * 576, 1e-5);
}

TEST(Biegung, ARatioOfZeroGivesARectangleNoSteelAndSaysSo) {
    C1BiegeErgebnis erg{.As = 7};
    EXPECT_EQ(Design(Norm::EC2, Section(7, {30})).VerdelCalc({}, erg), 0);
    EXPECT_EQ(erg.As, 7);
    EXPECT_EQ(Design(Norm::EC2).VerdelCalc({}, erg), 0);
    EXPECT_EQ(erg.As, 0);
    EXPECT_EQ(erg.iRet, 50);

    C1BemessungBeton weak = Design(Norm::EC2);
    weak.BiegeStahl.fyk = 0.0;
    EXPECT_EQ(weak.VerdelCalc({}, erg), 0);
    EXPECT_EQ(erg.As1, 0);
    EXPECT_EQ(erg.rho, 0);
}

TEST(Schub, EveryFailureHasACodeEvenInAColumn) {
    for (const bool column : {false, true}) {
        C1BemessungBeton design = Design(Norm::EC2);
        design.Quer.bStuetze = column;
        EXPECT_EQ(Shear(design, {.V = 0}).iCode, 0);
        EXPECT_EQ(Shear(design, {.V = 133}).iCode, DolmstadCode::StrutFailure);
        design.Beton.fck = 0;
        EXPECT_EQ(Shear(design, {.V = 10}).iCode, betoncode::SchubNichtBemessen);
    }
    EXPECT_EQ(Shear(Design(Norm::DIN1045), {.V = 133}).iCode, 11);
}

TEST(Schub, ColumnsGetAtLeastTheSmallestLinks) {
    // A section 45/60 of weak concrete, whose minimum as a beam is 1.26 cm²/m at 30 cm.
    const struct {
        int norm, country;
        double wall, spacing, asw;
    } cases[] = {{6, 1, 0, 30, 56.52 / 30},
                 {6, 0, 0, 40, 56.52 / 40},
                 {6, 1, 1, 30, 1.263},
                 {3, 0, 0, 30, 56.52 / 30},
                 {1, 0, 0, 12, 56.52 / 12}};
    for (const auto& c : cases) {
        C1BemessungBeton design = Design(c.norm, Section(1, {45, 60, c.wall}));
        design.SetLaenderCode(c.country);
        design.Beton.fck = 5;
        design.Quer.bStuetze = true;
        const C1SchubErgebnis erg = Shear(design, {.V = 1});
        EXPECT_NEAR(erg.smaxl, c.spacing, 1e-6) << &c - cases;
        EXPECT_NEAR(erg.erf_asw, c.asw, 1e-3) << &c - cases;
    }
}

TEST(Schub, TheLinksOfARoundSectionUnderDIN1045FollowItsOneDimension) {
    const C1SchubErgebnis erg = Shear(Design(Norm::DIN1045, Section(7, {40})), {.V = 1});
    EXPECT_NEAR(erg.smaxl, 12, 1e-6);
    EXPECT_NEAR(erg.erf_asw, 56.52 / 12, 1e-3);
}

TEST(Schub, Axis2TurnsTheRectangleUnderEveryNorm) {
    for (const int norm : {Norm::DIN1045, Norm::EC2}) {
        const auto turned = Shear(Design(norm, Section(1, {30, 50})), {.V = 200, .iAchse = 2});
        const auto upright = Shear(Design(norm, Section(1, {50, 30})), {.V = 200});
        EXPECT_EQ(turned.erf_asw, upright.erf_asw) << norm;
    }
}

TEST(Schub, ACircleIsDesignedAsTheRectangleBetweenItsBars) {
    const C1SchubLast last{.V = 90, .M = 40, .As1 = 3};
    const C1SchubErgebnis circle = Shear(Design(Norm::EC2, Section(7, {40}, 5)), last);
    const C1SchubErgebnis rectangle = Shear(Design(Norm::EC2, Section(1, {26.4575, 30}, 0)), last);
    EXPECT_NEAR(circle.vrdmax, rectangle.vrdmax, 1e-2);
    EXPECT_NEAR(circle.erf_asw, rectangle.erf_asw, 1e-3);

    for (const C1Quer& tiny : {Section(6, {1}, 0), Section(7, {0}), Section(7, {40}, -1)}) {
        const C1SchubErgebnis erg = Shear(Design(Norm::EC2, tiny), last);
        EXPECT_EQ(erg.iCode, 99);
        EXPECT_EQ(erg.Text, "unzulässiger Ersatzquerschnitt");
    }
}

TEST(Schub, EachNormPutsItsSafetyIntoTheRecord) {
    const auto safety = [](int norm, int situation) {
        const SSchubCalcEin ein =
            MakeSchubCalcEin(Design(norm), {.V = 10, .N = -20, .iBemSituation = situation});
        return std::array{ein.V, ein.N, ein.gammaC, ein.gammaS, ein.tauGrenzen[4], ein.betonZusatz};
    };
    EXPECT_THAT(safety(6, 1), ElementsAre(10, -20, 1.5F, 1.15F, 0, 1000));
    EXPECT_THAT(safety(3, 2), ElementsAre(10, -20, 1.3F, 1, 0, 0));
    EXPECT_THAT(safety(1, 1), ElementsAre(10, -20, 0, 0, 3, 0));
    EXPECT_THAT(safety(4, 6), ElementsAre(15, -30, 1, 1, 0, 0));
    EXPECT_THAT(safety(4, 5), ElementsAre(13, -26, 1, 1, 0, 0));
}

}  // namespace
}  // namespace tolmar
