/*
 * Replays the records of an enhanced metafile into a Picture and refuses input that breaks the
 * rules it checks. Parse gives the bytes to a fresh Player, which reads the header for the scale
 * and the table size, then cuts off and plays one record after another. Creating records fill an
 * object table, selecting records note the entry in use for each kind of tool, and drawing records
 * join their own geometry with those tools. Stored records are views, so the bytes must outlive
 * the call to Play. A failed check throws, so a half-read picture never reaches the caller.
 */
#include "support/emf.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/files.h"
#include "platform/text.h"
#include "support/files.h"

namespace support::emf {
namespace {

/// The natural size of a device unit of the drawing context.
constexpr double MillimetresPerUnit = 0.2;

void Require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(std::string("bad metafile: ") + what);
}

/// One record; offsets count from its start, as in the format's documentation.
struct Record {
    std::string_view bytes;

    // Builds a little-endian number from its highest byte down: the bytes 2C 01 give 0x01, then
    // 0x012C = 300. Without the cast, a byte from 0x80 up could turn negative and spoil the bits
    // above it.
    std::uint32_t Unsigned(std::size_t offset, std::size_t size = 4) const {
        Require(offset + size <= bytes.size(), "a field lies beyond its record");
        std::uint32_t value = 0;
        while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[offset + size]);
        return value;
    }
    int Signed(std::size_t offset) const { return static_cast<int>(Unsigned(offset)); }

    // Turns at most the given number of UTF-16 units into UTF-8 and stops early at a zero, as in a
    // padded face name.
    std::string String(std::size_t offset, std::size_t units) const {
        std::string text;
        for (std::size_t i = 0; i < units; ++i) {
            char32_t character = Unsigned(offset + 2 * i, 2);
            if (character == 0) break;
            if (character >> 10 == 0xD800 >> 10) {
                // A high surrogate takes the next unit with it, hence the extra step of i: D83D
                // DE00 gives 0x10000 + 0xF600 = 0x1F600.
                const char32_t low = Unsigned(offset + 2 * ++i, 2);
                character = 0x10000 + ((character & 0x3FF) << 10 | (low & 0x3FF));
            }
            platform::AppendCharacter(text, character);
        }
        return text;
    }
};

// Starts from the first point, since an empty box would draw the origin in. No points at all make
// at() throw.
Box BoxAround(const std::vector<Point>& points) {
    Box box = {points.at(0).x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
               std::max(box.bottom, p.y)};
    }
    return box;
}

class Player {
public:
    // The header is itself the first record, so it is played and counted too. The loop shortens
    // only its own view; the header's view still spans the whole file, which the size check in
    // ReadHeader relies on.
    Picture Play(std::string_view bytes) {
        const Record header{bytes};
        ReadHeader(header);
        while (!bytes.empty()) {
            const std::uint32_t size = Record{bytes}.Unsigned(4);
            // The lower bound also makes the loop advance: a size of 0 would replay the same
            // record for ever.
            Require(size >= 8 && size % 4 == 0 && size <= bytes.size(), "record size");
            Play(Record{bytes.substr(0, size)});
            bytes.remove_prefix(size);
        }
        Require(m_picture.records.size() == header.Unsigned(52), "record count");
        Require(m_picture.records.back() == 14, "no end record");
        // Delete refuses a selected entry, so an empty table also means that no table object is
        // still selected.
        Require(m_objects.empty(), "an object is never deleted");
        return std::move(m_picture);
    }

private:
    enum Tool { Pen, Brush, Font };

