#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "gdi/types.h"

namespace tolmar {

struct SDiagramm;
struct SLinienStil;

/// The course of one state quantity along a beam, such as the moment line: points (x, Z) joined by
/// straight lines. Indices count from 0.
///
/// A query that needs order sorts the line in place, so an index taken before it may name another
/// point afterwards. Points of equal x are sorted by Z, which makes every jump a rising one; build
/// a line with falling jumps through `Continue`.
class ZustandsLinie {
public:
    struct Punkt {
        double x = 0.0;  ///< m along the system
        double Z = 0.0;  ///< value
    };

    /// A point with a further value that travels with it through `SortXZ`.
    struct Tripel : Punkt {
        double third = 0.0;
    };

    enum class Extremum { Maximum = 1, Minimum = 2, Sprung = 4 };
    enum class Richtung { Forward = 1, Backward = 2 };

    /// Which neighbours form one plateau with a point: those within 1 mm of it and within 0.1 % of
    /// the largest magnitude, or those for which one of the two holds.
    enum class Plateau { CloseInBoth = 1, CloseInEither = 2 };

    static constexpr int NotFound = -1;
    static constexpr int MaxPunkte = 1'000'000;

    /// Stores point i; the entries up to it become points too. False for i outside 0 to MaxPunkte.
    bool SetPunkt(int i, double x, double Z);

    /// Appends a point, or with `match` replaces the first one whose x is within the tolerance.
    bool AddPunkt(double x, double Z, bool match = false, double tolerance = 0.0);

    /// Appends the next point of a line that is given from left to right. The lower end of a
    /// falling jump is set a nanometre further, so that sorting keeps the jump as it was given.
    bool Continue(double x, double Z);

    /// Outside the line x and Z read as 0.
    bool GetPunkt(int i, double& x, double& Z) const;
    double GetX(int i) const { return IsIndex(i) ? m_punkte[i].x : 0.0; }
    double GetZ(int i) const { return IsIndex(i) ? m_punkte[i].Z : 0.0; }
    std::span<const Punkt> Punkte() const { return std::span(m_punkte).first(iAnz); }

    /// The first point whose x is within the tolerance, bounds included.
    int FindX(double x, double tolerance) const;

    bool IsIndex(int i) const { return i >= 0 && i < iAnz; }
    bool IsValid() const { return iAnz > 0; }

    /// Sort by x, then Z, or by Z, then x, and find the extremes afresh.
    void Sort();
    void SortZ();

    /// Sorts, drops repeated points and a vertical edge to zero at either end, and returns the
    /// number of points left.
    int Clean();

    /// Z at x: at a jump the value before it, beyond the ends the end value.
    double CalcZ(double x);

    /// The integral over x by the trapezoid rule, of Z or of the magnitudes at the points.
    double CalcIntegral(bool absolute);

    /// The exact integral of the product of both lines; beyond its ends a line keeps its end value.
    double CalcProduktIntegral(ZustandsLinie& other);

    /// Whether every point of this line lies on the other one, within 0.1 %. Not symmetric.
    bool IsEqual(ZustandsLinie& other) const;

    /// The next local extremum after `start` that exceeds 1 % of the largest magnitude. A search
    /// from -1 that meets none answers with the line's overall extreme.
    int FindExtremum(int start, Extremum kind, Richtung direction, Plateau plateau);

    /// The next point after `start` whose value, and whose step from the point before, both exceed
    /// 3 % of the largest magnitude.
    int FindSprung(int start, Richtung direction);

    /// Sorts the line; the result is always 0.
    double CheckSegments();

    /// Drops the points. `used`, `xmax` and `xmin` stay.
    void Reset();

    void Dump(std::FILE* stream, const std::string& name) const;

    // Diagrams, see statics/diagram. They clean the lines, and are false for a line without points.

    /// Hands back the outline, and draws it if asked; the labels are drawn in any case.
    bool Plot(const SDiagramm& diagramm, const SLinienStil& stil, std::vector<POINT>& outline,
              bool draw);

    /// This line and a second one, if any, on one scale. When both are filled, it is the area
    /// between them.
    bool Plot2(const SDiagramm& diagramm, ZustandsLinie* second, const SLinienStil& stil1,
               const SLinienStil& stil2);

    /// The same as a pair of bars at each point.
    bool PlotInRect(const SDiagramm& diagramm, ZustandsLinie* second, const SLinienStil& stil1,
                    const SLinienStil& stil2);

    /// Orders for a caller's own points: -1, 0 or 1.
    static int CompareXZ(const Punkt& a, const Punkt& b);
    static int CompareZX(const Punkt& a, const Punkt& b);
    static int CompareZ(const Punkt& a, const Punkt& b);
    static void SortXZ(std::span<Tripel> tripel);

    // Kept by the operations. Overwriting a point leaves an old extreme until the next sort.
    bool used = false;         ///< whether a point was ever stored
    int iAnz = 0;              ///< number of points
    int iDim = 50;             ///< capacity, which grows in steps of 10
    double Zmax = -999999.0;   ///< largest Z
    double Zmin = 999999.0;    ///< smallest Z
    double xZmax = -999999.9;  ///< x of the largest Z
    double xZmin = 999999.9;   ///< x of the smallest Z
    double xmax = -999999.9;   ///< largest x ever stored
    double xmin = 999999.9;    ///< smallest x ever stored
    int iZmax = -1;            ///< index of the largest Z; of equal ones the later
    int iZmin = -1;            ///< index of the smallest Z; of equal ones the later

private:
    void SortBy(int (*compare)(const Punkt&, const Punkt&));
    void NoteExtremes(int i);
    void RefreshExtremes();
    void RemoveRepeated();
    void Remove(int i);

    /// The entries stored so far, so that an empty line allocates nothing. Those from `iAnz` on
    /// are no points.
    std::vector<Punkt> m_punkte;

    bool m_isSorted = false;  ///< by x, with the extremes up to date; spares each query a pass
};

}  // namespace tolmar
