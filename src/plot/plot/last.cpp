// Sizes and places the figure of a load.

#include <algorithm>
#include <cmath>

#include "host/exception/exception.h"
#include "host/util/numeric.h"
#include "plot/plot/plot.h"
#include "plot/plot/units.h"

namespace tolmar {
namespace {

using platform::ToInt;

/// How far behind the member's end a load may start, in the unit of its length.
constexpr double EndTolerance = 0.001;

// Kinds up to 9 load a stretch of the member; the point loads start at 11.
bool IsDistributed(int kind) {
    return kind <= figur::Temperatur;
}

bool IsArrow(int kind) {
    return kind >= figur::Pfeil && kind <= figur::Komponenten;
}

/// Logical units per unit of the member's length.
double ScaleOf(const SLastFigur& last) {
    // Divides by the member's length, so PlotLast comes here only after TouchesMember has ruled
    // out a length of 0.
    return C1Plot::CalcLength(last.p1, last.p2) / last.length;
}

// A line load has been clipped by now, which leaves b negative when no part of it is on the
// member. With a = -5 and b = 3 the clipping gives a = 0 and b = -2, and the second test fails.
bool TouchesMember(const SLastFigur& last) {
    return last.length > 0.0 && last.a + last.b >= 0.0 && last.a <= last.length + EndTolerance;
}

/// Turns the position of a load that acts at a point into the stretch that its figure and its
/// labels take up.
void WidenToLabels(SLastFigur& last, int pageWidth, double width1, double width2) {
    const double scale = ScaleOf(last);
    // From here on a and b describe the room on the member and no longer the load: the old b is
    // dropped for the width of the label and a small gap.
    last.a -= 0.001 * pageWidth / scale;
    last.b = (0.004 * pageWidth + width1) / scale;
    if (last.kind == figur::Moment) {
        last.a -= 0.5 * last.height / scale;
        last.b += 0.5 * last.height / scale;
    } else if (last.kind == figur::Senkung) {
        last.b += last.height / scale;
    } else if (last.kind == figur::Komponenten) {
        last.b = (width1 + width2) / scale;
        // PlotKomponentenLast steps the same width forward again to find the foot of the arrow.
        // With a scale of 100, a width2 of 300 and a positive q2, a goes back by 3 and the foot
        // returns to the old a.
        if (last.werte.q2 > 0.0) last.a -= width2 / scale;
        if (last.werte.q2 < 0.0) last.a -= width1 / scale;
    }
}

struct Heights {
    double start = 0.0;
    double end = 0.0;
};

Heights ScaledHeights(const SLastFigur& last) {
    // With a height of 300 and a qMax of 100, a value of 50 gives 150. A value of 10 gives 30,
    // which is kept for a band but raised to 90 for an arrow.
    Heights heights = {std::abs(last.werte.q1) * last.height / last.qMax,
                       std::abs(last.werte.q2) * last.height / last.qMax};
    const double shortestArrow = 0.3 * last.height;
    if (IsArrow(last.kind) && std::max(heights.start, heights.end) < shortestArrow) {
        heights.start = shortestArrow;
    }
    return heights;
}

/// The larger end gets the full height. An end of at most a tenth of it is drawn as zero and loses
/// its label.
Heights RelativeHeights(SLastFigur& last) {
    const double larger = std::max(std::abs(last.werte.q1), std::abs(last.werte.q2));
    const auto heightOf = [&](double q, std::string& label) -> double {
        // The exact comparison works because the larger value is a copy of one of the two
        // magnitudes. With a height of 300, the values 100 and -50 give 300 and 150; 100 and 8
        // give 300 and 0.
        if (std::abs(q) == larger) return last.height;
        if (std::abs(q) > 0.1 * larger) return std::abs(last.height * q / larger);
        label.clear();
        return 0.0;
    };
    return {heightOf(last.werte.q1, last.werte.text1), heightOf(last.werte.q2, last.werte.text2)};
}

Heights FitHeights(SLastFigur& last) {
    Heights heights = {static_cast<double>(last.height), static_cast<double>(last.height)};
    if (last.qMax != 0.0) {
        heights = ScaledHeights(last);
    } else if (IsDistributed(last.kind) && !IsEqual(last.werte.q1, last.werte.q2)) {
        heights = RelativeHeights(last);
    }
    // A point load has one height, taken from q1; for kind 19 q2 is the other component and not an
    // end value.
    if (!IsDistributed(last.kind)) heights.end = heights.start;
    return heights;
}

int SideOf(const SLastFigur& last) {
    return last.side == -1 ? -1 : 1;
}

bool StaysAtOffset(const SLastFigur& last) {
    return last.offset != 0 && !last.automatic;
}

int FindDistance(const SLastFigur& last, Heights heights) {
    if (StaysAtOffset(last) || last.slot <= 0 || last.labels == nullptr) return last.offset;
    const bool isOnFarSide = last.automatic && SideOf(last) == -1;
    // On the far side an automatic figure starts its search at 3.5 times its larger height, so at
    // 700 for heights of 200 and 100, and its offset is ignored.
    const int start = isOnFarSide ? ToInt(3.5 * std::max(heights.start, heights.end)) : last.offset;
    return last.labels->PlaceLabel(last.slot, last.kind, last.p1, last.p2, last.length, last.a,
                                   last.a + last.b, last.band, SideOf(last), start);
}

C1Plot::SLabelCorners CornersAt(const SLastFigur& last, int distance, Heights heights) {
    const double angle = C1Plot::CalcAngle(last.p1, last.p2);
    const POINT start = MovedAlong(last.p1, angle, ScaleOf(last) * last.a);
    const POINT end = MovedAlong(last.p1, angle, ScaleOf(last) * (last.a + last.b));
    return C1Plot::CalcLabelCorners(start, end, last.kind, SideOf(last), distance,
                                    ToInt(heights.start), ToInt(heights.end));
}

C1Rect OutlineOf(const C1Plot::SLabelCorners& at) {
    // This order goes round the quadrilateral. In the order of the fields of SLabelCorners two
    // sides would cross.
    return {at.baseStart, at.topStart, at.topEnd, at.baseEnd};
}

/// The label of an arrow follows its base line, which must not run from right to left.
void DrawLyingArrow(C1Plot& plot, POINT base, POINT top, const SLastWerte& werte) {
    // With the base at x = 500 and the top at 300, this point lies at 700. It only gives the label
    // its direction; the arrow still runs between base and top.
    const POINT ahead = top.x < base.x ? C1Plot::CalcPointAtFraction(base, top, -1.0) : top;
    plot.PlotTrapezLast({base, top, ahead, base}, werte, true);
}

void DrawLengthwiseLoad(C1Plot& plot, const C1Plot::SLabelCorners& at, SLastWerte werte) {
    DrawLyingArrow(plot, at.baseStart, at.topStart, werte);
    // PlotTrapezLast reads only q1 and text1 for a single arrow, so the end's value and label move
    // there. Equal values keep text1, as PlotLast has cleared text2, and a q2 of 0 keeps q1 so
    // that both arrows point the same way.
    if (!IsEqual(werte.q1, werte.q2)) werte.text1 = werte.text2;
    if (werte.q2 != 0.0) werte.q1 = werte.q2;
    DrawLyingArrow(plot, at.baseEnd, at.topEnd, werte);
    plot.SelectPen(0, 0, 0, true);
    plot.MoveTo(at.baseStart);
    plot.LineTo(at.baseEnd);
    plot.PopPen();
}

void DrawFigure(C1Plot& plot, const SLastFigur& last, const C1Plot::SLabelCorners& at, int width1,
                int width2) {
    const double angle = C1Plot::CalcAngle(last.p1, last.p2);
    switch (last.kind) {
        case figur::Laengs: DrawLengthwiseLoad(plot, at, last.werte); break;
        case figur::Temperatur: plot.PlotTempLast(at, last.werte); break;
        case figur::Komponenten: plot.PlotKomponentenLast(at, last.werte, width1, width2); break;
        case figur::Moment:
            plot.PlotMomentLast(at.baseStart, at.topStart, last.werte, angle);
            break;
        case figur::Senkung: plot.PlotStsLast(at.baseStart, at.topStart, last.werte, angle); break;
        default:
            if (IsDistributed(last.kind) || IsArrow(last.kind)) {
                plot.PlotTrapezLast(at, last.werte, IsArrow(last.kind));
            }
    }
}

}  // namespace

void ClipToMember(SLastFigur& last) {
    SLastWerte& werte = last.werte;
    // Taken before the cuts because both change b. With a length of 10, a = -2, b = 14 and the
    // values 2 and 30 the slope is 2. The cut at the end gives b = 12 and q2 = 26, the one at the
    // start q1 = 6, b = 10 and a = 0.
    const double slope = last.b != 0.0 ? (werte.q2 - werte.q1) / last.b : 0.0;
    if (last.a + last.b > last.length) {
        last.b = last.length - last.a;
        werte.q2 = werte.q1 + slope * last.b;
    }
    if (last.a < 0.0) {
        werte.q1 -= slope * last.a;
        last.b += last.a;
        last.a = 0.0;
    }
}

int C1Plot::PlotLast(SLastFigur last) {
    SLastWerte& werte = last.werte;
    if (IsDistributed(last.kind)) ClipToMember(last);
    if (!TouchesMember(last)) return last.offset;

    const bool actsAtPoint = last.kind >= figur::Pfeil;
    const bool hasComponents = last.kind == figur::Komponenten;
    const int width1 = actsAtPoint ? GetTextWidth(werte.text1, werte.fontHeight) : 0;
    const int width2 = hasComponents ? GetTextWidth(werte.text2, werte.fontHeight) : 0;
    // Widening has to follow the test above, since it changes a and b, and precede the search for
    // a distance, which needs the room of the labels.
    if (actsAtPoint) WidenToLabels(last, m_iPageWidth, width1, width2);

    const Heights heights = FitHeights(last);
    const int distance = FindDistance(last, heights);
    const SLabelCorners at = CornersAt(last, distance, heights);
    // The figure is drawn even when it overlaps. The widths were measured before the labels are
    // cleared, so the components stay in place.
    if (StaysAtOffset(last) && last.slot > 0 && !TakeLoadSlot(last.slot, OutlineOf(at))) {
        werte.text1.clear();
        werte.text2.clear();
    }
    // Equal end values share text1. The two components are separate forces and keep both labels
    // even when they are equal.
    if (IsEqual(werte.q1, werte.q2) && !hasComponents) werte.text2.clear();

    DrawFigure(*this, last, at, width1, width2);
    m_FigureRect = last.kind == figur::Laengs ? C1Rect(at.baseEnd, at.topEnd, at.topEnd, at.baseEnd)
                                              : OutlineOf(at);
    return distance != 0 ? distance : 1;
}

bool C1Plot::TakeLoadSlot(int slot, const C1Rect& outline) {
    if (slot >= MAX_RECT - 1) throw C1Exception("iLast>=MAX_RECT-1", "C1Plot::PlotLast", "debug");
    m_LoadSlots[slot] = outline;
    // The slot must be at least 1, because entry 0 is left out of the range. Later slots are not
    // compared, even when they are already filled.
    return std::none_of(m_LoadSlots.begin() + 1, m_LoadSlots.begin() + slot,
                        [&](const C1Rect& earlier) { return outline.Overlaps(earlier); });
}

}  // namespace tolmar
