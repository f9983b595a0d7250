#pragma once
// The working screen built straight from load and show, driven by scripted keys through the
// program's own steps. Keys are queued first; run() then follows the steps until the script is
// used up. A run may only be resumed where the program waits in the text window's key loop.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/app.hpp"
#include "support/scripted_console.hpp"
#include "support/program_run.hpp"
#include "support/temp_dir.hpp"
#include "support/screen_text.hpp"

namespace gleaner::testing {

// Twelve lines and a few more; the names, dates and places sit at known places of their rows.
inline const std::vector<std::string> kSampleLines = {
    "Baptisms of the parish of St. Mary, 1870",               // row 13
    "    smith, Johann Friedrich Wilhelm  born 12 May 1870",  // row 14
    "  in Springfield, Massachusetts, son of Peter",          // row 15
    "abcdefghijklmnopqrstuvwxyz0123456789",                   // row 16
    "",                                                       // row 17
    "Burial 3 Jun 1901 at Salem",                             // row 18
    "line seven",
    "line eight",
    "line nine",
    "line ten",
    "line eleven",
    "line twelve",  // row 24
    "line thirteen",
    "line fourteen",
};

inline std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

struct FormRun {
    TempDir dir;
    ScriptedConsole console;
    App app{console, dir.path()};
    Step step{StepId::LoadAndShow};

    explicit FormRun(const std::string& text = joinLines(kSampleLines)) {
        dir.write("in.txt", text);
        app.inputName = "in.txt";
        run();
    }

    // Follows the program's steps until the keys are used up.
    void run() {
        if (step.id != StepId::LoadAndShow && step.id != StepId::TextKeyLoop)
            ADD_FAILURE() << "a run resumed in the middle of a screen";
        try {
            while (step.id != StepId::End) step = runStep(app, step);
        } catch (const ScriptEnded&) {}
    }
    void keys(std::initializer_list<Key> ks) { console.press(ks); }
    void key(Key k, int times = 1) {
        for (int i = 0; i < times; ++i) console.press(k);
    }
    void type(std::string_view text) { console.type(text); }

    // Keys that take the text cursor from where it is now to (row, column), rows 13-24.
    void goTo(int row, int column) {
        for (int r = app.window.row; r < row; ++r) key(kDown);
        for (int r = app.window.row; r > row; --r) key(kUp);
        for (int c = app.window.column; c < column; ++c) key(kRight);
        for (int c = app.window.column; c > column; --c) key(kLeft);
    }
    // Keys that mark `length` cells from (row, column), then E into the form.
    void markAndEnter(int row, int column, int length) {
        goTo(row, column);
        key(charKey('b'));
        key(kRight, length - 1);
        key(charKey('e'));
    }
    // In the form, from SurName: Right to the field.
    void toField(int field) { key(kRight, field - 1); }
    // Marks the block, stores it into the field with Enter and runs to the text key loop.
    void store(int row, int column, int length, int field) {
        markAndEnter(row, column, length);
        toField(field);
        key(kEnter);
        run();
    }

    const Screen& screen() const { return console.screen(); }
    std::string row(int r) const { return rowText(screen(), r); }
    const Cell& cell(int r, int c) const { return screen().cell(r, c); }
    // Column (from 1) where the text first appears on the row; 0 when it does not.
    int columnOf(int r, std::string_view text) const {
        const std::size_t at = row(r).find(text);
        return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
    }
    // The characters of row r from column c, n of them.
    std::string cells(int r, int c, int n) const {
        return row(r).substr(static_cast<std::size_t>(c - 1), static_cast<std::size_t>(n));
    }
    bool allColoured(int r, int from, int to, Colours colours) const {
        for (int c = from; c <= to; ++c)
            if (cell(r, c).colours != colours) return false;
        return true;
    }
    const Person& person() const { return app.form.person; }
};

}  // namespace gleaner::testing
