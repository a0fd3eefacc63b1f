#include "design/holz/holz.h"

#include <gtest/gtest.h>

#include <utility>

#include "host/host/qor.h"
#include "lingrel/host.h"
#include "support/session.h"

namespace tolmar {
namespace {

/// Bending against 1 kN/cm², and a stiffness check that asks for Iy = 1000 My.
class Balken : public C1BemessungHolz {
public:
    Balken(int shape, double b, double h, int typ = 3) : C1BemessungHolz(typ) {
        Quer.Bemetyp = typ;
        Quer.iQuer = shape;
        Quer.Werte[1] = b;
        Quer.Werte[2] = h;
    }

    int QuerNachweis(SLast& last, SErgebnis& ergebnis, int /*iOpt*/) override {
        seen = last;
        ergebnis.maxAusnutzung = 100.0 * (last.My / Quer.Wy + last.Mz / Quer.Wz);
        return ++checks;
    }
    double Ausnutzung(SLast& last) override { return 1000.0 * last.My / Quer.Iy; }

    SLast seen;
    int checks = 0;
};

// By hand. Wt of the rectangles is within 1 % of the exact 0.246 (2 : 1) and 0.208 (square) h b².
TEST(Holz, SectionValues) {
    const struct {
        int shape, parts;
        double b, h, notch;
        double A, ABrutto, Iy, Iz, Ix, Wy, Wz, Wt;
    } cases[] = {
        {1, 1, 12, 24, 0, 288, 288, 13824, 3456, 13824, 1152, 576, 850},
        {1, 2, 12, 24, 4, 480, 576, 16000, 5760, 23040, 1600, 960, 850},
        {1, 1, 12, 12, 15, 12, 144, 1, 144, 576, 2, 24, 359},
        {2, 1, 20, 0, 0, 314.16, 314.16, 7854, 7854, 15708, 785.4, 785.4, 1570.8},
        {2, 1, 20, 5, 2, 201.06, 201.06, 3217, 3217, 6434, 402.1, 402.1, 1570.8},
        {2, 1, 20, 0, 30, 0, 0, 0, 0, 0, 0, 0, 1570.8},
    };
    const auto expectClose = [](double value, double expected) {
        EXPECT_NEAR(value, expected, 1e-4 * expected);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.A);
        Balken holz(c.shape, c.b, c.h);
        holz.dWichte = 5.0;
        C1Quer q = holz.Quer;
        q.nTeile = c.parts;
        q.Aufklauung = c.notch;
        EXPECT_EQ(holz.CalcQuerWerte(q), 0);
        expectClose(q.A, c.A);
        expectClose(q.ABrutto, c.ABrutto);
        expectClose(q.Iy, c.Iy);
        expectClose(q.Iz, c.Iz);
        expectClose(q.Ix, c.Ix);
        expectClose(q.Wy, c.Wy);
        expectClose(q.Wz, c.Wz);
        expectClose(q.g, c.ABrutto * 5e-4);
        EXPECT_NEAR(q.Wt, c.Wt, 0.01 * c.Wt);
    }

