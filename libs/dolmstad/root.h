#pragma once

#include <cmath>

namespace dolmstad {

/// Where a continuous function passes upward through zero between two bounds; `low` when it starts
/// at or above zero, `high` when it ends at or below. False position in the Illinois variant, with
/// a bisection now and then, so that the number of steps is bounded for every function. The
/// precision is relative to the root, so that a small load is met as closely as a large one.
template <class Function>
double FindRoot(double low, double high, Function&& f, double precision = 1e-12) {
    constexpr int MaxSteps = 200;
    constexpr int BisectEvery = 4;
    const auto closeEnough = [&] { return high - low <= precision * std::abs(high); };

    double fLow = f(low);
    if (!(fLow < 0.0)) return low;
    double fHigh = f(high);
    if (!(fHigh > 0.0)) return high;

    int lastMoved = 0;
    for (int step = 1; step <= MaxSteps && !closeEnough(); ++step) {
        double x = low + (high - low) * fLow / (fLow - fHigh);
        if (step % BisectEvery == 0 || !(x > low && x < high)) x = 0.5 * (low + high);
        const double fx = f(x);
        if (fx == 0.0) return x;
        if (fx < 0.0) {
            low = x;
            fLow = fx;
            if (lastMoved < 0) fHigh /= 2;
            lastMoved = -1;
        } else {
            high = x;
            fHigh = fx;
            if (lastMoved > 0) fLow /= 2;
            lastMoved = 1;
        }
    }
    return high;
}

}  // namespace dolmstad
