#include <algorithm>
#include <cmath>
#include <vector>

#include "run/verify/berechnung.h"
#include "run/verify/member.h"
#include "run/verify/span.h"
#include "run/verify/utilisation.h"

namespace tolmar {
namespace {

using result::SBemaBiegung;

/// Below this shear force, kN, the results show no allowable shear stress.
constexpr double MinShownShearForce = 0.01;

/// The design values that an internal force of a permanent and a variable part can take, EN 1990
/// Table A1.2(B): the permanent part at 1.0 or γG, the variable part at 0 or γQ. A variable part
/// never relieves, and a permanent part that acts against it relieves only at its lower value.
struct DesignRange {
    double least = 0.0;
    double most = 0.0;
};

DesignRange RangeOf(const input::SItem& factors, double permanent, double variable) {
    const double g = permanent * factors.gamma_g;
    const double q = variable * factors.gamma_q;
    return {std::min(permanent, g) + std::min(0.0, q), std::max(permanent, g) + std::max(0.0, q)};
}

/// The moments to design: the largest of each sign that the member gets, the positive one first.
/// A member without a moment is designed for its normal force alone.
std::vector<double> MomentsToDesign(DesignRange moment) {
    std::vector<double> moments;
    if (moment.most > 0.0) moments.push_back(moment.most);
    if (moment.least < 0.0) moments.push_back(moment.least);
    if (moments.empty()) moments.push_back(0.0);
    return moments;
}

/// Each moment is designed with both ends of the range of the normal force, the most compression
/// first: the least compression asks for more tension steel, the most for compression steel.
std::vector<double> NormalForcesToDesign(DesignRange normalForce) {
    if (normalForce.least == normalForce.most) return {normalForce.least};
    return {normalForce.least, normalForce.most};
}

/// Of the designs of one moment, the one that the report shows: that with more tension steel, then
/// more compression steel, then more strain of the masonry. Its compression steel is the most that
/// any of them needs.
SBemaBiegung ShownDesign(const std::vector<SBemaBiegung>& designs) {
    const auto lessDemanding = [](const SBemaBiegung& a, const SBemaBiegung& b) {
        if (a.erf_as != b.erf_as) return a.erf_as < b.erf_as;
        if (a.erf_as2 != b.erf_as2) return a.erf_as2 < b.erf_as2;
        return std::abs(a.e_mauer) < std::abs(b.e_mauer);
    };
    SBemaBiegung governing = *std::ranges::max_element(designs, lessDemanding);
    governing.erf_as2 = std::ranges::max(designs, {}, &SBemaBiegung::erf_as2).erf_as2;
    return governing;
}

}  // namespace

int C1Berechnung::CalcBema(int i) {
    ClearWorkingValues();
    input::SBema& item = eingabe.aBema.at(i);
    eingabe.iNormCode = normcode::Mauerwerk;
    SBemaErg& erg = aBemaErg.at(i) = {.sText = " "};

    const DesignRange normalForces = RangeOf(item, item.ng, item.nq);
    const DesignRange shearForces = RangeOf(item, item.qg, item.qq);
    const std::vector<double> moments = MomentsToDesign(RangeOf(item, item.mg, item.mq));
    // The joints hold by friction, so the shear counts on the least compression.
    erg.nd_schub = normalForces.most;
    moment = moments.front();
    normalkraft = erg.nd_schub;
    quer = Governing({shearForces.least, shearForces.most});
    // The material is shown whether or not the item is designed.
    TakeMaterialNames(item, false);
    item.zul_btr = item.mateEC.fk;
    item.zul_bts = item.mateEC.fkStahl;
    if (item.kb != 1) {
        erg.fehler.querschnitt = item.ks > 0;  // the shear check is part of the design
        return 1;
    }

    SBemessungsfall fall = SectionOf(item);
    fall.iSchubOption = item.ksp;
    fall.gammaM = item.gamma_m;
    fall.gammaS = item.gamma_s;
    fall.sigma = NormalStress(-erg.nd_schub, item.b, item.d);
    fall.V = quer;
    bool designed = true;
    bool compressionSteel = false;
    std::vector<SBemaBiegung> designs;
    for (const double m : moments) {
        std::vector<SBemaBiegung> withEachNormalForce;
        for (const double n : NormalForcesToDesign(normalForces)) {
            fall.M = m;
            fall.N = n;
            designed = CalcBemessung(fall, item.mateEC) && designed;
            compressionSteel = compressionSteel || NeedsCompressionSteel(*this);
            withEachNormalForce.push_back({m, n, eps_m, eps_s, erf_as, erf_as2});
        }
        designs.push_back(ShownDesign(withEachNormalForce));
    }
    erg.fehler.querschnitt = !designed || compressionSteel;
    iteration.d1 = fall.d1;

    const SBemaBiegung& first = designs.front();
    normalkraft = first.normalkraft;
    erg.e_mauer = first.e_mauer;
    erg.e_stahl = first.e_stahl;
    erg.erf_as = first.erf_as;
    erg.erf_as2 = first.erf_as2;
    if (designs.size() > 1) erg.gegenbiegung = designs.back();

    // Every design ran with the same shear force and compression, so the last one's stresses hold.
    erg.vorh_tau = tau_vorh;
    erg.zul_tau_fuge = tau_fuge;
    erg.zul_tau_stein = tau_stein;
    erg.zul_tau = std::abs(quer) < MinShownShearForce ? 0.0 : zul_tau_m;
    erg.ausnutz = ShearUtilisation(*this, zul_tau_m);
    erg.ok = IsFulfilled(erg.ausnutz);
    return 1;
}

}  // namespace tolmar
