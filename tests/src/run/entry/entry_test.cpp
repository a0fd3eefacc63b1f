/*
 * Runs the whole calculation on job documents and checks what it leaves behind: messages, results
 * and exports in the document, the report, and files. A session supplies the document, the work
 * folder and the captured messages, and TOLMN_Calc works on the document's handle and writes back
 * into it. The report is fetched separately, and fetching takes it away, so a test reads it once
 * per call. The last test repeats one job to see that nothing piles up.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/text.h"
#include "run/entry/tolmar6.h"
#include "support/session.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;

std::ptrdiff_t Entries(const std::string& folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

/// The four support loads that an item exports.
std::vector<double> Exported(const kxdom::Document& document, const char* kind, const char* name) {
    // Descends from the exports node through the kind to the item, matching the desc attribute at
    // both steps.
    KXElement folder = KXDOM_FindFirstChild(document.Root(), "exports");
    for (const char* desc : {kind, name}) {
        folder = KXDOM_FindFirstChildWithAttr(folder, "desc", desc);
    }
    std::vector<double> loads;
    // Permanent and variable load of support a, then the same for b; the expected lists below
    // follow this order.
    for (const char* key : {"agk", "aqk", "bgk", "bqk"}) {
        loads.push_back(
            KXDOM_GetDouble(KXDOM_FindFirstChildWithAttr(folder, "varName", key), "val"));
    }
    return loads;
}

TEST(Entry, SupportLoadsAreExportedAlsoForKindsThatAreNotWritten) {
    // Spans of 4 m. The point load stands at a quarter of it; the ring beam takes the wind
    // 0.8 * 1 * 2.5 * 1.5 = 3 kN/m and the permanent load 1.35 * 2 = 2.7 kN/m.
    const support::Session session(support::Job("M9", R"(
        <woel><gruppe name="W" lw="4" me="1" egk="40" eqk="8" xe="-1" ye="0.2" gamma_g="1.35"
                     gamma_q="1.5"/></woel>
        <stur><gruppe name="S" lw="4" ggk="10" gqk="3" gamma_g="1.35" gamma_q="1.5"/></stur>
        <flas><gruppe name="F" lw="4" ggk="5" gqk="1"/></flas>
        <riba><gruppe name="R" lw="4" q="1" bh="2.5" hlg="2" gamma_g="1.35" gamma_q="1.5"/></riba>)"));
    TOLMN_Calc(session.document.Handle(), nullptr);

    const auto are = [](const std::vector<double>& loads) {
        return testing::Pointwise(testing::DoubleNear(1e-9), loads);
    };
    EXPECT_THAT(session.messages.shown, IsEmpty());
    // The load at a quarter of the span gives the nearer support three quarters: 40 * 3/4 = 30 and
    // 8 * 3/4 = 6, which leaves 10 and 2 for the other.
    EXPECT_THAT(Exported(session.document, "gewoelbe", "W"), are({30, 6, 10, 2}));
    // Uniform loads go half to each support: 10 * 4 / 2 = 20 and 3 * 4 / 2 = 6. The ring beam
    // below likewise gets 2.7 * 4 / 2 = 5.4 and 3 * 4 / 2 = 6.
    EXPECT_THAT(Exported(session.document, "sturz", "S"), are({20, 6, 20, 6}));
    EXPECT_THAT(Exported(session.document, "flachsturz", "F"), are({10, 2, 10, 2}));
    EXPECT_THAT(Exported(session.document, "ringbalken", "R"), are({5.4, 6, 5.4, 6}));
}

TEST(Entry, AnItemsNameIsOneExportFolderWhateverItHolds) {
    // The arch of the test above: a point load of 40 + 8 kN at a quarter of the 4 m span.
    const support::Session session(support::Job("M3", R"(
        <woel><gruppe name="Pos. 1\2" lw="4" me="1" egk="40" eqk="8" xe="-1" ye="0.2" gamma_g="1.35"
                     gamma_q="1.5"/></woel>)"));
    TOLMN_Calc(session.document.Handle(), nullptr);

    EXPECT_THAT(session.messages.shown, IsEmpty());
    EXPECT_THAT(Exported(session.document, "gewoelbe", "Pos. 1\\2"),
                testing::Pointwise(testing::DoubleNear(1e-9), std::vector{30.0, 6.0, 10.0, 2.0}));
    const KXElement kind = KXDOM_FindFirstChildWithAttr(
        KXDOM_FindFirstChild(session.document.Root(), "exports"), "desc", "gewoelbe");
    // A backslash in a name must not split it into nested folders. The handle 0 means that no such
    // node was found.
    EXPECT_EQ(KXDOM_FindFirstChildWithAttr(kind, "desc", "Pos. 1"), 0);
}

TEST(Entry, AfterAnErrorWhatWasWrittenStaysAndNothingIsDeleted) {
    // The old result and exports nodes stand for an earlier run and must be replaced even though
    // this run fails. The arch comes first, so its output exists when the error ends the run.
    const support::Session session(R"(<job><info norm="35"/><result old="1"/><exports old="1"/>
        <input><annotations ALLG="Anfang" resu="Ende"/>
        <woel><gruppe name="W" lw="2" gamma_g="1" gamma_q="1"/></woel>
        <stur><gruppe gamma_g="1" gamma_q="1"/></stur></input></job>)");
    // Put there before the call to show that the folder keeps its files after an error, whatever
    // the second argument asks for.
    session.folder.Write("job.txt", "");
    TOLMN_Calc(session.document.Handle(), "clean");

    EXPECT_THAT(session.messages.shown,
                ElementsAre("In diesem Modul nur Berechnung nach EC möglich\n\n"));
    EXPECT_THAT(session.document.Serialize(),
                AllOf(HasSubstr("bez=\"W\""), HasSubstr("desc=\"W\""), Not(HasSubstr("old="))));
    // The opening remark was already written; the closing one comes after the error and is never
    // reached.
    EXPECT_THAT(qorrtfx::TakeReport(),
                Optional(AllOf(HasSubstr("Anfang"), Not(HasSubstr("Ende")))));
    EXPECT_THAT(session.folder.Names(), ElementsAre("job.txt"));
}

TEST(Entry, ADocumentRefusedOnReadingGetsNoReportResultsOrExports) {
    // Two stur nodes are refused while the input is read, before any output is begun. That is why
    // there is no report at all here, unlike after an error during the calculation.
    const support::Session session(
        support::Job("M5", R"(<stur/><stur><gruppe name="S" lw="4" ggk="10" gqk="3"/></stur>)"));
    TOLMN_Calc(session.document.Handle(), nullptr);

    EXPECT_THAT(session.messages.shown,
                ElementsAre("In xml-Eingabedatei mehr als ein stur-Knoten im input-Knoten "
                            "vorhanden\n\n"));
    EXPECT_EQ(qorrtfx::TakeReport(), std::nullopt);
    EXPECT_THAT(session.document.Serialize(),
                AllOf(Not(HasSubstr("<result")), Not(HasSubstr("<exports"))));
}

TEST(Entry, TheJobsPicturesNeedASwitchOfExactlyOne) {
    // The switch for the plan is 2 and the one for the picture is 1; both name a file, so the
    // switch alone makes the difference.
    const support::Session session(support::Job(
        "M3",
        R"(<steu skizze2d="2" skizze2d_datei="plan.png" skizze3d="1" skizze3d_datei="bild.png"/>)"));
    TOLMN_Calc(session.document.Handle(), nullptr);
    EXPECT_THAT(qorrtfx::TakeReport(),
                Optional(AllOf(HasSubstr("bild.png"), Not(HasSubstr("plan.png")))));
}

TEST(Entry, AThousandCallsLeakNothingAndTheLastGivesWhatTheFirstGave) {
    const support::Session session(support::Read(support::SourceFile("examples/m5-sturz.xml")));
    const auto call = [&] {
        TOLMN_Calc(session.document.Handle(), nullptr);
        // Taking the report each time keeps it from adding up in memory, and value() throws if a
        // call produced none.
        return session.document.Serialize() + qorrtfx::TakeReport().value();
    };
    const auto openFilesAndWorkFiles = [] {
        // Listing the descriptors opens one itself, but it does so in both counts and cancels out.
        return std::pair(Entries("/proc/self/fd"), Entries(platform::TempDirectory()));
    };
    const std::string first = call();
    const auto filesBefore = openFilesAndWorkFiles();
    for (int i = 0; i < 10; ++i) call();  // until the tables have grown to their size
    // Bytes in use according to glibc's allocator. The string kept in first is already included,
    // so it does not disturb the difference.
    const std::size_t bytesBefore = mallinfo2().uordblks;
    // Makes a thousand together with the first call, the ten above and the last one below. The
    // slack of 40000 bytes comes to about 40 per call.
    for (int i = 0; i < 988; ++i) call();

    // The slack is for the pages of the document; one lost handle per call would exceed it.
    EXPECT_LT(mallinfo2().uordblks, bytesBefore + 40000);
    EXPECT_EQ(openFilesAndWorkFiles(), filesBefore);
    EXPECT_EQ(call(), first);
    EXPECT_THAT(session.messages.shown, IsEmpty());
}

}  // namespace
