// The host object's way to the translation library.

#include "host/host/qor.h"
#include "platform/system.h"
#include "suite/lingrel.h"

namespace tolmar {

// KELD with M3 to M9 shares the one name "Tolm"; other pairs are joined, so KELD with M2 gives
// "KELDM2".
std::string C1QOR::CalcLocFileName(const std::string& programName, const std::string& moduleName) {
    for (const char* code : {"M3", "M4", "M5", "M6", "M7", "M8", "M9"}) {
        if (programName == "KELD" && moduleName == code) return "Tolm";
    }
    return programName + moduleName;
}

std::string C1QOR::LNG_TranslateX(const std::string& text) const {
    std::string translation = LNG_Translate(m_LocFileName, text, false);
    // The message is put together only when somebody listens, which spares the string work on
    // ordinary runs.
    if (platform::IsDebuggerListening()) {
        platform::DebugOutput("C1QOR::LNG_TranslateX  string=" + text +
                              ", m_LocFileName=" + m_LocFileName + ", resultstring=" + translation);
    }
    return translation;
}

std::string C1QOR::LNG_Translate(const std::string& suffix, const std::string& text, bool input) {
    const std::string section = (input ? "Ferlan_i_" : "Ferlan_o_") + suffix;
    // The leading colons select the library's function; the bare name would find the members of
    // this class instead.
    return ::LNG_Translate(input ? "QOR Eingabe" : "QOR Ausgabe", section.c_str(), "rtf",
                           text.c_str());
}

}  // namespace tolmar
