#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

/// Reads an enhanced metafile back as a word processor would, without the code that wrote it.
/// Lengths are the device units of the drawing context: 200 to the metre in a component sketch.
namespace support::emf {

struct Point {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Point&) const = default;
};

struct Box {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Point& point);
std::ostream& operator<<(std::ostream& out, const Box& box);

enum class Kind { Line, Polygon, Rectangle, Ellipse, Arc, Pie, Bitmap };

/// Colours are 0x00BBGGRR, or this.
inline constexpr std::uint32_t NoColour = 0xFFFFFFFF;

/// A dashed outline reads as its figure without a pen, followed by a dashed Line for each side.
struct Shape {
    Kind kind = Kind::Line;
    std::vector<Point> points;  ///< a line's ends, a polygon's corners, the two rays of an arc
    Box box;                    ///< round the line or polygon; otherwise the figure's own
    std::uint32_t pen = NoColour;
    double penWidth = 0.0;
    bool dashed = false;
    std::vector<double> dashes;  ///< their lengths
    std::uint32_t fill = NoColour;
    bool patterned = false;             ///< unfilled, over a bitmap of the same box
    int columns = 0;                    ///< of a bitmap
    std::vector<std::uint32_t> pixels;  ///< of a bitmap or pattern, by rows from the top left
};

struct Text {
    std::string text;     ///< UTF-8
    Point at;             ///< the top left corner, about which it is turned
    double width = 0.0;   ///< the sum of the character advances
    double height = 0.0;  ///< of the cell
    double degrees = 0.0;
    bool bold = false;
    bool italic = false;
    bool opaque = false;  ///< its cell hides what lies below
    std::string face;
};

struct Picture {
    Box frame;                           ///< what a reader shows
    std::vector<std::uint32_t> records;  ///< their types
    std::vector<Shape> shapes;           ///< in drawing order
    std::vector<Text> texts;

    std::vector<Shape> All(Kind kind) const;

    /// What the texts say, in drawing order.
    std::vector<std::string> Strings() const;

    /// The first text that says this; throws when there is none.
    const Text& Find(std::string_view text) const;
};

/// Throws std::runtime_error when the header does not agree with the records or with itself, or
/// when a record is malformed or misuses the object table.
Picture Parse(std::string_view bytes);

/// The metafile of a sketch, such as "ws00.emf"; a bare name lies in the temporary directory.
Picture Load(std::string_view file);

}  // namespace support::emf
