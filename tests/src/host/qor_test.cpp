/*
 * Tests the host object that is built from a document handle, along with the exception, export and
 * palette code around it. Most tests create a session with a small XML document, construct the
 * host from its handle and then look at what the host read, reported or wrote. Host values, the
 * translation catalogue and the progress listener are set through free functions rather than on
 * the host, so they have to be in place before the calls that use them. The palette tests need no
 * host; they point the configuration folder at a temporary one.
 */
#include "host/host/qor.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "host/exception/exception.h"
#include "host/host/exports.h"
#include "host/util/settings.h"
#include "lingrel/host.h"
#include "platform/text.h"
#include "support/session.h"

namespace tolmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

// The host works on the session's document through its handle, so the session has to outlive the
// returned object.
C1QOR Host(const support::Session& session, bool progress = false) {
    return {"", "", session.document.Handle(), nullptr, progress, true};
}

TEST(Exception, OnlyTheCategoryDebugIsSilent) {
    const support::Messages messages;
    // The third argument is the category, and its case does not matter. In the next line "debug"
    // is merely the module name, so that message is shown.
    C1Exception("still", "C1Plot::PlotLast", "DeBuG").Show();
    C1Exception("x", "debug").Show();
    C1Exception("y").Show();
    EXPECT_THAT(messages.shown, ElementsAre("x\nim Modul: debug\n\n", "y\n\n"));
    EXPECT_THAT(messages.silent, ElementsAre("still\nim Modul: C1Plot::PlotLast"));
}

TEST(HostObject, ReadsHostValuesAndNamesAndRemovesTheOldResult) {
    const support::Session session(
        "<j progname=' KELD ' modulename='M7'><info bModularisieren='2'/><result/></j>");
    // Trailing blanks are cut, but leading ones stay.
    qorrtfx::SetHostValue("Projekt", "  Haus  ");
    qorrtfx::SetHostValue("Common", "/daten");
    // Only the leading number counts, so "44 en" gives 44.
    qorrtfx::SetHostValue("gets/LanguageOutput", "44 en");
    const C1QOR host = Host(session);

    EXPECT_EQ(host.Auftrag, "  Haus");
    EXPECT_EQ(host.GetFiledpf(), session.folder / "job");
    EXPECT_EQ(host.GetPfadBst(), "/daten/Bst.qor");
    EXPECT_EQ(host.LanguageOutput, 44);
    EXPECT_EQ(host.m_LocFileName, "Tolm");
    // Constructing the host has already deleted the result element that the document came with.
    EXPECT_EQ(KXDOM_FindFirstChild(session.document.Root(), "result"), 0);
}

TEST(HostObject, RefusesAMissingDocumentAndAnOldReportLibrary) {
    EXPECT_THAT([] { C1QOR("", "", 0, nullptr, false, true); },
                ThrowsMessage<C1Exception>(StrEq("C1QOR::ctor()  hDoc =null")));
    // A handle of -1 passes the null check and is only refused later, when no name can be found
    // for it.
    EXPECT_THAT([] { C1QOR("", "", -1, nullptr, false, true); },
                ThrowsMessage<C1Exception>(StrEq("C1QOR::ctor()  PosName ist leer")));

    const support::Session session("<j/>");
    C1QOR host = Host(session);
    EXPECT_EQ(host.CheckRtfVersion(2.0, true), 1);
    EXPECT_EQ(host.CheckRtfVersion(99.0, false), 0);
    host.OpenLog1("");
    // With true as second argument a version that is too old throws, where false merely returned
    // 0. The log opened just before must be closed by then.
    EXPECT_THAT([&] { host.CheckRtfVersion(99.0, true); },
                ThrowsMessage<C1Exception>(StrEq("qorrtfx.dll ist nicht korrekt")));
    EXPECT_EQ(host.GetLogFile1(), nullptr);
}

