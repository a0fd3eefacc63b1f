#pragma once

#include <cmath>
#include <cstddef>

#include "run/verify/results.h"

/// The simply supported span of a member over an opening or between two cross walls.
namespace tolmar {

/// The support lines lie a third of the bearing length behind the faces of the opening. m.
inline double SystemLength(double lw, double la) {
    return lw + 2.0 * la / 3.0;
}

/// The longest system length of a lintel or flat lintel, m.
inline constexpr double MaxLintelSpan = 3.0;

/// The shortest bearing of a flat lintel on either side, m.
inline constexpr double MinFlatLintelBearing = 0.115;

/// The face of the support, where the opening or the cross wall begins, lies this far from the
/// support line. m.
inline double SupportFaceDistance(double la) {
    return la / 3.0;
}

/// Shear is checked half the effective depth h from the face: this far from the support line. m.
inline double CheckSectionDistance(double la, double h) {
    return la / 3.0 + h / 2.0;
}

/// The side, 0 for A and 1 for B, whose force is the larger in magnitude; A where they are equal.
inline std::size_t GoverningSide(const result::Pair& forces) {
    return std::abs(forces[1]) > std::abs(forces[0]) ? 1 : 0;
}

/// The force of larger magnitude, with its sign: uplift governs like any other load.
inline double Governing(const result::Pair& forces) {
    return forces[GoverningSide(forces)];
}

/// A span under a uniform line load, kN/m.
struct UniformSpan {
    double Moment() const { return load * length * length / 8.0; }
    double Support() const { return load * length / 2.0; }
    double ShearAt(double x) const { return Support() - x * load; }

    double length = 0.0;
    double load = 0.0;
};

}  // namespace tolmar
