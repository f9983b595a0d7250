#include "app/filing.hpp"

#include <algorithm>
#include <array>

#include "app/gedcom_setup.hpp"
#include "app/paf_setup.hpp"
#include "charset/utf8.hpp"
#include "form/capture_form.hpp"
#include "text/screen_texts.hpp"
#include "text/window_rows.hpp"

namespace gleaner {

namespace {
// The longest message row 12 shows.
constexpr std::size_t kKeyLineWidth = 79;
// Row 12 after F on a form without a name: nothing is written.
constexpr std::string_view kNothingToFile = "  Nothing to file: the form holds no name";

// A name is what the form shows of one: blanks alone, marked from an empty row, are none.
bool holdsName(const Person& person) {
    return std::ranges::any_of(std::array{SurName, Giv1, Giv2, Giv3}, [&](Field field) {
        return std::ranges::any_of(person.value(field),
                                   [](char c) { return static_cast<unsigned char>(c) > ' '; });
    });
}
}  // namespace

std::string keyLineMessage(std::string_view leadText, std::string_view fileText,
                           std::string_view wordsText) {
    // Counted in characters, so that a cut never falls inside a letter of several bytes.
    const std::u32string lead = utf32Of(leadText), file = utf32Of(fileText),
                         words = utf32Of(wordsText);
    const std::u32string kCut = U"...";
    const std::size_t room = kKeyLineWidth - std::min(lead.size(), kKeyLineWidth);
    std::u32string shown = file;
    // The folder loses its front first, down to the separator before the name.
    const std::size_t nameStart = file.find_last_of(U"\\/") + 1;  // 0 when there is no folder
    if (shown.size() + words.size() > room && nameStart > 1) {
        const std::size_t fixed = kCut.size() + (file.size() - nameStart) + words.size();
        const std::size_t folderKept =
            std::clamp<std::size_t>(room > fixed ? room - fixed : 0, 1, nameStart - 1);
        if (kCut.size() < nameStart - folderKept)
            shown = kCut + file.substr(nameStart - folderKept);
    }
    if (shown.size() + words.size() <= room) return utf8Of(lead + shown + words);
    // Then the words after the name lose their end.
    if (shown.size() + kCut.size() <= room)
        return utf8Of(lead + shown + words.substr(0, room - kCut.size() - shown.size()) + kCut);
    // A name longer than the row itself keeps its end.
    const std::u32string text = shown + words;
    return utf8Of(lead + kCut + text.substr(text.size() - (room - kCut.size())));
}

Step fileIndividual(App& app) {
    const Person& person = app.form.person;
    if (!holdsName(person)) {
        app.textWindow().showMessage(kNothingToFile);
        return Step{StepId::TextKeyLoop};
    }
    app.formAtFiling = app.form;  // what a take-back of this filing puts back on the form
    CaptureForm form{app.console, app.work, app.window, app.form, app.workPath};
    if (person.value(SEX).empty()) form.askSex();
    return app.gedcomOutput ? fileGedcomPerson(app) : filePafPerson(app);
}

Step filingFailed(App& app) {
    Screen& s = app.console.screen();
    const bool filed = app.filedAnyway;
    s.setScrollWindow(1, kScreenRows);
    // The message is the file's name and what is said of it.
    const FileError& error = *app.filingError;
    const std::string_view message = error.what();
    printMessageLine(
        s, keyLineMessage(
               filed ? "Filed, but the disk reported an error: " : "Not filed: ", error.file(),
               message.substr(std::min(error.file().size(), message.size()))));
    s.moveCursor(kKeyLineRow, 79, false);
    app.console.waitKey();
    app.filingError.reset();
    app.filedAnyway = false;
    if (filed) return Step{StepId::ClearForm};

    // A sex given at the prompt stays with the person, so it is shown on the form.
    const std::string& sex = app.form.person.value(SEX);
    if (!sex.empty()) {
        const ScreenPosition at = app.form.entryOf(SEX);
        s.setColours(kBright);
        s.moveCursor(at.row, at.column);
        s.printText(sex);
    }
    return app.textWindow().resumeTextKeys();
}

}  // namespace gleaner
