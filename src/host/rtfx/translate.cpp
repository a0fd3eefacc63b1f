/*
 * Translates template text and protects the template's structure while doing so. Single texts and
 * the cells of a line both end in TranslateIn, which copies the text or asks LNG_Translate, and
 * CopyInto limits what reaches the buffer. A line is cut at its number marker, split into cells,
 * translated cell by cell and joined again. A cell whose text has changed must pass Fits before it
 * is used.
 */
#include "host/rtfx/translate.h"

#include <algorithm>
#include <vector>

#include "host/rtfx/markers.h"
#include "host/rtfx/rtfx.h"
#include "host/util/settings.h"
#include "platform/text.h"
#include "suite/lingrel.h"

namespace tolmar {
namespace {

constexpr std::size_t CellBufferSize = 1024;
constexpr std::string_view BlankCell = "    ";
constexpr std::size_t BlanksBeforeTail = 17;

int CopyInto(std::string& buffer, std::size_t size, std::string_view text) {
    // A size of 0 must not reach the subtraction, which would wrap to a huge unsigned value.
    const std::size_t room = size > 0 ? size - 1 : 0;
    buffer = text.size() <= room ? text : platform::Left(text, room);
    return static_cast<int>(platform::Length(buffer));
}

std::vector<std::string_view> FieldsOf(std::string_view text) {
    std::vector<std::string_view> fields;
    for (auto at = text.find(marker::Field); at != text.npos; at = text.find(marker::Field)) {
        text.remove_prefix(at);
        fields.push_back(text.substr(0, C1RTFX::FindFieldEnd(text) + 1));
        text.remove_prefix(fields.back().size());
    }
    return fields;
}

/// Whether the translation can stand in the cell's place without moving or changing a value.
bool Fits(std::string_view translation, std::string_view cell) {
    const auto lacks = [&](auto piece) { return translation.find(piece) == translation.npos; };
    return lacks(marker::Cell) && lacks(marker::Number) && lacks(marker::Layout) &&
           FieldsOf(translation) == FieldsOf(cell);
}

/// TranslateText for a caller that has asked for the developer mode already: opening the report
/// translates every cell of every template, and the mode comes from the environment.
int TranslateIn(bool developer, const char* file, const char* section, const char* key,
                const std::string& text, std::string& buffer, std::size_t size) {
    // The buffer keeps its old content here, so a caller must go by the returned 0 or pass an
    // empty buffer, as TranslateZeileEx does.
    if (text.empty()) return 0;
    if (developer) return CopyInto(buffer, size, text);
    return CopyInto(buffer, size, LNG_Translate(file, section, key, text.c_str()));
}

}  // namespace

int TranslateText(const char* file, const char* section, const char* key, const std::string& text,
                  std::string& buffer, std::size_t size) {
    return TranslateIn(IsDevUser(), file, section, key, text, buffer, size);
}

std::string TranslateZeileEx(const char* file, const char* section, const char* key,
                             std::string_view line) {
    // Without a marker, find gives npos, for which the substr at the end would throw; the line's
    // size gives an empty tail instead.
    const std::size_t tail = std::min(line.find(marker::Number), line.size());
    std::string_view cells = line.substr(0, tail);
    if (cells.starts_with(marker::Cell)) cells.remove_prefix(1);
    if (cells.ends_with(marker::Cell)) cells.remove_suffix(1);

    const bool developer = IsDevUser();
    std::string result;
    for (const std::string_view piece : platform::Split(cells, marker::Cell)) {
        const std::string cell(platform::Trim(piece));
        std::string text;
        TranslateIn(developer, file, section, key, cell, text, CellBufferSize);
        // An unchanged cell skips the check, so one that holds a layout marker itself is kept
        // without a comparison.
        if (text != cell && !Fits(text, cell)) text = cell;
        // An empty cell adds four blanks, so the result is non-empty from the second cell on and
        // no separator is lost, even after an empty first cell.
        if (!result.empty()) result += " | ";
        result += text.empty() ? BlankCell : text;
    }
    return result.append(BlanksBeforeTail, ' ').append(line.substr(tail));
}

int TranslateText2(const char* file, const char* section, const char* key, const std::string& line,
                   std::string& buffer, std::size_t size) {
    return line.empty() ? 0 : CopyInto(buffer, size, TranslateZeileEx(file, section, key, line));
}

}  // namespace tolmar
