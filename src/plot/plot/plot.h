#pragma once

#include <array>
#include <cstdio>
#include <deque>
#include <list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gdi/dc.h"
#include "host/util/settings.h"
#include "plot/plot/beschriftung.h"
#include "plot/plot/last_figur.h"
#include "plot/plot/rect.h"

namespace tolmar {

/// A point in drawing units, the caller's own unit of length.
struct WorldPoint {
    double x = 0.0;
    double y = 0.0;
};

struct WorldRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

/// What a text does when its place is taken by an earlier one.
enum class Placement {
    Fixed = 0,  ///< stays, and is written over the other
    Shift = 1,  ///< moves away from its line, up to eight rows
    Drop = 2,   ///< is left out
};

enum class Align { Centre = 0, Left = 1, Right = 2 };

/// The drawing object of one sketch; docs/drawing.md explains its units.
///
/// Ints are logical units, 10000 to the drawing unit, unless the name ends in World. y grows down
/// the page, angles run counterclockwise as seen, and "across" is positive to the right of a line's
/// direction. A colour code from 0 to 15 takes the palette, any other the colour given with it.
/// An int result is 1 unless the operation says otherwise.
class C1Plot {
public:
    static constexpr double LogicalPerUnit = 10000.0;
    static constexpr int MAX_GDI = 1000;  ///< tools in the pool, and entries on each stack
    static constexpr int MAX_RECT = 100;  ///< load-label slots, and text slots

    /// One drawing tool of the pool. Only the fields of its kind count.
    struct SGdi {
        enum Kind { StockBrush = -2, StockPen = -1, Pen = 1, Brush = 2, Font = 3 };

        Kind kind = Pen;
        int stockIndex = 0;
        int width = 0;  ///< of a pen: device units when the plot draws, else logical units
        COLORREF colour = 0;
        const CBitmap* pattern = nullptr;  ///< tells pattern brushes apart; may be null
        int height = 0;                    ///< of a font, device units
        double angle = 0.0;                ///< of a font, degrees
        bool bold = false;
        bool italic = false;
        bool solid = true;  ///< false: a dashed pen
        CPen pen;
        CBrush brush;
        CFont font;

        /// Makes the tool. A null pen becomes a white one, and a font at 180° an upright one.
        void Create();
    };

    enum Stack { PenStack = 1, BrushStack = 2, FontStack = 3 };

    /// The quadrilateral beside a stretch of a member: on the member's side and away from it.
    struct SLabelCorners {
        POINT baseStart;
        POINT topStart;
        POINT baseEnd;
        POINT topEnd;
    };

    // Set-up and units

    /// The world size is in drawing units; the device size gives the page's proportions and is the
    /// unit of the two factors, the default text height and line width. A size of 0 follows from
    /// the others. Without `draw` nothing reaches the host. A map mode of -1 leaves the host's.
    C1Plot(CDC* host, double worldWidth, double worldHeight, int deviceWidth, int deviceHeight,
           double fontFactor, double penFactor, bool draw, bool cad, int mode, int mapMode);

    /// Starts afresh. Returns 0, and changes nothing, unless the host is open.
    int Init(CDC* host, double worldWidth, double worldHeight, int deviceWidth, int deviceHeight,
             double fontFactor, double penFactor, bool draw, bool cad, int mode, int mapMode);

    /// Forgets tools, extent, origin and page size; keeps the scale, the lists and the slots.
    int Reset();

    bool IsInitialised() const { return m_iInit >= 0; }
    int PageWidth() const { return m_iPageWidth; }
    int PageHeight() const { return m_iPageHeight; }
    int DefaultFontHeight() const { return m_iFontHeight; }
    int DefaultPenWidth() const { return m_iPenWidth; }
    int Mode() const { return m_iMode; }

    /// Device units per logical unit.
    double DeviceScale() const { return m_dScale; }

    /// The bounding box of what has been drawn; inside out (±100000) before that.
    const RECT& Extent() const { return m_Extent; }

    /// The end of the last move or line: device units when the plot draws, else logical units.
    POINT LastPoint() const { return m_LastPoint; }

    /// The point of the drawing that is logical (0, 0).
    WorldPoint Origin() const { return m_Origin; }
    void SetOrigin(WorldPoint origin) { m_Origin = origin; }

