#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/session.h"

namespace tolmar {

/// A job that has been read, verified and written: its report and its document.
class Written {
public:
    /// The items are the content of the job's "input" element.
    Written(std::string_view module, std::string_view items);

    /// The element at a path from the root, such as "result/stur/gruppe"; 0 when there is none.
    KXElement Element(std::string_view path) const;

    bool Has(std::string_view path, const char* key) const;

    /// Fails the test when the key is not there.
    double Number(std::string_view path, const char* key) const;

    /// How many lines of the report contain the text.
    int Count(std::string_view text) const;

    /// The first cells of the lines, from the one that is `first` up to the one that is `end`.
    std::vector<std::string> Labels(std::string_view first, std::string_view end = {}) const;

    std::string rtf;
    std::vector<std::string> lines;  ///< as support::RtfLines gives them

private:
    support::Session m_session;
};

/// A kind's element with one item. An attribute in `changes` replaces the one in `attributes`.
std::string Item(std::string_view tag, std::string_view attributes, std::string_view changes = {},
                 std::string_view children = {});

}  // namespace tolmar
