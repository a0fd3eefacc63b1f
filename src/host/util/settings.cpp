#include "host/util/settings.h"

#include <cstdio>
#include <string>

#include "platform/system.h"
#include "platform/text.h"

namespace tolmar {
namespace {

constexpr std::uint32_t Colour(unsigned red, unsigned green, unsigned blue) {
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}

constexpr std::array<std::uint32_t, PaletteSize> BuiltInPalette = {
    Colour(0, 0, 0),       Colour(128, 64, 0),  Colour(0, 128, 0),     Colour(128, 128, 0),
    Colour(0, 0, 128),     Colour(128, 0, 128), Colour(0, 128, 128),   Colour(128, 128, 128),
    Colour(233, 233, 233), Colour(255, 0, 0),   Colour(0, 255, 0),     Colour(255, 255, 0),
    Colour(0, 0, 255),     Colour(255, 0, 255), Colour(248, 248, 248), Colour(255, 255, 255)};

/// An entry is "red green blue attribute". Black keeps the built-in colour.
void ApplyEntry(std::string_view entry, int& attribute, std::uint32_t& colour) {
    constexpr std::size_t MaxLength = 255;
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    unsigned fourth = 1;
    const std::string text(platform::Left(entry, MaxLength));
    std::sscanf(text.c_str(), "%u %u %u %u", &red, &green, &blue, &fourth);
    if (static_cast<std::int32_t>(red + green + blue) > 0) colour = Colour(red, green, blue);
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
                   std::array<std::uint32_t, PaletteSize>& colours) {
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
