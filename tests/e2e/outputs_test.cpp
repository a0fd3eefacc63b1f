// How the command-line host saves its two outputs: whole, on the disk, with the mode and owner
// that they had, never mixed with another run's, and with nothing left behind by a run that ends.

#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>

#include "platform/text.h"
#include "support/files.h"
#include "support/process.h"
#include "support/session.h"

namespace {

namespace fs = std::filesystem;
using support::Job;
using support::Outcome;
using support::Read;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// One arch-action item, which is drawn, over an opening of this clear width.
std::string Arch(const std::string& width = "1.51") {
    return Job("M3", "<woel><gruppe name='Tür' lfw='1' b='24' lw='" + width +
                         "' la='0.2' gamma_w='18' gamma_g='1.35' gamma_q='1.5' mp='1' mg='1'/>"
                         "</woel>");
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

mode_t Mode(const std::string& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

class Outputs : public testing::Test {
protected:
    /// Runs a shell script inside the folder. "$0" is the program; preloaded with "$lib", it
    /// follows the INTERPOSE_ variables (tests/interpose). "await FILE" waits until the file is.
    Outcome Script(const std::string& script) const {
        const std::string preamble =
            "cd \"$1\" && lib=\"$2\" && "
            "export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\" && "
            "await() { n=0; until [ -e \"$1\" ] || [ $n -ge 2000 ]; do sleep 0.01; n=$((n+1)); "
            "done; }\n";
        return support::Run({"sh", "-c", preamble + script, support::TolmarProgram(), folder.Path(),
                             INTERPOSE_LIBRARY});
    }

    /// Writes the outputs of the document, as "job", into the folder of that name.
    void Save(const std::string& xml, const std::string& name) const {
        const std::string job = folder.Write("jobs/" + name + "/job.xml", xml);
        ASSERT_EQ(support::RunTolmar({"--out", folder / name, job}).exitCode, 0);
    }

    /// Both outputs of "job" in the folder of that name.
    std::string Pair(const std::string& name) const {
        return Read(folder / (name + "/job.result.xml")) + Read(folder / (name + "/job.rtf"));
    }

    std::vector<std::string> Names(const std::string& name) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder / name)) {
            names.push_back(entry.path().filename());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    support::TempFolder folder;
};

TEST_F(Outputs, EachOutputIsOnTheDiskBeforeItTakesItsPlace) {
    folder.Write("job.xml", Arch());
    const std::string out = fs::canonical(folder.Path()) / "out";  // as the kernel names it
    for (const char* outputs : {"new ones", "in the place of earlier ones"}) {
        const Outcome outcome = Script(
            "rm -f log && LD_PRELOAD=\"$lib\" INTERPOSE_LOG=log \"$0\" --out out job.xml && cat "
            "log");
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        const std::vector<std::string> calls = Lines(outcome.out);
        std::size_t lastRename = 0;
        for (const char* name : {"job.result.xml", "job.rtf"}) {
            const auto rename = std::find_if(calls.begin(), calls.end(), [&](const auto& call) {
                return call.starts_with("rename ") && call.ends_with(" " + out + "/" + name);
            });
            ASSERT_NE(rename, calls.end()) << outputs << ": " << name;
            const std::string scratch = rename->substr(7, rename->find(' ', 7) - 7);
            EXPECT_THAT(scratch, HasSubstr(out + "/.tolmar-")) << outputs;
            EXPECT_NE(std::find(calls.begin(), rename, "fsync " + scratch), rename)
                << outputs << ": " << name << " takes its place unflushed";
            for (auto call = rename; call != calls.end(); ++call) {
                if (call->starts_with("rename ")) lastRename = call - calls.begin();
            }
        }
        EXPECT_NE(std::find(calls.begin() + lastRename, calls.end(), "fsync " + out), calls.end())
            << outputs << ": the folder is not flushed after the renames";
    }
}

TEST_F(Outputs, AnOutputKeepsTheModeAndOwnerGivenToIt) {
    folder.Write("job.xml", Arch());
    ASSERT_EQ(Script("umask 027 && \"$0\" job.xml").exitCode, 0);
    // New outputs get what the umask leaves of 0666.
    EXPECT_EQ(Mode(folder / "job.rtf"), 0640);
    EXPECT_EQ(Mode(folder / "job.result.xml"), 0640);

    // Only root may give a file away; anyone may keep their own.
    const uid_t other = geteuid() == 0 ? 65534 : geteuid();
    struct Given {
        const char* name;
        mode_t mode;
        uid_t owner;
    };
    const Given given[] = {{"job.rtf", 0600, geteuid()}, {"job.result.xml", 0604, other}};
    for (const Given& file : given) {
        ASSERT_EQ(chmod((folder / file.name).c_str(), file.mode), 0);
        ASSERT_EQ(chown((folder / file.name).c_str(), file.owner, file.owner), 0);
    }
    folder.Write("job.xml", Arch("2.01"));
    ASSERT_EQ(Script("umask 022 && \"$0\" job.xml").exitCode, 0);
    ASSERT_THAT(Read(folder / "job.result.xml"), HasSubstr("2.01"));
    for (const Given& file : given) {
        struct stat status {};
        ASSERT_EQ(stat((folder / file.name).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, file.mode) << file.name;
        EXPECT_EQ(status.st_uid, file.owner) << file.name;
        EXPECT_EQ(status.st_gid, file.owner) << file.name;
    }
}

TEST_F(Outputs, AFolderThatTakesNoNewFileIsNamedAndItsOutputsStay) {
    // Root writes into any folder unless it gives that right up, as it can for one command.
    const std::string asAnyone =
        geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search " : "";
    if (!asAnyone.empty() && Script(asAnyone + "true").exitCode != 0) {
        GTEST_SKIP() << "root cannot give up its rights here";
    }
    Save(Arch(), "old");
    folder.Write("job.xml", Arch("2.01"));
    const std::string out = fs::canonical(folder.Path()) / "out";
    const std::string folderRefused =
        out + ": Der Ordner kann nicht geschrieben werden: Permission denied\n";
    struct Case {
        std::vector<std::string> earlier;  ///< the outputs in the folder, each writable
        std::string err;
    };
    // The module looks at the report before it writes; saving then needs a new file beside each.
    const Case cases[] = {
        {{"job.result.xml", "job.rtf"}, folderRefused},
        {{"job.rtf"}, folderRefused},
        {{},
         "Die rtf-Ausgabedatei " + out +
             "/job.rtf darf nicht beschrieben werden. Bitte prüfen Sie die Zugriffsrechte der "
             "Datei und ihres Ordners.\n"}};
    for (const Case& c : cases) {
        std::string copies;
        for (const std::string& name : c.earlier) copies += "cp old/" + name + " out && ";
        const Outcome outcome =
            Script("rm -rf out && mkdir out && " + copies + "chmod 555 out && " + asAnyone +
                   "\"$0\" --out out job.xml; status=$?; chmod 755 out; exit $status");
        const std::string what = std::to_string(c.earlier.size()) + " earlier outputs";
        EXPECT_EQ(outcome.exitCode, 1) << what;
        EXPECT_EQ(outcome.err, c.err) << what;
        EXPECT_EQ(Names("out"), c.earlier) << what;
        for (const std::string& name : c.earlier) {
            EXPECT_TRUE(Read(folder / ("out/" + name)) == Read(folder / ("old/" + name)))
                << what << ": " << name;
        }
    }
}

TEST_F(Outputs, ASignalRemovesTheScratchFilesAndThePrivateFolder) {
    Save(Job("M3", ""), "old");
    Save(Arch(), "new");
    folder.Write("job.xml", Arch());
    struct Case {
        const char* pause;   ///< the call before which the run is stopped and signalled
        const char* signal;  ///< sent from a shell, whose background jobs ignore SIGINT and SIGQUIT
        bool ignored;        ///< by the run from its start
        const char* outputs;
        int exitCode;
    };
    // With earlier outputs in place, each output takes its place in one rename.
    const Case cases[] = {
        {"fsync 1", "TERM", false, "old", 128 + SIGTERM},   // writing the first output
        {"fsync 2", "HUP", false, "old", 128 + SIGHUP},     // writing the second
        {"rename 2", "TERM", false, "new", 128 + SIGTERM},  // the signal waits for the second
        {"fsync 1", "HUP", true, "new", 0},                 // as under nohup
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.signal) + " before " + c.pause;
        const std::string ignore = c.ignored ? std::string("trap '' ") + c.signal + "\n" : "";
        const Outcome outcome =
            Script("rm -rf out tmp && cp -r old out && mkdir tmp\n" + ignore +
                   "LD_PRELOAD=\"$lib\" INTERPOSE_PAUSE='" + c.pause +
                   "' INTERPOSE_PAUSED=paused TMPDIR=tmp \"$0\" --out out job.xml & run=$!\n"
                   "await paused; ls tmp | wc -l; kill -" +
                   c.signal + " $run; rm paused; wait $run; echo $?");
        EXPECT_EQ(outcome.out, "1\n" + std::to_string(c.exitCode) + "\n") << what;
        EXPECT_TRUE(Pair("out") == Pair(c.outputs))
            << what << ": not the " << c.outputs << " outputs";
        EXPECT_THAT(Names("out"), ElementsAre("job.result.xml", "job.rtf")) << what;
        EXPECT_THAT(Names("tmp"), IsEmpty()) << what;
    }
}

TEST_F(Outputs, ASignalAtAnyTimeLeavesNothingBehind) {
    folder.Write("job.xml", Arch());
    // A run takes about 10 ms; the delays reach from before its start to after its end.
    const Outcome outcome = Script(R"(mkdir out tmp
        for signal in TERM INT HUP; do
            for delay in $(seq -f %03.0f 1 30); do
                TMPDIR=tmp timeout -s $signal 0.$delay "$0" --out out job.xml || echo ended
                ls -A out | grep '^\.tolmar-'
                ls -A tmp
            done
        done)");
    EXPECT_THAT(outcome.out, HasSubstr("ended"));
    EXPECT_THAT(platform::ReplaceAll(outcome.out, "ended\n", ""), IsEmpty());
}

TEST_F(Outputs, ARunKilledBetweenItsRenamesLeavesANewResultBesideTheEarlierReport) {
    Save(Job("M3", ""), "old");
    Save(Arch(), "new");
    folder.Write("job.xml", Arch());
    const Outcome outcome = Script(R"(cp -r old out && mkdir tmp
        LD_PRELOAD="$lib" INTERPOSE_PAUSE='rename 2' INTERPOSE_PAUSED=paused TMPDIR=tmp "$0" --out out job.xml & run=$!
        await paused; kill -KILL $run; wait $run; echo $?; rm paused)");
    EXPECT_EQ(outcome.out, "137\n");
    // Each is whole. The earlier result and the new report are left under scratch names, and the
    // private folder stays.
    EXPECT_TRUE(Read(folder / "out/job.result.xml") == Read(folder / "new/job.result.xml"));
    EXPECT_TRUE(Read(folder / "out/job.rtf") == Read(folder / "old/job.rtf"));
    EXPECT_THAT(Names("out"),
                ElementsAre(testing::StartsWith(".tolmar-"), testing::StartsWith(".tolmar-"),
                            "job.result.xml", "job.rtf"));
    EXPECT_EQ(Names("tmp").size(), 1U);

    ASSERT_EQ(Script("TMPDIR=tmp \"$0\" --out out job.xml").exitCode, 0);
    EXPECT_TRUE(Pair("out") == Pair("new"));
    EXPECT_THAT(Names("out"), ElementsAre("job.result.xml", "job.rtf"));
    EXPECT_THAT(Names("tmp"), IsEmpty());
}

TEST_F(Outputs, TheNextRunRemovesWhatEndedRunsLeftAndNothingElse) {
    const std::string ended = std::to_string(std::stoi(support::Run({"sh", "-c", "echo $$"}).out));
    ASSERT_NE(kill(std::stoi(ended), 0), 0) << "the process " << ended << " lives";
    const std::string alive = std::to_string(getpid());
    const support::TempFolder elsewhere;
    const std::string precious = elsewhere.Write("precious", "mine");
    fs::create_directories(folder / "out");
    /// A private folder as a run makes it, with a sketch in it.
    const auto privateFolder = [&](const std::string& name, mode_t mode = 0700) {
        const std::string sketch = folder.Write("tmp/" + name + "/ws00.emf", "sketch");
        chmod((folder / ("tmp/" + name)).c_str(), mode);
        return sketch;
    };

    const std::string removed[] = {folder.Write("out/.tolmar-" + ended + "-Ab3xY9", "scratch"),
                                   privateFolder("tolmar-" + ended + "-Cd4zW8"),
                                   privateFolder("tolmar-" + ended + "-Ef5vU7")};
    fs::create_symlink(precious, folder / ("tmp/tolmar-" + ended + "-Ef5vU7/link"));
    std::vector<std::string> kept = {
        folder.Write("out/.tolmar-" + alive + "-Ab3xY9", "a live run's"),
        folder.Write("out/.tolmar-" + ended + "-Ab3xY", "five letters"),
        folder.Write("out/.tolmar-" + ended + "-Ab3xY9Z", "seven letters"),
        folder.Write("out/.tolmar-" + ended + "-Ab.xY9", "not a letter"),
        folder.Write("out/.tolmar-0" + ended + "-Ab3xY9", "a leading zero"),
        folder.Write("out/.tolmar-Ab3xY9", "no process"),
        folder.Write("out/tolmar-" + ended + "-Ab3xY9", "the temporary folder's name"),
        folder.Write("out/.tolmar-" + ended + "-Folder/inside", "a folder"),
        privateFolder("tolmar-" + alive + "-Gh6tS5"),
        privateFolder("tolmar-" + ended + "-Locked"),
        privateFolder("tolmar-" + ended + "-Open75", 0755),
        privateFolder("tolmar-" + ended + "-Nested"),
        folder.Write("tmp/tolmar-" + ended + "-Nested/sub/ws01.emf", "a folder inside"),
        folder.Write("tmp/tolmar-" + ended + "-AFile1", "a file"),
        folder.Write("tmp/.tolmar-" + ended + "-Ab3xY9", "a scratch file's name"),
        privateFolder("tolmar-test-Ij7rQ4")};
    fs::create_symlink(precious, folder / ("out/.tolmar-" + ended + "-ALink1"));
    fs::create_directory_symlink(elsewhere.Path(), folder / ("tmp/tolmar-" + ended + "-ALink2"));
    if (geteuid() == 0) {  // only root may give files away
        kept.push_back(folder.Write("out/.tolmar-" + ended + "-Others", "another user's"));
        kept.push_back(privateFolder("tolmar-" + ended + "-Others"));
        for (const std::string& name :
             {"out/.tolmar-" + ended + "-Others", "tmp/tolmar-" + ended + "-Others"}) {
            ASSERT_EQ(chown((folder / name).c_str(), 65534, 65534), 0);
        }
    }
    // A folder whose process seems gone but whose lock is held, as by a run that sees other ids.
    const int lock = open((folder / ("tmp/tolmar-" + ended + "-Locked")).c_str(), O_RDONLY);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);

    folder.Write("job.xml", Arch());
    ASSERT_EQ(Script("TMPDIR=tmp \"$0\" --out out job.xml").exitCode, 0);
    close(lock);
    for (const std::string& path : removed) EXPECT_FALSE(fs::exists(path)) << path;
    for (const std::string& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_FALSE(fs::exists(folder / ("tmp/tolmar-" + ended + "-Cd4zW8")));
    EXPECT_EQ(Read(precious), "mine");
    EXPECT_EQ(Read(folder / ("tmp/tolmar-" + ended + "-ALink2/precious")), "mine");
    EXPECT_TRUE(fs::is_symlink(folder / ("out/.tolmar-" + ended + "-ALink1")));
    EXPECT_EQ(Names("tmp").size(), geteuid() == 0 ? 9U : 8U)
        << "what was kept, nothing of this run";
}

TEST_F(Outputs, TwoRunsWritingTheSameOutputsTakeTurns) {
    Save(Job("M3", ""), "old");
    folder.Write("a/job.xml", Arch("1.51"));
    folder.Write("b/job.xml", Arch("2.01"));
    // The first is stopped between its renames for a second, in which the second run could
    // write both of its outputs.
    const Outcome outcome = Script(R"(for job in a b; do "$0" --out alone-$job $job/job.xml; done
        cp -r old together
        LD_PRELOAD="$lib" INTERPOSE_PAUSE='rename 2' INTERPOSE_PAUSED=paused "$0" --out together a/job.xml & first=$!
        await paused
        "$0" --out together b/job.xml & second=$!
        sleep 1; rm paused
        wait $first; echo "first $?"; wait $second; echo "second $?")");
    EXPECT_EQ(outcome.out + outcome.err, "first 0\nsecond 0\n");
    EXPECT_TRUE(Pair("together") == Pair("alone-b")) << "not the pair of the run that wrote last";
    EXPECT_THAT(Names("together"), ElementsAre("job.result.xml", "job.rtf"));
}

TEST_F(Outputs, ARunThatWaitsTooLongForTheFolderSaysSoAndWritesNothing) {
    Save(Job("M3", ""), "out");
    const std::string earlier = Pair("out");
    const int lock = open((folder / "out").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    const auto start = std::chrono::steady_clock::now();
    const Outcome outcome =
        support::RunTolmar({"--out", folder / "out", folder.Write("job.xml", Arch())});
    const auto waited = std::chrono::steady_clock::now() - start;
    close(lock);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, folder / "out" +
                               ": Ein anderer Lauf schreibt seit 10 s in diesen Ordner; die "
                               "Ausgaben bleiben, wie sie waren.\n");
    EXPECT_GE(waited, std::chrono::seconds(10));
    EXPECT_TRUE(Pair("out") == earlier);
    EXPECT_THAT(Names("out"), ElementsAre("job.result.xml", "job.rtf"));
}

}  // namespace
