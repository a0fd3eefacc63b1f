// The concrete design classes: construction, materials and single values.

#include "design/beton.h"

#include <algorithm>
#include <cmath>

#include "host/exception/exception.h"
#include "platform/text.h"

namespace tolmar {
namespace {

// Puts the class name before the bare method name that __func__ yields, so a refused GetBiege_Es
// is reported as C1BemessungBeton::GetBiege_Es, for an object of a derived class too.
[[noreturn]] void Refuse(const char* message, const char* operation) {
    throw C1Exception(message, std::string("C1BemessungBeton::") + operation);
}

void DumpBeton(std::FILE* stream, const C1Beton& beton) {
    using platform::Print;
    Print(stream, "Beton: Art     = %c   \n", beton.Art);
    Print(stream, "Beton: EModul  = %10.2lf\n", beton.EModul);
    Print(stream, "Beton: alphaT  = %10.6lf\n", beton.alphaT);
    Print(stream, "Beton: epsc_1  = %10.6lf\n", beton.epsc_1);
    Print(stream, "Beton: epsc_zul= %10.6lf\n", beton.epsc_zul);
    Print(stream, "Beton: epsv    = %10.6lf\n", beton.epsv);
    Print(stream, "Beton: fck     = %10.2lf\n", beton.fck);
    Print(stream, "Beton: fctm    = %10.2lf\n", beton.fctm);
    Print(stream, "Beton: G       = %10.2lf\n", beton.G);
    Print(stream, "Beton: gamma_ca= %10.2lf\n", beton.gamma_ca);
    Print(stream, "Beton: gamma_cg= %10.2lf\n", beton.gamma_cg);
    Print(stream, "Beton: n       = %10.5lf\n", beton.n);
    Print(stream, "Beton: Trd     = %10.2lf\n", beton.Trd);
    Print(stream, "Beton: Name    = %s     \n", beton.Name.c_str());
}

void DumpBiegeStahl(std::FILE* stream, const C1Betonstahl& stahl) {
    using platform::Print;
    Print(stream, "Biege: Dukt    = %d     \n", stahl.Dukt);
    Print(stream, "Biege: E       = %10.2lf\n", stahl.E);
    Print(stream, "Biege: epss_zul= %10.6lf\n", stahl.epss_zul);
    Print(stream, "Biege: epsv    = %10.6lf\n", stahl.epsv);
    Print(stream, "Biege: eyd     = %10.6lf\n", stahl.eyd);
    Print(stream, "Biege: ftk     = %10.2lf\n", stahl.ftk);
    Print(stream, "Biege: fyk     = %10.2lf\n", stahl.fyk);
    Print(stream, "Biege: gamma_sa= %10.2lf\n", stahl.gamma_sa);
    Print(stream, "Biege: gamma_sg= %10.2lf\n", stahl.gamma_sg);
    Print(stream, "Biege: n       = %10.2lf\n", stahl.n);
    Print(stream, "Biege: Name    = %s     \n", stahl.Name.c_str());
}

void DumpQuer(std::FILE* stream, const C1Quer& quer) {
    using platform::Print;
    Print(stream, "Quer:  Name    = %s     \n", quer.Name.c_str());
    Print(stream, "Quer:  A       = %10.2lf\n", quer.A);
    Print(stream, "Quer:  Iy      = %10.2lf\n", quer.Iy);
    Print(stream, "Quer:  Iz      = %10.2lf\n", quer.Iz);
    // Entry 0 is skipped because section values count from 1. at() throws std::out_of_range when
    // Werte has fewer than four entries.
    for (int k = 1; k <= 3; ++k) Print(stream, "Quer:  Quer(%d) = %10.2lf\n", k, quer.Werte.at(k));
}

}  // namespace

// Writes through the target's pointers and leaves the pointers themselves alone, so both sides go
// on using their own steels. Assigning one design object to another therefore changes the steels
// that the target's layers point to, and anyone else who uses those steels sees the change. A
// layer that is null on either side is skipped.
SStahlLagen& SStahlLagen::operator=(const SStahlLagen& source) {
    for (std::size_t i = 0; i < size(); ++i) {
        if (at(i) && source[i]) *at(i) = *source[i];
    }
    return *this;
}

C1BemessungDIN1045::C1BemessungDIN1045() : C1BemessungBeton(DolmstadNorm::DIN1045) {
    iBiegeModus = biegemodus::Symmetrisch;
    Bemetyp = 4;
}

C1BemessungDIN1045::C1BemessungDIN1045(const C1Beton& beton, const C1Betonstahl& biege,
                                       const C1Betonstahl& schub)
    : C1BemessungDIN1045() {
    // The delegated constructor has already set the norm, the symmetric mode and type 4; only the
    // type is replaced here.
    Bemetyp = 1;
    SetMaterial(beton, biege, schub);
}

C1BemessungDIN1045_1::C1BemessungDIN1045_1() : C1BemessungBeton(DolmstadNorm::DIN1045_1) {
    Bemetyp = 7;
}

C1BemessungDIN1045_1::C1BemessungDIN1045_1(const C1Beton& beton, const C1Betonstahl& biege,
                                           const C1Betonstahl& schub)
    : C1BemessungDIN1045_1() {
    SetMaterial(beton, biege, schub);
}

// Leaves iBiegeModus at Biegung, so CalcBiegung uses the two-layer design until the caller sets
// another mode.
C1BemessungEC2::C1BemessungEC2() : C1BemessungBeton(DolmstadNorm::EC2) {
    m_iLaenderCode = DolmstadGermany;
    Bemetyp = 1;
}

C1BemessungEC2::C1BemessungEC2(const C1Beton& beton, const C1Betonstahl& biege,
                               const C1Betonstahl& schub)
    : C1BemessungEC2() {
    SetMaterial(beton, biege, schub);
}

// The other concrete classes inherit the empty Dump of C1Bemessung. SchubStahl is not part of the
// listing, and a null stream prints nothing.
void C1BemessungEC2::Dump(std::FILE* stream, const std::string& title) const {
    if (!stream) return;
    platform::Print(stream, "-------------------------------------------------------\n");
    platform::Print(stream, "%s\n", title.c_str());
    DumpBeton(stream, Beton);
    DumpBiegeStahl(stream, BiegeStahl);
    DumpQuer(stream, Quer);
    platform::Print(stream, "iBiegeModus    = %d     \n", iBiegeModus);
    platform::Print(stream, "m_iLaenderCode = %d     \n", m_iLaenderCode);
}

C1BemessungDIN1053Bewehrt::C1BemessungDIN1053Bewehrt() : C1BemessungBeton(DolmstadNorm::DIN1045_1) {
    // Masonry shares its norm number with DIN 1045-1, so this flag is what tells the two apart in
    // the Refuse checks and in the reinforcement rules of the mask calculation.
    bMauerwerk = true;
    iBiegeModus = biegemodus::Symmetrisch;
    Bemetyp = 7;
}

C1BemessungDIN1053Bewehrt::C1BemessungDIN1053Bewehrt(const C1Beton& mauerwerk,
                                                     const C1Betonstahl& biege)
    : C1BemessungDIN1053Bewehrt() {
    Bemetyp = 1;
    // The shear steel is a default one. The getters of its name, fyk and safety factors throw for
    // masonry, so they never hand these defaults out.
    SetMaterial(mauerwerk, biege, {});
}

// Takes the defaults from a newly built C1BemessungBeton, so the member initializers in the header
// stay their single source. As that object is of the base class, iBiegeModus becomes Biegung even
// where a derived constructor had chosen Symmetrisch. Norm, type, materials, section and cached
// results stay as they are.
void C1BemessungBeton::Init() {
    const C1BemessungBeton fresh;
    for (const auto field :
         {&C1BemessungBeton::iBiegeModus, &C1BemessungBeton::iWert1, &C1BemessungBeton::iWert2,
          &C1BemessungBeton::iWert3, &C1BemessungBeton::iWert4, &C1BemessungBeton::iWert5,
          &C1BemessungBeton::iForm, &C1BemessungBeton::nZulagey, &C1BemessungBeton::nZulagez}) {
        this->*field = fresh.*field;
    }
    AsI_AsEy = AsI_AsEz = 0.0;
    // Assigning fresh.pStahlLage would change nothing, since its operator= skips null layers.
    // Filling drops the pointers and leaves the caller's steels untouched.
    pStahlLage.fill(nullptr);
}

int C1BemessungBeton::SetMaterial(const C1Beton& beton, const C1Betonstahl& biege,
                                  const C1Betonstahl& schub) {
    Beton = beton;
    BiegeStahl = biege;
    SchubStahl = schub;
    return 1;
}

int C1BemessungBeton::GetMaterial(C1Beton& beton, C1Betonstahl& biege, C1Betonstahl& schub) const {
    beton = Beton;
    biege = BiegeStahl;
    schub = SchubStahl;
    return 1;
}

double C1BemessungBeton::GetFcd(bool accidental) const {
    const double fck = Beton.fck;
    const bool lightweight = Beton.Art == 'L' || Beton.Art == 'l';
    const double alpha = lightweight ? 0.75 : accidental ? 1.0 : 0.85;
    const double gamma = accidental ? Beton.gamma_ca : Beton.gamma_cg;

    if (iNorm == DolmstadNorm::SIA) return eta_fc(fck) * fck / gamma;
    // The quotient exceeds 1.5 from fck = 50 upward; for fck = 60 it is 1.5 / 0.98 = 1.531, which
    // gives 0.85 * 60 / 1.531 = 33.3 N/mm². The gamma of the material is not read here.
    if (iNorm == DolmstadNorm::DIN1045_1 && fck > 54.9) {
        // High-strength concrete, DIN 1045-1 5.3.3 (9).
        return alpha * fck / std::max(1.5, 1.5 / (1.1 - 0.002 * fck));
    }
    // Applies to Dehnungen alone; Tragfaehigkeit falls through to the ordinary strength. For fck =
    // 30 this gives 0.85 * 0.85 * 30 / 1.3 = 16.7 N/mm².
    if (iNorm == DolmstadNorm::EC2 && iBiegeModus == biegemodus::Dehnungen) {
        // The values for non-linear methods, German annex 5.7.
        return alpha * 0.85 * fck / (accidental ? 1.1 : 1.3);
    }
    return alpha * fck / gamma;
}

double C1BemessungBeton::eta_fc(double fck) const {
    if (iNorm != DolmstadNorm::SIA) {
        Refuse("Funktion ist nur für SIA (iNorm = 4) zugelassen", __func__);
    }
    // Up to fck = 30 the factor is capped at 1; for fck = 50 it is 0.6 to the power 0.333, about
    // 0.844.
    return std::min(1.0, std::pow(30.0 / fck, 0.333));  // 0.333 on purpose, not a third
}

void C1BemessungBeton::RefuseDIN1045(const char* operation) const {
    if (iNorm == DolmstadNorm::DIN1045) {
        Refuse("Funktion für DIN 1045 (iNorm = 1) nicht zugelassen", operation);
    }
}

void C1BemessungBeton::RefuseMasonry(const char* operation) const {
    if (bMauerwerk) Refuse("Funktion für Mauerwerksnachweis nicht zugelassen", operation);
}

// The norm is checked first, so a masonry object switched to DIN 1045 gets the message about the
// norm. With the norm of its constructor, masonry passes the first check and is stopped by the
// second.
void C1BemessungBeton::RefuseDIN1045AndMasonry(const char* operation) const {
    RefuseDIN1045(operation);
    RefuseMasonry(operation);
}

// Masonry under DIN 1045-1 is let through although it shares the norm number with concrete; under
// EN 1992 masonry is refused as well.
void C1BemessungBeton::RefuseNewerConcreteNorms(const char* operation) const {
    if (iNorm == DolmstadNorm::EC2) Refuse("Funktion für DIN EN 1992 nicht zugelassen", operation);
    if (iNorm == DolmstadNorm::DIN1045_1 && !bMauerwerk) {
        Refuse("Funktion für DIN 1045-1 nicht zugelassen", operation);
    }
}

double C1BemessungBeton::GetBeton_fctm() const {
    RefuseDIN1045(__func__);
    return Beton.fctm;
}

int C1BemessungBeton::GetBiege_Dukt() const {
    RefuseDIN1045AndMasonry(__func__);
    return BiegeStahl.Dukt;
}

double C1BemessungBeton::GetBiege_Es() const {
    RefuseDIN1045AndMasonry(__func__);
    return BiegeStahl.E;
}

int C1BemessungBeton::SetSchubVors(const C1SchubVors& vors) {
    // The check comes before the assignment, so a refused call leaves the object unchanged.
    // __func__ must be written in the operation itself, because inside the helper it would name
    // the helper. The same holds for the accessors below.
    RefuseDIN1045AndMasonry(__func__);
    return Set(SchubVors, vors);
}

std::string C1BemessungBeton::GetSchub_Name() const {
    RefuseMasonry(__func__);
    return SchubStahl.Name;
}

double C1BemessungBeton::GetSchub_fyk() const {
    RefuseMasonry(__func__);
    return SchubStahl.fyk;
}

double C1BemessungBeton::GetSchub_gamma_sa() const {
    RefuseMasonry(__func__);
    return SchubStahl.gamma_sa;
}

double C1BemessungBeton::GetSchub_gamma_sg() const {
    RefuseMasonry(__func__);
    return SchubStahl.gamma_sg;
}

int C1BemessungBeton::SetSchubAllg(const C1SchubAllg& allg) {
    RefuseMasonry(__func__);
    return Set(SchubAllg, allg);
}

int C1BemessungBeton::GetiForm() const {
    RefuseNewerConcreteNorms(__func__);
    return iForm;
}

int C1BemessungBeton::SetiForm(int wert) {
    RefuseNewerConcreteNorms(__func__);
    return Set(iForm, wert);
}

int C1BemessungBeton::SetnZulagey(int anzahl) {
    RefuseNewerConcreteNorms(__func__);
    return Set(nZulagey, anzahl);
}

int C1BemessungBeton::SetnZulagez(int anzahl) {
    RefuseNewerConcreteNorms(__func__);
    return Set(nZulagez, anzahl);
}

int C1BemessungBeton::SetAsI_AsEy(double verhaeltnis) {
    RefuseNewerConcreteNorms(__func__);
    return Set(AsI_AsEy, verhaeltnis);
}

int C1BemessungBeton::SetAsI_AsEz(double verhaeltnis) {
    RefuseNewerConcreteNorms(__func__);
    return Set(AsI_AsEz, verhaeltnis);
}

}  // namespace tolmar
