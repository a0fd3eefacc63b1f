// tolmar, the command-line host: opens a document, calls the module and saves what it wrote.

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "job.h"
#include "outputs.h"
#include "resources/version.h"

namespace {

// Kept apart from EXIT_FAILURE, so that a script can tell a wrong command line from a job that
// failed.
constexpr int UsageError = 2;

int Main(int argc, char** argv) {
    app::Options options;
    CLI::App commandLine(
        "Verifies masonry components to Eurocode 6.\n"
        "Writes JOB.result.xml and the report JOB.rtf.",
        "tolmar");
    commandLine.set_version_flag("--version",
                                 "tolmar " + std::string(tolmar::GetVersionInfo().version));
    commandLine.add_option("JOB.xml", options.document, "The document")->required()->type_name("");
    commandLine
        .add_option("--out", options.outputFolder, "Write into DIR, not beside the document")
        ->type_name("DIR");
    commandLine.add_flag("--clean", options.clean, "Delete the job's work files and item pictures");
    commandLine.add_option("--translations", options.translations, "Translate the report's texts")
        ->type_name("FILE");
    commandLine.footer(
        "Exit status: 0 the job ran to its end (the report says whether the checks are\n"
        "fulfilled), 1 it did not and nothing was written, 2 wrong usage.");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version. Its exit prints the text and returns 0 for
        // those; each of its other codes is folded into 2.
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : UsageError;
    }

    // Has to come before RunJob, so that the handlers are in place when SaveAll makes its first
    // scratch file.
    app::LeaveNothingBehind();
    const std::vector<std::string> complaints = app::RunJob(options);
    for (const std::string& complaint : complaints) std::fprintf(stderr, "%s\n", complaint.c_str());
    return complaints.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // With the signal ignored, write fails with EFBIG, SaveAll throws and its scratch files are
    // removed.
    std::signal(SIGXFSZ, SIG_IGN);  // a file size limit is to fail the write, not end the process
    try {
        // Without a handler here, an escaping exception might end the process without unwinding,
        // and the destructors that remove scratch files would not run.
        return Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
