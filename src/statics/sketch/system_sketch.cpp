// The sketch of a beam with its supports, bedding, hinges and dimensions.

#include <algorithm>
#include <cmath>

#include "host/util/numeric.h"
#include "platform/text.h"
#include "statics/sketch/achse.h"

namespace tolmar {
namespace {

using platform::Format;
using platform::ToInt;

/// How far a text may stick out of the page, in page widths.
constexpr double TextMargin = 0.08;

/// Of all regions together. Bedding as wide as the page has at most 67 springs.
constexpr int MaxSprings = 1000;

std::string SpringText(const C1Feld& node) {
    return node.iTypV == lager::Feder && node.dCZ > 0.1 ? Format("CZ=%d", ToInt(node.dCZ)) : "";
}

bool ShowsFixity(const C1Feld& node) {
    return node.iTypM == einspannung::Teilweise && node.dCM > 1.1;
}

std::string RotationText(const C1Feld& node) {
    if (ShowsFixity(node)) return Format("Einspanngrad=%d %%", ToInt(node.dCM));
    const bool hasSpring = node.iTypM == einspannung::Drehfeder && node.dCM > 0.1;
    return hasSpring ? Format("CM=%d", ToInt(node.dCM)) : "";
}

bool IsSupported(const C1Feld& node) {
    return node.iTypV != lager::Frei || node.iTypM != einspannung::Frei;
}

class SystemSketch {
public:
    SystemSketch(C1System& system, const SSystemLinie& line)
        : m_system(system),
          m_plot(*system.m_pPlot),
          m_line(line),
          m_axis{line.p1, line.p2, system.m_dLaenge},
          m_pageWidth(m_plot.PageWidth()),
          m_nodes(m_axis.HasLength() ? system.LastNode() : 0),
          m_lastDimension(line.p1) {}

    void Draw() {
        const bool isFull = m_system.m_iModus >= modus::Voll;
        if (isFull && m_system.m_iLage == lage::Horizontal && m_axis.HasLength()) {
            RegisterSpans();
            for (int k = 1; k <= m_nodes; ++k) DrawStiffnessTexts(k);
            DrawBedding();
        }
        for (int k = 1; k <= m_nodes; ++k) {
            DrawSupport(k);
            if (isFull) DrawName(k);
        }
        DrawBeam();
        if (!isFull) return;

        DimensionSpans();
        for (int i = 0; m_axis.HasLength() && i < m_system.m_nPos; ++i) DrawHinge(i);
        m_system.m_iMassX = m_lastDimension.x;
        m_system.m_iMassY = m_lastDimension.y;
    }

private:
    POINT Node(int k) const { return m_axis.At(m_system.Feld(k).dX); }

    /// The top left corner of the texts beside the support of node k.
    POINT TextCorner(int k) const { return Moved(Node(k), 0.02 * m_pageWidth, 0.01 * m_pageWidth); }

    int TextHeight() const { return SmallText(m_line.fontHeight); }

    void RegisterSpans() {
        const int half = ToInt(0.3 * m_line.fontHeight);
        for (int k = 1; k < m_nodes; ++k) {
            const POINT start = Node(k);
            const POINT end = Node(k + 1);
            Register(m_plot, Objekt::Feld, k,
                     {C1Plot::CalcPointOnLine(start, end, 0, half),
                      C1Plot::CalcPointOnLine(start, end, 0, -half),
                      C1Plot::CalcPointOnLine(end, m_axis.p2, 0, -half),
                      C1Plot::CalcPointOnLine(end, m_axis.p2, 0, half)});
        }
    }

    /// Writes a text below the earlier ones and returns the y that it reached.
    int PlaceText(int slot, POINT at, const std::string& text) {
        return m_plot.PlaceText(slot, at, text, TextHeight(), Align::Left, TextMargin);
    }

