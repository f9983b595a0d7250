// Filing one person with all thirteen names and places into a PAF set of 1 000, 8 000 and
// 32 000 names, with the name tree balanced and shaped as a list (names added in sorted
// order). All but one are timed with SyncWrites::No: no fsync at all, neither of the records
// nor of the journal, so that they measure the filing's own work. Each beside its anchor in the
// same run:
//   fileInARun      a filing in a run of filings: the name tree was read and checked by an
//                   earlier one (that work is left out of the timing); no syncs
//   firstOfARun     the first filing of a run: NAME2.DAT read, checked and indexed as well;
//                   no syncs
//   anchor          NAME2.DAT read once, and the same records written; no syncs
//   fileInARunSynced  (1 000 balanced names only) a filing in a run with SyncWrites::Yes,
//                   every sync the program makes (the journal, each stage, the directory):
//                   the filing a user gets, beside fileInARun, the same without the syncs
// The ratios to the anchor, and of a filing in a run to the first, are printed at the end.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "files/record_file.hpp"
#include "paf/paf_filing.hpp"
#include "paf/paf_format.hpp"
#include "paf/paf_header.hpp"
#include "paf/paf_set.hpp"
#include "ratio_reporter.hpp"
#include "support/paf_filing_run.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

constexpr std::size_t kNode = paf::kNameFile.recordLength;
using paf::name_node::kLeft, paf::name_node::kRight, paf::name_node::kText;

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
void writeAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void putLink(std::string& bytes, int node, std::size_t position, int target) {
    const std::size_t at = static_cast<std::size_t>(node) * kNode + position - 1;
    bytes[at] = static_cast<char>(target & 0xFF);
    bytes[at + 1] = static_cast<char>(target >> 8);
}

// NAME2.DAT with the root and `names` texts "P00000".. (all after NAME, in the root's right
// subtree), either as a list or balanced.
std::string nameFile(int names, bool balanced) {
    const int count = names + 1;
    std::string bytes = headerText(count);
    bytes.resize(static_cast<std::size_t>(count + 1) * kNode, '\0');
    bytes.replace(kNode + kText - 1, paf::name_node::kRootText.size(), paf::name_node::kRootText);
    // Node numbers go to the sorted texts in the order they are placed; for the balanced
    // shape the middle of each range first, level by level.
    struct Range {
        int low, high, parent;
        std::size_t side;
    };
    std::vector<Range> pending{{0, names - 1, 1, kRight}};
    int next = 2;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const Range r = pending[i];
        if (r.low > r.high) continue;
        const int middle = balanced ? r.low + (r.high - r.low) / 2 : r.low;
        const int node = next++;
        char text[8];
        std::snprintf(text, sizeof text, "P%05d", middle);
        bytes.replace(static_cast<std::size_t>(node) * kNode + kText - 1, 6, text);
        putLink(bytes, r.parent, r.side, node);
        pending.push_back({r.low, middle - 1, node, kLeft});
        pending.push_back({middle + 1, r.high, node, kRight});
    }
    return bytes;
}

// Thirteen new names and places that sort after every name in the set: the longest walks.
Person fullPerson() {
    Person person;
    const Field names[] = {SurName, Giv1, Giv2, Giv3, Title, POB1, POB2,
                           POB3,    POB4, POD1, POD2, POD3,  POD4};
    int i = 0;
    for (Field field : names) person.value(field) = "Zachariah" + std::to_string(i++);
    person.value(SEX) = "M";
    person.value(DOB) = "12 May 1870";
    person.birthDate = DateParts{1870, 5, 12, 0, DateQualifier::Plain};
    person.value(DOD) = "3 Feb 1931";
    person.deathDate = DateParts{1931, 2, 3, 0, DateQualifier::Plain};
    std::string note;
    for (int k = 0; k < 5; ++k) note += " a line of the parish register, written out in full";
    person.note(1).content = note + std::string(1, '\0');
    person.note(4).content = note + std::string(1, '\0');
    return person;
}

// A set and the filing made in it; reset() puts back the records the filing wrote, in
// place, so the files keep their pages in the cache and nothing is written but those.
struct BenchSet {
    gleaner::testing::TempDir scratch;
    std::filesystem::path dir = scratch.path();
    PafFiles files;
    Person person = fullPerson();
    FilingPlan plan;
    std::vector<std::pair<PafFileKind, std::string>> start;

