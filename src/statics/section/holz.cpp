// Timber sections: a picture of end grain in a rectangle or a circle.

#include <array>

#include "statics/section/blatt.h"

namespace tolmar::section {
namespace {

RECT DrawKantholz(const Blatt& blatt) {
    const double b = blatt.Laenge(1);
    const double h = blatt.Laenge(2);
    const std::array<Punkt, 4> corners = {{{b, 0}, {b, h}, {0, h}, {0, 0}}};
    const RECT box = blatt.BoxOf(Umfang(corners));

    blatt.plot.PlotBitmap("BITMAP_HOLZ_QUER_RECHTECK", box);
    blatt.plot.MoveTo(blatt.At(corners.back()));
    for (const Punkt corner : corners) blatt.plot.LineTo(blatt.At(corner));
    blatt.Dimension({{0, h}, {b, h}, blatt.Wert(1), abstand::Oben, 1});
    blatt.Dimension({{b, 0}, {b, h}, blatt.Wert(2), abstand::Rechts, 2});
    return box;
}

/// The picture has an outline of its own.
RECT DrawRundholz(const Blatt& blatt) {
    const double d = blatt.Laenge(1);
    const RECT box = blatt.BoxOfCircle(d);
    blatt.plot.PlotBitmap("BITMAP_HOLZ_QUER_KREIS", box);
    blatt.Dimension({{0, d}, {d, d}, blatt.Wert(1), abstand::Oben, 1});
    return box;
}

}  // namespace

RECT DrawHolz(const Blatt& blatt) {
    RECT box;
    if (blatt.quer.iQuer == form::Rechteck) box = DrawKantholz(blatt);
    if (blatt.quer.iQuer == form::HolzKreis) box = DrawRundholz(blatt);
    return blatt.Widened(box, 0, 2, 3, 2);
}

}  // namespace tolmar::section
