/*
 * Splits RTF input into tokens by taking bytes off the front of the caller's view, which is the
 * only state kept between calls. TakeToken decides by the first byte and passes what follows a
 * backslash to TakeControl. A word's name is a view into the input or a literal, so the input must
 * outlive the token.
 */
#include "qorrtfx/tokens.h"

#include <algorithm>
#include <charconv>

#include "platform/numbers.h"
#include "platform/text.h"

namespace qorrtfx {
namespace {

using platform::IsAsciiDigit;
using platform::IsAsciiLetter;

// A count beyond the end takes what is left, so a \bin word that announces too much data stays
// within the text.
std::string_view Take(std::string_view& text, std::size_t count) {
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

bool Skip(std::string_view& text, char c) {
    return text.starts_with(c) && !Take(text, 1).empty();
}

std::optional<int> TakeParameter(std::string_view& text) {
    const auto* digits = text.begin() + (text.starts_with('-') ? 1 : 0);
    const auto* end = std::find_if_not(digits, text.end(), IsAsciiDigit);
    if (end == digits) return std::nullopt;
    return platform::LeadingInt(Take(text, end - text.begin()));
}

Token TakeWord(std::string_view& text) {
    Token word{.kind = Token::Word};
    word.name =
        Take(text, std::find_if_not(text.begin(), text.end(), IsAsciiLetter) - text.begin());
    word.parameter = TakeParameter(text);
    // One blank ends the word and belongs to it; a second is text. It must go before the data of
    // \bin is counted.
    Skip(text, ' ');
    // Without the bound of 0, a negative length would become a huge unsigned count and swallow the
    // rest.
    if (word.name == "bin") Take(text, std::max(word.parameter.value_or(0), 0));
    return word;
}

/// The character of an escape such as "'e4".
std::optional<char32_t> TakeHexEscape(std::string_view& text) {
    if (!text.starts_with('\'') || text.size() < 3) return std::nullopt;
    const char* const end = text.data() + 3;
    unsigned char byte = 0;
    // Both digits must be read: \'4g fails here with nothing taken, and TakeControl then gives the
    // backslash as a character.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    Take(text, 3);
    return platform::FromWindows1252(byte);
}

/// What follows a backslash.
Token TakeControl(std::string_view& text) {
    if (!text.empty() && IsAsciiLetter(text.front())) return TakeWord(text);
    if (const auto character = TakeHexEscape(text)) return {.character = *character};
    if (Skip(text, '*')) return {.kind = Token::Word, .name = "*"};
    if (Skip(text, '\n') || Skip(text, '\r')) return {.kind = Token::Word, .name = "par"};
    if (Skip(text, '~')) return {.character = U'\u00A0'};  // no-break space
    if (Skip(text, '-')) return {.character = U'\u00AD'};  // soft hyphen
    if (Skip(text, '_')) return {.character = U'\u2011'};  // no-break hyphen
    if (Skip(text, '{')) return {.character = U'{'};
    if (Skip(text, '}')) return {.character = U'}'};
    Skip(text, '\\');
    return {.character = U'\\'};
}

}  // namespace

Token TakeToken(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    if (first >= 0x80) {
        const std::size_t before = text.size();
        const char32_t character = platform::TakeCharacter(text);
        // A character of several bytes was UTF-8, such as C3 A4; a lone E4 is read as windows-1252
        // instead.
        const bool isUtf8 = before - text.size() > 1;
        return {.character = isUtf8 ? character : platform::FromWindows1252(first)};
    }
    text.remove_prefix(1);
    switch (first) {
        case '{': return {.kind = Token::OpenGroup};
        case '}': return {.kind = Token::CloseGroup};
        case '\\': return TakeControl(text);
        case '\r': Skip(text, '\n'); return {.kind = Token::LineEnd};
        case '\n': return {.kind = Token::LineEnd};
        default: return {.character = first};
    }
}

}  // namespace qorrtfx
