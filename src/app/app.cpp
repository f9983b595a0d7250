#include "app/app.hpp"
#include "app/error_trap.hpp"

#include "app/exits.hpp"
#include "app/filing.hpp"
#include "app/gedcom_setup.hpp"
#include "app/paf_setup.hpp"
#include "app/person_list.hpp"
#include "app/relations.hpp"
#include "app/startup_screens.hpp"
#include "app/take_back.hpp"
#include "files/dos_name.hpp"
#include "form/capture_form.hpp"

namespace gleaner {

App::App(Console& c, std::filesystem::path start)
    : console(c), startDirectory(std::move(start)), workPath(startDirectory / kWorkFileName) {}

std::filesystem::path App::host(std::string_view dosName) const {
    return hostPath(dosName, startDirectory);
}


Step runStep(App& app, Step step) {
    TextWindow text = app.textWindow();
    CaptureForm form{app.console, app.work, app.window, app.form, app.workPath};
    switch (step.id) {
    case StepId::TitleScreen: return titleScreen(app);
    case StepId::InputPrompt: return inputFilePrompt(app);
    case StepId::TextNotFound: return textNotFoundPrompt(app);
    case StepId::OutputMenu: return outputMenu(app);
    case StepId::PafSetUp: return pafSetUp(app);
    case StepId::PafNotFound: return pafNotFound(app);
    case StepId::GedcomSetUp: return gedcomSetUp(app);
    case StepId::LoadAndShow: return loadAndShow(app);
    case StepId::DrawForm:
        return atPlace(ErrorPlace::ReadWorkFile, [&] { return form.drawForm(); });
    case StepId::ClearForm:
        return atPlace(ErrorPlace::ReadWorkFile, [&] { return form.clearForm(); });
    case StepId::FillTextWindow: return text.fillTextWindow();
    case StepId::TextKeyLoop:
        // What the start has to say, one notice a key, each until the next key.
        if (!app.notices.empty() && !app.window.keyLineMessage) {
            text.showMessage(app.notices.front());
            app.notices.erase(app.notices.begin());
        }
        return text.textKeyLoop();
    case StepId::CursorKey: return text.handleCursorKey(step.key);
    case StepId::MarkBlock: return form.markBlock(step.key);
    case StepId::EditForm: return form.editForm();
    case StepId::FileIndividual: return fileIndividual(app);
    case StepId::FilingFailed: return filingFailed(app);
    case StepId::TakeBack: return takeBack(app);
    case StepId::TakeBackFailed: return takeBackFailed(app);
    case StepId::Relate: return relate(app, step.key);
    case StepId::ListPersons: return listPersons(app);
    case StepId::LeaveProgram: return leaveProgram(app);
    case StepId::ShortExit: return shortExit(app);
    case StepId::NormalExit: return normalExit(app);
    case StepId::TextWindowExit: return textWindowExit(app);
    case StepId::ErrorExit: return errorExit(app);
    case StepId::End: break;
    }
    return Step{StepId::End};
}

int runProgram(App& app, Step start) {
    Step step = start;
    while (step.id != StepId::End) {
        try {
            step = runStep(app, step);
        } catch (const FileError& error) {
            step = routeError(app, error);
        } catch (const StopRequested&) {
            step = Step{app.textLoaded ? StepId::TextWindowExit : StepId::NormalExit};
        }
    }
    return app.exitStatus;
}

}  // namespace gleaner
