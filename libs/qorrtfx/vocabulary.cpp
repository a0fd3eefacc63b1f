/*
 * Decides by fixed tables what becomes of a control word. The Sanitizer asks in turn whether it is
 * formatting to copy, a character to write or the start of a group to skip, so a name in two
 * tables would go by the first.
 */
#include "qorrtfx/vocabulary.h"

#include <algorithm>
#include <utility>

namespace qorrtfx {
namespace {

// Twips. The limits keep text on the paper.
constexpr int MaxIndent = 8500;
// Negative because it serves as the lower limit: \li-2000 comes out as \li-1100.
constexpr int MaxOutdent = -1100;
constexpr int MaxSpace = 2880;
constexpr int MaxTab = 10000;

// clang-format off
constexpr FormattingWord FormattingWords[] = {
    // paragraphs
    {"ql"}, {"qr"}, {"qc"}, {"qj"}, {"keep"}, {"keepn"}, {"pagebb"}, {"line"},
    {"li", MaxOutdent, MaxIndent}, {"ri", MaxOutdent, MaxIndent}, {"fi", MaxOutdent, MaxIndent},
    {"sb", 0, MaxSpace}, {"sa", 0, MaxSpace}, {"sl", -MaxSpace, MaxSpace}, {"slmult", 0, 1},
    {"tx", 0, MaxTab}, {"tqr"}, {"tqc"}, {"tqdec"}, {"tldot"}, {"tlhyph"}, {"tlul"},
    // characters
    {"b", 0, 1}, {"i", 0, 1}, {"caps", 0, 1}, {"scaps", 0, 1}, {"strike", 0, 1},
    {"ul", 0, 1}, {"uld", 0, 1}, {"uldb", 0, 1}, {"ulw", 0, 1}, {"ulwave", 0, 1}, {"ulnone"},
    {"super"}, {"sub"}, {"nosupersub"}, {"up", 0, 40}, {"dn", 0, 40}, {"fs", 8, 144},
};

// These go through Sanitizer::Write and so count towards the text's width. A tab has a lower code
// than a blank, so a cell with nothing but tabs still counts as blank.
constexpr std::pair<std::string_view, char32_t> CharacterWords[] = {
    {"tab", U'\t'}, {"bullet", U'•'}, {"endash", U'–'}, {"emdash", U'—'},
    {"enspace", U'\u2002'}, {"emspace", U'\u2003'},
    {"lquote", U'‘'}, {"rquote", U'’'}, {"ldblquote", U'“'}, {"rdblquote", U'”'},
    {"cell", U'\t'},  // a foreign table comes out as tabbed lines
};

// Names must match in full, hence the variants of header and footer. A group whose word is neither
// listed nor preceded by \* has its content read as running text.
constexpr std::string_view Destinations[] = {
    "*", "fonttbl", "colortbl", "stylesheet", "listtable", "listoverridetable", "revtbl",
    "filetbl", "info", "template", "generator", "userprops", "docvar",
    "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
    "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn",
    "pict", "nonshppict", "shp", "shpinst", "object", "objdata", "objclass", "do",
    "fldinst", "datafield", "formfield", "annotation", "bkmkstart", "bkmkend", "xe", "tc",
};
// clang-format on

}  // namespace

const FormattingWord* FindFormattingWord(std::string_view name) {
    const auto* found = std::ranges::find(FormattingWords, name, &FormattingWord::name);
    return found == std::end(FormattingWords) ? nullptr : found;
}

std::optional<char32_t> CharacterOfWord(std::string_view name) {
    for (const auto& [word, character] : CharacterWords) {
        if (word == name) return character;
    }
    return std::nullopt;
}

bool IsDestination(std::string_view name) {
    return std::ranges::find(Destinations, name) != std::end(Destinations);
}

// Each string is indexed by the distance from A or a, so it needs exactly 26 letters in the Symbol
// font's order, not that of the Greek alphabet: C is at 2 and gives Χ, s is at 18 and gives σ.
char32_t GreekLetter(char32_t character) {
    constexpr std::u32string_view Capitals = U"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    constexpr std::u32string_view Small = U"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
    if (character >= U'A' && character <= U'Z') return Capitals[character - U'A'];
    if (character >= U'a' && character <= U'z') return Small[character - U'a'];
    return character;
}

}  // namespace qorrtfx
