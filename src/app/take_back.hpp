#pragma once
// T in the text window: the last person filed in this run comes back onto the form, and the
// output goes back to what it held before that filing. Each filing of the run adds a
// FiledPerson to app.filed; a take-back, in turn:
//   1. says so on row 12 when no filing of this run is left to take back;
//   2. asks on row 12, naming the person, and saying that the form is dropped when it holds
//      anything; any key but T goes back to the text as it was;
//   3. puts the output back (paf_take_back.hpp, takeBackGedcomFiling): refused, with a
//      message and nothing written, when the output no longer ends with that filing;
//   4. drops the filing from app.filed and puts the form back as it was when F was pressed,
//      over the same text page.
// A refused or failed take-back leaves the filing filed and the form as it was. The list lives
// as long as the run: once the run ends, its filings cannot be taken back.
#include <string>

#include "app/app.hpp"

namespace gleaner {

Step takeBack(App& app);
// Shows why the take-back failed on row 12 until a key arrives; the form stays as it was.
Step takeBackFailed(App& app);
// The person as row 12 names it: the given names, then the surname in capitals.
std::string personName(const Person& person);

}  // namespace gleaner
