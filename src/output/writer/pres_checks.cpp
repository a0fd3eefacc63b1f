#include "output/writer/pres_checks.h"

namespace tolmar {
namespace {

/// By how much, in MN/m², the stronger masonry must exceed the raised strength of the wall to be
/// of use under a pad.
constexpr double MinStrengthGain = 0.001;

/// The utilisation is stated against the raised strength, the resistance is not. Where that would
/// hide a failure, the forces count.
PresCheck StrongerCheck(const result::SPresErg& erg) {
    const double byStress = Utilisation(erg.hoeher_sigma, erg.zul_sigma);
    const double byForce = Utilisation(erg.nedcu, erg.nrdcu);
    const bool hidden = IsFulfilled(byStress) && !IsFulfilled(byForce);
    return {erg.nedcu, erg.nrdcu, hidden ? byForce : byStress};
}

}  // namespace

PresChecks CollectChecks(const result::SPresErg& erg, const SWorkingValues& values) {
    PresChecks checks;
    checks.bearing = {erg.unter_nedc, erg.unter_nrdc,
                      Utilisation(erg.vorh_sigma, erg.zul_sigma, erg.unter_nedc, erg.unter_nrdc)};
    checks.pad = {erg.kissen_nedc, erg.kissen_nrdc, Utilisation(erg.kissen_nedc, erg.kissen_nrdc)};
    checks.stronger = StrongerCheck(erg);
    checks.halfStorey = {
        erg.halbe_nedc, erg.halbe_nrdc,
        Utilisation(values.halbe_sigma, values.halbe_zul, erg.halbe_nedc, erg.halbe_nrdc)};

    // A block without height is no result, and one that a pad makes needless is not worth a
    // section. A failure that one of the two shows, the other shows too.
    const bool hasHeight = erg.unter_h_erf > 0.0;
    const bool ofUse = erg.hoeher && (!erg.kissen || erg.zul_sigma + MinStrengthGain < erg.fd_wirk);
    const bool fails = !checks.stronger.Fulfilled();
    checks.strongerInResults = hasHeight || (ofUse && fails);
    checks.strongerInReport = ofUse || (hasHeight && fails);
    return checks;
}

}  // namespace tolmar
