#pragma once

#include <optional>
#include <string>

#include "host/exception/exception.h"

/// The module's errors as texts, for the tables of a test. For programs that link its layers.
namespace support {

template <class Call>
std::optional<tolmar::C1Exception> Raised(Call call) {
    try {
        call();
    } catch (const tolmar::C1Exception& error) {
        return error;
    }
    return std::nullopt;
}

/// The message of the error that the call raises; empty when it raises none.
template <class Call>
std::string ErrorOf(Call call) {
    const auto error = Raised(call);
    return error ? error->m_Text : "";
}

/// The same as "module: message".
template <class Call>
std::string Refusal(Call call) {
    const auto error = Raised(call);
    return error ? error->m_Modul + ": " + error->m_Text : "";
}

}  // namespace support