    void DrawStiffnessTexts(int k) {
        const C1Feld& node = m_system.Feld(k);
        const POINT corner = TextCorner(k);
        const POINT belowName = Moved(corner, 0, m_line.fontHeight);
        m_plot.SelectFont(TextHeight(), C1Plot::CalcAngleDeg(m_axis.p1, m_axis.p2), true, false);

        // The fixity text is too long to start at the end of the beam.
        const std::string rotation = RotationText(node);
        const double setBack =
            k == m_nodes && ShowsFixity(node) ? m_plot.GetTextWidth(rotation, TextHeight()) : 0;
        PlaceText(2 * k - 2, Moved(belowName, -setBack, 0), rotation);
        const int reached = PlaceText(2 * k - 1, belowName, SpringText(node));
        m_textDepth = std::max(m_textDepth, Delta(corner.y, reached));
        m_plot.PopFont();
    }

    void DrawBedding() {
        double stiffest = 0.0;
        for (int i = 1; i <= m_system.m_nBereich; ++i) {
            stiffest = MaxAbsDouble({stiffest, m_system.m_Bereich[i].dWert});
        }
        const int textTop = TextCorner(m_nodes).y;
        const int labelY = ToInt(m_textDepth + textTop + m_line.fontHeight);
        m_plot.SelectFont(TextHeight(), 0.0, false, false);
        m_plot.SelectThinPen();
        for (int i = 1; i <= m_system.m_nBereich; ++i) {
            const C1Bereich& region = m_system.m_Bereich[i];
            DrawSprings(region, stiffest);
            const int reached = PlaceText(i, {m_axis.At(region.dStart).x, labelY},
                                          Format("c=%d", RoundHalfAway(region.dWert)));
            m_textDepth = std::max(m_textDepth, Delta(textTop, reached));
        }
        m_plot.PopPen();
        m_plot.PopFont();
    }

    /// A strip under the beam, whose springs stand the closer the stiffer the bedding is.
    void DrawSprings(const C1Bereich& region, double stiffest) {
        const int start = m_axis.At(region.dStart).x;
        const int end = m_axis.At(region.dStart + region.dLaenge).x;
        const double size = std::trunc(0.02 * m_pageWidth);
        const int top = m_axis.p1.y;
        const int bottom = ToInt(top + size);
        m_plot.Rectangle({start, top, end, bottom});

        const double spacing = 0.045 * m_pageWidth - 0.03 * m_pageWidth * (region.dWert / stiffest);
        const double last = std::min(end, m_axis.p2.x) - size;
        double x = start + 0.001 * m_pageWidth;
        while (x <= last && m_springs < MaxSprings) {
            m_plot.PlotBitmap("BITMAP_ELBA_FEDER", {ToInt(x), top, ToInt(x + size), bottom});
            ++m_springs;
            if (!(spacing > 0.0)) break;
            x += spacing;
        }
    }

    void DrawSupport(int k) {
        const int size = ToInt(0.03 * std::max(m_plot.PageWidth(), m_plot.PageHeight())) *
                         (m_system.m_iLage == lage::Vertikal ? 2 : 1);
        m_system.PlotFeldEnde(k, Node(k), size, size, m_line.fontHeight, m_line.penWidth);
    }

    void DrawName(int k) {
        const C1Feld& node = m_system.Feld(k);
        m_plot.SelectFont(m_line.fontHeight, 0.0, true, false);
        if (node.iTypV > lager::Frei) m_plot.TextOut(TextCorner(k), node.strName);
        m_plot.PopFont();
    }

    void DrawBeam() {
        m_plot.SelectPen(m_line.penWidth, 0, 0, true);
        m_plot.MoveTo(m_axis.p1);
        m_plot.LineTo(m_axis.p2);
        m_plot.PopPen();
    }

    void Dimension(POINT from, POINT to, double value, double offset) {
        if (!(value > 0.0)) return;
        m_lastDimension = m_plot.PlotDimension(from, to, value, TextHeight(), ToInt(offset), "");
        m_lastOffset = ToInt(offset);
    }

