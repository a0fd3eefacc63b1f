/*
 * Builds a report around the caller's drawing and returns its rendered text; the report library
 * keeps the report between calls, so their order matters.
 */
#include "support/sheet.h"

#include <cstdlib>

#include "platform/files.h"
#include "qorrtfx/host.h"
#include "suite/qorrtfx.h"
#include "support/files.h"
#include "support/process.h"

namespace support {

std::string ShowSheet(const std::function<void()>& draw) {
    qorrtfx::Reset();
    QORRTFX_OpenReport("", 0, 1, "\0");
    draw();
    QORRTFX_CloseReport(0);
    const std::string sheet = qorrtfx::TakeReport().value();
    // Written before the conversion, so the sample is kept even when that throws.
    if (const char* keep = std::getenv("TOLMAR_SAMPLE_SHEET")) platform::WriteFile(keep, sheet);

    const TempFolder folder;
    return Render(folder.Write("sheet.rtf", sheet)).text;
}

}  // namespace support
