#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// A fresh folder that goes with the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path() const { return m_path; }
    std::string operator/(std::string_view name) const { return m_path / name; }

    /// Writes the file, with the folders that it needs, and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

    /// The names in the folder, sorted.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path m_path;
};

/// The bytes of a file; throws when it cannot be read.
std::string Read(const std::string& path);

/// What the call writes into the stream that it is given.
std::string Printed(const std::function<void(std::FILE*)>& call);

/// The path of a file of the source tree, such as "examples/m5-sturz.xml".
std::string SourceFile(std::string_view name);

/// How often the piece occurs in the text.
int Count(std::string_view text, std::string_view piece);

}  // namespace support
