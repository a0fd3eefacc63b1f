// A section seen from the side, as it runs along a system.

#include <string>

#include "plot/plot/plot.h"
#include "plot/plot/units.h"
#include "statics/section/section.h"
#include "statics/system/system.h"
#include "statics/system/views.h"

namespace tolmar {
namespace {

using platform::ToInt;

/// One end of a band: its point on the system line, and the two edges of the body beside that.
struct Ende {
    double x = 0.0;  ///< m from the start of the system
    POINT onLine;
    POINT near;
    POINT far;
};

bool Rises(const SBandAnsicht& ansicht) {
    return ansicht.p2.y < ansicht.p1.y;
}

/// The body hangs to the right of the line, so below a beam. In the vertical orientation an end
/// keeps the x of `anchor`.
Ende EndeAt(const SBandAnsicht& ansicht, const C1Quer& quer, double x, POINT anchor) {
    const double along = ToInt(x / ansicht.length * C1Plot::CalcLength(ansicht.p1, ansicht.p2));
    const double gap = ToInt(ansicht.scale * quer.hz);
    const double height = ToInt(ansicht.scale * quer.GetHoehe());
    if (ansicht.orientation == lage::Vertikal) {
        const double up = Rises(ansicht) ? 1.0 : -1.0;
        const POINT onLine = Moved({anchor.x, ansicht.p1.y}, 0, -up * along);
        return {x, onLine, Moved(onLine, up * gap, 0), Moved(onLine, up * (gap + height), 0)};
    }
    const double angle = C1Plot::CalcAngle(ansicht.p1, ansicht.p2);
    const POINT onLine = MovedAlong(ansicht.p1, angle, along);
    const POINT near = MovedAcross(onLine, angle, gap);
    return {x, onLine, near, MovedAcross(near, angle, height)};
}

/// The stretch between two ends, which may belong to different sections.
class Band {
public:
    Band(const SBandAnsicht& ansicht, const C1Quer& first, double from, const C1Quer& second,
         double to)
        : start(EndeAt(ansicht, first, from, ansicht.p1)),
          end(EndeAt(ansicht, second, to, ansicht.p2)),
          m_ansicht(ansicht) {}

    std::array<POINT, 4> Body() const { return {start.near, end.near, end.far, start.far}; }
    SBandKante FarEdge() const { return {start.far, end.far}; }

    void Dimension(C1Plot& plot) const {
        if (!m_ansicht.dimensioned) return;
        const double length = end.x - start.x;
        const int height = SmallText(m_ansicht.fontHeight);
        const int offset = m_ansicht.dimOffset;
        const bool isColumn = m_ansicht.orientation == lage::Vertikal;
        if (m_ansicht.orientation == lage::Horizontal || (isColumn && Rises(m_ansicht))) {
            plot.PlotDimension(start.onLine, end.onLine, length, height, offset, "");
        } else if (isColumn) {
            plot.PlotDimension(end.onLine, start.onLine, length, height, ToInt(-1.0 * offset), "");
        }
    }

    Ende start;
    Ende end;

private:
    const SBandAnsicht& m_ansicht;
};

/// Without a length no position has a place on the line.
bool HasLength(const SBandAnsicht& ansicht) {
    return ansicht.length > 0.0;
}

/// Writes the name above the start of the band, at the end of a leader, in the lowest row that no
/// earlier name has taken. Returns that row.
int WriteName(C1Plot& plot, const SBandAnsicht& ansicht, const C1Quer& quer, const Ende& start) {
    constexpr int MostRows = 200;  // ends the search also when the rows have no height
    const int height = LargeText(ansicht.fontHeight);
    const double step = 0.015 * plot.PageWidth();
    const double firstLevel = start.onLine.y - 0.03 * plot.PageWidth();
    const int left = start.onLine.x;
    const int arrowStart = ToInt(left + step);
    const int textStart = ToInt(arrowStart + step);

    plot.SelectFont(height, 0.0, true, false);
    std::string name = quer.Name;
    RECT size = {0, 0, 1000, 1000};
    plot.CalcTextRect(name, size, DT_CALCRECT);

    const auto levelOf = [&](int row) { return ToInt(firstLevel - 1.0 * row * height); };
    const auto textAt = [&](int row) { return Moved({textStart, levelOf(row)}, 0, step); };
    const auto isTaken = [&](int row) {
        const double half = 0.5 * BoxHeight(size);
        const auto [a, b, c, d] = CornersOf(BoxBetween(Moved({left, textAt(row).y}, 0, -half),
                                                       Moved(textAt(row), BoxWidth(size), half)));
        return quer.m_pRectListe != nullptr && quer.m_pRectListe->Add(a, b, c, d);
    };
    int row = 0;
    while (row < MostRows && isTaken(row)) ++row;

    const int level = levelOf(row);
    plot.MoveTo(start.near);
    plot.LineTo({left, level});
    plot.LineTo({arrowStart, level});
    plot.PlotArrow({arrowStart, level}, {textStart, level}, 'E', 1, 1);
    plot.TextAngle(textAt(row), C1Plot::CalcAngle(ansicht.p1, ansicht.p2), name, height,
                   Placement::Fixed, Align::Left, true, 0, 0);
    plot.PopFont();
    return row;
}

}  // namespace

SBandKante C1Quer::PlotSchnitt(C1Plot& plot, const SBandAnsicht& ansicht) const {
    if (!HasLength(ansicht)) return {ansicht.p1, ansicht.p1};
    const Band band(ansicht, *this, xa, *this, xe);
    SBandKante edge = band.FarEdge();

    plot.SelectThinPen();
    SelectSchraffur(plot);
    if (iQuer == form::Kreis) {
        plot.PlotCircle(C1Plot::CalcPointAtFraction(band.start.near, band.end.far, 0.5),
                        ToInt(ansicht.scale * GetHoehe()), 0, -1, RGB(255, 255, 255));
    } else {
        plot.Polygon(band.Body());
    }
    plot.PopBrush();
    band.Dimension(plot);
    if (ansicht.named && ansicht.orientation == lage::Horizontal && !Name.empty()) {
        edge.rows = WriteName(plot, ansicht, *this, band.start);
    }
    plot.PopPen();
    return edge;
}

SBandKante C1Quer::PlotUmriss(C1Plot& plot, const SBandAnsicht& ansicht,
                              const C1Quer& before) const {
    if (!HasLength(ansicht)) return {ansicht.p1, ansicht.p1};
    const Band band(ansicht, before, before.xe, *this, xa);
    plot.SelectThinPen();
    SelectSchraffur(plot);
    plot.Polygon(band.Body());
    plot.PopBrush();
    band.Dimension(plot);
    plot.PopPen();
    return band.FarEdge();
}

SBandKante C1Quer::PlotMasse(C1Plot& plot, const SBandAnsicht& ansicht) const {
    if (!HasLength(ansicht)) return {ansicht.p1, ansicht.p1};
    const Band band(ansicht, *this, xa, *this, xe);
    band.Dimension(plot);
    return band.FarEdge();
}

}  // namespace tolmar
