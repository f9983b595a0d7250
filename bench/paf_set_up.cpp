// Opening a PAF set of 32 000 names and 8 000 individuals, each with four names and a note
// block, as the PAF set-up does before the first filing of a run:
//   setUp    what the set-up does with the set: a journal looked for, the links of every
//            individual checked against the counts
//   anchor   the three files the set-up reads, read once each
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "paf/filing_journal.hpp"
#include "paf/paf_format.hpp"
#include "paf/paf_header.hpp"
#include "paf/paf_set.hpp"
#include "paf/set_links.hpp"
#include "ratio_reporter.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

constexpr int kNames = 32000;
constexpr int kIndividuals = 8000;

void writeAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void put16(std::string& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

// NAME2.DAT: the root and kNames texts in a balanced right subtree.
std::string nameFile() {
    constexpr std::size_t kNode = paf::kNameFile.recordLength;
    const int count = kNames + 1;
    std::string bytes = headerText(count);
    bytes.resize(static_cast<std::size_t>(count + 1) * kNode, '\0');
    bytes.replace(kNode + paf::name_node::kText - 1, paf::name_node::kRootText.size(),
                  paf::name_node::kRootText);
    struct Range {
        int low, high, parent;
        std::size_t side;
    };
    std::vector<Range> pending{{0, kNames - 1, 1, paf::name_node::kRight}};
    int next = 2;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const Range r = pending[i];
        if (r.low > r.high) continue;
        const int middle = r.low + (r.high - r.low) / 2;
        const int node = next++;
        const std::string text = "P" + std::to_string(100000 + middle);
        bytes.replace(static_cast<std::size_t>(node) * kNode + paf::name_node::kText - 1,
                      text.size(), text);
        put16(bytes, static_cast<std::size_t>(r.parent) * kNode + r.side - 1, node);
        pending.push_back({r.low, middle - 1, node, paf::name_node::kLeft});
        pending.push_back({middle + 1, r.high, node, paf::name_node::kRight});
    }
    return bytes;
}

// INDIV2.DAT and NOTES2.DAT: individual k names nodes 4k-2 .. 4k+1 and owns note block k+1.
void individualsAndNotes(const PafFiles& files) {
    constexpr std::size_t kIndividual = paf::kIndividualFile.recordLength;
    std::string individuals = headerText(kIndividuals);
    individuals.resize(static_cast<std::size_t>(kIndividuals + 1) * kIndividual, '\0');
    const int blocks = kIndividuals + 1;
    std::string notes = headerText(blocks);
    notes.resize(static_cast<std::size_t>(blocks + 1) * paf::kRecordsPerNoteBlock *
                     paf::kNotesFile.recordLength,
                 '\0');
    for (int k = 1; k <= kIndividuals; ++k) {
        const std::size_t at = static_cast<std::size_t>(k) * kIndividual;
        for (std::size_t i = 0; i < 4; ++i)
            put16(individuals, at + paf::individual::kNameNodes[i] - 1,
                  4 * k - 2 + static_cast<int>(i));
        put16(individuals, at + paf::individual::kNoteLink - 1, k + 1);
        notes[static_cast<std::size_t>(k + 1) * paf::kRecordsPerNoteBlock *
                  paf::kNotesFile.recordLength +
              2] = 'n';
    }
    writeAll(files.individuals.host, individuals);
    writeAll(files.notes.host, notes);
}

struct BenchSet {
    gleaner::testing::TempDir scratch;
    PafFiles files = pafFilesIn("C:\\", scratch.path());
    BenchSet() {
        createPafSet(files);
        writeAll(files.names.host, nameFile());
        individualsAndNotes(files);
    }
};

void setUp(benchmark::State& state) {
    const BenchSet set;
    CheckedLinks links;
    for (auto _ : state) {
        benchmark::DoNotOptimize(playBackJournal(set.files));
        links.forget();
        links.check(set.files);
    }
}

void anchor(benchmark::State& state) {
    const BenchSet set;
    std::string bytes;
    for (auto _ : state) {
        for (const PafFileKind& kind : {kIndividualFile, kNameFile, kNotesFile}) {
            const std::filesystem::path& path = set.files.of(kind).host;
            bytes.resize(std::filesystem::file_size(path));
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            benchmark::DoNotOptimize(::pread(fd, bytes.data(), bytes.size(), 0));
            ::close(fd);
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
    benchmark::RegisterBenchmark("setUp/32000", setUp)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5);
    benchmark::RegisterBenchmark("anchor/32000", anchor)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5);
    reporter.compare({"setUp/32000", "anchor/32000", ""});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
