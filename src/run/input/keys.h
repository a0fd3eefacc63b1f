#pragma once

#include <cstddef>
#include <string>

#include "suite/kxdom.h"

namespace tolmar::input {

/// Reads the keys of one element, each as the type of the field that takes it.
class Keys {
public:
    explicit Keys(KXElement element) : m_element(element) {}

    KXElement Element() const { return m_element; }

    void Read(const char* key, int& field) const { field = KXDOM_GetInt(m_element, key); }
    void Read(const char* key, double& field) const { field = KXDOM_GetDouble(m_element, key); }
    void Read(const char* key, std::string& field) const {
        field = KXDOM_GetString(m_element, key);
    }
    void Read(const char* key, std::string& field, std::size_t maxCharacters) const {
        KXDOM_GetStringP(m_element, key, field, maxCharacters);
    }

private:
    KXElement m_element = 0;
};

}  // namespace tolmar::input
