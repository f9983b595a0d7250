#pragma once
// The steps of the loop at the top: the start-up screens, the working screen's steps and the
// ways out. The screens hand the keyboard to each other by returning the next step to the
// loop, never by calling the next screen: the stack stays flat however many keys arrive. The
// working screen (the text window and the form) returns the steps of its own screens, and F
// (file the person), T (take back the last person filed) and Esc (leave), which the loop
// carries out.
#include "console/keys.hpp"

namespace gleaner {

enum class StepId {
    // start-up
    TitleScreen,
    InputPrompt,
    TextNotFound,
    OutputMenu,
    PafSetUp,
    PafNotFound,
    GedcomSetUp,
    LoadAndShow,
    // the working screen
    DrawForm,
    ClearForm,
    FillTextWindow,
    TextKeyLoop,
    CursorKey,
    MarkBlock,
    EditForm,
    FileIndividual,
    FilingFailed,
    TakeBack,
    TakeBackFailed,
    // a relation key (the key with it), and the list of the run's persons
    Relate,
    ListPersons,
    // ways out (LeaveProgram is Esc in the text window, which asks first when the form holds
    // anything)
    LeaveProgram,
    ShortExit,
    NormalExit,
    TextWindowExit,
    ErrorExit,
    End,
};

struct Step {
    StepId id;
    Key key{};  // the key handed on, for CursorKey and MarkBlock
};

}  // namespace gleaner
