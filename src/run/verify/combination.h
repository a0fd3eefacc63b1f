#pragma once

#include <algorithm>
#include <cmath>

#include "run/input/records.h"

/// How a permanent and a variable part of one action enter a design value (EN 1990, table
/// A1.2(B)): a load that relieves counts at its lower value, a permanent part at 1.0 and a variable
/// part at 0. Only a load that adds counts with its partial factor.
namespace tolmar {

/// A design value in its two parts.
struct DesignParts {
    double Total() const { return permanent + variable; }

    double permanent = 0.0;
    double variable = 0.0;
};

/// The largest design value in the direction in which positive values push.
inline DesignParts Adding(double g, double q, const input::SItem& factors) {
    return {g > 0.0 ? factors.gamma_g * g : g, q > 0.0 ? factors.gamma_q * q : 0.0};
}

/// The largest design value in the other direction, with the sign of the input.
inline DesignParts Opposing(double g, double q, const input::SItem& factors) {
    const DesignParts turned = Adding(-g, -q, factors);
    return {-turned.permanent, -turned.variable};
}

/// A load that can only bear down, such as a weight on a lintel: its variable part counts only
/// where it presses. Positive values bear down.
inline double BearingDown(double q) {
    return std::max(q, 0.0);
}

/// Of two design values the one of larger magnitude, the first where they are equal.
inline DesignParts Larger(const DesignParts& first, const DesignParts& second) {
    return std::abs(second.Total()) > std::abs(first.Total()) ? second : first;
}

/// The governing design value of a gravity load: downward with the variable part, or upward with
/// the permanent part alone, whichever is larger in magnitude.
inline DesignParts GravityDesign(double g, double q, const input::SItem& factors) {
    return Larger(Adding(g, BearingDown(q), factors), Opposing(g, BearingDown(q), factors));
}

}  // namespace tolmar
