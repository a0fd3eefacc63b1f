// Loading blocks of template lines.

#include <algorithm>
#include <limits>

#include "host/exception/exception.h"
#include "host/rtfx/markers.h"
#include "host/rtfx/rtfx.h"
#include "host/rtfx/translate.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "resources/string_table.h"

namespace tolmar {
namespace {

constexpr std::size_t NumberLength = 3;  ///< characters of each number after "#V"
constexpr int MinBreite = 4;             ///< mm

/// Takes the next number off the "#V" part; "- 5" means -5.
int TakeNumber(std::string_view& layout) {
    const std::string_view number = layout.substr(0, NumberLength);
    // Removing what was really taken, not a fixed three characters, lets a short last number end
    // the loop in ParseLayout cleanly.
    layout.remove_prefix(number.size());
    return platform::LeadingInt(platform::ReplaceAll(number, "- ", "-"));
}

// Every number takes three characters: "011002040-60" gives format 11, style 2 and the widths 40
// and -60. Widths are read for Row only; a RowAsAbove line gets its cells in ReadBlock.
C1RTFX::SZeilen ParseLayout(std::string_view layout) {
    C1RTFX::SZeilen row;
    row.Format = TakeNumber(layout);
    row.Stil = TakeNumber(layout);
    while (row.Format == C1RTFX::Row && !layout.empty()) {
        const int width = TakeNumber(layout);
        // A width of 0 defines no cell.
        if (width != 0) row.Spalten.push_back({.Breite = width, .RowStil = row.Stil});
    }
    return row;
}

/// Turns the fields into conversions; a percent sign of the text itself is doubled.
std::string ConvertFields(std::string_view cells) {
    // This must come before the fields are converted, or the percent signs of the conversions
    // would be doubled too.
    std::string text = platform::ReplaceAll(cells, "%", "%%");
    for (auto at = text.find(marker::Field); at != text.npos; at = text.find(marker::Field)) {
        const int start = static_cast<int>(at);
        const int end = C1RTFX::FindFieldEnd(text);
        std::string field = text.substr(at, end - start + 1);
        C1RTFX::GetFormat(field);
        // Each pass replaces one "@" by a conversion that has none, so the search from the start
        // ends: "@F.FF kN" becomes "%5.2lf kN".
        text = C1RTFX::ReplaceField(text, start, end, field);
    }
    return text;
}

// The sign is kept because it carries the alignment: 2 becomes 4 and -3 becomes -4.
void WidenNarrowCells(C1RTFX::SZeilen& row) {
    for (C1RTFX::SSpalten& cell : row.Spalten) {
        cell.Breite =
            cell.Breite > 0 ? std::max(cell.Breite, MinBreite) : std::min(cell.Breite, -MinBreite);
    }
}

}  // namespace

C1RTFX::C1RTFX(C1QOR* qor) : pQOR(qor) {
    C1Exception::Check(qor != nullptr, "C1RTFX::ctor, pQOR=null", "debug");
    constexpr std::size_t WorkLineSpace = 1024;
    WorkLine.reserve(WorkLineSpace);
}

void C1RTFX::SetMinBreite(int on) {
    bMinBreite = on == 1;
}

int C1RTFX::ReadBlock(int first, int count) {
    // The second test keeps the id first + k - 1 within int. Both come before any change, so a
    // refused call leaves the former block loaded.
    C1Exception::ThrowIf(count > MaxZeilen || first > std::numeric_limits<int>::max() - MaxZeilen,
                         "Textblock außerhalb des zulässigen Bereichs", "C1RTFX::ReadBlock");
    iAnf = first;
    // One more than count, as index 0 is unused. With a count of 0 or less only that entry
    // remains, and FormatZeile refuses every line.
    Zeilen.assign(std::max(count, 0) + 1, {});
    for (std::string& line : Zeile) line.clear();

    // It points into Zeilen, which already has its full size here; growing the vector inside the
    // loop would leave it dangling.
    const SZeilen* above = nullptr;  // the last row with widths of its own
    for (int k = 1; k <= count; ++k) {
        const ParsedLine& line = Parsed(first + k - 1);
        Zeile[k] = line.text;
        // The layout is copied, so widening here and later marks on cells do not reach the stored
        // line, and the next load starts from the template's own widths.
        SZeilen& row = Zeilen[k] = line.layout;
        if (bMinBreite) WidenNarrowCells(row);
        if (!row.Spalten.empty()) {
            above = &row;
        } else if (above != nullptr && (row.Format == Row || row.Format == RowAsAbove)) {
            // A row without widths takes the cells of the nearest row above that defined some,
            // including their RowStil. With no such row in this block it stays without cells.
            row.Spalten = above->Spalten;
        }
    }
    return 1;
}

const std::string& C1RTFX::TranslatedLine(int id) {
    // Each id is loaded and translated once, and empty results are remembered as well. The
    // returned reference survives later insertions, as an unordered_map does not move its
    // elements.
    const auto [entry, isNew] = m_translated.try_emplace(id);
    const std::string_view source = isNew ? LoadString(id) : "";
    if (!source.empty()) entry->second = TranslateZeile(source);
    return entry->second;
}

const C1RTFX::ParsedLine& C1RTFX::Parsed(int id) {
    const auto [entry, isNew] = m_parsed.try_emplace(id);
    ParsedLine& parsed = entry->second;
    const std::string_view line = isNew ? platform::TrimRight(TranslatedLine(id)) : "";
    if (line.empty()) return parsed;

    const std::size_t layout = line.find(marker::Layout);
    // Without a "#V" part the first character is dropped and fields are not converted. Percent
    // signs are still doubled, since FormatZeile reads the text as a format.
    if (layout == line.npos) {
        parsed.layout.bOhneV = true;
        parsed.text = platform::ReplaceAll(line.substr(platform::Left(line, 1).size()), "%", "%%");
        return parsed;
    }
    // The cells end at "#Z", or at "#V" when there is no number before it. Only they are
    // converted; the rest is appended unchanged, and GetZeileText relies on finding "#Z" there.
    const std::size_t tail = std::min(line.find(marker::Number), layout);
    parsed.layout = ParseLayout(line.substr(layout + marker::Layout.size()));
    parsed.text = ConvertFields(line.substr(0, tail)).append(line.substr(tail));
    return parsed;
}

std::string C1RTFX::TranslateZeile(std::string_view line) const {
    const std::string section = "Ferlan_o_" + pQOR->m_LocFileName;
    return TranslateZeileEx("QOR Ausgabe", section.c_str(), "rtf", line);
}

std::string C1RTFX::GetZeileText(int k) const {
    const std::string_view line = Zeile.at(k);
    // This undoes the doubling done on loading; fields still show as conversions such as "%5.2lf".
    return platform::ReplaceAll(platform::Trim(line.substr(0, line.find(marker::Number))), "%%",
                                "%");
}

void C1RTFX::GetLine(int k, std::string& buffer) const {
    constexpr std::size_t LineLength = 100;
    // The cut comes before the trim, so leading blanks count: three of them leave at most 97
    // characters.
    buffer = platform::TrimLeft(platform::Left(Zeile.at(k), LineLength));
    buffer += '\n';
}

int C1RTFX::FindFieldEnd(std::string_view text) {
    const std::size_t start = text.find(marker::Field) + 1;
    const std::string_view field = text.substr(start);
    const char letter = field.starts_with('I') ? 'I' : field.starts_with('F') ? 'F' : 'A';
    std::size_t end = text.find_first_not_of(letter, start);
    if (letter == 'F' && end != text.npos && text[end] == '.') {
        end = text.find_first_not_of(letter, end + 1);
    }
    return end == text.npos ? static_cast<int>(text.size()) : static_cast<int>(end) - 1;
}

int C1RTFX::GetFormat(std::string& field) {
    const auto has = [&](const char* piece) { return field.find(piece) != field.npos; };
    // The width counts the "@" and the point, so "@II" gives "%3d"; it is taken before the field
    // is overwritten.
    const std::string width = "%" + std::to_string(field.size());
    if (has("@A") || field.size() == 1) {
        field = "%s";
        return TextField;
    }
    if (has("@F")) {
        field = width + "." + std::to_string(field.size() - (field.find('.') + 1)) + "lf";
        return FixedField;
    }
    if (!has("@I")) return NoField;
    field = width + "d";
    return IntegerField;
}

std::string C1RTFX::ReplaceField(std::string_view text, int start, int end,
                                 std::string_view format) {
    // FindFieldEnd may return the text's length, so the position after it is clamped to keep
    // substr in range. Widening before adding 1 avoids an overflow of int.
    const auto after = std::clamp<std::ptrdiff_t>(std::ptrdiff_t{end} + 1, 0, std::ssize(text));
    return std::string(text.substr(0, std::max(start, 0)))
        .append(format)
        .append(text.substr(after));
}

}  // namespace tolmar