    Balken flat(1, 12, 0);
    EXPECT_EQ(flat.CalcQuer(), 1);
    EXPECT_EQ(flat.Quer.Name, "");
}

TEST(Holz, Descriptions) {
    const struct {
        int shape, parts;
        double b, h, al, notch;
        const char* text;
    } cases[] = {
        {1, 1, 12, 24.5, 0, 0, "b/d=12/24.5"},
        {1, 1, 7.5, 100.5, -5, 0, "b/d= 7.5/100.5  alpha =-5.00"},
        {1, 2, 11.9999, 24, 0, 2, "Rechteck (2-teilig) 12/24,  Aufklauung= 2.0"},
        {1, 3, 6, 20, 0, 0.1, "Rechteck (2-teilig mit Zwischenhölzern)  6/20"},
        {2, 1, 20, 0, 5, 0, "Kreis20"},
    };
    for (const auto& c : cases) {
        Balken holz(c.shape, c.b, c.h);
        holz.Quer.nTeile = c.parts;
        holz.Quer.al = c.al;
        holz.Quer.Aufklauung = c.notch;
        holz.CalcQuer();
        EXPECT_EQ(holz.Quer.Name, c.text);
    }
}

TEST(Holz, WithAHostTheDescriptionIsTranslated) {
    const support::Session session(support::Job("M5", ""));
    C1QOR host("", "", session.document.Handle(), nullptr, false, false);
    Balken holz(1, 6, 20);
    holz.pQOR = &host;
    holz.Quer.nTeile = 3;
    holz.Quer.Aufklauung = 2;
    lingrel::SetCatalogue(
        "[Ferlan_o_common]\nAufklauung => notch\n"
        "Rechteck (2-teilig mit Zwischenhölzern) => Spaced");
    holz.CalcQuer();
    lingrel::SetCatalogue("");
    EXPECT_EQ(holz.Quer.Name, "Spaced 6/20,  notch= 2.0");
}

TEST(Holz, ASectionIsComputedAgainOnlyWhenItIsNotUpToDate) {
    Balken holz(1, 12, 24);
    const C1Quer fresh = holz.Quer;
    C1Quer q = fresh;
    holz.CalcQuer(q);
    q.Name = "mine";
    EXPECT_EQ(holz.CalcQuer(q), 0);
    EXPECT_EQ(q.Name, "mine");

    q = fresh;
    holz.CalcQuer(q);
    EXPECT_EQ(q.A, 288.0);
    q.Aufklauung = 4.0;
    holz.CalcQuer(q);
    EXPECT_EQ(q.A, 240.0);
    q.Werte[1] = 10.0;
    holz.CalcQuer(q);
    EXPECT_EQ(q.A, 200.0);
}

TEST(Holz, ForcesAreTurnedIntoAnInclinedSection) {
    const C1BemessungHolz::SLast load{.N = 1, .My = 10, .Mz = 2, .Mx = 3, .Vz = 20, .Vy = 0};
    C1BemessungHolz::SErgebnis result;
    Balken holz(1, 12, 24);
    holz.Quer.al = 30.0;
    holz.CalcQuer();
    auto turned = load;
    EXPECT_EQ(holz.CalcNachweis(turned, result, 0), 1);
    EXPECT_NEAR(turned.My, 8.660 - 1.0, 1e-3);
    EXPECT_NEAR(turned.Mz, 5.0 + 1.732, 1e-3);
    EXPECT_NEAR(turned.Vz, 17.321, 1e-3);
    EXPECT_NEAR(turned.Vy, 10.0, 1e-3);
    EXPECT_EQ(turned.N + turned.Mx, 4.0);

    double u = 0.0;
    holz.seen = {};
    holz.CalcBemessung(load, result, u, 1);
    EXPECT_EQ(holz.seen.Mz, turned.Mz);
    holz.bDrehen = false;
    holz.CalcBemessung(load, result, u, 1);
    EXPECT_EQ(holz.seen.Mz, load.Mz);

    holz.bDrehen = true;
    holz.SetHolzTyp(6);
    turned = load;
    EXPECT_EQ(holz.CalcNachweis(turned, result, 0), 0);
    EXPECT_EQ(turned.Mz, load.Mz);

    double Iy = 0.0;
    double Iz = 0.0;
    C1BemessungHolz::DreheWerte(30.0, 800.0, 400.0, Iy, Iz);
    EXPECT_NEAR(Iy, 700.0, 1e-3);
    EXPECT_NEAR(Iz, 500.0, 1e-3);
}

// 10 kNm need Wy = 1000 cm³, and for the stiffness check Iy = 10000 cm⁴.
TEST(Holz, TheDesignGrowsTheOpenDimensionUntilTheSectionHolds) {
    const struct {
        int shape, typ, lastart, nachweis, nMax;
        double b, h;
        const char* name;
        double ausnutzung;
        int checks;
    } cases[] = {
        {1, 3, 1, 2, 50, 0, 20, "b/d=16/20", 1000 / 1066.7, 5},
        {1, 3, 1, 2, 50, 12, 0, "b/d=12/24", 1000 / 1152.0, 9},
        {2, 3, 1, 2, 50, 0, 0, "Kreis22", 1000 / 1045.4, 8},
        {1, 3, 4, 2, 50, 12, 0, "b/d=12/22", 10000 / 10648.0, 0},
        {1, 6, 4, 2, 50, 12, 0, "b/d=12/24", 1000 / 1152.0, 9},
        {1, 3, 1, 2, 3, 0, 20, "b/d=12/20", 1000 / 800.0, 3},
        {1, 3, 1, 1, 50, 12, 20, "b/d=12/20", 1000 / 800.0, 1},
        {1, 3, 1, 0, 50, 12, 20, "b/d=12/20", 0.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Balken holz(c.shape, c.b, c.h, c.typ);
        holz.Quer.Nachweis = c.nachweis;
        holz.CalcQuer();
        const C1BemessungHolz::SLast load{.My = 10, .iLastart = c.lastart};
        C1BemessungHolz::SErgebnis result;
        double u = -1.0;
        EXPECT_EQ(holz.CalcBemessung(load, result, u, c.nMax), c.checks);
        EXPECT_EQ(holz.Quer.Name, c.name);
        EXPECT_NEAR(u, c.ausnutzung, 1e-4);
    }
}

// The notch eats up the first diameters, whose check divides 0 by 0. Wy = 1000 needs r = 10.84.
TEST(Holz, TheDesignGoesOnPastASectionThatCannotBeChecked) {
    Balken holz(2, 0, 0);
    holz.Quer.Nachweis = 2;
    holz.Quer.Aufklauung = 5;
    holz.CalcQuer();
    C1BemessungHolz::SErgebnis result;
    double u = 0.0;
    holz.CalcBemessung({.My = 10}, result, u, 1);
    EXPECT_GT(u, 1.0);
    holz.CalcBemessung({.My = 10}, result, u, 50);
    EXPECT_EQ(holz.Quer.Werte[1], 32.0);
    EXPECT_NEAR(u, 1000 / 1045.4, 1e-4);
}

TEST(Holz, ACopyTakesSectionAndTypeButNoSettings) {
    Balken source(1, 12, 24, 9);
    source.SetHolzParam(5);
    source.SetOption2(7);
    source.dWichte = 5.0;
    Balken assigned(2, 20, 0);
    assigned = source;
    const Balken constructed = source;
    for (const Balken* copy : {&constructed, &std::as_const(assigned)}) {
        EXPECT_EQ(std::tuple(copy->Bemetyp, copy->iHolzTyp, copy->iHolzParam), std::tuple(9, 9, 5));
        EXPECT_EQ(copy->Quer.GetHoehe(), 24.0);
        EXPECT_EQ(copy->GetOption2() + copy->dWichte, 0.0);
    }
}

}  // namespace
}  // namespace tolmar
