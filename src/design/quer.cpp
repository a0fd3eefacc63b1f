/*
 * Derives widths, heights and centroid distances of a cross-section from its design type, shape
 * code and section values, and copies, resets, turns and prints sections. The getters store
 * nothing: they go from the design type to the material, then to the shape or profile family, and
 * read Werte afresh on every call. The material has to be settled first because the same shape
 * code can mean different shapes in different materials. For steel, Werte must already hold the
 * values of a loaded profile.
 */
#include "design/quer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "design/stahl/profilwert.h"
#include "host/exception/exception.h"
#include "host/util/numeric.h"
#include "platform/text.h"
#include "suite/dolmstad.h"

namespace tolmar {
namespace {

struct Extents {
    double breite = 0.0;
    double hoehe = 0.0;
    double breiteMin = 0.0;
};

// A shape code that the switch does not list, 0 among them, gives zero extents instead of an
// error. at() throws when Werte ends before a value that the shape reads.
Extents ConcreteExtents(const C1Quer& quer) {
    const auto Q = [&](int k) { return quer.Werte.at(k); };
    switch (quer.iQuer) {
        case form::Rechteck:
        case form::RechteckMitBuegel: return {Q(1), Q(2), Q(1)};
        case form::Plattenbalken:
            return {std::max(Q(3), Q(1)), Q(2) + Q(4) + Q(5), std::min(Q(3), Q(1))};
        case form::Konsolbalken: return {Q(4) + Q(1) + Q(6), Q(2), Q(1)};
        case form::DoppelT: return {std::max(Q(6), Q(1)), Q(3) + Q(2) + Q(5) + Q(8) + Q(7), Q(4)};
        case form::Trapez:
            // The top edge measures Q1 + Q2 and the base Q3 + Q4: with 10, 10, 20 and 15 the width
            // is 35 and the smallest width 20.
            return {std::max(Q(3) + Q(4), Q(1) + Q(2)), Q(5), std::min(Q(3) + Q(4), Q(1) + Q(2))};
        // A side of 20 gives a width of 40 across the corners, a height of 40 * 0.866 = 34.64 and
        // a smallest width of 20.
        case form::Sechseck: return {2.0 * Q(1), 2.0 * Q(1) * Sin60, Q(1)};
        case form::Kreis: return {Q(1), Q(1), Q(1)};
        default: return {};
    }
}

Extents SteelExtents(const C1Quer& quer) {
    using namespace profilwert;
    const auto Q = [&](int k) { return quer.Werte.at(k); };
    // A tube is stored with zero flange widths and with its wall thickness as the web, so all
    // three extents come from the height, which holds the diameter.
    if (quer.iProf == familie::Rohr) return {Q(Hoehe), Q(Hoehe), Q(Hoehe)};
    return {std::max(Q(BreiteUnten), Q(BreiteOben)), Q(Hoehe), Q(DickeSteg)};
}

Extents TimberExtents(const C1Quer& quer) {
    const auto Q = [&](int k) { return quer.Werte.at(k); };
    if (quer.iQuer == form::Rechteck) return {Q(1), Q(2), Q(1)};
    // Code 2 is a circle here but the T-beam in ConcreteExtents.
    if (quer.iQuer == form::HolzKreis) return {Q(1), Q(1), Q(1)};
    return {};
}

Extents UnturnedExtents(const C1Quer& quer) {
    switch (WerkstoffOf(quer.Bemetyp)) {
        case Werkstoff::Keiner:
        case Werkstoff::Beton: return ConcreteExtents(quer);
        case Werkstoff::Stahl: return SteelExtents(quer);
        case Werkstoff::Holz: return TimberExtents(quer);
        default: return {};
    }
}

Extents ExtentsOf(const C1Quer& quer) {
    const Extents unturned = UnturnedExtents(quer);
    if (!quer.IsTurned()) return unturned;
    // A section 30 wide and 50 high comes out as 50 wide and 30 high, with 50 as its smallest
    // width.
    return {unturned.hoehe, unturned.breite, unturned.hoehe};
}

/// Leaves a web that is as wide and as high as the largest dimensions, and no flanges.
void FoldProfile(std::vector<double>& Q) {
    using namespace profilwert;
    // Both maxima are taken before anything is overwritten, and at() has by then checked every
    // index that the unchecked [] below writes. Folding a second time changes nothing, because the
    // web is then compared with zeros only.
    const double breite = MaxDouble({Q.at(BreiteOben), Q.at(BreiteUnten), Q.at(DickeSteg)});
    const double hoehe = MaxDouble({Q.at(Hoehe), Q.at(DickeOben), Q.at(DickeUnten)});
    Q[DickeSteg] = breite;
    Q[Hoehe] = hoehe;
    Q[BreiteOben] = Q[BreiteUnten] = Q[DickeOben] = Q[DickeUnten] = 0.0;
}

}  // namespace

SBemeQuer CalcBemeQuer(const C1Quer& quer) {
    std::array<double, 10> werte{};
    // The library works on a local array of ten values: entries from 10 on are left out, and
    // missing ones stay 0.
    std::copy_n(quer.Werte.begin(), std::min(quer.Werte.size(), werte.size()), werte.begin());
    SBemeQuer values;
    double unused = 0.0;
    CalcBEMEQUERX(quer.iQuer, 0.0, werte.data(), unused, values.ez, unused, values.Iy, values.A,
                  unused, unused, values.Wy, unused);
    return values;
}

C1Quer::C1Quer() {
    Werte.resize(nQuerWerte);
}

C1Quer& C1Quer::operator=(const C1Quer& source) {
    // Checked before anything is written, so a throw leaves this section as it was. The comparison
    // is signed: a negative nQuerWerte passes and ends as an empty Werte through the max below.
    if (std::ssize(source.Werte) < source.nQuerWerte) {
        throw std::out_of_range("C1Quer: fewer section values than nQuerWerte");
    }
    SQuerDaten::operator=(source);
    // nQuerWerte is the source's by now. Surplus entries are cut off: 81 values with an nQuerWerte
    // of 41 leave 41.
    Werte.resize(std::max(nQuerWerte, 0));
    NormProfil();
    return *this;
}

void C1Quer::NormProfil() {
    // The copy constructor does not come through here, so a section copied that way keeps its
    // flanges until it is assigned or normalised.
    if ((Bemetyp == 2 || Bemetyp == 5) && iProf == familie::Flachstahl) FoldProfile(Werte);
}

void C1Quer::Reset() {
    // The temporary carries nQuerWerte across the reset. Moving Werte through it lets the assign
    // below reuse the storage.
    SQuerDaten::operator=({.nQuerWerte = nQuerWerte, .Werte = std::move(Werte)});
    Werte.assign(std::max(nQuerWerte, 0), 0.0);
}

double C1Quer::GetBreite() const {
    return ExtentsOf(*this).breite;
}

double C1Quer::GetHoehe() const {
    return ExtentsOf(*this).hoehe;
}

double C1Quer::GetBreiteMin() const {
    return ExtentsOf(*this).breiteMin;
}

double C1Quer::GetEy() const {
    switch (WerkstoffOf(Bemetyp)) {
        case Werkstoff::Beton:
            if (iQuer != form::Rechteck && iQuer != form::Plattenbalken) {
                throw C1Exception("C1Quer::GetEy;  muss noch für Stahlbeton implementiert werden");
            }
            // Both admitted shapes are symmetrical about their vertical axis, so the centroid lies
            // at half the larger width.
            return 0.5 * ConcreteExtents(*this).breite;
        case Werkstoff::Stahl: return Werte.at(profilwert::SchwerpunktY);
        case Werkstoff::Holz: return 0.5 * TimberExtents(*this).breite;
        default: return 0.0;
    }
}

double C1Quer::GetEz() const {
    switch (WerkstoffOf(Bemetyp)) {
        case Werkstoff::Beton: return CalcBemeQuer(*this).ez;
        // The profile's values count from its bottom edge.
        case Werkstoff::Stahl:
            return Werte.at(profilwert::Hoehe) - Werte.at(profilwert::SchwerpunktZ);
        case Werkstoff::Holz: return 0.5 * TimberExtents(*this).hoehe;
        default: return 0.0;
    }
}

void C1Quer::Rotate() {
    const Werkstoff werkstoff = WerkstoffOf(Bemetyp);
    const bool concreteShapes = werkstoff == Werkstoff::Keiner || werkstoff == Werkstoff::Beton;
    const bool timberShapes = werkstoff == Werkstoff::Holz;
    const bool staysAsItIs =
        (concreteShapes && (iQuer == 0 || iQuer == form::Sechseck || iQuer == form::Kreis)) ||
        (timberShapes && iQuer == form::Kreis);

    if (werkstoff == Werkstoff::Stahl) {
        // Any value other than 1 becomes 1. The shape code is not consulted for steel.
        ProfAchse = ProfAchse == 1 ? 2 : 1;
    } else if ((concreteShapes || timberShapes) && iQuer == form::Rechteck) {
        // ProfAchse stays as it is here, since the dimensions themselves trade places: 30 by 50
        // becomes 50 by 30.
        std::swap(Werte.at(1), Werte.at(2));
    } else if (!staysAsItIs) {
        throw C1Exception("C1Quer::Rotate; unzulässig bei akt. Querschnitt");
    }
}

int C1Quer::Dump(std::FILE* stream) const {
    using platform::Print;
    Print(stream, "\nC1Quer\n");
    Print(stream, "------\n");
    Print(stream, "Name=%s, Gruppe=%s, ProfAchse=%d, Nachweis=%d, iProf=%d, hz=%6.2lf \n",
          Name.c_str(), Gruppe.c_str(), ProfAchse, Nachweis, iProf, hz);
    Print(stream, "xa=%8.2lf, xe=%8.2lf, e=%8.2lf, al=%8.2lf  \n", xa, xe, e, al);
    Print(stream, "Bemetyp=%d, iQuer=%d, ProfNr=%d, ProfAchse=%d, Nachweis=%d  iProf=%d \n",
          Bemetyp, iQuer, ProfNr, ProfAchse, Nachweis, iProf);
    Print(stream, "A=%8.2lf, Iy=%8.2lf, Iz=%8.2lf, Ix=%8.2lf  \n", A, Iy, Iz, Ix);
    const SBrettschichtholz& holz = Brettschichtholz;
    Print(stream,
          "Brettschichtholz   beta=%5.2lf, delta=%5.2lf, hap=%6.2lf, c=%.2lf m, r=%5.2lf m,  "
          "bFirst=%d, bVerH=%d, bGekrümmt=%d\n",
          holz.beta, holz.delta, holz.hap, holz.c, holz.r, holz.bFirst, holz.bVerH, holz.bGekrümmt);
    return 1;
}

int C1Quer::DumpKurz(std::FILE* stream) const {
    // The format pads short names to 25 but would print longer ones in full, so the cut keeps the
    // line's width.
    const std::string name(platform::Left(Name, 25));
    platform::Print(stream, "xa=%8.2lf, xe=%8.2lf, xl=%8.2lf, Name=%25s\n", xa, xe, xe - xa,
                    name.c_str());
    return 1;
}

}  // namespace tolmar
