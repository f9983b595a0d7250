// Loading a text into the work file against a plain copy of the same file, in the same run,
// and the peak memory of loading a large text and paging through all of it.
//
//   bench_load_text
//       copy and load of a 200 MB generated text, then the ratio load / copy; the loads of two
//       UTF-8 texts of the same size (mostly ASCII with a few accented letters a line; Cyrillic
//       and Greek, two bytes a letter, into the Unicode layout), and their ratios to the ASCII
//       load; the decoding of the accented text alone, in memory. Add
//       --benchmark_enable_random_interleaving=true to interleave the repetitions.
//   /usr/bin/time -v bench_load_text --text-mb=1024 --benchmark_filter=loadAndBrowse/
//       loads a 1 GB text and pages through it with PgDn; "Maximum resident set size" is the
//       peak memory (the benchmark also reports it as peak_rss_kib); loadAndBrowseTwoByte does
//       the same with the Cyrillic and Greek text, in the Unicode layout
//
// The text is generated in a scratch directory under $TMPDIR (or /tmp) and removed at the end.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/app.hpp"
#include "ratio_reporter.hpp"
#include "support/temp_dir.hpp"
#include "support/scripted_console.hpp"
#include "load/decoding_reader.hpp"
#include "load/text_decoding.hpp"
#include "load/utf8_decoder.hpp"
#include "load/work_file.hpp"
#include "support/screen_text.hpp"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kCopyBuffer = 64 * 1024;

[[noreturn]] void failed(const char* what, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(),
                            std::string(what) + " " + path.string());
}

void writeAll(int fd, const char* data, std::size_t size, const fs::path& path) {
    while (size > 0) {
        const ssize_t done = ::write(fd, data, size);
        if (done < 0) {
            if (errno == EINTR) continue;
            failed("write", path);
        }
        data += done;
        size -= static_cast<std::size_t>(done);
    }
}

// A block of transcript-like lines with CR LF ends: one in twenty empty, most between 40 and
// 78 characters, one in twenty-five split into two records, one in a hundred longer than two
// records. With accents, one word in six is a name with accented letters in UTF-8; in Cyrillic
// and Greek, nearly every letter is two bytes of UTF-8.
enum class Script { Ascii, Accents, TwoByte };
std::string textBlock(std::size_t size, Script script) {
    const bool accents = script == Script::Accents;
    static constexpr std::string_view kWords[] = {
        "born",   "12",      "Mar",         "1850",    "Smith,",     "John",  "son",
        "of",     "William", "and",         "Mary",    "(Jones)",    "bapt.", "St.",
        "Mary's", "parish",  "abt",         "1799/00", "d.",         "Ohio;", "the",
        "farm",   "near",    "Springfield", "buried",  "1 Jan 1900", "wife",
    };
    std::mt19937 random(1850);
    std::uniform_int_distribution<int> shape(0, 99);
    std::uniform_int_distribution<std::size_t> prose(40, 78);
    std::uniform_int_distribution<std::size_t> split(79, 156);
    std::uniform_int_distribution<std::size_t> overlong(157, 250);
    // clang-format off
    static constexpr std::string_view kAccented[] = {
        "M\xC3\xBCller", "Qu\xC3\xA9" "bec", "Eug\xC3\xA8ne", "Jos\xC3\xA9", "\xC5\x81\xC3\xB3" "d\xC5\xBA",
    };
    // clang-format on
    // clang-format off
    static constexpr std::string_view kTwoByteWords[] = {
        "\u0440\u043E\u0434\u0438\u043B\u0441\u044F", "12", "\u043C\u0430\u0440\u0442\u0430", "1850",
        "\u0421\u043C\u0438\u0440\u043D\u043E\u0432,", "\u0418\u0432\u0430\u043D", "\u0441\u044B\u043D",
        "\u0412\u0430\u0441\u0438\u043B\u0438\u044F", "\u0438", "\u041C\u0430\u0440\u0438\u0438",
        "\u043F\u0440\u0438\u0445\u043E\u0434", "\u0441\u0435\u043B\u043E", "\u03B3\u03B5\u03BD\u03BD\u03AE\u03B8\u03B7\u03BA\u03B5",
        "\u03A0\u03B1\u03C0\u03B1\u03B4\u03CC\u03C0\u03BF\u03C5\u03BB\u03BF\u03C2", "\u03C4\u03BF\u03C5", "\u0393\u03B9\u03CE\u03C1\u03B3\u03BF\u03C5",
    };
    // clang-format on
    std::uniform_int_distribution<std::size_t> word(0, std::size(kWords) - 1);
    std::uniform_int_distribution<std::size_t> twoByteWord(0, std::size(kTwoByteWords) - 1);
    std::uniform_int_distribution<std::size_t> accented(0, 5 * std::size(kAccented) - 1);
    std::string block;
    block.reserve(size + 400);
    while (block.size() < size) {
        const int s = shape(random);
        const std::size_t length = s < 5    ? 0
                                   : s < 95 ? prose(random)
                                   : s < 99 ? split(random)
                                            : overlong(random);
        std::string line;
        while (line.size() < length) {
            const std::size_t a = accented(random);
            line += script == Script::TwoByte             ? kTwoByteWords[twoByteWord(random)]
                    : accents && a < std::size(kAccented) ? kAccented[a]
                                                          : kWords[word(random)];
            line += ' ';
        }
        line.resize(length);
        // No letter is cut in two: a text with accents stays valid UTF-8.
        while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80)
            line.pop_back();
        if (!line.empty() && (static_cast<unsigned char>(line.back()) & 0x80)) line.pop_back();
        block += line;
        block += "\r\n";
    }
    return block;
}

