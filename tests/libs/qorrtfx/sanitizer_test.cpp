#include "qorrtfx/sanitizer.h"

#include <random>

#include "open_report.h"
#include "platform/files.h"

namespace {

using testing::ElementsAre;

struct Case {
    std::string text;
    std::string rtf;
};

void ExpectSanitized(const std::vector<Case>& cases) {
    for (const auto& [text, rtf] : cases) {
        EXPECT_EQ(Sanitize(text, qorrtfx::BodyStyle(), qorrtfx::Place::Paragraph).rtf, rtf) << text;
    }
}

TEST(Sanitizer, FormattingPassesWithinItsLimits) {
    ExpectSanitized({
        {R"(\qc a{\b\i1 b}\b0c\super2)", R"(\qc a{\b \i1 b}\b0 c\super )"},
        {R"(\fs99999999999999999999 a\li-50000 b)", R"(\fs144 a\li-1100 b)"},
        {"a\r\nb\nc\td", R"(a\line b\line c\tab d)"},
        {"a\\par\nb", R"(a\par b)"},
    });
}

TEST(Sanitizer, NothingElseActs) {
    ExpectSanitized({
        {"}}a{{b", "a{{b}}"},
        {R"(a\page\sect\v\trowd\intbl\cf3 b)", "ab"},
        {R"({\field{\*\fldinst INCLUDETEXT "/etc/passwd"}{\fldrslt a}})", "{{}{a}}"},
        {R"({\object\objemb{\*\objdata 01}}a{\pict ff}{\header x\}})", "{}a{}{}"},
        {R"(a\bin3 }{\b{\pict\bin1 }x}c\bin-5 d\bin999 e)", "ab{}cd"},
        {R"(\'5cpar \'7b\u125?\u92?b)", R"(\\par \{\}\\b)"},
        {R"(\pict a\footnote b\'zz\1\)", R"(ab\\'zz\\1\\)"},
        {std::string(100, '{') + "a" + std::string(100, '}') + "b",
         std::string(24, '{') + "a" + std::string(24, '}') + "b"},
    });
}

// Code points from the Unicode charts; RTF writes UTF-16 units as signed numbers.
TEST(Sanitizer, CharactersArriveAsSevenBitText) {
    ExpectSanitized({
        {"ä€≤😀\x01", R"(\'e4\'80\u8804?\u-10179?\u-8704?)"},
        {"Gr\xF6\xDF"
         "e",
         R"(Gr\'f6\'dfe)"},
        {R"(\u228\'e4{\uc2\u228aeb}{\uc0\u228 c}\u-10179?\u-8704?\u-10179?d)",
         R"(\'e4{\'e4b}{\'e4c}\u-10179?\u-8704?d)"},
        {R"(\f2g\f1M {\f2F2}a \f2\'a3\f1 b)", R"(\u947?M {\u934?2}a {\f2\'a3}b)"},
        {R"(\f2s\f1 1d, \f2h\f1 = 1)", R"(\u963?1d, \u951? = 1)"},
    });
}

// U+1F600 is the pair D83D DE00, as signed units -10179 and -8704. A half stands alone when
// anything but its stand-ins comes between it and the other half.
TEST(Sanitizer, HalfASurrogatePairIsDroppedOnItsOwn) {
    ExpectSanitized({
        {R"(\u-10179?\u-8704?)", R"(\u-10179?\u-8704?)"},
        {R"({\uc2\u55357 ab\u56832 cd}e)", R"({\u-10179?\u-8704?}e)"},
        {R"(\u-10179? einsam \u-8704?)", " einsam "},
        {R"(\u-10179?x\u56832?)", "x"},
        {R"(\u-10179?\'e4\u-8704?)", R"(\'e4)"},
        {R"(\u-10179?{\b\u-8704?})", R"({\b })"},
        {R"(\u-10179?\b\u-8704?)", R"(\b )"},
        {"\\u-10179?\n\\u-8704?", R"(\line )"},
        {R"(\u-8704?\u-10179?)", ""},
        {R"(\u-10179?\u-10179?\u-8704?)", R"(\u-10179?\u-8704?)"},
    });
}

// A unit is a 16-bit number, signed or not; any other number stands for no character and goes
// as half a pair goes, with its stand-ins. 99999 would otherwise wrap round to U+869F.
TEST(Sanitizer, ANumberBeyondSixteenBitsIsNoCharacter) {
    ExpectSanitized({
        {R"(a\u99999?b)", "ab"},
        {R"(a\u65536?b\u-32769?c)", "abc"},
        {R"(a\u99999999999?b)", "ab"},
        {R"({\uc2\u70000 xyb}c)", "{b}c"},
        {R"(\u-10179?\u99999?\u-8704?)", ""},
        {R"(a\u-32768?b\u65535?c)", R"(a\u-32768?b\u-1?c)"},
    });
}

// A run of plain text is measured in one pass, a character in other guise on its own; either way
// the width of a text is the sum of the widths of its characters, as far as the limit.
TEST(Sanitizer, MeasuresATextAsItsCharactersAddedUp) {
    using qorrtfx::CharacterWidth;
    const int a = CharacterWidth(U'a');
    const int b = CharacterWidth(U'b');
    const int cd = CharacterWidth(U'c') + CharacterWidth(U'd');
    const std::vector<std::pair<std::string, int>> cases = {
        {"abcd", a + b + cd},
        {R"(\'61b{\b c}d)", a + b + cd},
        {R"(a\\b)", a + CharacterWidth(U'\\') + b},
        {R"(   a \b0 b)", a + CharacterWidth(U' ') + b},
    };
    for (const auto& [text, width] : cases) {
        EXPECT_EQ(Sanitize(text, qorrtfx::BodyStyle(), qorrtfx::Place::Cell).width, width) << text;
    }
    EXPECT_EQ(qorrtfx::RunWidth("abcd", 1'000'000), a + b + cd);
    EXPECT_EQ(qorrtfx::RunWidth("abcd", a + b), a + b);
    EXPECT_EQ(qorrtfx::RunWidth("", 5), 0);
}

using SanitizedReport = OpenReport;

TEST_F(SanitizedReport, ACellStaysInItsRowAndKeepsItsFontToItself) {
    WriteRow({2, 2, 2},
             {"\\f2 g", "g\\pard\\par h\\row", R"(a{\chftn{\*\footnote\pard b{\footnote c}}}d)"});
    EXPECT_THAT(Lines(), ElementsAre("γ|g\nh|a[^bc]d"));
}

TEST_F(SanitizedReport, AnInsertedFileGivesItsTextInItsOwnFonts) {
    const auto insert = [](std::string_view rtf) {
        platform::WriteFile(platform::WorkFile("preamble.rtf"), rtf);
        return QORRTFX_InsertRtfFile("preamble.rtf", "", 10, 0);
    };
    EXPECT_EQ(insert(R"({\rtf1\ansi{\fonttbl{\f2 Calibri;}{\f7\fcharset2 Symbol;}}
{\colortbl;\red1;}{\info{\author Niemand}}{\*\generator X;}\paperw99
\pard\f2 Vor
bemerkung \f7 a\par
\trowd\cellx99\intbl\f2 b\cell c\cell\row})"),
              1);
    insert(R"({\rtf1{\*\docvar{a}{b}}})");
    insert("ohne Ende {\\b");
    EXPECT_EQ(QORRTFX_InsertRtfFile("missing.rtf", "", 10, 0), 0);
    EXPECT_THAT(Lines(), ElementsAre("Vorbemerkung α", "b\tc", "ohne Ende"));
}

TEST_F(SanitizedReport, StaysWellFormedWhateverArrives) {
    const std::vector<std::string> pieces = {
        "{",     "}",      "\\",      "\\'",    "7",        "-",    " ",          "a",
        "\n",    "\xC3",   "\xA4",    "\\u",    "\\uc",     "\\f2", "\\bin",      "\\*",
        "\\par", "\\pard", "\\plain", "\\cell", "\\row",    "\\b",  "\\footnote", "{\\footnote",
        "\\rtf", "\\pict", "\\chftn", "\\line", "\\fonttbl"};
    std::mt19937 random(1);
    for (int round = 0; round < 2000 && !HasFailure(); ++round) {
        std::string text;
        for (int i = 0; i < round % 25; ++i) text += pieces[random() % pieces.size()];
        SCOPED_TRACE(text);
        QORRTFX_WriteParagraph(5, text.c_str());
        WriteRow({3, 3}, {text, "cell"});
        QORRTFX_WriteParagraph(5, text.c_str());
        QORRTFX_WriteParagraph(0, "end");
        EXPECT_THAT(support::RtfText(Finish()),
                    AllOf(testing::HasSubstr("|cell\n"), testing::EndsWith("\nend\n")));
    }
}

}  // namespace
