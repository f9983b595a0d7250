#pragma once
// The text window, rows 13-24 of the screen: twelve records of the work file at a time, a
// cursor moved over them, paging, line scrolling and the help screen.
#include <cstdint>
#include <string>

#include "console/console.hpp"
#include "text/marking.hpp"
#include "text/step.hpp"
#include "text/work_file.hpp"

namespace gleaner {

inline constexpr int kTextFirstRow = 13;
inline constexpr int kTextLastRow = 24;
inline constexpr int kPageLength = 12;

struct TextWindowState {
    int row = kTextFirstRow;       // the text cursor
    int column = 1;
    std::int64_t nextRecord = 2;   // the record after the last one drawn
    bool keepPlace = false;        // the next drawing of the form shows the same page
    bool keyLineMessage = false;   // row 12 shows a message until the next key
    Marking mark;                  // the block being marked and the capture buffer
};

struct TextWindow {
    Console& console;
    WorkFile& work;
    TextWindowState& state;

    // Draws the page from next record on and starts browsing.
    Step fillTextWindow();
    // Waits for a key and dispatches it.
    Step textKeyLoop();
    // Cursor movement, paging, scrolling and help, for browsing and for marking.
    Step handleCursorKey(Key key);
    // The help screen over rows 12-25; the page is drawn again afterwards.
    void showHelp();
    // Shows a message on row 12 in place of the text key line until the next key; the cursor
    // goes back to the text cursor.
    void showMessage(std::string_view text);

private:
    void homeScan();
    void endScan();
};

}  // namespace gleaner
