// A job's files are its own, and a file that cannot be had is named for what is wrong with it.
// Through the built program.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>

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
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// One arch-action item named "Tür" with its sketches, whose host picture is asked for.
const std::string ArchWithPicture =
    Job("M3",
        "<woel><gruppe lfw='1' name='Tür' b='24' lw='1.51' la='0.2' gamma_w='18' gamma_g='1.35' "
        "gamma_q='1.5' mp='1' mg='1' skizze2d='1'/></woel>");

/// A PNG of 1 by 1 pixels, as far as the report reads one: the header and its end.
const std::string Png = std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01", 24) +
                        std::string(13, '.') + "IEND....";

// GoogleTest builds a new fixture object for each test, so every test works with a `folder` of its
// own. The helpers hand a shell script to `sh`, and the tests then read what the program left in
// that folder.
class JobFiles : public testing::Test {
protected:
    /// Runs the script inside the folder; the program is "$0" in it.
    Outcome RunScript(const std::string& script) const {
        // After `-c` and the script, `sh` takes the program as `$0` and the folder as `$1`. The
        // `&&` keeps the script from running elsewhere when `cd` fails, and its relative names
        // then resolve inside the folder.
        return support::Run(
            {"sh", "-c", "cd \"$1\" && " + script, support::TolmarProgram(), folder.Path()});
    }

    /// The same in a mount namespace of its own, where the script may make folders read-only.
    Outcome RunMounting(const std::string& script) const {
        // `-r` maps the user to root in a new user namespace, which is what permits mounting
        // without privileges, and `-m` gives the mount namespace. The mounts end with the process,
        // but files and folders made by the script stay in `folder`.
        return support::Run({"unshare", "-rm", "sh", "-c", "cd \"$1\" && " + script,
                             support::TolmarProgram(), folder.Path()});
    }

    /// Whether the system lets this test make a folder read-only in a namespace of its own.
    bool CanMount() const {
        // The folder is first bound onto itself because a remount can only change a mount point.
        // `try` stays behind and `mkdir` fails on an existing folder, so a second call within one
        // test would return false.
        return RunMounting("mkdir try && mount --bind try try && mount -o remount,bind,ro try")
                   .exitCode == 0;
    }

    support::TempFolder folder;
};

// The two lists differ only in the blank before the suffix. A program that trimmed the stem "haus
// " would therefore read, overwrite or clean the files of "haus".
TEST_F(JobFiles, AStemThatEndsInABlankIsAJobOfItsOwn) {
    // Job "haus" has left its work files and the host's picture of its item.
    const std::vector<std::string> theirs = {"haus2d.emf", "haus3d.bmp", "haus.txt", "haus.tmp.txt",
                                             "haus_Tür2d.emf"};
    for (const std::string& name : theirs) folder.Write(name, Png);
    const std::vector<std::string> mine = {"haus 2d.emf", "haus 3d.bmp", "haus .txt",
                                           "haus .tmp.txt", "haus _Tür2d.emf"};
    for (const std::string& name : mine) folder.Write(name, Png);
    const std::string document = folder.Write("haus .xml", ArchWithPicture);

    ASSERT_EQ(support::RunTolmar({document}).exitCode, 0);
    // The second run writes the same report name, so the first report has to be read before it.
    const std::string report = Read(folder / "haus .rtf");
    // `fs::remove` returns false when there is nothing to delete, so this also proves that the run
    // without `--clean` left the host's picture in place.
    ASSERT_TRUE(fs::remove(folder / "haus _Tür2d.emf"));
    ASSERT_EQ(support::RunTolmar({"--clean", document}).exitCode, 0);

    // The first run embeds this job's own picture; without it, the second shows it as missing.
    EXPECT_EQ(support::Count(report, "\\pngblip"), 1);
    // The readable `haus_Tür2d.emf` still lies beside it, so a count of 0 also shows that the
    // other job's picture was not taken instead.
    EXPECT_EQ(support::Count(Read(folder / "haus .rtf"), "\\pngblip"), 0);
    EXPECT_THAT(support::RtfText(Read(folder / "haus .rtf")),
                HasSubstr("[Bild fehlt oder ist nicht lesbar: haus _Tür2d.emf]"));
    for (const std::string& name : theirs) EXPECT_EQ(Read(folder / name), Png) << name;
    // The test itself deleted `haus _Tür2d.emf`; the other four must have been removed by the
    // program.
    for (const std::string& name : mine) EXPECT_FALSE(fs::exists(folder / name)) << name;
    EXPECT_FALSE(fs::exists(folder / "haus.rtf"));
}

