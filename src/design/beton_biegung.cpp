// The bending design of a concrete design object.

#include <cmath>

#include "design/beton.h"
#include "design/beton_records.h"
#include "platform/numbers.h"

namespace tolmar {
namespace {

using Norm = DolmstadNorm;
using platform::ToFloat;

constexpr CallNames BendingNames{"DIN1045Biege", "DIN1045_1Biege", "DIN1045_1Biege",
                                 "DIN1045_1Biege", "EC2_Biege"};
constexpr CallNames MasqueNames{"DIN1045Masque", "DIN1045_1Masque", "SIABetonMasque",
                                "SCBetonMasque", "EC2"};
// The entries without a name keep their member defaults. VerdelCalc throws under DIN 1045 before
// it needs one.
constexpr CallNames VerdelNames{.din1045_1 = "DIN1045_1Biege", .ec2 = "EC2Biege"};

// The minimum is 0.6 % of the section. With A = 2000 cm² it is 12 cm², so layers of 8 and 0 both
// become 6: raising the steel also makes it symmetric. A sufficient sum keeps its uneven layers.
void ApplySiaMinimum(const C1Quer& quer, SBiegeCalcAus& aus) {
    const double minimum = 0.006 * quer.A;
    if ((quer.iBewehrung == 1 || quer.iBewehrung == 2) && minimum > aus.As1 + aus.As2) {
        aus.As1 = aus.As2 = ToFloat(0.5 * minimum);
    }
}

// The same library values go to different fields depending on the norm. Fields that a norm does
// not fill keep what erg held before the call.
void TakeAnswer(const SBiegeCalcAus& aus, int iNorm, C1BiegeErgebnis& erg) {
    erg.d = aus.d;
    erg.As = aus.As1 + aus.As2;
    erg.As1 = aus.As1;
    erg.As2 = aus.As2;
    erg.rho = aus.rho;
    erg.iRet = aus.iRet;
    if (iNorm == Norm::DIN1045) {
        erg.wDIN1 = aus.epsRand1;
        erg.wDIN2 = aus.epsS2;
        return;
    }
    erg.w3 = aus.epsRand1;
    erg.eps_c = aus.epsRand2;
    erg.eps_s = aus.epsS1;
    erg.w6 = aus.epsS2;
    erg.w8 = aus.z;
    if (iNorm == Norm::DIN1045_1) erg.w9 = aus.xi;
    if (iNorm == Norm::SIA) erg.iFlag = 0;
}

void DesignTwoLayers(const C1BemessungBeton& design, const C1BiegeLast& last,
                     C1BiegeErgebnis& erg) {
    SBiegeCalcAus aus;
    BiegeCalc(MakeBiegeCalcEin(design, last), aus);
    // This has to precede TakeAnswer, which copies the layers and forms their sum.
    if (design.iNorm == Norm::SIA) ApplySiaMinimum(design.Quer, aus);
    TakeAnswer(aus, design.iNorm, erg);
    SetMessage(erg.Text, BendingNames, design.iNorm, erg.iRet);
}

// Turns the uniaxial load into a mask load and shares the steel found equally between two layers,
// so 12 cm² become 6 and 6. Unlike TakeAnswer it sets neither d nor eps_s nor w8.
void DesignByMasque(C1BemessungBeton& design, const C1BiegeLast& last, C1BiegeErgebnis& erg,
                    int minArg) {
    // The moment goes to My for axis 1 and to Mz for axis 2; with another axis number only N is
    // designed for.
    const SMasqueLast load{.N = ToFloat(last.N),
                           .My = last.iAchse == 1 ? ToFloat(last.M) : 0.0,
                           .Mz = last.iAchse == 2 ? ToFloat(last.M) : 0.0,
                           .iBemSituation = last.iBemSituation};
    SMasqueErgebnis masque;
    erg.iRet = design.CalcMasque(load, masque, minArg);
    erg.As = masque.As;
    erg.As1 = erg.As2 = 0.5 * masque.As;
    erg.rho = masque.rho;
    if (design.iNorm != Norm::SIA) {
        erg.w3 = masque.epsRand1;
        erg.eps_c = masque.epsRand2;
        erg.w6 = masque.epsStahl;
    }
    if (design.iNorm != Norm::DIN1045) {
        // CalcMasque stores the curvature about y in w13 and that about z in w12. A w13 of -5
        // gives a kappa of 0.005; the sign is dropped.
        if (last.iAchse == 1) erg.kappa = 0.001 * std::abs(masque.w13);
        if (last.iAchse == 2) erg.kappa = 0.001 * std::abs(masque.w12);
    }
    SetMessage(erg.Text, MasqueNames, design.iNorm, erg.iRet);
}

}  // namespace

int C1BemessungBeton::CalcBiegung(const C1BiegeLast& last, C1BiegeErgebnis& erg, int minArg) {
    // Every mode but Biegung goes through the mask calculation, including those that find strains
    // for given steel.
    if (iBiegeModus == biegemodus::Biegung) {
        DesignTwoLayers(*this, last, erg);
    } else {
        DesignByMasque(*this, last, erg, minArg);
    }
    return erg.iRet;
}

int C1BemessungBeton::CalcBiegungDirekt(double N, double M, int iBemSituation, int iAchse,
                                        double& As1, double& As2, double& rho, double& w8) {
    BiegeLast = {N, M, iBemSituation, iAchse};
    // The 1 asks for the minimum reinforcement, which matters on the mask route only.
    const int code = CalcBiegung(BiegeLast, BiegeErgebnis, 1);
    As1 = BiegeErgebnis.As1;
    As2 = BiegeErgebnis.As2;
    rho = BiegeErgebnis.rho;
    w8 = BiegeErgebnis.w8;
    return code;
}

int C1BemessungBeton::VerdelCalc(const C1BiegeLast& last, C1BiegeErgebnis& erg) {
    constexpr double Omega = 0.0;  // no rule sets the mechanical ratio, and the code says so
    RefuseDIN1045AndMasonry(__func__);
    // Another shape returns before anything is written, so erg stays as the caller passed it.
    if (Quer.iQuer != form::Rechteck) return 0;

    const bool accidental = last.iBemSituation == Aussergewoehnlich;
    const double fyd = ToFloat(BiegeStahl.Fyd(accidental));
    // A steel without strength would make the ratio 0 / 0.
    const double rho = fyd > 0.0 ? Omega * ToFloat(GetFcd(accidental)) / fyd : 0.0;
    // The method itself returns 0 even so; a caller learns only from erg.iRet that no ratio was
    // available.
    erg.iRet = betoncode::OhneBewehrungsgrad;
    // The result holds a percentage, whereas the next line needs the plain ratio.
    erg.rho = 100.0 * rho;
    erg.As = rho * Quer.A;
    erg.As1 = erg.As2 = 0.5 * erg.As;
    SetMessage(erg.Text, VerdelNames, iNorm, erg.iRet);
    return 0;
}

}  // namespace tolmar
