#pragma once
// A run writing a new OUT.GED in the scratch directory from the text a.txt, dated 03-07-1993.
#include <string>

#include "support/program_run.hpp"

namespace gleaner::testing {

inline const std::string kHeader =
    "0 HEAD\r\n1 SOUR S\r\n1 DEST D\r\n1 FILE OUT.GED\r\n1 DATE 03-07-1993\r\n"
    "1 CHAR UTF-8\r\n1 GEDC\r\n2 VERS 5.5.1\r\n2 FORM LINEAGE-LINKED\r\n1 SUBM @U1@\r\n0 @U1@ "
    "SUBM\r\n1 NAME Tester\r\n";

struct FilingRun : ProgramRun {
    explicit FilingRun(const std::string& text = numberedLines(30)) {
        dir.write("a.txt", text);
        app.gedcom.today = "03-07-1993";
        startGedcom("a.txt", "", "OUT.GED");
        console.type("S");
        console.press(kEnter);
        console.type("D");
        console.press(kEnter);
    }
};

}  // namespace gleaner::testing
