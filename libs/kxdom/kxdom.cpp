/*
 * Lets a module read and change an open document through integer handles. Each call looks its
 * handle up in the registry, and an unknown or deleted one leads to an empty node, so the call
 * yields 0, an empty string or nothing. Numbers and binary data are read through KXDOM_GetString;
 * a value that does not parse is noted among the document's problems and replaced by 0 or no
 * bytes.
 */
#include "suite/kxdom.h"

#include <cmath>

#include "kxdom/base64.h"
#include "kxdom/registry.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace {

using kxdom::FindDocument;
using kxdom::FindElement;

/// The handle of the node that the step leads to from the element.
template <typename Step>
KXElement Go(KXElement from, Step step) {
    const kxdom::Element element = FindElement(from);
    // HandleOf turns an empty node into 0, so a step that finds nothing and a stale starting
    // handle look the same to the caller.
    return element.node ? element.document->HandleOf(step(element.node)) : 0;
}

/// The parser's search by name also stops at processing instructions.
pugi::xml_node SkipToElement(pugi::xml_node node, const char* name) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling(name);
    return node;
}

void Complain(KXElement handle, const char* key, std::string_view complaint) {
    const kxdom::Element element = FindElement(handle);
    if (element.node) element.document->Complain(element.node, key, complaint);
}

/// Complains that the value under the key is not what it should be.
void Reject(KXElement element, const char* key, const char* verdict) {
    // Quotes the attribute as it stands, not trimmed, and cut so that a long value cannot swell
    // the line.
    const std::string value(platform::Left(KXDOM_GetString(element, key), kxdom::MaxQuoted));
    Complain(element, key, '"' + value + "\" " + verdict);
}

// Decodes afresh on every call. A missing attribute reads as empty text, which gives no bytes and
// no complaint.
std::string BinaryData(KXElement element, const char* key) {
    const auto bytes = kxdom::DecodeBase64(KXDOM_GetString(element, key));
    if (!bytes) Reject(element, key, "ist nicht in Base64 kodiert.");
    return bytes.value_or("");
}

}  // namespace

KXElement KXDOM_GetRootElement(KXDocument document) {
    kxdom::OpenDocument* open = FindDocument(document);
    return open != nullptr ? open->HandleOf(open->tree.Root()) : 0;
}

const char* KXDOM_GetCompleteFileName(KXDocument document) {
    const kxdom::OpenDocument* open = FindDocument(document);
    return open != nullptr ? open->fileName.c_str() : "";
}

KXElement KXDOM_FindFirstChild(KXElement parent, const char* name) {
    return Go(parent, [&](pugi::xml_node node) { return SkipToElement(node.child(name), name); });
}

KXElement KXDOM_FindNextChild(KXElement element, const char* name) {
    return Go(element,
              [&](pugi::xml_node node) { return SkipToElement(node.next_sibling(name), name); });
}

// The child may have any name; the first whose attribute equals the text is taken.
KXElement KXDOM_FindFirstChildWithAttr(KXElement parent, const char* key, const char* text) {
    return Go(parent, [&](pugi::xml_node node) { return node.find_child_by_attribute(key, text); });
}

KXElement KXDOM_AddChildElement(KXElement parent, const char* name) {
    return Go(parent, [&](pugi::xml_node node) { return node.append_child(name); });
}

// Handles to the element and to everything below it go stale with it.
void KXDOM_DeleteElement(KXElement element) {
    const kxdom::Element found = FindElement(element);
    if (found.node) found.document->Delete(found.node);
}

int KXDOM_GetInt(KXElement element, const char* key) {
    const double value = KXDOM_GetDouble(element, key);
    const int whole = platform::ToInt(value);
    // For "3.5" no whole number equals the value, so it is rejected. Text that is no number has
    // already been complained about and arrives here as 0.0, so it is not reported twice.
    if (whole == value) return whole;
    Reject(element, key, "ist keine ganze Zahl von höchstens neun Stellen.");
    return 0;
}

double KXDOM_GetDouble(KXElement element, const char* key) {
    const std::string_view text = platform::Trim(KXDOM_GetString(element, key));
    // A missing attribute, a blank one and a stale handle all count as 0 without complaint.
    if (text.empty()) return 0.0;
    const auto value = platform::ParseDouble(text);
    if (!value) Reject(element, key, "ist keine Zahl (Dezimalzeichen ist der Punkt).");
    return value.value_or(0.0);
}

// Never null. The text belongs to the tree, so the pointer must not be kept once the attribute is
// set again, its element is deleted or the document is closed.
const char* KXDOM_GetString(KXElement element, const char* key) {
    return FindElement(element).node.attribute(key).value();
}

int KXDOM_GetStringP(KXElement element, const char* key, std::string& buffer,
                     std::size_t maxCharacters) {
    buffer = platform::Left(KXDOM_GetString(element, key), maxCharacters);
    // Measured after the cut, so the result does not show whether text was lost.
    return static_cast<int>(platform::Length(buffer));
}

int KXDOM_SetInt(KXElement element, const char* key, int value) {
    return KXDOM_SetString(element, key, std::to_string(value).c_str());
}

int KXDOM_SetDouble(KXElement element, const char* key, double value) {
    // A result that is not finite leaves the attribute as it was and returns 0.
    if (std::isfinite(value)) {
        // Negative zero also equals 0.0, so it is written without its sign.
        return KXDOM_SetString(element, key,
                               value == 0.0 ? "0" : platform::Shortest(value).c_str());
    }
    Complain(element, key,
             "Das Ergebnis ist keine endliche Zahl. Bitte Abmessungen, Lasten und Festigkeiten "
             "dieser Position prüfen.");
    return 0;
}

int KXDOM_SetString(KXElement element, const char* key, const char* value) {
    pugi::xml_node node = FindElement(element).node;
    pugi::xml_attribute attribute = node.attribute(key);
    // Appended only when missing, so that setting a key twice does not duplicate it. On an empty
    // node this yields an empty attribute, whose set_value fails, and the result is 0.
    if (!attribute) attribute = node.append_attribute(key);
    return attribute.set_value(platform::OrEmpty(value)) ? 1 : 0;
}

int KXDOM_GetBinDataLength(KXElement element, const char* key) {
    return static_cast<int>(BinaryData(element, key).size());
}

int KXDOM_LoadFileFromAttr(KXElement element, const char* key, const char* fileName) {
    // Checked first, since BinaryData would give no bytes for a stale handle and an empty file
    // would be written.
    if (!FindElement(element).node) return 0;
    return platform::WriteFile(platform::WorkFile(fileName), BinaryData(element, key)) ? 1 : 0;
}
