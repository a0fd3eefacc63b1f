// Steel profiles, dimensioned in mm.

#include <algorithm>
#include <string>

#include "design/stahl/profilwert.h"
#include "platform/units.h"
#include "plot/plot/units.h"
#include "statics/section/profil.h"

namespace tolmar::section {
namespace {

using platform::ToInt;

/// The columns of the texts, and of the plates.
namespace spalte {
enum Text { BreiteOben = 1, BreiteUnten, Hoehe, DickeOben, DickeUnten, DickeSteg };
enum Teil { Oben = 1, Unten, Steg, ZweiterSteg };
}  // namespace spalte

/// How far a thickness may stick out of the page, in page widths.
constexpr double RandProfil = 0.8;
constexpr double RandRohr = 0.08;

/// What the texts say, in mm; 0 for a flange that the profile does not have.
struct Nennmasse {
    Nennmasse(const Blatt& blatt, bool hasOben, bool hasUnten) {
        const auto mm = [&](int k) { return units::MmPerCm * blatt.Wert(k); };
        h = mm(profilwert::Hoehe);
        s = mm(profilwert::DickeSteg);
        if (hasOben) {
            bo = mm(profilwert::BreiteOben);
            to = mm(profilwert::DickeOben);
        }
        if (hasUnten) {
            bu = mm(profilwert::BreiteUnten);
            tu = mm(profilwert::DickeUnten);
        }
    }

    double h = 0.0;
    double s = 0.0;
    double bo = 0.0;
    double to = 0.0;
    double bu = 0.0;
    double tu = 0.0;
};

/// Writes thicknesses such as "t=8.5", each hanging from its point. One of 0 is only registered.
struct Dicken {
    const Blatt& blatt;
    Align align = Align::Right;
    double margin = RandProfil;