TEST(HostObject, TheStyleNameSelectsTheTranslation) {
    // The same key has a different translation in each section, so the returned word tells which
    // section was consulted.
    lingrel::SetCatalogue(
        "[Ferlan_o_Tolm]\na => own\n[Ferlan_o_KELDM2]\na => joined\n[Ferlan_o_]\na => bare\n"
        "[Ferlan_i_common]\na => input");
    // Session and host are temporaries that live until the end of the full expression, so the
    // document still exists during the translation.
    EXPECT_EQ(Host(support::Session(support::Job("M3", ""))).LNG_TranslateX("a"), "own");
    EXPECT_EQ(Host(support::Session(support::Job("M2", ""))).LNG_TranslateX("a"), "joined");
    EXPECT_EQ(Host(support::Session("<j progname='KELD' modulename='M3'/>")).LNG_TranslateX("a"),
              "bare");
    // The last argument selects the "_i_" section instead of "_o_"; no host object is needed.
    EXPECT_EQ(C1QOR::LNG_Translate("common", "a", true), "input");
    // The catalogue is shared by the whole process and would otherwise leak into later tests.
    lingrel::SetCatalogue("");
}

TEST(HostObject, ProgressNeverGoesBackAndWrapsAfterAHundred) {
    const support::Session session("<j/>");
    std::vector<std::string> heard;
    // The text "p" marks a plain position, which is recorded as a number; other texts are recorded
    // as they come.
    qorrtfx::SetProgressListener([&](int position, int, std::string_view text) {
        heard.push_back(text == "p" ? std::to_string(position) : std::string(text));
    });
    for (const bool progress : {false, true}) {
        C1QOR host = Host(session, progress);
        host.SetStatus("Start");
        // These six calls are heard as 1, 2, 50, 50, 100, 1: a zero advances by one, 30 is held at
        // 50, and a zero after 100 starts over. The list holds just one such run although two
        // hosts are used.
        for (const int position : {0, 0, 50, 30, 100, 0}) host.SetProgress(position);
    }
    EXPECT_THAT(heard, ElementsAre("1 Start", "2 ", "1", "2", "50", "50", "100", "1", "e"));
}

TEST(HostObject, TraceLogsAreWrittenOnlyForTheDeveloper) {
    const std::string name = platform::ToLower(TOLMAR_DEVELOPER);
    // Only the first letter is upper case. The name is accepted entirely in lower or entirely in
    // upper case, but not in this mixture.
    const std::string mixed = platform::ToUpper(name.substr(0, 1)) + name.substr(1);
    for (const std::string& user : {std::string(), mixed, name, platform::ToUpper(name)}) {
        const support::ScopedVariable variable("QORUSER", user);
        const support::Session session("<j/>");
        C1QOR host = Host(session);
        // The call returns a log for every user, so a non-null result does not mean that a file
        // was created.
        ASSERT_NE(host.OpenLog1(""), nullptr);
        host.Dump("Titel");
        host.CloseLog1();
        if (user.empty() || user == mixed) {
            EXPECT_THAT(session.folder.Names(), ElementsAre());
            continue;
        }
        const std::string log = support::Read(session.folder / "job.trace/X.X");
        EXPECT_THAT(log, StartsWith("X.X-Datei    erstellt am "));
        EXPECT_THAT(log, HasSubstr("\nFile:                  job.xml \n"));
        EXPECT_EQ(support::Count(log, "Datei, ToDo"), 31);
    }
}

TEST(HostObject, TraceLogsFollowNoLink) {
    const support::ScopedVariable variable("QORUSER", TOLMAR_DEVELOPER);
    const support::Session session("<j/>");
    const support::TempFolder elsewhere;
    // The user is the developer here, so it is the link in place of the trace folder that makes
    // OpenLog2 return null.
    std::filesystem::create_directory_symlink(elsewhere.Path(), session.folder / "job.trace");
    EXPECT_EQ(Host(session).OpenLog2(""), nullptr);
    EXPECT_THAT(elsewhere.Names(), ElementsAre());
}

