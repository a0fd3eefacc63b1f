/*
 * Holds the look of the report and produces everything that precedes its first paragraph. Prologue
 * writes font and colour tables, style sheet, paper and page header in that order, since the later
 * parts refer to fonts and colours by number. The page header comes from ReadHeaderBlock, whose
 * views must stay valid until Prologue has run. Apart from that, the code estimates text widths
 * from font metrics, with the ASCII widths measured once and kept.
 */
#include "qorrtfx/layout.h"

#include <algorithm>
#include <array>

#include "gdi/metrics.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "qorrtfx/encode.h"
#include "suite/qorrtfx.h"

namespace qorrtfx {

// The extern declaration in the header gives this constant external linkage, which a constexpr
// would otherwise lack.
constexpr Style FootnoteStyle = {"footnote text", R"(\s6\sb20)", R"(\f1\fs16)", 160};

namespace {

// The last number is the font size in twips. "\fs" counts half points of 10 twips each, so "\fs19"
// gives 190; the bold styles add 15 or 20 to that. Change both together.
constexpr Style Body = {"Normal", R"(\s0\sb20\sa20)", R"(\f1\fs19)", 190};
constexpr Style TableHead = {"Tabellenkopf", R"(\s1\sb20\sa20\keepn)", R"(\f1\fs19\b)", 205, true,
                             R"(\clcbpat2)"};
constexpr Style Heading = {"heading 1", R"(\s2\sb260\sa80\keep\keepn\outlinelevel0)",
                           R"(\f1\fs23\b)", 250, true};
constexpr Style Subheading = {"heading 2", R"(\s3\sb140\sa60\keep\keepn\outlinelevel1)",
                              R"(\f1\fs20\b)", 215, true};
constexpr Style Annotation = {"Anmerkung", R"(\s5\sb20\sa20)", R"(\f1\fs19\i)", 190};

/// Without "\stshfdbch", LibreOffice widens every run of blanks.
/// Colour 1 is the grey of the page header, colour 2 the shade of a table head.
constexpr std::string_view Tables =
    R"({\rtf1\ansi\ansicpg1252\uc1\deff1\stshfdbch1\deflang1031
{\fonttbl{\f1\fswiss\fcharset0\fprq2 Arial;}{\f2\ftech\fcharset2\fprq2 Symbol;}}
{\colortbl;\red90\green90\blue90;\red236\green236\blue236;}
)";

/// A4 with margins of 2.5 cm on the left, for the binder, and 2 cm on the right.
constexpr std::string_view Paper =
    R"(\paperw11906\paperh16838\margl1418\margr1134\margt1758\margb1134\widowctrl\ftnbj\viewkind1
\sectd\headery794\pgnrestart)";

constexpr int MaxFirstPage = 30000;  ///< word processors count pages in 16 bits

void AppendStyleSheet(std::string& rtf) {
    rtf += "{\\stylesheet\n";
    for (const Style& style : {Body, TableHead, Heading, Subheading, Annotation, FootnoteStyle}) {
        // Gives "{\s0\sb20\sa20\f1\fs19 Normal;}" for the body. The blank ends the last control
        // word and does not belong to the name.
        rtf.append("{").append(style.paragraph).append(style.characters);
        rtf.append(" ").append(style.name).append(";}\n");
    }
    rtf += "}\n";
}

void BeginHeaderLine(std::string& rtf, std::string_view format) {
    // "\tqr" makes the tab stop that follows it right-aligned, and the stop lies on the right
    // margin: 11906 - 1418 - 1134 = 9354. The format must end with a blank, or the text after it
    // would run into its last control word.
    rtf += R"(\pard\plain\tqr)";
    AppendWord(rtf, "tx", TextWidth);
    rtf += format;
}

