#include <algorithm>
#include <optional>

#include "run/verify/berechnung.h"
#include "run/verify/combination.h"
#include "run/verify/member.h"
#include "run/verify/span.h"

namespace tolmar {
namespace {

result::SSpanForces UniformLoadForces(const input::SLintel& item) {
    const double length = SystemLength(item.lw, item.la);
    const UniformSpan design{length, GravityDesign(item.ggk, item.gqk, item).Total()};
    // Where the loads that bear down and those that lift give moments of both signs, both are kept:
    // a lintel is designed for each, and a flat lintel cannot take the upward one.
    const double up =
        UniformSpan{length, Opposing(item.ggk, BearingDown(item.gqk), item).Total()}.Moment();
    const double down =
        UniformSpan{length, Adding(item.ggk, BearingDown(item.gqk), item).Total()}.Moment();
    result::SSpanForces forces{.syslen = length,
                               .max_m = design.Moment(),
                               .xm = length / 2.0,
                               .min_m = std::min({0.0, up, down}),
                               .max_pos_m = std::max({0.0, up, down})};
    forces.auflager_d.fill(design.Support());
    forces.auflager_v = forces.auflager_m = forces.auflager_d;
    forces.auflager_g.fill(UniformSpan{length, item.ggk}.Support());
    forces.auflager_q.fill(UniformSpan{length, item.gqk}.Support());
    forces.quer_d.fill(design.ShearAt(CheckSectionDistance(item.la, item.h)));
    forces.quer_rand.fill(design.ShearAt(SupportFaceDistance(item.la)));
    return forces;
}

/// The moment of the other sign than the governing one, where the loads give one; 0 otherwise.
double OpposingMoment(const result::SSpanForces& forces) {
    if (forces.max_m > 0.0) return forces.min_m;
    if (forces.max_m < 0.0) return forces.max_pos_m;
    return 0.0;
}

/// A point load near a support loads the stirrups near the face, or the masonry there, with the
/// share that its strut leaves (EN 1992-1-1 6.2.3 (8)). The member's stirrups per metre stay those
/// of the check section, and its struts take the load in full.
void DesignNearSupport(const input::SStur& item, SBemessungsfall fall, const SWorkingValues& values,
                       result::SSturErg& erg) {
    for (const int side : {0, 1}) {
        const result::SAuflagernah& near = erg.auflagernah.at(side);
        if (!near.last) continue;
        if (values.iStahlbeton) {
            const std::optional<double> stirrups = StirrupsFor(near.quer_red, item.mateEC);
            // Steel without a strength carries nothing.
            if (!stirrups) erg.fehler.querschnitt = true;
            erg.asw_auflager.at(side) = stirrups.value_or(0.0);
            continue;
        }
        // The same compression as at the check section, so the same strengths.
        fall.V = near.quer_red;
        const std::optional<double> stress = MasonryShearStress(fall, item.mateEC);
        if (!stress && IsShearForce(fall.V)) erg.fehler.querschnitt = true;
        erg.vorh_tau_rand.at(side) = stress.value_or(0.0);
        const auto worse = [&](double& utilisation, double allowable) {
            utilisation =
                std::max(utilisation, ShearUtilisation(stress.value_or(0.0), fall.V, allowable));
        };
        worse(erg.ausnutz_fuge, values.tau_fuge);
        if (values.tau_stein > MinUnitStrength) worse(erg.ausnutz_stein, values.tau_stein);
    }
}

}  // namespace

bool C1Berechnung::CalcLintelForces(int j, int k) {
    const auto [member, record] = Member(j, k);
    const input::SLintel& item = *member;
    result::SSpanForces& forces = *record;
    const std::optional<int> arch = eingabe.FindWoel(item);
    if (item.mg == 0) {
        forces = UniformLoadForces(item);
    } else {
        // The member's sketches draw the arch's loads from its record.
        CalcWoel(arch.value_or(-1), j, k);
    }
    syslen = forces.syslen;
    moment = forces.max_m;
    quer = Governing(forces.quer_d);
    auflager = Governing(forces.auflager_m);
    return item.mg == 0 || arch;
}

int C1Berechnung::CalcStur(int i) {
    ClearWorkingValues();
    input::SStur& item = eingabe.aStur.at(i);
    eingabe.iNormCode = eingabe.GetNorm(item.mateEC);
    SSturErg& erg = aSturErg.at(i);

    erg.fehler.gewoelbeFehlt = !CalcLintelForces(i, -1);
    if (item.mg == 0) erg.auflager_d = {};

    SBemessungsfall fall = SectionOf(item);
    // The compression under the shear is that of the same load set.
    fall.sigma = NormalStress(erg.auflager_v.at(GoverningSide(erg.quer_d)), item.b, item.la);
    fall.V = quer;
    fall.VAuflager = Governing(erg.quer_rand);
    // The shear is designed last, with the bending design of its own load set: the moment of the
    // other sign comes first, unless the shear is that of the upward set where the downward moment
    // governs, or the other way round. Its tension steel lies on the face that its set pulls.
    bool designed = true;
    bool needsMasonryCompressionSteel = false;
    const auto design = [&](double m) {
        fall.M = m;
        designed = CalcBemessung(fall, item.mateEC) && designed;
        needsMasonryCompressionSteel =
            needsMasonryCompressionSteel || (!iStahlbeton && NeedsCompressionSteel(*this));
    };
    const double other = OpposingMoment(erg);
    const bool shearOfOtherSet =
        other != 0.0 && IsShearForce(quer) && (quer < 0.0) != (moment < 0.0);
    erg.gegenbiegung.reset();
    if (other != 0.0 && !shearOfOtherSet) {
        design(other);
        erg.gegenbiegung = result::SSturBiegung{other, erf_as, erf_as2};
    }
    design(moment);
    erg.erf_as = erf_as;
    erg.erf_as2 = erf_as2;
    if (shearOfOtherSet) {
        design(other);
        erg.gegenbiegung = result::SSturBiegung{other, erf_as, erf_as2};
    }
    erg.fehler.querschnitt = !designed || needsMasonryCompressionSteel || !HasSpan(item);
    erg.fehler.zuLang = erg.syslen > MaxLintelSpan;
    static_cast<result::SConcreteShear&>(erg) = *this;

    zul_tau_fuge = tau_fuge;
    zul_tau_stein = tau_stein;
    erg.zul_tau = zul_tau = zul_tau_m;
    erg.vorh_tau = tau_vorh;
    erg.ausnutz_fuge = ShearUtilisation(*this, tau_fuge);
    erg.ausnutz_stein = tau_stein > MinUnitStrength ? ShearUtilisation(*this, tau_stein) : 0.0;
    DesignNearSupport(item, fall, *this, erg);

    TakeMaterialNames(item, iStahlbeton);
    return 1;
}

}  // namespace tolmar
