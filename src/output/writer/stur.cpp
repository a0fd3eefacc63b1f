#include "output/writer/ausgabe.h"
#include "output/writer/member.h"
#include "output/writer/result_tree.h"
#include "run/verify/member.h"
#include "run/verify/utilisation.h"

namespace tolmar {
namespace {

using namespace templates;

/// The values of the material that was not designed are 0 in the record.
void StoreResults(KXElement gruppe, const result::SSturErg& erg, double quer) {
    MarkFailure(gruppe, erg.fehler);
    AddSystem(gruppe, erg);
    AddValues(gruppe, "bemessung",
              {{"erf_as", erg.erf_as},
               {"erf_as2", erg.erf_as2},
               {"quer", quer},
               {"ausnutz_fuge", erg.ausnutz_fuge},
               {"ausnutz_stein", erg.ausnutz_stein},
               {"vorh_tau", erg.vorh_tau},
               {"zul_tau", erg.zul_tau},
               {"erf_asw", erg.erf_asw}});
}

void PrintPointLoad(Page& page, const input::SWoel& arch) {
    page.Print(stur::PointLoad, arch.egk, arch.eqk);
    page.Print(stur::PointOffset, arch.xe);
    page.Print(stur::PointHeight, arch.ye);
}

/// Without a point load the span is symmetric, and one support stands for both.
void PrintDesignForces(Page& page, const result::SSturErg& erg, const SWorkingValues& values,
                       bool withPointLoad) {
    page.Print(design_forces::Moment, values.moment);
    if (withPointLoad) page.Print(design_forces::MomentPosition, erg.xm);
    page.Print(design_forces::LeftSupport, erg.auflager_g[0], erg.auflager_q[0]);
    if (withPointLoad) {
        page.Print(design_forces::RightSupport, erg.auflager_g[1], erg.auflager_q[1]);
    }
    page.Print(design_forces::Shear, values.quer);
    page.Break();
}

/// A masonry without a tensile strength of its units has no limit for their failure to show.
void PrintMasonryShear(Page& page, const SWorkingValues& values) {
    page.Print(stur::ShearStresses, values.vorh_tau, values.zul_tau);
    page.Print(stur::JointFailure, values.zul_tau_fuge);
    if (values.zul_tau_stein > MinUnitStrength) page.Print(stur::UnitFailure, values.zul_tau_stein);
}

void PrintDesign(Page& page, const input::SStur& item, const result::SSturErg& erg,
                 const SWorkingValues& values) {
    PrintMaterial(page, MaterialWithFck, item.mateEC);
    PrintMasonryBendingStrength(page, StrengthBelowFck, values);
    page.Print(stur::TensionSteel, erg.erf_as);
    if (erg.erf_as2 > 0.0) page.Print(stur::CompressionSteel, erg.erf_as2);
    page.Gap();
    if (values.iStahlbeton) {
        PrintConcreteShear(page, values.quer, erg);
    } else {
        PrintMasonryShear(page, values);
    }
    if (erg.fehler.querschnitt) page.Warn(SectionInsufficient);
    page.Break();
    const bool jointsAndUnitsHold = IsFulfilled(erg.ausnutz_fuge) && IsFulfilled(erg.ausnutz_stein);
    if (!values.iStahlbeton && !jointsAndUnitsHold) page.Print(ShearNotFulfilled);
}

}  // namespace

int C1Ausgabe::WriteStur(int i) {
    if (m_eingabe.modulename != "M5") return 0;
    const input::SStur& item = m_eingabe.aStur.at(i);
    const result::SSturErg& erg = m_berechnung.aSturErg.at(i);
    const std::optional<ArchAction> arch = m_berechnung.FindArchAction(item);
    const bool withPointLoad = arch && arch->erg.einzel;

    StoreResults(BeginItem("stur", i, item.lns, item.name), erg, m_berechnung.quer);

    Page page(m_qor, m_rtfx, m_skizze, i);
    page.Print(SturHeading, item.name);
    page.Print(SystemTitle);
    page.HostPictures(item);
    if (item.mit == 1) page.Sketch("ws20", &C1Skizze::PlotSturSystem);
    PrintLintelSpan(page, LintelSpan, item, erg.syslen);
    PrintSection(page, BeamSection, item);
    page.Break();

    page.Print(LoadsTitle);
    if (item.mit == 1) page.Sketch("ws21", &C1Skizze::PlotSturLast);
    PrintLintelLoads(page, stur::Arch, item, arch);
    if (withPointLoad) PrintPointLoad(page, arch->item);
    page.Break();

    page.Print(DesignTitle);
    PrintDesignForces(page, erg, m_berechnung, withPointLoad);
    page.Picture(item.skizzeresult_system, item.skizzeresult_system_dateiname);
    page.BlankLine();
    PrintDesign(page, item, erg, m_berechnung);
    page.Picture(item.skizzeresult_bemessung, item.skizzeresult_bemessung_dateiname);
    page.Break();
    return 1;
}

}  // namespace tolmar
