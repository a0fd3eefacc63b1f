#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

struct CloseStream {
    void operator()(std::FILE* stream) const;
};

/// An open C stream that closes itself; null when it could not be opened.
using Stream = std::unique_ptr<std::FILE, CloseStream>;

/// There is nowhere to make the temporary directory. The text says where it was tried and why not.
class NoTemporaryFolder : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The temporary directory, with a slash at its end. It is made on first use, belongs to this
/// process alone and goes with it, so fixed names in it never meet another job's or a user's file.
/// It is "tolmar-PID-XXXXXX" in $TMPDIR, or in /tmp where that fails, and locked while it is in
/// use. Throws NoTemporaryFolder when both fail.
std::string TempDirectory();

/// Where a file of the job lies: a name without a folder in the temporary directory, any other
/// where it says.
std::string WorkFile(std::string_view name);

/// The name without its folder.
std::string_view FileName(std::string_view path);

/// The folder with its closing slash; empty for a bare name.
std::string_view Folder(std::string_view path);

/// Where a name leads that stands in the file: a relative one counts from that file's folder.
std::string RelativeTo(std::string_view file, std::string_view name);

/// Whether both paths lead to one existing file or folder.
bool IsSameFile(const std::string& a, const std::string& b);

inline constexpr std::size_t MaxFileSize = std::size_t{64} << 20;

/// The bytes of a regular file. Devices, pipes and files above the limit count as unreadable;
/// errno tells the reason.
std::optional<std::string> ReadFile(const std::string& path, std::size_t limit = MaxFileSize);

/// Opens a regular file for reading.
Stream OpenFile(const std::string& path);

/// Makes a new file for writing. What had the name before is removed, so no link is followed.
Stream CreateFile(const std::string& path);

/// Creates the file with these bytes; false, and no file, when they could not all be written.
bool WriteFile(const std::string& path, std::string_view bytes);

/// Removes the file or link of that name; false when there is none or it cannot be removed.
bool DeleteFile(const std::string& path);

/// Gives up a file that the job has finished with. It is deleted at once, unless the host has
/// asked to see to that itself.
void DiscardFile(const std::string& path);

/// Removes a file from the temporary directory, without making that directory for the purpose.
bool DeleteWorkFile(std::string_view name) noexcept;

/// Why the file could not be appended to, as an errno value: 0 when it can, when there is none
/// yet and its folder takes new files, and when the name is a link, which is never followed.
/// EISDIR for a folder, ESPIPE for a pipe or socket and ENODEV for a device, which are never
/// opened. Creates nothing and changes nothing.
int AppendRefusal(const std::string& path);

/// Whether the name is the stem, a process id and "-" completed by mkstemp or mkdtemp (six letters
/// or digits), and that process has ended. A name of this process never counts as left behind.
bool IsLeftByAnEndedProcess(std::string_view name, std::string_view stem);

/// Makes the folder unless it is there; false when the name is taken by a file or a link.
bool MakeFolder(const std::string& path);

/// A stream that swallows what is written to it.
Stream OpenNullDevice();

}  // namespace platform
