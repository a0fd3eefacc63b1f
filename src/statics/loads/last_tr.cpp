/*
 * Stores, looks up, deletes and prints loads that are kept in one vector per kind. All records
 * begin with the same head, so a few templates and one predicate handle every kind by its span and
 * load case. The number passed to a getter is the place in the vector, not a stored key, so a
 * deletion shifts the numbers of the loads behind it. Deleting a span also renumbers the later
 * spans, whereas deleting a load case leaves the other case numbers as they are.
 */
#include "statics/loads/last_tr.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "platform/text.h"

namespace tolmar {
namespace {

// The magnitude counts, so -0.5 is a value and 0.0000005 is not.
bool HasValue(double value) {
    return std::abs(value) >= 1e-6;
}

template <typename Last>
bool Fetch(const std::vector<Last>& lasten, int n, Last& last) {
    // Load n sits at index n - 1, so 0 and size + 1 are both out of range. The output is
    // overwritten either way and keeps nothing from an earlier call.
    const bool exists = n >= 1 && n <= std::ssize(lasten);
    last = exists ? lasten[n - 1] : Last{};
    return exists;
}

// The predicate takes the common head, so it fits every kind of load. It captures the load case by
// value because it outlives this call.
auto IsOfLastfall(int Lf) {
    return [Lf](const LastKopf& last) { return last.Lf == Lf; };
}

// After the deletion of span 2, spans 1, 3 and 4 become 1, 2 and 3. Records of the deleted number
// itself are not touched.
template <typename Last>
void RenumberBehind(std::vector<Last>& lasten, int Feld) {
    for (Last& last : lasten) {
        if (last.Feld > Feld) --last.Feld;
    }
}

template <typename Last>
void RemoveFeld(std::vector<Last>& lasten, int Feld) {
    // Erasing must come first: renumbering would move the loads of the next span onto the deleted
    // number, and they would be erased too.
    std::erase_if(lasten, [Feld](const Last& last) { return last.Feld == Feld; });
    RenumberBehind(lasten, Feld);
}

/// One line per load: what all kinds share, then the values as `describe` gives them.
template <typename Last, typename Describe>
void DumpKind(std::FILE* file, const char* kind, const std::vector<Last>& lasten,
              Describe describe) {
    // The printed index starts at 0, the getters at 1: the load shown as i=0 is fetched with n =
    // 1.
    int i = 0;
    for (const Last& last : lasten) {
        platform::Print(file, "%s: i=%2d, Lf=%2d, Feld=%2d, %s\n", kind, i++, last.Lf, last.Feld,
                        describe(last).c_str());
    }
}

}  // namespace

void C1LastTr::AddTrapez(int Lf, int Feld, double a, double b, double q1, double q2,
                         std::string Text, int Typ) {
    // The head takes the span before the load case, the reverse of the parameters. Both are int,
    // so the compiler would not notice a swap. Nr is left at 0.
    m_Trapez.push_back({{Feld, Lf}, a, b, q1, q2, std::move(Text), Typ});
}

void C1LastTr::AddNormal(int Lf, int Feld, double a, double b, double N1, double N2,
                         std::string Text) {
    m_Normal.push_back({{Feld, Lf}, a, b, N1, N2, std::move(Text)});
}

void C1LastTr::AddEinzel(int Lf, int Feld, double c, double P, std::string Text, int Typ) {
    m_Einzel.push_back({{Feld, Lf}, c, P, std::move(Text), Typ});
}

void C1LastTr::AddMoment(int Lf, int Feld, double d, double M, std::string Text) {
    m_Moment.push_back({{Feld, Lf}, d, M, std::move(Text)});
}

void C1LastTr::AddTemp(int Lf, int Feld, double a, double b, double Ke, std::string Text) {
    m_Temp.push_back({{Feld, Lf}, a, b, Ke, std::move(Text)});
}

void C1LastTr::AddSts(int Lf, int Feld, double ds, std::string Text) {
    // The span field of the head holds the number of the support here.
    m_Sts.push_back({{Feld, Lf}, ds, std::move(Text)});
}

bool C1LastTr::GetTrapez(int n, C1TrapezLast& last) const {
    // Fetch has to run first, since it fills the record that is tested. One end with a value is
    // enough, so a triangular load from 0 to 5 counts. A load without a value returns false, yet
    // its record has been copied out.
    return Fetch(m_Trapez, n, last) && (HasValue(last.q1) || HasValue(last.q2));
}

bool C1LastTr::GetNormal(int n, C1NormalKraft& last) const {
    return Fetch(m_Normal, n, last) && (HasValue(last.N1) || HasValue(last.N2));
}

bool C1LastTr::GetEinzel(int n, C1EinzelLast& last) const {
    return Fetch(m_Einzel, n, last) && HasValue(last.P);
}

bool C1LastTr::GetMoment(int n, C1MomentLast& last) const {
    return Fetch(m_Moment, n, last) && HasValue(last.M);
}

bool C1LastTr::GetTemp(int n, C1TempLast& last) const {
    // True for every load that exists, even with Ke at 0.
    return Fetch(m_Temp, n, last);
}

bool C1LastTr::GetSts(int n, C1StsLast& last) const {
    return Fetch(m_Sts, n, last) && HasValue(last.ds);
}

void C1LastTr::GetLastfall(int Lf, std::vector<C1TrapezLast>& trapez,
                           std::vector<C1EinzelLast>& einzel) const {
    // The output vectors are not cleared, so calls for several load cases can collect into the
    // same ones.
    std::copy_if(m_Trapez.begin(), m_Trapez.end(), std::back_inserter(trapez), IsOfLastfall(Lf));
    std::copy_if(m_Einzel.begin(), m_Einzel.end(), std::back_inserter(einzel), IsOfLastfall(Lf));
}

void C1LastTr::DeleteFeld(int Feld) {
    RemoveFeld(m_Moment, Feld);
    RemoveFeld(m_Normal, Feld);
    RemoveFeld(m_Einzel, Feld);
    // No settlement is erased. When span 2 goes, those at support 2 stay there and those at
    // support 3 move to 2 as well.
    RenumberBehind(m_Sts, Feld);
    RemoveFeld(m_Trapez, Feld);
    RemoveFeld(m_Temp, Feld);
}

// A kind of load added to the class needs its own call here, and likewise in DeleteFeld.
void C1LastTr::DeleteLastfall(int Lf) {
    DeleteLastfallTrapez(Lf);
    DeleteLastfallNormal(Lf);
    DeleteLastfallEinzel(Lf);
    DeleteLastfallMoment(Lf);
    DeleteLastfallTemp(Lf);
    DeleteLastfallSts(Lf);
}

void C1LastTr::DeleteLastfallTrapez(int Lf) {
    std::erase_if(m_Trapez, IsOfLastfall(Lf));
}

void C1LastTr::DeleteLastfallNormal(int Lf) {
    std::erase_if(m_Normal, IsOfLastfall(Lf));
}

void C1LastTr::DeleteLastfallEinzel(int Lf) {
    std::erase_if(m_Einzel, IsOfLastfall(Lf));
}

void C1LastTr::DeleteLastfallMoment(int Lf) {
    std::erase_if(m_Moment, IsOfLastfall(Lf));
}

void C1LastTr::DeleteLastfallTemp(int Lf) {
    std::erase_if(m_Temp, IsOfLastfall(Lf));
}

void C1LastTr::DeleteLastfallSts(int Lf) {
    std::erase_if(m_Sts, IsOfLastfall(Lf));
}

// Assigning a fresh object resets every member, so a list added later is covered without a change
// here.
void C1LastTr::RemoveAll() {
    *this = C1LastTr{};
}

// Each lambda formats just the values of its kind; DumpKind puts the shared head before them.
// Labels and Typ are not printed, so loads that differ only in these look alike.
void C1LastTr::Dump(std::FILE* file, const std::string& name) const {
    using platform::Format;
    platform::Print(file, "C1LastTr-Dump %s\n", name.c_str());
    DumpKind(file, "Trapez", m_Trapez, [](const C1TrapezLast& last) {
        return Format("a=%5.2f, b=%5.2f, q1=%8.2f, q2=%8.2f", last.a, last.b, last.q1, last.q2);
    });
    DumpKind(file, "Einzel", m_Einzel,
             [](const C1EinzelLast& last) { return Format("c=%5.2f, P=%8.2f", last.c, last.P); });
    DumpKind(file, "Moment", m_Moment,
             [](const C1MomentLast& last) { return Format("d=%5.2f, M=%8.2f", last.d, last.M); });
    DumpKind(file, "Normal", m_Normal, [](const C1NormalKraft& last) {
        return Format("a=%5.2f, b=%5.2f, N1=%8.2f, N2=%8.2f", last.a, last.b, last.N1, last.N2);
    });
    DumpKind(file, "Temperatur", m_Temp, [](const C1TempLast& last) {
        return Format("a=%5.2f, b=%5.2f, Ke=%8.5f ", last.a, last.b, last.Ke);
    });
}

}  // namespace tolmar
