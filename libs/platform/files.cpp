#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/host.h"
#include "platform/system.h"

namespace platform {
namespace {

/// A directory with an unguessable name that only its owner can enter.
class PrivateDirectory {
public:
    PrivateDirectory() = default;
    PrivateDirectory(const PrivateDirectory&) = delete;
    PrivateDirectory& operator=(const PrivateDirectory&) = delete;

    ~PrivateDirectory() {
        std::error_code ignored;
        if (IsOurs()) std::filesystem::remove_all(m_path, ignored);
    }

    const std::string& Path() {
        if (!IsOurs()) Make();
        return m_path;
    }

    /// A forked child needs a directory of its own and must leave its parent's alone.
    bool IsOurs() const { return m_owner == getpid(); }

private:
    void Make() {
        std::string tried;
        for (const std::string& base : {GetEnvironment("TMPDIR"), std::string("/tmp")}) {
            if (base.empty()) continue;
            std::string pattern = std::filesystem::absolute(base) / "tolmar-XXXXXX";
            if (mkdtemp(pattern.data()) == nullptr) {
                tried += (tried.empty() ? "" : ", ") + base + " (" + SystemErrorText(errno) + ")";
                continue;
            }
            m_path = pattern + '/';
            m_owner = getpid();
            return;
        }
        throw NoTemporaryFolder("Es kann kein temporärer Ordner angelegt werden, versucht in: " +
                                tried + ". Bitte TMPDIR auf einen beschreibbaren Ordner setzen.");
    }

    std::string m_path;
    pid_t m_owner = 0;
};

PrivateDirectory temporary;
TextListener discardListener;

/// Opens without ever waiting for the other end of a pipe.
Stream Open(const std::string& path, int flags, const char* mode) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0) return nullptr;
    Stream stream(fdopen(descriptor, mode));
    if (!stream) close(descriptor);
    return stream;
}

std::nullopt_t Refuse(int reason) {
    errno = reason;
    return std::nullopt;
}

}  // namespace

void CloseStream::operator()(std::FILE* stream) const {
    std::fclose(stream);  // NOLINT(cppcoreguidelines-owning-memory): Stream is the owner
}

std::string TempDirectory() {
    return temporary.Path();
}

std::string WorkFile(std::string_view name) {
    return (Folder(name).empty() ? TempDirectory() : std::string()).append(name);
}

std::string_view FileName(std::string_view path) {
    return path.substr(Folder(path).size());
}

std::string_view Folder(std::string_view path) {
    return path.substr(0, path.rfind('/') + 1);
}

std::string RelativeTo(std::string_view file, std::string_view name) {
    return std::string(name.starts_with('/') ? "" : Folder(file)).append(name);
}

bool IsSameFile(const std::string& a, const std::string& b) {
    std::error_code missing;
    return std::filesystem::equivalent(a, b, missing);
}

std::optional<std::string> ReadFile(const std::string& path, std::size_t limit) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode)) return Refuse(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    if (static_cast<std::size_t>(status.st_size) > limit) return Refuse(EFBIG);

    const Stream stream = Open(path, O_RDONLY, "rb");
    if (!stream) return std::nullopt;
    std::string bytes(status.st_size, '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size()) return Refuse(EIO);
    return bytes;
}

Stream OpenFile(const std::string& path) {
    std::error_code missing;
    return std::filesystem::is_regular_file(path, missing) ? Open(path, O_RDONLY, "rb") : nullptr;
}

Stream CreateFile(const std::string& path) {
    DeleteFile(path);
    return Open(path, O_WRONLY | O_CREAT | O_EXCL, "wb");
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    Stream stream = CreateFile(path);
    if (!stream) return false;
    const bool written =
        bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size();
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): a full disk may show only on closing
    if (std::fclose(stream.release()) == 0 && written) return true;
    const int reason = errno;
    DeleteFile(path);
    errno = reason;
    return false;
}

bool DeleteFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

void SetDiscardListener(TextListener listener) {
    discardListener = std::move(listener);
}

void DiscardFile(const std::string& path) {
    if (discardListener) {
        discardListener(path);
    } else {
        DeleteFile(path);
    }
}

bool DeleteWorkFile(std::string_view name) noexcept {
    return temporary.IsOurs() && DeleteFile(temporary.Path() + std::string(name));
}

int AppendRefusal(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) return errno;
        // A folder that is missing is no answer to how the file would be written.
        const std::string folder(Folder(path));
        if (access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0) return 0;
        return errno == ENOENT ? 0 : errno;
    }
    if (S_ISLNK(status.st_mode)) return 0;
    if (S_ISDIR(status.st_mode)) return EISDIR;
    if (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)) return ESPIPE;
    if (!S_ISREG(status.st_mode)) return ENODEV;
    // O_NOFOLLOW: the name may have become a link since it was looked at.
    if (Open(path, O_WRONLY | O_APPEND | O_NOFOLLOW, "ab")) return 0;
    return errno == ELOOP ? 0 : errno;
}

bool MakeFolder(const std::string& path) {
    struct stat status {};
    mkdir(path.c_str(), 0777);
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

Stream OpenNullDevice() {
    return Open("/dev/null", O_WRONLY, "wb");
}

}  // namespace platform
