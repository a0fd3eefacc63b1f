#pragma once

#include <string>
#include <variant>
#include <vector>

#include "gdi/dc.h"
#include "platform/files.h"
#include "platform/numbers.h"

/// What a device context remembers until it is closed. Lengths are pixels of the metafile's
/// reference device, 1/100 mm each.
namespace gdi {

/// The pixels are finer than the device units so that lines can be thinner than one of those.
inline constexpr int PixelsPerUnit = 20;

/// Well inside the 27 bits that readers take.
inline constexpr double PixelLimit = 2e7;

using platform::Round;

struct Shape {
    enum class Kind { Line, Polygon, Rectangle, Ellipse, Arc, Pie };

    Kind kind = Kind::Line;
    RECT box;                   ///< round the points of a line or polygon, else the figure's own
    std::vector<POINT> points;  ///< ends, corners, or the two rays of an arc or pie
    LOGPEN pen;                 ///< width 0 is a hairline
    LOGBRUSH brush;
    int rasterOperation = R2_COPYPEN;
};

struct Text {
    POINT corner;  ///< top left
    std::string text;
    LOGFONT font;  ///< the height is that of the cell
    BackgroundMode background = OPAQUE;
};

struct Image {
    RECT box;  ///< inside out when mirrored
    CBitmap bitmap;
};

using Figure = std::variant<Shape, Text, Image>;

struct Recording {
    std::vector<Figure> figures;

    LOGPEN pen;  ///< the tools and the position are in the caller's units
    LOGBRUSH brush;
    LOGFONT font;
    POINT position;
    BackgroundMode background = OPAQUE;
    int rasterOperation = R2_COPYPEN;
    int mapMode = MM_TEXT;

    std::string path;
    platform::Stream file;  ///< null for a metafile in memory
};

/// The bytes of the enhanced metafile that shows the figures.
std::string WriteMetafile(const std::vector<Figure>& figures);

/// Keeps the bytes under a new handle.
HENHMETAFILE KeepMetafile(std::string bytes);

}  // namespace gdi
