#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace tolmar {

/// Entries numbered from 1 to `Last`. Only those up to the highest one written take up room; the
/// others read as new ones.
template <typename Entry, int Last>
class Table {
public:
    static constexpr bool Holds(int k) { return k >= 1 && k <= Last; }

    /// The highest number written so far; 0 when none was.
    int Highest() const { return static_cast<int>(m_entries.size()); }

    /// Entry k; a new entry for a number that was never written or lies outside the table.
    const Entry& operator[](int k) const {
        static const Entry fresh{};
        return k >= 1 && k <= Highest() ? m_entries[k - 1] : fresh;
    }

    /// Entry k for writing, which may move the others. Throws for a number outside the table.
    Entry& Edit(int k) {
        if (!Holds(k)) throw std::out_of_range("Table::Edit");
        if (k > Highest()) m_entries.resize(k);
        return m_entries[k - 1];
    }

    void Set(int k, Entry entry) { Edit(k) = std::move(entry); }

private:
    std::vector<Entry> m_entries;
};

}  // namespace tolmar
