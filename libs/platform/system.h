#pragma once

#include <optional>
#include <string>
#include <string_view>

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

/// A value of a settings file made of "[section]" and "key=value" lines; case does not count in
/// either. A file name without a folder lies in $XDG_CONFIG_HOME/tolmar or ~/.config/tolmar.
class ProfileFile {
public:
    explicit ProfileFile(std::string_view fileName);
    std::optional<std::string_view> Get(std::string_view section, std::string_view key) const;

private:
    std::string m_text;
};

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
