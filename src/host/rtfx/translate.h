#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Translation of template lines. In the developer mode every text stays as it is.
namespace tolmar {

/// Puts the translation into the buffer, at most size - 1 characters of it, and returns their
/// number. An empty text gives 0.
int TranslateText(const char* file, const char* section, const char* key, const std::string& text,
                  std::string& buffer, std::size_t size);

/// Translates a template line cell by cell and leaves its "#Z" part alone. A translation whose
/// fields or separators differ from those of its cell is dropped for the cell's own text.
std::string TranslateZeileEx(const char* file, const char* section, const char* key,
                             std::string_view line);

/// TranslateZeileEx with the result of TranslateText.
int TranslateText2(const char* file, const char* section, const char* key, const std::string& line,
                   std::string& buffer, std::size_t size);

}  // namespace tolmar