void generateText(const fs::path& path, std::size_t bytes, Script script) {
    const std::string block = textBlock(4 * 1024 * 1024, script);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) failed("open", path);
    for (std::size_t written = 0; written < bytes; written += block.size()) {
        writeAll(fd, block.data(), block.size(), path);
    }
    if (::close(fd) != 0) failed("close", path);
}

// The yardstick: the same bytes read and written 64 KiB at a time.
void copyFile(const fs::path& from, const fs::path& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) failed("open", from);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) failed("open", to);
    std::vector<char> buffer(kCopyBuffer);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            failed("read", from);
        }
        if (got == 0) break;
        writeAll(out, buffer.data(), static_cast<std::size_t>(got), to);
    }
    ::close(in);
    if (::close(out) != 0) failed("close", to);
}

long peakRssKib() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Setup {
    fs::path text;
    fs::path dir;
    std::uintmax_t bytes;
    fs::path utf8Text;     // the same size, in UTF-8 with accented letters
    fs::path twoByteText;  // the same size, in UTF-8 of Cyrillic and Greek
};

// Each run writes a new file: the removal of the last one (which may still be going to the
// disk) is not timed. A load finds TXTIN there and empty, as the program's lock on it leaves it.
void removeUntimed(benchmark::State& state, const fs::path& path, bool leaveEmpty = false) {
    state.PauseTiming();
    fs::remove(path);
    if (leaveEmpty) std::ofstream{path};
    state.ResumeTiming();
}

void copyText(benchmark::State& state, const Setup& setup) {
    for (auto _ : state) {
        removeUntimed(state, setup.dir / "COPY");
        copyFile(setup.text, setup.dir / "COPY");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * setup.bytes));
}

void loadFile(benchmark::State& state, const Setup& setup, const fs::path& text) {
    gleaner::WorkLayout layout = gleaner::WorkLayout::Pc;
    for (auto _ : state) {
        removeUntimed(state, setup.dir / "TXTIN", true);
        layout = gleaner::loadWorkFile(text, setup.dir / "TXTIN").layout;
    }
    state.counters["unicode_layout"] = layout == gleaner::WorkLayout::Unicode ? 1 : 0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * setup.bytes));
    // The records are padded with blanks: the work file is longer than the text.
    state.counters["written_per_read"] =
        static_cast<double>(fs::file_size(setup.dir / "TXTIN")) / static_cast<double>(setup.bytes);
}

void loadText(benchmark::State& state, const Setup& setup) { loadFile(state, setup, setup.text); }

