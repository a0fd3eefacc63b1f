#include "kxdom/tree.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

#include "kxdom/source.h"
#include "platform/text.h"

namespace kxdom {
namespace {

/// Far more than any job needs, and little enough for the stack when a branch is deleted.
constexpr int MaxDepth = 200;

/// References stay as written and text outside the root is kept, for Checker to look at.
constexpr unsigned ParseOptions =
    (pugi::parse_full | pugi::parse_ws_pcdata | pugi::parse_fragment) &
    ~(pugi::parse_escapes | pugi::parse_eol);

const char* Describe(pugi::xml_parse_status status) {
    switch (status) {
        case pugi::status_bad_pi: return "Fehlerhafte XML-Deklaration oder Verarbeitungsanweisung";
        case pugi::status_bad_comment: return "Fehlerhafter Kommentar";
        case pugi::status_bad_cdata: return "Fehlerhafter CDATA-Abschnitt";
        case pugi::status_bad_doctype: return "Fehlerhafte DOCTYPE-Angabe";
        case pugi::status_bad_attribute: return "Fehlerhaftes Attribut";
        case pugi::status_end_element_mismatch: return "Das End-Tag fehlt oder passt nicht";
        default: return "Fehlerhaftes Tag";
    }
}

/// The character that "&name;" stands for; 0 when there is none.
char32_t Referenced(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, char32_t>, 5> Entities = {
        {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}}};
    for (const auto& [entity, character] : Entities) {
        if (name == entity) return character;
    }
    if (!name.starts_with('#')) return 0;
    const bool hex = name.starts_with("#x");
    name.remove_prefix(hex ? 2 : 1);
    std::uint32_t code = 0;
    const char* const last = name.data() + name.size();
    return std::from_chars(name.data(), last, code, hex ? 16 : 10).ptr == last ? code : 0;
}

bool IsNameCharacter(char32_t c, bool first) {
    const bool onlyInside = c == 0xB7 || (c >= 0x300 && c <= 0x36F) || c == 0x203F || c == 0x2040;
    if (onlyInside) return !first;
    // The parser has seen to ASCII.
    return c < 0x80 || (c >= 0xC0 && c <= 0x1FFF && c != 0xD7 && c != 0xF7 && c != 0x37E) ||
           c == 0x200C || c == 0x200D || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xEFFFF);
}

bool IsBlank(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata && platform::Trim(node.value()).empty();
}

/// The rules of well-formedness that the parser leaves to its callers. Resolves the references.
class Checker {
public:
    /// The nodes point into the buffer, of which the text is the copy from before parsing.
    Checker(std::string_view text, const char* buffer) : m_text(text), m_buffer(buffer) {}

    void Check(pugi::xml_node document) {
        ForEachNode(document, [this](pugi::xml_node node, int depth) { CheckNode(node, depth); });
        if (!m_hasRoot) Refuse(m_text, m_text.size(), "Das Wurzelelement fehlt");
    }

private:
    void Require(bool condition, const char* where, std::string_view flaw) const {
        if (!condition) Refuse(m_text, where - m_buffer, flaw);
    }

    void CheckNode(pugi::xml_node node, int depth) {
        const std::string_view value = node.value();
        switch (node.type()) {
            case pugi::node_element: return CheckElement(node, depth);
            case pugi::node_pi: return CheckName(node.name());
            case pugi::node_declaration: return CheckDeclaration(node);
            case pugi::node_doctype:
                return Require(!m_hasRoot && !std::exchange(m_hasDoctype, true), value.data(),
                               "DOCTYPE gehört einmal vor das Wurzelelement");
            case pugi::node_comment:
                return Require(value.find("--") == value.npos && !value.ends_with('-'),
                               value.data(), "Ein Kommentar darf \"--\" nicht enthalten");
            case pugi::node_cdata:
            case pugi::node_pcdata: return CheckText(node, depth);
            default: return;
        }
    }

