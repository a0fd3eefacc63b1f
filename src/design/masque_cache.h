#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "suite/dolmstad.h"

namespace tolmar {

/// Mode, N, My, Mz, shape, section values 1 and 2, given reinforcement, fcd and fyd: the section
/// values in whole cm, the other quantities in thousandths.
using SMasqueKey = std::array<int, 10>;

/// The library's answer, before any rule of minimum reinforcement.
using SMasqueWert = SMasqueAus;

/// The answers of the mask calculation for one section, material and norm. A question about
/// another one empties it. It belongs to its design object and is never copied with it.
class C1MasqueCache {
public:
    C1MasqueCache() = default;
    C1MasqueCache(const C1MasqueCache&) {}
    C1MasqueCache& operator=(const C1MasqueCache&) { return *this; }

    std::optional<SMasqueWert> Find(const SMasqueEin& ein) const;
    void Store(const SMasqueEin& ein, const SMasqueWert& wert);

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

private:
    SMasqueEin m_basis;  ///< what all entries have in common
    std::map<SMasqueKey, SMasqueWert, std::greater<>> m_entries;
};

}  // namespace tolmar
