// The host object under a classic host: an option string and a text file instead of a document.

#include <cstdlib>

#include "host/exception/exception.h"
#include "host/host/qor.h"
#include "platform/text.h"
#include "suite/qorrtfx.h"

namespace tolmar {
namespace {

constexpr std::size_t MaxLineLength = 255;

/// Where the "=" of the entry with exactly this key stands: F1 is not F10.
std::size_t FindEquals(const std::string& options, const std::string& key) {
    // For F1 in /F10="x" /F1="y" the first hit at 0 is followed by a '0', so the search goes on
    // from 1 and returns 12, the place of the second "=".
    const std::string start = '/' + key;
    for (auto at = options.find(start); at != options.npos; at = options.find(start, at + 1)) {
        const std::size_t next = options.find_first_not_of(' ', at + start.size());
        if (next != options.npos && options[next] == '=') return next;
    }
    return options.npos;
}

/// Reads one line without its line end; false at the end of the file.
bool ReadLine(std::FILE* file, std::string& line) {
    line.clear();
    int character = std::fgetc(file);
    // False means that nothing was left to read: an empty line still gives true, and so does a
    // last line without a line end.
    if (character == EOF) return false;
    for (; character != EOF && character != '\n'; character = std::fgetc(file)) {
        line += static_cast<char>(character);
    }
    if (line.ends_with('\r')) line.pop_back();
    // The line has been read to its end by now, so what is cut off here is lost and does not turn
    // up as the next line.
    line.resize(platform::Left(line, MaxLineLength).size());
    return true;
}

}  // namespace

C1QOR::C1QOR(platform::ProgressDialog* dialog) : pProgressDlg(dialog) {
    // The link must stand before any value is read through it. m_bFerlan2005 is still false, which
    // selects the classic key in ReadHostValues and lets ReadIn pass its check.
    if (QORRTFX_InitClassic() == 0) Fehler("Fehler bei kx-init(),  Eingabedatei ?");
    ReadHostValues();
    // The classic host ends this value with a character that is no part of the name.
    if (!Filedpfe.empty()) {
        const std::string_view name = platform::Left(Filedpfe, platform::Length(Filedpfe) - 1);
        Filedpfe.resize(platform::TrimRight(name).size());
    }
    // In quick mode the option POS names the job: /POS="p12" gives P12.kx1, in capitals because
    // GetOption returns them.
    if (ReadIn() != 0) File = Quick.Position + ".kx1";
    if (HasDialog()) pProgressDlg->SetTitle(Pnam + " - " + File);
}

void C1QOR::RequireClassicHost(const char* operation) const {
    if (m_bFerlan2005) throw C1Exception(std::string(operation) + "  m_bFerlan2005=true", "debug");
}

int C1QOR::ReadIn() {
    RequireClassicHost("C1QOR::ReadIn()");
    Quick.QuickModus = GetValueInt("Option/Quick");
    Quick.QuickAll = GetValueInt("Option/All");
    if (Quick.QuickModus == 0) return 0;

    Quick.bRtfZu = true;
    Quick.bQuickGelesen = true;
    Quick.iAnz = 0;
    const std::string options = GetValue("Optionen");
    for (int i = 1; i < SQuick::Entries; ++i) {
        Quick.Datei[i] = GetOption(options, platform::Format("F%d", i));
        Quick.ToDo[i] = GetOption(options, platform::Format("O%d", i));
        if (!Quick.Datei[i].empty()) ++Quick.iAnz;
        for (int j = 1; j < SQuick::Entries; ++j) {
            Quick.P[i][j] = GetOption(options, platform::Format("P%d_%d", i, j));
        }
    }
    Quick.DateiShortText = GetOption(options, "SHORTTXT");
    Quick.Auftrag = GetOption(options, "AUF");
    Quick.Position = GetOption(options, "POS");
    return Quick.QuickModus;
}

std::string C1QOR::GetOption(const std::string& options, const std::string& key) {
    const std::string capitals = platform::ToUpper(options);
    const std::size_t equals = FindEquals(capitals, platform::ToUpper(key));
    if (equals == capitals.npos) return {};
    // The value stands between quotes; a blank follows them unless the entry is the last.
    const std::size_t next = capitals.find('/', equals);
    // In /F1="ab" /O1="c" the "=" is at 3 and the next '/' at 9, so the value runs from 5 up to
    // but not including 7: AB. A value cannot hold a '/', which counts as the start of the next
    // entry.
    const std::size_t start = equals + 2;
    const std::size_t end = next == capitals.npos ? capitals.size() - 1 : next - 2;
    // An empty value ends where it starts. Without this test an end before the start would wrap
    // the unsigned length.
    if (end <= start) return {};
    return std::string(platform::Trim(std::string_view(capitals).substr(start, end - start)));
}

// Unlike GetOption, this keeps the quotes and blanks that follow the "=". The value comes in
// capitals and stays untouched when the key is absent.
int C1QOR::GetOptionen(const std::string& key, std::string& value) {
    const std::string options = platform::ToUpper(GetValue("Optionen"));
    int found = 0;
    for (const std::string_view entry : platform::Split(options, '/')) {
        const std::size_t equals = entry.find('=');
        if (equals == entry.npos) continue;
        if (platform::Trim(entry.substr(0, equals)) != platform::ToUpper(key)) continue;
        value = entry.substr(equals + 1);
        found = 1;
    }
    return found;
}

int C1QOR::FindKeyword(const std::string& keyword) const {
    const std::string capitals = platform::ToUpper(keyword);
    for (int i = 1; i < SQuick::Entries && !keyword.empty(); ++i) {
        if (Quick.ToDo[i] == capitals) return i;
    }
    return 0;
}

std::string C1QOR::GetKeywordFile(const std::string& keyword) const {
    return Quick.Datei[FindKeyword(keyword)];
}

int C1QOR::OpenRtf(const std::string& keyword) {
    return OpenRtfByIndex(FindKeyword(keyword));
}

int C1QOR::OpenRtfByIndex(int index) {
    if (Quick.QuickModus < 1 || index < 1 || index >= SQuick::Entries) return 0;
    // The literal's own terminator adds a second zero behind nohead, so the option list ends with
    // an empty entry.
    QORRTFX_OpenReport((Quick.Datei[index] + ".rtf").c_str(), 0, 0, "nologo\0nohead\0");
    Quick.bRtfZu = false;
    return index;
}

int C1QOR::CloseRtf() {
    if (Quick.QuickModus < 1) return 0;
    QORRTFX_CloseReport(0);
    Quick.bRtfZu = true;
    return 1;
}

platform::Stream C1QOR::OpenTxt(const std::string& keyword) const {
    const int index = FindKeyword(keyword);
    return index != 0 ? platform::CreateFile(Quick.Datei[index] + ".txt") : nullptr;
}

int C1QOR::IsDialogMode(int, int) const {
    return Quick.QuickModus == 0 ? 1 : 0;
}

std::FILE* C1QOR::OpenIn(const std::string& fileName) {
    RequireClassicHost("C1QOR::OpenIn()");
    // InFile keeps the stream, so the caller only borrows the returned pointer and must not close
    // it. Fehler throws, so that pointer is not null.
    InFile = platform::OpenFile(fileName.empty() ? File : fileName);
    if (!InFile) Fehler("Eingabedatei kann nicht geöffnet werden");
    return InFile.get();
}

int C1QOR::CloseIn() {
    InFile.reset();
    return 1;
}

int C1QOR::ReadIn(std::string& line) {
    RequireClassicHost("C1QOR::ReadIn()");
    while (InFile && ReadLine(InFile.get(), line)) {
        if (line.starts_with('*') || line.starts_with(';')) continue;
        // "LAst" opens a chapter, "L 5" is data, and so is an empty line. The size test keeps the
        // look at the second character within the text.
        const bool opensChapter = line.size() >= 2 && platform::IsAsciiCapital(line[0]) &&
                                  platform::IsAsciiCapital(line[1]);
        return opensChapter ? -1 : 1;
    }
    return 0;
}

void C1QOR::FehlerEingabe(const std::string& chapter, const std::string& line) {
    // The files are closed first because std::exit does not unwind the stack, so destructors of
    // local objects would not do it.
    CloseFiles();
    if (!m_bFerlan2005 && Quick.QuickModus != 0) std::exit(EXIT_FAILURE);
    throw C1Exception("Fehler in Eingabedatei ! \nKapitel : " + chapter + "\nZeile : " + line);
}

}  // namespace tolmar
