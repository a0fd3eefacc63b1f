/*
 * Follows a report from opening to hand-over and checks the RTF that results, first as text and
 * finally as a page rendered by LibreOffice. The fixture has already opened an unnamed report, and
 * Finish closes it, takes it and opens the next, so a test can call Finish several times. Opening
 * a report explicitly replaces the one in progress.
 */
#include <cmath>

#include "open_report.h"
#include "support/process.h"

namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Report = OpenReport;

TEST_F(Report, IsHandedOverOnceAndOnlyWhenClosed) {
    EXPECT_FALSE(qorrtfx::TakeReport());
    EXPECT_EQ(QORRTFX_CloseReport(0), 1);
    EXPECT_EQ(QORRTFX_CloseReport(0), 0);
    EXPECT_EQ(QORRTFX_WriteParagraph(0, "zu spät"), 0);
    EXPECT_TRUE(qorrtfx::TakeReport());
    EXPECT_FALSE(qorrtfx::TakeReport());
    // An unnamed report is handed over in memory and leaves no file in the job's folder.
    EXPECT_THAT(folder.Names(), testing::IsEmpty());
}

TEST_F(Report, TheNextJobDoesNotInheritIt) {
    // Closed but not yet taken: the next Init must discard it.
    QORRTFX_CloseReport(0);
    QORRTFX_Init(R"("module" "/other.xml")");
    EXPECT_FALSE(qorrtfx::TakeReport());
}

TEST_F(Report, ANamedOneGoesToItsFileAndCanBeContinued) {
    const std::string file = folder.Write("named.rtf", "old");
    // The first round replaces "old", the second keeps the row "0" and adds "1" after it.
    for (const int append : {0, 1}) {
        ASSERT_EQ(QORRTFX_OpenReport(file.c_str(), append, 1, ""), 1);
        WriteRow({2.0}, {std::to_string(append)});
        ASSERT_EQ(QORRTFX_CloseReport(0), 1);
    }
    EXPECT_THAT(support::RtfLines(support::Read(file)), ElementsAre("0", "1"));
}

TEST_F(Report, AppendingSparesAFileThatIsNoReport) {
    const std::string file = folder.Write("notes.rtf", "Notizen");
    // Appending needs an existing report to continue. The file is refused on opening, and the
    // close that follows must not touch it either.
    EXPECT_EQ(QORRTFX_OpenReport(file.c_str(), 1, 1, ""), 0);
    QORRTFX_CloseReport(0);
    EXPECT_EQ(support::Read(file), "Notizen");

    EXPECT_EQ(QORRTFX_OpenReport((folder / "new.rtf").c_str(), 1, 1, ""), 1);
    // Opening does not yet notice the missing folder; the failure shows when the report is closed.
    EXPECT_EQ(QORRTFX_OpenReport((folder / "no/folder.rtf").c_str(), 0, 1, ""), 1);
    EXPECT_EQ(QORRTFX_CloseReport(0), 0);
}

TEST_F(Report, ThePageHeaderTakesItsEntriesAsPlainText) {
    // The entries are separated by NUL, and an empty one, made by the literal's own terminator,
    // ends the list. Unescaped, \bin9 would make an RTF reader swallow the next nine bytes,
    // closing braces included.
    QORRTFX_OpenReport("", 0, 7, "Name=KX-A\0Version=V 1\0Titel= {T\0@T=C:\\bin9 a=ä}\0");
    const std::string rtf = Finish();
    EXPECT_THAT(rtf, HasSubstr(R"({\b \{T})"));
    EXPECT_THAT(rtf, HasSubstr(R"(C:\\bin9 a=\'e4\}\tab KX-A V 1)"));
    EXPECT_THAT(rtf, HasSubstr("\\pgnstarts7\n"));

    QORRTFX_OpenReport("", 0, 0, "Name=KX-A\0nologo\0");
    EXPECT_THAT(Finish(), AllOf(Not(HasSubstr("KX-A")), HasSubstr("\\pgnstarts1\n")));
    // The report that Finish opens is created with "nohead", so this second one has no header.
    EXPECT_THAT(Finish(), Not(HasSubstr("{\\header")));
}

TEST_F(Report, RowsSurviveCallsOutOfOrder) {
    // The paragraph completes the unfinished row with an empty third cell.
    WriteRow({1, 1, 1}, {"too", "few"});
    QORRTFX_WriteParagraph(0, "text");
    EXPECT_EQ(QORRTFX_SetRowStyle(1), 0);
    // With one column, a second cell starts a second row, but a blank surplus cell starts none.
    // The row without cells below leaves no trace.
    WriteRow({1}, {"too", "many", " "});
    WriteRow({1, 1}, {});
    // Negative, NaN and huge widths must still give a row with its four cells.
    WriteRow({-1, NAN, 1e300, 1e300}, {"a", "b", "c", "d"});
    // 63 columns are the most a row accepts; 64 are refused.
    WriteRow(std::vector(63, 9.0), {std::string(5000, '8')});
    EXPECT_EQ(QORRTFX_DefineRow(64, std::vector(64, 1.0).data()), 0);
    WriteRow({1, 1}, {"last"});
    EXPECT_THAT(Lines(), ElementsAre("too|few|", "text", "too", "many", "a|b|c|d",
                                     testing::StartsWith("888"), "last|"));
}

