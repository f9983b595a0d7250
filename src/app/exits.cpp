#include "app/exits.hpp"

#include "gedcom/gedcom_file.hpp"
#include "normalise/numbers.hpp"

namespace gleaner {

namespace {

std::string_view failedAction(ErrorPlace place) {
    switch (place) {
    case ErrorPlace::LoadText: return "load the text into the work file";
    case ErrorPlace::ReadWorkFile: return "read the work file";
    case ErrorPlace::DeleteWorkFile: return "delete the work file";
    case ErrorPlace::GedcomSetUp: return "set up the GEDCOM file";
    case ErrorPlace::GedcomTrailer: return "write the GEDCOM trailer";
    default: return "";
    }
}

// A missing or refused file outside the places that ask again gets a message that says
// what failed; every other error the classic last-resort lines.
bool hasOwnMessage(const FileError& error) {
    return isNameKind(error.kind()) && !failedAction(error.place()).empty();
}

void deleteWorkFile(App& app) {
    app.work.close();
    atPlace(ErrorPlace::DeleteWorkFile, [&] { deleteFile(app.workPath); });
}

}  // namespace


Step shortExit(App& app) {
    app.console.screen().clearWindow();
    return Step{StepId::End};
}

Step normalExit(App& app) {
    Screen& s = app.console.screen();
    s.setScrollWindow(1, 25);
    s.setColours(kNormal);
    app.work.close();
    s.clearWindow();
    return Step{StepId::End};
}

Step textWindowExit(App& app) {
    Screen& s = app.console.screen();
    if (app.gedcomOutput) {
        atPlace(ErrorPlace::GedcomTrailer, [&] { writeGedcomTrailer(app.host(app.gedcom.path)); });
        deleteWorkFile(app);
        s.clearWindow();
        return Step{StepId::End};
    }
    s.setScrollWindow(1, 25);
    s.setColours(kNormal);
    deleteWorkFile(app);
    s.clearWindow();
    return Step{StepId::End};
}


std::string fatalReport(const FileError& error) {
    std::string report = hasOwnMessage(error)
                             ? "gleaner: could not " + std::string(failedAction(error.place()))
                             : std::string("gleaner: **  UNKNOWN ERROR ENCOUNTERED  ***");
    report += " (location " + textOfNumber(static_cast<int>(error.place())) + ", error " +
              textOfNumber(error.kindNumber()) + "): " + error.what();
    return report;
}

Step errorExit(App& app) {
    Screen& s = app.console.screen();
    s.clearWindow();
    s.setColours(kBright);
    if (app.fatal && hasOwnMessage(*app.fatal)) {
        s.printText("**  Could not " + std::string(failedAction(app.fatal->place())) + "  ***", true);
        s.printText(app.fatal->what(), true);
    } else {
        s.tabTo(20);
        s.printText("**  UNKNOWN ERROR ENCOUNTERED  ***", true);
        const int location = app.fatal ? static_cast<int>(app.fatal->place()) : 0;
        s.printText(textOfNumber(location), true);
    }
    s.tabTo(25);
    s.printText(" *** RETURNING TO DOS ***", true);
    s.setColours(kNormal);
    app.work.close();
    app.exitStatus = 1;
    return Step{StepId::End};
}

}  // namespace gleaner