// The decoder alone, on the UTF-8 text in memory, in the pieces the load reads.
void decodeUtf8Text(benchmark::State& state, const Setup& setup) {
    std::string bytes(static_cast<std::size_t>(fs::file_size(setup.utf8Text)), '\0');
    const int fd = ::open(setup.utf8Text.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        failed("read", setup.utf8Text);
    ::close(fd);
    constexpr std::size_t kPiece = gleaner::DecodingReader::kReadSize;
    std::vector<char> out(kPiece + gleaner::TextDecoder::kExtraRoom);
    for (auto _ : state) {
        gleaner::Utf8Decoder decoder(true);
        for (std::size_t at = 0; at < bytes.size(); at += kPiece)
            benchmark::DoNotOptimize(
                decoder.decode(std::string_view(bytes).substr(at, kPiece), false, out.data()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
void loadUtf8Text(benchmark::State& state, const Setup& setup) {
    loadFile(state, setup, setup.utf8Text);
}
void loadTwoByteText(benchmark::State& state, const Setup& setup) {
    loadFile(state, setup, setup.twoByteText);
}

// The program's own steps from load and show on, then PgDn until the last page, as a user
// paging through the whole text would.
void browse(benchmark::State& state, const Setup& setup, const fs::path& text) {
    std::int64_t keys = 0;
    for (auto _ : state) {
        gleaner::ScriptedConsole console;
        gleaner::App app{console, setup.dir};
        app.inputName = text.filename().string();
        gleaner::Step step{gleaner::StepId::LoadAndShow};
        while (step.id != gleaner::StepId::TextKeyLoop) step = gleaner::runStep(app, step);
        while (app.window.nextRecord < app.work.workFileRecords()) {
            console.press(gleaner::kPgDn);
            ++keys;
            do {
                step = gleaner::runStep(app, step);
            } while (step.id != gleaner::StepId::TextKeyLoop);
        }
        benchmark::DoNotOptimize(gleaner::rowText(console.screen(), 13));
        app.work.close();
    }
    state.counters["pages"] =
        benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_kib"] = static_cast<double>(peakRssKib());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * setup.bytes));
}

void loadAndBrowse(benchmark::State& state, const Setup& setup) {
    browse(state, setup, setup.text);
}
void loadAndBrowseTwoByte(benchmark::State& state, const Setup& setup) {
    browse(state, setup, setup.twoByteText);
}

// Takes --text-mb=N out of the arguments (default 200).
std::uintmax_t textMegabytes(int& argc, char** argv) {
    std::uintmax_t megabytes = 200;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.rfind("--text-mb=", 0) == 0) {
            megabytes = std::stoull(std::string(arg.substr(10)));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return megabytes;
}

}  // namespace

int main(int argc, char** argv) {
    const std::uintmax_t megabytes = textMegabytes(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    gleaner::testing::TempDir scratch;
    Setup setup{scratch.path() / "BIG.TXT", scratch.path(), 0, scratch.path() / "BIG-UTF8.TXT",
                scratch.path() / "BIG-CYR.TXT"};
    generateText(setup.text, megabytes * 1024 * 1024, Script::Ascii);
    generateText(setup.utf8Text, megabytes * 1024 * 1024, Script::Accents);
    generateText(setup.twoByteText, megabytes * 1024 * 1024, Script::TwoByte);
    setup.bytes = fs::file_size(setup.text);

    const std::string size = std::to_string(setup.bytes / (1024 * 1024)) + "MiB";
    benchmark::RegisterBenchmark(("copyText/" + size).c_str(), copyText, std::cref(setup))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(2)
        ->Repetitions(5);
    benchmark::RegisterBenchmark(("loadText/" + size).c_str(), loadText, std::cref(setup))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(2)
        ->Repetitions(5);
    benchmark::RegisterBenchmark(("loadUtf8Text/" + size).c_str(), loadUtf8Text, std::cref(setup))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(2)
        ->Repetitions(5);
    benchmark::RegisterBenchmark(("loadTwoByteText/" + size).c_str(), loadTwoByteText,
                                 std::cref(setup))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(2)
        ->Repetitions(5);
    benchmark::RegisterBenchmark(("decodeUtf8Text/" + size).c_str(), decodeUtf8Text,
                                 std::cref(setup))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(2)
        ->Repetitions(5);
    benchmark::RegisterBenchmark(("loadAndBrowse/" + size).c_str(), loadAndBrowse, std::cref(setup))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark(("loadAndBrowseTwoByte/" + size).c_str(), loadAndBrowseTwoByte,
                                 std::cref(setup))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);

    gleaner::bench::RatioReporter reporter;
    reporter.compare({"loadText/" + size, "copyText/" + size, "the aim is at most 1.4"});
    reporter.compare({"loadUtf8Text/" + size, "loadText/" + size, "the aim is at most 1.33"});
    reporter.compare({"loadTwoByteText/" + size, "loadText/" + size, "the aim is at most 1.33"});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
