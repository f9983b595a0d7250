#pragma once
// The screens hand the keyboard to each other by returning the next step to the loop at the
// top, never by calling the next screen: the stack stays flat however many keys arrive.
#include "console/keys.hpp"

namespace gleaner {

enum class StepId {
    // start-up
    TitleScreen, InputPrompt, TextNotFound, OutputMenu,
    PafSetUp, PafNotFound, GedcomSetUp, LoadAndShow,
    // the working screen
    DrawForm, ClearForm, FillTextWindow, TextKeyLoop, CursorKey, MarkBlock, EditForm,
    FileIndividual, FilingFailed,
    // ways out (LeaveProgram is Esc in the text window, which asks first when the form holds
    // anything)
    LeaveProgram, ShortExit, NormalExit, TextWindowExit, ErrorExit, End,
};

struct Step {
    StepId id;
    Key key{};  // the key handed on, for CursorKey and MarkBlock
};

}  // namespace gleaner