TEST_F(JobFiles, ASketchWhoseMetafileCannotBeMadeIsMissingNotAnOlderOne) {
    // The first bearing's sketch can be written; the file system then refuses to replace it.
    const std::string document = support::SourceFile("examples/m8-auflagerpressung.xml");
    // The assignments stand directly before `"$0"`, so the preloaded library and its setting reach
    // the program but not the shell that starts it.
    const Outcome outcome = RunScript("LD_PRELOAD=" TOLMAR_REFUSE_REPLACING
                                      " REFUSE_REPLACING=ws40.emf \"$0\" --out . " +
                                      document);
    // A sketch that cannot be made does not fail the job; it only leaves a line in the report.
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;

    const std::string report = Read(folder / "m8-auflagerpressung.rtf");
    const std::vector<std::string> lines = support::RtfLines(report);
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), "[Bild fehlt oder ist nicht lesbar: ws40.emf]"), 2);
    // Each bearing has its own sketch: the first one's appears once only.
    const auto pictures = support::RtfPictures(report);
    // With no pictures at all the loop below would check nothing and pass.
    ASSERT_FALSE(pictures.empty());
    for (const auto& picture : pictures) {
        // Each picture is also compared with itself, so a unique one counts 1. Contents A, B, A
        // would give 2 for A, which is how an older sketch embedded again would show.
        EXPECT_EQ(std::count_if(pictures.begin(), pictures.end(),
                                [&](const auto& other) { return other.bytes == picture.bytes; }),
                  1);
    }
}

TEST_F(JobFiles, AJobPictureWithoutAFileNameNamesTheKeyThatWasExpected) {
    // An absent key and an empty one must both name the key, while a name without a file behind it
    // must name that file.
    const std::pair<const char*, const char*> cases[] = {
        {"skizze2d='1'",
         R"([Bild fehlt: input/steu, Schlüssel "skizze2d_datei" nennt keine Datei])"},
        {"skizze3d='1' skizze3d_datei=''",
         R"([Bild fehlt: input/steu, Schlüssel "skizze3d_datei" nennt keine Datei])"},
        {"skizze2d='1' skizze2d_datei='plan.png'", "[Bild fehlt oder ist nicht lesbar: plan.png]"}};
    for (const auto& [keys, line] : cases) {
        folder.Write("job.xml", Job("M3", std::string("<steu ") + keys + "/>"));
        const Outcome outcome = RunScript("\"$0\" job.xml");
        ASSERT_EQ(outcome.exitCode, 0) << keys << ": " << outcome.err;
        const std::vector<std::string> lines = support::RtfLines(Read(folder / "job.rtf"));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << keys;
        // The count above finds the exact line, this one any picture notice. Both being 1 rules
        // out a second notice with another wording.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.starts_with("[Bild"); }),
                  1)
            << keys;
    }
}

TEST_F(JobFiles, AnOutputNameThatIsALinkIsReplacedAndItsTargetIsNeverOpened) {
    // A plain open of a FIFO for writing waits for a reader, so a program that followed the link
    // would hang here.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
    folder.Write("other.rtf", "mine");
    folder.Write("folder/inside", "mine too");
    folder.Write("job.xml", ArchWithPicture);
    for (const char* output : {"job.rtf", "job.result.xml"}) {
        // The targets are relative and so resolve beside the link. "missing" leaves the link
        // dangling, and creating a file through it would make the target appear.
        for (const char* target : {"pipe", "other.rtf", "missing", "folder"}) {
            // `create_symlink` throws if the name is taken, so both outputs of the round before
            // must go. `fs::remove` deletes a link itself, not its target.
            for (const char* name : {"job.rtf", "job.result.xml"}) fs::remove(folder / name);
            fs::create_symlink(target, folder / output);
            const Outcome outcome = RunScript("\"$0\" job.xml");
            EXPECT_EQ(outcome.exitCode, 0) << output << " to " << target << ": " << outcome.err;
            // `symlink_status` does not follow links. `fs::status` would accept a link to
            // `other.rtf` that was left in place, since its target is a regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / output)))
                << output << " to " << target;
        }
    }
    EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
    EXPECT_EQ(Read(folder / "other.rtf"), "mine");
    EXPECT_FALSE(fs::exists(folder / "missing"));
    EXPECT_EQ(Read(folder / "folder/inside"), "mine too");
    // Moving a finished file onto a link to a folder could put it inside that folder; the one
    // entry allowed is `inside`.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "folder"), fs::directory_iterator()), 1)
        << "a folder that a link names takes no file";
}

