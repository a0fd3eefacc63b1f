/*
 * Checks when a catalogue entry replaces the text of a template cell and when the template's own
 * wording stays. Most tests load a catalogue through Engine, print one row and compare the cells
 * that come out. The cell-wise functions are also called directly, to see how they treat empty
 * cells, the tail of a line and a short buffer.
 */
#include "host/rtfx/translate.h"
#include "rtfx_engine.h"

namespace tolmar {
namespace {

using testing::ElementsAre;

/// The last cell of a material row, printed with this translation for it.
std::string LastCellWith(const std::string& translation) {
    // The key is the last cell's template text including its field, so the entry applies to that
    // cell alone.
    Engine engine(support::Job("M5", ""), "[Ferlan_o_Tolm]\nBetonstahl @AAA => " + translation);
    engine.Print(376, 1, {"C20", 20.0, "Z5"});
    const std::string line = engine.Lines().at(0);
    EXPECT_THAT(line, testing::StartsWith("C20   mit|fck|=|20.00||MN/m²||"));
    // Measures the mark in bytes, because "²" takes two of them in UTF-8.
    return line.substr(line.find("²||") + std::string_view("²||").size());
}

TEST(Translation, MustKeepTheFieldsAndSeparatorsOfItsCell) {
    const std::string longText(300, 'x');
    // An entry is used only if it has exactly one "@AAA" field and adds neither a separator nor a
    // "#Z" or "#V" mark. Otherwise the cell falls back to "Betonstahl". Percent signs and a length
    // of over 300 characters are no reason to refuse it.
    const std::pair<std::string, std::string> cases[] = {
        {"@AAA steel", "Z5 steel"},
        {"100 %s%n @AAA %", "100 %s%n Z5 %"},
        {longText + " @AAA", longText + " Z5"},
        {"#@AAA", "#Z5"},
        {"\\b@AAA", "Z5"},
        {"\\@AAA", "\\Z5"},
        {"steel", "Betonstahl Z5"},
        {"steel @F.FF", "Betonstahl Z5"},
        {"@AAA @AAA", "Betonstahl Z5"},
        {"steel | @AAA", "Betonstahl Z5"},
        {"@AAA #Z 2", "Betonstahl Z5"},
        {"@AAA #V 1 000", "Betonstahl Z5"},
    };
    for (const auto& [translation, cell] : cases) EXPECT_EQ(LastCellWith(translation), cell);
}

TEST(Translation, CannotChangeTheDigitsOfANumber) {
    // The first entry would cut three decimals to one. It is ignored, while the label in the same
    // row is translated.
    Engine engine(support::Job("M5", ""), "@F.FFF => @F.F\nLichte Weite => Clear width");
    engine.Print(4, 1, {1.25});
    EXPECT_THAT(engine.Lines(), ElementsAre("Clear width|lcl|=|1.250||m"));
}

TEST(Translation, KeepsEmptyCellsAndTheTail) {
    const Engine engine(support::Job("M5", ""), "[Other]\na => ä");
    const std::string line = "|a|||b |#Z 1 a";
    // The "a" behind "#Z 1" is not translated, and the empty cells keep their separators so that
    // later cells stay in their columns.
    const std::string translated = "ä |      |      | b" + std::string(17, ' ') + "#Z 1 a";
    EXPECT_EQ(TranslateZeileEx("QOR Ausgabe", "Other", "rtf", line), translated);

    std::string buffer = "untouched";
    EXPECT_EQ(TranslateText("QOR Ausgabe", "Other", "rtf", "", buffer, 9), 0);
    EXPECT_EQ(buffer, "untouched");
    // A limit of 4 leaves three characters. "ä |" is four bytes long, so the result counts
    // characters and the "ä" is not split.
    EXPECT_EQ(TranslateText2("QOR Ausgabe", "Other", "rtf", line, buffer, 4), 3);
    EXPECT_EQ(buffer, "ä |");
}

TEST(Translation, TheDeveloperSeesTheTemplatesAsTheyAre) {
    // Declared ahead of the engine, so it is set while the host is built and lasts until the
    // engine is gone.
    const support::ScopedVariable developer("QORUSER", TOLMAR_DEVELOPER);
    Engine engine(support::Job("M5", ""), "Systemwerte => System");
    engine.Print(1, 1);
    EXPECT_THAT(engine.Lines(), ElementsAre("Systemwerte"));
}

}  // namespace
}  // namespace tolmar
