#pragma once
// The PAF output: settling the data-file set at start-up, and filing one person into it.
#include <string>
#include <string_view>

#include "app/app.hpp"

namespace gleaner {

// Row 12, once, after a journal of a filing cut short was played back.
inline constexpr std::string_view kUndoneNotice =
    "  An interrupted filing was undone: the set is as it was before it.";
inline constexpr std::string_view kTakeBackUndoneNotice =
    "  An interrupted take-back was undone: the set is as it was before it.";
// Row 12, once, after a journal that does not belong to the set as it is was put aside; the
// name it was kept under follows.
inline constexpr std::string_view kPutAsideNotice =
    "  GLEANER.JNL does not belong to the set as it is: it is kept as ";

// The path prompt and the existence test of INDIV2.DAT: LoadAndShow when a set is there
// (locked for this run, and put right when a filing was cut short), PafNotFound when not,
// PafSetUp again when another copy holds it. The settled path is kept in app.paf.
Step pafSetUp(App& app);
// Create, Re-enter or Quit when no set was found.
Step pafNotFound(App& app);
// A set created in this run goes again when the run ends before anything was filed (the
// text could not be loaded).
void abandonPafSetUp(App& app);
// Writes the person on the form into the set, on the disk before it returns: ClearForm when
// filed, FilingFailed (with app.filingError set) when the set is damaged or full, or when
// the person was filed but the disk reported an error afterwards (app.filedAnyway). A host
// file error that left the person unfiled leaves as a FileError at ErrorPlace::PafFiling.
Step filePafPerson(App& app);
// Row 12 after a filing that gave `count` characters another form in the PAF files.
std::string otherFormsNotice(std::size_t count);
// Says on row 12 what became of a journal found in the set.
void noticePlayBack(App& app, const PlayBack& playBack);
// The files of the run's set. Throws FileError for a name the host refuses.
PafFiles filesOf(const App& app);

}  // namespace gleaner
