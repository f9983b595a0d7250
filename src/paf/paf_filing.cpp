#include "paf/paf_filing.hpp"

#include <algorithm>
#include <optional>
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

constexpr CountRule kIndividualCount{paf::kIndividualCount, "individual"};
constexpr std::int64_t kMostIndividuals = paf::kIndividualCount.most;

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

FilingPlan planFiling(const PafFiles& files, const Person& person, NameTreeCache& nameCache) {
    const CountedFile individuals =
        readCountedFile(files.individuals, kIndividualFile.recordLength, kIndividualCount);
    if (individuals.count >= kMostIndividuals) {
        throw setFull(files.individuals.shown, "its count cannot grow further");
    }
    NameTree& names = nameCache.open(files.names);
    std::string record = individualRecord(person, names);

    FilingPlan plan;
    plan.individual = individuals.count + 1;
    plan.stages.resize(2);
    std::vector<PafWrite>& records = plan.stages[0];
    addAll(records, kNameFile, names.addedRecords());
    addAll(records, kNameFile, names.linkingRecords());

    if (!person.note(1).content.empty()) {
        const NoteBlocks notes = planNoteBlocks(files.notes, person);
        putInt16(record, kNoteLinkPosition, notes.firstBlock);
        addAll(records, kNotesFile, notes.records);
        records.push_back({kNotesFile, notes.header});
    }

    records.push_back({kIndividualFile, {plan.individual + 1, record}});
    plan.stages[1].push_back(
        {kIndividualFile,
         {1, withCount(individuals.header, plan.individual, kIndividualCount.field.last)}});
    return plan;
}

namespace {

// The files a plan writes, each opened once, in the order of their first write.
class OpenFiles {
public:
    OpenFiles(const PafFiles& files, const FilingPlan& plan) {
        // Every file is opened before the first write, so a file that cannot be opened stops
        // the filing with nothing written.
        for (const PafWrite& write : plan.writes()) add(files, write.file);
        for (const PafCut& cut : plan.cuts) add(files, cut.file);
    }
    RecordFile* find(const PafFileKind& kind) {
        for (std::size_t i = 0; i < kinds_.size(); ++i) {
            if (kinds_[i].name == kind.name) return &open_[i];
        }
        return nullptr;
    }
    RecordFile& of(const PafFileKind& kind) { return *find(kind); }
    const std::vector<PafFileKind>& kinds() const { return kinds_; }

private:
    void add(const PafFiles& files, const PafFileKind& kind) {
        if (find(kind) != nullptr) return;
        kinds_.push_back(kind);
        open_.emplace_back(files.of(kind), kind.recordLength, RecordFile::Mode::OpenOrCreate);
    }

    std::vector<PafFileKind> kinds_;
    std::vector<RecordFile> open_;
};

void noteWritten(std::vector<std::string_view>& written, const PafFileKind& file) {
    if (std::find(written.begin(), written.end(), file.name) == written.end())
        written.push_back(file.name);
}

Journal journalOf(OpenFiles& open, const FilingPlan& plan) {
    Journal journal;
    const PafWrite& commit = plan.stages.back().back();
    for (const PafFileKind& kind : open.kinds()) {
        RecordFile& file = open.of(kind);
        JournalFile entry;
        entry.name = kind.name;
        entry.size = entry.newSize = file.byteLength();
        const auto length = static_cast<std::int64_t>(kind.recordLength);
        if (commit.file.name == kind.name) {
            entry.committed =
                JournalRegion{(commit.update.record - 1) * length, commit.update.bytes};
        }
        for (const PafWrite& write : plan.writes()) {
            if (write.file.name != kind.name) continue;
            const std::int64_t offset = (write.update.record - 1) * length;
            // What RecordFile::write puts there: the record, NUL-padded to its length.
            std::string written = write.update.bytes.substr(0, kind.recordLength);
            written.resize(kind.recordLength, '\0');
            entry.writes.push_back({offset, length, journalChecksum(written)});
            entry.newSize = std::max(entry.newSize, offset + length);
            if (offset >= entry.size) continue;  // a new record: cutting the file back removes it
            const bool kept =
                std::any_of(entry.regions.begin(), entry.regions.end(),
                            [&](const JournalRegion& r) { return r.offset == offset; });
            if (kept) continue;
            std::string bytes = file.read(write.update.record);
            bytes.resize(static_cast<std::size_t>(std::min(length, entry.size - offset)));
            entry.regions.push_back({offset, std::move(bytes)});
        }
        for (const PafCut& cut : plan.cuts) {
            if (cut.file.name != kind.name || cut.size >= entry.size) continue;
            std::string tail(static_cast<std::size_t>(entry.size - cut.size), '\0');
            file.readAt(tail.data(), tail.size(), cut.size);
            entry.regions.push_back({cut.size, std::move(tail)});
            entry.newSize = cut.size;  // the cut comes after the writes
        }
        journal.push_back(std::move(entry));
    }
    return journal;
}

}  // namespace

