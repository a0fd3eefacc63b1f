#include <algorithm>
#include <cmath>

#include "platform/units.h"
#include "run/verify/berechnung.h"
#include "run/verify/lengths.h"
#include "run/verify/member.h"
#include "run/verify/span.h"
#include "run/verify/utilisation.h"

namespace tolmar {
namespace {

// The rules for flat lintels; strengths in MN/m².
constexpr double MaxMasonryStrength = 2.9;
constexpr double MaxConcreteStrength = 20.0;
constexpr double ShearStrength = 0.14;
constexpr double MinSpanOverDepth = 2.4;

/// The depth that counts for a flat lintel, m: its effective depth, but no more than L / 2.4.
double CountingDepth(const input::SFlas& item, double syslen) {
    return std::max(0.0, std::min(item.h, syslen / MinSpanOverDepth));
}

/// The utilisation of one support force under both shear rules. At the smallest slenderness the
/// limit force holds besides the allowable one, and the worse of the two governs.
double SupportUtilisation(double support, double lambda, const SWorkingValues& values) {
    const double allowed = Utilisation(std::abs(support), values.zul_q);
    if (lambda > LimitSlenderness) return allowed;
    return std::max(allowed, Utilisation(std::abs(support), values.grenz_q));
}

/// The shear rule by slenderness: the shorter the shear span, the more a direct strut carries.
void CheckShear(const input::SFlas& item, result::SFlasErg& erg, SWorkingValues& values) {
    values.max_h = values.syslen / MinSpanOverDepth;
    const double depth = CountingDepth(item, values.syslen);
    // The slenderness is that of one load set, the one whose moment governs, with its own support
    // force; each support force that the rule then checks is the larger of both sets.
    const double couple = values.auflager * depth;
    // A deep lintel under a uniform load lies exactly on the smallest slenderness.
    const double slenderness = couple == 0.0 ? 0.0 : values.moment / couple;
    const double lambda = std::max(LimitSlenderness, SnapTo(LimitSlenderness, slenderness));

    erg.lambda = values.lambda = lambda;
    erg.zul_tau = values.zul_tau = ShearStrength;
    erg.zul_q = values.zul_q =
        ShearStrength * item.b * depth * (lambda + 0.4) / (lambda - 0.4) * units::KNPerMN;
    values.grenz_q = 2.08 * ShearStrength * item.b * values.syslen * units::KNPerMN;
    erg.ausnutz_a = SupportUtilisation(erg.auflager_d[0], lambda, values);
    erg.ausnutz_b = SupportUtilisation(erg.auflager_d[1], lambda, values);
}

}  // namespace

int C1Berechnung::CalcFlas(int i) {
    ClearWorkingValues();
    input::SFlas& item = eingabe.aFlas.at(i);
    input::SMateEC& mate = item.mateEC;
    eingabe.iNormCode = eingabe.GetNorm(mate);
    SFlasErg& erg = aFlasErg.at(i);

    // The compression zone counts as no stronger than the rules allow, and a masonry one with
    // the strength that it has, where that is less.
    const bool masonryWithoutStrength = !mate.IsStahlbeton() && !(mate.fk > 0.0);
    if (mate.IsStahlbeton()) {
        mate.fk = MaxMasonryStrength;
        mate.fkBeton = std::min(mate.fkBeton, MaxConcreteStrength);
    } else if (!masonryWithoutStrength) {
        mate.fk = std::min(mate.fk, MaxMasonryStrength);
    }

    erg.fehler.gewoelbeFehlt = !CalcLintelForces(-1, i);
    CheckShear(item, erg, *this);
    if (!mate.IsStahlbeton()) quer = 0.0;  // for masonry that rule is the whole shear check

    // The section counts only down to the steel, and no deeper than the shear rule lets it, and
    // still has the edge distance taken off.
    SBemessungsfall fall = SectionOf(item);
    fall.h = CountingDepth(item, erg.syslen) * units::CmPerM;
    fall.iStauchung = item.kde == 1 ? 1 : 0;  // as the report's note on the strain says
    fall.sigma = NormalStress(auflager, item.b, item.la);
    fall.M = moment;
    fall.V = quer;
    const bool designed = CalcBemessung(fall, mate);
    erg.erf_as = erf_as;
    static_cast<result::SConcreteShear&>(erg) = *this;

    // All of a flat lintel's steel lies in its shell at the bottom, so it must nowhere be bent
    // upward, neither by the loads it is designed for nor by a lifting permanent load alone.
    const bool needsTopSteel = erf_as2 > 0.0 || moment < 0.0 || erg.min_m < 0.0;
    // The report calls a section that fails the shear rule insufficient, and so do the results.
    const bool shearFails = !IsFulfilled(std::max(erg.ausnutz_a, erg.ausnutz_b));
    erg.fehler.querschnitt =
        !designed || needsTopSteel || shearFails || masonryWithoutStrength || !HasSpan(item);
    erg.fehler.zuLang = erg.syslen > MaxLintelSpan;
    erg.fehler.auflagerZuKurz = IsLonger(MinFlatLintelBearing, item.la);

    item.zul_bts = mate.fkStahl;
    TakeMaterialNames(item, iStahlbeton);
    return 1;
}

}  // namespace tolmar
