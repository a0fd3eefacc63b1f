/*
 * Writes one item to the result tree and to the printed page. WriteWoel first hands the result to
 * AddSystem, then drives one Page from the system through the loads to the forces, in the order of
 * the printed text. Two flags of the item switch the values and the sketches separately; headings
 * and safety factors are printed in either case.
 */
#include "output/writer/ausgabe.h"
#include "output/writer/member.h"
#include "output/writer/result_tree.h"

namespace tolmar {
namespace {

using namespace templates;

// The system length is passed in separately because it comes from the result, while the other
// values are input.
void PrintSystemValues(Page& page, const input::SWoel& item, double syslen) {
    PrintSpan(page, Span, item.lw, item.la, syslen);
    page.Gap();
    page.Print(woel::WallThickness, item.b);
    page.Print(woel::UnitWeight, item.gamma_w);
    if (item.putz > 0.0) page.Print(woel::Plaster, item.putz);
    // The two optional blocks do not depend on each other, and each brings its own gap, so one
    // left out leaves no stray gap behind.
    if (item.me == 1) {
        page.Gap();
        page.Print(woel::PointPermanent, item.egk);
        page.Print(woel::PointVariable, item.eqk);
        page.Print(woel::PointHeight, item.ye);
        page.Print(woel::PointOffset, item.xe);
    }
    if (item.md == 1) {
        page.Gap();
        page.Print(woel::FloorPermanent, item.agk);
        page.Print(woel::FloorVariable, item.aqk);
        page.Print(woel::FloorHeight, item.yd);
    }
    page.Break();
}

/// The wall that a point load brings down is shown with the load while both take one factor.
/// Where one lifts and the other bears down, each takes its own, and each has a line of its own:
/// the two add up to the load with its wall.
void PrintPointLoad(Page& page, const result::SWoelErg& erg) {
    // The early return keeps the two forms apart: peg already contains the wall, so printing it
    // beside peg_wand would show the wall twice.
    if (!erg.PartsOppose()) {
        page.Print(woel::FromPointLoad, erg.peg, erg.peq);
        return;
    }
    page.Print(woel::FromPointLoad, erg.peg_last, erg.peq);
    page.Print(woel::WallOverPointLoad, erg.peg_wand);
}

void PrintLoads(Page& page, const input::SWoel& item, const result::SWoelErg& erg) {
    page.Print(woel::FromWall, erg.qm);
    if (item.md == 1) {
        page.Gap();
        page.Print(woel::FromFloor, item.agk, item.aqk);
        page.Print(woel::LoadedLength, erg.ld);
    }
    // Follows the result's flag and not item.me, so the block appears only if the calculation
    // reports a point load.
    if (erg.einzel) {
        page.Gap();
        PrintPointLoad(page, erg);
        page.Print(woel::LoadedLength, erg.le);
        page.Print(woel::LoadStart, erg.xe_anf);
    }
    page.Break();
}

void PrintForces(Page& page, const result::SWoelErg& erg) {
    page.BlankLine();
    page.Print(forces::Title);
    page.Print(forces::Moment, erg.max_m);
    page.Print(forces::MomentPosition, erg.xm);
    page.Gap();
    PrintSupportForces(page, erg);
    page.Gap();
    PrintShearForces(page, erg);
    page.Break();
}

}  // namespace

int C1Ausgabe::WriteWoel(int i) {
    const input::SWoel& item = m_eingabe.aWoel.at(i);
    const result::SWoelErg& erg = m_berechnung.aWoelErg.at(i);
    // Exactly 1 switches a part on; any other value leaves it out.
    const bool withValues = item.mp == 1;
    const bool withSketches = item.mg == 1;

    // Done before the flags are looked at, so the tree gets the system even when the page leaves
    // the values out.
    AddSystem(BeginItem("woel", i, item.lfw, item.name), erg);

    Page page(m_qor, m_rtfx, m_skizze, i);
    page.Print(WoelHeading, item.name);
    page.HostPictures(item, Blank::Before);
    if (withSketches) page.Sketch("ws00", &C1Skizze::PlotWoelSystem, Blank::Before);

    page.Print(SystemTitle);
    if (withValues) PrintSystemValues(page, item, erg.syslen);
    if (withSketches) page.Sketch("ws01", &C1Skizze::PlotWoelLast, Blank::Before);

    page.Print(woel::Title);
    // These factors belong to the calculation as a whole and not to item i.
    page.Print(woel::Factors, m_berechnung.gamma_g, m_berechnung.gamma_q);
    if (withValues) {
        PrintLoads(page, item, erg);
        PrintForces(page, erg);
    }
    page.Picture(item.skizzeresult_system, item.skizzeresult_system_dateiname);
    return 1;
}

}  // namespace tolmar
