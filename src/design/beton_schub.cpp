// The shear design of a concrete design object.

#include <algorithm>
#include <cmath>
#include <utility>

#include "design/beton.h"
#include "design/beton_records.h"
#include "host/exception/exception.h"
#include "host/host/qor.h"
#include "platform/numbers.h"
#include "platform/units.h"

namespace tolmar {
namespace {

using Norm = DolmstadNorm;
using platform::ToFloat;

constexpr CallNames Names{"DIN1045Schub", "DIN1045_1Schub", "DIN1045_1Schub", "DIN1045_1Schub",
                          "EC2Schub"};

/// A two-legged stirrup of this diameter in mm gives this many cm²/m at a spacing of 1 cm.
constexpr double SmallestStirrup = 6.0;
// Two legs of 6 mm have about 0.565 cm², and at 1 cm spacing there are 100 stirrups in a metre.
// Dividing by a spacing in cm gives cm²/m: 56.52 / 30 = 1.88.
constexpr double SmallestStirrupArea = 56.52;

// The range test relies on the numbering of the norms: whatever is numbered from DIN1045_1 to EC2
// passes.
bool KnowsShear(int iNorm) {
    return iNorm == Norm::DIN1045 || (iNorm >= Norm::DIN1045_1 && iNorm <= Norm::EC2);
}

/// Replaces a circle or hexagon by the rectangle between its chords whose corners lie on the
/// circle. False when that is too small to design.
bool Substitute(C1BemessungBeton& design, const C1SchubLast& last, const SMasqueLast* given,
                SSchubCalcEin& ein) {
    const SMasqueLast own{
        .N = ToFloat(last.N), .My = ToFloat(last.M), .iBemSituation = last.iBemSituation};
    SMasqueErgebnis masque;
    design.CalcMasque(given ? *given : own, masque, given ? 0 : 1);

    // 1.73 · a / 2 is the inscribed radius of a hexagon with side a; for a circle werte[0] is the
    // diameter.
    const double r = (ein.iQuer == form::Sechseck ? 1.73 : 1.0) * ein.werte[0] / 2.0;
    // y is half the height of the rectangle, whose edge thus runs through the bars. With a
    // diameter of 60 and d1 = 5, r is 30, y 25, h 50 and b = 60 · cos(asin(25 / 30)) = 33.2 cm.
    double y = r - ein.d1;
    // With strains of opposite sign, the chord through the compression force may lie further from
    // the centre than the bars do. The force is w18 away from a bar at r - d1, thus w18 - (r - d1)
    // beyond the centre.
    if (masque.epsStahl * masque.epsRand1 < 0.0) y = std::max(y, ein.d1 + masque.w18 - r);
    y = std::max(y, 0.0);
    float b = ToFloat(2.0 * r * std::cos(std::asin(y / r)));
    float h = ToFloat(2.0 * y);
    if (last.iAchse == 2) std::swap(b, h);

    ein.iQuer = form::Rechteck;
    ein.werte[0] = b;
    ein.werte[1] = h;
    // The edge distance is already taken off in y, so keeping d1 and d2 would count it twice.
    ein.d1 = ein.d2 = 0.0F;
    return b >= 1.0F && h >= 1.0F;
}

int RefuseSubstitute(const C1QOR* host, C1SchubErgebnis& erg) {
    const std::string message = "unzulässiger Ersatzquerschnitt";
    erg.Reset();
    erg.iCode = betoncode::Ersatzquerschnitt;
    erg.Text = host ? host->LNG_TranslateX(message) : message;
    return erg.iCode;
}

/// The statuses that are codes at the same time; they do not count for a column's links.
bool IsRemark(int status) {
    return status == 2 || (status >= 4 && status <= 6);
}

void TakeAnswerDIN1045(const SSchubCalcAus& aus, C1SchubErgebnis& erg) {
    const int status = aus.iStatusDIN1045;
    erg.erf_asw = aus.aswDIN1045;
    erg.aswStatisch = aus.aswStatischDIN1045;
    // The zeros in dsBuegel and smaxl stand unless AddMinimumStirrups fills them in afterwards.
    erg.dsBuegel = erg.smaxl = erg.cotTheta = erg.vers = erg.aswMin = erg.rhoL = 0.0;
    erg.tau = aus.tau;
    erg.tau0 = aus.tau0;
    erg.z = aus.z;
    erg.iRet = status;
    // Status 4 to 7 become codes 11 to 14; any other status gives 0.
    erg.iCode = status >= 4 && status <= 7 ? status + 7 : 0;
}

void TakeAnswer(const SSchubCalcEin& ein, const SSchubCalcAus& aus, C1SchubErgebnis& erg) {
    erg.vrdct = aus.VRdc;
    erg.vrdmax = aus.VRdmax;
    erg.vrdsy = aus.VRdsy;
    erg.erf_asw = aus.asw;
    erg.aswStatisch = aus.aswStatisch;
    erg.dsBuegel = 0.0;
    erg.smaxl = aus.smax;
    erg.cotTheta = aus.cotTheta;
    erg.vers = aus.versatz;
    erg.aswMin = aus.aswMin;
    erg.rhoL = ein.iNorm == Norm::SIA ? 0.0 : aus.rhoL;
    erg.theta = ein.iNorm == Norm::EC2 ? aus.theta : ein.thetaVorgabe;
    if (ein.iNorm != Norm::SIA) erg.vrdcc = aus.VRdcc;
    if (ein.iNorm == Norm::DIN1045_1 || ein.iNorm == Norm::EC2) erg.z = aus.z;
    erg.iRet = aus.iStatus;
    erg.iBereich = aus.iBereich;
    erg.iCode = IsRemark(aus.iStatus) ? aus.iStatus : aus.iCode;
    // Comes last so that it wins over both the status and the library's code.
    if (aus.iStatus == DolmstadShearStatus::NotDesigned) erg.iCode = betoncode::SchubNichtBemessen;
}

/// The smallest stirrups, no further apart than the limit and the sides of the section. A side that
/// the shape does not have, such as the second one of a circle, limits nothing.
void RaiseToMinimumStirrups(const SSchubCalcEin& ein, double limit, C1SchubErgebnis& erg) {
    erg.smaxl = limit;
    for (const double side : {ein.werte[0], ein.werte[1]}) {
        if (side > 0.0) erg.smaxl = std::min(erg.smaxl, side);
    }
    // For sides of 24 and 50 cm and a limit of 30, smaxl is 24 and at least 56.52 / 24 = 2.355
    // cm²/m are required.
    erg.erf_asw = std::max(erg.erf_asw, SmallestStirrupArea / erg.smaxl);
}

void AddMinimumStirrups(const C1BemessungBeton& design, const SSchubCalcEin& ein,
                        C1SchubErgebnis& erg) {
    if (ein.iNorm == Norm::DIN1045) {
        // Bars of 10 mm give 12 cm; from 25 mm on the 30 cm govern.
        const double twelveBars = 12.0 * design.BiegeParam.dsLaengs * units::CmPerMm;
        RaiseToMinimumStirrups(ein, std::min(twelveBars, 30.0), erg);
        erg.dsBuegel = SmallestStirrup;
    } else if ((design.Quer.bStuetze && ein.iWand == 0) || ein.iNorm == Norm::SIA) {
        const bool recommended = ein.iNorm == Norm::EC2 && ein.iLaenderCode != DolmstadGermany;
        RaiseToMinimumStirrups(ein, recommended ? 40.0 : 30.0, erg);
        erg.aswStatisch = 0.0;
        // CalcSchub sets the message after this, so the text follows the cleared code.
        if (IsRemark(erg.iCode)) erg.iCode = 0;
    }
}

}  // namespace

int C1BemessungBeton::CalcSchub(const C1SchubLast& last, C1SchubErgebnis& erg,
                                const SMasqueLast* masque) {
    if (!KnowsShear(iNorm) || bMauerwerk) {
        throw C1Exception("Funktion für gewählte Norm nicht zugelassen",
                          "C1BemessungBeton::CalcSchub");
    }
    SSchubCalcEin ein = MakeSchubCalcEin(*this, last);
    const bool round = ein.iQuer == form::Sechseck || ein.iQuer == form::Kreis;
    // DIN 1045 takes round sections as they are. For the other norms ein holds the rectangle from
    // here on, so its sides also limit the spacing of the minimum stirrups.
    if (round && iNorm != Norm::DIN1045 && !Substitute(*this, last, masque, ein)) {
        return RefuseSubstitute(pQOR, erg);
    }

    SSchubCalcAus aus;
    SchubCalc(ein, aus);
    if (iNorm == Norm::DIN1045) {
        TakeAnswerDIN1045(aus, erg);
    } else {
        TakeAnswer(ein, aus, erg);
    }
    if (Quer.iBewehrung >= 1) AddMinimumStirrups(*this, ein, erg);
    SetMessage(erg.Text, Names, iNorm, erg.iCode);
    return erg.iCode;
}

void C1BemessungBeton::GetSchubInputFromBiegung(const C1BiegeErgebnis& biegung, double As,
                                                C1SchubLast& schub) const {
    RefuseDIN1045AndMasonry(__func__);
    if (iBiegeModus == biegemodus::Biegung) {
        schub.As1 = biegung.As1;
        schub.As2 = biegung.As2;
        schub.w8 = biegung.w8;
    } else if (iBiegeModus == biegemodus::Symmetrisch) {
        // Half of As goes to each side, and biegung is not read. Modes other than these two leave
        // schub unchanged.
        schub.As1 = schub.As2 = 0.5 * As;
        schub.w8 = 0.0;
    }
}

}  // namespace tolmar
