// Names that the PC set cannot hold, from a text file and typed, through the form to both
// outputs: the GEDCOM file keeps every letter (the surname in capitals by the Unicode rule),
// the PAF set gets the near PC letters and row 12 says how many characters got another form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charset/unicode_text.hpp"
#include "paf/paf_format.hpp"
#include "support/gedcom_run.hpp"
#include "support/paf_reader.hpp"

namespace gleaner {
namespace {

using testing::FilingRun;
using testing::ProgramRun;

struct Name {
    const char* surname;  // as written
    const char* given;
    const char* capitals;    // the surname in GEDCOM
    const char* pafSurname;  // the PC bytes in the PAF set
    const char* pafGiven;
    std::size_t otherForms;  // characters of the person the PAF files got in another form
};

// clang-format off
const Name kNames[] = {
    {"\u00DE\u00F3roddsd\u00F3ttir", "Gu\u00F0r\u00FAn", "\u00DE\u00D3RODDSD\u00D3TTIR", "?\xA2roddsd\xA2ttir", "Gudr\xA3n", 2},
    {"Eir\u00EDksson", "\u00C1sta", "EIR\u00CDKSSON", "Eir\xA1ksson", "Asta", 1},
    {"Wr\u00F3blewski", "\u0141ukasz", "WR\u00D3BLEWSKI", "Wr\xA2" "blewski", "Lukasz", 1},
    {"\u017B\u00F3\u0142kiewka", "Zofia", "\u017B\u00D3\u0141KIEWKA", "Z\xA2lkiewka", "Zofia", 2},
    {"Dvo\u0159\u00E1k", "\u0158eho\u0159", "DVO\u0158\u00C1K", "Dvor\xA0k", "Rehor", 3},
    {"\u0150sz", "Gy\u0151z\u0151", "\u0150SZ", "Osz", "Gyozo", 3},
    {"\u021Aurcanu", "\u0218tefan", "\u021AURCANU", "Turcanu", "Stefan", 2},
    {"\u017Demaityt\u0117", "J\u016Brat\u0117", "\u017DEMAITYT\u0116", "Zemaityte", "Jurate", 4},
    {"\u015Eahin", "I\u015F\u0131k", "\u015EAHIN", "Sahin", "Isik", 3},
    {"Nguy\u1EC5n", "Th\u1ECB", "NGUY\u1EC4N", "Nguyen", "Thi", 2},
    {"\u03A0\u03B1\u03C0\u03B1\u03B4\u03CC\u03C0\u03BF\u03C5\u03BB\u03BF\u03C2", "\u0393\u03B9\u03CE\u03C1\u03B3\u03BF\u03C2",
     "\u03A0\u0391\u03A0\u0391\u0394\u038C\u03A0\u039F\u03A5\u039B\u039F\u03A3", "?\xE0\xE3\xE0\xEB?\xE3?????", "\xE2??????", 13},
    {"\u0416\u0443\u043A\u043E\u0432", "\u0413\u0435\u043E\u0440\u0433\u0438\u0439", "\u0416\u0423\u041A\u041E\u0412", "?????",
     "???????", 12},
    {"\u674E", "\u5C0F\u9F8D", "\u674E", "?", "??", 3},
};
// clang-format on

// A name written with a combining accent: stored in form C, as the composed letter.
const Name kCombined{"Jos\u0065\u0301",
                     "Ren\u0065\u0301e",
                     "JOS\u00C9",
                     "Jos\x82",
                     "Ren\x82"
                     "e",
                     0};

std::vector<Name> allNames() {
    std::vector<Name> names(std::begin(kNames), std::end(kNames));
    names.push_back(kCombined);
    return names;
}

// The text: one person a line, the surname, a blank and the given name.
std::string textOf(const std::vector<Name>& names) {
    std::string text;
    for (const Name& name : names) text += std::string(name.surname) + " " + name.given + "\r\n";
    return text;
}

// Finds the person's line by searching for the surname as typed, marks the surname with W and
// the given name with Ctrl-Right and W, and files the person.
void markAndFile(ProgramRun& run, const Name& name) {
    ScriptedConsole& keys = run.console;
    keys.press(charKey('/'));
    keys.type(name.surname);
    keys.press(kEnter);
    keys.press({charKey('W'), kEnter, kCtrlRight, charKey('W'), kRight, kEnter, charKey('F'),
                charKey('F')});
}

void typeAndFile(ProgramRun& run, const Name& name) {
    run.typeInto(SurName, name.surname);
    run.typeInto(Giv1, name.given);
    run.console.press({charKey('F'), charKey('F')});
}

// Each name marked in the text (or typed) and filed, then Esc.
void fileEachThenLeave(ProgramRun& run, const std::vector<Name>& names, bool typed) {
    for (const Name& name : names) {
        if (typed)
            typeAndFile(run, name);
        else
            markAndFile(run, name);
    }
    run.console.press(kEsc);
    run.run();
}

TEST(EveryLetter, MarkedOrTypedTheGedcomFileKeepsEveryLetter) {
    const std::vector<Name> names = allNames();
    for (const bool typed : {false, true}) {
        FilingRun run;
        run.dir.write("a.txt", textOf(names));
        fileEachThenLeave(run, names, typed);
        ASSERT_TRUE(run.ended);
        const std::string file = run.dir.read("OUT.GED");
        for (const Name& name : names) {
            const std::string expected =
                "1 NAME " + nfcOf(name.given) + "  /" + name.capitals + "/\r\n1 SEX F\r\n";
            EXPECT_NE(file.find(expected), std::string::npos)
                << (typed ? "typed " : "marked ") << name.capitals << "\n"
                << file;
        }
    }
}

TEST(EveryLetter, MarkedOrTypedThePafSetGetsTheNearLetters) {
    const std::vector<Name> names = allNames();
    for (const bool typed : {false, true}) {
        ProgramRun run;
        run.dir.write("a.txt", textOf(names));
        run.startPaf("a.txt");
        fileEachThenLeave(run, names, typed);
        ASSERT_TRUE(run.ended);
        const testing::PafSet set = testing::readPafSet(run.dir.path());
        ASSERT_EQ(set.individualCount, static_cast<std::int64_t>(names.size()));
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto k = static_cast<std::int64_t>(i + 1);
            EXPECT_EQ(set.name(k, paf::individual::kSurname), names[i].pafSurname)
                << names[i].capitals;
            EXPECT_EQ(set.name(k, paf::individual::kGiven1), names[i].pafGiven)
                << names[i].capitals;
        }
    }
}

TEST(EveryLetter, RowTwelveSaysHowManyCharactersGotAnotherFormUntilTheNextKey) {
    for (const Name& name : allNames()) {
        ProgramRun run;
        run.dir.write("a.txt", "x\r\n");
        run.startPaf("a.txt");
        typeAndFile(run, name);
        run.run();
        const std::string said =
            name.otherForms == 1 ? "  In the PAF files 1 character of this person has another form"
                                 : "  In the PAF files " + std::to_string(name.otherForms) +
                                       " characters of this person have another form";
        if (name.otherForms == 0)
            EXPECT_EQ(run.row(12).find("In the PAF files"), std::string::npos) << name.capitals;
        else
            EXPECT_TRUE(run.row(12).starts_with(said)) << name.capitals << ": " << run.row(12);
    }
}

TEST(EveryLetter, TheFormShowsTheSurnameInCapitalsByTheUnicodeRule) {
    for (const Name& name : allNames()) {
        ProgramRun run;
        run.dir.write("a.txt", "x\r\n");
        run.startPaf("a.txt");
        run.typeInto(SurName, name.surname);
        run.typeInto(Giv1, name.given);
        run.run();
        EXPECT_TRUE(run.row(1).starts_with("SurName : " + std::string(name.capitals)))
            << run.row(1);
        EXPECT_NE(run.row(1).find("Giv1: " + nfcOf(name.given)), std::string::npos) << run.row(1);
    }
}

}  // namespace
}  // namespace gleaner
