#pragma once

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

/// An open document. Its handles go stale when it is destroyed.
class Document {
public:
    /// Reads XML in UTF-8, ISO-8859-1 or windows-1252; throws Error when it is malformed.
    /// The file name is what the module is told the document is called.
    Document(std::string_view bytes, const std::string& fileName);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    KXDocument Handle() const { return m_handle; }
    KXElement Root() const { return KXDOM_GetRootElement(m_handle); }

    /// The document as it stands, in UTF-8.
    std::string Serialize() const;

    /// One German line for each value that was asked for as a number and is none, and for each
    /// result that is not finite. A job with problems has no results worth keeping.
    const std::vector<std::string>& Problems() const;

private:
    KXDocument m_handle = 0;
};

}  // namespace kxdom
