// A long sitting: many thousands of keys through the program's loop. Were any screen to call
// the next one instead of returning a step, the stack would grow with every key and this run
// would overflow it (the sanitizer build shows that at once).
#include <gtest/gtest.h>

#include "support/program_run.hpp"

namespace gleaner {
namespace {

using testing::ProgramRun;

TEST(LongRun, ThousandsOfKeysKeepTheLoopFlat) {
    ProgramRun run;
    run.dir.write("a.txt", testing::numberedLines(500));
    run.startPaf("a.txt");
    for (int i = 0; i < 4000; ++i) {
        run.console.press({kPgDn, kDown, kDown, kUp, kPgUp, kEnd, kHome, kTab, kShiftTab});
        if (i % 50 == 0) run.console.press({charKey('H'), kEsc});
        // A block marked and stored, and the form cleared: the capture round trip.
        if (i % 10 == 0)
            run.console.press({charKey('B'), kRight, kRight, charKey('E'), kEnter, kDel});
    }
    run.console.press(kEsc);
    run.run();
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(run.dir.exists("TXTIN"));
}

}  // namespace
}  // namespace gleaner
