#pragma once
// The console on a real terminal: ncursesw sets the terminal's modes and reads keys in keypad
// mode as PC key codes; the screen model is shown at the top left of the terminal by the
// program's own painter, one write for each update. Waiting for a key blocks in poll(), so an
// idle program uses no processor time. Every signal that would end the program (SIGTERM,
// SIGHUP, SIGINT, SIGPIPE, SIGQUIT, ...) ends the wait with StopRequested; SIGTSTP gives the
// terminal back and stops, SIGCONT takes it again; a crash signal puts the terminal back
// before the program dies.
#include <memory>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.hpp"
#include "console/terminal_painter.hpp"

struct screen;  // the ncurses terminal screen (SCREEN)

namespace gleaner {

// The PC key for an ncurses key: code is what wget_wch delivered, isKeyCode says whether it
// returned KEY_CODE_YES (a function key) rather than a character. Nothing for a key the
// program has no use for.
std::optional<Key> mapCursesKey(int code, bool isKeyCode);

class TerminalConsole : public Console {
public:
    // Takes over the terminal. Only one may exist at a time; throws std::runtime_error when
    // there is no usable terminal or another one is active.
    TerminalConsole();
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    // Draws the screen, then blocks until a key arrives. Throws StopRequested once a stop
    // signal has arrived (also for every later call), or when the terminal has gone away.
    Key waitKey() override;
    void beep() override;
    void show() override;

    // Shows the last screen, then gives the terminal back (modes and signal handlers restored)
    // so the program can write to stderr. Safe to call more than once; waitKey afterwards
    // throws StopRequested.
    void shutDown();

private:
    void draw();
    void drawNotice();
    void applyResize();
    // SIGTSTP: gives the terminal back in its normal modes and stops until SIGCONT.
    void suspend();
    // SIGCONT: puts the program's terminal modes back and draws the screen anew.
    void resume();
    // Sends the bytes to the terminal in one write (more only if the terminal takes part).
    void send(std::string_view bytes);
    // Blocks until stdin or the wake-up pipe is readable. Returns whether stdin was readable.
    bool waitForInput();
    bool fits() const { return rows_ >= kScreenRows && columns_ >= kScreenColumns; }
    // Makes ncurses report Ctrl-Left and Ctrl-Right as key codes, as the terminal sends them.
    void defineControlArrows();

    ::screen* terminal_ = nullptr;  // the ncurses terminal screen, for modes and keys
    bool active_ = false;
    bool fullRedraw_ = true;  // the terminal no longer shows what was drawn
    bool noticeShown_ = false;
    int rows_ = 0;  // the terminal's size
    int columns_ = 0;
    std::uint64_t drawnVersion_ = 0;
    std::optional<TerminalPainter> painter_;
    std::unique_ptr<char[]> signalStack_;
    // The ncurses key codes that stand for Ctrl-Left and Ctrl-Right (several sequences may).
    std::vector<std::pair<int, Key>> controlArrows_;
};

}  // namespace gleaner
