/*
 * Translates a concrete design object and one load into the flat float records for bending, mask
 * and shear calculations. Each Make function first fills the fields that need little choice, then
 * lets helpers add or overwrite what depends on norm, material and design situation, so the order
 * of these steps matters. Under SIA the partial factor sits on the loads instead of the strengths:
 * bending and mask loads get it through DesignLoad, shear loads later in CompleteForSIA. The
 * design object is only read, and the finished record is returned by value.
 */
#include "design/beton_records.h"

#include <algorithm>
#include <utility>

#include "platform/numbers.h"

namespace tolmar {
namespace {

using Norm = DolmstadNorm;
using platform::ToFloat;

template <std::size_t Count>
std::array<float, Count> ToFloats(const std::array<double, Count>& values) {
    std::array<float, Count> floats{};
    std::transform(values.begin(), values.end(), floats.begin(), ToFloat);
    return floats;
}

/// SIA raises the loads by the concrete's partial factor and takes the strengths as they are.
float DesignLoad(const C1BemessungBeton& design, double load) {
    if (design.iNorm != Norm::SIA) return ToFloat(load);
    return ToFloat(ToFloat(load) * design.Beton.gamma_cg);
}

/// The section as a bending about that axis sees it; only a rectangle can be turned.
template <class Record>
void SetSection(Record& ein, const C1BemessungBeton& design, int achse) {
    const C1Quer& quer = design.Quer;
    ein.iQuer = quer.iQuer;
    ein.werte = ShapeValues(design);
    ein.d1 = ToFloat(achse == 2 ? quer.d1z : quer.d1y);
    ein.d2 = ToFloat(achse == 2 ? quer.d2z : quer.d2y);
    // Must follow the ShapeValues call. About axis 2 a 30 x 50 section is passed on as 50 x 30;
    // other shapes keep their values and change only the edge distances.
    if (achse == 2 && quer.iQuer == form::Rechteck) std::swap(ein.werte[0], ein.werte[1]);
}

// Bending

double BendingStrength(const C1BemessungBeton& design, int situation) {
    const C1Beton& beton = design.Beton;
    const double fck = ToFloat(beton.fck);
    // The norm is tested before the material, so masonry under these two norms gets the plain fck
    // as well. For SIA the factor is already in the loads from DesignLoad.
    if (design.iNorm == Norm::DIN1045 || design.iNorm == Norm::SIA) return fck;
    if (!design.bMauerwerk) return design.GetFcd(situation == Aussergewoehnlich);
    // Masonry uses the accidental factor for related situations too, whereas GetFcd above is told
    // only about Aussergewoehnlich itself.
    return fck / (IsAccidentalOrRelated(situation) ? beton.gamma_ca : beton.gamma_cg);
}

/// Concrete and masonry are designed with the limits of their records; the older norms and SC
/// with 3.5 per mille.
double BendingStrainLimit(const C1BemessungBeton& design) {
    const bool fixed =
        design.iNorm == Norm::DIN1045 || design.iNorm == Norm::SIA || design.iNorm == Norm::SC;
    return fixed ? 3.5 : design.Beton.epsc_zul;
}

// Mask calculation

struct Strengths {
    double fcd = 0.0;
    double fyd = 0.0;
};

// The order of the tests carries the logic: after the first two returns only DIN1045 and masonry
// under a norm other than SIA are left.
Strengths MasqueStrengths(const C1BemessungBeton& design, int situation) {
    const C1Beton& beton = design.Beton;
    const C1Betonstahl& stahl = design.BiegeStahl;
    if (design.iNorm == Norm::SIA) return {beton.fck, stahl.fyk};
    if (design.iNorm != Norm::DIN1045 && !design.bMauerwerk) {
        const bool accidental = situation == Aussergewoehnlich;
        return {design.GetFcd(accidental), stahl.Fyd(accidental)};
    }
    if (IsAccidentalOrRelated(situation)) return {beton.fck / beton.gamma_ca, stahl.Fyd(true)};
    // Applies to the ordinary situations only; the accidental return above has no such factor.
    // Masonry with fck = 10 and gamma_cg = 1.5 gets 0.85 · 10 / 1.5 = 5.67, while under DIN1045
    // the factor is 1.0 even for masonry.
    const double alpha = design.iNorm == Norm::DIN1045 ? 1.0 : 0.85;
    return {alpha * beton.fck / beton.gamma_cg, stahl.Fyd(false)};
}

double PeakStrain(const C1BemessungBeton& design) {
    const int norm = design.iNorm;
    if (norm == Norm::DIN1045) return -2.0;
    // Strictly above 60: a strength of exactly 60 goes on to the next line.
    if ((norm == Norm::DIN1045_1 || norm == Norm::SIA) && design.Beton.fck > 60.0) return -2.0;
    return design.bMauerwerk || norm == Norm::SIA ? -2.2 : design.Beton.epsc_1;
}

bool IsConcreteToDIN1045_1(const C1BemessungBeton& design) {
    return design.iNorm == Norm::DIN1045_1 && !design.bMauerwerk;
}

// Masonry drops out under DIN1045_1 but still counts under SC and EC2. The answer decides both the
// bTeilsicherheit flag and the start value, so a change here moves both.
bool HasPartialFactors(const C1BemessungBeton& design) {
    return design.iNorm == Norm::SC || design.iNorm == Norm::EC2 || IsConcreteToDIN1045_1(design);
}

// CallMasqueWithRetries raises this value by 0.1 per retry, for example 0.01, 0.11, 0.21. The
// masonry line is reached only under norms without partial factors here, and of N only the sign
// counts.
float StartValue(const C1BemessungBeton& design, float N) {
    if (HasPartialFactors(design)) return 0.01F;
    if (design.bMauerwerk) return N < 0.0F ? 0.2F : 0.5F;
    return design.iNorm == Norm::DIN1045 ? 0.5F : 0.1F;
}

float WantedSafety(const C1BemessungBeton& design) {
    // Zero in the other modes, which are not given a safety to reach.
    if (design.iBiegeModus != biegemodus::Symmetrisch) return 0.0F;
    return design.iNorm == Norm::DIN1045 ? 1.001F : design.iNorm == Norm::SIA ? 1.0F : 1.0001F;
}

SMasqueStahl SteelGroup(const C1Betonstahl& stahl, double fyd) {
    const float eyd = ToFloat(stahl.eyd);
    // Filled by position, so it depends on the field order of SMasqueStahl. eyd is passed twice on
    // purpose of that layout: once for each of its two slots.
    return {ToFloat(fyd), eyd, ToFloat(stahl.epss_zul), eyd, ToFloat(stahl.epsv), ToFloat(stahl.n)};
}

void SetMaterials(SMasqueEin& ein, const C1BemessungBeton& design, const SMasqueLast& last) {
    const C1Beton& beton = design.Beton;
    const bool ec2 = design.iNorm == Norm::EC2;
    const Strengths strengths = MasqueStrengths(design, last.iBemSituation);
    ein.fcd = ToFloat(strengths.fcd);
    ein.epsc_1 = ToFloat(PeakStrain(design));
    ein.epsc_zul = ToFloat(beton.epsc_zul);
    // Only EC2 takes these two from the concrete; the other norms start with 0 and the
    // exponent-like default 2.
    ein.epsvBeton = ec2 ? ToFloat(beton.epsv) : 0.0F;
    ein.n = ec2 ? ToFloat(beton.n) : 2.0F;
    ein.stahl = SteelGroup(design.BiegeStahl, strengths.fyd);
    // Must come after the group is assigned, since that assignment replaces all its fields.
    ein.stahl.eydDruck = -ein.stahl.eyd;
    // Has to stay last: it overwrites the values set above, including the epsv that SteelGroup
    // took from the steel, with those of the load.
    if (IsConcreteToDIN1045_1(design)) {
        ein.epsvBeton = ToFloat(last.epsvBeton);
        ein.stahl.epsv = ToFloat(last.epsvStahl);
    }
}

void SetLayerSteels(SMasqueEin& ein, const C1BemessungBeton& design, int situation) {
    // The first layer decides for all: if it is null, the others are ignored even when set.
    if (design.iNorm != Norm::EC2 || !design.pStahlLage[0]) return;
    const bool accidental = situation == Aussergewoehnlich && !design.bMauerwerk;
    const auto group = [&](const C1Betonstahl* stahl) {
        // A missing later layer is passed as a default group, so the four places keep their order.
        return stahl ? SteelGroup(*stahl, stahl->Fyd(accidental)) : SMasqueStahl{};
    };
    ein.bLagen = 1;
    ein.lage1 = group(design.pStahlLage[0]);
    ein.lage2 = group(design.pStahlLage[1]);
    ein.lage3 = group(design.pStahlLage[2]);
    ein.lage4 = group(design.pStahlLage[3]);
}

// Unlike SetSection this passes the edge distances of both axes and never swaps the sides, because
// My and Mz go into the same record.
void SetSectionForBothAxes(SMasqueEin& ein, const C1BemessungBeton& design) {
    const C1Quer& quer = design.Quer;
    ein.iQuer = quer.iQuer;
    ein.iBewehrung = quer.iBewehrung;
    ein.iMasque1 = quer.iMasque1;
    ein.iMasque2 = quer.iMasque2;
    ein.dMasque1 = ToFloat(quer.dMasque1);
    ein.dMasque2 = ToFloat(quer.dMasque2);
    ein.werte = ShapeValues(design);
    ein.d2y = ToFloat(quer.d2y);
    ein.d1y = ToFloat(quer.d1y);
    ein.d1z = ToFloat(quer.d1z);
    ein.d2z = ToFloat(quer.d2z);
}

// Shear

void CompleteForDIN1045(SSchubCalcEin& ein, const C1BemessungBeton& design) {
    // Fixed here, whatever country code the design object carries.
    ein.iLaenderCode = DolmstadGermany;
    ein.tauGrenzen = ToFloats(design.Beton.tauGrenzen);
    ein.iVerfahren = design.SchubAllg.iVerfahrenDIN1045;
    ein.iOptionDIN1045 = design.SchubAllg.iOptionDIN1045;
}

void CompleteForTrussModel(SSchubCalcEin& ein, const C1BemessungBeton& design,
                           const C1SchubLast& last) {
    ein.iLaenderCode = design.m_iLaenderCode;
    ein.zusatz3 = ToFloat(last.Zusatz[2]);
    ein.Trd = ToFloat(design.Beton.Trd);
    // Columns get this fixed value in place of the one from the load.
    ein.zusatzBalken = design.Quer.bStuetze ? 0.0001F : ToFloat(last.ZusatzBalken);
    ein.iVerfahren = design.SchubAllg.iVerfahren;
    ein.As1 = ToFloat(last.As1);
    ein.As2 = ToFloat(last.As2);
    ein.asZusatz = ToFloats(last.AsZusatz);
    ein.iOption = design.SchubAllg.iOption;
    ein.alpha = ToFloat(design.SchubAllg.alpha);
}

/// A design situation that SIA does not know has no loads.
void CompleteForSIA(SSchubCalcEin& ein, const C1BemessungBeton& design, int situation) {
    const C1Beton& beton = design.Beton;
    // Consulted only when the situation is neither accidental nor related; apart from 1 and 6 it
    // yields 0, which wipes out the loads below.
    const double ordinary = situation == 1 || situation == 6 ? beton.gamma_cg : 0.0;
    const float gamma = ToFloat(IsAccidentalOrRelated(situation) ? beton.gamma_ca : ordinary);
    // Scales in place, so the record must hold unfactored loads and this may run only once per
    // record. With a factor of 1.5 a shear force of 100 becomes 150.
    for (float* load : {&ein.V, &ein.VAuflager, &ein.N, &ein.M}) *load *= gamma;
    // eta_fc is evaluated with the unreduced fck, before the product replaces it.
    ein.fck = ToFloat(design.eta_fc(ein.fck) * ein.fck);
    // The factor is already in the loads, so the material side must stay at 1.
    ein.gammaC = ein.gammaS = 1.0F;
}

void CompleteForPartialFactors(SSchubCalcEin& ein, const C1BemessungBeton& design,
                               const C1SchubLast& last) {
    const bool accidental = last.iBemSituation == Aussergewoehnlich;
    ein.gammaC = ToFloat(accidental ? design.Beton.gamma_ca : design.Beton.gamma_cg);
    ein.gammaS = ToFloat(accidental ? design.SchubStahl.gamma_sa : design.SchubStahl.gamma_sg);
    ein.zusatz2 = ToFloat(last.Zusatz[1]);
    ein.thetaVorgabe = ToFloat(last.thetaVorgabe);
    // Only ever switches the flag on; a value that came with the load is not cleared.
    if (design.iNorm != Norm::SC && IsWall(design.Quer)) ein.iWand = 1;
    if (design.iNorm == Norm::EC2) {
        ein.iOptionEC2 = design.SchubAllg.iOptionEC2;
        ein.betonZusatz = ToFloat(design.Beton.SchubZusatz);
    }
}

}  // namespace

std::array<float, 9> ShapeValues(const C1BemessungBeton& design) {
    std::array<float, 9> werte{};
    const auto& all = design.Quer.Werte;
    // Slot 0 is skipped, so 10 slots yield the 9 results. With nQuerWerte = 5 and enough values,
    // slots 1 to 4 land in places 0 to 3 and the rest stay 0. An empty list gives a count of 0 and
    // the loop does not run.
    const auto count = std::min<std::ptrdiff_t>({design.nQuerWerte, std::ssize(all), 10});
    for (std::ptrdiff_t k = 1; k < count; ++k) werte[k - 1] = ToFloat(all[k]);
    return werte;
}

bool IsWall(const C1Quer& quer) {
    // The shape is tested first, so at(3) is reached only for a rectangle, which then needs at
    // least four slots or it throws.
    return quer.iQuer == form::Rechteck && quer.Werte.at(3) == 1.0;
}

void SetMessage(std::string& text, const CallNames& names, int iNorm, int code) {
    const char* name = nullptr;
    switch (iNorm) {
        case Norm::DIN1045: name = names.din1045; break;
        case Norm::DIN1045_1: name = names.din1045_1; break;
        case Norm::SIA: name = names.sia; break;
        case Norm::SC: name = names.sc; break;
        case Norm::EC2: name = names.ec2; break;
        default: break;
    }
    // One test covers both an unlisted norm and a listed one whose name is null.
    if (name) text = C1Bemessung::GetFehlerText(name, code);
}

SBiegeCalcEin MakeBiegeCalcEin(const C1BemessungBeton& design, const C1BiegeLast& last) {
    const C1Betonstahl& stahl = design.BiegeStahl;
    SBiegeCalcEin ein{.iNorm = design.iNorm,
                      .iLaenderCode = design.m_iLaenderCode,
                      .M = DesignLoad(design, last.M),
                      .N = DesignLoad(design, last.N),
                      .fcd = ToFloat(BendingStrength(design, last.iBemSituation)),
                      .fyk = ToFloat(stahl.fyk),
                      .epsc_zul = ToFloat(BendingStrainLimit(design)),
                      .iOption = design.BiegeParam.iOption,
                      .gammaS = ToFloat(stahl.gamma_sg)};
    SetSection(ein, design, last.iAchse);
    // DIN1045 leaves Es, eyd and epss_zul at the record's defaults; the other norms pass them and
    // use a fixed Art instead of the concrete's.
    if (design.iNorm == Norm::DIN1045) {
        ein.Art = design.Beton.Art;
        ein.iOptionDIN1045 = design.BiegeParam.iOptionDIN1045;
    } else {
        ein.Art = 'N';
        ein.Es = ToFloat(stahl.E);
        ein.eyd = ToFloat(stahl.eyd);
        ein.epss_zul = ToFloat(stahl.epss_zul);
    }
    return ein;
}

SMasqueEin MakeMasqueEin(const C1BemessungBeton& design, const SMasqueLast& last) {
    const int norm = design.iNorm;
    const int modus = design.iBiegeModus;
    // rhoStart takes the unfactored N, which is enough because only its sign is used. rhoGrenze is
    // the limit at which CallMasqueWithRetries stops, except under DIN1045, where that function
    // uses its own 1.5.
    SMasqueEin ein{
        .iNorm = norm,
        .iLaenderCode = norm == Norm::EC2 ? design.m_iLaenderCode : 0,
        .iModus = modus,
        .sicherheit = WantedSafety(design),
        .N = DesignLoad(design, last.N),
        .My = DesignLoad(design, last.My),
        .Mz = DesignLoad(design, last.Mz),
        .rhoStart = StartValue(design, ToFloat(last.N)),
        .rhoGrenze = norm == Norm::SIA || norm == Norm::SC ? 20.0F : ToFloat(last.dGrenze),
        .bTeilsicherheit = HasPartialFactors(design)};
    SetMaterials(ein, design, last);
    SetLayerSteels(ein, design, last.iBemSituation);
    SetSectionForBothAxes(ein, design);
    // Existing steel is input only where strains or capacity are asked for; in other modes both
    // fields keep the record's defaults.
    if (modus == biegemodus::Dehnungen || modus == biegemodus::Tragfaehigkeit) {
        ein.AsVorh1 = ToFloat(last.AsVorh1);
        ein.AsVorh2 = ToFloat(last.AsVorh2);
    }
    return ein;
}

SSchubCalcEin MakeSchubCalcEin(const C1BemessungBeton& design, const C1SchubLast& last) {
    // The loads go in without DesignLoad, since CompleteForSIA multiplies them itself; using both
    // would apply the factor twice.
    SSchubCalcEin ein{.iNorm = design.iNorm,
                      .V = ToFloat(last.V),
                      .zusatz1 = ToFloat(last.Zusatz[0]),
                      .VAuflager = ToFloat(last.VAuflager),
                      .N = ToFloat(last.N),
                      .M = ToFloat(last.M),
                      .zBiegung = ToFloat(last.w8),
                      .Art = design.Beton.Art,
                      .fck = ToFloat(design.Beton.fck),
                      .fyk = ToFloat(design.SchubStahl.fyk),
                      .iWand = last.iWand};
    SetSection(ein, design, last.iAchse);
    // Returns early, so none of the truss model fields or partial factors are set for DIN1045.
    if (design.iNorm == Norm::DIN1045) {
        CompleteForDIN1045(ein, design);
        return ein;
    }
    CompleteForTrussModel(ein, design, last);
    if (design.iNorm == Norm::SIA) {
        CompleteForSIA(ein, design, last.iBemSituation);
    } else {
        CompleteForPartialFactors(ein, design, last);
    }
    return ein;
}

}  // namespace tolmar
