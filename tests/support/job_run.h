#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kxdom/host.h"
#include "support/files.h"
#include "support/process.h"

namespace support {

/// One job of one module, run through the built program in a folder of its own: how it ended, its
/// results and the lines of its report.
class JobRun {
public:
    /// `input` is what stands under the document's input element.
    JobRun(const char* module, const std::string& input);

    /// The first result item of the kind; 0 when the job wrote none.
    KXElement Gruppe(const char* tag) const;
    /// A key of the n-th child of that name, from 0, of the kind's first result item.
    double Value(const char* tag, const char* element, const char* key, int n = 0) const;
    /// How many children of that name the kind's first result item has.
    int Children(const char* tag, const char* element) const;
    /// Whether the kind's first result item carries the failure mark.
    bool Marked(const char* tag) const;
    /// How often the piece stands in the report's lines, whose cells are joined by "|".
    int Count(const std::string& piece) const;

    Outcome outcome;
    std::vector<std::string> lines;  ///< empty where the job failed

private:
    TempFolder m_folder;
    std::unique_ptr<kxdom::Document> m_document;
};

/// The input of one item of a kind, named "P": its keys and what stands inside it, such as its
/// material.
std::string OneItem(const char* tag, const std::string& keys, const std::string& inside = "");

}  // namespace support
