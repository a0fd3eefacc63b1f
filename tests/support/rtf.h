#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads a report back without a word processor. Shares no code with the report library.
namespace support {

/// What keeps the text from being one sound RTF document; empty when nothing does. It must be
/// 7-bit, one balanced group, and have as many cells in each row as the row defines.
std::string RtfFault(std::string_view rtf);

/// The body as UTF-8, one entry for each paragraph or row; blank ones are left out. Cells are
/// trimmed and joined by "|", a picture reads "[picture]", and a footnote stands in "[^...]":
///
///     "Systemwerte", "[picture]", "Lichte Weite|lcl|=|1.510||m", "Wichte|γM|=|18.00||kN/m³"
std::vector<std::string> RtfLines(std::string_view rtf);

/// The same lines, each followed by a line feed.
std::string RtfText(std::string_view rtf);

struct RtfPicture {
    std::string kind;     ///< "emfblip", "dibitmap", "pngblip" or "jpegblip"
    double width = 0.0;   ///< as shown, cm
    double height = 0.0;  ///< as shown, cm
    std::string bytes;
};

std::vector<RtfPicture> RtfPictures(std::string_view rtf);

}  // namespace support
