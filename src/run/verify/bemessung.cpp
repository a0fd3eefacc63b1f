/*
 * Designs one rectangular section for bending and shear and leaves the results in the working
 * values. CalcBemessung clears the old results and picks the route by the norm code of the input
 * store: concrete takes both checks from one design object, masonry takes bending from such an
 * object and its shear stresses from the QUARN library. Both routes share DesignBending, which
 * needs the materials set first. Results may be filled in even when the return value is false.
 */
#include <algorithm>
#include <memory>
#include <optional>

#include "design/beton.h"
#include "run/verify/berechnung.h"
#include "run/verify/masonry_factors.h"
#include "run/verify/member.h"
#include "suite/quarnel.h"

namespace tolmar {
namespace {

using input::SMateEC;

constexpr double MasonryLeverArm = 0.9;     ///< over the effective depth
constexpr double MasonrySteelStrain = 5.0;  ///< per mille
constexpr double MinSectionSize = 0.001;    ///< cm

/// The masonry shear library, open for one masonry while the object lives.
class MasonryShear {
public:
    MasonryShear(const SMateEC& mate, double gammaM)
        : m_handle(QUARN_Start("EC", QUARN_Germany, gammaM, GammaMasonryAccidental,
                               GammaMasonryService)) {
        const C1Mauerwerk mauerwerk = MasonryOf(mate);
        QUARN_SetMate(m_handle, 0, &mauerwerk);
    }
    ~MasonryShear() { QUARN_Close(m_handle); }
    // The destructor closes the handle, so a copy would close it a second time.
    MasonryShear(const MasonryShear&) = delete;
    MasonryShear& operator=(const MasonryShear&) = delete;

    /// The record with its results; none when they could not be computed.
    std::optional<C1MauerwerkSchub> Calc(const SBemessungsfall& fall) const {
        // The negated comparison refuses a NaN size too, and it keeps the division by h in
        // ShearCheckOf away from zero.
        if (!(fall.b > MinSectionSize && fall.h > MinSectionSize)) return std::nullopt;
        C1MauerwerkSchub schub = ShearCheckOf(fall);
        if (QUARN_CalcShear(m_handle, &schub) == 0) return std::nullopt;
        return schub;
    }

private:
    static C1Mauerwerk MasonryOf(const SMateEC& mate) {
        return {.indexKlasse = mate.indexKlasse,
                .indexMrt = mate.indexMrt,
                .fk = mate.fk,
                .fvk0 = mate.fvk0,
                .fbtcal = mate.fbtcal,
                .E = mate.E,
                .indexGrp = mate.indexGrp};
    }

    /// The shear stress of reinforced masonry lies over the effective depth, VRd = fvd b d
    /// (EN 1996-1-1 6.7.3, 6.7.4): the library spreads it over zeta times the height. An effective
    /// depth entered beyond the height counts only as deep as the section.
    static C1MauerwerkSchub ShearCheckOf(const SBemessungsfall& fall) {
        // Height 50 and d1 5 give zeta 45 / 50 = 0.9; a d1 of -2 would give 1.04 and is held at 1.
        return {.V = fall.V,
                .sigma = fall.sigma,
                .iOption = fall.iSchubOption,
                .b = fall.b,
                .h = fall.h,
                .zeta = std::min(1.0, (fall.h - fall.d1) / fall.h)};
    }

