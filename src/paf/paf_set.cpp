#include "paf/paf_set.hpp"

#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_error.hpp"
#include "files/host_fd.hpp"
#include "files/record_file.hpp"
#include "files/replacement_file.hpp"
#include "paf/paf_format.hpp"
#include "paf/paf_header.hpp"

namespace gleaner {
namespace {

// A record of the kind's length: the header text with that count, NUL after it.
std::string headerRecord(const PafFileKind& kind, int count) {
    std::string record = headerText(count);
    record.resize(kind.recordLength, '\0');
    return record;
}

std::string nulRecord(const PafFileKind& kind) { return std::string(kind.recordLength, '\0'); }

// Records 1, 2, ... of the kind's file in a new set.
std::vector<std::string> newSetRecords(const PafFileKind& kind) {
    if (kind.name == kIndividualFile.name || kind.name == kMarriageFile.name) {
        return {headerRecord(kind, 0)};
    }
    if (kind.name == kNameFile.name) {
        std::string root = nulRecord(kind);  // no links
        root.replace(paf::name_node::kText - 1, paf::name_node::kRootText.size(),
                     paf::name_node::kRootText);
        return {headerRecord(kind, 1), root};
    }
    if (kind.name == kNotesFile.name) {
        // Block 0 is records 1-2, block 1 (empty) records 3-4.
        return {headerRecord(kind, 1), nulRecord(kind), nulRecord(kind), nulRecord(kind)};
    }
    if (kind.name == kNameAddFile.name) {
        std::vector<std::string> records(paf::kNewNameAddRecords, nulRecord(kind));
        records[0] = headerRecord(kind, 1);
        return records;
    }
    // REPTITL2.DAT
    namespace title = paf::report_title;
    std::string titles = headerRecord(kind, 1);
    titles[title::kBlank - 1] = ' ';
    titles.replace(title::kDateField - 1, title::kDateFieldLength, title::kDateFieldLength,
                   title::kDateFill);
    titles.replace(title::kTitleField - 1, title::kTitleFieldLength, title::kTitleFieldLength, ' ');
    std::string second = nulRecord(kind);
    second[title::kFlag1 - 1] = '\x01';
    second[title::kFlag2 - 1] = '\x01';
    return {titles, second};
}

}  // namespace

bool pafSetPresent(const std::filesystem::path& individualsFile) {
    const bool present = atPlace(ErrorPlace::PafProbe, [&] {
        RecordFile file(individualsFile, kIndividualFile.recordLength,
                        RecordFile::Mode::OpenOrCreate);
        const bool notEmpty = file.byteLength() != 0;
        file.close();
        return notEmpty;
    });
    if (!present) atPlace(ErrorPlace::PafSetUp, [&] { deleteFile(individualsFile); });
    return present;
}

std::optional<UniqueFd> lockSetDirectory(const std::filesystem::path& directory) {
    const std::filesystem::path name = directory.empty() ? std::filesystem::path(".") : directory;
    const int raw = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (raw < 0) return UniqueFd();
    UniqueFd fd(raw);
    if (!hostfd::tryLock(fd.get(), name)) return std::nullopt;
    return fd;
}

namespace {

// A set is there: INDIV2.DAT holds something.
bool setThere(const std::filesystem::path& individuals) {
    struct stat info {};
    return ::stat(individuals.c_str(), &info) == 0 && info.st_size > 0;
}

}  // namespace

UniqueFd createPafSet(const PafFiles& files) {
    return atPlace(ErrorPlace::PafSetUp, [&] {
        // Named by their host paths: the set-up's message shows the file name alone.
        const std::filesystem::path& individuals = files.individuals.host;
        const std::filesystem::path directory = individuals.parent_path();
        if (setThere(individuals)) return UniqueFd();
        std::vector<ReplacementFile> made;
        for (const PafFileKind& kind : kPafFileKinds) {
            made.emplace_back(directory, kPafTemporaryPrefix);
            for (const std::string& record : newSetRecords(kind)) made.back().write(record);
        }
        // INDIV2.DAT, whose presence makes a set, comes last. A file of another name that is
        // there already is the remains of a creation cut short, unless a set appeared.
        for (std::size_t k = 1; k < made.size(); ++k) {
            const std::filesystem::path& target = files.of(kPafFileKinds[k]).host;
            if (made[k].commitNew(target).isOpen()) continue;
            if (setThere(individuals)) return UniqueFd();
            made[k].commit(target);
        }
        UniqueFd set = made[0].commitNew(individuals);
        // An empty INDIV2.DAT is no set (a probe's, or the remains of one).
        if (!set.isOpen() && !setThere(individuals)) set = made[0].commit(individuals);
        return set;
    });
}

void removeNewPafSet(const PafFiles& files) {
    for (const PafFileKind& kind : kPafFileKinds)
        ::unlink(files.of(kind).host.c_str());  // INDIV2.DAT first
    try {
        hostfd::syncDirectory(files.individuals.host.parent_path());
    } catch (const FileError&) {}
}

}  // namespace gleaner
