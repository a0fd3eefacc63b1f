#pragma once

#include <optional>
#include <string_view>

/// The control words that the sanitiser knows. Any other word is dropped.
namespace qorrtfx {

/// A word that may reach the report, with the range that its parameter is held to.
struct FormattingWord {
    std::string_view name;
    int least = 0;
    int most = 0;  ///< equal to least: the word takes no parameter
};

/// Null unless the word formats characters or paragraphs.
const FormattingWord* FindFormattingWord(std::string_view name);

/// The character that a word such as "endash" stands for.
std::optional<char32_t> CharacterOfWord(std::string_view name);

/// Whether the word begins a group that holds something other than running text.
bool IsDestination(std::string_view name);

/// The Greek letter that the Symbol font shows for a Latin one; any other character as it is.
char32_t GreekLetter(char32_t character);

}  // namespace qorrtfx
