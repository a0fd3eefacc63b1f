#pragma once

#include <string>

namespace bench {

/// A lintel job (M5) with that many items of every kind, each different from its neighbours. Arch
/// actions and lintels have two sketches each, so 20 items give 80 sketches.
std::string LargestJob(int items);

}  // namespace bench
