/*
 * Builds a steel profile out of rectangular plates and the roundings between them. ProfilOf picks
 * the family by the section's code, and Baukasten scales the dimensions once and places each plate
 * along u. Join then notes which flanges exist, and Round adds roundings only at those. The result
 * is upright; a caller that wants it lying calls Turn, which moves plates and roundings together.
 */
#include "statics/section/profil.h"

#include <algorithm>

#include "design/stahl/profilwert.h"
#include "plot/plot/units.h"

namespace tolmar::section {
namespace {

/// The sides on which a web is rounded into a flange.
struct Seiten {
    bool left = false;
    bool right = false;
};

constexpr Seiten Links = {true, false};
constexpr Seiten Rechts = {false, true};
constexpr Seiten Beide = {true, true};

/// Puts a profile together from its dimensions, given where each plate starts along u.
class Baukasten {
public:
    explicit Baukasten(const Blatt& blatt)
        : bo(blatt.Laenge(profilwert::BreiteOben)),
          bu(blatt.Laenge(profilwert::BreiteUnten)),
          h(blatt.Laenge(profilwert::Hoehe)),
          to(blatt.Laenge(profilwert::DickeOben)),
          tu(blatt.Laenge(profilwert::DickeUnten)),
          s(blatt.Laenge(profilwert::DickeSteg)) {}

    // Without a bottom flange only that plate's width becomes 0. The web is still placed by bu, so
    // it keeps its position under the top flange.
    Profil DoppelT(bool withBottomFlange) const {
        const double lower = bo >= bu ? Half(bo - bu) : 0;
        const double web = lower + Half(bu - s);
        const Blech unten = Unten(lower, withBottomFlange ? bu : 0.0);
        return Join(unten, Oben(web - Half(bo - s), bo), Steg(web), Beide, Beide);
    }

    Profil U() const { return Join(Unten(0, bu), Oben(0, bo), Steg(0), Rechts, Rechts); }

    // The top flange has no width, so Join marks it as missing and no rounding is set at the head.
    Profil Winkel() const { return Join(Unten(0, bu), Oben(0, 0), Steg(0), Rechts, {}); }

    Profil Z() const {
        // The web stands on the right end of the bottom flange, and the top flange starts there
        // and runs on to the right. With bu and bo of 60 and s of 5, the web spans 55 to 60 and
        // the top 55 to 115.
        const double web = bu - s;
        return Join(Unten(0, bu), Oben(web, bo), Steg(web), Links, Rechts);
    }

    /// Unequal flanges are flush with the left web, or with the one that is turned onto the base.
    Profil Kasten(bool turned) const {
        Profil profil = U();
        // Turn takes the right side down to the base, so a top flange that will be turned is
        // aligned on the right: bu of 60 and bo of 40 start it at 20.
        if (turned) profil.oben = Oben(bu - bo, bo);
        profil.zweiterSteg = Steg(bu - s);
        // U has already rounded the inner side of the left web. The inner side of this one is its
        // left.
        Round(profil, *profil.zweiterSteg, Links, Links);
        return profil;
    }

    Profil Flachstahl() const {
        // A single plate of the full height h. The flanges have no area and are marked as missing,
        // so neither is dimensioned.
        return {{0, s, 0, 0}, {0, 0, h, 0}, {0, s, 0, h}, std::nullopt, {}, false, false};
    }

private:
    Blech Unten(double u, double width) const { return {u, width, 0, tu}; }
    Blech Oben(double u, double width) const { return {u, width, h - to, to}; }
    // The web fills only the height between the flanges, so the plates touch without overlapping.
    Blech Steg(double u) const { return {u, s, tu, h - tu - to}; }

    static Profil Join(Blech unten, Blech oben, Blech steg, Seiten atFoot, Seiten atHead) {
        Profil profil = {unten, oben, steg, std::nullopt, {}};
        // Set before Round, which reads both flags.
        profil.hasUnten = unten.right > unten.left;
        profil.hasOben = oben.right > oben.left;
        Round(profil, steg, atFoot, atHead);
        return profil;
    }

