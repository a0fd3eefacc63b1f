/*
 * Files values and folders in the host's tree, with desc as the key among siblings. Both kinds go
 * through FindOrAdd, so exporting again updates the element that is there; AddExportFolder first
 * picks a free name, which makes the same call create a new folder.
 */
#include "host/host/exports.h"

#include <string>

namespace tolmar {
namespace {

KXElement FindOrAdd(KXElement parent, const char* name, const char* desc) {
    KXElement child = KXDOM_FindFirstChildWithAttr(parent, "desc", desc);
    if (child == 0) child = KXDOM_AddChildElement(parent, name);
    KXDOM_SetString(child, "desc", desc);
    return child;
}

}  // namespace

KXElement ExportFolder(KXElement parent, const char* desc) {
    return FindOrAdd(parent, "folder", desc);
}

KXElement AddExportFolder(KXElement parent, const char* desc, int number) {
    const std::string suffix = " (" + std::to_string(number) + ")";
    // With number 3 and the names taken, Pos becomes "Pos (3)" and then "Pos (3) (3)".
    std::string name = desc;
    while (KXDOM_FindFirstChildWithAttr(parent, "desc", name.c_str()) != 0) name += suffix;
    return ExportFolder(parent, name.c_str());
}

void AddExportValue(KXElement parent, std::string_view path, const char* desc, const char* varName,
                    double value, const char* unit) {
    for (auto end = path.find('\\'); end != path.npos; end = path.find('\\')) {
        parent = ExportFolder(parent, std::string(path.substr(0, end)).c_str());
        path.remove_prefix(end + 1);
    }
    const KXElement leaf = FindOrAdd(parent, "value", desc);
    KXDOM_SetString(leaf, "varName", varName);
    KXDOM_SetDouble(leaf, "val", value);
    KXDOM_SetString(leaf, "unit", unit);
}

void AddExportValueF(KXElement parent, std::string_view path, const char* desc, const char* varName,
                     float value, const char* unit) {
    AddExportValue(parent, path, desc, varName, value, unit);
}

}  // namespace tolmar
