#include "outputs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <list>
#include <stdexcept>
#include <thread>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/signals.h"

namespace app {
namespace {

/// The signals after which a run tidies up before it ends.
constexpr std::array Endings = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

/// How long a run waits for another one that writes into the same folder. Writing two outputs
/// takes a small part of that; a run that holds the folder so long has been stopped.
constexpr int WaitSeconds = 10;

/// A scratch file is named by this, the process id, "-" and six letters or digits, so that a later
/// run can tell one that an ended run left behind.
constexpr std::string_view ScratchStem = ".tolmar-";

/// The scratch files that exist, as the signal handler reads them. A slot is filled and emptied
/// only while the signals are held.
std::array<std::array<char, PATH_MAX>, 4> scratchFiles{};

sigset_t EndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : Endings) sigaddset(&signals, signal);
    return signals;
}

/// Holds back the signals that would end the process, while it lives.
class SignalsHeld : public platform::SignalsHeld {
public:
    SignalsHeld() : platform::SignalsHeld(EndingSignals()) {}
};

/// Calls only what a signal handler may, and ends the process by the signal itself, so that its
/// parent learns how it ended.
void TidyUpAndEnd(int signal) {
    for (const auto& path : scratchFiles) {
        if (path[0] != '\0') unlink(path.data());
    }
    platform::RemoveTempDirectoryNow();
    struct sigaction ending {};
    ending.sa_handler = SIG_DFL;
    sigaction(signal, &ending, nullptr);
    raise(signal);  // held until the handler returns, then it ends the process
}

mode_t PermissionsOfANewFile() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

/// The folder as a message names it, without the slash at its end.
std::string FolderName(std::string_view folder) {
    if (folder.size() > 1 && folder.ends_with('/')) folder.remove_suffix(1);
    return std::string(folder);
}

/// Whether a new file was refused for the folder's rights or its file system, rather than for
/// want of room or of descriptors.
bool RefusedByTheFolder(int reason) {
    return reason == EACCES || reason == EPERM || reason == EROFS;
}

/// Puts what was written to the file or folder on the disk. A file system that cannot do that
/// for this kind of file does not stop the run.
bool Flush(int descriptor) {
    return fsync(descriptor) == 0 || errno == EINVAL;
}

/// An output written under a scratch name beside its place, which it can take and give back.
class StagedFile {
public:
    explicit StagedFile(std::string path) : m_path(std::move(path)) {}
    ~StagedFile() { Discard(); }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    void Write(std::string_view bytes) {
        // A link takes no part in it: the output replaces the link, wherever it points.
        std::error_code missing;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(m_path, missing))) {
            Fail(EISDIR);
        }
        const int descriptor = MakeScratch();
        KeepModeAndOwner(descriptor);
        const int failure = WriteAll(descriptor, bytes) && Flush(descriptor) ? 0 : errno;
        if (close(descriptor) != 0 || failure != 0) Fail(failure != 0 ? failure : errno);
    }

    /// An earlier file takes the scratch name in exchange, where the file system can do that.
    /// Only while the signals are held.
    void TakePlace() {
        if (Exchange()) {
            m_state = State::Exchanged;
            return;
        }
        const bool isNew = access(m_path.c_str(), F_OK) != 0;
        if (std::rename(m_scratch.c_str(), m_path.c_str()) != 0) Fail(errno);
        Forget();
        if (isNew) m_state = State::Added;
    }

    void GiveBack() const {
        if (m_state == State::Exchanged) Exchange();
        if (m_state == State::Added) platform::DeleteFile(m_path);
    }

