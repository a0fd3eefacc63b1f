/*
 * Keeps the beam systems of the current sketch. SetUp fixes the valid numbers and the plot, and
 * Find creates an entry on first request and ties it to that plot. Entries hold plain pointers, so
 * ForgetPlot has to run before the plot is destroyed.
 */
#include "plot/sketchapi/state.h"

#include "platform/numbers.h"

namespace tolmar {

void SketchSystems::SetUp(int n, C1Plot* plot) {
    m_Entries.clear();
    m_pPlot = plot;
    // Adding 1.0 makes the sum a double, so the largest int cannot overflow it.
    m_nCount = platform::ToInt(n + 1.0);
    m_bFreed = false;
}

void SketchSystems::ForgetPlot() {
    m_pPlot = nullptr;
    for (auto& [number, entry] : m_Entries) entry.system.m_pPlot = nullptr;
}

void SketchSystems::Free() {
    m_Entries.clear();
    m_bFreed = true;
}

C1System* SketchSystems::System(int number) {
    Entry* entry = Find(number);
    return entry != nullptr ? &entry->system : nullptr;
}

ZustandsLinie* SketchSystems::Line(int number, int line) {
    Entry* entry = line == 1 || line == 2 ? Find(number) : nullptr;
    return entry != nullptr ? &entry->lines[line - 1] : nullptr;
}

SketchSystems::Entry* SketchSystems::Find(int number) {
    // After a set-up with 2 the count is 3: 0 to 2 pass, 3 gives null.
    if (m_bFreed || number < 0 || number >= m_nCount) return nullptr;
    const auto [place, isNew] = m_Entries.try_emplace(number);
    Entry& entry = place->second;
    if (isNew) {
        entry.system.m_pPlot = m_pPlot;
        entry.system.m_iLage = 0;
    }
    return &entry;
}

MORLIX_State& SketchState() {
    static MORLIX_State state;
    return state;
}

}  // namespace tolmar
