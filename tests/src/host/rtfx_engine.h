#pragma once

#include <gmock/gmock.h>

#include "host/exception/exception.h"
#include "host/rtfx/rtfx.h"
#include "lingrel/host.h"
#include "support/rtf.h"
#include "support/session.h"

namespace tolmar {

/// A report engine with its host, for one document and one translation catalogue.
struct Engine : support::Session {
    explicit Engine(std::string_view xml = support::Job("M5", ""), std::string_view catalogue = "",
                    const char* p = nullptr)
        : Session(xml), qor("", "", document.Handle(), p, false, false), rtfx(qor) {
        lingrel::SetCatalogue(catalogue);
    }
    ~Engine() { lingrel::SetCatalogue(""); }

    /// Writes line k of the block that begins at `first`, opening the report if need be.
    int Print(int first, int k, std::initializer_list<C1RTFX::Value> values = {}) {
        rtfx.rtf_open(1, "");
        rtfx.ReadBlock(first, k);
        rtfx.FormatZeile(k, values);
        return rtfx.WriteZeile(1);
    }

    std::string Finish() {
        rtfx.rtf_close(0);
        return qorrtfx::TakeReport().value_or("");
    }

    std::vector<std::string> Lines() { return support::RtfLines(Finish()); }

    C1QOR qor;
    C1RTFX rtfx;
};

template <typename Matcher>
auto RaisesError(Matcher text) {
    return testing::ThrowsMessage<C1Exception>(text);
}

}  // namespace tolmar
