// The host object's trace logs, status text and progress.

#include <algorithm>

#include "host/host/qor.h"
#include "host/util/settings.h"
#include "platform/system.h"
#include "platform/text.h"
#include "suite/qorrtfx.h"

namespace tolmar {

using platform::Print;

// The qualified call reaches the free function of the namespace; without the qualifier the name
// would find this member again and recurse without end.
bool C1QOR::IsDevUser() {
    return tolmar::IsDevUser();
}

// Users who are not developers get the null device, so callers can write without asking who runs
// the program. A name with a folder is used as it stands; a bare one such as "a.txt" goes to
// Filedpf + ".trace/a.txt". The result is null when that folder cannot be made.
platform::Stream C1QOR::OpenLog(const std::string& fileName) const {
    if (!IsDevUser()) return platform::OpenNullDevice();
    if (!platform::Folder(fileName).empty()) return platform::CreateFile(fileName);
    const std::string folder = Filedpf + ".trace";
    return platform::MakeFolder(folder) ? platform::CreateFile(folder + '/' + fileName) : nullptr;
}

std::FILE* C1QOR::OpenLog1(const std::string& fileName) {
    LogFile1 = OpenLog(fileName.empty() ? "X.X" : fileName);
    if (IsDevUser()) {
        const platform::Timestamp now = platform::Now();
        Print(LogFile1.get(), "X.X-Datei    erstellt am %s um %s \n \n", now.date.c_str(),
              now.time.c_str());
    }
    // LogFile1 keeps the ownership: the pointer is good until CloseLog1 or the next OpenLog1, and
    // the caller must not close it.
    return LogFile1.get();
}

std::FILE* C1QOR::OpenLog2(const std::string& fileName) {
    LogFile2 = OpenLog(fileName.empty() ? "x.y" : fileName);
    return LogFile2.get();
}

int C1QOR::CloseLog1() {
    LogFile1.reset();
    return 1;
}

int C1QOR::CloseLog2() {
    LogFile2.reset();
    return 1;
}

int C1QOR::Dump(const std::string& title) const {
    platform::DebugOutput("Dump_Start");
    std::FILE* const log = LogFile1.get();
    // Without an open first log there is nothing to write to, and that counts as success.
    if (log == nullptr) return 1;

    const char* const rule = "--------------------------------------------------- \n";
    const auto line = [log](const char* label, const std::string& value) {
        Print(log, "%-22s %s \n", label, value.c_str());
    };
    Print(log, "\n%sC1QOR - Dump \n%s \n", rule, title.c_str());
    line("Auftrag:", Auftrag);
    line("Prog:", Prog);
    line("PfadQOR:", PfadQOR);
    line("File:", File);
    line("Filedpf:", Filedpf);
    line("Filedpfe:", Filedpfe);
    line("Pver:", Pver);
    line("Pnam:", Pnam);
    line("NameRTFResDatei      :", NameRTFResDatei);
    line("NameVersionsInfoDatei:", NameVersionsInfoDatei);
    line("Parameter            :", GetValue("Optionen"));
    Print(log, "\n");
    line("QuickModus           :", std::to_string(Quick.QuickModus));
    line("Quick.iAnz           :", std::to_string(Quick.iAnz));
    line("Quick.Position       :", Quick.Position);
    line("Quick.Auftrag        :", Quick.Auftrag);
    line("Quick.DateiShortText :", Quick.DateiShortText);
    // Entry 0 is left out; the list is printed from 1.
    for (int k = 1; k < SQuick::Entries; ++k) {
        Print(log, "Datei, ToDo : %s  %s \n", Quick.Datei[k].c_str(), Quick.ToDo[k].c_str());
    }
    Print(log, "%s", rule);
    return 1;
}

bool C1QOR::HasDialog() const {
    return Quick.QuickModus == 0 && pProgressDlg != nullptr;
}

int C1QOR::SetStatus(const std::string& text) {
    // In this mode the dialog is never touched, and the result is 1 even when bHostProgress is off
    // and nothing is sent.
    if (m_bFerlan2005) {
        if (bHostProgress) {
            QORRTFX_Progress(0, 0, ("1 " + text).c_str());
            QORRTFX_Progress(0, 0, "2 ");
        }
        return 1;
    }
    if (!HasDialog()) return 0;
    pProgressDlg->SetStatus(text);
    pProgressDlg->Repaint();
    return 1;
}

int C1QOR::SetProgress(int position) {
    if (m_bFerlan2005) {
        // A position from 1 on never moves the bar back, anything lower means one step further.
        // With LastPercent at 40, position 30 stays at 40, 55 gives 55 and 0 gives 41.
        const int percent = position >= 1 ? std::max(position, LastPercent) : LastPercent + 1;
        // Stepping past the end starts over: 100 plus one step is 101 and becomes 1.
        LastPercent = percent > 100 ? 1 : percent;
        if (bHostProgress) QORRTFX_Progress(LastPercent, 100, "p");
        return 1;
    }
    if (!HasDialog()) return 0;
    // Once the upper end is reached the dialog's bar stays there and is only repainted; it does
    // not wrap as the percentage above does.
    if (pProgressDlg->GetPosition() < pProgressDlg->GetRange().upper) {
        position >= 1 ? pProgressDlg->SetPosition(position) : pProgressDlg->Step();
    }
    pProgressDlg->Repaint();
    return 1;
}

int C1QOR::InitProgress(int /*steps*/) const {
    return Quick.QuickModus == 0 ? 1 : 0;
}

int C1QOR::SetProgressMax(int /*steps*/) {
    return 1;
}

}  // namespace tolmar
