#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "suite/kxdom.h"

/// The host's side of the document library. The module never includes this.
namespace kxdom {

/// A document that cannot be read; what() says why in German, with line and column.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The most that a document may hold to be read. Elements are counted as the "<" that open
/// something, so comments and processing instructions count as well.
inline constexpr std::size_t MaxBytes = std::size_t{2} << 20;
inline constexpr std::size_t MaxElements = 50'000;

/// How large a document is, as Serialize writes it.
struct Extent {
    std::size_t bytes = 0;
    std::size_t elements = 0;
};

/// An open document. Its handles go stale when it is destroyed.
class Document {
public:
    /// Reads XML in UTF-8, ISO-8859-1 or windows-1252; throws Error when it is malformed or holds
    /// more than the limits above, which are checked before it is parsed.
    /// The file name is what the module is told the document is called.
    Document(std::string_view bytes, const std::string& fileName);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    KXDocument Handle() const { return m_handle; }
    KXElement Root() const { return KXDOM_GetRootElement(m_handle); }

    /// The document as it stands, in UTF-8.
    std::string Serialize() const;

    /// The size of what Serialize would write, found without writing it; the children of the root
    /// that have one of the names are left out.
    Extent Measure(std::initializer_list<std::string_view> leftOut = {}) const;

    /// One German line for each value that was asked for as a number and is none, and for each
    /// result that is not finite. A job with problems has no results worth keeping.
    const std::vector<std::string>& Problems() const;

private:
    KXDocument m_handle = 0;
};

}  // namespace kxdom
