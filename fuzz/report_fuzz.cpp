// Hands the same bytes to the report library as header, text, cell, preamble and picture.
// Whatever they are, the report stays well-formed and nothing in it acts.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/files.h"
#include "qorrtfx/host.h"
#include "require.h"
#include "suite/qorrtfx.h"
#include "support/rtf.h"

namespace fuzz {
namespace {

/// The first control word after the page header that would make a word processor do something.
std::string ActiveWord(std::string_view rtf) {
    constexpr std::array Active = {"field", "fldinst", "object",    "objdata",  "bin",  "template",
                                   "shp",   "do",      "datafield", "nextfile", "sect", "header"};
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz";
    rtf.remove_prefix(rtf.find(" START\\par\n"));
    for (auto at = rtf.find('\\'); at != rtf.npos; at = rtf.find('\\', at + 2)) {
        const std::string_view rest = rtf.substr(at + 1);
        const std::string_view word = rest.substr(0, rest.find_first_not_of(Letters));
        for (const char* active : Active) {
            if (word == active) return "the control word " + std::string(word) + " passed";
        }
    }
    return {};
}

std::string WriteReport(const std::string& bytes) {
    const char* const text = bytes.c_str();
    const std::string file = platform::WorkFile("input");
    platform::WriteFile(file, bytes);

    const std::string header =
        "Titel= " + std::string(text) + "." + '\0' + "@T=" + text + "." + '\0';
    QORRTFX_OpenReport("", 0, static_cast<int>(bytes.size()), header.c_str());
    QORRTFX_WriteParagraph(0, "START");
    QORRTFX_InsertRtfFile(file.c_str(), "", 10, 0);
    QORRTFX_WriteParagraph(static_cast<int>(bytes.size() % 7), text);
    constexpr std::array Widths = {4.8, 0.4, 1.2};
    QORRTFX_DefineRow(Widths.size(), Widths.data());
    for (std::size_t cell = 0; cell < 1 + bytes.size() % 4; ++cell) QORRTFX_WriteCell(text);
    QORRTFX_InsertPicture(file.c_str(), 0, 16.0, 10.0);
    QORRTFX_InsertMetafileFile(file.c_str(), 1, 5.0, 6.0);
    QORRTFX_InsertSketch("input", 0, 5.0, 6.0, 11.0);
    QORRTFX_CloseReport(0);
    return qorrtfx::TakeReport().value_or("");
}

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string report = fuzz::WriteReport({data, data + size});
    fuzz::RequireNo(support::RtfFault(report));
    fuzz::RequireNo(fuzz::ActiveWord(report));
    return 0;
}
