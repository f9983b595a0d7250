#include "app/exits.hpp"

#include <cctype>
#include <cerrno>
#include <unistd.h>

#include "gedcom/gedcom_file.hpp"
#include "normalise/numbers.hpp"
#include "text/screen_texts.hpp"
#include "text/window_rows.hpp"

namespace gleaner {

namespace {

std::string_view failedAction(ErrorPlace place) {
    switch (place) {
    case ErrorPlace::ReadWorkFile: return "read the work file";
    case ErrorPlace::DeleteWorkFile: return "delete the work file";
    case ErrorPlace::GedcomTrailer: return "write the GEDCOM trailer";
    case ErrorPlace::Unknown:
    case ErrorPlace::InputLookup:
    case ErrorPlace::LoadText:
    case ErrorPlace::GedcomProbe:
    case ErrorPlace::GedcomSetUp:
    case ErrorPlace::GedcomWrite:
    case ErrorPlace::PafProbe:
    case ErrorPlace::PafFolder:
    case ErrorPlace::PafSetUp:
    case ErrorPlace::PafFiling:
    case ErrorPlace::TakeBack: break;
    }
    return "";
}

// Why a load failed, in plain words.
std::string plainReason(const FileError& error) {
    switch (error.kind()) {
    case ErrorKind::DiskFull: return "the disk is full";
    case ErrorKind::AccessError: return "access to a file or folder was refused";
    case ErrorKind::FileNotFound: return "the file was not found";
    case ErrorKind::PathNotFound: return "the folder was not found";
    case ErrorKind::DeviceIo: return "the disk reported a read or write error";
    case ErrorKind::TooManyFiles: return "too many files are open";
    case ErrorKind::BadFileName:
    case ErrorKind::Other:
    case ErrorKind::SetDamaged:
    case ErrorKind::SetFull: break;
    }
    std::string text = error.hostText();
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// What failed, as the message's first line says it: a load that failed for any reason, or
// a missing or refused file outside the places that ask again. Empty for every other error,
// which gets the classic last-resort lines.
std::string ownMessage(const FileError& error) {
    if (error.place() == ErrorPlace::LoadText)
        return "Could not load the text: " + plainReason(error);
    if (!isNameKind(error.kind()) || failedAction(error.place()).empty()) return {};
    return "Could not " + std::string(failedAction(error.place()));
}

void deleteWorkFile(App& app) {
    app.work.close();
    atPlace(ErrorPlace::DeleteWorkFile, [&] {
        // One deleted behind the program is gone already.
        if (::unlink(app.workPath.c_str()) != 0 && errno != ENOENT)
            throwHostError(errno, app.workPath);
    });
}

// A GEDCOM file that records went into ends with its trailer however the program ends.
void writeTrailer(App& app) {
    if (app.gedcom.trailerWritten) return;
    atPlace(ErrorPlace::GedcomTrailer,
            [&] { writeGedcomTrailer(app.host(app.gedcom.path), app.run.missing()); });
    app.gedcom.trailerWritten = true;
}

}  // namespace


Step leaveProgram(App& app) {
    if (app.form.person.empty()) return Step{StepId::TextWindowExit};
    Screen& s = app.console.screen();
    printKeyLine(s, kLeaveGuardLine);
    s.moveCursor(kKeyLineRow, 79, false);
    const Key key = app.console.waitKey();
    if (key.isLetter('F')) {
        s.moveCursor(app.window.row, app.window.column, true);
        return Step{StepId::FileIndividual};
    }
    // Esc leaves from the screen an Esc in the text window leaves from; any other key goes
    // back to it.
    const Step back = app.textWindow().resumeTextKeys();
    return key == kEsc ? Step{StepId::TextWindowExit} : back;
}

Step shortExit(App& app) {
    app.console.screen().clearWindow();
    return Step{StepId::End};
}

Step normalExit(App& app) {
    Screen& s = app.console.screen();
    s.setScrollWindow(1, kScreenRows);
    s.setColours(kNormal);
    app.work.close();
    s.clearWindow();
    return Step{StepId::End};
}

Step textWindowExit(App& app) {
    Screen& s = app.console.screen();
    if (app.gedcomOutput) {
        writeTrailer(app);
        deleteWorkFile(app);
        s.clearWindow();
        return Step{StepId::End};
    }
    s.setScrollWindow(1, kScreenRows);
    s.setColours(kNormal);
    deleteWorkFile(app);
    s.clearWindow();
    return Step{StepId::End};
}


std::string fatalReport(const FileError& error) {
    const std::string own = ownMessage(error);
    std::string report =
        "gleaner: " + (own.empty() ? std::string("**  UNKNOWN ERROR ENCOUNTERED  ***") : own);
    report += " (location " + textOfNumber(static_cast<int>(error.place())) + ", error " +
              textOfNumber(error.kindNumber()) + "): " + error.what();
    return report;
}

Step errorExit(App& app) {
    Screen& s = app.console.screen();
    // The file has its header once the text is loaded; a trailer that failed is not tried again.
    if (app.gedcomOutput && app.textLoaded &&
        !(app.fatal && app.fatal->place() == ErrorPlace::GedcomTrailer)) {
        try {
            writeTrailer(app);
        } catch (const FileError&) {}
    }
    s.clearWindow();
    s.setColours(kBright);
    const std::string own = app.fatal ? ownMessage(*app.fatal) : std::string();
    if (!own.empty()) {
        s.printText("**  " + own + "  ***", true);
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
