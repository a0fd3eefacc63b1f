#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "qorrtfx/host.h"
#include "suite/qorrtfx.h"
#include "support/files.h"
#include "support/rtf.h"

/// An open, unnamed report of a job in a folder of its own.
class OpenReport : public testing::Test {
protected:
    OpenReport() {
        qorrtfx::Reset();
        QORRTFX_Init((R"("module" ")" + folder / "job.xml" + '"').c_str());
        Open();
    }
    ~OpenReport() override { qorrtfx::Reset(); }

    static void Open() { QORRTFX_OpenReport("", 0, 1, "nohead\0"); }

    /// The finished report, which must be well-formed. A new one is opened.
    static std::string Finish() {
        QORRTFX_CloseReport(0);
        std::string rtf = qorrtfx::TakeReport().value_or("");
        EXPECT_EQ(support::RtfFault(rtf), "");
        Open();
        return rtf;
    }

    static std::vector<std::string> Lines() { return support::RtfLines(Finish()); }

    static void WriteRow(const std::vector<double>& widths, const std::vector<std::string>& cells) {
        QORRTFX_DefineRow(static_cast<int>(widths.size()), widths.data());
        for (const std::string& cell : cells) QORRTFX_WriteCell(cell.c_str());
    }

    support::TempFolder folder;
};
