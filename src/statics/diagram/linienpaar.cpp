// Two state lines of one system in one diagram.

#include <algorithm>
#include <cmath>

#include "plot/plot/plot.h"
#include "plot/plot/units.h"
#include "statics/diagram/diagramm.h"
#include "statics/zustandslinie/zustandslinie.h"

namespace tolmar {
namespace {

constexpr int FirstBarColour = 7;
constexpr int SecondBarColour = 8;

/// Two lines on a common scale; the second may be missing.
class LinePair {
public:
    // Works on a copy of the diagram, so widening the limits leaves the caller's untouched. Lines
    // ranging from -20 to 50 and from -80 to 30 are both scaled for -80 to 50, which makes their
    // ordinates comparable.
    LinePair(const SDiagramm& diagramm, ZustandsLinie& first, ZustandsLinie* second)
        : m_diagramm(diagramm), m_first(first), m_second(second) {
        const ZustandsLinie& other = second != nullptr ? *second : first;
        m_diagramm.zMax = std::max(first.Zmax, other.Zmax);
        m_diagramm.zMin = std::min(first.Zmin, other.Zmin);
    }

    bool HasSecond() const { return m_second != nullptr && m_second->IsValid(); }

    // Refreshes both outlines, so it must run before Fill or DrawBars. The first line is drawn
    // last and therefore lies on top.
    void Plot(const SLinienStil& first, const SLinienStil& second, bool draw) {
        if (m_second != nullptr) m_second->Plot(m_diagramm, second, m_secondOutline, draw);
        m_first.Plot(m_diagramm, first, m_firstOutline, draw);
    }

    /// Fills one of the diagrams, or with both the area between them.
    void Fill(int first, int second) const {
        if (first < 0 || first > 1 || second < 0 || second > 1) return;
        C1Plot& plot = m_diagramm.plot;
        if (first == second) {
            // The first outline runs forwards and the second backwards, which joins them into one
            // ring around the area between them. With both styles 0 this ring is drawn hollow.
            std::vector<POINT> between = m_firstOutline;
            between.insert(between.end(), m_secondOutline.rbegin(), m_secondOutline.rend());
            DrawArea(plot, between, first == 1);
        } else {
            // The filled area comes first, because afterwards it would cover the outline of the
            // hollow one.
            DrawArea(plot, first == 1 ? m_firstOutline : m_secondOutline, true);
            DrawArea(plot, first == 1 ? m_secondOutline : m_firstOutline, false);
        }
    }

    /// The bars stand on y = 0, those of the first line right of their points, the others left.
    void DrawBars() const {
        // Leaves out the two feet. An empty outline gives -2 and returns here, ahead of the
        // division by the count; the cast comes first to keep the subtraction signed.
        const int points = static_cast<int>(m_firstOutline.size()) - 2;
        if (points < 1) return;
        // Integer division: a width of 1000 over 6 points gives a pitch of 166 and bars 33 wide.
        const int pitch = m_diagramm.plot.PageWidth() / points;
        const double width = std::trunc(0.2 * pitch);
        // Runs from the foot at the start to the last point of the line; the foot at the end, at
        // points + 1, is left out.
        for (int i = 0; i <= points; ++i) {
            const POINT first = m_firstOutline[i];
            DrawBar(BoxBetween({first.x, 0}, Moved(first, width, 0)), FirstBarColour);
            if (m_second == nullptr) continue;
            // The second line may have fewer points, so the index is checked and a zero point
            // stands in.
            const POINT second = i < std::ssize(m_secondOutline) ? m_secondOutline[i] : POINT{};
            DrawBar(BoxBetween(Moved({second.x, 0}, -width, 0), second), SecondBarColour);
        }
    }

private:
    void DrawBar(const RECT& box, int colour) const {
        m_diagramm.plot.SelectBrush(colour, 0, nullptr);
        m_diagramm.plot.Rectangle(box);
        m_diagramm.plot.PopBrush();
    }

    SDiagramm m_diagramm;
    ZustandsLinie& m_first;
    ZustandsLinie* m_second = nullptr;
    std::vector<POINT> m_firstOutline;
    std::vector<POINT> m_secondOutline;
};

}  // namespace

bool ZustandsLinie::Plot2(const SDiagramm& diagramm, ZustandsLinie* second,
                          const SLinienStil& stil1, const SLinienStil& stil2) {
    if (!IsValid()) return false;
    LinePair pair(diagramm, *this, second);
    if (!pair.HasSecond()) {
        pair.Plot(stil1, {}, true);
        return true;
    }
    // The first pass supplies the outlines that Fill needs. The last pass redraws them hollow,
    // with the labels, so that the fill covers neither.
    pair.Plot({}, {}, true);
    pair.Fill(stil1.fill, stil2.fill);
    pair.Plot({.labels = stil1.labels}, {.labels = stil2.labels}, true);
    return true;
}

bool ZustandsLinie::PlotInRect(const SDiagramm& diagramm, ZustandsLinie* second,
                               const SLinienStil& stil1, const SLinienStil& stil2) {
    if (!IsValid()) return false;
    LinePair pair(diagramm, *this, second);
    // Nothing is drawn as an area here, so the fill styles have no effect. This pass computes the
    // outlines for the bars without labels; the later one puts the labels over the bars.
    pair.Plot({}, {}, false);
    pair.DrawBars();
    pair.Plot(stil1, stil2, false);
    return true;
}

}  // namespace tolmar
