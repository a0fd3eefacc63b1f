#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "gdi/metafile_handle.h"
#include "gdi/objects.h"
#include "gdi/types.h"

namespace gdi {
struct Recording;
}

enum BackgroundMode { TRANSPARENT = 1, OPAQUE = 2 };

/// The usual one of the raster operations 1 to 16: the pen's colour replaces what was there.
inline constexpr int R2_COPYPEN = 13;

/// MM_TEXT counts device units with y downward; the others count real lengths with y upward.
enum MapMode { MM_TEXT = 1, MM_LOMETRIC, MM_HIMETRIC, MM_LOENGLISH, MM_HIENGLISH, MM_TWIPS };

/// Formats of DrawText. The alignments do not change the size of a text.
enum TextFormat { DT_LEFT = 0, DT_CENTER = 1, DT_RIGHT = 2, DT_CALCRECT = 1024 };

/// A device context: something to draw on, with the tools selected into it. It starts with a black
/// hairline, a white brush and the default font. While it is not open, every call does nothing.
class CDC {
public:
    CDC();
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    bool IsOpen() const { return m_recording != nullptr; }

    /// Replaces the pen, the brush or the font, according to what the object holds.
    void SelectObject(const CGdiObject& object);

    /// Whether the cell behind a text is painted white.
    void SetBkMode(BackgroundMode mode);

    /// Both return the setting before, or 0 when they refuse the new one.
    int SetROP2(int operation);
    int SetMapMode(int mode);

    void MoveTo(POINT to);
    void LineTo(POINT to);

    /// Closed figures are filled with the brush and outlined with the pen.
    void Polygon(std::span<const POINT> corners);
    void Rectangle(const RECT& box);
    void Ellipse(const RECT& box);

    /// Counterclockwise on the ellipse in the box, from the ray through `from` to the ray through
    /// `to`; all the way round when the rays are the same.
    void Arc(const RECT& box, POINT from, POINT to);
    void Pie(const RECT& box, POINT from, POINT to);

    /// Writes one line of UTF-8 in black. The font turns it about its top left corner.
    void TextOut(POINT corner, std::string_view text);

    /// With DT_CALCRECT moves the right and bottom of the box to the size of the unturned text;
    /// otherwise writes the text at the top of the box.
    void DrawText(std::string_view text, RECT& box, int format);

    /// Copies the whole bitmap into the box; a box turned inside out mirrors it.
    void StretchBlt(const RECT& box, const CBitmap& bitmap);

protected:
    std::unique_ptr<gdi::Recording> m_recording;
};

/// A device context that records into an enhanced metafile, whose frame is the extent of all that
/// was drawn.
class CMetaFileDC : public CDC {
public:
    /// Opens the context, after closing what was open. An empty path keeps the metafile in memory
    /// only. False when the file cannot be created.
    bool CreateEnhanced(const std::string& path = {});

    /// Finishes the metafile and writes its file. The caller deletes the handle; it is 0 when the
    /// context was not open.
    HENHMETAFILE CloseEnhanced();
};
