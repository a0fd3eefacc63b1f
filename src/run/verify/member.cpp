/*
 * Converts a member's input into the section, stresses and stirrups of its verification, and
 * judges the results of a design that has already run. The checks on working values only read what
 * that design left, so it must come first.
 */
#include "run/verify/member.h"

#include <cmath>

#include "design/material.h"
#include "platform/text.h"
#include "platform/units.h"
#include "run/verify/utilisation.h"

namespace tolmar {

bool IsShearForce(double force) {
    // The negated comparison counts a force that is not a number as a shear force.
    return !(std::abs(force) < 1e-9);
}

SBemessungsfall SectionOf(const input::SMember& item) {
    // The item's d is the overall height and its h the effective depth: 0.24 m and 0.20 m give a
    // section 24 cm high with 4 cm edge distance.
    const double edge = item.d * units::CmPerM - item.h * units::CmPerM;
    return {.b = item.b * units::CmPerM, .h = item.d * units::CmPerM, .d1 = edge, .d2 = edge};
}

double NormalStress(double force, double width, double length) {
    return width > 0.0 && length > 0.0 ? force / (units::CmPerM * width * units::CmPerM * length)
                                       : 0.0;
}

bool HasSpan(const input::SBeam& item) {
    return item.lw >= 0.0 && item.la >= 0.0;
}

bool NeedsCompressionSteel(const SWorkingValues& values) {
    const auto compressed = [](double area, double strain) { return area > 0.0 && strain < 0.0; };
    return compressed(values.erf_as2, values.eps_s2) || compressed(values.erf_as, values.eps_s);
}

double ShearUtilisation(const SWorkingValues& values, double allowable) {
    if (values.iStahlbeton) return 0.0;
    return ShearUtilisation(values.tau_vorh, values.quer, allowable);
}

double ShearUtilisation(double stress, double force, double allowable) {
    // Tested before the division, since a missing resistance matters only when a force acts.
    if (!IsResistance(allowable) && IsShearForce(force)) return UtilisationWithoutResistance;
    return Utilisation(stress, allowable);
}

std::optional<double> StirrupsFor(double force, const input::SMateEC& mate) {
    // The steel's factor is that of the shear design.
    const double fywd = C1Betonstahl{.fyk = mate.fkStahl}.Fyd(false) * units::KNcm2PerNmm2;
    // With fywd = 43.5 kN/cm², 87 kN need 2 cm², whatever the sign of the force.
    if (!(fywd > 0.0)) return std::nullopt;
    return std::abs(force) / fywd;
}

void TakeMaterialNames(input::SMember& item, bool concrete) {
    const input::SMateEC& mate = item.mateEC;
    item.mat = platform::Left(concrete ? mate.nameBeton : mate.nameGrp, input::NameLength);
    item.stahl = platform::Left(mate.nameStahl, input::NameLength);
}

}  // namespace tolmar
