#pragma once

#include <string>

#include "design/quer.h"
#include "statics/loads/last_tr.h"
#include "statics/system/entries.h"
#include "statics/system/table.h"
#include "statics/system/views.h"

namespace tolmar {

class C1Plot;

/// The orientations of a system's sketches. Any other value leaves out what depends on it.
namespace lage {
inline constexpr int Offen = 0;
inline constexpr int Horizontal = 1;
inline constexpr int Vertikal = 2;
}  // namespace lage

/// How much of a system its sketch shows.
namespace modus {
inline constexpr int Nichts = -1;
inline constexpr int Linie = 0;
inline constexpr int Einfach = 1;  ///< the line with simple support symbols
inline constexpr int Voll = 2;     ///< and above
}  // namespace modus

/// One beam with its supports, hinges, bedding, cross-sections and loads. The nodes come first,
/// since hinges and bedding are tested against the length. A refused entry changes nothing.
class C1System : public C1LastTr {
public:
    /// Stores node j, 1 to 99. `m_nFeld` and `m_dLaenge` are the caller's to raise.
    bool SetFeld(int j, const C1Feld& feld);

    /// Append a region of bedding or a hinge that lies within the system; there is room for 99.
    bool AddBereich(double start, double length, double value);
    bool AddPosition(double x);

    /// Stores support body k, 1 to 99, if it is rectangular or circular.
    bool SetAuflager(int k, const C1Auflager& auflager);

    /// Stores what describes the shape of section k, 1 to 49, and trims the name in `quer` too.
    bool SetQuerschnitt(int k, C1Quer& quer);

    /// Copies out section k, 1 to `m_nQuer`.
    bool GetQuerschnitt(int k, C1Quer& quer) const;

    /// The highest load case in use; 0 when there is none.
    int GetMaxLastfall() const;

    /// Whether x, in m, is not behind the end. A sum of floats may miss the end by a hair.
    bool ReachesTo(double x) const;

    /// The number of the last node. Unlike `m_nFeld` it is never that of a refused entry.
    int LastNode() const;

    /// Node k; outside the table one whose numbers are all 0.
    const C1Feld& Feld(int k) const;

    const std::string& GetFeldName(int k) const { return Feld(k).strName; }
    int GetFeldTyp1(int k) const { return Feld(k).iTypV; }
    int GetFeldTyp2(int k) const { return Feld(k).iTypM; }
    int GetFeldTyp3(int k) const { return Feld(k).iTypH; }
    double GetFeldWert1(int k) const { return Feld(k).dX; }
    double GetFeldWert2(int k) const { return Feld(k).dWert2; }
    double GetFeldWert3(int k) const { return Feld(k).dStuetzeOben; }
    double GetFeldWert4(int k) const { return Feld(k).dStuetzeUnten; }
    double GetFeldWert5(int k) const { return Feld(k).dWert5; }
    double GetFeldWert6(int k) const { return Feld(k).dWert6; }
    int GetFeldZahl1(int k) const { return Feld(k).iStuetzeObenTyp; }
    int GetFeldZahl2(int k) const { return Feld(k).iStuetzeUntenTyp; }

    // Drawings, see statics/sketch. Ints are logical units. Without a plot nothing is drawn.

    /// Draws as much of the system as `m_iModus` asks for. With `automatic` the line is first laid
    /// across the page, leaving room on its two sides in the ratio of the weights f1 and f2.
    void PlotSystem(SSystemLinie& line, bool automatic = false, double f1 = 1.0, double f2 = 1.0);

    /// The support of node k, and a hinge. False when the mode shows no symbols or k is no node.
    bool PlotFeldEnde(int k, POINT at, int width, int height, int fontHeight, int penWidth);
    bool PlotGelenk(POINT at, int width, int height);

    /// The loads, over a sketch drawn on the same line before. False when the view shows nothing.
    bool PlotLasten(const SSystemLinie& line, const SLastbild& view);

    /// A number in a circle, a little behind the end of the line and `across` from it.
    void PlotNummer(int n, POINT p1, POINT p2, int height, int across);

    /// The cross-sections along the line. A section that equals an earlier one takes its name.
    void PlotQuerschnitte(const SSystemLinie& line, const SQuerschnittsbild& view);

    C1Plot* m_pPlot = nullptr;        ///< the plot of the current sketch; not owned
    int m_iLage = lage::Horizontal;   ///< orientation of the sketches
    int m_iModus = modus::Einfach;    ///< how much the system sketch shows
    int m_nFeld = 0;                  ///< highest node number given
    int m_nPos = 0;                   ///< number of hinges
    int m_nBereich = 0;               ///< number of regions of bedding
    int m_nQuer = 0;                  ///< highest section number stored
    int m_nAuflager = 0;              ///< highest support body stored
    double m_dRand = 0.1;             ///< margin of the automatic placement, in page widths
    double m_dLaenge = 0.0;           ///< length of the system, m
    double m_dMaxStuetzeOben = 0.0;   ///< tallest column above a node, m
    double m_dMaxStuetzeUnten = 0.0;  ///< tallest column below a node, m
    int m_iStuetzeOben = 0;           ///< drawn length of the columns above, logical units
    int m_iStuetzeUnten = 0;          ///< drawn length of the columns below, logical units
    int m_iMassX = 0;                 ///< start of the sketch's outermost dimension line, logical x
    int m_iMassY = 0;                 ///< its logical y

    Table<C1Feld, 99> m_Feld;          ///< nodes
    Table<double, 99> m_dPos;          ///< hinges, m from the start
    Table<C1Quer, 49> m_Quer;          ///< cross-sections
    Table<C1Auflager, 99> m_Auflager;  ///< support bodies
    Table<C1Lastfall, 99> m_Lastfall;  ///< load cases
    Table<C1Bereich, 99> m_Bereich;    ///< regions of bedding
};

}  // namespace tolmar
