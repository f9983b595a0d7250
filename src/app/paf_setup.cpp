#include "app/paf_setup.hpp"

#include <algorithm>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

#include "app/prompt_text.hpp"
#include "app/relations.hpp"
#include "files/host_fd.hpp"
#include "files/replacement_file.hpp"
#include "paf/filing_journal.hpp"
#include "files/file_error.hpp"
#include "paf/paf_filing.hpp"
#include "paf/pc_person.hpp"
#include "paf/paf_path.hpp"
#include "paf/paf_set.hpp"

namespace gleaner {

PafFiles filesOf(const App& app) { return pafFilesIn(app.paf.path, app.startDirectory); }

// The folder the set's files go in, as this machine names it.
std::filesystem::path setFolder(const App& app) {
    return atPlace(ErrorPlace::PafProbe, [&] { return app.host(app.paf.indivName).parent_path(); });
}

// True when the set's folder can be made: nothing has its name (a file of that name is left
// for the probe to refuse), and the folder it goes in exists (a path missing more than one
// folder is refused at the prompt, as a mistyped one most likely).
bool folderToMake(const std::filesystem::path& folder) {
    std::error_code failed;
    return std::filesystem::symlink_status(folder, failed).type() ==
               std::filesystem::file_type::not_found &&
           std::filesystem::is_directory(folder.parent_path(), failed);
}

// Locks the set's folder for this copy (in app.pafLock); false, with the reason for the
// prompt, when another copy holds it.
bool holdSetFolder(App& app, const std::filesystem::path& folder) {
    std::optional<UniqueFd> directory =
        atPlace(ErrorPlace::PafProbe, [&] { return lockSetDirectory(folder); });
    if (!directory) {
        app.promptMessage = app.paf.indivName + std::string(kInUseByAnotherCopy);
        return false;
    }
    app.pafLock = std::move(*directory);
    return true;
}

void noticePlayBack(App& app, const PlayBack& playBack) {
    switch (playBack.outcome) {
    case PlayBack::Outcome::Undone: app.notices.emplace_back(kUndoneNotice); return;
    case PlayBack::Outcome::TakeBackUndone: app.notices.emplace_back(kTakeBackUndoneNotice); return;
    case PlayBack::Outcome::PutAside:
        app.notices.push_back(std::string(kPutAsideNotice) + playBack.keptAs);
        return;
    case PlayBack::Outcome::NoJournal:
    case PlayBack::Outcome::Completed: return;
    }
}

namespace {

// Takes the set for this run: locks INDIV2.DAT, removes temporary files of earlier runs and
// puts back what a filing cut short left. False, with the reason for the prompt, when
// another copy holds the set.
bool takeSet(App& app, UniqueFd individuals) {
    const PafFiles files = filesOf(app);
    // By its host path, which the probe's message leaves out.
    if (!hostfd::tryLock(individuals.get(), files.individuals.host)) {
        app.promptMessage = app.paf.indivName + std::string(kInUseByAnotherCopy);
        return false;
    }
    app.pafLock = std::move(individuals);
    removeStaleTemporaries(files.individuals.host.parent_path(), kPafTemporaryPrefix);
    try {
        atPlace(ErrorPlace::PafProbe, [&] { noticePlayBack(app, playBackJournal(files)); });
    } catch (const FileError& error) {
        // A damaged journal changes nothing; filing names it.
        if (!isSetKind(error.kind())) throw;
    }
    // The links are checked once here and kept sound by the run's filings; a set found
    // damaged, or a file that cannot be read, is named by the filing.
    app.paf.links.forget();
    try {
        app.paf.links.check(files);
    } catch (const FileError&) {}
    return true;
}

// Opens INDIV2.DAT of the set found there and takes it; errors at `place`.
Step takeExistingSet(App& app, const std::filesystem::path& individuals, ErrorPlace place) {
    UniqueFd opened = atPlace(place, [&] { return hostfd::openFile(individuals, O_RDWR); });
    const bool taken = atPlace(place, [&] { return takeSet(app, std::move(opened)); });
    return Step{taken ? StepId::LoadAndShow : StepId::PafSetUp};
}

}  // namespace

Step pafSetUp(App& app) {
    Screen& s = app.console.screen();
    app.pafLock.reset();
    for (int i = 0; i < 3; ++i) s.printText("", true);
    printPromptMessage(s, app.promptMessage);
    printAlternating(s, {"Enter ", "drive:\\path ", "of PAF Data files : "});
    const int row = s.cursorRow();
    const int column = s.cursorColumn();

    // Leading blanks go before the path is mended, so that all six names share one
    // directory; a line of nothing but blanks is asked again like an empty one.
    std::string typed;
    for (;;) {
        typed = readBrightLine(app.console);
        typed.erase(0, std::min(typed.find_first_not_of(' '), typed.size()));
        if (!typed.empty()) break;
        s.moveCursor(row, column);
    }
    app.paf.path = normalisePafPath(typed);
    app.paf.indivName = app.paf.path + std::string(kIndividualFile.name);

    const std::filesystem::path individuals =
        atPlace(ErrorPlace::PafProbe, [&] { return app.host(app.paf.indivName); });
    if (folderToMake(individuals.parent_path())) return Step{StepId::PafNotFound};
    // One copy at a time looks for a set in the directory and may create one; it holds the
    // directory until the set is taken or given up.
    if (!holdSetFolder(app, individuals.parent_path())) return Step{StepId::PafSetUp};
    if (!pafSetPresent(individuals)) return Step{StepId::PafNotFound};
    return takeExistingSet(app, individuals, ErrorPlace::PafProbe);
}

Step pafNotFound(App& app) {
    Screen& s = app.console.screen();
    printPromptMessage(s, app.promptMessage);
    s.printText("", true);
    s.printText("Family Records not found in ");
    s.setColours(kBright);
    s.printText(app.paf.path, true);
    s.setColours(kNormal);
    const std::filesystem::path folder = setFolder(app);
    const bool noFolder = folderToMake(folder);
    if (noFolder)
        s.printText("The folder does not exist: C creates it and the new set in it", true);
    s.printText("", true);
    printAlternating(
        s, {"Do you want <", "C", ">reate them, <", "R", ">e-enter, or <", "Q", ">uit :"});
    const Key key = waitForOneOf(app.console, "CRQ");
    if (key.isLetter('R')) return Step{StepId::PafSetUp};
    if (key.isLetter('Q')) return Step{StepId::NormalExit};
    if (noFolder) {
        atPlace(ErrorPlace::PafFolder, [&] {
            hostfd::makeDirectory(NamedPath{folder, app.paf.path});
        });
        app.paf.folderMadeThisRun = true;
        if (!holdSetFolder(app, folder)) return Step{StepId::PafSetUp};
    }
    const PafFiles files = atPlace(ErrorPlace::PafSetUp, [&] { return filesOf(app); });
    UniqueFd individuals = createPafSet(files);
    // A set that appeared meanwhile (another program made it) is taken as it is.
    if (!individuals.isOpen())
        return takeExistingSet(app, files.individuals.host, ErrorPlace::PafSetUp);
    app.paf.madeThisRun = true;
    const bool taken =
        atPlace(ErrorPlace::PafSetUp, [&] { return takeSet(app, std::move(individuals)); });
    return Step{taken ? StepId::LoadAndShow : StepId::PafSetUp};
}

void abandonPafSetUp(App& app) {
    if (!app.paf.madeThisRun) return;
    try {
        removeNewPafSet(filesOf(app));
        // Only an empty folder goes: one that holds anything else is kept.
        if (app.paf.folderMadeThisRun) ::rmdir(setFolder(app).c_str());
    } catch (const FileError&) {}
    app.paf.madeThisRun = false;
    app.paf.folderMadeThisRun = false;
}

std::string otherFormsNotice(std::size_t count) {
    // A person holds fewer than a thousand characters: the line fits on row 12.
    return count == 1 ? std::string(
                            "  In the PAF files 1 character of this person has another form (a "
                            "near letter)")
                      : "  In the PAF files " + std::to_string(count) +
                            " characters of this person have another form";
}

Step filePafPerson(App& app) {
    const PafFiles files = atPlace(ErrorPlace::PafFiling, [&] { return filesOf(app); });
    const PcPerson pc = pcPersonOf(app.form.person);
    try {
        // The error trap says why on row 12; a damaged or full set wrote nothing of the filing.
        FilingResult filed = atPlace(ErrorPlace::PafFiling, [&] {
            return filePerson(files, pc.person, app.paf.names, app.paf.links);
        });
        noticePlayBack(app, filed.playBack);
        app.filed.push_back(FiledPerson{app.formAtFiling, std::move(filed.undo), 0, app.run});
        app.run.addFiled(runPersonOf(app.form.person, filed.individual), std::nullopt, 0, 0);
        if (pc.replaced > 0) app.notices.push_back(otherFormsNotice(pc.replaced));
    } catch (const FiledWithError& filed) {
        app.filingError = filed.error;
        app.filedAnyway = true;
        return Step{StepId::FilingFailed};
    }
    return Step{StepId::ClearForm};
}

}  // namespace gleaner
