// The symbols of statics. A support is drawn as it stands under a beam, with the node in the middle
// of its upper edge, and turned for the other places.

#include "qorplot/canvas.h"
#include "qorplot/pictures.h"

namespace qorplot {
namespace {

/// A support is printed about 5 mm wide, the small symbols about half that: some 500 dpi.
constexpr int SupportPixels = 96;
constexpr int SmallPixels = 48;

constexpr Pen Thin = {0.03};
constexpr Pen Normal = {0.045};
constexpr Pen Bold = {0.08};
constexpr COLORREF Grey = RGB(233, 233, 233);

constexpr double GroundLevel = 0.8;
constexpr double WheelRadius = 0.075;

// The parts of a support

void Hatching(Canvas& canvas, double left, double right, double top, double depth) {
    constexpr double Pitch = 0.155;
    for (int stroke = 0; left + stroke * Pitch + depth <= right; ++stroke) {
        const double x = left + stroke * Pitch;
        canvas.Stroke({{x + depth, top}, {x, top + depth}}, Thin);
    }
}

void Ground(Canvas& canvas, double level, double depth = 0.17, Pen pen = Normal) {
    Hatching(canvas, 0.02, 0.98, level, depth);
    canvas.Stroke({{0.04, level}, {0.96, level}}, pen);
}

void Circle(Canvas& canvas, Point centre, double radius, Pen pen) {
    canvas.Disc(centre, radius, White);
    canvas.Ring(centre, radius, pen);
}

/// Returns the level of the plate that they carry.
double Wheels(Canvas& canvas, double ground) {
    const double axle = ground - Normal.width / 2.0 - WheelRadius;
    const double top = axle - WheelRadius - Normal.width / 2.0;
    for (const double x : {0.27, 0.5, 0.73}) Circle(canvas, {x, axle}, WheelRadius, Thin);
    canvas.Stroke({{0.1, top}, {0.9, top}}, Normal);
    return top;
}

void Spring(Canvas& canvas, double top, double bottom, double swing, Pen pen) {
    const auto at = [&](double side, double twelfths) {
        return Point{0.5 + side * swing, top + twelfths / 12.0 * (bottom - top)};
    };
    canvas.Stroke(
        {at(0, 0), at(0, 2), at(1, 3), at(-1, 5), at(1, 7), at(-1, 9), at(0, 10), at(0, 12)}, pen);
}

void Triangle(Canvas& canvas, double base, COLORREF fill) {
    const double half = 0.04 + 0.48 * base;
    canvas.Polygon({{0.5, 0.02}, {0.5 + half, base}, {0.5 - half, base}}, fill, Normal);
}

void Pin(Canvas& canvas, double base) {
    const double radius = 0.04 + 0.08 * base;
    Triangle(canvas, base, Grey);
    Circle(canvas, {0.5, radius + Thin.width}, radius, Thin);
}

/// A solid tip, with an arc for the moment that it takes.
void RestrainedTip(Canvas& canvas, double base) {
    canvas.Ring({0.5, 0.0}, 0.18 + 0.36 * base, Normal);
    Triangle(canvas, base, Black);
}

/// A piece of wall to the left of the node.
void WallStub(Canvas& canvas, double base) {
    canvas.Polygon({{0.15, 0.02}, {0.5, 0.02}, {0.5, base}, {0.15, base}}, Black, Normal);
    canvas.Stroke({{0.15, base}, {0.85, base}}, Normal);
}

// Supports

using enum QorplotSupport::Symbol;

constexpr int Unoriented = 0;

bool IsClamp(int symbol) {
    return symbol >= ClampedAtStart && symbol <= SlidingClampAtEnd;
}

bool IsAtEnd(int symbol) {
    return symbol == ClampedAtEnd || symbol == SlidingClampAtEnd;
}

bool Slides(int symbol) {
    return symbol == Roller || symbol == RollerWithMoment || symbol == SlidingClampAtStart ||
           symbol == SlidingClampAtEnd;
}

/// From the ground up: wheels if it slides, a spring if it yields, and what holds the node.
void HangingSupport(Canvas& canvas, int symbol, bool yields) {
    constexpr double OnTopOfSpring = 0.24;
    double level = Slides(symbol) || yields ? GroundLevel : 0.68;
    Ground(canvas, level);
    if (Slides(symbol)) level = Wheels(canvas, level);
    if (yields) {
        Spring(canvas, OnTopOfSpring, level, 0.2, Normal);
        level = OnTopOfSpring;
    }

    if (symbol == Pinned || symbol == Roller) {
        Pin(canvas, level);
    } else if (IsClamp(symbol)) {
        WallStub(canvas, level);
        if (IsAtEnd(symbol)) canvas.Mirror();
    } else {
        RestrainedTip(canvas, level);
    }
}

/// The wall that a member coming from above ends in, with its face at that level.
void Clamp(Canvas& canvas, double face, double depth) {
    Ground(canvas, face + Bold.width / 2.0, depth, Bold);
}

/// The clamp at the start of a beam, which leaves it to the right at the x of `face`. A sliding one
/// is guided on wheels above and below, so that it can move along the beam.
void ClampOfBeam(Canvas& canvas, double face, bool slides) {
    if (!slides) {
        Clamp(canvas, 1.0 - face, 0.1 + 0.2 * face);
        canvas.Turn(3);
        return;
    }
    constexpr double Gap = 0.22;
    const double back = 0.2 * face;
    canvas.Stroke({{back, 0.5}, {face - 0.04, 0.5}}, Bold);
    for (const double side : {-1.0, 1.0}) {
        const double guide = 0.5 + side * Gap;
        canvas.Stroke({{0.04, guide}, {face - 0.03, guide}}, Normal);
        Hatching(canvas, 0.02, face, side < 0.0 ? guide - 0.15 : guide, 0.15);
        for (const double x : {0.35 * face, 0.75 * face}) {
            Circle(canvas, {x, 0.5 + side * 0.12}, WheelRadius, Thin);
        }
    }
}

/// Holds a column along its axis from the side: a bracket on a roller.
void Bracket(Canvas& canvas) {
    canvas.Stroke({{0.0, 0.5}, {0.6, 0.5}}, Bold);
    canvas.Polygon({{0.6, 0.52}, {0.78, 0.76}, {0.42, 0.76}}, Grey, Thin);
    Hatching(canvas, 0.3, 0.95, 0.86, 0.12);
    canvas.Stroke({{0.3, 0.86}, {0.9, 0.86}}, Thin);
}

void ColumnEnd(Canvas& canvas, int symbol) {
    if (symbol == PinnedHead || symbol == PinnedFoot) {
        HangingSupport(canvas, Pinned, false);
    } else {
        Clamp(canvas, 0.0, 0.3);
    }
    if (symbol == PinnedHead || symbol == ClampedHead) canvas.Turn(2);
}

/// A beam's rigid clamp touches the node with one side, a column's has it in the middle.
void NodeSupport(Canvas& canvas, int orientation, int symbol, bool yields) {
    if (IsClamp(symbol) && !yields && orientation != Unoriented) {
        ClampOfBeam(canvas, orientation == QorplotSupport::UnderBeam ? 1.0 : 0.5, Slides(symbol));
        if (IsAtEnd(symbol)) canvas.Mirror();
    } else {
        HangingSupport(canvas, symbol, yields);
    }
    if (orientation == QorplotSupport::BesideColumn) canvas.Turn(1);
}

}  // namespace

std::optional<QORPlotBitmap> Support(int number) {
    const int orientation = number / 100 * 100;
    const bool yields = number % 100 > QorplotSupport::OnSpring;
    const int symbol = number % 100 - (yields ? QorplotSupport::OnSpring : 0);
    if (number <= 0) return std::nullopt;

    Canvas canvas(SupportPixels);
    if (orientation <= QorplotSupport::BesideColumn && symbol <= RollerWithMoment) {
        if (symbol != None) NodeSupport(canvas, orientation, symbol, yields);
    } else if (orientation == QorplotSupport::UnderBeam && symbol <= ClampedFoot && !yields) {
        ColumnEnd(canvas, symbol);
    } else if (orientation == QorplotSupport::AlongColumn && symbol == Roller && !yields) {
        Bracket(canvas);
    } else {
        return std::nullopt;
    }
    return canvas.Take();
}

QORPlotBitmap Hinge() {
    Canvas canvas(SmallPixels);
    Circle(canvas, {0.5, 0.5}, 0.42, {0.14});
    return canvas.Take();
}

QORPlotBitmap BeddingSpring() {
    Canvas canvas(SmallPixels);
    Spring(canvas, 0.0, 1.0, 0.24, {0.06});
    return canvas.Take();
}

QORPlotBitmap SectionMark() {
    constexpr Pen Edge = {0.08};
    Canvas canvas(SmallPixels);
    canvas.Polygon({{0.05, 0.1}, {0.95, 0.5}, {0.95, 0.9}, {0.05, 0.5}}, White, {0.0, White});
    canvas.Stroke({{0.05, 0.1}, {0.95, 0.5}}, Edge);
    canvas.Stroke({{0.05, 0.5}, {0.95, 0.9}}, Edge);
    return canvas.Take();
}

/// An arrow from the level that a support had, dashed, down to the one it has.
QORPlotBitmap Settlement() {
    Canvas canvas(SupportPixels);
    for (const double x : {0.08, 0.4, 0.72}) canvas.Stroke({{x, 0.05}, {x + 0.2, 0.05}}, Thin);
    canvas.Stroke({{0.5, 0.05}, {0.5, 0.6}}, Normal);
    canvas.Polygon({{0.32, 0.5}, {0.68, 0.5}, {0.5, 0.92}}, Black, Thin);
    canvas.Stroke({{0.08, 0.96}, {0.92, 0.96}}, Normal);
    return canvas.Take();
}

}  // namespace qorplot
