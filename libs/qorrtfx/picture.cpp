/*
 * Recognises a picture by its first bytes, takes its size from the header and writes it as an RTF
 * group. ReadPicture hands the bytes to one reader per format; each checks that the data looks
 * complete and passes the size through Sized, so a Picture from here has sides of at least 1. The
 * bytes are not copied until AppendPicture turns them into hexadecimal digits, so they must
 * outlive the Picture.
 */
#include "qorrtfx/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/numbers.h"
#include "qorrtfx/encode.h"
#include "qorrtfx/layout.h"

namespace qorrtfx {
namespace {

using namespace std::string_view_literals;

// Twips
constexpr int MinSide = 15;
constexpr int MaxHeight = 13000;  ///< leaves room on the page for a heading

/// Unsigned numbers of up to four bytes; bytes beyond the end are not there.
std::int64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    // Bytes missing at the end shorten the number: of four bytes with only 12 34 present, 0x1234
    // remains. The std::min keeps substr from throwing when the offset lies past the end.
    std::int64_t value = 0;
    for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), size)) {
        value = value << 8 | byte;
    }
    return value;
}

std::int64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::int64_t value = 0;
    // Reads byte by byte so that each keeps its place and a missing one counts as 0.
    for (std::size_t i = 0; i < size; ++i) value |= BigEndian(bytes, at + i, 1) << 8 * i;
    return value;
}

std::int64_t Signed32(std::string_view bytes, std::size_t at) {
    // The detour through 32 bits restores the sign: 4294967286 becomes -10.
    return static_cast<std::int32_t>(LittleEndian(bytes, at, 4));
}

std::optional<Picture> Sized(Picture picture, std::int64_t width, std::int64_t height) {
    constexpr std::int64_t MaxSide = 1 << 30;
    // Turns away empty and inverted sizes, which AppendPicture could not divide by, and those too
    // large for an int.
    if (std::min(width, height) < 1 || std::max(width, height) > MaxSide) return std::nullopt;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    return picture;
}

/// The header record holds the frame at offset 24 and the size of the whole at 48.
std::optional<Picture> ReadEmf(std::string_view bytes) {
    constexpr int HeaderSize = 88;
    const std::int64_t size = LittleEndian(bytes, 48, 4);
    // The size must cover the fixed header and not exceed the data, or the file is cut short.
    // Bytes behind it are not embedded.
    if (size < HeaderSize || size > std::ssize(bytes)) return std::nullopt;
    // Right minus left and bottom minus top, in 0.01 mm: a frame from 0 to 16500 is 16.5 cm wide.
    return Sized({.kind = "\\emfblip", .head = bytes.substr(0, size)},
                 Signed32(bytes, 32) - Signed32(bytes, 24),
                 Signed32(bytes, 36) - Signed32(bytes, 28));
}

std::optional<Picture> ReadPng(std::string_view bytes) {
    // The first chunk's name follows 8 bytes of signature and 4 of length. A missing end chunk
    // means truncated data.
    if (bytes.find("IHDR") != 12 || bytes.rfind("IEND") == bytes.npos) return std::nullopt;
    return Sized({.kind = "\\pngblip", .head = bytes}, BigEndian(bytes, 16, 4),
                 BigEndian(bytes, 20, 4));
}

