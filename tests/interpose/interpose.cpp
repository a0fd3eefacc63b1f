// Preloaded into the program under test, to see the order of its fsync and rename calls and to
// stop it before one of them:
//
//   INTERPOSE_LOG=FILE         appends "fsync PATH" or "rename FROM TO" for each call
//   INTERPOSE_PAUSE="CALL N"   before the Nth call of CALL (fsync or rename) makes the file
//   INTERPOSE_PAUSED=FILE      and waits until it is gone, at most 30 s
//
// fdatasync counts as fsync, renameat and renameat2 as rename.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

template <typename Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? "" : value;
}

void Note(const std::string& line) {
    const std::string log = Variable("INTERPOSE_LOG");
    if (log.empty()) return;
    const int file = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) return;
    const std::string text = line + '\n';
    if (write(file, text.data(), text.size()) < 0) std::perror("INTERPOSE_LOG");
    close(file);
}

void Before(const std::string& call) {
    static int fsyncs = 0;
    static int renames = 0;
    const int count = ++(call == "fsync" ? fsyncs : renames);
    const std::string paused = Variable("INTERPOSE_PAUSED");
    if (Variable("INTERPOSE_PAUSE") != call + ' ' + std::to_string(count) || paused.empty()) return;
    close(open(paused.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (access(paused.c_str(), F_OK) == 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string PathOf(int descriptor) {
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    char path[4096] = {};
    const ssize_t size = readlink(link.c_str(), path, sizeof path - 1);
    return size < 0 ? link : std::string(path, size);
}

std::string PathAt(int folder, const char* path) {
    if (path[0] == '/' || folder == AT_FDCWD) return path;
    return PathOf(folder) + '/' + path;
}

int Synced(const char* name, int descriptor) {
    Before("fsync");
    Note("fsync " + PathOf(descriptor));
    return Real<int(int)>(name)(descriptor);
}

void Renamed(int fromFolder, const char* from, int toFolder, const char* to) {
    Before("rename");
    Note("rename " + PathAt(fromFolder, from) + ' ' + PathAt(toFolder, to));
}

}  // namespace

extern "C" {

int fsync(int descriptor) {
    return Synced("fsync", descriptor);
}

int fdatasync(int descriptor) {
    return Synced("fdatasync", descriptor);
}

int rename(const char* from, const char* to) {
    Renamed(AT_FDCWD, from, AT_FDCWD, to);
    return Real<int(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    Renamed(fromFolder, from, toFolder, to);
    return Real<int(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder,
                                                                     to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    Renamed(fromFolder, from, toFolder, to);
    return Real<int(int, const char*, int, const char*, unsigned)>("renameat2")(
        fromFolder, from, toFolder, to, flags);
}
}