TEST_F(Report, AHeadingKeepsWithTheTextBeyondABlankParagraph) {
    QORRTFX_WriteParagraph(3, "Heading");
    QORRTFX_WriteParagraph(0, " ");
    QORRTFX_WriteParagraph(0, "Body");
    QORRTFX_WriteParagraph(0, " ");
    const std::string rtf = Finish();
    // Starts at the paragraph that holds the heading, so that nothing before it is counted.
    const std::string body = rtf.substr(rtf.rfind("\\pard", rtf.find("Heading")));
    EXPECT_EQ(support::Count(body, "\\keepn"), 3);  // heading, gap and first line
    EXPECT_EQ(support::Count(body.substr(body.find("Body")), "\\keepn"), 0);
}

/// Where the word ends on the page, pt, from the word list of pdftotext.
double RightEdge(const std::string& words, const std::string& word) {
    // The word list gives the coordinates as attributes before the word, so the nearest xMax=" to
    // the left belongs to it, and 6 skips those characters. A missing word gives NaN, which fails
    // any comparison.
    const std::size_t at = words.find('>' + word + '<');
    return at == words.npos ? NAN : std::stod(words.substr(words.rfind("xMax=\"", at) + 6));
}

TEST_F(Report, LibreOfficeShowsAlignedRowsWithoutWrappedNumbers) {
    QORRTFX_OpenReport("", 0, 1, "Titel= Nachweise\0@T=Müllerstraße\0");
    const std::vector<double> widths = {4.8, 1.8, 0.4, 1.2, 0.4, 1.2};
    WriteRow(widths, {"\\ql Wichte", "\\ql \\f2g", "=", "18.00", "", "kN/m³"});
    WriteRow({4.8, 1.8, 0.4, 1.2, 6.0}, {"\\ql Breit", "", "=", "7.5", "rechts"});
    // The number is wider than its column of 1.2 cm. It must neither wrap nor move its right edge,
    // so it may extend to the left.
    WriteRow(widths, {"\\ql Moment", "\\ql Md", "=", "-123456.78", "", "MN/m²"});
    QORRTFX_Break();
    WriteRow({4.8, 1.6, 1.2}, {"\\ql Mörtelart", "", "Dünnbettmörtel"});
    WriteRow({4.8, 1.6, 1.2, 1.8}, {"\\ql Auflast", "[kN]", "1141.82", "\\ql NEdc"});

    const support::Rendered page = support::Render(folder.Write("job.rtf", Finish()));
    EXPECT_THAT(page.text, ContainsRegex("Nachweise +Seite 1\n+ *Müllerstraße"));
    EXPECT_THAT(page.text, ContainsRegex("Wichte +γ += +18.00 +kN/m³"));
    EXPECT_THAT(page.text, ContainsRegex("Moment +Md += +-123456.78 +MN/m²"));
    // pdftotext ends each page with a form feed, so one means a single page.
    EXPECT_EQ(support::Count(page.text, "\f"), 1);

    // The left margin of 2.5 cm plus the widths of the columns
    constexpr double PointsPerCm = 72 / 2.54;
    const std::string words = support::Run({"pdftotext", "-bbox", page.pdf, "-"}).out;
    // 2.5 + 4.8 + 1.8 + 0.4 + 1.2 = 10.7 cm. The rows with a 1.6 cm second column and no gap end
    // their third at 2.5 + 4.8 + 1.6 + 1.2 = 10.1 cm.
    EXPECT_NEAR(RightEdge(words, "18.00"), 10.7 * PointsPerCm, 1.0);
    EXPECT_NEAR(RightEdge(words, "7.5"), 10.7 * PointsPerCm, 1.0);
    EXPECT_NEAR(RightEdge(words, "-123456.78"), 10.7 * PointsPerCm, 1.0);
    EXPECT_NEAR(RightEdge(words, "1141.82"), 10.1 * PointsPerCm, 1.0);
    EXPECT_GT(RightEdge(words, "NEdc"), 11.2 * PointsPerCm);  // 8 mm of text, over 3 mm apart
    EXPECT_NEAR(RightEdge(words, "kN/m³"), 12.3 * PointsPerCm, 1.0);
    EXPECT_NEAR(RightEdge(words, "Dünnbettmörtel"), 10.1 * PointsPerCm, 1.0);
}

}  // namespace
