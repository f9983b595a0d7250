#include "app/gedcom_setup.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <system_error>
#include <utility>

#include "app/prompt_text.hpp"
#include "files/dos_name.hpp"
#include "files/host_fd.hpp"
#include "files/replacement_file.hpp"
#include "gedcom/gedcom_append.hpp"
#include "gedcom/gedcom_append_setup.hpp"
#include "app/relations.hpp"
#include "gedcom/gedcom_citation.hpp"
#include "gedcom/gedcom_family.hpp"
#include "gedcom/gedcom_file.hpp"
#include "gedcom/gedcom_individual.hpp"

namespace gleaner {

namespace {

enum class Choice { Overwrite, Append, ReEnter };

// A prompt at column 10 in normal colours, and the line typed after it in bright white.
std::string ask(App& app, std::string_view prompt) {
    Screen& s = app.console.screen();
    s.tabTo(10);
    s.printText(prompt);
    return readBrightLine(app.console);
}

// The warning about an existing file and its choice; other keys are ignored.
Choice askAboutExistingFile(App& app) {
    Screen& s = app.console.screen();
    s.printText("", true);
    s.tabTo(10);
    printBright(s, "WARNING ! ");
    s.printText(app.gedcom.path + " already exists.", true);
    s.printText("", true);
    s.tabTo(10);
    s.printText("<");
    printBright(s, "O");
    s.printText(">verwrite,  <");
    printBright(s, "A");
    s.printText(">ppend, or ");
    printBright(s, "R");
    s.printText(">e-enter ?");
    const Key key = waitForOneOf(app.console, "OAR");
    if (key.isLetter('O')) return Choice::Overwrite;
    return key.isLetter('A') ? Choice::Append : Choice::ReEnter;
}

// The header screen; the header record replaces whatever the file held once the text has
// loaded.
void askHeader(App& app, const std::string& fileName) {
    Screen& s = app.console.screen();
    s.clearWindow();
    s.tabTo(30);
    s.printText("GEDCOM HEADER DATA", true);
    s.printText("", true);
    GedcomHeader& header = app.gedcom.header;
    header.source = ask(app, "Enter source of data : ");
    s.printText("", true);
    header.destination = ask(app, "Enter destination of data : ");
    header.fileName = fileName;
    header.date = app.gedcom.today.empty() ? todaysGedcomDate() : app.gedcom.today;
    header.submitter = app.gedcom.submitter.empty() ? systemUserName() : app.gedcom.submitter;
    app.gedcom.sourceTitle = header.source;
    app.gedcom.pending = GedcomOutput::Pending::Header;
    app.gedcom.charset = GedcomCharset::Utf8;
}

Step finishSetUp(App& app) {
    app.gedcomOutput = true;
    app.gedcom.nextIndividualNumber = app.gedcom.lastIndividualNumber + 1;
    app.gedcom.nextFamilyNumber = app.gedcom.lastFamilyNumber + 1;
    return Step{StepId::LoadAndShow};
}

bool nameIsTaken(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::symlink_status(file, ec).type() !=
           std::filesystem::file_type::not_found;
}

}  // namespace

Step gedcomSetUp(App& app) {
    Screen& s = app.console.screen();
    s.setScrollWindow(1, kScreenRows);
    s.setColours(kNormal);
    s.clearWindow();
    app.gedcomOutput = false;  // until this set-up is finished
    app.gedcom.lastIndividualNumber = 0;
    app.gedcom.lastFamilyNumber = 0;
    app.gedcom.sourceNumber = 1;
    app.gedcom.sourceInFile = false;
    app.gedcom.pending = GedcomOutput::Pending::Nothing;
    app.gedcomLock.reset();

    printPromptMessage(s, app.promptMessage);
    s.printText("", true);
    s.printText("", true);
    std::string directory = ask(app, "Enter drive:\\path of GEDCOM File to save : ");
    // A drive is used as typed ("C:" + "OUT.GED"); any other text names a folder, "." too.
    if (!directory.empty() && !isDriveText(directory) && directory.back() != '\\')
        directory += '\\';
    s.printText("", true);
    std::string fileName = ask(app, "Enter GEDCOM filename : ");
    fileName.erase(0, fileName.find_first_not_of(' '));
    app.gedcom.path = directory + fileName;

    // A missing file is made only once its header is complete; a name the host refuses brings
    // these prompts back, and so does a file that another copy holds.
    const std::filesystem::path file =
        atPlace(ErrorPlace::GedcomProbe, [&] { return app.host(app.gedcom.path); });
    const std::int64_t length = atPlace(ErrorPlace::GedcomProbe, [&] {
        if (!nameIsTaken(file)) {
            const std::filesystem::path directory =
                file.parent_path().empty() ? "." : file.parent_path();
            if (::access(directory.c_str(), W_OK | X_OK) != 0) throwHostError(errno, file);
            return std::int64_t{0};
        }
        UniqueFd probe = hostfd::openFile(file, O_RDWR);
        if (!hostfd::tryLock(probe.get(), file)) return std::int64_t{-1};
        const std::int64_t size = hostfd::sizeOf(probe.get(), file);
        app.gedcomLock = std::move(probe);
        // Earlier versions named their temporary files GED.TEM to GED99.TEM.
        removeStaleTemporaries(linkTarget(file).parent_path(), kGedcomTemporaryPrefix,
                               OlderNames::Too);
        return size;
    });
    if (length < 0) {
        app.promptMessage = app.gedcom.path + std::string(kInUseByAnotherCopy);
        return Step{StepId::GedcomSetUp};
    }
    if (length > 0) {
        switch (askAboutExistingFile(app)) {
        case Choice::ReEnter: return Step{StepId::GedcomSetUp};
        case Choice::Append: {
            // Only the header is read here: a set it leaves open is found once the text has
            // loaded, by the one read of the whole file.
            app.gedcom.declaredCharset = atPlace(ErrorPlace::GedcomSetUp, [&] {
                return declaredCharsetOf(app.host(app.gedcom.path));
            });
            app.gedcom.pending = GedcomOutput::Pending::Append;
            app.gedcom.sourceTitle = app.inputName;
            return finishSetUp(app);
        }
        case Choice::Overwrite: break;  // the old content goes only when the header replaces it
        }
    }
    askHeader(app, fileName);
    return finishSetUp(app);
}

void completeGedcomSetUp(App& app) {
    const std::filesystem::path file = app.host(app.gedcom.path);
    switch (std::exchange(app.gedcom.pending, GedcomOutput::Pending::Nothing)) {
    case GedcomOutput::Pending::Nothing: return;
    case GedcomOutput::Pending::Header:
        atPlace(ErrorPlace::GedcomSetUp,
                [&] { app.gedcomLock = writeGedcomHeader(file, app.gedcom.header); });
        return;
    case GedcomOutput::Pending::Append:
        atPlace(ErrorPlace::GedcomSetUp, [&] {
            ReadyAppend ready = readyGedcomAppend(file, app.gedcom.declaredCharset, app.inputName);
            // The last close of a replaced file frees its pages and blocks: not waited for.
            if (ready.newFile.isOpen())
                app.replacedGedcomClose.close(
                    std::exchange(app.gedcomLock, std::move(ready.newFile)));
            app.gedcom.charset = ready.charset.charset;
            const AppendFindings& found = ready.findings;
            app.gedcom.lastIndividualNumber = ready.highestIndividual;
            app.gedcom.lastFamilyNumber = found.highestFamily;
            app.gedcom.sourceInFile = found.sourceOfText != 0;
            app.gedcom.sourceNumber =
                app.gedcom.sourceInFile ? found.sourceOfText : found.highestSource + 1;
        });
        app.gedcom.nextIndividualNumber = app.gedcom.lastIndividualNumber + 1;
        app.gedcom.nextFamilyNumber = app.gedcom.lastFamilyNumber + 1;
        if (app.gedcom.charset != GedcomCharset::Utf8)
            app.notices.push_back("  Records are added to this file in its own character set, " +
                                  std::string(gedcomCharsetName(app.gedcom.charset)));
        return;
    }
}

void abandonGedcomSetUp(App& app) { app.gedcom.pending = GedcomOutput::Pending::Nothing; }

NamedPath gedcomFile(const App& app) {
    return NamedPath(app.host(app.gedcom.path), app.gedcom.path);
}

Step fileGedcomPerson(App& app) {
    GedcomOutput& g = app.gedcom;
    const Person& person = app.form.person;
    const PlannedFiling planned =
        app.run.planFiling(app.form.relation, person.value(SEX), g.nextFamilyNumber);
    if (!planned.refusal.empty()) {
        // The person stays on the form with its relation, to be mended.
        app.textWindow().showMessage(planned.refusal);
        return Step{StepId::TextKeyLoop};
    }
    // The records of this filing, in the order written: the text's source record with the
    // first person, the person, and a family made now, so that every pointer of the person
    // names a record that is in the file or comes in the same write.
    const int self = app.run.nextIndex();
    IndividualLinks links{{}, 0, g.sourceNumber};
    if (planned.family) {
        const RunFamily& f = planned.family->family;
        if (f.husband == self || f.wife == self) links.spouseFamilies.push_back(f.number);
        if (std::ranges::find(f.children, self) != f.children.end()) links.childFamily = f.number;
    }
    std::vector<std::string> records;
    const bool cites = person.anyMarked() || app.form.relation.marriage.anyMarked();
    const bool withSource = cites && !g.sourceInFile;
    if (withSource)
        records.push_back(buildGedcomSource(g.sourceNumber, g.sourceTitle, app.inputName));
    records.push_back(buildGedcomIndividual(person, g.nextIndividualNumber, links));
    if (planned.family && planned.family->made) {
        RunFamilies after = app.run;
        after.addFiled(runPersonOf(person, g.nextIndividualNumber), planned.family, 0, 0);
        records.push_back(
            buildGedcomFamily(after, after.family(planned.family->index), g.sourceNumber));
    }
    GedcomRecordsWritten written = atPlace(ErrorPlace::GedcomWrite, [&] {
        // Named as the user typed it, so the message on row 12 fits and says which file.
        return appendGedcomRecords(gedcomFile(app), records, g.charset);
    });
    app.filed.push_back(FiledPerson{app.formAtFiling, std::move(written.undo),
                                    g.nextIndividualNumber, app.run, g.nextFamilyNumber,
                                    g.sourceInFile});
    app.run.addFiled(runPersonOf(person, g.nextIndividualNumber), planned.family,
                     written.ends[withSource ? 1 : 0], written.ends.back());
    g.sourceInFile = g.sourceInFile || withSource;
    ++g.nextIndividualNumber;
    if (planned.family && planned.family->made) ++g.nextFamilyNumber;
    return Step{StepId::ClearForm};
}

}  // namespace gleaner
