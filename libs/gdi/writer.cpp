#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <vector>

#include "gdi/metrics.h"
#include "gdi/outline.h"
#include "gdi/recording.h"
#include "gdi/records.h"
#include "platform/text.h"

namespace gdi {
namespace {

using Kind = Shape::Kind;

// A picture is scaled to about this size in the report, however large it was drawn. Hairlines,
// dashes and patterns are sized for that. The three lengths are in mm.
constexpr double ShownWidth = 110.0;
constexpr double ShownHeight = 60.0;
constexpr double ShownHairline = 0.18;
constexpr double DashPeriodInHairlines = 11.0;
constexpr int DashPeriodInWidths = 5;
constexpr double PatternGrainInHairlines = 1.4;

/// A white line rubs out a black one. Were it no wider, smoothing would leave a grey trace.
constexpr int EraserInHairlines = 2;

/// The reference device is an A4 sheet with pixels of 1/100 mm. That is also the unit of the frame,
/// so frame and bounds are the same numbers and cannot disagree.
constexpr POINT ReferenceMillimetres = {210, 297};
constexpr int PixelsPerMillimetre = 100;

constexpr COLORREF White = RGB(255, 255, 255);
constexpr std::uint32_t StockFlag = 0x80000000;
constexpr std::uint32_t SystemFont = 13;
constexpr std::uint32_t One = std::bit_cast<std::uint32_t>(1.0F);

RECT Union(const RECT& a, const RECT& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

RECT Inflated(const RECT& box, int by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

/// The bounds of each figure. They are asked for three times, and a figure's outline is not cheap.
std::vector<RECT> BoundsOfAll(const std::vector<Figure>& figures) {
    std::vector<RECT> bounds;
    bounds.reserve(figures.size());
    for (const Figure& figure : figures) bounds.push_back(BoundsOf(figure));
    return bounds;
}

/// The box round all figures, each with a margin of its own.
template <class Margin>
RECT ExtentOf(const std::vector<Figure>& figures, const std::vector<RECT>& bounds, Margin margin) {
    if (figures.empty()) return {0, 0, PixelsPerUnit, PixelsPerUnit};
    RECT extent = bounds.front();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        extent = Union(extent, Inflated(bounds[i], margin(figures[i])));
    }
    return extent;
}

int HairlineFor(const std::vector<Figure>& figures, const std::vector<RECT>& bounds) {
    const RECT extent = ExtentOf(figures, bounds, [](const Figure&) { return 0; });
    const double pixelsPerShownMillimetre = std::max((extent.right - extent.left) / ShownWidth,
                                                     (extent.bottom - extent.top) / ShownHeight);
    return std::max(2, Round(ShownHairline * pixelsPerShownMillimetre));
}

/// The pen, brush or font that is selected in the file. Each kind takes turns between two entries
/// of the object table, because the old object can only go once the new one is selected.
template <class Tool>
struct Selection {
    int firstEntry = 0;
    int entry = 0;  ///< 0 before the first object
    std::optional<Tool> tool;
};

class Writer {
public:
    explicit Writer(const std::vector<Figure>& figures) {
        const std::vector<RECT> bounds = BoundsOfAll(figures);
        m_hairline = HairlineFor(figures, bounds);
        BeginFile(
            ExtentOf(figures, bounds, [this](const Figure& figure) { return Margin(figure); }));
        for (std::size_t i = 0; i < figures.size(); ++i) {
            std::visit([&](const auto& which) { Draw(which, bounds[i]); }, figures[i]);
        }
        EndFile();
    }

    std::string Take() { return m_out.Take(); }

private:
    int WidthOf(const LOGPEN& pen) const {
        const bool erases = (pen.colour & ColourBits) == White;
        return std::max(pen.width, erases ? EraserInHairlines * m_hairline : m_hairline);
    }

    /// Half the pen, and a hairline to spare for readers that round the frame.
    int Margin(const Figure& figure) const {
        const auto* shape = std::get_if<Shape>(&figure);
        return m_hairline + (shape ? WidthOf(shape->pen) / 2 : 0);
    }

    void BeginFile(const RECT& extent) {
        constexpr std::uint32_t Signature = 0x464D4520;
        constexpr std::uint32_t Version = 0x10000;
        constexpr int AlignTopLeft = 0;
        constexpr int Halftone = 4;
        const auto reference = [](int factor) {
            return POINT{ReferenceMillimetres.x * factor, ReferenceMillimetres.y * factor};
        };
        m_out.Begin(Record::Header, extent, extent, Signature, Version);
        m_totals = m_out.Size();
        m_out.Put(0, 0, 0);
        m_out.Put(0, 0, 0);  // no description and no palette
        m_out.Put(reference(PixelsPerMillimetre), reference(1));
        m_out.Put(0, 0, 0, reference(1000));  // no pixel format; the size again in µm

        m_out.Begin(Record::SetTextAlign, AlignTopLeft);
        m_out.Begin(Record::SetTextColour, RGB(0, 0, 0));
        m_out.Begin(Record::SetStretchBltMode, Halftone);
    }

    void EndFile() {
        constexpr int EndSize = 20;
        Release(m_pen, BLACK_PEN);
        Release(m_brush, WHITE_BRUSH);
        Release(m_font, SystemFont);
        m_out.Begin(Record::End, 0, EndSize - 4, EndSize);
        m_out.Patch(m_totals, m_out.Size());
        m_out.Patch(m_totals + 4, m_out.Count());
        m_out.Patch(m_totals + 8, m_lastEntry + 1);
    }

    template <class Tool>
    void Select(Selection<Tool>& selection, const Tool& tool) {
        if (selection.tool == tool) return;
        const int entry = selection.firstEntry + (selection.entry == selection.firstEntry ? 1 : 0);
        Create(entry, tool);
        m_out.Begin(Record::SelectObject, entry);
        if (selection.tool) m_out.Begin(Record::DeleteObject, selection.entry);
        selection.entry = entry;
        selection.tool = tool;
        m_lastEntry = std::max(m_lastEntry, entry);
    }

    template <class Tool>
    void Release(const Selection<Tool>& selection, std::uint32_t stockObject) {
        if (!selection.tool) return;
        m_out.Begin(Record::SelectObject, StockFlag | stockObject);
        m_out.Begin(Record::DeleteObject, selection.entry);
    }

    void SetMode(Record record, int& current, int wanted) {
        if (current != wanted) m_out.Begin(record, wanted);
        current = wanted;
    }

    void Create(int entry, const LOGPEN& pen) {
        m_out.Begin(Record::CreatePen, entry, pen.style, pen.width, 0, pen.colour & ColourBits);
    }

    void Create(int entry, const LOGBRUSH& brush) {
        m_out.Begin(Record::CreateBrush, entry, brush.hollow, brush.colour & ColourBits, 0);
    }

    void Create(int entry, const LOGFONT& font) {
        constexpr std::size_t LongestFace = 31;
        constexpr std::size_t NamesSize = 292;  // the face, and fuller names that stay empty
        std::string names;
        for (std::string_view face = platform::Left(font.faceName, LongestFace); !face.empty();) {
            AppendUtf16(names, platform::TakeCharacter(face));
        }
        names.resize(NamesSize);
        m_out.Begin(Record::CreateFont, entry, font.height, 0, font.escapement, font.escapement,
                    font.weight, font.italic, 0);
        m_out.PutPadded(names);
    }

    /// Readers disagree on dashed pens, and some draw wide ones solid; so the dashes are lines.
    void Draw(const Shape& shape, const RECT& bounds) {
        SetMode(Record::SetRop2, m_rasterOperation, shape.rasterOperation);
        const LOGPEN solid = {PS_SOLID, WidthOf(shape.pen), shape.pen.colour};
        const bool filled = shape.kind != Kind::Line && shape.kind != Kind::Arc;
        if (filled) PrepareFill(shape, bounds);
        if (filled || shape.pen.style == PS_SOLID) {
            Select(m_pen, shape.pen.style == PS_SOLID ? solid : LOGPEN{.style = PS_NULL});
            PutShape(shape);
        }
        if (shape.pen.style != PS_DASH) return;

        Select(m_pen, solid);
        const double period =
            std::max<double>(DashPeriodInHairlines * m_hairline, DashPeriodInWidths * solid.width);
        for (const std::vector<Dash>& side : DashedSides(shape, period)) {
            const std::size_t points = side.size() * side.front().size();
            m_out.Begin(Record::PolyPolyline, bounds, side.size(), points);
            for (const Dash& dash : side) m_out.Put(dash.size());
            for (const Dash& dash : side) m_out.Put(dash);
        }
    }

    /// Readers ignore a pattern brush or tile it in their own pixels; so a pattern is a bitmap.
    void PrepareFill(const Shape& shape, const RECT& bounds) {
        if (!shape.brush.pattern) return Select(m_brush, shape.brush);
        Draw(Image{bounds, PatternFill(shape, PatternGrainInHairlines * m_hairline)}, bounds);
        Select(m_brush, LOGBRUSH{.hollow = true});
    }

    void PutShape(const Shape& shape) {
        const std::vector<POINT>& points = shape.points;
        switch (shape.kind) {
            case Kind::Line: return m_out.Begin(Record::Polyline, shape.box, points.size(), points);
            case Kind::Polygon:
                return m_out.Begin(Record::Polygon, shape.box, points.size(), points);
            case Kind::Rectangle: return m_out.Begin(Record::Rectangle, shape.box);
            case Kind::Ellipse: return m_out.Begin(Record::Ellipse, shape.box);
            case Kind::Arc: return m_out.Begin(Record::Arc, shape.box, Rays(shape));
            case Kind::Pie: return m_out.Begin(Record::Pie, shape.box, Rays(shape));
        }
    }

    /// Every character has its advance, so the text is as long in any font that stands in.
    void Draw(const Text& text, const RECT& bounds) {
        std::string units;
        std::vector<int> advances;
        double position = 0.0;
        for (std::string_view rest = text.text; !rest.empty();) {
            const char32_t character = platform::TakeCharacter(rest);
            const int start = Round(position);
            position += text.font.height * Advance(character, text.font);
            AppendUtf16(units, character);
            advances.push_back(Round(position) - start);
            advances.resize(units.size() / 2);
        }

        constexpr int CompatibleMode = 1;
        constexpr std::size_t FixedSize = 76;
        constexpr RECT NoClipping = {0, 0, -1, -1};
        SetMode(Record::SetBkMode, m_background, text.background);
        Select(m_font, text.font);
        m_out.Begin(Record::TextOut, bounds, CompatibleMode, One, One, text.corner, advances.size(),
                    FixedSize, 0, NoClipping, FixedSize + (units.size() + 3) / 4 * 4);
        m_out.PutPadded(units);
        for (const int advance : advances) m_out.Put(advance);
    }

    /// Mirroring is done to the pixels, since not every reader takes a negative size.
    void Draw(const Image& image, const RECT& bounds) {
        const std::vector<COLORREF>& pixels = image.bitmap.Pixels();
        const std::size_t clear = std::count(pixels.begin(), pixels.end(), CBitmap::Transparent);
        if (clear == pixels.size()) return;

        const Dib dib(image.bitmap, clear > 0, image.box.left > image.box.right,
                      image.box.top > image.box.bottom);
        const POINT corner = {bounds.left, bounds.top};
        const POINT size = {bounds.right - bounds.left, bounds.bottom - bounds.top};
        if (clear > 0) {
            constexpr std::uint32_t BlendByPixel = 0x01FF0000;
            constexpr std::size_t FixedSize = 108;
            m_out.Begin(Record::AlphaBlend, bounds, corner, size, BlendByPixel, POINT{});
            m_out.Put(One, 0, 0, One, 0, 0, White, 0);  // the source is not transformed
            dib.PutLayout(m_out, FixedSize);
            m_out.Put(dib.width, dib.height);
        } else {
            constexpr std::uint32_t SourceCopy = 0x00CC0020;
            constexpr std::size_t FixedSize = 80;
            m_out.Begin(Record::StretchDiBits, bounds, corner, POINT{}, dib.width, dib.height);
            dib.PutLayout(m_out, FixedSize);
            m_out.Put(0, SourceCopy, size);
        }
        dib.PutData(m_out);
    }

    RecordStream m_out;
    int m_hairline = 0;
    std::size_t m_totals = 0;  ///< where the header counts bytes, records and table entries
    int m_lastEntry = 0;
    Selection<LOGPEN> m_pen = {.firstEntry = 1};
    Selection<LOGBRUSH> m_brush = {.firstEntry = 3};
    Selection<LOGFONT> m_font = {.firstEntry = 5};
    int m_background = 0;  ///< none yet
    int m_rasterOperation = R2_COPYPEN;
};

}  // namespace

std::string WriteMetafile(const std::vector<Figure>& figures) {
    return Writer(figures).Take();
}

}  // namespace gdi
