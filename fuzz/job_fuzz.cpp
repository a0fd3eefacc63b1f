// Runs whole jobs from document bytes. A job either says what is wrong or gives sound outputs.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string_view>

#include "kxdom/host.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "qorrtfx/host.h"
#include "require.h"
#include "run/entry/tolmar6.h"
#include "support/rtf.h"
#include "support/session.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {
namespace {

std::unique_ptr<kxdom::Document> Open(std::string_view bytes) {
    try {
        return std::make_unique<kxdom::Document>(bytes, platform::WorkFile("job.xml"));
    } catch (const kxdom::Error&) {
        return nullptr;
    }
}

/// The words count only where the document has not brought them along, as in a name.
std::string NonFiniteNumber(std::string_view input, std::string_view report) {
    for (const std::string word : {"nan", "inf"}) {
        const auto mentions = [&](std::string_view text, const char* before, const char* after) {
            return text.find(before + word + after) != text.npos;
        };
        if (word == "inf" ? support::Count(input, "inf") > 1 : mentions(input, "", "")) continue;
        if (mentions(report, "|", "|") || mentions(report, "-", "|")) return word + " is printed";
    }
    return {};
}

void RunJob(std::string_view bytes) {
    const auto document = Open(bytes);
    if (!document) return;
    const support::Messages messages;
    qorrtfx::Reset();
    TOLMN_Calc(document->Handle(), bytes.size() % 2 == 0 ? "clean" : nullptr);

    for (const std::string& message : messages.shown) {
        const bool helpless = message == "Calculation aborted" || message.starts_with("Liesformat");
        RequireNo(helpless ? message : "");
    }
    if (!messages.shown.empty() || !document->Problems().empty()) return;
    const std::string report = qorrtfx::TakeReport().value_or("");
    RequireNo(support::RtfFault(report));
    RequireNo(NonFiniteNumber(bytes, support::RtfText(report)));
    RequireNo(KXDOM_FindFirstChild(document->Root(), "result") == 0 ? "no result" : "");
    RequireNo(Open(document->Serialize()) ? "" : "the result is not well-formed");
}

constexpr std::array HostileValues = {
    "",        "0",       "1",          "2",           "-1",    "3",
    "-0.24",   "1e-12",   "-1e-12",     "1e-300",      "0.001", "1e4",
    "1e9",     "-1e9",    "1e30",       "1e39",        "1e150", "1e300",
    "-1e300",  "1.7e308", "2147483647", "-2147483648", "x",     "M4",
    "M5",      "M6",      "M7",         "M8",          "M9",    "ä|#Z 1%n@F{\\",
    "../x.png"};

/// Changing bytes seldom leaves a document that gets past the parser; changing values does.
void MutateValue(std::string& xml, std::minstd_rand& random) {
    const std::size_t opening = xml.find("=\"", random() % (xml.size() + 1));
    if (opening == xml.npos) return;
    const std::size_t start = opening + 2;
    const std::size_t length = xml.find('"', start) - start;
    const auto number = platform::ParseDouble(std::string_view(xml).substr(start, length));
    constexpr std::array Factors = {-1.0, 0.01, 0.5, 0.9, 1.1, 2.0, 10.0, 1000.0};
    xml.replace(start, length,
                number && random() % 2 == 0
                    ? platform::Shortest(*number * Factors[random() % Factors.size()])
                    : HostileValues[random() % HostileValues.size()]);
}

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RunJob({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    if (random() % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    std::string xml(data, data + size);
    for (auto changes = 1 + random() % 4; changes > 0; --changes) fuzz::MutateValue(xml, random);
    if (xml.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::copy(xml.begin(), xml.end(), data);
    return xml.size();
}
