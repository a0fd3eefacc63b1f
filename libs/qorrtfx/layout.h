#pragma once

#include <string>
#include <string_view>

/// The look of the report: paper, fonts, styles and page header. Lengths are twips.
namespace qorrtfx {

inline constexpr int TextWidth = 9354;  ///< 16.5 cm between the margins
inline constexpr int SymbolFont = 2;

struct Style {
    std::string_view name;
    std::string_view paragraph;   ///< control words, the style's number first
    std::string_view characters;  ///< control words
    int fontSize = 0;             ///< as in `characters`, with an allowance for bold type
    bool keepsWithNext = false;   ///< as in `paragraph`
    std::string_view cell;        ///< control words for the cells of a row in this style
};

const Style& BodyStyle();

/// The style of a QorrtfxStyle; any other number gives the body style.
const Style& StyleOf(int number);
extern const Style FootnoteStyle;

/// The room to allow for a character of the text font, in 1/1000 of the font size.
int CharacterWidth(char32_t character);

/// The widths of the bytes, each taken for a character, added up to at most the limit.
int RunWidth(std::string_view bytes, int limit);

/// What stands at the top of every page. The texts are plain data.
struct PageHeader {
    bool shown = true;
    bool showsProgram = true;
    std::string_view program;
    std::string_view version;
    std::string_view title;
    std::string_view freeText;
};

/// Reads a header block: zero-terminated entries, closed by an empty one. The result points into
/// it. Entries are "Name=", "Version=", "Titel=", "@T=" with their text, "nologo" and "nohead".
PageHeader ReadHeaderBlock(const char* block);

/// All that precedes the first paragraph; its outermost group is left open.
std::string Prologue(const PageHeader& header, int firstPage);

}  // namespace qorrtfx
