#include "app/take_back.hpp"

#include <optional>

#include "app/filing.hpp"
#include "app/gedcom_setup.hpp"
#include "app/paf_setup.hpp"
#include "charset/unicode_text.hpp"
#include "form/capture_form.hpp"
#include "paf/paf_take_back.hpp"
#include "text/screen_texts.hpp"
#include "text/window_rows.hpp"

namespace gleaner {

namespace {

constexpr std::string_view kNothingToTakeBack =
    "  Nothing to take back: no person was filed in this run";

// Row 12 after a take-back: the name, and what became of the output where the row has room.
std::string takenBackMessage(const std::string& name) {
    std::string text = "  Taken back: " + name + " is on the form again";
    constexpr std::string_view kOutput = "; the output is as before";
    if (cellsOf(text) + kOutput.size() <= kMessageWidth) text += kOutput;
    return text;
}

// Row 12's question, the name cut to what the row leaves it.
std::string question(const std::string& name, bool dropsForm) {
    const std::string_view lead = dropsForm ? " Drop the form and take back " : " Take back ";
    const std::string_view tail =
        dropsForm ? "?  <T> yes,  any other key: no" : "?  <T> take it back,  any other key: no";
    const std::size_t room = kMessageWidth - lead.size() - tail.size();  // in cells
    const std::string shown =
        cellsOf(name) <= room ? name : name.substr(0, bytesFitting(name, room - 3)) + "...";
    return std::string(lead) + shown + std::string(tail);
}

// Puts the output back as it was before the filing: the name of the file that changed since
// when that is refused.
std::optional<std::string> putOutputBack(App& app, const FiledPerson& filed) {
    if (const auto* gedcom = std::get_if<GedcomFilingUndo>(&filed.undo)) {
        if (!takeBackGedcomFiling(gedcomFile(app), *gedcom, app.gedcomLock)) return app.gedcom.path;
        app.gedcom.nextIndividualNumber = filed.gedcomNumber;
        app.gedcom.nextFamilyNumber = filed.gedcomFamilyNumber;
        app.gedcom.sourceInFile = filed.sourceInFile;
        return std::nullopt;
    }
    const TakeBackResult result =
        takeBackFiling(filesOf(app), std::get<FilingUndo>(filed.undo), app.paf.names);
    noticePlayBack(app, result.playBack);
    return result.changedFile;
}

}  // namespace

std::string personName(const Person& person) {
    std::string name;
    for (const Field given : {Giv1, Giv2, Giv3}) {
        if (!person.value(given).empty()) name += person.value(given) + " ";
    }
    return name + upperCaseOf(person.value(SurName));
}

Step takeBack(App& app) {
    TextWindow text = app.textWindow();
    if (app.filed.empty()) {
        text.showMessage(kNothingToTakeBack);
        return Step{StepId::TextKeyLoop};
    }
    const std::string name = personName(app.filed.back().form.person);
    Screen& s = app.console.screen();
    printMessageLine(s, question(name, !app.form.person.empty()));
    s.moveCursor(kKeyLineRow, 79, false);
    if (!app.console.waitKey().isLetter('T')) return text.resumeTextKeys();

    std::string taken = takenBackMessage(name);
    try {
        const std::optional<std::string> changed =
            atPlace(ErrorPlace::TakeBack, [&] { return putOutputBack(app, app.filed.back()); });
        if (changed) {
            text.showMessage(keyLineMessage("Not taken back: ", *changed,
                                            " changed since that filing; nothing was written"));
            return Step{StepId::TextKeyLoop};
        }
    } catch (const FiledWithError& done) {
        taken = keyLineMessage("Taken back, but the disk reported an error: ", done.error.file(),
                               ": " + done.error.hostText());
    }
    app.form = app.filed.back().form;
    app.run = app.filed.back().run;
    app.filed.pop_back();
    app.notices.insert(app.notices.begin(), taken.substr(0, bytesFitting(taken, kMessageWidth)));
    CaptureForm form{app.console, app.work, app.window, app.form, app.workPath};
    return atPlace(ErrorPlace::ReadWorkFile, [&] { return form.showForm(); });
}

Step takeBackFailed(App& app) {
    Screen& s = app.console.screen();
    const FileError& error = *app.filingError;
    const std::string_view message = error.what();
    printMessageLine(s,
                     keyLineMessage("Not taken back: ", error.file(),
                                    message.substr(std::min(error.file().size(), message.size()))));
    s.moveCursor(kKeyLineRow, 79, false);
    app.console.waitKey();
    app.filingError.reset();
    return app.textWindow().resumeTextKeys();
}

}  // namespace gleaner
