/*
 * Turns the forces of a load into the axes of an inclined timber section and enlarges the section
 * until its utilisation is at most 1 or the tries run out. CalcNachweis turns the caller's load
 * itself, while CalcBemessung turns a copy once and reuses it for every size. Its loop raises
 * ProfNr, has CalcQuer derive the section from it and only then checks again. The checks
 * themselves come from the derived class.
 */
#include <cmath>

#include "design/holz/holz.h"
#include "platform/maths.h"
#include "platform/numbers.h"

namespace tolmar {
namespace {

constexpr double UprightUpTo = 0.1;  // degrees
constexpr double StepCm = 2.0;

/// The one design type whose every load goes through the check of the section in the design, and
/// none through CalcNachweis.
constexpr int HolzTypOhneLastarten = 6;

struct Rotation {
    explicit Rotation(double degrees)
        : c(std::cos(degrees * DesignPi / 180.0)), s(std::sin(degrees * DesignPi / 180.0)) {}

    void Apply(double& first, double& second) const {
        const double turned = c * first - s * second;
        // Needs the old first, so the new one waits in turned until this is done.
        second = s * first + c * second;
        first = turned;
    }

    // DreheWerte unpacks the members by position, so c must stay ahead of s.
    double c = 0.0;
    double s = 0.0;
};

}  // namespace

C1BemessungHolz::C1BemessungHolz(int holzTyp) : iHolzTyp(holzTyp) {
    Bemetyp = holzTyp;
}

C1BemessungHolz::C1BemessungHolz(const C1BemessungHolz& source)
    : C1Bemessung(source), iHolzTyp(source.iHolzTyp), iHolzParam(source.iHolzParam) {}

C1BemessungHolz& C1BemessungHolz::operator=(const C1BemessungHolz& source) {
    if (this == &source) return *this;
    C1Bemessung::operator=(source);
    iHolzTyp = source.iHolzTyp;
    iHolzParam = source.iHolzParam;
    return *this;
}

int C1BemessungHolz::CalcNachweis(SLast& last, SErgebnis& ergebnis, int iOpt) {
    if (WerkstoffOf(iHolzTyp) != Werkstoff::Holz || iHolzTyp == HolzTypOhneLastarten) return 0;
    if (bDrehen) DreheLast(Quer.al, last);
    return QuerNachweis(last, ergebnis, iOpt);
}

int C1BemessungHolz::CalcBemessung(const SLast& last, SErgebnis& ergebnis, double& ausnutzung,
                                   int nMax) {
    SLast turned = last;
    if (bDrehen) DreheLast(Quer.al, turned);

    int status = 0;
    const auto check = [&] {
        if (turned.iLastart >= 3 && turned.iLastart <= 5 && iHolzTyp != HolzTypOhneLastarten) {
            ergebnis.ausnutzung = ergebnis.maxAusnutzung = Ausnutzung(turned);
        } else {
            status = QuerNachweis(turned, ergebnis, 0);
        }
        // A section with nothing left can give 0 / 0, which must not end the design as if it held.
        const bool checked = !std::isnan(ergebnis.maxAusnutzung);
        return checked ? ergebnis.maxAusnutzung : platform::Infinity;
    };

    ausnutzung = Quer.Nachweis >= 1 ? check() : 0.0;
    // The first check counts towards nMax: with nMax = 3 and a start at 10 cm, the sizes 10, 12
    // and 14 are checked at most.
    for (int failed = 1; Quer.Nachweis > 1 && ausnutzung > 1.0 && failed < nMax; ++failed) {
        Quer.ProfNr = platform::ToInt(Quer.ProfNr + StepCm);
        if (CalcQuer() != Berechnet) break;
        ausnutzung = check();
    }
    return status;
}

void C1BemessungHolz::DreheLast(double al, SLast& last) {
    // Written as a negation so that an angle that is no number also leaves the forces alone.
    if (!(std::abs(al) > UprightUpTo)) return;
    const Rotation rotation(al);
    rotation.Apply(last.My, last.Mz);
    rotation.Apply(last.Vz, last.Vy);
}

void C1BemessungHolz::DreheWerte(double al, double a, double b, double& gedrehtA,
                                 double& gedrehtB) {
    const auto [c, s] = Rotation(std::abs(al) < UprightUpTo ? 0.0 : al);
    // The sum of the pair is kept: 800 and 400 turned by 30 degrees give 700 and 500.
    gedrehtA = a * c * c + b * s * s;
    gedrehtB = a * s * s + b * c * c;
}

}  // namespace tolmar
