#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

/// The result records, one per component kind. Positions count from the left support line.
namespace tolmar::result {

/// A value at the left support (A, index 0) and at the right one (B, index 1).
using Pair = std::array<double, 2>;

/// One coordinate of the points of a load polygon, m.
using Ordinates = std::array<double, 7>;

/// The failure mark of a member. Several reasons can hold at once.
struct SFehler {
    bool Any() const { return querschnitt || gewoelbeFehlt || zuLang || auflagerZuKurz; }

    bool querschnitt = false;     ///< the section does not suffice or could not be designed
    bool gewoelbeFehlt = false;   ///< mg asks for an arch-action item that does not exist
    bool zuLang = false;          ///< a lintel spans more than it may
    bool auflagerZuKurz = false;  ///< a flat lintel bears on less than it must
};

/// A point load that bears down between the face of a support and its check section. A strut
/// carries it straight into the support, so that the stirrups near the face take only the share
/// beta of it (EN 1992-1-1 6.2.3 (8)).
struct SAuflagernah {
    /// The stirrups that carry it lie within this distance of the face, the central 0.75 av, m.
    double Bereich() const {
        constexpr double StirrupShare = 0.75;
        return StirrupShare * av;
    }

    bool last = false;      ///< such a load lies there; all below is 0 otherwise
    double av = 0.0;        ///< distance from the face to its near edge, at least d / 2, m
    double beta = 0.0;      ///< av / (2 d)
    double quer_red = 0.0;  ///< design shear at the face with the load's share times beta, kN
};

/// The forces in a span over an opening.
struct SSpanForces {
    double syslen = 0.0;  ///< system length, m
    double max_m = 0.0;   ///< design moment of largest magnitude, kNm
    double xm = 0.0;      ///< its position, m
    /// Design support forces, kN, on each side the larger in magnitude of the load sets; 0 for a
    /// lintel under uniform load.
    Pair auflager_d{};
    Pair auflager_g{};  ///< characteristic support forces, permanent, kN
    Pair auflager_q{};  ///< characteristic support forces, variable, kN
    Pair quer_d{};      ///< design shear at the check sections, kN, as auflager_d
    Pair quer_rand{};   ///< design shear at the faces of the supports, kN, as auflager_d
    /// On each side the larger design support force of the load set that gives quer_d there, kN:
    /// the masonry shear counts on its compression, so that shear and compression are of one set.
    Pair auflager_v{};
    /// The design support forces of the load set whose moment governs, kN: a flat lintel's shear
    /// slenderness M / (A h) takes moment and support force of one set.
    Pair auflager_m{};
    /// At the left support and at the right one; none under a uniform load.
    std::array<SAuflagernah, 2> auflagernah{};
    /// The least design moment that the loads give anywhere on the span, of the loads that bear
    /// down as of those that lift, kNm; 0 where the span is nowhere bent upward.
    double min_m = 0.0;
    /// The greatest one, kNm; 0 where the span is nowhere bent downward.
    double max_pos_m = 0.0;
};

/// The shear design of a concrete section; all 0 for masonry.
struct SConcreteShear {
    double vrdct = 0.0;         ///< resistance without stirrups, kN
    double vrdmax = 0.0;        ///< resistance of the struts, kN
    double vrdsy = 0.0;         ///< resistance of the stirrups, kN
    double erf_asw = 0.0;       ///< required stirrups, cm²/m
    double vers = 0.0;          ///< shift of the tensile force line, cm
    double smaxl = 0.0;         ///< largest stirrup spacing, cm
    double theta = 0.0;         ///< strut angle, degrees
    double ved_auflager = 0.0;  ///< shear at the face of the support, which the struts carry, kN