/// Title and page number, below them free text and program, and a rule.
void AppendPageHeader(std::string& rtf, const PageHeader& header) {
    rtf += "{\\header";
    BeginHeaderLine(rtf, R"(\sa30\f1\fs19{\b )");
    AppendPlainText(rtf, header.title);
    // The brace ends the bold type before the tab, so the page number is set in normal type.
    rtf += "}\\tab Seite \\chpgn\\par\n";
    BeginHeaderLine(rtf, R"(\sa160\brdrb\brdrs\brdrw10\brdrcf1\brsp80\f1\fs17\cf1 )");
    AppendPlainText(rtf, header.freeText);
    rtf += "\\tab ";
    if (header.showsProgram) {
        AppendPlainText(rtf, header.program);
        rtf += ' ';
    }
    // The version is written even when the program's name is hidden.
    AppendPlainText(rtf, header.version);
    rtf += "\\par}\n";
}

int MeasureCharacter(char32_t character) {
    // A negative height sets the size of the characters themselves, without the leading of the
    // cell. At 1000 the widths would be thousandths of the font size; at 1040 a character half as
    // wide as that counts about 520.
    const LOGFONT font = {.height = -1040};  // 4 % on top, for rounding and bold marks
    return platform::ToInt(gdi::Advance(character, font) * gdi::CellHeight(font));
}

}  // namespace

const Style& BodyStyle() {
    return Body;
}

const Style& StyleOf(int number) {
    switch (number) {
        case QorrtfxStyle::TableHead: return TableHead;
        case QorrtfxStyle::Heading: return Heading;
        case QorrtfxStyle::Subheading: return Subheading;
        case QorrtfxStyle::Annotation: return Annotation;
        default: return Body;
    }
}

namespace {

const std::array<int, 128>& AsciiWidths() {
    // Measured at the first call only; later calls just read the table.
    static const auto widths = [] {
        std::array<int, 128> ascii{};
        for (char32_t c = 0; c < ascii.size(); ++c) ascii[c] = MeasureCharacter(c);
        return ascii;
    }();
    return widths;
}

}  // namespace

int CharacterWidth(char32_t character) {
    const std::array<int, 128>& ascii = AsciiWidths();
    // Characters beyond ASCII are measured anew at each call.
    return character < ascii.size() ? ascii[character] : MeasureCharacter(character);
}

int RunWidth(std::string_view bytes, int limit) {
    const std::array<int, 128>& ascii = AsciiWidths();
    int width = 0;
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        // Cutting at the limit after each byte keeps the sum from overflowing on long texts. The
        // detour through unsigned char keeps bytes from 0x80 up from becoming negative indexes.
        width = std::min(width + (code < ascii.size() ? ascii[code] : CharacterWidth(code)), limit);
    }
    return width;
}

PageHeader ReadHeaderBlock(const char* block) {
    PageHeader header;
    // A null block or an empty first entry leaves the defaults: header and program shown, all
    // texts empty.
    while (block != nullptr && *block != '\0') {
        const std::string_view entry = block;
        block += entry.size() + 1;
        // Without a "=" the search gives npos, and adding 1 wraps to 0, so the text is the whole
        // entry and substr does not throw. If a key comes twice, the last one counts.
        const std::string_view text = platform::Trim(entry.substr(entry.find('=') + 1));
        if (entry.starts_with("Name=")) header.program = text;
        if (entry.starts_with("Version=")) header.version = text;
        if (entry.starts_with("Titel=")) header.title = text;
        if (entry.starts_with("@T=")) header.freeText = text;
        if (entry == "nologo") header.showsProgram = false;
        if (entry == "nohead") header.shown = false;
    }
    return header;
}

std::string Prologue(const PageHeader& header, int firstPage) {
    std::string rtf(Tables);
    AppendStyleSheet(rtf);
    rtf += Paper;
    // A first page of 0 or less becomes 1, and 40000 becomes 30000.
    AppendWord(rtf, "pgnstarts", std::clamp(firstPage, 1, MaxFirstPage));
    rtf += '\n';
    if (header.shown) AppendPageHeader(rtf, header);
    return rtf;
}

}  // namespace qorrtfx
