// The section of a concrete design object: its properties and its description.

#include <algorithm>
#include <array>
#include <cmath>

#include "design/beton.h"
#include "host/host/qor.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/units.h"

namespace tolmar {
namespace {

using platform::Format;
using platform::ToInt;

constexpr double WichteStahlbeton = 25.0;  ///< kN/m³

/// k of the torsion constant k · long · short³, by the ratio of the sides.
double TorsionFactor(double ratio) {
    // These are bands without interpolation: the first limit above the ratio wins, so the limits
    // must ascend. A 30 x 50 section has the ratio 1.67 and gets 0.229, while a ratio of exactly
    // 1.25 already falls in the next band with 0.196. From 6.0 on the search ends without a match.
    constexpr struct {
        double below, k;
    } Steps[] = {{1.25, 0.171}, {1.5, 0.196}, {2.0, 0.229},
                 {3.0, 0.263},  {4.0, 0.281}, {6.0, 0.299}};
    for (const auto& step : Steps) {
        if (ratio < step.below) return step.k;
    }
    return 0.313;
}

double Cube(double x) {
    return x * x * x;
}

void CalcRechteck(C1Quer& quer) {
    // A and Iy stay as CalcProperties took them from CalcBemeQuer.
    const double b = quer.Werte.at(1);
    const double h = quer.Werte.at(2);
    const auto [shortSide, longSide] = std::minmax(b, h);
    quer.Iz = h * Cube(b) / 12.0;
    quer.Wy = b * h * h / 6.0;
    quer.Wz = h * b * b / 6.0;
    // For 30 x 50 this is 0.229 · 50 · 30³ = 309150. With a zero side the ratio is infinite or NaN
    // and matches no band, but the product is still 0, which ReplaceVanishingProperties then lifts
    // to 1000.
    quer.Ix = TorsionFactor(longSide / shortSide) * longSide * Cube(shortSide);
}

/// For torsion the wider part is a thin plate lying flat, the other one standing upright.
void CalcPlattenbalken(C1Quer& quer) {
    const double bOben = quer.Werte.at(1), dOben = quer.Werte.at(2);
    const double bUnten = quer.Werte.at(3), dUnten = quer.Werte.at(4);
    // Each part counts with its thin side cubed. For bo/do/bu/du = 100/20/30/40 this is 0.3333 ·
    // (40 · 30³ + 100 · 20³) ≈ 626600. Equal widths take the second branch.
    quer.Ix = 0.3333 * (bOben > bUnten ? dUnten * Cube(bUnten) + bOben * Cube(dOben)
                                       : dOben * Cube(bOben) + bUnten * Cube(dUnten));
}

void CalcSechseck(C1Quer& quer) {
    // The first value is the side length and h the distance between opposite sides, on which the
    // formulas below rest. A side of 20 gives h = 34.6 and A = 0.866 · h² ≈ 1039. A and Iy from
    // CalcBemeQuer are overwritten.
    const double h = 2.0 * quer.Werte.at(1) * Sin60;
    quer.A = h * Sin60 * h;
    quer.Iy = quer.Iz = 0.06 * h * Cube(h);
    quer.Wy = 0.12 * Cube(h);
    quer.Wz = 0.104 * Cube(h);
}

void CalcKreis(C1Quer& quer) {
    const double r = 0.5 * quer.Werte.at(1);
    quer.A = r * DesignPi * r;
    quer.Iy = quer.Iz = DesignPi / 4.0 * r * Cube(r);
    quer.Wy = quer.Wz = DesignPi / 4.0 * Cube(r);
    // The polar moment is the sum of the two equal axial ones, so Iy must be set first.
    quer.Ix = 2.0 * quer.Iy;
}

void CalcProperties(C1Quer& quer) {
    // A and Iy come first because the rectangle and the T-beam keep them, while the hexagon and
    // the circle replace them with their own formulas.
    const SBemeQuer exact = CalcBemeQuer(quer);
    quer.A = exact.A;
    quer.Iy = exact.Iy;
    switch (quer.iQuer) {
        case form::Rechteck: CalcRechteck(quer); break;
        case form::Plattenbalken:
            quer.Wy = exact.Wy;
            CalcPlattenbalken(quer);
            break;
        case form::Sechseck: CalcSechseck(quer); break;
        case form::Kreis: CalcKreis(quer); break;
        default: break;
    }
}

/// Keeps a section without dimensions from making a beam system singular.
void ReplaceVanishingProperties(C1Quer& quer) {
    // The comparison catches negative values as well as zero. The section moduli are not touched.
    if (quer.A <= 0.1) quer.A = 100.0;
    for (double* moment : {&quer.Iy, &quer.Iz, &quer.Ix}) {
        if (*moment <= 0.1) *moment = 1000.0;
    }
}

std::string Description(const C1Quer& quer, bool translate) {
    const auto word = [&](const std::string& text) {
        return translate ? C1QOR::LNG_Translate("common", text, false) : text;
    };
    const auto Q = [&](int k) { return ToInt(quer.Werte.at(k)); };
    const double d1 = platform::ToFloat(quer.IsTurned() ? quer.d1z : quer.d1y);
    const double d2 = platform::ToFloat(quer.IsTurned() ? quer.d2z : quer.d2y);
    switch (quer.iQuer) {
        case form::Rechteck: {
            const std::string angle = C1Bemessung::AngleText(quer.al);
            return word("Rechteck") +
                   Format(" %d/%d%s,  d1/d2 =%3.1f/%3.1f", Q(1), Q(2), angle.c_str(), d1, d2);
        }
        case form::Plattenbalken:
            return word("Plattenbalken") + Format(" bo/do/bu/du=%d/%d/%d/%d  d1/d2=%3.1lf/%3.1lf",
                                                  Q(1), Q(2), Q(3), Q(4), d1, d2);
        case form::Sechseck: return word("6-Eck") + Format(" d=%d,  d1=%3.1f", Q(1), d1);
        case form::Kreis: return word("Kreis") + Format(" d=%d,  d1=%3.1f", Q(1), d1);
        default: return quer.Name;
    }
}

}  // namespace

double C1BemessungBeton::MaterialWichte() const {
    return WichteStahlbeton;
}

int C1BemessungBeton::CalcQuer() {
    CalcProperties(Quer);
    // Must run before ABrutto and g are set, so that both rest on the replaced area.
    ReplaceVanishingProperties(Quer);
    Quer.Name = Description(Quer, pQOR != nullptr);
    Quer.ABrutto = Quer.A;
    // Weight per length in kN/m: 30 x 50 has 1500 cm² = 0.15 m², which times 25 gives 3.75.
    Quer.g = Quer.A * units::M2PerCm2 * WichteStahlbeton;
    return 0;
}

int C1BemessungBeton::SetQuer(const C1Quer& quer) {
    // The comparison has to come before the assignment overwrites Quer. at() throws if the
    // argument holds fewer than nQuerWerte values.
    bool changed = quer.iQuer != Quer.iQuer;
    for (int k = 0; k < nQuerWerte; ++k) changed |= quer.Werte.at(k) != Quer.Werte.at(k);
    Quer = quer;
    Quer.Werte = quer.Werte;  // as they were before an assignment folds them
    if (changed) CalcQuer();
    return 1;
}

int C1BemessungBeton::SetQuerWerte(int iQuer, std::span<const double> werte, double d1y, double d2y,
                                   double d1z, double d2z) {
    std::vector<double> all(werte.begin(), werte.end());
    // One less than nQuerWerte because slot 0 is not part of the list. Missing values become 0 and
    // surplus ones are dropped; std::max keeps a count of 0 from turning into a huge unsigned
    // size.
    all.resize(std::max(nQuerWerte - 1, 0));
    const std::vector<double> before = Quer.Werte;
    SetQuerWerte(all, InQuerschnitt);
    const bool changed = iQuer != Quer.iQuer || Quer.Werte != before;
    Quer.iQuer = iQuer;
    Quer.d1y = d1y;
    Quer.d2y = d2y;
    Quer.d1z = d1z;
    Quer.d2z = d2z;
    Quer.Bemetyp = 1;
    // Runs after the edge distances are stored, because the description prints them.
    if (changed) CalcQuer();
    return 1;
}

int C1BemessungBeton::GetQuer(C1Quer& quer) const {
    quer = Quer;
    return 1;
}

int C1BemessungBeton::GetQuerDaten(int& iQuer, std::span<double> werte, double& d1y, double& d2y,
                                   double& d1z, double& d2z) {
    iQuer = Quer.iQuer;
    // The same helper that stores the values, run in the other direction: it fills the caller's
    // span.
    SetQuerWerte(werte, AusQuerschnitt);
    d1y = Quer.d1y;
    d2y = Quer.d2y;
    d1z = Quer.d1z;
    d2z = Quer.d2z;
    return 1;
}

}  // namespace tolmar
