/*
 * Records drawing calls as a list of figures and turns them into a metafile on closing.
 * Coordinates become pixels at the time of each call, and the current tools are copied into the
 * figure, so later changes of mode, pen or brush leave earlier figures alone. CreateEnhanced
 * starts a recording and CloseEnhanced ends it; drawing outside that span does nothing.
 */
#include "gdi/dc.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "gdi/metrics.h"
#include "gdi/recording.h"

using gdi::Recording;
using gdi::Round;
using Kind = gdi::Shape::Kind;

namespace {

constexpr int LastRasterOperation = 16;

/// The pixels to one unit of each mapping mode, from MM_TEXT on.
constexpr std::array<double, 6> UnitLengths = {gdi::PixelsPerUnit, 10.0, 1.0, 25.4, 2.54,
                                               2540.0 / 1440.0};

int ToPixels(const Recording& recording, double length) {
    // The index is in range because SetMapMode refuses modes outside MM_TEXT to MM_TWIPS.
    const double pixels = length * UnitLengths.at(recording.mapMode - MM_TEXT);
    // Clamping comes before rounding, so that a huge coordinate cannot overflow the integer.
    return Round(std::clamp(pixels, -gdi::PixelLimit, gdi::PixelLimit));
}

POINT ToPixels(const Recording& recording, POINT point) {
    // In the modes other than MM_TEXT y grows upward, while pixels grow downward: a y of 5 in
    // MM_LOMETRIC becomes -50.
    const int y = ToPixels(recording, point.y);
    return {ToPixels(recording, point.x), recording.mapMode == MM_TEXT ? y : -y};
}

RECT ToPixels(const Recording& recording, const RECT& box) {
    const POINT from = ToPixels(recording, POINT{box.left, box.top});
    const POINT to = ToPixels(recording, POINT{box.right, box.bottom});
    return {from.x, from.y, to.x, to.y};
}

void AddShape(Recording& recording, Kind kind, const RECT& box, std::span<const POINT> points) {
    gdi::Shape shape = {kind,
                        Normalized(ToPixels(recording, box)),
                        {points.begin(), points.end()},
                        recording.pen,
                        recording.brush,
                        recording.rasterOperation};
    for (POINT& point : shape.points) point = ToPixels(recording, point);
    // A width of 0 or 1 is stored as 0 instead of being scaled; only wider pens follow the mapping
    // mode.
    shape.pen.width = shape.pen.width > 1 ? ToPixels(recording, shape.pen.width) : 0;
    recording.figures.emplace_back(std::move(shape));
}

}  // namespace

CDC::CDC() = default;
CDC::~CDC() = default;

// Copies the tool's data into the recording, so the object need not outlive the call. Only the
// setting of the matching kind changes.
void CDC::SelectObject(const CGdiObject& object) {
    if (!IsOpen()) return;
    const CGdiObject::Tool* tool = &object.GetTool();
    if (const auto* pen = std::get_if<LOGPEN>(tool)) m_recording->pen = *pen;
    if (const auto* brush = std::get_if<LOGBRUSH>(tool)) m_recording->brush = *brush;
    if (const auto* font = std::get_if<LOGFONT>(tool)) m_recording->font = *font;
}

void CDC::SetBkMode(BackgroundMode mode) {
    if (IsOpen()) m_recording->background = mode;
}

int CDC::SetROP2(int operation) {
    // 0 reports a refusal and leaves the setting as it was; success returns the previous
    // operation, with which the caller can restore it.
    if (!IsOpen() || operation < 1 || operation > LastRasterOperation) return 0;
    return std::exchange(m_recording->rasterOperation, operation);
}

int CDC::SetMapMode(int mode) {
    if (!IsOpen() || mode < MM_TEXT || mode > MM_TWIPS) return 0;
    return std::exchange(m_recording->mapMode, mode);
}

void CDC::MoveTo(POINT to) {
    if (IsOpen()) m_recording->position = to;
}

void CDC::LineTo(POINT to) {
    if (!IsOpen()) return;
    // The exchange yields the old position as the start and stores the new one for the next
    // LineTo. The position stays in logical units, so it is converted under the mode in force when
    // the line is drawn.
    const std::array ends = {std::exchange(m_recording->position, to), to};
    AddShape(*m_recording, Kind::Line, BoundsOf(ends), ends);
}

