#pragma once

#include <cstdint>

#include "gdi/metafile_handle.h"

class CBitmap;

/// The flat interface that sketches are drawn through: one MORLIX_Init, any number of drawing
/// calls, one MORLIX_Exit. Floats are drawing units with y downward; a size is a multiple of the
/// default text height; a null text is empty. The result is 1 unless a call says otherwise, and
/// always 0, with nothing drawn, while no sketch is open.
namespace tolmar {

/// Opens a sketch with the systems 0 to n, in place of the one before. The world size is in drawing
/// units; the picture size, in mm, is also the unit of the default text height and line width.
/// The metafile is `name`.emf in the temporary directory; without `makeMetafile` only the extent
/// is kept. Returns 1 even when no sketch could be opened.
int MORLIX_Init(int n, float fontFactor, float penFactor, const char* unused, float worldWidth,
                float worldHeight, float pictureWidth, float pictureHeight, bool insertByName,
                bool makeMetafile, bool cad, const char* name);

/// Ends the sketch and, if asked, inserts it into the report. The file stays. Returns the handle
/// that the metafile had, 0 when there was none.
HENHMETAFILE MORLIX_Exit(bool insert);

/// Deletes the systems and their state lines, which otherwise live until the next set-up.
int MORLIX_FreeSystems();

int MORLIX_MoveTo(float x, float y);
int MORLIX_LineTo(float x, float y);
int MORLIX_Polygon(const float* x, const float* y, int n);
int MORLIX_Ellipse(float left, float top, float right, float bottom, bool cadFilled);

/// Counterclockwise between the rays through two points; all round when they are the same.
int MORLIX_Arc(float left, float top, float right, float bottom, float startX, float startY,
               float endX, float endY);

// Selections stay until they are popped. A code from 0 to 15 is a colour of the palette; any other
// takes red, green and blue.

/// Fill 1 is light grey, any other nearly white.
int MORLIX_SelectBrush(int fill);
int MORLIX_SelectBrushRGB(int code, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                          const CBitmap* pattern);
int MORLIX_SelectFont(float size, float degrees, bool bold, bool italic);

/// The height is in logical units, 10000 to the drawing unit.
int MORLIX_SelectFontHeight(int height, float degrees, bool bold, bool italic);

/// A pen of the default width, or a hairline; dashed unless solid.
int MORLIX_SelectPen(bool thick, int code, bool solid);

/// The width is in logical units.
int MORLIX_SelectPenRGB(int width, int code, std::uint8_t red, std::uint8_t green,
                        std::uint8_t blue, bool solid);

/// 1 hollow, 2 white, 3 black, 4 dark grey, 5 light grey, 6 grey; any other is a stock index.
int MORLIX_SelectStockBrush(int code);

/// 1 and 2 white, 3 black; any other is a stock index.
int MORLIX_SelectStockPen(int code);

int MORLIX_PopPen();
int MORLIX_PopBrush();
int MORLIX_PopFont();

/// Writes in the current font from the top left corner. Returns 0 for an empty text.
int MORLIX_TextOut(float x, float y, const char* text);

/// Writes a text that stands on the line or, with `hang`, hangs below it; `across` lifts it.
/// Where another text is in the way, placement 0 writes over it, 1 moves on and 2 gives up.
/// Align 0 centres, 1 starts at the first point, 2 ends at the second. Size 0 is a small default.
/// Returns 0 when nothing was written.
int MORLIX_TextAlong(float x1, float y1, float x2, float y2, const char* text, float size,
                     int placement, int align, bool bold, float along, float across, bool hang);

/// The same on a line through the point, at an angle in radians.
int MORLIX_TextAngle(float x, float y, float angle, const char* text, float size, int placement,
                     int align, bool bold, float along, float across, bool hang);

/// The size of the text in the current font.
int MORLIX_GetTextExtent(const char* text, float& width, float& height);

/// The bounding box of what has been drawn.
int MORLIX_GetExtent(float& minX, float& maxX, float& maxY, float& minY);

/// A black frame, `factor` times the size of what has been drawn.
int MORLIX_Frame(float factor);

/// A white frame that makes room: a factor of 1.1 adds a tenth of the page on that side.
int MORLIX_FrameMargins(float left, float bottom, float right, float top);

/// A support symbol; 0 unless the number is positive.
int MORLIX_Support(int number, float left, float top, float right, float bottom);

/// A picture of the bitmap library; 0 when there is none of that name.
int MORLIX_Bitmap(const char* name, float left, float top, float right, float bottom);

/// A dimension line `offset` to the right of the two points, showing the text or else the value.
int MORLIX_Dimension(float x1, float y1, float x2, float y2, float value, float size, float offset,
                     const char* text);

/// A horizontal dimension line at y = yh, and a vertical one at x = xv.
int MORLIX_DimensionH(float x1, float y1, float x2, float y2, float value, float size, float xv,
                      float yh, const char* text);
int MORLIX_DimensionV(float x1, float y1, float x2, float y2, float value, float size, float xv,
                      float yh, const char* text);

/// A text in a white box or circle, turned by an angle in radians, with ticks on the sides named.
int MORLIX_Marker(float x, float y, const char* text, float size, float angle, bool left,
                  bool bottom, bool right, bool top, bool box);

/// These two need no open sketch.
int MORLIX_SaveCad(int unused1, int unused2, bool save);
int MORLIX_Stub(int unused);

}  // namespace tolmar
