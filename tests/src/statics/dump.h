/*
 * Routes a record's Dump through a file in a temporary folder, closed before it is read so that
 * buffered output is complete.
 */
#pragma once

#include <cstdio>
#include <string>

#include "support/files.h"

namespace tolmar {

/// What the record's Dump writes.
template <typename Record>
std::string DumpOf(const Record& record, const std::string& name) {
    const support::TempFolder folder;
    std::FILE* file = std::fopen((folder / "dump").c_str(), "w");
    record.Dump(file, name);
    std::fclose(file);
    return support::Read(folder / "dump");
}

}  // namespace tolmar
