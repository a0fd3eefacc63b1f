/*
 * Ties a run to its host and fetches the host values that the object works with. For the modular
 * host the constructor starts the link first, because the values are asked from the library that
 * this initialises, and then copies host values and document names into members. The classic
 * constructor shares ReadHostValues and Fehler. Errors leave through Fehler, which closes the
 * files, or as a bare C1Exception.
 */
#include "host/host/qor.h"

#include <chrono>
#include <thread>
#include <utility>

#include "host/exception/exception.h"
#include "host/host/work_files.h"
#include "platform/numbers.h"
#include "platform/system.h"
#include "platform/text.h"
#include "suite/qorrtfx.h"

namespace tolmar {
namespace {

/// Something that is sure to lie in this module, by which the system can find it.
constexpr char Landmark = 0;

std::string DataFile(const std::string& folder, const char* name) {
    // A folder of fewer than two characters counts as missing and gives an empty path, not a file
    // in the root: "/data" gives "/data/Bst.qor", "" gives "".
    if (platform::Length(folder) < 2) return {};
    return folder + (folder.ends_with('/') ? "" : "/") + name;
}

bool StartsHostServices(const std::string& commandLine) {
    try {
        // An exception from the library counts as a failed start, so the caller has one case to
        // report.
        return QORRTFX_Init(commandLine.c_str()) != 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

C1QOR::C1QOR(std::string nameVersionsInfoDatei, std::string nameRTFResDatei, KXDocument document,
             const char* p, bool hostProgress, bool deleteResult)
    : m_bFerlan2005(true),
      hDoc(document),
      NameRTFResDatei(std::move(nameRTFResDatei)),
      NameVersionsInfoDatei(std::move(nameVersionsInfoDatei)),
      bHostProgress(hostProgress) {
    C1Exception::Check(hDoc != 0, "C1QOR::ctor()  hDoc =null", "debug");
    StartHostLink();
    ReadHostValues();
    ReadDocumentNames();
    Quick.QuickModus = 1;
    Quick.QuickAll = 1;
    Quick.bRtfZu = p == nullptr;
    if (deleteResult) DeleteResult();
}

C1QOR::~C1QOR() {
    // A constructor that throws never leads here, so after a failed start this cleanup does not
    // run.
    if (bHostProgress) QORRTFX_Progress(0, 0, "e");
    platform::DeleteWorkFile(workfile::GammaPsi);
    platform::DeleteWorkFile(workfile::KombRegeln);
}

void C1QOR::StartHostLink() {
    // The address of an object in this module leads to the library that holds this code, even when
    // another program has loaded it.
    const platform::Module loaded = platform::ModuleAt(&Landmark);
    m_hDLL = loaded.handle;
    m_DLLName = platform::FileName(loaded.path);
    C1Exception::Check(m_hDLL != nullptr, "C1QOR::ctor()  m_hDLL =null", "debug");
    C1Exception::Check(!m_DLLName.empty(), "C1QOR::ctor()  m_DLLName =null", "debug");

    const std::string PosName = KXDOM_GetCompleteFileName(hDoc);
    if (PosName.empty()) throw C1Exception("C1QOR::ctor()  PosName ist leer");

    const std::string options = IsDevUser() ? " /noform" : "";
    // The quotes keep names with blanks in one piece, as in "calc.dll" "/a b/haus" /noform.
    if (!StartsHostServices('"' + m_DLLName + "\" \"" + PosName + '"' + options)) {
        Fehler("Fehler bei kx-init()");
    }
}

void C1QOR::ReadHostValues() {
    Auftrag = GetValue("Projekt");
    Prog = GetValue("Prog/dp");
    File = GetValue("File/fe");
    // Under the classic host Filef stays empty.
    if (m_bFerlan2005) Filef = GetValue("File/f");
    // The prefix is the stem as it stands: "haus " is another job than "haus".
    Filedpf = GetValueAsIs("File/dpf");
    Filedpfe = GetValue("File/dpfe");
    Pnam = GetValue("KX-Name/");
    Ptitel = GetValue("KX-Titel/");
    Pver = GetValue("KX-Version/");
    PfadQOR = GetValue("Common");
    PfadProgramData = GetValue(m_bFerlan2005 ? "gets/ProgramDataDir" : "ProgramDataDir");
    LanguageOutput = platform::LeadingInt(GetValue("gets/LanguageOutput"));
}

void C1QOR::ReadDocumentNames() {
    const KXElement root = KXDOM_GetRootElement(hDoc);
    bModularisieren = KXDOM_GetInt(KXDOM_FindFirstChild(root, "info"), "bModularisieren") != 0;
    if (bModularisieren) {
        progname = platform::Trim(KXDOM_GetString(root, "progname"));
        modulename = platform::Trim(KXDOM_GetString(root, "modulename"));
    }
    // This must follow the reading of both names, which are still empty here when bModularisieren
    // is false.
    m_LocFileName = platform::Trim(CalcLocFileName(progname, modulename));
}

std::string C1QOR::GetPfadBst() const {
    return DataFile(PfadQOR, "Bst.qor");
}

std::string C1QOR::GetPfadMaterial() const {
    return DataFile(PfadQOR, "Material.qor");
}

std::string C1QOR::GetValue(const char* key) {
    return std::string(platform::TrimRight(GetValueAsIs(key)));
}

std::string C1QOR::GetValueAsIs(const char* key) {
    // Room for the longest path of the system: a cut prefix would name someone else's files.
    std::array<char, 4096> buffer{};
    // The buffer starts as zeros, so a key for which nothing is written reads as an empty string.
    QORRTFX_GetValue(key, buffer.data(), buffer.size());
    return buffer.data();
}

int C1QOR::GetValueInt(const char* key) {
    char none = '\0';
    // The number is the return value. Size 0 leaves no room for text, and none just supplies a
    // valid address.
    return QORRTFX_GetValue(key, &none, 0);
}

int C1QOR::GetValueRaw(const char* key, char* buffer, int size) {
    QORRTFX_GetValue(key, buffer, size);
    return 1;
}

int C1QOR::CheckRtfVersion(double required, bool raise) {
    const std::string answer = GetValue("KX-Version/qorrtfx");  // such as "V2.0"
    // "V2.0" loses its first character and gives 2.0. An empty answer counts as 0, because
    // substr(1) on an empty string would throw.
    const double version = answer.empty() ? 0.0 : platform::LeadingDouble(answer.substr(1));
    platform::DebugOutput("Inf=" + answer);
    platform::DebugOutput("V=" + platform::Fixed(version, 6));
    if (version >= required) return 1;
    if (raise) Fehler("qorrtfx.dll ist nicht korrekt");
    return 0;
}

void C1QOR::DeleteResult() const {
    KXDOM_DeleteElement(KXDOM_FindFirstChild(KXDOM_GetRootElement(hDoc), "result"));
}

void C1QOR::CloseFiles() {
    CloseIn();
    CloseLog1();
    CloseLog2();
}

void C1QOR::Fehler(const std::string& text) {
    // Closing comes before the throw, so the input and the logs are already released when the
    // error is caught.
    CloseFiles();
    throw C1Exception(text);
}

void C1QOR::Wait(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace tolmar
