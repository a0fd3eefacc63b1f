#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/units.h"
#include "run/verify/berechnung.h"

namespace tolmar {
namespace {

using older::SClosedForm;

constexpr double MaxXi = 0.45;
constexpr double YieldStrain = 2.174;      ///< per mille
constexpr double SteelModulus = 200000.0;  ///< MN/m²
constexpr double StrainStep = 0.01;        ///< per mille
constexpr int MaxStrainSteps = 10000;

constexpr double GlobalSafety = 1.75;
constexpr double CompressionSafety = 2.1;
constexpr double MaxCompressedSteelStress = 42.0;  ///< kN/cm²

/// The strain at which the parabola of the masonry reaches its strength, per mille.
constexpr double ParabolaPeak = 2.0;

/// The compression zone of a parabola-rectangle law whose edge strain is epsC per mille: the mean
/// stress over the strength, alphaR, and the depth of the resultant over that of the zone, ka.
/// Up to the peak the zone is all parabola, sigma / fd = eps - eps² / 4; beyond it the rectangle
/// takes over.
std::pair<double, double> StressBlock(double epsC) {
    if (epsC < ParabolaPeak) {
        return {epsC / 2.0 - epsC * epsC / 12.0, (8.0 - epsC) / (4.0 * (6.0 - epsC))};
    }
    return {(3.0 * epsC - 2.0) / (3.0 * epsC),
            ((3.0 * epsC - 4.0) * epsC + 2.0) / (2.0 * epsC * (3.0 * epsC - 2.0))};
}

double SteelStress(double strain, double fyd) {
    return strain <= YieldStrain ? SteelModulus * strain / 1000.0 : fyd;
}

/// A bending load, related to the section.
struct Bending {
    double M = 0.0;        ///< moment about the section's axis, kNm
    double Ms = 0.0;       ///< moment about the tension steel, kNm
    double ms = 0.0;       ///< Ms over betaR b h²
    double w = 0.0;        ///< betaR b h over betaS
    double w2 = 0.0;       ///< w for the compression steel, which may not yield
    double asForce = 0.0;  ///< the steel for the normal force, cm²
};

/// Where the closed forms for concrete and for masonry differ.
struct ClosedFormLaw {
    double eccentricityWithoutForce = 0.0;  ///< cm
    double strainRange = 0.0;               ///< edge strain plus steel strain at the limit
    void (*design)(SClosedForm&, const Bending&) = nullptr;
};

/// Shares an area between both layers by the lever rule; e and zs in cm.
void ShareByLever(SClosedForm& s, double area, double e, double zs) {
    s.As1 = area * (zs + e) / (2.0 * zs);
    s.As2 = area * (zs - e) / (2.0 * zs);
}

void SetSteelAtItsLimit(SClosedForm& s, double x, double kz) {
    s.x = x;
    s.kz = kz;
    s.eps_b = 5.0;
    s.eps_s = 5.0 * x / (x - 1.0);
}

void SetLowMoment(SClosedForm& s, double ms) {
    const double x = (0.005 + ms) / (2.0 * ms + 0.175);
    SetSteelAtItsLimit(s, x, 1.0 - 0.365 * x);
}

void SetEdgeAtItsLimit(SClosedForm& s, double limit, double x, double kz) {
    s.x = x;
    s.kz = kz;
    s.eps_b = -limit;
    s.eps_s = (1.0 / x - 1.0) * limit;
}

/// The compression zone carries `carried` of 175 ms with the steel `base` w; both layers the rest.
void AddCompressionSteel(SClosedForm& s, const Bending& load, double carried, double base) {
    const double rest = (175.0 * load.ms - carried) * s.h / (s.h - s.d1);
    s.eps_s = 3.0;
    s.As1 = (rest + base) * load.w + load.asForce;
    s.As2 = std::max(0.0, rest * load.w2);
}

void DesignConcrete(SClosedForm& s, const Bending& load) {
    const double ms = load.ms;
    if (ms <= 0.097) {
        SetLowMoment(s, ms);
        s.As1 = std::abs((219.0 * ms + 17.5) * load.w * ms / (0.1 + ms) + load.asForce);
    } else if (ms <= 0.158) {
        SetSteelAtItsLimit(s, 1.0 - std::sqrt(0.773 - 2.71 * ms), 1.0 - 1.085 * ms);
        s.As1 = 175.0 * ms * load.w / s.kz + load.asForce;
    } else if (ms <= 0.193) {
        const double x = 1.2 - std::sqrt(1.445 - 5.2 * ms);
        SetEdgeAtItsLimit(s, 3.5, x, 1.0 - 0.416 * x);
        s.As1 = 175.0 * ms * load.w / (1.0 - 1.125 * ms) + load.asForce;
    } else {
        SetEdgeAtItsLimit(s, 3.5, 0.538, 0.776);
        AddCompressionSteel(s, load, 33.77, 43.52);
    }
}

void DesignMasonry(SClosedForm& s, const Bending& load) {
    const auto steelFor = [&](double moment) {
        return GlobalSafety * (100.0 / (s.betaS * s.kz)) * moment / s.h + load.asForce;
    };
    const double ms = load.ms;
    if (ms <= 0.097) {
        SetLowMoment(s, ms);
        s.As1 = std::abs(steelFor(load.Ms));
    } else if (ms <= 0.13) {
        SetEdgeAtItsLimit(s, 2.0, 1.3238 * ms + 0.069 + 9.521 * ms * ms, 1.0161 - 1.2812 * ms);
        s.As1 = steelFor(load.M);
    } else {
        SetEdgeAtItsLimit(s, 2.0, 0.4, 0.85);
        AddCompressionSteel(s, load, 22.75, 26.765);
    }
}

void DesignClosedForm(SClosedForm& s, double M, double N, const ClosedFormLaw& law) {
    const double e = N == 0.0 ? law.eccentricityWithoutForce : 100.0 * M / N;
    const double height = s.h + s.d1;
    const double zs = height / 2.0 - s.d1;
    s.As1 = s.As2 = 0.0;

    if (N < 0.0 && std::abs(e) < height / 6.0) {
        // At failure the whole section carries the factored force, and the steel what the
        // concrete cannot: 2.1 |N| = b dT betaR + As sigma.
        const double concrete = s.b * units::CmPerM * height * s.betaR;  // kN
        const double excess = CompressionSafety * -N - concrete;
        const double stress = std::min(s.betaS, MaxCompressedSteelStress);
        if (excess > 0.0) ShareByLever(s, excess / stress, e, zs);
        return;
    }

    Bending load{.M = M, .Ms = M - (s.h - s.d1) * N / 200.0};
    load.ms = load.Ms / (s.betaR * s.b * s.h * s.h);
    load.w = s.betaR * s.b * s.h / s.betaS;
    const double strain2 = std::abs(3.0 - (s.h - s.d1) * law.strainRange / s.h);
    const bool yields = strain2 >= s.betaS / 21.0;
    load.w2 = yields ? load.w : load.w * s.betaS / (strain2 * 21.0);
    load.asForce = GlobalSafety * N / s.betaS;

    if (load.ms <= 0.0) {
        ShareByLever(s, load.asForce, e, zs);
    } else {
        law.design(s, load);
    }
}

}  // namespace

double C1Berechnung::CalcInnenmoment() {
    older::SIteration& s = iteration;
    const double epsC = eps_mauer;
    s.xi = epsC / (epsC + eps_stahl);
    s.capped = s.xi > MaxXi;
    if (s.capped) {
        s.xi = MaxXi;
        eps_stahl = epsC / s.xi - epsC;
    }
    std::tie(s.alphaR, s.ka) = StressBlock(epsC);
    s.zeta = 1.0 - s.ka * s.xi;
    s.D = s.alphaR * s.xi * s.b * s.d * s.fd;
    s.MR = s.D * s.zeta * s.d + (s.h / 2.0 - s.d1) * s.NEd;
    return s.MR;
}

void C1Berechnung::CalcBiegungMw() {
    older::SIteration& s = iteration;
    eps_mauer = s.eps_c0;
    eps_stahl = s.eps_s0;
    s.steps = 0;
    const auto relax = [&](double& strain) {
        strain -= StrainStep;
        ++s.steps;
        CalcInnenmoment();
    };

    // Less steel strain deepens the compression zone; less masonry strain relieves it.
    if (s.MEd > CalcInnenmoment()) {
        while (s.MEd > s.MR && !s.capped && s.steps < MaxStrainSteps) relax(eps_stahl);
    } else {
        while (s.MR > s.MEd && eps_mauer > 1.5 * StrainStep && s.steps < MaxStrainSteps) {
            relax(eps_mauer);
        }
    }

    s.sigma_s1 = SteelStress(eps_stahl, s.fyd);
    erf_as = std::max((s.D + s.NEd) * units::Cm2PerM2 / s.sigma_s1, 0.0);
    erf_as2 = s.deltaM = s.eps_s2 = s.sigma_s2 = 0.0;
    if (!s.capped || s.MEd <= s.MR) return;

    s.deltaM = s.MEd - s.MR;
    s.eps_s2 = (s.xi * s.d - s.d1) / (s.xi * s.d) * eps_mauer;
    s.sigma_s2 = SteelStress(s.eps_s2, s.fyd);
    const double force = s.deltaM / (s.h - 2.0 * s.d1);
    erf_as2 = force * units::Cm2PerM2 / s.sigma_s2;
    erf_as += force * units::Cm2PerM2 / s.sigma_s1;
}

void C1Berechnung::CalcBiegungBeton() {
    DesignClosedForm(closedForm, moment, normalkraft, {1e10, 6.5, DesignConcrete});
}

void C1Berechnung::CalcBiegungMauerwerk() {
    DesignClosedForm(closedForm, moment, normalkraft, {1e9, 5.0, DesignMasonry});
}

void C1Berechnung::CalcSchubbereich() {
    constexpr double MinCoverage = 0.4;
    constexpr double MinHeightInZone3 = 0.3;  // m
    older::SShearZone& s = shearZone;
    const double force = std::abs(s.Q) / units::KNPerMN;
    s.tau0 = force > 0.0 ? force / (s.b * s.z) : 0.0;
    s.zone = 1;
    s.tau = MinCoverage * s.tau0;
    if (s.tau0 > s.tau02) {
        s.zone = s.d < MinHeightInZone3 ? 4 : 3;
        s.tau = s.tau0;
    } else if (s.tau0 > s.tau011) {
        s.zone = 2;
        s.tau = s.tau0 * s.tau0 / s.tau02;
    }

    const double perStress = s.b * GlobalSafety * units::Cm2PerM2 / s.betaS;
    s.asTau = s.tau * perStress;
    s.asTau0 = s.tau0 * perStress;
    s.asMin = MinCoverage * s.tau0 * perStress;
    switch (s.zone) {
        case 1: s.as = s.asMin; break;
        case 2: s.as = s.fullCoverage ? s.asTau0 : s.asTau; break;
        case 3: s.as = s.asTau0; break;
        default: s.as = 0.0;
    }
}

}  // namespace tolmar
