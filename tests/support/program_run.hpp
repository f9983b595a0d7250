#pragma once
// Runs the whole program against a key script in a scratch directory.
#include <string>

#include "app/app.hpp"
#include "support/scripted_console.hpp"
#include "support/temp_dir.hpp"
#include "support/screen_text.hpp"

namespace gleaner::testing {

struct ProgramRun {
    TempDir dir;
    ScriptedConsole console;
    App app{console, dir.path()};
    // The header's submitter does not depend on who runs the tests.
    bool submitterSet = (app.gedcom.submitter = "Tester", true);
    bool ended = false;  // the program reached its end (rather than running out of keys)
    int status = -1;

    // Runs until the program ends or the keys are used up.
    void run() { resume(Step{StepId::TitleScreen}); }
    // Goes on at that step after the keys ran out, as the program's loop does.
    void resume(Step step) {
        try {
            status = runProgram(app, step);
            ended = true;
        } catch (const ScriptEnded&) {}
    }
    const Screen& screen() const { return console.screen(); }
    std::string row(int r) const { return rowText(screen(), r); }
    // Keys for: title screen, the input file name, menu choice.
    void startWith(std::string_view inputName, char menuChoice) {
        console.press(charKey(' '));
        console.type(inputName);
        console.press(kEnter);
        console.press(charKey(menuChoice));
    }
    // Starts with PAF output into a new set in the scratch directory.
    void startPaf(std::string_view inputName) {
        startWith(inputName, '1');
        console.type("C:");  // the drive: the scratch directory
        console.press(kEnter);
        console.press(charKey('C'));
    }
    // From the text window: into the form, over to the field, Ins, the text and Enter.
    void typeInto(int field, std::string_view text) {
        console.press(charKey('E'));
        for (int f = SurName; f < field; ++f) console.press(kRight);
        console.press(kIns);
        console.type(text);
        console.press(kEnter);
    }
    // Starts with GEDCOM output: menu choice 2, then the directory and file name typed.
    void startGedcom(std::string_view inputName, std::string_view directory,
                     std::string_view fileName) {
        startWith(inputName, '2');
        console.type(directory);
        console.press(kEnter);
        console.type(fileName);
        console.press(kEnter);
    }
};

// A text of n lines "line 1", "line 2", ... with CR LF ends.
inline std::string numberedLines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

// The first row (1-25) that shows the text; 0 when none does.
inline int rowWith(const ProgramRun& run, std::string_view text) {
    for (int r = 1; r <= 25; ++r) {
        if (run.row(r).find(text) != std::string::npos) return r;
    }
    return 0;
}

// Text row as shown, trailing blanks removed.
inline std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace gleaner::testing
