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

/// The moments to design, one set for each sign that the member gets, the positive first: the
/// largest of that sign, then the least that its range holds, down to 0. A member pulled between
/// its layers needs the most steel on the face that the moment relieves where the moment is least.
/// A member without a moment is designed for its normal force alone.
std::vector<std::vector<double>> MomentsToDesign(DesignRange moment) {
    const auto largestAndLeast = [](double largest, double least) {
        return largest == least ? std::vector{largest} : std::vector{largest, least};
    };
    std::vector<std::vector<double>> bySign;
    if (moment.most > 0.0) {
        bySign.push_back(largestAndLeast(moment.most, std::max(moment.least, 0.0)));
    }
    if (moment.least < 0.0) {
        bySign.push_back(largestAndLeast(moment.least, std::min(moment.most, 0.0)));
    }
    if (bySign.empty()) bySign.push_back({0.0});
    return bySign;
}

/// Each moment is designed with both ends of the range of the normal force, the most compression
/// first: the least compression asks for more tension steel, the most for compression steel.
std::vector<double> NormalForcesToDesign(DesignRange normalForce) {
    if (normalForce.least == normalForce.most) return {normalForce.least};
    return {normalForce.least, normalForce.most};
}

/// Of the designs of the largest moment of one sign, the one that the report shows: that with more
/// tension steel, then more compression steel, then more strain of the masonry. Its steel on the
/// other face is the most that any design of that sign needs, the lesser moments' included.
SBemaBiegung ShownDesign(const std::vector<SBemaBiegung>& ofLargestMoment,
                         const std::vector<SBemaBiegung>& ofSign) {
    const auto lessDemanding = [](const SBemaBiegung& a, const SBemaBiegung& b) {
        if (a.erf_as != b.erf_as) return a.erf_as < b.erf_as;
        if (a.erf_as2 != b.erf_as2) return a.erf_as2 < b.erf_as2;
        return std::abs(a.e_mauer) < std::abs(b.e_mauer);
    };
    SBemaBiegung governing = *std::ranges::max_element(ofLargestMoment, lessDemanding);
    // Where the design shown needs as much on the other face as any, the steel is its own.
    const double mostAs2 = std::ranges::max(ofSign, {}, &SBemaBiegung::erf_as2).erf_as2;
    const auto needsMost = [&](const SBemaBiegung& design) { return design.erf_as2 == mostAs2; };
    const SBemaBiegung& mostOnOtherFace =
        needsMost(governing) ? governing : *std::ranges::find_if(ofSign, needsMost);
    governing.erf_as2 = mostOnOtherFace.erf_as2;
    governing.moment_as2 = mostOnOtherFace.moment;
    governing.normalkraft_as2 = mostOnOtherFace.normalkraft;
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
    const std::vector<std::vector<double>> moments =
        MomentsToDesign(RangeOf(item, item.mg, item.mq));
    // The joints hold by friction, so the shear counts on the least compression.
    erg.nd_schub = normalForces.most;
    moment = moments.front().front();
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
    for (const std::vector<double>& ofOneSign : moments) {
        std::vector<SBemaBiegung> ofLargestMoment;
        std::vector<SBemaBiegung> ofSign;
        for (const double m : ofOneSign) {
            for (const double n : NormalForcesToDesign(normalForces)) {
                fall.M = m;
                fall.N = n;
                designed = CalcBemessung(fall, item.mateEC) && designed;
                compressionSteel = compressionSteel || NeedsCompressionSteel(*this);
                ofSign.push_back({m, n, eps_m, eps_s, erf_as, erf_as2});
                if (m == ofOneSign.front()) ofLargestMoment.push_back(ofSign.back());
            }
        }
        designs.push_back(ShownDesign(ofLargestMoment, ofSign));
    }
    erg.fehler.querschnitt = !designed || compressionSteel;
    iteration.d1 = fall.d1;

    const SBemaBiegung& first = designs.front();
    moment = erg.moment = first.moment;
    normalkraft = first.normalkraft;
    erg.e_mauer = first.e_mauer;
    erg.e_stahl = first.e_stahl;
    erg.erf_as = first.erf_as;
    erg.erf_as2 = first.erf_as2;
    erg.moment_as2 = first.moment_as2;
    erg.normalkraft_as2 = first.normalkraft_as2;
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
