#include "app/take_back.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "charset/letter_case.hpp"
#include "paf/paf_path.hpp"
#include "support/program_run.hpp"

namespace gleaner {
namespace {

using testing::ProgramRun;
using testing::trimmed;


// A run of either output, started in a scratch directory and waiting in the text window.
struct Output {
    const char* name;
    std::function<void(ProgramRun&)> start;
    std::function<std::string(const ProgramRun&)> bytes;  // the whole output as it is now
};

const Output kOutputs[] = {
    {"PAF",
     [](ProgramRun& run) {
         run.dir.write("a.txt", testing::numberedLines(30));
         run.startPaf("a.txt");
     },
     [](const ProgramRun& run) {
         std::string all;
         for (const PafFileKind& kind : kPafFileKinds)
             all += std::string(kind.name) + ":" + run.dir.read(kind.name) + "\n";
         return all;
     }},
    {"GEDCOM",
     [](ProgramRun& run) {
         run.dir.write("a.txt", testing::numberedLines(30));
         run.app.gedcom.today = "03-07-1993";
         run.startGedcom("a.txt", "", "OUT.GED");
         run.console.type("S");
         run.console.press(kEnter);
         run.console.type("D");
         run.console.press(kEnter);
     },
     [](const ProgramRun& run) { return run.dir.read("OUT.GED"); }},
};

// Three persons as a user fills the form: names, dates, a place, notes, the sex on the form or
// left for the prompt at F.
struct Filing {
    std::function<void(ProgramRun&)> fill;
    const char* sexAtPrompt;  // the answer to the SEX prompt, or nothing when the form has one
};
const Filing kFilings[] = {
    {[](ProgramRun& run) {
         run.typeInto(SurName, "Smith");
         run.typeInto(Giv1, "John");
         run.typeInto(DOB, "12 March 1850");
         run.typeInto(POB1, "Boston");
         run.typeInto(DCHR, "19 Mar 1850");
         run.typeInto(DOD, "abt 1900");
         run.typeInto(DBUR, "between 1900 and 1901");  // See Notes, its wording a note
         run.typeInto(NoteLine2, "a farmer of Salem");
     },
     "M"},
    {[](ProgramRun& run) {
         run.typeInto(SurName, "Carver");
         run.typeInto(Giv1, "John");
         run.typeInto(SEX, "F");
         run.typeInto(POD1, "Boston");
     },
     nullptr},
    {[](ProgramRun& run) {
         run.typeInto(SurName, "Abbot");
         run.typeInto(Giv2, "Zed");
         run.typeInto(NoteLine1, "born at sea");
     },
     "F"},
};

void expectSamePerson(const Person& shown, const Person& expected, const std::string& when) {
    EXPECT_EQ(shown.values, expected.values) << when;
    for (int k = 1; k <= kNoteLines; ++k) {
        EXPECT_EQ(shown.note(k).content, expected.note(k).content) << when << ", note line " << k;
        EXPECT_EQ(shown.note(k).display, expected.note(k).display) << when << ", note line " << k;
    }
    for (const Field date : {DOB, DCHR, DOD, DBUR}) {
        if (!expected.value(date).empty()) {
            EXPECT_EQ(*shown.datePartsFor(date), *expected.datePartsFor(date)) << when;
        }
    }
}

TEST(TakeBack, EachTakeBackPutsTheOutputAndTheFormBackAsBeforeItsFiling) {
    for (const Output& output : kOutputs) {
        ProgramRun run;
        output.start(run);
        std::vector<std::string> before;
        std::vector<Person> atF;
        run.run();
        for (const Filing& filing : kFilings) {
            filing.fill(run);
            run.resume(Step{StepId::TextKeyLoop});
            ASSERT_FALSE(run.ended) << output.name;
            before.push_back(output.bytes(run));
            atF.push_back(run.app.form.person);
            run.console.press(charKey('F'));
            if (filing.sexAtPrompt != nullptr) run.console.type(filing.sexAtPrompt);
            run.resume(Step{StepId::TextKeyLoop});
        }
        for (std::size_t k = std::size(kFilings); k-- > 0;) {
            const std::string when =
                std::string(output.name) + ", taking back filing " + std::to_string(k + 1);
            run.console.press(charKey('T'));
            run.resume(Step{StepId::TextKeyLoop});
            // Row 12 asks, naming the person, and says the form goes when it holds one.
            const std::string asked =
                k + 1 == std::size(kFilings) ? " Take back " : " Drop the form and take back ";
            EXPECT_EQ(trimmed(run.row(12)).rfind(asked + personName(atF[k]) + "?", 0), 0u)
                << when << ": " << run.row(12);
            run.console.press(charKey('t'));  // the keys ran out at the question: it is asked again
            run.resume(Step{StepId::TakeBack});
            EXPECT_EQ(output.bytes(run), before[k]) << when;
            expectSamePerson(run.app.form.person, atF[k], when);
            EXPECT_NE(run.row(1).find(pcUpperCase(atF[k].value(SurName))), std::string::npos)
                << when << ": the form shows it";
            const std::string said = trimmed(run.row(12));
            EXPECT_EQ(said.rfind("  Taken back: " + personName(atF[k]), 0), 0u)
                << when << ": " << said;
            // Whole, never cut at the row's end.
            EXPECT_TRUE(said.ends_with(" is on the form again; the output is as before") ||
                        said.ends_with(" is on the form again"))
                << when << ": " << said;
        }
        // Nothing of this run is left to take back.
        run.console.press(charKey('T'));
        run.resume(Step{StepId::TextKeyLoop});
        EXPECT_EQ(trimmed(run.row(12)), "  Nothing to take back: no person was filed in this run")
            << output.name;

        // Mended and filed again, the person goes where the take-backs left room.
        run.console.press(kDel);
        run.typeInto(SurName, "Smyth");
        run.console.press(
            {charKey('F'), charKey('M'), charKey('T'), charKey('X')});  // asked, and not
        run.resume(Step{StepId::TextKeyLoop});
        const std::string filed = output.bytes(run);
        EXPECT_NE(filed, before[0]) << output.name;
        EXPECT_TRUE(run.app.form.person.empty()) << output.name << ": any other key keeps the form";
        EXPECT_EQ(run.app.filed.size(), 1u) << output.name;
    }
}

// A name longer than row 12 leaves room for, in letters of more than one byte, is cut where
// the row ends, and the question keeps its keys.
TEST(TakeBack, TheQuestionCutsALongNameAndKeepsItsKeys) {
    ProgramRun run;
    kOutputs[1].start(run);
    run.typeInto(SurName, "Þórðarsdóttir");
    run.typeInto(Giv1, "Guðríður");
    run.typeInto(Giv2, "Ásdís");
    run.typeInto(Giv3, "Sigþrúður");
    run.console.press({charKey('F'), charKey('F'), charKey('T')});
    run.run();
    const std::string row = trimmed(run.row(12));
    EXPECT_EQ(row,
              " Take back Guðríður Ásdís Sigþrúður Þ...?  <T> take it back,  any other key: no");
}

TEST(TakeBack, IsRefusedWhenTheOutputChangedBehindTheProgram) {
    struct Case {
        const Output& output;
        const char* file;
        const char* refusal;
    };
    const Case cases[] = {
        {kOutputs[0], "INDIV2.DAT",
         "Not taken back: INDIV2.DAT changed since that filing; nothing was written"},
        {kOutputs[1], "OUT.GED",
         "Not taken back: OUT.GED changed since that filing; nothing was written"},
    };
    for (const Case& c : cases) {
        ProgramRun run;
        c.output.start(run);
        run.typeInto(SurName, "Smith");
        run.console.press({charKey('F'), charKey('M')});
        run.run();
        run.dir.write(c.file, run.dir.read(c.file) + "X");
        const std::string changed = c.output.bytes(run);
        run.console.press({charKey('T'), charKey('T')});
        run.resume(Step{StepId::TextKeyLoop});
        EXPECT_EQ(trimmed(run.row(12)), c.refusal) << c.output.name;
        EXPECT_EQ(c.output.bytes(run), changed) << c.output.name;
        EXPECT_TRUE(run.app.form.person.empty()) << c.output.name;
    }
}

}  // namespace
}  // namespace gleaner
