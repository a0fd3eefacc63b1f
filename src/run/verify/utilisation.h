#pragma once

#include <cmath>

namespace tolmar {

/// The utilisation of a check that has nothing to set against its load.
inline constexpr double UtilisationWithoutResistance = 999.0;

/// The ratio, or the limit when only floating-point noise sets them apart. A case that lies on a
/// limit on paper then gets the same answer whichever way its digits round.
inline double SnapTo(double limit, double ratio) {
    constexpr double RatioNoise = 1e-12;
    return std::abs(ratio - limit) < RatioNoise ? limit : ratio;
}

/// Load over resistance, always finite. With a resistance of 0 or less it is 999 under load and 0
/// without; it is 999 too when either value is not a number.
inline double Utilisation(double load, double resistance) {
    if (resistance <= 0.0) return load == 0.0 ? 0.0 : UtilisationWithoutResistance;
    const double quotient = load / resistance;
    return std::isfinite(quotient) ? SnapTo(1.0, quotient) : UtilisationWithoutResistance;
}

/// Whether a utilisation passes. One that is not a number never does.
inline bool IsFulfilled(double utilisation) {
    return utilisation <= 1.0;
}

inline bool IsFulfilled(double load, double resistance) {
    return IsFulfilled(Utilisation(load, resistance));
}

/// Whether the load is above the resistance by more than noise.
inline bool Exceeds(double load, double resistance) {
    return load > resistance && !IsFulfilled(load, resistance);
}

}  // namespace tolmar
