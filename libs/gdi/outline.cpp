/*
 * Turns recorded figures into plain geometry: bounds, bounding rays, dashes, and a bitmap of an
 * inside filled with a pattern. Curve and Straight both offer Length and At, with fractions from 0
 * to 1, so that one template cuts either into dashes. For the pattern a shape is flattened to
 * corners, which are then crossed with one horizontal line per row. Since y grows downward while
 * angles run counterclockwise, sines are subtracted from y.
 */
#include "gdi/outline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "gdi/metrics.h"
#include "platform/units.h"

namespace gdi {
namespace {

using Kind = Shape::Kind;

/// The part of a period that is drawn. The round ends of the pen add to it.
constexpr double DashShare = 0.55;
constexpr int PiecesPerCurvedDash = 4;

/// How far italics lean out of their cell, in cell heights.
constexpr double ItalicOverhang = 0.15;

/// A piece of an ellipse, counterclockwise. The angles are those of the circle it is stretched
/// from.
class Curve {
public:
    // Without points, the defaults stand: the whole ellipse, starting at its right end.
    explicit Curve(const Shape& shape)
        : m_a((shape.box.right - shape.box.left) / 2.0),
          m_b((shape.box.bottom - shape.box.top) / 2.0),
          m_x(shape.box.left + m_a),
          m_y(shape.box.top + m_b) {
        if (shape.points.empty()) return;
        m_start = AngleOf(shape.points.front());
        m_sweep = AngleOf(shape.points.back()) - m_start;
        // Keeps the sweep above zero and at most a full turn. From 90 to 0 degrees the difference
        // is -90, so the sweep is 270; two equal angles give the full turn.
        if (m_sweep <= 0.0) m_sweep += units::FullTurn;
    }

    bool IsClosed() const { return m_sweep >= units::FullTurn; }
    POINT Centre() const { return {Round(m_x), Round(m_y)}; }

    /// Close enough for counting dashes.
    double Length() const { return m_sweep * (m_a + m_b) / 2.0; }

    POINT At(double fraction) const { return AtAngle(m_start + fraction * m_sweep); }

    /// Its ends and the vertices of the ellipse that lie between them.
    std::vector<POINT> Extremes() const {
        std::vector<POINT> points = {At(0.0), At(1.0)};
        // The start lies between minus half a turn and half a turn, and the sweep adds at most one
        // turn, so quarters -2 to 6 reach all the vertices that can be covered.
        for (int quarter = -2; quarter <= 6; ++quarter) {
            const double angle = quarter * units::FullTurn / 4.0;
            if (angle >= m_start && angle <= m_start + m_sweep) points.push_back(AtAngle(angle));
        }
        return points;
    }

private:
    // Multiplying each difference by the other half axis undoes the stretch without a division, so
    // a flat box does no harm. With half axes 20 and 10, a ray 20 to the right and 10 up gives
    // atan2(200, 200), 45 degrees, though the ray itself leans by less.
    double AngleOf(POINT ray) const { return std::atan2((m_y - ray.y) * m_a, (ray.x - m_x) * m_b); }
    POINT AtAngle(double angle) const {
        return {Round(m_x + m_a * std::cos(angle)), Round(m_y - m_b * std::sin(angle))};
    }

    double m_a = 0.0;  ///< the half axes
    double m_b = 0.0;
    double m_x = 0.0;  ///< the centre
    double m_y = 0.0;
    double m_start = 0.0;
    double m_sweep = units::FullTurn;
};

struct Straight {
    POINT from;
    POINT to;

