// Crack control by the bar diameter: EN 1992-1-1 7.3 and DIN 1045-1 11.2.

#include <algorithm>
#include <array>
#include <cmath>

#include "design/beton.h"
#include "host/exception/exception.h"
#include "host/util/numeric.h"
#include "host/util/scoped_value.h"
#include "platform/numbers.h"
#include "platform/units.h"

namespace tolmar {
namespace {

using Crack = DolmstadCrack;
using Norm = DolmstadNorm;
using platform::ToFloat;

/// What steel that is not in tension may have, mm.
constexpr int LargestDiameter = 56;

int TableClass(double wk) {
    return IsEqual(wk, 0.3) ? 3 : IsEqual(wk, 0.4) ? 4 : 2;
}

bool HasGermanRules(const C1BemessungBeton& design) {
    return design.m_iLaenderCode == DolmstadGermany || design.iNorm == Norm::DIN1045_1;
}

/// k of (7.1), for self-equilibrating stresses: from its value at 30 cm to that at 80 cm.
double ThicknessFactor(double thickness, double thin = 1.0, double thick = 0.65) {
    return std::lerp(thin, thick, std::clamp((thickness - 30.0) / 50.0, 0.0, 1.0));
}

/// kc of (7.2) for a web. `tension` is its mean stress over the tensile strength, tension positive.
double StressDistributionFactor(double tension, double k1, double hOverHStar) {
    return std::clamp(0.4 * (1.0 + tension / (k1 * hOverHStar)), 0.0, 1.0);
}

/// h / h* of (7.2), with h in cm.
double HeightRatio(double h) {
    return std::max(h / units::CmPerM, 1.0);
}

// Under load

/// Both edges stretched: the whole section is in tension.
bool IsAllInTension(const SMasqueErgebnis& strains) {
    return std::min(strains.epsRand1, strains.epsRand2) > 0.0;
}

/// The share of the height that is in tension.
double TensionShare(const SMasqueErgebnis& strains) {
    const auto [smallest, largest] = std::minmax(strains.epsRand1, strains.epsRand2);
    if (IsAllInTension(strains)) return 1.0;
    return largest > 0.0 ? largest / (largest - smallest) : 0.0;
}

/// kc · hcr of (7.6N), cm.
double WeightedTensionZone(const C1BemessungBeton& design, double N,
                           const SMasqueErgebnis& strains) {
    const double h = design.Quer.GetHoehe();
    const double k1 = N > 0.01 ? 2.0 / (3.0 * HeightRatio(h)) : 1.5;
    const double meanStress = units::Nmm2PerKNcm2 * N / design.Quer.A;  // N/mm²
    const double kc = StressDistributionFactor(meanStress / design.Beton.fctm, k1, HeightRatio(h));
    return kc * TensionShare(strains) * h;
}

/// The factor on the table's diameter: (7.6N) in bending and (7.7N) in tension over the whole
/// height, their German forms (7.7.1DE) and (7.7.2DE), and DIN 1045-1 (131). It shrinks the
/// diameter as well as it widens it; the German rules bound it below by fct,eff / fct,0. A tie
/// cracks on both faces, which is why its tension zone counts a quarter as much as in bending.
double DiameterFactor(const C1BemessungBeton& design, const C1RissLast& in,
                      const SMasqueErgebnis& strains, double sigmaS) {
    const bool ec2 = design.iNorm == Norm::EC2;
    const double fct0 = ec2 ? 2.9 : 3.0;
    const double strength = design.Beton.fctm / fct0;
    const double h = design.Quer.GetHoehe();
    const double cover = h - design.BiegeErgebnis.d;
    const double tensionZone = ec2 ? WeightedTensionZone(design, in.N, strains) : 0.0;
    const bool tie = IsAllInTension(strains);
    const auto overCover = [&](double length) { return cover > 0.0 ? length / cover : 0.0; };

    if (!HasGermanRules(design)) return strength * overCover(tie ? h / 8.0 : tensionZone / 2.0);
    if (design.iNorm == Norm::DIN1045_1) {
        const double force = sigmaS * (in.AsVorh2 + in.AsVorh1);
        return std::max(strength, overCover(force / (4.0 * design.Quer.GetBreite() * fct0)));
    }
    const double share = tie ? 8.0 : 4.0;
    return std::max(strength, strength * overCover(ThicknessFactor(h) * tensionZone / share));
}

SMasqueErgebnis StrainsUnderLoad(C1BemessungBeton& design, const C1RissLast& in) {
    const ScopedValue mode(design.iBiegeModus, biegemodus::Dehnungen);
    SMasqueErgebnis strains;
    design.CalcMasque({in.N, in.My, in.Mz, in.AsVorh1, in.AsVorh2, in.iBemSituation}, strains, 1);
    return strains;
}

// Under restraint

using SectionValues = std::array<double, 10>;

/// One part of a section, its restraint and the place of its results.
struct Part {
    bool web = false;
    int zwang = 0;
    bool early = false;
    double area = 0.0;       ///< cm²
    double thickness = 0.0;  ///< cm
    double C1RissErgebnis::*As = nullptr;
    double C1RissErgebnis::*hZug = nullptr;
    double tensionArea = 0.0;  ///< cm²
    double strainShare = 0.0;  ///< at its centroid, of the cracking strain
};

Part PartOf(int teil, int iQuer, const SectionValues& Q, const C1RissLast& in) {
    double ASteg = 0.0, AUnten = 0.0, AOben = 0.0;
    double bSteg = 0.0, hSteg = 0.0, hOben = 0.0, hUnten = 0.0;
    CalcQUER_FLAECHEN(iQuer, Q.data(), ASteg, AUnten, AOben, bSteg, hSteg, hOben, hUnten);
    using Erg = C1RissErgebnis;
    switch (teil) {
        case Crack::TopFlange:
            return {false, in.iZwang1, in.bFrueh1, AOben, hOben, &Erg::AsZwang1, &Erg::wZug1};
        case Crack::BottomFlange:
            return {false, in.iZwang2, in.bFrueh2, AUnten, hUnten, &Erg::AsZwang2, &Erg::wZug2};
        case Crack::Web: {
            const double thickness = std::min(hSteg, bSteg);
            return {true, in.iZwang3, in.bFrueh3, ASteg, thickness, &Erg::AsZwang3, &Erg::wZug3};
        }
        default: return {};
    }
}

/// fct,eff of (7.1): only central restraint can crack a part early.
double CrackingStrength(const Part& part, const C1RissLast& in, double fctm) {
    if (part.zwang == Crack::Tension && part.early) return in.fFrueh * fctm;
    return in.fcteff > 0.01 ? in.fcteff : fctm;
}

/// The area that the norm relates a flange's cracking force to.
double FlangeArea(const Part& part, int iNorm) {
    if (iNorm == Norm::DIN1045_1) return part.tensionArea;
    return iNorm == Norm::EC2 && !part.web ? part.area : 0.0;
}

double RestraintThicknessFactor(const Part& part, int iNorm, double wk) {
    if (iNorm != Norm::DIN1045_1) return ThicknessFactor(part.thickness);
    return wk <= 0.2 ? 1.0 : ThicknessFactor(part.thickness, 0.8, 0.5);
}

/// kc: (7.2) for the web, (7.3) for a flange.
double RestraintDistributionFactor(const Part& part, int iNorm, double h) {
    if (part.zwang == Crack::Tension) return 1.0;
    if (!part.web) {
        return FlangeArea(part, iNorm) > 0.0 ? std::max(0.9 * part.strainShare, 0.5) : 0.5;
    }
    return StressDistributionFactor(part.strainShare, 1.5,
                                    HeightRatio(iNorm == Norm::EC2 ? part.thickness : h));
}

/// The depth of concrete at each face that the bars of a thick member work in, figure 7.1DE, cm.
double EffectiveTensionDepth(double h, double d1) {
    const double ratio = h / d1;
    return ratio < 5.0 ? 0.5 * h : d1 * std::min(2.5 + (ratio - 5.0) * 0.1, 5.0);
}

/// A thick member under central restraint needs no more than this, (NA.7.5.1), cm².
double ThickMemberSteel(const C1BemessungBeton& design, const Part& part, double k, double fct,
                        double sigmaS) {
    const C1Quer& quer = design.Quer;
    const double edgeZone = EffectiveTensionDepth(quer.GetHoehe(), quer.d1y) * quer.Werte.at(1);
    const double againstYield = k * FlangeArea(part, design.iNorm) / design.BiegeStahl.fyk;
    return 2.0 * fct * std::max(edgeZone / sigmaS, againstYield);
}

}  // namespace

int C1BemessungBeton::RissCalc(const C1RissLast& in, C1RissErgebnis& out) {
    RefuseDIN1045AndMasonry(__func__);
    int result = in.bLast ? RissCalcLast(in, out) : 0;
    for (const int teil : {Crack::TopFlange, Crack::BottomFlange, Crack::Web}) {
        if (in.bZwang) result = std::max(result, RissCalcZwang(teil, in, out));
    }
    return result;
}

int C1BemessungBeton::RissCalcLast(const C1RissLast& in, C1RissErgebnis& out) {
    RefuseDIN1045AndMasonry(__func__);
    const double fyd = BiegeStahl.Fyd(in.iBemSituation == Aussergewoehnlich);
    const SMasqueErgebnis strains = StrainsUnderLoad(*this, in);
    out.My = ToFloat(in.My);
    out.Mz = ToFloat(in.Mz);
    out.N = ToFloat(in.N);
    if (strains.iRet != DolmstadCode::Ok) {
        out.sigma_s = fyd;
        out.dsGrenz = 0;
        return 0;
    }

    out.sigma_s = CalcStahlSpannung(strains.epsStahl, fyd, BiegeStahl.eyd);
    out.dsGrenz = LargestDiameter;
    if (out.sigma_s <= 0.0) return 1;

    out.sigma_s = std::min(std::max(out.sigma_s, 1.0), fyd);
    double ds = 0.0;
    CalcZwangTabelleLimDs(Crack::DiameterFromStress, TableClass(in.wk), ds, out.sigma_s);
    out.dsGrenz = platform::ToInt(ds * DiameterFactor(*this, in, strains, out.sigma_s));
    return 1;
}

int C1BemessungBeton::RissCalcZwang(int teil, const C1RissLast& in, C1RissErgebnis& out) {
    RefuseDIN1045AndMasonry(__func__);
    SectionValues Q{};
    SetQuerWerte(std::span(Q).subspan(1), AusQuerschnitt);
    Part part = PartOf(teil, Quer.iQuer, Q, in);
    const double fct = CrackingStrength(part, in, Beton.fctm);
    const bool hasStrength = Beton.fctm > 0.001 && fct > 0.001;
    if (part.zwang == 0 || !in.bZwang || !hasStrength || in.ds <= 0) return 0;
    if (std::abs(ToFloat(in.My)) > 0.1F && std::abs(ToFloat(in.Mz)) > 0.1F) {
        throw C1Exception("schiefe Biegung nicht möglich", "C1BemessungEC2::RissCalcZwang");
    }

    double zs = 0.0;
    CalcZugFlaeche(Quer.iQuer, Q.data(), in.My, teil, part.zwang, part.tensionArea, out.*part.hZug,
                   zs);
    part.strainShare = CalcDehnungSchwerAchse(Quer.iQuer, zs, Q.data(), in.My, teil, part.zwang);

    const double fct0 = iNorm == Norm::DIN1045_1 ? 3.0 : 2.9;
    double tableDiameter = in.ds * std::sqrt(std::max(in.nBuendel, 1)) * fct0 / fct;
    double sigmaS = 0.0;
    CalcZwangTabelleLimDs(Crack::StressFromDiameter, TableClass(in.wk), tableDiameter, sigmaS);

    const double k = RestraintThicknessFactor(part, iNorm, in.wk);
    const double kc = RestraintDistributionFactor(part, iNorm, Quer.GetHoehe());
    double As = kc * k * fct * part.area / sigmaS;  // (7.1)
    const bool central = part.zwang == Crack::Tension;
    if (HasGermanRules(*this) && central && Quer.iQuer == form::Rechteck && Quer.d1y > 0.0) {
        As = std::min(As, ThickMemberSteel(*this, part, k, fct, sigmaS));
    }
    out.*part.As = As;
    out.fct = fct;
    return 1;
}

double C1BemessungBeton::CalcStahlSpannung(double eps, double fyd, double eyd) const {
    return CalcSTAHL_SPANNUNG(iNorm, eps, fyd, eyd);
}

void C1BemessungBeton::CalcZwangTabelleLimDs(int modus, int klasse, double& ds,
                                             double& sigma) const {
    CalcZWANG_TABELLE_LIM_DS(iNorm, modus, klasse, m_iLaenderCode, ds, sigma);
}

void C1BemessungBeton::CalcZugFlaeche(int iQuer, const double* werte, double My, int teil,
                                      int zwang, double& AZug, double& hZug, double& zs) const {
    CalcZUGFLAECHE_I(iNorm, iQuer, werte, My, teil, zwang, AZug, hZug, zs);
}

double C1BemessungBeton::CalcDehnungSchwerAchse(int iQuer, double zs, const double* werte,
                                                double My, int teil, int zwang) const {
    return ::CalcDehnungSchwerAchse(iNorm, iQuer, zs, werte, My, teil, zwang);
}

}  // namespace tolmar
