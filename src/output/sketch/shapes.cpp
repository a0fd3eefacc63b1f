/*
 * Turns shapes given in metres as doubles into MORLIX calls, which take floats. Lines are drawn as
 * polylines, and rectangles and supports as polygons, so a change to how either is passed on
 * reaches them too. Select sets the brush or pen that stays in force for later shapes, so a caller
 * selects before it draws.
 */
#include "output/sketch/shapes.h"

#include <cmath>
#include <vector>

#include "platform/numbers.h"
#include "plot/sketchapi/morlix.h"

namespace tolmar::shapes {

using platform::ToFloat;

void Select(Fill fill) {
    constexpr int StockHollow = 1;
    // Outline has no brush code of its own and takes a stock brush. Grey and Light hand over their
    // enumerator values 1 and 2, so renumbering Fill would change the brushes.
    if (fill == Fill::Outline) {
        MORLIX_SelectStockBrush(StockHollow);
    } else {
        MORLIX_SelectBrush(static_cast<int>(fill));
    }
}

void Select(Pen pen) {
    constexpr int StockWhite = 1;
    constexpr int StockBlack = 3;
    switch (pen) {
        case Pen::Black: MORLIX_SelectStockPen(StockBlack); break;
        case Pen::White: MORLIX_SelectStockPen(StockWhite); break;
        case Pen::Solid:
        case Pen::Dashed: MORLIX_SelectPen(/*thick=*/false, /*code=*/0, pen == Pen::Solid); break;
    }
}

void DrawLine(Point from, Point to) {
    DrawPolyline({from, to});
}

void DrawPolyline(std::initializer_list<Point> points) {
    for (const Point& point : points) {
        // The first point is told by its address, so the loop must run by reference; a copy would
        // never equal begin(). Two points give one move and one line.
        const auto goTo = &point == points.begin() ? MORLIX_MoveTo : MORLIX_LineTo;
        goTo(ToFloat(point.x), ToFloat(point.y));
    }
}

void DrawCircle(Point centre, double radius) {
    // Coordinates are cut to a grid of 5 mm. A side that lay right on it could fall either way and
    // make an oval of a bar, so the centre moves a hair off the grid.
    constexpr double Hair = 0.00015;
    // copysign moves the centre away from zero: 0.2 becomes 0.20015 and -0.05 becomes -0.05015.
    // The radius stays as it is.
    centre.x += std::copysign(Hair, centre.x);
    centre.y += std::copysign(Hair, centre.y);
    MORLIX_Arc(ToFloat(centre.x - radius), ToFloat(centre.y - radius), ToFloat(centre.x + radius),
               ToFloat(centre.y + radius), 0.0F, 0.0F, 0.0F, 0.0F);
}

void DrawPolygon(std::span<const Point> corners) {
    std::vector<float> x(corners.size());
    std::vector<float> y(corners.size());
    for (std::size_t k = 0; k < corners.size(); ++k) {
        x[k] = ToFloat(corners[k].x);
        y[k] = ToFloat(corners[k].y);
    }
    MORLIX_Polygon(x.data(), y.data(), static_cast<int>(corners.size()));
}

void DrawPolygon(std::initializer_list<Point> corners) {
    // The explicit span picks the overload above; the bare list would call this function again.
    DrawPolygon(std::span(corners.begin(), corners.size()));
}

void DrawRectangle(Extent x, double fromY, double toY) {
    DrawPolygon({{x.left, fromY}, {x.right, fromY}, {x.right, toY}, {x.left, toY}});
}

void DrawSupport(Point tip, double foot, double width) {
    const Extent base = Around(tip.x, width);
    DrawPolygon({{base.left, foot}, {base.right, foot}, tip});
}

void DrawText(Point at, const std::string& text, double size) {
    constexpr int RightThere = 0;
    constexpr int FlushLeft = 1;
    MORLIX_TextAlong(ToFloat(at.x), ToFloat(at.y), ToFloat(at.x + 1.0), ToFloat(at.y), text.c_str(),
                     ToFloat(size), RightThere, FlushLeft, /*bold=*/false, /*along=*/0.0F,
                     /*across=*/0.0F, /*hang=*/false);
}

void DrawMarginStroke(double x, double toY) {
    DrawLine({x, 0.0}, {x, toY});
}

void DrawMarginDot(Point at) {
    DrawText(at, ".", 0.2);
}

}  // namespace tolmar::shapes
