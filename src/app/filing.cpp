#include "app/filing.hpp"

#include <algorithm>
#include <array>

#include "app/gedcom_setup.hpp"
#include "app/paf_setup.hpp"
#include "form/capture_form.hpp"
#include "text/screen_texts.hpp"
#include "text/window_rows.hpp"

namespace gleaner {

namespace {
// Row 12 after F on a form without a name: nothing is written.
constexpr std::string_view kNothingToFile = "  Nothing to file: the form holds no name";

// A name is what the form shows of one: blanks alone, marked from an empty row, are none.
bool holdsName(const Person& person) {
    return std::ranges::any_of(std::array{SurName, Giv1, Giv2, Giv3}, [&](Field field) {
        return std::ranges::any_of(person.value(field), [](char c) { return static_cast<unsigned char>(c) > ' '; });
    });
}
}  // namespace

std::string keyLineMessage(std::string_view lead, std::string_view message) {
    const std::size_t room = 79 - lead.size();
    // The host's reason comes last, so a long message loses the front of its file name.
    if (message.size() <= room) return std::string(lead) + std::string(message);
    return std::string(lead) + "..." + std::string(message.substr(message.size() - (room - 3)));
}

Step fileIndividual(App& app) {
    const Person& person = app.form.person;
    if (!holdsName(person)) {
        app.textWindow().showMessage(kNothingToFile);
        return Step{StepId::TextKeyLoop};
    }
    CaptureForm form{app.console, app.work, app.window, app.form, app.workPath};
    if (person.value(SEX).empty()) form.askSex();
    return app.gedcomOutput ? fileGedcomPerson(app) : filePafPerson(app);
}

Step filingFailed(App& app) {
    Screen& s = app.console.screen();
    const bool filed = app.filedAnyway;
    s.setScrollWindow(1, kScreenRows);
    printMessageLine(s, keyLineMessage(filed ? "Filed, but the disk reported an error: " : "Not filed: ",
                                       app.filingMessage));
    s.moveCursor(kKeyLineRow, 79, false);
    app.console.waitKey();
    app.filingMessage.clear();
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
