#include "host/util/settings.h"

#include <cstdio>
#include <string>

#include "platform/system.h"
#include "platform/text.h"

namespace tolmar {
namespace {

constexpr std::array<COLORREF, PaletteSize> BuiltInPalette = {
    RGB(0, 0, 0),       RGB(128, 64, 0),  RGB(0, 128, 0),     RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128),   RGB(128, 128, 128),
    RGB(233, 233, 233), RGB(255, 0, 0),   RGB(0, 255, 0),     RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(248, 248, 248), RGB(255, 255, 255)};

/// An entry is "red green blue attribute". Black keeps the built-in colour.
void ApplyEntry(std::string_view entry, int& attribute, COLORREF& colour) {
    constexpr std::size_t MaxLength = 255;
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    unsigned fourth = 1;
    const std::string text(platform::Left(entry, MaxLength));
    std::sscanf(text.c_str(), "%u %u %u %u", &red, &green, &blue, &fourth);
    if (static_cast<std::int32_t>(red + green + blue) > 0) colour = RGB(red, green, blue);
    attribute = static_cast<int>(fourth);
}

}  // namespace

bool IsDevUser() {
    const std::string user = platform::GetEnvironment("QORUSER");
    if (user.empty()) return false;
    return user == platform::ToUpper(TOLMAR_DEVELOPER) ||
           user == platform::ToLower(TOLMAR_DEVELOPER);
}

int ReadPaletteIni(std::array<int, PaletteSize>& attributes,
                   std::array<COLORREF, PaletteSize>& colours) {
    colours = BuiltInPalette;
    attributes.fill(0);
    const platform::ProfileFile settings("qor.ini");
    for (int i = 0; i < PaletteSize; ++i) {
        const auto entry = settings.Get("start", "Farbe" + std::to_string(i + 1));
        if (entry) ApplyEntry(*entry, attributes[i], colours[i]);
    }
    return 1;
}

}  // namespace tolmar
