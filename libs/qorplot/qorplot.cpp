/*
 * Finds a picture by name and paints it anew for each call. Names that start with the support stem
 * and end in a number go to qorplot::Support, other names to a fixed table of painters.
 */
#include "suite/qorplot.h"

#include <array>
#include <charconv>

#include "qorplot/pictures.h"

namespace {

struct Entry {
    std::string_view name;
    QORPlotBitmap (*paint)() = nullptr;
};

// The size must match the entries, since a spare one would have a null painter.
constexpr std::array<Entry, 8> Pictures = {{
    {"BITMAP_GELE", qorplot::Hinge},
    {"BITMAP_ELBA_FEDER", qorplot::BeddingSpring},
    {"BITMAP_SCHNITTH", qorplot::SectionMark},
    {"BITMAP_SENKUNG", qorplot::Settlement},
    {"BITMAP_BRUSH_STAHL", qorplot::SteelHatch},
    {"BITMAP_BRUSH_HOLZ", qorplot::TimberHatch},
    {"BITMAP_HOLZ_QUER_RECHTECK", qorplot::SawnTimber},
    {"BITMAP_HOLZ_QUER_KREIS", qorplot::RoundTimber},
}};

std::optional<int> SupportNumber(std::string_view name) {
    constexpr std::string_view Stem = "BITMAP_AUFL";
    if (!name.starts_with(Stem)) return std::nullopt;
    const char* end = name.data() + name.size();
    int number = 0;
    const auto [rest, error] = std::from_chars(name.data() + Stem.size(), end, number);
    // The number must fill the rest of the name: the bare stem and "BITMAP_AUFL12x" both fail
    // here.
    if (error != std::errc() || rest != end) return std::nullopt;
    return number;
}

}  // namespace

std::optional<QORPlotBitmap> QORPLOT_LoadBitmap(std::string_view name) {
    if (const std::optional<int> number = SupportNumber(name)) return qorplot::Support(*number);
    for (const Entry& entry : Pictures) {
        if (entry.name == name) return entry.paint();
    }
    return std::nullopt;
}