Journal journalFor(const PafFiles& files, const FilingPlan& plan) {
    OpenFiles open(files, plan);
    return journalOf(open, plan);
}

Journal carryOut(const PafFiles& files, const FilingPlan& plan, SyncWrites sync) {
    OpenFiles open(files, plan);
    Journal journal = journalOf(open, plan);
    writeJournal(files, journal, sync);

    // The last write of the last stage is the commit point; what each stage wrote is put on
    // the disk before the next, that last stage after the commit.
    std::vector<std::string_view> written;
    try {
        for (const auto& stage : plan.stages) {
            if (sync == SyncWrites::Yes) {
                for (std::string_view name : written) open.of(PafFileKind{name, 0}).sync();
            }
            written.clear();
            for (const PafWrite& write : stage) {
                open.of(write.file).write(write.update.record, write.update.bytes);
                noteWritten(written, write.file);
            }
            if (&stage != &plan.stages.front()) continue;
            for (const PafCut& cut : plan.cuts) {
                open.of(cut.file).cutTo(cut.size);
                noteWritten(written, cut.file);
            }
        }
    } catch (const FileError&) {
        // Not filed: the journal puts the set back now, or at the next filing when the disk
        // refuses that too.
        try {
            playBackJournal(files);
        } catch (const std::exception&) {}
        throw;
    }

    // The count is written: the person is filed, whatever the rest reports, and the journal
    // must go even when the sync fails, or the next filing would undo this one.
    std::optional<FileError> failure;
    try {
        if (sync == SyncWrites::Yes) {
            for (std::string_view name : written) open.of(PafFileKind{name, 0}).sync();
        }
    } catch (const FileError& error) { failure = error; }
    try {
        removeJournal(files, SyncWrites::No);  // J3: the removal need not be synced
    } catch (const FileError& error) {
        if (!failure) failure = error;
    }
    if (failure) throw FiledWithError{*failure};
    return journal;
}

FilingResult filePerson(const PafFiles& files, const Person& person, NameTreeCache& names,
                        CheckedLinks& links, SyncWrites sync) {
    FilingResult result;
    result.playBack = playBackJournal(files);
    const FilingPlan plan = planFiling(files, person, names);
    try {
        // After the counts are checked against the files: a link that reaches past its count
        // would reach the records this filing creates.
        links.check(files);
        result.undo = FilingUndo{carryOut(files, plan, sync), plan.writes()};
    } catch (const FiledWithError&) {
        names.written();  // filed: the nodes are in the file
        links.written(files);
        throw;
    } catch (...) {
        names.forget();  // not filed: the journal puts the file back, now or at the next filing
        links.forget();
        throw;
    }
    names.written();
    links.written(files);
    result.individual = plan.individual;
    return result;
}

}  // namespace gleaner
