// Concrete sections. Each shape is a table of its corners and its dimensions.

#include <algorithm>
#include <optional>
#include <vector>

#include "plot/plot/units.h"
#include "statics/section/blatt.h"

namespace tolmar::section {
namespace {

using namespace abstand;
using platform::ToInt;

/// The columns of the two edge distances; every other column is the number of a section value.
constexpr int SpalteUntereLage = 101;
// Both numbers lie beyond the columns 1 to 8 that the shapes here register for section values, so
// an edge distance cannot be mistaken for one of those.
constexpr int SpalteObereLage = 102;

/// A level edge, or a layer of reinforcement.
struct Kante {
    // Hoehe also fills a Kante with an upright stretch, whose lower end is then `left`.
    Punkt left;
    Punkt right;
};

// What a shape hands to DrawForm: the outline is filled and gives the box, base and top carry the
// reinforcement, and masse is drawn as it stands. A new shape therefore needs a function that
// fills these four and a case in FormOf.
struct Form {
    std::vector<Punkt> outline;
    Kante base;
    Kante top;
    std::vector<Mass> masse;
};

/// The dimension of section value k.
Mass MassOf(const Blatt& blatt, int k, Kante stretch, double distance) {
    // The stretch only places the line. The text comes from the unscaled value, so rounding in the
    // sketch does not change what is written.
    return {stretch.left, stretch.right, blatt.Wert(k), distance, k};
}

/// The same for a height, taken on the upright at u.
Mass Hoehe(const Blatt& blatt, int k, double u, double from, double to, double distance = Rechts) {
    return MassOf(blatt, k, {{u, from}, {u, to}}, distance);
}

// Adds the raw values and not the lengths, so parts of 20, 5 and 30 cm read 55 at any scale. The
// sum belongs to no single value, so its column stays OhneSpalte and nothing is registered.
Mass Gesamthoehe(const Blatt& blatt, std::initializer_list<int> parts, double u, double h) {
    double sum = 0.0;
    for (const int k : parts) sum += blatt.Wert(k);
    return {{u, 0}, {u, h}, sum, RechtsAussen};
}

Form Rechteck(const Blatt& blatt) {
    const double b = blatt.Laenge(1);
    const double h = blatt.Laenge(2);
    const Kante base = {{0, 0}, {b, 0}};
    const Kante top = {{0, h}, {b, h}};
    return {{base.left, base.right, top.right, top.left},
            base,
            top,
            {MassOf(blatt, 1, top, Oben), Hoehe(blatt, 2, b, 0, h)}};
}

/// The narrower part is centred on the wider one, less the shift of value 7.
Form Plattenbalken(const Blatt& blatt) {
    const double bo = blatt.Laenge(1);
    const double bu = blatt.Laenge(3);
    const double width = std::max(bo, bu);
    // Widths of 100 above and 30 below without a shift give 50 - 15 = 35, so the lower part spans
    // 35 to 65. A positive value 7 moves the narrower part to the left.
    const double inset = -blatt.Laenge(7) + Half(width) - Half(std::min(bo, bu));
    // Both lines must test the same condition, so that one part gets the inset and the other
    // starts at 0. At equal widths the upper part is the one that shifts.
    const double upper = bo > bu ? 0.0 : inset;
    const double lower = bo > bu ? inset : 0.0;

    // The heights stack up from the base as values 4, 5 and 2. Over value 5 the sides slope from
    // one width to the other; if it is 0, they step level.
    const double v1 = blatt.Laenge(4);
    const double v2 = v1 + blatt.Laenge(5);
    const double h = v2 + blatt.Laenge(2);
    const Kante base = {{lower, 0}, {lower + bu, 0}};
    const Kante top = {{upper, h}, {upper + bo, h}};
    // clang-format off
    return {{base.left,  {lower, v1},      {upper, v2},      top.left,
             top.right,  {upper + bo, v2}, {lower + bu, v1}, base.right},
            base, top,
            {Hoehe(blatt, 2, width, v2, h),
             Hoehe(blatt, 5, width, v1, v2),
             Hoehe(blatt, 4, width, 0, v1),
             Gesamthoehe(blatt, {2, 4, 5}, width, h),
             MassOf(blatt, 3, base, Unten),
             MassOf(blatt, 1, top, Oben)}};
    // clang-format on
}

// A middle part between two ledges whose heights may differ. Values 4, 1 and 6 are the widths from
// left to right: 10, 30 and 20 units put the middle part at 10 to 40 in a width of 60.
Form Konsolbalken(const Blatt& blatt) {
    constexpr double LinksAussen = -2.3;  // beyond the dimension of the lower layer
    const double u1 = blatt.Laenge(4);
    const double u2 = u1 + blatt.Laenge(1);
    const double width = u2 + blatt.Laenge(6);
    // The whole height, measured from the base just like the ledges' values 5 and 7, so nothing is
    // stacked here.
    const double h = blatt.Laenge(2);
    const double left = blatt.Laenge(5);
    const double right = blatt.Laenge(7);
    const Kante base = {{0, 0}, {width, 0}};
    const Kante top = {{u1, h}, {u2, h}};
    // clang-format off
    return {{base.left, {0, left},   {u1, left},     top.left,
             top.right, {u2, right}, {width, right}, base.right},
            base, top,
            {MassOf(blatt, 4, {{0, 0}, {u1, 0}}, Unten),
             MassOf(blatt, 1, {{u1, 0}, {u2, 0}}, Unten),
             MassOf(blatt, 6, {{u2, 0}, {width, 0}}, Unten),
             Hoehe(blatt, 5, 0, 0, left, LinksAussen),
             Hoehe(blatt, 7, width, 0, right),
             Hoehe(blatt, 2, width, 0, h, RechtsAussen)}};
    // clang-format on
}

Form DoppelT(const Blatt& blatt) {
    const double bo = blatt.Laenge(1);
    const double bw = blatt.Laenge(4);
    const double bu = blatt.Laenge(6);
    // The wider flange starts at 0 and the web is centred on both. With 40 above, a web of 10 and
    // 20 below, lower is 10, web is 15 and upper is 0.
    const double lower = bo >= bu ? Half(bo - bu) : 0;
    const double web = lower + Half(bu - bw);
    const double upper = web - Half(bo - bw);
    // Measured back from the right end of the top flange, so that it overhangs the web equally on
    // both sides: 0 + 40 - 15 = 25.
    const double webRight = upper + bo - Half(bo - bw);

    // From the base upward come values 7, 8, 5, 3 and 2. The sides slope between flange and web
    // over 8 and 3, and are upright over the others.
    const double v1 = blatt.Laenge(7);
    const double v2 = v1 + blatt.Laenge(8);
    const double v3 = v2 + blatt.Laenge(5);
    const double v4 = v3 + blatt.Laenge(3);
    const double h = v4 + blatt.Laenge(2);
    const Kante base = {{lower, 0}, {lower + bu, 0}};
    const Kante top = {{upper, h}, {upper + bo, h}};
    // The heights are dimensioned at the right end of the wider flange, so that their lines stay
    // clear of the body.
    const double side = bo >= bu ? top.right.u : base.right.u;
    // clang-format off
    return {{base.left,      {lower, v1},    {web, v2},        {web, v3},
             {upper, v4},    top.left,       top.right,        {upper + bo, v4},
             {webRight, v3}, {webRight, v2}, {lower + bu, v1}, base.right},
            base, top,
            {Hoehe(blatt, 2, side, v4, h),
             Hoehe(blatt, 3, side, v3, v4),
             Hoehe(blatt, 5, side, v2, v3),
             Hoehe(blatt, 8, side, v1, v2),
             Hoehe(blatt, 7, side, 0, v1),
             Gesamthoehe(blatt, {2, 3, 5, 7, 8}, side, h),
             MassOf(blatt, 6, base, Unten),
             MassOf(blatt, 1, top, Oben)}};
    // clang-format on
}

/// Both edges are given as their parts left and right of an upright axis.
Form Trapez(const Blatt& blatt) {
    const auto B = [&](int k) { return blatt.Laenge(k); };
    // The wider edge starts at 0. Parts of 10 and 10 above and 5 and 5 below give an axis at 10, a
    // top from 0 to 20 and a base from 5 to 15.
    const double axis = B(1) + B(2) >= B(3) + B(4) ? B(1) : B(3);
    const double h = B(5);
    const Kante base = {{axis - B(3), 0}, {axis + B(4), 0}};
    const Kante top = {{axis - B(1), h}, {axis + B(2), h}};
    // The two points on the axis lie on the level edges and do not alter the shape. Each width is
    // the sum of two values, so it has no column.
    return {{{axis, 0}, base.left, top.left, {axis, h}, top.right, base.right},
            base,
            top,
            {Hoehe(blatt, 5, std::max(top.right.u, base.right.u), 0, h),
             {base.left, base.right, blatt.Wert(3) + blatt.Wert(4), Unten},
             {top.left, top.right, blatt.Wert(1) + blatt.Wert(2), Oben}}};
}

// A circle has no corners to tabulate and gets no Form; DrawBeton hands it to DrawKreis instead.
std::optional<Form> FormOf(const Blatt& blatt) {
    switch (blatt.quer.iQuer) {
        case form::Rechteck:
        // The stirrups change nothing in the outline; DrawLinien adds them.
        case form::RechteckMitBuegel: return Rechteck(blatt);
        case form::Plattenbalken: return Plattenbalken(blatt);
        case form::Konsolbalken: return Konsolbalken(blatt);
        case form::DoppelT: return DoppelT(blatt);
        case form::Trapez: return Trapez(blatt);
        default: return std::nullopt;
    }
}

/// The layer that lies `rise` above an edge, over the middle of its width. An edge distance of 0
/// stands for no reinforcement.
std::optional<Kante> Lage(const Kante& edge, double rise) {
    const double width = edge.right.u - edge.left.u;
    // Scaled distances are whole numbers, so the exact comparison works, and a distance that
    // rounds to 0 units counts as none too.
    if (rise == 0.0 || width < 0.0) return std::nullopt;
    // An edge from 0 to 100 gives a layer from 15 to 85. For the upper layer `rise` is negative.
    const Punkt start = {edge.left.u + ToInt(0.15 * width), edge.left.v + rise};
    return Kante{start, {start.u + ToInt(0.7 * width), start.v}};
}

struct Lagen {
    std::optional<Kante> lower;
    std::optional<Kante> upper;
};

void DrawLinien(const Blatt& blatt, const Lagen& lagen) {
    const auto line = [&](Punkt from, Punkt to) {
        blatt.plot.PlotLine(blatt.At(from), blatt.At(to), ToInt(0.8 * blatt.skizze.penWidth), 0, 0);
    };
    const auto& [lower, upper] = lagen;
    if (lower) line(lower->left, lower->right);
    if (upper) line(upper->left, upper->right);
    // The uprights join the ends of the two layers into a closed loop, so both layers must exist.
    if (lower && upper && blatt.quer.iQuer == form::RechteckMitBuegel) {
        line(lower->left, upper->left);
        line(upper->right, lower->right);
    }
}

void DrawPunkte(const Blatt& blatt, const Lagen& lagen) {
    constexpr double Diameter = 5.0;  // cm; larger than any bar, so that it shows
    for (const std::optional<Kante>& lage : {lagen.lower, lagen.upper}) {
        if (!lage) continue;
        for (const Punkt end : {lage->left, lage->right}) {
            blatt.plot.PlotCircle(blatt.At(end), ToInt(blatt.Scaled(Diameter)), 0, 0, 0);
        }
    }
}

void DrawBewehrung(const Blatt& blatt, const Form& form) {
    const double d1 = blatt.quer.d1y;
    const double d2 = blatt.quer.d2y;
    // d2y counts up from the base and d1y down from the top, hence the minus sign.
    const Lagen lagen = {Lage(form.base, blatt.Scaled(d2)), Lage(form.top, -blatt.Scaled(d1))};
    switch (blatt.skizze.reinforcement) {
        case bewehrung::Linien: DrawLinien(blatt, lagen); break;
        case bewehrung::Punkte: DrawPunkte(blatt, lagen); break;
        // Without reinforcement to draw, the edge distances are not dimensioned either.
        default: return;
    }
    // Both dimensions run upward, as `abstand` expects: the lower one from the base to its layer,
    // the upper one from its layer to the top edge. They are sent even for a distance of 0, so
    // that the column is still registered.
    const Punkt foot = form.base.left;
    const Punkt head = form.top.left;
    blatt.Dimension({foot, {foot.u, blatt.Scaled(d2)}, Larger(d2, 0), Links, SpalteUntereLage});
    blatt.Dimension(
        {{head.u, head.v - blatt.Scaled(d1)}, head, Larger(d1, 0), Links, SpalteObereLage});
}

// The body is filled first, because the dimensions and the reinforcement lie over it. The box
// covers the outline alone; DrawBeton adds the margin.
RECT DrawForm(const Blatt& blatt, const Form& form) {
    blatt.Polygon(form.outline);
    for (const Mass& mass : form.masse) blatt.Dimension(mass);
    DrawBewehrung(blatt, form);
    return blatt.BoxOf(Umfang(form.outline));
}

/// A circle always shows its ring of reinforcement.
RECT DrawKreis(const Blatt& blatt) {
    constexpr double Nah = 1.0;  // the circle leaves its corners free for the texts
    C1Plot& plot = blatt.plot;
    const double d = blatt.Laenge(1);
    const double d1 = blatt.Scaled(blatt.quer.d1y);
    const RECT box = blatt.BoxOfCircle(d);
    // Both corners of the ring's box move inward by d1, which keeps the ring at that distance from
    // the edge all round. The same point then serves as start and end of the arc, to close it.
    const POINT ringCorner = Moved({box.right, box.bottom}, -d1, -d1);

    plot.SelectFill(1);
    plot.Ellipse(box, false);
    plot.SelectPenStd(true, 0, true);
    plot.Arc(BoxBetween(Moved({box.left, box.top}, d1, d1), ringCorner), ringCorner, ringCorner);
    plot.PopPen();
    plot.PopBrush();

    blatt.Dimension(Hoehe(blatt, 1, d, 0, d, Nah));
    blatt.Dimension({{d - d1, 0}, {d - d1, d1}, blatt.quer.d1y, Nah, SpalteUntereLage});
    return box;
}

}  // namespace

RECT DrawBeton(const Blatt& blatt) {
    RECT box;
    // FormOf returns nothing for a circle, so the next line does not replace this box.
    if (blatt.quer.iQuer == form::Kreis) box = DrawKreis(blatt);
    if (const std::optional<Form> form = FormOf(blatt)) box = DrawForm(blatt, *form);
    return blatt.Widened(box, 1, 1, 2, 1);
}

}  // namespace tolmar::section
