/*
 * Builds the bytes of metafile records and of the bitmaps inside them. A record's size is unknown
 * when it begins, so RecordStream puts a zero there and fills it in when the next record begins or
 * Take ends the last. Dib converts its pixels once, on construction, and then writes offsets and
 * data separately.
 */
#include "gdi/records.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/text.h"

namespace gdi {
namespace {

/// Enough for the usual sketch.
constexpr std::size_t ExpectedSize = 4096;

// Shifting gives the low byte first whatever the byte order of the machine.
std::array<char, 4> BytesOf(std::uint32_t word) {
    return {static_cast<char>(word), static_cast<char>(word >> 8), static_cast<char>(word >> 16),
            static_cast<char>(word >> 24)};
}

void PadToWord(std::string& bytes) {
    // Rounds up to a multiple of four with zeros: 5 bytes become 8, while 8 stay 8.
    bytes.resize((bytes.size() + 3) / 4 * 4);
}

/// The bytes blue, green, red, alpha; the colours are multiplied by the alpha.
std::uint32_t StoredPixel(COLORREF pixel) {
    if (pixel == CBitmap::Transparent) return 0;
    // COLORREF has red in its low byte, so red and blue change places.
    return RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel)) | 0xFF000000;
}

}  // namespace

RecordStream::RecordStream() {
    m_bytes.reserve(ExpectedSize);
}

void RecordStream::PutPadded(std::string_view bytes) {
    m_bytes += bytes;
    PadToWord(m_bytes);
}

void RecordStream::Patch(std::size_t offset, std::size_t value) {
    const std::array<char, 4> bytes = BytesOf(static_cast<std::uint32_t>(value));
    std::copy(bytes.begin(), bytes.end(), &m_bytes.at(offset));
}

std::string RecordStream::Take() {
    EndRecord();
    return std::move(m_bytes);
}

void RecordStream::Append(std::span<const POINT> points) {
    for (const POINT point : points) Append(point);
}

void RecordStream::AppendWord(std::uint32_t word) {
    m_bytes.append(BytesOf(word).data(), 4);
}

void RecordStream::EndRecord() {
    // The size is the second word and counts the whole record, type and size included. Before the
    // first record there is nothing to patch.
    if (m_count > 0) Patch(m_start + 4, m_bytes.size() - m_start);
    m_start = m_bytes.size();
}

Dib::Dib(const CBitmap& bitmap, bool alpha, bool mirrorX, bool mirrorY)
    : width(bitmap.Width()), height(bitmap.Height()), bitsPerPixel(alpha ? 32 : 24) {
    for (int row = 0; row < height; ++row) {
        const std::size_t y = mirrorY ? row : height - 1 - row;
        for (int column = 0; column < width; ++column) {
            const std::size_t x = mirrorX ? width - 1 - column : column;
            const std::uint32_t pixel = StoredPixel(bitmap.Pixels()[y * width + x]);
            // With 24 bits the alpha byte is dropped. Three such pixels take 9 bytes, padded to
            // 12.
            rows.append(BytesOf(pixel).data(), bitsPerPixel / 8);
        }
        PadToWord(rows);
    }
}

void Dib::PutLayout(RecordStream& out, std::size_t offset) const {
    // For offset 80 this puts 80, 40, 120 and the size of the rows; PutData must then write at 80.
    out.Put(offset, HeaderSize, offset + HeaderSize, rows.size());
}

void Dib::PutData(RecordStream& out) const {
    constexpr int Planes = 1;
    constexpr int Uncompressed = 0;
    // Planes and bit count are 16-bit fields sharing one word.
    out.Put(HeaderSize, width, height, Planes | bitsPerPixel << 16, Uncompressed, rows.size());
    out.Put(0, 0, 0, 0);  // no resolution and no palette
    out.PutPadded(rows);
}

void AppendUtf16(std::string& bytes, char32_t character) {
    for (const char16_t unit : platform::ToUtf16(character)) bytes.append(BytesOf(unit).data(), 2);
}

}  // namespace gdi
