// What one PgDn in the text window costs at the terminal: the real terminal console runs on a
// pseudo-terminal of 80 x 25 (TERM=xterm-256color), the program's own steps handle the key,
// and the other end of the terminal is read back. Counted per PgDn, from the thread's own
// I/O counts (/proc/thread-self/io) less the benchmark's own calls:
//   writes   write calls to the terminal (the screen update)
//   bytes    bytes the terminal received
//   reads    read calls: the work file's page, and the key's bytes, which the terminal
//            library takes one at a time
// Beside it, its anchor: the same number of bytes to the same terminal in one write.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/app.hpp"
#include "ratio_reporter.hpp"
#include "console/terminal_console.hpp"
#include "support/temp_dir.hpp"

namespace {

constexpr std::string_view kPgDn = "\x1b[6~";  // what xterm sends for the key

struct IoCounts {
    long long writes = 0;
    long long reads = 0;
};

IoCounts threadIo() {
    std::ifstream in("/proc/thread-self/io");
    IoCounts counts;
    std::string name;
    long long value = 0;
    while (in >> name >> value) {
        if (name == "syscw:") counts.writes = value;
        if (name == "syscr:") counts.reads = value;
    }
    return counts;
}

// A pseudo-terminal of 80 x 25 that stands in for standard input and output while it lives.
class PseudoTerminal {
public:
    PseudoTerminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            throw std::runtime_error("no pseudo-terminal");
        slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (slave_ < 0) throw std::runtime_error("cannot open the pseudo-terminal");
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        ::ioctl(slave_, TIOCSWINSZ, &size);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        std::fflush(stdout);
        savedIn_ = ::dup(STDIN_FILENO);
        savedOut_ = ::dup(STDOUT_FILENO);
        ::dup2(slave_, STDIN_FILENO);
        ::dup2(slave_, STDOUT_FILENO);
        if (const char* term = std::getenv("TERM")) savedTerm_ = term;
        ::setenv("TERM", "xterm-256color", 1);
    }
    ~PseudoTerminal() {
        ::dup2(savedIn_, STDIN_FILENO);
        ::dup2(savedOut_, STDOUT_FILENO);
        ::close(savedIn_);
        ::close(savedOut_);
        ::close(slave_);
        ::close(master_);
        if (savedTerm_.empty())
            ::unsetenv("TERM");
        else
            ::setenv("TERM", savedTerm_.c_str(), 1);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Types the bytes at the keyboard: one write call.
    void type(std::string_view bytes) {
        [[maybe_unused]] auto n = ::write(master_, bytes.data(), bytes.size());
    }
    // Takes everything the terminal has received; returns the bytes and adds the read calls.
    long long drain(long long& readCalls) {
        char buffer[16384];
        long long total = 0;
        for (;;) {
            ++readCalls;
            const ssize_t got = ::read(master_, buffer, sizeof buffer);
            if (got <= 0) return total;
            total += got;
        }
    }
    int slave() const { return slave_; }

private:
    int master_ = -1;
    int slave_ = -1;
    int savedIn_ = -1;
    int savedOut_ = -1;
    std::string savedTerm_;
};

// A text of varied transcript lines, long enough to page through many times.
void writeText(const std::filesystem::path& path) {
    std::ofstream text(path, std::ios::binary);
    for (int i = 1; i <= 20000; ++i) {
        text << (i % 3 == 0 ? "  " : "") << "Entry " << i * 7 % 1000 << ": "
             << (i % 2 ? "John" : "Mary") << " Smith, born " << i % 28 + 1 << " Mar 18" << i % 100
             << (i % 5 ? ", son of William" : "")
             << std::string(static_cast<std::size_t>(i % 17), '.') << "\r\n";
    }
}

void pageDown(benchmark::State& state) {
    gleaner::testing::TempDir scratch;
    writeText(scratch.path() / "TEXT.TXT");
    PseudoTerminal terminal;
    long long ownReads = 0;
    long long bytes = 0;
    long long ownWrites = 0;
    IoCounts before;
    {
        gleaner::TerminalConsole console;
        gleaner::App app{console, scratch.path()};
        app.inputName = "TEXT.TXT";
        gleaner::Step step{gleaner::StepId::LoadAndShow};
        const auto settle = [&] {
            do {
                step = gleaner::runStep(app, step);
            } while (step.id != gleaner::StepId::TextKeyLoop);
        };
        settle();
        // The first key draws the working screen; from then on each key's wait draws the
        // page of the key before it.
        terminal.type(kPgDn);
        settle();
        terminal.drain(ownReads);
        ownReads = 0;
        before = threadIo();
        for (auto _ : state) {
            if (app.window.nextRecord + gleaner::kPageLength >= app.work.workFileRecords()) {
                state.PauseTiming();
                app.window.nextRecord = 2;
                state.ResumeTiming();
            }
            terminal.type(kPgDn);
            ++ownWrites;
            settle();
            bytes += terminal.drain(ownReads);
        }
        const IoCounts after = threadIo();
        const auto perKey = [&](double value) {
            return benchmark::Counter(value, benchmark::Counter::kAvgIterations);
        };
        state.counters["writes"] =
            perKey(static_cast<double>(after.writes - before.writes - ownWrites));
        state.counters["reads"] =
            perKey(static_cast<double>(after.reads - before.reads - ownReads));
        state.counters["bytes"] = perKey(static_cast<double>(bytes));
        app.work.close();
    }
    terminal.drain(ownReads);
}
BENCHMARK(pageDown)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The anchor: a screen's worth of bytes (the size of an average update, measured above) to
// the same terminal in one write, and read back.
void oneWriteOfAnUpdate(benchmark::State& state) {
    PseudoTerminal terminal;
    const std::string update(static_cast<std::size_t>(state.range(0)), 'x');
    long long reads = 0;
    for (auto _ : state) {
        [[maybe_unused]] auto n = ::write(terminal.slave(), update.data(), update.size());
        benchmark::DoNotOptimize(terminal.drain(reads));
    }
}
BENCHMARK(oneWriteOfAnUpdate)->Arg(800)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    gleaner::bench::RatioReporter reporter;
    reporter.compare({"pageDown", "oneWriteOfAnUpdate/800", "the aim is one write per update"});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
