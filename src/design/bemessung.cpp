/*
 * Gives the design classes common access to their section and material, and answers 0 when Bemetyp
 * names no material: NamesMaterial is asked before CalcQuer or a virtual material getter is
 * called. A foreign section is computed by way of the object's own Quer, which KeptSection puts
 * back afterwards. Section values count from 1 in Quer.Werte but from 0 in the caller's arrays.
 */
#include "design/bemessung.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/units.h"

namespace tolmar {
namespace {

bool NamesMaterial(int bemetyp) {
    const Werkstoff werkstoff = WerkstoffOf(bemetyp);
    return werkstoff != Werkstoff::Keiner && werkstoff != Werkstoff::Unbekannt;
}

template <class T, class Narrow>
int CopyValues(std::vector<double>& werte, int count, std::span<T> a, int flag, Narrow narrow) {
    // With a count of 81 and an array of 10, values 1 to 10 go to or come from a[0] to a[9]. A
    // count of 1 copies nothing and still returns 1.
    if (count < 1) return 0;
    if (std::ssize(werte) < count) werte.resize(count);
    const auto first = werte.begin() + 1;
    const auto n = std::min<std::ptrdiff_t>(count - 1, std::ssize(a));
    if (flag == C1Bemessung::AusQuerschnitt) {
        std::transform(first, first + n, a.begin(), narrow);
    } else {
        std::copy_n(a.begin(), n, first);
    }
    return 1;
}

/// Puts a section back as it was when the scope ends, even through an exception.
class KeptSection {
public:
    explicit KeptSection(C1Quer& quer) : m_quer(quer), m_kept(quer) {}
    ~KeptSection() { m_quer = std::move(m_kept); }

private:
    SQuerDaten& m_quer;
    SQuerDaten m_kept;
};

}  // namespace

int C1Bemessung::CalcQuerByTyp() {
    return NamesMaterial(Bemetyp) ? CalcQuer() : 0;
}

int C1Bemessung::CalcQuerWerte(C1Quer& quer) {
    // The own section must skip the swap, because putting the kept copy back would undo the new
    // results.
    if (&quer == &Quer) return CalcQuerByTyp();
    const KeptSection own(Quer);
    Quer = quer;
    const int result = CalcQuerByTyp();
    quer = Quer;
    return result;
}

double C1Bemessung::GetEModul() const {
    return NamesMaterial(Bemetyp) ? MaterialEModul() : 0.0;
}

double C1Bemessung::GetWichte() const {
    return NamesMaterial(Bemetyp) ? MaterialWichte() : 0.0;
}

double C1Bemessung::GetEulerFaktor(int achse, double N, double L1, double L2) const {
    // E = 30000 N/mm², I = 10000 cm⁴ and L = 3 m give an Ncr of about 3290 kN, so N = 329 kN
    // yields about 1.11.
    const double I = (achse == 1 ? Quer.Iy : Quer.Iz) * 1e-8;  // m⁴
    const double L = achse == 1 ? L1 : L2;
    const double E = GetEModul() * units::KNPerMN;  // kN/m²
    const double Ncr = DesignPi * DesignPi * E * I / (L * L);
    return 1.0 / (1.0 - std::abs(N) / Ncr);
}

int C1Bemessung::GetQuerWerte(std::span<float> a, int flag) {
    return CopyValues(Quer.Werte, nQuerWerte, a, flag, platform::ToFloat);
}

int C1Bemessung::SetQuerWerte(std::span<double> a, int flag) {
    return CopyValues(Quer.Werte, nQuerWerte, a, flag, std::identity{});
}

std::string C1Bemessung::AngleText(double al) {
    return std::abs(al) > 0.01 ? platform::Format("  alpha =%5.2lf", al) : "";
}

double C1Bemessung::Aufrunden(double x, bool even) {
    double rounded = std::trunc(x);
    // So 3.0005 stays 3 and 3.002 becomes 4; with even set, 2.5 becomes 3 and then 4.
    if (x - rounded > 0.001) rounded += 1.0;
    if (even && std::fmod(rounded, 2.0) == 1.0) rounded += 1.0;
    return rounded;
}

std::string C1Bemessung::GetFehlerText(const std::string& /*call*/, int /*code*/) {
    return {};
}

}  // namespace tolmar
