#pragma once

#include "run/verify/results.h"

namespace tolmar {

/// What a verification leaves for the writer of the same item, besides the item's result record.
/// Every verification starts by clearing them all, so a value that it does not set is 0.
/// Loads and forces are design values.
struct SWorkingValues : result::SConcreteShear {
    // Arch action
    double gamma_g = 0.0;  ///< the partial factors used
    double gamma_q = 0.0;
    int npoly = 0;  ///< index of the last point of the load polygon, 4 or 6
    result::Ordinates polyx{};
    result::Ordinates polyy{};
    double flaeche = 0.0;  ///< its area, m²

    // Forces of a member
    double syslen = 0.0;       ///< system length, m
    double moment = 0.0;       ///< kNm
    double normalkraft = 0.0;  ///< kN, tension positive
    double quer = 0.0;         ///< governing shear force, kN
    double auflager = 0.0;     ///< governing support force, kN
    double zd = 0.0;           ///< tie force of a ring anchor, kN

    // Member design; the shear of concrete is in the base
    bool iStahlbeton = false;  ///< designed as reinforced concrete, not as masonry
    double fk_bem = 0.0;       ///< strength of the compression zone, MN/m²
    double fd_bem = 0.0;       ///< design strength of a masonry compression zone, MN/m²
    double erf_as = 0.0;       ///< required As1, cm²
    double erf_as2 = 0.0;      ///< required As2, cm²
    double eps_m = 0.0;        ///< masonry or concrete strain, per mille
    double eps_s = 0.0;        ///< steel strain, per mille
    double eps_s2 = 0.0;       ///< strain at As2, per mille
    double eps_mauer = 0.0;    ///< eps_m of a masonry section
    double eps_stahl = 0.0;    ///< eps_s of a masonry section
    double z = 0.0;            ///< lever arm, cm

    // Masonry shear, MN/m²
    double tau_vorh = 0.0;         ///< acting stress
    double tau_fuge = 0.0;         ///< allowable for joint failure
    double tau_stein = 0.0;        ///< allowable for unit failure; no limit up to 0.001
    double zul_tau_m = 0.0;        ///< the governing one of these two
    double vorh_tau = 0.0;         ///< the same as tau_vorh
    double tau_vorh_kopie = 0.0;   ///< the same as tau_vorh
    double tau_fuge_kopie = 0.0;   ///< the same as tau_fuge
    double tau_stein_kopie = 0.0;  ///< the same as tau_stein
    double zul_tau = 0.0;          ///< lintel and ring beam: zul_tau_m; flat lintel: 0.14
    double zul_tau_fuge = 0.0;     ///< lintel: tau_fuge
    double zul_tau_stein = 0.0;    ///< lintel: tau_stein

    // Flat lintel
    double lambda = 0.0;   ///< shear slenderness
    double zul_q = 0.0;    ///< allowable shear force, kN
    double grenz_q = 0.0;  ///< limiting shear force, kN
    double max_h = 0.0;    ///< largest effective depth that counts, m

    // Ring beam
    double wdk = 0.0;     ///< characteristic wind pressure, kN/m²
    double wsk = 0.0;     ///< characteristic wind suction, kN/m²
    double qwdd = 0.0;    ///< line load from the pressure, kN/m
    double qwsd = 0.0;    ///< line load from the suction, kN/m
    double qvd = 0.0;     ///< horizontal share of the vertical load, kN/m
    double ges_ld = 0.0;  ///< total with the wind from the left, kN/m
    double ges_rd = 0.0;  ///< total with the wind from the right, kN/m

    // Bearing pressure
    double sigma_vorh = 0.0;  ///< stress under the bearing, MN/m²
    double fk_pres = 0.0;     ///< characteristic strength of its masonry, MN/m²
    double kissen_g = 0.0;    ///< weight of the concrete pad, kN
    double hoeher_g = 0.0;    ///< weight of the wall down to the foot of the stronger block, kN
    double hoeher_n = 0.0;    ///< total load there, kN

    // Bearing pressure in the wall below, at half the storey height or at the foot of bearing and
    // pad
    double hw_halbe = 0.0;  ///< depth of the section below the wall's head, m
    double h_halbe =
        0.0;  ///< depth of the section below the bearing and its pad, m; 0 at their foot
    double l_halbe = 0.0;      ///< length that the load has spread over, m
    double halbe_g = 0.0;      ///< weight of the wall, kN
    double halbe_p = 0.0;      ///< share of the line load, kN
    double halbe_a = 0.0;      ///< total load, kN
    double halbe_sigma = 0.0;  ///< stress, MN/m²
    double phi = 0.0;          ///< reduction factor for slenderness
    double halbe_zul = 0.0;    ///< phi fd, MN/m²
};

}  // namespace tolmar
