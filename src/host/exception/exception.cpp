/*
 * Builds, raises and reports the module's error. Set turns the category into the sign of the code,
 * and Show later looks at the code alone, so the choice between message box and silent note is
 * made when the error is built.
 */
#include "host/exception/exception.h"

#include <utility>

#include "platform/system.h"
#include "platform/text.h"

namespace tolmar {

C1Exception::C1Exception(std::string text, std::string modul, const std::string& category) {
    Set(std::move(text), 1, std::move(modul), category);
}

void C1Exception::Set(std::string text, int code, std::string modul, const std::string& category) {
    const bool silent = platform::ToLower(category).find("debug") != std::string::npos;
    m_Text = std::move(text);
    m_Modul = std::move(modul);
    m_Detail.clear();
    m_iCode = silent ? -code : code;
}

void C1Exception::Check(bool condition, const char* text, const char* modul) {
    ThrowIf(!condition, text, modul);
}

void C1Exception::ThrowIf(bool condition, const char* text, const char* modul) {
    if (condition) throw C1Exception(text, modul);
}

int C1Exception::Show() const {
    const std::string place = m_Modul.empty() ? "" : "\nim Modul: " + m_Modul;
    // Only exactly 1 opens the box; -1 or a code such as 2 goes to the silent note.
    if (m_iCode == 1) {
        platform::MessageBox(m_Text + place + "\n\n");
    } else {
        platform::NoteSilentError(m_Text + place);
    }
    return 0;
}

}  // namespace tolmar
