/*
 * Records drawings with CMetaFileDC, parses the bytes back into a Picture and compares its shapes,
 * texts and frame with what was drawn. Drawn does the whole round for a drawing function: it opens
 * a metafile in memory, draws, closes it, parses the bytes and deletes the handle. UsePen, UseFont
 * and Line shorten the drawing functions. The last test works on the dc directly, since it is
 * about files and the life of the handle.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>

#include "gdi/dc.h"
#include "support/emf.h"
#include "support/files.h"

namespace {

using support::emf::Box;
using support::emf::Kind;
using support::emf::NoColour;
using support::emf::Picture;
using support::emf::Point;
using support::emf::Shape;
using namespace testing;

// A COLORREF holds red in its lowest byte, so the plain numbers 1 to 4 in the bitmap test are
// distinct colours close to black.
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);

/// Parsing also checks the header's counts and the use of the object table.
Picture Drawn(const std::function<void(CDC&)>& draw) {
    CMetaFileDC dc;
    dc.CreateEnhanced();
    draw(dc);
    const HENHMETAFILE metafile = dc.CloseEnhanced();
    // Parsing has to come before the deletion, after which the handle yields no bytes.
    Picture picture = support::emf::Parse(GetEnhMetaFileBits(metafile));
    DeleteEnhMetaFile(metafile);
    return picture;
}

// The pen ends with this function while the dc goes on drawing with it, so the tests rely on
// SelectObject to keep what it needs. UseFont does the same with its font.
void UsePen(CDC& dc, PenStyle style, int width, COLORREF colour = 0) {
    CPen pen;
    pen.CreatePen(style, width, colour);
    dc.SelectObject(pen);
}

void UseFont(CDC& dc, int height, int degrees = 0, int weight = FW_DONTCARE) {
    CFont font;
    // Angles are given in tenths of a degree, counted counterclockwise. A positive height is that
    // of the whole cell, a negative one that of the em.
    font.CreateFont(height, 10 * degrees, weight, false, "Arial");
    dc.SelectObject(font);
}

void Line(CDC& dc, POINT from, POINT to) {
    dc.MoveTo(from);
    dc.LineTo(to);
}

TEST(Metafile, FiguresKeepTheToolsTheyWereDrawnWith) {
    const Picture picture = Drawn([](CDC& dc) {
        // The corners are given in reverse; the box must come out with left below right and top
        // below bottom.
        dc.Rectangle({30, 40, 10, 20});
        for (int width = 10; width < 13; ++width) {
            UsePen(dc, PS_SOLID, width, Red);
            // LineTo goes on from where the last line ended, so the third line runs from (11, -5)
            // to (12, -5).
            dc.LineTo({width, -5});
        }
        CBrush brush;
        brush.CreateSolidBrush(Blue);
        dc.SelectObject(brush);
        UsePen(dc, PS_NULL, 0);
        dc.Polygon(std::array<POINT, 3>{{{0, 0}, {9, 0}, {0, 7}}});
        dc.LineTo({99, 99});
        brush.CreateStockObject(HOLLOW_BRUSH);
        dc.SelectObject(brush);
        dc.Ellipse({0, 0, 8, 4});
    });
    // One rectangle, three lines, the polygon and the ellipse. The line drawn with the null pen
    // leaves no shape.
    ASSERT_EQ(picture.shapes.size(), 6U);
    EXPECT_EQ(picture.shapes[0].box, (Box{10, 20, 30, 40}));
    EXPECT_EQ(picture.shapes[0].fill, RGB(255, 255, 255));
    EXPECT_THAT(picture.shapes[3].points, ElementsAre(Point{11, -5}, Point{12, -5}));
    EXPECT_EQ(picture.shapes[3].pen, Red);
    EXPECT_EQ(picture.shapes[3].penWidth, 12.0);
    EXPECT_EQ(picture.shapes[4].pen, NoColour);
    EXPECT_EQ(picture.shapes[4].fill, Blue);
    EXPECT_EQ(picture.shapes[5].fill, NoColour);
}

TEST(Metafile, FrameHoldsAllThatWasDrawnAndLittleMore) {
    struct Case {
        const char* what;
        std::function<void(CDC&)> draw;
        Box covered;
    };
    constexpr RECT Circle = {-100, -100, 100, 100};
    // "Hm" is 1479 + 1706 design units long, in a cell of 2288: 139.2 at a height of 100.
    const auto text = [](int degrees) {
        return [degrees](CDC& dc) {
            UseFont(dc, 100, degrees);
            dc.TextOut({-50, 20}, "Hm");
        };
    };
    // Half the pen width, 20, is added on every side, also beyond the two ends.
    const auto wideLine = [](CDC& dc) {
        UsePen(dc, PS_SOLID, 40);
        Line(dc, {500, 300}, {700, 300});
    };
    const Case cases[] = {
        {"wide line", wideLine, {480, 280, 720, 320}},
        {"arc",
         [&](CDC& dc) {
             // The points only give directions from the centre. The arc runs counterclockwise from
             // 45 to 135 degrees, over the top, and reaches 100 · cos 45° = 70.7 to each side.
             // Swapped points give the other three quarters, and two points in the same direction
             // the full circle.
             dc.Arc(Circle, {9, -9}, {-9, -9});
         },
         {-70.7, -100, 70.7, -70.7}},
        {"long arc",
         [&](CDC& dc) {
             dc.Arc(Circle, {-9, -9}, {9, -9});
         },
         {-100, -70.7, 100, 100}},
        {"full arc",
         [&](CDC& dc) {
             dc.Arc(Circle, {5, 5}, {7, 7});
         },
         {-100, -100, 100, 100}},
        {"pie",
         [&](CDC& dc) {
             // The two straight sides meet in the centre, so the box reaches down to 0 instead of
             // -70.7.
             dc.Pie(Circle, {9, -9}, {-9, -9});
         },
         {-70.7, -100, 70.7, 0}},
        {"text", text(0), {-50, 20, 89.2, 120}},
        {"text upward", text(90), {-50, -119.2, 50, 20}},
        {"text downward", text(-90), {-150, 20, -50, 159.2}},
    };
    for (const Case& c : cases) {
        const Box frame = Drawn(c.draw).frame;
        // Each margin is counted outwards: above 0 means that nothing is cut off, below 1 that the
        // frame is tight.
        const std::array margins = {c.covered.left - frame.left, c.covered.top - frame.top,
                                    frame.right - c.covered.right, frame.bottom - c.covered.bottom};
        EXPECT_THAT(margins, Each(AllOf(Gt(0.0), Lt(1.0)))) << c.what;
    }
}

TEST(Metafile, HairlinesAndDashesLookTheSameHoweverLargeTheDrawing) {
    for (const int length : {100, 1000, 50000}) {
        const Picture picture = Drawn([length](CDC& dc) {
            UsePen(dc, PS_DASH, 0);
            Line(dc, {0, 0}, {length, 0});
        });
        // Sizes are judged as if the whole drawing were shown 110 mm wide. A hairline of 0.18 mm
        // is then about 0.16 units wide at a length of 100, but about 82 at 50000, so the pen can
        // only be settled once the extent is known.
        const double millimetres = 110.0 / picture.frame.Width();
        const Shape& line = picture.shapes.at(0);
        EXPECT_THAT(line.points, ElementsAre(Point{0, 0}, Point{1.0 * length, 0}));
        EXPECT_NEAR(line.penWidth * millimetres, 0.18, 0.03);
        EXPECT_NEAR(line.dashes.at(0) * millimetres, 1.1, 0.2);
        EXPECT_NEAR(line.dashes.size(), 55, 7);
    }
}

TEST(Metafile, WhiteHairlineCoversABlackOne) {
    const Picture picture = Drawn([](CDC& dc) {
        Line(dc, {0, 0}, {500, 0});
        UsePen(dc, PS_SOLID, 0, RGB(255, 255, 255));
        Line(dc, {0, 0}, {500, 0});
    });
    // At equal width the edges of the black line could still show beside the white one.
    EXPECT_GT(picture.shapes.at(1).penWidth, 1.5 * picture.shapes.at(0).penWidth);
}

TEST(Metafile, TextIsAsLongAsItWasMeasured) {
    struct Case {
        const char* text;
        int weight;
        double thousandthsOfEm;  // from the published metrics of Arial
    };
    const Case cases[] = {{"qM", 0, 556 + 833},
                          {"Wil", 0, 944 + 222 + 222},
                          {"Wil", FW_BOLD, 944 + 278 + 278},
                          {"Öß²", 0, 778 + 611 + 333},
                          {"σ–€", 0, 617 + 556 + 556}};
    for (const Case& c : cases) {
        // Measuring keeps the left and top corner and sets the other two sides, so the zeros,
        // which lie left of and above it, must not matter.
        RECT box = {7, 9, 0, 0};
        const Picture picture = Drawn([&](CDC& dc) {
            // With an em of 1000 units the metrics in thousandths can be compared directly. The
            // turn by 30 degrees must not change the measured length.
            UseFont(dc, -1000, 30, c.weight);
            dc.DrawText(c.text, box, DT_CALCRECT | DT_RIGHT);
            dc.TextOut({3, 4}, c.text);
        });
        EXPECT_NEAR(box.right - 7, c.thousandthsOfEm, 1.5) << c.text;
        EXPECT_EQ(box.bottom - 9, 905 + 212);
        const support::emf::Text& written = picture.Find(c.text);
        EXPECT_NEAR(written.width, c.thousandthsOfEm, 1.5);
        EXPECT_EQ(written.at, (Point{3, 4}));
        EXPECT_EQ(written.degrees, 30.0);
        EXPECT_EQ(written.bold, c.weight == FW_BOLD);
        EXPECT_EQ(written.face, "Arial");
    }
}

TEST(Metafile, TextSurvivesOddCharactersAndHeightZero) {
    const Picture picture = Drawn([](CDC& dc) {
        UseFont(dc, 0);
        // U+1D70E takes two units in UTF-16 and must stay one character. The lone byte FF is no
        // UTF-8 and becomes the replacement character.
        dc.TextOut({0, 0}, "a\U0001D70E\xFF");
    });
    EXPECT_GE(picture.Find("a\U0001D70E\uFFFD").height, 16.0);
}

TEST(Metafile, BitmapIsStretchedMirroredAndSeenThrough) {
    constexpr COLORREF Clear = CBitmap::Transparent;
    const Picture picture = Drawn([](CDC& dc) {
        dc.StretchBlt({10, 20, 40, 60}, CBitmap(3, 2, {Red, 1, 2, 3, 4, Blue}));
        // Right before left mirrors each row: Red, Clear becomes Clear, Red, and 1, 2 becomes 2,
        // 1. The next bitmap has its bottom above its top and swaps its rows.
        dc.StretchBlt({40, 20, 10, 60}, CBitmap(2, 2, {Red, Clear, 1, 2}));
        dc.StretchBlt({10, 60, 40, 20}, CBitmap(1, 2, {Red, Blue}));
        // Nothing can be seen of this bitmap, so it adds no shape, but the frame still has to take
        // in its box.
        dc.StretchBlt({0, 0, 90, 90}, CBitmap(1, 1, {Clear}));
    });
    ASSERT_EQ(picture.shapes.size(), 3U);
    EXPECT_THAT(picture.shapes, Each(Field(&Shape::box, Box{10, 20, 40, 60})));
    EXPECT_THAT(picture.shapes[0].pixels, ElementsAre(Red, 1, 2, 3, 4, Blue));
    EXPECT_THAT(picture.shapes[1].pixels, ElementsAre(NoColour, Red, 2, 1));
    EXPECT_THAT(picture.shapes[2].pixels, ElementsAre(Blue, Red));
    EXPECT_GT(picture.frame.right, 90.0);
    // Two by two pixels need four colours, and one is given.
    EXPECT_THROW(CBitmap(2, 2, {Red}), std::invalid_argument);
}

TEST(Metafile, PatternFillsTheInsideOnly) {
    const Picture picture = Drawn([](CDC& dc) {
        CBrush brush;
        brush.CreatePatternBrush(CBitmap(2, 1, {Red, Blue}));
        dc.SelectObject(brush);
        dc.Ellipse({-300, -200, 100, 0});
    });
    const Shape& ellipse = picture.shapes.at(0);
    ASSERT_TRUE(ellipse.patterned);
    const auto share = [&](COLORREF colour) {
        // The pixels outside the ellipse count in the total, so each colour of the pattern gets
        // half of pi / 4 = 0.785.
        return 1.0 * std::count(ellipse.pixels.begin(), ellipse.pixels.end(), colour) /
               ellipse.pixels.size();
    };
    // An ellipse covers pi / 4 of its box.
    EXPECT_NEAR(share(Red), 0.393, 0.005);
    EXPECT_NEAR(share(Blue), 0.393, 0.005);
    EXPECT_EQ(ellipse.pixels.front(), NoColour);
}

TEST(Metafile, MetricMappingCountsUpward) {
    const Picture picture = Drawn([](CDC& dc) {
        // The return value is the mode that was set before.
        EXPECT_EQ(dc.SetMapMode(MM_LOMETRIC), MM_TEXT);
        Line(dc, {0, 0}, {100, 40});
    });
    // 10 mm by 4 mm, at 0.2 mm to the device unit.
    EXPECT_EQ(picture.shapes.at(0).points.at(1), (Point{50, -20}));
}

TEST(Metafile, ExtremeAndEmptyDrawingsAreStillWellFormed) {
    EXPECT_THAT(Drawn([](CDC&) {}).shapes, IsEmpty());
    const Picture picture = Drawn([](CDC& dc) {
        // The sides are 2^32 - 1 units long, which no int can hold.
        constexpr RECT All = {INT_MIN, INT_MIN, INT_MAX, INT_MAX};
        UsePen(dc, PS_DASH, 0);
        dc.Pie(All, {INT_MAX, INT_MIN}, {0, 0});
        dc.Arc({}, {}, {});
        UsePen(dc, PS_DASH, INT_MAX);
        dc.Rectangle(All);
        // INT_MIN cannot be negated in an int, and a height is negated to get the em.
        UseFont(dc, INT_MIN, 45);
        dc.TextOut({INT_MAX, INT_MIN}, std::string(500, 'W'));
    });
    // The number of dashes has to stay bounded however long the outline is.
    for (const Shape& shape : picture.shapes) EXPECT_LT(shape.dashes.size(), 500U);
}

TEST(Metafile, FileAndHandleHoldTheSameBytes) {
    const support::TempFolder folder;
    CMetaFileDC dc;
    // After a failed start closing yields no handle, and the same dc can be started again.
    EXPECT_FALSE(dc.CreateEnhanced(folder / "missing/a.emf"));
    EXPECT_EQ(dc.CloseEnhanced(), 0U);

    // The old 9999 bytes have to go; any left behind the new metafile would make the file differ
    // from the handle.
    ASSERT_TRUE(dc.CreateEnhanced(folder.Write("a.emf", std::string(9999, 'x'))));
    dc.LineTo({5, 5});
    const HENHMETAFILE metafile = dc.CloseEnhanced();
    EXPECT_EQ(GetEnhMetaFileBits(metafile), support::Read(folder / "a.emf"));
    EXPECT_TRUE(DeleteEnhMetaFile(metafile));
    EXPECT_FALSE(DeleteEnhMetaFile(metafile));
    EXPECT_THAT(GetEnhMetaFileBits(metafile), IsEmpty());
    // Neither the missing folder nor a temporary file may be left here.
    EXPECT_THAT(folder.Names(), ElementsAre("a.emf"));
}

}  // namespace
