#pragma once
// The steps the working screen (the text window and the form) hands on: the next of its own
// screens, or filing and leaving, which the loop at the top carries out. A screen never calls
// the next one: it returns the step, and the stack stays flat however many keys arrive.
#include "console/keys.hpp"

namespace gleaner {

enum class ScreenStepId {
    DrawForm, ClearForm, FillTextWindow, TextKeyLoop, CursorKey, MarkBlock, EditForm,
    // handed to the loop: F files the person; Esc leaves, asking first when the form holds
    // anything
    FileIndividual, LeaveProgram,
    // handed to the loop: a relation key (the key with it), and the list of the run's persons
    Relate, ListPersons,
};

struct ScreenStep {
    ScreenStepId id;
    Key key{};  // the key handed on, for CursorKey and MarkBlock
};

}  // namespace gleaner
