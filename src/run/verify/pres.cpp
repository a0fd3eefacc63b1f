#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/numbers.h"
#include "platform/units.h"
#include "run/verify/berechnung.h"
#include "run/verify/lengths.h"
#include "run/verify/pressure.h"
#include "run/verify/utilisation.h"

namespace tolmar {
namespace {

using input::SPres;
using result::SPresErg;

constexpr double ConcreteWeight = 25.0;  ///< kN/m³
constexpr double SpreadSlope = 1.73;     ///< the load spreads at 60 degrees
constexpr double MinLineLoad = 0.001;    ///< kN/m

// Building dimensions, m
constexpr double PadLengthStep = 0.01;  ///< a pad that fails grows by whole centimetres
constexpr double PadCourse = 0.0625;
constexpr double FirstUnitLength = 0.24;
constexpr double UnitLength = 0.25;
constexpr double UnitCourse = 0.125;

/// A pad or a block that still fails when it has grown by 100 m cannot be sized.
constexpr int MaxPadSteps = 10000;
constexpr int MaxBlockSteps = 400;

double DesignStrength(const SPres& item, const input::SMateEC& mate) {
    return LongTermFactor * UsableStrength(item, mate.fk) / GammaMasonry;
}

/// The enhancement factor of an area of that length along the wall and width across it, whose
/// near edge lies at the distance a from the wall's end. A large area gets none.
double Beta(const SPres& item, double a, double length, double width) {
    return IsSmallArea(length * width, item.dw) ? C1Berechnung::CalcBeta(a, length) : 1.0;
}

double PadWidth(const SPres& item) {
    return item.kissen_b_inp > 0.0 ? item.kissen_b_inp : item.dw;
}

/// The design weight, kN, of that many m² of the plastered wall.
double WallWeight(const SPres& item, double area) {
    return (item.dw * item.gamma_w + 2.0 * item.putz) * area * item.gamma_g;
}

/// The entered size when it exceeds the required one, otherwise the required one rounded up.
double Choose(double entered, double required, double rounded) {
    return IsLonger(entered, required) ? entered : rounded;
}

/// The length rounded up to whole centimetres, at least one.
double WholeCentimetres(double length) {
    return std::max(1.0, StepsToCover(length, 0.01)) / units::CmPerM;
}

/// The length over which a load on the bearing, and the line load beside the bearing, must spread
/// to stay within the strength of masonry on which it bears that wide. There is none when the line
/// load alone uses the strength up.
std::optional<double> RequiredLength(const SPres& item, double lineLoad, double load,
                                     double strength, double width) {
    const double resistance = strength * units::KNPerMN * WidthOnWall(item, width);
    if (!(resistance > std::max(lineLoad, 0.0))) return std::nullopt;
    return item.ll + std::max(0.0, (load - resistance * item.ll) / (resistance - lineLoad));
}

void NameLoadSource(const SPres& item, SPresErg& erg) {
    if (item.kae != 1) return;
    const int number = platform::ToInt(item.posidx + 1.0);
    if (item.kgfs == 0) erg.pos_woel = number;
    if (item.kgfs == 1) erg.pos_stur = number;
    if (item.kgfs == 2) erg.pos_flas = number;
}

void CheckBearing(const SPres& item, SPresErg& erg) {
    erg.pl_d = DesignPressure(item, item.plg, item.plq);
    erg.ned0 = DesignPressure(item, item.paufg, item.paufq);
    erg.unter_a = erg.ned0;
    if (item.kld == 1 && erg.pl_d > MinLineLoad) erg.unter_a += erg.pl_d * item.ll;
    erg.unter_nedc = erg.unter_a;

    const double width = WidthOnWall(item, item.bl);
    const double area = width * item.ll;
    erg.vorh_sigma = Stress(erg.unter_a, area);
    erg.sKlasse = item.mateEC.nameKlasse;
    erg.sMoertel = item.mateEC.nameMrt;
    erg.sStein = item.mateEC.nameGrp;
    erg.fd = erg.fd_kopie = DesignStrength(item, item.mateEC);
    erg.flaeche_klein = IsSmallArea(area, item.dw);
    erg.beta = Beta(item, item.a1, item.ll, width);
    erg.zul_sigma = erg.beta * erg.fd;
    erg.unter_nrdc = erg.beta * area * erg.fd * units::KNPerMN;
}

/// Decides whether the bearing needs stronger masonry below it, a pad, or both.
void ChooseRemedy(const SPres& item, SPresErg& erg) {
    erg.fd_wirk = erg.zul_sigma;
    if (IsFulfilled(erg.vorh_sigma, erg.zul_sigma)) return;

    erg.sKlasseU = item.mateEC2.nameKlasse;
    erg.sMoertelU = item.mateEC2.nameMrt;
    erg.sSteinU = item.mateEC2.nameGrp;
    erg.hoeher = item.mateEC2.fk > item.mateEC.fk;
    if (erg.hoeher) erg.fk_unten = item.mateEC2.fk;
    erg.fd_wirk = erg.hoeher ? DesignStrength(item, item.mateEC2) : erg.fd;
    erg.kissen = Exceeds(erg.vorh_sigma, erg.fd_wirk);
    if (erg.hoeher) {
        erg.unter_nrdc_hoeher = erg.fd_wirk * WidthOnWall(item, item.bl) * item.ll * units::KNPerMN;
    }
}

/// What a pad or a block spreads the load from: the bearing, or the pad on the block.
struct Carried {
    double length = 0.0;       ///< along the wall, m
    double endDistance = 0.0;  ///< of its near edge from the end of the wall, m
};

/// Where a pad or a block lies along the wall.
struct Placement {
    double endDistance = 0.0;  ///< of its near edge from the end of the wall, m
    double overhang = 0.0;     ///< the larger of its overhangs beyond what it carries, m
    bool flush = false;        ///< laid flush with the end, for want of room to be centred
};

/// A pad or a block lies centred on what it carries where the wall leaves room for that.
/// Otherwise, and always at the end of a wall where the load spreads to one side, it lies flush
/// with the end and grows inward, so that none of it is counted beyond the end.
Placement Place(const SPres& item, double length, Carried carried) {
    const double spare = std::max(0.0, length - carried.length);
    const double centred = carried.endDistance - spare / 2.0;
    if (!item.IsOneSided() && !IsLonger(0.0, centred)) {
        return {.endDistance = centred, .overhang = spare / 2.0};
    }
    const double endSide = std::clamp(carried.endDistance, 0.0, spare);
    return {.endDistance = 0.0, .overhang = std::max(endSide, spare - endSide), .flush = true};
}

Carried Bearing(const SPres& item) {
    return {.length = item.ll, .endDistance = item.a1};
}

struct Pad {
    double length = 0.0;    ///< m
    double height = 0.0;    ///< m
    double weight = 0.0;    ///< design value, kN
    double lineLoad = 0.0;  ///< design value of the line load on it beside the bearing, kN
    double load = 0.0;      ///< design load on the masonry under it, kN
    double stress = 0.0;    ///< MN/m²
    Placement place;
    double beta = 0.0;        ///< its enhancement factor
    double strength = 0.0;    ///< design strength of the masonry under it, MN/m²
    double resistance = 0.0;  ///< kN

