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
constexpr double PadLengthStep = 0.05;
constexpr double PadCourse = 0.0625;
constexpr double FirstUnitLength = 0.24;
constexpr double UnitLength = 0.25;
constexpr double UnitCourse = 0.125;

/// A pad that still fails when it has grown by 100 m cannot be sized.
constexpr int MaxPadSteps = 2000;

/// The value of iLriCode that fixes the enhancement factor at its maximum.
constexpr int FixedBeta = 2;

struct Pad {
    double length = 0.0;  ///< m
    double height = 0.0;  ///< m
    double weight = 0.0;  ///< design value, kN
    double load = 0.0;    ///< design load on the masonry under it, kN
    double stress = 0.0;  ///< MN/m²
};

double DesignStrength(const SPres& item, const input::SMateEC& mate) {
    return LongTermFactor * UsableStrength(item, mate.fk) / GammaMasonry;
}

double Beta(const SPres& item, double a, double l) {
    return item.iLriCode == FixedBeta ? MaxBeta : C1Berechnung::CalcBeta(a, l);
}

/// To how many sides the load spreads along the wall.
double Sides(const SPres& item) {
    return item.IsOneSided() ? 1.0 : 2.0;
}

double PadWidth(const SPres& item) {
    return item.kissen_b_inp > 0.0 ? item.kissen_b_inp : item.dw;
}

/// The distance from the end of the wall to the near edge of what is centred on the bearing and
/// that long: a1 less its overhang on that side. One that reaches past the end has none.
double EndDistance(const SPres& item, double length) {
    return item.a1 - (length - item.ll) * 0.5;
}

/// The design weight, kN, of that many m² of the plastered wall.
double WallWeight(const SPres& item, double area) {
    return (item.dw * item.gamma_w + 2.0 * item.putz) * area * item.gamma_g;
}

/// The entered size when it exceeds the required one, otherwise the required one rounded up.
double Choose(double entered, double required, double rounded) {
    return IsLonger(entered, required) ? entered : rounded;
}

/// The length over which the bearing load, and the line load beside the bearing, must spread to
/// stay within the strength. There is none when the line load alone uses the strength up.
std::optional<double> RequiredLength(const SPres& item, const SPresErg& erg, double strength) {
    const double resistance = strength * units::KNPerMN * PadWidth(item);  // kN/m
    if (!(resistance > std::max(erg.pl_d, 0.0))) return std::nullopt;
    return item.ll + std::max(0.0, (erg.unter_a - resistance * item.ll) / (resistance - erg.pl_d));
}

void NameLoadSource(const SPres& item, SPresErg& erg) {
    if (item.kae != 1) return;
    const int number = platform::ToInt(item.posidx + 1.0);
    if (item.kgfs == 0) erg.pos_woel = number;
    if (item.kgfs == 1) erg.pos_stur = number;
    if (item.kgfs == 2) erg.pos_flas = number;
}

void CheckBearing(const SPres& item, SPresErg& erg) {
    erg.pl_d = item.DesignValue(item.plg, item.plq);
    erg.ned0 = item.DesignValue(item.paufg, item.paufq);
    erg.unter_a = erg.ned0;
    if (item.kld == 1 && erg.pl_d > MinLineLoad) erg.unter_a += erg.pl_d * item.ll;
    erg.unter_nedc = erg.unter_a;

    const double area = item.bl * item.ll;
    erg.vorh_sigma = Stress(erg.unter_a, area);
    erg.sKlasse = item.mateEC.nameKlasse;
    erg.sMoertel = item.mateEC.nameMrt;
    erg.sStein = item.mateEC.nameGrp;
    erg.fd = erg.fd_kopie = DesignStrength(item, item.mateEC);
    erg.beta = Beta(item, item.a1, item.ll);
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
}

