/*
 * Exercises the reinforcement design of C1BemessungBeton on small sections. Design builds a 30/50
 * rectangle in symmetric mode and Calc sends one load through CalcMasque into a fresh result. The
 * tests go from the limits and record values of each norm, through the bending design that takes
 * its steel from the same calculation, to the cache inside the design object and the retry loop.
 * The cache lives in the design object, so tests that count its entries must send their loads
 * through the same one.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "design/beton.h"
#include "design/beton_records.h"
#include "sections.h"

namespace tolmar {
namespace {

using sample::Section;
using testing::FloatNear;
using testing::Pointwise;

/// A section 30/50 with 5 cm to the bars, in the designing mode.
C1BemessungBeton Design(int norm = DolmstadNorm::EC2) {
    C1BemessungEC2 design;
    design.SetiNorm(norm);
    design.SetiBiegeModus(biegemodus::Symmetrisch);
    design.SetQuer(Section(1, {30, 50}, 5));
    return design;
}

// The design comes by reference so that its cache survives from call to call, while the result
// starts afresh each time. With minArg 0 the minimum reinforcement is left out: an unloaded beam
// of norm 6 then gets 0 instead of 1.95 cm².
SMasqueErgebnis Calc(C1BemessungBeton& design, const SMasqueLast& last, int minArg = 1) {
    SMasqueErgebnis erg;
    design.CalcMasque(last, erg, minArg);
    return erg;
}

// Several rows follow by hand: tension of 3000 kN needs 3000 / 43.478 = 69.0 cm², and the column
// under -1000 kN gets 0.15 · 1000 / 43.478 = 3.45. For the wall of norm 3 the minimum doubles
// between 500 and 520 kN of compression.
TEST(Masque, EachNormHasItsLimitsOnTheReinforcement) {
    // A = 1500 cm², fyd = 43.478 kN/cm²; the concrete alone carries every compression here.
    enum Kind { Beam, Column, Wall };
    const struct {
        int norm;
        Kind kind;
        double N;
        int minArg;
        double As;
        int code;
    } cases[] = {{6, Beam, 0, 1, 1.95, 0},        {6, Beam, 0, 0, 0, 0},
                 {3, Beam, 0, 1, 2.25, 0},        {1, Beam, 0, 1, 0, 0},
                 {6, Beam, 3000, 1, 69.0, 0},     {3, Beam, 3000, 1, 69.0, 3},
                 {5, Beam, 3000, 1, 69.0, 51},    {6, Column, -1000, 1, 3.45, 0},
                 {6, Column, -100, 1, 3.0, 0},    {6, Column, 5830, 1, 134.1, 3},
                 {3, Column, -1000, 1, 3.45, 52}, {3, Column, -1000, 0, 0, 0},
                 {3, Wall, -500, 1, 2.25, 52},    {3, Wall, -520, 1, 4.5, 52},
                 {1, Column, -1000, 0, 4.5, 0},   {4, Column, -1000, 0, 9.0, 0},
                 {4, Column, 4500, 1, 135.0, 51}, {5, Column, -1000, 0, 0, 0},
                 {5, Wall, -1000, 1, 6.8, 0},     {2, Column, 100, 1, 2.3, 3}};
    for (const auto& c : cases) {
        C1BemessungBeton design = Design(c.norm);
        design.Quer.bStuetze = c.kind != Beam;
        design.Quer.Werte[3] = c.kind == Wall ? 1 : 0;
        const SMasqueErgebnis erg = Calc(design, {.N = c.N}, c.minArg);
        // The tolerance is relative, so a row that expects 0 must give exactly 0.
        EXPECT_NEAR(erg.As, c.As, 2e-4 * c.As) << "case " << &c - cases;
        // rho is in percent of the 1500 cm² of concrete, hence the division by 15.
        EXPECT_NEAR(erg.rho, erg.As / 15, 1e-5) << "case " << &c - cases;
        EXPECT_EQ(erg.iRet, c.code) << "case " << &c - cases;
    }
}

TEST(Masque, EachNormPutsItsStrengthsIntoTheRecord) {
    const auto words = [](int norm, bool masonry, int situation) {
        C1BemessungBeton design = Design(norm);
        design.bMauerwerk = masonry;
        const SMasqueEin ein =
            MakeMasqueEin(design, {.N = -10, .iBemSituation = situation, .epsvStahl = 1});
        return std::array{ein.fcd, ein.stahl.fyd, ein.epsc_1,   ein.stahl.epsv,
                          ein.N,   ein.rhoStart,  ein.rhoGrenze};
    };
    // The values stand in the order in which words returns them. 434.78 is 500 / 1.15. The epsv of
    // 1 goes in with each row but arrives only in the second, and norm 4 alone raises N, from -10
    // to -15.
    const auto are = [](std::array<float, 7> values) {
        return Pointwise(FloatNear(0.005F), values);
    };
    EXPECT_THAT(words(6, false, 3), are({11.33F, 434.78F, -2, 0, -10, 0.01F, 9}));
    EXPECT_THAT(words(3, false, 2), are({15.385F, 500, -2, 1, -10, 0.01F, 9}));
    EXPECT_THAT(words(3, true, 1), are({11.33F, 434.78F, -2.2F, 0, -10, 0.2F, 9}));
    EXPECT_THAT(words(3, true, 4), are({15.385F, 500, -2.2F, 0, -10, 0.2F, 9}));
    EXPECT_THAT(words(1, false, 1), are({13.33F, 434.78F, -2, 0, -10, 0.5F, 9}));
    EXPECT_THAT(words(4, false, 1), are({20, 500, -2.2F, 0, -15, 0.1F, 20}));
}

TEST(Masque, TheBendingDesignTakesItsSymmetricSteelFromIt) {
    // The hand calculation of the section library's tests; x = 24.71 cm.
    C1BemessungBeton design = Design();
    C1BiegeErgebnis erg;
    EXPECT_EQ(design.CalcBiegung({.N = -680, .M = -250}, erg, 1), 0);
    EXPECT_NEAR(erg.As1, 8.62, 0.01);
    EXPECT_EQ(erg.As2, erg.As1);
    EXPECT_NEAR(erg.eps_c, -3.5, 0.02);
    // The curvature is the edge strain over the depth of the compression zone, here in 1/m.
    EXPECT_NEAR(erg.kappa, 0.0035 / 0.2471, 1e-4);

    // With its sides exchanged and the moment about axis 2, the section is again 50 cm high in the
    // direction of bending, so the steel and curvature must repeat. The moment's sign is reversed
    // as well.
    design.SetQuer(Section(1, {50, 30}, 5));
    design.CalcBiegung({.N = -680, .M = 250, .iAchse = 2}, erg, 1);
    EXPECT_NEAR(erg.As1, 8.62, 0.01);
    EXPECT_NEAR(erg.kappa, 0.0035 / 0.2471, 1e-4);
}

TEST(MasqueCache, LoadsWithinAThousandthShareOneAnswer) {
    C1BemessungBeton design = Design();
    // minArg is 0 because the minimum reinforcement would hide the tiny difference between these
    // moments.
    const double first = Calc(design, {.My = 1.0001}, 0).As;
    EXPECT_EQ(Calc(design, {.My = 1.0009}, 0).As, first);
    EXPECT_GT(Calc(design, {.My = 1.0011}, 0).As, first);
    // 1.0001 and 1.0009 share the first entry; 1.0011 made the second.
    EXPECT_EQ(design.MasqueCache.size(), 2);

    EXPECT_EQ(Calc(design, {}).w5, 99);
    EXPECT_EQ(Calc(design, {.My = NAN}).iRet, DolmstadCode::BadLoad) << "must not pass as no load";
}

TEST(MasqueCache, AChangedSectionMaterialOrNormNeverGetsTheOldAnswer) {
    using D = C1BemessungBeton&;
    // Each change goes in by a different way: a new section, a field written past the setters, a
    // material and a norm. The cache has to notice all four.
    void (*const changes[])(D) = {[](D d) {
                                      // Cut to whole centimetres this would still be 30/50, so the
                                      // comparison has to use the full values.
                                      d.SetQuer(Section(1, {30.9, 50.9}, 5));
                                  },
                                  [](D d) { d.Quer.d1y = 9; },
                                  [](D d) { d.SetMaterial({.epsc_zul = -2}, {}, {}); },
                                  [](D d) { d.SetiNorm(3); }};
    const SMasqueLast last{.N = -900, .My = 250, .epsvStahl = 1};
    for (const auto change : changes) {
        C1BemessungBeton design = Design();
        const double before = Calc(design, last).As;
        change(design);
        C1BemessungBeton fresh = design;
        EXPECT_EQ(Calc(design, last).As, Calc(fresh, last).As);
        // Shows that the change matters for this load; otherwise an old answer would go unnoticed
        // above.
        EXPECT_NE(Calc(design, last).As, before);
        // The entry from before the change is gone, and the repeated calls since then share one.
        EXPECT_EQ(design.MasqueCache.size(), 1);
    }
}

TEST(MasqueCache, TheSameSteelInTheOtherLayerIsAnotherQuestion) {
    C1BemessungBeton design = Design();
    design.SetiBiegeModus(biegemodus::Dehnungen);
    // Both calls carry 10 cm² in total, so only a key that holds each layer separately tells them
    // apart. A shared entry would return the first call's 0 for the second too.
    EXPECT_EQ(Calc(design, {.My = 100, .AsVorh1 = 9, .AsVorh2 = 1}).iRet, 0);
    EXPECT_NE(Calc(design, {.My = 100, .AsVorh1 = 1, .AsVorh2 = 9}).iRet, 0);
}

TEST(Masque, RetriesRaiseTheStartValueUpToTheLimit) {
    const auto calls = [](SMasqueEin ein, float enough) {
        int count = 0;
        CallMasqueWithRetries(ein, [&](const SMasqueEin& in, SMasqueAus& out) {
            ++count;
            out.iRet = in.rhoStart < enough ? DolmstadCode::TryAgain : DolmstadCode::Ok;
        });
        return count;
    };
    // The start value rises by 0.1: 0.01, 0.11, 0.21 and 0.31, the first to reach 0.3, make four
    // calls. Without success it goes on to 8.91, the 90th value, as the next would pass the limit
    // of 9.
    EXPECT_EQ(calls({.iModus = 1, .rhoStart = 0.01F, .rhoGrenze = 9}, 0.3F), 4);
    EXPECT_EQ(calls({.iModus = 1, .rhoStart = 0.01F, .rhoGrenze = 9}, INFINITY), 90);
    EXPECT_EQ(calls({.iNorm = 1, .iModus = 1, .rhoStart = 0.55F, .rhoGrenze = 9}, INFINITY), 10);
    // In mode 2 a request to try again is not followed.
    EXPECT_EQ(calls({.iModus = 2, .rhoGrenze = 9}, INFINITY), 1);
    // An infinite limit can never be passed, so the loop needs another way to end.
    EXPECT_LT(calls({.iModus = 1, .rhoGrenze = INFINITY}, INFINITY), 2000);
}

}  // namespace
}  // namespace tolmar
