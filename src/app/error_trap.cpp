#include "app/error_trap.hpp"
#include "app/gedcom_setup.hpp"

namespace gleaner {

namespace {

// The host's reason, after the name of the file it concerns unless that is `named`.
std::string reasonFor(const FileError& error, const std::filesystem::path& named) {
    const std::filesystem::path file(error.file());
    if (file == named || file.filename().empty()) return error.hostText();
    return file.filename().string() + ": " + error.hostText();
}

// The host path of a name, or nothing when the host refuses the name.
std::filesystem::path hostOrNothing(const App& app, const std::string& name) {
    try {
        return app.host(name);
    } catch (const FileError&) { return {}; }
}

}  // namespace

Step routeError(App& app, const FileError& error) {
    switch (error.place()) {
    case ErrorPlace::InputLookup: return Step{StepId::TextNotFound};
    case ErrorPlace::GedcomSetUp:
        abandonGedcomSetUp(app);  // a file the probe made goes again
        [[fallthrough]];
    case ErrorPlace::GedcomProbe:
        // Nothing of the file was changed: the prompts ask again, saying why.
        app.promptMessage = "Cannot use " + app.gedcom.path + ": " +
                            reasonFor(error, hostOrNothing(app, app.gedcom.path));
        return Step{StepId::GedcomSetUp};
    case ErrorPlace::PafProbe:
        app.promptMessage = "Cannot use " + app.paf.path + ": " +
                            reasonFor(error, hostOrNothing(app, app.paf.indivName));
        return Step{StepId::PafSetUp};
    case ErrorPlace::PafFiling:
    case ErrorPlace::GedcomWrite:
        // The person stays on the form, unfiled; the set or file keeps what it had.
        app.filingError = error;
        return Step{StepId::FilingFailed};
    case ErrorPlace::TakeBack:
        // The filing stays filed and the form as it was.
        app.filingError = error;
        return Step{StepId::TakeBackFailed};
    case ErrorPlace::PafFolder:
        // Nothing of the set is made yet.
        app.promptMessage = "Could not create the folder " + app.paf.path + ": " + error.hostText();
        return Step{StepId::PafNotFound};
    case ErrorPlace::PafSetUp:
        if (!isNameKind(error.kind())) break;
        app.promptMessage =
            "Could not create the set in " + app.paf.path + ": " + reasonFor(error, {});
        return Step{StepId::PafNotFound};
    case ErrorPlace::Unknown:
    case ErrorPlace::LoadText:
    case ErrorPlace::ReadWorkFile:
    case ErrorPlace::DeleteWorkFile:
    case ErrorPlace::GedcomTrailer: break;
    }
    app.fatal = error;
    return Step{StepId::ErrorExit};
}

}  // namespace gleaner
