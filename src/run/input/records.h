#pragma once

#include <cstddef>
#include <string>

/// The input records, one per component kind. A field bears the name of its key in the document.
/// Loads are characteristic values. A switch is on when it is exactly 1, unless it says otherwise.
/// "Carried" marks a value that is read and has no effect.
namespace tolmar::input {

/// The most characters that the limited texts keep.
inline constexpr std::size_t NameLength = 34;      ///< item, material, steel and pad names
inline constexpr std::size_t LongNameLength = 43;  ///< arch-action and partial-area item names
inline constexpr std::size_t PosnameLength = 33;

/// The material of an item.
struct SMateEC {
    void Reset() { *this = {}; }

    /// Whether a lintel, flat lintel or ring beam is designed, and so reported, as concrete.
    bool IsStahlbeton() const { return art == 0 || art == 2; }

    int art = 0;                 ///< 0 or 2 reinforced concrete, anything else reinforced masonry
    int indexGrp = 0;            ///< masonry group
    int indexKlasse = 0;         ///< strength class
    int indexMrt = 0;            ///< mortar kind
    double fk = 0.0;             ///< compressive strength of the masonry, MN/m²
    double fvk0 = 0.0;           ///< its initial shear strength, MN/m²
    double fbtcal = 0.0;         ///< tensile strength of the units, MN/m²
    double fkBeton = 0.0;        ///< fck of the concrete, MN/m²
    double fkStahl = 0.0;        ///< fyk of the reinforcement, MN/m²
    double gamma_g_Beton = 0.0;  ///< carried
    double gamma_a_Beton = 0.0;  ///< carried
    double gamma_g_Stahl = 0.0;  ///< carried
    double gamma_a_Stahl = 0.0;  ///< carried
    double E = 0.0;              ///< modulus of the masonry, MN/m²
    std::string nameGrp;         ///< masonry group
    std::string nameKlasse;      ///< strength class
    std::string nameMrt;         ///< mortar kind
    std::string nameBeton;
    std::string nameStahl;
};

/// What the items of every kind have.
struct SItem {
    /// The design value of a permanent and a variable action.
    double DesignValue(double g, double q) const { return g * gamma_g + q * gamma_q; }

    std::string name;
    double gamma_g = 0.0;  ///< partial factor of permanent actions
    double gamma_q = 0.0;  ///< partial factor of variable actions
    int skizze2d = 0;      ///< switch: insert the host's 2-D picture of the item
    int skizze3d = 0;      ///< switch: insert its 3-D picture
};

/// Arch action over an opening.
struct SWoel : SItem {
    int lfw = 0;                  ///< item number, which a member's nrw refers to
    int me = 0;                   ///< switch: there is a point load
    int md = 0;                   ///< switch: there is a floor load
    int mp = 0;                   ///< switch: print system values, loads and internal forces
    int mg = 0;                   ///< switch: draw the sketches
    double b = 0.0;               ///< wall thickness, cm
    double lw = 0.0;              ///< clear width, m
    double la = 0.0;              ///< bearing length, m
    double gamma_w = 0.0;         ///< unit weight of the masonry, kN/m³
    double putz = 0.0;            ///< plaster on each face, kN/m²
    double egk = 0.0;             ///< point load, permanent, kN
    double eqk = 0.0;             ///< point load, variable, kN
    double ye = 0.0;              ///< its height above the opening, m
    double xe = 0.0;              ///< its distance from mid-span, m, positive to the right
    double agk = 0.0;             ///< floor load, permanent, kN/m
    double aqk = 0.0;             ///< floor load, variable, kN/m
    double yd = 0.0;              ///< its height above the opening, m
    int skizzeresult_system = 0;  ///< switch: insert the picture file below
    std::string skizzeresult_system_dateiname;
};

/// What the four kinds with a reinforced rectangular section share.
struct SMember : SItem {
    std::string mat;       ///< name of the masonry or concrete
    std::string stahl;     ///< name of the reinforcing steel
    double b = 0.0;        ///< section width, m
    double d = 0.0;        ///< section height, m
    double h = 0.0;        ///< effective depth, m
    int mit = 0;           ///< switch: draw the sketches
    double zul_btr = 0.0;  ///< masonry strength, MN/m²; printed for reinforced masonry
    double zul_bts = 0.0;  ///< steel strength, MN/m²; printed for that and for flat lintels
    double sigma0 = 0.0;   ///< carried
    double fk = 0.0;       ///< carried; the design takes the material's
    int ma = 0;            ///< carried
    int mgruppe = 0;       ///< carried
    int ksf = 0;           ///< carried
    SMateEC mateEC;
};

/// A member on two supports: lintel, flat lintel or ring beam.
struct SBeam : SMember {
    double lw = 0.0;                 ///< clear span, m
    double la = 0.0;                 ///< bearing length, m
    int imat = 0;                    ///< carried
    int skizzeresult_system = 0;     ///< switch: insert the system picture file
    int skizzeresult_bemessung = 0;  ///< switch: insert the design picture file
    std::string skizzeresult_system_dateiname;
    std::string skizzeresult_bemessung_dateiname;
};

/// A member over an opening: lintel or flat lintel.
struct SLintel : SBeam {
    /// Without plaster, kN/m.
    double OwnWeight() const { return b * d * gw; }

