#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kxdom {

/// Whether XML allows the character anywhere at all.
bool IsXmlCharacter(char32_t character);

/// The bytes of a document as UTF-8 with plain line feeds, by the encoding that it declares.
/// Throws Error for an unknown encoding and for a character that XML does not allow.
std::string Decode(std::string_view bytes);

/// Throws the Error for a flaw at that byte of the decoded text.
[[noreturn]] void Refuse(std::string_view text, std::size_t offset, std::string_view flaw);

}  // namespace kxdom
