#pragma once

#include <array>

#include "gdi/types.h"

namespace tolmar {

/// Whether QORUSER holds the developer name, all in upper or all in lower case.
bool IsDevUser();

inline constexpr int PaletteSize = 16;

/// Reads the drawing palette from "qor.ini" over the built-in one. Returns 1.
int ReadPaletteIni(std::array<int, PaletteSize>& attributes,
                   std::array<COLORREF, PaletteSize>& colours);

}  // namespace tolmar
