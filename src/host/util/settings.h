#pragma once

#include <array>

#include "gdi/types.h"

namespace tolmar {

/// Whether QORUSER holds the developer name, all in upper or all in lower case.
bool IsDevUser();

inline constexpr int PaletteSize = 16;

/// While one lives, the palette is read once, when it is first asked for, and kept: a run draws
/// many sketches, each of which asks for it.
class PaletteOfTheRun {
public:
    PaletteOfTheRun();
    ~PaletteOfTheRun();
    PaletteOfTheRun(const PaletteOfTheRun&) = delete;
    PaletteOfTheRun& operator=(const PaletteOfTheRun&) = delete;
};

/// Reads the drawing palette from "qor.ini" over the built-in one. Returns 1.
int ReadPaletteIni(std::array<int, PaletteSize>& attributes,
                   std::array<COLORREF, PaletteSize>& colours);

}  // namespace tolmar
