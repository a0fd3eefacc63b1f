#pragma once

#include "written.h"

/// One sound item of each kind, which a test changes in a few attributes.
namespace tolmar::items {

inline constexpr std::string_view Concrete =
    "<mateEC art='0' nameBeton='C20/25' fkBeton='20' nameStahl='B500A' fkStahl='500'/>";
inline constexpr std::string_view Masonry =
    "<mateEC art='1' nameGrp='KS' fk='6' fvk0='0.22' fbtcal='0.4' nameStahl='B500A' "
    "fkStahl='500'/>";

/// The span of this and of the beams below is 1.8 + 2/3 * 0.3 = 2 m.
inline std::string Woel(std::string_view changes = {}) {
    return Item("woel",
                "name='W' lfw='7' b='24' lw='1.8' la='0.3' gamma_w='10' putz='0.3' agk='6' aqk='2' "
                "yd='0.5' egk='4' eqk='3' ye='0.8' xe='0.2' gamma_g='1.35' gamma_q='1.5'",
                changes);
}

/// The design load is 1.35 * 10 + 1.5 * 3 = 18 kN/m.
inline std::string Stur(std::string_view changes = {}, std::string_view material = Concrete) {
    return Item("stur",
                "name='S' lns='4' b='0.24' d='0.50' h='0.45' lw='1.8' la='0.3' gw='25' ggk='10' "
                "gqk='3' gamma_g='1.35' gamma_q='1.5'",
                changes, material);
}

inline std::string Flas(std::string_view changes = {}, std::string_view material = Masonry) {
    return Item("flas",
                "name='F' lns='4' b='0.24' d='0.55' h='0.50' lw='1.8' la='0.3' gw='20' ggk='10' "
                "gqk='3'",
                changes, material);
}

inline std::string Riba(std::string_view changes = {}, std::string_view material = Concrete) {
    return Item("riba",
                "name='R' lnr='4' b='0.24' d='0.24' h='0.20' lw='1.8' la='0.3' q='0.5' bh='2' "
                "gamma_g='1.35' gamma_q='1.5'",
                changes, material);
}

inline std::string Bema(std::string_view changes = {}) {
    return Item("bema",
                "name='B' lfb='4' b='0.24' d='0.50' h='0.45' mg='5' qg='5' kb='1' ks='1' "
                "gamma_g='1.35' gamma_q='1.5'",
                changes, Masonry);
}

/// fd = 0.85 * 3 / 1.5 = 1.7 MN/m² and beta = 1.5, so the bearing of 0.048 m² carries 122.4 kN.
inline std::string Pres(std::string_view changes = {}, std::string_view below = {}) {
    return Item("pres",
                "name='P' lnp='4' dw='0.24' hw='2.6' gamma_w='10' bl='0.24' ll='0.2' a1='1' "
                "lri='0' paufg='50' gamma_g='1' gamma_q='1'",
                changes, "<mateEC fk='3'/>" + std::string(below));
}

/// With beta = 1 the area of 0.02 m² carries 0.85 * 3 / 1.5 * 20 = 34 kN.
inline std::string Tfpr(std::string_view changes = {}, std::string_view fk = "3") {
    return Item("tfpr",
                "name='T' ltp='4' dw='0.24' bl='0.1' ll='0.2' paufg='17' gamma_g='1' gamma_q='1'",
                changes, "<mateEC fk='" + std::string(fk) + "'/>");
}

}  // namespace tolmar::items
