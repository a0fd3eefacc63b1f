#include <algorithm>
#include <cmath>

#include "output/sketch/shapes.h"
#include "output/sketch/skizze.h"
#include "run/verify/berechnung.h"

namespace tolmar {

using namespace shapes;

namespace {

/// The designed section. Heights count from the edge next to As1, the face that the moment pulls:
/// the lower one, or the upper one for a negative moment.
struct Section {
    const input::SBema& item;
    const result::SBemaErg& erg;

    double Cover() const { return item.d - item.h; }

    /// The sketch's y of a height; y grows downward from the lower edge.
    double Y(double height) const { return erg.moment < 0.0 ? height - item.d : -height; }

    /// Per mille; linear from the masonry at the top through the level of As1.
    double StrainAt(double height) const {
        return erg.e_mauer + (erg.e_stahl - erg.e_mauer) * (item.d - height) / item.h;
    }

    /// The level of As1 when the strain keeps its sign down to there.
    double NeutralAxis() const {
        if ((erg.e_mauer < 0.0) == (erg.e_stahl < 0.0)) return Cover();
        return Cover() + item.h * erg.e_stahl / (erg.e_stahl - erg.e_mauer);
    }

    /// Calls `draw` with the height of each layer of steel that is needed. The face away from As1
    /// also holds the tension steel of the moment of the other sign, where the member has both.
    template <typename Draw>
    void ForEachLayer(Draw draw) const {
        const bool pulledFromAbove = erg.gegenbiegung && erg.gegenbiegung->erf_as > 0.0;
        if (erg.erf_as > 0.0) draw(Cover());
        if (erg.erf_as2 > 0.0 || pulledFromAbove) draw(item.d - Cover());
    }
};

void DrawSection(const Section& section) {
    const double b = section.item.b;
    const double d = section.item.d;
    Select(Fill::Light);
    DrawRectangle({0.0, b}, 0.0, -d);
    DrawLine({0.0, -d - 0.01}, {0.001, -d - 0.01});  // margin
    Select(Fill::Grey);
    DrawRectangle({0.0, b}, section.Y(section.NeutralAxis()), section.Y(d));

    constexpr double HalfBar = 0.005;
    const Extent steel{section.Cover(), b - section.Cover()};
    Select(Pen::Dashed);
    section.ForEachLayer([&](double height) {
        DrawRectangle(steel, section.Y(height) + HalfBar, section.Y(height) - HalfBar);
    });
    Select(Pen::Solid);
}

/// Beside the section, scaled so that the strain at the lower edge reaches d/2 to the left.
void DrawStrains(const Section& section) {
    const double d = section.item.d;
    const double left = 1.25 * std::max(section.item.b, d);
    const double zero = left + 0.5 * d;
    const double edgeStrain = section.StrainAt(0.0);
    const double scale = 0.5 * d / edgeStrain;
    if (!std::isfinite(edgeStrain) || !std::isfinite(scale)) return;

    const auto onStrainLine = [&](double height) {
        return Point{zero - section.StrainAt(height) * scale, section.Y(height)};
    };
    const auto onZeroLine = [&](double height) { return Point{zero, section.Y(height)}; };
    Select(Fill::Light);
    DrawPolygon({{left, section.Y(0.0)}, onZeroLine(0.0), onZeroLine(d), onStrainLine(d)});
    Select(Pen::Dashed);
    section.ForEachLayer(
        [&](double height) { DrawLine(onStrainLine(height), onZeroLine(height)); });
}

}  // namespace

int C1Skizze::PlotBema(int i) {
    const Section section{m_eingabe.aBema.at(i), m_berechnung.aBemaErg.at(i)};
    DrawSection(section);
    if (std::abs(section.erg.e_mauer) + std::abs(section.erg.e_stahl) > 0.001) {
        DrawStrains(section);
    }
    return 1;
}

}  // namespace tolmar
