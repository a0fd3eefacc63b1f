/*
 * Paints figures into a square buffer of pixels by distance. Each drawing method hands Paint a
 * function that tells how far a point lies outside the figure; Paint fills the inside and blends
 * along the edge. Later figures cover earlier ones, so the order of calls is the order of layers.
 * Turn and Mirror rearrange only what is already there, and Take comes last because it moves the
 * pixels out.
 */
#include "qorplot/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/numbers.h"

namespace qorplot {
namespace {

double Between(Point a, Point b) {
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

double FromSegment(Point p, Point a, Point b) {
    const Point d = {b.x - a.x, b.y - a.y};
    // The foot of the perpendicular, as a share of the way from a to b. The two points must
    // differ, or this divides zero by zero. Clamping it makes the ends round.
    const double foot = ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (d.x * d.x + d.y * d.y);
    const double share = std::clamp(foot, 0.0, 1.0);
    return Between(p, {a.x + share * d.x, a.y + share * d.y});
}

/// Positive to the left of the line from a to b.
double FromLine(Point p, Point a, Point b) {
    // The cross product over the length. With y pointing down, a = (0, 0), b = (1, 0) and p =
    // (0.5, -0.2) give +0.2: above a line that runs to the right is outside a clockwise polygon.
    return ((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x)) / Between(a, b);
}

COLORREF Mixed(COLORREF below, COLORREF above, double share) {
    const auto mix = [share](double from, double to) {
        return static_cast<std::uint8_t>(platform::Round(from + share * (to - from)));
    };
    return RGB(mix(GetRValue(below), GetRValue(above)), mix(GetGValue(below), GetGValue(above)),
               mix(GetBValue(below), GetBValue(above)));
}

}  // namespace

Canvas::Canvas(int pixels) : m_size(pixels), m_pixels(pixels * pixels, CBitmap::Transparent) {}

template <class Distance>
void Canvas::Paint(COLORREF colour, Distance distance) {
    const double pixel = 1.0 / m_size;
    for (int row = 0; row < m_size; ++row) {
        for (int column = 0; column < m_size; ++column) {
            const double away = distance({(column + 0.5) * pixel, (row + 0.5) * pixel}) / pixel;
            if (away >= 0.5) {
                // The figure cannot come nearer by more than one pixel per column.
                column += platform::ToInt(away - 0.5);
                continue;
            }
            COLORREF& below = m_pixels[row * m_size + column];
            // A pixel whose centre lies right on the edge has away = 0 and takes half the colour;
            // from half a pixel inside it takes all of it.
            below = Mixed(below == CBitmap::Transparent ? White : below, colour,
                          std::min(0.5 - away, 1.0));
        }
    }
}

void Canvas::Stroke(Path path, Pen pen) {
    for (const Point* to = path.begin() + 1; to < path.end(); ++to) {
        Paint(pen.colour, [&](Point p) { return FromSegment(p, to[-1], *to) - pen.width / 2.0; });
    }
}

void Canvas::Polygon(Path corners, COLORREF fill, Pen pen) {
    const Point last = *std::rbegin(corners);
    // A point is inside only if it is inside every side, so the largest distance decides. Starting
    // from the last corner closes the polygon.
    Paint(fill, [&](Point p) {
        double outside = -1.0;
        Point from = last;
        for (const Point to : corners) {
            outside = std::max(outside, FromLine(p, std::exchange(from, to), to));
        }
        return outside;
    });
    Stroke(corners, pen);
    Stroke({last, *corners.begin()}, pen);
}

void Canvas::Disc(Point centre, double radius, COLORREF fill) {
    Paint(fill, [&](Point p) { return Between(p, centre) - radius; });
}

void Canvas::Ring(Point centre, double radius, Pen pen) {
    Paint(pen.colour,
          [&](Point p) { return std::abs(Between(p, centre) - radius) - pen.width / 2.0; });
}

void Canvas::Turn(int quarters) {
    for (int turn = 0; turn < quarters; ++turn) {
        // Mirroring and then swapping rows with columns makes one quarter turn: the top right
        // pixel goes to the top left and stays there.
        Mirror();
        for (int row = 0; row < m_size; ++row) {
            for (int column = 0; column < row; ++column) {
                std::swap(m_pixels[row * m_size + column], m_pixels[column * m_size + row]);
            }
        }
    }
}

void Canvas::Mirror() {
    for (auto row = m_pixels.begin(); row != m_pixels.end(); row += m_size) {
        std::reverse(row, row + m_size);
    }
}

QORPlotBitmap Canvas::Take() {
    return {m_size, m_size, std::move(m_pixels)};
}

}  // namespace qorplot
