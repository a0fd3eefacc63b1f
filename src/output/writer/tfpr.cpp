/*
 * Writes one item of module M9 to the result tree and to the printed page. WriteTfpr takes input
 * and result at the same index, opens the item's group in the tree and passes one Page through the
 * Print helpers, so the order of the calls is the order of the printed text. The helpers take the
 * verification's figures as already calculated and mainly choose which template fits them. The
 * figures go into the tree last, through StoreResults.
 */
#include "output/writer/ausgabe.h"
#include "output/writer/page.h"
#include "output/writer/result_tree.h"
#include "run/verify/berechnung.h"
#include "run/verify/pressure.h"
#include "run/verify/utilisation.h"

namespace tolmar {
namespace {

using namespace templates;

constexpr int RecipeMasonry = 2;  // iVariante

// The utilisation is worked out here from the pair of stresses and the pair of forces; the other
// values are copied from the result as they are.
void StoreResults(KXElement gruppe, const result::STfprErg& erg) {
    SetValues(gruppe, {{"flaeche", erg.flaeche},
                       {"sigma_d", erg.sigma_d},
                       {"sigma_r", erg.sigma_r},
                       {"nedc", erg.nedc},
                       {"nrdc", erg.nrdc},
                       {"ausnutzung", Utilisation(erg.sigma_d, erg.sigma_r, erg.nedc, erg.nrdc)}});
}

// The caller gets a reference, so each of the four templates must outlive the call. A berart of 0
// picks a verification and any other value a design: berart 1 with iVariante 2 gives RecipeDesign,
// with iVariante 1 TestedDesign.
const Plain& Subject(const input::STfpr& item) {
    const bool recipe = item.iVariante == RecipeMasonry;
    if (item.berart == 0) return recipe ? tfpr::RecipeVerification : tfpr::TestedVerification;
    return recipe ? tfpr::RecipeDesign : tfpr::TestedDesign;
}

void PrintGeometry(Page& page, const input::STfpr& item) {
    page.Print(tfpr::Title);
    page.Print(tfpr::Geometry);
    page.HostPictures(item);
    page.Sketch("ws50", &C1Skizze::PlotTfpr, Blank::After);
    page.Print(tfpr::WallThickness, item.dw);
    page.Print(tfpr::LoadLength, item.ll);
    page.Print(tfpr::LoadWidth, item.bl);
    page.Print(tfpr::EdgeDistance, item.al);
    page.Print(tfpr::Eccentricity, item.el);
    page.Break();
}

void PrintConditions(Page& page, const input::STfpr& item, const result::STfprErg& erg) {
    page.Print(tfpr::ConditionsTitle);
    // A load in the wall's plane counts only as wide as the wall.
    const double width = WidthOnWall(item, item.bl);
    // The exact comparison is meant: the line appears only if WidthOnWall gave back something
    // other than the width entered. With lri 1 it is left out whatever the width.
    if (item.lri != 1 && width != item.bl) page.Print(tfpr::WiderThanWall, width);
    page.Print(tfpr::Area, erg.flaeche);
    // A true flag means that the area is small enough. The two conditions are reported
    // independently, so a page can carry both warnings.
    erg.flaeche_klein ? page.Print(tfpr::AreaFulfilled) : page.Warn(tfpr::AreaTooLarge);
    erg.ausmitte_klein ? page.Print(tfpr::EccentricityFulfilled)
                       : page.Warn(tfpr::EccentricityTooLarge);
    page.Break();
}

void PrintLoads(Page& page, const input::STfpr& item) {
    page.Print(tfpr::Loading);
    // With the factor that it is taken with: 1.0 where it relieves.
    page.Print(tfpr::Permanent, item.paufg, PermanentFactor(item, item.paufg));
    // As it enters the design: a variable load that acts against the pressure counts 0.
    page.Print(tfpr::Variable, AdverseVariable(item.paufq), item.gamma_q);
    // With any other kae the accidental load is not printed, even if paufa holds a value.
    if (item.kae == 1) {
        // One that relieves is shown as entered, and that it is not counted.
        if (item.paufa < 0.0) {
            page.Print(tfpr::RelievingAccidental, item.paufa);
        } else {
            // Zero does not count as relieving, so a paufa of 0.0 is printed here with its factor.
            page.Print(tfpr::Accidental, item.paufa, item.gamma_a);
        }
    }
    page.Break();
    // As the enhancement factor, which is fixed for this one code only.
    page.Print(item.lri == 1 ? tfpr::LoadAcrossPlane : tfpr::LoadInPlane);
}

// Needs no input item: class, units and mortar are named as the verification recorded them.
void PrintMaterial(Page& page, const result::STfprErg& erg) {
    page.Print(tfpr::MaterialTitle);
    page.Print(tfpr::StrengthClass, erg.sKlasse);
    page.Print(tfpr::Units, erg.sStein);
    page.Print(tfpr::Mortar, erg.sMoertel);
    page.Print(tfpr::Strength, erg.fk);
}

void PrintCheck(Page& page, const input::STfpr& item, const result::STfprErg& erg) {
    page.Print(tfpr::CheckTitle);
    page.Print(tfpr::Stress, erg.ned, erg.flaeche, erg.sigma_d);
    page.Print(tfpr::DesignStrength, erg.sigma_r);
    // The line states a fixed factor, which the verification takes for this one code only.
    if (!erg.flaeche_klein || !erg.ausmitte_klein) {
        // One failed condition is enough, and it is tested before the direction of the load. With
        // lri 1 and flaeche_klein false the page shows erg.beta here, not the line with the fixed
        // factor.
        page.Print(tfpr::BetaNotAllowed, erg.beta);
    } else if (item.lri == 1) {
        page.Print(tfpr::BetaAcrossPlane);
    } else {
        page.Print(tfpr::BetaFromEdgeDistance, erg.beta);
    }
    page.Print(tfpr::LongTermFactor, erg.eta);
    page.Print(tfpr::WithStrength, erg.fk);
    page.Print(tfpr::WithSafetyFactor, erg.gamma_m);
    page.BlankLine();
    page.Print(tfpr::DesignLoad, erg.nedc);
    page.Print(tfpr::Resistance, erg.nrdc);
    page.Break();
}

// The verdict rests on erg.ok alone and is not derived again from the figures printed above it.
void PrintVerdict(Page& page, const result::STfprErg& erg) {
    page.Print(erg.ok ? tfpr::Passed : tfpr::Failed);
    page.Break();
}

}  // namespace

int C1Ausgabe::WriteTfpr(int i) {
    // Leaves before either list or the tree is touched, so another module gets no empty group. The
    // return value tells whether an item was written.
    if (m_eingabe.modulename != "M9") return 0;
    const input::STfpr& item = m_eingabe.aTfpr.at(i);
    const result::STfprErg& erg = m_berechnung.aTfprErg.at(i);

    const KXElement gruppe = BeginItem("tfpr", i, item.ltp, item.name);

    Page page(m_qor, m_rtfx, m_skizze, i);
    page.Print(tfpr::Heading, item.name);
    page.Print(Subject(item));
    PrintGeometry(page, item);
    PrintConditions(page, item, erg);
    PrintLoads(page, item);
    PrintMaterial(page, erg);
    PrintCheck(page, item, erg);
    PrintVerdict(page, erg);
    page.Picture(item.skizzeresult_pres, item.skizzeresult_pres_dateiname);

    StoreResults(gruppe, erg);
    return 1;
}

}  // namespace tolmar
