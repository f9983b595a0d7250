// Getting a 100 MB GEDCOM file ready for appending, the whole path the program takes (the
// character set found at the prompt, then the one read that numbers the records, finds the
// text's source and checks the links, once the text has loaded), against copying the same file
// in the same run. A file this program wrote (CR LF lines, a trailer) is read through and left
// in place; a file with LF line ends is rebuilt: every line is written to a temporary file
// that is synced and renamed over the old one. The copies read and write the same bytes, with
// and without putting them on the disk. The repetitions of the four run interleaved, so that
// the machine's changing load falls on all of them alike.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "gedcom/gedcom_append_setup.hpp"
#include "gedcom/gedcom_charset.hpp"
#include "gedcom/gedcom_citation.hpp"
#include "ratio_reporter.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileSize = 100u << 20;

// A scratch directory with the GEDCOM file, made once and removed at the end.
struct BigFile {
    gleaner::testing::TempDir scratch;
    fs::path directory = scratch.path();
    fs::path file;      // CR LF lines and a trailer
    fs::path lfMaster;  // the same records with LF line ends, copied afresh for each rebuild
    BigFile() {
        file = directory / "BIG.GED";
        std::ofstream out(file, std::ios::binary);
        out << "0 HEAD\r\n1 SOUR Parish register\r\n1 DEST PAF\r\n1 FILE BIG.GED\r\n1 DATE "
               "03-07-1993\r\n"
               "1 CHAR UTF-8\r\n";
        std::string record;
        std::size_t written = 0;
        for (long long n = 1; written < kFileSize; ++n) {
            record = "0 @I" + std::to_string(n) +
                     "@ INDI\r\n1 NAME John Henry /SMITH/\r\n1 SEX M\r\n"
                     "1 BIRT\r\n2 DATE  12 Mar 1850\r\n2 PLAC Boston, Suffolk, MA\r\n1 DEAT\r\n"
                     "2 DATE Abt   1900\r\n1 NOTE Born at home, the third son of the family.\r\n";
            out << record;
            written += record.size();
        }
        out << "0 TRLR\r\n";
        out.close();
        lfMaster = directory / "LF.GED";
        std::ifstream in(file, std::ios::binary);
        std::ofstream lf(lfMaster, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lf << line << '\n';
        }
    }
};

const BigFile& bigFile() {
    static const BigFile file;
    return file;
}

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

void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(bigFile().file)));
}

// Each copy goes to a new file: the removal of the last one is not timed, and truncating a
// file just written would make the host flush it first.
void copyInto(benchmark::State& state, bool sync) {
    const BigFile& big = bigFile();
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

// The set-up's two steps, as the program calls them.
void setUpAppend(const fs::path& file) {
    const gleaner::AppendCharset charset = gleaner::appendCharsetOf(file);
    benchmark::DoNotOptimize(gleaner::readyGedcomAppend(
        file, charset.addDeclaration ? gleaner::kUtf8Declaration : std::string_view{},
        gleaner::gedcomSourceNoteLine("register.txt")));
}

void appendInPlace(benchmark::State& state) {
    const BigFile& big = bigFile();
    for (auto _ : state) {
        state.PauseTiming();
        copyBytes(big.file, big.directory / "APPEND.GED", true);
        state.ResumeTiming();
        setUpAppend(big.directory / "APPEND.GED");
    }
    setBytes(state);
}
BENCHMARK(appendInPlace)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(5);

void appendRebuilt(benchmark::State& state) {
    const BigFile& big = bigFile();
    for (auto _ : state) {
        state.PauseTiming();
        copyBytes(big.lfMaster, big.directory / "APPEND.GED", true);
        state.ResumeTiming();
        setUpAppend(big.directory / "APPEND.GED");
    }
    setBytes(state);
}
BENCHMARK(appendRebuilt)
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
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
