#pragma once
// The text window, rows 13-24 of the screen: twelve records of the work file at a time, a
// cursor moved over them, paging, line scrolling and the help screen.
#include <cstdint>
#include <string>

#include "console/console.hpp"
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
    bool marking = false;          // a block is being marked
    bool keepPlace = false;        // the next drawing of the form shows the same page
    std::string capture;           // the capture buffer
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

private:
    void homeScan();
    void endScan();
};

}  // namespace gleaner
