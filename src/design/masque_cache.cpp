#include "design/masque_cache.h"

#include <cmath>

#include "platform/numbers.h"

namespace tolmar {
namespace {

/// Nothing when a value is too large for an int or no number, as different loads would then meet.
std::optional<SMasqueKey> KeyOf(const SMasqueEin& ein) {
    bool faithful = true;
    const auto whole = [&](float value) {
        faithful = faithful && std::abs(value) < 2e9F;
        return platform::ToInt(value);
    };
    const auto thousandths = [&](float value) { return whole(value * 1000.0F); };
    const SMasqueKey key{ein.iModus,
                         thousandths(ein.N),
                         thousandths(ein.My),
                         thousandths(ein.Mz),
                         ein.iQuer,
                         whole(ein.werte[0]),
                         whole(ein.werte[1]),
                         thousandths(ein.AsVorh2 + ein.AsVorh1),
                         thousandths(ein.fcd),
                         thousandths(ein.stahl.fyd)};
    return faithful ? std::optional(key) : std::nullopt;
}

/// Everything that the key does not tell. Of the given reinforcement the key has only the sum, so
/// the second layer stays.
SMasqueEin BasisOf(SMasqueEin ein) {
    ein.iModus = 0;
    ein.N = ein.My = ein.Mz = ein.AsVorh1 = 0.0F;
    ein.fcd = ein.stahl.fyd = 0.0F;
    ein.sicherheit = ein.rhoStart = 0.0F;  // they follow from the mode and the load
    return ein;
}

}  // namespace

std::optional<SMasqueWert> C1MasqueCache::Find(const SMasqueEin& ein) const {
    const auto key = KeyOf(ein);
    if (!key || BasisOf(ein) != m_basis) return std::nullopt;
    const auto entry = m_entries.find(*key);
    return entry != m_entries.end() ? std::optional(entry->second) : std::nullopt;
}

void C1MasqueCache::Store(const SMasqueEin& ein, const SMasqueWert& wert) {
    if (const SMasqueEin basis = BasisOf(ein); basis != m_basis) {
        m_entries.clear();
        m_basis = basis;
    }
    if (const auto key = KeyOf(ein)) m_entries[*key] = wert;
}

}  // namespace tolmar
