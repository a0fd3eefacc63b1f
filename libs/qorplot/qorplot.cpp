#include "suite/qorplot.h"

#include <array>

namespace {

struct Entry {
    std::string_view name;
    QORPlotBitmap (*paint)() = nullptr;
};

constexpr std::array<Entry, 0> Pictures{};

}  // namespace

std::optional<QORPlotBitmap> QORPLOT_LoadBitmap(std::string_view name) {
    for (const Entry& entry : Pictures) {
        if (entry.name == name) return entry.paint();
    }
    return std::nullopt;
}
