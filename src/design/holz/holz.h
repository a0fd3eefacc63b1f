#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "design/bemessung.h"

namespace tolmar {

/// The base of the timber design classes: section values, the turning of the forces and the loop
/// that enlarges a section until it holds. A derived class supplies the checks, and its material
/// through MaterialEModul and MaterialWichte. docs/steel-timber.md tells more.
class C1BemessungHolz : public C1Bemessung {
public:
    /// Results of CalcQuer.
    static constexpr int Berechnet = 0;
    static constexpr int KeinQuerschnitt = 1;

    /// One load case.
    struct SLast {
        double N = 0.0;             ///< kN
        double My = 0.0;            ///< kNm
        double Mz = 0.0;            ///< kNm
        double Mx = 0.0;            ///< torsion, kNm
        double Vz = 0.0;            ///< kN
        double Vy = 0.0;            ///< kN
        double Werte[11] = {};      ///< for the derived class
        std::int32_t iLastart = 0;  ///< 3 to 5 are judged by Ausnutzung instead of QuerNachweis
        double Zusatz[4] = {};      ///< for the derived class
    };

    /// A derived class may extend it.
    struct SErgebnis {
        double Werte[3] = {};  ///< for the derived class
        double ausnutzung = 0.0;
        double maxAusnutzung = 0.0;  ///< what the design goes by
    };

    /// Room for the results of a derived class; this one does not touch it.
    struct SBlock {
        double Werte1[10] = {};
        double Wert2 = 0.0;
        double Werte3[4] = {};
        double Werte4[2] = {};
        std::int64_t Kennung = 0;
        double Wert5 = 0.0;
        double Werte6[4] = {};
        int iWert7 = 0;
        double Wert8 = 0.0;
    };

    C1BemessungHolz() : C1BemessungHolz(DefaultHolzTyp) {}
    explicit C1BemessungHolz(int holzTyp);

    /// A copy takes the base with its section, iHolzTyp and iHolzParam, and nothing else.
    C1BemessungHolz(const C1BemessungHolz& source);
    C1BemessungHolz& operator=(const C1BemessungHolz& source);

    /// Checks the section under forces that are in its axes, and fills the result.
    virtual int QuerNachweis(SLast& last, SErgebnis& ergebnis, int iOpt) = 0;

    /// Turns the forces in place and runs QuerNachweis. For a type other than 3, 9, 13 and 23 it
    /// gives 0 and leaves the load as it is.
    virtual int CalcNachweis(SLast& last, SErgebnis& ergebnis, int iOpt);

    /// The utilisation under a load that needs no check of the section.
    virtual double Ausnutzung(SLast& last) = 0;

    /// Properties and description of the section. In design mode its open dimension becomes ProfNr.
    int CalcQuer() override;

    /// The same for q, which becomes the object's section; what is up to date is not computed
    /// again.
    int CalcQuer(C1Quer& q);

    /// Checks, and in design mode adds 2 cm after each failed check, until nMax have failed. Only
    /// the utilisation tells whether the section holds. Returns what QuerNachweis last gave, or 0.
    int CalcBemessung(const SLast& last, SErgebnis& ergebnis, double& ausnutzung, int nMax);

    /// Turns moments and shear forces into the axes of a section that is inclined by al degrees.
    static void DreheLast(double al, SLast& last);

    /// Turns a pair of second moments likewise.
    static void DreheWerte(double al, double a, double b, double& gedrehtA, double& gedrehtB);

    /// The torsion modulus of one part without its notch, cm³.
    static double CalcWt(const C1Quer& q);

    void SetHolzTyp(int typ) { iHolzTyp = typ; }
    void SetHolzParam(int param) { iHolzParam = param; }
    void ClearWichte() { dWichte = 0.0; }

    int GetOption1() const { return iOption1; }
    int GetOption2() const { return iOption2; }
    int GetOption3() const { return iOption3; }
    int GetOption4() const { return iOption4; }

    /// They return 1.
    int SetOption1(int option) { return Set(iOption1, option); }
    int SetOption2(int option) { return Set(iOption2, option); }
    int SetOption3(int option) { return Set(iOption3, option); }
    int SetOption4(int option) { return Set(iOption4, option); }

    int iHolzTyp = 0;      ///< a timber design type: 3, 6, 9, 13 or 23
    int iHolzParam = 0;    ///< for the derived class, like the options
    double dWichte = 0.0;  ///< unit weight for the section's self weight, kN/m³
    int iOption1 = 0;
    int iOption2 = 0;
    int iOption3 = 0;
    int iOption4 = 0;
    std::array<SBlock, 4> aBlock{};

private:
    static constexpr int DefaultHolzTyp = 3;

    bool IsUpToDate(const C1Quer& q) const;
    std::string Description(double b, double h) const;
};

static_assert(sizeof(C1BemessungHolz::SLast) == 176);
static_assert(offsetof(C1BemessungHolz::SLast, iLastart) == 136);
static_assert(offsetof(C1BemessungHolz::SErgebnis, ausnutzung) == 24);
static_assert(offsetof(C1BemessungHolz::SErgebnis, maxAusnutzung) == 32);

}  // namespace tolmar
