/*
 * Keeps a line or circle whole as a carrier and records in a list of parameter intervals what is
 * left of it. Both setters end in StartIntervals, which decides whether that list restarts; Cut
 * then adds one interval per call. Queries take an index or search from the front, so a cut shifts
 * the indexes behind it.
 */
#include "plot/geometry/segment.h"

#include <algorithm>
#include <cmath>

namespace tolmar {
namespace {

CGLine PieceOf(const CGLine& line, double t0, double t1) {
    const CGPoint start = line.GetPoint(t0);
    return {start, line.GetPoint(t1).Diff(start)};
}

template <typename Predicate>
int FindFirst(const std::vector<CGBaseSeg>& intervals, Predicate matches) {
    const auto found = std::find_if(intervals.begin(), intervals.end(), matches);
    return found == intervals.end() ? -1 : static_cast<int>(found - intervals.begin());
}

}  // namespace

CGSegment::CGSegment(const CGLine& line, double t0, double t1) {
    SetLine(line, true, t0, t1);
}

CGSegment::CGSegment(const CGArc& arc, double t0, double t1) {
    SetArc(arc, true, t0, t1);
}

CGSegment& CGSegment::operator=(const CGSegment& other) {
    bHasBase = other.bHasBase;
    if (!bHasBase) return *this;
    m_Base = other.m_Base;
    bArc = other.bArc;
    if (bArc) {
        m_Arc = other.m_Arc;
    } else {
        m_Line = other.m_Line;
    }
    return *this;
}

void CGSegment::SetLine(const CGLine& line, bool bNeu, double t0, double t1) {
    m_Line = line;
    bArc = false;
    StartIntervals(bNeu, t0, t1);
}

void CGSegment::SetArc(const CGArc& arc, bool bNeu, double t0, double t1) {
    m_Arc = arc;
    bArc = true;
    StartIntervals(bNeu, t0, t1);
}

int CGSegment::GetCount() const {
    return static_cast<int>(m_Base.size());
}

int CGSegment::GetLastIndex() const {
    return GetCount() - 1;
}

bool CGSegment::GetSubLine(int k, CGLine& out) const {
    if (bArc || !HasInterval(k)) return false;
    out = PieceOf(m_Line, m_Base[k].t0, m_Base[k].t1);
    return true;
}

bool CGSegment::GetEnds(int k, CGPoint& a, CGPoint& b) const {
    if (!HasInterval(k)) return false;
    a = bArc ? CGPoint() : m_Line.GetPoint(m_Base[k].t0);
    b = bArc ? CGPoint() : m_Line.GetPoint(m_Base[k].t1);
    return true;
}

CGLine CGSegment::GetLine() const {
    if (!bHasBase) return m_Line;
    const double start = m_Base.at(0).t0;
    return PieceOf(m_Line, start, m_Base.back().t1);
}

bool CGSegment::GetSubArc(int k, CGArc& out) const {
    if (!bArc || !HasInterval(k)) return false;
    out = GetArc();
    return true;
}

CGArc CGSegment::GetArc() const {
    return {};
}

int CGSegment::FindParam(double t) const {
    // Both bounds belong to the interval, so where two intervals touch at t the earlier one is
    // returned.
    return FindFirst(m_Base, [t](const CGBaseSeg& part) { return part.t0 <= t && t <= part.t1; });
}

int CGSegment::FindNear(const CGPoint& p, double tol) const {
    return FindFirst(m_Base, [&](const CGBaseSeg& part) {
        CGPoint foot;
        // The test is strict, so a tol of 0 finds nothing. A circle counts as distance 0, so any
        // positive tol returns its first interval wherever p lies.
        return tol > (bArc ? 0.0 : PieceOf(m_Line, part.t0, part.t1).GetDistance(p, foot, false));
    });
}

void CGSegment::Cut(double ta, double tb) {
    // On an empty list at(0) throws before anything has changed, and back() below relies on that.
    ta = std::max(ta, m_Base.at(0).t0);
    tb = std::min(tb, m_Base.back().t1);
    for (const CGBaseSeg& part : m_Base) {
        // Without this, a tb just past the end of an interval would select the next one: with 0 to
        // 3 and 5 to 10, a cut from 1 to 3.00001 belongs to the first.
        if (std::abs(part.t1 - tb) < CGTolerance) tb = part.t1;
    }

    // The search stops one short of the end, so the last interval is the fallback and split can be
    // dereferenced.
    const auto split = std::find_if(m_Base.begin(), m_Base.end() - 1,
                                    [tb](const CGBaseSeg& part) { return tb <= part.t1; });
    // Must be taken before split->t0 is overwritten. Cutting 3 to 5 out of 0 to 10 gives 0 to 3
    // here and leaves 5 to 10 in split.
    const CGBaseSeg beforeGap(split->t0, ta);
    split->t0 = std::abs(tb - ta) < CGTolerance ? ta + CGTolerance : tb;
    // Inserting in front keeps the list ascending. It invalidates split, so it comes last.
    m_Base.insert(split, beforeGap);
}

void CGSegment::CutBetween(const CGPoint& a, const CGPoint& b) {
    Cut(bArc ? 0.0 : m_Line.GetParam(a), bArc ? 0.0 : m_Line.GetParam(b));
}

bool CGSegment::HasInterval(int k) const {
    return 0 <= k && k < GetCount();
}

void CGSegment::StartIntervals(bool bNeu, double t0, double t1) {
    // Existing cuts survive a change of carrier; t0 and t1 are then ignored.
    if (bHasBase && !bNeu) return;
    m_Base = {CGBaseSeg(t0, t1)};
    bHasBase = true;
}

}  // namespace tolmar
