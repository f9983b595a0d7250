// Loaded with LD_PRELOAD into the real program: counts the write-like calls (creating, writing,
// syncing, cutting, renaming, linking and removing files) that touch files under GLEANER_CRASH_DIR,
// and kills the program with SIGKILL just before the GLEANER_CRASH_AT-th of them, as a power cut or
// a kill -9 would stop it. Without GLEANER_CRASH_AT it only counts, writing one line per call
// to GLEANER_CRASH_LOG.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>  // NOLINT(modernize-deprecated-headers): kill() is POSIX, declared here
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Shim {
    const char* dir = nullptr;
    std::size_t dirLength = 0;
    long killAt = 0;
    long calls = 0;
    int log = -1;
    bool ready = false;
};
Shim g_shim;

void setUp() {
    if (g_shim.ready) return;
    g_shim.ready = true;
    g_shim.dir = std::getenv("GLEANER_CRASH_DIR");
    g_shim.dirLength = g_shim.dir != nullptr ? std::strlen(g_shim.dir) : 0;
    if (const char* at = std::getenv("GLEANER_CRASH_AT"))
        g_shim.killAt = std::strtol(at, nullptr, 10);
    if (const char* log = std::getenv("GLEANER_CRASH_LOG")) {
        g_shim.log = static_cast<int>(
            ::syscall(SYS_openat, AT_FDCWD, log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    }
}

bool underDir(const char* path) {
    if (g_shim.dirLength == 0 || path == nullptr) return false;
    char resolved[4096];
    const char* full = path;
    if (path[0] != '/') {
        if (::getcwd(resolved, sizeof resolved - 1) == nullptr) return false;
        std::strncat(resolved, "/", sizeof resolved - std::strlen(resolved) - 1);
        std::strncat(resolved, path, sizeof resolved - std::strlen(resolved) - 1);
        full = resolved;
    }
    return std::strncmp(full, g_shim.dir, g_shim.dirLength) == 0;
}

bool fdUnderDir(int fd) {
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length <= 0) return false;
    path[length] = '\0';
    return underDir(path);
}

// Called before each write-like call on a watched file.
void counted(const char* what) {
    ++g_shim.calls;
    if (g_shim.killAt > 0 && g_shim.calls >= g_shim.killAt) ::kill(::getpid(), SIGKILL);
    if (g_shim.log >= 0) {
        char line[128];
        const int length = std::snprintf(line, sizeof line, "%ld %s\n", g_shim.calls, what);
        if (length > 0) ::syscall(SYS_write, g_shim.log, line, static_cast<std::size_t>(length));
    }
}

void onFd(int fd, const char* what) {
    setUp();
    if (fdUnderDir(fd)) counted(what);
}

void onPath(const char* path, const char* what) {
    setUp();
    if (underDir(path)) counted(what);
}

template <typename F>
F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// An open that may create the file counts as a write.
int openCounted(const char* name, const char* path, int flags, mode_t mode) {
    if ((flags & O_CREAT) != 0) onPath(path, "create");
    return real<int (*)(const char*, int, ...)>(name)(path, flags, mode);
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
    onFd(fd, "write");
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    return next(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    onFd(fd, "pwrite");
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return next(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
    onFd(fd, "pwrite");
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return next(fd, data, size, offset);
}

int fsync(int fd) {
    onFd(fd, "fsync");
    static const auto next = real<int (*)(int)>("fsync");
    return next(fd);
}

int fdatasync(int fd) {
    onFd(fd, "fdatasync");
    static const auto next = real<int (*)(int)>("fdatasync");
    return next(fd);
}

int ftruncate(int fd, off_t size) {
    onFd(fd, "ftruncate");
    static const auto next = real<int (*)(int, off_t)>("ftruncate");
    return next(fd, size);
}

int ftruncate64(int fd, off64_t size) {
    onFd(fd, "ftruncate");
    static const auto next = real<int (*)(int, off64_t)>("ftruncate64");
    return next(fd, size);
}

int rename(const char* from, const char* to) {
    onPath(to, "rename");
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
    onPath(to, "rename");
    static const auto next =
        real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return next(fromDir, from, toDir, to, flags);
}

int link(const char* from, const char* to) {
    onPath(to, "link");
    static const auto next = real<int (*)(const char*, const char*)>("link");
    return next(from, to);
}

int unlink(const char* path) {
    onPath(path, "unlink");
    static const auto next = real<int (*)(const char*)>("unlink");
    return next(path);
}

int mkostemps(char* name, int suffixLength, int flags) {
    onPath(name, "create");
    static const auto next = real<int (*)(char*, int, int)>("mkostemps");
    return next(name, suffixLength, flags);
}

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & O_CREAT) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
    va_end(args);
    return openCounted("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & O_CREAT) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
    va_end(args);
    return openCounted("open64", path, flags, mode);
}

}  // extern "C"
