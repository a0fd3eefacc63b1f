#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qorrtfx {

/// The room for a picture, cm.
struct Box {
    double width = 0.0;
    double height = 0.0;
};

/// A picture as RTF embeds it. Its parts point into the bytes of the file.
struct Picture {
    std::string_view kind;  ///< the control word of its format
    int width = 0;          ///< pixels; for a metafile 0.01 mm
    int height = 0;
    std::string_view head;  ///< the data, in two pieces because a bitmap file may have a gap
    std::string_view tail;
};

/// Recognises EMF, BMP, PNG and JPEG by their content; nothing for other or truncated data.
std::optional<Picture> ReadPicture(std::string_view bytes);

/// Appends the picture's group, as large as fits into the box and the page in true proportions.
void AppendPicture(std::string& rtf, const Picture& picture, Box box);

}  // namespace qorrtfx
