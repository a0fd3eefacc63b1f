#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "gdi/objects.h"
#include "gdi/types.h"

/// The byte level of the enhanced metafile format.
namespace gdi {

enum class Record : std::uint32_t {
    Header = 1,
    Polygon = 3,
    Polyline = 4,
    PolyPolyline = 7,
    End = 14,
    SetBkMode = 18,
    SetRop2 = 20,
    SetStretchBltMode = 21,
    SetTextAlign = 22,
    SetTextColour = 24,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrush = 39,
    DeleteObject = 40,
    Ellipse = 42,
    Rectangle = 43,
    Arc = 45,
    Pie = 47,
    StretchDiBits = 81,
    CreateFont = 82,
    TextOut = 84,
    AlphaBlend = 114,
};

/// Little-endian 32-bit words, grouped into records that know their size.
class RecordStream {
public:
    RecordStream();

    /// Starts a record and thereby ends the one before.
    template <class... Values>
    void Begin(Record type, const Values&... values) {
        EndRecord();
        ++m_count;
        Put(type, 0, values...);
    }

    /// Appends numbers, points, rectangles and runs of points to the record.
    template <class... Values>
    void Put(const Values&... values) {
        (Append(values), ...);
    }

    /// Appends the bytes, and zeros up to the next word.
    void PutPadded(std::string_view bytes);

    /// Overwrites a word that was put earlier.
    void Patch(std::size_t offset, std::size_t value);

    std::size_t Size() const { return m_bytes.size(); }
    std::size_t Count() const { return m_count; }

    /// Ends the last record and hands over everything.
    std::string Take();

private:
    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number>
    void Append(Number value) { AppendWord(static_cast<std::uint32_t>(value)); }
    void Append(POINT point) { Put(point.x, point.y); }
    void Append(const RECT& box) { Put(box.left, box.top, box.right, box.bottom); }
    void Append(std::span<const POINT> points);
    void AppendWord(std::uint32_t word);
    void EndRecord();

    std::string m_bytes;
    std::size_t m_start = 0;  ///< of the open record
    std::size_t m_count = 0;
};

/// A bitmap as the format stores it: an info header, then the rows from the bottom up.
struct Dib {
    static constexpr std::size_t HeaderSize = 40;

    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;  ///< 32 with an alpha channel
    std::string rows;

    /// Transparent pixels need the alpha channel.
    Dib(const CBitmap& bitmap, bool alpha, bool mirrorX, bool mirrorY);

    /// The offsets and sizes of header and rows, when these start at that offset of their record.
    void PutLayout(RecordStream& out, std::size_t offset) const;
    void PutData(RecordStream& out) const;
};

/// The UTF-16 code units of a character, low byte first.
void AppendUtf16(std::string& bytes, char32_t character);

}  // namespace gdi
