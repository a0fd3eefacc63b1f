#include "suite/quarnel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>

#include "platform/handle_table.h"
#include "platform/units.h"

namespace quarnel {
namespace {

constexpr double Friction = 0.4;     // in the bed joint
constexpr double UnitFactor = 0.45;  // of the units' tensile strength

struct Calculation {
    double gammaM = 0.0;
    std::map<int, C1Mauerwerk> materials;
};

platform::HandleTable<Calculation>& Calculations() {
    static platform::HandleTable<Calculation> calculations;
    return calculations;
}

/// Sliding in the bed joint, DIN EN 1996-1-1/NA (NA.4). MN/m², compression positive.
double JointStrength(double fvk0, double sigma) {
    return fvk0 + Friction * sigma;
}

/// Tensile failure of the units, DIN EN 1996-1-1/NA (NA.5). MN/m², compression positive.
double UnitStrength(double fbtcal, double sigma) {
    return fbtcal > 0.0 ? UnitFactor * fbtcal * std::sqrt(1.0 + sigma / fbtcal) : 0.0;
}

/// MN/m².
struct Stresses {
    double acting = 0.0;
    double joint = 0.0;
    double unit = 0.0;
    double governing = 0.0;
};

std::optional<Stresses> Check(const C1MauerwerkSchub& schub, const C1Mauerwerk& masonry,
                              double gammaM) {
    if (!(schub.b > 0.0 && schub.h > 0.0 && schub.zeta > 0.0)) return std::nullopt;
    // Friction alone would give a number, but for a masonry of which nothing is known.
    if (!(masonry.fvk0 > 0.0 || masonry.fbtcal > 0.0)) return std::nullopt;

    const double sigma = std::max(schub.sigma, 0.0) * units::Nmm2PerKNcm2;
    const double acting =
        std::abs(schub.V) / (schub.b * schub.zeta * schub.h) * units::Nmm2PerKNcm2;
    const double joint = JointStrength(masonry.fvk0, sigma) / gammaM;
    const double unit = UnitStrength(masonry.fbtcal, sigma) / gammaM;
    if (!(joint > 0.0) || !std::isfinite(acting + joint + unit)) return std::nullopt;

    // Each limit stands for its own failure, in the plane and across it alike.
    const double governing = unit > 0.0 ? std::min(joint, unit) : joint;
    return Stresses{acting, joint, unit, governing};
}

std::optional<Stresses> Check(QuarnHandle handle, const C1MauerwerkSchub& schub) {
    const Calculation* calculation = Calculations().Find(handle);
    if (!calculation) return std::nullopt;
    const auto masonry = calculation->materials.find(schub.iMaterial);
    if (masonry == calculation->materials.end()) return std::nullopt;
    return Check(schub, masonry->second, calculation->gammaM);
}

}  // namespace
}  // namespace quarnel

QuarnHandle QUARN_Start(const char* norm, int laenderCode, double gammaM,
                        double /*gammaMAccidental*/, double /*gammaMService*/) {
    if (!norm || std::string_view(norm) != "EC") return 0;
    if (laenderCode != QUARN_Germany || !(gammaM > 0.0)) return 0;

    return quarnel::Calculations().Add({.gammaM = gammaM});
}

int QUARN_SetMate(QuarnHandle handle, int iMaterial, const C1Mauerwerk* mauerwerk) {
    quarnel::Calculation* calculation = quarnel::Calculations().Find(handle);
    if (!calculation || !mauerwerk) return 0;
    calculation->materials[iMaterial] = *mauerwerk;
    return 1;
}

int QUARN_CalcShear(QuarnHandle handle, C1MauerwerkSchub* schub) {
    if (!schub) return 0;
    const auto checked = quarnel::Check(handle, *schub);
    const auto stresses = checked.value_or(quarnel::Stresses{});
    schub->tau_vorh = stresses.acting;
    schub->tau_fuge = stresses.joint;
    schub->tau_stein = stresses.unit;
    schub->tau_zul = stresses.governing;
    return checked ? 1 : 0;
}

void QUARN_Close(QuarnHandle handle) {
    quarnel::Calculations().Remove(handle);
}
