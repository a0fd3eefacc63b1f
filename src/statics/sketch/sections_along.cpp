// The cross-sections of a system: as bands along it, and as rows of sketches above it.

#include <algorithm>
#include <cmath>
#include <optional>

#include "design/stahl/profilwert.h"
#include "host/util/numeric.h"
#include "host/util/scoped_value.h"
#include "platform/text.h"
#include "statics/section/section.h"
#include "statics/sketch/achse.h"
#include "statics/sketch/zeilen.h"
#include "statics/system/views.h"

namespace tolmar {
namespace {

using platform::ToInt;

constexpr int NameListCapacity = 51;

bool HoldsSection(const C1Quer& quer) {
    return quer.Bemetyp != 0;
}

/// The first and the last of the section values that describe a shape of this material.
std::pair<int, int> ShapeValues(const C1Quer& quer) {
    switch (WerkstoffOf(quer.Bemetyp)) {
        case Werkstoff::Beton: return {1, 9};
        case Werkstoff::Stahl: return {profilwert::BreiteOben, profilwert::DickeSteg};
        case Werkstoff::Holz: return {1, 2};
        default: return {1, 1};
    }
}

bool LooksLike(const C1Quer& quer, const C1Quer& other) {
    const bool isSameKind = quer.iQuer == other.iQuer && quer.iProf == other.iProf &&
                            quer.ProfAchse == other.ProfAchse && quer.iParam == other.iParam;
    const bool hasSameBars = IsEqual(quer.d1y, other.d1y) && IsEqual(quer.d2y, other.d2y) &&
                             IsEqual(quer.d1z, other.d1z) && IsEqual(quer.d2z, other.d2z);
    if (!isSameKind || !hasSameBars) return false;
    const auto [first, last] = ShapeValues(quer);
    for (int k = first; k <= last; ++k) {
        if (!IsEqual(quer.Werte.at(k), other.Werte.at(k))) return false;
    }
    return true;
}

/// The first section before section j that looks the same; null when there is none.
const C1Quer* EarlierTwin(const C1System& system, int j) {
    for (int k = 1; k < j; ++k) {
        if (LooksLike(system.m_Quer[j], system.m_Quer[k])) return &system.m_Quer[k];
    }
    return nullptr;
}

void NameSections(C1System& system, bool nameTheUnnamed) {
    for (int j = 1; j <= system.m_nQuer; ++j) {
        C1Quer& quer = system.m_Quer.Edit(j);
        if (!HoldsSection(quer)) continue;
        if (nameTheUnnamed && quer.Name.empty()) quer.Name = platform::Format("Q %d", j);
        if (const C1Quer* twin = EarlierTwin(system, j)) quer.Name = twin->Name;
    }
}

/// The room that the largest sections need, in cm; the height includes their offset.
struct Largest {
    explicit Largest(const C1System& system) {
        for (int j = 1; j <= system.m_nQuer; ++j) {
            const C1Quer& quer = system.m_Quer[j];
            height = std::max(height, quer.GetHoehe() + quer.hz);
            width = std::max(width, quer.GetBreite());
        }
    }

    double height = 0.0;
    double width = 0.0;
};

/// How far down the page the edge lies at x; nothing where it does not reach.
std::optional<int> DepthAt(const SBandKante& edge, int x) {
    if (x < edge.start.x || x > edge.end.x) return std::nullopt;
    const double run = Delta(edge.start.x, edge.end.x);
    const double slope = run > 1.0 ? Delta(edge.start.y, edge.end.y) / run : 0.0;
    return ToInt(edge.start.y + std::trunc(slope * Delta(edge.start.x, x)));
}

/// The point of the edge straight across from a point of the axis; nothing where it does not reach.
std::optional<POINT> AcrossFrom(const SBandKante& edge, const Achse& axis, POINT point) {
    constexpr double Slack = 3.0;  // for the cuts toward zero
    const double start = axis.Along(edge.start);
    const double run = axis.Along(edge.end) - start;
    const double reached = axis.Along(point) - start;
    if (run <= 0.0 || reached < -Slack || reached > run + Slack) return std::nullopt;
    return C1Plot::CalcPointAtFraction(edge.start, edge.end, reached / run);
}

C1Quer BodyOf(const C1Auflager& support) {
    C1Quer body;
    body.iQuer = support.iTyp == C1Auflager::Rechteck ? form::Rechteck : form::Kreis;
    body.hz = support.dHz;
    body.Werte.at(1) = support.dBreite;
    body.Werte.at(2) = support.dHoehe;
    const double metres = 0.01 * support.dBreite;
    body.xa = support.dX - metres / 2.0;
    body.xe = body.xa + metres;
    return body;
}

/// The side view: each section as a band over its stretch, resting on the supports.
class Bands {
public:
    Bands(C1System& system, const SSystemLinie& line, bool keepOrder)
        : m_system(system), m_plot(*system.m_pPlot), m_line(line), m_keepOrder(keepOrder) {
        const double tallest = Largest(system).height;
        m_view = {.p1 = line.p1,
                  .p2 = line.p2,
                  .length = system.m_dLaenge,
                  .orientation = system.m_iLage,
                  .scale = ScaleToFit(std::trunc(0.1 * m_plot.PageHeight()), tallest),
                  .fontHeight = line.fontHeight};
        m_dimensionDepth = m_view.scale * tallest + 3.0 * line.fontHeight;
    }

