#include "paf/set_check.hpp"

#include <fcntl.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "files/file_error.hpp"
#include "files/host_fd.hpp"
#include "files/record_file.hpp"
#include "charset/letter_case.hpp"
#include "paf/filing_journal.hpp"
#include "paf/paf_header.hpp"
#include "paf/paf_path.hpp"

namespace gleaner {

namespace {

// Positions (from 1) of the node numbers in an individual record, and of its note link.
constexpr auto kNodePositions = paf::individual::kNameNodes;
constexpr std::size_t kNoteLink = paf::individual::kNoteLink;

std::string readAll(const std::filesystem::path& path) {
    const UniqueFd fd = hostfd::openFile(path, O_RDONLY);
    std::string bytes(static_cast<std::size_t>(hostfd::sizeOf(fd.get(), path)), '\0');
    bytes.resize(hostfd::readAt(fd.get(), bytes.data(), bytes.size(), 0, path));
    return bytes;
}

class Checker {
public:
    explicit Checker(SetCheck& out) : out_(out) {}

    void damage(const std::string& line) {
        out_.lines.push_back(line);
        out_.health = SetHealth::Damaged;
    }
    void note(const std::string& line) { out_.lines.push_back(line); }

    // The count in its bytes, checked against the records the file holds: the count, or
    // nothing when it is no number.
    std::optional<std::int64_t> count(const std::string& bytes, const PafFileKind& kind, const paf::CountField& field,
                                      std::string_view what) {
        const std::string name(kind.name);
        const std::optional<std::int64_t> n = headerCount(bytes, field.first, field.last);
        if (!n) {
            damage(name + ": the " + std::string(what) + " count is not a number");
            return std::nullopt;
        }
        const auto length = static_cast<std::int64_t>(kind.recordLength);
        const std::int64_t expected = (field.recordsPerCount * *n + field.recordsBesides) * length;
        const auto size = static_cast<std::int64_t>(bytes.size());
        const std::string says = name + ": the " + std::string(what) + " count says " + std::to_string(*n);
        if (size < expected) {
            damage(says + ", beyond the end of the file (" + std::to_string(size) + " bytes)");
        } else if (size > expected) {
            damage(says + " but the file holds " + std::to_string(size - expected) + " bytes more");
        } else {
            note(says + ", and the file holds that: sound");
        }
        return n;
    }

private:
    SetCheck& out_;
};

std::string upperText(std::string_view record) {
    std::string_view text = record.substr(paf::name_node::kText - 1, paf::name_node::kTextLength);
    text = text.substr(0, text.find_last_not_of('\0') + 1);
    return asciiUpperCase(text);
}

// Links, order, reach and duplicates of the name tree's counted nodes.
void checkNameTree(Checker& check, const std::string& bytes, int count) {
    const std::size_t length = kNameFile.recordLength;
    const auto records = static_cast<int>(bytes.size() / length) - 1;
    const int nodes = std::min(count, records);
    auto record = [&](int n) { return std::string_view(bytes).substr(static_cast<std::size_t>(n) * length, length); };
    std::map<std::string, int> seenText;
    for (int n = 1; n <= nodes; ++n) {
        const auto [at, fresh] = seenText.emplace(upperText(record(n)), n);
        if (!fresh) check.damage("NAME2.DAT: node " + std::to_string(n) + " repeats the text of node " + std::to_string(at->second));
    }
    // Walk from the root with the bounds each node's text must lie between.
    struct Visit {
        int node;
        std::optional<std::string> above, below;
    };
    std::vector<bool> reached(static_cast<std::size_t>(nodes) + 1, false);
    std::vector<Visit> pending{{1, std::nullopt, std::nullopt}};
    if (nodes >= 1) reached[1] = true;
    while (nodes >= 1 && !pending.empty()) {
        const Visit visit = pending.back();
        pending.pop_back();
        const std::string text = upperText(record(visit.node));
        if ((visit.above && !(text > *visit.above)) || (visit.below && !(text < *visit.below))) {
            check.damage("NAME2.DAT: node " + std::to_string(visit.node) + " is out of order");
        }
        for (const bool right : {false, true}) {
            const int target = int16At(record(visit.node), right ? paf::name_node::kRight : paf::name_node::kLeft);
            if (target == 0) continue;
            const std::string link = "NAME2.DAT: node " + std::to_string(visit.node) + " links to node " + std::to_string(target);
            if (target < 0 || target > count) {
                check.damage(link + ", beyond the count");
            } else if (target > nodes) {
                check.damage(link + ", beyond the end of the file");
            } else if (reached[static_cast<std::size_t>(target)]) {
                check.damage(link + ", reached before (a cycle or a shared node)");
            } else {
                reached[static_cast<std::size_t>(target)] = true;
                pending.push_back(right ? Visit{target, text, visit.below} : Visit{target, visit.above, text});
            }
        }
    }
    for (int n = 2; n <= nodes; ++n) {
        if (!reached[static_cast<std::size_t>(n)]) check.damage("NAME2.DAT: node " + std::to_string(n) + " cannot be reached from the root");
    }
}

// The individual records' node numbers and note chains.
void checkIndividuals(Checker& check, const std::string& individuals, std::int64_t count, const std::string& notes,
                      std::int64_t names, std::int64_t blocks) {
    const std::size_t length = kIndividualFile.recordLength;
    const std::int64_t held = std::min<std::int64_t>(count, static_cast<std::int64_t>(individuals.size() / length) - 1);
    for (std::int64_t k = 1; k <= held; ++k) {
        const std::string_view record = std::string_view(individuals).substr(static_cast<std::size_t>(k) * length, length);
        const std::string who = "INDIV2.DAT: individual " + std::to_string(k);
        for (const std::size_t position : kNodePositions) {
            const int node = int16At(record, position);
            if (node < 0 || node > names) {
                check.damage(who + " points at byte " + std::to_string(position) + " to node " + std::to_string(node) +
                             ", beyond the name count");
            }
        }
        // The chain of note blocks: each block's first two bytes name the next.
        std::vector<bool> seen(static_cast<std::size_t>(std::max<std::int64_t>(blocks, 0)) + 1, false);
        for (int block = int16At(record, kNoteLink); block != 0;) {
            if (block < 0 || block > blocks) {
                check.damage(who + " has a note chain to block " + std::to_string(block) + ", beyond the note count");
                break;
            }
            if (seen[static_cast<std::size_t>(block)]) {
                check.damage(who + " has a note chain that loops back to block " + std::to_string(block));
                break;
            }
            seen[static_cast<std::size_t>(block)] = true;
            const std::size_t at = static_cast<std::size_t>(paf::kRecordsPerNoteBlock * block) * kNotesFile.recordLength;
            block = at + paf::note_block::kLinkLength <= notes.size()
                        ? int16At(std::string_view(notes).substr(at, paf::note_block::kLinkLength), paf::note_block::kLink)
                        : 0;
        }
    }
}

}  // namespace

SetCheck checkPafSet(const std::filesystem::path& directory) {
    SetCheck out;
    Checker check(out);
    std::map<std::string_view, std::string> bytes;
    std::optional<Journal> journal;
    try {
        PafFiles files = pafFilesIn("C:\\", directory);
        files.journal = NamedPath(files.journal.host);  // the check names the files by their host paths
        for (const PafFileKind& kind : {kIndividualFile, kNameFile, kNotesFile}) bytes[kind.name] = readAll(files.of(kind).host);
        for (const PafFileKind& kind : kPafFileKinds) {
            if (!fileExists(files.of(kind).host)) check.damage(std::string(kind.name) + " is missing");
        }
        journal = readJournal(files);
    } catch (const FileError& error) {
        if (!isSetKind(error.kind())) {
            out.health = SetHealth::Unreadable;
            out.lines.push_back(std::string("cannot read the set: ") + error.what());
            return out;
        }
        check.damage(error.what());
    }
    if (journal) {
        const bool fits = std::all_of(journal->begin(), journal->end(), [&](const JournalFile& file) {
            return bytes.contains(file.name) && journalFits(file, bytes[file.name]);
        });
        const bool completed = std::any_of(journal->begin(), journal->end(), [&](const JournalFile& file) {
            return bytes.contains(file.name) && commitFound(file, bytes[file.name]);
        });
        if (!fits) {
            check.note(std::string(kJournalName) + ": does not belong to the set as it is; the next run puts it aside, "
                       "and the set is checked as it is");
        } else if (completed) {
            check.note(std::string(kJournalName) + ": left by a filing that completed; the next run removes it");
        } else {
            check.note(std::string(kJournalName) + ": a filing was cut short; the next run undoes it, and the set is "
                       "checked as it will be then");
            for (const JournalFile& file : *journal) {
                if (bytes.contains(file.name)) bytes[file.name] = restoredBytes(bytes[file.name], file);
            }
        }
    }

    const std::string& individuals = bytes[kIndividualFile.name];
    const std::string& names = bytes[kNameFile.name];
    const std::string& notes = bytes[kNotesFile.name];
    const auto individualCount = check.count(individuals, kIndividualFile, paf::kIndividualCount, "individual");
    const auto nameCount = check.count(names, kNameFile, paf::kNameCount, "name");
    const auto blockCount = check.count(notes, kNotesFile, paf::kNoteBlockCount, "note block");
    if (nameCount && (*nameCount < 1 || *nameCount > kMaxSixteenBit)) {
        check.damage("NAME2.DAT: the name count " + std::to_string(*nameCount) + " is out of range");
    } else if (nameCount) {
        checkNameTree(check, names, static_cast<int>(*nameCount));
    }
    if (individualCount && nameCount && blockCount) {
        checkIndividuals(check, individuals, *individualCount, notes, *nameCount, *blockCount);
    }
    out.lines.emplace_back(out.health == SetHealth::Sound ? "The set is sound." : "The set is damaged.");
    return out;
}

}  // namespace gleaner
