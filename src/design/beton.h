#pragma once

#include <array>
#include <span>
#include <string>

#include "design/bemessung.h"
#include "design/material.h"
#include "suite/dolmstad.h"

namespace tolmar {

/// The values of `iBiegeModus`.
namespace biegemodus {
inline constexpr int Biegung = 0;         ///< two layers of their own size, by the bending design
inline constexpr int Symmetrisch = 1;     ///< the mask calculation finds the reinforcement
inline constexpr int Dehnungen = 2;       ///< it finds the strains for a given one
inline constexpr int Tragfaehigkeit = 3;  ///< the same, with the ordinary design strength
}  // namespace biegemodus

/// The return codes that the design classes add to the library's DolmstadCode.
namespace betoncode {
inline constexpr int SchubNichtBemessen = 1;    ///< section, material or load allow no design
inline constexpr int OhneBewehrungsgrad = 50;   ///< VerdelCalc
inline constexpr int UeberHoechstgradSIA = 51;  ///< TooMuchSteel under SIA and norm 5
inline constexpr int Mindestbewehrung = 52;     ///< DIN 1045-1: the column's minimum governs
inline constexpr int Ersatzquerschnitt = 99;    ///< the substitute rectangle is too small
}  // namespace betoncode

/// The steels of four reinforcement layers, not owned. A copy starts without any; an assignment
/// copies the steels themselves where both sides have one.
struct SStahlLagen : std::array<C1Betonstahl*, 4> {
    SStahlLagen() : array{} {}
    SStahlLagen(const SStahlLagen&) : array{} {}
    SStahlLagen& operator=(const SStahlLagen& source);
};

/// The design of a reinforced-concrete or reinforced-masonry section: set the material and the
/// section, then ask for bending, shear or crack control. An operation that the norm does not know
/// throws a C1Exception and changes nothing. The setters that return an int return 1.
class C1BemessungBeton : public C1Bemessung {
public:
    C1BemessungBeton() = default;
    explicit C1BemessungBeton(int norm) : iNorm(norm) {}

    /// Brings the bending mode, the layer steels and the caller's options back to their defaults.
    void Init();

    // Section and material

    /// Computes the section's properties only when its shape or a section value has changed.
    int SetQuer(const C1Quer& quer);
    int SetQuerWerte(int iQuer, std::span<const double> werte, double d1y, double d2y, double d1z,
                     double d2z);
    using C1Bemessung::SetQuerWerte;
    int GetQuer(C1Quer& quer) const;
    int GetQuerDaten(int& iQuer, std::span<double> werte, double& d1y, double& d2y, double& d1z,
                     double& d2z);

    /// A section without dimensions gets stand-in properties that are not 0. Returns 0.
    int CalcQuer() override;

    int SetMaterial(const C1Beton& beton, const C1Betonstahl& biege, const C1Betonstahl& schub);
    int GetMaterial(C1Beton& beton, C1Betonstahl& biege, C1Betonstahl& schub) const;

    /// The design compressive strength, N/mm².
    double GetFcd(bool accidental) const;

    /// SIA only: the reduction of the strength for brittleness.
    double eta_fc(double fck) const;

    // Bending

    /// Returns erg.iRet: 0 only when the section carries the load with no more steel than allowed.
    /// Only the mask calculation reads minArg.
    int CalcBiegung(const C1BiegeLast& last, C1BiegeErgebnis& erg, int minArg);

    /// The same on the object's own BiegeLast and BiegeErgebnis.
    int CalcBiegungDirekt(double N, double M, int iBemSituation, int iAchse, double& As1,
                          double& As2, double& rho, double& w8);

    /// Bending about both axes, as iBiegeModus says. A minArg of 0 leaves the minimum reinforcement
    /// out where the norm allows that. Returns erg.iRet.
    int CalcMasque(const SMasqueLast& last, SMasqueErgebnis& erg, int minArg);

    /// Symmetric reinforcement of a rectangle from a mechanical ratio, which is 0. Returns 0.
    int VerdelCalc(const C1BiegeLast& last, C1BiegeErgebnis& erg);

    // Shear

    /// Returns erg.iCode: 0 on success, DolmstadCode::StrutFailure when V exceeds VRd,max, another
    /// code when nothing was designed. `masque`, which may be null, is the load that shapes the
    /// substitute rectangle of a circle or hexagon.
    int CalcSchub(const C1SchubLast& last, C1SchubErgebnis& erg, const SMasqueLast* masque);

    /// Hands the longitudinal reinforcement on; As is the total of the mask calculation.
    void GetSchubInputFromBiegung(const C1BiegeErgebnis& biegung, double As,
                                  C1SchubLast& schub) const;

    // Crack control. Each returns 1 when it has computed something, otherwise 0.

    int RissCalc(const C1RissLast& in, C1RissErgebnis& out);

    /// A section that does not carry the load admits no diameter: dsGrenz and the result are 0.
    int RissCalcLast(const C1RissLast& in, C1RissErgebnis& out);
    int RissCalcZwang(int teil, const C1RissLast& in, C1RissErgebnis& out);

    /// The library's routines under this object's norm.
    double CalcStahlSpannung(double eps, double fyd, double eyd) const;
    void CalcZwangTabelleLimDs(int modus, int klasse, double& ds, double& sigma) const;
    void CalcZugFlaeche(int iQuer, const double* werte, double My, int teil, int zwang,
                        double& AZug, double& hZug, double& zs) const;
    double CalcDehnungSchwerAchse(int iQuer, double zs, const double* werte, double My, int teil,
                                  int zwang) const;