    POINT ToLogical(WorldPoint point) const;
    RECT ToLogicalRect(const WorldRect& box) const;
    RECT CalcDeviceRect(const RECT& box) const;

    // Tools. Each selection pushes the tool on its stack and returns it. A full pool or stack
    // throws a C1Exception of the category "debug".

    const CPen* SelectPen(int width, int code, COLORREF colour, bool solid);
    const CBrush* SelectBrush(int code, COLORREF colour, const CBitmap* pattern);
    const CFont* SelectFont(int height, double degrees, bool bold, bool italic);
    const CPen* SelectStockPen2(int index);
    const CBrush* SelectStockBrush(int index);

    /// Fill 1 is the darker one. In a mode from 1 on, a code above 2 is a colour itself.
    const CBrush* SelectFill(int fill);
    const CBrush* SelectFillCode(int fill) { return SelectFill(fill); }

    /// A font of that many default heights.
    const CFont* SelectFontSize(double factor, double degrees, bool bold, bool italic);

    /// The solid pen of outlines and dimension lines, in the palette's first colour.
    const CPen* SelectThinPen() { return SelectPen(1, 0, 0, true); }

    /// A pen of the default width, or a hairline.
    const CPen* SelectPenStd(bool thick, int code, bool solid);

    /// Return to the tool below. The first one on a stack stays for good: the result is null then.
    const CPen* PopPen();
    const CBrush* PopBrush();
    const CFont* PopFont();

    /// The pool index on top of a Stack; -1 when it is empty or there is no such stack.
    int GetStackTop(int which) const;
    const std::deque<SGdi>& Pool() const { return m_Gdi; }

    /// Deletes the tools of the pool but for the stock ones; the records stay.
    int DeleteGdi();

    /// Selects a pen and a brush of every palette colour, the thick pen and six usual fonts.
    int CreateStandardGdi();

    // Primitives, drawn with the tools on top of the stacks

    int MoveTo(POINT to);
    int LineTo(POINT to);
    int Polygon(std::span<const POINT> corners);
    int Rectangle(const RECT& box);

    /// `cadFilled` gives it the CAD channel's fill colour in place of the brush's.
    int Ellipse(const RECT& box, bool cadFilled);

    /// Counterclockwise between the rays through two points; all round when they are the same.
    int Arc(const RECT& box, POINT from, POINT to);
    int Pie(const RECT& box, POINT from, POINT to);

    int MoveToWorld(WorldPoint to);
    int LineToWorld(WorldPoint to);
    int PolygonWorld(std::span<const WorldPoint> corners);
    int RectangleWorld(const WorldRect& box);
    int EllipseWorld(const WorldRect& box, bool cadFilled);
    int ArcWorld(const WorldRect& box, WorldPoint from, WorldPoint to);
    int PieWorld(const WorldRect& box, WorldPoint from, WorldPoint to);

    int PlotPoint(POINT at);

    /// Width 0 gives a filled disc, a larger one an outline, a negative one nothing.
    int PlotCircle(POINT centre, int diameter, int width, int code, COLORREF colour);

    /// A line with a solid pen of its own.
    int PlotLine(POINT p1, POINT p2, int width, int code, COLORREF colour);

    // Constructions. Angles are radians; every coordinate is cut toward zero.

    static double CalcAngle(POINT p1, POINT p2);
    static double CalcAngleWorld(WorldPoint p1, WorldPoint p2);
    static double CalcAngleDeg(POINT p1, POINT p2);
    static double CalcAngleDegWorld(WorldPoint p1, WorldPoint p2);
    static double CalcLength(POINT p1, POINT p2);
    static double CalcLengthWorld(WorldPoint p1, WorldPoint p2);

    /// The point beside a line, `along` from p1 toward p2.
    static POINT CalcPointOnLine(POINT p1, POINT p2, int along, int across);
    static POINT CalcPointAtAngle(POINT from, double angle, int along, int across);

    /// The ends of a parallel to the line. Returns 0, and sets nothing, for a negative length.
    static int CalcSegmentOnLine(POINT p1, POINT p2, int along, int across, int length,
                                 POINT& start, POINT& end);

