// The loads of a system, stacked in rows over its sketch.

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/util/numeric.h"
#include "platform/text.h"
#include "statics/sketch/achse.h"
#include "statics/sketch/zeilen.h"

namespace tolmar {
namespace {

using platform::ToInt;

/// Shorter line loads are not drawn, and shorter distances not dimensioned; m.
constexpr double Negligible = 0.01;

/// The figure of a line load's display code.
int BandKind(int Typ) {
    // The sign is dropped here because it names a side, which TakeSide handles, so 9 and -9 give
    // the same figure. A code outside the known range falls back to the plain band. The cast comes
    // before abs, as the smallest int has no positive counterpart.
    const double code = std::abs(static_cast<double>(Typ));
    if (code == 9) return figur::Komponenten;
    return code >= figur::Band && code <= figur::Laengs ? ToInt(code) : figur::Band;
}

/// The figure of a point load's display code.
int ArrowKind(int Typ) {
    const int band = BandKind(Typ);
    if (band == figur::Komponenten) return band;
    // The arrows follow Pfeil in the order in which the bands follow Band: two places after Band
    // becomes two places after Pfeil. Laengs is the exception and takes Pfeil itself.
    return band == figur::Laengs ? figur::Pfeil : figur::Pfeil + band - figur::Band;
}

/// The fill of a load case's figures; none for a letter that is not known.
std::optional<int> FillOf(const C1Lastfall& lastfall) {
    const auto isOneOf = [&](std::string_view letters) {
        return letters.find(lastfall.cArt) != std::string_view::npos;
    };
    // Cases entered through MORLIX_AddLast carry 'q' or 'g' and so get fill 2 or 1.
    if (isOneOf("Gg")) return 1;
    if (isOneOf("QqSs")) return 2;
    if (isOneOf("Aa")) return 3;
    return std::nullopt;
}

std::string TextOr(const std::string& text, const std::string& value) {
    return text.empty() ? value : text;
}

std::string Magnitude(double value) {
    return C1Plot::FormatValue(std::abs(value));
}

/// The value that gets the full height among line and temperature loads.
double LargestIntensity(const C1LastTr& loads) {
    double largest = 0.0;
    for (const auto& load : loads.m_Trapez) largest = MaxAbsDouble({largest, load.q1, load.q2});
    for (const auto& load : loads.m_Temp) largest = MaxAbsDouble({largest, load.Ke});
    return std::abs(largest);
}

double LargestForce(const C1LastTr& loads) {
    double largest = 0.0;
    for (const auto& load : loads.m_Einzel) largest = MaxAbsDouble({largest, load.P});
    return std::abs(largest);
}

int CountFigures(const C1LastTr& loads) {
    // These four lists are the ones that pass through Stack, which numbers its figures from 1, so
    // no slot exceeds this count. Settlements and normal forces take no slot.
    return static_cast<int>(loads.m_Temp.size() + loads.m_Trapez.size() + loads.m_Einzel.size() +
                            loads.m_Moment.size());
}

/// The line that the figures stand on: just above the beam, or above its columns.
Achse BaseLine(const C1System& system, const SSystemLinie& line) {
    const double text = SmallText(line.fontHeight);
    // With a text of 20 the base lies 20 off the beam, and with columns of 100 above the beam it
    // lies 140 off.
    const double above = system.m_iStuetzeOben > 0 ? 2.0 * text + system.m_iStuetzeOben : text;
    Achse base = {line.p1, line.p2, system.m_dLaenge};
    // The base still holds the beam's own points when its length is taken here; the call then
    // replaces them with the shifted ones.
    C1Plot::CalcSegmentOnLine(line.p1, line.p2, 0, ToInt(-above), ToInt(base.LogicalLength()),
                              base.p1, base.p2);
    return base;
}

// Holds the state of one drawing pass: m_top climbs as figures are stacked, and each load case
// starts from it. Nothing resets the counters, so an object serves for one Draw. The system and
// its plot must outlive it.
class LoadDiagram {
public:
    // Members are initialised in their declared order, and m_row is computed from m_figure, so
    // m_figure has to stay declared before it. A font height of 100 gives figures of 110 and rows
    // of 143.
    LoadDiagram(C1System& system, const SSystemLinie& line, const SLastbild& view)
        : m_system(system),
          m_plot(*system.m_pPlot),
          m_view(view),
          m_beam{line.p1, line.p2, system.m_dLaenge},
          m_base(BaseLine(system, line)),
          m_text(SmallText(line.fontHeight)),
          m_figure(ToInt(1.1 * line.fontHeight)),
          m_row(ToInt(1.3 * m_figure)),
          m_qMax(view.scaled ? LargestIntensity(system) : 0.0),
          m_pMax(view.scaled ? LargestForce(system) : 0.0),
          m_labels(CountFigures(system)) {}

