#pragma once

#include <functional>
#include <string>

namespace support {

/// The text of a report with the sketches that `draw` inserts, as a word processor shows it. Set
/// TOLMAR_SAMPLE_SHEET to a file name to keep the report and look at it.
std::string ShowSheet(const std::function<void()>& draw);

}  // namespace support
