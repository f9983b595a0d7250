#include "app/startup_screens.hpp"

#include <string>
#include <utility>

#include "app/gedcom_setup.hpp"
#include "app/load_progress.hpp"
#include "app/paf_setup.hpp"
#include "app/prompt_text.hpp"
#include "app/version.hpp"
#include "files/record_file.hpp"
#include "text/screen_texts.hpp"

namespace gleaner {

Step titleScreen(App& app) {
    Screen& s = app.console.screen();
    s.setColours(kNormal);
    s.clearWindow();
    struct Line {
        int row, column;
        std::string_view text;
    };
    static constexpr Line kLines[] = {
        {1, 34, "GLEANER.EXE"},
        {6, 5, "This program copies data from any ASCII text file and imports them"},
        {7, 5, "into a PAF database, GEDCOM  2.1/2.2, or into an Address File."},
        {9, 5, "The source file should contain only printable ASCII characters."},
        {12, 5, "Press any key to continue"},
    };
    for (const Line& line : kLines) {
        s.moveCursor(line.row, line.column);
        s.printText(line.text);
    }
    s.moveCursor(2, 28);
    s.printText("Version " + std::string(programVersion()) + ", 10 Mar 1993");
    app.console.waitKey();
    s.setScrollWindow(1, kScreenRows);
    s.setColours(kNormal);
    return Step{StepId::InputPrompt};
}

Step inputFilePrompt(App& app) {
    Screen& s = app.console.screen();
    s.clearWindow();
    app.form.person.clear();
    app.window.mark.capture.clear();
    app.window.keepPlace = false;
    s.printText("", true);
    s.printText("", true);
    printAlternating(s, {"Enter ", "drive:\\path\\filename ", "of input text file : "});
    std::string name;
    if (app.namedInput) {
        // The name from the command line is shown as if it had been typed, once.
        name = *std::exchange(app.namedInput, std::nullopt);
        printBright(s, name);
        s.printText("", true);
        app.console.show();
    } else {
        name = readBrightLine(app.console);
    }
    name.erase(0, name.find_first_not_of(' '));
    app.inputName = name;

    const bool found = atPlace(ErrorPlace::InputLookup, [&] {
        const RecordFile probe(app.host(app.inputName), 1, RecordFile::Mode::ReadOnly);
        return probe.byteLength() >= 1;
    });
    return Step{found ? StepId::OutputMenu : StepId::TextNotFound};
}

namespace {

// True when the name typed is a folder of this machine, not a text in it.
bool namesFolder(const App& app) {
    if (app.inputName.empty()) return false;
    try {
        std::error_code ignored;
        return std::filesystem::is_directory(app.host(app.inputName), ignored);
    } catch (const FileError&) { return false; }
}

}  // namespace

Step textNotFoundPrompt(App& app) {
    Screen& s = app.console.screen();
    s.printText("", true);
    if (namesFolder(app)) {
        s.setColours(kBright);
        s.printText(app.inputName);
        s.setColours(kNormal);
        s.printText(" is a folder, not a text file", true);
    } else {
        s.printText("Text not found in ");
        s.setColours(kBright);
        s.printText(app.inputName, true);
        s.setColours(kNormal);
    }
    s.printText("", true);
    printAlternating(s, {"<", "R", ">e-enter or <", "Q", "uit :"});
    const Key key = waitForOneOf(app.console, "RQ");
    return Step{key.isLetter('R') ? StepId::InputPrompt : StepId::ShortExit};
}

Step outputMenu(App& app) {
    Screen& s = app.console.screen();
    s.clearWindow();
    s.moveCursor(2, 28);
    s.setColours(kReverse);
    s.printText(" OUTPUT FILE SELECTION ");
    struct Entry {
        int row;
        std::string_view digit, text;
    };
    static constexpr Entry kEntries[] = {
        {4, "1>", " PAF Family Records  "},
        {6, "2>", " GEDCOM    Format 2.1/2.2"},
        {8, "3>", " Address Book     *Future"},
    };
    for (const Entry& entry : kEntries) {
        s.moveCursor(entry.row, 20);
        printAlternating(s, {entry.digit, entry.text}, true);
    }
    s.moveCursor(10, 15);
    s.printText("Make Selection by Number : ");
    const Key key = waitForOneOf(app.console, "12");
    s.printText(std::string(1, static_cast<char>(key.ch)), true);
    return Step{key.is('1') ? StepId::PafSetUp : StepId::GedcomSetUp};
}

Step loadAndShow(App& app) {
    app.work.close();
    Screen& s = app.console.screen();
    s.setScrollWindow(1, kScreenRows);
    drawWaitingScreen(s);
    LoadProgress progress(app.console);
    try {
        app.window.loaded = atPlace(ErrorPlace::LoadText, [&] {
            return loadWorkFile(
                app.host(app.inputName), app.workPath, app.textEncoding,
                [&](std::uint64_t done, std::uint64_t total) { progress.update(done, total); });
        });
    } catch (const FileError&) {
        // Nothing of this run stays behind: the work file is gone, and so is an output file
        // the set-up made.
        if (app.gedcomOutput)
            abandonGedcomSetUp(app);
        else
            abandonPafSetUp(app);
        throw;
    }
    app.textLoaded = true;
    if (app.gedcomOutput) completeGedcomSetUp(app);
    return Step{StepId::DrawForm};
}

}  // namespace gleaner
