#include "suite/lingrel.h"

#include <functional>
#include <map>
#include <string>

#include "lingrel/host.h"
#include "platform/text.h"

namespace lingrel {
namespace {

using Section = std::map<std::string, std::string, std::less<>>;

/// By section name; the entries that hold everywhere are under the empty name.
using Catalogue = std::map<std::string, Section, std::less<>>;

Catalogue catalogue;

const std::string* Find(std::string_view section, std::string_view text) {
    const auto entries = catalogue.find(section);
    if (entries == catalogue.end()) return nullptr;
    const auto entry = entries->second.find(text);
    return entry == entries->second.end() ? nullptr : &entry->second;
}

Catalogue Parse(std::string_view text) {
    constexpr std::string_view Arrow = "=>";
    Catalogue parsed;
    std::string section;
    int number = 0;
    for (std::string_view line : platform::Split(text, '\n')) {
        ++number;
        if (!platform::IsUtf8(line)) {
            throw Error(platform::Format("Zeile %d ist nicht in UTF-8 kodiert", number));
        }
        line = platform::Trim(line);
        if (line.empty() || line.starts_with('#')) continue;
        if (const std::size_t arrow = line.find(Arrow); arrow != line.npos) {
            const std::string source(platform::Trim(line.substr(0, arrow)));
            parsed[section][source] = platform::Trim(line.substr(arrow + Arrow.size()));
        } else if (line.starts_with('[') && line.ends_with(']')) {
            section = line.substr(1, line.size() - 2);
        } else {
            throw Error(platform::Format(
                "Zeile %d ist weder \"Text => Übersetzung\" noch \"[Abschnitt]\"", number));
        }
    }
    return parsed;
}

}  // namespace

void SetCatalogue(std::string_view text) {
    catalogue = Parse(platform::WithoutByteOrderMark(text));
}

}  // namespace lingrel

// One catalogue serves all translation files and keys: the section's name tells them apart.
const char* LNG_Translate(const char* /*file*/, const char* section, const char* /*key*/,
                          const char* text) {
    const std::string* translation = lingrel::Find(section, text);
    if (translation == nullptr) translation = lingrel::Find("", text);
    return translation != nullptr ? translation->c_str() : text;
}
