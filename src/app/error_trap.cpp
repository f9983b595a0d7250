#include "app/app.hpp"

namespace gleaner {

Step routeError(App& app, const FileError& error) {
    switch (error.place()) {
    case ErrorPlace::InputLookup: return Step{StepId::TextNotFound};
    case ErrorPlace::GedcomProbe: return Step{StepId::GedcomSetUp};
    case ErrorPlace::PafProbe: return Step{StepId::PafSetUp};
    case ErrorPlace::PafFiling:
    case ErrorPlace::GedcomWrite:
        // The person stays on the form, unfiled; the set or file keeps what it had.
        app.filingMessage = error.what();
        return Step{StepId::FilingFailed};
    default: break;
    }
    if (error.place() == ErrorPlace::PafSetUp && isNameKind(error.kind()))
        return Step{StepId::PafNotFound};
    app.fatal = error;
    return Step{StepId::ErrorExit};
}

}  // namespace gleaner
