/*
 * Exercises a C1QOR built from a dialog pointer alone, which takes its options and title parts
 * from host values that a test sets before building the host. The fixture moves the current
 * directory into the session's folder, so files with bare names land where a test can list them. A
 * recording dialog shows what reaches the user. The last test builds the host from a document
 * handle instead and finds the classic input calls refused.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "host/exception/exception.h"
#include "host/host/qor.h"
#include "platform/text.h"
#include "support/session.h"

namespace tolmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;

struct Dialog : platform::ProgressDialog {
    void SetTitle(std::string_view text) override { title = text; }
    void SetStatus(std::string_view text) override { status = text; }
    int GetPosition() const override { return position; }
    void SetPosition(int value) override { position = value; }
    // The position is not clamped here, so a host that stepped past 100 would be noticed.
    void Step() override { position += 10; }
    void Repaint() override {}

    std::string title;
    std::string status;
    int position = 0;
};

/// The classic host names its files relative to the current directory.
class ClassicHost : public testing::Test {
protected:
    // The member `before` is initialised ahead of this body, so it still holds the directory the
    // tests were started in.
    ClassicHost() { std::filesystem::current_path(session.folder.Path()); }
    // Leaves the session's folder before the session itself is destroyed.
    ~ClassicHost() override { std::filesystem::current_path(before); }

    static void AskForQuickMode(const std::string& options) {
        qorrtfx::SetHostValue("Option/Quick", "1");
        qorrtfx::SetHostValue("Optionen", options);
    }

    std::filesystem::path before = std::filesystem::current_path();
    support::Session session{"<j/>"};
    Dialog dialog;
};

TEST_F(ClassicHost, OptionsAreMatchedByTheirWholeKey) {
    // F10 must not be taken for F1, nor P1_12 for P1_1. F2 carries no value and is not counted,
    // which leaves iAnz at 2. O1 ties the keyword "kurz" to file 1.
    AskForQuickMode(R"(/F10="zehn" /f1=" eins " /O1="kurz" /P1_12="p" /F2 /POS="ü1")");
    const C1QOR host(&dialog);
    EXPECT_EQ(host.Quick.Datei[1], "EINS");
    EXPECT_EQ(host.Quick.Datei[10], "ZEHN");
    EXPECT_EQ(host.Quick.iAnz, 2);
    EXPECT_EQ(host.Quick.P[1][1], "");
    EXPECT_EQ(host.Quick.P[1][12], "P");
    EXPECT_EQ(host.File, "Ü1.kx1");
    EXPECT_EQ(host.GetKeywordFile("Kurz"), "EINS");

    std::string value;
    // The static lookup returns the upper-cased text up to the next option, quotes and blanks
    // included, whereas Datei holds the trimmed value.
    EXPECT_EQ(C1QOR::GetOptionen("F1", value), 1);
    EXPECT_EQ(value, "\" EINS \" ");
    EXPECT_EQ(C1QOR::GetOptionen("P1_1", value), 0);
}

TEST_F(ClassicHost, QuickModeWritesTheFilesOfAKeyword) {
    AskForQuickMode(R"(/F3="x" /O3="lang")");
    C1QOR host(&dialog);
    EXPECT_EQ(host.OpenRtf("kurz"), 0);
    // The result is the number of the file tied to the keyword, here 3 from /O3; an unknown
    // keyword gives 0 and creates nothing.
    EXPECT_EQ(host.OpenRtf("lang"), 3);
    EXPECT_EQ(host.CloseRtf(), 1);
    platform::Print(host.OpenTxt("lang").get(), "Text");
    EXPECT_THAT(session.folder.Names(), ElementsAre("X.rtf", "X.txt"));
    EXPECT_EQ(host.SetStatus("Start"), 0);
}

TEST_F(ClassicHost, TheDialogShowsTitleStatusAndProgressUpToItsEnd) {
    qorrtfx::SetHostValue("KX-Name/", "Tolmar");
    qorrtfx::SetHostValue("File/fe", "haus.kx1");
    C1QOR host(&dialog);
    host.SetStatus("Start");
    // Two steps of 10 from 90 would make 110. The final 100 shows that the zeros do not overshoot
    // and that the late 20 does not pull the bar back.
    for (const int position : {90, 0, 0, 20}) host.SetProgress(position);
    EXPECT_EQ(dialog.title, "Tolmar - haus.kx1");
    EXPECT_EQ(dialog.status, "Start");
    EXPECT_EQ(dialog.position, 100);
}

TEST_F(ClassicHost, InputLinesKeepTheirLastCharacter) {
    C1QOR host(nullptr);
    // Lines starting with "*" or ";" are skipped, and "\r\n" is stripped like "\n". An empty line
    // still yields kind 1, so only the end of the input stops the loop. The last line has no line
    // break and must keep its "5".
    host.OpenIn(session.folder.Write("in", "* Kopf\nSY Sturz\r\n; nichts\nAb 1\n\n1.25"));
    std::vector<std::pair<int, std::string>> lines;
    std::string line;
    while (const int kind = host.ReadIn(line)) lines.emplace_back(kind, line);
    EXPECT_THAT(lines,
                ElementsAre(Pair(-1, "SY Sturz"), Pair(1, "Ab 1"), Pair(1, ""), Pair(1, "1.25")));
    EXPECT_THAT([&] { host.OpenIn("missing"); },
                ThrowsMessage<C1Exception>(StrEq("Eingabedatei kann nicht geöffnet werden")));
}

TEST_F(ClassicHost, AnInputErrorNeverLooksLikeSuccess) {
    EXPECT_THAT(
        [] { C1QOR(nullptr).FehlerEingabe("SY", "1 x"); },
        ThrowsMessage<C1Exception>(StrEq("Fehler in Eingabedatei ! \nKapitel : SY\nZeile : 1 x")));
    AskForQuickMode("");
    C1QOR host(nullptr);
    // In quick mode the call ends the process instead of throwing, so it has to run as a death
    // test in a child process.
    EXPECT_EXIT(host.FehlerEingabe("SY", "1 x"), testing::ExitedWithCode(1), "");
}

TEST_F(ClassicHost, TheModularHostRefusesClassicInput) {
    C1QOR host("", "", session.document.Handle(), nullptr, false, true);
    const auto refused = ThrowsMessage<C1Exception>(HasSubstr("m_bFerlan2005=true"));
    std::string line;
    EXPECT_THAT([&] { host.ReadIn(); }, refused);
    EXPECT_THAT([&] { host.ReadIn(line); }, refused);
    // No file "in" was written, yet the refusal is what gets reported: the mode is checked before
    // the file is opened.
    EXPECT_THAT([&] { host.OpenIn("in"); }, refused);
}

}  // namespace
}  // namespace tolmar
