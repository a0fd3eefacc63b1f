#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/signals.h"
#include "platform/system.h"

namespace platform {
namespace {

constexpr std::string_view TempStem = "tolmar-";

/// The folders in which the temporary directory may be made, in the order in which they are tried.
std::vector<std::string> TempBases() {
    std::vector<std::string> bases;
    for (std::string base : {GetEnvironment("TMPDIR"), std::string("/tmp")}) {
        if (!base.empty() && std::find(bases.begin(), bases.end(), base) == bases.end()) {
            bases.push_back(std::move(base));
        }
    }
    return bases;
}

/// The temporary directory as a signal handler may read it: the path is written before the owner.
std::array<char, PATH_MAX> signalSafePath{};
std::atomic<pid_t> signalSafeOwner{0};

/// Calls `use` with the name and type of each entry of the folder but "." and "..", and calls
/// nothing that a signal handler may not.
template <typename Use>
void ForEachEntry(int folder, Use use) noexcept {
    alignas(dirent64) std::array<char, 4096> buffer{};
    lseek(folder, 0, SEEK_SET);
    for (ssize_t size = 0; (size = getdents64(folder, buffer.data(), buffer.size())) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const char* record = buffer.data() + at;
            decltype(dirent64::d_reclen) length = 0;
            decltype(dirent64::d_type) type = 0;
            std::memcpy(&length, record + offsetof(dirent64, d_reclen), sizeof length);
            std::memcpy(&type, record + offsetof(dirent64, d_type), sizeof type);
            at += length;
            const char* name = record + offsetof(dirent64, d_name);
            if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) use(name, type);
        }
    }
}

/// Removes the files and links in the folder, never what a link leads to, and calls nothing that a
/// signal handler may not. A folder inside stays.
void RemoveEntries(int folder) noexcept {
    for (bool removed = true; removed;) {  // removing while reading may hide an entry: read again
        removed = false;
        ForEachEntry(folder, [&](const char* name, unsigned char type) {
            if (type != DT_DIR && unlinkat(folder, name, 0) == 0) removed = true;
        });
    }
}

/// Whether the folder holds nothing but files and links, as a temporary directory does.
bool HoldsOnlyFiles(int folder) {
    bool only = true;
    ForEachEntry(folder, [&](const char*, unsigned char type) {
        if (type != DT_REG && type != DT_LNK) only = false;
    });
    return only;
}

/// A directory with an unguessable name that only its owner can enter. Its name holds the owner's
/// process id, and the owner keeps it locked while it lives, so that a directory which a process
/// has left behind can be told from one in use.
class PrivateDirectory {
public:
    PrivateDirectory() = default;
    PrivateDirectory(const PrivateDirectory&) = delete;
    PrivateDirectory& operator=(const PrivateDirectory&) = delete;

    ~PrivateDirectory() {
        std::error_code ignored;
        if (IsOurs()) std::filesystem::remove_all(m_path, ignored);
        if (m_lock >= 0) close(m_lock);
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
        const std::string stem = std::string(TempStem) + std::to_string(getpid()) + '-';
        for (const std::string& base : TempBases()) {
            std::string pattern = std::filesystem::absolute(base) / (stem + "XXXXXX");
            const SignalsHeld held;  // a handler that tidies up is to know of it once it is there
            if (mkdtemp(pattern.data()) == nullptr) {
                tried += (tried.empty() ? "" : ", ") + base + " (" + SystemErrorText(errno) + ")";
                continue;
            }
            if (m_lock >= 0) close(m_lock);
            m_lock = open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (m_lock >= 0) flock(m_lock, LOCK_EX | LOCK_NB);
            m_path = pattern + '/';
            m_owner = getpid();
            if (pattern.size() < signalSafePath.size()) {
                std::copy(pattern.begin(), pattern.end(), signalSafePath.begin());
                signalSafePath.at(pattern.size()) = '\0';
                signalSafeOwner = m_owner;
            }
            return;
        }
        throw NoTemporaryFolder("Es kann kein temporärer Ordner angelegt werden, versucht in: " +
                                tried + ". Bitte TMPDIR auf einen beschreibbaren Ordner setzen.");
    }

    std::string m_path;
    pid_t m_owner = 0;
    int m_lock = -1;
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

bool IsLeftByAnEndedProcess(std::string_view name, std::string_view stem) {
    if (!name.starts_with(stem)) return false;
    name.remove_prefix(stem.size());
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash == name.npos || name.size() != dash + 1 + 6) return false;
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto isAlnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    const std::string_view digits = name.substr(0, dash);
    if (digits.front() == '0' || !std::all_of(digits.begin(), digits.end(), isDigit) ||
        !std::all_of(name.begin() + dash + 1, name.end(), isAlnum)) {
        return false;
    }
    pid_t process = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), process);
    if (error != std::errc() || process <= 0 || process == getpid()) return false;
    return kill(process, 0) != 0 && errno == ESRCH;
}

void RemoveDeadTempDirectories() {
    const uid_t user = geteuid();
    for (const std::string& base : TempBases()) {
        std::error_code unreadable;
        for (const auto& entry : std::filesystem::directory_iterator(base, unreadable)) {
            const std::string name = entry.path().filename();
            if (!IsLeftByAnEndedProcess(name, TempStem)) continue;
            const int folder =
                open(entry.path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (folder < 0) continue;
            // Made by mkdtemp, used as a process uses its own, and held by none.
            struct stat status {};
            if (fstat(folder, &status) == 0 && status.st_uid == user &&
                (status.st_mode & 07777) == 0700 && HoldsOnlyFiles(folder) &&
                flock(folder, LOCK_EX | LOCK_NB) == 0) {
                RemoveEntries(folder);
                rmdir(entry.path().c_str());
            }
            close(folder);
        }
    }
}

void RemoveTempDirectoryNow() noexcept {
    if (signalSafeOwner != getpid()) return;
    const int folder = open(signalSafePath.data(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return;
    RemoveEntries(folder);
    close(folder);
    rmdir(signalSafePath.data());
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
