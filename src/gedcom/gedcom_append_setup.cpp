#include "gedcom/gedcom_append_setup.hpp"

#include <string>
#include <utility>

#include "gedcom/gedcom_citation.hpp"
#include "gedcom/gedcom_links.hpp"

namespace gleaner {

ReadyAppend readyGedcomAppend(const std::filesystem::path& file,
                              std::optional<GedcomCharset> declared, std::string_view textFile) {
    ReadyAppend ready;
    const std::string note = gedcomSourceNoteLine(textFile);
    // A file that declares no set is read as the PC set it is when a byte is above 127; the
    // same read says whether it is, and with it whether UTF-8 is declared now.
    ready.findings.sourceNote = encodeGedcomText(note, declared.value_or(GedcomCharset::Pc));
    const HeaderAddition addition =
        declared ? HeaderAddition{} : HeaderAddition{kUtf8Declaration, true};
    ready.highestIndividual =
        prepareGedcomAppend(file, kAppendBlockSize, addition, &ready.newFile, &ready.findings);
    if (declared) {
        ready.charset = {*declared, false};
    } else {
        ready.charset = undeclaredCharset(ready.findings.highBytes);
        // Looked for as the PC set holds it; in a UTF-8 file only the same bytes are the note.
        std::string asHeld = encodeGedcomText(note, ready.charset.charset);
        if (asHeld != ready.findings.sourceNote) {
            ready.findings.sourceNote = std::move(asHeld);
            ready.findings.sourceOfText = 0;
        }
    }
    if (ready.findings.linksIncomplete) {
        UniqueFd completed = insertGedcomLinks(file, missingGedcomLinks(file));
        ready.newFile = std::move(completed);
    }
    return ready;
}

}  // namespace gleaner
