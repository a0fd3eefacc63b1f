#pragma once

#include <algorithm>
#include <cmath>

/// Comparing and rounding lengths as on paper, where 0.49 - 0.24 is exactly a quarter of a metre.
namespace tolmar {

/// Lengths that differ by less than this, in m, differ only by floating-point noise.
inline constexpr double LengthNoise = 1e-9;

inline bool IsLonger(double length, double other) {
    return length > other + LengthNoise;
}

/// The fewest whole steps, 0 or more, that cover the length.
inline double StepsToCover(double length, double step) {
    return std::max(0.0, std::ceil((length - LengthNoise) / step));
}

}  // namespace tolmar
