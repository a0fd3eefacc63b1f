/*
 * Supplies the drawing palette and tells whether the developer is at work. ReadPaletteIni lays the
 * entries of "qor.ini" over the built-in colours. While a PaletteOfTheRun lives, the first result
 * stays in the file-wide `kept` and answers later calls; outside a run each call reads the file
 * again.
 */
#include "host/util/settings.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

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
    // An entry with fewer than four numbers gets attribute 1, whereas a missing entry leaves the
    // palette's 0.
    unsigned fourth = 1;
    const std::string text(platform::Left(entry, MaxLength));
    std::sscanf(text.c_str(), "%u %u %u %u", &red, &green, &blue, &fourth);
    // "0 0 0 3" changes only the attribute. The cast makes a negative sum, as from "-1 0 0", count
    // as no colour too.
    if (static_cast<std::int32_t>(red + green + blue) > 0) colour = RGB(red, green, blue);
    attribute = static_cast<int>(fourth);
}

struct Palette {
    std::array<int, PaletteSize> attributes{};
    std::array<COLORREF, PaletteSize> colours = BuiltInPalette;
};

Palette ReadPalette() {
    std::vector<std::string> keys;
    // Keys count from 1, the arrays from 0: Farbe1 fills index 0.
    for (int i = 1; i <= PaletteSize; ++i) keys.push_back("Farbe" + std::to_string(i));
    const auto entries = platform::ReadProfileSection("qor.ini", "start", keys);
    Palette palette;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]) ApplyEntry(*entries[i], palette.attributes.at(i), palette.colours.at(i));
    }
    return palette;
}

/// The palette of the run in hand, once it has been read.
struct KeptPalette {
    bool inRun = false;
    std::optional<Palette> palette;
};
// There is one for the whole process, so runs must not overlap: the end of one drops the palette
// for the other as well.
KeptPalette kept;

}  // namespace

PaletteOfTheRun::PaletteOfTheRun() {
    // Starting without a palette makes each run read the file afresh.
    kept = {.inRun = true};
}

PaletteOfTheRun::~PaletteOfTheRun() {
    kept = {};
}

bool IsDevUser() {
    const std::string user = platform::GetEnvironment("QORUSER");
    if (user.empty()) return false;
    return user == platform::ToUpper(TOLMAR_DEVELOPER) ||
           user == platform::ToLower(TOLMAR_DEVELOPER);
}

int ReadPaletteIni(std::array<int, PaletteSize>& attributes,
                   std::array<COLORREF, PaletteSize>& colours) {
    // This must come before the next line, which relies on a palette being there during a run.
    if (kept.inRun && !kept.palette) kept.palette = ReadPalette();
    const Palette palette = kept.inRun ? *kept.palette : ReadPalette();
    attributes = palette.attributes;
    colours = palette.colours;
    return 1;
}

}  // namespace tolmar
