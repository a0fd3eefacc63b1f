#pragma once

#include <string_view>

#include "suite/kxdom.h"

namespace tolmar {

/// Files a value for the host in the tree of folders below the parent. Each folder of the path
/// ends with a backslash. Siblings are told apart by desc, so a value of that name is replaced.
void AddExportValue(KXElement parent, std::string_view path, const char* desc, const char* varName,
                    double value, const char* unit);

/// The folder of that name below the parent, made when there is none. The name is one folder
/// whatever it holds, a backslash included, as an item's name must be.
KXElement ExportFolder(KXElement parent, const char* desc);

/// A new folder below the parent, for one of several items that may share a name: desc when no
/// sibling has that name yet, and otherwise desc followed by " (number)", as often as it takes to
/// be new. The number is the item's place among its siblings, which no other item has.
KXElement AddExportFolder(KXElement parent, const char* desc, int number);

void AddExportValueF(KXElement parent, std::string_view path, const char* desc, const char* varName,
                     float value, const char* unit);

}  // namespace tolmar
