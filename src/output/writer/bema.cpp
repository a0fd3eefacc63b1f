#include <algorithm>
#include <vector>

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

/// The bending designs, one for each sign of moment that the member gets, the positive first.
std::vector<result::SBemaBiegung> BendingDesigns(const result::SBemaErg& erg,
                                                 const SWorkingValues& values) {
    std::vector<result::SBemaBiegung> designs = {{.moment = values.moment,
                                                  .normalkraft = values.normalkraft,
                                                  .e_mauer = erg.e_mauer,
                                                  .e_stahl = erg.e_stahl,
                                                  .erf_as = erg.erf_as,
                                                  .erf_as2 = erg.erf_as2,
                                                  .moment_as2 = erg.moment_as2,
                                                  .normalkraft_as2 = erg.normalkraft_as2}};
    if (erg.gegenbiegung) designs.push_back(*erg.gegenbiegung);
    return designs;
}

void StoreResults(KXElement gruppe, const input::SBema& item, const result::SBemaErg& erg,
                  const SWorkingValues& values) {
    MarkFailure(gruppe, erg.fehler);
    if (item.kb == 1) {
        for (const result::SBemaBiegung& design : BendingDesigns(erg, values)) {
            AddValues(gruppe, "biegung",
                      {{"normalkraft", design.normalkraft},
                       {"moment", design.moment},
                       {"erf_as", design.erf_as},
                       {"erf_as2", design.erf_as2},
                       {"e_mauer", design.e_mauer},
                       {"e_stahl", design.e_stahl},
                       {"hoehe", item.d},
                       {"nutzhoehe", item.h}});
        }
    }
    if (ChecksShear(item)) {
        AddValues(gruppe, "schub",
                  {{"quer", values.quer},
                   {"vorh_tau", erg.vorh_tau},
                   {"zul_tau", erg.zul_tau},
                   {"ausnutz", erg.ausnutz},
                   {"normalkraft", erg.nd_schub}});
    }
}

/// The shear strengths come from the design; an item that is not designed has none to show.
void PrintMaterials(Page& page, const input::SBema& item, const result::SBemaErg& erg,
                    const SWorkingValues& values) {
    page.Print(bema::MaterialTitle);
    page.Print(bema::Masonry, item.mat, item.zul_btr, item.gamma_m);
    // The strength that the bending design took; an item that is not designed has none.
    if (item.kb == 1) page.Print(bema::DesignStrength, values.fd_bem, LongTermFactor);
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

/// Each moment with the normal force that its design took.
void PrintDesignForces(Page& page, const input::SBema& item, const result::SBemaErg& erg,
                       const SWorkingValues& values) {
    page.Print(bema::ForcesTitle);
    if (item.mit == 1 && item.kb == 1) page.Sketch("ws50", &C1Skizze::PlotBema);
    for (const result::SBemaBiegung& design : BendingDesigns(erg, values)) {
        page.Print(bema::NormalForce, design.normalkraft);
        page.Print(bema::Moment, design.moment);
    }
    if (ChecksShear(item)) page.Print(bema::ShearForce, values.quer);
    page.Break();
}

/// A member with moments of both signs has a design for each, titled with its sign.
void PrintBending(Page& page, const result::SBemaErg& erg, const SWorkingValues& values) {
    const std::vector<result::SBemaBiegung> designs = BendingDesigns(erg, values);
    for (const result::SBemaBiegung& design : designs) {
        if (designs.size() == 1) {
            page.Print(bema::BendingTitle);
        } else {
            page.Print(design.moment > 0.0 ? PositiveBendingTitle : NegativeBendingTitle);
        }
        page.Print(bema::MasonryStrain, design.e_mauer);
        page.Print(bema::SteelStrain, design.e_stahl);
        page.Print(bema::TensionSteel, design.erf_as);
        if (design.erf_as2 > 0.0) {
            page.Print(bema::CompressionSteel, design.erf_as2);
            // The steel on the other face may come from another end of the ranges.
            if (design.normalkraft_as2 != design.normalkraft ||
                design.moment_as2 != design.moment) {
                page.Print(bema::CompressionSteelNormalForce, design.normalkraft_as2);
                page.Print(bema::CompressionSteelMoment, design.moment_as2);
            }
        }
        page.Break();
    }
}

/// The shear strength of the joints counts on the normal force shown, the least compression.
void PrintShear(Page& page, bool inPlane, const result::SBemaErg& erg) {
    page.Print(inPlane ? bema::InPlaneTitle : bema::OutOfPlaneTitle);
    page.Print(bema::NormalForce, erg.nd_schub);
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
    PrintMaterials(page, item, erg, m_berechnung);

    page.Print(GeometryTitle);
    PrintSection(page, BemaSection, item);
    page.Break();

    PrintDesignForces(page, item, erg, m_berechnung);
    if (item.kb == 1) {
        PrintBending(page, erg, m_berechnung);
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
