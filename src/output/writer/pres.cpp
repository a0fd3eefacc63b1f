/*
 * Writes the section on one bearing pressure item: chosen sizes go back into the input tree,
 * values into the result tree, and the checks into the report. WritePres collects the checks once
 * and hands them to both the stored results and the printed verdicts, so the two agree. The report
 * follows the load downwards: bearing, pad where there is one, stronger masonry where there is
 * some, then the wall below. The flags kissen and hoeher decide in all three outputs whether the
 * middle parts appear.
 */
#include <string>

#include "output/writer/ausgabe.h"
#include "output/writer/page.h"
#include "output/writer/pres_checks.h"
#include "output/writer/result_tree.h"
#include "platform/numbers.h"
#include "run/verify/berechnung.h"
#include "run/verify/pressure.h"

namespace tolmar {
namespace {

using namespace templates;
using input::SPres;
using result::SPresErg;

/// A load depth (m) or a line load (kN/m) up to this is not listed.
constexpr double Negligible = 0.001;

KXElement InputItem(KXElement input, int i) {
    // Counts the "gruppe" elements from 0 by stepping from sibling to sibling, so i = 2 takes two
    // steps. The elements must stand in the same order as the items in aPres, or sizes end up in
    // the wrong item.
    KXElement gruppe = KXDOM_FindFirstChild(KXDOM_FindFirstChild(input, "pres"), "gruppe");
    for (int k = 0; k < i; ++k) gruppe = KXDOM_FindNextChild(gruppe, "gruppe");
    return gruppe;
}

void WriteSizesBack(KXElement inputItem, const SPresErg& erg) {
    // Sizes are written only for a part that the design called for; otherwise the values in the
    // input tree stay as they are.
    if (erg.hoeher) {
        SetValues(inputItem, {{"unter_h_erf", erg.unter_h_erf},
                              {"unter_l_erf", erg.unter_l_erf},
                              {"unter_h_gew", erg.unter_h_gew},
                              {"unter_l_gew", erg.unter_l_gew}});
    }
    if (erg.kissen) {
        SetValues(inputItem, {{"kissen_l_erf", erg.kissen_l_erf},
                              {"kissen_l_gew", erg.kissen_l_gew},
                              {"kissen_b_gew", erg.kissen_b_gew},
                              {"kissen_h_gew", erg.kissen_h_gew}});
    }
}

void StoreResults(KXElement gruppe, const SPres& item, const SPresErg& erg,
                  const SWorkingValues& values, const PresChecks& checks) {
    // The spread width depends on the kind of item: ll when it is one-sided, otherwise bl.
    AddValues(gruppe, "unter",
              {{"a", erg.unter_a},
               {"verteilbreite", item.IsOneSided() ? item.ll : item.bl},
               {"vorh_sigma", erg.vorh_sigma},
               {"zul_sigma", erg.zul_sigma},
               {"nedc", erg.unter_nedc},
               {"nrdc", erg.unter_nrdc},
               {"ausnutz", checks.bearing.utilisation}});
    // The groups for pad and stronger masonry are left out altogether when the design has none, so
    // a reader of the results must expect them to be absent.
    if (erg.kissen) {
        AddValues(gruppe, "kissen",
                  {{"l_erf", erg.kissen_l_erf},
                   {"l_gew", erg.kissen_l_gew},
                   {"b_gew", erg.kissen_b_gew},
                   {"h_gew", erg.kissen_h_gew},
                   {"vorh_sigma", erg.kissen_sigma},
                   {"zul_sigma", erg.zul_sigma},
                   {"nedc", erg.kissen_nedc},
                   {"nrdc", erg.kissen_nrdc},
                   {"ausnutz", checks.pad.utilisation}});
    }
    if (erg.hoeher) {
        AddValues(gruppe, "hoeher",
                  {{"a", erg.hoeher_a},
                   {"erf_breite", erg.unter_l_erf},
                   {"erfhoehe", erg.unter_h_erf},
                   {"verteilbreite", erg.unter_l_gew},
                   {"verteilhoehe", erg.unter_h_gew},
                   {"vorh_sigma", erg.hoeher_sigma},
                   {"zul_sigma", erg.zul_sigma},
                   {"nedcu", erg.nedcu},
                   {"nrdcu", erg.nrdcu},
                   {"ausnutz", checks.stronger.utilisation}});
    }
    // The wall below is checked wherever the bearing lies.
    AddValues(gruppe, "halbe",
              {{"a", values.halbe_a},
               {"verteilbreite", values.l_halbe},
               {"vorh_sigma", values.halbe_sigma},
               {"zul_sigma", values.halbe_zul},
               {"nedc", erg.halbe_nedc},
               {"nrdc", erg.halbe_nrdc},
               {"ausnutz", checks.halfStorey.utilisation}});
}

/// Whether the item has a line load that enters the design, one that relieves included.
bool HasLineLoad(const SPres& item) {
    // The second test catches a relieving permanent load that outweighs the variable part: plg =
    // -3 with plq = 2 sums to -1 and fails the first test, yet the load enters the design.
    return item.plg + AdverseVariable(item.plq) > 0.0 || item.plg < 0.0;
}

void PrintGeometry(Page& page, const SPres& item) {
    page.Print(pres::Title);
    page.HostPictures(item);
    if (item.ausg_gfx == 1) page.Sketch("ws40", &C1Skizze::PlotPres);
    page.Print(pres::WallHeight, item.hw);
    page.Print(pres::WallThickness, item.dw);
    page.Print(pres::LoadWidth, item.bl);
    page.Print(pres::LoadLength, item.ll);
    // A depth of exactly 0.001 is still left out.
    if (item.tl > Negligible) page.Print(pres::LoadDepth, item.tl);
    page.Print(pres::EdgeDistance, item.a1);
    page.Break();
}

void PrintStrength(Page& page, double fk, double fd) {
    // Serves both the wall's own masonry and the stronger one; the long-term and safety factors
    // are the same for both, so only fk and fd are passed in.
    page.Print(pres::CharacteristicStrength, fk);
    page.Print(pres::LongTermFactor, LongTermFactor);
    page.Print(pres::SafetyFactor, GammaMasonry);
    page.Print(pres::DesignStrength, fd);
}

void PrintMaterial(Page& page, const SPres& item, const SPresErg& erg) {
    page.Print(pres::MaterialTitle);
    page.Print(pres::StrengthClass, erg.sKlasse);
    page.Print(pres::Units, erg.sStein);
    page.Print(pres::Mortar, erg.sMoertel);
    PrintStrength(page, item.mateEC.fk, erg.fd);
    page.Gap();
    page.Print(pres::UnitWeight, item.gamma_w);
    page.Print(pres::Plaster, item.putz);
    page.Break();
}

void PrintLoads(Page& page, const SPres& item, const SPresErg& erg) {
    page.Print(pres::Loading);
    // Any support number other than 0 is shown as B.
    const Text support = item.aufnr == 0 ? "A" : "B";
    // At most one source is named, the first with a positive position in this order. With none
    // positive the loads follow without a source.
    if (erg.pos_woel > 0) {
        page.Print(pres::FromWoel, item.posname, support);
    } else if (erg.pos_flas > 0) {
        page.Print(pres::FromFlas, item.posname, support);
    } else if (erg.pos_stur > 0) {
        page.Print(pres::FromStur, item.posname, support);
    }
    // The variable parts as they enter the design: one that acts against the pressure counts 0.
    page.Print(pres::PointLoad, item.paufg, AdverseVariable(item.paufq));
    // Only the variable part is cut off at 0; a negative permanent part keeps its sign.
    const double lineLoadQ = AdverseVariable(item.plq);
    // A permanent line load that relieves enters too, and so is shown.
    if (item.plg + lineLoadQ > Negligible || item.plg < -Negligible) {
        // TextOf may change the block that the engine holds. The label is a copy and Print loads
        // its own block again, so the order does no harm.
        const std::string label = item.kld == 1 ? page.TextOf(pres::Continuous) : " ";
        page.Print(pres::LineLoad, label, item.plg, lineLoadQ);
    }
    page.Print(pres::Factors, item.gamma_g, item.gamma_q);
    // Only negative permanent loads bring up this row, as a relieving variable load has already
    // been set to 0.
    if (item.paufg < 0.0 || item.plg < 0.0) {
        page.Print(pres::RelievingFactor, RelievingPermanentFactor);
    }
    page.Break();
}

/// The resistance and how the load compares with it.
void PrintVerdict(Page& page, const PresCheck& check) {
    // The resistance comes first, since the verdict's sign compares the load with it.
    page.Print(pres::Resistance, check.resistance);
    if (check.Fulfilled()) {
        // A check can pass without any reserve, with the utilisation at 1 or the resistance at 0.
        // The sign is then "=", because "<" would claim a margin that the numbers above do not
        // show.
        const bool hasReserve = check.utilisation < 1.0 && check.resistance > 0.0;
        page.Print(pres::Verdict, hasReserve ? "<" : "=", "");
    } else {
        page.Warn(pres::Verdict, ">", "nicht");
    }
    page.Break();
}

/// The enhancement factor, and when it is 1 for the size of the loaded area, why.
void PrintBeta(Page& page, const SPres& item, double beta, bool smallArea, double area) {
    page.Print(pres::Beta, beta);
    // The row gives the loaded area beside its limit of twice the squared wall thickness: dw =
    // 0.24 gives 0.1152.
    if (!smallArea) page.Print(pres::NoEnhancement, area, 2.0 * item.dw * item.dw);
}

void PrintBearing(Page& page, const SPres& item, const SPresErg& erg, const PresCheck& check) {
    page.Print(pres::CheckTitle);
    page.BlankLine();
    const double width = WidthOnWall(item, item.bl);
    // The row appears only where the width on the wall differs from the load width. The area
    // handed to PrintBeta below uses the reduced width too.
    if (width != item.bl) page.Print(pres::WiderThanWall, width);
    page.Print(pres::DesignLoad, check.load);
    // On the safe side a continuous line load that relieves is not taken off the bearing's load.
    if (item.kld == 1 && erg.pl_d < 0.0) page.Print(pres::RelievingLineLoadKept);
    PrintBeta(page, item, erg.beta, erg.flaeche_klein, width * item.ll);
    PrintVerdict(page, check);
}

void PrintPad(Page& page, const SPres& item, const SPresErg& erg, double weight,
              const PresCheck& check) {
    // The required length stands before the chosen sizes, so that the reader can compare them; the
    // check then works with the chosen ones.
    page.Print(pad::Required, item.kissen_name);
    page.Print(pad::RequiredLength, erg.kissen_l_erf);
    page.Print(pad::Length, erg.kissen_l_gew);
    page.Print(pad::Width, erg.kissen_b_gew);
    page.Print(pad::Height, erg.kissen_h_gew);
    page.Break();
    // As for the bearing, a pad that is wider than the wall counts only with its width on the
    // wall, here and in the area for beta.
    const double width = WidthOnWall(item, erg.kissen_b_gew);
    if (width != erg.kissen_b_gew) page.Print(pad::WiderThanWall, width);
    page.BlankLine();

    page.Print(pad::CheckTitle);
    page.Print(pad::Stress, erg.kissen_sigma);
    page.Print(pad::FromBearing, erg.unter_a);
    page.Print(pad::OwnWeight, weight);
    // HasLineLoad also lets a relieving load through, so a negative share is not missing from the
    // list above the design load.
    if (HasLineLoad(item)) page.Print(pad::LineLoadBesideBearing, erg.kissen_p);
    page.Print(pres::DesignLoad, check.load);
    PrintBeta(page, item, erg.kissen_beta, erg.kissen_flaeche_klein, erg.kissen_l_gew * width);
    // The pad has its own design strength, kissen_fd, which need not be the fd printed with the
    // material.
    page.Print(pres::DesignStrength, erg.kissen_fd);
    PrintVerdict(page, check);
}

/// The check that let the bearing do without a pad: its stress against fd of the masonry below,
/// without beta.
void PrintBearingOnStronger(Page& page, const SPresErg& erg, const PresCheck& check) {
    page.Print(pres::OnStrongerTitle);
    page.Print(pres::OnStrongerStress, erg.vorh_sigma);
    page.Print(pres::DesignLoad, check.load);
    PrintVerdict(page, check);
}

void PrintStrongerMasonry(Page& page, const SPres& item, const SPresErg& erg,
                          const SWorkingValues& values, const PresChecks& checks) {
    page.Print(stronger::Title);
    page.Print(stronger::StrengthClass, erg.sKlasseU);
    page.Print(stronger::Units, erg.sSteinU);
    page.Print(stronger::Mortar, erg.sMoertelU);
    // These strengths belong to the masonry under the bearing. The check at the end of this
    // section uses erg.fd instead, that of the wall under the block.
    PrintStrength(page, erg.fk_unten, erg.fd_wirk);
    page.Break();
    page.BlankLine();
    // With a pad the bearing no longer rests on the stronger masonry directly, so the check of
    // that contact is left out.
    if (!erg.kissen) PrintBearingOnStronger(page, erg, checks.bearingOnStronger);
    page.BlankLine();

    page.Print(stronger::RegionTitle);
    page.Print(stronger::RequiredWidth, erg.unter_l_erf);
    page.Print(stronger::Width, erg.unter_l_gew);
    page.Print(stronger::RequiredHeight, erg.unter_h_erf);
    page.Print(stronger::Height, erg.unter_h_gew);
    page.Print(stronger::Weight, values.hoeher_g);
    page.Break();
    page.BlankLine();

    page.Print(stronger::CheckTitle);
    page.Print(stronger::Stress, erg.hoeher_sigma);
    page.Break();
    // The shares of the load, so that it can be added up by hand.
    page.Print(erg.kissen ? stronger::FromAbove : stronger::FromBearing, erg.hoeher_auflast);
    // The line load is shown on the same condition as for the pad and the wall below, so the
    // shares listed before the design load stay comparable.
    if (HasLineLoad(item)) page.Print(stronger::LineLoadOver, erg.hoeher_p);
    page.Print(stronger::WallWeight, values.hoeher_g);
    page.Print(pres::DesignLoad, checks.stronger.load);
    page.Print(pres::DesignStrength, erg.fd);  // of the wall under the block, without beta
    PrintVerdict(page, checks.stronger);
}

/// The slenderness with as many decimals as it takes to show that it exceeds the limit: never
/// "27.000 > 27".
std::string SlendernessAboveLimit(double lambda) {
    // Neighbouring doubles just above 27 lie about 3.6e-15 apart, so 15 decimals are enough to
    // show even the smallest excess. The cap also ends the loop if no text exceeds the limit; the
    // longest one is then returned.
    constexpr int MostDecimals = 15;
    std::string shown;
    for (int decimals = 4; decimals <= MostDecimals; ++decimals) {
        shown = platform::Fixed(lambda, decimals);
        // The rounded text is tested, not lambda itself, because the reader sees only the text.
        // For 27.00004 four decimals give "27.0000", which does not exceed 27; five give
        // "27.00004" and end the loop. A text that cannot be parsed counts as 0 and leads to one
        // more decimal.
        if (platform::ParseDouble(shown).value_or(0.0) > MaxSlenderness) break;
    }
    return shown;
}

void PrintTooSlender(Page& page, double lambda) {
    // Three decimals are tried first: 27.001 shows its excess and takes the usual row, while
    // 27.0004 rounds to "27.000" and needs the longer text. This is why SlendernessAboveLimit
    // starts at four.
    const bool showsExcess =
        platform::ParseDouble(platform::Fixed(lambda, 3)).value_or(0.0) > MaxSlenderness;
    if (showsExcess) {
        page.Warn(half_storey::TooSlender, lambda);
    } else {
        page.Warn(half_storey::TooSlenderBarely, SlendernessAboveLimit(lambda));
    }
}

/// Where the wall below the bearing is checked: at half the storey height, or at the foot of the
/// bearing and its pad where half the storey lies within them.
void PrintWhereChecked(Page& page, const SPres& item, const SPresErg& erg) {
    // The title and the reason must match the place that the design chose, so both follow its flag
    // instead of comparing heights again.
    if (!erg.halbe_am_fuss) {
        page.Print(half_storey::Title);
        return;
    }
    page.Print(erg.kissen ? half_storey::TitleAtPadsFoot : half_storey::TitleAtBearingsFoot);
    // Half the storey height is given as the reason: hw = 2.75 shows 1.375, a level that lies
    // within the bearing or its pad.
    page.Print(half_storey::AtFootBecause, item.hw / 2.0);
}

void PrintHalfStorey(Page& page, const SPres& item, const SPresErg& erg,
                     const SWorkingValues& values, const PresCheck& check) {
    // The assumptions and the shares of the load come first and are printed even when the wall is
    // too slender; only what depends on the reduction is held back.
    PrintWhereChecked(page, item, erg);
    page.Print(half_storey::Assumption, erg.halbe_rho);
    page.Print(half_storey::SpreadWidth, values.l_halbe);
    page.Print(half_storey::Depth, values.hw_halbe);
    page.Print(half_storey::WallWeight, values.halbe_g);
    // Every share of the total is shown, a relieving one too.
    if (HasLineLoad(item)) page.Print(half_storey::LineLoad, values.halbe_p);
    page.Print(half_storey::PointLoad, erg.ned0);
    if (erg.kissen) page.Print(half_storey::PadWeight, values.kissen_g);
    page.Print(half_storey::TotalLoad, values.halbe_a);
    page.Print(half_storey::Stress, values.halbe_sigma);
    if (erg.halbe_zu_schlank) {
        // No reduction is defined beyond the limit, so neither it nor a resistance is shown.
        page.Break();
        PrintTooSlender(page, erg.halbe_lambda);
        page.Break();
        // The failure is stated here directly, as the return skips PrintVerdict and the closing
        // sentence.
        page.Print(half_storey::TooSlenderFailed);
        return;
    }
    page.Print(half_storey::Reduction, values.phi);
    page.Print(half_storey::AllowedStress, values.halbe_zul);
    PrintVerdict(page, check);
    // The closing sentence asks the same check as the verdict, so the two cannot contradict each
    // other.
    page.Print(check.Fulfilled() ? half_storey::Passed : half_storey::Failed);
}

}  // namespace

int C1Ausgabe::WritePres(int i) {
    // The return value tells whether a section was written: 0 for another module, with nothing
    // stored or printed, and 1 at the end.
    if (m_eingabe.modulename != "M8") return 0;
    const SPres& item = m_eingabe.aPres.at(i);
    const SPresErg& erg = m_berechnung.aPresErg.at(i);
    // The working values carry no item index, unlike the results above. They must still be those
    // of item i when this runs, or the wall below would be reported with another item's numbers.
    const SWorkingValues& values = m_berechnung;
    const PresChecks checks = CollectChecks(erg, values);

    // Both trees are filled before the page is begun, so they do not depend on what the report
    // shows.
    WriteSizesBack(InputItem(m_eingabe.hInput, i), erg);
    StoreResults(BeginItem("pres", i, item.lnp, item.name), item, erg, values, checks);

    Page page(m_qor, m_rtfx, m_skizze, i);
    page.Print(PresHeading, item.name);
    page.Print(item.IsOneSided() ? pres::OneSided : pres::TwoSided);
    PrintGeometry(page, item);
    PrintMaterial(page, item, erg);
    PrintLoads(page, item, erg);

    PrintBearing(page, item, erg, checks.bearing);
    // A failed bearing check gets an extra blank line before whatever part follows.
    if (!checks.bearing.Fulfilled()) page.BlankLine();
    if (erg.kissen) PrintPad(page, item, erg, values.kissen_g, checks.pad);
    if (erg.hoeher) PrintStrongerMasonry(page, item, erg, values, checks);
    // The wall below is reported for every item, with or without a pad or stronger masonry above
    // it.
    PrintHalfStorey(page, item, erg, values, checks.halfStorey);
    page.Break();
    page.Picture(item.skizzeresult_pres, item.skizzeresult_pres_dateiname);
    return 1;
}

}  // namespace tolmar