/// The pad of that length: at least as high as it overhangs the bearing. One that only spreads the
/// load across the wall overhangs nothing, but still needs a course to exist.
Pad PadOfLength(const SPres& item, const SPresErg& erg, double length) {
    const double overhang = std::max(0.0, (length - item.ll) / Sides(item));
    Pad pad{.length = length};
    const double courses = std::max(1.0, StepsToCover(overhang, PadCourse));
    pad.height = Choose(item.kissen_h_inp, overhang, courses * PadCourse);
    pad.weight =
        (ConcreteWeight * PadWidth(item) + 2.0 * item.putz) * length * pad.height * item.gamma_g;
    pad.load = erg.unter_a + pad.weight + Sides(item) * overhang * erg.pl_d;
    pad.stress = Stress(pad.load, length * PadWidth(item));
    return pad;
}

/// The length that the pad's load needs, now that its own weight is known.
double LengthForLoad(const SPres& item, const SPresErg& erg, const Pad& pad) {
    return pad.load / (erg.fd_wirk * units::KNPerMN * PadWidth(item));
}

/// The pad that the bearing gets, and what it is verified with.
struct PadChoice {
    Pad pad;
    double required = 0.0;       ///< the length that its load requires, m
    double lengthForBeta = 0.0;  ///< the length that its enhancement goes by, m
    bool sized = false;          ///< some length suffices
};

/// Lengthens a pad until the masonry carries it. There is none when no length will do.
std::optional<PadChoice> Lengthen(const SPres& item, const SPresErg& erg, const Pad& first) {
    Pad pad = first;
    for (int step = 1; step <= MaxPadSteps; ++step) {
        const double required = LengthForLoad(item, erg, pad);
        pad = PadOfLength(item, erg, first.length + step * PadLengthStep);
        if (IsFulfilled(pad.stress, erg.zul_sigma)) {
            return PadChoice{
                .pad = pad, .required = required, .lengthForBeta = pad.length, .sized = true};
        }
    }
    return std::nullopt;
}

/// The shortest pad that does, or, when no length will do, the first one tried.
PadChoice ChoosePad(const SPres& item, const SPresErg& erg) {
    const std::optional<double> required = RequiredLength(item, erg, erg.fd_wirk);
    const double length = required.value_or(std::abs(item.ll));
    const double wholeCentimetres = std::max(1.0, StepsToCover(length, 0.01)) / units::CmPerM;
    const Pad first = PadOfLength(item, erg, Choose(item.kissen_l_inp, length, wholeCentimetres));
    const PadChoice asFirst{.pad = first,
                            .required = length,
                            .lengthForBeta = first.length,
                            .sized = required.has_value()};
    if (!required || erg.hoeher || IsFulfilled(first.stress, erg.zul_sigma)) return asFirst;

    if (item.kissen_h_inp != 0.0) {
        // A pad of entered height is verified as it is. Only its enhancement factor goes by the
        // next length, which errs on the safe side.
        return {.pad = first,
                .required = LengthForLoad(item, erg, first),
                .lengthForBeta = first.length + PadLengthStep,
                .sized = true};
    }
    if (const std::optional<PadChoice> longer = Lengthen(item, erg, first)) return *longer;
    return {.pad = first, .required = length, .lengthForBeta = first.length, .sized = false};
}

void SizePad(const SPres& item, SPresErg& erg, SWorkingValues& values) {
    const PadChoice choice = ChoosePad(item, erg);
    const Pad& pad = choice.pad;
    erg.kissen_fehler = !choice.sized;
    erg.kissen_l_erf = choice.required;
    erg.kissen_l_gew = pad.length;
    erg.kissen_b_gew = PadWidth(item);
    erg.kissen_h_gew = pad.height;
    erg.kissen_sigma = pad.stress;
    erg.kissen_nedc = pad.load;
    values.kissen_g = pad.weight;
    const double beta = Beta(item, EndDistance(item, pad.length), choice.lengthForBeta);
    erg.kissen_nrdc =
        choice.sized ? beta * erg.fd * PadWidth(item) * pad.length * units::KNPerMN : 0.0;
}

