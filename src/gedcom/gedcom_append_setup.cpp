#include "gedcom/gedcom_append_setup.hpp"

#include <utility>

#include "gedcom/gedcom_links.hpp"

namespace gleaner {

ReadyAppend readyGedcomAppend(const std::filesystem::path& file, std::string_view headerAddition,
                              std::string sourceNote) {
    ReadyAppend ready;
    ready.findings.sourceNote = std::move(sourceNote);
    ready.highestIndividual = prepareGedcomAppend(file, kAppendBlockSize, headerAddition,
                                                  &ready.newFile, &ready.findings);
    if (ready.findings.linksIncomplete) {
        UniqueFd completed = insertGedcomLinks(file, missingGedcomLinks(file));
        ready.newFile = std::move(completed);
    }
    return ready;
}

}  // namespace gleaner
