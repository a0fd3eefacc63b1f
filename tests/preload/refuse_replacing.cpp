// Loaded into the program by a test, this lets the file named by $REFUSE_REPLACING be made once
// and then neither removed nor made again, as if its folder had become read-only after the
// first time. Nothing else is touched.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

bool made = false;

bool IsRefused(const char* path) {
    const char* name = std::getenv("REFUSE_REPLACING");
    if (name == nullptr || path == nullptr) return false;
    const char* slash = std::strrchr(path, '/');
    return std::strcmp(slash != nullptr ? slash + 1 : path, name) == 0;
}

template <class Function>
Function Next(const char* symbol) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));  // NOLINT: the system's own
}

int Open(const char* symbol, const char* path, int flags, mode_t mode) {
    using OpenFunction = int (*)(const char*, int, ...);
    const bool creates = (flags & O_CREAT) != 0;
    if (creates && IsRefused(path)) {
        if (made) {
            errno = EACCES;
            return -1;
        }
        made = true;
    }
    return Next<OpenFunction>(symbol)(path, flags, mode);
}

mode_t ModeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(arguments, mode_t) : 0;  // NOLINT
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {  // NOLINT: the signature of the system's call
    va_list arguments;                        // NOLINT
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return Open("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {  // NOLINT: the signature of the system's call
    va_list arguments;                          // NOLINT
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return Open("open64", path, flags, mode);
}

int unlink(const char* path) {
    using UnlinkFunction = int (*)(const char*);
    if (made && IsRefused(path)) {
        errno = EACCES;
        return -1;
    }
    return Next<UnlinkFunction>("unlink")(path);
}

}  // extern "C"
