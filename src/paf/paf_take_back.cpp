#include "paf/paf_take_back.hpp"

#include <algorithm>

#include "files/record_file.hpp"

namespace gleaner {

namespace {

const PafFileKind& kindOf(const JournalFile& file) { return *pafFileKindNamed(file.name); }

bool isCommitPoint(const PafFileKind& kind, std::int64_t offset) {
    return kind.name == kIndividualFile.name && offset == 0;
}

}  // namespace

FilingPlan takeBackPlan(const FilingUndo& undo) {
    FilingPlan plan;
    plan.stages.resize(2);
    for (const JournalFile& file : undo.before) {
        const PafFileKind& kind = kindOf(file);
        const auto length = static_cast<std::int64_t>(kind.recordLength);
        for (const JournalRegion& region : file.regions) {
            // A region is a record, or what the old file held of its last one: the cut after
            // the writes takes off what the write pads it with.
            const PafWrite write{kind, {region.offset / length + 1, region.bytes}};
            plan.stages[isCommitPoint(kind, region.offset) ? 1 : 0].push_back(write);
        }
        plan.cuts.push_back({kind, file.size});
    }
    for (const PafWrite& write : undo.writes) {
        if (write.file.name == kIndividualFile.name && write.update.record > 1) {
            plan.individual = write.update.record - 1;
        }
    }
    return plan;
}

std::optional<std::string> changedSince(const PafFiles& files, const FilingUndo& undo) {
    for (const JournalFile& file : undo.before) {
        const PafFileKind& kind = kindOf(file);
        const RecordFile now(files.of(kind), kind.recordLength, RecordFile::Mode::ReadOnly);
        const auto length = static_cast<std::int64_t>(kind.recordLength);
        std::int64_t sizeAfter = file.size;
        bool same = true;
        for (const PafWrite& write : undo.writes) {
            if (write.file.name != kind.name) continue;
            sizeAfter = std::max(sizeAfter, write.update.record * length);
            std::string bytes = write.update.bytes;
            bytes.resize(kind.recordLength, '\0');
            same = same && now.read(write.update.record) == bytes;
        }
        if (!same || now.byteLength() != sizeAfter) return std::string(kind.name);
    }
    return std::nullopt;
}

TakeBackResult takeBackFiling(const PafFiles& files, const FilingUndo& undo, NameTreeCache& names,
                              SyncWrites sync) {
    TakeBackResult result;
    result.playBack = playBackJournal(files);
    result.changedFile = changedSince(files, undo);
    if (result.changedFile) return result;
    names.forget();  // NAME2.DAT loses the filing's nodes, whatever the writes report
    carryOut(files, takeBackPlan(undo), sync);
    return result;
}

}  // namespace gleaner
