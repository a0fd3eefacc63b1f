/*
 * Measures text from advance tables built into the code, without asking the system for a font. A
 * character is looked up in design units, in a regular or a bold column, and the result is divided
 * by the cell height, so a caller multiplies it by CellHeight to get a length. Of the font, the
 * advances use just the weight; the height matters to CellHeight alone, and face name, italics and
 * escapement change nothing here.
 */
#include "gdi/metrics.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/text.h"

namespace gdi {
namespace {

// Design units of the face. Its italics are as wide as the upright letters.
constexpr double Em = 2048.0;
// Ascent and descent together, 2288 units. This is more than the em, so heights given for the em
// must be scaled up before they meet advances, which are fractions of the cell.
constexpr double Cell = 1854.0 + 434.0;
// Three quarters of the em, for characters that no table holds.
constexpr int UnknownAdvance = 1536;

/// Some 10 pt in a sketch of the usual size.
constexpr double DefaultHeight = 24.0;

// FW_BOLD, 700, takes the bold columns; FW_DONTCARE, 0, takes the regular ones.
constexpr int LightestBold = 600;

/// The advances of consecutive characters.
template <std::size_t Count>
struct Block {
    char32_t first = 0;
    std::array<std::uint16_t, Count> regular{};
    std::array<std::uint16_t, Count> bold{};

