// Filling the fields of a loaded line with values.

#include <algorithm>
#include <cmath>

#include "host/exception/exception.h"
#include "host/rtfx/markers.h"
#include "host/rtfx/rtfx.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace tolmar {
namespace {

/// A field as the loader has written it: "%2d", "%6.3lf" or "%s".
struct Conversion {
    C1RTFX::FieldKind kind = C1RTFX::NoField;
    int width = 0;
    int decimals = 0;
};

/// Moves the text before the next conversion to the line; false when there is no further one.
bool CopyToConversion(std::string_view& format, std::string& line) {
    for (auto at = format.find('%'); at != format.npos; at = format.find('%')) {
        line += format.substr(0, at);
        format.remove_prefix(at + 1);
        if (!format.starts_with('%')) return true;
        line += '%';
        format.remove_prefix(1);
    }
    line += format;
    return false;
}

/// Takes what follows a "%" off the format.
Conversion TakeConversion(std::string_view& format) {
    const std::size_t letter = format.find_first_not_of("0123456789.l");
    if (letter == format.npos) return {};
    const std::string_view text = format.substr(0, letter + 1);
    format.remove_prefix(text.size());
    const int width = platform::LeadingInt(text);
    switch (text.back()) {
        case 'd': return {C1RTFX::IntegerField, width};
        case 'f':
            return {C1RTFX::FixedField, width,
                    platform::LeadingInt(text.substr(text.find('.') + 1))};
        case 's': return {C1RTFX::TextField};
        default: return {};
    }
}

/// A value right behind a control word such as "\f1" would become part of it.
void EndControlWord(std::string& line) {
    const auto isWordPart = [](char c) {
        return platform::IsAsciiLetter(c) || platform::IsAsciiDigit(c);
    };
    const auto word = std::find_if_not(line.rbegin(), line.rend(), isWordPart);
    const auto before = std::find_if(word, line.rend(), [](char c) { return c != '\\'; });
    if ((before - word) % 2 == 1) line += word == line.rbegin() ? '\\' : ' ';
}

/// Escapes what means something to the engine or to RTF.
void AppendAsTyped(std::string& line, std::string_view text) {
    for (const char c : text) {
        if (c == marker::Cell || c == marker::Number.front()) {
            line += platform::Format("\\'%02x", c);
        } else if (c == '\\' || c == '{' || c == '}') {
            line += {'\\', c};
        } else {
            line += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
        }
    }
}

/// The words of the line's first cell that has any, for a message.
std::string LabelOf(std::string_view format) {
    std::string text;
    while (CopyToConversion(format, text)) TakeConversion(format);
    text.resize(std::min(text.find(marker::Number), text.size()));
    text = platform::ReplaceAll(platform::ReplaceAll(text, "\\f1", ""), "\\f2", "");
    for (const std::string_view cell : platform::Split(text, marker::Cell)) {
        if (!platform::Trim(cell).empty()) return std::string(platform::Trim(cell));
    }
    return {};
}

[[noreturn]] void RefuseValues(const C1RTFX& engine, int k) {
    throw C1Exception(platform::Format("Liesformat: iAnf=%d, iZeile=%d : die Werte passen nicht zu "
                                       "den Feldern der Zeile",
                                       engine.iAnf, k),
                      "C1RTFX::FormatZeile");
}

/// Names the item and, where the writer has told it, the input key, as the document does.
[[noreturn]] void RefuseNumber(const C1RTFX& engine, int k) {
    std::string label = LabelOf(engine.Zeile[k]);
    if (label.empty()) label = LabelOf(engine.Zeile[1]);  // a row of numbers below its table head
    std::string where = engine.ValueItem;
    if (!engine.ValueKey.empty()) where += ", Schlüssel \"" + engine.ValueKey + '"';
    throw C1Exception((where.empty() ? "" : where + ": ") + "Die Zeile \"" + label +
                      "\" enthält einen Wert, der keine endliche Zahl ist. Bitte prüfen Sie die "
                      "Eingabe dieser Position.");
}

}  // namespace

void C1RTFX::FormatZeile(int k, std::initializer_list<Value> values) {
    WorkLine.clear();
    if (k < 1 || k >= std::ssize(Zeilen)) RefuseValues(*this, k);

    std::string_view format = Zeile[k];
    std::string line;
    line.reserve(2 * format.size());
    for (const Value& value : values) {
        const Conversion field =
            CopyToConversion(format, line) ? TakeConversion(format) : Conversion();
        if (field.kind != static_cast<int>(value.index())) RefuseValues(*this, k);
        EndControlWord(line);
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            AppendAsTyped(line, *text);
        } else if (const auto* integer = std::get_if<int>(&value)) {
            line += platform::Fixed(*integer, 0, field.width);
        } else {
            if (!std::isfinite(std::get<double>(value))) RefuseNumber(*this, k);
            line += platform::Fixed(std::get<double>(value), field.decimals, field.width);
        }
    }
    if (CopyToConversion(format, line)) RefuseValues(*this, k);
    WorkLine = line;
}

}  // namespace tolmar
