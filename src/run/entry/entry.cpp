/*
 * Runs one whole job behind the exported TOLMN_Calc. RunJob connects to the host, reads and checks
 * the document, replaces the output elements of an earlier run, has ProcessComponents verify and
 * write the items, and closes the report. Its objects refer to one another, so they are built in
 * order of dependence and destroyed in reverse, also when an exception ends the job.
 */
#include <utility>

#include "host/exception/exception.h"
#include "host/host/qor.h"
#include "host/rtfx/rtfx.h"
#include "host/util/settings.h"
#include "output/sketch/skizze.h"
#include "output/writer/ausgabe.h"
#include "output/writer/pictures.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"
#include "run/entry/cleanup.h"
#include "run/entry/components.h"
#include "run/entry/tolmar6.h"

namespace tolmar {
namespace {

constexpr double RequiredReportLibrary = 2.0;
constexpr double SketchFontFactor = 4.0;
constexpr double SketchPenFactor = 1.0;

/// Stands for the loaded module. It has nothing to set up: all that a job needs lives in its call.
class CTolmarApp {};
[[maybe_unused]] constexpr CTolmarApp Application;

void Announce(C1QOR& qor, const char* status) {
    qor.SetStatus(status);
    qor.SetProgress(0);
}

void Start(C1QOR& qor) {
    qor.CheckRtfVersion(RequiredReportLibrary, true);
    Announce(qor, "Programmstart");
    qor.OpenLog1("");
    qor.OpenLog2("");
    platform::Print(qor.GetLogFile2(), "Parameter %s", C1QOR::GetValue("Optionen").c_str());
    qor.InitProgress(500);
    C1QOR::SetProgressMax(550);
}

/// An empty child of that name. None of an earlier run stays, to be taken for this run's.
KXElement ReplaceChild(KXElement parent, const char* name) {
    for (KXElement old = KXDOM_FindFirstChild(parent, name); old != 0;) {
        // The next sibling is looked up while the old element still exists, because both arguments
        // of the exchange are evaluated before the deletion.
        KXDOM_DeleteElement(std::exchange(old, KXDOM_FindNextChild(old, name)));
    }
    return KXDOM_AddChildElement(parent, name);
}

void RunJob(KXDocument document, const char* p) {
    const PaletteOfTheRun palette;
    C1QOR qor("", "", document, p, /*hostProgress=*/false, /*deleteResult=*/true);
    Start(qor);

    Announce(qor, "Eingabedatei anlesen");
    C1Platzhalter platzhalter;
    C1Eingabe eingabe(qor);
    C1Berechnung berechnung(eingabe);
    eingabe.ReadDocument();
    // This has to follow ReadDocument, which finds the root. Input that is refused there ends the
    // job earlier, so the exports of the previous run then stay in the document.
    const KXElement exports = ReplaceChild(eingabe.hRoot, "exports");

    C1RTFX rtfx(qor);
    rtfx.SetMinBreite(1);
    C1Skizze skizze(qor, rtfx, platzhalter, eingabe, berechnung, SketchFontFactor, SketchPenFactor);
    C1Ausgabe ausgabe(qor, rtfx, skizze, eingabe, berechnung);

    Announce(qor, "Ausgabe erzeugen");
    ausgabe.Open();
    rtfx.WriteAnnotations("ALLG", 1, 1);
    InsertSteuPicture(eingabe.skizze2d, eingabe.skizze2d_datei, "skizze2d_datei");
    InsertSteuPicture(eingabe.skizze3d, eingabe.skizze3d_datei, "skizze3d_datei");

    ausgabe.SetResult(ReplaceChild(eingabe.hRoot, "result"));
    ProcessComponents(eingabe, berechnung, ausgabe, exports);

    Announce(qor, "Ausgabe erzeugen");
    rtfx.WriteAnnotations("resu", 1, 1);
    rtfx.rtf_close(0);
    // Clean-up waits until the report is closed. An exception skips it, so the temporary files of
    // a failed job remain.
    if (p != nullptr) DiscardTemporaryFiles(qor, eingabe);
}

}  // namespace
}  // namespace tolmar

// The function has C linkage for the host, so no exception may leave it; the last handler takes
// whatever the two specific ones do not.
void TOLMN_Calc(KXDocument hDoc, const char* p) {
    try {
        tolmar::RunJob(hDoc, p);
    } catch (const tolmar::C1Exception& error) {
        error.Show();
    } catch (const platform::NoTemporaryFolder& error) {
        platform::MessageBox(error.what());
    } catch (...) {
        platform::MessageBox("Calculation aborted");
    }
}
