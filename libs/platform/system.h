#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the module asks of the operating system besides files.
namespace platform {

/// Shows the text to the user: through the host's listener, or on stderr when there is none.
void MessageBox(std::string_view text);

/// Tells a listening host of an error that ends the job without a word to the user.
void NoteSilentError(std::string_view text);

/// Whether anyone listens to DebugOutput; spares the callers building texts in vain.
bool IsDebuggerListening();
void DebugOutput(std::string_view text);

/// What the system says of an errno value.
std::string SystemErrorText(int error);

/// The value of an environment variable; empty when it is not set.
std::string GetEnvironment(const char* name);

/// The values of the keys in one section of a settings file made of "[section]" and "key=value"
/// lines, found in one pass; case does not count in names, and the first value of a key holds. A
/// file name without a folder lies in $XDG_CONFIG_HOME/tolmar or ~/.config/tolmar. Nothing for a
/// key that is not there, and for every key when the file cannot be read.
std::vector<std::optional<std::string>> ReadProfileSection(std::string_view fileName,
                                                           std::string_view section,
                                                           const std::vector<std::string>& keys);

/// The loaded program or library that an address belongs to.
struct Module {
    const void* handle = nullptr;  ///< null when the address is in none
    std::string path;
};
Module ModuleAt(const void* address);

/// The local date as MM/DD/YY and time as HH:MM:SS.
struct Timestamp {
    std::string date;
    std::string time;
};
Timestamp Now();

}  // namespace platform