/// Sizes the block of stronger masonry that spreads the load until the wall's own masonry holds.
void SizeStrongerBlock(const SPres& item, SPresErg& erg, SWorkingValues& values) {
    const std::optional<double> required = RequiredLength(item, erg, erg.fd);
    erg.hoeher_fehler = !required;
    erg.unter_l_erf = required.value_or(std::abs(item.ll));
    const double wholeUnits =
        FirstUnitLength + StepsToCover(erg.unter_l_erf - FirstUnitLength, UnitLength) * UnitLength;
    erg.unter_l_gew = Choose(item.unter_l_inp, erg.unter_l_erf, wholeUnits);

    const double loadedLength = erg.kissen ? erg.kissen_l_gew : item.ll;
    erg.unter_h_erf = SpreadSlope * (erg.unter_l_gew - loadedLength) / Sides(item);
    if (std::abs(erg.unter_h_erf) < LengthNoise) erg.unter_h_erf = 0.0;
    const double courses = std::max(1.0, StepsToCover(erg.unter_h_erf, UnitCourse));
    erg.unter_h_gew = Choose(item.unter_h_inp, erg.unter_h_erf, courses * UnitCourse);

    values.hoeher_g =
        WallWeight(item, (erg.unter_h_gew + item.tl) * erg.unter_l_gew - item.tl * item.ll);
    values.hoeher_n = (wholeUnits - item.ll) * erg.pl_d + erg.unter_a + values.hoeher_g;
    erg.hoeher_a = erg.nedcu = values.hoeher_n;
    erg.hoeher_sigma = Stress(values.hoeher_n, erg.unter_l_gew * item.dw);
    if (required) erg.nrdcu = erg.fd * erg.unter_l_gew * item.dw * units::KNPerMN;
}

/// The reduction for buckling of a wall that is held at head and foot, DIN EN 1996-3/NA, 4.2.2.
double SlendernessReduction(double height, double thickness) {
    if (thickness <= 0.0) return 0.0;
    const double rho = thickness <= 0.175 ? 0.75 : thickness <= 0.25 ? 0.9 : 1.0;
    const double slenderness = rho * height / thickness;
    return 0.85 - 0.0011 * slenderness * slenderness;
}

/// Checks the wall at half the storey height, if that lies below the bearing and its pad.
void CheckHalfStorey(const SPres& item, SPresErg& erg, SWorkingValues& values) {
    const double depth = item.hw / 2.0 - item.tl - erg.kissen_h_gew;
    erg.halbe = IsLonger(depth, 0.0);
    if (!erg.halbe) return;

    // The load spreads at 60 degrees from the edges of what carries it, but not past the end of
    // the wall. What carries it is as long along the wall as the bearing or the pad; the pad's
    // width runs across the wall and does not count.
    const double loaded = std::max(item.ll, erg.kissen_l_gew);
    const double spread = depth / SpreadSlope;
    const double length =
        loaded + spread + std::min(std::max(0.0, EndDistance(item, loaded)), spread);
    values.hw_halbe = item.hw / 2.0;
    values.h_halbe = depth;
    values.l_halbe = length;

    const double besidePad = (length - erg.kissen_b_gew) * erg.kissen_h_gew;
    const double besideBearing = (length - item.ll) * std::max(0.0, item.tl);
    values.halbe_g = WallWeight(item, length * depth + besidePad + besideBearing);
    values.halbe_p = (item.kld == 1 ? length : length - item.ll) * erg.pl_d;
    values.halbe_a = values.halbe_g + values.halbe_p + erg.ned0 + values.kissen_g;

    const double area = length * item.dw;
    values.halbe_sigma = Stress(values.halbe_a, area);
    values.phi = SlendernessReduction(item.hw, item.dw);
    values.halbe_zul = erg.fd * values.phi;
    erg.halbe_nedc = values.halbe_a;
    erg.halbe_nrdc = area * values.halbe_zul * units::KNPerMN;
}

}  // namespace

double C1Berechnung::CalcBeta(double a, double l) {
    const double distance = std::max(0.0, a);
    return IsLonger(distance, 3.0 * l) ? MaxBeta : Enhancement(distance, l);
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
    if (Exceeds(erg.vorh_sigma, erg.fd)) CheckHalfStorey(item, erg, *this);

    // Items of a kind that is not written never end the job.
    if (eingabe.modulename == "M8") {
        RequireArea(eingabe, item, "pres",
                    {erg.vorh_sigma, erg.kissen_sigma, erg.hoeher_sigma, halbe_sigma});
    }
    return 1;
}

}  // namespace tolmar
