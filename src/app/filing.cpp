#include "app/filing.hpp"

#include "app/gedcom_setup.hpp"
#include "app/paf_setup.hpp"
#include "form/capture_form.hpp"
#include "text/screen_texts.hpp"

namespace gleaner {

namespace {
// Row 12 after F on a form without a name: nothing is written.
constexpr std::string_view kNothingToFile = "  Nothing to file: the form holds no name";
}  // namespace

std::string filingFailureText(std::string_view message) {
    constexpr std::string_view kLead = "Not filed: ";
    constexpr std::size_t kRoom = 79 - kLead.size();
    // The host's reason comes last, so a long message loses the front of its file name.
    if (message.size() <= kRoom) return std::string(kLead) + std::string(message);
    return std::string(kLead) + "..." + std::string(message.substr(message.size() - (kRoom - 3)));
}

Step fileIndividual(App& app) {
    const Person& person = app.form.person;
    if (person.value(SurName).empty() && person.value(Giv1).empty() && person.value(Giv2).empty() &&
        person.value(Giv3).empty()) {
        app.textWindow().showMessage(kNothingToFile);
        return Step{StepId::TextKeyLoop};
    }
    CaptureForm form{app.console, app.work, app.window, app.form, app.workPath};
    if (person.value(SEX).empty()) form.askSex();
    return app.gedcomOutput ? fileGedcomPerson(app) : filePafPerson(app);
}

Step filingFailed(App& app) {
    Screen& s = app.console.screen();
    s.setScrollWindow(1, 25);
    printMessageLine(s, filingFailureText(app.filingMessage));
    s.moveCursor(12, 79, false);
    app.console.waitKey();
    app.filingMessage.clear();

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
