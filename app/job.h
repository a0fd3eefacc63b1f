#pragma once

#include <string>
#include <vector>

namespace app {

struct Options {
    std::string document;
    std::string outputFolder;  ///< empty: beside the document
    std::string translations;  ///< empty: none
    bool clean = false;
};

/// Runs the job and saves its outputs. Returns what the module and the document library had to
/// complain of; with any complaint nothing is saved. Throws when a file cannot be read or written.
std::vector<std::string> RunJob(const Options& options);

}  // namespace app
