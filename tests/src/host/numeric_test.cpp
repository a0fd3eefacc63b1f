/*
 * Pins down the edge cases of the numeric helpers: tolerant comparison, extremes of a list, and
 * rounding. The cases sit at the limits where a rewrite would most easily change a result, such as
 * NaN, INT_MIN, ties and exact halves.
 */
#include "host/util/numeric.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace tolmar {
namespace {

// With a tolerance of 0.001, 1.0005 equals 1 but 1.002 does not. Because the tolerance is
// relative, even 1e-9 differs from 0, while 0 equals 0. NaN equals nothing.
TEST(Numeric, EqualityIsRelativeAndKeepsTheSign) {
    const struct {
        double a, b;
        bool equal;
    } cases[] = {{1.0005, 1.0, true}, {1.002, 1.0, false}, {-1.0005, -1.0, true},
                 {0.0, 0.0, true},    {0.0, 1.0, false},   {1e-9, 0.0, false},
                 {-1.0, 1.0, false},  {NAN, 1.0, false}};
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(IsEqual(a, b), equal) << a << " " << b;
        EXPECT_EQ(IsEqualTol(a, b, 0.001), equal) << a << " " << b;
        EXPECT_EQ(IsEqualRel(a, b, 0.001), equal) << a << " " << b;
    }
}

// The search begins at a fixed value, so -1e12 cannot lower the maximum below -99999999.9. The
// absolute variants return the element with its sign; INT_MIN is included because its magnitude
// does not fit an int.
TEST(Numeric, ExtremesStopAtTheirStartValuesAndTiesGoToTheLaterValue) {
    EXPECT_EQ(MaxDouble({-1e12}), -99999999.9);
    EXPECT_EQ(MinDouble({3.0, -2.0, 1.0}), -2.0);
    EXPECT_EQ(MaxInt({3, 7, -9}), 7);
    EXPECT_EQ(MinInt({INT_MAX}), 99999999);
    EXPECT_EQ(MaxAbsDouble({2.0, -5.0, 5.0}), 5.0);
    EXPECT_EQ(MaxAbsDouble({2.0, -2.0}), -2.0);
    EXPECT_EQ(MaxAbsInt({INT_MIN, 4}), INT_MIN);
}

// 0.5 becomes 0 and -2.5 becomes -2, while 0.51 already becomes 1. Values beyond the int range
// stop at INT_MAX, and NaN gives 0.
TEST(Numeric, AnExactHalfRoundsTowardZero) {
    const struct {
        double x;
        int rounded;
    } cases[] = {{0.5, 0}, {0.51, 1},        {-0.51, -1}, {-2.5, -2},
                 {2.6, 3}, {1e300, INT_MAX}, {NAN, 0}};
    for (const auto& [x, rounded] : cases) EXPECT_EQ(RoundHalfAway(x), rounded) << x;

    EXPECT_TRUE(IsNearInteger(2.999, 0.01));
    EXPECT_FALSE(IsNearInteger(2.5, 0.01));
    EXPECT_TRUE(IsNearInteger(-2.5, 0.01));
}

}  // namespace
}  // namespace tolmar