    void Draw() {
        // Positions are divided by the system's length, so without one nothing is placed.
        // Settlements come first because they raise m_top, from which the first load case starts.
        if (m_view.kind <= SLastbild::MitNormalkraft && m_beam.HasLength()) {
            for (const C1StsLast& load : m_system.m_Sts) DrawSettlement(load);
            DrawCases();
            if (m_view.kind == SLastbild::MitNormalkraft) {
                for (const C1NormalKraft& load : m_system.m_Normal) DrawNormalForce(load);
            } else if (m_view.kind >= SLastbild::Lasten) {
                // The rows can be formed only after DrawCases, which fills m_dimensioned through
                // Stack; the margin likewise needs the final m_top.
                for (const SMassZeile& row : FormMassZeilen(m_dimensioned)) DrawDimensionRow(row);
                ReserveRoomForLoads();
            }
        }
        if (m_system.m_iLage == lage::Vertikal && m_plot.Mode() == 0) ReserveRoomAtColumnEnds();
    }

private:
    /// The position on the system of a distance within the load's span.
    double Position(const LastKopf& load, double distance) const {
        return m_system.Feld(load.Feld).dX + distance;
    }

    bool IsOnSystem(double position, double length) const {
        // The second test looks at the far end: a start of -1 with a length of 3 ends at 2 and
        // passes, with a length of 0.5 it fails.
        return m_system.ReachesTo(position) && position + length >= 0.0;
    }

    /// A load case of unknown kind keeps the fill of the load before.
    int NextFill(const LastKopf& load) {
        m_fill = FillOf(m_system.m_Lastfall[load.Lf]).value_or(m_fill);
        return m_fill;
    }

    SLastFigur Figure(const LastKopf& load, int kind, double position) {
        // The offset is m_caseBase as it stands now, so DrawCase must set it before the first
        // load. The figure points to m_labels and must not outlive this object.
        return {.kind = kind,
                .p1 = m_base.p1,
                .p2 = m_base.p2,
                .length = m_base.length,
                .a = position,
                .werte = {.fontHeight = m_text, .fill = NextFill(load)},
                .height = m_figure,
                .offset = m_caseBase,
                .band = m_row,
                .labels = &m_labels};
    }

    void TakeSide(SLastFigur& figure, int Typ) const {
        // A negative code turns the figure to the other side and moves it out by two text heights:
        // at a base of 100 and a text of 20 it starts at 140. Zero counts as positive.
        if (Typ >= 0) return;
        figure.side = -1;
        figure.offset = ToInt(figure.offset + 2.0 * m_text);
    }

    /// Draws the figure in the first row that has room. `position` is what its dimension shows.
    void Stack(const LastKopf& load, SLastFigur figure, int dimensionedBy, double position) {
        figure.slot = ++m_figures;
        figure.automatic = true;
        const int top = m_plot.PlotLast(figure);
        m_top = std::max({m_top, m_caseBase, top});
        Register(m_plot, Objekt::Last, load.Nr, m_plot.FigureRect());
        if (m_view.dimensions == dimensionedBy || m_view.dimensions == SLastbild::AlleMasse) {
            m_dimensioned.push_back({.top = top, .position = position, .length = figure.b});
        }
    }

    void DrawSettlement(const C1StsLast& load) {
        SLastFigur figure = Figure(load, figur::Senkung, Position(load, 0.0));
        figure.werte.text1 = TextOr(load.Text, "ds=" + C1Plot::FormatValue(load.ds) + "cm");
        figure.height = ToInt(1.5 * m_figure);
        figure.band = ToInt(1.5 * m_row);
        // The figure does not pass through Stack, so its whole band is added here to keep later
        // rows clear of it. As m_figures stays 0, the first case then starts at m_top without a
        // further gap.
        m_top = std::max(m_top, ToInt(1.0 * m_plot.PlotLast(figure) + figure.band));
    }

    void DrawCases() {
        if (!m_view.perCase) {
            DrawCase(std::nullopt);
            return;
        }
        for (int Lf = 1; Lf <= m_system.GetMaxLastfall(); ++Lf) {
            const int before = m_figures;
            DrawCase(Lf);
            // The name follows the case's loads because its height is taken from m_top. A case
            // that stacked nothing gets none.
            if (m_figures > before) DrawCaseName(m_system.m_Lastfall[Lf].strName);
        }
    }

