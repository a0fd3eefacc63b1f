#pragma once

#include <optional>

#include "suite/qorplot.h"

/// The pictures of the library; docs/statics.md lists them by name.
namespace qorplot {

/// The hundreds of the number give the orientation, the rest the symbol. Nothing for a number that
/// stands for none.
std::optional<QORPlotBitmap> Support(int number);

QORPlotBitmap Hinge();
QORPlotBitmap BeddingSpring();

/// The break in a column that is not drawn to scale.
QORPlotBitmap SectionMark();
QORPlotBitmap Settlement();

/// Tiles for pattern brushes.
QORPlotBitmap SteelHatch();
QORPlotBitmap TimberHatch();

/// End grain.
QORPlotBitmap SawnTimber();
QORPlotBitmap RoundTimber();

}  // namespace qorplot