TEST(Exports, FoldersAreSharedAndAValueOfTheSameNameIsReplaced) {
    const kxdom::Document document("<exports/>", "job.xml");
    // Each part that ends in a backslash names a folder; what follows the last backslash is not
    // made into one. So "a\b\" leads to b inside a, while "a\tail" puts its value straight into a.
    AddExportValue(document.Root(), "a\\b\\", "x", "old", 9.0, "m");
    // Same folder and same description "x" as before, so this replaces the name, number and unit
    // instead of adding a second value.
    AddExportValue(document.Root(), "a\\b\\", "x", "agk", 1.5, "kN");
    AddExportValueF(document.Root(), "a\\tail", "y", "aqk", 2.0F, "kN");
    EXPECT_THAT(document.Serialize(), HasSubstr(R"(<exports>
  <folder desc="a">
    <folder desc="b">
      <value desc="x" varName="agk" val="1.5" unit="kN" />
    </folder>
    <value desc="y" varName="aqk" val="2" unit="kN" />
  </folder>
</exports>)"));
}

TEST(Exports, AnItemsFolderIsNewEvenWhenItsNameIsTaken) {
    const kxdom::Document document("<exports/>", "job.xml");
    const struct {
        const char* name;
        int number;
        // A free name is used as it is, and a taken one gets the item's number appended. "A (2)"
        // was created by item 2, so item 3 asking for that very name becomes "A (2) (3)". The
        // empty name follows the same rule.
        const char* folder;
    } cases[] = {
        {"A", 1, "A"}, {"A", 2, "A (2)"}, {"A (2)", 3, "A (2) (3)"}, {"B", 4, "B"},
        {"", 5, ""},   {"", 6, " (6)"},   {"A", 7, "A (7)"},         {"A (7)", 8, "A (7) (8)"}};
    std::set<KXElement> folders;
    for (const auto& [name, number, folder] : cases) {
        const KXElement added = AddExportFolder(document.Root(), name, number);
        EXPECT_STREQ(KXDOM_GetString(added, "desc"), folder) << number;
        // Inserting succeeds only for a new handle, which proves that no earlier folder was handed
        // out again.
        EXPECT_TRUE(folders.insert(added).second) << number;
    }
}

TEST(Palette, TheSettingsFileOverridesColoursThatAreNotBlack) {
    const support::TempFolder config;
    const support::ScopedVariable variable("XDG_CONFIG_HOME", config.Path());
    // Section and key are found whatever their case, spaces around "=" or a "\r" at the end, and
    // Farbe4 is ignored because it belongs to another section.
    config.Write("tolmar/qor.ini",
                 "[other]\nFarbe4=1 1 1 1\n[Start]\r\nFarbe1 = 255 0 0 2\r\nfarbe2=0 0 0 3\n"
                 "Farbe3=300 0 1");
    std::array<int, PaletteSize> attributes{};
    std::array<std::uint32_t, PaletteSize> colours{};
    ReadPaletteIni(attributes, colours);
    // Red sits in the lowest byte, so 255 0 0 reads 0x0000FF. Farbe2 is black and keeps its
    // default colour, yet its attribute 3 is taken. In Farbe3 only the low byte of 300 survives,
    // 300 - 256 = 44 = 0x2C, and its absent fourth number counts as 1.
    EXPECT_THAT(std::vector(colours.begin(), colours.begin() + 4),
                ElementsAre(0x0000FF, 0x004080, 0x01002C, 0x008080));
    EXPECT_THAT(std::vector(attributes.begin(), attributes.begin() + 4), ElementsAre(2, 3, 1, 0));
}

// A run reads the file at its first sketch and keeps what it found; the next run reads it anew.
TEST(Palette, ARunReadsTheSettingsFileOnce) {
    const support::TempFolder config;
    const support::ScopedVariable variable("XDG_CONFIG_HOME", config.Path());
    std::array<int, PaletteSize> attributes{};
    std::array<std::uint32_t, PaletteSize> colours{};
    // Rewrites the file before each read, so an unchanged result can only come from values kept in
    // memory.
    const auto firstColour = [&](const char* entry) {
        config.Write("tolmar/qor.ini", std::string("[start]\nFarbe1=") + entry);
        ReadPaletteIni(attributes, colours);
        return colours[0];
    };
    {
        const PaletteOfTheRun run;
        EXPECT_EQ(firstColour("255 0 0"), 0x0000FFU);
        EXPECT_EQ(firstColour("0 255 0"), 0x0000FFU) << "changed during the run";
    }
    // The run object has been destroyed, so from here on every call reads the file again.
    EXPECT_EQ(firstColour("0 0 255"), 0xFF0000U);
    EXPECT_EQ(firstColour("0 255 0"), 0x00FF00U);
}

}  // namespace
}  // namespace tolmar
