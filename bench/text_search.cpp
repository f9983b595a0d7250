// Searching the work file: a word on the last line of a 1 GB text, found from the first line,
// with the peak memory of the search; and the same in a text of Cyrillic letters, a fifth of
// the size, in the layout such a text loads into.
//
//   bench_text_search                  the 1 GB work file (about 13.8 million records)
//   bench_text_search --text-mb=200    a smaller one
//
// The work files are made in a scratch directory under $TMPDIR (or /tmp) and removed at the
// end: the PC one written straight as records, the Cyrillic one loaded from its text (not
// timed). peak_rss_kib is the process's peak resident memory, taken after the work file was
// written in blocks of 1 MiB.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "support/temp_dir.hpp"
#include "text/text_search.hpp"
#include "load/work_file.hpp"

namespace {

long long gTextMegabytes = 1024;

long peakRssKib() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Records of transcript-like text, the last one holding the word looked for.
void writeWorkFile(const std::filesystem::path& path, long long megabytes) {
    std::string line = "Baptised 12 May 1870, Johann son of Peter Smith and Mary his wife, farmers";
    line.resize(gleaner::kWorkRecordLength, ' ');
    const long long records =
        megabytes * 1024 * 1024 / static_cast<long long>(gleaner::kWorkRecordLength);
    std::string block;
    for (int i = 0; i < 13443; ++i) block += line;
    std::ofstream out(path, std::ios::binary);
    for (long long done = 0; done < records - 1;) {
        const long long n = std::min<long long>(13443, records - 1 - done);
        out.write(block.data(), static_cast<std::streamsize>(
                                    n * static_cast<long long>(gleaner::kWorkRecordLength)));
        done += n;
    }
    std::string last = "the Quillwort family of Slippery Rock township";
    last.resize(gleaner::kWorkRecordLength, ' ');
    out << last;
}

void findOnTheLastLine(benchmark::State& state) {
    gleaner::testing::TempDir dir;
    const auto path = dir.path() / "TXTIN";
    writeWorkFile(path, gTextMegabytes);
    gleaner::WorkFile work;
    work.openWorkFile(path, gleaner::WorkLayout::Pc);
    const std::int64_t records = work.workFileRecords();
    std::optional<gleaner::TextPlace> found;
    for (auto _ : state) {
        found =
            gleaner::findInWorkFile(work, gleaner::LoadedText{}, "QUILLWORT", {1, 1}, records + 1);
        benchmark::DoNotOptimize(found);
    }
    if (!found || found->record != records)
        state.SkipWithError("the word was not found on the last line");
    state.counters["records"] = static_cast<double>(records);
    state.counters["peak_rss_kib"] = static_cast<double>(peakRssKib());
    work.close();
}
BENCHMARK(findOnTheLastLine)->Unit(benchmark::kMillisecond)->Iterations(3);

// Lines of Cyrillic letters (two bytes each in UTF-8), the last one holding the word looked
// for, in capitals: the search folds them by Unicode.
void findOnTheLastLineCyrillic(benchmark::State& state) {
    gleaner::testing::TempDir dir;
    const auto text = dir.path() / "CYR.TXT";
    {
        const std::string line =
            "\u041A\u0440\u0435\u0449\u0435\u043D 12 \u043C\u0430\u044F 1870, "
            "\u0418\u043E\u0433\u0430\u043D\u043D \u0441\u044B\u043D "
            "\u041F\u0435\u0442\u0440\u0430 \u0421\u043C\u0438\u0440\u043D\u043E\u0432\u0430 "
            "\u0438 \u041C\u0430\u0440\u0438\u0438\r\n";
        std::string block;
        while (block.size() < 1024 * 1024) block += line;
        std::ofstream out(text, std::ios::binary);
        for (long long done = 0; done < gTextMegabytes / 5; ++done) out << block;
        out << "\u041A\u0412\u0418\u041B\u041B\u0412\u041E\u0420\u0422 "
               "\u0441\u0435\u043B\u043E\r\n";
    }
    const auto path = dir.path() / "TXTIN";
    const gleaner::LoadedText loaded = gleaner::loadWorkFile(text, path);
    gleaner::WorkFile work;
    work.openWorkFile(path, loaded.layout);
    const std::int64_t records = work.workFileRecords();
    std::optional<gleaner::TextPlace> found;
    for (auto _ : state) {
        found = gleaner::findInWorkFile(work, loaded,
                                        "\u043A\u0432\u0438\u043B\u043B\u0432\u043E\u0440\u0442",
                                        {1, 1}, records);
        benchmark::DoNotOptimize(found);
    }
    if (!found || found->record != records - 1)
        state.SkipWithError("the word was not found on the last line");
    state.counters["records"] = static_cast<double>(records);
    state.counters["peak_rss_kib"] = static_cast<double>(peakRssKib());
    work.close();
}
BENCHMARK(findOnTheLastLineCyrillic)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        constexpr std::string_view kOption = "--text-mb=";
        if (std::string_view(argv[i]).starts_with(kOption))
            gTextMegabytes = std::atoll(argv[i] + kOption.size());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
