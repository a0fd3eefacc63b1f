#include "output/writer/pres_checks.h"

namespace tolmar {

PresChecks CollectChecks(const result::SPresErg& erg, const SWorkingValues& values) {
    return {
        .bearing = {erg.unter_nedc, erg.unter_nrdc,
                    Utilisation(erg.vorh_sigma, erg.zul_sigma, erg.unter_nedc, erg.unter_nrdc)},
        .bearingOnStronger = {erg.unter_nedc, erg.unter_nrdc_hoeher,
                              Utilisation(erg.vorh_sigma, erg.fd_wirk, erg.unter_nedc,
                                          erg.unter_nrdc_hoeher)},
        .pad = {erg.kissen_nedc, erg.kissen_nrdc, Utilisation(erg.kissen_nedc, erg.kissen_nrdc)},
        // The block is verified by forces: its resistance has no enhancement.
        .stronger = {erg.nedcu, erg.nrdcu, Utilisation(erg.nedcu, erg.nrdcu)},
        // A wall too slender to be verified fails, whatever its load.
        .halfStorey = {erg.halbe_nedc, erg.halbe_nrdc,
                       erg.halbe_zu_schlank ? UtilisationWithoutResistance
                                            : Utilisation(values.halbe_sigma, values.halbe_zul,
                                                          erg.halbe_nedc, erg.halbe_nrdc)},
    };
}

}  // namespace tolmar
