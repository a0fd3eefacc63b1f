#include <algorithm>

#include "run/verify/berechnung.h"
#include "run/verify/combination.h"
#include "run/verify/member.h"
#include "run/verify/span.h"

namespace tolmar {
namespace {

constexpr double PressureCoefficient = 0.8;
constexpr double SuctionCoefficient = 0.5;
constexpr double TieForce = 45.0;  ///< design force in a ring anchor, kN, EN 1996-1-1 8.5.1.4

/// The horizontal line loads with the wind from either side, and the governing ones. Each side
/// takes every load at its worse value for that side: a permanent part that pushes towards it at
/// gamma_g and one that pushes away at 1.0, a variable part that pushes towards it at gamma_q and
/// one that pushes away not at all.
void CollectLoads(const input::SRiba& item, result::SRibaErg& erg, SWorkingValues& values) {
    values.wdk = PressureCoefficient * item.q;
    values.wsk = SuctionCoefficient * item.q;
    values.qwdd = Adding(0.0, values.wdk * item.bh, item).Total();
    values.qwsd = Adding(0.0, values.wsk * item.bh, item).Total();

    // A hundredth of the vertical load acts horizontally, to whichever side is worse. The vertical
    // load bears down, so its variable part counts only where it presses.
    const DesignParts vertical = GravityDesign(item.vlg, item.vlq, item);
    const double towards = vertical.Total() < 0.0 ? -1.0 : 1.0;
    const DesignParts sway{towards * vertical.permanent / 100.0,
                           towards * vertical.variable / 100.0};
    values.qvd = towards * vertical.Total() / 100.0;

    // The horizontal load is positive where it acts with the pressure.
    const DesignParts withPressure = Adding(item.hlg, item.hlq, item);
    const DesignParts withSuction = Opposing(item.hlg, item.hlq, item);
    values.ges_ld = values.qwdd + values.qvd + withPressure.Total();
    values.ges_rd = values.qwsd + values.qvd - withSuction.Total();
    erg.qd = Governing({values.ges_ld, values.ges_rd});
    erg.gd =
        std::max(sway.permanent + withPressure.permanent, sway.permanent - withSuction.permanent);
}

}  // namespace

int C1Berechnung::CalcRiba(int i) {
    ClearWorkingValues();
    const input::SRiba& item = eingabe.aRiba.at(i);
    eingabe.iNormCode = eingabe.GetNorm(item.mateEC);
    SRibaErg& erg = aRibaErg.at(i);

    erg.syslen = syslen = SystemLength(item.lw, item.la);
    CollectLoads(item, erg, *this);
    const UniformSpan span{syslen, erg.qd};
    erg.xm = syslen / 2.0;
    erg.max_m = moment = span.Moment();
    erg.quer = quer = span.ShearAt(CheckSectionDistance(item.la, item.h));
    auflager = span.Support();
    erg.agk = erg.qd == 0.0 ? 0.0 : UniformSpan{syslen, erg.gd}.Support();
    erg.aqk = auflager - erg.agk;
    const bool ringAnchor = item.kra == 1;
    normalkraft = zd = ringAnchor ? TieForce : 0.0;

    SBemessungsfall fall = SectionOf(item);
    // The anchor's pull may open the joints that the shear crosses, so their strength counts on
    // no friction, on the safe side: fvk0 alone.
    fall.sigma = ringAnchor ? 0.0 : NormalStress(auflager, item.d, item.la);
    fall.M = moment;
    fall.N = normalkraft;
    fall.V = quer;
    fall.VAuflager = span.ShearAt(SupportFaceDistance(item.la));
    const bool designed = CalcBemessung(fall, item.mateEC);
    const bool needsMasonryCompressionSteel = !iStahlbeton && NeedsCompressionSteel(*this);
    erg.fehler.querschnitt = !designed || needsMasonryCompressionSteel || !HasSpan(item);
    // The wind turns, so both faces get the same steel: that of the face which needs more.
    erg.erf_as = std::max(erf_as, erf_as2);
    erg.z = z;
    static_cast<result::SConcreteShear&>(erg) = *this;

    zul_tau = zul_tau_m;
    erg.ausnutz = ShearUtilisation(*this, zul_tau);
    return 1;
}

}  // namespace tolmar
