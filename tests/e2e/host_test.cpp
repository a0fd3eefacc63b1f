// The promises of the command-line host, through the built program.

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/text.h"
#include "support/files.h"
#include "support/process.h"
#include "support/rtf.h"
#include "support/session.h"

namespace {

namespace fs = std::filesystem;
using support::Job;
using support::Outcome;
using support::Read;
using support::RunTolmar;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// One arch-action item with its sketches and these further keys.
std::string Arch(const std::string& keys = "name='Tür'") {
    // The keys go into the item's tag as further attributes. An argument replaces the default
    // name, so a caller that wants "Tür" and another key passes both. The width 1.51 is the text
    // that tests swap for another value.
    return "<woel><gruppe lfw='1' b='24' lw='1.51' la='0.2' gamma_w='18' gamma_g='1.35' "
           "gamma_q='1.5' mp='1' mg='1' " +
           keys + "/></woel>";
}

// GoogleTest builds the fixture anew for each test, so no test sees the files of another. The
// helpers start the built program as a process of its own and judge it by exit code, streams and
// files.
class Host : public testing::Test {
protected:
    Outcome Run(const std::string& xml, std::vector<std::string> options = {}) const {
        // The path comes last, after the options. Writing replaces the job.xml of an earlier run
        // in the same test, while the outputs of that run stay for comparison.
        options.push_back(folder.Write("job.xml", xml));
        return RunTolmar(options);
    }

    /// Runs the program from a shell script, in which it is "$0", inside the folder.
    Outcome RunScript(const std::string& script) const {
        // After -c and the script, sh takes the next argument as $0 and the one after it as $1, so
        // the program and the folder need no quoting within the script text. The cd comes first
        // because the scripts use relative names.
        return support::Run(
            {"sh", "-c", "cd \"$1\" && " + script, support::TolmarProgram(), folder.Path()});
    }

    // Result and report are joined in this order; a comparison with outputs from another folder
    // must join them in the same way.
    std::string Outputs() const {
        return Read(folder / "job.result.xml") + Read(folder / "job.rtf");
    }

