#pragma once

#include <string_view>

namespace tolmar {

/// What the module says about itself.
struct VersionInfo {
    std::string_view product;
    std::string_view description;
    std::string_view version;  ///< major.minor.patch
};

const VersionInfo& GetVersionInfo();

}  // namespace tolmar
