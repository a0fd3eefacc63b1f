#include <algorithm>
#include <cmath>

#include "output/writer/ausgabe.h"
#include "output/writer/member.h"
#include "output/writer/result_tree.h"
#include "run/verify/member.h"
#include "run/verify/utilisation.h"

namespace tolmar {
namespace {

using namespace templates;

void StoreResults(KXElement gruppe, const result::SFlasErg& erg) {
    MarkFailure(gruppe, erg.fehler);
    AddSystem(gruppe, erg);
    AddValues(gruppe, "bemessung",
              {{"erf_as", erg.erf_as},
               {"zul_q", erg.zul_q},
               {"ausnutz_a", erg.ausnutz_a},
               {"ausnutz_b", erg.ausnutz_b}});
}

/// As the arch action shows it: the wall that the load brings down apart where they oppose.
void PrintPointLoad(Page& page, const result::SWoelErg& arch) {
    if (arch.PartsOppose()) {
        page.Print(flas::FromPointLoad, arch.peg_last, arch.peq);
        page.Print(flas::WallOverPointLoad, arch.peg_wand);
    } else {
        page.Print(flas::FromPointLoad, arch.peg, arch.peq);
    }
    page.Print(flas::LoadExtent, arch.xe_von, arch.xe_bis);
}

void PrintForces(Page& page, const result::SFlasErg& erg, bool withMomentPosition) {
    page.Print(forces::Moment, erg.max_m);
    if (withMomentPosition) page.Print(forces::MomentPosition, erg.xm);
    PrintSupportForces(page, erg);
    PrintShearForces(page, erg);
    page.Break();
}

void PrintBending(Page& page, const input::SFlas& item, const SWorkingValues& values,
                  double erf_as) {
    page.Print(flas::Materials, item.mat, item.stahl);
    page.Print(flas::Strengths, values.fk_bem, item.zul_bts);
    // A compression zone of concrete has its own factors in the design.
    if (!values.iStahlbeton) {
        page.Print(flas::DesignStrength, values.fd_bem, LongTermFactor, GammaMasonry);
    }
    if (item.kde == 1) {
        page.Break();
        page.Print(flas::StrainLimit);
    }
    page.Print(flas::Steel, erf_as);
    page.Gap();
}

/// The sign between two numbers, as they stand.
Text Relation(double left, double right) {
    if (left > right) return ">";
    return left < right ? "<" : "=";
}

/// How a resistance compares with its load, by their utilisation: a load at the limit passes.
Text Relation(double utilisation) {
    if (!IsFulfilled(utilisation)) return "<";
    return utilisation < 1.0 ? ">" : "=";
}

/// Prints the shear check and tells whether it is fulfilled: by both rules at the smallest
/// slenderness, where the utilisations of the results take the worse of the two.
bool PrintShear(Page& page, const result::SFlasErg& erg, const SWorkingValues& values) {
    const bool unitsFail = erg.lambda < LimitSlenderness;
    page.Print(flas::Slenderness, erg.lambda, Relation(erg.lambda, LimitSlenderness),
               unitsFail ? "Stei" : "Fuge");
    page.Print(flas::AllowedStress, erg.zul_tau);

    // Both checks compare the larger design support force, whose utilisations these are.
    const double support = std::max(std::abs(erg.auflager_d[0]), std::abs(erg.auflager_d[1]));
    const double allowed = Utilisation(support, erg.zul_q);
    if (erg.lambda > LimitSlenderness) {
        page.Print(flas::AllowedForce, erg.zul_q, Relation(allowed), support);
    } else {
        // The limit force assumes the largest depth that counts; a shallower lintel carries less.
        const double limit = Utilisation(support, values.grenz_q);
        page.Print(flas::LimitForce, values.grenz_q, Relation(limit), support);
        page.Print(flas::AllowedDepth, values.max_h);
        if (IsFulfilled(limit) && !IsFulfilled(allowed)) {
            page.Print(flas::AllowedForce, erg.zul_q, Relation(allowed), support);
        }
    }
    return IsFulfilled(std::max(erg.ausnutz_a, erg.ausnutz_b));
}

}  // namespace

int C1Ausgabe::WriteFlas(int i) {
    if (m_eingabe.modulename != "M4") return 0;
    const input::SFlas& item = m_eingabe.aFlas.at(i);
    const result::SFlasErg& erg = m_berechnung.aFlasErg.at(i);
    const std::optional<ArchAction> arch = m_berechnung.FindArchAction(item);
    const bool withPointLoad = arch && arch->erg.einzel;

    StoreResults(BeginItem("flas", i, item.lns, item.name), erg);

    Page page(m_qor, m_rtfx, m_skizze, i);
    page.Print(FlasHeading, item.name);
    page.Print(SystemSubtitle);
    page.HostPictures(item, Blank::Before);
    if (item.mit == 1) page.Sketch("ws10", &C1Skizze::PlotFlasSystem, Blank::Before);
    PrintLintelSpan(page, Span, item, erg.syslen,
                    erg.fehler.auflagerZuKurz ? &flas::BearingTooShort : nullptr);
    PrintSection(page, BeamSection, item);
    if (item.dd > 0.0) PrintInsulation(page, item.dd);
    page.Break();

    page.Print(LoadsTitle);
    if (item.mit == 1) page.Sketch("ws11", &C1Skizze::PlotFlasLast, Blank::Before);
    PrintLintelLoads(page, flas::Arch, item, arch);
    if (withPointLoad) PrintPointLoad(page, arch->erg);
    page.Break();

    page.Print(DesignTitle);
    PrintForces(page, erg, withPointLoad && item.mg > 0);
    page.Picture(item.skizzeresult_system, item.skizzeresult_system_dateiname);
    page.BlankLine();
    PrintBending(page, item, m_berechnung, erg.erf_as);
    const bool shearFulfilled = PrintShear(page, erg, m_berechnung);
    if (!shearFulfilled || erg.fehler.querschnitt) page.Warn(SectionInsufficient);
    page.Break();
    page.Picture(item.skizzeresult_bemessung, item.skizzeresult_bemessung_dateiname);
    return 1;
}

}  // namespace tolmar
