/*
 * Sorts sections into classes by how slender their walls are, and finds the area that stays
 * effective in compression. Classify picks the limits by shape and lets the worst part decide.
 * EffectiveArea measures the web in the same way but assumes uniform compression, so it can reduce
 * a section that Classify puts in a better class under the real forces.
 */
#include <algorithm>
#include <cmath>

#include "brenvik/member.h"

namespace brenvik {
namespace {

constexpr double ReferenceStrength = 23.5;

/// The largest c / (t epsilon) of the classes 1, 2 and 3.
struct Limits {
    // The three limits must not decrease, as ClassOf tests them in this order.
    double plastic = 0.0;
    double compact = 0.0;
    double elastic = 0.0;
};

constexpr Limits CompressedOutstand{9.0, 10.0, 14.0};
constexpr Limits CompressedWall{33.0, 38.0, 42.0};
constexpr Limits TubeWall{50.0, 70.0, 90.0};  // of d / (t epsilon²)
constexpr double AngleLongLeg = 15.0;
constexpr double AngleMeanLeg = 11.5;

// A NaN fails each comparison and lands in class 4.
int ClassOf(double slenderness, const Limits& limits) {
    if (slenderness <= limits.plastic) return 1;
    if (slenderness <= limits.compact) return 2;
    return slenderness <= limits.elastic ? 3 : 4;
}

/// The straight part of the web, or of one of the two of a box.
double FlatWeb(const Section& s) {
    return s.shape == Shape::Box ? s.h - 3.0 * s.tw : s.h - 2.0 * (s.tf + s.r);
}

// Both strengths are in kN/cm²: 35.5 gives 0.81, which tightens the limits.
double Epsilon(double fy) {
    return std::sqrt(ReferenceStrength / fy);
}

/// A web that carries the compression while the moment grows until the section yields.
Limits BentWeb(double compression, double webArea, double A, double fy) {
    // Alpha is the compressed share of the web. Without a normal force it is 0.5 and the limits
    // are 72, 83 and 124; at full compression they fall to 33, 38 and 42, those of CompressedWall.
    const double alpha = std::min(0.5 * (1.0 + compression / (webArea * fy)), 1.0);
    const double psi = std::min(2.0 * compression / (A * fy) - 1.0, 1.0);
    return {396.0 / (13.0 * alpha - 1.0), 456.0 / (13.0 * alpha - 1.0), 42.0 / (0.67 + 0.33 * psi)};
}

}  // namespace

int Classify(const Section& s, double fy, const BrvKraefte& forces) {
    const double compression = std::max(-forces.N, 0.0);
    // Under tension or shear alone no part is pressed, so none can buckle.
    if (compression == 0.0 && forces.My == 0.0 && forces.Mz == 0.0) return 1;

    const double epsilon = Epsilon(fy);
    switch (s.shape) {
        case Shape::I: {
            const double web = FlatWeb(s);
            const double outstand = (s.b - s.tw) / 2.0 - s.r;
            return std::max(
                ClassOf(web / s.tw / epsilon, BentWeb(compression, web * s.tw, s.A, fy)),
                ClassOf(outstand / s.tf / epsilon, CompressedOutstand));
        }
        case Shape::Box: {
            const double web = FlatWeb(s);
            const double flange = s.b - 3.0 * s.tw;
            // Mz presses one web over its whole height, so the milder limits for bending no longer
            // hold.
            const Limits webLimits =
                forces.Mz == 0.0 ? BentWeb(compression, 2.0 * web * s.tw, s.A, fy) : CompressedWall;
            return std::max(ClassOf(web / s.tw / epsilon, webLimits),
                            ClassOf(flange / s.tw / epsilon, CompressedWall));
        }
        case Shape::Tube: return ClassOf(s.h / s.tw / (epsilon * epsilon), TubeWall);
        case Shape::Angle: break;
    }
    // An angle reaches class 3 at best, and both conditions count: with epsilon 1, legs of 10 and
    // a thickness of 0.8 give 12.5, which meets 15 but not 11.5.
    const bool stocky = std::max(s.b, s.h) / s.tw <= AngleLongLeg * epsilon &&
                        (s.b + s.h) / (2.0 * s.tw) <= AngleMeanLeg * epsilon;
    return stocky ? 3 : 4;
}

double EffectiveArea(const Section& s, double fy) {
    if (s.shape != Shape::I && s.shape != Shape::Box) return s.A;
    const double slenderness = FlatWeb(s) / s.tw / Epsilon(fy);
    if (slenderness <= CompressedWall.elastic) return s.A;

    // EN 1993-1-5 (4.2) for uniform compression, where the buckling factor is 4.
    const double lambdaP = slenderness / (28.4 * 2.0);
    // A slenderness of 60 gives lambdaP = 1.056 and rho = 0.75, so a quarter of the flat web is
    // taken off the area.
    const double rho = (lambdaP - 0.22) / (lambdaP * lambdaP);
    const double webs = s.shape == Shape::Box ? 2.0 : 1.0;
    return s.A - (1.0 - rho) * webs * FlatWeb(s) * s.tw;
}

}  // namespace brenvik