    support::TempFolder folder;
};

TEST_F(Host, TheModuleExportsOneSymbol) {
    const Outcome symbols =
        support::Run({"nm", "--dynamic", "--defined-only", "--format=just-symbols",
                      TOLMAR_BINARY_DIR "/lib/libtolmar6.so"});
    // Comparing the whole output makes a second exported name fail the test as well as a missing
    // one.
    EXPECT_EQ(symbols.out, "TOLMN_Calc\n");
}

TEST_F(Host, WrongUsageEndsWithTwo) {
    // In turn: no document, two documents, an unknown option, an option without its value. Exit
    // code 2 sets these apart from a refused job, which ends with 1.
    const std::vector<std::string> wrong[] = {
        {}, {"a.xml", "b.xml"}, {"--what", "a.xml"}, {"--out"}};
    for (const auto& arguments : wrong) {
        const Outcome outcome = RunTolmar(arguments);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_THAT(outcome.err, Not(IsEmpty()));
    }
    for (const char* question : {"--help", "--version"}) {
        const Outcome outcome = RunTolmar({question});
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_THAT(outcome.out, HasSubstr("tolmar"));
    }
}

TEST_F(Host, AnnotationsReachThePageAndCannotAct) {
    // The text holds a stray closing pair, an opening brace without its partner and a whole field.
    // The words after them must still reach the page: "weiter" follows the field, and "Schluss"
    // stands in the next attribute, so braces that took effect would swallow or cut off text.
    const Outcome outcome = Run(Job("M3", R"(<annotations var="Vorbemerkung für Maß"
        ALLG="{\b fett} }} {\field{\*\fldinst INCLUDETEXT &quot;/etc/passwd&quot;}} weiter"
        resu="Schluss {"/>)"));
    ASSERT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out + outcome.err, "");
    EXPECT_THAT(Read(folder / "job.rtf"), Not(HasSubstr("\\fldinst INCLUDETEXT")));
    EXPECT_THAT(support::Render(folder / "job.rtf").text,
                AllOf(HasSubstr("Mauerwerksnachweise"), HasSubstr("Neubau"),
                      HasSubstr("Vorbemerkung für Maß"), HasSubstr("fett"), HasSubstr("weiter"),
                      HasSubstr("Schluss")));
}

// RTF gives a UTF-16 unit as a 16-bit number, signed or not; no other number is a character.
TEST_F(Host, AnEscapeThatIsNoUtf16UnitGivesNoCharacter) {
    // The question mark after each number is the substitute that RTF readers skip, so it must
    // vanish too. Worked: 99999 - 65536 = 34463 = 0x869F, and -32768 + 65536 = 32768 = 0x8000.
    const std::pair<const char*, const char*> cases[] = {
        {R"(\u99999?)", "[]"},         // not U+869F, to which it would wrap round
        {R"(\u65536?)", "[]"},         // one beyond the unsigned numbers
        {R"(\u-32769?)", "[]"},        // one below the signed ones
        {R"(\u-32768?)", "[\u8000]"},  // the least signed number
        {R"(\u65535?)", "[\uFFFF]"},   // the greatest unsigned one
        {R"(\u8364?)", "[€]"},
    };
    for (const auto& [escape, line] : cases) {
        const Outcome outcome =
            Run(Job("M3", std::string(R"(<annotations ALLG="[)") + escape + R"(]"/>)"));
        ASSERT_EQ(outcome.exitCode, 0) << escape << ": " << outcome.err;
        EXPECT_THAT(support::RtfLines(Read(folder / "job.rtf")), testing::Contains(line)) << escape;
    }
}

TEST_F(Host, TheSameDocumentGivesTheSameBytesAndStaysAsItIs) {
    const std::string xml = Job("M3", Arch("name='Tür' skizze2d='1'"));
    ASSERT_EQ(Run(xml).exitCode, 0);
    // The folders a and a/b do not exist yet; the program has to create both levels.
    ASSERT_EQ(Run(xml, {"--out", folder / "a/b"}).exitCode, 0);
    EXPECT_EQ(Read(folder / "a/b/job.result.xml") + Read(folder / "a/b/job.rtf"), Outputs());
    EXPECT_EQ(Read(folder / "job.xml"), xml);

    const std::string first = Outputs();
    // This overwrites job.xml with the result, so the check that the input stayed unchanged has to
    // come before it. The name job.xml is kept so that the outputs land on the same paths.
    ASSERT_EQ(Run(Read(folder / "job.result.xml")).exitCode, 0);
    EXPECT_EQ(Outputs(), first) << "a result, run again, holds the values of one run";
}

TEST_F(Host, ARefusedJobSaysWhyAndKeepsTheEarlierOutputs) {
    std::string tooMany;
    // 21 items, one more than the largest job has of a kind.
    for (int i = 0; i < 21; ++i) tooMany += R"(<gruppe gamma_g="1" gamma_q="1"/>)";
    const std::string good = Job("M3", Arch());
    // The text to replace must occur in the good job. If it did not, the job would stay valid, be
    // accepted and fail the check for exit code 1.
    const auto changed = [&](const char* from, const std::string& to) {
        return platform::ReplaceAll(good, from, to);
    };
    const std::pair<std::string, const char*> cases[] = {
        {"<job>\n<info></job>", "Zeile 2, Spalte 9"},
        {"<job><input/></job>", "In xml-Eingabedatei info-Knoten nicht vorhanden"},
        {"<job><info/></job>", "In xml-Eingabedatei input-Knoten nicht vorhanden"},
        {changed("1.51", "12,5"), R"(woel/gruppe "Tür", Schlüssel "lw": "12,5" ist keine Zahl)"},
        {changed("1.51", "nan"), R"(Schlüssel "lw")"},
        {changed("nPage=\"1", "nPage=\"x"), R"(job/input, Schlüssel "nPage")"},
        {changed("1.51", "1e300"), "keine endliche Zahl"},
        {changed("KELD", std::string(32, 'K')),
         R"(Wurzelelement, Schlüssel "progname": Name zu lang (max=31))"},
        {changed("\"M3\"", '"' + std::string(32, 'M') + '"'),
         R"(Wurzelelement, Schlüssel "modulename": Modul zu lang (max=31))"},
        {Job("M3", "<tfpr>" + tooMany + "</tfpr>"), "tfpr"},
        {platform::ReplaceAll(Job("M5", R"(<stur><gruppe gamma_g="1" gamma_q="1"/></stur>)"), "36",
                              "35"),
         "In diesem Modul nur Berechnung nach EC möglich"}};

    // Run before any good job, a refused one must leave nothing beside its input. The loop below
    // then checks the other half, that existing outputs survive.
    EXPECT_EQ(Run(cases[3].first).exitCode, 1);
    EXPECT_THAT(folder.Names(), ElementsAre("job.xml"));
    ASSERT_EQ(Run(good).exitCode, 0);
    const std::string earlier = Outputs();
    // A successful run with --clean deletes a picture of this name, as the item is called "Tür". A
    // refused run must not, although it gets the same option.
    folder.Write("job_Tür2d.emf", "still needed");
    for (const auto& [xml, message] : cases) {
        const Outcome outcome = Run(xml, {"--clean"});
        EXPECT_EQ(outcome.exitCode, 1) << message;
        EXPECT_THAT(outcome.err, HasSubstr(message));
        EXPECT_EQ(Outputs(), earlier) << message;
    }
    // ElementsAre also compares the order: "job.xml" sorts before "job_Tür2d.emf" because the full
    // stop precedes the underscore.
    EXPECT_THAT(folder.Names(),
                ElementsAre("job.result.xml", "job.rtf", "job.xml", "job_Tür2d.emf"));
}

TEST_F(Host, FilesThatCannotBeReadOrWrittenAreNamed) {
    const std::string job = folder.Write("job.xml", Job("M3", ""));
    // The report of in.rtf would have the path of the input itself. The job has to be refused, and
    // the last check shows that the input kept its content.
    const std::string reportAsInput = folder.Write("in.rtf", Job("M3", ""));
    // A folder that bears the name of the result file keeps the program from putting the result
    // there. The report must then be absent too.
    fs::create_directories(folder / "taken/job.result.xml");
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{folder / "missing.xml"}, "missing.xml"},
        {{"--translations", folder / "missing.txt", job}, "missing.txt"},
        {{"--translations", folder.Write("bad.txt", "kein Eintrag"), job}, "bad.txt: Zeile 1"},
        {{"--out", job + "/below", job}, "job.xml/below"},
        {{"--out", "/proc", job}, "/proc/job."},
        {{"--out", folder / "taken", job}, "taken/job.result.xml"},
        {{reportAsInput}, "in.rtf"}};
    for (const auto& [arguments, name] : cases) {
        const Outcome outcome = RunTolmar(arguments);
        EXPECT_EQ(outcome.exitCode, 1) << name;
        EXPECT_THAT(outcome.err, HasSubstr(name));
    }
    // No run may leave a temporary file or a lone output behind. The file bad.txt is here because
    // building the table of cases wrote it.
    EXPECT_THAT(folder.Names(), ElementsAre("bad.txt", "in.rtf", "job.xml", "taken"));
    EXPECT_FALSE(fs::exists(folder / "taken/job.rtf"));
    EXPECT_EQ(Read(reportAsInput), Job("M3", ""));
}

