/*
 * Covers the life of a report: opening with a header, continuing after a reopen, and closing,
 * including closing by destruction. The document supplies the names in the header, an optional
 * preamble and the annotations. The finished report is fetched from memory with TakeReport, which
 * Engine::Finish calls after closing, so these tests also check what happens to files in the job's
 * folder. Problems with the document's names are thrown, whereas a blocked output file only leads
 * to a message.
 */
#include <filesystem>

#include "platform/files.h"
#include "rtfx_engine.h"

namespace tolmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(ReportOpening, TheHeaderComesFromTheDocumentAndNoFileIsMade) {
    Engine engine(support::Job("M5", ""), "Mauerwerksnachweise => Masonry");
    // Closing before anything was opened is harmless and returns 0.
    EXPECT_EQ(engine.rtfx.rtf_close(0), 0);
    EXPECT_EQ(engine.rtfx.rtf_open(3, "Haus {A}"), 1);
    // A second opening returns 0 and changes nothing: the page number 3 and the first title
    // remain, with their braces escaped.
    EXPECT_EQ(engine.rtfx.rtf_open(9, "Haus B"), 0);
    EXPECT_THAT(engine.Finish(), AllOf(HasSubstr("Masonry"), HasSubstr("KX-KELD V 1.0"),
                                       HasSubstr("Haus \\{A\\}"), HasSubstr("\\pgnstarts3")));
    EXPECT_THAT(engine.folder.Names(), IsEmpty());
    EXPECT_THAT(engine.messages.shown, IsEmpty());
}

TEST(ReportOpening, NamesAreLimitedInCharacters) {
    const struct {
        std::string key;
        int limit;
        std::string message;
    } cases[] = {
        {"progname", 31, R"(Wurzelelement, Schlüssel "progname": Name zu lang (max=31))"},
        {"modulename", 31, R"(Wurzelelement, Schlüssel "modulename": Modul zu lang (max=31))"},
        {"version", 63, "rtf_open: Titel zu lang (max=63)"},
    };
    for (const auto& [key, limit, message] : cases) {
        // "ä" takes two bytes in UTF-8, so this name has exactly `limit` characters but one byte
        // more. Counting bytes would refuse it.
        const std::string start = "<job " + key + "=\"ä" + std::string(limit - 1, 'x');
        // The two trailing blanks do not count towards the length; the "x" added below does.
        EXPECT_EQ(Engine(start + "  \"/>").rtfx.rtf_open(1, ""), 1);
        Engine tooLong(start + "x\"/>");
        EXPECT_THAT([&] { tooLong.rtfx.rtf_open(1, ""); }, RaisesError(testing::StrEq(message)));
        // The refusal comes before the report counts as open.
        EXPECT_EQ(tooLong.rtfx.nOpen, 0);
    }
}

TEST(ReportOpening, ABlockedReportFileIsToldAndTheRunGoesOn) {
    Engine engine;
    // A folder under the report's own name makes it impossible to write that file.
    std::filesystem::create_directory(engine.folder / "job.rtf");
    EXPECT_EQ(engine.rtfx.rtf_open(1, ""), 1);
    EXPECT_THAT(engine.messages.shown,
                ElementsAre(HasSubstr("rtf-Ausgabedatei " + engine.folder / "job.rtf" +
                                      " ist ein Ordner")));
}

TEST(ReportOpening, PreambleAndAnnotationsComeFromTheDocument) {
    // The preamble is "{\rtf1 Vorwort\par}" in base64.
    Engine engine(R"(<job><rtfFiles vardef="e1xydGYxIFZvcndvcnRccGFyfQ=="/>
        <input><annotations ALLG="Hinweis | #Z 1" resu=""/></input></job>)",
                  "Hinweis => Note");
    engine.rtfx.rtf_open(1, "");
    // The temporary file with the preamble is gone again once the report is open.
    EXPECT_FALSE(platform::ReadFile(platform::WorkFile("vardef.temp.rtf")));
    // Annotations are user text: "|" and "#Z 1" print literally, and "Hinweis" stays untranslated
    // although the catalogue has an entry. An empty or absent annotation returns 0.
    EXPECT_EQ(engine.rtfx.WriteAnnotations("ALLG", 1, 2), 1);
    EXPECT_EQ(engine.rtfx.WriteAnnotations("resu", 1, 1), 0);
    EXPECT_EQ(engine.rtfx.WriteAnnotations("var", 1, 1), 0);
    const std::string rtf = engine.Finish();
    EXPECT_THAT(support::RtfLines(rtf), ElementsAre("Vorwort", "Hinweis | #Z 1"));
    // Counting starts at the preamble's text to leave out the paragraphs of the header.
    EXPECT_EQ(support::Count(rtf.substr(rtf.find("Vorwort")), "\\pard"), 4);
}

TEST(ReportOpening, ReopeningContinuesTheReportWhenTheHostAllowsIt) {
    // Without the extra string that the next engine receives, reopening is refused.
    EXPECT_EQ(Engine().rtfx.rtf_reopen(0), 0);

    Engine engine(support::Job("M5", ""), "", "clean");
    // A result of an earlier run must be neither continued nor overwritten.
    engine.folder.Write("job.rtf", "{\\rtf1 an earlier run\\par}");
    engine.Print(1, 1);
    EXPECT_EQ(engine.rtfx.rtf_reopen(0), 1);
    engine.Print(25, 1);
    EXPECT_THAT(engine.Lines(), ElementsAre("Systemwerte", "Belastung"));
    EXPECT_EQ(support::Read(engine.folder / "job.rtf"), "{\\rtf1 an earlier run\\par}");
}

TEST(ReportOpening, AnEngineThatIsDestroyedClosesItsReport) {
    Engine engine;
    // The temporary engine shares the host and is destroyed at the end of this statement, without
    // a call to rtf_close.
    C1RTFX(engine.qor).rtf_open(1, "");
    EXPECT_TRUE(qorrtfx::TakeReport());
}

}  // namespace
}  // namespace tolmar