    void Write(const std::string& symbol, double value, POINT at, spalte::Text column) const {
        C1Plot& plot = blatt.plot;
        plot.SelectFont(blatt.textHeight, 0.0, false, false);
        if (value > 0.0) plot.PlaceText(0, at, symbol + MassText(value), 0, align, margin);
        plot.PopFont();
        blatt.Register(querobjekt::Mass, column, plot.TextRect());
    }
};

double TextGap(const Blatt& blatt) {
    return 0.005 * blatt.plot.PageWidth();
}

void DrawBleche(const Blatt& blatt, const Profil& profil) {
    const auto draw = [&](const Blech& blech) {
        if (blech.HasArea()) blatt.Polygon(blech.Corners());
    };
    for (const Blech& blech : {profil.unten, profil.oben, profil.steg}) draw(blech);
    if (profil.zweiterSteg) draw(*profil.zweiterSteg);
}

/// Always four objects; a second web that is missing is a dot at the start of the reference line.
void RegisterBleche(const Blatt& blatt, const Profil& profil) {
    const auto outline = [&](const Blech& blech) {
        const auto [a, b, c, d] = blech.Corners();
        return C1Rect(blatt.At(a), blatt.At(b), blatt.At(c), blatt.At(d));
    };
    const C1Rect none(SquareAround(blatt.skizze.p1, 0));
    blatt.Register(querobjekt::Profilteil, spalte::Unten, outline(profil.unten));
    blatt.Register(querobjekt::Profilteil, spalte::Oben, outline(profil.oben));
    blatt.Register(querobjekt::Profilteil, spalte::Steg, outline(profil.steg));
    blatt.Register(querobjekt::Profilteil, spalte::ZweiterSteg,
                   profil.zweiterSteg ? outline(*profil.zweiterSteg) : none);
}

void DrawAusrundungen(const Blatt& blatt, const Profil& profil) {
    constexpr int Rounded = 1;
    const int radius = ToInt(blatt.Laenge(profilwert::Radius));
    for (const auto& [corner, quadrant] : profil.ausrundungen) {
        blatt.plot.PlotSymbol(blatt.skizze.p1, blatt.skizze.p2, blatt.At(corner), radius, quadrant,
                              Rounded);
    }
}

void DimensionUpright(const Blatt& blatt, const Profil& profil, const Nennmasse& mm) {
    const Umfang all = profil.Extent();
    const Blech& oben = profil.oben;
    const Blech& unten = profil.unten;
    const Blech& steg = profil.steg;
    const double h = oben.top;
    blatt.Dimension({{all.right, 0}, {all.right, h}, mm.h, abstand::Rechts, spalte::Hoehe});
    blatt.Dimension({{oben.left, h}, {oben.right, h}, mm.bo, abstand::Oben, spalte::BreiteOben});
    blatt.Dimension(
        {{unten.left, 0}, {unten.right, 0}, mm.bu, abstand::Unten, spalte::BreiteUnten});

    const double gap = mm.tu > 0.0 ? TextGap(blatt) : 0.0;
    const auto leftOf = [&](double u, double v) { return Moved(blatt.At({u, v}), -gap, 0); };
    const Dicken dicken = {blatt, Align::Right};
    dicken.Write("t=", mm.tu, leftOf(unten.left, unten.top), spalte::DickeUnten);
    dicken.Write("t=", mm.to, leftOf(oben.left, oben.top), spalte::DickeOben);
    dicken.Write("s=", mm.s, leftOf(steg.left, Half(steg.bottom + steg.top)), spalte::DickeSteg);
}

void DimensionTurned(const Blatt& blatt, const Profil& profil, const Nennmasse& mm) {
    const Umfang all = profil.Extent();
    const Blech& oben = profil.oben;
    const Blech& unten = profil.unten;
    const double h = oben.right;
    blatt.Dimension({{0, all.bottom}, {h, all.bottom}, mm.h, abstand::Unten, spalte::Hoehe});
    blatt.Dimension({{h, oben.bottom}, {h, oben.top}, mm.bo, abstand::Rechts, spalte::BreiteOben});
    blatt.Dimension(
        {{0, unten.bottom}, {0, unten.top}, mm.bu, abstand::Links, spalte::BreiteUnten});

    const auto above = [&](const Blech& flange) {
        return Moved(blatt.At({flange.left, flange.top}), 0, -1.0 * blatt.textHeight);
    };
    const Dicken dicken = {blatt, Align::Left};
    dicken.Write("t=", mm.tu, above(unten), spalte::DickeUnten);
    dicken.Write("t=", mm.to, above(oben), spalte::DickeOben);
}

RECT DrawProfil(const Blatt& blatt, Profil profil) {
    const bool turned = blatt.quer.IsTurned();
    if (turned) profil.Turn();

    // A rounding is rubbed out of a square, which nicks the plates; so they are drawn once more.
    DrawBleche(blatt, profil);
    RegisterBleche(blatt, profil);
    DrawAusrundungen(blatt, profil);
    DrawBleche(blatt, profil);

    const Nennmasse mm(blatt, profil.hasOben, profil.hasUnten);
    turned ? DimensionTurned(blatt, profil, mm) : DimensionUpright(blatt, profil, mm);
    return blatt.BoxOf(profil.Extent());
}

/// The wall is the stroke of a wide pen along its middle. Without a wall it is a solid bar.
RECT DrawRohr(const Blatt& blatt) {
    const double d = blatt.Laenge(profilwert::Hoehe);
    const double r = Half(d);
    const double wall = std::min(blatt.Laenge(profilwert::DickeSteg), r);
    const POINT centre = blatt.At({r, r});
    blatt.plot.PlotCircle(centre, ToInt(d - wall), ToInt(wall), -1, Stahlblau);

    const Nennmasse mm(blatt, false, false);
    blatt.Dimension({{2 * r, 0}, {2 * r, d}, mm.h, abstand::Rechts, spalte::Hoehe});
    const Dicken dicken = {blatt, Align::Right, RandRohr};
    dicken.Write("s=", mm.s, Moved(centre, -r - TextGap(blatt), 0), spalte::DickeSteg);
    return blatt.BoxOfCircle(d);
}

}  // namespace

RECT DrawStahl(const Blatt& blatt) {
    RECT box = blatt.BoxOfCircle(0);  // a code without a family leaves only its place, for the name
    if (blatt.quer.iProf == familie::Rohr) box = DrawRohr(blatt);
    if (const std::optional<Profil> profil = ProfilOf(blatt)) box = DrawProfil(blatt, *profil);
    return blatt.Widened(box, 2, 1, 2, 1);
}

}  // namespace tolmar::section
