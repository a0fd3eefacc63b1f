#include <algorithm>

#include "plot/plot/cad_out.h"
#include "plot/plot/plot.h"
#include "plot/plot/units.h"

namespace tolmar {

int C1Plot::MoveTo(POINT to) {
    if (m_bCad) CadOut_MoveTo(CadX(to.x), CadY(to.y));
    m_LastPoint = m_bDraw ? ToDevice(to) : to;
    if (m_bDraw) m_pHost->MoveTo(m_LastPoint);
    return 1;
}

int C1Plot::LineTo(POINT to) {
    Widen(to);
    if (m_bCad) CadLine(to);
    m_LastPoint = m_bDraw ? ToDevice(to) : to;
    if (m_bDraw) m_pHost->LineTo(m_LastPoint);
    return 1;
}

int C1Plot::Polygon(std::span<const POINT> corners) {
    for (const POINT corner : corners) Widen(corner);
    if (m_bCad) CadPolygon(corners);
    if (m_bDraw) {
        std::vector<POINT> device(corners.begin(), corners.end());
        for (POINT& corner : device) corner = ToDevice(corner);
        m_pHost->Polygon(device);
    }
    return 1;
}

int C1Plot::Rectangle(const RECT& box) {
    Widen(box);
    if (m_bCad) CadPolygon(CornersOf(box));
    if (m_bDraw) m_pHost->Rectangle(CalcDeviceRect(box));
    return 1;
}

int C1Plot::Ellipse(const RECT& box, bool cadFilled) {
    Widen(box);
    if (m_bCad) CadEllipse(box, cadFilled);
    if (m_bDraw) m_pHost->Ellipse(CalcDeviceRect(box));
    return 1;
}

int C1Plot::Arc(const RECT& box, POINT from, POINT to) {
    Widen(box);
    if (m_bCad) CadArc(box, from, to);
    if (m_bDraw) m_pHost->Arc(CalcDeviceRect(box), ToDevice(from), ToDevice(to));
    return 1;
}

int C1Plot::Pie(const RECT& box, POINT from, POINT to) {
    Widen(box);
    if (m_bDraw) m_pHost->Pie(CalcDeviceRect(box), ToDevice(from), ToDevice(to));
    return 1;
}

int C1Plot::MoveToWorld(WorldPoint to) {
    return MoveTo(ToLogical(to));
}

int C1Plot::LineToWorld(WorldPoint to) {
    return LineTo(ToLogical(to));
}

int C1Plot::PolygonWorld(std::span<const WorldPoint> corners) {
    std::vector<POINT> logical;
    logical.reserve(corners.size());
    for (const WorldPoint corner : corners) logical.push_back(ToLogical(corner));
    return Polygon(logical);
}

int C1Plot::RectangleWorld(const WorldRect& box) {
    return Rectangle(ToLogicalRect(box));
}

int C1Plot::EllipseWorld(const WorldRect& box, bool cadFilled) {
    return Ellipse(ToLogicalRect(box), cadFilled);
}

int C1Plot::ArcWorld(const WorldRect& box, WorldPoint from, WorldPoint to) {
    return Arc(ToLogicalRect(box), ToLogical(from), ToLogical(to));
}

int C1Plot::PieWorld(const WorldRect& box, WorldPoint from, WorldPoint to) {
    return Pie(ToLogicalRect(box), ToLogical(from), ToLogical(to));
}

int C1Plot::PlotPoint(POINT at) {
    MoveTo(at);
    return LineTo(Moved(at, 1, 1));
}

int C1Plot::PlotCircle(POINT centre, int diameter, int width, int code, COLORREF colour) {
    SelectPen(width, code, colour, true);
    SelectBrush(code, colour, nullptr);
    const RECT box = SquareAround(centre, Half(diameter));
    const POINT anyRay = {box.right, box.bottom};
    if (width > 0) Arc(box, anyRay, anyRay);
    if (width == 0) Ellipse(box, code == 0);
    PopPen();
    PopBrush();
    return 1;
}

int C1Plot::PlotLine(POINT p1, POINT p2, int width, int code, COLORREF colour) {
    SelectPen(std::max(width, 1), code, colour, true);
    MoveTo(p1);
    LineTo(p2);
    PopPen();
    return 1;
}

}  // namespace tolmar
