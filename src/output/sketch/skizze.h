#pragma once

#include <string>

namespace tolmar {

class C1Berechnung;
class C1Eingabe;
class C1QOR;
class C1RTFX;

/// An object without content, which the run hands to its sketch object.
class C1Platzhalter {};

/// The sketches of the components, one object per run. A sketch is made by Open, one plot operation
/// and Close; no two overlap. Every operation returns 1.
///
/// A plot operation takes the index of an item, from 0, and shows the results as the item's
/// verification left them, so no other item may be verified in between.
class C1Skizze {
public:
    /// `schrift` and `stift` scale the default font and the default pen of every sketch.
    C1Skizze(C1QOR& qor, C1RTFX& rtfx, C1Platzhalter& hilfe, const C1Eingabe& eingabe,
             const C1Berechnung& berechnung, double schrift, double stift);

    /// Starts a drawing in the metafile `stem`.emf of the temporary directory.
    int Open(const std::string& stem);

    /// Ends the drawing and places it into the report. The file stays.
    int Close();

    int PlotWoelSystem(int i);  ///< the wall over the opening with its load triangle
    int PlotWoelLast(int i);    ///< the loads that the arch action leaves to the lintel

    int PlotFlasSystem(int i);  ///< elevation of the flat lintel, with PlotFlasQuer beside it
    int PlotFlasQuer(int i);    ///< its cross-section
    int PlotFlasLast(int i);    ///< its statical system and loads

    int PlotSturSystem(int i);  ///< elevation and cross-section of the lintel
    int PlotSturLast(int i);    ///< its statical system and loads

    int PlotRibaSystem(int i);  ///< the ring beam and its cross-section
    int PlotRibaLast(int i);    ///< its statical system and loads

    int PlotBema(int i);  ///< the reinforced section with its strains
    int PlotPres(int i);  ///< the wall under a bearing with the spread of the load
    int PlotTfpr(int i);  ///< the loaded area on the wall

private:
    double m_dSchrift = 0.0;
    double m_dStift = 0.0;
    C1QOR& m_qor;
    const C1Eingabe& m_eingabe;
    const C1Berechnung& m_berechnung;
};

}  // namespace tolmar
