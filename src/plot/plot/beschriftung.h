#pragma once

#include <vector>

#include "plot/plot/rect.h"

namespace tolmar {

/// The labels of one diagram, stacked in levels beside a member so that they do not collide.
class C1Beschriftung {
public:
    struct SLabel {
        C1Rect outline;
        int level = 0;  ///< 1 is next to the member; 0: not placed
    };

    /// Makes room for the label numbers 1 to n.
    explicit C1Beschriftung(int n);

    /// Places label n over the stretch from a to e of the member p1-p2, whose length is `length` in
    /// the unit of a and e. It starts `offset` from the member and moves out by `step`, which is
    /// also its height, until no label with a lower number is in its way on that level. Kind and
    /// side are those of C1Plot::CalcLabelCorners.
    /// Returns the distance from the member in logical units, 1 in place of 0. The list grows by
    /// 10 when n is beyond it; std::out_of_range when that is not enough.
    int PlaceLabel(int n, int kind, POINT p1, POINT p2, double length, double a, double e, int step,
                   int side, int offset);

    /// By label number; its size is the capacity.
    const std::vector<SLabel>& Labels() const { return m_Labels; }

private:
    bool Collides(int n, const SLabel& label) const;

    std::vector<SLabel> m_Labels;
};

}  // namespace tolmar