    /// Whether the shear at the support sets the struts: they were made steeper for it, up to
    /// 45 degrees, or fail under it. The struts carry a shear of either sign, so its magnitude
    /// counts. The library rounds its resistances to single precision.
    bool StrutAtSupport() const {
        constexpr double SinglePrecision = 1e-6;
        return vrdmax > 0.0 && std::abs(ved_auflager) >= vrdmax * (1.0 - SinglePrecision);
    }
};

/// Arch action. A member that the item loads computes the record anew with its own span.
struct SWoelErg : SSpanForces {
    double lw = 0.0;        ///< clear width used, m
    double la = 0.0;        ///< bearing length used, m
    double qm = 0.0;        ///< wall load at the apex of the load triangle, kN/m
    double gm = 0.0;        ///< own weight of the member with its plaster, kN/m; 0 without one
    double ld = 0.0;        ///< length of the floor load, m; 0 when it lies above the triangle
    bool einzel = false;    ///< the point load acts on the span; otherwise all below is 0
    double le = 0.0;        ///< length that it spreads over, m
    double xe_anf = 0.0;    ///< the same as xe_von
    double xe_von = 0.0;    ///< start of the spread, m
    double xe_bis = 0.0;    ///< end of the spread, m
    double peg = 0.0;       ///< its line load, permanent, with the wall in the polygon, kN/m
    double peg_wand = 0.0;  ///< the part of peg that is the wall in the polygon, kN/m
    double peg_last = 0.0;  ///< the part of peg that is the load itself, kN/m
    double peq = 0.0;       ///< its line load, variable, kN/m
    int npoly = 0;          ///< points of the load polygon, the first counted twice; 0 for none
    Ordinates polyx{};
    Ordinates polyy{};  ///< upward from the opening
    double qx = 0.0;    ///< always 0
    double pegk = 0.0;  ///< always 0
    double peqk = 0.0;  ///< always 0

    /// Whether the point load lifts where the wall that it brings down bears down, or the other
    /// way round: each part then takes the factor of its own direction, and the report shows both.
    bool PartsOppose() const { return peg_wand * peg_last < 0.0; }
};

/// The bending design of a lintel for the moment of one sign.
struct SSturBiegung {
    double moment = 0.0;   ///< design moment, kNm, positive where it pulls the underside
    double erf_as = 0.0;   ///< required steel on the face that the moment pulls, cm²
    double erf_as2 = 0.0;  ///< required steel on the other face, cm²
};

/// Lintel. Its own bending fields are the design of `max_m`, the moment of larger magnitude, which
/// the shear design goes with.
struct SSturErg : SSpanForces, SConcreteShear {
    /// The designs for bending, the positive moment's first: that of `max_m` alone, or, where the
    /// lintel gets moments of both signs, one for each.
    std::vector<SSturBiegung> Biegungen() const {
        std::vector<SSturBiegung> designs{{max_m, erf_as, erf_as2}};
        if (gegenbiegung) {
            designs.insert(gegenbiegung->moment > 0.0 ? designs.begin() : designs.end(),
                           *gegenbiegung);
        }
        return designs;
    }

