/*
 * Looks up the module's texts by id with a binary search over one constant array.
 */
#include "resources/string_table.h"

#include <algorithm>
#include <functional>

namespace tolmar {
namespace {

constexpr TableString Strings[] = {
#include "resources/templates.inc"
};

static_assert(std::ranges::adjacent_find(Strings, std::greater_equal(), &TableString::id) ==
                  std::end(Strings),
              "the ids must rise");

}  // namespace

std::span<const TableString> StringTable() {
    return Strings;
}

std::string_view LoadString(int id) {
    // This finds the first id not below the wanted one, so equality is checked next: with 10 and
    // 20, asking for 15 lands on 20.
    const auto* found = std::ranges::lower_bound(Strings, id, {}, &TableString::id);
    return found != std::end(Strings) && found->id == id ? found->text : std::string_view();
}

}  // namespace tolmar
