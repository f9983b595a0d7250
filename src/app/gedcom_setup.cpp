#include "app/gedcom_setup.hpp"

#include "app/prompt_text.hpp"
#include "files/record_file.hpp"
#include "gedcom/gedcom_append.hpp"
#include "gedcom/gedcom_file.hpp"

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

// The header screen, then the header record over whatever the file held.
void writeHeader(App& app, const std::string& fileName) {
    Screen& s = app.console.screen();
    s.clearWindow();
    s.tabTo(30);
    s.printText("GEDCOM HEADER DATA", true);
    s.printText("", true);
    GedcomHeader header;
    header.source = ask(app, "Enter source of data : ");
    s.printText("", true);
    header.destination = ask(app, "Enter destination of data : ");
    header.fileName = fileName;
    header.date = app.gedcom.today.empty() ? todaysGedcomDate() : app.gedcom.today;
    atPlace(ErrorPlace::GedcomSetUp, [&] { writeGedcomHeader(app.host(app.gedcom.path), header); });
}

Step finishSetUp(App& app) {
    app.gedcomOutput = true;
    app.gedcom.nextIndividualNumber = app.gedcom.lastIndividualNumber + 1;
    return Step{StepId::LoadAndShow};
}

}  // namespace

Step gedcomSetUp(App& app) {
    Screen& s = app.console.screen();
    s.setScrollWindow(1, 25);
    s.setColours(kNormal);
    s.clearWindow();
    app.gedcom.lastIndividualNumber = 0;

    s.printText("", true);
    s.printText("", true);
    std::string directory = ask(app, "Enter drive:\\path of GEDCOM File to save : ");
    if (directory.size() > 2 && directory.back() != '\\') directory += '\\';
    s.printText("", true);
    std::string fileName = ask(app, "Enter GEDCOM filename : ");
    fileName.erase(0, fileName.find_first_not_of(' '));
    app.gedcom.path = directory + fileName;

    // Opening creates a missing file; a name the host refuses brings these prompts back.
    const std::int64_t length = atPlace(ErrorPlace::GedcomProbe, [&] {
        const RecordFile probe(app.host(app.gedcom.path), 1, RecordFile::Mode::OpenOrCreate);
        return probe.byteLength();
    });
    if (length > 0) {
        switch (askAboutExistingFile(app)) {
        case Choice::ReEnter:
            return Step{StepId::GedcomSetUp};
        case Choice::Append:
            atPlace(ErrorPlace::GedcomSetUp, [&] {
                app.gedcom.lastIndividualNumber = prepareGedcomAppend(app.host(app.gedcom.path));
            });
            return finishSetUp(app);
        case Choice::Overwrite:
            break;  // the old content goes only when the header replaces it
        }
    }
    writeHeader(app, fileName);
    return finishSetUp(app);
}

Step fileGedcomPerson(App& app) {
    try {
        writeGedcomIndividual(app.host(app.gedcom.path), app.form.person,
                              app.gedcom.nextIndividualNumber);
    } catch (const FileError& error) {
        // Named as the user typed it, so the message on row 12 fits and says which file.
        throw FileError(error.kind(), app.gedcom.path, error.hostText(), ErrorPlace::GedcomWrite);
    }
    ++app.gedcom.nextIndividualNumber;
    return Step{StepId::ClearForm};
}

}  // namespace gleaner
