#pragma once

#include <initializer_list>
#include <span>
#include <string>

/// What the component sketches are made of. Lengths are metres of the component, and y grows
/// downward. A sketch has no scale of its own: the report fits in whatever was drawn.
namespace tolmar::shapes {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

/// A stretch along x.
struct Extent {
    double left = 0.0;
    double right = 0.0;
};

constexpr Extent Around(double centre, double width) {
    return {centre - width / 2.0, centre + width / 2.0};
}

/// Members are grey; masonry and loads are nearly white. A sketch starts in grey. An outline
/// alone hides nothing that was drawn before it.
enum class Fill { Grey = 1, Light = 2, Outline };

/// Hairlines. A sketch starts with the black one; Solid and Dashed take the palette's first colour.
enum class Pen { Black, White, Solid, Dashed };

void Select(Fill fill);
void Select(Pen pen);

void DrawLine(Point from, Point to);
void DrawPolyline(std::initializer_list<Point> points);
void DrawCircle(Point centre, double radius);

/// Closed shapes are filled and hide what was drawn before.
void DrawPolygon(std::span<const Point> corners);
void DrawPolygon(std::initializer_list<Point> corners);
void DrawRectangle(Extent x, double fromY, double toY);

/// A triangle with its tip under or over the beam and its foot, `width` wide, at the level `foot`.
void DrawSupport(Point tip, double foot, double width);

/// A text with its lower left corner at that point. Size 1 is 0.4 m high.
void DrawText(Point at, const std::string& text, double size);

/// Marks that are all but invisible and stretch the picture to a point, which gives it a margin.
void DrawMarginStroke(double x, double toY);
void DrawMarginDot(Point at);

}  // namespace tolmar::shapes
