/*
 * Computes the loads, stresses, factors and strengths that a pressure check on masonry is made of,
 * and reports sizes of 0 that make it impossible. The functions keep no state. DesignPressure
 * weights the two parts of a load by their signs. Stress lets a loaded area of 0 become an
 * infinite stress, and RequireArea looks for that infinity, so it needs stresses that are already
 * computed.
 */
#include "run/verify/pressure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "host/host/qor.h"
#include "platform/text.h"
#include "platform/units.h"

namespace tolmar {

double Stress(double force, double area) {
    if (force == 0.0) return 0.0;
    // The magnitude of the area keeps a negative size from turning the sign of the stress.
    const double stress = force / (units::KNPerMN * std::abs(area));
    if (stress != 0.0) return stress;
    // The unit factor times a vast area overflows and would swallow the load. Divided one after
    // the other, the stress keeps what it can; where nothing is left, the smallest stress of the
    // force's sign keeps it, so that no check takes it for none.
    const double small = force / units::KNPerMN / std::abs(area);
    return small != 0.0 ? small : std::copysign(std::numeric_limits<double>::denorm_min(), force);
}

double Enhancement(double a, double l) {
    // With a = 1 and l = 0.5 this gives 1.2; the cap is reached at a = 5 l.
    return l > 0.0 ? std::min(1.0 + 0.1 * a / l, MaxBeta) : 1.0;
}

bool IsSmallArea(double area, double thickness) {
    constexpr double AreaNoise = 1e-12;  // m²
    // The margin keeps an area on the limit, such as 0.18 m² at 0.3 m, from failing by rounding.
    return area <= 2.0 * thickness * thickness + AreaNoise;
}

double AdverseVariable(double variable) {
    return std::max(variable, 0.0);
}

double AdverseAccidental(double accidental) {
    return std::max(accidental, 0.0);
}

double PermanentFactor(const input::SItem& item, double permanent) {
    return permanent < 0.0 ? RelievingPermanentFactor : item.gamma_g;
}

double DesignPressure(const input::SItem& item, double permanent, double variable) {
    // Parts of -10 and -5 kN give -10 kN: the first counts with 1.0, the second not at all.
    return permanent * PermanentFactor(item, permanent) + AdverseVariable(variable) * item.gamma_q;
}

double WidthOnWall(const input::SPressure& item, double width) {
    return item.dw > 0.0 && width > item.dw ? item.dw : width;
}

double UsableStrength(const input::SPressure& item, double fk) {
    // One negative value among the four is enough; a size of exactly 0 leaves fk as it is.
    return std::min({item.bl, item.ll, item.dw, fk}) < 0.0 ? 0.0 : fk;
}

namespace {

void RefuseSize(const C1Eingabe& eingabe, const input::SPressure& item, const char* tag,
                const char* key) {
    eingabe.qor.Fehler(
        platform::Format("Pressung in %s \"%s\" nicht berechenbar: %s muss größer als 0 sein", tag,
                         item.name.c_str(), key));
}

}  // namespace

void RequireArea(const C1Eingabe& eingabe, const input::SPressure& item, const char* tag,
                 std::initializer_list<double> stresses, AreaOf area) {
    // A size of 0 without a force gives a stress of 0 and passes here.
    if (std::none_of(stresses.begin(), stresses.end(), [](double s) { return std::isinf(s); })) {
        return;
    }
    for (const auto& [key, size] : {std::pair{"bl", item.bl}, {"ll", item.ll}, {"dw", item.dw}}) {
        if (size != 0.0 || (area == AreaOf::Wall && key != std::string_view("dw"))) continue;
        RefuseSize(eingabe, item, tag, key);
    }
}

void RequireThickness(const C1Eingabe& eingabe, const input::SPressure& item, const char* tag) {
    if (item.dw == 0.0) RefuseSize(eingabe, item, tag, "dw");
}

}  // namespace tolmar
