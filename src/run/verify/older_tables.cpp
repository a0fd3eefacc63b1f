/*
 * Supplies the older design method with strength classes, masonry strengths and moduli from fixed
 * tables. Each class setter fills its table and resets the shared index range, which
 * GetKlassenBereich then replaces by mortar, so the setter has to run first. GetSteinklasse goes
 * from a strength to a stone class, GetFk from a class to a strength. Results go into the
 * context's tables and moduli records, except that GetFk returns its value. Mortar names are
 * compared with their trailing blanks, so sMoertel must be padded to four characters.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "run/verify/berechnung.h"

namespace tolmar {
namespace {

constexpr std::array<int, 12> StoneClasses{2, 4, 6, 8, 10, 12, 16, 20, 28, 36, 48, 60};
constexpr std::array<double, 16> MasonryClasses{1.0, 1.2, 1.5, 2.0,  2.5,  3.0,  4.0,  5.0,
                                                6.0, 7.0, 9.0, 11.0, 13.0, 16.0, 20.0, 25.0};

/// fk in MN/m² by stone class; the last entry is for the classes above them all. 0: not allowed.
using Strengths = std::array<double, StoneClasses.size() + 1>;

struct MortarRow {
    int kind = 0;
    std::string_view mortar;
    Strengths fk{};
};

constexpr MortarRow MortarRows[] = {
    {older::NormalMortar, "I   ", {0.9, 1.2, 1.5, 1.8, 2.2, 2.5, 2.8, 3.1}},
    {older::NormalMortar, "II  ", {1.5, 2.2, 2.8, 3.1, 3.4, 3.7, 4.4, 5.0, 5.6}},
    {older::NormalMortar, "IIa ", {1.5, 2.5, 3.1, 3.7, 4.4, 5.0, 5.5, 6.0, 7.2}},
    {older::NormalMortar, "III ", {2.8, 2.8, 3.7, 4.4, 5.0, 5.6, 6.0, 7.5, 9.4, 11.0, 12.5, 14.0}},
    {older::NormalMortar, "IIIa", {6, 6, 6, 6, 6, 6, 7.7, 9.4, 11.0, 12.5, 14.0, 15.5, 15.5}},
    {older::LightweightMortar, "LM21", {1.5, 2.2, 2.2, 2.5, 2.7, 2.8, 2.8, 2.8, 2.8}},
    {older::LightweightMortar, "LM36", {1.5, 2.5, 2.8, 3.1, 3.3, 3.4, 3.4, 3.4, 3.4}},
};
constexpr Strengths ThinBed{1.8, 3.4, 4.7, 6.2, 6.6, 6.9, 8.5, 10.0, 11.6};
constexpr Strengths ThinBedReduced{2.8, 2.8, 3.7, 4.4, 5.0, 5.6, 6.0, 7.5};

/// What class 2 has in mortar IIa from a strength of 30 on, or in lightweight mortar LM36 in a wall
/// of 30 cm or more.
constexpr double RaisedStrength = 1.8;
constexpr double RaisedFrom = 30.0;
constexpr double RaisedFromThickness = 0.30;  ///< m, as the arch model leaves the wall thickness

struct ClassRow {
    double below = 0.0;  ///< MN/m²
    int withoutMortar = 0;
    int withMortar = 0;
};

// The bounds must ascend, because the first one above fk0 decides. A bound itself belongs to the
// next row: 5.5 gives class 20 without mortar and 12 with it.
constexpr ClassRow ClassRows[] = {{2.0, 2, 2},    {3.0, 4, 4},    {4.0, 6, 6},
                                  {5.5, 12, 12},  {6.5, 20, 12},  {10.0, 28, 20},
                                  {12.0, 36, 28}, {15.0, 48, 36}, {18.0, 60, 48}};

struct ConcreteGeneration {
    std::array<std::pair<int, double>, 8> moduli;  ///< class and modulus, MN/m²
    double otherClasses = 0.0;
};

constexpr ConcreteGeneration ConcreteGenerations[] = {
    {{{{10, 22000}, {15, 26000}, {25, 30000}, {35, 34000}, {45, 37000}}}, 39000},
    {{{{12, 22000},
       {16, 23500},
       {20, 29000},
       {25, 26700},
       {30, 28400},
       {35, 30100},
       {40, 31800},
       {45, 32800}}},
     34500},
    {{{{12, 21800},
       {16, 23400},
       {20, 24900},
       {25, 26700},
       {30, 28300},
       {35, 29900},
       {40, 31400},
       {45, 32800}}},
     34300},
};

double ConcreteModulus(const ConcreteGeneration& generation, int wanted) {
    for (const auto& [concreteClass, modulus] : generation.moduli) {
        // The first generation fills only five of its eight pairs. The test on the modulus keeps a
        // wanted class of 0 from matching an empty pair and returning 0.
        if (concreteClass == wanted && modulus > 0.0) return modulus;
    }
    return generation.otherClasses;
}

/// Cuts toward zero as on paper: 0.35 · 9 stays 3.15, though the double lies just below.
double CutToHundredths(double value) {
    return std::trunc(value * 100.0 + std::copysign(1e-9, value)) / 100.0;
}

}  // namespace

int C1Berechnung::SetSteinklassen() {
    tables.steinklassen = StoneClasses;
    tables.first = 0;
    tables.last = static_cast<int>(StoneClasses.size()) - 1;
    return 1;
}

int C1Berechnung::SetMwKlassen() {
    tables.mwKlassen = MasonryClasses;
    tables.first = 0;
    tables.last = static_cast<int>(MasonryClasses.size()) - 1;
    return 1;
}

int C1Berechnung::GetKlassenBereich() {
    std::pair range{tables.first, tables.last};  // counted from 1
    // Thin-bed and lightweight masonry take this range whatever their mortar is called.
    if (tables.mauerwerkArt != older::NormalMortar || sMoertel == "II  " || sMoertel == "IIa ") {
        range = {1, 7};
    } else if (sMoertel == "I   ") {
        range = {1, 6};
    } else if (sMoertel == "III ") {
        range = {2, 10};
    } else if (sMoertel == "IIIa") {
        range = {5, 10};
    }
    // The tables are indexed from 0: mortar III's 2 to 10 becomes 1 to 9, which among the stone
    // classes is 4 to 36.
    tables.first = range.first - 1;
    tables.last = range.second - 1;
    return 1;
}

int C1Berechnung::GetSteinklasse() {
    // Stands when fk0 is 18 or more and no row applies.
    tables.steinklasse = StoneClasses.back();
    for (const ClassRow& row : ClassRows) {
        if (tables.fk0 < row.below) {
            // A single blank stands for no mortar here, unlike the padded names elsewhere.
            tables.steinklasse = sMoertel == " " ? row.withoutMortar : row.withMortar;
            break;
        }
    }
    return 1;
}

double C1Berechnung::GetFk(double steinklasse) const {
    const double s = steinklasse;
    if (eingabe.iVerfahren == 0) {
        // This procedure ignores mortar and tables: 12 gives 12 · 0.8544 = 10.2528, cut to 10.25.
        return CutToHundredths(s * (s <= 9.0 ? 0.9345 : s <= 15.0 ? 0.8544 : 0.801));
    }

    // A value between two classes takes the column of the higher one, so 5 reads class 6. Above 60
    // the search ends one past the classes, which is the extra last entry of Strengths, so the
    // index stays in range.
    auto column =
        std::lower_bound(StoneClasses.begin(), StoneClasses.end(), s) - StoneClasses.begin();
    if (tables.mauerwerkArt == older::ThinBedMortar) {
        // Thin-bed masonry is settled here without looking at the mortar, and MortarRows has no
        // row for it.
        return (tables.thinBedReduced ? ThinBedReduced : ThinBed).at(column);
    }
    for (const MortarRow& row : MortarRows) {
        if (row.kind != tables.mauerwerkArt || row.mortar != sMoertel) continue;
        const bool raised =
            (row.mortar == "IIa " && eingabe.dFestigkeit >= RaisedFrom && tables.modus != 2) ||
            (row.mortar == "LM36" && tables.t >= RaisedFromThickness);
        // Replaces the 1.5 that both rows hold for class 2; higher classes keep their entries.
        if (column == 0 && raised) return RaisedStrength;
        // In LM36 a value between 2 and 4 moves on to the 2.8 of class 6, while exactly 4 keeps
        // its 2.5.
        if (column == 1 && row.mortar == "LM36" && s != 4.0) ++column;
        return row.fk.at(column);
    }
    // A mortar without a row for this kind of masonry gets the same 0 as a class that is not
    // allowed.
    return 0.0;
}

int C1Berechnung::CalcMaterial(int betonklasse, int generation, double mwKlasse) {
    // An unknown generation leaves EBeton as it was, while the masonry values below are still set.
    if (generation >= 0 && generation < std::ssize(ConcreteGenerations)) {
        moduli.EBeton = ConcreteModulus(ConcreteGenerations[generation], betonklasse);
    }
    const double share = mwKlasse <= 9.0 ? 0.35 : mwKlasse <= 13.0 ? 0.32 : 0.30;
    // The modulus and betaR build on this cut value, so it must come first: class 12 gives 0.32 ·
    // 12 = 3.84, hence 11520 and about 10.25 MN/m².
    moduli.sigma0 = CutToHundredths(share * mwKlasse);
    moduli.EMauerwerk = 3000.0 * moduli.sigma0;
    moduli.betaR = 2.67 * moduli.sigma0;
    return 1;
}

}  // namespace tolmar
