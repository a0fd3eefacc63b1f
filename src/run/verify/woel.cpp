#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/units.h"
#include "run/verify/arch_span.h"
#include "run/verify/berechnung.h"
#include "run/verify/combination.h"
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

double SpreadWidth(const SWoel& item) {
    return std::max(SpreadPerHeight * item.ye, MinSpreadWidth);
}

/// A load whose spread reaches over the span acts on it, also from beside the opening, at either
/// end alike.
bool ActsOnSpan(Point load, double width, double span) {
    return !IsLonger(load.y, Apex(span) + ReachAboveApex) && IsLonger(load.x + width / 2.0, 0.0) &&
           IsLonger(span, load.x - width / 2.0);
}

/// The part of a closed outline that lies between the support lines; as it is when it lies there.
std::vector<Point> WithinSpan(const std::vector<Point>& outline, double span) {
    const auto outside = [&](const Point& p) { return p.x < 0.0 || p.x > span; };
    if (std::none_of(outline.begin(), outline.end(), outside)) return outline;

    // Cut at one support line after the other, keeping the side towards the span.
    std::vector<Point> kept(outline.begin(), outline.end() - 1);
    for (const double side : {1.0, -1.0}) {
        const double line = side > 0.0 ? 0.0 : span;
        const auto inside = [&](const Point& p) { return side * (p.x - line) >= 0.0; };
        std::vector<Point> cut;
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const Point& from = kept[k];
            const Point& to = kept[(k + 1) % kept.size()];
            if (inside(from)) cut.push_back(from);
            if (inside(from) != inside(to)) {
                const double share = (line - from.x) / (to.x - from.x);
                cut.push_back({line, from.y + share * (to.y - from.y)});
            }
        }
        kept = std::move(cut);
    }
    // A corner between two others on the same support line only marks where the cut began.
    const auto onLine = [&](const Point& p) { return p.x == 0.0 || p.x == span; };
    std::vector<Point> closed;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const Point& before = kept[(k + kept.size() - 1) % kept.size()];
        const Point& p = kept[k];
        const Point& after = kept[(k + 1) % kept.size()];
        const bool alongLine = onLine(p) && before.x == p.x && after.x == p.x;
        const bool repeated = !closed.empty() && p.x == closed.back().x && p.y == closed.back().y;
        if (!alongLine && !repeated) closed.push_back(p);
    }
    if (closed.size() < 3) return {};
    closed.push_back(closed.front());
    return closed;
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
    const double width = SpreadWidth(item);
    erg.einzel = item.me == 1 && ActsOnSpan(load, width, erg.syslen);
    if (!erg.einzel) return;

    // Beside the opening the wall that the load takes along is that over the span.
    for (const Point& corner : WithinSpan(LoadPolygon(load, erg.syslen), erg.syslen)) {
        erg.polyx.at(erg.npoly) = corner.x;
        erg.polyy.at(erg.npoly) = corner.y;
        ++erg.npoly;
    }
    context.polyx = erg.polyx;
    context.polyy = erg.polyy;
    context.npoly = std::max(erg.npoly - 1, 0);
    context.CalcFlaeche();

    // What spreads beyond a support line goes into the wall there, not into the member.
    erg.xe_von = erg.xe_anf = std::max(load.x - width / 2.0, 0.0);
    erg.xe_bis = std::min(load.x + width / 2.0, erg.syslen);
    erg.le = erg.xe_bis - erg.xe_von;
    erg.peg = (context.flaeche * WallWeight(item) + item.egk) / width;
    erg.peg_wand = context.flaeche * WallWeight(item) / width;
    erg.peg_last = item.egk / width;
    erg.peq = item.eqk / width;
}

/// The point load with the intensity that value gives its permanent and its variable part. The wall
/// that it brings down and the load itself are sources of their own: where one lifts and the other
/// bears down, each takes the factor of its own direction.
template <class Value>
double PointLoadValue(const SWoelErg& erg, const Value& value) {
    if (!erg.PartsOppose()) return value(erg.peg, erg.peq);
    return value(erg.peg_wand, 0.0) + value(erg.peg_last, erg.peq);
}