    /// Returns how far the sketches have to move away from the line to stay clear.
    double Draw() {
        const std::vector<SZeilenEintrag> bands = Arrange();
        const SZeilenEintrag* before = nullptr;
        for (const SZeilenEintrag& band : bands) {
            DrawBand(band);
            DrawGap(before, band);
            before = &band;
        }
        DrawSupports();

        // Once more, so that the bands lie over the support symbols.
        for (const SZeilenEintrag& band : bands) {
            m_system.m_Quer[band.key].PlotSchnitt(m_plot, m_view);
        }
        for (int s = 1; s <= m_system.m_nAuflager; ++s) {
            BodyOf(m_system.m_Auflager[s]).PlotSchnitt(m_plot, m_view);
        }
        return m_roomTaken;
    }

private:
    /// Sections whose stretches overlap get dimension lines on different levels.
    std::vector<SZeilenEintrag> Arrange() const {
        C1Beschriftung levels(m_system.m_nQuer);
        std::vector<SZeilenEintrag> bands;
        for (int j = 1; j <= m_system.m_nQuer; ++j) {
            const C1Quer& quer = m_system.m_Quer[j];
            if (!HoldsSection(quer)) continue;
            const int level =
                levels.PlaceLabel(j, figur::Band, m_line.p1, m_line.p2, m_view.length, quer.xa,
                                  quer.xe, LargeText(m_line.fontHeight), 1, -1);
            bands.push_back({j, level, quer.xa, quer.xe - quer.xa});
        }
        if (!m_keepOrder) SortZeilen(bands);
        return bands;
    }

    SBandAnsicht LabelledView(const SZeilenEintrag& band) const {
        SBandAnsicht view = m_view;
        view.dimOffset = ToInt(m_dimensionDepth + band.top);
        view.dimensioned = true;
        view.named = true;
        return view;
    }

    void DrawBand(const SZeilenEintrag& band) {
        C1Quer& quer = m_system.m_Quer.Edit(band.key);
        const ScopedValue names(quer.m_pRectListe, &m_names);
        const SBandAnsicht view = LabelledView(band);
        m_edges.push_back(quer.PlotSchnitt(m_plot, view));

        // Only on a column drawn upward do the band and its dimension lie on the sketches' side.
        const bool sharesSide = view.orientation == lage::Vertikal && view.p2.y < view.p1.y;
        const double raisedName = 2.0 * view.fontHeight * m_edges.back().rows;
        m_roomTaken = std::max(m_roomTaken, sharesSide ? view.dimOffset : raisedName);
    }

    /// What lies between a band and the one before it: a transition, or only a dimension.
    void DrawGap(const SZeilenEintrag* before, const SZeilenEintrag& band) {
        const C1Quer& quer = m_system.m_Quer[band.key];
        const double lastEnd = before != nullptr ? m_system.m_Quer[before->key].xe : 0.0;
        if (!m_keepOrder) {
            C1Quer gap;
            gap.xa = before != nullptr && before->top == band.top ? lastEnd : 0.0;
            gap.xe = quer.xa;
            gap.PlotMasse(m_plot, LabelledView(band));
        } else if (quer.xa > 1.001 * lastEnd) {
            m_edges.push_back(
                quer.PlotUmriss(m_plot, LabelledView(band), m_system.m_Quer[band.key - 1]));
        }
    }

    void DrawSupports() {
        const ScopedValue simple(m_system.m_iModus, modus::Einfach);
        const int size = ToInt(0.03 * m_plot.PageWidth());
        for (int k = 1; k <= m_system.LastNode(); ++k) {
            m_system.PlotFeldEnde(k, SeatOf(k), size, size, m_line.fontHeight, m_line.penWidth);
        }
    }

