/*
 * Checks a steel member for one load case and, in design mode, moves on through the profile list
 * until a profile passes. CalcNachweis runs the enabled checks; each converts the member's forces
 * to the profile's own axes and calls the steel library through Quer.hStahl, so a profile must
 * have been loaded before. The elastic, buckling and lateral torsional checks also keep their
 * worst result over successive load cases, until ResClear empties them. ResSave and ResRestore set
 * these results aside and bring them back.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "design/stahl/profilwert.h"
#include "design/stahl/stahl.h"
#include "host/exception/exception.h"
#include "host/util/numeric.h"
#include "platform/maths.h"
#include "platform/numbers.h"
#include "platform/units.h"

namespace tolmar {
namespace {

constexpr int MaxProfilesTried = 100;
constexpr double CompositeFrom = 0.001;  // zsVerbund, cm
constexpr double SkewFrom = 1.0;         // degrees

// Zero and negative numbers give the library's code for no curve. Number is the way back: 2
// becomes BRV_KeineLinie + 2 and then 2 again.
int Letter(int linie) {
    return platform::ToInt(BRV_KeineLinie + std::max<double>(linie, 0.0));
}

int Number(char letter) {
    return std::max(static_cast<signed char>(letter) - BRV_KeineLinie, 0);
}

/// At the Euler load the factor has its pole; beyond it is negative and the member has buckled.
double Amplified(double M, double eulerFactor) {
    // A moment of 40 with a factor of 1.25 gives 50. With a factor of 0, below 0 or not finite the
    // result is infinite, even for a moment of zero.
    const bool stable = eulerFactor > 0.0 && std::isfinite(eulerFactor);
    return stable ? M * eulerFactor : platform::Infinity;
}

/// A value that is not a number would slip through every comparison, so it exceeds its limit.
double Quotient(double value, double limit) {
    // A limit of 0 or less counts as not given and yields 0, so it cannot fail the member.
    const double quotient = limit > 0.0 ? value / limit : 0.0;
    return std::isnan(quotient) ? platform::Infinity : quotient;
}

/// Of two alike the earlier load case stays.
template <class Governing, class Result>
void KeepWorse(Governing& governing, const C1BemessungStahl::SKraefte& F, const Result& result) {
    // The comparison is strict, which is what keeps the earlier case on a tie.
    if (result.ausnutzung > governing.Ergebnis.ausnutzung) {
        governing.adF = F;
        governing.Ergebnis = result;
    }
}

void Copy(C1BemessungStahl::SElastErg& to, const C1BemessungStahl::SElastErg& from) {
    to.adF = from.adF;
    BRV_ResElasticCopy(&to.Ergebnis, &from.Ergebnis);
}

}  // namespace

int C1BemessungStahl::CalcNachweis(const SKraefte& F, int iOpt, BrvElastErgebnis& elast,
                                   BrvPlastErgebnis& plast, BrvKnickErgebnis& knick,
                                   BrvKippErgebnis& kipp, double& quotient, double& max) {
    // The outputs are emptied first because a check that is switched off does not write its own,
    // and its utilisation still enters the maximum.
    BRV_ResElasticClear(&elast);
    BRV_ResBucklingClear(&knick);
    BRV_ResLTBucklingClear(&kipp);
    plast.ausnutzung = quotient = max = 0.0;

    // Every profile has a handle of its own, which needs the moduli anew.
    const auto setModuli = [this] {
        const double moduli[] = {E, G};
        BRV_iSetAdditionalValues(Quer.hStahl, moduli, 2);
    };
    const auto holds = [&] {
        // The checks do not stop at the first failure, so that every enabled one fills its result
        // and max covers them all.
        bool all = true;
        if (bElast) all &= SpannECalc(F, iOpt, elast) > 0;
        if (bPlast) all &= PlastCalc(F, plast) > 0;
        if (bKnick) all &= KnickCalc(F, knick) > 0;
        if (bKipp) all &= KippCalc(F, kipp) > 0;
        // The caller's values beyond their limits fail the member like any check.
        if (bQuotient) {
            MaxQuotient(F.vorh1, F.vorh2, F.zul1, F.zul2, quotient);
            all &= quotient <= 1.0;
        }
        max = MaxDouble(
            {elast.ausnutzung, plast.ausnutzung, knick.ausnutzung, kipp.ausnutzung, quotient});
        return all;
    };

    setModuli();
    if (Quer.Nachweis < 1) return Erfuellt;
    // Outside design mode the library's status and the quotient decide alone; max is reported but
    // not compared with 1.
    if (!IsDesigning()) return holds() ? Erfuellt : NichtErfuellt;

    for (int tried = 1; !(holds() && max <= 1.0); ++tried) {
        // Profile number tried has just failed. The hundredth failure ends the search before
        // another profile is loaded, so at most 100 are checked, the starting one included.
        if (tried == MaxProfilesTried || !TakeNextProfile()) return KeinProfilReicht;
        setModuli();
    }
    return Erfuellt;
}

bool C1BemessungStahl::TakeNextProfile() {
    // The sum is formed as a double, so it cannot overflow an int. The number stays raised even
    // when the list has no such profile.
    Quer.ProfNr = platform::ToInt(Quer.ProfNr + 1.0);
    if (CalcQuer() != Geladen) return false;
    // CalcQuer clears the results only when it really loads a profile, not when it finds one in
    // the cache. Without this call the higher utilisation of the rejected profile would stay as
    // the governing one.
    ResClear();
    return true;
}

int C1BemessungStahl::SpannECalc(const SKraefte& F, int iOpt, BrvElastErgebnis& ergebnis) {
    const BrvKraefte f = Profilkraefte(F);
    const int status = BRV_iCalcElastic(Quer.hStahl, fy, &f, iOpt, &ergebnis);
    // Both stresses are replaced before KeepWorse, so that the governing copy carries them too.
    if (Quer.zsVerbund > CompositeFrom) ergebnis.sigma = ergebnis.sigmaV = CompositeStress(f);
    KeepWorse(m_Elast, F, ergebnis);
    return status;
}

/// The largest normal stress of a profile that bends about the common centroid, kN/cm².
double C1BemessungStahl::CompositeStress(const BrvKraefte& f) const {
    BrvAbmessungen abmessungen;
    BRV_iGetDimensions(Quer.hStahl, &abmessungen);
    if (std::abs(abmessungen.alpha) > SkewFrom) {
        throw C1Exception(
            "C1BemessungStahl::SpannECalc, Bei zusmannengesetzen Querschnitten sind Profile mit "
            "schiefen Hauptachsen nicht möglich");
    }
    // zsVerbund counts from the base of the first section and hz is this profile's offset, so e is
    // the height of the common centroid above this profile's own base. It may lie outside the
    // profile: with zsVerbund 30, hz 10 and height 16, e is 20 and the lever max(4, 20) = 20.
    const double e = Quer.zsVerbund - Quer.hz;
    const double lever = std::max(std::abs(Quer.GetHoehe() - e), std::abs(e));
    // Adding absolute values gives the worst corner whatever the signs. With My 50, lever 20 and
    // IVerbund 10000 the first term is 100 * 50 * 20 / 10000 = 10. IVerbund must have been set
    // together with zsVerbund.
    return std::abs(units::CmPerM * f.My * lever / Quer.IVerbund) +
           std::abs(units::CmPerM * f.Mz / Quer.Werte.at(profilwert::WzMin)) +
           std::abs(f.N / Quer.A);
}

int C1BemessungStahl::PlastCalc(const SKraefte& F, BrvPlastErgebnis& ergebnis) const {
    const BrvKraefte f = Profilkraefte(F);
    return BRV_iCalcPlastic(Quer.hStahl, fy, &f, &ergebnis);
}

int C1BemessungStahl::KnickCalc(const SKraefte& F, BrvKnickErgebnis& ergebnis) {
    const BrvKraefte f = Profilkraefte(F);
    const BrvKnickDaten daten = InProfileAxes(adKnick);
    // The curves belong to the profile's axes and are passed on unswapped even for a turned
    // section, unlike the buckling data above.
    BRV_iSetBLines(Quer.hStahl, Letter(iKnicklinieY), Letter(iKnicklinieZ));
    const int status = BRV_iCalcBuckling(Quer.hStahl, fy, &f, &daten, &ergebnis);

    if (bKnick) {
        // The curves that the library reports replace the given ones, so GetKnicklinie afterwards
        // returns those of the last calculation.
        iKnicklinieY = Number(ergebnis.linieY);
        iKnicklinieZ = Number(ergebnis.linieZ);
    }
    KeepWorse(m_Knick, F, ergebnis);
    // The flag stays set through later load cases until ResClear, even if one of those governs.
    if (status == 0) m_Knick.bFehler = true;
    return status;
}

int C1BemessungStahl::KippCalc(const SKraefte& F, BrvKippErgebnis& ergebnis) {
    const SKippDaten& k = m_KippDaten;
    SKraefte amplified = F;
    // Done in the member's axes, before Profilkraefte swaps them. F itself stays unamplified; the
    // governing forces kept below are the amplified ones.
    if (k.bVergroessern) Vergroessern(F.N, k.sKy, k.sKz, amplified.My, amplified.Mz);

    const BrvKraefte f = Profilkraefte(amplified);
    const BrvKippDaten daten{InProfileAxes({k.sKy, k.sKz, k.dKipp3, k.dKipp4}), k.adKipp};
    BRV_iSetLTBLines(Quer.hStahl, Letter(iKipplinie));
    const int status = BRV_iCalcLTBuckling(Quer.hStahl, fy, &f, &daten, &ergebnis);

    if (bKipp) iKipplinie = Number(ergebnis.linie);
    // Kept on purpose: under an axis selector other than 1 and 2 the moments are stored swapped.
    if (Quer.ProfAchse != 1 && !Quer.IsTurned()) std::swap(amplified.My, amplified.Mz);
    KeepWorse(m_Kipp, amplified, ergebnis);
    // Boxes and tubes are flagged whatever the library says, but the returned status, on which
    // CalcNachweis relies, stays the library's.
    if (status == 0 || Quer.iProf == BRV_Kasten || Quer.iProf == BRV_Rohr) m_Kipp.bFehler = true;
    return status;
}

BrvKraefte C1BemessungStahl::Profilkraefte(const SKraefte& F) const {
    // For a turned section My 40 and Mz 5 become My 5 and Mz 40. Only the axes are exchanged,
    // without a change of sign; N and Mx are the same in both systems.
    if (Quer.IsTurned()) {
        return {.N = F.N, .Vy = F.Vz, .Vz = F.Vy, .Mx = F.Mx, .My = F.Mz, .Mz = F.My};
    }
    return {.N = F.N, .Vy = F.Vy, .Vz = F.Vz, .Mx = F.Mx, .My = F.My, .Mz = F.Mz};
}

BrvKnickDaten C1BemessungStahl::InProfileAxes(const BrvKnickDaten& daten) const {
    return Quer.IsTurned() ? BrvKnickDaten{daten.sKz, daten.sKy, daten.Cmz, daten.Cmy} : daten;
}

int C1BemessungStahl::GetKnicklinie(int achse) const {
    switch (achse) {
        case 1: return Letter(iKnicklinieY);
        case 2: return Letter(iKnicklinieZ);
        case 3: return Letter(iKipplinie);
        default: return BRV_KeineLinie;
    }
}

void C1BemessungStahl::Vergroessern(double N, double sKy, double sKz, double& My,
                                    double& Mz) const {
    My = Amplified(My, GetEulerFaktor(1, N, sKy, sKz));
    Mz = Amplified(Mz, GetEulerFaktor(2, N, sKy, sKz));
}

int C1BemessungStahl::MaxQuotient(double a, double b, double c, double d, double& quotient) {
    // The pairs are a with c and b with d: 80 and 30 against 100 and 20 give 0.8 and 1.5, hence
    // 1.5.
    quotient = std::max(Quotient(a, c), Quotient(b, d));
    return 1;
}

void C1BemessungStahl::ResClear() {
    m_Elast.adF = m_Knick.adF = m_Kipp.adF = {};
    BRV_ResElasticClear(&m_Elast.Ergebnis);
    BRV_ResBucklingClear(&m_Knick.Ergebnis);
    BRV_ResLTBucklingClear(&m_Kipp.Ergebnis);
    m_Knick.bFehler = m_Kipp.bFehler = false;
}

void C1BemessungStahl::ResSave() {
    // There is one slot for each result, so a second save replaces the first.
    Copy(m_ElastSave, m_Elast);
    m_KnickSave = m_Knick;
    m_KippSave = m_Kipp;
}

void C1BemessungStahl::ResRestore() {
    Copy(m_Elast, m_ElastSave);
    m_Knick = m_KnickSave;
    m_Kipp = m_KippSave;
}

}  // namespace tolmar
