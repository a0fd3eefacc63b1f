/*
 * Trims, splits, converts and formats UTF-8 text. TakeCharacter and AppendCharacter are the
 * decoder and encoder on which case mapping, counting, cutting and checking rest; a malformed byte
 * comes out of the decoder as the replacement character, and reading goes on at the next byte.
 * Trimming, splitting and replacing work on bytes and decode nothing. Format and Print share
 * FormatList, which switches the calling thread to the "C" locale for the time of the call.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdarg>

namespace platform {
namespace {

/// The characters of the bytes 0x80 to 0x9F, the only ones in which windows-1252 leaves Latin-1.
constexpr std::array<char32_t, 32> Windows1252Block = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// 32, which also separates the Latin-1 pairs: À is 0xC0 and à is 0xE0.
constexpr int CaseDistance = 'a' - 'A';

// The bytes of a multi-byte character are all 0x80 or above, so trimming never cuts into one.
bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsCapital(char32_t c) {
    // The multiplication sign lies among the capitals; lowered, it would turn into the division
    // sign.
    return (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×');
}

// Malformed bytes are not kept: each becomes the three bytes of U+FFFD, so the result can be
// longer than the text.
template <typename Change>
std::string MapCharacters(std::string_view text, Change change) {
    std::string result;
    while (!text.empty()) AppendCharacter(result, change(TakeCharacter(text)));
    return result;
}

/// How many bytes a character with this first byte has; 0 when none begins with it.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0x80 to 0xBF only continue a character; 0xC0 and 0xC1 could only begin overlong forms of
    // ASCII.
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF5 ? 4 : 0;
}

std::string FormatList(const char* format, std::va_list values) {
    // Made once and kept for the whole run. uselocale affects this thread alone, so others keep
    // their decimal point.
    static const locale_t neutral = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t before = uselocale(neutral);
    std::va_list again;
    // The measuring pass uses up values, so the writing pass needs its own copy.
    va_copy(again, values);
    // vsnprintf returns a negative number on failure, which here ends as an empty text.
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, values), 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    uselocale(before);
    return text;
}

}  // namespace

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text) {
    return TrimLeft(TrimRight(text));
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, even if empty: "a,,b" gives three pieces, "a," two and an
    // empty text one.
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever. The search resumes behind each match, so
    // replacing "a" by "aa" ends.
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, [](char32_t c) -> char32_t {
        // Below 32 the unsigned subtraction wraps to a huge value, which is no capital. ß and ÿ
        // stay, as nothing in Latin-1 is their capital.
        return IsCapital(c - CaseDistance) ? c - CaseDistance : c;
    });
}

std::string ToLower(std::string_view text) {
    return MapCharacters(
        text, [](char32_t c) -> char32_t { return IsCapital(c) ? c + CaseDistance : c; });
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string_view Left(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

bool IsUtf8(std::string_view text) {
    constexpr std::string_view EncodedReplacement = "\xEF\xBF\xBD";
    while (!text.empty()) {
        // A U+FFFD that really stands in the text is well formed, yet TakeCharacter returns the
        // same value for a bad byte; only the bytes tell them apart.
        const bool meant = text.starts_with(EncodedReplacement);
        if (TakeCharacter(text) == ReplacementCharacter && !meant) return false;
    }
    return true;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = SequenceLength(lead);
    // Only the first byte goes for now. Every failure below returns in this state, so callers'
    // loops always advance and no later character is swallowed.
    text.remove_prefix(1);
    if (length == 1) return lead;
    if (length == 0 || text.size() < length - 1) return ReplacementCharacter;

    // The mask keeps the payload of the first byte. For ä, C3 A4: 0xC3 & 0x1F is 3, and 3 << 6 |
    // 0x24 is 0xE4.
    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return ReplacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    // Indexed by length, against overlong forms: E0 82 80 decodes to 0x80, which is below 0x800
    // and needs only two bytes.
    constexpr std::array<char32_t, 5> Smallest = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < Smallest[length] || character > 0x10FFFF || surrogate) {
        return ReplacementCharacter;
    }
    text.remove_prefix(length - 1);
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shift puts the length mark into the low byte: 0xFF80 >> 1 ends in C0, >> 2 in E0, >> 3
    // in F0. The cast drops the rest.
    text += static_cast<char>(0xFF80U >> following | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
}

std::u16string ToUtf16(char32_t character) {
    constexpr char32_t FirstPair = 0x10000;
    if (character < FirstPair) return {static_cast<char16_t>(character)};
    // U+1F600 becomes D83D DE00. The low half needs no subtraction, since the last ten bits of
    // 0x10000 are zero.
    return {static_cast<char16_t>(0xD800 | (character - FirstPair) >> 10),
            static_cast<char16_t>(0xDC00 | (character & 0x3FF))};
}

char32_t FromWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? Windows1252Block[byte - 0x80] : byte;
}

std::optional<unsigned char> ToWindows1252(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return character;
    const auto* found = std::find(Windows1252Block.begin(), Windows1252Block.end(), character);
    if (found == Windows1252Block.end()) return std::nullopt;
    // The position gives the byte: U+2019 stands at 18, so it is 0x92.
    return 0x80 + (found - Windows1252Block.begin());
}

std::string Format(const char* format, ...) {
    std::va_list values;
    va_start(values, format);
    std::string text = FormatList(format, values);
    va_end(values);
    return text;
}

void Print(std::FILE* stream, const char* format, ...) {
    if (stream == nullptr) return;
    std::va_list values;
    va_start(values, format);
    std::fputs(FormatList(format, values).c_str(), stream);
    va_end(values);
}

}  // namespace platform
