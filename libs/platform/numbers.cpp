/*
 * Reads numbers from text and writes them with std::from_chars and std::to_chars, which ignore the
 * locale. The readers trim white space and a plus first, then judge the result by its error code
 * or its value. The writers fill an array on the stack and copy the used part into a string.
 */
#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/text.h"

namespace platform {
namespace {

/// std::from_chars takes a minus but no plus.
std::string_view WithoutPlus(std::string_view text) {
    // "+-5" keeps its plus and so fails to parse; cut to "-5" it would pass as a number.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<double> ParseDouble(std::string_view text) {
    text = WithoutPlus(Trim(text));
    const char* const last = text.data() + text.size();
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // "12 mm" fails because reading stops before the end; "inf" and "nan" need the last test, as
    // from_chars accepts them.
    if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

int LeadingInt(std::string_view text) {
    text = WithoutPlus(TrimLeft(text));
    int value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    // Where no number is found, value is still 0. Overflow leaves it at 0 too, so the sign picks
    // the end of the range.
    if (read.ec != std::errc::result_out_of_range) return value;
    return text.starts_with('-') ? std::numeric_limits<int>::min()
                                 : std::numeric_limits<int>::max();
}

double LeadingDouble(std::string_view text) {
    text = WithoutPlus(TrimLeft(text));
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0.0;
}

std::string Fixed(double value, int decimals, int width) {
    constexpr int MaxDecimals = 60;
    // The largest double has 309 digits before the point; with sign, point and 60 decimals that
    // makes 371 of the 372 characters.
    std::array<char, std::numeric_limits<double>::max_exponent10 + MaxDecimals + 4> digits{};
    const auto written =
        std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed,
                      std::clamp(decimals, 0, MaxDecimals));
    std::string text(digits.data(), written.ptr);
    // Tested on the rounded text: -0.001 with two decimals gives "-0.00" and loses its sign,
    // before the padding is measured.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    if (width > std::ssize(text)) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string Shortest(double value) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr};
}

}  // namespace platform
