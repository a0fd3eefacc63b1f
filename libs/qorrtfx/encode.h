#pragma once

#include <string>
#include <string_view>

/// Data as RTF: what these functions append is 7-bit text that no reader takes for a command.
namespace qorrtfx {

/// Control characters other than the tab are left out.
void AppendCharacter(std::string& rtf, char32_t character);

/// UTF-8 text as one line: tabs and line ends become blanks.
void AppendPlainText(std::string& rtf, std::string_view text);

/// Two hexadecimal digits for each byte, in lines of moderate length.
void AppendHex(std::string& rtf, std::string_view bytes);

/// A control word with its parameter, such as "\cellx2722"; no delimiter follows.
void AppendWord(std::string& rtf, std::string_view name, int parameter);

/// The length in twips, the unit of RTF: 1/1440 inch.
int Twips(double centimetres);

}  // namespace qorrtfx
