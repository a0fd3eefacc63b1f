#include <cmath>

#include "platform/units.h"
#include "run/verify/berechnung.h"
#include "run/verify/lengths.h"
#include "run/verify/pressure.h"
#include "run/verify/utilisation.h"

namespace tolmar {
namespace {

constexpr double BetaAcrossWall = 1.3;
constexpr double SmallSectionFactor = 1.25;

/// The strength may be raised only for a small area that is loaded near the wall's axis. A value
/// on its limit is within it, although 0.30 / 6 is a hair less than 0.05 in binary.
void CheckConditions(const input::STfpr& item, result::STfprErg& erg) {
    erg.flaeche_klein = IsSmallArea(erg.flaeche, item.dw);
    erg.ausmitte_klein = std::abs(item.el) <= item.dw / 6.0 + LengthNoise;
}

double Beta(const input::STfpr& item, const result::STfprErg& erg) {
    if (!erg.flaeche_klein || !erg.ausmitte_klein) return 1.0;
    return item.lri == 1 ? BetaAcrossWall : Enhancement(item.al, item.ll);
}

}  // namespace

int C1Berechnung::CalcTfpr(int i) {
    ClearWorkingValues();
    const input::STfpr& item = eingabe.aTfpr.at(i);
    STfprErg& erg = aTfprErg.at(i);

    erg.bl = item.bl;
    erg.ll = item.ll;
    // A load in the wall's plane bears on it only as wide as the wall is thick.
    const double width = item.lri == 1 ? item.bl : WidthOnWall(item, item.bl);
    erg.flaeche = width * item.ll;
    erg.ned = DesignPressure(item, item.paufg, item.paufq);
    if (item.kae == 1) erg.ned += AdverseAccidental(item.paufa) * item.gamma_a;
    erg.nedc = erg.ned;
    erg.sigma_d = Stress(erg.ned, erg.flaeche);

    const bool accidental = item.kae != 0;
    CheckConditions(item, erg);
    erg.beta = Beta(item, erg);
    erg.eta = accidental ? 1.0 : LongTermFactor;
    if (item.eta > 0.0) erg.eta = item.eta;
    erg.k_kw = item.kkw == 0 ? 1.0 : SmallSectionFactor;
    erg.gamma_m = (accidental ? GammaMasonryAccidental : GammaMasonry) * erg.k_kw;
    erg.fk = item.mateEC.fk;
    erg.sKlasse = item.mateEC.nameKlasse;
    erg.sMoertel = item.mateEC.nameMrt;
    erg.sStein = item.mateEC.nameGrp;
    erg.sigma_r = erg.beta * erg.eta * UsableStrength(item, erg.fk) / erg.gamma_m;
    erg.nrdc = erg.sigma_r * width * item.ll * units::KNPerMN;
    erg.ok = IsFulfilled(erg.sigma_d, erg.sigma_r, erg.nedc, erg.nrdc);

    // Items of a kind that is not written never end the job.
    if (eingabe.modulename == "M9") {
        RequireArea(eingabe, item, "tfpr", {erg.sigma_d});
        RequireThickness(eingabe, item, "tfpr");
    }
    return 1;
}

}  // namespace tolmar
