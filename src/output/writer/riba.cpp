/*
 * Writes one item of module M6 twice: its values go into the result tree, then a report page is
 * printed from the same records. WriteRiba takes the item and its result by one index, stores
 * first, and then prints system, loads and design in that order. Storing and printing the design
 * both branch on IsStahlbeton, so tree and page give the shear values of the same material.
 */
#include "output/writer/ausgabe.h"
#include "output/writer/member.h"
#include "output/writer/result_tree.h"
#include "run/verify/utilisation.h"

namespace tolmar {
namespace {

using namespace templates;

void StoreResults(KXElement gruppe, const input::SRiba& item, const result::SRibaErg& erg,
                  const SWorkingValues& values) {
    MarkFailure(gruppe, erg.fehler);
    AddValues(gruppe, "system",
              {{"syslen", erg.syslen},
               {"xm", erg.xm},
               {"max_m", erg.max_m},
               {"agk", erg.agk},
               {"aqk", erg.aqk},
               {"z", erg.z},
               {"quer", erg.quer}});
    const KXElement bemessung = AddValues(gruppe, "bemessung", {{"erf_as", erg.erf_as}});
    if (item.mateEC.IsStahlbeton()) {
        SetValues(bemessung, {{"erf_asw", erg.erf_asw},
                              {"vrdct", erg.vrdct},
                              {"vrdmax", erg.vrdmax},
                              {"vrdsy", erg.vrdsy}});
    } else {
        // The stresses come from the working values but ausnutz from the result record, the same
        // number that decides the shear warning in PrintDesign.
        SetValues(
            bemessung,
            {{"vorh_tau", values.vorh_tau}, {"zul_tau", values.zul_tau}, {"ausnutz", erg.ausnutz}});
    }
}

void PrintLoads(Page& page, const input::SRiba& item, const result::SRibaErg& erg,
                const SWorkingValues& values) {
    // Decided once for both groups of wind lines, so the pressures and the loads that follow from
    // them appear or stay away together.
    const bool withWind = item.q != 0.0;
    if (withWind) {
        page.Print(riba::VelocityPressure, item.q);
        page.Print(riba::LoadedHeight, item.bh);
        page.Print(riba::WindPressure, values.wdk);
        page.Print(riba::WindSuction, values.wsk);
    }
    // Parts that act against each other do not net to nothing: each counts at its own value.
    if (item.hlg != 0.0 || item.hlq != 0.0) page.Print(riba::HorizontalLoad, item.hlg, item.hlq);
    if (item.vlg != 0.0 || item.vlq != 0.0) page.Print(riba::VerticalLoad, item.vlg, item.vlq);
    page.Gap();

    // qd is the total with gd in it, so the difference is passed as the second part: gd = 3 and qd
    // = 7.5 give 3 and 4.5.
    PrintUniformLoad(page, erg.gd, erg.qd - erg.gd, item);
    if (withWind) {
        page.Print(riba::FromPressure, values.qwdd);
        page.Print(riba::FromSuction, values.qwsd);
    }
    page.Print(riba::FromVerticalLoad, values.qvd);
    page.Print(riba::TotalFromLeft, values.ges_ld);
    page.Print(riba::TotalFromRight, values.ges_rd);
    page.Break();
}

void PrintDesign(Page& page, const input::SRiba& item, const result::SRibaErg& erg,
                 const SWorkingValues& values) {
    const bool concrete = item.mateEC.IsStahlbeton();
    PrintMaterial(page, concrete ? MaterialWithFck : MaterialWithFk, item.mateEC);
    PrintMasonryBendingStrength(page, StrengthBelowFk, values);
    page.Print(riba::Steel, erg.erf_as);
    page.Gap();
    if (concrete) {
        PrintConcreteShear(page, erg.quer, erg);
    } else {
        page.Print(riba::ShearStresses, values.vorh_tau, values.zul_tau);
        if (item.kra == 1) page.Print(riba::ShearWithoutFriction);
    }
    // One warning at most: a failed section hides the shear warning, which only masonry can get.
    if (erg.fehler.querschnitt) {
        page.Warn(SectionInsufficient);
    } else if (!concrete && !IsFulfilled(erg.ausnutz)) {
        page.Warn(riba::ShearNotCarried);
    }
    page.Break();
    if (concrete) page.Break();
}

}  // namespace

int C1Ausgabe::WriteRiba(int i) {
    // Another module leaves before either list is read, with nothing stored or printed; 1 reports
    // a written item.
    if (m_eingabe.modulename != "M6") return 0;
    const input::SRiba& item = m_eingabe.aRiba.at(i);
    const result::SRibaErg& erg = m_berechnung.aRibaErg.at(i);

    // m_berechnung also serves as the working values, which carry no index, so they must still
    // belong to item i here and in the printing below.
    StoreResults(BeginItem("riba", i, item.lnr, item.name), item, erg, m_berechnung);

    Page page(m_qor, m_rtfx, m_skizze, i);
    page.Print(RibaHeading, item.name);
    page.Print(SystemTitle);
    page.HostPictures(item, Blank::After);
    if (item.mit == 1) page.Sketch("ws30", &C1Skizze::PlotRibaSystem, Blank::After);
    PrintSpan(page, Span, item.lw, item.la, erg.syslen);
    page.Gap();
    PrintSection(page, BeamSection, item);
    PrintInsulation(page, item.dd);
    page.Break();

    page.Print(LoadsTitle);
    if (item.mit == 1) page.Sketch("ws31", &C1Skizze::PlotRibaLast, Blank::After);
    PrintLoads(page, item, erg, m_berechnung);

    page.Print(DesignTitle);
    if (item.kra == 1) page.Print(riba::TieForce, m_berechnung.zd);
    page.Print(design_forces::Moment, erg.max_m);
    page.Print(design_forces::LeftSupport, erg.agk, erg.aqk);
    page.Print(design_forces::Shear, erg.quer);
    page.Break();
    page.Picture(item.skizzeresult_system, item.skizzeresult_system_dateiname, Blank::After);
    page.BlankLine();
    PrintDesign(page, item, erg, m_berechnung);
    page.Picture(item.skizzeresult_bemessung, item.skizzeresult_bemessung_dateiname);
    return 1;
}

}  // namespace tolmar
