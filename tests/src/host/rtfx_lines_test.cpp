/*
 * Follows a template line from its raw text to the printed row. ReadBlock loads lines with their
 * formats and column widths, FormatZeile puts typed values into one of them, and WriteZeile sends
 * the resulting work line to the report. Engine::Print performs these steps in that order, opening
 * the report first. The tests then compare the lines recovered from the finished RTF, where "|"
 * separates the cells, or expect an exception and an empty report.
 */
#include <cmath>

#include "rtfx_engine.h"

namespace tolmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The sign is kept, since it carries the alignment of the cell.
std::vector<int> Widths(const C1RTFX::SZeilen& row) {
    std::vector<int> widths;
    for (const C1RTFX::SSpalten& cell : row.Spalten) widths.push_back(cell.Breite);
    return widths;
}

TEST(TemplateLines, FieldsBecomeConversions) {
    const struct {
        // The width counts the whole field including "@": "@FF.FF" has six characters and two
        // decimals, hence %6.2lf, and the ".F" behind it stays plain text. Text fields get no
        // width, so their values are never padded or cut.
        std::string text;
        int kind;
        std::string converted;
    } cases[] = {
        {"Nr. @I !", C1RTFX::IntegerField, "Nr. %2d !"},
        {"a.@FF.FF.F", C1RTFX::FixedField, "a.%6.2lf.F"},
        {"@F.FFF", C1RTFX::FixedField, "%6.3lf"},
        {"@AAAmörtel", C1RTFX::TextField, "%smörtel"},
        {"@ 0.6 (@AAA)", C1RTFX::TextField, "%s 0.6 (@AAA)"},
        {"am Ende @", C1RTFX::TextField, "am Ende %s"},
    };
    for (const auto& [text, kind, converted] : cases) {
        const int start = static_cast<int>(text.find('@'));
        const int end = C1RTFX::FindFieldEnd(text);
        std::string field = text.substr(start, end - start + 1);
        // GetFormat goes first because the same string is passed on to ReplaceField as the
        // replacement.
        EXPECT_EQ(C1RTFX::GetFormat(field), kind) << text;
        EXPECT_EQ(C1RTFX::ReplaceField(text, start, end, field), converted);
    }
    std::string noField = "kN";
    EXPECT_EQ(C1RTFX::GetFormat(noField), C1RTFX::NoField);
}

TEST(TemplateLines, ABlockBringsFormatsStylesAndWidths) {
    Engine engine;
    C1RTFX& rtfx = engine.rtfx;
    rtfx.ReadBlock(4, 5);
    EXPECT_THAT(Widths(rtfx.Zeilen[1]), ElementsAre(-48, -18, 3, 12, 3, 12));
    EXPECT_EQ(Widths(rtfx.Zeilen[3]), Widths(rtfx.Zeilen[1]));
    EXPECT_THAT(Widths(rtfx.Zeilen[4]), ElementsAre(-48, -48));
    EXPECT_EQ(rtfx.Zeile[5], "");  // id 8 has no text
    EXPECT_EQ(rtfx.Zeilen[5].Format, 0);

    // Raises the two 3-wide columns to 4 and leaves the others as they are. It takes effect with
    // the next ReadBlock.
    rtfx.SetMinBreite(1);
    rtfx.ReadBlock(4, 2);
    EXPECT_THAT(Widths(rtfx.Zeilen[2]), ElementsAre(-48, -18, 4, 12, 4, 12));
    EXPECT_EQ(rtfx.Zeile[3], "");

    rtfx.ReadBlock(531, 3);
    EXPECT_EQ(rtfx.Zeilen[2].Stil, 1);
    EXPECT_EQ(rtfx.Zeilen[3].Stil, 0);

    rtfx.ReadBlock(419, 7);
    EXPECT_EQ(rtfx.GetZeileText(7), "durchlaufend");
    // GetLine keeps the padding and the "#Z" and "#V" tail that GetZeileText strips.
    std::string line;
    rtfx.GetLine(7, line);
    EXPECT_THAT(line, testing::MatchesRegex("durchlaufend +#Z 7 #V 1 000\n"));

    EXPECT_THROW(rtfx.ReadBlock(1, 50), C1Exception);
    EXPECT_THROW(C1RTFX(nullptr), C1Exception);
}

TEST(TemplateLines, ValuesAreWrittenIntoParagraphsAndRows) {
    Engine engine;
    EXPECT_EQ(engine.Print(552, 1, {12}), 1);
    engine.Print(4, 1, {1.25});
    // The value rounds to zero at three decimals and must not print as "-0.000".
    engine.Print(12, 10, {-0.0001});
    engine.Print(205, 1, {1234.5678, ">", "Fuge"});
    // Writing empties the work line, so the same row cannot be printed twice by accident.
    EXPECT_EQ(engine.rtfx.WorkLine, "");
    const std::string rtf = engine.Finish();
    EXPECT_THAT(support::RtfLines(rtf),
                ElementsAre("Achtung: Gewölbewirkung Nr. 12 ist nicht vorhanden !",
                            "Lichte Weite|lcl|=|1.250||m", "Angriffshöhe|hE|=|0.000||m",
                            "Schubschlankheit|λ|=|1234.568|||> 0.6 (Fugenversagen)"));
    // The column "lcl" has the width -18 and is set left with \ql; the "=" column has the positive
    // width 3 and is not.
    EXPECT_THAT(rtf, AllOf(HasSubstr("\\ql lcl"), testing::Not(HasSubstr("\\ql ="))));
    EXPECT_THAT(engine.messages.shown, IsEmpty());
}

