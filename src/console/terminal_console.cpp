#include "console/terminal_console.hpp"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <stdexcept>


namespace gleaner {

namespace {

// What the signal handlers need. Signal handlers can reach nothing else, so this is the one
// piece of state outside the program's state object; only one terminal console exists.
struct SignalState {
    volatile std::sig_atomic_t stop = 0;
    volatile std::sig_atomic_t resized = 0;
    volatile std::sig_atomic_t suspend = 0;    // SIGTSTP: give the terminal back and stop
    volatile std::sig_atomic_t continued = 0;  // SIGCONT: take the terminal again
    int wakeRead = -1;
    int wakeWrite = -1;
    bool haveTermios = false;
    termios original{};
    // Bytes that put the terminal back (leave the alternate screen, show the cursor, plain
    // attributes), written by the crash handler where ncurses can no longer be called.
    char reset[128] = {};
    std::size_t resetLength = 0;
};

SignalState g_signals;

// Every signal whose default ends the program, and that the program can catch, ends it the
// way Esc does.
constexpr int kStopSignals[] = {SIGTERM, SIGHUP,  SIGINT,  SIGPIPE,   SIGQUIT, SIGUSR1,
                                SIGUSR2, SIGALRM, SIGPROF, SIGVTALRM, SIGXCPU, SIGXFSZ};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void wake() {
    if (g_signals.wakeWrite >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(g_signals.wakeWrite, &byte, 1);
    }
}

extern "C" void onStopSignal(int) {
    const int saved = errno;
    g_signals.stop = 1;
    wake();
    errno = saved;
}

extern "C" void onSuspend(int) {
    const int saved = errno;
    g_signals.suspend = 1;
    wake();
    errno = saved;
}

extern "C" void onContinue(int) {
    const int saved = errno;
    g_signals.continued = 1;
    wake();
    errno = saved;
}

extern "C" void onResize(int) {
    const int saved = errno;
    g_signals.resized = 1;
    wake();
    errno = saved;
}

// Puts the terminal back with async-signal-safe calls only, then lets the signal take its
// default course (the handler was installed to run once).
extern "C" void onCrashSignal(int signal) {
    if (g_signals.resetLength > 0) {
        [[maybe_unused]] const auto written =
            ::write(STDOUT_FILENO, g_signals.reset, g_signals.resetLength);
    }
    if (g_signals.haveTermios) ::tcsetattr(STDIN_FILENO, TCSANOW, &g_signals.original);
    ::raise(signal);
}

void appendCapability(const char* name) {
    char* text = tigetstr(const_cast<char*>(name));
    if (text == nullptr || text == reinterpret_cast<char*>(-1)) return;
    const std::size_t length = std::strlen(text);
    if (g_signals.resetLength + length > sizeof g_signals.reset) return;
    std::memcpy(g_signals.reset + g_signals.resetLength, text, length);
    g_signals.resetLength += length;
}

void install(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    ::sigaction(signal, &action, nullptr);
}

void restoreDefault(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

constexpr std::string_view kNoticeLines[] = {
    "GLEANER needs a terminal of at least 80 columns and 25 rows.",
    "Please make this window larger.",
};

}  // namespace

std::optional<Key> mapCursesKey(int code, bool isKeyCode) {
    if (isKeyCode) {
        switch (code) {
        case KEY_UP: return kUp;
        case KEY_DOWN: return kDown;
        case KEY_LEFT: return kLeft;
        case KEY_RIGHT: return kRight;
        case KEY_HOME:
        case KEY_A1: return kHome;
        case KEY_END:
        case KEY_C1: return kEnd;
        case KEY_PPAGE:
        case KEY_A3: return kPgUp;
        case KEY_NPAGE:
        case KEY_C3: return kPgDn;
        case KEY_IC: return kIns;
        case KEY_DC: return kDel;
        case KEY_BTAB: return kShiftTab;
        case KEY_BACKSPACE: return kBackspace;
        case KEY_ENTER: return kEnter;
        default: return std::nullopt;
        }
    }
    if (code == '\n' || code == '\r') return kEnter;
    if (code == 127 || code == 8) return kBackspace;
    if (code == '\t' || code == 27) return charKey(static_cast<char>(code));
    // Any other character is taken as it is; C1 controls, surrogates and what lies beyond
    // Unicode are not characters anyone types.
    if (code < 32 || (code >= 0x80 && code < 0xA0) || (code >= 0xD800 && code <= 0xDFFF) ||
        code > 0x10FFFF)
        return std::nullopt;
    return Key{static_cast<char32_t>(code), 0};
}

TerminalConsole::TerminalConsole() {
    if (g_signals.wakeRead >= 0) throw std::runtime_error("a terminal console is already active");
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
        throw std::runtime_error("gleaner must be run in a terminal");

    std::setlocale(LC_ALL, "");
    const bool unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    g_signals.haveTermios = ::tcgetattr(STDIN_FILENO, &g_signals.original) == 0;

    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("cannot create a pipe");
    for (int fd : pipeEnds) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    g_signals.wakeRead = pipeEnds[0];
    g_signals.wakeWrite = pipeEnds[1];
    g_signals.stop = 0;
    g_signals.resized = 0;
    g_signals.suspend = 0;
    g_signals.continued = 0;

    // Our own resize handler goes in first, so ncurses leaves SIGWINCH to us.
    install(SIGWINCH, onResize, SA_RESTART);
    // newterm, unlike initscr, reports an unknown terminal type instead of ending the program.
    terminal_ = newterm(nullptr, stdout, stdin);
    if (terminal_ == nullptr) {
        shutDown();
        throw std::runtime_error("cannot use this terminal (is TERM set?)");
    }
    active_ = true;
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(25);
    defineControlArrows();
    // The library draws nothing after this first refresh (which starts its screen handling);
    // stdscr is never written, so reading keys never makes it draw.
    refresh();
    rows_ = LINES;
    columns_ = COLS;
    TerminalCodes codes = TerminalCodes::fromTerminfo();
    if (codes.moveTo.empty()) {
        shutDown();
        throw std::runtime_error("this terminal cannot address the cursor");
    }
    painter_.emplace(std::move(codes), unicode);

    g_signals.resetLength = 0;
    appendCapability("rmcup");
    appendCapability("rmkx");
    appendCapability("cnorm");
    appendCapability("sgr0");

    for (int signal : kStopSignals) install(signal, onStopSignal, 0);
    install(SIGTSTP, onSuspend, 0);
    install(SIGCONT, onContinue, 0);
    signalStack_ = std::make_unique<char[]>(SIGSTKSZ);
    stack_t stack{};
    stack.ss_sp = signalStack_.get();
    stack.ss_size = SIGSTKSZ;
    ::sigaltstack(&stack, nullptr);
    for (int signal : kCrashSignals) install(signal, onCrashSignal, SA_RESETHAND | SA_ONSTACK);
}

TerminalConsole::~TerminalConsole() { shutDown(); }

void TerminalConsole::shutDown() {
    if (active_) {
        // The exits clear the screen, or part of it, as their last act: a terminal without an
        // alternate screen keeps showing that.
        draw();
        if (painter_) send(painter_->goodbye(rows_));
        endwin();
        delscreen(terminal_);
        terminal_ = nullptr;
        active_ = false;
    }
    for (int signal : kStopSignals) restoreDefault(signal);
    for (int signal : kCrashSignals) restoreDefault(signal);
    restoreDefault(SIGWINCH);
    restoreDefault(SIGTSTP);
    restoreDefault(SIGCONT);
    if (signalStack_) {
        stack_t stack{};
        stack.ss_flags = SS_DISABLE;
        ::sigaltstack(&stack, nullptr);
        signalStack_.reset();
    }
    g_signals.resetLength = 0;
    if (g_signals.wakeRead >= 0) {
        ::close(g_signals.wakeRead);
        ::close(g_signals.wakeWrite);
        g_signals.wakeRead = g_signals.wakeWrite = -1;
    }
}

void TerminalConsole::suspend() {
    g_signals.suspend = 0;
    send(painter_->goodbye(rows_));
    endwin();  // the terminal in its normal modes, the shell's screen back
    // Stop as the signal would have stopped the program; the raise returns on SIGCONT.
    // SIGSTOP, because the kernel drops a stop by SIGTSTP in a group without a job-control
    // shell, where a kill -TSTP must stop the program all the same.
    ::raise(SIGSTOP);
    g_signals.continued = 1;
}

void TerminalConsole::resume() {
    g_signals.continued = 0;
    // The modes as at the start: raw, no echo, keypad (whose switch-on sequence the terminal
    // may have lost while another program had it).
    reset_prog_mode();
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    // The library takes its screen back (the alternate screen, cleared); the painter then
    // draws everything anew.
    clearok(stdscr, TRUE);
    refresh();
    applyResize();
}

void TerminalConsole::applyResize() {
    g_signals.resized = 0;
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        rows_ = size.ws_row;
        columns_ = size.ws_col;
    }
    fullRedraw_ = true;
}

void TerminalConsole::send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;  // the terminal has gone: the next key wait finds out
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void TerminalConsole::drawNotice() {
    if (noticeShown_ && !fullRedraw_) return;
    send(painter_->notice(kNoticeLines, columns_));
    noticeShown_ = true;
    fullRedraw_ = false;
}

void TerminalConsole::defineControlArrows() {
    // The terminal's own description first, then the sequences xterm-like and rxvt-like
    // terminals send; a sequence ncurses does not know yet gets a code of our own.
    struct Sequence {
        const char* text;
        Key key;
    };
    std::vector<Sequence> sequences;
    for (const auto& [capability, key] :
         {std::pair{"kLFT5", kCtrlLeft}, std::pair{"kRIT5", kCtrlRight}}) {
        const char* text = tigetstr(const_cast<char*>(capability));
        if (text != nullptr && text != reinterpret_cast<char*>(-1))
            sequences.push_back({text, key});
    }
    sequences.insert(sequences.end(), {{"\x1b[1;5D", kCtrlLeft},
                                       {"\x1b[1;5C", kCtrlRight},
                                       {"\x1bOd", kCtrlLeft},
                                       {"\x1bOc", kCtrlRight}});
    int nextCode = KEY_MAX + 1;
    for (const Sequence& sequence : sequences) {
        int code = key_defined(sequence.text);
        if (code <= 0 && define_key(sequence.text, nextCode) == OK) code = nextCode++;
        if (code > 0) controlArrows_.emplace_back(code, sequence.key);
    }
}

void TerminalConsole::draw() {
    if (!fits()) {
        drawNotice();
        return;
    }
    if (fullRedraw_ || noticeShown_)
        painter_->forget();
    else if (drawnVersion_ == screen().version())
        return;
    send(painter_->update(screen(), rows_, columns_));
    drawnVersion_ = screen().version();
    fullRedraw_ = false;
    noticeShown_ = false;
}

bool TerminalConsole::waitForInput() {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {g_signals.wakeRead, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 2, -1) >= 0) break;
        if (errno != EINTR) throw StopRequested();
        if (g_signals.stop || g_signals.resized || g_signals.suspend || g_signals.continued)
            return false;
    }
    if (fds[1].revents & POLLIN) {
        char drain[64];
        while (::read(g_signals.wakeRead, drain, sizeof drain) > 0) {}
    }
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) throw StopRequested();
    return (fds[0].revents & POLLIN) != 0;
}

Key TerminalConsole::waitKey() {
    for (;;) {
        if (!active_ || g_signals.stop) throw StopRequested();
        if (g_signals.suspend) suspend();
        if (g_signals.continued) resume();
        if (g_signals.resized) applyResize();
        draw();
        // ncurses may already hold bytes it read ahead; take those before waiting.
        wint_t code = 0;
        const int result = wget_wch(stdscr, &code);
        if (result == ERR) {
            waitForInput();
            continue;
        }
        if (result == KEY_CODE_YES && code == KEY_RESIZE) {
            applyResize();
            continue;
        }
        if (!fits()) continue;  // keys typed while the notice shows are not acted on
        if (result == KEY_CODE_YES) {
            for (const auto& [arrowCode, key] : controlArrows_)
                if (static_cast<int>(code) == arrowCode) return key;
        }
        if (const auto key = mapCursesKey(static_cast<int>(code), result == KEY_CODE_YES))
            return *key;
    }
}

void TerminalConsole::show() {
    if (!active_) return;
    if (g_signals.resized) applyResize();
    draw();
}

void TerminalConsole::beep() {
    if (active_) ::beep();
}

}  // namespace gleaner