    /// The foot of the perpendicular on the line, taken as a C1Gerade with its whole-number slope.
    static POINT CalcFootPoint(POINT p1, POINT p2, POINT point);
    static POINT CalcPointAtFraction(POINT p1, POINT p2, double fraction);
    static POINT CalcRotatePoint(POINT centre, double angle, POINT point);

    /// Returns 0 when there are no points.
    static int CalcRotatePoints(POINT centre, double angle, std::span<POINT> points);

    /// Rounds, unlike the others.
    static POINT ScalePoint(POINT point, double factor);
    static bool IsNear(POINT p1, POINT p2, int tolerance);

    /// The value of larger magnitude, with its sign; of two alike b.
    static double AbsMax(double a, double b);

    /// The corners of a figure that stands `gap` off the stretch p1-p2 and is h1 and h2 high at its
    /// ends. Side 1 is left of the stretch, -1 right of it and upside down. The kinds are
    ///   1, 9, 11, 21, 31  perpendicular to the member
    ///   2, 12, 19         vertical            3, 13  horizontal
    ///   4, 14             vertical, on the level of the higher end
    ///   5, 15             horizontal, on the vertical through the left end
    ///   6                 two strokes along the member.
    /// Any other kind, or one that would lie in the member, collapses to p1.
    static SLabelCorners CalcLabelCorners(POINT p1, POINT p2, int kind, int side, int gap, int h1,
                                          int h2);

    // Texts. They are trimmed; for an empty one the result is 0.

    /// Sizes the box for the text in the current font. The format is DT_CALCRECT, with an alignment
    /// if you like. A plot that does not draw cannot measure.
    int CalcTextRect(std::string& text, RECT& box, int format);
    int CalcTextRectWorld(std::string& text, const WorldRect& box, int format);

    /// The width in a plain font of that height.
    int GetTextWidth(std::string text, int height);

    /// Writes in the current font, which turns the text about its top left corner.
    int TextOut(POINT corner, std::string text);
    int TextOutWorld(WorldPoint corner, std::string text);

    /// Writes a text that stands on the line, moved by `along` and lifted by `across`. Returns 0
    /// also when it was dropped.
    int TextAlong(POINT p1, POINT p2, std::string text, int height, Placement placement,
                  Align align, bool bold, int along, int across);

    /// The same on a line through the point, at an angle in radians.
    int TextAngle(POINT at, double angle, std::string text, int height, Placement placement,
                  Align align, bool bold, int along, int across);

    /// Writes in the current font, moved down in growing tenths of `step` until it is clear of the
    /// texts in the slots before this one. Returns the y reached; 0, and no text, when it would
    /// stick out by more than `margin` page widths; the given y for an empty text.
    int PlaceText(int slot, POINT at, std::string text, int step, Align align, double margin);

    /// With fewer decimals the larger the value is, up to 10000.
    static std::string FormatValue(double value);

    /// Empty for zero. With `whole`, a value close to an integer loses its decimals.
    static std::string FormatValueN(double value, int decimals, bool whole);

    // Dimensions. They show the text, or the value when that is empty; with neither a text nor a
    // positive value nothing is drawn. `height` sizes the text and the end marks.

    /// The dimension line lies `offset` across from the points. Returns its start, or (0, 0).
    POINT PlotDimension(POINT p1, POINT p2, double value, int height, int offset,
                        const std::string& text);

    /// Horizontal at y = yh, and vertical at x = xv. Both return the start of the line.
    POINT PlotDimensionH(POINT p1, POINT p2, double value, int height, int xv, int yh,
                         const std::string& text);
    POINT PlotDimensionV(POINT p1, POINT p2, double value, int height, int xv, int yh,
                         const std::string& text);

    /// The part of p1-p2 that runs along the direction r1-r2, and the part across it. `which` 1
    /// draws away from p1, 2 toward it, any other nothing.
    POINT PlotDimensionAlong(POINT r1, POINT r2, POINT p1, POINT p2, double value, int height,
                             int offset, int which, const std::string& text);
    POINT PlotDimensionAlong2(POINT r1, POINT r2, POINT p1, POINT p2, double value, int height,
                              int offset, int which, const std::string& text);

    // Arrows and markers

