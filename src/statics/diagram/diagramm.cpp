// The diagram of one state line.

#include "statics/diagram/diagramm.h"

#include <algorithm>
#include <cmath>

#include "host/util/numeric.h"
#include "platform/numbers.h"
#include "plot/plot/plot.h"
#include "statics/system/views.h"
#include "statics/zustandslinie/zustandslinie.h"

namespace tolmar {
namespace {

using Extremum = ZustandsLinie::Extremum;
using platform::ToInt;

/// Extremes of one kind that are fewer points apart share a label.
constexpr int LabelSpacing = 3;

// The index is the point's place in the line; the spacing test and the final sort both rely on it.
struct Label {
    Extremum kind = Extremum::Maximum;
    int index = 0;
    double x = 0.0;
    double Z = 0.0;
};

/// The smaller the value, the more decimals.
std::string ValueText(double value) {
    // The bounds fall from row to row and the first one reached decides, so the rows must stay in
    // this order: 12.345 stops at 0.1 and gets two decimals, 0.05 stops at 0.01 and gets three.
    constexpr struct {
        double from;
        int decimals;
    } Ranges[] = {{100.0, 1}, {0.1, 2}, {0.01, 3}, {0.001, 4}, {0.0001, 5}};
    // Large values are cut, not rounded: 1234.9 shows as 1234.
    if (std::abs(value) >= 1000.0) return platform::Fixed(std::trunc(value), 0);
    for (const auto& range : Ranges) {
        if (std::abs(value) >= range.from) return platform::Fixed(value, range.decimals);
    }
    // Whatever is smaller than 0.0001 in magnitude, zero included, ends here.
    return "0.00";
}

// Appends the points of one kind, thinned out. Only the last label is compared, so the labels of
// one kind must be collected in one run, before those of another kind.
void CollectLabels(ZustandsLinie& line, Extremum kind, std::vector<Label>& labels) {
    const auto next = [&](int start) {
        return line.FindExtremum(start, kind, ZustandsLinie::Richtung::Forward,
                                 ZustandsLinie::Plateau::CloseInEither);
    };
    // The search starts before point 0, and each find is the start of the next search.
    for (int j = next(-1); j != ZustandsLinie::NotFound; j = next(j)) {
        const Label label = {kind, j, line.GetX(j), line.GetZ(j)};
        Label* const last =
            !labels.empty() && labels.back().kind == kind ? &labels.back() : nullptr;
        // A line that begins with two equal values keeps its label at the start. Without this test
        // a slightly larger value that IsEqual still accepts could move the label to point 1.
        // Jumps are exempt.
        const bool repeatsStart =
            last != nullptr && kind != Extremum::Sprung && j == 1 && IsEqual(label.Z, last->Z);
        if (repeatsStart) continue;
        // With the last label at point 4, a find at 7 gets its own label, while one at 6 competes
        // with it and the larger magnitude stays; on a tie the earlier one does. A replacement
        // also moves the index from which the next distance counts.
        if (last == nullptr || j - last->index >= LabelSpacing) {
            labels.push_back(label);
        } else if (std::abs(label.Z) > std::abs(last->Z)) {
            *last = label;
        }
    }
}

/// In their order along the line.
std::vector<Label> FindLabels(ZustandsLinie& line, Marken which) {
    std::vector<Label> labels;
    const bool both = which == Marken::Extrema;
    if (both || which == Marken::Maxima) CollectLabels(line, Extremum::Maximum, labels);
    if (both || which == Marken::Minima) CollectLabels(line, Extremum::Minimum, labels);
    if (which == Marken::Spruenge) CollectLabels(line, Extremum::Sprung, labels);
    // The maxima were all appended before the minima, so the kinds have to be merged by index. The
    // stable sort leaves a maximum ahead of a minimum at the same point.
    std::stable_sort(labels.begin(), labels.end(),
                     [](const Label& a, const Label& b) { return a.index < b.index; });
    return labels;
}

// The ordinates of a vertical system line run across the page, so its width sets their size; for
// the other orientations it is the height.
double DiagramHeight(const SDiagramm& diagramm) {
    switch (diagramm.orientation) {
        case lage::Offen: return 0.3 * C1Plot::CalcLength(diagramm.p1, diagramm.p2);
        case lage::Vertikal: return 0.45 * diagramm.plot.PageWidth();
        default: return 0.45 * diagramm.plot.PageHeight();
    }
}

/// The axes of a diagram, scaled for one line.
class Axes {
public:
    // The range covers the line and the limits from the diagram, which lets several lines share
    // one scale.
    Axes(const SDiagramm& diagramm, const ZustandsLinie& line)
        : m_at(diagramm),
          m_highest(std::max(line.Zmax, diagramm.zMax)),
          m_lowest(std::min(line.Zmin, diagramm.zMin)),
          m_perMetre(C1Plot::CalcLength(diagramm.p1, diagramm.p2) / diagramm.length) {
        const double largest = C1Plot::AbsMax(m_highest, m_lowest);
        // A height of 200 units and a largest value of 50 give 4 units per unit of value. A line
        // of zeros skips the division and lies flat on the system line.
        if (largest != 0.0) m_perValue = std::abs(DiagramHeight(diagramm) / largest);
    }

