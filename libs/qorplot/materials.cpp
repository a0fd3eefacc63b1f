// What steel and timber look like where they are cut.

#include "qorplot/canvas.h"
#include "qorplot/pictures.h"

namespace qorplot {
namespace {

constexpr int TilePixels = 16;
constexpr int SectionPixels = 320;

constexpr COLORREF SteelLight = RGB(176, 190, 226);
constexpr COLORREF SteelDark = RGB(60, 75, 170);
constexpr COLORREF EarlyWood = RGB(244, 222, 170);
constexpr COLORREF LateWood = RGB(204, 153, 51);

template <class IsLine>
QORPlotBitmap Tile(COLORREF ground, COLORREF line, IsLine isLine) {
    // Pixels are appended row by row from the top, so y must be the outer loop.
    QORPlotBitmap tile = {TilePixels, TilePixels, {}};
    for (int y = 0; y < TilePixels; ++y) {
        for (int x = 0; x < TilePixels; ++x) tile.pixels.push_back(isLine(x, y) ? line : ground);
    }
    return tile;
}

/// The rings draw closer toward the bark, as a tree's growth slows.
void AnnualRings(Canvas& canvas, Point pith, double firstYear, int years) {
    constexpr double Slowing = 0.94;
    canvas.Disc(pith, 0.012, LateWood);
    double radius = 0.0;
    double growth = firstYear;
    for (int year = 0; year < years; ++year) {
        // Each ring lies one growth beyond the last: a first year of 0.105 puts the second ring at
        // 0.105 + 0.0987 = 0.2037.
        radius += growth;
        growth *= Slowing;
        canvas.Ring(pith, radius, {0.008, LateWood});
    }
}

}  // namespace

QORPlotBitmap SteelHatch() {
    // The pitch of 4 divides the tile's 16 pixels, so the slanting lines run on unbroken from tile
    // to tile.
    return Tile(SteelLight, SteelDark, [](int x, int y) { return (x + y) % 4 == 0; });
}

/// The grain runs along the member, unevenly spaced.
QORPlotBitmap TimberHatch() {
    return Tile(EarlyWood, LateWood, [](int, int y) { return y == 1 || y == 7 || y == 11; });
}

QORPlotBitmap SawnTimber() {
    Canvas canvas(SectionPixels);
    // Covers the whole square, whose corners are only about 0.71 from the centre.
    canvas.Disc({0.5, 0.5}, 1.0, EarlyWood);
    AnnualRings(canvas, {0.3, 0.8}, 0.105, 15);
    return canvas.Take();
}

QORPlotBitmap RoundTimber() {
    constexpr Pen Outline = {0.008};
    Canvas canvas(SectionPixels);
    canvas.Disc({0.5, 0.5}, 0.495, EarlyWood);
    // Eight rings reach about 0.45 from the pith, so they stay inside the trunk although the pith
    // is off centre.
    AnnualRings(canvas, {0.49, 0.51}, 0.069, 8);
    // Drawn last to lie on top. Half the pen added to 0.495 gives 0.499, just within the picture.
    canvas.Ring({0.5, 0.5}, 0.495, Outline);
    return canvas.Take();
}

}  // namespace qorplot
