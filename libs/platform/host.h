#pragma once

#include <functional>
#include <string_view>

/// The host's side of the platform layer. The module never includes this.
namespace platform {

using TextListener = std::function<void(std::string_view)>;

/// Hears the text of every message box; an empty listener sends them to stderr again.
void SetMessageListener(TextListener listener);

/// Hears the errors that end a job without a message box. Its outputs are then incomplete.
void SetSilentErrorListener(TextListener listener);

/// Hears the debugger output, which is dropped otherwise.
void SetDebugListener(TextListener listener);

/// Hears the paths of the files that the module has finished with, and takes over their deletion:
/// a host may want to keep them until it has saved the results.
void SetDiscardListener(TextListener listener);

/// Removes the temporary directories that ended processes left behind, with the files and links in
/// them: those named as TempDirectory names them, of this user and mode 0700, which hold no folder,
/// whose process is gone and whose lock is free. No link is followed.
void RemoveDeadTempDirectories();

/// Removes this process's temporary directory with the files in it at once. Calls nothing that a
/// signal handler may not, so a handler can tidy up before the signal ends the process.
void RemoveTempDirectoryNow() noexcept;

}  // namespace platform
