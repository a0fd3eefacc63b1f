/*
 * Designs the stirrups of a beam for one shear force, either with the truss model or, for DIN
 * 1045, from shear stresses. Design builds the section, puts its tension side at the base, derives
 * the web and has Refusal stop unusable input before a formula can divide by it. The chosen branch
 * then fills its own fields of the common result and leaves the other norm's at their defaults.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "dolmstad/materials.h"
#include "dolmstad/outline.h"
#include "dolmstad/shear_rules.h"
#include "platform/numbers.h"
#include "platform/units.h"
#include "suite/dolmstad.h"

namespace dolmstad {
namespace {

using platform::ToFloat;

constexpr double Degree = std::numbers::pi / 180.0;

/// All 0 when the layers do not lie within the section.
Web WebOf(const SSchubCalcEin& ein, const Section& section) {
    if (!section.Holds(ein.d1, ein.d2)) return {};
    const auto [base, top] = section.heights;
    // d1 is measured from the base and d2 from the top, which relies on Design having turned the
    // section for a negative moment.
    const double d = top - base - ein.d1;
    const double z = ein.iNorm == DolmstadNorm::DIN1045 ? 0.85 * d : ShearLeverArm(d, ein.d2);
    return {section.SmallestWidth({base + ein.d1, top - ein.d2}), top - base, d, z};
}

WebMaterial MaterialOf(const SSchubCalcEin& ein) {
    return {ein.fck, ein.gammaC, ein.fyk, ein.gammaS};
}

// The first failing check decides the code, so a bad section hides a bad material. The all-zero
// web from WebOf ends here as BadSection. DIN 1045 needs no concrete strength, only the steel and
// its three stress limits.
int Refusal(const SSchubCalcEin& ein, const Web& web) {
    const auto& tau = ein.tauGrenzen;
    const bool hasMaterial = ein.iNorm == DolmstadNorm::DIN1045
                                 ? AllPositive({ein.fyk, tau[2], tau[3], tau[4]})
                                 : AllPositive({ein.fck, ein.fyk, ein.gammaC, ein.gammaS});
    if (!AllPositive({web.b, web.z})) return DolmstadCode::BadSection;
    if (!hasMaterial) return DolmstadCode::BadMaterial;
    if (!AllFinite({ein.V, ein.VAuflager, ein.N, ein.As1})) return DolmstadCode::BadLoad;
    return DolmstadCode::Ok;
}

/// A wanted angle can only make the struts steeper than the rules allow, and 45 degrees at most.
double WithWantedAngle(double cotTheta, double degrees) {
    if (!(degrees > 0.0)) return cotTheta;
    // The upper bound must be at least 1 for the clamp, which both sources of cotTheta ensure.
    // With 2.5 allowed, a wanted 30 degrees gives 1.73, 20 degrees stays at 2.5 and 60 degrees
    // counts as 45, giving 1.
    return std::clamp(1.0 / std::tan(std::min(degrees, 45.0) * Degree), 1.0, cotTheta);
}

SSchubCalcAus DesignByTruss(const SSchubCalcEin& ein, const Web& web, double area) {
    const WebMaterial material = MaterialOf(ein);
    const double V = std::abs(ein.V);
    // The struts carry the shear at the support as well (6.2.1 (8)): where it needs a steeper
    // strut, the stirrups for V take that angle.
    const double VStrut = std::max(V, std::abs(static_cast<double>(ein.VAuflager)));
    const double sigmaCp = AxialStress(ein.N, area, material);
    const double rho = TensionSteelRatio(web, ein.As1);
    const double VRdc = ResistanceWithoutStirrups(web, material, rho, sigmaCp);
    const double VRdcc = CrackFriction(web, material, sigmaCp);

    // The smaller cotangent is the steeper strut, so both conditions hold. Without any shear the
    // second term is infinite and the first one supplies the finite value.
    const double allowed =
        std::min(FlattestStrut(V, VRdcc, material, sigmaCp), StrutAngleFor(web, material, VStrut));
    const double cotTheta = WithWantedAngle(allowed, ein.thetaVorgabe);
    const double VRdmax = StrutResistance(web, material, cotTheta);
    // The struts are strongest at 45 degrees. When they fail there, no other angle helps.
    const bool strutsFail = VStrut > StrutResistance(web, material, 1.0);

    const bool needsStirrups = V > VRdc;
    const double perStirrupArea = ResistancePerStirrupArea(web, material, cotTheta);
    // Up to VRdc the load itself asks for no stirrups, yet asw still receives the minimum below.
    const double aswStatisch = needsStirrups ? V / perStirrupArea : 0.0;
    const double aswMin = MinimumStirrups(web, material);
    const double asw = std::max(aswStatisch, aswMin);
    // The row depends on the shear V alone, not on the force at the support, but VRdmax is taken
    // at the angle finally chosen.
    const int row = SpacingRow(V, VRdmax);

    using Status = DolmstadShearStatus;
    const int status = needsStirrups ? Status::DesignedStirrups : Status::MinimumStirrups;
    return {.VRdc = ToFloat(VRdc),
            .VRdmax = ToFloat(VRdmax),
            .VRdsy = ToFloat(asw * perStirrupArea),
            .asw = ToFloat(asw),
            .aswStatisch = ToFloat(aswStatisch),
            .smax = ToFloat(LargestSpacing(web, material.fck, row)),
            .cotTheta = ToFloat(cotTheta),
            .versatz = ToFloat(TensionShift(web, cotTheta)),
            .aswMin = ToFloat(aswMin),
            .rhoL = ToFloat(100.0 * rho),
            .VRdcc = ToFloat(VRdcc),
            .theta = ToFloat(std::atan(1.0 / cotTheta) / Degree),
            .z = ToFloat(web.z),
            .iStatus = strutsFail ? Status::StrutFailure : status,
            .iCode = strutsFail ? DolmstadCode::StrutFailure : DolmstadCode::Ok,
            .iBereich = row};
}

/// DIN 1045 (1988) 17.5.5 for beams, under service loads.
SSchubCalcAus DesignByShearStress(const SSchubCalcEin& ein, const Web& web) {
    constexpr double Gamma = 1.75;
    const double tau012 = ein.tauGrenzen[2];
    const double tau02 = ein.tauGrenzen[3];
    const double tau03 = ein.tauGrenzen[4];

    const double tau0 = std::abs(ein.V) / (units::KNcm2PerNmm2 * web.b * web.z);
    // A stress equal to a limit still belongs to the lower range.
    const int range = tau0 <= tau012 ? 1 : tau0 <= tau02 ? 2 : 3;
    // Range 2 reduces the stress by tau0 / tau02, but to no less than 0.4 of it. With tau02 = 2, a
    // tau0 of 1 counts as 0.5 and a tau0 of 0.6 as 0.24. In range 3 the ratio exceeds 1 and the
    // full stress counts.
    const double tau = tau0 * (range == 1 ? 0.4 : std::clamp(tau0 / tau02, 0.4, 1.0));
    const float asw = ToFloat(tau * web.b * units::CmPerM / (ein.fyk / Gamma));
    // The stirrups are still returned in this case, so callers have to look at the code before
    // using them.
    const bool tooHigh = tau0 > tau03;
    return {.tau0 = ToFloat(tau0),
            .tau = ToFloat(tau),
            .aswDIN1045 = asw,
            .aswStatischDIN1045 = range == 1 ? 0.0F : asw,
            .z = ToFloat(web.z),
            .iCode = tooHigh ? DolmstadCode::StrutFailure : DolmstadCode::Ok,
            .iStatusDIN1045 = tooHigh ? DolmstadShearStatusDIN1045::StressTooHigh : range};
}

// Sets the status of both norms, so the result reads as not designed whichever one the caller
// looks at.
SSchubCalcAus NotDesigned(int code) {
    return {.iStatus = DolmstadShearStatus::NotDesigned,
            .iCode = code,
            .iStatusDIN1045 = DolmstadShearStatusDIN1045::NotDesigned};
}

SSchubCalcAus Design(const SSchubCalcEin& ein) {
    Section section({ein.iQuer, ein.werte});
    // The formulas expect tension at the base. This has to come before WebOf, which measures the
    // layers from the base and the top.
    if (ein.M < 0.0F) section.TurnOver();
    const Web web = WebOf(ein, section);
    if (const int code = Refusal(ein, web); code != DolmstadCode::Ok) return NotDesigned(code);

    const SSchubCalcAus aus = ein.iNorm == DolmstadNorm::DIN1045
                                  ? DesignByShearStress(ein, web)
                                  : DesignByTruss(ein, web, section.area);
    // Only an absurd strength makes these overflow while the struts hold.
    const bool overflows = !AllFinite({aus.asw, aus.aswDIN1045, aus.VRdmax, aus.VRdsy});
    // A strut failure keeps its own code even if a value overflows, as it is the more useful
    // message.
    return overflows && aus.iCode == DolmstadCode::Ok ? NotDesigned(DolmstadCode::BadMaterial)
                                                      : aus;
}

}  // namespace
}  // namespace dolmstad

void SchubCalc(const SSchubCalcEin& ein, SSchubCalcAus& aus) {
    aus = dolmstad::Design(ein);
}