TEST(TemplateLines, ATextPrintsAsTypedAndMovesNothing) {
    // Each text contains something that has a meaning elsewhere: cell separators, layout marks,
    // printf conversions, RTF braces and control words, or template fields. It stands both before
    // and after a number, so a misread text would shift the cells between.
    for (const std::string name :
         {"a|b||", "#Z 2 #V11", "%s%n 5 %", "}{\\b x\\", "@F.FF @", "ä\\'41"}) {
        Engine engine;
        engine.Print(376, 1, {name, 20.0, name});
        engine.Print(337, 1, {name});
        EXPECT_THAT(engine.Lines(),
                    ElementsAre(name + "   mit|fck|=|20.00||MN/m²||Betonstahl " + name,
                                "Gewölbewirkung " + name + " (nach DIN EN 1996 (EC6))"));
    }
}

TEST(TemplateLines, ValuesThatDoNotMatchTheFieldsAreRefused) {
    Engine engine;
    // Refused in turn are too few values, an integer for a fixed-point field, a string for it, and
    // too many values. Numbers are not converted to the type of the field.
    EXPECT_THROW(engine.Print(4, 1), C1Exception);
    EXPECT_THROW(engine.Print(4, 1, {1}), C1Exception);
    EXPECT_THROW(engine.Print(4, 1, {"1.0"}), C1Exception);
    EXPECT_THROW(engine.Print(4, 1, {1.0, 2.0}), C1Exception);
    EXPECT_THROW(engine.rtfx.FormatZeile(2), C1Exception);
    // The refused calls left no work line, hence nothing to write and a result of 0.
    EXPECT_EQ(engine.rtfx.WriteZeile(1), 0);
    EXPECT_THAT(engine.Lines(), IsEmpty());
}

TEST(TemplateLines, ANumberThatIsNotFiniteIsRefusedByItsLabel) {
    Engine engine;
    // The message quotes the label of the row, so the user can find the quantity concerned.
    EXPECT_THAT([&] { engine.Print(4, 2, {NAN}); }, RaisesError(HasSubstr("\"Auflagerlänge\"")));
    const auto belowItsHead = [&] {
        engine.Print(531, 3, {1.0, 1.0, -HUGE_VAL, 1.0, 1.0, 1.0, 1.0, 1.0});
    };
    EXPECT_THAT(belowItsHead, RaisesError(HasSubstr("\"Schub\"")));
    EXPECT_THAT(engine.Lines(), IsEmpty());
}

TEST(TemplateLines, TheNumberInTheWorkLineChoosesTheLayout) {
    Engine engine;
    engine.rtfx.rtf_open(1, "");
    engine.rtfx.ReadBlock(4, 5);
    const std::pair<const char*, int> cases[] = {
        {"a|b|c #Z 4", 1}, {"   ", 0}, {"beyond #Z 6", 1}, {"no text #Z 5", 1}, {"1|2|3 #Z 2", 0}};
    for (const auto& [line, result] : cases) {
        engine.rtfx.WorkLine = line;
        EXPECT_EQ(engine.rtfx.WriteZeile(1), result) << line;
    }
    EXPECT_THAT(
        engine.messages.shown,
        ElementsAre("Liesformat: iAnf=4, iZeile=2 : zuwenig Tabellenspaltenlängen definiert"));
    EXPECT_THAT(engine.Lines(), ElementsAre("a|b|c", "1|2||||"));
}

TEST(TemplateLines, BoldAndFootnoteServeOneWriteAndAHiddenColumnOneBlock) {
    Engine engine;
    C1RTFX& rtfx = engine.rtfx;
    rtfx.rtf_open(1, "");
    rtfx.ReadBlock(4, 1);
    // Line and cell count from 1 here, so this is the "lcl" cell. SetColumnVisible below counts
    // from 0 and hides "Lichte Weite".
    rtfx.SetCellBold(1, 2);
    EXPECT_EQ(rtfx.SetFootnote(1, 6, "Rohbaumaß"), 1);
    // A blank note is not set. The two calls after it return 0 because the row has six cells and
    // the block one line.
    EXPECT_EQ(rtfx.SetFootnote(1, 5, " "), 0);
    EXPECT_EQ(rtfx.SetCellStyle(1, 7, 2), 0);
    EXPECT_EQ(rtfx.SetCellStyle(2, 1, 2), 0);
    rtfx.SetColumnVisible(0, false);
    for (const double value : {1.0, 2.0}) {
        rtfx.FormatZeile(1, {value});
        rtfx.WriteZeile(1);
    }
    // Print reads the block again, which brings the hidden column back.
    engine.Print(4, 1, {3.0});

    const std::string rtf = engine.Finish();
    EXPECT_THAT(support::RtfLines(rtf), ElementsAre("lcl|=|1.000||m[^Rohbaumaß]", "lcl|=|2.000||m",
                                                    "Lichte Weite|lcl|=|3.000||m"));
    EXPECT_EQ(support::Count(rtf, "\\ql \\b lcl"), 1);
}

}  // namespace
}  // namespace tolmar
