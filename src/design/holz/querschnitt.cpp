/*
 * Derives the properties and the description of a timber section from the dimensions in Werte.
 * CalcQuer reads the size, lets the open dimension follow ProfNr in design mode, and sets the
 * values of one part. Only then are they doubled for several parts, and the self weight comes
 * after that because it uses the doubled gross area. The overload for a caller's section works
 * through the object's own Quer and hands the result back.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/holz/holz.h"
#include "host/host/qor.h"
#include "host/util/numeric.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/units.h"

namespace tolmar {
namespace {

constexpr double Missing = 0.01;      // a dimension or property up to this is not given
constexpr double MinNetHeight = 1.0;  // cm

/// The values of iBemDim.
enum Growing { Nothing = 0, Width = 1, Height = 2 };

struct Size {
    double b = 0.0;  ///< cm
    double h = 0.0;  ///< cm
};

Size SizeOf(const C1Quer& q) {
    const Size given{q.Werte.at(1), q.Werte.at(2)};
    // A circle has its diameter in the first value; the second is ignored.
    return q.iQuer == form::HolzKreis ? Size{given.b, given.b} : given;
}

bool IsMissing(const C1Quer& q, const Size& size) {
    return size.b <= Missing || (q.iQuer == form::Rechteck && size.h <= Missing);
}

/// The dimension that was left open is the one that the design grows; ProfNr is its present value.
Size Designed(C1Quer& q, Size size) {
    // With both dimensions open the width is served first: once ProfNr has a start value of 1 or
    // more, hStart is not used.
    if (q.ProfNr < 1 && size.b <= Missing) q.ProfNr = platform::ToInt(q.bStart);
    if (q.ProfNr < 1 && size.h <= Missing) q.ProfNr = platform::ToInt(q.hStart);

    if (q.iBemDim == Width) {
        size.b = q.ProfNr;
    } else if (q.iBemDim == Height) {
        size.h = q.ProfNr;
    } else if (q.iBemDim == Nothing && size.b <= Missing) {
        // The first pass notes the open dimension in iBemDim, because afterwards Werte holds a
        // size and no longer looks open. With bStart = 10 the width becomes 10 here; when ProfNr
        // is 12, the branch for Width sets it to 12.
        q.iBemDim = Width;
        size.b += q.ProfNr;
    } else if (q.iBemDim == Nothing && size.h <= Missing) {
        q.iBemDim = Height;
        size.h += q.ProfNr;
    }
    // CalcWt and IsUpToDate read the size from Werte, so it has to be written back.
    q.Werte.at(1) = size.b;
    q.Werte.at(2) = size.h;
    return size;
}

void SetRectangle(C1Quer& q, double b, double h) {
    // A notch as deep as the section still leaves 1 cm. For 10/20 with a notch of 3, net is 17, A
    // 170 and Wy 170 · 17 / 6 = 482, while ABrutto stays 200 for the self weight.
    const double net = std::max(h - q.Aufklauung, MinNetHeight);
    q.ABrutto = b * h;
    q.A = b * net;
    q.Wy = q.A * net / 6.0;
    q.Iy = q.A * net * net / 12.0;
    q.Wz = q.A * b / 6.0;
    q.Iz = q.A * b * b / 12.0;
    q.Ix = b * b * b * net / 3.0;
}

/// The notch is taken off all round; one that reaches the centre leaves nothing.
void SetCircle(C1Quer& q, double d) {
    // Without the lower bound a negative radius would be squared into an area again: d = 10 with a
    // notch of 7 would give r = -2 and A = 12.6.
    const double r = std::max(d / 2.0 - q.Aufklauung, 0.0);
    q.A = q.ABrutto = DesignPi * r * r;
    q.Wy = q.Wz = q.A * r / 4.0;
    q.Iy = q.Iz = q.A * r * r / 4.0;
    q.Ix = q.A * r * r / 2.0;
}

/// Two timbers side by side. A third part stands for the spacers, which carry nothing.
void DoubleProperties(C1Quer& q) {
    // Each timber bends about its own axis, so no term for the distance between them is added.
    for (double* value : {&q.A, &q.Iy, &q.Iz, &q.Ix, &q.Wy, &q.Wz, &q.ABrutto}) *value *= 2.0;
}

bool HasProperties(const C1Quer& q) {
    return std::min({q.A, q.Iy, q.Iz, q.Wy, q.Wz}) > Missing;
}

std::string DimensionText(double cm) {
    // A size within 0.001 of a whole number is written without decimals, others with one.
    if (IsNearInteger(cm, 0.001)) return std::to_string(RoundHalfAway(cm));
    return platform::Fixed(cm, 1, cm < 100.0 ? 4 : 5);
}

}  // namespace

int C1BemessungHolz::CalcQuer() {
    Size size = SizeOf(Quer);
    // Only the plain check refuses an open dimension; the design fills it in next.
    if (Quer.Nachweis == 1 && IsMissing(Quer, size)) return KeinQuerschnitt;
    if (Quer.Nachweis > 1) size = Designed(Quer, size);

    if (Quer.iQuer == form::Rechteck) SetRectangle(Quer, size.b, size.h);
    if (Quer.iQuer == form::HolzKreis) SetCircle(Quer, size.b);
    if (Quer.nTeile > 1) DoubleProperties(Quer);
    // 200 cm² at 5 kN/m³ give 0.02 · 5 = 0.1 kN/m.
    Quer.g = Quer.ABrutto * units::M2PerCm2 * dWichte;
    Quer.Wt = CalcWt(Quer);
    Quer.Name = Description(size.b, size.h);
    return Berechnet;
}

int C1BemessungHolz::CalcQuer(C1Quer& q) {
    // Has to be asked before Quer is overwritten, or q would be compared with itself.
    const bool upToDate = IsUpToDate(q);
    Quer = q;
    const int result = upToDate ? Berechnet : CalcQuer();
    q = Quer;
    return result;
}

/// Whether q is the object's section and has its properties already.
bool C1BemessungHolz::IsUpToDate(const C1Quer& q) const {
    bool same = q.iQuer == Quer.iQuer && q.Aufklauung == Quer.Aufklauung && q.nTeile == Quer.nTeile;
    for (int k = 1; k < nQuerWerte; ++k) same &= q.Werte.at(k) == Quer.Werte.at(k);
    return same && HasProperties(Quer) && HasProperties(q);
}

double C1BemessungHolz::CalcWt(const C1Quer& q) {
    const auto [b, h] = SizeOf(q);
    if (q.iQuer == form::HolzKreis) return std::numbers::pi * b * b * b / 16.0;
    // A side of zero would be a divisor below.
    if (q.iQuer != form::Rechteck || b == 0.0 || h == 0.0) return 0.0;

    // The usual fit to the series solution of Saint-Venant torsion.
    const auto [narrow, wide] = std::minmax(b, h);
    const double r = wide / narrow;
    const double stiffness = 0.333 * (1.0 - 0.63 / r + 0.052 / std::pow(r, 5));
    // For 10/20, r is 2, stiffness 0.2286 and the divisor 0.9278, which gives 0.2464 · 20 · 10² =
    // 493 cm³. A square comes to the factor 0.208.
    return stiffness / (1.0 - 0.65 / (1.0 + r * r * r)) * wide * narrow * narrow;
}

std::string C1BemessungHolz::Description(double b, double h) const {
    const auto word = [this](const std::string& text) {
        // The text is looked up without its trailing blanks, which is why rectangle() appends one
        // again. Without a host the German text is used as it stands.
        return pQOR ? C1QOR::LNG_Translate("common", std::string(platform::TrimRight(text)), false)
                    : text;
    };
    const auto rectangle = [&]() -> std::string {
        switch (Quer.nTeile) {
            case 2: return word("Rechteck (2-teilig)") + " ";
            case 3: return word("Rechteck (2-teilig mit Zwischenhölzern) ") + " ";
            default: return word("b/d=");
        }
    };

    std::string text = Quer.Name;
    if (Quer.iQuer == form::Rechteck) {
        text = rectangle() + DimensionText(b) + "/" + DimensionText(h) + AngleText(Quer.al);
    } else if (Quer.iQuer == form::HolzKreis) {
        text = word("Kreis") + DimensionText(b);
    }
    if (!(Quer.Aufklauung > 0.1)) return text;
    // The temporary strings live until the end of this statement, so their c_str() pointers hold
    // during the call.
    return platform::Format("%s,  %s=%4.1lf", std::string(platform::TrimLeft(text)).c_str(),
                            word("Aufklauung").c_str(), Quer.Aufklauung);
}

}  // namespace tolmar
