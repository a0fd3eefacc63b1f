#include <algorithm>

#include "run/verify/berechnung.h"
#include "run/verify/combination.h"
#include "run/verify/member.h"
#include "run/verify/span.h"

namespace tolmar {
namespace {

result::SSpanForces UniformLoadForces(const input::SLintel& item) {
    const double length = SystemLength(item.lw, item.la);
    const UniformSpan design{length, GravityDesign(item.ggk, item.gqk, item).Total()};
    // Where the loads that bear down and those that lift give moments of both signs, the one that
    // is not designed for is still kept: a flat lintel cannot take it.
    const double up =
        UniformSpan{length, Opposing(item.ggk, BearingDown(item.gqk), item).Total()}.Moment();
    const double down =
        UniformSpan{length, Adding(item.ggk, BearingDown(item.gqk), item).Total()}.Moment();
    result::SSpanForces forces{.syslen = length,
                               .max_m = design.Moment(),
                               .xm = length / 2.0,
                               .min_m = std::min({0.0, up, down})};
    forces.auflager_d.fill(design.Support());
    forces.auflager_v = forces.auflager_m = forces.auflager_d;
    forces.auflager_g.fill(UniformSpan{length, item.ggk}.Support());
    forces.auflager_q.fill(UniformSpan{length, item.gqk}.Support());
    forces.quer_d.fill(design.ShearAt(CheckSectionDistance(item.la, item.h)));
    forces.quer_rand.fill(design.ShearAt(SupportFaceDistance(item.la)));
    return forces;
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
    fall.M = moment;
    fall.V = quer;
    fall.VAuflager = Governing(erg.quer_rand);
    const bool designed = CalcBemessung(fall, item.mateEC);
    const bool needsMasonryCompressionSteel = !iStahlbeton && NeedsCompressionSteel(*this);
    erg.fehler.querschnitt = !designed || needsMasonryCompressionSteel || !HasSpan(item);
    erg.fehler.zuLang = erg.syslen > MaxLintelSpan;
    erg.erf_as = erf_as;
    erg.erf_as2 = erf_as2;
    static_cast<result::SConcreteShear&>(erg) = *this;

    zul_tau_fuge = tau_fuge;
    zul_tau_stein = tau_stein;
    erg.zul_tau = zul_tau = zul_tau_m;
    erg.vorh_tau = tau_vorh;
    erg.ausnutz_fuge = ShearUtilisation(*this, tau_fuge);
    erg.ausnutz_stein = tau_stein > MinUnitStrength ? ShearUtilisation(*this, tau_stein) : 0.0;

    TakeMaterialNames(item, iStahlbeton);
    return 1;
}

}  // namespace tolmar
