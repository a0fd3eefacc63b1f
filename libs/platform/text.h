#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text. Whatever returns a view points into its argument.
namespace platform {

/// Of ASCII, under every locale.
constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsAsciiCapital(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsAsciiLetter(char c) {
    return IsAsciiCapital(c) || (c >= 'a' && c <= 'z');
}

/// For the texts of the flat interfaces, where null stands for the empty one.
constexpr const char* OrEmpty(const char* text) {
    return text != nullptr ? text : "";
}

std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Change the case of the letters of ASCII and Latin-1, which covers the umlauts.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The number of characters, not of bytes.
std::size_t Length(std::string_view text);

/// The first `count` characters; none is split.
std::string_view Left(std::string_view text, std::size_t count);

/// What some editors put at the start of a UTF-8 file.
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
std::string_view WithoutByteOrderMark(std::string_view text);

/// What a byte that is no part of a well-formed character reads as.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Whether every byte is part of a well-formed character.
bool IsUtf8(std::string_view text);

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);

/// One code unit, or a surrogate pair.
std::u16string ToUtf16(char32_t character);

char32_t FromWindows1252(unsigned char byte);
std::optional<unsigned char> ToWindows1252(char32_t character);

/// printf with a decimal point under every locale. For formats that are literals of the code only.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

/// The same into a stream; a null stream takes nothing.
[[gnu::format(printf, 2, 3)]] void Print(std::FILE* stream, const char* format, ...);

}  // namespace platform
