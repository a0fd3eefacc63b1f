/*
 * Turns a loose list of drawing entries into rows for dimension chains. FormMassZeilen sorts its
 * own copy by row and position, starts a new row whenever `top` changes, and then lets
 * AssignLevels number the chains. The sort has to come first, since only the latest row is looked
 * at when an entry is placed.
 */
#include "statics/sketch/zeilen.h"

#include <algorithm>

#include "host/util/numeric.h"
#include "platform/numbers.h"

namespace tolmar {
namespace {

bool AreAlike(const SMassZeile& a, const SMassZeile& b) {
    // Also compares the number of stretches; `top` plays no part.
    return std::equal(a.stretches.begin(), a.stretches.end(), b.stretches.begin(),
                      b.stretches.end(),
                      [](const SMassZeile::Stretch& x, const SMassZeile::Stretch& y) {
                          return IsEqual(x.position, y.position) && IsEqual(x.length, y.length);
                      });
}

void AssignLevels(std::vector<SMassZeile>& rows) {
    int highest = 0;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        const auto twin = std::find_if(
            rows.begin(), row, [&](const SMassZeile& earlier) { return AreAlike(*row, earlier); });
        // The search covers only earlier rows, whose levels are already set, and ends at `row`
        // when none matches. Rows A, B, A get levels 1, 2, 1, and the third is not drawn.
        row->draw = twin == row;
        row->level = row->draw ? ++highest : twin->level;
    }
}

}  // namespace

int CompareZeilenEintrag(const SZeilenEintrag& a, const SZeilenEintrag& b) {
    return a.top != b.top ? CompareForSorting(a.top, b.top)
                          : CompareForSorting(a.position, b.position);
}

void SortZeilen(std::vector<SZeilenEintrag>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return CompareZeilenEintrag(a, b) < 0; });
}

std::vector<SMassZeile> FormMassZeilen(std::vector<SZeilenEintrag> entries) {
    SortZeilen(entries);
    std::vector<SMassZeile> rows;
    for (const SZeilenEintrag& entry : entries) {
        if (rows.empty() || rows.back().top != entry.top) rows.push_back({.top = entry.top});
        rows.back().stretches.push_back(
            {platform::ToFloat(entry.position), platform::ToFloat(entry.length)});
    }
    AssignLevels(rows);
    return rows;
}

}  // namespace tolmar