    // Single values

    double GetBeton_fck() const { return Beton.fck; }
    double GetBeton_gamma_ca() const { return Beton.gamma_ca; }
    double GetBeton_gamma_cg() const { return Beton.gamma_cg; }
    double GetBeton_EModul() const { return Beton.EModul; }
    std::string GetBiege_Name() const { return BiegeStahl.Name; }
    double GetBiege_eyd() const { return BiegeStahl.eyd; }
    double GetBiege_fyk() const { return BiegeStahl.fyk; }
    double GetBiege_gamma_sa() const { return BiegeStahl.gamma_sa; }
    double GetBiege_gamma_sg() const { return BiegeStahl.gamma_sg; }
    double GetSchub_eyd() const { return SchubStahl.eyd; }
    int GetiBiegeModus() const { return iBiegeModus; }
    int SetiBiegeModus(int modus) { return Set(iBiegeModus, modus); }
    int SetBiegeParam(const C1BiegeParam& param) { return Set(BiegeParam, param); }
    void SetiNorm(int norm) { iNorm = norm; }
    void SetLaenderCode(int code) { m_iLaenderCode = code; }
    int SetiWert1(int wert) { return Set(iWert1, wert); }
    int SetiWert2(int wert) { return Set(iWert2, wert); }
    int SetiWert3(int wert) { return Set(iWert3, wert); }
    int SetiWert4(int wert) { return Set(iWert4, wert); }
    int SetiWert5(int wert) { return Set(iWert5, wert); }

    /// Not under DIN 1045.
    double GetBeton_fctm() const;

    /// Neither under DIN 1045 nor for masonry.
    int GetBiege_Dukt() const;
    double GetBiege_Es() const;
    int SetSchubVors(const C1SchubVors& vors);

    /// Not for masonry.
    std::string GetSchub_Name() const;
    double GetSchub_fyk() const;
    double GetSchub_gamma_sa() const;
    double GetSchub_gamma_sg() const;
    int SetSchubAllg(const C1SchubAllg& allg);

    /// Neither under EN 1992 nor for concrete under DIN 1045-1.
    int GetiForm() const;
    int SetiForm(int wert);
    int SetnZulagey(int anzahl);
    int SetnZulagez(int anzahl);
    int SetAsI_AsEy(double verhaeltnis);
    int SetAsI_AsEz(double verhaeltnis);

    C1Beton Beton;
    C1Betonstahl BiegeStahl;
    C1Betonstahl SchubStahl;
    C1BiegeParam BiegeParam;
    C1BiegeLast BiegeLast;          ///< of CalcBiegungDirekt
    C1BiegeErgebnis BiegeErgebnis;  ///< likewise; the crack check under load reads its d
    C1SchubAllg SchubAllg;
    C1SchubVors SchubVors;
    C1SchubLast SchubLast;
    C1SchubErgebnis SchubErgebnis;
    SStahlLagen pStahlLage;   ///< the mask calculation takes them under EN 1992 if the first is set
    bool bMauerwerk = false;  ///< reinforced masonry
    int iBiegeModus = biegemodus::Biegung;
    int iNorm = 0;  ///< a DolmstadNorm
    int m_iLaenderCode = 0;

    // The caller's options; no design reads them.
    int iWert1 = 6;
    int iWert2 = 28;
    int iWert3 = 6;
    int iWert4 = 12;
    int iWert5 = 0;
    int iForm = 0;
    int nZulagey = 0;
    int nZulagez = 0;
    double AsI_AsEy = 0.0;
    double AsI_AsEz = 0.0;

protected:
    double MaterialEModul() const override { return Beton.EModul; }
    double MaterialWichte() const override;

private:
    /// Throw, naming the operation, when the object is of that kind.
    void RefuseDIN1045(const char* operation) const;
    void RefuseMasonry(const char* operation) const;
    void RefuseDIN1045AndMasonry(const char* operation) const;
    void RefuseNewerConcreteNorms(const char* operation) const;
};

/// Reinforced concrete to DIN 1045 of 1988.
class C1BemessungDIN1045 : public C1BemessungBeton {
public:
    C1BemessungDIN1045();
    C1BemessungDIN1045(const C1Beton& beton, const C1Betonstahl& biege, const C1Betonstahl& schub);
};

/// Reinforced concrete to DIN 1045-1.
class C1BemessungDIN1045_1 : public C1BemessungBeton {
public:
    C1BemessungDIN1045_1();
    C1BemessungDIN1045_1(const C1Beton& beton, const C1Betonstahl& biege,
                         const C1Betonstahl& schub);
};

/// Reinforced concrete to EN 1992-1-1 with the German annex.
class C1BemessungEC2 : public C1BemessungBeton {
public:
    C1BemessungEC2();
    C1BemessungEC2(const C1Beton& beton, const C1Betonstahl& biege, const C1Betonstahl& schub);

    void Dump(std::FILE* stream, const std::string& title) const override;
};

/// Reinforced masonry: bending only, with the masonry in the place of the concrete.
class C1BemessungDIN1053Bewehrt : public C1BemessungBeton {
public:
    C1BemessungDIN1053Bewehrt();
    C1BemessungDIN1053Bewehrt(const C1Beton& mauerwerk, const C1Betonstahl& biege);
};

}  // namespace tolmar
