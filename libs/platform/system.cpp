/*
 * Passes messages to the host and fetches settings, module paths, error texts and the time from
 * the system. Three listeners, shared by the setters and the functions that report, decide where a
 * text goes: without one, a message box falls back to stderr, while silent errors and debugger
 * output are dropped. Settings are read from the file anew on each call, and nothing of them is
 * kept.
 */
#include "platform/system.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <utility>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/text.h"

namespace platform {
namespace {

TextListener messageListener;
TextListener silentErrorListener;
TextListener debugListener;

std::string SettingsFolder() {
    // An empty XDG_CONFIG_HOME counts as unset. With HOME at /home/u the folder is then
    // /home/u/.config/tolmar/.
    const std::string config = GetEnvironment("XDG_CONFIG_HOME");
    return (config.empty() ? GetEnvironment("HOME") + "/.config" : config) + "/tolmar/";
}

}  // namespace

void SetMessageListener(TextListener listener) {
    messageListener = std::move(listener);
}

void SetSilentErrorListener(TextListener listener) {
    silentErrorListener = std::move(listener);
}

void SetDebugListener(TextListener listener) {
    debugListener = std::move(listener);
}

void MessageBox(std::string_view text) {
    if (messageListener) {
        messageListener(text);
    } else {
        // Trailing white space goes so that exactly one newline ends the message. The text is an
        // argument, not the format, so a percent sign in it does no harm.
        Print(stderr, "%s\n", std::string(TrimRight(text)).c_str());
    }
}

void NoteSilentError(std::string_view text) {
    if (silentErrorListener) silentErrorListener(text);
}

bool IsDebuggerListening() {
    return static_cast<bool>(debugListener);
}

void DebugOutput(std::string_view text) {
    if (debugListener) debugListener(text);
}

std::string SystemErrorText(int error) {
    return std::generic_category().message(error);
}

std::string GetEnvironment(const char* name) {
    // getenv returns null for an unset name, from which no std::string may be built.
    return OrEmpty(std::getenv(name));
}

std::vector<std::optional<std::string>> ReadProfileSection(std::string_view fileName,
                                                           std::string_view section,
                                                           const std::vector<std::string>& keys) {
    const std::string folder = Folder(fileName).empty() ? SettingsFolder() : "";
    // An unreadable file becomes an empty text: the loop below never runs and every value stays
    // empty.
    const std::string text = ReadFile(folder + std::string(fileName)).value_or("");
    std::vector<std::string> wanted;
    wanted.reserve(keys.size());
    for (const std::string& key : keys) wanted.push_back(ToLower(key));
    const std::string sectionName = ToLower(section);

    std::vector<std::optional<std::string>> values(keys.size());
    bool inSection = false;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t newline = rest.find('\n');
        const std::string_view line = Trim(rest.substr(0, newline));
        // The last line may lack a newline; npos + 1 would wrap to 0, remove nothing and keep the
        // loop going for ever.
        rest.remove_prefix(newline == rest.npos ? rest.size() : newline + 1);
        const std::size_t equals = line.find('=');
        if (line.starts_with('[')) {
            // Without a closing bracket, npos - 1 still reaches past the end, so the rest of the
            // line is the name. A section that appears twice is read in both places.
            inSection = ToLower(Trim(line.substr(1, line.find(']') - 1))) == sectionName;
        } else if (inSection && equals != line.npos) {
            const auto found =
                std::find(wanted.begin(), wanted.end(), ToLower(Trim(line.substr(0, equals))));
            if (found == wanted.end()) continue;
            std::optional<std::string>& value = values[found - wanted.begin()];
            // Only the first equals sign divides: "a=b=c" gives "b=c". "a=" gives an empty text,
            // which differs from a missing key and also blocks later values.
            if (!value) value = Trim(line.substr(equals + 1));
        }
    }
    return values;
}

Module ModuleAt(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
    // The handle is the address at which the object is loaded, not one that dlopen returns.
    return {info.dli_fbase, info.dli_fname};
}

Timestamp Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, so 2031 is 131 and prints as 31. Both texts come
    // from one reading of the clock and cannot straddle midnight.
    return {Format("%02d/%02d/%02d", local.tm_mon + 1, local.tm_mday, local.tm_year % 100),
            Format("%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec)};
}

}  // namespace platform
