// The mask calculation of a concrete design object, with the norms' limits on the reinforcement.

#include <algorithm>
#include <cmath>

#include "design/beton.h"
#include "design/beton_records.h"
#include "host/host/qor.h"
#include "platform/numbers.h"
#include "platform/units.h"

namespace tolmar {
namespace {

using Norm = DolmstadNorm;

constexpr CallNames Names{"DIN1045Masque", "DIN1045_1Masque", "DIN1045_1Masque", "DIN1045_1Masque",
                          "EC2Masque"};

bool HasSiaDetailing(int iNorm) {
    return iNorm == Norm::SIA || iNorm == Norm::SC;
}

// Without a load there is nothing to iterate, so the library is not called and the answer is a
// safety of 99 with the other members at their defaults. In symmetric mode the rules can still
// raise the steel to a minimum afterwards.
SMasqueAus AskLibrary(const SMasqueEin& ein) {
    if (std::abs(ein.N) + std::abs(ein.My) + std::abs(ein.Mz) <= 0.0001F) {
        return {.sicherheit = 99.0F};
    }
    const int trace = C1QOR::IsDevUser() ? 10 : 0;
    return CallMasqueWithRetries(ein, [&](const SMasqueEin& in, SMasqueAus& out) {
        CalcBEMEMASQUE(trace, HasSiaDetailing(in.iNorm), in, out);
    });
}

/// The reinforcement in cm² and its return code, on their way through the rules.
struct Reinforcement {
    double As = 0.0;
    int code = 0;

    void RaiseTo(double minimum) { As = std::max(As, minimum); }

