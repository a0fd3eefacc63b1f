/*
 * Holds the bytes of finished metafiles in one table, made at its first use and shared by all
 * callers; looking up a handle gives a view into the table's own string, not a copy.
 */
#include "gdi/metafile_handle.h"

#include <utility>

#include "gdi/recording.h"
#include "platform/handle_table.h"

namespace {

platform::HandleTable<std::string, HENHMETAFILE>& Metafiles() {
    static platform::HandleTable<std::string, HENHMETAFILE> metafiles;
    return metafiles;
}

}  // namespace

HENHMETAFILE gdi::KeepMetafile(std::string bytes) {
    return Metafiles().Add(std::move(bytes));
}

std::string_view GetEnhMetaFileBits(HENHMETAFILE metafile) {
    const std::string* bytes = Metafiles().Find(metafile);
    return bytes != nullptr ? *bytes : std::string_view();
}

bool DeleteEnhMetaFile(HENHMETAFILE metafile) {
    return Metafiles().Remove(metafile);
}
