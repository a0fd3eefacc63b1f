/*
 * Offers the section checks through handles that stand for members in one shared table. A start
 * call stores the section of a project with its partial factors; the setters then change that
 * member, and the getters and checks look it up afresh. Getters pass through Get and checks
 * through Run, which guard the pointers and turn the outcome into 1 or 0. No result is kept in the
 * member, so a setting must be made before the check that is to see it.
 */
#include "suite/brenvik.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "brenvik/member.h"
#include "platform/handle_table.h"
#include "platform/units.h"

namespace brenvik {
namespace {

// The table is built on first use, so even a call during static initialisation finds it ready.
platform::HandleTable<Member>& Members() {
    static platform::HandleTable<Member> members;
    return members;
}

// One sum tests the six forces at once: an infinity or NaN survives the addition, and opposite
// infinities give NaN.
bool IsFinite(const BrvKraefte& f) {
    return std::isfinite(f.N + f.Vy + f.Vz + f.Mx + f.My + f.Mz);
}

/// From y to the principal axis next to it, radians; 45 degrees for an equal angle.
double PrincipalAngle(const Section& s) {
    if (s.Iyz == 0.0) return 0.0;
    // The magnitude keeps the second argument from going negative, so the angle stays within 45
    // degrees either way. Iyz = 50 and Iy - Iz = 100 give atan2(100, 100) / 2 = 22.5 degrees.
    return 0.5 * std::atan2(2.0 * s.Iyz, std::abs(s.Iy - s.Iz));
}

BrvAbmessungen Dimensions(const Section& s) {
    // A tube reports its outer and inner radius in these two fields: h = 10 and tw = 0.5 give 5
    // and 4.5.
    if (s.shape == Shape::Tube) return {.hSteg = s.h / 2.0, .tSteg = s.h / 2.0 - s.tw};
    BrvAbmessungen d{.r = s.r, .tSteg = s.tw, .bUnten = s.b, .tUnten = s.tf};
    d.alpha = PrincipalAngle(s) * 180.0 / std::numbers::pi;
    // An angle has no upper flange, so its web height below loses the lower thickness alone. A box
    // keeps its full height.
    if (s.shape != Shape::Angle) {
        d.bOben = s.b;
        d.tOben = s.tf;
    }
    d.hSteg = s.shape == Shape::Box ? s.h : s.h - d.tOben - d.tUnten;
    return d;
}

// The larger moduli come from the nearer edge: with h = 10 and zs = 3, WyMax is Iy / 3.
BrvQuerwerte SectionValues(const Section& s) {
    return {.A = s.A,
            .Iy = s.Iy,
            .Iz = s.Iz,
            .It = s.It,
            .alpha = PrincipalAngle(s),
            .Iw = s.Iw,
            .Iyz = s.Iyz,
            .WyMin = s.Wy,
            .WyMax = s.Iy / std::min(s.zs, s.h - s.zs),
            .WzMin = s.Wz,
            .WzMax = s.Iz / std::min(s.ys, s.b - s.ys),
            .ys = s.ys,
            .zs = s.zs,
            .Wply = s.Wply,
            .Wplz = s.Wplz,
            .Wt = s.Wt,
            .Avy = s.Avy,
            .Avz = s.Avz,
            .zUnten = s.h,
            .yRechts = s.b};
}

/// Fills the record from the handle's section, or clears it.
template <typename Record, typename Values>
int Get(BrvHandle handle, Record* record, Values values) {
    // Without a record nothing is looked up. An unknown handle still overwrites the record, so no
    // values of an earlier call remain in it.
    if (!record) return 0;
    const Member* member = Members().Find(handle);
    *record = member ? values(member->section) : Record{};
    return member ? 1 : 0;
}

/// Runs a check so that nothing unchecked can look passed.
template <typename Result, typename Check, typename... Data>
int Run(Check check, BrvHandle handle, double fy, const BrvKraefte* f, Result* result,
        const Data*... data) {
    if (!result) return 0;
    const Member* member = Members().Find(handle);
    // Without further data the fold is true, so the elastic and plastic checks need just the
    // member and the forces.
    const bool complete = member && f && (data && ...);
    *result = complete ? check(*member, fy * units::KNcm2PerNmm2, *f, *data...) : Result{};
    // The check has already run with whatever fy and forces came in; here its result is judged. A
    // NaN utilisation fails the comparison too.
    const bool sound = complete && AllPositive({fy}) && IsFinite(*f) && result->ausnutzung >= 0.0;
    if (!sound) result->ausnutzung = Unchecked;
    // 0 stands for failed as well as unchecked; the infinite utilisation tells the second apart.
    return result->ausnutzung <= 1.0 ? 1 : 0;
}

}  // namespace
}  // namespace brenvik

