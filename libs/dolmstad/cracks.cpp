/*
 * Supplies the quantities that a crack width check of a concrete section needs, through free
 * functions that keep no state between calls. Limits of bar diameter and steel stress come from a
 * DiameterTable, which follows either a closed law or tabulated rows. The geometry functions build
 * a Parts from the shape number and its dimensions; it cuts the section at heights measured
 * upwards from the centroid. CalcZUGFLAECHE_I gives zs from the bottom edge, the form in which
 * CalcDehnungSchwerAchse takes it.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "dolmstad/materials.h"
#include "dolmstad/outline.h"
#include "suite/dolmstad.h"

namespace dolmstad {
namespace {

/// A steel stress in N/mm² and the largest bar diameter in mm that it allows.
struct Limit {
    double stress = 0.0;
    double diameter = 0.0;
};

/// EN 1992-1-1 table 7.2N.
constexpr Limit Width04[] = {{160, 40}, {200, 32}, {240, 20}, {280, 16},
                             {320, 12}, {360, 10}, {400, 8},  {450, 6}};
constexpr Limit Width03[] = {{160, 32}, {200, 25}, {240, 16}, {280, 12},
                             {320, 10}, {360, 8},  {400, 6},  {450, 5}};
constexpr Limit Width02[] = {{160, 25}, {200, 16}, {240, 12}, {280, 8},
                             {320, 6},  {360, 5},  {400, 4}};

/// The limiting diameters of one crack width. Beyond its rows a table goes on with the law behind
/// it, diameter × stress² = constant, wherever that is stricter than the last row.
class DiameterTable {
public:
    // The norm is asked before the country. klasse counts tenths of a millimetre and is held to 2
    // to 4: class 3 in Germany gives 1.044e6, hence 26.1 mm at 200 N/mm².
    DiameterTable(int iNorm, int klasse, int iLaenderCode) {
        const double wk = 0.1 * std::clamp(klasse, 2, 4);
        if (iNorm == DolmstadNorm::DIN1045_1) {
            m_constant = 3.6e6 * wk;  // DIN 1045-1 table 20
        } else if (iLaenderCode == DolmstadGermany) {
            m_constant = 3.48e6 * wk;  // table 7.2DE
        }
        if (klasse == 3) m_rows = Width03;
        if (klasse >= 4) m_rows = Width04;
    }

    double Diameter(double stress) const {
        // Lower stresses, zero and negative ones included, get the diameter of 160 N/mm², which
        // also rules out a division by zero.
        stress = std::max(stress, LowestStress);
        if (m_constant > 0.0) return m_constant / (stress * stress);
        for (std::size_t i = 1; i < m_rows.size(); ++i) {
            const Limit &a = m_rows[i - 1], &b = m_rows[i];
            if (stress <= b.stress) {
                return std::lerp(a.diameter, b.diameter,
                                 (stress - a.stress) / (b.stress - a.stress));
            }
        }
        // Class 3 at 500 N/mm² gives 5 × (450 / 500)² = 4.05 mm.
        return m_rows.back().diameter * std::pow(m_rows.back().stress / stress, 2);
    }

    double Stress(double diameter) const {
        // Without this a negative diameter would put a negative number under the root; zero
        // divides to infinity and ends at HighestStress.
        if (diameter <= 0.0) diameter = 0.0;
        if (m_constant > 0.0) return std::min(std::sqrt(m_constant / diameter), HighestStress);
        // Thicker bars follow the law below 160 N/mm²: 50 mm in class 3 gives 160 × √(32 / 50) =
        // 128. Diameter() does not go below 160, so the two are no inverses here.
        if (!(diameter < m_rows.front().diameter)) {
            return LowestStress * std::sqrt(m_rows.front().diameter / diameter);
        }
        for (std::size_t i = 1; i < m_rows.size(); ++i) {
            const Limit &a = m_rows[i - 1], &b = m_rows[i];
            // Diameters fall from row to row: 14 mm in class 3 lies midway between 16 and 12 and
            // gives 260 N/mm².
            if (diameter >= b.diameter) {
                return std::lerp(a.stress, b.stress,
                                 (diameter - a.diameter) / (b.diameter - a.diameter));
            }
        }
        return m_rows.back().stress;
    }

private:
    // Must equal the stress in the first row of the tables, because Stress() continues from there.
    static constexpr double LowestStress = 160.0;
    static constexpr double HighestStress = 450.0;

    // Zero means that the rows apply.
    double m_constant = 0.0;  ///< of the German tables, which follow the law throughout
    std::span<const Limit> m_rows = Width02;
};

/// A section cut into bottom flange, web and top flange. A haunch belongs to its flange.
class Parts {
public:
    Parts(int iQuer, const double* werte) : section({iQuer, werte}), m_web(section.heights) {
        if (section.Empty()) return;
        const double* Q = werte;
        // With equal widths neither line cuts, and the web is the whole section.
        if (iQuer == TBeam && Q[1] > Q[3]) m_web.to -= Q[2] + Q[5];
        if (iQuer == TBeam && Q[1] < Q[3]) m_web.from += Q[4] + Q[5];
        if (iQuer == LedgeBeam) {
            // The higher ledge sets the cut; a ledge without width does not count, whatever its
            // height.
            m_web.from += std::max(Q[4] > 0 ? Q[5] : 0.0, Q[6] > 0 ? Q[7] : 0.0);
        }
        if (iQuer == IBeam) m_web = {m_web.from + Q[7] + Q[8], m_web.to - Q[2] - Q[3]};
    }

    Interval HeightsOf(int part) const {
        switch (part) {
            case DolmstadCrack::TopFlange: return {m_web.to, section.heights.to};
            case DolmstadCrack::BottomFlange: return {section.heights.from, m_web.from};
            case DolmstadCrack::Web: return m_web;
            default: return {};
        }
    }

    Slice SliceAt(Interval heights) const { return SliceOf(section.outline, heights); }

    // Must stay declared before m_web, which is initialised from its heights.
    Section section;

private:
    Interval m_web;
};

}  // namespace
}  // namespace dolmstad

using dolmstad::Interval;

double CalcSTAHL_SPANNUNG(int /*iNorm*/, double eps, double fyd, double eyd) {
    // With eyd = 0 a zero strain would give 0 / 0; other strains then yield the full ±fyd.
    return eps == 0.0 ? 0.0 : dolmstad::Steel{fyd, std::abs(eyd)}.Stress(eps);
}

