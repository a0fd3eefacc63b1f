/*
 * Keeps open documents and the elements handed out from them in two tables, each under an integer
 * handle. HandleOf enters an element when it is first asked for, and the Find functions lead back
 * from a handle, giving null or an empty Element for an unknown one. Each document also maps its
 * own nodes to their handles, so deleting a node or closing the document can clear the shared
 * table.
 */
#include "kxdom/registry.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "platform/text.h"

namespace kxdom {
namespace {

// The documents go first at exit: each takes its elements off the table.
std::unordered_map<KXElement, Element> elements;
std::unordered_map<KXDocument, std::unique_ptr<OpenDocument>> documents;

// Both tables draw on one sequence, so no number is in use for a document and an element at once.
// It starts at 1, as 0 means none, and wraps before it would overflow.
std::int32_t NewHandle() {
    static std::int32_t last = 0;
    do {
        last = last == std::numeric_limits<std::int32_t>::max() ? 1 : last + 1;
    } while (elements.contains(last) || documents.contains(last));
    return last;
}

/// One step of the way to an element, such as gruppe[2] "Fenster EG".
std::string Step(pugi::xml_node element) {
    std::string step = element.name();
    int position = 1;
    // Counts only siblings of the same name: the third gruppe becomes gruppe[3], while a lone one
    // gets no number.
    for (auto before = element; (before = before.previous_sibling(element.name()));) ++position;
    if (position > 1 || element.next_sibling(element.name())) {
        step += '[' + std::to_string(position) + ']';
    }
    for (const char* key : {"name", "bez", "desc"}) {
        const std::string_view name = platform::Left(element.attribute(key).value(), MaxQuoted);
        if (!name.empty()) return step.append(" \"").append(name).append("\"");
    }
    return step;
}

std::string Path(pugi::xml_node element) {
    const pugi::xml_node parent = element.parent();
    // The root's parent is the document node, not an element, which ends the recursion.
    return parent.type() == pugi::node_element ? Path(parent) + '/' + Step(element) : Step(element);
}

}  // namespace

OpenDocument::OpenDocument(std::string_view bytes, std::string absoluteName)
    : tree(bytes), fileName(std::move(absoluteName)) {}

OpenDocument::~OpenDocument() {
    for (const auto& [node, handle] : m_handles) elements.erase(handle);
}

KXElement OpenDocument::HandleOf(pugi::xml_node node) {
    if (!node) return 0;
    // A node seen for the first time gets an entry of 0, which marks it as having no handle yet;
    // later calls return the same handle.
    KXElement& handle = m_handles[node.internal_object()];
    if (handle == 0) {
        handle = NewHandle();
        elements[handle] = {this, node};
    }
    return handle;
}

void OpenDocument::Delete(pugi::xml_node element) {
    // Must come before the removal: the walk needs the nodes, and a new node at a freed address
    // would otherwise inherit an old handle.
    ForEachNode(element, [this](pugi::xml_node node, int) {
        if (const auto entry = m_handles.extract(node.internal_object())) {
            elements.erase(entry.mapped());
        }
    });
    element.parent().remove_child(element);
}

void OpenDocument::Complain(pugi::xml_node element, const char* key, std::string_view complaint) {
    std::string line = "Element " + Path(element) + ", Schlüssel \"" + key + "\": ";
    line += complaint;
    // A value that is asked for repeatedly is reported once.
    if (std::find(problems.begin(), problems.end(), line) == problems.end()) {
        problems.push_back(std::move(line));
    }
}

KXDocument Open(std::string_view bytes, std::string absoluteName) {
    // Built before anything is entered, so a document that fails to parse leaves no trace in the
    // table.
    auto document = std::make_unique<OpenDocument>(bytes, std::move(absoluteName));
    const KXDocument handle = NewHandle();
    documents[handle] = std::move(document);
    return handle;
}

void Close(KXDocument handle) {
    documents.erase(handle);
}

OpenDocument* FindDocument(KXDocument handle) {
    const auto found = documents.find(handle);
    return found == documents.end() ? nullptr : found->second.get();
}

Element FindElement(KXElement handle) {
    const auto found = elements.find(handle);
    return found == elements.end() ? Element{} : found->second;
}

}  // namespace kxdom