    void ReadHeader(const Record& header) {
        Require(header.Unsigned(0) == 1 && header.bytes.substr(40, 4) == " EMF", "signature");
        Require(header.Unsigned(48) == header.bytes.size(), "file size");
        m_handles = header.Unsigned(56, 2);
        // Device pixels over millimetres: 1920 over 480 gives 4 pixels per millimetre, thus 0.8
        // per unit, and a coordinate of 80 pixels reads as 100 units.
        const double pixelsPerMillimetre = 1.0 * header.Signed(72) / header.Signed(80);
        Require(pixelsPerMillimetre == 1.0 * header.Signed(76) / header.Signed(84), "pixel shape");
        for (std::size_t side = 0; side < 16; side += 4) {
            // The frame is in hundredths of a millimetre, the bounds in pixels: at 4 pixels per
            // millimetre, 2000 must meet 80, give or take one for rounding.
            const double frame = header.Signed(24 + side) / 100.0 * pixelsPerMillimetre;
            Require(std::abs(frame - header.Signed(8 + side)) <= 1.0, "frame and bounds differ");
        }
        // Must be set before BoxAt, which divides by it.
        m_pixelsPerUnit = pixelsPerMillimetre * MillimetresPerUnit;
        m_picture.frame = BoxAt(header, 8);
        Require(m_picture.frame.Width() > 0 && m_picture.frame.Height() > 0, "empty frame");
    }

    // Notes the type before it chooses, so that records without a case here still appear in the
    // picture's list and in the count that the header must match.
    void Play(const Record& record) {
        m_picture.records.push_back(record.Unsigned(0));
        switch (record.Unsigned(0)) {
            case 3: return AddPoints(Kind::Polygon, record);
            case 4: return AddPoints(Kind::Line, record);
            case 7: return AddDashes(record);
            case 18: m_opaque = record.Unsigned(8) == 2; return;
            case 37: return Select(record.Unsigned(8));
            case 38: return Create(Pen, record);
            case 39: return Create(Brush, record);
            case 40: return Delete(record.Unsigned(8));
            case 42: return AddBoxed(Kind::Ellipse, record, 0);
            case 43: return AddBoxed(Kind::Rectangle, record, 0);
            case 45: return AddBoxed(Kind::Arc, record, 2);
            case 47: return AddBoxed(Kind::Pie, record, 2);
            case 81: return AddBitmap(record, 72, 48);
            case 82: return Create(Font, record);
            case 84: return AddText(record);
            case 114: return AddBitmap(record, 32, 84);
            default: return;
        }
    }

    double LengthAt(const Record& record, std::size_t offset) const {
        return record.Signed(offset) / m_pixelsPerUnit;
    }
    Point PointAt(const Record& record, std::size_t offset) const {
        return {LengthAt(record, offset), LengthAt(record, offset + 4)};
    }
    Box BoxAt(const Record& record, std::size_t offset) const {
        const Point from = PointAt(record, offset);
        const Point to = PointAt(record, offset + 8);
        return {from.x, from.y, to.x, to.y};
    }
    std::vector<Point> PointsAt(const Record& record, std::size_t offset, std::size_t n) const {
        std::vector<Point> points;
        for (std::size_t i = 0; i < n; ++i) points.push_back(PointAt(record, offset + 8 * i));
        return points;
    }

    // Keeps the record whole; its fields are decoded when something is drawn with it. Entry 0
    // stands for the metafile itself, and an entry must be deleted before it can be filled again.
    void Create(Tool tool, const Record& record) {
        const std::uint32_t entry = record.Unsigned(8);
        Require(entry > 0 && entry < m_handles, "an object lies outside the table");
        Require(m_objects.emplace(entry, std::pair(tool, record)).second, "entry in use");
    }

    void Select(std::uint32_t entry) {
        // Stock objects carry the top bit, which the exclusive or clears: 0x80000005 becomes 5, a
        // brush, while table entry 3 becomes 0x80000003 and fails the test. A stock object only
        // clears the selection, so a later drawing that needs this tool throws in Selected.
        if (const std::uint32_t stock = entry ^ 0x80000000; stock < 20) {
            m_selected.erase(stock < 6 ? Brush : stock < 9 ? Pen : Font);
            return;
        }
        Require(m_objects.contains(entry), "selects no object");
        m_selected[m_objects.at(entry).first] = entry;
    }