    int lns = 0;       ///< item number
    int mg = 0;        ///< 0: loaded by ggk and gqk; otherwise by arch action
    int nrw = 0;       ///< the lfw of that arch-action item
    double gw = 0.0;   ///< unit weight of the member, kN/m³; counts under arch action only
    double ggk = 0.0;  ///< uniform load, permanent, kN/m
    double gqk = 0.0;  ///< uniform load, variable, kN/m
};

/// Lintel.
struct SStur : SLintel {
    int kd2 = 0;  ///< carried
};

/// Flat lintel. Its partial factors are always 1.35 and 1.5.
struct SFlas : SLintel {
    int kde = 0;      ///< switch: limit the strain of the compression zone to 2 per mille
    double dd = 0.0;  ///< insulation thickness, m; has no key and stays 0
};

/// Ring beam.
struct SRiba : SBeam {
    int lnr = 0;       ///< item number
    int kde = 0;       ///< carried
    int kra = 0;       ///< switch: the beam is a ring anchor and carries a tie force
    double dd = 0.0;   ///< insulation thickness, m
    double q = 0.0;    ///< wind velocity pressure, kN/m²
    double bh = 0.0;   ///< height of the wall strip that loads the beam, m
    double vlg = 0.0;  ///< vertical load, permanent, kN/m
    double vlq = 0.0;  ///< vertical load, variable, kN/m
    double hlg = 0.0;  ///< horizontal load, permanent, kN/m; positive with the wind pressure
    double hlq = 0.0;  ///< horizontal load, variable, kN/m
};

/// Reinforced masonry under given internal forces.
struct SBema : SMember {
    int lfb = 0;                   ///< item number
    int kb = 0;                    ///< switch: design the member
    int ks = 0;                    ///< above 0: shear among the results; 1: also in the report
    int ksp = 0;                   ///< 1 shear in the wall's plane, otherwise across it
    int kd2 = 0;                   ///< carried
    int pfeiler = 0;               ///< carried
    double ng = 0.0;               ///< normal force, permanent, kN; tension is positive
    double mg = 0.0;               ///< moment, permanent, kNm
    double qg = 0.0;               ///< shear force, permanent, kN
    double nq = 0.0;               ///< normal force, variable, kN
    double mq = 0.0;               ///< moment, variable, kNm
    double qq = 0.0;               ///< shear force, variable, kN
    double gamma_m = 0.0;          ///< partial factor of the masonry, in bending and shear
    double gamma_s = 0.0;          ///< partial factor of the steel
    int skizzeresult_biegung = 0;  ///< switch: insert the bending picture file
    int skizzeresult_schub = 0;    ///< switch: insert the shear picture file
    std::string skizzeresult_biegung_dateiname;
    std::string skizzeresult_schub_dateiname;
};

/// What the two pressure kinds share: a load on a rectangle on top of a wall.
struct SPressure : SItem {
    double dw = 0.0;            ///< wall thickness, m
    double bl = 0.0;            ///< width of the loaded area, m
    double ll = 0.0;            ///< its length along the wall, m
    double paufg = 0.0;         ///< load, permanent, kN
    double paufq = 0.0;         ///< load, variable, kN
    int iVariante = 0;          ///< masonry kind; has no key and stays 0
    int mg = 0;                 ///< carried
    int ma = 0;                 ///< carried
    int ksf = 0;                ///< carried
    double sigma0 = 0.0;        ///< carried
    int ausg_gfx = 0;           ///< switch: draw the sketch; a partial area always gets one
    int skizzeresult_pres = 0;  ///< switch: insert the picture file below
    std::string skizzeresult_pres_dateiname;
    SMateEC mateEC;
};

/// Bearing pressure.
struct SPres : SPressure {
    bool IsOneSided() const { return iLriCode == 1; }