    bool Holds() const { return IsFulfilled(load, resistance); }
};

/// The pad of that length on masonry of that design strength: at least as high as it overhangs the
/// bearing. One that only spreads the load across the wall overhangs nothing, but still needs a
/// course to exist.
Pad PadOfLength(const SPres& item, const SPresErg& erg, double length, double strength) {
    Pad pad{.length = length, .place = Place(item, length, Bearing(item)), .strength = strength};
    const double overhang = pad.place.overhang;
    const double courses = std::max(1.0, StepsToCover(overhang, PadCourse));
    pad.height = Choose(item.kissen_h_inp, overhang, courses * PadCourse);
    // A pad wider than the wall weighs all it is, but bears only on the wall.
    const double width = WidthOnWall(item, PadWidth(item));
    pad.weight =
        (ConcreteWeight * PadWidth(item) + 2.0 * item.putz) * length * pad.height * item.gamma_g;
    pad.lineLoad = std::max(0.0, length - item.ll) * erg.pl_d;
    pad.load = erg.unter_a + pad.weight + pad.lineLoad;
    pad.stress = Stress(pad.load, length * width);
    pad.beta = Beta(item, pad.place.endDistance, length, width);
    pad.resistance = pad.beta * strength * width * length * units::KNPerMN;
    return pad;
}

/// The shortest pad there is: one that covers the bearing, from the wall's end where it lies flush
/// with it at the end of a wall.
double ShortestPad(const SPres& item) {
    return item.IsOneSided() ? std::max(0.0, item.a1) + item.ll : item.ll;
}

/// The length that the pad's load needs with the pad's enhancement and strength.
double LengthForLoad(const SPres& item, const Pad& pad) {
    const double width = WidthOnWall(item, PadWidth(item));
    const double length = pad.load / (pad.beta * pad.strength * units::KNPerMN * width);
    return std::max(length, ShortestPad(item));
}

/// The pad that the bearing gets.
struct PadChoice {
    Pad pad;
    double required = 0.0;  ///< the length that its load requires, m
    bool sized = false;     ///< some length suffices
};

/// The first pad that holds its load, starting from the length that the bearing load needs without
/// enhancement and growing by whole centimetres, so that it may be longer than the shortest that
/// would hold; or, when no length will do, the first one tried.
PadChoice ChoosePad(const SPres& item, const SPresErg& erg, double strength) {
    const std::optional<double> required =
        RequiredLength(item, erg.pl_d, erg.unter_a, erg.fd_wirk, PadWidth(item));
    const double estimate = required.value_or(std::abs(item.ll));
    double start = Choose(item.kissen_l_inp, estimate, WholeCentimetres(estimate));
    // Laid from the end of the wall, it must still reach over the bearing.
    if (IsLonger(ShortestPad(item), start)) start = WholeCentimetres(ShortestPad(item));

    const Pad first = PadOfLength(item, erg, start, strength);
    const PadChoice none{.pad = first, .required = estimate, .sized = false};
    if (!required) return none;
    for (int step = 0; step <= MaxPadSteps; ++step) {
        const Pad pad = step == 0
                            ? first
                            : PadOfLength(item, erg, first.length + step * PadLengthStep, strength);
        if (pad.Holds()) return {.pad = pad, .required = LengthForLoad(item, pad), .sized = true};
    }
    return none;
}

void RecordPad(const SPres& item, const PadChoice& choice, SPresErg& erg, SWorkingValues& values) {
    const Pad& pad = choice.pad;
    erg.kissen_fehler = !choice.sized;
    erg.kissen_l_erf = choice.required;
    erg.kissen_l_gew = pad.length;
    erg.kissen_b_gew = PadWidth(item);
    erg.kissen_h_gew = pad.height;
    erg.kissen_sigma = pad.stress;
    erg.kissen_nedc = pad.load;
    erg.kissen_p = pad.lineLoad;
    erg.kissen_beta = pad.beta;
    erg.kissen_flaeche_klein =
        IsSmallArea(pad.length * WidthOnWall(item, erg.kissen_b_gew), item.dw);
    erg.kissen_fd = pad.strength;
    erg.kissen_abstand = pad.place.endDistance;
    erg.kissen_buendig = pad.place.flush;
    values.kissen_g = pad.weight;
    erg.kissen_nrdc = choice.sized ? pad.resistance : 0.0;
}

/// Sizes the pad on the masonry that the load would need below it. On stronger masonry, a pad that
/// holds on the wall's own strength as well needs no block under it.
void SizePad(const SPres& item, SPresErg& erg, SWorkingValues& values) {
    PadChoice choice = ChoosePad(item, erg, erg.fd_wirk);
    if (erg.hoeher && choice.sized) {
        const Pad onWall = PadOfLength(item, erg, choice.pad.length, erg.fd);
        if (onWall.Holds()) {
            choice = {.pad = onWall, .required = LengthForLoad(item, onWall), .sized = true};
            erg.hoeher = false;
            erg.fk_unten = 0.0;
        }
    }
    RecordPad(item, choice, erg, values);
}

/// A block of stronger masonry of that length under what it carries, with the wall on it.
struct Block {
    double length = 0.0;  ///< m
    Placement place;
    double requiredHeight = 0.0;  ///< for the load to reach its ends at 60 degrees, m
    double height = 0.0;          ///< m
    double wallWeight = 0.0;      ///< design weight of the wall down to its foot, kN
    double lineLoad = 0.0;        ///< design value of the line load on it beside the bearing, kN
    double load = 0.0;            ///< design load on the wall under it, kN
    double resistance = 0.0;      ///< of the wall's own masonry under it, kN

