#include <cerrno>
#include <utility>

#include "platform/files.h"
#include "platform/text.h"
#include "qorrtfx/document.h"
#include "qorrtfx/host.h"
#include "qorrtfx/host_link.h"
#include "suite/qorrtfx.h"

namespace qorrtfx {
namespace {

struct Report {
    std::optional<Document> open;
    std::string file;                     ///< where the open report goes; empty: to the host
    std::optional<std::string> finished;  ///< waits for the host to take it
};

Report& TheReport() {
    static Report report;
    return report;
}

/// The bytes of the file; none when it cannot be read.
std::string Content(const std::string& path) {
    return platform::ReadFile(path).value_or("");
}

/// Runs the step on the open report; 0 when there is none or the step answers false.
template <typename Step>
int WithDocument(Step step) {
    std::optional<Document>& open = TheReport().open;
    if (!open) return 0;
    if constexpr (std::is_void_v<decltype(step(*open))>) {
        step(*open);
        return 1;
    } else {
        return step(*open) ? 1 : 0;
    }
}

/// The report that is to be continued: "" when there is none yet, nothing when the file holds one
/// that cannot be read. The job's own report has its name before the host has saved it.
std::optional<std::string> EarlierReport(Report& report) {
    if (report.finished && report.file == HostValue("File/dpf") + ".rtf") report.file.clear();
    if (report.file.empty()) return std::exchange(report.finished, std::nullopt).value_or("");
    std::optional<std::string> content = platform::ReadFile(report.file);
    if (!content && errno == ENOENT) return "";
    return content;
}

/// Takes the closing brace off a report; false when the text is none.
bool Unseal(std::string& rtf) {
    const std::string_view text = platform::TrimRight(rtf);
    if (!text.starts_with("{\\rtf") || !text.ends_with('}')) return false;
    rtf.resize(text.size() - 1);
    return true;
}

}  // namespace

void ForgetReport() {
    TheReport() = {};
}

std::optional<std::string> TakeReport() {
    return std::exchange(TheReport().finished, std::nullopt);
}

}  // namespace qorrtfx

using namespace qorrtfx;
using platform::OrEmpty;

int QORRTFX_OpenReport(const char* fileName, int append, int firstPage, const char* header) {
    QORRTFX_CloseReport(0);
    Report& report = TheReport();
    report.file = OrEmpty(fileName);
    std::optional<std::string> start = append != 0 ? EarlierReport(report) : "";
    if (!start || (!start->empty() && !Unseal(*start))) return 0;
    report.open.emplace(start->empty() ? Prologue(ReadHeaderBlock(header), firstPage)
                                       : std::move(*start));
    return 1;
}

int QORRTFX_CloseReport(int /*value*/) {
    Report& report = TheReport();
    if (!report.open) return 0;
    std::string rtf = std::move(*report.open).Finish();
    report.open.reset();
    if (!report.file.empty()) return platform::WriteFile(report.file, rtf) ? 1 : 0;
    report.finished = std::move(rtf);
    return 1;
}

int QORRTFX_WriteParagraph(int style, const char* text) {
    return WithDocument(
        [&](Document& report) { report.WriteParagraph(StyleOf(style), OrEmpty(text)); });
}

int QORRTFX_DefineRow(int cells, const double* widths) {
    if (cells < 1 || cells > Row::MaxCells || widths == nullptr) return 0;
    return WithDocument([&](Document& report) { report.BeginRow({widths, widths + cells}); });
}

int QORRTFX_SetRowStyle(int style) {
    return WithDocument([&](Document& report) { return report.SetRowStyle(StyleOf(style)); });
}

int QORRTFX_WriteCell(const char* text) {
    return WithDocument([&](Document& report) { report.WriteCell(OrEmpty(text)); });
}

int QORRTFX_EndCell() {
    return TheReport().open ? 1 : 0;  // a cell is complete as soon as it is written
}

int QORRTFX_Break() {
    return WithDocument([](Document& report) { report.Break(); });
}

int QORRTFX_InsertRtfFile(const char* fileName, const char* /*options*/, int /*size*/,
                          int /*flags*/) {
    return WithDocument([&](Document& report) {
        const auto rtf = platform::ReadFile(platform::WorkFile(OrEmpty(fileName)));
        if (rtf) report.WriteFile(*rtf);
        return rtf.has_value();
    });
}

int QORRTFX_InsertPicture(const char* fileName, int /*flags*/, double width, double height) {
    const std::string name = OrEmpty(fileName);
    return WithDocument([&](Document& report) {
        return report.WritePicture(Content(DocumentRelative(name)), platform::FileName(name),
                                   {width, height});
    });
}

int QORRTFX_InsertSketch(const char* fileName, int /*flags*/, double width, double height,
                         double maxWidth) {
    const std::string name = OrEmpty(fileName);
    return WithDocument([&](Document& report) {
        return report.WriteSketch(Content(platform::WorkFile(name)), platform::FileName(name),
                                  {maxWidth > 0.0 ? maxWidth : width, height});
    });
}

int QORRTFX_InsertMetafile(HENHMETAFILE metafile, double width, double height) {
    return WithDocument([&](Document& report) {
        if (metafile == 0) {
            report.HoldSketch({}, {width, height});
            return false;
        }
        const std::string_view bytes = GetEnhMetaFileBits(metafile);
        if (!bytes.empty()) report.HoldSketch(bytes, {width, height});
        return !bytes.empty();
    });
}

int QORRTFX_InsertMetafileFile(const char* fileName, int /*flags*/, double width, double height) {
    const std::string name = OrEmpty(fileName);
    return WithDocument([&](Document& report) {
        const std::string bytes = Content(platform::WorkFile(name));
        if (!ReadPicture(bytes)) return report.WritePicture({}, platform::FileName(name), {});
        report.HoldSketch(bytes, {width, height});
        return true;
    });
}