    void Delete(std::uint32_t entry) {
        // Keeps each selected entry present in the table, on which the lookup in Selected depends.
        for (const auto& selected : m_selected) Require(selected.second != entry, "still selected");
        Require(m_objects.erase(entry) == 1, "deletes no object");
    }

    const Record& Selected(Tool tool) const {
        Require(m_selected.contains(tool), "draws with whatever tool the reader has");
        return m_objects.at(m_selected.at(tool)).second;
    }

    // Appends a shape with the selected pen and brush. The reference that it returns holds only
    // until the list of shapes next grows or shrinks.
    Shape& Add(Kind kind) {
        Shape& shape = m_picture.shapes.emplace_back(Shape{.kind = kind});
        // Style 5 is the empty pen, which leaves NoColour and a width of 0.
        if (const Record& pen = Selected(Pen); pen.Unsigned(12) != 5) {
            shape.pen = pen.Unsigned(24);
            shape.penWidth = LengthAt(pen, 16);
        }
        // Open figures return before the brush is looked up, so they may be drawn with none
        // selected.
        if (kind == Kind::Line || kind == Kind::Arc) return shape;
        const Record& brush = Selected(Brush);
        if (brush.Unsigned(12) == 0) shape.fill = brush.Unsigned(16);
        return shape;
    }

    void AddPoints(Kind kind, const Record& record) {
        Shape& shape = Add(kind);
        shape.points = PointsAt(record, 28, record.Unsigned(24));
        shape.box = BoxAround(shape.points);
        // Comes last because it compares the finished box and fill, and may move the shape within
        // the list.
        if (kind == Kind::Polygon) TakePattern();
    }

    // Closed figures have no rays and may take a pattern; arcs and pies store two points behind
    // their box.
    void AddBoxed(Kind kind, const Record& record, std::size_t rays) {
        Shape& shape = Add(kind);
        shape.box = BoxAt(record, 8);
        shape.points = PointsAt(record, 24, rays);
        if (rays == 0) TakePattern();
    }

    /// Joins the last shape with a bitmap that was drawn for its inside.
    void TakePattern() {
        std::vector<Shape>& shapes = m_picture.shapes;
        if (shapes.size() < 2) return;
        const auto bitmap = shapes.end() - 2;
        Shape& shape = shapes.back();
        if (bitmap->kind != Kind::Bitmap || bitmap->box != shape.box || shape.fill != NoColour) {
            return;
        }
        shape.patterned = true;
        shape.columns = bitmap->columns;
        shape.pixels = std::move(bitmap->pixels);
        // Erasing shifts the last shape down by one, so the reference to it is stale from here on.
        shapes.erase(bitmap);
    }

