#pragma once

#include <initializer_list>

#include "run/input/eingabe.h"
#include "run/verify/masonry_factors.h"

/// What the two pressure verifications share.
namespace tolmar {

inline constexpr double MaxBeta = 1.5;  ///< largest enhancement factor, 6.1.3

/// The stress, MN/m², of a force in kN on an area in m². It has the sign of the force, is 0
/// without a force even where there is no area, and is never 0 under a force.
double Stress(double force, double area);

/// The enhancement factor of a loaded area of length l at the distance a from the end of the wall.
double Enhancement(double a, double l);

/// The strength fk that the item may count on. A negative size or strength makes it 0, so that no
/// product of two such values can pass a check.
double UsableStrength(const input::SPressure& item, double fk);

/// Ends the job when a stress is infinite because a size of the item is 0, naming that size.
void RequireArea(const C1Eingabe& eingabe, const input::SPressure& item, const char* tag,
                 std::initializer_list<double> stresses);

}  // namespace tolmar
