#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Output {
    std::string path;
    std::string_view bytes;
};

/// Saves files of one folder, all whole, or throws and leaves what had their names as it was. Each
/// file is on the disk before it takes its place, and keeps the mode and owner of the file that it
/// replaces. Runs that save into one folder take turns: one waits for another up to 10 s, then
/// throws. What runs that ended before they had saved left in the folder is removed.
void SaveAll(const std::vector<Output>& outputs);

/// From now on SIGHUP, SIGINT, SIGQUIT and SIGTERM remove the scratch files of SaveAll and the
/// temporary directory before they end the process, unless it was started to ignore them; while
/// the outputs take their places they wait. Removes the temporary directories of ended runs.
void LeaveNothingBehind();

}  // namespace app