    // Each partial line of the record is one dash. Their point counts start at 32 and the points
    // follow: three dashes put the first point at 32 + 12 = 44.
    void AddDashes(const Record& record) {
        const std::size_t count = record.Unsigned(24);
        const std::vector<Point> points = PointsAt(record, 32 + 4 * count, record.Unsigned(28));
        Shape& shape = Add(Kind::Line);
        shape.dashed = true;
        shape.box = BoxAround(points);
        shape.points = {points.front(), points.back()};
        std::size_t next = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Point from = points.at(next);
            // With counts 2, 2, 2 the dashes run from point 0 to 1, 2 to 3 and 4 to 5, and next
            // ends at 6, the number of points.
            next += record.Unsigned(32 + 4 * i);
            const Point to = points.at(next - 1);
            shape.dashes.push_back(std::hypot(to.x - from.x, to.y - from.y));
        }
        Require(next == points.size(), "point count");
    }

    void AddBitmap(const Record& record, std::size_t sizeOffset, std::size_t layoutOffset) {
        const auto far = [&](std::size_t axis) {
            // Adds the whole pixels before dividing, so that the edge equals exactly what BoxAt
            // gives for the same pixel; TakePattern compares boxes without tolerance.
            return (record.Signed(24 + axis) + record.Signed(sizeOffset + axis)) / m_pixelsPerUnit;
        };
        const std::size_t info = record.Unsigned(layoutOffset);
        const std::size_t bits = record.Unsigned(layoutOffset + 8);
        const std::size_t depth = record.Unsigned(info + 14, 2) / 8;

        Shape shape = {.kind = Kind::Bitmap};
        shape.box = {LengthAt(record, 24), LengthAt(record, 28), far(0), far(4)};
        shape.columns = record.Signed(info + 4);
        // Rows are padded to multiples of four bytes: 5 columns of 3 bytes take 16, not 15.
        const std::size_t stride = (shape.columns * depth + 3) / 4 * 4;
        // The rows are stored from the bottom up, so the last one comes first to give pixels from
        // the top left.
        for (int row = record.Signed(info + 8) - 1; row >= 0; --row) {
            for (int column = 0; column < shape.columns; ++column) {
                const std::uint32_t v =
                    record.Unsigned(bits + row * stride + column * depth, depth);
                // Swaps red and blue to match the pens and brushes: 0x00FF8000 becomes 0x000080FF.
                // Below, a four-byte pixel whose top byte is 0 counts as transparent.
                const std::uint32_t colour = (v & 0xFF) << 16 | (v & 0xFF00) | (v >> 16 & 0xFF);
                shape.pixels.push_back(depth == 4 && v >> 24 == 0 ? NoColour : colour);
            }
        }
        m_picture.shapes.push_back(std::move(shape));
    }

    void AddText(const Record& record) {
        const Record& font = Selected(Font);
        const std::size_t units = record.Unsigned(44);
        Text text = {.text = record.String(record.Unsigned(48), units),
                     .at = PointAt(record, 36),
                     .height = LengthAt(font, 12),
                     .degrees = font.Signed(20) / 10.0,
                     .bold = font.Signed(28) >= 700,
                     .italic = font.Unsigned(32, 1) != 0,
                     .opaque = m_opaque,
                     .face = font.String(40, 32)};
        // There is one advance for each UTF-16 unit, so a surrogate pair adds two.
        for (std::size_t i = 0; i < units; ++i) {
            text.width += LengthAt(record, record.Unsigned(72) + 4 * i);
        }
        m_picture.texts.push_back(std::move(text));
    }

    Picture m_picture;
    double m_pixelsPerUnit = 1.0;
    std::uint32_t m_handles = 0;
    std::map<std::uint32_t, std::pair<Tool, Record>> m_objects;
    std::map<Tool, std::uint32_t> m_selected;
    // A drawing context starts with an opaque background, so texts before the first mode record
    // count as opaque.
    bool m_opaque = true;
};

}  // namespace

std::ostream& operator<<(std::ostream& out, const Point& point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << Point{box.left, box.top} << " to " << Point{box.right, box.bottom};
}

std::vector<Shape> Picture::All(Kind kind) const {
    std::vector<Shape> found = shapes;
    std::erase_if(found, [kind](const Shape& shape) { return shape.kind != kind; });
    return found;
}

std::vector<std::string> Picture::Strings() const {
    std::vector<std::string> strings;
    strings.reserve(texts.size());
    for (const Text& text : texts) strings.push_back(text.text);
    return strings;
}

// The reference points into this picture, which must therefore outlive it.
const Text& Picture::Find(std::string_view text) const {
    for (const Text& candidate : texts) {
        if (candidate.text == text) return candidate;
    }
    throw std::runtime_error("the picture has no text \"" + std::string(text) + '"');
}

Picture Parse(std::string_view bytes) {
    return Player().Play(bytes);
}

Picture Load(std::string_view file) {
    return Parse(Read(platform::WorkFile(file)));
}

}  // namespace support::emf
