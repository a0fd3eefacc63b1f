#pragma once

#include <initializer_list>

#include "suite/qorplot.h"

namespace qorplot {

inline constexpr COLORREF Black = RGB(0, 0, 0);
inline constexpr COLORREF White = RGB(255, 255, 255);

/// A place in a picture: (0, 0) is its top left corner and (1, 1) its bottom right one.
struct Point {
    double x = 0.0;
    double y = 0.0;
};

using Path = std::initializer_list<Point>;

struct Pen {
    double width = 0.0;  ///< in widths of the picture
    COLORREF colour = Black;
};

/// A square picture that starts transparent. Edges are smoothed toward what has been painted
/// before, and elsewhere toward the white of the paper.
class Canvas {
public:
    explicit Canvas(int pixels);

    /// Round at its ends and corners.
    void Stroke(Path path, Pen pen);

    /// Fills a convex polygon whose corners run clockwise, and outlines it.
    void Polygon(Path corners, COLORREF fill, Pen pen);

    void Disc(Point centre, double radius, COLORREF fill);
    void Ring(Point centre, double radius, Pen pen);

    /// Turns what has been painted counterclockwise.
    void Turn(int quarters);

    /// Swaps left and right of what has been painted.
    void Mirror();

    QORPlotBitmap Take();

private:
    /// Paints where the distance of a point from the figure's edge is negative.
    template <class Distance>
    void Paint(COLORREF colour, Distance distance);

    int m_size = 0;
    std::vector<COLORREF> m_pixels;
};

}  // namespace qorplot