    /// The loads of one case, or of all, clear of the rows drawn so far.
    void DrawCase(std::optional<int> Lf) {
        // Once figures exist, a case leaves a gap of 1.3 rows: with m_top at 200 and rows of 100
        // it starts at 330. A case without loads leaves m_top alone, so it takes no room.
        m_caseBase = m_figures > 0 ? ToInt(m_top + 1.3 * m_row) : m_top;
        const auto drawAll = [&](const auto& loads) {
            for (const auto& load : loads) {
                if (!Lf || load.Lf == *Lf) DrawLoad(load);
            }
        };
        // Each figure takes the first row with room, so this order gives line loads the first
        // choice, before point loads and moments.
        drawAll(m_system.m_Temp);
        drawAll(m_system.m_Trapez);
        drawAll(m_system.m_Einzel);
        drawAll(m_system.m_Moment);
    }

    void DrawLoad(const C1TempLast& load) {
        const double start = Position(load, load.a);
        if (!IsOnSystem(start, load.b)) return;
        SLastFigur figure = Figure(load, figur::Temperatur, start);
        // On a system of 10, a stretch of 5 that starts at 8 is cut to 2.
        figure.b = std::min(load.b, m_beam.length - start);
        figure.werte.q1 = figure.werte.q2 = load.Ke;
        figure.werte.text1 = TextOr(load.Text, platform::Format("deltaT=%d Grad", ToInt(load.Ke)));
        figure.qMax = m_qMax;
        Stack(load, figure, SLastbild::StreckenMasse, start);
    }

    void DrawLoad(const C1TrapezLast& load) {
        const double start = Position(load, load.a);
        if (!IsOnSystem(start, load.b) || load.b < Negligible) return;
        SLastFigur figure = Figure(load, BandKind(load.Typ), start);
        SLastWerte& werte = figure.werte;
        figure.b = load.b;
        werte.q1 = load.q1;
        werte.q2 = load.q2;
        // Values and length must be in place before clipping. The labels and the dimension are
        // read from the figure afterwards, so they describe what clipping left and not the load as
        // entered.
        ClipToMember(figure);
        werte.text1 = TextOr(load.Text, Magnitude(werte.q1));
        werte.text2 = load.Text.empty() ? Magnitude(werte.q2) : "";
        figure.height = ToInt(0.8 * m_figure);
        if (figure.kind == figur::Komponenten) figure.height = ToInt(1.3 * figure.height);
        figure.qMax = m_qMax;
        TakeSide(figure, load.Typ);
        Stack(load, figure, SLastbild::StreckenMasse, figure.a);
    }

    void DrawLoad(const C1EinzelLast& load) {
        // A load at the far end is drawn slightly inside it: in a span that begins at 0, on a
        // system of 10, at 9.99. Stack is given the untouched load.c, so the dimension still shows
        // 10.
        const double c = IsEqual(load.c, m_beam.length) ? m_beam.length - Negligible : load.c;
        if (!IsOnSystem(Position(load, c), 0.0)) return;
        SLastFigur figure = Figure(load, ArrowKind(load.Typ), Position(load, c));
        figure.werte.q1 = load.P;
        figure.werte.text1 = TextOr(load.Text, Magnitude(load.P));
        figure.height = m_row;
        figure.qMax = m_pMax;
        TakeSide(figure, load.Typ);
        Stack(load, figure, SLastbild::PunktMasse, Position(load, load.c));
    }

    void DrawLoad(const C1MomentLast& load) {
        const double position = Position(load, load.d);
        if (!IsOnSystem(position, 0.0)) return;
        SLastFigur figure = Figure(load, figur::Moment, position);
        figure.werte.q1 = load.M;
        // The label drops the sign, while q1 keeps it for the figure.
        figure.werte.text1 = TextOr(load.Text, Magnitude(load.M));
        Stack(load, figure, SLastbild::PunktMasse, position);
    }

    void DrawCaseName(const std::string& name) {
        const POINT at = m_base.Beside(-0.09 * m_plot.PageWidth(), -0.4 * m_text - m_top);
        m_plot.TextAngle(at, m_beam.Angle(), name, ToInt(1.2 * m_text), Placement::Fixed,
                         Align::Left, true, 0, 0);
    }

    void DrawNormalForce(const C1NormalKraft& load) {
        m_plot.PlotArrowText(m_beam.p1, m_beam.p2, m_beam.length,
                             platform::Fixed(std::abs(load.N1), 1), load.N1, Position(load, load.a),
                             ToInt(3.0 * m_text), 0.0, m_text, NextFill(load));
        Register(m_plot, Objekt::Last, load.Nr, m_plot.FigureRect());
    }

