/*
 * Repeats the plot's drawing operations on the CAD channel. Each operation looks up the record on
 * top of the pen, brush or font stack, so the selection must be made before the call. GetCadColor
 * turns a record into a colour number, and NoColour suppresses the figure. Coordinates pass
 * through CadX and CadY, which scale them and turn y upward.
 */
#include <cmath>
#include <cstddef>
#include <optional>

#include "host/util/numeric.h"
#include "plot/plot/cad_out.h"
#include "plot/plot/plot.h"
#include "plot/plot/units.h"

namespace tolmar {
namespace {

// Colour numbers of the CAD channel.
constexpr int NoColour = 0;
constexpr int Red = 1;
constexpr int Green = 3;
constexpr int Blue = 5;
constexpr int Ink = 7;  ///< outlines, solid fills and texts
constexpr int DarkGrey = 8;
constexpr int StandardFill = 253;
constexpr int LightGrey = 254;
constexpr int White = 255;

constexpr std::array<int, PaletteSize> PaletteNumbers = {7,   18, 97, 45, 164, 215, 125, 8,
                                                         253, 7,  3,  2,  5,   1,   254, 255};
// Indexed by the Windows stock brush number. The last entry, for the hollow brush, equals
// NoColour, so such a figure gets neither fill nor outline.
constexpr std::array<int, HOLLOW_BRUSH + 1> StockBrushNumbers = {255, 9, 8, 8, 7, 0};

constexpr int SolidLine = 1;

/// The number of a colour that is pure, or light or dark throughout.
std::optional<int> NumberByShade(COLORREF colour) {
    if (colour == RGB(255, 0, 0)) return Red;
    if (colour == RGB(0, 255, 0)) return Green;
    if (colour == RGB(0, 0, 255)) return Blue;

    const auto allBelow = [colour](int limit) {
        return GetRValue(colour) < limit && GetGValue(colour) < limit && GetBValue(colour) < limit;
    };
    // The limits must be tested in ascending order, as each includes the ones before. RGB(128, 0,
    // 0) becomes DarkGrey and RGB(200, 0, 0) LightGrey, whatever the hue. RGB(240, 240, 240) falls
    // between LightGrey and White and gets no number.
    if (allBelow(2)) return Ink;
    if (allBelow(129)) return DarkGrey;
    if (allBelow(234)) return LightGrey;
    if (GetRValue(colour) >= 253 && GetGValue(colour) >= 253 && GetBValue(colour) >= 253) {
        return White;
    }
    return std::nullopt;
}

POINT CentreOf(const RECT& box) {
    // The factor 1.0 makes the sum a double, so large coordinates cannot overflow.
    return {Half(1.0 * box.left + box.right), Half(1.0 * box.top + box.bottom)};
}

void FillAndOutline(std::span<const double> x, std::span<const double> y, int colour) {
    if (colour == NoColour || x.empty()) return;
    CadOut_Polygon(x, y, colour);
    // Starting at the last corner closes the outline: for a triangle the pen moves to corner 3 and
    // draws to 1, 2 and 3. The check for an empty list above is what allows back().
    CadOut_MoveTo(x.back(), y.back());
    for (std::size_t i = 0; i < x.size(); ++i) CadOut_LineTo(x[i], y[i], Ink, SolidLine);
}

}  // namespace

// An index outside the records gives NoColour, so callers need not check it first.
int C1Plot::GetCadColor(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Gdi.size())) return NoColour;
    const SGdi& record = m_Gdi[index];
    const int stock = record.stockIndex;
    switch (record.kind) {
        case SGdi::StockPen: return stock == BLACK_PEN ? Ink : NoColour;
        case SGdi::StockBrush:
            return stock >= 0 && stock <= HOLLOW_BRUSH ? StockBrushNumbers[stock] : NoColour;
        case SGdi::Font: return NoColour;
        default: break;
    }
    const COLORREF colour = record.colour & ColourBits;
    // An exact palette match goes before the guess by shade, and the first of equal entries wins.
    for (std::size_t code = 0; code < m_Palette.size(); ++code) {
        if (m_Palette[code] == colour) return PaletteNumbers[code];
    }
    // A colour without a number still has to show: pens fall back to Ink, brushes to StandardFill.
    return NumberByShade(colour).value_or(record.kind == SGdi::Pen ? Ink : StandardFill);
}

void C1Plot::CadLine(POINT to) const {
    const int colour = GetCadColor(GetStackTop(PenStack));
    // The colour is tested first; the pen record is read only once it is known to be drawable.
    if (colour != NoColour) CadOut_LineTo(CadX(to.x), CadY(to.y), colour, Top(PenStack)->solid);
}

void C1Plot::CadArc(const RECT& box, POINT from, POINT to) const {
    const int pen = GetStackTop(PenStack);
    const int colour = GetCadColor(pen);
    if (colour == NoColour) return;
    const POINT centre = CentreOf(box);
    const double start = CalcAngle(centre, from);
    const double end = CalcAngle(centre, to);
    CadOut_Arc(CadX(centre.x), CadY(centre.y), BoxWidth(box) * 0.5 * CadPerLogical, start,
               IsEqual(start, end) ? start + 2.0 * PlotPi : end, colour, pen);
}

void C1Plot::CadEllipse(const RECT& box, bool filled) const {
    if (Top(BrushStack) == nullptr) return;
    const double x = CadX(CentreOf(box).x);
    const double y = CadY(CentreOf(box).y);
    const double a = BoxWidth(box) * 0.5 * CadPerLogical;
    const double b = BoxHeight(box) * 0.5 * CadPerLogical;
    // The ellipse is sent as eight corners. At half of a, the height is b times the root of 1 -
    // 0.25, about 0.866 b.
    const double q = b * std::sqrt(0.75);
    FillAndOutline(std::array{x + a, x + a / 2, x, x - a / 2, x - a, x - a / 2, x, x + a / 2},
                   std::array{y, y - q, y - b, y - q, y, y + q, y + b, y + q},
                   filled ? Ink : GetCadColor(GetStackTop(BrushStack)));
}

void C1Plot::CadPolygon(std::span<const POINT> corners) const {
    std::vector<double> x;
    std::vector<double> y;
    for (const POINT corner : corners) {
        x.push_back(CadX(corner.x));
        y.push_back(CadY(corner.y));
    }
    FillAndOutline(x, y, GetCadColor(GetStackTop(BrushStack)));
}

/// A CAD text is placed by its base line and sized by its capitals.
void C1Plot::CadText(POINT corner, const std::string& text) const {
    constexpr double Share = 0.8;
    const SGdi* font = Top(FontStack);
    if (font == nullptr) return;
    const double angle = PlotRadians(font->angle);
    // Dividing by m_dScale brings the font height back to logical units; a height of 500 at scale
    // 1 gives 0.04 CAD units.
    const double height = font->height / m_dScale * Share * CadPerLogical;
    // Sine and negative cosine point downward as seen from the turned text, so the corner moves
    // from its top towards the base line.
    CadOut_Text(CadX(corner.x) + Share * height * std::sin(angle),
                CadY(corner.y) - Share * height * std::cos(angle), angle, height, Ink, text);
}

}  // namespace tolmar
