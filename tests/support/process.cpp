/*
 * Starts external programs, waits for them and collects their results; the helpers for the built
 * program and for the page view rest on the same launcher. Output goes through files in a
 * temporary folder instead of pipes, so a child that writes a lot cannot block on a full pipe, and
 * nothing has to be read until it has ended.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "support/files.h"

namespace support {

Outcome Run(const std::vector<std::string>& command) {
    const TempFolder folder;
    // Both files must exist before the spawn, because the file actions open them without O_CREAT.
    const std::string out = folder.Write("out", "");
    const std::string err = folder.Write("err", "");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, out.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, err.c_str(), O_WRONLY, 0);

    std::vector<std::string> words = command;
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environ);
    // Released before the check, so that the throw below does not leak it.
    posix_spawn_file_actions_destroy(&streams);
    if (failure != 0) throw std::runtime_error("cannot start " + command[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // A child killed by SIGSEGV, signal 11, gives 139. The files are read here, while the folder
    // is still in scope.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Read(out), Read(err),
            elapsed.count(), usage.ru_maxrss};
}

std::string TolmarProgram() {
    return TOLMAR_BINARY_DIR "/bin/tolmar";
}

Outcome RunTolmar(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), TolmarProgram());
    return Run(arguments);
}

Rendered Render(const std::string& rtfFile) {
    std::filesystem::path pdf = rtfFile;
    pdf.replace_extension(".pdf");
    const TempFolder profile;  // its own, so that conversions can run side by side
    const Outcome converted =
        Run({"soffice", "-env:UserInstallation=file://" + profile.Path(), "--headless",
             "--convert-to", "pdf", "--outdir", pdf.parent_path(), rtfFile});
    // A missing PDF shows up here as a failure of pdftotext, so the message carries the error
    // output of both programs.
    const Outcome text = Run({"pdftotext", "-layout", pdf, "-"});
    if (text.exitCode != 0) throw std::runtime_error("no PDF: " + converted.err + text.err);
    return {pdf, text.out};
}

}  // namespace support
