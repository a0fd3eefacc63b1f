#include "platform/units.h"
#include "run/verify/berechnung.h"
#include "run/verify/pressure.h"
#include "run/verify/utilisation.h"

namespace tolmar {
namespace {

constexpr double BetaAcrossWall = 1.3;
constexpr double SmallSectionFactor = 1.25;

}  // namespace

int C1Berechnung::CalcTfpr(int i) {
    ClearWorkingValues();
    const input::STfpr& item = eingabe.aTfpr.at(i);
    STfprErg& erg = aTfprErg.at(i);

    erg.bl = item.bl;
    erg.ll = item.ll;
    erg.flaeche = item.bl * item.ll;
    erg.ned = item.DesignValue(item.paufg, item.paufq);
    if (item.kae == 1) erg.ned += item.paufa * item.gamma_a;
    erg.nedc = erg.ned;
    erg.sigma_d = Stress(erg.ned, erg.flaeche);

    const bool accidental = item.kae != 0;
    erg.beta = item.lri == 1 ? BetaAcrossWall : Enhancement(item.al, item.ll);
    erg.eta = accidental ? 1.0 : LongTermFactor;
    if (item.eta > 0.0) erg.eta = item.eta;
    erg.k_kw = item.kkw == 0 ? 1.0 : SmallSectionFactor;
    erg.gamma_m = (accidental ? GammaMasonryAccidental : GammaMasonry) * erg.k_kw;
    erg.fk = item.mateEC.fk;
    erg.sigma_r = erg.beta * erg.eta * UsableStrength(item, erg.fk) / erg.gamma_m;
    erg.nrdc = erg.sigma_r * item.bl * item.ll * units::KNPerMN;
    erg.ok = IsFulfilled(erg.sigma_d, erg.sigma_r);

    // Items of a kind that is not written never end the job.
    if (eingabe.modulename == "M9") RequireArea(eingabe, item, "tfpr", {erg.sigma_d});
    return 1;
}

}  // namespace tolmar