    double erf_as = 0.0;   ///< required tension steel, cm²
    double erf_as2 = 0.0;  ///< required compression steel, cm²
    /// The design of the moment of the other sign, where the lintel gets both.
    std::optional<SSturBiegung> gegenbiegung;
    double vorh_tau = 0.0;       ///< masonry: acting shear stress, MN/m²
    double zul_tau = 0.0;        ///< masonry: governing allowable shear stress, MN/m²
    double ausnutz_fuge = 0.0;   ///< masonry: utilisation for joint failure
    double ausnutz_stein = 0.0;  ///< masonry: utilisation for unit failure; 0 without that limit
    /// Concrete: the stirrups, cm², that carry a point load near the support within 0.75 av of
    /// the face, left and right; 0 where no such load lies.
    Pair asw_auflager{};
    /// Masonry: the shear stress at the face under such a load, MN/m², left and right; 0 where
    /// none lies. The utilisations take the worse of it and that at the check section.
    Pair vorh_tau_rand{};
    SFehler fehler;
};

/// Flat lintel.
struct SFlasErg : SSpanForces, SConcreteShear {
    double erf_as = 0.0;     ///< required steel, cm²
    double lambda = 0.0;     ///< shear slenderness, at least 0.6
    double zul_tau = 0.0;    ///< shear stress of the flat-lintel rule, MN/m²
    double zul_q = 0.0;      ///< allowable design shear force, kN
    double ausnutz_a = 0.0;  ///< shear utilisation at A
    double ausnutz_b = 0.0;  ///< shear utilisation at B
    SFehler fehler;
};

/// Ring beam.
struct SRibaErg : SConcreteShear {
    double syslen = 0.0;   ///< system length, m
    double max_m = 0.0;    ///< design moment, kNm
    double xm = 0.0;       ///< its position, m
    double gd = 0.0;       ///< governing design line load of the permanent actions, kN/m
    double qd = 0.0;       ///< governing design line load of all actions, kN/m
    double agk = 0.0;      ///< permanent share of the design support force, kN
    double aqk = 0.0;      ///< variable share of the design support force, kN
    double quer = 0.0;     ///< design shear at the check section, kN
    double erf_as = 0.0;   ///< required steel on each face, cm²
    double z = 0.0;        ///< lever arm, cm
    double ausnutz = 0.0;  ///< masonry: shear utilisation; 999 too when it could not be computed
    SFehler fehler;
};

/// The bending design of reinforced masonry for the moment of one sign.
struct SBemaBiegung {
    double moment = 0.0;       ///< design moment, kNm
    double normalkraft = 0.0;  ///< the design normal force that it was designed with, kN, tension
                               ///< positive
    double e_mauer = 0.0;      ///< masonry strain, per mille, compression negative
    double e_stahl = 0.0;      ///< strain at As1, per mille
    double erf_as = 0.0;       ///< required As1, on the face that the moment pulls, cm²
    double erf_as2 = 0.0;      ///< required As2, on the other face, cm²
    /// The moment and normal force of the design that needs that As2, kNm and kN: another end of
    /// the ranges where that one asks for more on the other face.
    double moment_as2 = 0.0;
    double normalkraft_as2 = 0.0;
};

/// Reinforced masonry. The bending design in the record's own fields is that of the positive
/// moment, or of the only sign of moment that the member gets.
struct SBemaErg {
    std::string sText;             ///< unused
    bool ok = false;               ///< the shear check ran and is fulfilled
    double moment = 0.0;           ///< the design moment of these fields, kNm
    double e_mauer = 0.0;          ///< masonry strain, per mille, compression negative
    double e_stahl = 0.0;          ///< strain at As1, per mille
    double erf_as = 0.0;           ///< required As1, cm²
    double erf_as2 = 0.0;          ///< required As2, cm²
    double moment_as2 = 0.0;       ///< the moment of the design that needs that As2, kNm
    double normalkraft_as2 = 0.0;  ///< and its normal force, kN
    double nd_schub = 0.0;         ///< the normal force that the shear strength counts on, kN
    double vorh_tau = 0.0;         ///< acting shear stress, MN/m²
    double zul_tau_fuge = 0.0;     ///< allowable shear stress for joint failure, MN/m²
    double zul_tau_stein = 0.0;    ///< the same for unit failure
    double zul_tau = 0.0;          ///< the governing one; 0 without a shear force
    double ausnutz = 0.0;          ///< shear utilisation
    /// The design of the negative moment, when the member gets moments of both signs.
    std::optional<SBemaBiegung> gegenbiegung;
    SFehler fehler;
};

/// Bearing pressure. Stresses in MN/m², forces in kN, sizes in m; loads are design values.
/// What the item counts on, a pad and stronger masonry below, is decided once, in `kissen` and
/// `hoeher`, and where the wall below is checked in `halbe_am_fuss`: the results, the report, the
/// sketch and the sizes written back go by these alone.
struct SPresErg {
    std::string sText1;  ///< unused
    std::string sText2;  ///< unused
    int pos_woel = 0;    ///< the arch-action item that delivers the load, from 1; 0 for none
    int pos_flas = 0;    ///< the flat lintel that does
    int pos_stur = 0;    ///< the lintel that does
    double pl_d = 0.0;   ///< line load on the wall, kN/m
    double ned0 = 0.0;   ///< point load

    // The bearing itself
    std::string sKlasse;         ///< strength class of its masonry
    std::string sMoertel;        ///< mortar
    std::string sStein;          ///< masonry group
    double fd = 0.0;             ///< design strength
    double fd_kopie = 0.0;       ///< the same as fd
    double beta = 0.0;           ///< enhancement factor
    bool flaeche_klein = false;  ///< its area is at most 2 dw², so beta may exceed 1
    double vorh_sigma = 0.0;     ///< stress
    double zul_sigma = 0.0;      ///< beta fd
    double unter_a = 0.0;        ///< point load with the line load on the bearing
    double unter_nedc = 0.0;     ///< the same as unter_a
    double unter_nrdc = 0.0;     ///< resistance
    double fd_wirk = 0.0;        ///< the stress above which a pad is needed, and is sized for
    /// Where the bearing bears on stronger masonry: its resistance there, fd of that masonry over
    /// the bearing's area, without beta, as the choice of a pad takes it.
    double unter_nrdc_hoeher = 0.0;

