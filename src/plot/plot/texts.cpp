/*
 * Measures, places and writes the texts of a plot and turns numbers into text. Measuring uses the
 * font on top of the font stack, so the methods that take a height select their font first and pop
 * it before they return. TextAngle lays a line through its point and hands over to TextAlong,
 * where TextRows works out places beside the line, FindPlace picks one with the help of
 * m_Occupied, and TextOut writes there. PlaceText keeps its texts apart by another route, the
 * boxes in m_TextSlots.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "host/util/numeric.h"
#include "platform/text.h"
#include "plot/plot/cad_out.h"
#include "plot/plot/plot.h"
#include "plot/plot/units.h"

namespace tolmar {

using platform::ToInt;

namespace {

/// The part of a text's cell that counts when texts are kept apart.
constexpr double RowShare = 0.9;

/// The size that a text has when it cannot be measured.
constexpr int StandInSize = 1000;

constexpr int MostRows = 9;
constexpr int MostSteps = 200;

std::string Trimmed(std::string_view text) {
    return std::string(platform::Trim(text));
}

// Gives no value for an Align outside the three, which the flat functions can pass on from a plain
// int; MeasureText then returns its `unmeasured` size.
std::optional<int> FormatOf(Align align) {
    switch (align) {
        case Align::Centre: return DT_CALCRECT | DT_CENTER;
        case Align::Left: return DT_CALCRECT | DT_LEFT;
        case Align::Right: return DT_CALCRECT | DT_RIGHT;
    }
    return std::nullopt;
}

/// The places that a text can take beside its line. Each is bottom left, top left, top right and
/// bottom right of the text.
class TextRows {
public:
    using Place = std::array<POINT, 4>;

    TextRows(POINT p1, POINT p2, POINT size, Align align, int along, int across)
        : m_from(p1),
          m_angle(C1Plot::CalcAngle(p1, p2)),
          m_width(size.x),
          m_height(size.y),
          m_across(across) {
        // A line of 1000 and a text of 600 leave 400: centred starts at 200, left at 0 and right
        // at 400, each shifted by `along`. A text of 1200 leaves -200, so centred it starts 100
        // before the first point, and row 1 is lifted by half the text height.
        const double spare = std::trunc(C1Plot::CalcLength(p1, p2)) - m_width;
        if (align == Align::Centre) m_start = std::trunc(along + spare * 0.5);
        if (align == Align::Left) m_start = along;
        if (align == Align::Right) m_start = along + spare;
        if (spare < 0.0) m_lift = 0.5 * m_height;
    }

    Place OnLine() const { return Between(0.0, -m_height); }

    /// Row 1 is next to the line.
    Place Row(int row) const {
        // At a height of 100, row 1 runs from 0 to -90 and row 2 from -90 to -180, with negative
        // on the left of the line. The lift is for row 1 alone: a lift of 50 makes it -50 to -140.
        const double pitch = -RowShare * m_height;
        const double lift = row == 1 ? m_lift : 0.0;
        return Between(std::trunc((row - 1) * pitch) - lift, std::trunc(row * pitch) - lift);
    }

    Place LastResort() const { return Between(-m_lift, -m_height - m_lift); }

private:
    Place Between(double bottom, double top) const {
        const auto at = [this](double along, double edge) {
            return Beside(m_from, m_angle, m_start + along, std::trunc(edge) - m_across);
        };
        return {at(0.0, bottom), at(0.0, top), at(m_width, top), at(m_width, bottom)};
    }

    POINT m_from;
    double m_angle = 0.0;
    double m_width = 0.0;
    double m_height = 0.0;
    double m_across = 0.0;
    double m_start = 0.0;  ///< along the line
    double m_lift = 0.0;   ///< takes a text longer than its line clear of the marks at the ends
};

/// Where the text goes; a free place is entered in the list.
std::optional<TextRows::Place> FindPlace(const TextRows& rows, Placement placement,
                                         C1RectListe& occupied) {
    const int attempts = placement == Placement::Shift ? MostRows : 1;
    for (int row = 1; row <= attempts; ++row) {
        const TextRows::Place q = placement == Placement::Fixed ? rows.OnLine() : rows.Row(row);
        // Asked for Fixed as well, so that a text written regardless of others still enters a free
        // place and later ones can avoid it.
        const bool taken = occupied.Add(q[0], q[1], q[2], q[3]);
        if (!taken || placement <= Placement::Fixed) return q;
    }
    // Every row tried was taken. The last resort is not entered in the list here.
    if (placement == Placement::Drop) return std::nullopt;
    return rows.LastResort();
}

}  // namespace

// Trims the text in place, and callers go on with what is left. The empty test comes first, so a
// text of blanks alone becomes empty here and still gives 1.
int C1Plot::CalcTextRect(std::string& text, RECT& box, int format) {
    if (text.empty()) return 0;
    text = Trimmed(text);
    if (const SGdi* font = Top(FontStack); m_bCad && font != nullptr) {
        const double height = font->height * RowShare * CadPerLogical / m_dScale;
        box = BoxBetween(
            {}, TruncPoint(CadOut_TextWidth(text, 0, 0) * LogicalPerUnit, height * LogicalPerUnit));
    }
    // Without drawing, the box keeps the CAD size or, failing that, what the caller put in. With
    // drawing, the size measured below replaces either.
    if (!m_bDraw) return 1;

    RECT device = CalcDeviceRect(box);
    m_Measure.DrawText(text, device, format);
    box = BoxBetween(TruncPoint(device.left / m_dScale, device.top / m_dScale),
                     TruncPoint(device.right / m_dScale, device.bottom / m_dScale));
    return 1;
}

int C1Plot::CalcTextRectWorld(std::string& text, const WorldRect& box, int format) {
    RECT logical = ToLogicalRect(box);
    return CalcTextRect(text, logical, format);
}

/// Width and height in the current font; both `unmeasured` when there is no way to tell.
POINT C1Plot::MeasureText(std::string& text, Align align, int unmeasured) {
    RECT box = {0, 0, unmeasured, unmeasured};
    if (const std::optional<int> format = FormatOf(align)) CalcTextRect(text, box, *format);
    return TruncPoint(BoxWidth(box), BoxHeight(box));
}

int C1Plot::GetTextWidth(std::string text, int height) {
    SelectFont(height, 0.0, false, false);
    const int width = MeasureText(text, Align::Left, StandInSize).x;
    PopFont();
    return width;
}

int C1Plot::TextOut(POINT corner, std::string text) {
    const POINT size = MeasureText(text, Align::Left, 0);
    // Tested after measuring, because MeasureText has trimmed the text by then.
    if (text.empty()) return 0;

    const SGdi* font = Top(FontStack);
    const double angle = font != nullptr ? PlotRadians(font->angle) : 0.0;
    const POINT below = MovedAcross(corner, angle, size.y);
    for (const POINT start : {corner, below}) {
        Widen(start);
        Widen(MovedAlong(start, angle, size.x));
    }
    if (m_bCad) CadText(corner, text);
    if (m_bDraw) m_pHost->TextOut(ToDevice(corner), text);
    return 1;
}

int C1Plot::TextOutWorld(WorldPoint corner, std::string text) {
    // Cut once, unlike ToLogical.
    return TextOut(TruncPoint(corner.x * LogicalPerUnit - m_Origin.x * LogicalPerUnit,
                              corner.y * LogicalPerUnit - m_Origin.y * LogicalPerUnit),
                   std::move(text));
}

int C1Plot::TextAlong(POINT p1, POINT p2, std::string text, int height, Placement placement,
                      Align align, bool bold, int along, int across) {
    text = Trimmed(text);
    // Leaving before SelectFont keeps the font stack balanced.
    if (text.empty()) return 0;

    SelectFont(height, CalcAngleDeg(p1, p2), bold, false);
    const TextRows rows(p1, p2, MeasureText(text, align, 0), align, along, across);
    const std::optional<TextRows::Place> place = FindPlace(rows, placement, m_Occupied);
    if (place) {
        const auto [bottomLeft, topLeft, topRight, bottomRight] = *place;
        TextOut(topLeft, std::move(text));
        m_TextRect = C1Rect(bottomLeft, topLeft, topRight, bottomRight);
    }
    PopFont();
    return place ? 1 : 0;
}

int C1Plot::TextAngle(POINT at, double angle, std::string text, int height, Placement placement,
                      Align align, bool bold, int along, int across) {
    constexpr double ShorterPi = 3.1415;  // kept: it decides which fonts of the pool are shared
    constexpr double Slack = 1.02;        // the line is a little longer than its text
    text = Trimmed(text);
    if (text.empty()) return 0;

    SelectFont(height, angle * 180.0 / ShorterPi, bold, false);
    // A width of 1000 gives a line of 1020. TextRows then finds spare length and does not lift row
    // 1, as it does for a text longer than its line.
    const double length = std::trunc(MeasureText(text, align, StandInSize).x * Slack);
    PopFont();

    const auto onLine = [&](double distance) { return MovedAlong(at, angle, distance); };
    std::pair<POINT, POINT> line;
    if (align == Align::Centre) line = {onLine(-Half(length)), onLine(Half(length))};
    if (align == Align::Left) line = {at, onLine(length)};
    if (align == Align::Right) line = {onLine(-length), at};
    if (along > 0) line.second = MovedAlong(line.second, angle, along);
    if (along < 0) line.first = MovedAlong(line.first, angle, along);

    TextAlong(line.first, line.second, std::move(text), height, placement, align, bold, along,
              across);
    return 1;
}

// Returns the y that the text ended at, or 0 when it would stick out of the page sideways by more
// than `margin` page widths.
int C1Plot::PlaceText(int slot, POINT at, std::string text, int step, Align align, double margin) {
    if (text.empty()) return at.y;
    const POINT size = MeasureText(text, align, StandInSize);
    if (align == Align::Centre) at = Moved(at, -Half(size.x), 0);
    if (align == Align::Right) at = Moved(at, -1.0 * size.x, 0);

    const auto boxAt = [size](POINT foot) {
        return BoxBetween(Moved(foot, 0, -std::trunc(RowShare * size.y)), Moved(foot, size.x, 0));
    };
    if (boxAt(at).right > (margin + 1.0) * m_iPageWidth || at.x < -margin * m_iPageWidth) return 0;

    // Only lower slots are avoided, and none with a step of 0, which could not move the text.
    const int slotsBefore = slot < MAX_RECT && step != 0 ? slot : 0;
    for (int i = 0; i < slotsBefore; ++i) {
        const RECT& taken = m_TextSlots[i];
        if (IsRectEmpty(taken)) continue;
        for (int k = 1; k < MostSteps && BoxesIntersect(boxAt(at), taken); ++k) {
            // The moves grow with k: a step of 10 gives 1, 2, 3, so the text is 6 away after
            // three. A negative step moves it up.
            at = Moved(at, 0, std::trunc(1.0 * k * step / 10.0));
        }
    }

    const bool blank = TextOut(at, std::move(text)) == 0;
    if (blank) return at.y;
    // Slot MAX_RECT - 1 avoids the lower ones but is not stored itself.
    if (slot >= 0 && slot < MAX_RECT - 1) m_TextSlots[slot] = boxAt(at);
    m_TextRect = C1Rect(boxAt(at));
    return at.y;
}

std::string C1Plot::FormatValue(double value) {
    // Cut, not rounded: 250.7 gives 250. From 10 to 100 one decimal is kept, as in 12.3; all else,
    // 12345 and negative values included, gets two.
    if (value >= 100.0 && value < 10000.0) return std::to_string(ToInt(value));
    return platform::Fixed(value, value >= 10.0 && value < 100.0 ? 1 : 2);
}

std::string C1Plot::FormatValueN(double value, int decimals, bool whole) {
    constexpr int MostDecimals = 20;
    // Values this close to zero give an empty text, whatever the decimals.
    if (std::abs(value) <= 0.00001) return {};
    // IsNearInteger takes every negative number for whole, which would print -2.5 as -2.
    if (whole && IsNearInteger(std::abs(value), 0.001)) {
        return platform::Fixed(std::abs(value) < 0.5 ? 0.0 : value, 0);  // never "-0"
    }
    return platform::Fixed(value, std::clamp(decimals, 0, MostDecimals));
}

}  // namespace tolmar