    BenchSet(int names, bool balanced) {
        files = pafFilesIn("C:\\", dir);
        createPafSet(files);
        writeAll(files.names.host, nameFile(names, balanced));
        plan = planFiling(files, person);
        for (const PafFileKind& kind : {kIndividualFile, kNameFile, kNotesFile})
            start.emplace_back(kind, readAll(files.of(kind).host));
    }
    void reset() const {
        for (const auto& [kind, bytes] : start) {
            const int fd = ::open(files.of(kind).host.c_str(), O_WRONLY | O_CLOEXEC);
            for (const PafWrite& write : plan.writes()) {
                const std::size_t at =
                    static_cast<std::size_t>(write.update.record - 1) * kind.recordLength;
                if (write.file.name != kind.name || at >= bytes.size()) continue;
                benchmark::DoNotOptimize(
                    ::pwrite(fd, bytes.data() + at, kind.recordLength, static_cast<off_t>(at)));
            }
            benchmark::DoNotOptimize(::ftruncate(fd, static_cast<off_t>(bytes.size())));
            ::close(fd);
        }
    }
};

struct Shape {
    int names;
    bool balanced;
};

void fileInARunWith(benchmark::State& state, Shape shape, SyncWrites sync) {
    const BenchSet set(shape.names, shape.balanced);
    NameTreeCache names;
    CheckedLinks links;
    for (auto _ : state) {
        state.PauseTiming();
        set.reset();
        names.open(set.files.names);  // what the set-up and the earlier filings of the run did
        links.check(set.files);
        state.ResumeTiming();
        filePerson(set.files, set.person, names, links, sync);
    }
}

void fileInARun(benchmark::State& state, Shape shape) {
    fileInARunWith(state, shape, SyncWrites::No);
}
void fileInARunSynced(benchmark::State& state, Shape shape) {
    fileInARunWith(state, shape, SyncWrites::Yes);
}

void firstOfARun(benchmark::State& state, Shape shape) {
    const BenchSet set(shape.names, shape.balanced);
    for (auto _ : state) {
        state.PauseTiming();
        set.reset();
        state.ResumeTiming();
        NameTreeCache names;
        CheckedLinks links;
        filePerson(set.files, set.person, names, links, SyncWrites::No);
    }
}

// The least a filing can do: read NAME2.DAT in one read and write the filing's records (no
// journal, nothing put on the disk).
void anchor(benchmark::State& state, Shape shape) {
    const BenchSet set(shape.names, shape.balanced);
    std::string bytes(std::filesystem::file_size(set.files.names.host), '\0');
    for (auto _ : state) {
        state.PauseTiming();
        set.reset();
        state.ResumeTiming();
        const int fd = ::open(set.files.names.host.c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(::pread(fd, bytes.data(), bytes.size(), 0));
        ::close(fd);
        RecordFile files[] = {
            {set.files.individuals, kIndividualFile.recordLength, RecordFile::Mode::OpenOrCreate},
            {set.files.names, kNameFile.recordLength, RecordFile::Mode::OpenOrCreate},
            {set.files.notes, kNotesFile.recordLength, RecordFile::Mode::OpenOrCreate}};
        for (const PafWrite& write : set.plan.writes()) {
            RecordFile& file = write.file.name == kIndividualFile.name ? files[0]
                               : write.file.name == kNameFile.name     ? files[1]
                                                                       : files[2];
            file.write(write.update.record, write.update.bytes);
        }
    }
}

}  // namespace
}  // namespace gleaner

int main(int argc, char** argv) {
    using namespace gleaner;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter;
    for (const int names : {1000, 8000, 32000}) {
        for (const bool balanced : {true, false}) {
            const std::string tail =
                std::string(balanced ? "/balanced/" : "/list/") + std::to_string(names);
            const Shape shape{names, balanced};
            for (const auto& [name, run] :
                 {std::pair{"fileInARun", &fileInARun}, std::pair{"firstOfARun", &firstOfARun},
                  std::pair{"anchor", &anchor}}) {
                benchmark::RegisterBenchmark((name + tail).c_str(), run, shape)
                    ->Unit(benchmark::kMicrosecond)
                    ->Iterations(300)
                    ->Repetitions(5);
            }
            reporter.compare({"fileInARun" + tail, "anchor" + tail, ""});
            reporter.compare({"firstOfARun" + tail, "anchor" + tail, ""});
            reporter.compare({"fileInARun" + tail, "firstOfARun" + tail, ""});
            if (names == 1000 && balanced) {
                benchmark::RegisterBenchmark(("fileInARunSynced" + tail).c_str(), fileInARunSynced,
                                             shape)
                    ->Unit(benchmark::kMicrosecond)
                    ->Iterations(300)
                    ->Repetitions(5);
                reporter.compare({"fileInARunSynced" + tail, "fileInARun" + tail, ""});
            }
        }
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