    std::string kissen_name;    ///< name of the concrete pad
    std::string posname;        ///< name of the item that delivers the load
    int lnp = 0;                ///< item number
    int lri = 0;                ///< load spread as entered
    int iLriCode = 0;           ///< lri + 2: 1 one-sided, else two-sided; 2 also fixes beta at 1.5
    int kae = 0;                ///< switch: the load comes from another item
    int kgfs = 0;               ///< its kind: 0 arch action, 1 lintel, 2 flat lintel
    int posidx = 0;             ///< its index, from 0
    int aufnr = 0;              ///< its support: 0 A, otherwise B
    int kld = 0;                ///< switch: the line load runs on over the bearing
    double hw = 0.0;            ///< storey height, m
    double gamma_w = 0.0;       ///< unit weight of the masonry, kN/m³
    double putz = 0.0;          ///< plaster on each face, kN/m²
    double tl = 0.0;            ///< depth of the bearing below the top of the wall, m
    double a1 = 0.0;            ///< its distance from the end of the wall, m
    double plg = 0.0;           ///< line load on the wall, permanent, kN/m
    double plq = 0.0;           ///< line load on the wall, variable, kN/m
    double kissen_l_inp = 0.0;  ///< pad length as entered, m; 0 leaves it to the sizing
    double kissen_b_inp = 0.0;  ///< pad width, likewise
    double kissen_h_inp = 0.0;  ///< pad height, likewise
    double unter_l_inp = 0.0;   ///< length of the stronger masonry below, likewise
    double unter_h_inp = 0.0;   ///< its height, likewise
    int mgu = 0;                ///< carried
    int mau = 0;                ///< carried
    int ksfu = 0;               ///< carried
    double beta = 0.0;          ///< carried; the verification works out its own
    double sigma0u = 0.0;       ///< carried
    double fOben = 0.0;         ///< has no key and stays 0
    double fUnten = 0.0;        ///< likewise
    double pEinzel = 0.0;       ///< likewise
    SMateEC mateEC2;            ///< the masonry below the bearing
};

/// Partial-area pressure.
struct STfpr : SPressure {
    int ltp = 0;           ///< item number
    int lri = 0;           ///< 0 load in the wall's plane, 1 across it
    int kae = 0;           ///< not 0: accidental situation; paufa acts when it is 1
    int kkw = 0;           ///< not 0: the material factor is raised by 1.25
    int berart = 0;        ///< always 0: a verification, not a design
    double al = 0.0;       ///< distance of the loaded area from the end of the wall, m
    double el = 0.0;       ///< eccentricity of the load from the wall's axis, m
    double paufa = 0.0;    ///< accidental load, kN
    double gamma_a = 0.0;  ///< its partial factor
    double eta = 0.0;      ///< long-term factor; 0 leaves it to the situation
    int hori = 0;          ///< carried
    double sfk = 0.0;      ///< carried
    double k0 = 0.0;       ///< carried
};

}  // namespace tolmar::input