void CDC::Polygon(std::span<const POINT> corners) {
    if (!IsOpen() || corners.size() < 2) return;
    AddShape(*m_recording, Kind::Polygon, BoundsOf(corners), corners);
}

void CDC::Rectangle(const RECT& box) {
    if (IsOpen()) AddShape(*m_recording, Kind::Rectangle, box, CornersOf(box));
}

void CDC::Ellipse(const RECT& box) {
    if (IsOpen()) AddShape(*m_recording, Kind::Ellipse, box, {});
}

void CDC::Arc(const RECT& box, POINT from, POINT to) {
    if (IsOpen()) AddShape(*m_recording, Kind::Arc, box, std::array{from, to});
}

void CDC::Pie(const RECT& box, POINT from, POINT to) {
    if (IsOpen()) AddShape(*m_recording, Kind::Pie, box, std::array{from, to});
}

void CDC::TextOut(POINT corner, std::string_view text) {
    if (!IsOpen() || text.empty()) return;
    LOGFONT font = m_recording->font;
    // Only the copy gets its height in pixels. The recording's font keeps logical units, which
    // DrawText needs for measuring.
    font.height = ToPixels(*m_recording, gdi::CellHeight(font));
    m_recording->figures.emplace_back(gdi::Text{ToPixels(*m_recording, corner), std::string(text),
                                                std::move(font), m_recording->background});
}

void CDC::DrawText(std::string_view text, RECT& box, int format) {
    if (!IsOpen()) return;
    const double height = gdi::CellHeight(m_recording->font);
    const double width = std::round(height * gdi::Advance(text, m_recording->font));
    // Only measures: the box is resized from its left and top, and nothing is recorded.
    if ((format & DT_CALCRECT) != 0) {
        box.right = Round(box.left + width);
        box.bottom = Round(box.top + height);
        return;
    }
    // Negative when the text is wider than the box; centred text then sticks out on both sides. In
    // a box from 0 to 100, a text 40 wide starts at 30 when centred and at 60 when set right.
    const double spare = box.right - width - box.left;
    const double share = (format & DT_CENTER) != 0 ? 0.5 : (format & DT_RIGHT) != 0 ? 1.0 : 0.0;
    // The corner stays in logical units, since TextOut does the conversion.
    TextOut({Round(box.left + share * spare), box.top}, text);
}

void CDC::StretchBlt(const RECT& box, const CBitmap& bitmap) {
    if (!IsOpen() || IsRectEmpty(Normalized(box))) return;
    // The box is normalised only for the test above. Here it keeps its orientation.
    m_recording->figures.emplace_back(gdi::Image{ToPixels(*m_recording, box), bitmap});
}

bool CMetaFileDC::CreateEnhanced(const std::string& path) {
    // Ends a recording still in progress and drops its handle, which no caller would receive. A
    // file belonging to it is written all the same.
    DeleteEnhMetaFile(CloseEnhanced());
    // Built apart from m_recording, so that a file that can't be created leaves the context
    // closed. With an empty path the picture exists only in memory.
    auto recording = std::make_unique<Recording>();
    if (!path.empty()) {
        recording->path = path;
        recording->file = platform::CreateFile(path);
        if (!recording->file) return false;
    }
    m_recording = std::move(recording);
    return true;
}

HENHMETAFILE CMetaFileDC::CloseEnhanced() {
    if (!IsOpen()) return 0;
    // Taking the recording out closes the context at once, and its file is released on return.
    const std::unique_ptr<Recording> recording = std::move(m_recording);
    std::string bytes = gdi::WriteMetafile(recording->figures);
    if (std::FILE* file = recording->file.get()) {
        // Without a buffer, a full disk shows in the count from fwrite and not only when the file
        // is closed.
        std::setvbuf(file, nullptr, _IONBF, 0);
        // Half a file is worse than none, and the handle still has the whole picture.
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        if (!written) platform::DeleteFile(recording->path);
    }
    // Moves the bytes away, so it has to follow the writing of the file.
    return gdi::KeepMetafile(std::move(bytes));
}