    void CheckDeclaration(pugi::xml_node declaration) const {
        const std::string_view name = declaration.name();
        const std::string_view firstKey = declaration.first_attribute().name();
        Require(!declaration.previous_sibling(), name.data(),
                "Die XML-Deklaration gehört an den Anfang");
        Require(name == "xml" && firstKey == "version", name.data(),
                "Die XML-Deklaration beginnt mit <?xml version=\"1.0\"");
    }

    void CheckText(pugi::xml_node text, int depth) const {
        const std::string_view value = text.value();
        Require(depth > 1 || IsBlank(text), platform::TrimLeft(value).data(),
                "Text außerhalb des Wurzelelements");
        if (text.type() == pugi::node_cdata) return;
        if (const std::size_t end = value.find("]]>"); end != value.npos) {
            Require(false, &value[end], "Statt \"]]>\" gehört hier ]]&gt;");
        }
        ResolveReferences(text);
    }

    void CheckElement(pugi::xml_node element, int depth) {
        CheckName(element.name());
        Require(depth > 1 || !m_hasRoot, element.name(), "Mehr als ein Wurzelelement");
        Require(depth <= MaxDepth, element.name(), "Die Elemente sind zu tief verschachtelt");
        m_hasRoot = true;

        m_keys.clear();
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view value = attribute.value();
            CheckName(attribute.name());
            Require(value.find('<') == value.npos, value.data(), "Statt \"<\" gehört hier &lt;");
            ResolveReferences(attribute);
            m_keys.emplace_back(attribute.name());
        }
        std::sort(m_keys.begin(), m_keys.end());
        const auto twice = std::adjacent_find(m_keys.begin(), m_keys.end());
        if (twice == m_keys.end()) return;
        Require(false, std::max(twice[0].data(), twice[1].data()),
                "Das Attribut \"" + std::string(*twice) + "\" steht zweimal da");
    }

    void CheckName(std::string_view name) const {
        // Nearly every name is ASCII, which the parser has checked already.
        const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
        if (std::ranges::all_of(name, isAscii)) return;
        for (std::string_view rest = name; !rest.empty();) {
            const bool first = rest.size() == name.size();
            Require(IsNameCharacter(platform::TakeCharacter(rest), first), name.data(),
                    "Unzulässiges Zeichen in einem Namen");
        }
    }

    template <typename NodeOrAttribute>
    void ResolveReferences(NodeOrAttribute holder) const {
        std::string_view rest = holder.value();
        std::string resolved;
        for (auto start = rest.find('&'); start != rest.npos; start = rest.find('&')) {
            resolved += rest.substr(0, start);
            rest.remove_prefix(start);
            const std::size_t end = rest.find(';');
            const char32_t character = end == rest.npos ? 0 : Referenced(rest.substr(1, end - 1));
            Require(IsXmlCharacter(character), rest.data(),
                    "Unbekannte Zeichenreferenz; ein \"&\" schreibt sich &amp;");
            platform::AppendCharacter(resolved, character);
            rest.remove_prefix(end + 1);
        }
        if (!resolved.empty()) holder.set_value(resolved.append(rest).c_str());
    }

    std::string_view m_text;
    const char* m_buffer = nullptr;
    bool m_hasDoctype = false;
    bool m_hasRoot = false;
    std::vector<std::string_view> m_keys;  ///< of the element in hand
};

bool IsText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

void DropBlanks(pugi::xml_node parent) {
    for (pugi::xml_node child = parent.first_child(); child;) {
        const pugi::xml_node current = std::exchange(child, child.next_sibling());
        if (IsBlank(current)) parent.remove_child(current);
    }
}

/// The writer indents nothing that touches a text, even an empty one.
void FillGapsWithEmptyText(pugi::xml_node parent) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (!IsText(child)) parent.insert_child_after(pugi::node_pcdata, child);
    }
    parent.prepend_child(pugi::node_pcdata);
}

