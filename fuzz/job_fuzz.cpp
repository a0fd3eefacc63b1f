// Runs whole jobs from document bytes. A job either says what is wrong or gives sound outputs.

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string_view>

#include "platform/numbers.h"
#include "platform/text.h"
#include "require.h"
#include "support/promises.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {
namespace {

// Includes the limits of a 32-bit int, 1e39, which is just too large for a float, and 1.7e308,
// which overflows a double when doubled. Spaces separate the values, so none can contain one.
constexpr std::string_view HostileValues =
    " 0 1 2 3 -1 -0.24 0.001 1e-12 -1e-12 1e-300 1e4 1e9 -1e9 1e30 1e39 1e150 1e300 -1e300 1.7e308 "
    "2147483647 -2147483648 x M4 M5 M6 M7 M8 M9 ä|#Z1%n@F{\\ ../x.png";

/// Changing bytes seldom leaves a document that gets past the parser; changing values does.
void MutateValue(std::string& xml, std::minstd_rand& random) {
    // The added 1 keeps the modulus from being 0 for an empty text. The search does not wrap
    // round: with no attribute after the random offset, the text stays as it is.
    const std::size_t opening = xml.find("=\"", random() % (xml.size() + 1));
    if (opening == xml.npos) return;
    const std::size_t start = opening + 2;
    // Without a closing quote the length becomes huge, and substr and replace cut it off at the
    // end of the text.
    const std::size_t length = xml.find('"', start) - start;
    const auto number = platform::ParseDouble(std::string_view(xml).substr(start, length));
    static const auto values = platform::Split(HostileValues, ' ');
    constexpr std::array Factors = {-1.0, 0.01, 0.5, 0.9, 1.1, 2.0, 10.0, 1000.0};
    // About half the numbers are scaled, as 0.24 to 240 by the factor 1000; other values are
    // swapped for a hostile one.
    xml.replace(start, length,
                number && random() % 2 == 0
                    ? platform::Shortest(*number * Factors[random() % Factors.size()])
                    : std::string(values[random() % values.size()]));
}

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Taking the flag from the size lets a saved input repeat its run exactly.
    fuzz::RequireNo(support::BrokenPromise(bytes, /*clean=*/size % 2 == 0));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    if (random() % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    std::string xml(data, data + size);
    for (auto changes = 1 + random() % 4; changes > 0; --changes) fuzz::MutateValue(xml, random);
    // The changes were made to a copy, so data still holds the original input for the byte
    // mutator.
    if (xml.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::copy(xml.begin(), xml.end(), data);
    return xml.size();
}