    void DimensionSpans() {
        const double offset = 3.0 * m_line.fontHeight + m_system.m_iStuetzeUnten + m_textDepth;
        for (int k = 1; k < m_nodes; ++k) {
            const C1Feld& start = m_system.Feld(k);
            const C1Feld& end = m_system.Feld(k + 1);
            if (!IsSupported(start) && !IsSupported(end)) continue;
            Dimension(Node(k), Node(k + 1), std::abs(end.dX - start.dX), offset);
            Register(m_plot, Objekt::FeldMass, k, m_plot.DimensionRect());
        }
        if (m_nodes > 2) {
            Dimension(m_axis.p1, m_axis.p2, m_axis.length, offset + 1.2 * m_line.fontHeight);
        }
    }

    /// Each hinge is measured from the start of the beam, on a dimension line of its own.
    void DrawHinge(int i) {
        const double x = m_system.m_dPos[i + 1];
        const POINT hinge = m_axis.At(x);
        const int size = ToInt(0.01 * m_pageWidth);
        m_system.PlotGelenk(hinge, size, size);
        Register(m_plot, Objekt::Gelenk, i, C1Rect(BoxBetween(hinge, Moved(hinge, size, size))));
        Dimension(m_axis.p1, hinge, x, m_lastOffset + m_line.fontHeight);
        Register(m_plot, Objekt::GelenkMass, i, m_plot.DimensionRect());
    }

    C1System& m_system;
    C1Plot& m_plot;
    SSystemLinie m_line;
    Achse m_axis;
    double m_pageWidth = 0.0;
    int m_nodes = 0;
    int m_springs = 0;          ///< drawn so far
    double m_textDepth = 0.0;   ///< how far the texts below the nodes reach down
    POINT m_lastDimension;      ///< start of the outermost dimension line so far
    double m_lastOffset = 0.0;  ///< its distance from the beam
};

/// The share of the page that goes to the first weight's side of the beam.
double ShareOf(double weight, double other) {
    return std::fmax(std::abs(weight) / (std::abs(weight) + std::abs(other)), 0.3);
}

/// Lays the line across the whole page, off centre by the difference of the shares.
void PlaceOnPage(const C1System& system, double f1, double f2, SSystemLinie& line) {
    C1Plot& plot = *system.m_pPlot;
    const int width = plot.PageWidth();
    const int height = plot.PageHeight();
    const double shift = 0.5 * (ShareOf(f2, f1) - ShareOf(f1, f2));
    if (system.m_iLage == lage::Horizontal) {
        line.p1 = {0, ToInt(-shift * height)};
        line.p2 = {width, line.p1.y};
    } else if (system.m_iLage == lage::Vertikal) {
        line.p1 = {ToInt(std::trunc(0.5 * width) - shift * width), height / 2};
        line.p2 = {line.p1.x, -(height / 2)};
    }
    if (system.m_iLage <= lage::Offen) return;

    // White dots keep the margins in the picture. Their pen stays selected.
    plot.SelectStockPen2(NULL_PEN);
    plot.PlotPoint({ToInt(-system.m_dRand * width), 0});
    plot.PlotPoint({ToInt((1.0 + system.m_dRand) * width), 0});
}

}  // namespace

void C1System::PlotSystem(SSystemLinie& line, bool automatic, double f1, double f2) {
    if (m_pPlot == nullptr) return;
    const int columnLength = ToInt(0.1 * m_pPlot->PageHeight());
    if (m_dMaxStuetzeOben > 0.0) m_iStuetzeOben = columnLength;
    if (m_dMaxStuetzeUnten > 0.0) m_iStuetzeUnten = columnLength;
    if (automatic) PlaceOnPage(*this, f1, f2, line);
    if (m_iModus != modus::Nichts) SystemSketch(*this, line).Draw();
}

}  // namespace tolmar