    double Length() const { return std::hypot(to.x - from.x, to.y - from.y); }
    POINT At(double fraction) const {
        return {Round(from.x + fraction * (to.x - from.x)),
                Round(from.y + fraction * (to.y - from.y))};
    }
};

template <class Side>
std::vector<Dash> Dashes(const Side& side, double period, int piecesPerDash) {
    // The side is stretched to hold whole periods plus one last dash. A length of 1000 and a
    // period of 200 give 5 - 0.55 = 4.45, so 4 gaps and 5 dashes, with starts about 220 apart. A
    // side too short for a gap becomes a single dash.
    const int gaps = std::max(0, Round(side.Length() / period - DashShare));
    const double periods = gaps + DashShare;
    std::vector<Dash> dashes(gaps + 1);
    for (int i = 0; i <= gaps; ++i) {
        for (int piece = 0; piece <= piecesPerDash; ++piece) {
            // For the last piece of the last dash the numerator equals `periods`, so the dash ends
            // just where the side does.
            dashes[i].push_back(side.At((i + DashShare * piece / piecesPerDash) / periods));
        }
    }
    return dashes;
}

/// The corners of a closed shape; a curve has many.
std::vector<POINT> Flattened(const Shape& shape) {
    constexpr int Pieces = 96;
    if (shape.kind == Kind::Polygon || shape.kind == Kind::Rectangle) return shape.points;
    const Curve curve(shape);
    std::vector<POINT> corners;
    for (int i = 0; i <= Pieces; ++i) corners.push_back(curve.At(1.0 * i / Pieces));
    // Crossings joins the last corner to the first, so the centre alone adds both straight sides.
    if (shape.kind == Kind::Pie) corners.push_back(curve.Centre());
    return corners;
}

/// Where the outline crosses a horizontal line, from left to right.
std::vector<double> Crossings(const std::vector<POINT>& corners, double y) {
    std::vector<double> crossings;
    // Begins with the closing edge, from the last corner to the first; there must be at least one
    // corner.
    POINT from = corners.back();
    for (const POINT to : corners) {
        // A corner exactly on the line counts as above it, so an outline that passes through there
        // is counted once. Level edges never qualify, which also keeps the division below from
        // having a zero divisor.
        if ((from.y <= y) != (to.y <= y)) {
            crossings.push_back(from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y));
        }
        from = to;
    }
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

/// The row or column of a tile that a position falls on. Tiles start at the origin.
int InTile(int position, int size) {
    // The remainder takes the sign of the position, so one more size is added: -3 in a tile of 8
    // gives -3, then 5.
    return (position % size + size) % size;
}

RECT Bounds(const Shape& shape) {
    // The box of an arc or pie is that of its whole ellipse, so the part it covers has to be
    // measured.
    if (shape.kind != Kind::Arc && shape.kind != Kind::Pie) return shape.box;
    const Curve curve(shape);
    std::vector<POINT> points = curve.Extremes();
    if (shape.kind == Kind::Pie) points.push_back(curve.Centre());
    return ::BoundsOf(points);
}

RECT Bounds(const Text& text) {
    const double height = text.font.height;
    const double overhang = text.font.italic ? ItalicOverhang : 0.0;
    const double width = std::min(height * (Advance(text.text, text.font) + overhang), PixelLimit);
    const double angle = text.font.escapement * units::FullTurn / 3600.0;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    // Turns an offset by the escapement about the corner. At 90 degrees `along` leads up the page
    // and `down` leads to the right.
    const auto at = [&](double along, double down) {
        return POINT{Round(text.corner.x + along * cos + down * sin),
                     Round(text.corner.y - along * sin + down * cos)};
    };
    return ::BoundsOf(std::array{text.corner, at(width, 0.0), at(width, height), at(0.0, height)});
}

RECT Bounds(const Image& image) {
    return Normalized(image.box);
}

}  // namespace

RECT BoundsOf(const Figure& figure) {
    return std::visit([](const auto& which) { return Bounds(which); }, figure);
}

std::array<POINT, 2> Rays(const Shape& shape) {
    const POINT from = shape.points.front();
    // Rays of equal direction can still be different points, so the first is given twice.
    return {from, Curve(shape).IsClosed() ? from : shape.points.back()};
}

// The period must be at least 1, because the clamp used for curves needs its bounds in order.
std::vector<std::vector<Dash>> DashedSides(const Shape& shape, double period) {
    std::vector<std::vector<Dash>> sides;
    const auto addStraight = [&](POINT from, POINT to) {
        sides.push_back(Dashes(Straight{from, to}, period, 1));
    };
    const std::vector<POINT>& points = shape.points;

    if (shape.kind == Kind::Line) {
        addStraight(points.front(), points.back());
    } else if (shape.kind == Kind::Polygon || shape.kind == Kind::Rectangle) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            addStraight(points[i], points[(i + 1) % points.size()]);
        }
    } else {
        // A curve 500 long with a period of 200 is cut with a period of 100 instead, which leaves
        // 4 gaps.
        const Curve curve(shape);
        // At least four gaps, or a small circle would be one dash of a few straight pieces.
        sides.push_back(
            Dashes(curve, std::clamp(curve.Length() / 5.0, 1.0, period), PiecesPerCurvedDash));
        if (shape.kind == Kind::Pie) {
            addStraight(curve.At(1.0), curve.Centre());
            addStraight(curve.Centre(), curve.At(0.0));
        }
    }
    return sides;
}

// The brush must have a pattern. Each pixel is tested at its centre.
CBitmap PatternFill(const Shape& shape, double grain) {
    const CBitmap& tile = *shape.brush.pattern;
    const RECT box = Bounds(shape);
    const std::vector<POINT> corners = Flattened(shape);
    // At least one column and one row, as CBitmap refuses an empty size. The pixels then stretch
    // to fit: a width of 1010 with a grain of 100 gives 10 columns of 101.
    const int columns = std::max(1, Round((box.right - box.left) / grain));
    const int rows = std::max(1, Round((box.bottom - box.top) / grain));
    // Counted in grains from the origin, so the tiling does not depend on where a shape begins.
    const POINT first = {Round(box.left / grain), Round(box.top / grain)};

    std::vector<COLORREF> pixels;
    for (int row = 0; row < rows; ++row) {
        const std::vector<double> crossings =
            Crossings(corners, box.top + (row + 0.5) * (box.bottom - box.top) / rows);
        const std::size_t tileRow = InTile(first.y + row, tile.Height());
        // x just grows along a row, so crossings once passed stay passed and one sweep is enough.
        std::size_t passed = 0;
        for (int column = 0; column < columns; ++column) {
            const double x = box.left + (column + 0.5) * (box.right - box.left) / columns;
            while (passed < crossings.size() && crossings[passed] < x) ++passed;
            const COLORREF colour =
                tile.Pixels()[tileRow * tile.Width() + InTile(first.x + column, tile.Width())];
            // An odd count is inside. With crossings at 100, 300, 500 and 700, x = 400 has passed
            // two and lies in a hole.
            pixels.push_back(passed % 2 == 1 ? colour : CBitmap::Transparent);
        }
    }
    return {columns, rows, std::move(pixels)};
}

}  // namespace gdi
