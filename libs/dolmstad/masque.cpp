/*
 * Designs or checks the reinforcement of a concrete section under a normal force and moments about
 * both axes. Calculate builds the member, places its bars and lets Refusal test the input before
 * any equilibrium is sought. Without given steel, DesignSymmetric then searches for the amount and
 * leaves it in the member. The strains and the safety factor are found on that finished member, so
 * the steps depend on this order. The searches all rest on ReinforcedSection::Carry, which either
 * finds strains within the limits or nothing.
 */
#include <algorithm>
#include <cmath>

#include "dolmstad/biaxial.h"
#include "platform/maths.h"
#include "platform/numbers.h"
#include "platform/units.h"
#include "suite/dolmstad.h"

namespace dolmstad {
namespace {

using platform::LastThatHolds;
using platform::ToFloat;

constexpr int RingBars = 24;
// 2^24 is about 17 million, so a range halved this often is as fine as single precision can show.
constexpr int Halvings = 24;
// Also the upper end of the search, so a member with hardly any load reports 99.
constexpr double HighestSafety = 99.0;

bool HasGivenReinforcement(const SMasqueEin& ein) {
    return ein.iModus == 2 || ein.iModus == 3;
}

bool HasRing(const SMasqueEin& ein) {
    return ein.iQuer == Circle || ein.iQuer == Hexagon;
}

Bar BarOf(const SMasqueEin& ein, const SMasqueStahl& layer, Point position, double area) {
    // A layer's own steel counts only when layers are switched on and it has a strength; the
    // values are then taken together, prestrain included, never mixed with the common ones.
    const SMasqueStahl& own = ein.bLagen == 1 && layer.fyd != 0.0F ? layer : ein.stahl;
    return {position, area, {own.fyd, own.eyd, std::abs(own.epss_zul)}, own.epsv};
}

std::vector<Bar> Ring(const SMasqueEin& ein, const Section& section, double As) {
    // For a hexagon heights.to is the distance to the flat side, not to a corner: a corner radius
    // of 50 gives 43.3, and d1y = 5 a ring of 38.3.
    const double radius = section.heights.to - ein.d1y;
    // Written as a negation so that a NaN distance also ends without bars.
    if (!(ein.d1y >= 0.0F && radius > 0.0)) return {};
    std::vector<Bar> bars;
    for (const Point position : RegularPolygon(RingBars, radius)) {
        bars.push_back(BarOf(ein, ein.lage1, position, As / RingBars));
    }
    return bars;
}

/// Each layer is a bar at either end.
std::vector<Bar> Corners(const SMasqueEin& ein, const Section& section, double As1, double As2) {
    if (!section.Holds(ein.d1y, ein.d2y) || !(ein.d1z >= 0.0F && ein.d2z >= 0.0F)) return {};
    const auto [base, top] = section.heights;
    // The first layer lies on the side that the moment pulls, so the layers change places with the
    // sign of My. A zero moment counts as positive.
    const bool pullsBase = ein.My >= 0.0F;
    const bool pullsLeft = ein.Mz >= 0.0F;
    const struct {
        const SMasqueStahl& steel;
        double z, area;
    } layers[] = {{ein.lage1, pullsBase ? base + ein.d1y : top - ein.d1y, As1},
                  {ein.lage2, pullsBase ? top - ein.d2y : base + ein.d2y, As2}};

    std::vector<Bar> bars;
    for (const auto& layer : layers) {
        // The width is taken at the layer's own height, so bars in a web keep their distance from
        // the web's sides.
        const Interval span = section.SpanAt(layer.z);
        if (ein.d1z + ein.d2z > span.Length()) return {};
        // d1z belongs to the side pulled by Mz. With a span of -15 to 15, d1z = 4 and d2z = 5, the
        // bars lie at -11 and 10, or at -10 and 11 when Mz is negative.
        for (const double y : {span.from + (pullsLeft ? ein.d1z : ein.d2z),
                               span.to - (pullsLeft ? ein.d2z : ein.d1z)}) {
            bars.push_back(BarOf(ein, layer.steel, {y, layer.z}, layer.area / 2));
        }
    }
    return bars;
}

/// Leaves no bars when the edge distances do not fit the section.
void Reinforce(ReinforcedSection& member, const SMasqueEin& ein, double As1, double As2) {
    member.bars = HasRing(ein) ? Ring(ein, member.section, As1 + As2)
                               : Corners(ein, member.section, As1, As2);
}

// Missing bars are how Ring and Corners report distances that do not fit. Past this check the
// member has at least one bar, which ReportStrains relies on.
int Refusal(const SMasqueEin& ein, const ReinforcedSection& member) {
    const auto hasArea = [](const Bar& bar) { return AllFinite({bar.area}) && bar.area >= 0.0; };
    const auto hasSteel = [](const Bar& bar) {
        return bar.steel.Valid() && AllFinite({bar.prestrain});
    };
    const auto& bars = member.bars;
    if (bars.empty() || !std::all_of(bars.begin(), bars.end(), hasArea)) {
        return DolmstadCode::BadSection;
    }
    if (!member.concrete.Valid() || !AllFinite({member.concretePrestrain}) ||
        !std::all_of(bars.begin(), bars.end(), hasSteel)) {
        return DolmstadCode::BadMaterial;
    }
    return AllFinite({ein.N, ein.My, ein.Mz}) ? DolmstadCode::Ok : DolmstadCode::BadLoad;
}

Forces LoadOf(const SMasqueEin& ein, double factor) {
    // The moments come in kNm and are needed in kNcm; the factor raises the normal force along
    // with them.
    return {factor * ein.N, factor * ein.My * units::CmPerM, factor * ein.Mz * units::CmPerM};
}

/// Gives the member the least symmetric reinforcement that carries the load. False when even as
/// much steel as concrete does not.
bool DesignSymmetric(ReinforcedSection& member, const SMasqueEin& ein) {
    // Required safeties below 1 are raised to 1.
    const Forces load = LoadOf(ein, ein.sicherheit > 1.0F ? ein.sicherheit : 1.0);
    const auto carries = [&](double percent) {
        // The percentage is that of both layers together: 1 % of 2000 cm² is 20 cm², 10 for each.
        const double half = 0.005 * percent * member.section.area;
        // Each trial overwrites the bars of the member.
        Reinforce(member, ein, half, half);
        return member.Carry(load).has_value();
    };
    if (carries(0.0)) return true;

    double tooLittle = 0.0;
    double enough = ein.rhoStart > 0.01F ? std::min<double>(ein.rhoStart, 100.0) : 0.01;
    // Doubling brackets the answer between an amount that fails and one that carries. rhoStart
    // only moves the starting point: if it carries at once, the range reaches down to zero.
    while (!carries(enough)) {
        if (enough >= 100.0) return false;
        tooLittle = enough;
        enough = std::min(2.0 * enough, 100.0);
    }
    // Carried out once more, because the member still holds the bars of the last trial, which need
    // not be the result.
    return carries(LastThatHolds(enough, tooLittle, Halvings, carries));
}

double Safety(const ReinforcedSection& member, const SMasqueEin& ein, bool carriesLoad) {
    const auto carries = [&](double factor) {
        return member.Carry(LoadOf(ein, factor)).has_value();
    };
    // Whether the load itself is carried tells on which side of 1 the factor lies.
    if (!carriesLoad) return LastThatHolds(0.0, 1.0, Halvings, carries);
    return carries(HighestSafety) ? HighestSafety
                                  : LastThatHolds(1.0, HighestSafety, Halvings, carries);
}

void ReportStrains(const ReinforcedSection& member, const StrainPlane& strain, SMasqueAus& aus) {
    // The largest strain, prestrain included; it can still be a compression.
    const Bar& pulled = *std::max_element(
        member.bars.begin(), member.bars.end(),
        [&](const Bar& a, const Bar& b) { return a.StrainUnder(strain) < b.StrainUnder(strain); });
    const Interval edges = member.EdgeStrains(strain);
    aus.kappaZ = ToFloat(strain.kappaZ * units::CmPerM);
    aus.kappaY = ToFloat(strain.kappaY * units::CmPerM);
    aus.epsRand1 = ToFloat(edges.to);
    aus.epsRand2 = ToFloat(edges.from);
    aus.epsStahl = ToFloat(pulled.StrainUnder(strain));

    const Forces concrete = member.ConcreteUnder(strain);
    const double kappa = std::hypot(strain.kappaY, strain.kappaZ);
    // Without compressed concrete there is no resultant to divide by, and without curvature no
    // lever arm; z then keeps its default.
    if (concrete.N < 0.0 && kappa > 0.0) {
        const Point resultant{-concrete.Mz / concrete.N, -concrete.My / concrete.N};
        // A strain difference over the curvature is the distance across the neutral axis, also
        // when that axis is inclined. The prestrain is left out, as it is no part of the plane.
        aus.z = ToFloat((strain.At(pulled.position) - strain.At(resultant)) / kappa);
    }
}

SMasqueAus Calculate(const SMasqueEin& ein) {
    ReinforcedSection member{Section({ein.iQuer, ein.werte}),
                             {ein.fcd, std::abs(ein.epsc_zul), std::abs(ein.epsc_1), ein.n},
                             ein.epsvBeton};
    const bool given = HasGivenReinforcement(ein);
    // For a design the bars start without area, so that Refusal can already test their places and
    // steel.
    Reinforce(member, ein, given ? ein.AsVorh1 : 0.0, given ? ein.AsVorh2 : 0.0);
    if (const int code = Refusal(ein, member); code != DolmstadCode::Ok) return {.iRet = code};
    if (!given && !DesignSymmetric(member, ein)) return {.iRet = DolmstadCode::NoEquilibrium};

    double As = 0.0;
    for (const Bar& bar : member.bars) As += bar.area;
    // Under the plain load, even if the design was made for a higher one.
    const auto strain = member.Carry(LoadOf(ein, 1.0));
    SMasqueAus aus{.As = ToFloat(As),
                   .rho = ToFloat(100.0 * As / member.section.area),
                   .sicherheit = ToFloat(Safety(member, ein, strain.has_value()))};
    // Steel and safety are still reported, the latter then being below 1.
    if (!strain) {
        aus.iRet = DolmstadCode::NoEquilibrium;
        return aus;
    }
    ReportStrains(member, *strain, aus);
    // A warning on top of complete results.
    if (!given && aus.rho > ein.rhoGrenze) aus.iRet = DolmstadCode::TooMuchSteel;
    return aus;
}

}  // namespace
}  // namespace dolmstad

void CalcBEMEMASQUE(int /*trace*/, int /*siaFlag*/, const SMasqueEin& ein, SMasqueAus& aus) {
    aus = dolmstad::Calculate(ein);
}