// POSIX counts ulimit -f in blocks of 512 bytes, so 8 lets no file grow past 4096 bytes. Passing
// the limit raises SIGXFSZ, which by default ends the process; the exit code 1 and the named file
// show that the program meets it as a failed write instead.
TEST_F(Host, AFullDiskKeepsTheEarlierOutputs) {
    ASSERT_EQ(Run(Job("M3", "")).exitCode, 0);
    const std::string earlier = Outputs();
    // This job has an item that the first lacks, so an output that was replaced would differ from
    // the earlier one.
    folder.Write("job.xml", Job("M3", Arch()));
    // Room for the result, which is written first, but not for the report.
    const Outcome outcome = RunScript("ulimit -f 8 && exec \"$0\" job.xml");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.err, HasSubstr("job.rtf"));
    // The new result was complete when the report failed, yet the old one must still be in place:
    // the two outputs are replaced together or not at all.
    EXPECT_EQ(Outputs(), earlier);
    EXPECT_THAT(folder.Names(), ElementsAre("job.result.xml", "job.rtf", "job.xml"));
}

// The delays run from 0.0002 to 0.0200 seconds in 100 rounds, each starting with the old outputs.
// The two files are compared separately, so a new result beside an old report passes; a file that
// is neither old nor new prints "broken".
TEST_F(Host, AKilledJobLeavesEachOutputAsItWasOrWhole) {
    ASSERT_EQ(Run(Job("M3", ""), {"--out", folder / "old"}).exitCode, 0);
    // This run also leaves job.xml with the content that the script below works on.
    ASSERT_EQ(Run(Job("M3", Arch()), {"--out", folder / "new"}).exitCode, 0);
    // The delays sweep from before the program has started to after it has ended.
    const Outcome outcome = RunScript(R"(mkdir out tmp
        for delay in $(seq -f %04.0f 2 2 200); do
            cp old/* out
            TMPDIR=tmp timeout -s KILL 0.$delay "$0" --out out job.xml || echo killed
            for file in job.rtf job.result.xml; do
                cmp -s out/$file old/$file || cmp -s out/$file new/$file || echo broken
            done
        done)");
    // At least one run must have been cut short, or the sweep would prove nothing.
    EXPECT_THAT(outcome.out, AllOf(HasSubstr("killed"), Not(HasSubstr("broken"))));
}

TEST_F(Host, SixteenJobsAtOnceGiveTheBytesThatTheyGiveAlone) {
    for (int i = 1; i <= 16; ++i) {
        // Widths from 1.01 to 16.01 make the jobs differ, so outputs mixed up between them would
        // show.
        const std::string span = std::to_string(i) + ".01";
        folder.Write("j" + std::to_string(i) + ".xml",
                     platform::ReplaceAll(Job("M3", Arch()), "1.51", span));
    }
    const Outcome outcome = RunScript(R"(for job in j*.xml; do "$0" --out alone $job; done
        for job in j*.xml; do "$0" --clean --out together $job & done; wait
        diff -r alone together && ls together | wc -l)");
    // diff prints nothing when the folders agree, and only then are the files counted: 16 jobs
    // with two outputs each. The concurrent runs use --clean, so a job that deleted files of
    // another would show here too.
    EXPECT_EQ(outcome.out + outcome.err, "32\n");
}

TEST_F(Host, TheModulesOwnFilesHitNobodyElses) {
    const std::vector<std::string> names = {"vardef.temp.rtf",
                                            "rtffile.temp.rtf",
                                            "TARVO_GammaPsi.txt",
                                            "TARVO_KombRegeln.txt",
                                            "X.X",
                                            "x.y",
                                            "ws00.emf"};
    for (const std::string& name : names) folder.Write(name, "mine");
    // The first argument is the target, the second the link. Writing through either link would
    // change a file that must keep the word "mine".
    fs::create_symlink(folder / "X.X", folder / "ws01.emf");
    fs::create_symlink(folder / "x.y", folder / "job.rtf");
    const std::string preamble = "<rtfFiles vardef='e1xydGYxIFZvcnNwYW5ufQ=='/></job>";
    folder.Write("job.xml", platform::ReplaceAll(Job("M3", Arch()), "</job>", preamble));

    // With TMPDIR set to the job's folder, temporary files are made right beside the planted ones.
    const Outcome outcome =
        RunScript("TMPDIR=. QORUSER=" TOLMAR_DEVELOPER " \"$0\" --clean job.xml");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    for (const std::string& name : names) EXPECT_EQ(Read(folder / name), "mine") << name;
    // The report is read under the name that was a link to x.y, while x.y is unchanged: the link
    // was replaced, not followed.
    EXPECT_THAT(Read(folder / "job.rtf"), HasSubstr("Vorspann"));
    // The trace has an x.y of its own in job.trace, apart from the planted file of that name.
    EXPECT_EQ(Read(folder / "job.trace/x.y"), "Parameter ");
    EXPECT_THAT(folder.Names(), Not(testing::Contains(HasSubstr("tolmar-"))));
}

TEST_F(Host, CleaningDeletesOnlyPicturesInTheWorkFolder) {
    const support::TempFolder elsewhere;
    fs::create_directory_symlink(elsewhere.Path(), folder / "link");
    // This folder lets the item name "a/../link/" resolve: "job_" + name + "2d.emf" gives
    // job_a/../link/2d.emf, which leads through the link to 2d.emf in the other folder.
    fs::create_directory(folder / "job_a");
    // The items below name some of these by index, so the order matters. They stand for a file
    // that is no picture, a picture in a subfolder, and pictures elsewhere, reached by full path
    // or through the link.
    const std::vector<std::string> kept = {
        folder.Write("notes.doc", "x"), folder.Write("sub/p.png", "x"),
        elsewhere.Write("p.png", "x"), elsewhere.Write("q.png", "x"),
        elsewhere.Write("2d.emf", "x")};
    const std::vector<std::string> deleted = {
        folder.Write("job_Tür2d.emf", "x"), folder.Write("job_Tür3d.bmp", "x"),
        folder.Write("job2d.emf", "x"), folder.Write("job.tmp.txt", "x"),
        folder.Write("p.PNG", "x")};
    const std::string factors = " gamma_g='1' gamma_q='1'";
    std::string items =
        "<gruppe name='Tür'" + factors + "/><gruppe name='a/../link/'" + factors + "/>";
    for (const std::string& name : {kept[0], kept[2], std::string("sub/p.png"),
                                    std::string("link/q.png"), std::string("p.PNG")}) {
        items += "<gruppe skizzeresult_system_dateiname='" + name + "'" + factors + "/>";
    }
    const std::string xml = Job("M3", "<woel>" + items + "</woel>");

    // Without the option the same document must delete nothing, which shows that the later
    // deletions come from --clean.
    ASSERT_EQ(Run(xml).exitCode, 0);
    for (const std::string& path : deleted) EXPECT_TRUE(fs::exists(path)) << path;
    ASSERT_EQ(Run(xml, {"--clean"}).exitCode, 0);
    for (const std::string& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
    for (const std::string& path : deleted) EXPECT_FALSE(fs::exists(path)) << path;

    // The input shares its stem and ending with job.tmp.txt, which cleaning removes, and must
    // survive.
    const std::string namedLikeAWorkFile = folder.Write("job.txt", xml);
    ASSERT_EQ(RunTolmar({"--clean", namedLikeAWorkFile}).exitCode, 0);
    EXPECT_TRUE(fs::exists(namedLikeAWorkFile));
}

TEST_F(Host, TranslationsReplaceTextsButNeverFieldsAndNamesPrintAsTyped) {
    // The third entry tries to change the layout of a number; 1.51 must still print with three
    // decimals as 1.510. The "%s" must come out literally, not be taken as a format.
    const std::string catalogue = folder.Write("en.txt",
                                               "Mauerwerksnachweise => Masonry checks\n"
                                               "Systemwerte => 100 %s system\n"
                                               "@F.FFF => @AAA\n"
                                               "Lichte Weite => Clear | width\n"
                                               "Auflagerlänge => Bearing #Z 9\n"
                                               "Systemlänge => Length #V 1 002\n");
    // The name holds the same kinds of marks that disqualify a translation, but as the user's own
    // text it has to appear unchanged.
    const std::string name = R"(a|b #Z 1 %n {\b})";
    ASSERT_EQ(Run(Job("M3", Arch("name='" + name + "'")), {"--translations", catalogue}).exitCode,
              0);
    // A translation that would add a cell, a line number or a layout stands back for its source.
    EXPECT_THAT(support::Render(folder / "job.rtf").text,
                AllOf(HasSubstr("Masonry checks"), HasSubstr("100 %s system"), HasSubstr("1.510"),
                      HasSubstr(name), HasSubstr("Lichte Weite"), HasSubstr("Auflagerlänge"),
                      HasSubstr("Systemlänge"), Not(HasSubstr("Clear")), Not(HasSubstr("Bearing")),
                      Not(HasSubstr("Length"))));
}

}  // namespace