TEST_F(JobFiles, AReportThatCannotBeWrittenIsNamedForWhatItIs) {
    folder.Write("job.xml", ArchWithPicture);
    const std::string report = folder / "out/job.rtf";
    // The old report has to be written before the remount, after which nothing in `out` can
    // change.
    const std::string readOnly =
        "mkdir out && echo old > out/job.rtf && mount --bind out out && "
        "mount -o remount,bind,ro out && \"$0\" --out out job.xml";
    const std::pair<std::string, const char*> cases[] = {
        {"mkdir -p out/job.rtf && \"$0\" --out out job.xml", "ist ein Ordner"},
        {"mkdir out && mkfifo out/job.rtf && \"$0\" --out out job.xml",
         "ist keine Datei, sondern eine Pipe (FIFO)"},
        {readOnly, "liegt auf einem schreibgeschützten Dateisystem"}};
    if (!CanMount()) GTEST_SKIP() << "no mount namespace here";
    for (const auto& [script, what] : cases) {
        // The read-only mount of an earlier round ended with its namespace, so `out` can be
        // deleted again. It must be, as a plain `mkdir out` fails on an existing folder.
        const Outcome outcome = RunMounting("rm -rf out && " + script);
        EXPECT_EQ(outcome.exitCode, 1) << what;
        // The message is expected with the path below `folder`, although the script passes the
        // relative `out`.
        EXPECT_THAT(outcome.err, AllOf(HasSubstr("Die rtf-Ausgabedatei " + report + ' ' + what),
                                       Not(HasSubstr("bereits geöffnet"))));
        EXPECT_FALSE(fs::exists(folder / "out/job.result.xml")) << what;
    }
}

TEST_F(JobFiles, NoTemporaryFolderAnywhereSaysSo) {
    if (!CanMount()) GTEST_SKIP() << "no mount namespace here";
    folder.Write("job.xml", ArchWithPicture);
    // Both places named in the message become read-only while `out` stays writable. If the folder
    // lies below `/tmp`, the script's relative names still reach it through the working folder
    // entered before `/tmp` was mounted over.
    const Outcome outcome = RunMounting(
        "mkdir tmp out && mount --bind tmp tmp && mount -o remount,bind,ro tmp && "
        "mount --bind /tmp /tmp && mount -o remount,bind,ro /tmp && "
        "TMPDIR=tmp \"$0\" --out out job.xml");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.err,
                AllOf(HasSubstr("Es kann kein temporärer Ordner angelegt werden, versucht in: "
                                "tmp (Read-only file system), /tmp (Read-only file system)"),
                      Not(HasSubstr("Calculation aborted"))));
}

TEST_F(JobFiles, AValueThatIsNoFiniteNumberNamesItsItemAndKey) {
    // 1e307 m is a finite input; in cm it is 1e309, beyond the largest double.
    struct Case {
        const char* example;
        const char* from;
        const char* to;
        const char* message;
    };
    // The blank that opens each `from` keeps ` d=` from matching the end of a longer key such as
    // `dd=`.
    const Case cases[] = {
        {"examples/m5-sturz.xml", " d=\"0.24\"", " d=\"1e307\"",
         "stur/gruppe \"Wohnzimmerfenster\", Schlüssel \"d\": Die Zeile \"Querschnittshöhe\""},
        {"examples/m6-ringbalken.xml", " dd=\"0.065\"", " dd=\"1e307\"",
         "riba/gruppe \"Traufwand\", Schlüssel \"dd\": Die Zeile \"Dicke der Dämmung\""}};
    for (const Case& row : cases) {
        const std::string xml = Read(support::SourceFile(row.example));
        // If the example no longer held this text, the replacement would change nothing and the
        // run would not test the overflow.
        ASSERT_THAT(xml, HasSubstr(row.from));
        folder.Write("job.xml", platform::ReplaceAll(xml, row.from, row.to));
        const Outcome outcome = RunScript("\"$0\" job.xml");
        EXPECT_EQ(outcome.exitCode, 1) << row.example;
        EXPECT_THAT(outcome.err, HasSubstr(std::string(row.message) +
                                           " enthält einen Wert, der keine endliche Zahl ist."));
    }
}

}  // namespace