    bool Holds(char32_t character) const { return character >= first && character < first + Count; }
    // Indexes without a check, so Holds must have accepted the character first. In Ascii the
    // letter A, 0x41, is entry 33: 1366 regular and 1479 bold.
    int Of(char32_t character, bool isBold) const {
        return (isBold ? bold : regular)[character - first];
    }
};

struct Sign {
    char32_t character = 0;
    std::uint16_t regular = 0;
    std::uint16_t bold = 0;
};

// From the space, 0x20, to the tilde, 0x7E. Control characters lie outside and get UnknownAdvance.
constexpr Block<95> Ascii = {
    0x20,
    {569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,
     1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139,
     2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593,
     1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139,
     682,  1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139,
     1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196},
    {569,  682,  971,  1139, 1139, 1821, 1479, 487,  682,  682,  797,  1196, 569,  682,  569,  569,
     1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 682,  682,  1196, 1196, 1196, 1251,
     1997, 1479, 1479, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1139, 1479, 1251, 1706, 1479, 1593,
     1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 682,  569,  682,  1196, 1139,
     682,  1139, 1251, 1139, 1251, 1139, 682,  1251, 1251, 569,  569,  1139, 569,  1821, 1251, 1251,
     1251, 1251, 797,  1139, 682,  1251, 1139, 1593, 1139, 1139, 1024, 797,  573,  797,  1196}};

// From 0xA0 to 0xFF. The control codes from 0x80 to 0x9F belong to neither this block nor Ascii.
constexpr Block<96> Latin1 = {
    0xA0,
    {569,  682,  1139, 1139, 1139, 1139, 532,  1139, 682,  1509, 758,  1139, 1196, 682,
     1509, 1131, 819,  1124, 682,  682,  682,  1180, 1100, 569,  682,  682,  748,  1139,
     1708, 1708, 1708, 1251, 1366, 1366, 1366, 1366, 1366, 1366, 2048, 1479, 1366, 1366,
     1366, 1366, 569,  569,  569,  569,  1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196,
     1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251, 1139, 1139, 1139, 1139, 1139, 1139,
     1821, 1024, 1139, 1139, 1139, 1139, 569,  569,  569,  569,  1139, 1139, 1139, 1139,
     1139, 1139, 1139, 1124, 1251, 1139, 1139, 1139, 1139, 1024, 1139, 1024},
    {569,  682,  1139, 1139, 1139, 1139, 573,  1139, 682,  1509, 758,  1139, 1196, 682,
     1509, 1131, 819,  1124, 682,  682,  682,  1180, 1139, 569,  682,  682,  748,  1139,
     1708, 1708, 1708, 1251, 1479, 1479, 1479, 1479, 1479, 1479, 2048, 1479, 1366, 1366,
     1366, 1366, 569,  569,  569,  569,  1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196,
     1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251, 1139, 1139, 1139, 1139, 1139, 1139,
     1821, 1139, 1139, 1139, 1139, 1139, 569,  569,  569,  569,  1251, 1251, 1251, 1251,
     1251, 1251, 1251, 1124, 1251, 1251, 1251, 1251, 1251, 1139, 1251, 1139}};

// From capital alpha, 0x391, to small omega, 0x3C9. The index is the plain distance from the first
// character, so even the unassigned code point 0x3A2 needs its entry; leaving it out would shift
// all that follow.
constexpr Block<57> Greek = {
    0x391,
    {1366, 1366, 1128, 1368, 1366, 1251, 1479, 1593, 569,  1366, 1368, 1706, 1479, 1331, 1593,
     1479, 1366, 1139, 1266, 1251, 1366, 1634, 1366, 1711, 1531, 569,  1366, 1184, 913,  1139,
     455,  1120, 1184, 1178, 1024, 1140, 913,  903,  1139, 1139, 455,  1024, 1024, 1180, 1024,
     917,  1139, 1413, 1165, 987,  1264, 809,  1120, 1328, 1075, 1460, 1599},
    {1479, 1479, 1231, 1472, 1366, 1251, 1479, 1593, 569,  1479, 1366, 1706, 1479, 1318, 1593,
     1479, 1366, 1139, 1229, 1251, 1366, 1681, 1366, 1657, 1642, 569,  1366, 1259, 924,  1251,
     569,  1192, 1259, 1250, 1139, 1242, 972,  943,  1251, 1107, 569,  1142, 1139, 1253, 1139,
     912,  1251, 1568, 1267, 1065, 1401, 914,  1192, 1465, 1179, 1543, 1730}};

// These characters are scattered over the code points, so each carries its own and is found by a
// linear search. Their order does not matter.
constexpr std::array<Sign, 18> Signs = {{{U'–', 1139, 1139},
                                         {U'—', 2048, 2048},
                                         {U'‘', 455, 569},
                                         {U'’', 455, 569},
                                         {U'‚', 455, 569},
                                         {U'“', 682, 1024},
                                         {U'”', 682, 1024},
                                         {U'„', 682, 1024},
                                         {U'•', 717, 717},
                                         {U'…', 2048, 2048},
                                         {U'‰', 2048, 2048},
                                         {U'€', 1139, 1139},
                                         {U'−', 1196, 1196},
                                         {U'√', 1124, 1124},
                                         {U'∞', 1460, 1460},
                                         {U'≈', 1124, 1124},
                                         {U'≤', 1124, 1124},
                                         {U'≥', 1124, 1124}}};

// Yields a width for any character, so measuring cannot fail. The blocks do not overlap and come
// first because they need no search.
int DesignAdvance(char32_t character, bool bold) {
    if (Ascii.Holds(character)) return Ascii.Of(character, bold);
    if (Latin1.Holds(character)) return Latin1.Of(character, bold);
    if (Greek.Holds(character)) return Greek.Of(character, bold);
    for (const Sign& sign : Signs) {
        if (sign.character == character) return bold ? sign.bold : sign.regular;
    }
    return UnknownAdvance;
}

}  // namespace

// A positive height is already that of the cell. A negative one is that of the em and grows by
// 2288 / 2048: -2048 gives 2288, and -24 gives about 26.8.
double CellHeight(const LOGFONT& font) {
    if (font.height == 0) return DefaultHeight;
    return font.height > 0 ? font.height : font.height * -Cell / Em;
}

// A regular A gives 1366 / 2288, about 0.597; in a cell 24 high it is some 14.3 wide.
double Advance(char32_t character, const LOGFONT& font) {
    return DesignAdvance(character, font.weight >= LightestBold) / Cell;
}

// Adds up single advances, without kerning: a regular AV measures twice 0.597. An empty text
// measures 0. The loop relies on TakeCharacter to shorten the view, which is a local copy, so the
// caller's own view stays as it was.
double Advance(std::string_view text, const LOGFONT& font) {
    double sum = 0.0;
    while (!text.empty()) sum += Advance(platform::TakeCharacter(text), font);
    return sum;
}

}  // namespace gdi