    /// Style 'A' has the head at p1, any other at p2. `fill` is the code of SelectFill.
    int PlotArrow(POINT p1, POINT p2, char style, int width, int fill);

    /// A thick arrow; its shaft becomes the figure outline.
    int PlotArrowRect(POINT p1, POINT p2, char style, int width, int fill);

    /// A thick, labelled arrow for the force q along the member p1-p2, at `position` of its
    /// `length`. It is `fullLength` long for qMax, and always when qMax is 0.
    int PlotArrowText(POINT p1, POINT p2, double length, const std::string& text, double q,
                      double position, int fullLength, double qMax, int height, int fill);

    /// A text in a white box or circle, with ticks on the sides that are asked for.
    int PlotMarker(POINT centre, const std::string& text, int height, double angle, bool left,
                   bool bottom, bool right, bool top, bool box);

    // Loads. A label that would meet an earlier text is left out.

    /// Draws the figure of a load and keeps its outline. Returns the distance of its base from the
    /// member, 1 in place of 0; for a load off the member nothing is drawn and the result is the
    /// offset. A figure that stays at its offset throws ("debug") for a slot from 99 on.
    int PlotLast(SLastFigur last);

    /// A band with an arrow at each end, or only the arrow at its start. A band that carries on
    /// from the last one does not repeat the value.
    int PlotTrapezLast(const SLabelCorners& at, const SLastWerte& werte, bool arrowOnly);

    /// A half circle with an arrowhead, and the picture of a settlement. Both fill the square
    /// about the stroke from base to top; the angle is the member's.
    int PlotMomentLast(POINT base, POINT top, const SLastWerte& werte, double angle);
    int PlotStsLast(POINT base, POINT top, const SLastWerte& werte, double angle);

    /// A band with only a label.
    int PlotTempLast(const SLabelCorners& at, const SLastWerte& werte);

    /// One arrow across the member and one along it, between labels of the given widths.
    int PlotKomponentenLast(const SLabelCorners& at, const SLastWerte& werte, int width1,
                            int width2);

    // Bitmaps, frames and symbols

    /// A picture of the bitmap library, which lives as long as the plot; null when there is none.
    const CBitmap* LoadBitmap(std::string_view name);

    /// Stretches the picture into the box, mirrored if that is inside out. Returns 0 without one.
    int PlotBitmap(std::string_view name, const RECT& box);

    /// The support symbol of that number. Returns 0 unless the number is positive.
    int PlotSupport(int number, const RECT& box);

    /// A black frame, `factor` times the size of what has been drawn.
    int PlotFrame(double factor);

    /// A white frame that makes room: a factor of 1.1 adds a tenth of the page on that side.
    int PlotFrameMargins(double left, double bottom, double right, double top);

    /// A fillet at a corner, in the quadrant `kind` (1 to 4) of the direction p1-p2. Variant 3 is
    /// the square, 2 the white quarter circle that rounds it, 1 both. Returns 0 for anything else.
    int PlotSymbol(POINT p1, POINT p2, POINT corner, int size, int kind, int variant);

    /// A rectangle left of the point beside the line: variant 1 with its length along the line,
    /// 2 across it. q1 is that point, q2 lies across from it, q3 along from it and q4 opposite.
    /// It is drawn only when both sizes are positive.
    int PlotRectOnLine(POINT p1, POINT p2, int along, int across, int length, int width,
                       int variant, POINT& q1, POINT& q2, POINT& q3, POINT& q4);
    int PlotRectOnLine2(POINT p1, POINT p2, int along, int across, int width, int length,
                        int variant, POINT& q1, POINT& q2, POINT& q3, POINT& q4);

    /// The CAD channel's number for the colour of a record of the pool; 0 is "draw nothing".
    int GetCadColor(int index) const;

    // What has been drawn where

    /// The outlines of the last text placed, dimension text, bitmap, and load or thick arrow.
    const C1Rect& TextRect() const { return m_TextRect; }
    const C1Rect& DimensionRect() const { return m_DimensionRect; }
    const C1Rect& BitmapRect() const { return m_BitmapRect; }
    const C1Rect& FigureRect() const { return m_FigureRect; }

    /// The places that TextAlong keeps clear of.
    C1RectListe& Occupied() { return m_Occupied; }

