#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "pravek/profile.h"

namespace pravek {

/// The profiles by "group\name".
using Database = std::map<std::string, Profile, std::less<>>;

/// Nothing when the file cannot be read, a line is faulty or a name comes twice.
std::optional<Database> ReadDatabase(std::string_view path);

}  // namespace pravek