    QuarnHandle m_handle = 0;
};

// Null for a code without a case. CalcBemessung dereferences the result for Stahlbeton and
// Mauerwerk alone, and both have one here.
std::unique_ptr<C1BemessungBeton> CreateDesign(int code) {
    switch (code) {
        case normcode::Stahlbeton: return std::make_unique<C1BemessungEC2>();
        case normcode::DIN1045_1: return std::make_unique<C1BemessungDIN1045_1>();
        case normcode::DIN1045: return std::make_unique<C1BemessungDIN1045>();
        case normcode::DIN1053:
        case normcode::DIN1053Bewehrt:
        case normcode::Mauerwerk: return std::make_unique<C1BemessungDIN1053Bewehrt>();
        default: return nullptr;
    }
}

// Expects the material to be set on the design object. The whole record goes back because the
// callers still need its return code, and w8 or d.
C1BiegeErgebnis DesignBending(C1BemessungBeton& design, const SBemessungsfall& fall,
                              SWorkingValues& values) {
    C1Quer quer;
    quer.iQuer = form::Rechteck;
    quer.Werte.at(1) = fall.b;
    quer.Werte.at(2) = fall.h;
    quer.d1y = fall.d1;
    quer.d2y = fall.d2;
    design.SetiBiegeModus(biegemodus::Biegung);
    design.SetQuer(quer);

    C1BiegeErgebnis bending;
    design.CalcBiegung({.N = fall.N, .M = fall.M}, bending, 1);
    values.fk_bem = design.GetBeton_fck();
    values.erf_as = bending.As1;
    values.erf_as2 = bending.As2;
    values.eps_m = bending.eps_c;
    values.eps_s = bending.eps_s;
    values.eps_s2 = bending.w6;
    return bending;
}

// Bending comes first because the shear check takes w8 and both steel areas from it. Shear is
// computed even after bending has failed; the result is true only when both return Ok.
bool DesignConcrete(C1BemessungBeton& design, const SBemessungsfall& fall, const SMateEC& mate,
                    SWorkingValues& values) {
    const C1Betonstahl steel{.Name = mate.nameStahl, .fyk = mate.fkStahl};
    C1Beton concrete{.Name = mate.nameBeton, .fck = mate.fkBeton};
    if (fall.iStauchung == 1) concrete.epsc_zul = -ReducedStrainLimit;
    design.SetMaterial(concrete, steel, steel);
    const C1BiegeErgebnis bending = DesignBending(design, fall, values);

    const C1SchubLast load{.V = fall.V,
                           .VAuflager = fall.VAuflager,
                           .N = fall.N,
                           .M = fall.M,
                           .w8 = bending.w8,
                           .As1 = bending.As1,
                           .As2 = bending.As2};
    C1SchubErgebnis shear;
    const int shearCode = design.CalcSchub(load, shear, nullptr);
    values.vrdct = shear.vrdct;
    values.vrdmax = shear.vrdmax;
    values.vrdsy = shear.vrdsy;
    values.erf_asw = shear.erf_asw;
    values.smaxl = shear.smaxl;
    values.vers = shear.vers;
    values.theta = shear.theta;
    values.z = shear.z;
    values.ved_auflager = fall.VAuflager;
    return bending.iRet == DolmstadCode::Ok && shearCode == DolmstadCode::Ok;
}

/// The design divides the strength of a masonry compression zone by its partial factor alone, so
/// it gets the long-term strength ζ fk: fd = ζ fk / γM (DIN EN 1996-1-1/NA, NCI to 6.1.2.1).
bool DesignMasonryBending(C1BemessungBeton& design, const SBemessungsfall& fall,
                          const SMateEC& mate, SWorkingValues& values) {
    const C1Beton masonry{
        .Name = mate.nameGrp,
        .fck = LongTermFactor * mate.fk,
        .Trd = 0.0,
        .epsc_zul = fall.iStauchung == 1 ? ReducedStrainLimit : MasonryStrainLimit,
        .gamma_cg = fall.gammaM};
    const C1Betonstahl steel{.Name = mate.nameStahl,
                             .fyk = mate.fkStahl,
                             .epss_zul = MasonrySteelStrain,
                             .gamma_sg = fall.gammaS};
    design.SetMaterial(masonry, steel, steel);
    design.SetiForm(0);
    const C1BiegeErgebnis bending = DesignBending(design, fall, values);
    // DesignBending has just stored the strength that the design object reports, and that object
    // was given ζ fk. The unreduced fk replaces it, so this must follow that call.
    values.fk_bem = mate.fk;
    values.fd_bem = MasonryDesignStrength(mate.fk, fall.gammaM);
    values.z = MasonryLeverArm * bending.d;
    values.eps_mauer = values.eps_m;
    values.eps_stahl = values.eps_s;
    return bending.iRet == DolmstadCode::Ok;
}

/// False when there is a shear force and its stresses could not be computed.
bool CalcMasonryShear(const MasonryShear& library, const SBemessungsfall& fall,
                      SWorkingValues& values) {
    const std::optional<C1MauerwerkSchub> shear = library.Calc(fall);
    // The stresses keep the zeros of ClearDesignResults. Without a shear force nothing needed
    // checking, so this counts as a failure only when there is one.
    if (!shear) return !IsShearForce(fall.V);
    values.tau_vorh = values.tau_vorh_kopie = values.vorh_tau = shear->tau_vorh;
    values.tau_fuge = values.tau_fuge_kopie = shear->tau_fuge;
    values.tau_stein = values.tau_stein_kopie = shear->tau_stein;
    // The weaker of joint and unit governs. A unit strength not above MinUnitStrength is left out,
    // since it could otherwise win the minimum and become the allowable stress.
    values.zul_tau_m = shear->tau_stein > MinUnitStrength
                           ? std::min(shear->tau_fuge, shear->tau_stein)
                           : shear->tau_fuge;
    return true;
}

// One context may design several times in a row, as CalcBema does for its pairs of moment and
// normal force, so a failed run must not show the previous one's values. Forces such as moment and
// quer stay, because callers set them beforehand.
void ClearDesignResults(SWorkingValues& values) {
    static_cast<result::SConcreteShear&>(values) = {};
    values.fk_bem = values.fd_bem = values.erf_as = values.erf_as2 = values.z = 0.0;
    values.eps_m = values.eps_s = values.eps_s2 = values.eps_mauer = values.eps_stahl = 0.0;
    values.tau_vorh = values.tau_fuge = values.tau_stein = values.zul_tau_m = values.vorh_tau = 0.0;
    values.tau_vorh_kopie = values.tau_fuge_kopie = values.tau_stein_kopie = 0.0;
}

}  // namespace

// The temporary library lives until the end of the full expression, so its handle is open during
// Calc. Unlike CalcMasonryShear, this reports an uncomputed check even when the shear force is
// zero.
std::optional<double> MasonryShearStress(const SBemessungsfall& fall, const SMateEC& mate) {
    const std::optional<C1MauerwerkSchub> shear = MasonryShear(mate, fall.gammaM).Calc(fall);
    if (!shear) return std::nullopt;
    return shear->tau_vorh;
}

bool C1Berechnung::CalcBemessung(const SBemessungsfall& fall, const SMateEC& mate) {
    ClearDesignResults(*this);
    const MasonryShear shearLibrary(mate, fall.gammaM);
    const std::unique_ptr<C1BemessungBeton> design = CreateDesign(eingabe.iNormCode);

    // Set before any return, since CalcFlas reads it afterwards even when the design fails.
    iStahlbeton = eingabe.iNormCode == normcode::Stahlbeton;
    if (iStahlbeton) return DesignConcrete(*design, fall, mate, *this);
    // Nothing is designed to the older norms.
    if (eingabe.iNormCode != normcode::Mauerwerk) return false;

    // Bending is kept in a variable and the shear call stands left of the &&, so the stresses are
    // filled in even when bending fails.
    const bool bending = DesignMasonryBending(*design, fall, mate, *this);
    return CalcMasonryShear(shearLibrary, fall, *this) && bending;
}

}  // namespace tolmar