    /// Where the support of node k meets the bands: under a beam, and to the right of a column.
    POINT SeatOf(int k) const {
        const Achse axis = {m_line.p1, m_line.p2, m_view.length};
        const POINT node = axis.At(m_system.Feld(k).dX);
        if (m_view.orientation == lage::Horizontal) return SeatUnderBeam(k, node.x);
        POINT seat = node;
        for (const SBandKante& edge : m_edges) {
            const POINT far = AcrossFrom(edge, axis, node).value_or(node);
            if (m_view.orientation == lage::Vertikal ? far.x > seat.x : far.y > seat.y) seat = far;
        }
        return seat;
    }

    POINT SeatUnderBeam(int k, int x) const {
        int y = m_line.p2.y;
        if (!m_edges.empty() && k == 1) y = m_edges.front().start.y;
        if (!m_edges.empty() && k == m_system.LastNode()) y = m_edges.back().end.y;
        for (const SBandKante& edge : m_edges) y = std::max(y, DepthAt(edge, x).value_or(y));
        return {x, ToInt(y + 0.002 * m_plot.PageHeight())};
    }

    C1System& m_system;
    C1Plot& m_plot;
    SSystemLinie m_line;
    bool m_keepOrder = false;
    SBandAnsicht m_view;              ///< without names and dimensions
    double m_dimensionDepth = 0.0;    ///< distance of the first dimension line from the system line
    std::vector<SBandKante> m_edges;  ///< the far edge of each body drawn
    C1RectListe m_names{NameListCapacity};
    double m_roomTaken = 0.0;
};

/// Fills rows of the system's length with the distinct sections. Entries of the others have no row.
std::vector<SZeilenEintrag> ArrangeSketches(const C1System& system, const SQuerSkizze& sketch) {
    const double perMetre = std::trunc(C1Plot::CalcLength(sketch.p1, sketch.p2) / sketch.length);
    const double gap = 0.17 * sketch.length;
    std::vector<SZeilenEintrag> entries(system.m_nQuer);
    int row = 1;
    double rowHeight = 0.0;
    double reached = 0.0;
    for (int j = 1; j <= system.m_nQuer; ++j) {
        const C1Quer& quer = system.m_Quer[j];
        if (!HoldsSection(quer) || EarlierTwin(system, j) != nullptr) continue;
        const double width = quer.GetBreite() * sketch.scale / perMetre + gap;
        const double height = std::trunc(quer.GetHoehe() * sketch.scale);
        rowHeight = std::max(rowHeight, height);
        if (reached + width > sketch.length) {
            row = ToInt(row + rowHeight + 6.0 * sketch.fontHeight);
            rowHeight = height;
            reached = 0.0;
        }
        entries[j - 1] = {j, row, reached, width};
        reached += width;
    }
    SortZeilen(entries);
    return entries;
}

/// The sketches stand beyond the room that the bands or their names have taken.
void DrawSketches(const C1System& system, const SSystemLinie& line, double roomTaken) {
    C1Plot& plot = *system.m_pPlot;
    const Largest largest(system);
    SQuerSkizze sketch = {
        .p1 = line.p1,
        .p2 = line.p2,
        .length = system.m_dLaenge,
        .scale = ScaleToFit(std::trunc(0.2 * plot.PageHeight()), largest.height,
                            C1Plot::CalcLength(line.p1, line.p2), 3.1 * largest.width),
        .fontHeight = line.fontHeight,
        .penWidth = line.penWidth,
        .reinforcement = system.m_iLage,
        .row = 0};
    const double clearance = 4.0 * line.fontHeight + roomTaken;
    for (const SZeilenEintrag& entry : ArrangeSketches(system, sketch)) {
        ++sketch.row;
        if (entry.top <= 0) continue;
        sketch.position = entry.position;
        sketch.offset = ToInt(-clearance - entry.top);
        system.m_Quer[entry.key].PlotQuer(plot, sketch);
    }
}

}  // namespace

void C1System::PlotQuerschnitte(const SSystemLinie& line, const SQuerschnittsbild& view) {
    if (m_pPlot == nullptr || !(m_dLaenge > 0.0)) return;
    const bool both = view.mode == SQuerschnittsbild::Beides;
    double roomTaken = 0.0;
    if (both || view.mode == SQuerschnittsbild::Ansicht) {
        NameSections(*this, both);
        roomTaken = Bands(*this, line, view.keepOrder).Draw();
    }
    if (both || view.mode == SQuerschnittsbild::Schnitte) DrawSketches(*this, line, roomTaken);
}

}  // namespace tolmar
