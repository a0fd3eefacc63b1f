#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/progress_dialog.h"
#include "suite/kxdom.h"

namespace tolmar {

/// The host object of one run: the link to the host, its values, the trace logs, progress,
/// translation and the raising of errors. It is made first and destroyed last.
class C1QOR {
public:
    /// The options with which a classic host asks for a run without a dialog. Entries count from 1.
    struct SQuick {
        static constexpr int Entries = 32;
        using Texts = std::array<std::string, Entries>;

        int iAnz = 0;  ///< how many entries of Datei are not empty
        Texts Datei;   ///< file names without extension, options F1 to F31
        Texts ToDo;    ///< the keyword of each file, options O1 to O31
        std::vector<Texts> P = std::vector<Texts>(Entries);  ///< options P1_1 to P31_31
        int QuickModus = 0;
        int QuickAll = 0;
        bool bRtfZu = false;  ///< the report may not be reopened
        bool bQuickGelesen = false;
        std::string DateiShortText;
        std::string Auftrag;
        std::string Position;
    };

    /// For the modular host, which hands over an XML document. Only whether p is null counts.
    C1QOR(std::string nameVersionsInfoDatei, std::string nameRTFResDatei, KXDocument document,
          const char* p, bool hostProgress, bool deleteResult);

    /// For the classic host, which hands over a text file. The dialog may be null.
    explicit C1QOR(platform::ProgressDialog* dialog);

    ~C1QOR();
    C1QOR(const C1QOR&) = delete;
    C1QOR& operator=(const C1QOR&) = delete;

    // Host values and files

    KXDocument GetDoc() const { return hDoc; }
    const std::string& GetFiledpf() const { return Filedpf; }
    std::string GetPfadBst() const;
    std::string GetPfadMaterial() const;

    /// The host value without blanks at its end.
    static std::string GetValue(const char* key);
    /// The host value with every character that the host gave.
    static std::string GetValueAsIs(const char* key);
    static int GetValueInt(const char* key);
    static int GetValueRaw(const char* key, char* buffer, int size);

    /// 1 when the report library is new enough; otherwise an error or 0.
    int CheckRtfVersion(double required, bool raise);

    /// Removes the element "result" under the document's root.
    void DeleteResult() const;

    /// Closes the input file and the logs and throws a C1Exception with the text.
    [[noreturn]] void Fehler(const std::string& text);
    [[noreturn]] void Fehler2(const std::string& text) { Fehler(text); }

    static void Wait(int milliseconds);

    // Trace logs, status and progress

    static bool IsDevUser();

    /// In the developer mode the logs are files, by default "X.X" and "x.y"; a name without a
    /// folder lies in "<work-file prefix>.trace". Otherwise they swallow what they get.
    std::FILE* OpenLog1(const std::string& fileName);
    std::FILE* OpenLog2(const std::string& fileName);
    std::FILE* GetLogFile1() const { return LogFile1.get(); }
    std::FILE* GetLogFile2() const { return LogFile2.get(); }
    int CloseLog1();
    int CloseLog2();

    /// Writes the members to log 1.
    int Dump(const std::string& title) const;

    int SetStatus(const std::string& text);

    /// A position below 1 means one step on.
    int SetProgress(int position);
    int InitProgress(int steps) const;
    static int SetProgressMax(int steps);

    // Translation

    /// The output style name, which selects the section of the translation catalogue.
    static std::string CalcLocFileName(const std::string& programName,
                                       const std::string& moduleName);

    /// A report text in the section of this run's output style.
    std::string LNG_TranslateX(const std::string& text) const;

    /// An input or output text in the section with that suffix.
    static std::string LNG_Translate(const std::string& suffix, const std::string& text,
                                     bool input);

    // The classic host. Reading options or input on the modular host is an error.

    /// Reads the quick-mode options; returns QuickModus.
    int ReadIn();

    /// Reads the next line that is no comment: 1 for data, -1 for a chapter, 0 at the end.
    int ReadIn(std::string& line);
    std::FILE* OpenIn(const std::string& fileName);
    int CloseIn();

    /// Reports a faulty input line. In quick mode it ends the process with exit code 1.
    [[noreturn]] void FehlerEingabe(const std::string& chapter, const std::string& line);

    /// The value of the key in an option string of the form /KEY="value" /KEY="value".
    static std::string GetOption(const std::string& options, const std::string& key);

    /// What follows the "=" of the last host option with that key; 1 when there is one.
    static int GetOptionen(const std::string& key, std::string& value);

    /// The quick-mode entry with that keyword, or 0.
    int FindKeyword(const std::string& keyword) const;
    std::string GetKeywordFile(const std::string& keyword) const;

    /// Open the report of a quick-mode entry; return its number, or 0.
    int OpenRtf(const std::string& keyword);
    int OpenRtfByIndex(int index);
    int CloseRtf();
    platform::Stream OpenTxt(const std::string& keyword) const;
    int IsDialogMode(int, int) const;

    bool m_bFerlan2005 = false;  ///< the modular host, not the classic one
    KXDocument hDoc = 0;
    const void* m_hDLL = nullptr;  ///< this module as the system has loaded it
    std::string m_DLLName;         ///< its file name without the folder
    std::string Auftrag;           ///< the project
    std::string Prog;              ///< the program's folder
    std::string PfadQOR;           ///< the folder of the common data
    std::string PfadProgramData;
    std::string File;      ///< the job's file: name and extension
    std::string Filef;     ///< name alone
    std::string Filedpf;   ///< folder and name: the work-file prefix
    std::string Filedpfe;  ///< folder, name and extension
    std::string Pver;      ///< the host's version
    std::string Pnam;      ///< its name
    std::string Ptitel;    ///< its title
    std::string NameRTFResDatei;
    std::string NameVersionsInfoDatei;
    platform::ProgressDialog* pProgressDlg = nullptr;  ///< classic host only; not owned
    SQuick Quick;
    int LanguageOutput = 0;
    bool bHostProgress = false;  ///< status and progress reach the host
    int LastPercent = 0;
    bool bModularisieren = false;
    std::string progname;       ///< from the document's root; empty unless bModularisieren
    std::string modulename;     ///< likewise
    std::string m_LocFileName;  ///< the output style name

private:
    void StartHostLink();
    void ReadHostValues();
    void ReadDocumentNames();
    void CloseFiles();
    platform::Stream OpenLog(const std::string& fileName) const;
    bool HasDialog() const;
    void RequireClassicHost(const char* operation) const;

    platform::Stream InFile;
    platform::Stream LogFile1;
    platform::Stream LogFile2;
};

}  // namespace tolmar
