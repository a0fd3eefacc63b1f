#pragma once

#include <string>
#include <string_view>

#include "qorrtfx/layout.h"

namespace qorrtfx {

/// Where a text is going to stand.
enum class Place {
    Paragraph,  ///< a line end breaks the line
    Cell,       ///< likewise; blanks before the text are dropped
    File,       ///< the content of an RTF file, in which line ends mean nothing
};

/// Text that may follow the opening words of a paragraph or cell.
struct SafeText {
    std::string rtf;             ///< 7-bit, braces balanced, allowed control words only
    int width = 0;               ///< on one line, in 1/1000 of the font size; rather too much
    bool blank = true;           ///< nothing of it shows
    bool leftAligned = false;    ///< it asks for "\ql"
    bool endsParagraph = false;  ///< its last paragraph has its mark already
};

/// Makes any bytes harmless. Character and paragraph formatting and footnotes pass; every other
/// control word, every stray brace and every group that is not running text is dropped. "\pard"
/// and "\plain" go back to the given style. A text that begins with "{\rtf" is read as a file.
SafeText Sanitize(std::string_view text, const Style& style, Place place);

}  // namespace qorrtfx
