#pragma once
// The steps of the loop at the top: the start-up screens, the working screen's steps and the
// ways out. The screens hand the keyboard to each other by returning the next step to the
// loop, never by calling the next screen: the stack stays flat however many keys arrive.
#include "console/keys.hpp"
#include "text/screen_step.hpp"

namespace gleaner {

enum class StepId {
    // start-up
    TitleScreen, InputPrompt, TextNotFound, OutputMenu,
    PafSetUp, PafNotFound, GedcomSetUp, LoadAndShow,
    // the working screen
    DrawForm, ClearForm, FillTextWindow, TextKeyLoop, CursorKey, MarkBlock, EditForm,
    FileIndividual, FilingFailed, Relate, ListPersons,
    // ways out (LeaveProgram is Esc in the text window, which asks first when the form holds
    // anything)
    LeaveProgram, ShortExit, NormalExit, TextWindowExit, ErrorExit, End,
};

struct Step {
    StepId id;
    Key key{};  // the key handed on, for CursorKey and MarkBlock
};

// The loop's step for a step of the working screen.
constexpr Step toStep(ScreenStep step) {
    switch (step.id) {
    case ScreenStepId::DrawForm: return Step{StepId::DrawForm, step.key};
    case ScreenStepId::ClearForm: return Step{StepId::ClearForm, step.key};
    case ScreenStepId::FillTextWindow: return Step{StepId::FillTextWindow, step.key};
    case ScreenStepId::TextKeyLoop: return Step{StepId::TextKeyLoop, step.key};
    case ScreenStepId::CursorKey: return Step{StepId::CursorKey, step.key};
    case ScreenStepId::MarkBlock: return Step{StepId::MarkBlock, step.key};
    case ScreenStepId::EditForm: return Step{StepId::EditForm, step.key};
    case ScreenStepId::FileIndividual: return Step{StepId::FileIndividual, step.key};
    case ScreenStepId::LeaveProgram: return Step{StepId::LeaveProgram, step.key};
    case ScreenStepId::Relate: return Step{StepId::Relate, step.key};
    case ScreenStepId::ListPersons: return Step{StepId::ListPersons, step.key};
    }
    return Step{StepId::End};
}

}  // namespace gleaner
