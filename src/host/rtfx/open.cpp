// Opening and closing the report, and what the document itself contributes to it.

#include <cerrno>

#include "host/host/work_files.h"
#include "host/rtfx/rtfx.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"
#include "resources/string_table.h"
#include "suite/kxdom.h"
#include "suite/qorrtfx.h"

namespace tolmar {
namespace {

/// The root's text of that key; one that is too long is an error with the message.
std::string LimitedText(C1QOR& qor, const char* key, std::size_t limit,
                        const std::string& message) {
    // Trailing blanks are cut before measuring and do not count towards the limit; a text of
    // exactly the limit passes.
    std::string text(platform::TrimRight(KXDOM_GetString(KXDOM_GetRootElement(qor.GetDoc()), key)));
    if (platform::Length(text) > limit) qor.Fehler(message);
    return text;
}

/// A message that names the root's key, whatever the root is called.
std::string AtRootKey(const char* key, const char* complaint) {
    return std::string("Wurzelelement, Schlüssel \"") + key + "\": " + complaint;
}

/// Entries ended by a zero each; the string's own terminator closes the block.
std::string HeaderBlock(C1QOR& qor, const std::string& freeText) {
    const KXElement info = KXDOM_FindFirstChild(KXDOM_GetRootElement(qor.GetDoc()), "info");
    const std::string title(
        platform::TrimRight(qor.LNG_TranslateX(KXDOM_GetString(info, "progDesc"))));
    const std::string name =
        LimitedText(qor, "progname", 31, AtRootKey("progname", "Name zu lang (max=31)"));
    // The module name is checked for its length only; it does not go into the block.
    LimitedText(qor, "modulename", 31, AtRootKey("modulename", "Modul zu lang (max=31)"));
    const std::string version = LimitedText(qor, "version", 63, "rtf_open: Titel zu lang (max=63)");

    std::string block;
    for (const std::string& entry :
         {"Name=KX-" + name, "Version=V " + version, "Titel= " + title, "@T=" + freeText}) {
        // Copying through c_str() stops at a zero inside the text, which would otherwise split the
        // entry in two.
        block.append(entry.c_str()) += '\0';
    }
    return block;
}

void InsertPreamble(KXDocument document) {
    const KXElement files = KXDOM_FindFirstChild(KXDOM_GetRootElement(document), "rtfFiles");
    // A document without this data gets no temporary file and no insertion.
    if (KXDOM_GetBinDataLength(files, "vardef") == 0) return;
    KXDOM_LoadFileFromAttr(files, "vardef", workfile::Preamble);
    QORRTFX_InsertRtfFile(workfile::Preamble, "", 10, 0);
    // The file can go only after the library has inserted it, because the insertion names the file
    // and not its content.
    platform::DeleteFile(platform::WorkFile(workfile::Preamble));
}

}  // namespace

C1RTFX::~C1RTFX() {
    // This does nothing when no report is open, so an explicit rtf_close beforehand is harmless.
    rtf_close(0);
}

// The steps depend on their order: the user hears of an unwritable target first, then the report
// is opened, and only then can the preamble be inserted. The result of the check is not used, so
// the report is opened even after a message.
int C1RTFX::rtf_open(int page, const std::string& freeText) {
    if (nOpen > 0) return 0;
    CheckFileOpen(pQOR->GetFiledpf() + ".rtf");
    QORRTFX_OpenReport("", 0, page, HeaderBlock(*pQOR, freeText).c_str());
    ++nOpen;
    if (pQOR->m_bFerlan2005) InsertPreamble(pQOR->GetDoc());

    // The translation library gets to see every template cell, printed in this run or not.
    for (const TableString& entry : StringTable()) TranslatedLine(entry.id);
    return 1;
}

int C1RTFX::rtf_reopen(int value) {
    // The refusal comes before the closing, so a report that is open stays open.
    if (pQOR->Quick.bRtfZu) return 0;
    // Closing first brings nOpen back to 0, so the report is not counted twice. When none is open
    // this step does nothing and the report is opened all the same.
    rtf_close(0);
    QORRTFX_OpenReport((pQOR->GetFiledpf() + ".rtf").c_str(), 1, value, "");
    ++nOpen;
    return 1;
}

int C1RTFX::rtf_close(int value) {
    if (nOpen < 1) return 0;
    QORRTFX_CloseReport(value);
    --nOpen;
    return 1;
}

int C1RTFX::WriteAnnotations(const std::string& tag, int before, int after) {
    const KXElement input = KXDOM_FindFirstChild(KXDOM_GetRootElement(pQOR->GetDoc()), "input");
    const std::string text =
        KXDOM_GetString(KXDOM_FindFirstChild(input, "annotations"), tag.c_str());
    // Without a text the blank paragraphs are left out too.
    if (text.empty()) return 0;
    WriteLeerzeilen(before);
    QORRTFX_WriteParagraph(QorrtfxStyle::Annotation, text.c_str());
    WriteLeerzeilen(after);
    return 1;
}

// The result is 1 whether or not a message was shown, so it tells the caller nothing about the
// file.
int C1RTFX::CheckFileOpen(const std::string& path) {
    const int refusal = platform::AppendRefusal(path);
    if (refusal == 0) return 1;
    const char* text = nullptr;
    switch (refusal) {
        case EISDIR:
            text =
                "Die rtf-Ausgabedatei %s ist ein Ordner. Bitte wählen Sie einen anderen Namen "
                "oder Ordner für die Ausgabe.";
            break;
        case ESPIPE:
            text =
                "Die rtf-Ausgabedatei %s ist keine Datei, sondern eine Pipe (FIFO) oder ein "
                "Socket. Bitte wählen Sie einen anderen Namen oder Ordner für die Ausgabe.";
            break;
        case ENODEV:
            text =
                "Die rtf-Ausgabedatei %s ist keine Datei, sondern ein Gerät. Bitte wählen Sie "
                "einen anderen Namen oder Ordner für die Ausgabe.";
            break;
        case EROFS:
            text =
                "Die rtf-Ausgabedatei %s liegt auf einem schreibgeschützten Dateisystem. Bitte "
                "wählen Sie einen anderen Ordner für die Ausgabe.";
            break;
        case EACCES:
        case EPERM:
            text =
                "Die rtf-Ausgabedatei %s darf nicht beschrieben werden. Bitte prüfen Sie die "
                "Zugriffsrechte der Datei und ihres Ordners.";
            break;
        case EBUSY:
        case ETXTBSY:
            text =
                "Die zu öffnende rtf-Ausgabdatei %s ist bereits geöffnet, bitte schließen Sie "
                "diese Datei, bevor Sie fortfahren.";
            break;
        // The final colon is a signal: the step after the translation appends the system's own
        // error text when it finds one. A translation of this text must keep it, or the cause is
        // missing from the message.
        default: text = "Die rtf-Ausgabedatei %s kann nicht beschrieben werden:";
    }
    std::string message = C1QOR::LNG_Translate("ferlan_o_common", text, false);
    if (message.ends_with(':')) message += ' ' + platform::SystemErrorText(refusal);
    // The path is put in after the translation, so the text looked up is the same for every file
    // and still holds its "%s".
    platform::MessageBox(platform::ReplaceAll(message, "%s", path));
    return 1;
}

}  // namespace tolmar
