#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Output {
    std::string path;
    std::string_view bytes;
};

/// Saves all files whole, or throws and leaves what had their names as it was.
void SaveAll(const std::vector<Output>& outputs);

}  // namespace app