/// Walks the segments to the start of frame, which holds the size.
std::optional<Picture> ReadJpeg(std::string_view bytes) {
    // Starts behind the two bytes of the start marker. Past the end BigEndian gives 0, which ends
    // the loop.
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
        const std::int64_t marker = BigEndian(bytes, at + 1, 1);
        // These three lie in the range of the frame markers but hold no size.
        const bool isTable = marker == 0xC4 || marker == 0xC8 || marker == 0xCC;
        if (marker >= 0xC0 && marker <= 0xCF && !isTable) {
            // Searched from the frame on, so the end of a thumbnail in an earlier segment does not
            // count.
            if (bytes.find("\xFF\xD9", at) == bytes.npos) break;  // the end of the image is missing
            // Behind the marker come two bytes of length and one of precision, then the height
            // before the width.
            return Sized({.kind = "\\jpegblip", .head = bytes}, BigEndian(bytes, at + 7, 2),
                         BigEndian(bytes, at + 5, 2));
        }
        // A repeated 0xFF is padding, passed one byte at a time. Otherwise the length counts
        // itself but not the marker: a segment at 2 with length 16 leads on to 20.
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// What the header of a bitmap says, in its old 12-byte form or in a later one.
struct BitmapHeader {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t size = 0;       ///< bytes, with colour masks and palette
    std::int64_t pixelSize = 0;  ///< bytes
};

std::optional<BitmapHeader> ReadBitmapHeader(std::string_view dib) {
    constexpr int OldSize = 12;
    constexpr int UsualSize = 40;
    constexpr int Uncompressed = 0;
    constexpr int BitFields = 3;
    const std::int64_t size = LittleEndian(dib, 0, 4);
    const bool old = size == OldSize;
    const std::int64_t width = old ? LittleEndian(dib, 4, 2) : Signed32(dib, 4);
    // A negative height means rows stored from the top down; only its amount matters here.
    const std::int64_t height = old ? LittleEndian(dib, 6, 2) : std::abs(Signed32(dib, 8));
    const std::int64_t bits = LittleEndian(dib, old ? 10 : 14, 2);
    const std::int64_t compression = old ? Uncompressed : LittleEndian(dib, 16, 4);
    // These bounds also keep the products below well within 64 bits.
    if ((!old && size < UsualSize) || bits < 1 || bits > 32 || compression > BitFields ||
        width < 1 || std::max(width, height) > 0xFFFF) {
        return std::nullopt;
    }
    std::int64_t colours = old ? 0 : LittleEndian(dib, 32, 4);
    // A count of 0 stands for the full palette, 256 colours at 8 bits.
    if (colours == 0 && bits <= 8) colours = 1 << bits;
    // Only the 40-byte header has its masks behind it; longer ones include them.
    const int masks = compression == BitFields && size == UsualSize ? 12 : 0;
    const bool runLength = compression != Uncompressed && compression != BitFields;
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4 gives
    // 16 bytes. Run-length data has no such formula, so the header's own figure is used.
    return BitmapHeader{
        width, height, size + masks + colours * (old ? 3 : 4),
        runLength ? LittleEndian(dib, 20, 4) : (width * bits + 31) / 32 * 4 * height};
}

/// RTF takes the bitmap without its file header, the pixels right behind the palette.
std::optional<Picture> ReadBmp(std::string_view bytes) {
    constexpr int FileHeaderSize = 14;
    if (bytes.size() < FileHeaderSize) return std::nullopt;
    const auto header = ReadBitmapHeader(bytes.substr(FileHeaderSize));
    const std::int64_t pixels = LittleEndian(bytes, 10, 4);
    // The pixels may not start inside the palette: with 8 bits and a 40-byte header, not before 14
    // + 40 + 1024 = 1078.
    if (!header || pixels < FileHeaderSize + header->size ||
        pixels + header->pixelSize > std::ssize(bytes)) {
        return std::nullopt;
    }
    // Whatever lies between palette and pixels is dropped by keeping the two pieces apart.
    return Sized({.kind = "\\dibitmap0",
                  .head = bytes.substr(FileHeaderSize, header->size),
                  .tail = bytes.substr(pixels)},
                 header->width, header->height);
}

}  // namespace

std::optional<Picture> ReadPicture(std::string_view bytes) {
    constexpr std::size_t EmfSignature = 40;
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return ReadPng(bytes);
    if (bytes.starts_with("\xFF\xD8")) return ReadJpeg(bytes);
    if (bytes.starts_with("BM")) return ReadBmp(bytes);
    // The "sv" keeps the zeros, at the first of which a plain literal would end.
    if (bytes.starts_with("\1\0\0\0"sv) && bytes.find(" EMF", EmfSignature) == EmfSignature) {
        return ReadEmf(bytes);
    }
    return std::nullopt;
}

void AppendPicture(std::string& rtf, const Picture& picture, Box box) {
    // A box of 0 still gives 15 twips, and one 20 cm wide is cut to the text width.
    const double width = std::clamp(Twips(box.width), MinSide, TextWidth);
    const double height = std::clamp(Twips(box.height), MinSide, MaxHeight);
    // The smaller ratio makes both sides fit, and small pictures grow as well. In a box of 10 by
    // 10 cm, 5669 twips each way, 800 by 600 pixels become 5669 by 4252.
    const double scale = std::min(width / picture.width, height / picture.height);
    const auto shown = [scale](int side) {
        // A very flat or narrow picture gives up its proportions here rather than lose a side.
        return std::max(platform::Round(side * scale), MinSide);
    };
    rtf.append("{\\pict").append(picture.kind);
    AppendWord(rtf, "picw", picture.width);
    AppendWord(rtf, "pich", picture.height);
    AppendWord(rtf, "picwgoal", shown(picture.width));
    AppendWord(rtf, "pichgoal", shown(picture.height));
    // Ends the number of the last word; without it the first hexadecimal digits would be read as
    // part of it.
    rtf += '\n';
    AppendHex(rtf, picture.head);
    AppendHex(rtf, picture.tail);
    rtf += '}';
}

}  // namespace qorrtfx
