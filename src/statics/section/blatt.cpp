/*
 * Turns a section's own coordinates into points of the plot. The constructor fixes where the
 * sketch starts on the reference line; polygons, boxes and dimensions then pass their points
 * through At, which applies that start, the offset and the angle. Lengths go through Scaled before
 * they are added up, so that neighbouring parts share whole-numbered edges. A Blatt only refers to
 * its plot, section and sketch, which must outlive it.
 */
#include "statics/section/blatt.h"

#include <algorithm>
#include <vector>

#include "plot/plot/units.h"
#include "statics/system/views.h"

namespace tolmar::section {

using platform::ToInt;

// Starting from the first point and not from 0 keeps the box tight: u of 5 and 9 gives 5 to 9. The
// initialisers rely on left being declared before right, and bottom before top.
Umfang::Umfang(std::span<const Punkt> points)
    : left(points[0].u), right(left), bottom(points[0].v), top(bottom) {
    for (const Punkt point : points) {
        left = std::min(left, point.u);
        right = std::max(right, point.u);
        bottom = std::min(bottom, point.v);
        top = std::max(top, point.v);
    }
}

Blatt::Blatt(C1Plot& onPlot, const C1Quer& ofQuer, const SQuerSkizze& asSkizze)
    : plot(onPlot),
      quer(ofQuer),
      skizze(asSkizze),
      angle(C1Plot::CalcAngle(skizze.p1, skizze.p2)),
      textHeight(SmallText(skizze.fontHeight)) {
    // A length of 0 leaves the start at 0 and avoids the division. Position 2 of 8 on a line of
    // 400 units starts at 100.
    if (skizze.length == 0.0) return;
    m_start = ToInt(skizze.position / skizze.length * C1Plot::CalcLength(skizze.p1, skizze.p2));
}

double Blatt::Scaled(double centimetres) const {
    return ToInt(skizze.scale * centimetres);
}

POINT Blatt::At(Punkt point) const {
    // The offset places the base and v counts back from it: at offset 50, a v of 20 lies 30 across
    // from the line.
    return Beside(skizze.p1, angle, m_start + point.u, skizze.offset - point.v);
}

RECT Blatt::BoxOf(const Umfang& umfang) const {
    return BoxBetween(At({umfang.left, umfang.top}), At({umfang.right, umfang.bottom}));
}

RECT Blatt::BoxOfCircle(double diameter) const {
    const double radius = Half(diameter);
    return SquareAround(At({radius, radius}), radius);
}

RECT Blatt::Widened(const RECT& box, double left, double top, double right, double bottom) const {
    return BoxBetween(Moved({box.left, box.top}, -left * textHeight, -top * textHeight),
                      Moved({box.right, box.bottom}, right * textHeight, bottom * textHeight));
}

void Blatt::Polygon(std::span<const Punkt> corners) const {
    std::vector<POINT> points;
    points.reserve(corners.size());
    for (const Punkt corner : corners) points.push_back(At(corner));
    plot.Polygon(points);
}

void Blatt::Dimension(const Mass& mass) const {
    plot.PlotDimension(At(mass.from), At(mass.to), 0.0, textHeight,
                       ToInt(mass.distance * textHeight), MassText(mass.value));
    // Registered right after plotting, while DimensionRect still refers to this dimension.
    if (mass.column != Mass::OhneSpalte) {
        Register(querobjekt::Mass, mass.column, plot.DimensionRect());
    }
}

void Blatt::Register(int kind, int column, const C1Rect& outline) const {
    plot.AddZeichenObj(kind, skizze.row, column, outline);
}

std::string MassText(double value) {
    return C1Plot::FormatValueN(value, 1, true);
}

}  // namespace tolmar::section