// modus decides which of ds and sigma is read and which is written; with another modus both stay
// as they are.
void CalcZWANG_TABELLE_LIM_DS(int iNorm, int modus, int klasse, int iLaenderCode, double& ds,
                              double& sigma) {
    const dolmstad::DiameterTable table(iNorm, klasse, iLaenderCode);
    if (modus == DolmstadCrack::DiameterFromStress) ds = table.Diameter(sigma);
    if (modus == DolmstadCrack::StressFromDiameter) sigma = table.Stress(ds);
}

void CalcQUER_FLAECHEN(int iQuer, const double* werte, double& ASteg, double& AUnten, double& AOben,
                       double& bSteg, double& hSteg, double& hOben, double& hUnten) {
    const dolmstad::Parts parts(iQuer, werte);
    const auto measure = [&](int part, double& area, double& height) {
        area = parts.SliceAt(parts.HeightsOf(part)).area;
        height = area > 0.0 ? parts.HeightsOf(part).Length() : 0.0;
    };
    measure(DolmstadCrack::Web, ASteg, hSteg);
    measure(DolmstadCrack::BottomFlange, AUnten, hUnten);
    measure(DolmstadCrack::TopFlange, AOben, hOben);
    // The mean width, as the web may taper.
    bSteg = hSteg > 0.0 ? ASteg / hSteg : 0.0;
}

void CalcZUGFLAECHE_I(int /*iNorm*/, int iQuer, const double* werte, double My, int teil, int zwang,
                      double& AZug, double& hZug, double& zs) {
    const dolmstad::Parts parts(iQuer, werte);
    const Interval whole = parts.HeightsOf(teil);
    Interval pulled = whole;
    if (zwang != DolmstadCrack::Tension) {
        // A negative moment pulls the top, so the part is cut at the centroid and its upper side
        // kept.
        if (My < 0.0) {
            pulled.from = std::max(pulled.from, 0.0);
        } else {
            pulled.to = std::min(pulled.to, 0.0);
        }
    }
    AZug = parts.SliceAt(pulled).area;
    // A part wholly on the compressed side leaves from above to, so the length counts only with an
    // area.
    hZug = AZug > 0.0 ? pulled.Length() : 0.0;
    // Taken for the whole part, not just its pulled zone.
    zs = parts.SliceAt(whole).centroid.z - parts.section.heights.from;
}

double CalcDehnungSchwerAchse(int /*iNorm*/, int iQuer, double zs, const double* werte, double My,
                              int /*teil*/, int zwang) {
    const dolmstad::Section section({iQuer, werte});
    if (section.Empty()) return 0.0;
    if (zwang == DolmstadCrack::Tension) return 1.0;
    // Strain at zs relative to the pulled edge, with zero at the centroid: edges at ±30, zs = 10
    // and a positive moment give -20 / -30 = 0.67.
    return (section.heights.from + zs) / (My < 0.0 ? section.heights.to : section.heights.from);
}
