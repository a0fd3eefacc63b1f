#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

/// What the calculations of the module and of its libraries share.
namespace platform {

inline constexpr double Infinity = std::numeric_limits<double>::infinity();

inline bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double x) { return std::isfinite(x); });
}

/// Positive and finite. There must be at least one value.
inline bool AllPositive(std::initializer_list<double> values) {
    return AllFinite(values) && std::min(values) > 0.0;
}

/// Bisection: the value next to where `holds` ends on the way from `good` to `bad`, on the good
/// side.
template <class Predicate>
double LastThatHolds(double good, double bad, int halvings, Predicate&& holds) {
    for (int i = 0; i < halvings; ++i) {
        const double middle = 0.5 * (good + bad);
        (holds(middle) ? good : bad) = middle;
    }
    return good;
}

}  // namespace platform
