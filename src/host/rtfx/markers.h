#pragma once

#include <string_view>

/// What gives a template line its structure.
namespace tolmar::marker {

inline constexpr char Cell = '|';
inline constexpr char Field = '@';
inline constexpr std::string_view Number = "#Z";  ///< the line's number in its block follows
inline constexpr std::string_view Layout = "#V";  ///< format code, style and widths follow

}  // namespace tolmar::marker
