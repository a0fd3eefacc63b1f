#include "outputs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <list>
#include <stdexcept>

#include "platform/files.h"

namespace app {
namespace {

/// Holds back the signals that would end the process between the first output and the last.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&held, signal);
        sigprocmask(SIG_BLOCK, &held, &m_before);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &m_before, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t m_before{};
};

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

/// An output written under a scratch name beside its place, which it can take and give back.
class StagedFile {
public:
    explicit StagedFile(std::string path) : m_path(std::move(path)) {}
    ~StagedFile() { platform::DeleteFile(m_scratch); }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    void Write(std::string_view bytes) {
        std::error_code missing;
        if (std::filesystem::is_directory(m_path, missing)) Fail(EISDIR);
        std::string scratch = std::string(platform::Folder(m_path)) + ".tolmar-XXXXXX";
        const int descriptor = mkstemp(scratch.data());
        if (descriptor < 0) Fail(errno);
        m_scratch = scratch;
        fchmod(descriptor, PermissionsOfANewFile());
        const int failure = WriteAll(descriptor, bytes) ? 0 : errno;
        if (close(descriptor) != 0 || failure != 0) Fail(failure != 0 ? failure : errno);
    }

    /// An earlier file takes the scratch name in exchange, where the file system can do that.
    void TakePlace() {
        if (Exchange()) {
            m_state = State::Exchanged;
            return;
        }
        const bool isNew = access(m_path.c_str(), F_OK) != 0;
        if (std::rename(m_scratch.c_str(), m_path.c_str()) != 0) Fail(errno);
        m_scratch.clear();
        if (isNew) m_state = State::Added;
    }

    void GiveBack() const {
        if (m_state == State::Exchanged) Exchange();
        if (m_state == State::Added) platform::DeleteFile(m_path);
    }

private:
    enum class State { NothingToUndo, Exchanged, Added };

    bool Exchange() const {
        return renameat2(AT_FDCWD, m_scratch.c_str(), AT_FDCWD, m_path.c_str(), RENAME_EXCHANGE) ==
               0;
    }

    [[noreturn]] void Fail(int reason) const {
        throw std::runtime_error(
            m_path + ": Die Datei kann nicht geschrieben werden: " + std::strerror(reason));
    }

    std::string m_path;
    std::string m_scratch;
    State m_state = State::NothingToUndo;
};

}  // namespace

void SaveAll(const std::vector<Output>& outputs) {
    const SignalsHeld undisturbed;
    std::list<StagedFile> files;
    for (const Output& output : outputs) files.emplace_back(output.path).Write(output.bytes);
    try {
        for (StagedFile& file : files) file.TakePlace();
    } catch (const std::runtime_error&) {
        for (const StagedFile& file : files) file.GiveBack();
        throw;
    }
}

}  // namespace app
