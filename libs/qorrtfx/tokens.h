#pragma once

#include <optional>
#include <string_view>

namespace qorrtfx {

/// One piece of RTF input.
struct Token {
    enum Kind { Character, LineEnd, Word, OpenGroup, CloseGroup };

    Kind kind = Character;
    char32_t character = 0;        ///< of a Character, however it was written
    std::string_view name;         ///< of a Word, without the backslash; "*" counts as one
    std::optional<int> parameter;  ///< of a Word
};

/// Takes the first token off a text that is not empty. Any bytes will do: what is not UTF-8 reads
/// as windows-1252, and a backslash that begins nothing is a character. The data of a "\bin" word
/// is taken off with it.
Token TakeToken(std::string_view& text);

}  // namespace qorrtfx
