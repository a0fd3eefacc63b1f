/*
 * Sets up a drawing and converts between the caller's drawing units, logical units and device
 * units. Init does the set-up for the constructor too: it stores the host and the flags, which
 * Reset needs, and then has SetPage replace the provisional page and derive the scale and the
 * default sizes. ToLogical applies the origin and ToDevice the scale, so device coordinates are
 * right only after SetPage has run. Widen collects the extent of what is drawn.
 */
#include "plot/plot/plot.h"

#include <algorithm>

#include "plot/plot/units.h"

namespace tolmar {

using platform::ToInt;

namespace {

// Page size between Reset and SetPage; it remains in force when Reset is called by itself.
constexpr int ProvisionalPage = 10000;
constexpr double StandardFontFactor = 4.0;
constexpr double StandardPenFactor = 1.0;

/// The device units that the limiting side of the page spans.
constexpr double DeviceSpan = 1000.0;

/// The device width for which mode 1 leaves the default sizes as they are.
constexpr double NeutralDeviceWidth = 160.0;

/// Value and origin are cut separately.
int ToLogicalValue(double value, double origin) {
    // Cutting the origin by itself shifts every point by the same whole number: a value of 2.5
    // with an origin of 1 gives 25000 - 10000 = 15000.
    return ToInt(
        Delta(ToInt(origin * C1Plot::LogicalPerUnit), ToInt(value * C1Plot::LogicalPerUnit)));
}

int SizeInMode(int size, int mode, int deviceWidth) {
    const double plain = size;
    // A size of 40 on a device 320 wide becomes 80 in mode 1. Mode 3 makes it 120 on any device,
    // and modes below 1 leave it alone.
    if (mode == 1) return ToInt(plain * deviceWidth / NeutralDeviceWidth);
    return mode > 1 ? ToInt(plain * mode) : size;
}

}  // namespace

C1Plot::C1Plot(CDC* host, double worldWidth, double worldHeight, int deviceWidth, int deviceHeight,
               double fontFactor, double penFactor, bool draw, bool cad, int mode, int mapMode) {
    // The result is dropped here; after a refused host IsInitialised still returns false.
    Init(host, worldWidth, worldHeight, deviceWidth, deviceHeight, fontFactor, penFactor, draw, cad,
         mode, mapMode);
}

int C1Plot::Init(CDC* host, double worldWidth, double worldHeight, int deviceWidth,
                 int deviceHeight, double fontFactor, double penFactor, bool draw, bool cad,
                 int mode, int mapMode) {
    if (host == nullptr || !host->IsOpen()) return 0;
    // Counted before Reset, which reads the palette only while the count is 0 and looks at it
    // again for the measuring context.
    ++m_iInit;
    m_pHost = host;
    m_bDraw = draw;
    m_bCad = cad;
    m_iMode = mode;

    m_Occupied.Reset();
    m_ZeichenObjekte.clear();
    for (C1Rect& slot : m_LoadSlots) slot.Reset();
    m_TextSlots = {};
    Reset();

    if (mapMode > -1) host->SetMapMode(mapMode);
    SetPage(worldWidth, worldHeight, deviceWidth, deviceHeight,
            fontFactor > 0.0 ? fontFactor : StandardFontFactor,
            penFactor > 0.0 ? penFactor : StandardPenFactor);
    return 1;
}

int C1Plot::Reset() {
    if (m_iInit == 0) ReadPaletteIni(m_PaletteAttributes, m_Palette);
    m_iPageWidth = ProvisionalPage;
    m_iPageHeight = ProvisionalPage;
    // The stacks hold indices into the pool, so the two must be emptied together.
    m_Gdi.clear();
    m_Stacks = {};
    if (m_bDraw) {
        if (m_iInit < 2 || !m_Measure.IsOpen()) m_Measure.CreateEnhanced();
        m_Measure.SetBkMode(TRANSPARENT);
        m_pHost->SetBkMode(TRANSPARENT);
    }
    m_Extent = NoExtent;
    m_Origin = {};
    return 1;
}

void C1Plot::SetPage(double worldWidth, double worldHeight, int deviceWidth, int deviceHeight,
                     double fontFactor, double penFactor) {
    // Each missing size is worked out from the other three, so at most one of the four may be
    // missing.
    if (worldHeight <= 0.0) worldHeight = deviceHeight * worldWidth / deviceWidth;
    if (worldWidth <= 0.0) worldWidth = deviceWidth * worldHeight / deviceHeight;
    if (deviceWidth <= 0) deviceWidth = ToInt(deviceHeight * worldWidth / worldHeight);
    if (deviceHeight <= 0) deviceHeight = ToInt(deviceWidth * worldHeight / worldWidth);

    // The side with more drawing units per device unit fills its device side. For 20 by 10 on 400
    // by 300 that is the width: the page becomes 200000 by 150000, the scale 0.005, and a font
    // factor of 4 gives a height of 2000 before the mode is applied.
    const bool widthLimits = worldWidth / deviceWidth >= worldHeight / deviceHeight;
    const double page = ToInt((widthLimits ? worldWidth : worldHeight) * LogicalPerUnit);
    const int device = widthLimits ? deviceWidth : deviceHeight;
    m_iPageWidth = ToInt(widthLimits ? page : page * deviceWidth / device);
    m_iPageHeight = ToInt(widthLimits ? page * deviceHeight / device : page);
    m_dScale = DeviceSpan / page;
    m_iFontHeight = SizeInMode(ToInt(page * fontFactor / device), m_iMode, deviceWidth);
    m_iPenWidth = SizeInMode(ToInt(page * penFactor / device), m_iMode, deviceWidth);
}

POINT C1Plot::ToLogical(WorldPoint point) const {
    return {ToLogicalValue(point.x, m_Origin.x), ToLogicalValue(point.y, m_Origin.y)};
}

RECT C1Plot::ToLogicalRect(const WorldRect& box) const {
    return BoxBetween(ToLogical({box.left, box.top}), ToLogical({box.right, box.bottom}));
}

int C1Plot::ToDevice(int logical) const {
    return ToInt(logical * m_dScale);
}

POINT C1Plot::ToDevice(POINT point) const {
    return {ToDevice(point.x), ToDevice(point.y)};
}

RECT C1Plot::CalcDeviceRect(const RECT& box) const {
    return {ToDevice(box.left), ToDevice(box.top), ToDevice(box.right), ToDevice(box.bottom)};
}

void C1Plot::Widen(POINT point) {
    Widen(BoxBetween(point, point));
}

/// Each side pushes only its own limit, also when the box is inside out.
void C1Plot::Widen(const RECT& box) {
    m_Extent = {std::min(m_Extent.left, box.left), std::min(m_Extent.top, box.top),
                std::max(m_Extent.right, box.right), std::max(m_Extent.bottom, box.bottom)};
}

C1Plot::CopyPenScope::CopyPenScope(const C1Plot& plot)
    : m_pHost(plot.m_bDraw ? plot.m_pHost : nullptr) {
    if (m_pHost != nullptr) m_iBefore = m_pHost->SetROP2(R2_COPYPEN);
}

C1Plot::CopyPenScope::~CopyPenScope() {
    if (m_pHost != nullptr) m_pHost->SetROP2(m_iBefore);
}

}  // namespace tolmar
