/*
 * Gives tests a throwaway folder and helpers that turn files, printed output and source paths into
 * strings, with exceptions where a file cannot be made, written or read.
 */
#include "support/files.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/files.h"

namespace support {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "tolmar-test-XXXXXX";
    // Replaces the X's in place, so the pattern holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // Takes the error instead of an exception, which must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    const fs::path path = m_path / name;
    fs::create_directories(path.parent_path());
    if (!platform::WriteFile(path, bytes)) {
        throw std::runtime_error("cannot write " + path.string());
    }
    return path;
}

std::vector<std::string> TempFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_path)) {
        names.push_back(entry.path().filename());
    }
    // The directory iterator promises no order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Read(const std::string& path) {
    const auto bytes = platform::ReadFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    return *bytes;
}

std::string Printed(const std::function<void(std::FILE*)>& call) {
    const TempFolder folder;
    // The stream's owner is a temporary that goes at the end of this statement, before the file is
    // read back.
    call(platform::CreateFile(folder / "printed").get());
    return Read(folder / "printed");
}

std::string SourceFile(std::string_view name) {
    return fs::path(TOLMAR_SOURCE_DIR) / name;
}

int Count(std::string_view text, std::string_view piece) {
    int count = 0;
    // Resumes behind each find, so overlaps do not count: "aa" occurs once in "aaa".
    for (auto at = text.find(piece); at != text.npos; at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}

}  // namespace support
