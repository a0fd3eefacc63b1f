#include "gdi/metafile_handle.h"

#include <map>
#include <utility>

#include "gdi/recording.h"

namespace {

std::map<HENHMETAFILE, std::string>& Metafiles() {
    static std::map<HENHMETAFILE, std::string> metafiles;
    return metafiles;
}

}  // namespace

HENHMETAFILE gdi::KeepMetafile(std::string bytes) {
    static HENHMETAFILE last = 0;
    Metafiles().emplace(++last, std::move(bytes));
    return last;
}

std::string_view GetEnhMetaFileBits(HENHMETAFILE metafile) {
    const auto found = Metafiles().find(metafile);
    return found == Metafiles().end() ? std::string_view() : found->second;
}

bool DeleteEnhMetaFile(HENHMETAFILE metafile) {
    return Metafiles().erase(metafile) > 0;
}
