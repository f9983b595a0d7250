#pragma once
// A run writing a new OUT.GED in the scratch directory, dated 03-07-1993.
#include <string>

#include "support/program_run.hpp"

namespace gleaner::testing {

inline const std::string kHeader =
    "0 HEAD\r\n1 SOUR S\r\n1 DEST D\r\n1 FILE OUT.GED\r\n1 DATE 03-07-1993\r\n1 CHAR UTF-8\r\n";

struct FilingRun : ProgramRun {
    FilingRun() {
        dir.write("a.txt", numberedLines(30));
        app.gedcom.today = "03-07-1993";
        startGedcom("a.txt", "", "OUT.GED");
        console.type("S");
        console.press(kEnter);
        console.type("D");
        console.press(kEnter);
    }
};

}  // namespace gleaner::testing
