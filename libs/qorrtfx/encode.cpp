/*
 * Turns text, bytes and numbers into RTF, appended to the caller's string. Text goes through
 * AppendPlainText one character at a time into AppendCharacter, which writes the character itself,
 * a Windows-1252 byte or UTF-16 units. Pictures go through AppendHex, which shares the table of
 * digit pairs with the Windows-1252 form. Nothing is kept between calls.
 */
#include "qorrtfx/encode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/numbers.h"
#include "platform/text.h"

namespace qorrtfx {
namespace {

constexpr auto HexPairs = [] {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::array<std::array<char, 2>, 256> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = {Digits[i / 16], Digits[i % 16]};
    return pairs;
}();

/// RTF counts in signed 16-bit units, each followed by a stand-in for old readers.
void AppendUtf16Unit(std::string& rtf, char16_t unit) {
    AppendWord(rtf, "u", static_cast<std::int16_t>(unit));
    rtf += '?';
}

}  // namespace

void AppendCharacter(std::string& rtf, char32_t character) {
    if (character >= U' ' && character <= U'~') {
        if (character == U'\\' || character == U'{' || character == U'}') rtf += '\\';
        rtf += static_cast<char>(character);
    } else if (character < 0xA0) {
        // DEL and the codes 0x80 to 0x9F come here too, and vanish.
        if (character == U'\t') rtf += "\\tab ";
    } else if (const auto byte = platform::ToWindows1252(character)) {
        rtf.append("\\'").append(HexPairs[*byte].data(), 2);
    } else {
        for (const char16_t unit : platform::ToUtf16(character)) AppendUtf16Unit(rtf, unit);
    }
}

void AppendPlainText(std::string& rtf, std::string_view text) {
    while (!text.empty()) AppendCharacter(rtf, std::max(platform::TakeCharacter(text), U' '));
}

void AppendHex(std::string& rtf, std::string_view bytes) {
    constexpr std::size_t BytesPerLine = 120;
    // Rounds up: 250 bytes take 3 lines and 503 characters, no bytes take none.
    const std::size_t lines = (bytes.size() + BytesPerLine - 1) / BytesPerLine;
    const std::size_t start = rtf.size();
    rtf.resize(start + 2 * bytes.size() + lines);
    // Taken only after the resize, which may move the buffer.
    char* out = rtf.data() + start;
    for (std::size_t line = 0; line < lines; ++line) {
        for (const unsigned char byte : bytes.substr(line * BytesPerLine, BytesPerLine)) {
            std::memcpy(out, HexPairs[byte].data(), 2);
            out += 2;
        }
        *out++ = '\n';
    }
}

/// A report holds tens of thousands of these, so each word is put together first and appended
/// whole. Every name comes from this library, and none is longer than RTF allows: 32 letters.
void AppendWord(std::string& rtf, std::string_view name, int parameter) {
    constexpr std::size_t LongestName = 32;
    // The sign and ten digits of -2147483648, so the number always finds room.
    constexpr std::size_t LongestInt = 11;
    std::array<char, 1 + LongestName + LongestInt> word{'\\'};
    char* const digits =
        std::copy_n(name.begin(), std::min(name.size(), LongestName), word.begin() + 1);
    const char* const end = std::to_chars(digits, word.end(), parameter).ptr;
    rtf.append(word.data(), static_cast<std::size_t>(end - word.data()));
}

int Twips(double centimetres) {
    return platform::Round(centimetres * 1440.0 / 2.54);
}

}  // namespace qorrtfx