using namespace brenvik;

BrvHandle BRV_iStart(PrvProject project, const char* /*norm*/, int /*iNormParam*/, double gammaM0,
                     double gammaM1, double /*gammaM2*/, double /*reserved*/,
                     const char* /*options*/) {
    const auto section = pravek::SectionOf(project);
    // A missing section or a factor that is not positive gives 0 in place of a handle.
    if (!section || !AllPositive({gammaM0, gammaM1})) return 0;
    return Members().Add({*section, gammaM0, gammaM1});
}

int BRV_iGetProfTypFei(BrvHandle handle) {
    // The cast below hands out the numbers of Shape, so the public codes must match them or the
    // build stops.
    static_assert(Shape{BRV_Kasten} == Shape::Box && Shape{BRV_Rohr} == Shape::Tube);
    const Member* member = Members().Find(handle);
    return member ? static_cast<int>(member->section.shape) : 0;
}

// fyd is used as given. CheckPlastic divides by gammaM0 itself, but here the caller must have done
// so.
int BRV_iGetPlasticValues(BrvHandle handle, double fyd, BrvKraefte* widerstand) {
    return Get(handle, widerstand,
               [fyd](const Section& s) { return PlasticResistance(s, fyd * units::KNcm2PerNmm2); });
}

int BRV_iGetDimensions(BrvHandle handle, BrvAbmessungen* abmessungen) {
    return Get(handle, abmessungen, Dimensions);
}

int BRV_iGetTqsValues(BrvHandle handle, BrvQuerwerte* werte) {
    return Get(handle, werte, SectionValues);
}

// The order is E, then G, in N/mm². A count of 1 leaves G alone, and values beyond the second are
// ignored. Nothing is tested here: the buckling checks refuse an E that is not positive, and the
// lateral torsional one such a G.
int BRV_iSetAdditionalValues(BrvHandle handle, const double* values, int count) {
    Member* member = Members().Find(handle);
    if (!member || !values) return 0;
    if (count > 0) member->E = values[0] * units::KNcm2PerNmm2;
    if (count > 1) member->G = values[1] * units::KNcm2PerNmm2;
    return 1;
}

// The wishes are stored as they come. CurvesOf limits them on use, so they can worsen a curve but
// not improve it.
int BRV_iSetBLines(BrvHandle handle, int linieY, int linieZ) {
    Member* member = Members().Find(handle);
    if (!member) return 0;
    member->linieY = linieY;
    member->linieZ = linieZ;
    return 1;
}

int BRV_iSetLTBLines(BrvHandle handle, int linie) {
    Member* member = Members().Find(handle);
    if (!member) return 0;
    member->linieLT = linie;
    return 1;
}

int BRV_iCalcElastic(BrvHandle handle, double fy, const BrvKraefte* kraefte, int /*iOpt*/,
                     BrvElastErgebnis* ergebnis) {
    return Run(CheckElastic, handle, fy, kraefte, ergebnis);
}

int BRV_iCalcPlastic(BrvHandle handle, double fy, const BrvKraefte* kraefte,
                     BrvPlastErgebnis* ergebnis) {
    return Run(CheckPlastic, handle, fy, kraefte, ergebnis);
}

int BRV_iCalcBuckling(BrvHandle handle, double fy, const BrvKraefte* kraefte,
                      const BrvKnickDaten* daten, BrvKnickErgebnis* ergebnis) {
    return Run(CheckBuckling, handle, fy, kraefte, ergebnis, daten);
}

int BRV_iCalcLTBuckling(BrvHandle handle, double fy, const BrvKraefte* kraefte,
                        const BrvKippDaten* daten, BrvKippErgebnis* ergebnis) {
    return Run(CheckLateralTorsional, handle, fy, kraefte, ergebnis, daten);
}

void BRV_ResElasticClear(BrvElastErgebnis* ergebnis) {
    if (ergebnis) *ergebnis = {};
}

void BRV_ResBucklingClear(BrvKnickErgebnis* ergebnis) {
    if (ergebnis) *ergebnis = {};
}

void BRV_ResLTBucklingClear(BrvKippErgebnis* ergebnis) {
    if (ergebnis) *ergebnis = {};
}

// A null on either side leaves the destination as it was, not cleared.
void BRV_ResElasticCopy(BrvElastErgebnis* destination, const BrvElastErgebnis* source) {
    if (destination && source) *destination = *source;
}
