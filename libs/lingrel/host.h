#pragma once

#include <stdexcept>
#include <string_view>

/// The host's side of the translation library. The module never includes this.
namespace lingrel {

/// A catalogue that cannot be read; what() names the line.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Replaces the catalogue; an empty text leaves everything untranslated. The text is UTF-8:
///
///     # A comment. Entries above the first heading hold for every section.
///     Lichte Weite => Clear width
///
///     [Ferlan_o_Tolm]
///     Systemwerte => System
void SetCatalogue(std::string_view text);

}  // namespace lingrel
