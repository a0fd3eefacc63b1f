/*
 * Designs the two steel layers of a concrete section under a normal force and a moment. The input
 * becomes a section that is turned over for a negative moment, so the design deals with one
 * bending direction and layer 1 lies on the tension side of the moment. Refusal must pass before
 * DesignToNorm runs, and Report turns the strains found into the output record. Strains are in per
 * mille, with tension positive.
 */
#include <algorithm>
#include <cmath>

#include "dolmstad/two_layers.h"
#include "platform/numbers.h"
#include "platform/units.h"
#include "suite/dolmstad.h"

namespace dolmstad {
namespace {

using platform::ToFloat;

/// EN 1992-1-1 table 2.1N.
constexpr double GammaS = 1.15;

/// A partial factor arrives in single precision; four decimals give back the one that was meant.
double PartialFactorOf(float gamma) {
    constexpr double Decimals = 1e4;
    // 1.15 arrives as about 1.14999998 and is rounded back to 1.15. Zero, a negative value or NaN
    // selects the default.
    return gamma > 0.0F ? std::round(gamma * Decimals) / Decimals : GammaS;
}

/// EN 1992-1-1 9.2.1.1 (3) with the German annex, percent.
constexpr double MaxReinforcement = 8.0;

/// DIN 1045 (1988) 17.2: one factor on the loads, larger when failure comes without warning.
namespace din1045 {
constexpr double Es = 210000.0;
constexpr double SteelStrainLimit = 5.0;
constexpr double WarningStrain = 3.0;
constexpr double GammaWithWarning = 1.75;
constexpr double GammaWithoutWarning = 2.1;
}  // namespace din1045

/// DIN 1045 and SIA keep all their safety on the side of the loads.
Steel SteelOf(const SBiegeCalcEin& ein) {
    // The second value is the yield strain: 420 / 210000 gives 2 per mille. The limit may come
    // with either sign.
    const auto steel = [](double fyd, double Es, double limit) {
        return Steel{fyd, 1000.0 * fyd / Es, std::abs(limit)};
    };
    switch (ein.iNorm) {
        case DolmstadNorm::DIN1045: return steel(ein.fyk, din1045::Es, din1045::SteelStrainLimit);
        case DolmstadNorm::SIA: return steel(ein.fyk, ein.Es, ein.epss_zul);
        default: return steel(ein.fyk / PartialFactorOf(ein.gammaS), ein.Es, ein.epss_zul);
    }
}

// Turning must come before the heights are read, so that d1 counts from the edge in tension. The
// heights are copied because the section is moved away first in the result.
TwoLayerSection MemberOf(const SBiegeCalcEin& ein) {
    Section section({ein.iQuer, ein.werte});
    if (ein.M < 0.0F) section.TurnOver();
    const Interval heights = section.heights;
    return {std::move(section),
            {ein.fcd, std::abs(ein.epsc_zul)},
            SteelOf(ein),
            heights.from + ein.d1,
            heights.to - ein.d2};
}

// The section is tested first; BiegeCalc relies on this when it reports the depth with the other
// codes.
int Refusal(const SBiegeCalcEin& ein, const TwoLayerSection& member) {
    if (!member.section.Holds(ein.d1, ein.d2)) {
        return DolmstadCode::BadSection;
    }
    if (!member.concrete.Valid() || !member.steel.Valid()) return DolmstadCode::BadMaterial;
    if (!AllFinite({ein.N, ein.M})) return DolmstadCode::BadLoad;
    return DolmstadCode::Ok;
}

std::optional<TwoLayerDesign> DesignToNorm(const SBiegeCalcEin& ein,
                                           const TwoLayerSection& member) {
    const auto design = [&](double gamma) {
        // The moment enters by magnitude since its sign is already in the turned section. N keeps
        // its sign.
        return DesignLayers(member, {gamma * ein.N, gamma * std::abs(ein.M) * units::CmPerM});
    };
    if (ein.iNorm != DolmstadNorm::DIN1045) return design(1.0);

    const auto ductile = design(din1045::GammaWithWarning);
    // The lower factor stands if the steel of layer 1 stretches by 3 per mille or more. At 2.8, or
    // without equilibrium, the design is repeated with the higher loads.
    if (ductile && ductile->strain.AtHeight(member.z1) >= din1045::WarningStrain) return ductile;
    return design(din1045::GammaWithoutWarning);
}

/// From As1 to the force of the concrete, or to As2 when the concrete carries nothing.
double LeverArm(const TwoLayerSection& member, const StrainPlane& strain) {
    const Forces concrete = ConcreteForces(member.section, member.concrete, strain);
    // Compression is negative, so the sign is turned to get a positive arm.
    if (concrete.N < 0.0) return concrete.MomentAbout(member.z1) / -concrete.N;
    return std::max(member.z2 - member.z1, 0.0);
}

double CompressionDepth(Interval heights, const StrainPlane& strain) {
    const double epsTop = strain.AtHeight(heights.to);
    if (epsTop >= 0.0) return 0.0;
    // If the lower edge is pressed too, the zone is the full height. Otherwise the strains differ
    // in sign, so kappaY is not zero: -3.5 at the top and 0.1 per cm give 35 cm.
    return strain.AtHeight(heights.from) <= 0.0 ? heights.Length() : -epsTop / strain.kappaY;
}

void Report(const TwoLayerSection& member, const TwoLayerDesign& design, SBiegeCalcAus& aus) {
    const Interval heights = member.section.heights;
    const double rho = 100.0 * (design.As1 + design.As2) / member.section.area;
    aus.As1 = ToFloat(design.As1);
    aus.As2 = ToFloat(design.As2);
    aus.epsRand1 = ToFloat(design.strain.AtHeight(heights.from));
    aus.epsRand2 = ToFloat(design.strain.AtHeight(heights.to));
    aus.epsS1 = ToFloat(design.strain.AtHeight(member.z1));
    aus.epsS2 = ToFloat(design.strain.AtHeight(member.z2));
    aus.rho = ToFloat(rho);
    aus.z = ToFloat(LeverArm(member, design.strain));
    // The ratio can exceed 1: a fully pressed height of 50 with d1 = 5 gives 50 / 45 = 1.11.
    aus.xi = ToFloat(CompressionDepth(heights, design.strain) / (heights.to - member.z1));
    // Too much steel changes just the code; the computed values stay for the caller to see.
    aus.iRet = rho <= MaxReinforcement ? DolmstadCode::Ok : DolmstadCode::TooMuchSteel;
}

}  // namespace
}  // namespace dolmstad

void BiegeCalc(const SBiegeCalcEin& ein, SBiegeCalcAus& aus) {
    using namespace dolmstad;
    const TwoLayerSection member = MemberOf(ein);
    // Assigning the whole record clears the results of an earlier call.
    aus = {.iRet = Refusal(ein, member)};
    if (aus.iRet != DolmstadCode::BadSection) {
        aus.d = ToFloat(member.section.heights.to - member.z1);
    }
    if (aus.iRet != DolmstadCode::Ok) return;

    if (const auto design = DesignToNorm(ein, member)) {
        Report(member, *design, aus);
    } else {
        // No pair of layers was found, so the depth and this code are what the caller gets.
        aus.iRet = DolmstadCode::NoEquilibrium;
    }
}
