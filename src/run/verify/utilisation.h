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

/// Whether a load can be set against the value: only a positive, finite one can.
inline bool IsResistance(double resistance) {
    return resistance > 0.0 && std::isfinite(resistance);
}

/// Load over resistance, always finite. Without a resistance it is 999 under load and 0 without;
/// it is 999 too when either value is not a number.
inline double Utilisation(double load, double resistance) {
    if (std::isnan(load) || std::isnan(resistance)) return UtilisationWithoutResistance;
    if (!IsResistance(resistance)) return load == 0.0 ? 0.0 : UtilisationWithoutResistance;
    const double quotient = load / resistance;
    return std::isfinite(quotient) ? SnapTo(1.0, quotient) : UtilisationWithoutResistance;
}

/// A check stated in stresses, with the forces behind them. The stresses give the utilisation, but
/// a force without a resistance fails it: a stress can vanish under a load, when a vast or
/// overflowing area swallows it, and a strength can be finite where the resistance is not.
inline double Utilisation(double stress, double strength, double load, double resistance) {
    const bool unresisted = load != 0.0 && !IsResistance(resistance);
    if (unresisted || std::isnan(load) || std::isnan(resistance)) {
        return UtilisationWithoutResistance;
    }
    return Utilisation(stress, strength);
}

/// Whether a utilisation passes. One that is not a number never does.
inline bool IsFulfilled(double utilisation) {
    return utilisation <= 1.0;
}

inline bool IsFulfilled(double load, double resistance) {
    return IsFulfilled(Utilisation(load, resistance));
}

inline bool IsFulfilled(double stress, double strength, double load, double resistance) {
    return IsFulfilled(Utilisation(stress, strength, load, resistance));
}

/// Whether the load is above the resistance by more than noise.
inline bool Exceeds(double load, double resistance) {
    return load > resistance && !IsFulfilled(load, resistance);
}

}  // namespace tolmar