/// The span under the design loads of both load sets.
struct DesignSpans {
    /// The set whose moment is the larger in magnitude, the downward one where they are equal.
    const ArchSpan& Bending() const {
        const auto largestMoment = [](const ArchSpan& span) {
            return std::abs(span.Moment(span.MaxMomentPosition()));
        };
        return largestMoment(up) > largestMoment(down) ? up : down;
    }

    /// The least moment of both sets, kNm; 0 where neither bends the span upward.
    double LeastMoment() const { return std::min(down.LeastMoment(), up.LeastMoment()); }

    /// The greatest moment of both sets, kNm; 0 where neither bends the span downward.
    double GreatestMoment() const { return std::max(down.GreatestMoment(), up.GreatestMoment()); }

    ArchSpan down;
    ArchSpan up;
};

/// The span under its design loads. Every load bears down and takes its partial factors where it
/// does; one that acts upward, which a negative input makes, relieves at its lower value. Loads
/// that act upward in the end are designed for as well, with the wall and the member's weight at
/// 1.0 and a lifting permanent load at its factor.
template <class LoadCase>
DesignSpans DesignSpan(const LoadCase& loadCase, const input::SItem& factors) {
    return {.down = loadCase(
                [&](double g, double q) { return Adding(g, BearingDown(q), factors).Total(); }),
            .up = loadCase(
                [&](double g, double q) { return Opposing(g, BearingDown(q), factors).Total(); })};
}

/// Shear and support forces from the set that is the worse on each side, not from the set whose
/// moment governs: each the larger in magnitude of both. The support force that the masonry shear
/// counts on is the larger one of the set whose shear at the check section is taken.
void TakeWorseSet(const DesignSpans& design, double check, double face,
                  result::SSpanForces& forces) {
    const result::Pair downShear = design.down.CheckSectionShear(check);
    const result::Pair upShear = design.up.CheckSectionShear(check);
    const result::Pair downFace = design.down.CheckSectionShear(face);
    const result::Pair upFace = design.up.CheckSectionShear(face);
    const result::Pair downSupports = design.down.Supports();
    const result::Pair upSupports = design.up.Supports();
    const auto upIsWorse = [](double down, double up) { return std::abs(up) > std::abs(down); };
    for (std::size_t side = 0; side < 2; ++side) {
        const bool upShearGoverns = upIsWorse(downShear[side], upShear[side]);
        forces.quer_d[side] = upShearGoverns ? upShear[side] : downShear[side];
        forces.auflager_v[side] = Governing(upShearGoverns ? upSupports : downSupports);
        forces.quer_rand[side] =
            upIsWorse(downFace[side], upFace[side]) ? upFace[side] : downFace[side];
        forces.auflager_d[side] =
            upIsWorse(downSupports[side], upSupports[side]) ? upSupports[side] : downSupports[side];
    }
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

    // Each load with the intensity that value gives its permanent and its variable part.
    const auto loadCase = [&](auto value) {
        return ArchSpan{.length = erg.syslen,
                        .wall = value(WallWeight(item), 0.0),
                        .member = value(ownWeight, 0.0),
                        .floor = {(erg.syslen - erg.ld) / 2.0, (erg.syslen + erg.ld) / 2.0,
                                  value(item.agk, item.aqk)},
                        .point = {erg.xe_von, erg.xe_bis, PointLoadValue(erg, value)}};
    };
    erg.auflager_g = loadCase([](double g, double /*q*/) { return g; }).Supports();
    erg.auflager_q = loadCase([](double /*g*/, double q) { return q; }).Supports();

    const DesignSpans design =
        DesignSpan(loadCase, member ? static_cast<const input::SItem&>(*member) : item);
    const ArchSpan& bending = design.Bending();
    erg.min_m = design.LeastMoment();
    erg.max_pos_m = design.GreatestMoment();
    erg.xm = bending.MaxMomentPosition();
    erg.max_m = bending.Moment(erg.xm);
    erg.auflager_m = bending.Supports();
    const double depth = member ? member->h : 0.0;
    TakeWorseSet(design, CheckSectionDistance(erg.la, depth), SupportFaceDistance(erg.la), erg);
    // A load near the support is carried by a strut only where it bears down.
    erg.auflagernah = design.down.NearSupportShear(SupportFaceDistance(erg.la),
                                                   CheckSectionDistance(erg.la, depth), depth);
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