    /// An earlier code stays.
    void MarkAbove(double maximum, int newCode) {
        if (code == DolmstadCode::Ok && As > maximum) code = newCode;
    }
};

/// A column's limits in cm².
struct Limits {
    double minimum = 0.0;
    double maximum = 0.0;
};

/// The steel that carries a share of the normal force.
double SteelForShareOfN(double share, const SMasqueEin& ein) {
    return share * std::abs(ein.N) / (units::KNcm2PerNmm2 * ein.stahl.fyd);
}

/// DIN 1045-1 13.5.2, and 13.7.1 for walls.
Limits ColumnLimitsDIN1045_1(const C1Quer& quer, const SMasqueEin& ein) {
    if (!IsWall(quer)) return {SteelForShareOfN(0.15, ein), 0.09 * quer.A};
    // For fcd = 17 N/mm² and A = 2000 cm² the threshold is 0.3 * 1.7 * 2000 = 1020 kN. A wall with
    // 1100 kN needs 6 cm², one with 900 kN needs 3 cm².
    const bool heavilyLoaded = std::abs(ein.N) > 0.3 * units::KNcm2PerNmm2 * ein.fcd * quer.A;
    return {(heavilyLoaded ? 0.003 : 0.0015) * quer.A, 0.04 * quer.A};
}

/// EN 1992-1-1 9.5.2.
Limits ColumnLimitsEC2(const C1Quer& quer, const SMasqueEin& ein) {
    // For N = 1000 kN, fyd = 435 N/mm² and A = 900 cm² the German values give 3.45 and 81 cm², the
    // others 2.30 and 72 cm².
    const bool german = ein.iLaenderCode == DolmstadGermany;
    return {std::max(SteelForShareOfN(german ? 0.15 : 0.1, ein), 0.002 * quer.A),
            (german ? 0.09 : 0.08) * quer.A};
}

/// A norm without rules for columns admits no steel at all.
Limits ColumnLimits(const C1Quer& quer, const SMasqueEin& ein) {
    switch (ein.iNorm) {
        case Norm::DIN1045:
            return {std::max(SteelForShareOfN(0.15, ein), 0.003 * quer.A), 0.08 * quer.A};
        case Norm::DIN1045_1: return ColumnLimitsDIN1045_1(quer, ein);
        case Norm::EC2: return ColumnLimitsEC2(quer, ein);
        default: return {};
    }
}

void ApplyColumnRules(const C1Quer& quer, const SMasqueEin& ein, bool withMinimum,
                      Reinforcement& steel) {
    const Limits limits = ColumnLimits(quer, ein);
    if (withMinimum) {
        // The code must be set before RaiseTo, since afterwards the steel is no longer below the
        // minimum. A code from the library is not replaced.
        if (ein.iNorm == Norm::DIN1045_1 && steel.code == 0 && limits.minimum > steel.As) {
            steel.code = betoncode::Mindestbewehrung;
        }
        steel.RaiseTo(limits.minimum);
    }
    // Checked after the raise, so a minimum above the limit is noticed too. The mark is set
    // slightly early: a maximum of 81 cm² is reported from 80.19 cm² on.
    steel.MarkAbove(0.99 * limits.maximum, DolmstadCode::TooMuchSteel);
}

void ApplySiaColumnRules(const C1BemessungBeton& design, const SMasqueEin& ein, bool withMinimum,
                         Reinforcement& steel) {
    const C1Quer& quer = design.Quer;
    const bool byForce = design.iNorm == Norm::SC && IsWall(quer);
    const double base =
        byForce ? std::abs(ein.N) * units::KNcm2PerNmm2 * design.GetFcd(false) : quer.A;
    if (withMinimum) steel.RaiseTo(0.006 * base);
    // Unlike MarkAbove, this replaces a code that is already set.
    if (steel.As > 0.08 * quer.A) steel.code = betoncode::UeberHoechstgradSIA;
}

/// EN 1992-1-1 9.2.1.1, and the older form of that rule.
double BeamMinimum(const C1BemessungBeton& design) {
    if (design.bMauerwerk || design.iNorm == Norm::DIN1045 || HasSiaDetailing(design.iNorm)) {
        return 0.0;
    }
    const double fyk = design.BiegeStahl.fyk;
    const double ratio = design.iNorm == Norm::EC2
                             ? std::max(0.26 * design.Beton.fctm / fyk, 0.0013)
                             : std::max(0.6 / fyk, 0.0015);
    return ratio * design.Quer.GetBreiteMin() * design.Quer.GetHoehe();
}

void ApplyBeamRules(const C1BemessungBeton& design, bool withMinimum, Reinforcement& steel) {
    if (withMinimum) steel.RaiseTo(BeamMinimum(design));
    steel.MarkAbove((design.iNorm == Norm::EC2 ? 0.08 : 0.04) * design.Quer.A,
                    HasSiaDetailing(design.iNorm) ? betoncode::UeberHoechstgradSIA
                                                  : DolmstadCode::TooMuchSteel);
}

void ApplyRules(const C1BemessungBeton& design, const SMasqueEin& ein, int minArg,
                Reinforcement& steel) {
    const int norm = design.iNorm;
    // DIN 1045 and SIA keep the minimum even when minArg is 0.
    const bool withMinimum = minArg != 0 || norm == Norm::DIN1045 || norm == Norm::SIA;
    // An exempt column is treated as a beam, whose minimum is 0 both under DIN 1045 and for
    // masonry, so that only the upper limit remains.
    const bool exempt = design.Quer.iBewehrung == 0 && (norm == Norm::DIN1045 || design.bMauerwerk);
    if (!design.Quer.bStuetze || exempt) {
        ApplyBeamRules(design, withMinimum, steel);
    } else if (HasSiaDetailing(norm)) {
        ApplySiaColumnRules(design, ein, withMinimum, steel);
    } else {
        ApplyColumnRules(design.Quer, ein, withMinimum, steel);
    }
}

}  // namespace

int C1BemessungBeton::CalcMasque(const SMasqueLast& last, SMasqueErgebnis& erg, int minArg) {
    const SMasqueEin ein = MakeMasqueEin(*this, last);
    const auto known = MasqueCache.Find(ein);
    const SMasqueWert aus = known ? *known : AskLibrary(ein);
    // The library's answer is stored before the rules change it. They depend on minArg, which is
    // not part of ein, so a stored result with rules applied would be wrong for a later call with
    // another minArg.
    if (!known) MasqueCache.Store(ein, aus);

    Reinforcement steel{aus.As, aus.iRet};
    // In the other modes the steel is given and the strains are sought, so no limit may alter it.
    // The rules read Quer.A, which must therefore be computed before this call.
    if (iBiegeModus == biegemodus::Symmetrisch) ApplyRules(*this, ein, minArg, steel);

    erg.As = platform::ToFloat(steel.As);
    // Formed from the rounded As, so the two outputs agree: 12 cm² in 900 cm² are 1.33 %.
    erg.rho = platform::ToFloat(erg.As * 100.0 / Quer.A);
    erg.w5 = aus.sicherheit;
    erg.w13 = aus.kappaY;
    erg.w12 = aus.kappaZ;
    erg.epsRand1 = aus.epsRand1;
    erg.epsRand2 = aus.epsRand2;
    erg.epsStahl = aus.epsStahl;
    erg.w18 = aus.z;
    erg.iRet = steel.code;
    SetMessage(erg.Text, Names, iNorm, erg.iRet);
    return erg.iRet;
}

}  // namespace tolmar
