#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/error_trap.hpp"
#include "support/paf_reader.hpp"
#include "support/program_run.hpp"
#include "text/screen_texts.hpp"

namespace gleaner {
namespace {

using namespace std::string_literals;
using testing::PafSet;
using testing::ProgramRun;
using testing::readPafSet;
using testing::trimmed;

// Two persons on the first lines of a text longer than a page.
const std::string kText =
    "SMITH John born 12 May 1870 in Boston; a farmer\r\n"
    "Smith Mary born abt 1872 in Boston, a weaver\r\n" +
    testing::numberedLines(20);

// Types the keys a user presses to mark text and store it, keeping track of the text cursor.
struct Typist {
    ScriptedConsole& console;
    int row = 13;
    int column = 1;

    void repeat(Key key, int times) {
        for (int i = 0; i < times; ++i) console.press(key);
    }
    void moveTo(int toRow, int toColumn) {
        repeat(kDown, toRow - row);
        repeat(kRight, toColumn - column);
        repeat(kLeft, column - toColumn);
        row = toRow;
        column = toColumn;
    }
    // Marks `length` cells from `from` on text row `atRow` and stores them into the field.
    void store(int atRow, int from, int length, int field) {
        moveTo(atRow, from);
        console.press(charKey('B'));
        repeat(kRight, length - 1);
        console.press(charKey('E'));
        repeat(kRight, field - 1);  // the form starts on SurName
        console.press(kEnter);
        column = from + length;  // the text cursor lands right after the block
    }
    // Files the person, answering the SEX prompt; the text cursor goes back to the top.
    void file(char sex) {
        console.press(charKey('F'));
        console.press(charKey(sex));
        row = 13;
        column = 1;
    }
};

// Starts with PAF output into a new set and marks the first person of the text.
void startAndMarkSmith(ProgramRun& run, Typist& typist) {
    run.dir.write("register.txt", kText);
    run.startPaf("register.txt");
    typist.store(13, 1, 5, SurName);
    typist.store(13, 7, 4, Giv1);
    typist.store(13, 17, 11, DOB);
    typist.store(13, 32, 6, POB1);
    typist.store(13, 40, 8, NoteLine1);
}

// Runs the program's loop as runProgram does, calling `before` ahead of every step.
void runWatching(ProgramRun& run, const std::function<void(StepId)>& before) {
    Step step{StepId::TitleScreen};
    try {
        while (step.id != StepId::End) {
            before(step.id);
            try {
                step = runStep(run.app, step);
            } catch (const FileError& error) { step = routeError(run.app, error); }
        }
        run.ended = true;
    } catch (const ScriptEnded&) {}
}

TEST(PafProgram, FilesTwoPersonsMarkedInTheText) {
    ProgramRun run;
    Typist typist{run.console};
    startAndMarkSmith(run, typist);
    typist.file('M');
    typist.store(14, 1, 5, SurName);
    typist.store(14, 7, 4, Giv1);
    typist.store(14, 17, 8, DOB);
    typist.store(14, 29, 6, POB1);
    typist.store(14, 37, 8, NoteLine1);
    typist.file('F');
    run.run();

    // The form is empty again and the same page is shown.
    EXPECT_EQ(trimmed(run.row(1)),
              "SurName :" + std::string(19, ' ') + " Giv1:" + std::string(18, ' ') + " Giv2:");
    EXPECT_EQ(trimmed(run.row(7)), "");
    EXPECT_EQ(run.row(12).substr(0, 79), kTextKeyLine);
    EXPECT_EQ(trimmed(run.row(13)), "SMITH John born 12 May 1870 in Boston; a farmer");

    const PafSet set = readPafSet(run.dir.path());
    EXPECT_EQ(set.individualCount, 2);
    EXPECT_EQ(set.namesInOrder(),
              (std::vector<std::string>{"Boston", "John", "Mary", "NAME", "SMITH"}));
    EXPECT_EQ(set.name(1, 1), "SMITH");
    EXPECT_EQ(set.node(2, 1), set.node(1, 1));
    EXPECT_EQ(set.name(2, 3), "Mary");
    EXPECT_EQ(set.node(2, 16), set.node(1, 16));
    EXPECT_EQ(set.individual(1).substr(10, 5), "M\x74\xE2\xB2\0"s);
    EXPECT_EQ(set.individual(2).substr(10, 5), "F\x75\x00\x01\0"s);  // about 1872
    EXPECT_EQ(set.noteCount, 3);
    EXPECT_EQ(set.noteText(1).substr(0, 12), " a farmer\0\0\0"s);
    EXPECT_EQ(set.noteText(2).substr(0, 12), " a weaver\0\0\0"s);
}

TEST(PafProgram, ADamagedSetIsReportedAndThePersonStaysForAnotherTry) {
    const std::string loopedRoot = "\0\0NAME\0\0\0\0\0\0\0\0\0\0\0\0\0\x01\0"s;
    // The script ends while the message waits for its key.
    ProgramRun shown;
    Typist typist{shown.console};
    startAndMarkSmith(shown, typist);
    typist.file('M');
    runWatching(shown, [&](StepId id) {
        if (id == StepId::FileIndividual) {
            std::string names = shown.dir.read("NAME2.DAT");
            shown.dir.write("NAME2.DAT", names.replace(21, 21, loopedRoot));
        }
    });
    EXPECT_EQ(trimmed(shown.row(12)),
              "Not filed: C:\\NAME2.DAT is damaged: the links loop back to node 1");
    EXPECT_EQ(shown.screen().cell(12, 1).colours, kReverse);
    EXPECT_EQ(shown.dir.read("INDIV2.DAT").substr(0, 2), " 0");

    // After the key the person is still on the form; mended, the set takes it.
    ProgramRun again;
    Typist second{again.console};
    startAndMarkSmith(again, second);
    second.file('M');
    again.console.press(charKey(' '));  // the key after the message
    again.console.press(charKey('F'));  // sex is kept: no prompt this time
    std::string intact;
    bool looked = false;
    runWatching(again, [&](StepId id) {
        if (id == StepId::FileIndividual && intact.empty()) {
            intact = again.dir.read("NAME2.DAT");
            std::string names = intact;
            again.dir.write("NAME2.DAT", names.replace(21, 21, loopedRoot));
        } else if (id == StepId::TextKeyLoop && again.console.keysLeft() == 1) {
            EXPECT_EQ(again.row(12).substr(0, 79), kTextKeyLine);
            EXPECT_NE(again.row(1).find("SMITH"), std::string::npos);
            EXPECT_EQ(again.row(2).substr(59, 1), "M");
            again.dir.write("NAME2.DAT", intact);
            looked = true;
        }
    });
    EXPECT_TRUE(looked);
    const PafSet set = readPafSet(again.dir.path());
    EXPECT_EQ(set.individualCount, 1);
    EXPECT_EQ(set.name(1, 1), "SMITH");
    EXPECT_EQ(set.individual(1)[10], 'M');
    EXPECT_EQ(set.noteCount, 2);
    EXPECT_EQ(trimmed(again.row(7)), "");
}

TEST(PafProgram, AFileErrorWhileFilingNamesTheFileAndNeverOffersANewSet) {
    ProgramRun run;
    Typist typist{run.console};
    startAndMarkSmith(run, typist);
    typist.file('M');
    bool filing = false;
    runWatching(run, [&](StepId id) {
        if (id == StepId::FileIndividual) {
            std::filesystem::remove(run.dir / "NOTES2.DAT");
            std::filesystem::create_directory(run.dir / "NOTES2.DAT");
        }
        if (filing) { EXPECT_NE(id, StepId::PafNotFound); }
        filing = filing || id == StepId::FileIndividual;
    });
    EXPECT_EQ(trimmed(run.row(12)), "Not filed: C:\\NOTES2.DAT: Is a directory");
    EXPECT_EQ(run.dir.read("INDIV2.DAT").substr(0, 2), " 0");
    EXPECT_EQ(run.dir.read("NAME2.DAT").size(), 42u) << "no name was added";
}

}  // namespace
}  // namespace gleaner
