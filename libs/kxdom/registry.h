#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kxdom/tree.h"
#include "suite/kxdom.h"

/// The handles. Documents and elements draw theirs from one running number, so a stale handle or
/// one of the wrong kind finds nothing.
namespace kxdom {

/// How many characters of a value a complaint repeats.
inline constexpr std::size_t MaxQuoted = 50;

class OpenDocument {
public:
    OpenDocument(std::string_view bytes, std::string absoluteName);
    ~OpenDocument();
    OpenDocument(const OpenDocument&) = delete;
    OpenDocument& operator=(const OpenDocument&) = delete;

    /// The same node always has the same handle; a null node has 0.
    KXElement HandleOf(pugi::xml_node node);

    /// Removes the element with all below it; their handles go stale.
    void Delete(pugi::xml_node element);

    /// Tells the host what is wrong with a value, once.
    void Complain(pugi::xml_node element, const char* key, std::string_view complaint);

    Tree tree;
    std::string fileName;
    std::vector<std::string> problems;

private:
    std::unordered_map<const pugi::xml_node_struct*, KXElement> m_handles;
};

/// What an element handle stands for: a null node, which answers harmlessly, when it is not alive.
struct Element {
    OpenDocument* document = nullptr;
    pugi::xml_node node;
};

KXDocument Open(std::string_view bytes, std::string absoluteName);
void Close(KXDocument handle);

/// Null for a handle that is not alive.
OpenDocument* FindDocument(KXDocument handle);
Element FindElement(KXElement handle);

}  // namespace kxdom
