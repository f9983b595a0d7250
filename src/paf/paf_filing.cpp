#include "paf/paf_filing.hpp"

#include <algorithm>
#include <string_view>

#include "files/record_file.hpp"
#include "paf/counted_file.hpp"
#include "paf/individual_record.hpp"
#include "paf/name_tree.hpp"
#include "paf/note_blocks.hpp"
#include "paf/paf_error.hpp"
#include "paf/paf_header.hpp"

namespace gleaner {
namespace {

// The count of INDIV2.DAT is text in bytes 1-10: a blank and at most nine digits.
constexpr std::int64_t kMostIndividuals = 999'999'999;
constexpr CountRule kIndividualCount{1, 10, kMostIndividuals, 1, 1, "individual"};

void addAll(std::vector<PafWrite>& stage, const PafFileKind& file,
            const std::vector<RecordUpdate>& updates) {
    for (const RecordUpdate& update : updates) stage.push_back({file, update});
}

}  // namespace

std::vector<PafWrite> FilingPlan::writes() const {
    std::vector<PafWrite> all;
    for (const auto& stage : stages) all.insert(all.end(), stage.begin(), stage.end());
    return all;
}

FilingPlan planFiling(const PafFiles& files, const Person& person) {
    const CountedFile individuals =
        readCountedFile(files.individuals, kIndividualFile.recordLength, kIndividualCount);
    if (individuals.count >= kMostIndividuals) {
        throw PafFullError(files.individuals.string(), "its count cannot grow further");
    }
    NameTree names = NameTree::load(files.names);
    std::string record = individualRecord(person, names);

    FilingPlan plan;
    plan.individual = individuals.count + 1;
    plan.stages.resize(3);
    addAll(plan.stages[0], kNameFile, names.addedRecords());
    addAll(plan.stages[1], kNameFile, names.linkingRecords());

    if (!person.note(1).content.empty()) {
        const NoteBlocks notes = planNoteBlocks(files.notes, person);
        putInt16(record, kNoteLinkPosition, notes.firstBlock);
        addAll(plan.stages[0], kNotesFile, notes.records);
        plan.stages[1].push_back({kNotesFile, notes.header});
    }

    plan.stages[0].push_back({kIndividualFile, {plan.individual + 1, record}});
    plan.stages[2].push_back({kIndividualFile, {1, withCount(individuals.header, plan.individual, kIndividualCount.last)}});
    return plan;
}

void carryOut(const PafFiles& files, const FilingPlan& plan, SyncWrites sync) {
    // Every file is opened before the first write, so a file that cannot be opened stops
    // the filing with nothing written.
    std::vector<std::string_view> names;
    std::vector<RecordFile> open;
    for (const PafWrite& write : plan.writes()) {
        if (std::find(names.begin(), names.end(), write.file.name) != names.end()) continue;
        names.push_back(write.file.name);
        open.emplace_back(files.of(write.file), write.file.recordLength, RecordFile::Mode::OpenOrCreate);
    }
    auto fileOf = [&](const PafFileKind& kind) -> RecordFile& {
        return open[static_cast<std::size_t>(std::find(names.begin(), names.end(), kind.name) - names.begin())];
    };

    for (const auto& stage : plan.stages) {
        std::vector<std::string_view> written;
        for (const PafWrite& write : stage) {
            fileOf(write.file).write(write.update.record, write.update.bytes);
            if (std::find(written.begin(), written.end(), write.file.name) == written.end()) {
                written.push_back(write.file.name);
            }
        }
        if (sync == SyncWrites::Yes) {
            for (std::string_view name : written) fileOf(PafFileKind{name, 0}).sync();
        }
    }
    for (RecordFile& file : open) file.close();
}

std::int64_t filePerson(const PafFiles& files, const Person& person) {
    const FilingPlan plan = planFiling(files, person);
    carryOut(files, plan);
    return plan.individual;
}

}  // namespace gleaner
