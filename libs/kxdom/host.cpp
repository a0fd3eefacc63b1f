/*
 * Ties an entry in the registry to the life of a C++ object: the constructor opens it, the
 * destructor closes it, and the other methods look it up by handle on each call.
 */
#include "kxdom/host.h"

#include <filesystem>

#include "kxdom/registry.h"

namespace kxdom {

Document::Document(std::string_view bytes, const std::string& fileName)
    : m_handle(Open(bytes, fileName.empty() ? "" : std::filesystem::absolute(fileName))) {}

Document::~Document() {
    Close(m_handle);
}

std::string Document::Serialize() const {
    return FindDocument(m_handle)->tree.Serialize();
}

Extent Document::Measure(std::initializer_list<std::string_view> leftOut) const {
    return FindDocument(m_handle)->tree.Measure(leftOut);
}

const std::vector<std::string>& Document::Problems() const {
    return FindDocument(m_handle)->problems;
}

}  // namespace kxdom