    bool Holds() const { return IsFulfilled(load, resistance); }
};

/// The block of that length under the load `fromAbove` of the bearing, or of the pad on it.
Block BlockOfLength(const SPres& item, const SPresErg& erg, double fromAbove, double length) {
    Block block{.length = length};
    // High enough for the load to reach the ends of the block at 60 degrees.
    const Carried carried =
        erg.kissen ? Carried{erg.kissen_l_gew, erg.kissen_abstand} : Bearing(item);
    // Where the load spreads to one side, the block grows inward from what it carries.
    const double spare = std::max(0.0, length - carried.length);
    block.place = item.IsOneSided()
                      ? Placement{.endDistance = carried.endDistance, .overhang = spare}
                      : Place(item, length, carried);
    block.requiredHeight = SpreadSlope * block.place.overhang;
    if (block.requiredHeight < LengthNoise) block.requiredHeight = 0.0;
    const double courses = std::max(1.0, StepsToCover(block.requiredHeight, UnitCourse));
    block.height = Choose(item.unter_h_inp, block.requiredHeight, courses * UnitCourse);

    // The wall on the block: the block itself with the wall beside the bearing down to its depth,
    // and beside a pad over the pad's height. Without a pad that last part is exactly 0, so the
    // sum is to the last digit what it was before the wall beside a pad was counted.
    const double besidePad = erg.kissen_h_gew * (length - erg.kissen_l_gew);
    block.wallWeight =
        WallWeight(item, (block.height + item.tl) * length - item.tl * item.ll + besidePad);
    // The line load acts on all of the block beside the bearing, an entered length included.
    block.lineLoad = (length - item.ll) * erg.pl_d;
    block.load = block.lineLoad + fromAbove + block.wallWeight;
    block.resistance = erg.fd * length * item.dw * units::KNPerMN;
    return block;
}

/// Sizes the block of stronger masonry that spreads the load, and the weight of a pad on it, until
/// the wall's own masonry holds. It is at least as long as what it carries, and grows by whole
/// units until the wall under it holds its load, the wall on it included. An entered length that
/// covers the required one stands, and is checked as it is.
void SizeStrongerBlock(const SPres& item, SPresErg& erg, SWorkingValues& values) {
    const double fromAbove = erg.unter_a + values.kissen_g;
    // The block bears on the wall's whole thickness, however wide a pad on it is.
    const std::optional<double> required =
        RequiredLength(item, erg.pl_d, fromAbove, erg.fd, item.dw);
    const double loadedLength = erg.kissen ? erg.kissen_l_gew : item.ll;
    erg.unter_l_erf = std::max(required.value_or(std::abs(item.ll)), loadedLength);
    const bool entered = IsLonger(item.unter_l_inp, erg.unter_l_erf);
    const double wholeUnits = StepsToCover(erg.unter_l_erf - FirstUnitLength, UnitLength);
    const auto lengthAt = [&](int step) {
        return entered ? item.unter_l_inp : FirstUnitLength + (wholeUnits + step) * UnitLength;
    };
    const int steps = entered ? 0 : MaxBlockSteps;

    const Block first = BlockOfLength(item, erg, fromAbove, lengthAt(0));
    std::optional<Block> sized;
    for (int step = 0; required && !sized && step <= steps; ++step) {
        const Block block = step == 0 ? first : BlockOfLength(item, erg, fromAbove, lengthAt(step));
        if (block.Holds()) sized = block;
    }
    const Block& block = sized.value_or(first);

    erg.hoeher_fehler = !required || (!sized && !entered);
    erg.unter_l_gew = block.length;
    erg.unter_buendig = block.place.flush;
    erg.unter_h_erf = block.requiredHeight;
    erg.unter_h_gew = block.height;
    values.hoeher_g = block.wallWeight;
    values.hoeher_n = block.load;
    erg.hoeher_auflast = fromAbove;
    erg.hoeher_p = block.lineLoad;
    erg.hoeher_a = erg.nedcu = values.hoeher_n;
    erg.hoeher_sigma = Stress(values.hoeher_n, erg.unter_l_gew * item.dw);
    if (sized || (entered && required)) erg.nrdcu = block.resistance;
}

/// The slenderness of a wall held at head and foot by concrete floors, DIN EN 1996-3/NA, 4.2.2.
struct Slenderness {
    double rho = 0.0;      ///< rho2, by the wall's thickness
    double lambda = 0.0;   ///< rho2 h / t
    bool reduces = false;  ///< the wall has a thickness, and so a strength to reduce

