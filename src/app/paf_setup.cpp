#include "app/paf_setup.hpp"

#include <algorithm>
#include <string>

#include "app/prompt_text.hpp"
#include "paf/paf_error.hpp"
#include "paf/paf_filing.hpp"
#include "paf/paf_path.hpp"
#include "paf/paf_set.hpp"

namespace gleaner {

namespace {

PafFiles filesOf(const App& app) { return pafFilesIn(app.paf.path, app.startDirectory); }

}  // namespace

Step pafSetUp(App& app) {
    Screen& s = app.console.screen();
    for (int i = 0; i < 3; ++i) s.printText("", true);
    printAlternating(s, {"Enter ", "drive:\\path ", "of PAF Data files : "});
    const int row = s.cursorRow();
    const int column = s.cursorColumn();

    // Leading blanks go before the path is mended, so that all six names share one
    // directory; a line of nothing but blanks is asked again like an empty one.
    std::string typed;
    for (;;) {
        typed = readBrightLine(app.console);
        typed.erase(0, std::min(typed.find_first_not_of(' '), typed.size()));
        if (!typed.empty()) break;
        s.moveCursor(row, column);
    }
    app.paf.path = normalisePafPath(typed);
    app.paf.indivName = app.paf.path + std::string(kIndividualFile.name);

    const std::filesystem::path individuals =
        atPlace(ErrorPlace::PafProbe, [&] { return app.host(app.paf.indivName); });
    return Step{pafSetPresent(individuals) ? StepId::LoadAndShow : StepId::PafNotFound};
}

Step pafNotFound(App& app) {
    Screen& s = app.console.screen();
    s.printText("", true);
    s.printText("Family Records not found in ");
    s.setColours(kBright);
    s.printText(app.paf.path, true);
    s.setColours(kNormal);
    s.printText("", true);
    printAlternating(s, {"Do you want <", "C", ">reate them, <", "R", ">e-enter, or <", "Q", ">uit :"});
    const Key key = waitForOneOf(app.console, "CRQ");
    if (key.isLetter('R')) return Step{StepId::PafSetUp};
    if (key.isLetter('Q')) return Step{StepId::NormalExit};
    createPafSet(atPlace(ErrorPlace::PafSetUp, [&] { return filesOf(app); }));
    return Step{StepId::LoadAndShow};
}

Step filePafPerson(App& app) {
    const PafFiles files = atPlace(ErrorPlace::PafFiling, [&] { return filesOf(app); });
    // Messages name the files as the user named the set: the typed path and the file name.
    auto typedName = [&](const std::string& hostName) {
        for (const PafFileKind& kind : kPafFileKinds) {
            if (files.of(kind).string() == hostName) return app.paf.path + std::string(kind.name);
        }
        return hostName;
    };
    try {
        filePerson(files, app.form.person);
    } catch (const PafError& error) {
        // Nothing was written: the set keeps what it had and the person stays on the form.
        app.filingMessage = typedName(error.fileName()) + error.rest();
        return Step{StepId::FilingFailed};
    } catch (const FileError& error) {
        throw FileError(error.kind(), typedName(error.file()), error.hostText(), ErrorPlace::PafFiling);
    }
    return Step{StepId::ClearForm};
}

}  // namespace gleaner