    // The concrete pad
    bool kissen = false;         ///< one is needed: vorh_sigma exceeds fd_wirk
    bool kissen_fehler = false;  ///< no length suffices; kissen_nrdc is then 0
    double kissen_l_erf = 0.0;   ///< required length
    double kissen_l_gew = 0.0;   ///< chosen length
    double kissen_b_gew = 0.0;   ///< chosen width
    double kissen_h_gew = 0.0;   ///< chosen height
    double kissen_sigma = 0.0;   ///< stress under it
    double kissen_nedc = 0.0;    ///< load under it, its weight included
    double kissen_p = 0.0;       ///< the share in kissen_nedc of the line load beside the bearing
    double kissen_nrdc = 0.0;    ///< resistance under it
    double kissen_beta = 0.0;    ///< its enhancement factor
    bool kissen_flaeche_klein = false;  ///< its area is at most 2 dw², so kissen_beta may exceed 1
    double kissen_fd = 0.0;             ///< design strength of the masonry that it lies on
    double kissen_abstand = 0.0;        ///< distance of its near edge from the end of the wall, m
    bool kissen_buendig = false;  ///< it lies flush with the end, having no room to be centred

    // The block of stronger masonry
    /// The bearing does not suffice and the masonry below is stronger: a pad is sized on that
    /// strength, and the block on the wall's own.
    bool hoeher = false;
    bool hoeher_fehler = false;  ///< no length suffices; nrdcu is then 0
    std::string sKlasseU;        ///< the names of the masonry below, when the bearing fails
    std::string sMoertelU;
    std::string sSteinU;
    double fk_unten = 0.0;        ///< its characteristic strength
    double unter_l_erf = 0.0;     ///< required length
    double unter_l_gew = 0.0;     ///< chosen length
    double unter_h_erf = 0.0;     ///< required height; 0 or less when the load needs no spreading
    double unter_h_gew = 0.0;     ///< chosen height
    bool unter_buendig = false;   ///< it lies flush with the end, having no room to be centred
    double hoeher_sigma = 0.0;    ///< stress under the block
    double hoeher_a = 0.0;        ///< load under the block
    double hoeher_auflast = 0.0;  ///< its share from the bearing, with the pad's weight
    double hoeher_p = 0.0;        ///< its share of the line load over the block beside the bearing
    double nedcu = 0.0;           ///< the same as hoeher_a
    double nrdcu = 0.0;           ///< resistance under the block

    // The wall below the bearing, at half the storey height or at the foot of bearing and pad
    /// Half the storey height lies within the bearing and its pad, so the wall is checked at their
    /// foot, where the load has not spread yet.
    bool halbe_am_fuss = false;
    double halbe_nedc = 0.0;        ///< load
    double halbe_nrdc = 0.0;        ///< resistance; 0 for a wall too slender to be verified
    double halbe_rho = 0.0;         ///< rho2 of a wall held at head and foot by concrete floors
    double halbe_lambda = 0.0;      ///< its slenderness, rho2 hw / dw
    bool halbe_zu_schlank = false;  ///< more slender than 27, so not verified: the check fails
};

/// Partial-area pressure.
struct STfprErg {
    std::string sText;            ///< unused
    bool ok = false;              ///< sigma_d does not exceed sigma_r, and nrdc resists nedc
    bool flaeche_klein = false;   ///< the area is at most 2 dw²
    bool ausmitte_klein = false;  ///< the eccentricity is at most dw / 6
    double bl = 0.0;              ///< width of the loaded area, m
    double ll = 0.0;              ///< its length, m
    double flaeche = 0.0;         ///< m²
    double ned = 0.0;             ///< design load, kN
    double sigma_d = 0.0;         ///< design stress, MN/m²
    double sigma_r = 0.0;         ///< design strength, MN/m²
    double beta = 0.0;            ///< enhancement factor; 1 unless both conditions hold
    double eta = 0.0;             ///< long-term factor
    double k_kw = 0.0;            ///< factor on gamma_m, 1.0 or 1.25
    double gamma_m = 0.0;         ///< partial factor of the masonry
    double fk = 0.0;              ///< characteristic strength, MN/m²
    double nedc = 0.0;            ///< the same as ned
    double nrdc = 0.0;            ///< design resistance, kN
    std::string sKlasse;          ///< strength class of the units
    std::string sMoertel;         ///< mortar
    std::string sStein;           ///< kind of unit
};

}  // namespace tolmar::result
