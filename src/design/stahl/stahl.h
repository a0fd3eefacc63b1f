#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "design/bemessung.h"
#include "suite/brenvik.h"
#include "suite/pravek.h"

namespace tolmar {

/// Steel members: loads the section's profile, checks load cases on it and keeps the governing
/// result of each check. Set the section and the switches, call CalcQuer, then CalcNachweis once
/// per load case. docs/steel-timber.md tells more.
class C1BemessungStahl : public C1Bemessung {
public:
    /// Results of CalcQuer.
    static constexpr int Geladen = 0;
    static constexpr int KeinProfil = 3;  ///< the list has no entry at ProfNr

    /// Results of CalcNachweis.
    static constexpr int NichtErfuellt = 0;
    static constexpr int Erfuellt = 1;
    static constexpr int KeinProfilReicht = 100;

    /// One load case, in the axes of the member.
    struct SKraefte {
        double N = 0.0;      ///< kN, tension positive
        double My = 0.0;     ///< kNm
        double Mz = 0.0;     ///< kNm
        double Mx = 0.0;     ///< torsion, kNm
        double Vz = 0.0;     ///< kN
        double Vy = 0.0;     ///< kN
        double vorh1 = 0.0;  ///< two values of the caller's, such as deflections
        double vorh2 = 0.0;
        double zul1 = 0.0;  ///< their limits; 0 for none
        double zul2 = 0.0;
    };

    /// A governing result with the load case that gave it.
    struct SElastErg {
        SKraefte adF;
        BrvElastErgebnis Ergebnis;
    };
    struct SKnickErg {
        SKraefte adF;
        BrvKnickErgebnis Ergebnis;
        bool bFehler = false;  ///< some load case has failed
    };
    struct SKippErg {
        SKraefte adF;  ///< with the amplified moments
        BrvKippErgebnis Ergebnis;
        bool bFehler = false;  ///< some load case has failed, or the profile is a hollow one
    };

    struct SKippDaten {
        bool bVergroessern = false;  ///< amplify the moments by the Euler factor first
        double sKy = 0.0;            ///< buckling length about y, m
        double sKz = 0.0;            ///< buckling length about z, m
        double dKipp3 = 0.0;         ///< equivalent moment factor Cmy; 0 counts as 1
        double dKipp4 = 0.0;         ///< likewise Cmz
        BrvKippParameter adKipp;
    };

    /// Everything that a loaded profile depends on.
    struct SProfKey {
        std::string sDBPath;
        std::string sGruppe;
        std::string sProfName;
        std::string sNorm;
        int iNormParam = 0;
        std::array<double, 3> gammaM{};

        bool operator<(const SProfKey& other) const;
    };
    struct SProfil {
        PrvDatabase hDB = PRV_NotOpen;
        BrvHandle hStahl = 0;
    };

    C1BemessungStahl();
    explicit C1BemessungStahl(std::string norm);

    /// Puts the design type, the norm, the switches, the curves and the counters back.
    void Init();

    /// Loads the profile that the section names, or in design mode entry ProfNr of its list, and
    /// fills the section values. Throws when the profile cannot be loaded.
    int CalcQuer() override;

    /// The same for q, which becomes the object's section.
    int CalcQuer(C1Quer& q);
    int GetQuer(C1Quer& q) const;

    /// Runs the checks that are switched on; max is their largest utilisation. In design mode it
    /// moves down the list of profiles until max is at most 1. A quotient above 1 fails the member
    /// like any check.
    int CalcNachweis(const SKraefte& F, int iOpt, BrvElastErgebnis& elast, BrvPlastErgebnis& plast,
                     BrvKnickErgebnis& knick, BrvKippErgebnis& kipp, double& quotient, double& max);

    /// The single checks: 1 when the member holds, otherwise 0.
    int SpannECalc(const SKraefte& F, int iOpt, BrvElastErgebnis& ergebnis);
    int PlastCalc(const SKraefte& F, BrvPlastErgebnis& ergebnis) const;
    int KnickCalc(const SKraefte& F, BrvKnickErgebnis& ergebnis);
    int KippCalc(const SKraefte& F, BrvKippErgebnis& ergebnis);

    /// The letter of the curve about y (1), about z (2) or for lateral-torsional buckling (3);
    /// BRV_KeineLinie when there is none.
    int GetKnicklinie(int achse) const;

    /// Multiplies the moments by their Euler factors. From the Euler load on a moment is infinite.
    void Vergroessern(double N, double sKy, double sKz, double& My, double& Mz) const;

    /// The larger of a / c and b / d, where a limit that is not positive gives 0. Returns 1.
    static int MaxQuotient(double a, double b, double c, double d, double& quotient);

    void ResClear() override;
    void ResSave() override;
    void ResRestore() override;

    /// The sum of the text's bytes, each taken as signed.
    static int ProfilHash(std::string_view text);

    /// The forces as the profile meets them: with ProfAchse 2, y and z trade places.
    BrvKraefte Profilkraefte(const SKraefte& F) const;

    SElastErg m_Elast;
    SElastErg m_ElastSave;
    SKnickErg m_Knick;
    SKnickErg m_KnickSave;
    SKippErg m_Kipp;
    SKippErg m_KippSave;
    int nQuerAufrufe = 0;  ///< how often CalcQuer had a profile to look for
    int nQuerGeladen = 0;  ///< how often it found it, in the cache or in a data base
    std::string sMaterial = "Baustahl St.37";
    double fy = 240.0;                            ///< yield strength, N/mm²
    double E = 210000.0;                          ///< N/mm²
    double G = 81000.0;                           ///< N/mm²
    double gamma = 78.5;                          ///< unit weight, kN/m³
    std::array<double, 3> gammaM{1.1, 1.1, 1.1};  ///< take effect with the next CalcQuer
    double alphaT = 1.2e-5;                       ///< 1/K
    std::string sNorm;
    int iNormParam = 0;
    bool bElast = false;     ///< check the elastic stresses
    bool bPlast = false;     ///< check the plastic resistance
    bool bReserve1 = false;  ///< read by nothing
    bool bKnick = false;     ///< check flexural buckling
    bool bKipp = false;      ///< check lateral-torsional buckling
    bool bReserve2 = false;  ///< read by nothing
    bool bQuotient = false;  ///< compare the caller's values with their limits
    int iKnicklinieY = 0;    ///< 0 none, 1 "a", 2 "b", ...; a check leaves the one it has used
    int iKnicklinieZ = 0;    ///< both belong to the profile's axes, whatever ProfAchse is
    int iKipplinie = 0;
    BrvKnickDaten adKnick;  ///< in the axes of the member
    SKippDaten m_KippDaten;
    std::map<SProfKey, SProfil> mapProfile;
    std::map<std::string, PrvDatabase> mapDB;  ///< by path

protected:
    double MaterialEModul() const override { return E; }
    double MaterialWichte() const override { return gamma; }

private:
    bool IsDesigning() const { return Quer.Nachweis > 1; }

    void Load(const SProfKey& key);
    std::string DatabaseFile(const std::string& path) const;
    void ReadSectionValues();
    bool TakeNextProfile();

    BrvKnickDaten InProfileAxes(const BrvKnickDaten& daten) const;
    double CompositeStress(const BrvKraefte& f) const;
};

}  // namespace tolmar
