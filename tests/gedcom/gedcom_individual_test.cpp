#include "gedcom/gedcom_individual.hpp"

#include <gtest/gtest.h>

#include <string>

#include "normalise/date_normaliser.hpp"

namespace gleaner {
namespace {

using namespace std::string_literals;

Person named(std::string surname, std::string giv1 = "", std::string giv2 = "",
             std::string giv3 = "") {
    Person person;
    person.value(SurName) = std::move(surname);
    person.value(Giv1) = std::move(giv1);
    person.value(Giv2) = std::move(giv2);
    person.value(Giv3) = std::move(giv3);
    return person;
}

TEST(GedcomIndividual, WorkedExampleByteForByte) {
    Person person = named("Smith", "John", "Henry");
    person.value(SEX) = "M";
    person.value(DOB) = normaliseDate("12 March 1850").text;
    person.value(POB1) = "Boston";
    person.value(POB2) = "Suffolk";
    person.value(POB3) = "MA";
    person.value(DOD) = normaliseDate("abt 1900").text;
    person.note(1).content = " Born at home.\0"s;  // one piece stored into note line 1

    EXPECT_EQ(buildGedcomIndividual(person, 3),
              "0 @I3@ INDI\r\n"
              "1 NAME John Henry /SMITH/\r\n"
              "1 SEX M\r\n"
              "1 BIRT\r\n"
              "2 DATE  12 Mar 1850\r\n"
              "2 PLAC Boston, Suffolk, MA\r\n"
              "1 DEAT\r\n"
              "2 DATE Abt   1900\r\n"
              "1 NOTE Born at home.\r\n");
}

TEST(GedcomIndividual, SurnameOnlyGivesTheNameLineAlone) {
    EXPECT_EQ(buildGedcomIndividual(named("de la Cruz"), 1),
              "0 @I1@ INDI\r\n1 NAME   /DE LA CRUZ/\r\n");
}

TEST(GedcomIndividual, NameText) {
    struct Case {
        Person person;
        std::string text;
    };
    const Case cases[] = {
        {named("Smith", "John", "Henry"), "John Henry /SMITH/"},
        {named("Smith", "John"), "John  /SMITH/"},
        {named("Smith", "John", "Henry", "James"), "John Henry James/SMITH/"},
        {named("Smith"), "  /SMITH/"},
        // Capitals by the Unicode case mapping; ß has no single capital and stays.
        {named("halld\u00F3rson"), "  /HALLD\u00D3RSON/"},
        {named("\u00FE\u00F3roddsd\u00F3ttir"), "  /\u00DE\u00D3RODDSD\u00D3TTIR/"},
        {named("\u0142ukasz \u0159eho\u0159 stra\u00DF"),
         "  /\u0141UKASZ \u0158EHO\u0158 STRA\u00DF/"},
        {named("\u03C0\u03B1\u03C0\u03B1\u03B4\u03CC\u03C0\u03BF\u03C5\u03BB\u03BF\u03C2"),
         "  /\u03A0\u0391\u03A0\u0391\u0394\u038C\u03A0\u039F\u03A5\u039B\u039F\u03A3/"},
        {named("\u0436\u0443\u043A\u043E\u0432 \u0131\u015F\u0131k"),
         "  /\u0416\u0423\u041A\u041E\u0412 I\u015EIK/"},
        {named(""), "  //"},
    };
    for (const Case& c : cases) EXPECT_EQ(gedcomNameText(c.person), c.text);
}

TEST(GedcomIndividual, PlaceText) {
    struct Case {
        const char* p1;
        const char* p2;
        const char* p3;
        const char* p4;
        const char* text;
    };
    const Case cases[] = {
        {"Boston", "Suffolk", "MA", "", "Boston, Suffolk, MA"},
        {"", "", "MA", "", " , , MA"},
        {"Boston", "", "", "USA", "Boston, , , USA"},
        {"", "", "", "USA", " , , , USA"},
        {"Boston", "Suffolk", "MA", "USA", "Boston, Suffolk, MA, USA"},
    };
    for (const Case& c : cases) EXPECT_EQ(gedcomPlaceText(c.p1, c.p2, c.p3, c.p4), c.text);
}

TEST(GedcomIndividual, EveryFieldInTheOrderOfTheRecord) {
    Person person = named("Doe", "Jane");
    person.value(Title) = "Dr";
    person.value(SEX) = "F";
    person.value(POB4) = "England";  // a birth place without a birth date
    person.value(DCHR) = normaliseDate("3 Apr 1801").text;
    person.value(DOD) = "See Notes";
    person.value(POD2) = "Kent";
    person.value(DBUR) = normaliseDate("bef 1870").text;

    EXPECT_EQ(buildGedcomIndividual(person, 12),
              "0 @I12@ INDI\r\n"
              "1 NAME Jane  /DOE/\r\n"
              "1 SEX F\r\n"
              "1 TITL Dr\r\n"
              "1 BIRT\r\n"
              "2 PLAC  , , , England\r\n"
              "1 CHR\r\n"
              "2 DATE " +
                  normaliseDate("3 Apr 1801").text +
                  "\r\n"
                  "1 DEAT\r\n"
                  "2 DATE See Notes\r\n"
                  "2 PLAC  , Kent, \r\n"
                  "1 BURI \r\n"
                  "2 DATE " +
                  normaliseDate("bef 1870").text + "\r\n");
}

TEST(GedcomIndividual, ABirthDateWithoutPlaceHasNoPlaceLine) {
    Person person = named("Doe");
    person.value(DOB) = "See Notes";
    EXPECT_EQ(buildGedcomIndividual(person, 2),
              "0 @I2@ INDI\r\n1 NAME   /DOE/\r\n1 BIRT\r\n2 DATE See Notes\r\n");
}

TEST(GedcomIndividual, NotesOnlyInLaterNoteLinesWriteNothing) {
    Person person = named("Doe");
    person.note(2).content = "\0second\0"s;
    person.note(4).content =
        "\x01"
        "fourth\0"s;
    person.note(5).content = "fifth\0"s;
    EXPECT_EQ(buildGedcomIndividual(person, 1), "0 @I1@ INDI\r\n1 NAME   /DOE/\r\n");
}

TEST(GedcomIndividual, NotePiecesFirstThenContinuedThenNew) {
    Person person = named("Doe");
    // A first piece, one stored with C and one stored with N, all in note line 1.
    person.note(1).content = " first\0\0second\0\x01third\0"s;
    EXPECT_EQ(buildGedcomIndividual(person, 1),
              "0 @I1@ INDI\r\n1 NAME   /DOE/\r\n"
              "1 NOTE first\r\n"
              "2 CONT second\r\n"
              "1 NOTE third\r\n");
}

TEST(GedcomIndividual, NoControlByteReachesALine) {
    Person person = named("Sm\tith", "Jo\x1bhn");
    person.value(POB1) = "Bos\x01ton";
    person.value(Title) = "\x7f\x80";
    person.note(1).content = " a\tb\x1b[2J\0"s;
    const std::string record = buildGedcomIndividual(person, 1);
    EXPECT_EQ(record,
              "0 @I1@ INDI\r\n1 NAME Jo hn  /SM ITH/\r\n1 TITL \x7f\x80\r\n"
              "1 BIRT\r\n2 PLAC Bos ton, , \r\n1 NOTE a b [2J\r\n");
}

}  // namespace
}  // namespace gleaner
