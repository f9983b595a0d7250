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
#include "paf/set_links.hpp"

namespace gleaner {

namespace {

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
    std::optional<std::int64_t> count(const std::string& bytes, const PafFileKind& kind,
                                      const paf::CountField& field, std::string_view what) {
        const std::string name(kind.name);
        const std::optional<std::int64_t> n = headerCount(bytes, field.first, field.last);
        if (!n) {
            damage(name + ": the " + std::string(what) + " count is not a number");
            return std::nullopt;
        }
        const auto length = static_cast<std::int64_t>(kind.recordLength);
        const std::int64_t expected = (field.recordsPerCount * *n + field.recordsBesides) * length;
        const auto size = static_cast<std::int64_t>(bytes.size());
        const std::string says =
            name + ": the " + std::string(what) + " count says " + std::to_string(*n);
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
    auto record = [&](int n) {
        return std::string_view(bytes).substr(static_cast<std::size_t>(n) * length, length);
    };
    std::map<std::string, int> seenText;
    for (int n = 1; n <= nodes; ++n) {
        const auto [at, fresh] = seenText.emplace(upperText(record(n)), n);
        if (!fresh)
            check.damage("NAME2.DAT: node " + std::to_string(n) + " repeats the text of node " +
                         std::to_string(at->second));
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
            const int target =
                int16At(record(visit.node), right ? paf::name_node::kRight : paf::name_node::kLeft);
            if (target == 0) continue;
            const std::string link = "NAME2.DAT: node " + std::to_string(visit.node) +
                                     " links to node " + std::to_string(target);
            if (target < 0 || target > count) {
                check.damage(link + ", beyond the count");
            } else if (target > nodes) {
                check.damage(link + ", beyond the end of the file");
            } else if (reached[static_cast<std::size_t>(target)]) {
                check.damage(link + ", reached before (a cycle or a shared node)");
            } else {
                reached[static_cast<std::size_t>(target)] = true;
                pending.push_back(right ? Visit{target, text, visit.below}
                                        : Visit{target, visit.above, text});
            }
        }
    }
    for (int n = 2; n <= nodes; ++n) {
        if (!reached[static_cast<std::size_t>(n)])
            check.damage("NAME2.DAT: node " + std::to_string(n) +
                         " cannot be reached from the root");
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
        files.journal =
            NamedPath(files.journal.host);  // the check names the files by their host paths
        for (const PafFileKind& kind : {kIndividualFile, kNameFile, kNotesFile})
            bytes[kind.name] = readAll(files.of(kind).host);
        for (const PafFileKind& kind : kPafFileKinds) {
            if (!fileExists(files.of(kind).host))
                check.damage(std::string(kind.name) + " is missing");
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
        const bool fits =
            std::all_of(journal->begin(), journal->end(), [&](const JournalFile& file) {
                return bytes.contains(file.name) && journalFits(file, bytes[file.name]);
            });
        const bool completed =
            std::any_of(journal->begin(), journal->end(), [&](const JournalFile& file) {
                return bytes.contains(file.name) && commitFound(file, bytes[file.name]);
            });
        if (!fits) {
            check.note(std::string(kJournalName) +
                       ": does not belong to the set as it is; the next run puts it aside, "
                       "and the set is checked as it is");
        } else if (completed) {
            check.note(std::string(kJournalName) +
                       ": left by a filing that completed; the next run removes it");
        } else {
            check.note(std::string(kJournalName) +
                       ": a filing was cut short; the next run undoes it, and the set is "
                       "checked as it will be then");
            for (const JournalFile& file : *journal) {
                if (bytes.contains(file.name))
                    bytes[file.name] = restoredBytes(bytes[file.name], file);
            }
        }
    }

    const std::string& individuals = bytes[kIndividualFile.name];
    const std::string& names = bytes[kNameFile.name];
    const std::string& notes = bytes[kNotesFile.name];
    const auto individualCount =
        check.count(individuals, kIndividualFile, paf::kIndividualCount, "individual");
    const auto nameCount = check.count(names, kNameFile, paf::kNameCount, "name");
    const auto blockCount = check.count(notes, kNotesFile, paf::kNoteBlockCount, "note block");
    if (nameCount && (*nameCount < 1 || *nameCount > kMaxSixteenBit)) {
        check.damage("NAME2.DAT: the name count " + std::to_string(*nameCount) +
                     " is out of range");
    } else if (nameCount) {
        checkNameTree(check, names, static_cast<int>(*nameCount));
    }
    const auto withinMost = [&](const std::optional<std::int64_t>& count, const PafFileKind& kind,
                                const paf::CountField& field, std::string_view what) {
        if (count && (*count < 0 || *count > field.most)) {
            check.damage(std::string(kind.name) + ": the " + std::string(what) + " count " +
                         std::to_string(*count) + " is out of range");
        }
    };
    withinMost(individualCount, kIndividualFile, paf::kIndividualCount, "individual");
    withinMost(blockCount, kNotesFile, paf::kNoteBlockCount, "note block");
    if (individualCount && nameCount && blockCount) {
        for (const LinkFault& fault :
             individualLinkFaults(individuals, *individualCount, notes, *nameCount, *blockCount)) {
            check.damage(std::string(fault.file) + ": " + fault.what);
        }
    }
    out.lines.emplace_back(out.health == SetHealth::Sound ? "The set is sound."
                                                          : "The set is damaged.");
    return out;
}

}  // namespace gleaner
