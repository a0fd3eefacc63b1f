#pragma once

#include <array>
#include <vector>

#include "gdi/recording.h"

/// The plane geometry of recorded figures, in pixels.
namespace gdi {

/// The box that a figure covers, the width of its pen aside.
RECT BoundsOf(const Figure& figure);

/// The two points whose rays bound an arc or pie: one and the same when it goes all the way round,
/// since readers know a full ellipse only by that.
std::array<POINT, 2> Rays(const Shape& shape);

using Dash = std::vector<POINT>;

/// The shape's outline cut into dashes, side by side. A side starts and ends with a dash, and its
/// dashes start about `period` apart.
std::vector<std::vector<Dash>> DashedSides(const Shape& shape, double period);

/// The inside of a closed shape, tiled with the pattern of its brush, as a bitmap that covers the
/// shape's bounds and is transparent elsewhere. Its pixels are about `grain` wide.
CBitmap PatternFill(const Shape& shape, double grain);

}  // namespace gdi