    /// No wall more slender than 27 is verified, EN 1996-1-1, 5.5.1.4.
    bool IsAllowed() const { return IsFulfilled(lambda, MaxSlenderness); }
    /// The reduction for buckling.
    double Reduction() const { return reduces ? 0.85 - 0.0011 * lambda * lambda : 0.0; }
};

Slenderness SlendernessOf(double height, double thickness) {
    const double rho = thickness <= 0.175 ? 0.75 : thickness <= 0.25 ? 0.9 : 1.0;
    if (thickness <= 0.0) return {.rho = rho};
    return {.rho = rho, .lambda = rho * height / thickness, .reduces = true};
}

/// Checks the wall below the bearing at half the storey height. Where that lies within the bearing
/// and its pad, the check is made at their foot instead, where the load has not spread yet: on the
/// safe side, so that the check does not jump as the bearing moves down past half the storey, and
/// the wall's slenderness is limited wherever the bearing lies (EN 1996-1-1, 6.1.3 and 5.5.1.4).
void CheckWallBelow(const SPres& item, SPresErg& erg, SWorkingValues& values) {
    const double belowFoot = item.hw / 2.0 - item.tl - erg.kissen_h_gew;
    erg.halbe_am_fuss = !IsLonger(belowFoot, 0.0);
    const double depth = erg.halbe_am_fuss ? 0.0 : belowFoot;

    // The load spreads at 60 degrees from the edges of what carries it, but not past the end of
    // the wall. What carries it is as long along the wall as the bearing or the pad; the pad's
    // width runs across the wall and does not count.
    const double loaded = std::max(item.ll, erg.kissen_l_gew);
    const double endDistance = erg.kissen ? erg.kissen_abstand : item.a1;
    const double spread = depth / SpreadSlope;
    const double length = loaded + spread + std::min(std::max(0.0, endDistance), spread);
    values.hw_halbe = erg.halbe_am_fuss ? item.tl + erg.kissen_h_gew : item.hw / 2.0;
    values.h_halbe = depth;
    values.l_halbe = length;

    // Beside the pad the wall reaches down to its foot; the pad's width runs across the wall.
    const double besidePad = (length - erg.kissen_l_gew) * erg.kissen_h_gew;
    const double besideBearing = (length - item.ll) * std::max(0.0, item.tl);
    values.halbe_g = WallWeight(item, length * depth + besidePad + besideBearing);
    values.halbe_p = (item.kld == 1 ? length : length - item.ll) * erg.pl_d;
    values.halbe_a = values.halbe_g + values.halbe_p + erg.ned0 + values.kissen_g;

    const double area = length * item.dw;
    values.halbe_sigma = Stress(values.halbe_a, area);
    erg.halbe_nedc = values.halbe_a;
    const Slenderness slenderness = SlendernessOf(item.hw, item.dw);
    erg.halbe_rho = slenderness.rho;
    erg.halbe_lambda = slenderness.lambda;
    erg.halbe_zu_schlank = !slenderness.IsAllowed();
    // Beyond the limit no reduction is defined, so the wall has no resistance to count on.
    if (erg.halbe_zu_schlank) return;
    values.phi = slenderness.Reduction();
    values.halbe_zul = erg.fd * values.phi;
    erg.halbe_nrdc = area * values.halbe_zul * units::KNPerMN;
}

}  // namespace

double C1Berechnung::CalcBeta(double a, double l) {
    return Enhancement(std::max(0.0, a), l);
}

int C1Berechnung::CalcPres(int i) {
    ClearWorkingValues();
    const SPres& item = eingabe.aPres.at(i);
    SPresErg& erg = aPresErg.at(i) = {.sText1 = " ", .sText2 = " "};

    NameLoadSource(item, erg);
    CheckBearing(item, erg);
    sigma_vorh = erg.vorh_sigma;
    fk_pres = item.mateEC.fk;

    ChooseRemedy(item, erg);
    if (erg.kissen) SizePad(item, erg, *this);
    if (erg.hoeher) SizeStrongerBlock(item, erg, *this);
    // The bearing stress says nothing of buckling, so the wall below is always checked.
    CheckWallBelow(item, erg, *this);

    // Items of a kind that is not written never end the job.
    if (eingabe.modulename == "M8") {
        RequireArea(eingabe, item, "pres", {erg.vorh_sigma, erg.kissen_sigma, erg.hoeher_sigma});
        RequireArea(eingabe, item, "pres", {halbe_sigma}, AreaOf::Wall);
    }
    return 1;
}

}  // namespace tolmar
