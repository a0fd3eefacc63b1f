#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kxdom/host.h"
#include "platform/files.h"
#include "qorrtfx/host.h"
#include "run/entry/tolmar6.h"
#include "support/rtf.h"
#include "support/session.h"

/// What the module promises for any document at all: it either says what is wrong, or gives
/// well-formed outputs with finite numbers. For programs that link the module.
namespace support {

/// Null when the bytes are refused.
inline std::unique_ptr<kxdom::Document> TryToOpen(std::string_view bytes) {
    try {
        return std::make_unique<kxdom::Document>(bytes, platform::WorkFile("job.xml"));
    } catch (const kxdom::Error&) {
        return nullptr;
    }
}

/// A "nan" or "inf" counts only when the document has not brought it along, as in a name.
inline bool PrintsNonFiniteNumber(std::string_view input, std::string_view reportText) {
    const auto prints = [&](const std::string& word) {
        return Count(reportText, '|' + word + '|') + Count(reportText, '-' + word + '|') > 0;
    };
    return (prints("nan") && Count(input, "nan") == 0) ||
           (prints("inf") && Count(input, "inf") == Count(input, "info"));
}

/// Runs the job and tells which promise it broke; empty when it kept them all.
inline std::string BrokenPromise(std::string_view bytes, bool clean) {
    const auto document = TryToOpen(bytes);
    if (!document) return {};
    const Messages messages;
    qorrtfx::Reset();
    TOLMN_Calc(document->Handle(), clean ? "clean" : nullptr);

    if (!messages.silent.empty()) return messages.silent.front();
    for (const std::string& message : messages.shown) {
        const bool helpless = message == "Calculation aborted" || message.starts_with("Liesformat");
        if (helpless) return message;
    }
    if (!messages.shown.empty() || !document->Problems().empty()) return {};

    const std::string report = qorrtfx::TakeReport().value_or("");
    if (std::string fault = RtfFault(report); !fault.empty()) return fault;
    const std::string text = RtfText(report);
    if (PrintsNonFiniteNumber(bytes, text)) return "a number in the report is not finite";
    if (Count(text, "lesbar: ws") > Count(bytes, "ws")) return "a sketch is unreadable";
    if (KXDOM_FindFirstChild(document->Root(), "result") == 0) return "there is no result";
    return TryToOpen(document->Serialize()) ? "" : "the result is not well-formed";
}

}  // namespace support
