// Runs a program on a pseudo-terminal of 80 x 25 and types keys into it, one every few
// milliseconds, then waits for it to end:
//   pty_run [--preload LIB] [--output FILE] PROGRAM KEY...
// A KEY is text with the escapes \e (Esc), \r (Enter) and \\; each is written in one piece, so
// an escape sequence arrives whole. LIB is put in LD_PRELOAD for the program alone. Prints how
// the program ended ("exit N" or "signal N") and exits 0, or 3 when it did not end in time.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>  // NOLINT(modernize-deprecated-headers): kill() is POSIX, declared here
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kKeyPauseMs = 8;
constexpr int kEndWaitMs = 10000;

std::string unescape(const char* text) {
    std::string out;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p != '\\' || p[1] == '\0') {
            out += *p;
            continue;
        }
        ++p;
        out += *p == 'e' ? '\x1b' : *p == 'r' ? '\r' : *p;
    }
    return out;
}

// Reads what the program printed for up to `ms` milliseconds; false once the terminal closed.
bool drain(int master, int ms, FILE* output) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return true;
        pollfd fd{master, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(master, buffer, sizeof buffer);
        if (got <= 0) return false;
        if (output != nullptr) std::fwrite(buffer, 1, static_cast<std::size_t>(got), output);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* preload = nullptr;
    const char* outputName = nullptr;
    int arg = 1;
    for (; arg + 1 < argc && argv[arg][0] == '-' && argv[arg][1] == '-'; arg += 2) {
        if (std::strcmp(argv[arg], "--preload") == 0) preload = argv[arg + 1];
        if (std::strcmp(argv[arg], "--output") == 0) outputName = argv[arg + 1];
    }
    if (arg >= argc) {
        std::fputs("usage: pty_run [--preload LIB] [--output FILE] PROGRAM KEY...\n", stderr);
        return 2;
    }
    FILE* output = outputName != nullptr ? std::fopen(outputName, "wb") : nullptr;

    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int master = -1;
    const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
    if (child < 0) {
        std::perror("forkpty");
        return 2;
    }
    if (child == 0) {
        ::setenv("TERM", "xterm", 1);
        ::setenv("LANG", "C.UTF-8", 1);
        if (preload != nullptr) ::setenv("LD_PRELOAD", preload, 1);
        ::execl(argv[arg], argv[arg], static_cast<char*>(nullptr));
        std::_Exit(127);
    }

    drain(master, 100, output);
    bool open = true;
    for (int k = arg + 1; k < argc && open; ++k) {
        const std::string key = unescape(argv[k]);
        if (::write(master, key.data(), key.size()) < 0) break;
        open = drain(master, kKeyPauseMs, output);
    }

    int status = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEndWaitMs);
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            std::puts("timeout");
            return 3;
        }
        if (!drain(master, 20, output)) ::usleep(5000);
    }
    if (output != nullptr) std::fclose(output);
    if (WIFSIGNALED(status)) {
        std::printf("signal %d\n", WTERMSIG(status));
    } else {
        std::printf("exit %d\n", WEXITSTATUS(status));
    }
    return 0;
}
