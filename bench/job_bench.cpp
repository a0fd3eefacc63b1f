// The largest job: as a whole process beside xmllint, and inside one process by its size.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "kxdom/host.h"
#include "largest_job.h"
#include "platform/files.h"
#include "qorrtfx/host.h"
#include "run/entry/tolmar6.h"

namespace bench {
namespace {

constexpr int MostItems = 20;

struct Cost {
    double seconds = 0.0;
    double megabytes = 0.0;  ///< peak resident memory
};

Cost RunProcess(std::vector<std::string> command) {
    std::vector<char*> argv;
    // The pointers lead into the words of this function's own copy, so command must not change
    // until the child has been spawned. The closing null ends the list for posix_spawnp.
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    // The p variant searches PATH, which is how plain "xmllint" is found. wait4 reports the usage
    // of this child alone, and a status other than 0 covers both a failing exit code and death by
    // a signal.
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
        wait4(child, &status, 0, &usage) < 0 || status != 0) {
        throw std::runtime_error(command[0] + " failed");
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Linux gives ru_maxrss in KiB.
    return {elapsed.count(), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // For an even count this is the upper of the two middle values: of 200, the 101st smallest. An
    // empty list makes at() throw.
    return values.at(values.size() / 2);
}

/// The two programs take turns, so that both meet the same machine.
void WholeProcess(benchmark::State& state) {
    const std::string folder = TOLMAR_BINARY_DIR "/bench/";
    platform::WriteFile(folder + "largest.xml", LargestJob(MostItems));
    std::vector<double> tolmar;
    std::vector<double> xmllint;
    double megabytes = 0.0;
    for ([[maybe_unused]] auto turn : state) {
        // Must run before xmllint in each turn: without --out it writes largest.result.xml beside
        // the document, and that is the file xmllint reads.
        const Cost cost = RunProcess({TOLMAR_BINARY_DIR "/bin/tolmar", folder + "largest.xml"});
        tolmar.push_back(cost.seconds);
        megabytes = std::max(megabytes, cost.megabytes);
        // Only this time counts as the benchmark's own; xmllint shows up in the counters alone.
        state.SetIterationTime(cost.seconds);
        xmllint.push_back(
            RunProcess({"xmllint", "--output", folder + "copy.xml", folder + "largest.result.xml"})
                .seconds);
    }
    state.counters["tolmar_ms"] = 1000.0 * Median(tolmar);
    state.counters["xmllint_ms"] = 1000.0 * Median(xmllint);
    state.counters["ratio"] = Median(tolmar) / Median(xmllint);
    state.counters["peak_MB"] = megabytes;
}
BENCHMARK(WholeProcess)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

/// From the document's bytes to those of both outputs, by the number of items of each kind.
void JobInProcess(benchmark::State& state) {
    const std::string xml = LargestJob(static_cast<int>(state.range()));
    for ([[maybe_unused]] auto turn : state) {
        // Parsed anew in each turn, because the calculation writes its results into the document.
        const kxdom::Document document(xml, platform::WorkFile("largest.xml"));
        TOLMN_Calc(document.Handle(), nullptr);
        benchmark::DoNotOptimize(document.Serialize());
        benchmark::DoNotOptimize(qorrtfx::TakeReport());
    }
}
// Sizes 0, 5, 10, 15 and 20; size 0 shows the fixed cost of a job without items.
BENCHMARK(JobInProcess)->DenseRange(0, MostItems, 5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
