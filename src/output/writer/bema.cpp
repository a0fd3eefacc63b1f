#include <algorithm>

#include "output/writer/ausgabe.h"
#include "output/writer/member.h"
#include "output/writer/result_tree.h"
#include "run/verify/member.h"

namespace tolmar {
namespace {

using namespace templates;

/// Whether the results carry a shear check, which the report then shows too.
bool ChecksShear(const input::SBema& item) {
    return item.ks > 0;
}

/// A masonry without a tensile strength of its units has no limit for their failure.
bool HasUnitLimit(const result::SBemaErg& erg) {
    return erg.zul_tau_stein > MinUnitStrength;
}

/// Where one limit is shown it is the governing one, whichever failure that is.
double GoverningLimit(const result::SBemaErg& erg) {
    return HasUnitLimit(erg) ? std::min(erg.zul_tau_fuge, erg.zul_tau_stein) : erg.zul_tau_fuge;
}

void StoreResults(KXElement gruppe, const input::SBema& item, const result::SBemaErg& erg,
                  const SWorkingValues& values) {
    MarkFailure(gruppe, erg.fehler);
    if (item.kb == 1) {
        AddValues(gruppe, "biegung",
                  {{"normalkraft", values.normalkraft},
                   {"moment", values.moment},
                   {"erf_as", erg.erf_as},
                   {"erf_as2", erg.erf_as2},
                   {"e_mauer", erg.e_mauer},
                   {"e_stahl", erg.e_stahl},
                   {"hoehe", item.d},
                   {"nutzhoehe", item.h}});
    }
    if (ChecksShear(item)) {
        AddValues(gruppe, "schub",
                  {{"quer", values.quer},
                   {"vorh_tau", erg.vorh_tau},
                   {"zul_tau", erg.zul_tau},
                   {"ausnutz", erg.ausnutz}});
    }
}

/// The shear strengths come from the design; an item that is not designed has none to show.
void PrintMaterials(Page& page, const input::SBema& item, const result::SBemaErg& erg) {
    page.Print(bema::MaterialTitle);
    page.Print(bema::Masonry, item.mat, item.zul_btr, item.gamma_m);
    const bool withStrengths = ChecksShear(item) && item.kb == 1;
    if (withStrengths && item.ksp == 1) {
        page.Print(bema::InPlaneJointStrength, erg.zul_tau_fuge);
        if (HasUnitLimit(erg)) page.Print(bema::InPlaneUnitStrength, erg.zul_tau_stein);
    } else if (withStrengths) {
        page.Print(bema::OutOfPlaneStrength, GoverningLimit(erg));
    }
    page.Print(bema::Steel, item.stahl, item.zul_bts, item.gamma_s);
    page.Break();
}

void PrintDesignForces(Page& page, const input::SBema& item, const SWorkingValues& values) {
    page.Print(bema::ForcesTitle);
    if (item.mit == 1 && item.kb == 1) page.Sketch("ws50", &C1Skizze::PlotBema);
    page.Print(bema::NormalForce, values.normalkraft);
    page.Print(bema::Moment, values.moment);
    if (ChecksShear(item)) page.Print(bema::ShearForce, values.quer);
    page.Break();
}

void PrintBending(Page& page, const result::SBemaErg& erg) {
    page.Print(bema::BendingTitle);
    page.Print(bema::MasonryStrain, erg.e_mauer);
    page.Print(bema::SteelStrain, erg.e_stahl);
    page.Print(bema::TensionSteel, erg.erf_as);
    if (erg.erf_as2 > 0.0) page.Print(bema::CompressionSteel, erg.erf_as2);
    page.Break();
}

void PrintShear(Page& page, bool inPlane, const result::SBemaErg& erg) {
    page.Print(inPlane ? bema::InPlaneTitle : bema::OutOfPlaneTitle);
    page.Print(bema::ActingStress, erg.vorh_tau);
    if (inPlane) {
        page.Print(bema::JointFailure, erg.zul_tau_fuge);
        if (HasUnitLimit(erg)) page.Print(bema::UnitFailure, erg.zul_tau_stein);
    } else {
        page.Print(bema::AllowedStress, GoverningLimit(erg));
    }
    page.Break();
    if (!erg.ok) page.Print(ShearNotFulfilled);
}

}  // namespace

int C1Ausgabe::WriteBema(int i) {
    if (m_eingabe.modulename != "M7") return 0;
    const input::SBema& item = m_eingabe.aBema.at(i);
    const result::SBemaErg& erg = m_berechnung.aBemaErg.at(i);

    StoreResults(BeginItem("bema", i, item.lfb, item.name), item, erg, m_berechnung);

    Page page(m_qor, m_rtfx, m_skizze, i);
    page.Print(BemaHeading, item.name);
    page.HostPictures(item);
    PrintMaterials(page, item, erg);

    page.Print(GeometryTitle);
    PrintSection(page, BemaSection, item);
    page.Break();

    PrintDesignForces(page, item, m_berechnung);
    if (item.kb == 1) {
        PrintBending(page, erg);
        page.Picture(item.skizzeresult_biegung, item.skizzeresult_biegung_dateiname);
    }
    if (ChecksShear(item)) PrintShear(page, item.ksp == 1, erg);
    if (erg.fehler.querschnitt) page.Warn(SectionInsufficient);
    if (ChecksShear(item)) {
        page.Picture(item.skizzeresult_schub, item.skizzeresult_schub_dateiname);
    }
    page.Break();
    return 1;
}

}  // namespace tolmar