    /// The points of the line between the feet of its ends.
    std::vector<POINT> Outline(const ZustandsLinie& line) const {
        // The two feet make the outline two points longer than the line: outline point i is line
        // point i - 1. DrawBars counts on this.
        std::vector<POINT> outline = {At(line.GetX(0), 0.0)};
        for (const auto& [x, Z] : line.Punkte()) outline.push_back(At(x, Z * m_perValue));
        outline.push_back(At(line.GetX(line.iAnz - 1), 0.0));
        return outline;
    }

    /// A text stands on its point, so on the positive side it needs a line's height of room.
    void DrawLabel(const Label& label) const {
        const double across = std::trunc(label.Z * m_perValue);
        // A maximum is shifted by its kind, whatever its sign; a jump is shifted by its sign. With
        // an ordinate of 40 and a font height of 12 the text goes to 52.
        const bool hangs =
            label.kind == Extremum::Maximum || (label.kind == Extremum::Sprung && label.Z > 0.0);
        m_at.plot.MoveTo(At(label.x, across));
        if (HasOrientation()) m_at.plot.LineTo(At(label.x, 0.0));
        m_at.plot.TextAngle(At(label.x, hangs ? across + m_at.fontHeight : across),
                            C1Plot::CalcAngle(m_at.p1, m_at.p2),
                            ValueText(m_at.showSign ? label.Z : std::abs(label.Z)),
                            SmallText(m_at.fontHeight), Placement::Shift, Align::Left, false, 0, 0);
    }

    /// White dots that stretch the picture over the whole range of values.
    void ReserveRoom() const {
        if (!HasOrientation()) return;
        // Each side keeps at least one font height, even if no value lies there: values from 0 to
        // 50 at 4 units each, with a font height of 12, reserve 220 and -12.
        const double right = std::max(1.1 * m_highest * m_perValue, m_at.fontHeight);
        const double left = std::min(1.1 * m_lowest * m_perValue, -m_at.fontHeight);
        m_at.plot.SelectStockPen2(NULL_PEN);
        for (const double x : {0.0, m_at.length}) {
            for (const double across : {right, left}) m_at.plot.PlotPoint(At(x, across));
        }
        m_at.plot.PopPen();
    }

private:
    bool HasOrientation() const { return m_at.orientation > lage::Offen; }

    // Takes metres along the line but an ordinate that is already scaled, so callers multiply by
    // m_perValue first. Converting to integers comes last, which keeps the scaling itself in
    // floating point.
    POINT At(double x, double across) const {
        return C1Plot::CalcPointOnLine(m_at.p1, m_at.p2, ToInt(x * m_perMetre), ToInt(across));
    }

    // Held by reference, so the diagram must outlive the axes.
    const SDiagramm& m_at;
    double m_highest = 0.0;
    double m_lowest = 0.0;
    double m_perMetre = 0.0;  ///< logical units along the line
    double m_perValue = 0.0;  ///< logical units across it; 0 for a line of zeros
};

}  // namespace

void DrawArea(C1Plot& plot, std::span<const POINT> outline, bool filled) {
    if (outline.empty()) return;
    // The hollow brush is selected just for this polygon and popped again, so the caller's brush
    // is current afterwards.
    if (!filled) plot.SelectStockBrush(HOLLOW_BRUSH);
    plot.Polygon(outline);
    if (!filled) plot.PopBrush();
}

// False means that the line was invalid on entry. True does not promise a drawing: the outline can
// still be empty. With draw off the polygon is left out, but the outline is computed and the
// labels appear.
bool ZustandsLinie::Plot(const SDiagramm& diagramm, const SLinienStil& stil,
                         std::vector<POINT>& outline, bool draw) {
    outline.clear();
    if (!IsValid()) return false;
    const Axes axes(diagramm, *this);
    // The line can be invalid after this call, so it is tested again before its points are read.
    // The scale was already fixed from the range before it.
    Clean();
    if (!IsValid() || !(diagramm.length > 0.0)) return true;

    C1Plot& plot = diagramm.plot;
    plot.SelectThinPen();
    outline = axes.Outline(*this);
    if (draw) DrawArea(plot, outline, stil.fill != 0);
    for (const Label& label : FindLabels(*this, stil.labels)) axes.DrawLabel(label);
    plot.PopPen();
    axes.ReserveRoom();
    return true;
}

}  // namespace tolmar
