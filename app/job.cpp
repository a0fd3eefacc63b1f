#include "job.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "kxdom/host.h"
#include "lingrel/host.h"
#include "outputs.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/text.h"
#include "qorrtfx/host.h"
#include "run/entry/tolmar6.h"

namespace app {
namespace {

namespace fs = std::filesystem;

/// What a run adds to a document at most: results and exports of 20 items of every kind, with
/// names of the greatest length, take less than 200 KiB and 1000 elements.
constexpr kxdom::Extent ResultRoom = {std::size_t{256} << 10, 2'000};

/// Hands the bytes of a file to `use`, and names the file when either step fails.
template <typename Use>
auto Load(const std::string& path, std::size_t limit, Use use) {
    const auto bytes = platform::ReadFile(path, limit);
    if (!bytes) {
        const std::string reason =
            errno == EFBIG
                ? platform::Format("Sie ist größer als %zu MiB (%zu Bytes)", limit >> 20, limit)
                : std::strerror(errno);
        throw std::runtime_error(path + ": Die Datei kann nicht gelesen werden: " + reason);
    }
    try {
        return use(*bytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

/// The folder of the outputs, which is made if need be, and the document's stem.
std::string WorkFilePrefix(const Options& options) {
    const fs::path document = fs::absolute(options.document);
    if (options.outputFolder.empty()) return document.parent_path() / document.stem();

    std::error_code error;
    fs::create_directories(options.outputFolder, error);
    if (error) {
        throw std::runtime_error(options.outputFolder +
                                 ": Der Ordner kann nicht angelegt werden: " + error.message());
    }
    return fs::absolute(options.outputFolder) / document.stem();
}

/// Whether the document, once the run has written into it, can be read again. What it has
/// besides results and exports must leave them their room.
std::optional<std::string> LacksRoom(const kxdom::Document& document) {
    constexpr std::size_t Kibibyte = 1024;
    const kxdom::Extent whole = document.Measure();
    const kxdom::Extent kept = document.Measure({"result", "exports"});
    const bool fits = kept.bytes + ResultRoom.bytes <= kxdom::MaxBytes &&
                      kept.elements + ResultRoom.elements <= kxdom::MaxElements &&
                      whole.bytes <= kxdom::MaxBytes && whole.elements <= kxdom::MaxElements;
    if (fits) return std::nullopt;
    return platform::Format(
        "Ohne result und exports darf das Dokument, wie es geschrieben wird, höchstens %zu KiB und "
        "%zu Elemente haben, damit das Ergebnis wieder gelesen werden kann; es hat %zu KiB und "
        "%zu Elemente.",
        (kxdom::MaxBytes - ResultRoom.bytes) / Kibibyte, kxdom::MaxElements - ResultRoom.elements,
        (kept.bytes + Kibibyte - 1) / Kibibyte, kept.elements);
}

bool IsInput(const std::string& path, const Options& options) {
    return platform::IsSameFile(path, options.document) ||
           platform::IsSameFile(path, options.translations);
}

/// What the module said and asked for during its call.
struct Call {
    std::vector<std::string> messages;
    std::vector<std::string> discarded;
};

Call CallModule(const kxdom::Document& document, bool clean) {
    Call call;
    platform::SetMessageListener(
        [&](std::string_view text) { call.messages.emplace_back(platform::TrimRight(text)); });
    platform::SetSilentErrorListener([&](std::string_view text) {
        call.messages.push_back("Interner Fehler: " + std::string(text));
    });
    platform::SetDiscardListener([&](std::string_view path) { call.discarded.emplace_back(path); });
    TOLMN_Calc(document.Handle(), clean ? "clean" : nullptr);
    platform::SetMessageListener({});
    platform::SetSilentErrorListener({});
    platform::SetDiscardListener({});
    return call;
}

}  // namespace

std::vector<std::string> RunJob(const Options& options) {
    if (!options.translations.empty()) {
        Load(options.translations, platform::MaxFileSize, lingrel::SetCatalogue);
    }
    const kxdom::Document document =
        Load(options.document, kxdom::MaxBytes,
             [&](const std::string& bytes) { return kxdom::Document(bytes, options.document); });
    if (const auto lack = LacksRoom(document)) return {options.document + ": " + *lack};
    const std::string prefix = WorkFilePrefix(options);
    qorrtfx::SetHostValue("File/dpf", prefix);

    const Call call = CallModule(document, options.clean);
    // A value that is no number comes first: it is the likely cause of whatever followed.
    std::vector<std::string> complaints = document.Problems();
    complaints.insert(complaints.end(), call.messages.begin(), call.messages.end());
    if (!complaints.empty()) return complaints;

    // The results and exports fit in their room; what can still fail here is a document within a
    // few KiB of the limit into whose input the bearing pressure writes its sizes back.
    if (const auto lack = LacksRoom(document)) return {"Das Ergebnis ist zu groß. " + *lack};
    const std::optional<std::string> report = qorrtfx::TakeReport();
    if (!report) return {"Die Berechnung hat keinen Bericht geschrieben."};
    const std::string result = document.Serialize();
    const std::vector<Output> outputs = {{prefix + ".result.xml", result},
                                         {prefix + ".rtf", *report}};
    for (const Output& output : outputs) {
        if (IsInput(output.path, options)) {
            return {output.path + ": Die Ausgabe würde eine Eingabedatei überschreiben."};
        }
    }
    SaveAll(outputs);

    // Only now: a job that has to be run again still needs its pictures.
    for (const std::string& path : call.discarded) {
        if (!IsInput(path, options)) platform::DeleteFile(path);
    }
    return {};
}

}  // namespace app
