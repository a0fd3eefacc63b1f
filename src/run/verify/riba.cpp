#include <algorithm>

#include "run/verify/berechnung.h"
#include "run/verify/member.h"
#include "run/verify/span.h"

namespace tolmar {
namespace {

constexpr double PressureCoefficient = 0.8;
constexpr double SuctionCoefficient = 0.5;
constexpr double TieForce = 45.0;  ///< design force in a ring anchor, kN, EN 1996-1-1 8.5.1.4

/// The horizontal line loads with the wind from either side, and the governing ones.
void CollectLoads(const input::SRiba& item, result::SRibaErg& erg, SWorkingValues& values) {
    values.wdk = PressureCoefficient * item.q;
    values.wsk = SuctionCoefficient * item.q;
    values.qwdd = values.wdk * item.bh * item.gamma_q;
    values.qwsd = values.wsk * item.bh * item.gamma_q;

    // A hundredth of the vertical load acts horizontally, to whichever side is worse.
    values.qvd = item.DesignValue(item.vlg, item.vlq) / 100.0;
    values.ges_ld = values.qwdd + values.qvd;
    values.ges_rd = values.qwsd + values.qvd;
    double permanentLeft = item.vlg * item.gamma_g / 100.0;
    double permanentRight = permanentLeft;

    // The horizontal load counts only on the side where it adds to the wind.
    const double horizontal = item.DesignValue(item.hlg, item.hlq);
    if (horizontal > 0.0) {
        values.ges_ld += horizontal;
        permanentLeft += item.hlg * item.gamma_g;
    } else if (horizontal < 0.0) {
        values.ges_rd -= horizontal;
        permanentRight -= item.hlg * item.gamma_g;
    }
    erg.qd = Governing({values.ges_ld, values.ges_rd});
    erg.gd = std::max(permanentLeft, permanentRight);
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
    normalkraft = zd = item.kra == 1 ? TieForce : 0.0;

    SBemessungsfall fall = SectionOf(item);
    fall.sigma = NormalStress(auflager, item.d, item.la);
    fall.M = moment;
    fall.N = normalkraft;
    fall.V = quer;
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
