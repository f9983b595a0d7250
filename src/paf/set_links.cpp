#include "paf/set_links.hpp"

#include <fcntl.h>

#include "files/host_fd.hpp"
#include "paf/paf_error.hpp"
#include "paf/paf_header.hpp"

namespace gleaner {

namespace {

constexpr std::size_t kIndividualLength = kIndividualFile.recordLength;
constexpr std::size_t kBlockBytes = paf::kRecordsPerNoteBlock * kNotesFile.recordLength;

// The link at the start of block b, or 0 when the bytes do not hold it.
int blockLink(std::string_view notes, int block) {
    const std::size_t at = static_cast<std::size_t>(block) * kBlockBytes;
    return at + paf::note_block::kLinkLength <= notes.size()
               ? int16At(notes.substr(at, paf::note_block::kLinkLength), paf::note_block::kLink)
               : 0;
}

std::string text(std::int64_t n) { return std::to_string(n); }

}  // namespace

std::vector<LinkFault> individualLinkFaults(std::string_view individuals,
                                            std::int64_t individualCount, std::string_view notes,
                                            std::int64_t nameCount, std::int64_t blockCount) {
    std::vector<LinkFault> faults;
    const std::int64_t held = std::min<std::int64_t>(
        individualCount, static_cast<std::int64_t>(individuals.size() / kIndividualLength) - 1);
    // The individual whose chain holds each block; 0 for none yet.
    std::vector<std::int64_t> owner(
        static_cast<std::size_t>(std::max<std::int64_t>(blockCount, 0)) + 1, 0);
    for (std::int64_t k = 1; k <= held; ++k) {
        const std::string_view record =
            individuals.substr(static_cast<std::size_t>(k) * kIndividualLength, kIndividualLength);
        // The texts are made only for a fault: a sound set is checked without them.
        const auto who = [k] { return "individual " + text(k); };
        for (const std::size_t position : paf::individual::kNameNodes) {
            const int node = int16At(record, position);
            if (node < 0 || node > nameCount) {
                faults.push_back({kIndividualFile.name,
                                  who() + " points at byte " +
                                      text(static_cast<std::int64_t>(position)) + " to node " +
                                      text(node) + ", beyond the name count",
                                  who() + " links past the name count"});
            }
        }
        // Each block's first two bytes name the next; the first is named by the record.
        int from = 0;
        for (int block = int16At(record, paf::individual::kNoteLink); block != 0;
             from = block, block = blockLink(notes, block)) {
            const auto fault = [&](const std::string& what, std::string pastCount = {}) {
                const std::string link = from == 0
                                             ? who() + " has a note chain to block " + text(block)
                                             : "block " + text(from) + ", in the note chain of " +
                                                   who() + ", links to block " + text(block);
                faults.push_back({from == 0 ? kIndividualFile.name : kNotesFile.name, link + what,
                                  std::move(pastCount)});
            };
            if (block < 0 || block > blockCount) {
                fault(", beyond the note count", who() + " links past the note count");
                break;
            }
            std::int64_t& holder = owner[static_cast<std::size_t>(block)];
            if (block == 1) {
                fault(", the empty block of a new set");
            } else if (holder == k) {
                fault(", which loops back to block " + text(block));
            } else if (holder != 0) {
                fault(", which is in the note chain of individual " + text(holder));
            }
            if (block == 1 || holder != 0) break;
            holder = k;
        }
    }
    return faults;
}

namespace {

std::string readWhole(const NamedPath& path) {
    const UniqueFd fd = hostfd::openFile(path, O_RDONLY);
    std::string bytes(static_cast<std::size_t>(hostfd::sizeOf(fd.get(), path)), '\0');
    bytes.resize(hostfd::readAt(fd.get(), bytes.data(), bytes.size(), 0, path));
    return bytes;
}

std::array<FileStamp, 3> stampsOf(const PafFiles& files) {
    return {stampOf(files.individuals), stampOf(files.names), stampOf(files.notes)};
}

}  // namespace

void CheckedLinks::check(const PafFiles& files) {
    std::array<FileStamp, 3> now;
    std::string individuals, notes;
    std::string names(kNameFile.recordLength, '\0');
    try {
        // Stamped before the read: a change in between shows at the next check.
        now = stampsOf(files);
        if (stamps_ == now) return;
        stamps_.reset();
        individuals = readWhole(files.individuals);
        notes = readWhole(files.notes);
        const UniqueFd fd = hostfd::openFile(files.names, O_RDONLY);
        names.resize(hostfd::readAt(fd.get(), names.data(), names.size(), 0, files.names));
    } catch (const FileError& error) {
        // A missing file is named by the filing when it needs it (NOTES2.DAT only for notes).
        if (error.kind() == ErrorKind::FileNotFound) return;
        throw;
    }
    const auto individualCount =
        headerCount(individuals, paf::kIndividualCount.first, paf::kIndividualCount.last);
    const auto nameCount = headerCount(names, paf::kNameCount.first, paf::kNameCount.last);
    const auto blockCount =
        headerCount(notes, paf::kNoteBlockCount.first, paf::kNoteBlockCount.last);
    if (!individualCount || !nameCount || !blockCount) return;
    for (const LinkFault& fault :
         individualLinkFaults(individuals, *individualCount, notes, *nameCount, *blockCount)) {
        if (fault.pastCount.empty()) continue;
        const PafFileKind kind = fault.file == kNotesFile.name ? kNotesFile : kIndividualFile;
        throw setDamaged(files.of(kind).shown, fault.pastCount);
    }
    stamps_ = now;
}

void CheckedLinks::written(const PafFiles& files) {
    try {
        stamps_ = stampsOf(files);
    } catch (const FileError&) {
        forget();  // the next filing checks again
    }
}

}  // namespace gleaner
