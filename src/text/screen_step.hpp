#pragma once
// The steps the working screen (the text window and the form) hands on: the next of its own
// screens, or filing and leaving, which the loop at the top carries out. A screen never calls
// the next one: it returns the step, and the stack stays flat however many keys arrive.
#include "console/keys.hpp"

namespace gleaner {

enum class ScreenStepId {
    DrawForm, ClearForm, FillTextWindow, TextKeyLoop, CursorKey, MarkBlock, EditForm,
    // handed to the loop: F files the person; T takes back the last person filed; Esc
    // leaves, asking first when the form holds anything
    FileIndividual, TakeBack, LeaveProgram,
};

struct ScreenStep {
    ScreenStepId id;
    Key key{};  // the key handed on, for CursorKey and MarkBlock
};

}  // namespace gleaner
