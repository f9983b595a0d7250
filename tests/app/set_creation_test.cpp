// Creating a PAF set is one copy's: two copies that name the same empty folder never both
// create a set there, and every person a copy was told was filed is in the set.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/paf_filing_run.hpp"
#include "paf/paf_set.hpp"
#include "paf/set_check.hpp"
#include "support/paf_reader.hpp"
#include "support/program_run.hpp"

namespace gleaner {
namespace {

using testing::ProgramRun;
using testing::readPafSet;

// A copy of the program started in a folder of its own that names the folder `set` as its
// PAF directory (through a link in its folder, as the path typed is short).
struct Copy {
    explicit Copy(const std::filesystem::path& set) {
        start.write("a.txt", "Parish register\r\n");
        std::filesystem::create_directory_symlink(set, start / "S");
        console.press(charKey(' '));
        console.type("a.txt");
        console.press(kEnter);
        console.press(charKey('1'));
        console.type("C:\\S");
        console.press(kEnter);
    }
    // Runs until the program ends or the keys are used up.
    void resume(Step step) {
        try {
            status = runProgram(app, step);
            ended = true;
        } catch (const ScriptEnded&) {}
    }
    // Creates the set, files the persons and leaves.
    void createAndFile(const std::vector<std::string>& surnames) {
        console.press(charKey('C'));
        for (const std::string& surname : surnames) {
            console.press({charKey('E'), kIns});
            console.type(surname);
            console.press({kEnter, charKey('F'), charKey('M')});
        }
        console.press(kEsc);
    }
    // The persons it was told were filed: all of them when it reached its normal end.
    bool toldFiled() const { return ended && status == 0 && app.textLoaded; }

    testing::TempDir start;
    ScriptedConsole console;
    App app{console, start.path()};
    bool ended = false;
    int status = -1;
};

std::vector<std::string> surnamesIn(const std::filesystem::path& set) {
    const testing::PafSet read = readPafSet(set);
    std::vector<std::string> names;
    for (std::int64_t k = 1; k <= read.individualCount; ++k)
        names.push_back(read.name(k, testing::PafSet::kNamePositions[0]));
    return names;
}

// Whether a row of the copy's screen shows the text.
bool shows(const Copy& copy, std::string_view text) {
    for (int r = 1; r <= 25; ++r) {
        if (rowText(copy.console.screen(), r).find(text) != std::string::npos) return true;
    }
    return false;
}

constexpr std::string_view kInUse = "is in use by another copy of GLEANER";

// Both are offered the empty folder; A creates the set, files three persons and leaves; then
// B creates it too.
TEST(SetCreation, OneAfterTheOtherTheFirstCopyAskedHoldsTheFolder) {
    testing::TempDir set;
    {
        Copy b(set.path());
        b.resume(Step{StepId::TitleScreen});  // B is asked whether to create the set
        ASSERT_TRUE(shows(b, "Family Records not found in "));

        Copy a(set.path());
        a.resume(Step{StepId::TitleScreen});
        const bool refused = shows(a, kInUse);
        EXPECT_TRUE(refused) << "A is refused while B is asked";
        if (!refused) {
            a.createAndFile({"Ames", "Bird", "Cole"});
            a.resume(Step{StepId::PafNotFound});
        }

        b.createAndFile({});
        b.resume(Step{StepId::PafNotFound});
        ASSERT_TRUE(b.ended);
        if (a.toldFiled()) {
            EXPECT_EQ(surnamesIn(set.path()), (std::vector<std::string>{"Ames", "Bird", "Cole"}));
        }
        EXPECT_EQ(checkPafSet(set.path()).health, SetHealth::Sound);
    }
    // Once both have gone, a copy finds B's set and files into it.
    Copy again(set.path());
    again.console.press({charKey('E'), kIns});
    again.console.type("Dodd");
    again.console.press({kEnter, charKey('F'), charKey('M'), kEsc});
    again.resume(Step{StepId::TitleScreen});
    ASSERT_TRUE(again.toldFiled());
    EXPECT_EQ(surnamesIn(set.path()), (std::vector<std::string>{"Dodd"}));
}

// A set made there by another program while the copy was asked is not replaced: it is taken
// as the existing set it is.
TEST(SetCreation, ASetThatAppearedMeanwhileIsTakenAsItIs) {
    testing::TempDir set;
    Copy b(set.path());
    b.resume(Step{StepId::TitleScreen});
    ASSERT_TRUE(shows(b, "Family Records not found in "));

    const PafFiles files = pafFilesIn("C:\\", set.path());
    createPafSet(files);
    Person person;
    person.value(SurName) = "Ames";
    filePerson(files, person);

    b.createAndFile({"Bird"});
    b.resume(Step{StepId::PafNotFound});
    ASSERT_TRUE(b.toldFiled());
    EXPECT_EQ(surnamesIn(set.path()), (std::vector<std::string>{"Ames", "Bird"}));
    EXPECT_EQ(checkPafSet(set.path()).health, SetHealth::Sound);
}

// Four copies offered the empty folder at the same moment each create it and file a person.
TEST(SetCreation, AtTheSameMomentEveryPersonToldFiledIsInTheSet) {
    testing::TempDir set;
    constexpr int kCopies = 4;
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kCopies; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(go[1]);
            char byte = 0;
            [[maybe_unused]] const ssize_t released = ::read(go[0], &byte, 1);  // all at once
            Copy copy(set.path());
            copy.createAndFile({"Copy" + std::to_string(i)});
            copy.resume(Step{StepId::TitleScreen});
            ::_exit(copy.toldFiled() ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(go[0]);
    ::close(go[1]);  // the copies go on
    std::vector<std::string> told;
    for (int i = 0; i < kCopies; ++i) {
        int status = 0;
        ASSERT_EQ(::waitpid(children[static_cast<std::size_t>(i)], &status, 0),
                  children[static_cast<std::size_t>(i)]);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 0) told.push_back("Copy" + std::to_string(i));
    }
    EXPECT_FALSE(told.empty());
    std::vector<std::string> filed = surnamesIn(set.path());
    std::sort(filed.begin(), filed.end());
    EXPECT_EQ(filed, told);
    EXPECT_EQ(checkPafSet(set.path()).health, SetHealth::Sound);
}

}  // namespace
}  // namespace gleaner
