#include "kxdom/source.h"

#include <algorithm>
#include <cstdint>

#include "kxdom/host.h"
#include "platform/text.h"

namespace kxdom {
namespace {

enum class Encoding { Utf8, Latin1, Windows1252 };

constexpr std::string_view EncodedReplacement = "\xEF\xBF\xBD";

Encoding DeclaredEncoding(std::string_view bytes) {
    if (!bytes.starts_with("<?xml")) return Encoding::Utf8;
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    const std::size_t quote = declaration.find_first_of("\"'", declaration.find("encoding"));
    if (quote == declaration.npos) return Encoding::Utf8;

    const std::string_view rest = declaration.substr(quote + 1);
    const std::string name = platform::ToLower(rest.substr(0, rest.find(declaration[quote])));
    if (name == "utf-8" || name == "utf8" || name == "us-ascii") return Encoding::Utf8;
    if (name == "iso-8859-1" || name == "latin1") return Encoding::Latin1;
    if (name == "windows-1252" || name == "cp1252") return Encoding::Windows1252;
    Refuse(bytes, quote + 1, "Lesbar sind die Kodierungen UTF-8, ISO-8859-1 und windows-1252");
}

/// Takes the next character off the bytes; 0, which XML forbids, for broken UTF-8.
char32_t TakeCharacter(std::string_view& bytes, Encoding encoding) {
    if (encoding == Encoding::Utf8) {
        const bool meant = bytes.starts_with(EncodedReplacement);
        const char32_t character = platform::TakeCharacter(bytes);
        return character == platform::ReplacementCharacter && !meant ? 0 : character;
    }
    const auto byte = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    return encoding == Encoding::Windows1252 ? platform::FromWindows1252(byte) : byte;
}

/// How many bytes at the start mean the same in every encoding and need no care.
std::size_t PlainLength(std::string_view bytes) {
    const auto isPlain = [](std::int8_t byte) { return byte >= ' ' || byte == '\n'; };
    return std::find_if_not(bytes.begin(), bytes.end(), isPlain) - bytes.begin();
}

}  // namespace

bool IsXmlCharacter(char32_t c) {
    return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

std::string Decode(std::string_view bytes) {
    const bool marked = bytes.starts_with(platform::ByteOrderMark);
    if (marked) bytes.remove_prefix(platform::ByteOrderMark.size());
    const Encoding encoding = marked ? Encoding::Utf8 : DeclaredEncoding(bytes);

    std::string text;
    text.reserve(bytes.size());
    for (;;) {
        const std::size_t plain = PlainLength(bytes);
        text += bytes.substr(0, plain);
        bytes.remove_prefix(plain);
        if (bytes.empty()) return text;

        const char32_t character = TakeCharacter(bytes, encoding);
        if (!IsXmlCharacter(character)) {
            Refuse(text, text.size(), "Unzulässiges Zeichen; stimmt die angegebene Kodierung?");
        }
        if (character != '\r') {
            platform::AppendCharacter(text, character);
        } else if (!bytes.starts_with('\n')) {
            text += '\n';
        }
    }
}

void Refuse(std::string_view text, std::size_t offset, std::string_view flaw) {
    const std::string_view before = text.substr(0, offset);
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const std::size_t column = platform::Length(before.substr(before.rfind('\n') + 1)) + 1;
    throw Error(
        platform::Format("Fehlerhaftes XML in Zeile %td, Spalte %zu: ", line, column).append(flaw));
}

}  // namespace kxdom
