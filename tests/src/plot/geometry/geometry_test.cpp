// The expected values are worked out by hand from small figures on squared paper.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "plot/geometry/polygon.h"
#include "plot/geometry/segment.h"

namespace tolmar {
namespace {

using std::numbers::pi;
using testing::AllOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Field;

constexpr double Exact = 1e-9;

// Compares the kind along with the coordinates, so a vector at the right place does not match a
// point. Leaving z out demands a z of 0.
auto IsAt(double x, double y, double z = 0.0, int kind = CGKindPoint) {
    return AllOf(Field("x", &CGPoint::x, DoubleNear(x, Exact)),
                 Field("y", &CGPoint::y, DoubleNear(y, Exact)),
                 Field("z", &CGPoint::z, DoubleNear(z, Exact)),
                 Field("iTyp", &CGPoint::iTyp, kind));
}

auto IsVector(double x, double y, double z = 0.0) {
    return IsAt(x, y, z, CGKindVector);
}

auto Spans(double t0, double t1) {
    return AllOf(Field("t0", &CGBaseSeg::t0, DoubleNear(t0, Exact)),
                 Field("t1", &CGBaseSeg::t1, DoubleNear(t1, Exact)));
}

// Each call changes p and returns a result of a fixed kind: the arithmetic calls return vectors,
// MoveBy and MoveBack return points, and p stays what it was. Every step works on the result of
// the one before, (1, 2, 3) to (2, 3, 4), then times 6, by 3 and less (1, 2, 3), so the order
// matters.
TEST(Point, ArithmeticInPlaceKeepsTheKindAndReturnsItsOwn) {
    CGPoint p(1, 2, 3);
    EXPECT_THAT(p.AddVector({1, 1, 1}), IsVector(2, 3, 4));
    EXPECT_THAT(p.ScaleBy(6), IsVector(12, 18, 24));
    EXPECT_THAT(p.DivideBy(3), IsVector(4, 6, 8));
    EXPECT_THAT(p.SubVector({1, 2, 3}), IsVector(3, 4, 5));
    EXPECT_THAT(p, IsAt(3, 4, 5));

    p.SetVector({1, 1, 1});
    EXPECT_THAT(p.MoveBy({1, 2, 3}), IsAt(2, 3, 4));
    EXPECT_THAT(p.MoveBack({2, 2, 2}), IsAt(0, 1, 2));
    EXPECT_THAT(p, IsVector(0, 1, 2));
}

TEST(Point, NegatingLeavesNeitherNoiseNorANegativeZero) {
    CGPoint p(1e-7, -2, 0);
    p.Negate();
    EXPECT_THAT(p, IsAt(0, 2));
    // DoubleNear takes -0.0 for 0, so the sign bit has to show whether a negative zero is left.
    EXPECT_FALSE(std::signbit(p.x) || std::signbit(p.z));
}

TEST(Point, AnglesRunCounterClockwise) {
    // A tiny turn to the right stays a small negative angle, as with -0.0005, while a larger one
    // is counted as nearly a full turn, as with 2 * pi - 0.01. Turning straight back counts as a
    // right turn, and 1e-7 counts as no turn.
    const struct {
        CGPoint from, to;
        double angle;
        bool rightTurn;
    } cases[] = {
        {{1, 0}, {0, 1}, pi / 2, false},
        {{0, 1}, {1, 0}, 3 * pi / 2, true},
        {{0, -1}, {1, 0}, pi / 2, false},
        {{1, 0}, {-1, 0}, pi, true},
        {{-1, 0}, {1, 0}, pi, true},
        {{1, 0}, {1, -1e-7}, 0, false},
        {{1, 0}, {1, -0.0005}, -0.0005, true},
        {{1, 0}, {1, -0.01}, 2 * pi - 0.01, true},
        {{0, 0}, {0, 0}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The tolerance has to let through the arc tangent of 0.01, which is about 3.3e-7 short of
        // 0.01.
        EXPECT_NEAR(c.from.GetAngleTo(c.to), c.angle, 1e-6);
        EXPECT_EQ(c.from.IsRightTurn(c.to), c.rightTurn);
    }
    EXPECT_TRUE(CGPoint(1, 0).IsRightTurn({NAN, 1}));
}

TEST(Point, OnlyTurningInPlaceKeepsTheThirdCoordinate) {
    CGPoint p(3, 4, 12);
    EXPECT_THAT(p.Rotated(pi / 2), IsAt(-4, 3));
    p.Rotate(pi / 2);
    EXPECT_THAT(p, IsAt(-4, 3, 12));
    EXPECT_NEAR(p.GetLength(), 13, Exact);
}

TEST(Line, CrossesOtherLinesOnItsPieceOrBeyond) {
    // A line is an origin and a direction, and its piece runs from t = 0 to 1. The diagonal
    // reaches x = 2 at t = 0.5 and y = 4 at t = 1.5, so the second crossing is off the piece. The
    // other line's piece does not matter: onPiece starts at y = 9, far from the crossing.
    const CGLine diagonal({1, 1, 0}, {2, 2, 4});
    const CGLine onPiece({2, 9}, {0, 1});
    const CGLine beyond({0, 4}, {1, 0});
    const CGLine parallel({0, 1}, {1, 1});

    CGPoint crossing;
    EXPECT_TRUE(diagonal.Intersect(onPiece, crossing));
    EXPECT_FALSE(diagonal.Intersect(parallel, crossing));
    // Still the first crossing, so the failed call left the point alone. Its z is taken from the
    // diagonal, half of 4.
    EXPECT_THAT(crossing, IsAt(2, 2, 2));
    EXPECT_DOUBLE_EQ(diagonal.GetCrossParam(beyond), 1.5);

    EXPECT_TRUE(diagonal.Crosses(onPiece, false));
    EXPECT_FALSE(diagonal.Crosses(beyond, false));
    EXPECT_TRUE(diagonal.Crosses(beyond, true));
    EXPECT_FALSE(diagonal.Crosses(parallel, false));
    EXPECT_FALSE(diagonal.Crosses(parallel, true));
}

TEST(Line, MeetsACircleAtTheCrossingNearestToItsPiece) {
    const CGArc circle({10, 20}, 5);
    // At y = 23 the circle is met at x = 6 and x = 14. For the long line these are t = 0.3 and
    // 0.7, and the result is 0.7; for the short one they are 3 and 7, and the result is 3. Missing
    // the circle by 0.00001 still counts as touching it.
    const struct {
        const char* what;
        CGLine line;
        double t;
    } cases[] = {
        {"leaving it", {{10, 20}, {6, 8}}, 0.5},
        {"leaving it to the left", {{10, 20}, {-6, 8}}, 0.5},
        {"leaving it downward", {{13, 20}, {0, -8}}, 0.5},
        {"through it, right crossing first", {{0, 23}, {20, 0}}, 0.7},
        {"stopping short of it", {{0, 23}, {2, 0}}, 3},
        {"almost touching", {{0, 25.00001}, {20, 0}}, 0.5},
        {"passing by", {{0, 26}, {20, 0}}, CGNoResult},
        {"passing by upward", {{16, 0}, {0, 40}}, CGNoResult},
        {"without direction", {{13, 24}, {0, 0}}, CGNoResult},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.line.GetCircleParam(circle), c.t, Exact);
        // This covers the misses as well, as long as CGNoResult is above 1.
        EXPECT_EQ(c.line.CrossesCircle(circle, false), c.t <= 1);
        EXPECT_EQ(c.line.CrossesCircle(circle, true), c.t != CGNoResult);
        // Starts on the circle, so that the distance check below also holds when a miss leaves the
        // point untouched.
        CGPoint crossing(15, 20);
        EXPECT_EQ(c.line.IntersectCircle(circle, crossing), c.t != CGNoResult);
        EXPECT_NEAR(crossing.GetDistance(circle.ptCentre), 5, 1e-4);
    }
}

TEST(Line, DistanceIsMeasuredToTheFootPoint) {
    const CGLine line({0, 0}, {6, 8});
    CGPoint foot;
    EXPECT_NEAR(line.GetDistance({7, 1}, foot, false), 5, Exact);
    EXPECT_THAT(foot, IsAt(3, 4));
    // Off the piece the distance is refused, but the foot is set all the same, at t = (13 * 6 + 9
    // * 8) / 100 = 1.5.
    EXPECT_EQ(line.GetDistance({13, 9}, foot, false), CGNoResult);
    EXPECT_THAT(foot, IsAt(9, 12));
    EXPECT_NEAR(line.GetDistance({13, 9}, foot, true), 5, Exact);
    EXPECT_EQ(CGLine({0, 0}, {0, 0, 1}).GetDistance({1, 1}, foot, true), CGNoResult);
}

TEST(Line, ParallelLiesToTheLeftUnlessAskedForTheRight) {
    const CGLine line({1, 1}, {3, 4});
    // The direction has the length 5, so a distance of 10 doubles its left normal (-4, 3) to (-8,
    // 6), which is added to (1, 1).
    EXPECT_THAT(line.GetParallel(10, 0).ptOrigin, IsAt(-7, 7));
    EXPECT_THAT(line.GetParallel(10, 1).ptOrigin, IsAt(9, -5));
    EXPECT_THAT(line.GetParallel(10, 1).vDir, IsVector(3, 4));
    EXPECT_THAT(CGLine({1, 1}, {0, 0}).GetParallel(10, 0).ptOrigin, IsAt(1, 1));
}

TEST(Polygon, RepeatingTheFirstVertexChangesNoMeasure) {
    // The last vertex of the second triangle is 0.00005 from its first and counts as a repeat.
    // Averaged over four vertices, the centre would move to about (1, 0.75).
    for (const CGPolygon& triangle :
         {CGPolygon{{0, 0}, {0, 3}, {4, 0}}, CGPolygon{{0, 0}, {0, 3}, {4, 0}, {0.00005, 0}}}) {
        EXPECT_DOUBLE_EQ(triangle.GetDoubleArea(), -12);
        EXPECT_DOUBLE_EQ(triangle.GetAbsDoubleArea(), 12);
        EXPECT_DOUBLE_EQ(triangle.GetPerimeter(), 12);
        EXPECT_THAT(triangle.GetCentre(), IsAt(4.0 / 3, 1));
    }
}

TEST(Polygon, ContainsItsInsideAndItsBoundary) {
    // Clockwise, with a tip at the bottom and a notch at the top.
    CGPolygon shape{{0, 0}, {0, 4}, {2, 2}, {4, 4}, {4, 0}, {2, -2}};
    for (const CGPoint& q : {CGPoint(1, 1), {2, 1}, {0, 2}, {3, 3}, {2, -2}, {4, 4}}) {
        EXPECT_TRUE(shape.Contains(q)) << q.x << ' ' << q.y;
    }
    for (const CGPoint& q : {CGPoint(2, 3), {2, -3}, {0, 5}, {4, -1}, {5, 1}, {NAN, 1}, {1, NAN}}) {
        EXPECT_FALSE(shape.Contains(q)) << q.x << ' ' << q.y;
    }
    EXPECT_FALSE(shape.IsClockwise());
    // Six vertices were given and seven are held by now, so m_Points need not have the length it
    // was given.
    EXPECT_EQ(shape.m_Points.size(), 7U);
}

TEST(Polygon, NeedsAVertex) {
    EXPECT_THROW(CGPolygon().GetPerimeter(), std::out_of_range);
    EXPECT_THROW(CGPolygon().Contains({}), std::out_of_range);

    CGPolygon dot{CGPoint(1, 2)};
    EXPECT_THAT(dot.GetCentre(), IsAt(1, 2));
    EXPECT_FALSE(dot.Contains({1, 2}));
}

TEST(Polygon, CopiesOnlyCoordinates) {
    const CGPolygon source{CGPoint(1, 2), CGPoint(3, 4).AsVector()};
    CGPolygon target{CGNullVector};
    target = source;
    // The vertex that the target already had keeps its own kind, and the added one is a point,
    // although the source holds a vector there.
    EXPECT_THAT(target.m_Points, ElementsAre(IsVector(1, 2), IsAt(3, 4)));
}

TEST(Segment, ACutSplitsItsInterval) {
    // Both pieces stay in the list even when a cut reaches the edge and leaves one without length,
    // such as 0 to 0 for the cut from -1. A cut without width is opened to 0.0001, and the rest
    // from 0.99995 to 1 goes with its cut.
    const struct {
        double ta, tb, gapStart, gapEnd;
    } cases[] = {
        {0.3, 0.5, 0.3, 0.5}, {0.5, 0.5, 0.5, 0.5001}, {-1, 0.5, 0, 0.5},
        {0.5, 7, 0.5, 1},     {0.5, 0.99995, 0.5, 1},
    };
    for (const auto& c : cases) {
        CGSegment segment(CGLine({0, 0}, {1, 0}), 0, 1);
        segment.Cut(c.ta, c.tb);
        EXPECT_THAT(segment.m_Base, ElementsAre(Spans(0, c.gapStart), Spans(c.gapEnd, 1)));
    }
    EXPECT_THROW(CGSegment().Cut(0, 1), std::out_of_range);
}

TEST(Segment, FindsAndHandsOutWhatTheCutsLeft) {
    CGSegment segment(CGLine({0, 1}, {10, 0}), 0.1, 0.9);
    segment.CutBetween({6, 1}, {7, 1});
    segment.CutBetween({2, 1}, {3, 1});
    // The later cut lies before the earlier one, yet the intervals are in ascending order. The
    // indices used below count them from 0.
    ASSERT_THAT(segment.m_Base, ElementsAre(Spans(0.1, 0.2), Spans(0.3, 0.6), Spans(0.7, 0.9)));

    EXPECT_EQ(segment.FindParam(0.6), 1);
    EXPECT_EQ(segment.FindParam(0.65), -1);
    EXPECT_EQ(segment.FindNear({8, 1.4}, 0.5), 2);
    EXPECT_EQ(segment.FindNear({8, 1.6}, 0.5), -1);
    EXPECT_EQ(segment.FindNear({6.5, 1}, 0.4), -1);

    CGLine part;
    EXPECT_TRUE(segment.GetSubLine(1, part));
    EXPECT_THAT(part.ptOrigin, IsAt(3, 1));
    EXPECT_THAT(part.vDir, IsVector(3, 0));
    // Covers 0.1 to 0.9 of the given line, with the gaps included.
    EXPECT_THAT(segment.GetLine().vDir, IsVector(8, 0));

    CGPoint start;
    CGPoint end;
    EXPECT_TRUE(segment.GetEnds(segment.GetLastIndex(), start, end));
    EXPECT_THAT(start, IsAt(7, 1));
    EXPECT_THAT(end, IsAt(9, 1));
    EXPECT_FALSE(segment.GetEnds(3, start, end));
    EXPECT_FALSE(segment.GetSubLine(-1, part));
}

TEST(Segment, KeepsItsIntervalsWhenItsCurveIsReplaced) {
    CGSegment segment;
    // Without the flag the given interval is taken here because there is none yet, while the 5 to
    // 6 passed with the arc is ignored. With the flag, as in the last call, it replaces the whole
    // list.
    segment.SetLine(CGLine({0, 0}, {1, 0}), false, 0, 1);
    segment.Cut(0.4, 0.6);
    segment.SetArc(CGArc({1, 1}, 2), false, 5, 6);

    CGSegment copy;
    copy = segment;
    CGLine line;
    CGArc arc;
    EXPECT_FALSE(copy.GetSubLine(1, line));
    EXPECT_TRUE(copy.GetSubArc(1, arc));
    EXPECT_EQ(copy.m_Arc.dRadius, 2);

    copy.SetLine(line, true, 5, 6);
    EXPECT_THAT(copy.m_Base, ElementsAre(Spans(5, 6)));
}

}  // namespace
}  // namespace tolmar
