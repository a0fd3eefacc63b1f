#pragma once

#include <exception>
#include <string>

namespace tolmar {

/// The one error of the module. Only the entry point catches it, and shows it to the user unless
/// its category is "debug".
class C1Exception : public std::exception {
public:
    explicit C1Exception(std::string text = {}, std::string modul = {},
                         const std::string& category = {});

    /// The code is negated when the category contains "debug", in whatever case.
    void Set(std::string text, int code, std::string modul, const std::string& category);

    /// Throws unless the condition holds.
    static void Check(bool condition, const char* text, const char* modul);
    static void ThrowIf(bool condition, const char* text, const char* modul);

    /// Shows the message box when the code is 1. Returns 0.
    int Show() const;

    const std::string& GetDetail() const { return m_Detail; }
    const char* what() const noexcept override { return m_Text.c_str(); }

    std::string m_Text;    ///< the message, or the condition that failed
    std::string m_Modul;   ///< where it happened; may be empty
    std::string m_Detail;  ///< always empty
    int m_iCode = 1;       ///< 1 is shown, -1 is silent
};

}  // namespace tolmar