    static void Round(Profil& profil, const Blech& steg, Seiten atFoot, Seiten atHead) {
        const auto add = [&](bool wanted, Punkt corner, Ausrundung::Quadrant quadrant) {
            if (wanted) profil.ausrundungen.push_back({corner, quadrant});
        };
        // The quadrant names where the rounding lies as seen from its corner, so at the foot it is
        // above the flange and at the head below it.
        if (profil.hasUnten) {
            add(atFoot.left, {steg.left, steg.bottom}, Ausrundung::LinksOben);
            add(atFoot.right, {steg.right, steg.bottom}, Ausrundung::RechtsOben);
        }
        if (profil.hasOben) {
            add(atHead.left, {steg.left, steg.top}, Ausrundung::LinksUnten);
            add(atHead.right, {steg.right, steg.top}, Ausrundung::RechtsUnten);
        }
    }

    double bo = 0.0;  ///< width of the top flange
    double bu = 0.0;  ///< width of the bottom flange
    double h = 0.0;
    double to = 0.0;  ///< thickness of the top flange
    double tu = 0.0;  ///< thickness of the bottom flange
    double s = 0.0;   ///< thickness of the web
};

}  // namespace

// A negative size becomes 0: a height of 10 with flanges of 6 and 6 leaves the web -2, which gives
// a plate without area and not an inverted one.
Blech::Blech(double u, double width, double v, double height)
    : left(u), right(u + std::max(width, 0.0)), bottom(v), top(v + std::max(height, 0.0)) {}

std::array<Punkt, 4> Blech::Corners() const {
    return {{{left, bottom}, {left, top}, {right, top}, {right, bottom}}};
}

/// A second web lies within the flanges.
Umfang Profil::Extent() const {
    std::vector<Punkt> corners;
    for (const Blech& blech : {unten, oben, steg}) {
        for (const Punkt corner : blech.Corners()) corners.push_back(corner);
    }
    return Umfang(corners);
}

void Profil::Turn() {
    // Taken before any plate moves, because Extent reads the plates that are about to change.
    const double pivot = Extent().right;
    const auto turn = [pivot](Blech& b) {
        // A point (u, v) goes to (v, pivot - u). The old right edge becomes the new bottom, so the
        // rightmost plate ends at v = 0.
        b = {b.bottom, b.top - b.bottom, pivot - b.right, b.right - b.left};
    };
    for (Blech* blech : {&unten, &oben, &steg}) turn(*blech);
    if (zweiterSteg) turn(*zweiterSteg);
    for (auto& [corner, quadrant] : ausrundungen) {
        corner = {corner.v, pivot - corner.u};
        // One step clockwise through the values 1 to 4, with 4 going back to 1. This depends on
        // the order of the enum.
        quadrant = static_cast<Ausrundung::Quadrant>(quadrant % 4 + 1);
    }
}

std::optional<Profil> ProfilOf(const Blatt& blatt) {
    const Baukasten bau(blatt);
    const int code = blatt.quer.iProf;
    // The codes from 1 up to T share one construction, and only T itself lacks the bottom flange.
    if (code >= 1 && code <= familie::T) return bau.DoppelT(code != familie::T);
    switch (code) {
        case familie::U:
        case familie::U + 1: return bau.U();
        case familie::Winkel:
        case familie::Winkel + 1: return bau.Winkel();
        case familie::Z: return bau.Z();
        // IsTurned only chooses the side on which the flanges are flush; the profile is still
        // returned upright.
        case familie::Kasten: return bau.Kasten(blatt.quer.IsTurned());
        case familie::Flachstahl: return bau.Flachstahl();
        default: return std::nullopt;
    }
}

}  // namespace tolmar::section
