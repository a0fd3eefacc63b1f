/*
 * Holds the single steps of the truss design as functions without state, which DesignByTruss
 * chains: axial stress and steel ratio feed the resistances, these limit the strut angle, and the
 * angle sets the stirrups. The divisions are unguarded and rely on the positive web and material
 * values that Refusal demands beforehand.
 */
#include "dolmstad/shear_rules.h"

#include <algorithm>
#include <cmath>

#include "dolmstad/materials.h"
#include "platform/units.h"

namespace dolmstad {
namespace {

constexpr double SteepestCot = 1.0;
constexpr double FlattestCot = 3.0;

/// The force of a stress on the width of the web and that depth.
double OnWeb(const Web& web, double depth, double stress) {
    return units::KNcm2PerNmm2 * stress * web.b * depth;
}

double SizeFactor(double d) {
    // With d in cm, 80 gives 1.5, and anything up to 20 gives the cap of 2.
    return std::min(1.0 + std::sqrt(20.0 / d), 2.0);
}

double MinimumShearStrength(double d, const WebMaterial& material) {
    // Blends between the factors for 60 and 80 cm: a depth of 70 gives 0.5 and thus 0.045.
    const double deep = std::clamp((d - 60.0) / (80.0 - 60.0), 0.0, 1.0);
    const double factor = std::lerp(0.0525, 0.0375, deep);
    return factor / material.gammaC * std::pow(SizeFactor(d), 1.5) * std::sqrt(material.fck);
}

/// Table 3.1.
double MeanTensileStrength(double fck) {
    return 0.3 * std::pow(fck, 2.0 / 3.0);
}

}  // namespace

double ShearLeverArm(double d, double c) {
    // For d = 50 and c = 4 the candidates are 45, 42 and 43, so the result is 43.
    return std::min(0.9 * d, std::max(d - 2.0 * c, d - c - 3.0));
}

double AxialStress(double N, double area, const WebMaterial& material) {
    // Only compression is capped; tension passes through as a negative stress of any size.
    return std::min(-N / (units::KNcm2PerNmm2 * area), 0.2 * material.Fcd());
}

double TensionSteelRatio(const Web& web, double As1) {
    return std::clamp(As1 / (web.b * web.d), 0.0, 0.02);
}

double ResistanceWithoutStirrups(const Web& web, const WebMaterial& material, double rho,
                                 double sigmaCp) {
    const double fromSteel =
        0.15 / material.gammaC * SizeFactor(web.d) * std::cbrt(100.0 * rho * material.fck);
    const double strength = std::max(fromSteel, MinimumShearStrength(web.d, material));
    // Strong tension could push the sum below zero, so the resistance stops at 0.
    return OnWeb(web, web.d, std::max(strength + 0.12 * sigmaCp, 0.0));
}

double CrackFriction(const Web& web, const WebMaterial& material, double sigmaCp) {
    return OnWeb(web, web.z,
                 0.24 * std::cbrt(material.fck) * (1.0 - 1.2 * sigmaCp / material.Fcd()));
}

double FlattestStrut(double V, double VRdcc, const WebMaterial& material, double sigmaCp) {
    // Also keeps the divisor below positive, and covers V = 0. Without axial force, a V of twice
    // VRdcc gives 1.2 / 0.5 = 2.4.
    if (V <= VRdcc) return FlattestCot;
    const double cotTheta = (1.2 + 1.4 * sigmaCp / material.Fcd()) / (1.0 - VRdcc / V);
    return std::clamp(cotTheta, SteepestCot, FlattestCot);
}

double StrutResistance(const Web& web, const WebMaterial& material, double cotTheta) {
    return OnWeb(web, web.z, 0.75 * material.Fcd()) / (cotTheta + 1.0 / cotTheta);
}

double StrutAngleFor(const Web& web, const WebMaterial& material, double V) {
    const double reserve = StrutResistance(web, material, SteepestCot) / V;
    // Solves cot + 1/cot = 2 · reserve for its larger root, the flatter strut. A reserve of 1.25
    // gives 1.25 + 0.75 = 2.
    return reserve > 1.0 ? reserve + std::sqrt(reserve * reserve - 1.0) : SteepestCot;
}

double ResistancePerStirrupArea(const Web& web, const WebMaterial& material, double cotTheta) {
    // A crack crosses the stirrups over the length z · cotTheta, so flatter struts need less
    // steel.
    return units::KNcm2PerNmm2 * material.Fywd() * web.z / units::CmPerM * cotTheta;
}

double MinimumStirrups(const Web& web, const WebMaterial& material) {
    return 0.16 * MeanTensileStrength(material.fck) / material.fyk * web.b * units::CmPerM;
}

double TensionShift(const Web& web, double cotTheta) {
    return web.z * cotTheta / 2.0;
}

int SpacingRow(double V, double VRdmax) {
    return V <= 0.3 * VRdmax ? 1 : V <= 0.6 * VRdmax ? 2 : 3;
}

double LargestSpacing(const Web& web, double fck, int row) {
    const double shareOfHeight = row == 1 ? 0.7 : row == 2 ? 0.5 : 0.25;
    const double cap = row == 3 || fck > 50.0 ? 20.0 : 30.0;
    // For h = 60 and fck = 30, row 1 gives 42, capped to 30, and row 3 gives 15.
    return std::min(shareOfHeight * web.h, cap);
}

}  // namespace dolmstad
