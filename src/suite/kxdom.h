#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// The XML document library. The host opens a document; the module reaches it through these calls.
/// A handle that is 0, stale or foreign is harmless: lookups give 0, getters 0 or "", setters
/// do nothing. A missing or empty key reads as 0 or "".

using KXDocument = std::int32_t;
using KXElement = std::int32_t;

KXElement KXDOM_GetRootElement(KXDocument document);

/// The document's absolute file name.
const char* KXDOM_GetCompleteFileName(KXDocument document);

KXElement KXDOM_FindFirstChild(KXElement parent, const char* name);

/// The next sibling of that name after the element.
KXElement KXDOM_FindNextChild(KXElement element, const char* name);

/// The first child of any name that holds the text under the key.
KXElement KXDOM_FindFirstChildWithAttr(KXElement parent, const char* key, const char* text);

/// Adds a child after the existing ones.
KXElement KXDOM_AddChildElement(KXElement parent, const char* name);

/// Removes the element and all below it.
void KXDOM_DeleteElement(KXElement element);

/// A value that is no number (for an int: no whole number) reads as 0, and the host is told.
int KXDOM_GetInt(KXElement element, const char* key);
double KXDOM_GetDouble(KXElement element, const char* key);

/// Never null; valid until the document changes.
const char* KXDOM_GetString(KXElement element, const char* key);

/// Copies the text into the buffer, cut to that many characters. Returns the characters copied.
int KXDOM_GetStringP(KXElement element, const char* key, std::string& buffer,
                     std::size_t maxCharacters);

/// Create or replace a value; 1 when it was stored. A double that is not finite is not stored,
/// and the host is told.
int KXDOM_SetInt(KXElement element, const char* key, int value);
int KXDOM_SetDouble(KXElement element, const char* key, double value);
int KXDOM_SetString(KXElement element, const char* key, const char* value);

/// The number of bytes of the binary data under the key; 0 when there is none.
int KXDOM_GetBinDataLength(KXElement element, const char* key);

/// Writes that data to the file; a bare name lands in the temporary directory. 1 on success.
int KXDOM_LoadFileFromAttr(KXElement element, const char* key, const char* fileName);
