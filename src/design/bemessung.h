#pragma once

#include <cstdio>
#include <span>
#include <string>

#include "design/masque_cache.h"
#include "design/quer.h"

namespace tolmar {

class C1QOR;

/// Pi as the design classes round it, on purpose: their section values depend on these digits.
inline constexpr double DesignPi = 3.14159;

/// What the concrete, steel and timber design classes share: a section, and the way to its
/// properties and its material. A copy takes everything but the cache.
class C1Bemessung {
public:
    /// The flag of GetQuerWerte and SetQuerWerte. Every value but the first writes the section.
    static constexpr int AusQuerschnitt = 1;
    static constexpr int InQuerschnitt = 2;

    C1Bemessung() = default;
    virtual ~C1Bemessung() = default;

    virtual void Dump(std::FILE* /*stream*/, const std::string& /*title*/) const {}

    /// Clear, save and bring back the governing results of a class that keeps them.
    virtual void ResClear() {}
    virtual void ResSave() {}
    virtual void ResRestore() {}

    /// Computes the properties and the description of the object's own section.
    virtual int CalcQuer() { return 0; }

    /// CalcQuer, or 0 when Bemetyp names no material.
    int CalcQuerByTyp();

    /// The same for another section; the object's own stays as it is.
    int CalcQuerWerte(C1Quer& quer);

    /// In N/mm² and kN/m³; 0 when Bemetyp names no material.
    double GetEModul() const;
    double GetWichte() const;

    /// 1 / (1 - |N| / Ncr) with N in kN: about axis 1 with the length L1, otherwise with L2, in m.
    /// It is infinite at the Euler load and negative beyond.
    double GetEulerFaktor(int achse, double N, double L1, double L2) const;

    /// Copy section values 1 to nQuerWerte - 1 to or from a[0] onward, as far as the array goes.
    /// They return 1, or 0 when nQuerWerte is below 1.
    int GetQuerWerte(std::span<float> a, int flag);
    int SetQuerWerte(std::span<double> a, int flag);

    /// The next whole number, unless x exceeds one by at most 0.001; on request the next even one.
    /// A negative x is cut toward zero.
    static double Aufrunden(double x, bool even);

    /// What the description of a section says of its inclination; empty for an upright one.
    static std::string AngleText(double al);

    /// The message for a return code of a library call. This module has none: the text is empty.
    static std::string GetFehlerText(const std::string& call, int code);

    int Bemetyp = 0;      ///< the design type, see WerkstoffOf
    int nQuerWerte = 81;  ///< the entries of Quer.Werte that the object copies and compares
    C1Quer Quer;
    C1QOR* pQOR = nullptr;  ///< translates the object's texts when set; not owned
    bool bDrehen = true;    ///< timber: turn the forces by the section's angle
    C1MasqueCache MasqueCache;

protected:
    C1Bemessung(const C1Bemessung&) = default;
    C1Bemessung& operator=(const C1Bemessung&) = default;

    /// What GetEModul and GetWichte answer for the class's material.
    virtual double MaterialEModul() const { return 0.0; }
    virtual double MaterialWichte() const { return 0.0; }

    /// The body of the setters that return 1.
    template <class T>
    static int Set(T& field, const T& value) {
        field = value;
        return 1;
    }
};

}  // namespace tolmar
