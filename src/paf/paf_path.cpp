#include "paf/paf_path.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "files/dos_name.hpp"

namespace gleaner {

std::string normalisePafPath(std::string typed) {
    typed.erase(0, std::min(typed.find_first_not_of(' '), typed.size()));
    if (typed.size() == 1 && isDriveText(typed)) typed += ':';
    if (typed.size() > 2 && typed[1] == ':' && typed[2] != '\\') typed.insert(2, 1, '\\');
    if (typed.empty() || typed.back() != '\\') typed += '\\';
    return typed;
}

const NamedPath& PafFiles::of(const PafFileKind& kind) const {
    if (kind.name == kIndividualFile.name) return individuals;
    if (kind.name == kMarriageFile.name) return marriages;
    if (kind.name == kNameFile.name) return names;
    if (kind.name == kNotesFile.name) return notes;
    if (kind.name == kNameAddFile.name) return nameAdditions;
    if (kind.name == kReportTitleFile.name) return reportTitles;
    throw std::invalid_argument("not a PAF data file");
}

PafFiles pafFilesIn(std::string_view pafPath, const std::filesystem::path& startDirectory) {
    auto named = [&](const PafFileKind& kind) {
        std::string dosName(pafPath);
        dosName += kind.name;
        return NamedPath(hostPath(dosName, startDirectory), dosName);
    };
    NamedPath individuals = named(kIndividualFile);
    NamedPath journal(individuals.host.parent_path() / kJournalName,
                      std::string(pafPath) + std::string(kJournalName));
    return PafFiles{std::move(individuals), named(kMarriageFile), named(kNameFile),
                    named(kNotesFile),      named(kNameAddFile),  named(kReportTitleFile),
                    std::move(journal)};
}

}  // namespace gleaner
