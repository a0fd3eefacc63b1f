/*
 * Writes texts through the plot and compares their positions, angles and order with the picture
 * recorded from it. Expected places follow from the constants below: a text of n digits is n *
 * Digit wide, a fixed text starts one Height above its line, and shifted texts stack in steps of
 * Row. Since y grows downwards, places above the line are negative. Texts remember the places
 * taken before them, so the sequence of writes within a test decides the result.
 */
#include <numbers>

#include "fixture.h"

namespace tolmar {
namespace {

using namespace testing;

// At this height a design unit of Arial is one logical unit, and every digit is 1139 wide.
constexpr int Height = 2288;
constexpr int Digit = 1139;
constexpr int Row = 2059;  // 0.9 heights

class TextTest : public PlotTest {
protected:
    int Along(const char* text, Placement placement, int length = 10000) {
        return plot.TextAlong({0, 0}, {length, 0}, text, Height, placement, Align::Left, false, 0,
                              0);
    }
};

TEST_F(TextTest, StandsOnItsLine) {
    const auto write = [&](const char* text, POINT to, Align align, int along, int across) {
        plot.TextAlong({0, 0}, to, text, Height, Placement::Fixed, align, false, along, across);
    };
    // The blanks round the text are dropped before it is centred: two digits are 2278 wide, so it
    // starts at 5000 - 1139.
    write(" 11 ", {10000, 0}, Align::Centre, 0, 0);
    write("22", {10000, 0}, Align::Left, 300, 500);
    write("33", {10000, 0}, Align::Right, -300, 0);
    // The line runs upwards, so the text reads upwards too. It ends at y = -10000 and starts 2278
    // below that, with its upper side one Height to the left.
    write("44", {0, -10000}, Align::Right, 0, 0);
    const emf::Picture picture = Picture();
    EXPECT_THAT(picture.Find("11").at, IsAbout(5000 - Digit, -Height, 1));
    EXPECT_THAT(picture.Find("22").at, IsAbout(300, -Height - 500, 1));
    EXPECT_THAT(picture.Find("33").at, IsAbout(9700 - 2 * Digit, -Height, 1));
    EXPECT_THAT(picture.Find("44").at, IsAbout(-Height, -10000 + 2 * Digit, 1));
    EXPECT_EQ(picture.Find("44").degrees, 90.0);
}

TEST_F(TextTest, TakenPlaceIsSharedLeftOrGivenUp) {
    // Selected first to show that writing a text leaves the caller's font on top of the stack.
    const CFont* font = plot.SelectFont(10, 0.0, false, false);
    EXPECT_EQ(Along("  ", Placement::Fixed), 0);
    EXPECT_EQ(Along("1", Placement::Shift), 1);
    EXPECT_EQ(Along("2", Placement::Shift), 1);
    // The first row is taken by now, so Drop gives the text up and returns 0, whereas Shift moved
    // "2" to the second row.
    EXPECT_EQ(Along("3", Placement::Drop), 0);
    EXPECT_EQ(Along("4", Placement::Fixed), 1);
    // Fixed ignores what is taken and does not claim its own place: the two entries are "1" and
    // "2".
    EXPECT_EQ(plot.Occupied().Rects().size(), 2U);
    EXPECT_EQ(&plot.Pool().at(plot.GetStackTop(C1Plot::FontStack)).font, font);
    // Fills rows 3 to 9, so that the next text finds nine rows taken.
    for (int row = 3; row <= 9; ++row) Along("5", Placement::Shift);
    Along("6", Placement::Shift);

    const emf::Picture picture = Picture();
    EXPECT_THAT(picture.Strings(), Not(Contains("3")));
    EXPECT_THAT(picture.Find("1").at, IsAbout(0, -Row, 1));
    EXPECT_THAT(picture.Find("2").at, IsAbout(0, -2 * Row, 1));
    EXPECT_THAT(picture.Find("4").at, IsAbout(0, -Height, 1));
    // The last "5". Nine rows of exactly 0.9 heights are 18532.8 and 9 * Row is 18531, hence the
    // wider tolerance.
    EXPECT_THAT(picture.texts.end()[-2].at, IsAbout(0, -9 * Row, 2));
    EXPECT_THAT(picture.Find("6").at, IsAbout(0, -Height, 1)) << "the tenth returns to the line";
}

TEST_F(TextTest, LongerThanItsLineItIsLiftedByHalfItsHeight) {
    // The text is 2278 wide on a line of 1139, which adds Height / 2 = 1144 to the usual row.
    Along("11", Placement::Shift, Digit);
    EXPECT_THAT(Picture().Find("11").at, IsAbout(0, -Row - Height / 2, 1));
}

TEST_F(TextTest, AtAnAngleItStartsOrEndsAtThePoint) {
    constexpr double Up = std::numbers::pi / 2;
    plot.TextAngle({0, 0}, 0.0, "11", Height, Placement::Fixed, Align::Right, false, -400, 0);
    plot.TextAngle({0, 0}, 0.0, "22", Height, Placement::Fixed, Align::Centre, false, 0, 0);
    // TextAngle takes radians; SelectFont, in the next test, takes degrees.
    plot.TextAngle({0, 0}, Up, "33", Height, Placement::Fixed, Align::Left, true, 400, 0);
    const emf::Picture picture = Picture();
    EXPECT_THAT(picture.Find("11").at, IsAbout(-400 - 2 * Digit, -Height, 1));
    EXPECT_THAT(picture.Find("22").at, IsAbout(-Digit, -Height, 1));
    EXPECT_THAT(picture.Find("33").at, IsAbout(-Height, -400, 1));
    EXPECT_TRUE(picture.Find("33").bold);
}

TEST_F(TextTest, TurnedTextWidensTheExtent) {
    plot.SelectFont(Height, 90.0, false, false);
    // The given point is the text's upper left corner. Turned by 90 degrees, the text runs up from
    // it by 2278 and its height extends to the right.
    plot.TextOut({100, 200}, "11");
    const RECT extent = plot.Extent();
    EXPECT_THAT((POINT{extent.left, extent.top}), IsAbout(100, 200 - 2 * Digit, 1));
    EXPECT_THAT((POINT{extent.right, extent.bottom}), IsAbout(100 + Height, 200, 1));
    EXPECT_EQ(plot.GetTextWidth(" 123 ", Height), 3 * Digit);
}

TEST_F(TextTest, SlotsPushLaterTextsDownInGrowingSteps) {
    plot.SelectFont(100, 0.0, false, false);  // a digit takes 50 by 90
    EXPECT_EQ(plot.PlaceText(0, {100, 500}, "1", 100, Align::Left, 0.0), 500);
    // Right-aligned at 150 it covers 100 to 150, as "1" does. The tries at 510, 530 and 560 still
    // meet the box that ends at 590, and 600 clears it.
    EXPECT_EQ(plot.PlaceText(1, {150, 500}, "2", 100, Align::Right, 0.0), 500 + 10 + 20 + 30 + 40);
    EXPECT_EQ(plot.PlaceText(2, {175, 500}, "3", 100, Align::Centre, 0.0), 500);
    // A height of 0, and slot 100 in the next call, are written where asked although "1" stands
    // there.
    EXPECT_EQ(plot.PlaceText(3, {100, 500}, "4", 0, Align::Left, 0.0), 500);
    EXPECT_EQ(plot.PlaceText(100, {100, 500}, "5", 100, Align::Left, 0.0), 500);
    // With 0.04 nothing is written and the result is 0; with 0.06 the same place is accepted.
    EXPECT_EQ(plot.PlaceText(4, {Page, 500}, "6", 100, Align::Left, 0.04), 0);
    EXPECT_EQ(plot.PlaceText(4, {Page, 500}, "7", 100, Align::Left, 0.06), 500);
    const emf::Picture picture = Picture();
    EXPECT_THAT(picture.Strings(), ElementsAre("1", "2", "3", "4", "5", "7"));
    EXPECT_EQ(picture.Find("2").at, (emf::Point{100, 600}));
}

TEST(FormatValue, ShowsFewerDecimalsOfLargerValues) {
    // 1234.9 and 123.9 are cut, not rounded. The largest value and the negative one keep two
    // decimals.
    const std::pair<double, const char*> cases[] = {{12345.678, "12345.68"}, {1234.9, "1234"},
                                                    {123.9, "123"},          {12.34, "12.3"},
                                                    {1.234, "1.23"},         {-500.0, "-500.00"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(C1Plot::FormatValue(value), text);

    EXPECT_EQ(C1Plot::FormatValueN(0.000001, 2, false), "");
    EXPECT_EQ(C1Plot::FormatValueN(1.9996, 2, true), "2");
    EXPECT_EQ(C1Plot::FormatValueN(2.0, 2, false), "2.00");
    EXPECT_EQ(C1Plot::FormatValueN(-2.0004, 1, true), "-2");
    EXPECT_EQ(C1Plot::FormatValueN(-2.5, 1, true), "-2.5");
    // Rounds to zero and must not keep its minus sign.
    EXPECT_EQ(C1Plot::FormatValueN(-0.0005, 1, true), "0");
    // Larger than a 32-bit integer can hold, so the whole-number form must not pass through one.
    EXPECT_EQ(C1Plot::FormatValueN(1e10, 1, true), "10000000000");
}

}  // namespace
}  // namespace tolmar
