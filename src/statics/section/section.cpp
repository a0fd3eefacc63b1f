// What the sketches of all materials share: pen, fill and caption.

#include "statics/section/section.h"

#include "plot/plot/units.h"
#include "statics/section/blatt.h"
#include "statics/system/views.h"

namespace tolmar {
namespace {

struct Schraffur {
    std::string_view hatch;  ///< a bitmap; empty for a plain fill
    COLORREF colour = 0;     ///< the fill without that bitmap
};

Schraffur SchraffurOf(Werkstoff werkstoff) {
    switch (werkstoff) {
        case Werkstoff::Beton: return {"", RGB(233, 233, 233)};
        case Werkstoff::Stahl: return {"BITMAP_BRUSH_STAHL", section::Stahlblau};
        case Werkstoff::Holz: return {"BITMAP_BRUSH_HOLZ", RGB(204, 153, 51)};
        // Any other material gets a plain white body, and DrawSection draws no sketch for it.
        default: return {"", RGB(255, 255, 255)};
    }
}

RECT DrawSection(const section::Blatt& blatt) {
    switch (WerkstoffOf(blatt.quer.Bemetyp)) {
        case Werkstoff::Beton: return section::DrawBeton(blatt);
        case Werkstoff::Stahl: return section::DrawStahl(blatt);
        case Werkstoff::Holz: return section::DrawHolz(blatt);
        default: return {};
    }
}

}  // namespace

void C1Quer::SelectSchraffur(C1Plot& plot) const {
    const Schraffur schraffur = SchraffurOf(WerkstoffOf(Bemetyp));
    // If the bitmap cannot be had, the plain colour takes its place. One brush is selected on
    // either path, so the caller must call PopBrush exactly once.
    if (const CBitmap* hatch = plot.LoadBitmap(schraffur.hatch)) {
        plot.SelectBrush(-2, 0, hatch);
    } else {
        plot.SelectBrush(-1, schraffur.colour, nullptr);
    }
}

RECT C1Quer::PlotQuer(C1Plot& plot, const SQuerSkizze& skizze) const {
    // Made before drawing, because the material's sketch and the caption both use its coordinates
    // and angle.
    const section::Blatt blatt(plot, *this, skizze);
    plot.SelectThinPen();
    SelectSchraffur(plot);
    const RECT room = DrawSection(blatt);
    // The brush was selected after the pen, so it is popped first.
    plot.PopBrush();
    plot.PopPen();

    const int captionHeight = LargeText(skizze.fontHeight);
    // `room` already includes the margin for the dimensions, so the caption, one text height above
    // it, stays clear of them. The returned room does not include the caption.
    plot.TextAngle(Moved({room.left, room.top}, 0, -1.0 * captionHeight), blatt.angle, Name,
                   captionHeight, Placement::Fixed, Align::Left, true, 0, 0);
    return room;
}

}  // namespace tolmar
