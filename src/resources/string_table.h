#pragma once

#include <span>
#include <string_view>

/// The module's string table: the German template lines of the report, kept in templates.inc.
namespace tolmar {

struct TableString {
    int id = 0;
    std::string_view text;
};

/// Every entry, in the order of the ids.
std::span<const TableString> StringTable();

/// The text of the id; empty when there is none.
std::string_view LoadString(int id);

}  // namespace tolmar
