#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kxdom/host.h"
#include "platform/host.h"
#include "qorrtfx/host.h"
#include "support/files.h"

namespace support {

/// Collects the message boxes shown while it lives.
class Messages {
public:
    Messages() {
        platform::SetMessageListener([this](std::string_view text) { shown.emplace_back(text); });
        platform::SetSilentErrorListener(
            [this](std::string_view text) { silent.emplace_back(text); });
    }
    ~Messages() {
        platform::SetMessageListener({});
        platform::SetSilentErrorListener({});
    }
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;

    std::vector<std::string> shown;
    std::vector<std::string> silent;  ///< errors that showed none
};

/// Sets an environment variable while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_name(name) {
        if (const char* before = std::getenv(name)) m_before = before;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { m_before ? setenv(m_name, m_before->c_str(), 1) : unsetenv(m_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_before;
};

/// Plays the host for one document, which it calls "job.xml" in a folder of its own.
struct Session {
    explicit Session(std::string_view xml) : document(xml, folder / "job.xml") { qorrtfx::Reset(); }
    ~Session() { qorrtfx::Reset(); }

    TempFolder folder;
    Messages messages;
    kxdom::Document document;
};

/// A Eurocode job for the module code, with the given content in its "input" element.
inline std::string Job(std::string_view module, std::string_view input) {
    return R"(<job progname="KELD" modulename=")" + std::string(module) + R"(" version="1.0">
<info norm="36" laendercode="1" bModularisieren="1" progDesc="Mauerwerksnachweise"/>
<input nPage="1" freeText="Neubau">)" +
           std::string(input) + "</input></job>";
}

}  // namespace support
