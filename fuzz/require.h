#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

/// Ends the run as a find unless the fault is empty.
inline void RequireNo(const std::string& fault) {
    if (fault.empty()) return;
    std::fprintf(stderr, "broken promise: %s\n", fault.c_str());
    std::abort();
}

}  // namespace fuzz
