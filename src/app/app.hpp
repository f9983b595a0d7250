#pragma once
// The one running program's state, and the loop that runs its steps.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/filed_person.hpp"
#include "text/step.hpp"
#include "console/console.hpp"
#include "files/background_close.hpp"
#include "files/file_error.hpp"
#include "files/unique_fd.hpp"
#include "form/form_state.hpp"
#include "gedcom/gedcom_charset.hpp"
#include "gedcom/gedcom_header.hpp"
#include "paf/name_tree_cache.hpp"
#include "paf/set_links.hpp"
#include "text/text_window.hpp"
#include "load/work_file.hpp"
#include "model/run_families.hpp"

namespace gleaner {

struct PafOutput {
    std::string path;                // the typed directory, normalised; ends in a backslash
    std::string indivName;           // path + INDIV2.DAT, leading blanks removed
    bool madeThisRun = false;        // the set was created at the not-found dialogue of this run
    bool folderMadeThisRun = false;  // and its folder with it
    NameTreeCache names;             // NAME2.DAT as the last filing left it
    CheckedLinks links;  // the set's links, as found sound at set-up or by the last filing
};

struct GedcomOutput {
    std::string path;  // directory text followed by the file name
    long long lastIndividualNumber = 0;
    long long nextIndividualNumber = 1;
    long long lastFamilyNumber = 0;  // the highest @F..@ of a file appended to
    long long nextFamilyNumber = 1;
    // The text's source record: its number, its title, and whether the file holds it (it is
    // written with the first record that cites it, or was found in an appended file).
    long long sourceNumber = 1;
    std::string sourceTitle;
    bool sourceInFile = false;
    std::string today;      // the header's date (MM-DD-YYYY); read from the clock when empty
    std::string submitter;  // the header's submitter; the system's user name when empty
    GedcomCharset charset = GedcomCharset::Utf8;  // the set the records are written in

    // What the set-up is to write once the text has loaded: nothing is written before, so a
    // text that cannot be loaded leaves the file as it was.
    enum class Pending { Nothing, Header, Append } pending = Pending::Nothing;
    GedcomHeader header;  // for Header
    // For Append: the set the file's header declares; none: the file's bytes decide.
    std::optional<GedcomCharset> declaredCharset;
    bool trailerWritten = false;  // the run's trailer is in the file
};

struct App {
    App(Console& console, std::filesystem::path startDirectory);

    Console& console;
    std::filesystem::path startDirectory;  // the directory the program was started in
    std::filesystem::path workPath;        // TXTIN there

    std::string inputName;                  // as typed, leading blanks removed
    std::string textEncoding;               // named on the command line; empty: found from the text
    std::optional<std::string> namedInput;  // named on the command line: the first prompt's answer
    bool gedcomOutput = false;
    PafOutput paf;
    GedcomOutput gedcom;

    WorkFile work;
    bool textLoaded = false;
    TextWindowState window;
    FormState form;
    FormState formAtFiling;          // the form as it was when F was pressed
    std::vector<FiledPerson> filed;  // the persons filed in this run that can be taken back
    RunFamilies run;                 // the persons filed in this run and their families

    UniqueFd pafLock;  // INDIV2.DAT of the set, locked from set-up to exit; before, its directory
    UniqueFd gedcomLock;                  // the GEDCOM file, locked from set-up to exit
    BackgroundClose replacedGedcomClose;  // the file an append set-up replaced goes meanwhile

    std::string promptMessage;             // why the name given at a set-up prompt cannot be used
    std::optional<FileError> filingError;  // why the last filing failed, shown on row 12
    std::vector<std::string>
        notices;               // said on row 12, one a key, when the working screen first shows
    bool filedAnyway = false;  //   ... though the person was filed
    std::optional<FileError> fatal;  // the error that ended the program
    int exitStatus = 0;

    std::filesystem::path host(std::string_view dosName) const;
    TextWindow textWindow() { return TextWindow{console, work, window}; }
};

// Runs the program from the title screen (or from `start`, for tests that begin mid-way) to
// its end; returns the exit status.
int runProgram(App& app, Step start = Step{StepId::TitleScreen});
// Runs one step and returns the next (exposed for tests that start mid-way).
Step runStep(App& app, Step step);

}  // namespace gleaner
