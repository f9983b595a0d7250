// Filing one person with all thirteen names and places into a PAF set that holds 32 000
// names, with the name tree balanced and shaped as a list (names added in sorted order).
// The filing benchmarks leave out the putting on the disk; the Synced ones show what it adds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "paf/paf_filing.hpp"
#include "paf/paf_format.hpp"
#include "paf/paf_header.hpp"
#include "paf/paf_set.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

constexpr int kNames = 32000;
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

// NAME2.DAT with the root and kNames texts "P00000".. (all after NAME, in the root's right
// subtree), either as a list or balanced.
std::string nameFile(bool balanced) {
    const int count = kNames + 1;
    std::string bytes = headerText(count);
    bytes.resize(static_cast<std::size_t>(count + 1) * kNode, '\0');
    bytes.replace(kNode + kText - 1, paf::name_node::kRootText.size(), paf::name_node::kRootText);
    // Node numbers go to the sorted texts in the order they are placed; for the balanced
    // shape the middle of each range first, level by level.
    struct Range { int low, high, parent; std::size_t side; };
    std::vector<Range> pending{{0, kNames - 1, 1, kRight}};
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
    const Field names[] = {SurName, Giv1, Giv2, Giv3, Title, POB1, POB2, POB3, POB4, POD1, POD2, POD3, POD4};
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

struct BenchSet {
    gleaner::testing::TempDir scratch;
    std::filesystem::path dir = scratch.path();
    PafFiles files;
    std::vector<std::pair<std::filesystem::path, std::string>> start;

    explicit BenchSet(bool balanced) {
        files = pafFilesIn("C:\\", dir);
        createPafSet(files);
        writeAll(files.names, nameFile(balanced));
        for (const auto& path : {files.individuals, files.names, files.notes}) start.emplace_back(path, readAll(path));
    }
    void reset() const {
        for (const auto& [path, bytes] : start) writeAll(path, bytes);
    }
};

void fileInto(benchmark::State& state, bool balanced, SyncWrites sync) {
    const BenchSet set(balanced);
    const Person person = fullPerson();
    for (auto _ : state) {
        state.PauseTiming();
        set.reset();
        state.ResumeTiming();
        carryOut(set.files, planFiling(set.files, person), sync);
    }
}

void BM_FileBalanced(benchmark::State& state) { fileInto(state, true, SyncWrites::No); }
void BM_FileList(benchmark::State& state) { fileInto(state, false, SyncWrites::No); }
void BM_FileBalancedSynced(benchmark::State& state) { fileInto(state, true, SyncWrites::Yes); }
void BM_FileListSynced(benchmark::State& state) { fileInto(state, false, SyncWrites::Yes); }

BENCHMARK(BM_FileBalanced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileBalancedSynced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileListSynced)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gleaner

BENCHMARK_MAIN();
