#include <array>

#include "output/writer/ausgabe.h"
#include "output/writer/member.h"
#include "output/writer/result_tree.h"
#include "run/verify/member.h"
#include "run/verify/utilisation.h"

namespace tolmar {
namespace {

using namespace templates;

/// The support of each side, as the report names it.
constexpr std::array<const char*, 2> SupportNames{"A", "B"};

/// The design for a point load near a support, side by side, where one lies there.
void StoreNearSupport(KXElement bemessung, const result::SSturErg& erg, bool concrete) {
    const std::array<std::array<const char*, 3>, 2> keys{
        {{"quer_red_a", "asw_auflager_a", "bereich_a"},
         {"quer_red_b", "asw_auflager_b", "bereich_b"}}};
    const std::array<const char*, 2> stressKeys{"vorh_tau_rand_a", "vorh_tau_rand_b"};
    for (const int side : {0, 1}) {
        const result::SAuflagernah& near = erg.auflagernah.at(side);
        if (!near.last) continue;
        const auto [force, stirrups, zone] = keys.at(side);
        if (concrete) {
            SetValues(bemessung, {{force, near.quer_red},
                                  {stirrups, erg.asw_auflager.at(side)},
                                  {zone, near.Bereich()}});
        } else {
            SetValues(bemessung,
                      {{force, near.quer_red}, {stressKeys.at(side), erg.vorh_tau_rand.at(side)}});
        }
    }
}

/// The values of the material that was not designed are 0 in the record.
void StoreResults(KXElement gruppe, const result::SSturErg& erg, double quer, bool concrete) {
    MarkFailure(gruppe, erg.fehler);
    AddSystem(gruppe, erg);
    const KXElement bemessung = AddValues(gruppe, "bemessung",
                                          {{"erf_as", erg.erf_as},
                                           {"erf_as2", erg.erf_as2},
                                           {"quer", quer},
                                           {"ausnutz_fuge", erg.ausnutz_fuge},
                                           {"ausnutz_stein", erg.ausnutz_stein},
                                           {"vorh_tau", erg.vorh_tau},
                                           {"zul_tau", erg.zul_tau},
                                           {"erf_asw", erg.erf_asw}});
    StoreNearSupport(bemessung, erg, concrete);
    // A lintel bent both ways has a design for each sign, the positive first.
    if (!erg.gegenbiegung) return;
    for (const result::SSturBiegung& design : erg.Biegungen()) {
        AddValues(
            gruppe, "biegung",
            {{"moment", design.moment}, {"erf_as", design.erf_as}, {"erf_as2", design.erf_as2}});
    }
}

/// A point load near a support, beside the shear at the check section: the stirrups near the face
/// that carry its reduced share, or the masonry's stress there.
void PrintNearSupport(Page& page, const result::SSturErg& erg, bool concrete) {
    bool any = false;
    for (const int side : {0, 1}) {
        const result::SAuflagernah& near = erg.auflagernah.at(side);
        if (!near.last) continue;
        any = true;
        page.Print(near_support::Load, SupportNames.at(side), near.av, near.beta);
        if (concrete) {
            page.Print(near_support::Stirrups, near.quer_red, erg.asw_auflager.at(side));
            page.Print(near_support::Zone, near.Bereich());
        } else {
            page.Print(near_support::MasonryStress, near.quer_red, erg.vorh_tau_rand.at(side));
        }
    }
    if (any) page.Print(near_support::Anchorage);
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

void PrintSteel(Page& page, const result::SSturBiegung& design) {
    page.Print(stur::TensionSteel, design.erf_as);
    if (design.erf_as2 > 0.0) page.Print(stur::CompressionSteel, design.erf_as2);
}

/// A lintel bent both ways shows each design under its sign, with its moment and the face that
/// this pulls, which its tension steel As1 lies on.
void PrintBending(Page& page, const result::SSturErg& erg) {
    if (!erg.gegenbiegung) {
        PrintSteel(page, {erg.max_m, erg.erf_as, erg.erf_as2});
        return;
    }
    for (const result::SSturBiegung& design : erg.Biegungen()) {
        const bool positive = design.moment > 0.0;
        page.Print(positive ? PositiveBendingTitle : NegativeBendingTitle);
        page.Print(positive ? stur::PositiveMoment : stur::NegativeMoment, design.moment);
        PrintSteel(page, design);
    }
}

void PrintDesign(Page& page, const input::SStur& item, const result::SSturErg& erg,
                 const SWorkingValues& values) {
    PrintMaterial(page, MaterialWithFck, item.mateEC);
    PrintMasonryBendingStrength(page, StrengthBelowFck, values);
    PrintBending(page, erg);
    page.Gap();
    if (values.iStahlbeton) {
        PrintConcreteShear(page, values.quer, erg);
    } else {
        PrintMasonryShear(page, values);
    }
    PrintNearSupport(page, erg, values.iStahlbeton);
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

    StoreResults(BeginItem("stur", i, item.lns, item.name), erg, m_berechnung.quer,
                 m_berechnung.iStahlbeton);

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
