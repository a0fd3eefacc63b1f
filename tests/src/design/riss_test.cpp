#include <gtest/gtest.h>

#include "design/beton.h"
#include "sections.h"
#include "support/errors.h"

namespace tolmar {
namespace {

using sample::Section;

/// C30/37, whose fctm is that of the tables, unless another is asked for.
C1BemessungBeton Design(const C1Quer& quer, int norm = DolmstadNorm::EC2, int country = 1,
                        double fctm = 2.9) {
    C1BemessungEC2 design({.fck = 30, .fctm = fctm}, {.eyd = 2.174}, {});
    design.SetiNorm(norm);
    design.SetLaenderCode(country);
    design.SetQuer(quer);
    return design;
}

C1RissErgebnis Check(C1BemessungBeton design, const C1RissLast& last, int result = 1) {
    C1RissErgebnis erg;
    EXPECT_EQ(design.RissCalc(last, erg), result);
    EXPECT_EQ(design.GetiBiegeModus(), biegemodus::Biegung);
    return erg;
}

TEST(Riss, UnderLoadTheSteelStressLimitsTheDiameter) {
    // A tie on 10 cm² with just under 280 N/mm², which table 7.2N gives 12.05 mm for 0.3 mm (16.05
    // for 0.4, 8.05 for 0.2) and table 7.2DE 0.3 · 3.48e6 / 279.5² = 13.36 mm. The factor on them
    // is fctm / 2.9 · h / (8 (h - d)) by (7.7N): 50 / 32 = 1.5625 with h - d = 4, 50 / 80 with
    // h - d = 10, and 0.125 where no bending design has given d, so that the cover counts as the
    // whole height. The German (7.7.2DE) gives fctm / 2.9 · kc k hcr / (8 (h - d)) with k = 0.86,
    // kc = 0.4 (1 + 1.863 / (2/3 fctm)), at most 1: 0.7855 · 0.86 · 50 / 32 = 1.0555, and for
    // fctm = 1.6 0.5517 · 0.86 · 50 / 32 = 0.7414, but never below the bound fctm / 2.9 = 0.5517,
    // which governs with h - d = 10. DIN 1045-1 (131) gives 1.94.
    const struct {
        int norm, country;
        double wk, d, fctm;
        int ds;
    } cases[] = {{6, 0, 0.3, 0, 2.9, 1},    {6, 0, 0.4, 0, 2.9, 2},   {6, 0, 0.25, 0, 2.9, 1},
                 {6, 1, 0.3, 0, 2.9, 13},   {6, 0, 0.3, 46, 2.9, 18}, {6, 0, 0.4, 46, 2.9, 25},
                 {6, 0, 0.25, 46, 2.9, 12}, {6, 0, 0.3, 40, 2.9, 7},  {6, 0, 0.3, 40, 1.6, 4},
                 {6, 1, 0.3, 46, 2.9, 14},  {6, 1, 0.3, 46, 1.6, 9},  {6, 1, 0.3, 40, 1.6, 7},
                 {3, 0, 0.3, 46, 2.9, 26},  {6, 1, 0.3, 50, 2.9, 13}};
    for (const auto& c : cases) {
        C1BemessungBeton design = Design(Section(1, {30, 50}), c.norm, c.country, c.fctm);
        design.BiegeErgebnis.d = c.d;
        const C1RissErgebnis erg =
            Check(design, {.bLast = true, .wk = c.wk, .N = 279.5, .AsVorh1 = 5, .AsVorh2 = 5});
        EXPECT_NEAR(erg.sigma_s, 279.5, 0.01) << "case " << &c - cases;
        EXPECT_EQ(erg.dsGrenz, c.ds) << "case " << &c - cases;
    }
}

TEST(Riss, InBendingTheDiameterGoesWithTheTensionZoneOverTheCover) {
    // (7.6N): ds = ds* kc hcr / (2 (h - d)), with kc = 0.4 in pure bending. The strains, and so
    // hcr, do not depend on d: twice the cover halves the diameter, below the table's own 11 mm
    // at about 295 N/mm² too.
    const auto diameter = [](double d) {
        C1BemessungBeton design = Design(Section(1, {30, 50}), DolmstadNorm::EC2, 0);
        design.BiegeErgebnis.d = d;
        return Check(design, {.bLast = true, .wk = 0.3, .My = 120, .AsVorh1 = 10}).dsGrenz;
    };
    EXPECT_NEAR(diameter(42), diameter(46) / 2.0, 1.0);
    EXPECT_LT(diameter(42), 10);
}

TEST(Riss, ALittleCompressionDoesNotMultiplyTheDiameter) {
    C1BemessungBeton design = Design(Section(1, {30, 50}));
    design.BiegeErgebnis.d = 46;
    // 120 kNm on 10 cm² with a lever of about 41 cm; then 100 kN with the same moment about them.
    const C1RissErgebnis pure = Check(design, {.bLast = true, .wk = 0.3, .My = 120, .AsVorh1 = 10});
    const C1RissErgebnis pressed =
        Check(design, {.bLast = true, .wk = 0.3, .My = 140, .N = -100, .AsVorh1 = 10});
    EXPECT_NEAR(pure.sigma_s, 295, 6);
    EXPECT_NEAR(pressed.dsGrenz, pure.dsGrenz, 1);
}

TEST(Riss, CompressedSteelMayBeOfAnySizeButAnOverloadedSectionAdmitsNone) {
    const C1BemessungBeton design = Design(Section(1, {30, 50}));
    const C1RissErgebnis pressed = Check(design, {.bLast = true, .N = -500, .AsVorh1 = 5});
    EXPECT_LT(pressed.sigma_s, 0);
    EXPECT_EQ(pressed.dsGrenz, 56);
    EXPECT_EQ(Check(design, {.bLast = true, .My = 500, .AsVorh1 = 5}, 0).dsGrenz, 0);
}

TEST(Riss, RestraintAsksForTheSteelThatTakesTheCrackingForce) {
    // As = kc k fct A / sigma by hand. For 0.3 mm and 12 mm table 7.2N gives 280 N/mm², table 7.2DE
    // 295 and DIN 1045-1 295 as well; twice the diameter gives 204.4 in table 7.2N.
    const struct {
        int norm, country;
        double h;
        int zwang, bundle;
        bool early;
        double As;
    } cases[] = {{6, 0, 30, 2, 1, false, 2.9 * 3000 / 280},
                 {6, 0, 55, 2, 1, false, 0.825 * 2.9 * 5500 / 280},
                 {6, 0, 30, 1, 1, true, 0.4 * 2.9 * 3000 / 280},
                 {6, 0, 30, 2, 4, false, 2.9 * 3000 / 204.44},
                 {6, 0, 30, 2, 1, true, 1.45 * 3000 / 204.44},
                 {6, 1, 20, 2, 1, false, 2.9 * 2000 / 294.96},
                 {6, 1, 100, 2, 1, false, 2 * 2.9 * 1800 / 294.96},  // only the edge zones of 18 cm
                 {3, 0, 30, 1, 1, false, 0.4 * 0.8 * 2.9 * 3000 / 294.96}};
    for (const auto& c : cases) {
        const C1RissErgebnis erg =
            Check(Design(Section(1, {100, c.h}), c.norm, c.country), {.bZwang = true,
                                                                      .wk = 0.3,
                                                                      .ds = 12,
                                                                      .nBuendel = c.bundle,
                                                                      .iZwang3 = c.zwang,
                                                                      .bFrueh3 = c.early,
                                                                      .fFrueh = 0.5});
        EXPECT_NEAR(erg.AsZwang3, c.As, 0.005) << "case " << &c - cases;
        EXPECT_NEAR(erg.wZug3, c.zwang == 2 ? c.h : c.h / 2, 1e-9) << "case " << &c - cases;
    }
}

TEST(Riss, EarlyCrackingWithoutItsStrengthComputesNothing) {
    const C1RissLast last{.bZwang = true, .wk = 0.3, .ds = 12, .iZwang3 = 2, .bFrueh3 = true};
    EXPECT_EQ(Check(Design(Section(1, {100, 30})), last, 0).AsZwang3, 0);
}

TEST(Riss, EachFlangeHasItsOwnRestraint) {
    // The bottom flange's centroid has 25/30 of the edge strain, so kc = 0.75; the top one has 0.5.
    const C1BemessungBeton design = Design(Section(4, {40, 10, 0, 10, 40, 40, 10, 0}), 6, 0);
    C1RissLast last{.bZwang = true, .wk = 0.3, .ds = 12, .iZwang1 = 1, .iZwang2 = 1, .My = 5};
    const C1RissErgebnis erg = Check(design, last);
    EXPECT_NEAR(erg.AsZwang1, 0.5 * 2.9 * 400 / 280, 1e-6);
    EXPECT_NEAR(erg.AsZwang2, 0.75 * 2.9 * 400 / 280, 1e-6);
    EXPECT_EQ(erg.AsZwang3, 0);

    last.Mz = 5;
    EXPECT_EQ(support::Refusal([&] { Check(design, last); }),
              "C1BemessungEC2::RissCalcZwang: schiefe Biegung nicht möglich");
    last.ds = 0;
    EXPECT_EQ(Check(design, last, 0).fct, 0);
}

}  // namespace
}  // namespace tolmar
