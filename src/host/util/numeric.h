#pragma once

#include <initializer_list>

namespace tolmar {

/// Whether a lies between (1 - t) b and (1 + t) b. Zero equals only zero.
bool IsEqualTol(double a, double b, double t);

/// Whether a and b differ by at most t times the larger magnitude.
bool IsEqualRel(double a, double b, double t);

/// Whether a lies between 0.999 b and 1.001 b.
bool IsEqual(double a, double b);

/// The extremes of a list. They start from ±99999999.9 (ints: ±99999999), which is also the answer
/// for an empty list and for one that lies wholly beyond.
double MaxDouble(std::initializer_list<double> values);
double MinDouble(std::initializer_list<double> values);
int MaxInt(std::initializer_list<int> values);
int MinInt(std::initializer_list<int> values);

/// The value of largest magnitude, with its sign; of two alike the later one. 0 for an empty list.
double MaxAbsDouble(std::initializer_list<double> values);
int MaxAbsInt(std::initializer_list<int> values);

/// -1, 0 or 1, in an order in which NaN has its place too, as sorting needs it.
int CompareForSorting(double a, double b);

/// Whether x is within tol of an integer. Every negative x counts as near.
bool IsNearInteger(double x, double tol);

/// The nearest integer. Despite the name an exact half goes toward zero: 2.5 gives 2.
int RoundHalfAway(double x);

}  // namespace tolmar
