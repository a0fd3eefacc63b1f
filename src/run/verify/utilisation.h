#pragma once

#include <cmath>

namespace tolmar {

/// The utilisation of a check that has nothing to set against its load.
inline constexpr double UtilisationWithoutResistance = 999.0;

/// Load over resistance, always finite. With a resistance of 0 or less it is 999 under load and 0
/// without; it is 999 too when either value is not a number.
inline double Utilisation(double load, double resistance) {
    if (resistance <= 0.0) return load == 0.0 ? 0.0 : UtilisationWithoutResistance;
    const double quotient = load / resistance;
    return std::isfinite(quotient) ? quotient : UtilisationWithoutResistance;
}

/// Whether a utilisation passes. One that is not a number never does.
inline bool IsFulfilled(double utilisation) {
    return utilisation <= 1.0;
}

inline bool IsFulfilled(double load, double resistance) {
    return IsFulfilled(Utilisation(load, resistance));
}

}  // namespace tolmar
