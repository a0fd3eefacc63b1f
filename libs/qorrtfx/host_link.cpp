/*
 * Answers requests for values and passes on progress, from what the host has set and the name of
 * the job's document, all kept in one static HostLink. QORRTFX_Init and QORRTFX_InitClassic start
 * a job: they replace the document's name and drop the report, while values and listener stay
 * until Reset. Values that follow from the name are worked out at each call, so they change with
 * the job.
 */
#include "qorrtfx/host_link.h"

#include <algorithm>
#include <map>

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "qorrtfx/host.h"
#include "suite/qorrtfx.h"

namespace qorrtfx {
namespace {

constexpr const char* LibraryVersion = "V2.0";

struct HostLink {
    std::map<std::string, std::string> values;  ///< what the host has set
    std::string document;                       ///< file name of the running job's document
    ProgressListener listener;
};

HostLink& Link() {
    static HostLink link;
    return link;
}

std::string_view WithoutExtension(std::string_view path) {
    const std::string_view name = platform::FileName(path);
    const auto dot = name.rfind('.');
    // Only a dot within the file name counts, and not one at its start: "plan.v2.dpf" becomes
    // "plan.v2", but ".plan" stays whole.
    if (dot != name.npos && dot > 0) path.remove_suffix(name.size() - dot);
    return path;
}

/// The document's name is not escaped in the command line, so it runs to the very last quote.
std::string_view DocumentOf(std::string_view commandLine) {
    constexpr std::string_view Between = "\" \"";
    // The first such place ends the program's name, so a document's name may itself contain quotes
    // and blanks.
    const auto between = commandLine.find(Between);
    if (!commandLine.starts_with('"') || between == commandLine.npos) return {};
    commandLine.remove_prefix(between + Between.size());
    const auto end = commandLine.rfind('"');
    return end == commandLine.npos ? std::string_view() : commandLine.substr(0, end);
}

/// The start of the text that fits into so many bytes without a split character.
std::string_view LeftBytes(std::string_view text, std::size_t bytes) {
    // Also keeps the loop below from reading past the end. With "a€", which has 4 bytes, and room
    // for 3, the cut moves back from 3 to 1 and leaves "a".
    if (text.size() <= bytes) return text;
    while (bytes > 0 && (text[bytes] & 0xC0) == 0x80) --bytes;
    return text.substr(0, bytes);
}

}  // namespace

std::string HostValue(const std::string& key) {
    const HostLink& link = Link();
    // A value set to "" still counts as set and hides the derived one.
    if (const auto set = link.values.find(key); set != link.values.end()) return set->second;
    if (key == "KX-Version/qorrtfx") return LibraryVersion;
    if (key == "File/dpfe") return link.document;
    if (key == "File/dpf") return std::string(WithoutExtension(link.document));
    if (key == "File/fe") return std::string(platform::FileName(link.document));
    if (key == "File/f") return std::string(WithoutExtension(platform::FileName(link.document)));
    return {};
}

std::string DocumentRelative(const std::string& name) {
    return platform::RelativeTo(Link().document, name);
}

void SetHostValue(const std::string& key, const std::string& value) {
    Link().values[key] = value;
}

void SetProgressListener(ProgressListener listener) {
    Link().listener = std::move(listener);
}

void Reset() {
    Link() = {};
    ForgetReport();
}

}  // namespace qorrtfx

int QORRTFX_Init(const char* commandLine) {
    const std::string_view document = qorrtfx::DocumentOf(platform::OrEmpty(commandLine));
    // Without a document's name the job before it stays as it was, report included.
    if (document.empty()) return 0;
    qorrtfx::Link().document = document;
    qorrtfx::ForgetReport();
    return 1;
}

int QORRTFX_InitClassic() {
    qorrtfx::Link().document.clear();
    qorrtfx::ForgetReport();
    return 1;
}

int QORRTFX_GetValue(const char* key, char* buffer, int size) {
    const std::string value = qorrtfx::HostValue(platform::OrEmpty(key));
    // Size 0 asks for the value as a number; the buffer is not touched and may be null.
    if (size == 0) return platform::LeadingInt(value);
    if (buffer == nullptr || size < 0) return 0;
    // One byte is kept for the closing zero, so size 1 gives an empty string.
    const std::string_view fitting = qorrtfx::LeftBytes(value, size - 1);
    *std::copy(fitting.begin(), fitting.end(), buffer) = '\0';
    // A shortened value still counts as found; an empty one gives 0, set or not.
    return value.empty() ? 0 : 1;
}

int QORRTFX_Progress(int position, int range, const char* text) {
    if (const auto& listener = qorrtfx::Link().listener) {
        listener(position, range, platform::OrEmpty(text));
    }
    return 1;
}
