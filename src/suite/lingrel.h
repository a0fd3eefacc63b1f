#pragma once

/// The translation library: the catalogue's translation of the text, or the text itself when it
/// has none. The result is to be copied at once.
const char* LNG_Translate(const char* file, const char* section, const char* key, const char* text);
