#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/units.h"
#include "run/verify/arch_span.h"
#include "run/verify/berechnung.h"
#include "run/verify/lengths.h"
#include "run/verify/span.h"

namespace tolmar {
namespace {

using input::SWoel;
using result::SWoelErg;

// The geometry of 60-degree lines, each value rounded as in the hand calculation.
constexpr double Slope = 1.732;
constexpr double FloorLossPerHeight = 1.155;
constexpr double SpreadPerHeight = 1.1547;

constexpr double MinSpreadWidth = 0.01;  ///< m
constexpr double ReachAboveApex = 0.25;  ///< a point load up to this far above still acts, m

struct Point {
    double x = 0.0;  ///< m from the left support line
    double y = 0.0;  ///< m above the opening
};

double Apex(double span) {
    return TriangleHeightRatio * span;
}

/// The wall with its plaster, kN/m².
double WallWeight(const SWoel& item) {
    return item.b / units::CmPerM * item.gamma_w + 2.0 * item.putz;
}

/// The length of the floor that lies inside the load triangle, m.
double FloorLength(const SWoel& item, double span) {
    if (item.md != 1 || Apex(span) <= item.yd) return 0.0;
    return std::max(0.0, std::min(span - FloorLossPerHeight * item.yd, span));
}

bool ActsOnSpan(Point load, double span) {
    return !IsLonger(load.y, Apex(span) + ReachAboveApex) && IsLonger(load.x, 0.0) &&
           !IsLonger(load.x, span);
}

/// The closed outline of the wall that a point load adds to the load triangle; empty for none.
std::vector<Point> LoadPolygon(Point load, double span) {
    const Point left{0.0, 0.0};
    const Point right{span, 0.0};
    const Point apex{span / 2.0, Apex(span)};
    const Point overLeft{0.0, load.y - Slope * load.x};
    const Point overRight{span, load.y - Slope * (span - load.x)};
    const bool aboveApex = load.y > apex.y;

    if (aboveApex && std::abs(load.x - apex.x) < (load.y - apex.y) / Slope) {
        return {left, apex, right, overRight, load, overLeft, left};
    }
    if (load.x <= apex.x) {
        if (aboveApex || overLeft.y > 0.0) return {left, apex, load, overLeft, left};
    } else if (aboveApex || overRight.y > 0.0) {
        return {right, overRight, load, apex, right};
    }
    return {};
}

/// Spreads the point load, and the wall inside its polygon, over the span.
void SpreadPointLoad(const SWoel& item, SWoelErg& erg, C1Berechnung& context) {
    const Point load{erg.syslen / 2.0 + item.xe, item.ye};
    erg.einzel = item.me == 1 && ActsOnSpan(load, erg.syslen);
    if (!erg.einzel) return;

    for (const Point& corner : LoadPolygon(load, erg.syslen)) {
        erg.polyx.at(erg.npoly) = corner.x;
        erg.polyy.at(erg.npoly) = corner.y;
        ++erg.npoly;
    }
    context.polyx = erg.polyx;
    context.polyy = erg.polyy;
    context.npoly = std::max(erg.npoly - 1, 0);
    context.CalcFlaeche();

    // What spreads beyond a support line goes into the wall there, not into the member.
    const double width = std::max(SpreadPerHeight * item.ye, MinSpreadWidth);
    erg.xe_von = erg.xe_anf = std::max(load.x - width / 2.0, 0.0);
    erg.xe_bis = std::min(load.x + width / 2.0, erg.syslen);
    erg.le = erg.xe_bis - erg.xe_von;
    erg.peg = (context.flaeche * WallWeight(item) + item.egk) / width;
    erg.peq = item.eqk / width;
}

}  // namespace

int C1Berechnung::CalcWoel(int i, int j, int k) {
    ClearWorkingValues();
    const auto [member, forces] = Member(j, k);

    // Without an item of its own the member carries only itself, and no arch record is written.
    const SWoelErg erg = CalcArchModel(i > -1 ? eingabe.aWoel.at(i) : SWoel{}, member);
    if (i > -1) aWoelErg.at(i) = erg;
    if (forces) *forces = static_cast<const result::SSpanForces&>(erg);
    return 1;
}

C1Berechnung::SMember C1Berechnung::Member(int j, int k) {
    if (j > -1) return {&eingabe.aStur.at(j), &aSturErg.at(j)};
    if (k > -1) return {&eingabe.aFlas.at(k), &aFlasErg.at(k)};
    return {};
}

SWoelErg C1Berechnung::CalcArchModel(const SWoel& item, const input::SLintel* member) {
    gamma_g = member ? member->gamma_g : item.gamma_g;
    gamma_q = member ? member->gamma_q : item.gamma_q;
    tables.t = item.b / units::CmPerM;
    const double ownWeight = member ? member->b * (member->d * member->gw + 2.0 * item.putz) : 0.0;

    SWoelErg erg;
    erg.lw = member ? member->lw : item.lw;
    erg.la = member ? member->la : item.la;
    erg.syslen = SystemLength(erg.lw, erg.la);
    erg.gm = ownWeight;
    erg.qm = WallWeight(item) * Apex(erg.syslen);
    erg.ld = FloorLength(item, erg.syslen);
    SpreadPointLoad(item, erg, *this);

    const auto loadCase = [&](double g, double q) {
        return ArchSpan{.length = erg.syslen,
                        .wall = g * WallWeight(item),
                        .member = g * ownWeight,
                        .floor = {(erg.syslen - erg.ld) / 2.0, (erg.syslen + erg.ld) / 2.0,
                                  g * item.agk + q * item.aqk},
                        .point = {erg.xe_von, erg.xe_bis, g * erg.peg + q * erg.peq}};
    };
    erg.auflager_g = loadCase(1.0, 0.0).Supports();
    erg.auflager_q = loadCase(0.0, 1.0).Supports();

    const ArchSpan design = loadCase(gamma_g, gamma_q);
    erg.auflager_d = design.Supports();
    erg.xm = design.MaxMomentPosition();
    erg.max_m = design.Moment(erg.xm);
    erg.quer_d = design.CheckSectionShear(CheckSectionDistance(erg.la, member ? member->h : 0.0));
    quer = Governing(erg.quer_d);
    return erg;
}

int C1Berechnung::CalcFlaeche() {
    double twice = 0.0;
    for (int k = 0; k < npoly; ++k) {
        twice += polyx.at(k) * polyy.at(k + 1) - polyy.at(k) * polyx.at(k + 1);
    }
    flaeche = std::abs(twice / 2.0);
    return 1;
}

}  // namespace tolmar
