/*
 * Compares doubles within tolerances, picks extremes from lists and rounds. IsEqualTol and IsEqual
 * share one window test, and the extreme functions share one loop, differing in the start value
 * and in the comparison that lets a value replace the best so far. Nothing here keeps state.
 */
#include "host/util/numeric.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <functional>

#include "platform/numbers.h"

namespace tolmar {
namespace {

constexpr double FarDouble = 99999999.9;
constexpr int FarInt = 99999999;

// The bounds are ordered by magnitude, so they swap sides for negative values: for b = -10 and t =
// 0.1 they are -9 and -11, and the second half applies.
bool IsInWindow(double a, double nearer, double farther) {
    return (a >= 0.0 && nearer <= a && a <= farther) || (a <= 0.0 && farther <= a && a <= nearer);
}

template <typename Number, typename Beats>
Number Extreme(std::initializer_list<Number> values, Number best, Beats beats) {
    for (const Number value : values) {
        if (beats(value, best)) best = value;
    }
    return best;
}

// Integers arrive here as doubles, so even the smallest int has a magnitude that can be
// represented.
bool IsAtLeastAsLarge(double a, double b) {
    return std::abs(a) >= std::abs(b);
}

}  // namespace

bool IsEqualTol(double a, double b, double t) {
    return IsInWindow(a, (1.0 - t) * b, (1.0 + t) * b);
}

// Symmetric, unlike IsEqualTol: with t = 0.1, 111 and 100 are equal in either order, while
// IsEqualTol accepts 111 only as b.
bool IsEqualRel(double a, double b, double t) {
    return std::abs(a - b) <= t * std::max(std::abs(a), std::abs(b));
}

bool IsEqual(double a, double b) {
    return IsInWindow(a, 0.999 * b, 1.001 * b);
}

double MaxDouble(std::initializer_list<double> values) {
    return Extreme(values, -FarDouble, std::greater{});
}

double MinDouble(std::initializer_list<double> values) {
    return Extreme(values, FarDouble, std::less{});
}

int MaxInt(std::initializer_list<int> values) {
    return Extreme(values, -FarInt, std::greater{});
}

int MinInt(std::initializer_list<int> values) {
    return Extreme(values, FarInt, std::less{});
}

double MaxAbsDouble(std::initializer_list<double> values) {
    return Extreme(values, 0.0, IsAtLeastAsLarge);
}

int MaxAbsInt(std::initializer_list<int> values) {
    return Extreme(values, 0, IsAtLeastAsLarge);
}

int CompareForSorting(double a, double b) {
    // A plain < would be false both ways for NaN and so break the ordering that sorting relies on.
    const std::weak_ordering order = std::weak_order(a, b);
    if (std::is_eq(order)) return 0;
    return std::is_lt(order) ? -1 : 1;
}

bool IsNearInteger(double x, double tol) {
    const double fraction = x - std::trunc(x);
    return fraction <= tol || fraction >= 1.0 - tol;
}

int RoundHalfAway(double x) {
    const double whole = std::trunc(x);
    return platform::ToInt(std::abs(x - whole) > 0.5 ? whole + std::copysign(1.0, x) : whole);
}

}  // namespace tolmar