private:
    enum class State { NothingToUndo, Exchanged, Added };

    int MakeScratch() {
        std::string pattern = std::string(platform::Folder(m_path)).append(ScratchStem);
        pattern += std::to_string(getpid()) + "-XXXXXX";
        const SignalsHeld held;  // the handler is to know of the file as soon as it is there
        const int descriptor = mkostemp(pattern.data(), O_CLOEXEC);
        if (descriptor < 0) {
            const int reason = errno;
            if (RefusedByTheFolder(reason)) FailForTheFolder(reason);
            Fail(reason);
        }
        Remember(pattern);
        return descriptor;
    }

    /// An output that is there keeps its mode and, as far as the process may give it, its owner;
    /// a new one gets what the umask leaves of 0666.
    void KeepModeAndOwner(int descriptor) const {
        struct stat earlier {};
        if (lstat(m_path.c_str(), &earlier) != 0 || !S_ISREG(earlier.st_mode)) {
            fchmod(descriptor, PermissionsOfANewFile());
            return;
        }
        if (fchown(descriptor, earlier.st_uid, earlier.st_gid) != 0) {
            fchown(descriptor, static_cast<uid_t>(-1), earlier.st_gid);
        }
        fchmod(descriptor, earlier.st_mode & 07777);  // after the owner, who may clear set-id bits
    }

    void Remember(const std::string& scratch) {
        for (std::size_t slot = 0; slot < scratchFiles.size(); ++slot) {
            auto& name = scratchFiles.at(slot);
            if (name[0] != '\0' || scratch.size() >= name.size()) continue;
            name.at(scratch.copy(name.data(), scratch.size())) = '\0';
            m_scratch = scratch;
            m_slot = slot;
            return;
        }
        unlink(scratch.c_str());
        throw std::logic_error("more outputs at once than scratch slots");
    }

    void Forget() {
        if (m_scratch.empty()) return;
        scratchFiles.at(m_slot)[0] = '\0';
        m_scratch.clear();
    }

    void Discard() {
        const SignalsHeld held;
        if (!m_scratch.empty()) platform::DeleteFile(m_scratch);
        Forget();
    }

    bool Exchange() const {
        return renameat2(AT_FDCWD, m_scratch.c_str(), AT_FDCWD, m_path.c_str(), RENAME_EXCHANGE) ==
               0;
    }

    [[noreturn]] void Fail(int reason) const {
        throw std::runtime_error(
            m_path + ": Die Datei kann nicht geschrieben werden: " + std::strerror(reason));
    }

    /// The folder, which is to take the scratch file, is the cause: the output itself may well be
    /// writable.
    [[noreturn]] void FailForTheFolder(int reason) const {
        throw std::runtime_error(
            FolderName(platform::Folder(m_path)) +
            ": Der Ordner kann nicht geschrieben werden: " + std::strerror(reason));
    }

    std::string m_path;
    std::string m_scratch;
    std::size_t m_slot = 0;
    State m_state = State::NothingToUndo;
};

/// The folder of the outputs. A run locks it for the whole of its write, so that two runs never
/// mix their outputs; on a file system without locks, runs are not kept apart.
class OutputFolder {
public:
    explicit OutputFolder(std::string_view folder) : m_path(folder.empty() ? "./" : folder) {
        m_descriptor = open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        try {
            if (m_descriptor >= 0 && Lock()) RemoveLeftovers();
        } catch (const std::runtime_error&) {
            close(m_descriptor);
            throw;
        }
    }
    ~OutputFolder() {
        if (m_descriptor >= 0) close(m_descriptor);
    }
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    /// Puts the names that the outputs have taken on the disk.
    void Flush() const {
        if (m_descriptor >= 0 && !app::Flush(m_descriptor)) {
            throw std::runtime_error(
                Name() + ": Der Ordner kann nicht geschrieben werden: " + std::strerror(errno));
        }
    }

private:
    /// Waits for a run that writes into the folder, and gives up after a while.
    bool Lock() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(WaitSeconds);
        while (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) return false;
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error(
                    Name() + ": Ein anderer Lauf schreibt seit " + std::to_string(WaitSeconds) +
                    " s in diesen Ordner; die Ausgaben bleiben, wie sie waren.");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    /// Removes what runs that ended before their outputs were in place left behind. While the
    /// folder is locked, no run that lives has a scratch file in it.
    void RemoveLeftovers() const {
        std::error_code unreadable;
        for (const auto& entry : std::filesystem::directory_iterator(m_path, unreadable)) {
            const std::string name = entry.path().filename();
            struct stat status {};
            if (platform::IsLeftByAnEndedProcess(name, ScratchStem) &&
                fstatat(m_descriptor, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(status.st_mode) && status.st_uid == geteuid()) {
                unlinkat(m_descriptor, name.c_str(), 0);
            }
        }
    }

    std::string Name() const { return FolderName(m_path); }

    std::string m_path;
    int m_descriptor = -1;
};

}  // namespace

void SaveAll(const std::vector<Output>& outputs) {
    if (outputs.empty()) return;
    const OutputFolder folder(platform::Folder(outputs.front().path));
    std::list<StagedFile> files;
    for (const Output& output : outputs) files.emplace_back(output.path).Write(output.bytes);
    // From the first output that takes its place to the last, a signal waits.
    const SignalsHeld undisturbed;
    try {
        for (StagedFile& file : files) file.TakePlace();
        folder.Flush();
    } catch (const std::runtime_error&) {
        for (const StagedFile& file : files) file.GiveBack();
        throw;
    }
}

void LeaveNothingBehind() {
    struct sigaction tidyUp {};
    tidyUp.sa_handler = TidyUpAndEnd;
    tidyUp.sa_mask = EndingSignals();
    for (const int signal : Endings) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        // A signal that the run was started to ignore, as by nohup, stays ignored.
        if (before.sa_handler != SIG_IGN) sigaction(signal, &tidyUp, nullptr);
    }
    platform::RemoveDeadTempDirectories();
}

}  // namespace app