    /// The row's chain lies beyond the dimensions of the system; a number links it to the figures.
    void DrawDimensionRow(const SMassZeile& row) {
        const double systemDepth =
            std::trunc(C1Plot::CalcLength(m_beam.p1, {m_system.m_iMassX, m_system.m_iMassY}));
        // The positive distance puts the chain on the side of the beam away from the figures. With
        // no columns, a depth of 50 and a text of 20, level 1 lies at 50 + 40 + 30 = 120.
        const int offset =
            ToInt(m_system.m_iStuetzeOben + systemDepth + 2.0 * m_text + 1.5 * m_text * row.level);
        m_system.PlotNummer(row.level, m_base.p1, m_base.p2, m_text,
                            ToInt(-0.5 * m_text - row.top));
        m_system.PlotNummer(row.level, m_base.p1, m_base.p2, m_text, offset);
        if (!row.draw) return;

        const auto dimension = [&](double from, double length) {
            // Overlapping stretches yield negative gaps, which this test drops along with the tiny
            // ones.
            if (!(length > Negligible)) return;
            m_plot.PlotDimension(m_base.At(from), m_base.At(from + length), length, m_text, offset,
                                 "");
        };
        // The stretches have to come in ascending order, as this mark moves along with them. On a
        // system of 10, one stretch from 2 to 5 gives the chain 2, 3, 5.
        float reached = 0.0F;
        for (const SMassZeile::Stretch& stretch : row.stretches) {
            dimension(reached, stretch.position - reached);
            dimension(stretch.position, stretch.length);
            reached = stretch.position + stretch.length;
        }
        dimension(reached, m_base.length - reached);
    }

    /// A white dot beyond the last row keeps a margin in the picture.
    void ReserveRoomForLoads() {
        const double reach = -4.0 * m_text - m_top;
        POINT beyond = m_base.p1;
        if (m_plot.Mode() == 0 && m_system.m_iLage == lage::Horizontal) {
            beyond = Moved(beyond, 0, reach);
        }
        if (m_plot.Mode() == 0 && m_system.m_iLage == lage::Vertikal) {
            beyond = Moved(beyond, reach, 0);
        }
        // The null pen has to be popped again, or later drawing would go on without a stroke.
        m_plot.SelectStockPen2(NULL_PEN);
        m_plot.PlotPoint(m_beam.p1);
        m_plot.PlotPoint(beyond);
        m_plot.PopPen();
    }

    void ReserveRoomAtColumnEnds() {
        m_plot.SelectStockPen2(NULL_PEN);
        m_plot.PlotPoint(m_beam.p1);
        m_plot.PlotPoint(Moved(m_base.p1, 0, 4.0 * m_text));
        m_plot.PlotPoint(Moved({m_base.p1.x, m_base.p2.y}, 0, -4.0 * m_text));
        m_plot.PopPen();
    }

    C1System& m_system;
    C1Plot& m_plot;
    SLastbild m_view;
    Achse m_beam;
    Achse m_base;
    int m_text = 0;       ///< height of the labels
    int m_figure = 0;     ///< usual height of a figure
    int m_row = 0;        ///< height of a row of figures
    double m_qMax = 0.0;  ///< values of full height; 0 when the figures are not scaled
    double m_pMax = 0.0;

    C1Beschriftung m_labels;
    int m_figures = 0;   ///< stacked so far
    int m_fill = 1;      ///< of the last figure
    int m_caseBase = 0;  ///< distance of the current load case's first row from the base line
    int m_top = 0;       ///< that of the outermost row
    std::vector<SZeilenEintrag> m_dimensioned;
};

}  // namespace

bool C1System::PlotLasten(const SSystemLinie& line, const SLastbild& view) {
    // The constructor of LoadDiagram dereferences the plot, so it is tested first. True is
    // returned even when a system without length leaves nothing to draw.
    if (m_pPlot == nullptr || view.kind == SLastbild::Nichts) return false;
    LoadDiagram(*this, line, view).Draw();
    return true;
}

void C1System::PlotNummer(int n, POINT p1, POINT p2, int height, int across) {
    if (m_pPlot == nullptr) return;
    // This line has no system length, so At must not be used on it; Beside and Angle need only the
    // points. With a line of 1000 the circle is centred 80 past p2.
    const Achse line = {p1, p2};
    const POINT centre = line.Beside(1.08 * line.LogicalLength(), across);
    const int half = height / 2;
    m_pPlot->PlotCircle(centre, ToInt(1.2 * height), 1, 0, 0);
    m_pPlot->TextAlong(C1Plot::CalcPointAtAngle(centre, line.Angle(), -half, half),
                       C1Plot::CalcPointAtAngle(centre, line.Angle(), half, half),
                       std::to_string(n), height, Placement::Fixed, Align::Centre, false, 0, 0);
}

}  // namespace tolmar
