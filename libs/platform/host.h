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

}  // namespace platform
