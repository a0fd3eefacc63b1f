#include <algorithm>

#include "output/sketch/shapes.h"
#include "output/sketch/skizze.h"
#include "run/verify/berechnung.h"

namespace tolmar {

using namespace shapes;

namespace {

constexpr double SlabThickness = 0.16;
constexpr double ArrowLength = 0.5;
constexpr double WallAboveHeight = 0.25;
constexpr double UpperStressHeight = 0.3;
constexpr double LowerStressHeight = 0.25;
constexpr double LabelOffset = 0.1;   // of a label's foot from the level that it names
constexpr double LabelSize = 0.0;     // the small default font
constexpr double LabelHeight = 0.12;  // of that font: labels come no nearer to each other

/// The view of the wall under a bearing. x = 0 is its left edge and y = 0 the top of the slab.
struct View {
    const input::SPres& item;
    const result::SPresErg& erg;

    /// The bearing lies within the wall; otherwise the wall ends with it and the member runs on.
    bool IsCentred() const { return item.iLriCode == 2; }

    /// The chosen heights of the pad and of the block of stronger masonry, 0 for those not counted
    /// on.
    double PadHeight() const { return erg.kissen ? std::max(erg.kissen_h_gew, 0.0) : 0.0; }
    double BlockHeight() const { return erg.hoeher ? std::max(erg.unter_h_gew, 0.0) : 0.0; }

    /// How much is shown on either side of the bearing.
    double Margin() const {
        const double depth = item.tl + SlabThickness + PadHeight() + BlockHeight();
        return std::max(depth, 1.0);
    }

    Extent Bearing() const { return {Margin(), Margin() + item.ll}; }

    /// A pad or a block that had no room to be centred lies flush with the end of the wall,
    /// which the centred layout then shows where it is, a1 before the bearing.
    bool PadIsFlush() const { return erg.kissen && erg.kissen_buendig; }
    bool BlockIsFlush() const { return erg.hoeher && erg.unter_buendig; }
    double WallStart() const {
        if (!IsCentred() || !(PadIsFlush() || BlockIsFlush())) return 0.0;
        return Bearing().left - std::max(0.0, item.a1);
    }
    double Axis() const { return Margin() + item.ll / 2.0; }
    double Right() const { return 2.0 * Margin() + item.ll; }
    double LabelColumn() const { return Right() + 0.25; }

    /// Where something of that length lies under the bearing: centred on it, or flush with the
    /// end of the wall.
    Extent Under(double length, bool flush) const {
        if (!IsCentred()) return {Bearing().right - length, Bearing().right};
        return flush ? Extent{WallStart(), WallStart() + length} : Around(Axis(), length);
    }

    void Label(const char* text, double foot) const {
        DrawText({LabelColumn(), foot}, text, LabelSize);
    }
};

void DrawWall(const View& view) {
    Select(Fill::Light);
    DrawRectangle({view.WallStart(), view.IsCentred() ? view.Right() : view.Bearing().right}, 0.0,
                  view.Margin() + 0.25);
}

void DrawSlabAndMember(const View& view) {
    const Extent bearing = view.Bearing();
    const double underside = view.item.tl;
    const double right = view.Right();
    const double left = view.WallStart();
    Select(Fill::Grey);
    if (view.IsCentred()) {
        DrawPolygon({{left, SlabThickness},
                     {bearing.left, SlabThickness},
                     {bearing.left, underside},
                     {bearing.right, underside},
                     {bearing.right, SlabThickness},
                     {right, SlabThickness},
                     {right, 0.0},
                     {left, 0.0}});
    } else {
        DrawPolygon({{0.0, SlabThickness},
                     {bearing.left, SlabThickness},
                     {bearing.left, underside},
                     {right, underside},
                     {right, 0.0},
                     {0.0, 0.0}});
    }
    Select(Fill::Light);
}

/// The masonry that brings the line load.
void DrawWallAbove(const View& view) {
    const bool loaded = view.item.plg + view.item.plq > 0.001;
    if (!loaded) return;

    const auto drawBlock = [](Extent x) { DrawRectangle(x, 0.0, -WallAboveHeight); };
    const Extent bearing = view.Bearing();
    drawBlock({view.WallStart(), bearing.left});
    if (view.item.kld == 1) {
        drawBlock({bearing.left, view.IsCentred() ? bearing.right : view.Right()});
    }
    if (view.IsCentred()) drawBlock({bearing.right, view.Right()});
    view.Label("L", std::min(0.0, view.item.tl - LabelHeight) - LabelOffset);
}

void DrawPointLoad(const View& view) {
    const bool loaded = view.erg.ned0 > 0.0;
    if (!loaded) return;

    const Point tip{view.Axis(), view.item.tl};
    constexpr double HeadSize = ArrowLength / 4.0;
    const Extent head = Around(tip.x, HeadSize);
    DrawLine({tip.x, tip.y - ArrowLength}, tip);
    DrawPolygon({tip, {head.right, tip.y - HeadSize}, {head.left, tip.y - HeadSize}});
    view.Label("E", tip.y - LabelOffset);
}

/// The pad, if there is one, and the stress under the bearing. Returns where they load the wall.
Extent DrawBearing(const View& view) {
    const double level = view.item.tl;
    const bool pad = view.erg.kissen;
    // The pad as it lies along the wall, and the stress under it as long as it is.
    const Extent loaded =
        view.Under(pad ? view.erg.kissen_l_gew : view.item.ll, pad && view.PadIsFlush());
    const double underPad = level + view.PadHeight();
    if (pad) DrawRectangle(loaded, underPad, level);
    DrawRectangle(loaded, level, level + UpperStressHeight);
    // The stress block is as wide as the pad and would hide one of the usual height altogether.
    if (pad) DrawLine({loaded.left, underPad}, {loaded.right, underPad});
    view.Label(view.IsCentred() ? "s1" : "s 1", level + LabelOffset);
    return loaded;
}

/// The stronger masonry through which the load spreads from `top`, and the stress under it.
void DrawStrongerMasonry(const View& view, Extent top) {
    const double topLevel = view.item.tl + view.PadHeight();
    const double level = topLevel + view.BlockHeight();
    const Extent foot = view.Under(view.erg.unter_l_gew, view.BlockIsFlush());
    // It widens from the loaded width, so a filled one would hide the stress block under the
    // bearing whenever it is the higher of the two. It lies in the wall, so an outline shows it.
    Select(Fill::Outline);
    DrawPolygon(
        {{foot.left, level}, {foot.right, level}, {top.right, topLevel}, {top.left, topLevel}});
    Select(Fill::Light);
    DrawRectangle(foot, level, level + LowerStressHeight);
    view.Label(view.IsCentred() ? "s2" : "s 2",
               std::max(level, view.item.tl + LabelHeight) + LabelOffset);
}

}  // namespace

int C1Skizze::PlotPres(int i) {
    const View view{m_eingabe.aPres.at(i), m_berechnung.aPresErg.at(i)};

    Select(Pen::Black);
    DrawWall(view);
    DrawSlabAndMember(view);
    if (view.IsCentred()) {
        DrawWallAbove(view);
        DrawPointLoad(view);
    } else {
        // At the end of the wall the load comes in from the side, behind the masonry above.
        DrawPointLoad(view);
        DrawWallAbove(view);
    }
    const Extent loaded = DrawBearing(view);
    if (view.erg.hoeher) DrawStrongerMasonry(view, loaded);

    DrawText({view.LabelColumn() + 0.3, view.Margin() + 0.4}, ".", LabelSize);  // margin
    return 1;
}

}  // namespace tolmar
