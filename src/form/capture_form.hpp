#pragma once
// The capture form: the person form in rows 1-11, block marking in the text window, field
// entry and note lines. Each operation returns the next step of the program.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "form/form_navigation.hpp"
#include "form/form_state.hpp"
#include "text/step.hpp"
#include "text/text_window.hpp"
#include "load/work_file.hpp"

namespace gleaner {

struct CaptureForm {
    Console& console;
    WorkFile& work;
    TextWindowState& window;
    FormState& form;
    const std::filesystem::path& workPath;

    // Draws the form with the person it holds and the text key line, then hands over to the
    // text window.
    Step drawForm();
    // Empties the person and draws the form again over the same text page.
    Step clearForm();
    // Draws the form again with the person it holds, over the same text page.
    Step showForm();
    // The marking loop, entered with the last key pressed.
    Step markBlock(Key lastKey);
    // The form's key loop, entered with E from the text window.
    Step editForm();
    // Asks for a missing sex before filing.
    void askSex();

    // Note lines, for note line k (1-5).
    // Adds the capture buffer to the note line (or deletes the line, if the user says so). A
    // piece that does not fit goes on into the next note lines, and the lines after them move
    // down; false when the five lines cannot hold it: then nothing is stored.
    bool storeNoteLine(int k);
    void deleteNoteLine(int k);
    void typeNoteText(int k);

private:
    TextWindow textWindow() { return TextWindow{console, work, window}; }
    Screen& screen() { return console.screen(); }
    // Stores the capture buffer into the current field and returns to the text window.
    // What a store takes: the marked block, a typed value, the See Notes key's date, or
    // nothing new after a note line was deleted (only the final steps run).
    enum class StoreKind { Marked, Typed, SeeNotesKey, AfterNoteDelete };
    Step storeCapture(StoreKind kind = StoreKind::Marked);
    // The text lines and words of the block marked now; nothing when none is.
    MarkedFrom markedBlock() const;
    // False when a date became See Notes and its wording found no room in the notes.
    bool storeIntoField(Field field, StoreKind kind);
    // Whether a store into the field takes the marked name or place apart into the fields it
    // is made of, and that store; it returns the first value cut to the field's length, if any.
    bool storesApart(Field field) const;
    std::string storeApart(Field field);
    // The marks at the cursor (K a word, D a date, M a name, P a place), highlighted; false
    // (and row 12 says why) when there is none there.
    bool startMark(Key key);
    // A field key while a block is marked: the block is stored there, as E and Enter would.
    Step storeMarkedBlock(Field field);
    // Keeps the wording of a date that became See Notes as a note led by the field's label.
    bool keepDateWording(Field field, std::string_view wording);
    // Removes the note that keeps a date field's wording, when there is one.
    void dropDateWording(Field field);
    // Removes the first note that begins with `start`.
    void removeNoteStartingWith(std::string_view start);
    bool keepDateWording(std::string_view label, std::string_view wording);
    // M in the form while a spouse is declared: a digit picks the marriage date (1) or a part
    // of its place (2-5), then Enter stores the marked block there, Ins types it, Del empties
    // it. Nothing when Esc goes back to the form.
    std::optional<Step> editMarriage();
    void showNoteLine(int k);
    // Shows a labelled field's value in its value area.
    void showValue(Field field);
    // Adds a piece as a new note after the notes stored so far, in the first note line from
    // there on that holds it whole; false when none does.
    bool addNote(std::string_view piece);
    // `cutTo`: the kept value when the stored one was cut, said on row 12.
    Step returnToTextWindow(const std::string& cutTo);
    void typeField(Field field);
    // Esc in the form: back to the text window without storing.
    Step leaveFormWithoutStoring();
    void showFormHelp();
};

// Cuts a note text longer than 78 characters at a word boundary among its last 19 positions.
std::string wrapNoteLine(std::string text);

}  // namespace gleaner
