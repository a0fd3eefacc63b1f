#pragma once

#include <span>
#include <vector>

#include "gdi/types.h"

/// An area of the plane, without its boundary. It is exact, not made of pixels.
class CRgn {
public:
    /// The inside of a polygon. Where its outline crosses itself, the parts are filled alternately.
    void CreatePolygonRgn(std::span<const POINT> corners);
    void CreateRectRgn(const RECT& box);

    /// Becomes what the two have in common, and tells whether that is anything.
    bool IntersectRgn(const CRgn& a, const CRgn& b);

    bool IsEmpty() const;

private:
    std::vector<std::vector<POINT>> m_outlines;  ///< the region lies inside all of them
};
