#include <algorithm>
#include <cmath>
#include <numbers>

#include "brenvik/member.h"
#include "platform/maths.h"
#include "platform/units.h"

namespace brenvik {
namespace {

constexpr int Halvings = 60;

/// The magnitude of each force over the resistance to it.
struct Ratios {
    double n = 0.0;
    double vy = 0.0;
    double vz = 0.0;
    double my = 0.0;
    double mz = 0.0;

    Ratios operator/(double d) const { return {n / d, vy / d, vz / d, my / d, mz / d}; }
};

/// Torsion uses up shear resistance in proportion, (6.28).
Ratios RatiosOf(const Section& s, const BrvKraefte& f, const BrvKraefte& resistance) {
    const double torsion = std::abs(f.Mx) / resistance.Mx;
    const double vy = std::abs(f.Vy) / resistance.Vy;
    const double vz = std::abs(f.Vz) / resistance.Vz;
    // In a hollow section both shear forces flow through the same walls.
    const double both = std::hypot(vy, vz);
    return {.n = std::abs(f.N) / resistance.N,
            .vy = (s.IsHollow() ? both : vy) + torsion,
            .vz = (s.IsHollow() ? both : vz) + torsion,
            .my = std::abs(f.My) / resistance.My,
            .mz = std::abs(f.Mz) / resistance.Mz};
}

/// The share of the yield strength that shear takes, (6.29).
double Rho(double v) {
    return v > 0.5 ? std::pow(2.0 * v - 1.0, 2) : 0.0;
}

/// The ratios against what shear leaves of the resistances, 6.2.8 and 6.2.10. Shear in the web of
/// an I weakens the web alone, (6.30); any other weakens the whole section.
Ratios AfterShear(const Section& s, Ratios r) {
    if (s.shape == Shape::I) {
        const double hw = s.h - 2.0 * s.tf;
        r.n /= 1.0 - Rho(r.vz) * s.Avz / s.A;
        r.my /= 1.0 - Rho(r.vz) * s.tw * hw * hw / 4.0 / s.Wply;
    }
    const double left = 1.0 - Rho(r.vy);
    return {r.n / left, r.vy, r.vz, r.my / left, r.mz / left};
}

/// The share of the plastic moment that a normal force leaves, (6.36), (6.39) and (6.40).
/// a is the share of the area that lies in the webs.
double MomentLeft(double n, double a) {
    return std::min((1.0 - n) / (1.0 - 0.5 * std::min(a, 0.5)), 1.0);
}

/// The left side of (6.41), for n below 1.
double Interaction(const Section& s, const Ratios& r) {
    if (s.shape == Shape::Tube) {
        return std::pow(std::hypot(r.my, r.mz) / (1.0 - std::pow(r.n, 1.7)), 2);
    }
    const double a = std::min(1.0 - 2.0 * s.b * s.tf / s.A, 0.5);
    const double my = r.my / MomentLeft(r.n, a);
    if (s.shape == Shape::Box) {
        const double mz = r.mz / MomentLeft(r.n, 1.0 - 2.0 * s.h * s.tw / s.A);
        const double exponent = 1.66 / std::max(1.0 - 1.13 * r.n * r.n, 1.66 / 6.0);
        return std::pow(my, exponent) + std::pow(mz, exponent);
    }
    const double mz = r.mz / (1.0 - std::pow(std::max(r.n - a, 0.0) / (1.0 - a), 2));  // (6.38)
    return my * my + std::pow(mz, std::max(5.0 * r.n, 1.0));
}

bool Carries(const Section& s, const Ratios& ratios) {
    if (ratios.vy >= 1.0 || ratios.vz >= 1.0) return false;
    const Ratios r = AfterShear(s, ratios);
    return r.n < 1.0 && Interaction(s, r) <= 1.0;
}

/// The number that the forces must be divided by for the section just to carry them. Unlike the
/// left side of (6.41) it grows in proportion to the load, so it compares with the other checks.
double Utilisation(const Section& s, const Ratios& r) {
    const double enough = 2.0 * (r.n + r.vy + r.vz + r.my + r.mz);
    if (enough == 0.0) return 0.0;
    return platform::LastThatHolds(enough, 0.0, Halvings,
                                   [&](double divisor) { return Carries(s, r / divisor); });
}

}  // namespace

BrvKraefte PlasticResistance(const Section& s, double fyd) {
    const double tauRd = fyd / std::numbers::sqrt3;
    return {.N = s.A * fyd,
            .Vy = s.Avy * tauRd,
            .Vz = s.Avz * tauRd,
            .Mx = s.Wt * tauRd / units::CmPerM,
            .My = s.Wply * fyd / units::CmPerM,
            .Mz = s.Wplz * fyd / units::CmPerM};
}

BrvPlastErgebnis CheckPlastic(const Member& member, double fy, const BrvKraefte& forces) {
    const Section& s = member.section;
    BrvPlastErgebnis result{.ausnutzung = Unchecked,
                            .widerstand = PlasticResistance(s, fy / member.gammaM0),
                            .klasse = Classify(s, fy, forces)};
    if (result.klasse <= 2 && s.shape != Shape::Angle) {
        result.ausnutzung = Utilisation(s, RatiosOf(s, forces, result.widerstand));
    }
    return result;
}

}  // namespace brenvik
