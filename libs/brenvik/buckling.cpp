/*
 * Checks members against flexural and lateral torsional buckling, with or without bending. The
 * steps fill one record in a fixed order: Centric sets class, curves and resistances,
 * SetInteractionFactors reads these for its factors, and Interaction reads both. The lateral
 * torsional check starts from the finished buckling record, then replaces its utilisation with one
 * that uses the reduced moment resistance. Where the rules do not apply the utilisation is
 * Unchecked, though values computed on the way stay in the record.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "brenvik/member.h"
#include "platform/maths.h"
#include "platform/units.h"

namespace brenvik {
namespace {

constexpr double PiSquared = std::numbers::pi * std::numbers::pi;
constexpr std::array Imperfection{0.21, 0.34, 0.49, 0.76};  // curves a to d, Table 6.1
constexpr double Plateau = 0.2;
constexpr double SmallestCm = 0.4;  // Table B.3

// A later letter is a worse curve; the clamp in CurvesOf and the index in Chi rely on this order.
// The defaults are the curves of hollow sections.
struct Curves {
    char y = 'a';
    char z = 'a';
    char lateral = 'd';
};

/// Tables 6.2 and 6.4 for rolled and hot-finished profiles up to S420.
Curves CurvesOfNorm(const Section& s) {
    if (s.shape == Shape::Angle) return {'b', 'b'};
    if (s.IsHollow()) return {};
    // A ratio of exactly 2 still gets the better curve.
    const char lateral = s.h / s.b > 2.0 ? 'b' : 'a';
    // Thicknesses are in cm, so this limit is 100 mm and the next one 40 mm.
    if (s.tf > 10.0) return {'d', 'd', lateral};
    // The margin keeps a nominal ratio of exactly 1.2 on the safe side of the limit.
    if (s.h / s.b > 1.2 + 1e-9 && s.tf <= 4.0) return {'a', 'b', lateral};
    // Reached by stocky profiles and by slender ones with flanges over 4 cm.
    return {'b', 'c', lateral};
}

Curves CurvesOf(const Member& member) {
    const auto worse = [](char norm, int wish) {
        // With the norm at 'b', a wish of 'a' gives 'b', 'c' stays, and anything beyond 'd'
        // becomes 'd'.
        return static_cast<char>(std::clamp<int>(wish, norm, 'd'));
    };
    const Curves norm = CurvesOfNorm(member.section);
    return {worse(norm.y, member.linieY), worse(norm.z, member.linieZ),
            worse(norm.lateral, member.linieLT)};
}

/// (6.49) and (6.56).
double Chi(double lambda, char curve) {
    if (lambda <= Plateau) return 1.0;
    // For lambda = 1 on curve 'a' phi is 0.5 * (1 + 0.21 * 0.8 + 1) = 1.084 and the result 0.67.
    // The root exists because phi is at least (1 + lambda²) / 2, which is not below lambda.
    const double phi =
        0.5 * (1.0 + Imperfection.at(curve - 'a') * (lambda - Plateau) + lambda * lambda);
    return 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda));
}

// Zero in an interface record means that the factor was not given.
double OrOne(double factor) {
    return factor == 0.0 ? 1.0 : factor;
}

// The lower bound also keeps the divisor CmLT - 0.25 in TwistingKzy at 0.15 or more.
double MomentFactor(double Cm) {
    return std::max(OrOne(Cm), SmallestCm);
}

/// Whether 6.3.3 applies: two axes of symmetry, no local buckling, and data that make sense.
bool IsCovered(const Member& member, int klasse, const BrvKnickDaten& d) {
    // The comparisons are written so that a NaN fails them and the member counts as not covered.
    return member.section.shape != Shape::Angle && klasse < 4 && AllPositive({member.E}) &&
           d.sKy >= 0.0 && d.sKz >= 0.0 && d.Cmy >= 0.0 && d.Cmz >= 0.0;
}

/// The characteristic moment resistances of Table 6.7, kNm.
double MyRk(const Section& s, double fy, int klasse) {
    // Classes 1 and 2 may use the plastic modulus: 600 cm³ at 23.5 kN/cm² give 14100 kNcm, or 141
    // kNm.
    return (klasse <= 2 ? s.Wply : s.Wy) * fy / units::CmPerM;
}
double MzRk(const Section& s, double fy, int klasse) {
    return (klasse <= 2 ? s.Wplz : s.Wz) * fy / units::CmPerM;
}

/// Class, curves and the resistances to centric compression, 6.3.1.
BrvKnickErgebnis Centric(const Member& member, double fy, const BrvKraefte& forces,
                         const BrvKnickDaten& data) {
    const Section& s = member.section;
    const double NRk = EffectiveArea(s, fy) * fy;
    const auto slenderness = [&](double sK, double inertia) {
        // This equals the root of NRk / Ncr with the length brought from m to cm. NRk = 1000 kN, E
        // = 21000, an inertia of 1000 cm⁴ and 3 m give 0.66.
        return sK * units::CmPerM * std::sqrt(NRk / (PiSquared * member.E * inertia));
    };
    const Curves curves = CurvesOf(member);
    BrvKnickErgebnis r{.linieY = curves.y, .linieZ = curves.z, .klasse = Classify(s, fy, forces)};
    r.lambdaY = slenderness(data.sKy, s.Iy);
    r.lambdaZ = slenderness(data.sKz, s.Iz);
    r.chiY = Chi(r.lambdaY, r.linieY);
    r.chiZ = Chi(r.lambdaZ, r.linieZ);
    r.NbRdY = r.chiY * NRk / member.gammaM1;
    r.NbRdZ = r.chiZ * NRk / member.gammaM1;
    return r;
}

/// The compression over a buckling resistance. Tension counts as none.
double Compression(const BrvKraefte& forces, double NbRd) {
    // Compression is negative: N = -200 against 400 gives 0.5, N = +200 gives 0.
    return std::max(-forces.N, 0.0) / NbRd;
}

/// Table B.1. Its formulas are made for members that carry their normal force, so n stops at 1.
void SetInteractionFactors(BrvKnickErgebnis& r, const Section& s, const BrvKraefte& forces,
                           const BrvKnickDaten& data) {
    const bool plastic = r.klasse <= 2;
    const auto growth = [&](double lambda, double NbRd, bool weakAxisOfI) {
        const double l = std::min(lambda, 1.0);
        const double slope = !plastic ? 0.6 * l : weakAxisOfI ? 2.0 * l - 0.6 : l - 0.2;
        return 1.0 + slope * std::min(Compression(forces, NbRd), 1.0);
    };
    r.kyy = MomentFactor(data.Cmy) * growth(r.lambdaY, r.NbRdY, false);
    r.kzz = MomentFactor(data.Cmz) * growth(r.lambdaZ, r.NbRdZ, s.shape == Shape::I);
    // The cross factors are shares of kzz and kyy, so those must be set first.
    r.kyz = (plastic ? 0.6 : 1.0) * r.kzz;
    r.kzy = (plastic ? 0.6 : 0.8) * r.kyy;
}

/// kzy of a member that can twist, Table B.2.
double TwistingKzy(const BrvKnickErgebnis& r, const BrvKraefte& forces, double CmLT) {
    const bool plastic = r.klasse <= 2;
    const double n = std::min(Compression(forces, r.NbRdZ), 1.0);
    // In class 1 with lambdaZ = 1.2, n = 0.5 and CmLT = 1 this is 1 - 0.1 * 0.5 / 0.75 = 0.93.
    // Below a slenderness of 0.4 the next line may lower it further.
    const double kzy = 1.0 - (plastic ? 0.1 : 0.05) * std::min(r.lambdaZ, 1.0) * n / (CmLT - 0.25);
    return plastic && r.lambdaZ < 0.4 ? std::min(0.6 + r.lambdaZ, kzy) : kzy;
}

/// The larger of (6.61) and (6.62).
double Interaction(const BrvKnickErgebnis& r, const BrvKraefte& forces, double MyRd, double MzRd) {
    const double my = std::abs(forces.My) / MyRd;
    const double mz = std::abs(forces.Mz) / MzRd;
    const double aboutY = Compression(forces, r.NbRdY) + r.kyy * my + r.kyz * mz;
    const double aboutZ = Compression(forces, r.NbRdZ) + r.kzy * my + r.kzz * mz;
    // The test comes first because std::max would drop a NaN in aboutZ and return aboutY.
    return std::isfinite(aboutY + aboutZ) ? std::max(aboutY, aboutZ) : Unchecked;
}

/// The elastic critical moment of a doubly symmetric beam, kNm.
double CriticalMoment(const Member& member, const BrvKippDaten& data) {
    const BrvKippParameter& p = data.kippen;
    // A critical moment from the caller takes precedence over the formula.
    if (p.Mcr > 0.0) return p.Mcr;
    const Section& s = member.section;
    const double length = OrOne(p.k) * (p.L == 0.0 ? data.knicken.sKz : p.L) * units::CmPerM;
    // An infinite moment makes lambdaLT zero and chiLT 1, so nothing is reduced. Leaving here also
    // avoids dividing by a zero length.
    if (length == 0.0 || s.shape == Shape::Tube) return platform::Infinity;

    const double Ncr = PiSquared * member.E * s.Iz / (length * length);
    const double warping = std::pow(OrOne(p.k) / OrOne(p.kw), 2) * s.Iw / s.Iz;
    const double twisting = member.G * s.It / Ncr;
    const double height = p.C2 * p.zg;
    // A positive height lowers the result: with warping + twisting = 300, a height of 10 leaves a
    // lever of 20 - 10 = 10, while -10 gives 30.
    const double lever = std::sqrt(warping + twisting + height * height) - height;
    return OrOne(p.C1) * Ncr * lever / units::CmPerM;
}

// C2 and zg may be negative, so they take part in the finiteness test alone.
bool MakesSense(const BrvKippParameter& p) {
    return std::isfinite(p.L + p.C1 + p.C2 + p.zg + p.k + p.kw + p.Mcr) &&
           std::min({p.L, p.C1, p.k, p.kw, p.Mcr}) >= 0.0;
}

}  // namespace

BrvKnickErgebnis CheckBuckling(const Member& member, double fy, const BrvKraefte& forces,
                               const BrvKnickDaten& data) {
    const Section& s = member.section;
    BrvKnickErgebnis r = Centric(member, fy, forces, data);
    SetInteractionFactors(r, s, forces, data);
    r.ausnutzung = IsCovered(member, r.klasse, data)
                       ? Interaction(r, forces, MyRk(s, fy, r.klasse) / member.gammaM1,
                                     MzRk(s, fy, r.klasse) / member.gammaM1)
                       : Unchecked;
    return r;
}

BrvKippErgebnis CheckLateralTorsional(const Member& member, double fy, const BrvKraefte& forces,
                                      const BrvKippDaten& data) {
    const Section& s = member.section;
    // The utilisation starts as Unchecked so that the early return below cannot look passed.
    BrvKippErgebnis r{.ausnutzung = Unchecked,
                      .linie = CurvesOf(member).lateral,
                      .knicken = CheckBuckling(member, fy, forces, data.knicken)};
    const int klasse = r.knicken.klasse;
    if (!IsCovered(member, klasse, data.knicken) || !AllPositive({member.G}) ||
        !MakesSense(data.kippen)) {
        return r;
    }

    r.Mcr = CriticalMoment(member, data);
    r.lambdaLT = std::sqrt(MyRk(s, fy, klasse) / r.Mcr);
    r.chiLT = Chi(r.lambdaLT, r.linie);
    r.MbRd = r.chiLT * MyRk(s, fy, klasse) / member.gammaM1;

    if (!s.IsHollow()) {
        r.knicken.kzy = TwistingKzy(r.knicken, forces, MomentFactor(data.knicken.Cmy));
    }
    r.knicken.ausnutzung =
        Interaction(r.knicken, forces, r.MbRd, MzRk(s, fy, klasse) / member.gammaM1);
    // The moment alone can govern, since interaction factors below 1 may shrink its share in the
    // sums.
    r.ausnutzung = std::max(r.knicken.ausnutzung, std::abs(forces.My) / r.MbRd);  // (6.54)
    return r;
}

}  // namespace brenvik
