/*
 * Stores and reads the numbered parts of a beam system: nodes, bedding, hinges, support bodies and
 * cross-sections. The setters test the number or position first and return false before touching a
 * table or counter. Bedding and hinges are measured against `m_dLaenge`, so the length has to be
 * set before them.
 */
#include "statics/system/system.h"

#include <algorithm>

#include "platform/text.h"

namespace tolmar {
namespace {

/// The shape of a section with its place and stiffness, without the settings of its design.
void CopyShape(const C1Quer& from, C1Quer& to) {
    to.nQuerWerte = from.nQuerWerte;
    to.Werte = from.Werte;
    to.Name = from.Name;
    to.Gruppe = from.Gruppe;
    to.xa = from.xa;
    to.xe = from.xe;
    to.iQuer = from.iQuer;
    to.hz = from.hz;
    to.d1y = from.d1y;
    to.d2y = from.d2y;
    to.d1z = from.d1z;
    to.d2z = from.d2z;
    to.A = from.A;
    to.Iy = from.Iy;
    to.Iz = from.Iz;
    to.Wy = from.Wy;
    to.Wz = from.Wz;
    to.iProf = from.iProf;
    to.Nachweis = from.Nachweis;
    to.ProfAchse = from.ProfAchse;
    to.ProfNr = from.ProfNr;
    to.Bemetyp = from.Bemetyp;
}

}  // namespace

bool C1System::SetFeld(int j, const C1Feld& feld) {
    if (!m_Feld.Holds(j)) return false;
    m_dMaxStuetzeOben = std::max(m_dMaxStuetzeOben, feld.dStuetzeOben);
    m_dMaxStuetzeUnten = std::max(m_dMaxStuetzeUnten, feld.dStuetzeUnten);
    m_Feld.Set(j, feld);
    return true;
}

bool C1System::AddBereich(double start, double length, double value) {
    const bool isWithin = start >= 0.0 && ReachesTo(start + length);
    if (!isWithin || !m_Bereich.Holds(m_nBereich + 1)) return false;
    // Numbers start at 1, so the counter is raised before it serves as the index.
    m_Bereich.Set(++m_nBereich, {start, length, value});
    return true;
}

bool C1System::AddPosition(double x) {
    const bool isWithin = x >= 0.0 && x <= m_dLaenge;
    if (!isWithin || !m_dPos.Holds(m_nPos + 1)) return false;
    m_dPos.Set(++m_nPos, x);
    return true;
}

bool C1System::SetAuflager(int k, const C1Auflager& auflager) {
    const bool hasShape =
        auflager.iTyp == C1Auflager::Rechteck || auflager.iTyp == C1Auflager::Kreis;
    if (!m_Auflager.Holds(k) || !hasShape) return false;
    m_nAuflager = std::max(m_nAuflager, k);
    m_Auflager.Set(k, auflager);
    return true;
}

bool C1System::SetQuerschnitt(int k, C1Quer& quer) {
    if (!m_Quer.Holds(k) || quer.iQuer < 1) return false;
    quer.Name = std::string(platform::Trim(quer.Name));
    C1Quer shape;
    CopyShape(quer, shape);
    // Works on a copy, so the caller's section changes in nothing but its trimmed name.
    shape.NormProfil();
    // Copies field by field because the stored section may already hold design settings, which a
    // plain assignment would overwrite.
    CopyShape(shape, m_Quer.Edit(k));
    m_nQuer = std::max(m_nQuer, k);
    return true;
}

bool C1System::GetQuerschnitt(int k, C1Quer& quer) const {
    if (k < 1 || k > m_nQuer) return false;
    quer = m_Quer[k];
    return true;
}

int C1System::GetMaxLastfall() const {
    // Highest() also counts cases that were written but are not in use, so the search walks down
    // from there.
    int highest = m_Lastfall.Highest();
    while (highest > 0 && !m_Lastfall[highest].iUsed) --highest;
    return highest;
}

bool C1System::ReachesTo(double x) const {
    // The margin grows with the length: a system of 10 m accepts x up to 10.00001 m.
    return x <= m_dLaenge * (1.0 + 1e-6);
}

int C1System::LastNode() const {
    // The caller may have raised `m_nFeld` for a node that SetFeld refused; the table counts only
    // what was stored.
    return std::min(m_nFeld, m_Feld.Highest());
}

const C1Feld& C1System::Feld(int k) const {
    // A default node is held vertically and carries 24.0 in `dWert2`, so both are cleared here. A
    // number inside the table that was not written still reads as the default node.
    static const C1Feld none{.iTypV = lager::Frei, .dWert2 = 0.0};
    return m_Feld.Holds(k) ? m_Feld[k] : none;
}

}  // namespace tolmar
