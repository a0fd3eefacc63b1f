/*
 * Gathers six bits per base64 digit and emits a byte whenever eight are pending.
 */
#include "kxdom/base64.h"

namespace kxdom {

std::optional<std::string> DecodeBase64(std::string_view text) {
    constexpr std::string_view Digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::string_view WhiteSpace = " \t\n\r";
    constexpr int DigitBits = 6;

    std::string bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    // Text of nothing but padding gives npos + 1, which is 0, so it decodes to no bytes.
    for (const char character : text.substr(0, text.find_last_not_of("= \t\n\r") + 1)) {
        if (WhiteSpace.find(character) != WhiteSpace.npos) continue;
        const std::size_t digit = Digits.find(character);
        if (digit == Digits.npos) return std::nullopt;
        pending = pending << DigitBits | digit;
        pendingBits += DigitBits;
        if (pendingBits < 8) continue;
        pendingBits -= 8;
        // The cast drops older bits: "TQ" gives 19 << 6 | 16 = 1232, and 1232 >> 4 is 77, "M".
        bytes += static_cast<char>(pending >> pendingBits);
    }
    if (pendingBits == DigitBits) return std::nullopt;  // a digit too few for a byte
    return bytes;
}

}  // namespace kxdom
