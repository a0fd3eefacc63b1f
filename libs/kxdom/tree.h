#pragma once

#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "kxdom/host.h"

namespace kxdom {

/// The nodes of a well-formed document.
class Tree {
public:
    /// Throws Error when the bytes are not well-formed XML.
    explicit Tree(std::string_view bytes);

    pugi::xml_node Root() const { return m_document.document_element(); }
    std::string Serialize() const;
    Extent Measure(std::initializer_list<std::string_view> leftOut) const;

private:
    std::string m_buffer;  ///< parsed in place: names and values point into it
    pugi::xml_document m_document;
};

/// Visits the node and all below it in document order, with the depth below the node.
template <typename Visit>
void ForEachNode(pugi::xml_node top, Visit visit) {
    int depth = 0;
    for (pugi::xml_node node = top;;) {
        visit(node, depth);
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        for (; node != top && !node.next_sibling(); --depth) node = node.parent();
        if (node == top) return;
        node = node.next_sibling();
    }
}

}  // namespace kxdom