/// Elements are indented anew on writing, except within running text, which stays as it is.
void PrepareForIndenting(pugi::xml_node parent) {
    bool hasText = false;
    bool hasMarkup = false;
    for (const pugi::xml_node child : parent) {
        hasText |= IsText(child) && !IsBlank(child);
        hasMarkup |= !IsText(child);
    }
    if (hasMarkup) hasText ? FillGapsWithEmptyText(parent) : DropBlanks(parent);
}

constexpr std::string_view Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr std::string_view WrittenReturn = "&#13;";
constexpr const char* Indent = "  ";
constexpr unsigned WriteOptions = pugi::format_indent | pugi::format_no_declaration;

struct StringWriter : pugi::xml_writer {
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
    std::string text{Declaration};
};

/// Counts what Serialize would write, the return characters in the form it gives them. Nothing
/// that is written ends with a "<".
struct CountingWriter : pugi::xml_writer {
    explicit CountingWriter(std::string_view start = {}) { write(start.data(), start.size()); }

    void write(const void* data, std::size_t size) override {
        for (const char c : std::string_view(static_cast<const char*>(data), size)) {
            if (afterOpening && c != '/') ++extent.elements;
            afterOpening = c == '<';
            extent.bytes += c == '\r' ? WrittenReturn.size() : 1;
        }
    }

    Extent extent;
    bool afterOpening = false;
};

/// Refuses, before parsing, a document that would take too long or too much memory.
void RequireModestSize(std::string_view bytes) {
    if (bytes.size() > MaxBytes) {
        throw Error(platform::Format("Das Dokument ist größer als %zu MiB (%zu Bytes)",
                                     MaxBytes >> 20, MaxBytes));
    }
    std::size_t openings = 0;
    for (std::size_t at = bytes.find('<'); at != bytes.npos; at = bytes.find('<', at + 1)) {
        if (at + 1 == bytes.size() || bytes[at + 1] != '/') ++openings;
    }
    if (openings > MaxElements) {
        throw Error(platform::Format("Das Dokument hat mehr als %zu Elemente", MaxElements));
    }
}

}  // namespace

Tree::Tree(std::string_view bytes) {
    RequireModestSize(bytes);
    const std::string text = Decode(bytes);
    m_buffer = text;
    // With the closing zero, or the parser would put one over the last character.
    const pugi::xml_parse_result result = m_document.load_buffer_inplace(
        m_buffer.data(), m_buffer.size() + 1, ParseOptions, pugi::encoding_utf8);
    if (!result) Refuse(text, result.offset, Describe(result.status));
    Checker(text, m_buffer.data()).Check(m_document);

    // The declaration names the encoding that was read; the writer makes its own.
    const pugi::xml_node first = m_document.first_child();
    if (first.type() == pugi::node_declaration) m_document.remove_child(first);
    ForEachNode(m_document, [](pugi::xml_node node, int) { PrepareForIndenting(node); });
}

std::string Tree::Serialize() const {
    StringWriter writer;
    m_document.save(writer, Indent, WriteOptions, pugi::encoding_utf8);
    // The writer leaves a text's carriage returns bare, which any reader takes for line feeds.
    if (writer.text.find('\r') == std::string::npos) return std::move(writer.text);
    return platform::ReplaceAll(writer.text, "\r", WrittenReturn);
}

Extent Tree::Measure(std::initializer_list<std::string_view> leftOut) const {
    CountingWriter whole(Declaration);
    m_document.save(whole, Indent, WriteOptions, pugi::encoding_utf8);
    Extent extent = whole.extent;
    for (const pugi::xml_node child : Root().children()) {
        if (std::ranges::find(leftOut, child.name()) == leftOut.end()) continue;
        CountingWriter part;
        child.print(part, Indent, WriteOptions, pugi::encoding_utf8, 1);
        const Extent left = part.extent;
        extent.bytes -= std::min(left.bytes, extent.bytes);
        extent.elements -= std::min(left.elements, extent.elements);
    }
    return extent;
}

}  // namespace kxdom
