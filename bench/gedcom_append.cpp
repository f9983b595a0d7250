// Getting a 100 MB GEDCOM file ready for appending, the whole path the program takes: its own
// two set-up steps, driven through a scripted console (the file found, opened and locked, its
// character set looked for, then, once the text has loaded, the one read that numbers the
// records, finds the text's source and checks the links, and the lock moved to the new file),
// against copying the same file in the same run.
//   appendInPlace     a file this program wrote (CR LF lines, a trailer): read through, left
//                     in place; beside copyWithoutSync
//   appendRebuilt     the same records with LF line ends: every line is written to a temporary
//                     file that is synced and renamed over the old one; beside copyWithSync
//   appendUndeclared  CR LF lines, no CHAR line and no byte above 127: rebuilt with the UTF-8
//                     declaration added to its header; beside copyWithSync
// Every file read, the copies' sources too, was written the same way (1 MiB writes and a
// sync), so that each is read from the page cache in the same state. The copies read and
// write the same bytes, with and without putting them on the disk. The repetitions run
// interleaved, so that the machine's changing load falls on all of them alike.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/app.hpp"
#include "app/gedcom_setup.hpp"
#include "ratio_reporter.hpp"
#include "support/scripted_console.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileSize = 100u << 20;

void copyBytes(const fs::path& from, const fs::path& to, bool sync) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (in < 0 || out < 0) std::abort();
    std::vector<char> block(1 << 20);
    for (;;) {
        const ssize_t got = ::read(in, block.data(), block.size());
        if (got < 0) std::abort();
        if (got == 0) break;
        if (::write(out, block.data(), static_cast<std::size_t>(got)) != got) std::abort();
    }
    if (sync && ::fsync(out) != 0) std::abort();
    ::close(in);
    ::close(out);
}

// A scratch directory with the GEDCOM files, made once and removed at the end.
struct BigFiles {
    gleaner::testing::TempDir scratch;
    fs::path directory = scratch.path();
    fs::path file = directory / "BIG.GED";          // CR LF lines and a trailer
    fs::path lfFile = directory / "LF.GED";         // the same records with LF line ends
    fs::path undeclared = directory / "ASCII.GED";  // CR LF, no CHAR line, ASCII only

    BigFiles() {
        const std::string head =
            "0 HEAD\r\n1 SOUR Parish register\r\n1 DEST PAF\r\n1 FILE BIG.GED\r\n1 DATE "
            "03-07-1993\r\n";
        std::string records;
        records.reserve(kFileSize + 256);
        for (long long n = 1; records.size() < kFileSize; ++n) {
            records += "0 @I" + std::to_string(n) +
                       "@ INDI\r\n1 NAME John Henry /SMITH/\r\n1 SEX M\r\n"
                       "1 BIRT\r\n2 DATE  12 Mar 1850\r\n2 PLAC Boston, Suffolk, MA\r\n1 DEAT\r\n"
                       "2 DATE Abt   1900\r\n1 NOTE Born at home, the third son of the family.\r\n";
        }
        records += "0 TRLR\r\n";
        const std::string declared = head + "1 CHAR UTF-8\r\n" + records;
        std::string lf;
        lf.reserve(declared.size());
        for (char c : declared) {
            if (c != '\r') lf += c;
        }
        write(file, declared);
        write(lfFile, lf);
        write(undeclared, head + records);
    }

    // Written and then copied as the inputs are, so that every file is read in one state.
    void write(const fs::path& path, const std::string& bytes) const {
        const fs::path first = directory / "FIRST.GED";
        std::ofstream(first, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        copyBytes(first, path, true);
        fs::remove(first);
    }
};

const BigFiles& bigFiles() {
    static const BigFiles files;
    return files;
}

void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(bigFiles().file)));
}

// Each copy goes to a new file: the removal of the last one is not timed, and truncating a
// file just written would make the host flush it first.
void copyInto(benchmark::State& state, bool sync) {
    const BigFiles& big = bigFiles();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(big.directory / "COPY.GED");
        state.ResumeTiming();
        copyBytes(big.file, big.directory / "COPY.GED", sync);
    }
    setBytes(state);
}

void copyWithSync(benchmark::State& state) { copyInto(state, true); }
BENCHMARK(copyWithSync)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(5);

void copyWithoutSync(benchmark::State& state) { copyInto(state, false); }
BENCHMARK(copyWithoutSync)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(5);

// The program's set-up of an append to a fresh copy of `master`: the prompts answered (the
// file name, A for Append), then the step that follows the loading of the text.
void appendTo(benchmark::State& state, const fs::path& master) {
    const BigFiles& big = bigFiles();
    for (auto _ : state) {
        state.PauseTiming();
        copyBytes(master, big.directory / "APPEND.GED", true);
        gleaner::ScriptedConsole console;
        std::optional<gleaner::App> app(std::in_place, console, big.directory);
        app->inputName = "register.txt";
        console.press(gleaner::kEnter);  // the directory: where the program was started
        console.type("APPEND.GED");
        console.press(gleaner::kEnter);
        console.press(gleaner::charKey('A'));
        state.ResumeTiming();
        gleaner::gedcomSetUp(*app);
        gleaner::completeGedcomSetUp(*app);
        state.PauseTiming();
        // A set-up that did not reach the append is no figure.
        if (!app->gedcomOutput || app->gedcom.lastIndividualNumber == 0) std::abort();
        app.reset();  // the run's lock on the file goes at its exit, not in the set-up
        state.ResumeTiming();
    }
    setBytes(state);
}

void appendInPlace(benchmark::State& state) { appendTo(state, bigFiles().file); }
BENCHMARK(appendInPlace)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(5);

void appendRebuilt(benchmark::State& state) { appendTo(state, bigFiles().lfFile); }
BENCHMARK(appendRebuilt)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(5);

void appendUndeclared(benchmark::State& state) { appendTo(state, bigFiles().undeclared); }
BENCHMARK(appendUndeclared)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    // The repetitions interleaved, unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    gleaner::bench::RatioReporter reporter;
    reporter.compare({"appendInPlace", "copyWithoutSync", "the aim is at most 1.2"});
    reporter.compare({"appendRebuilt", "copyWithSync", "the aim is at most 1.3"});
    reporter.compare({"appendUndeclared", "copyWithSync", "the aim is at most 1.3"});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
