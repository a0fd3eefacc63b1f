#pragma once

#include <vector>

#include "plot/geometry/line.h"

namespace tolmar {

/// An interval of parameters.
struct CGBaseSeg {
    int iTyp = CGKindBaseSeg;
    double t0 = 0.0;
    double t1 = 0.0;

    CGBaseSeg() = default;
    CGBaseSeg(double from, double to) : t0(from), t1(to) {}
};

/// What is left of a line or a circle after cuts: a list of intervals, counted from 0. An operation
/// that takes an index answers false for one beyond the list.
///
/// A circle has no parameters of its own, so where one is asked for its points or parts, the answer
/// is the origin or an empty circle.
class CGSegment {
public:
    int iTyp = CGKindNone;
    bool bArc = false;  ///< m_Arc counts, not m_Line
    CGLine m_Line;
    CGArc m_Arc;
    std::vector<CGBaseSeg> m_Base;  ///< ascending
    bool bHasBase = false;          ///< intervals were given

    CGSegment() = default;
    CGSegment(const CGLine& line, double t0, double t1);
    CGSegment(const CGArc& arc, double t0, double t1);
    CGSegment(const CGSegment&) = default;

    /// Copies only what counts in `other`: of one without intervals nothing but `bHasBase`.
    CGSegment& operator=(const CGSegment& other);

    /// The intervals stay, unless there are none yet or `bNeu` starts anew with t0 to t1.
    void SetLine(const CGLine& line, bool bNeu, double t0, double t1);
    void SetArc(const CGArc& arc, bool bNeu, double t0, double t1);

    int GetCount() const;
    int GetLastIndex() const;

    /// Interval k of a line as a line of its own; false for a circle.
    bool GetSubLine(int k, CGLine& out) const;
    bool GetEnds(int k, CGPoint& a, CGPoint& b) const;

    /// The line from the start of the first interval to the end of the last.
    CGLine GetLine() const;

    /// False for a line.
    bool GetSubArc(int k, CGArc& out) const;
    CGArc GetArc() const;

    /// The first interval that holds t, or whose piece passes p nearer than tol; -1 for none.
    int FindParam(double t) const;
    int FindNear(const CGPoint& p, double tol) const;

    /// Splits the interval that holds the range from ta to tb and leaves a gap of at least 1e-4.
    /// The range may reach beyond the first and the last interval, but not across a gap. Throws
    /// std::out_of_range when there is no interval.
    void Cut(double ta, double tb);
    void CutBetween(const CGPoint& a, const CGPoint& b);

private:
    bool HasInterval(int k) const;
    void StartIntervals(bool bNeu, double t0, double t1);
};

}  // namespace tolmar
