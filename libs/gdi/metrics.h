#pragma once

#include <string_view>

#include "gdi/objects.h"

/// The measures of Arial, built in so that a picture is the same on every machine.
namespace gdi {

/// The height of the cell, from the top of the accents to the bottom of the descenders, in the unit
/// of the font's height.
double CellHeight(const LOGFONT& font);

/// The advance of a character, and of a UTF-8 text, in cell heights.
double Advance(char32_t character, const LOGFONT& font);
double Advance(std::string_view text, const LOGFONT& font);

}  // namespace gdi
