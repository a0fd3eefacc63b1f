#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// Numbers from one type to another, and to and from text, the same under every locale.
namespace platform {

/// The one way from a double to an int: cuts toward zero, stops at the ends of the int range and
/// gives 0 for a value that is not a number.
constexpr int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max()) return Limits::max();
    if (value > Limits::min()) return static_cast<int>(value);
    return value <= Limits::min() ? Limits::min() : 0;
}

/// The same for the nearest integer; a half goes away from zero.
inline int Round(double value) {
    return ToInt(std::round(value));
}

/// The nearest float; a value beyond the float range becomes an infinity of its sign.
constexpr float ToFloat(double value) {
    using Limits = std::numeric_limits<float>;
    if (value > Limits::max()) return Limits::infinity();
    if (value < Limits::lowest()) return -Limits::infinity();
    return static_cast<float>(value);
}

/// The finite decimal number that makes up the whole text, white space around it aside.
std::optional<double> ParseDouble(std::string_view text);

/// The integer that the text begins with, after white space; 0 when there is none.
int LeadingInt(std::string_view text);

/// The finite decimal number that the text begins with, after white space; 0 when there is none.
double LeadingDouble(std::string_view text);

/// The value with that many decimals, padded on the left to the width. A value that rounds to zero
/// has no sign.
std::string Fixed(double value, int decimals, int width = 0);

/// The shortest text that reads back as exactly this value.
std::string Shortest(double value);

}  // namespace platform