    int AddZeichenObj(int iArt, int iRow, int iCol, const C1Rect& rect);
    const std::list<C1ZeichenObj>& ZeichenObjekte() const { return m_ZeichenObjekte; }

    /// The first object with these keys; null when there is none.
    const C1Rect* FindZeichenObj(int iArt, int iRow) const;

    /// Overwrites the first object with these keys. Returns 0 when there is none.
    int SetZeichenObj(int iArt, int iRow, const C1ZeichenObj& source);

    /// The first object whose outline runs clockwise round the point, given in C1Rect's units.
    const C1ZeichenObj* FindZeichenObjAt(POINT point) const;
    void DumpZeichenObj(std::FILE* file, const std::string& title) const;

    /// Cuts the top or the right off the box until its sides are as width to height.
    static RECT FitRectToAspect(RECT box, double width, double height);

private:
    /// Has the host draw with the copy-pen raster operation while it lives.
    class CopyPenScope {
    public:
        explicit CopyPenScope(const C1Plot& plot);
        ~CopyPenScope();
        CopyPenScope(const CopyPenScope&) = delete;
        CopyPenScope& operator=(const CopyPenScope&) = delete;

    private:
        CDC* m_pHost = nullptr;
        int m_iBefore = 0;
    };

    static constexpr RECT NoExtent = {100000, 100000, -100000, -100000};

    void SetPage(double worldWidth, double worldHeight, int deviceWidth, int deviceHeight,
                 double fontFactor, double penFactor);
    int ToDevice(int logical) const;
    POINT ToDevice(POINT point) const;
    void Widen(POINT point);
    void Widen(const RECT& box);

    COLORREF Colour(int code, COLORREF colour) const;
    const SGdi& Select(Stack stack, SGdi wanted, const char* operation);
    const SGdi* Pop(Stack stack);
    const SGdi* Top(Stack stack) const;
    void Activate(const SGdi& tool);

    POINT MeasureText(std::string& text, Align align, int unmeasured);
    void PlotDimensionMark(POINT at, double angle, int size);
    void PlotMarkerText(POINT centre, const std::string& text, int height, double angle,
                        POINT size);

    /// Tells whether the outline is clear of those in the slots before this one.
    bool TakeLoadSlot(int slot, const C1Rect& outline);

    void CadLine(POINT to) const;
    void CadArc(const RECT& box, POINT from, POINT to) const;
    void CadEllipse(const RECT& box, bool filled) const;
    void CadPolygon(std::span<const POINT> corners) const;
    void CadText(POINT corner, const std::string& text) const;

    CDC* m_pHost = nullptr;  ///< not owned; open whenever m_bDraw is set
    CMetaFileDC m_Measure;   ///< carries the current font for measuring
    bool m_bDraw = false;
    bool m_bCad = false;  ///< feed the CAD channel
    int m_iMode = 0;      ///< from 1 on: coloured fills and rescaled default sizes
    int m_iInit = -1;     ///< counts the initialisations from 0

    int m_iPageWidth = 0;
    int m_iPageHeight = 0;
    int m_iFontHeight = 0;
    int m_iPenWidth = 0;
    double m_dScale = 0.0;
    WorldPoint m_Origin;
    RECT m_Extent = NoExtent;
    POINT m_LastPoint;

    std::array<int, PaletteSize> m_PaletteAttributes{};
    std::array<COLORREF, PaletteSize> m_Palette{};
    std::deque<SGdi> m_Gdi;
    std::array<std::vector<int>, 3> m_Stacks;  ///< pool indices of pens, brushes and fonts
    std::map<std::string, CBitmap, std::less<>> m_Bitmaps;

    POINT m_LastEnd;               ///< where the base line of the last load figure ended
    double m_dLastEndValue = 0.0;  ///< the load there
    std::array<C1Rect, MAX_RECT> m_LoadSlots;
    std::array<RECT, MAX_RECT> m_TextSlots;
    C1RectListe m_Occupied;
    C1Rect m_DimensionRect;
    C1Rect m_FigureRect;
    C1Rect m_BitmapRect;
    C1Rect m_TextRect;
    std::list<C1ZeichenObj> m_ZeichenObjekte;
};

}  // namespace tolmar
