// The marks that know what they mark: how far each reaches, how a name and a place are taken
// apart, and storing a marked block with one field key.
#include "form/block_marks.hpp"

#include "charset/utf8.hpp"

#include <gtest/gtest.h>

#include "form/form_navigation.hpp"
#include "form/form_run.hpp"
#include "form/marked_names.hpp"

namespace gleaner {
namespace {

using testing::FormRun;
using testing::joinLines;

struct ReachCase {
    const char* text;
    const char* marked;  // nullptr: no mark
};

// The reach is counted in cells of the text, as the text window's stretch holds them.
std::optional<std::string> marked(std::optional<MarkReach> reach, std::u32string_view text) {
    if (!reach) return std::nullopt;
    return utf8Of(text.substr(reach->first, reach->last + 1 - reach->first));
}

void expectReaches(std::optional<MarkReach> (*reach)(std::u32string_view),
                   std::initializer_list<ReachCase> cases) {
    for (const ReachCase& c : cases) {
        const std::u32string text = utf32Of(c.text);
        const std::optional<std::string> got = marked(reach(text), text);
        if (c.marked == nullptr)
            EXPECT_FALSE(got) << c.text << ": " << got.value_or("");
        else
            EXPECT_EQ(got.value_or("(none)"), c.marked) << c.text;
    }
}

TEST(BlockMarks, ADateMarkTakesTheLongestTextThatReadsAsOneDate) {
    expectReaches(dateMarkReach,
                  {
                      {"March 12, 1831, the second son of Thomas", "March 12, 1831"},
                      {"the 15th of March 1755 at the mill", "the 15th of March 1755"},
                      {"3/9/1836 and died at the homestead", "3/9/1836"},
                      {"17 Feb 1899; she is buried", "17 Feb 1899"},
                      {"Feb. 11, 1750/51, and was christened", "Feb. 11, 1750/51"},
                      {"abt. 1845 in Saint Louis", "abt. 1845"},
                      {"1832. He was buried", "1832"},
                      {"farmer, section 12, Millbrook", nullptr},
                      {"March, and then", nullptr},
                  });
}

TEST(BlockMarks, ANameMarkTakesThePersonalNameInEitherOrder) {
    expectReaches(
        nameMarkReach,
        {
            {"HARLAN, JOSIAH, farmer, section 12", "HARLAN, JOSIAH"},
            {"MART\u00CDNEZ, JOS\u00C9 ANTONIO, merchant", "MART\u00CDNEZ, JOS\u00C9 ANTONIO"},
            {"\u00DE\u00F3roddsd\u00F3ttir Gu\u00F0r\u00FAn, of Reykjav\u00EDk",
             "\u00DE\u00F3roddsd\u00F3ttir Gu\u00F0r\u00FAn"},
            {"\u0416\u0443\u043A\u043E\u0432 \u0413\u0435\u043E\u0440\u0433\u0438\u0439, "
             "\u043A\u0440\u0435\u0441\u0442\u044C\u044F\u043D\u0438\u043D",
             "\u0416\u0443\u043A\u043E\u0432 \u0413\u0435\u043E\u0440\u0433\u0438\u0439"},
            {"Josiah Harlan of this township", "Josiah Harlan"},
            {"J. W. Harlan. The son", "J. W. Harlan"},
            {"Abigail (Crane) Harlan. His father", "Abigail (Crane) Harlan"},
            {"Mr. Peter LINDQVIST of Moline", "Mr. Peter LINDQVIST"},
            {"Miss Eliza Jane MOORE, a daughter", "Miss Eliza Jane MOORE"},
            {"Samuel Moore, son of Josiah", "Samuel Moore"},
            {"Clara, daughter of the same", "Clara"},
            {"Ludwig van Beethoven was born", "Ludwig van Beethoven"},
            {"Eliza Jane Harlan, aged 62", "Eliza Jane Harlan"},
            {"farmer, section 12", nullptr},
        });
}

TEST(BlockMarks, APlaceMarkTakesThePlacePhrase) {
    expectReaches(
        placeMarkReach,
        {
            {"Greene County, Pennsylvania, March 12, 1831", "Greene County, Pennsylvania"},
            {"Boston, Suffolk Co., Mass., U.S.A. He came", "Boston, Suffolk Co., Mass., U.S.A."},
            {"Springfield, Clark County, Ohio, where he", "Springfield, Clark County, Ohio"},
            {"Boston, Mass. He came west", "Boston, Mass."},
            {"St. Louis, Mo., in 1850", "St. Louis, Mo."},
            {"Hesse, Germany, circa 1818", "Hesse, Germany"},
            {"Isle of Man, and", "Isle of Man"},
            {"Ohio. He", "Ohio"},
            {"the village school", nullptr},
        });
}

TEST(MarkedNames, ANameIsTakenApartIntoTheNameFields) {
    const struct {
        const char* text;
        bool aloneIsSurname;
        NameParts parts;
    } cases[] = {
        {"Josiah Harlan", true, {"Harlan", {"Josiah", "", ""}, "", ""}},
        {"HARLAN, JOSIAH", true, {"HARLAN", {"JOSIAH", "", ""}, "", ""}},
        {"MART\u00CDNEZ, JOS\u00C9 ANTONIO",
         true,
         {"MART\u00CDNEZ", {"JOS\u00C9", "ANTONIO", ""}, "", ""}},
        {"J. W. Harlan", true, {"Harlan", {"J.", "W.", ""}, "", ""}},
        {"Abigail (Crane) Harlan", true, {"Crane", {"Abigail", "", ""}, "", "Harlan"}},
        {"Mr. Peter LINDQVIST", true, {"LINDQVIST", {"Peter", "", ""}, "Mr.", ""}},
        {"Rev. Amos Whitcomb Jr.", true, {"Whitcomb", {"Amos", "", ""}, "Rev. Jr.", ""}},
        {"Johann Friedrich Wilhelm Georg Schmidt",
         true,
         {"Schmidt", {"Johann", "Friedrich", "Wilhelm Georg"}, "", ""}},
        {"Ludwig van Beethoven", true, {"van Beethoven", {"Ludwig", "", ""}, "", ""}},
        {"Clara", true, {"Clara", {"", "", ""}, "", ""}},
        {"Clara", false, {"", {"Clara", "", ""}, "", ""}},
    };
    for (const auto& c : cases) {
        const NameParts got = splitName(c.text, c.aloneIsSurname);
        EXPECT_EQ(got.surname, c.parts.surname) << c.text;
        EXPECT_EQ(got.given, c.parts.given) << c.text;
        EXPECT_EQ(got.title, c.parts.title) << c.text;
        EXPECT_EQ(got.marriedName, c.parts.marriedName) << c.text;
    }
}

TEST(MarkedNames, APlaceIsSplitIntoItsFourParts) {
    using Parts = std::array<std::string, 4>;
    const struct {
        const char* text;
        Parts parts;
    } cases[] = {
        {"Greene County, Pennsylvania", {"", "Greene County", "PA", ""}},
        {"Boston, Suffolk Co., Mass., U.S.A.", {"Boston", "Suffolk Co.", "MA", "U.S.A."}},
        {"Springfield, Clark County, Ohio", {"Springfield", "Clark County", "OH", ""}},
        {"New Orleans, Orleans Parish, Louisiana", {"New Orleans", "Orleans Parish", "LA", ""}},
        {"Saint Louis, Missouri", {"Saint Louis", "", "MO", ""}},
        {"Fargo, N. Dak.", {"Fargo", "", "ND", ""}},
        {"Seattle, King Co., Wash.", {"Seattle", "King Co.", "WA", ""}},
        {"Darmstadt, Hesse, Germany", {"Darmstadt", "", "Hesse", "Germany"}},
        {"Goteborg, Sweden", {"Goteborg", "", "", "Sweden"}},
        {"Ward 3, Boston, Suffolk Co., Mass., U.S.A.",
         {"Ward 3, Boston", "Suffolk Co.", "MA", "U.S.A."}},
        {"Kent, England", {"Kent", "", "", "England"}},
        {"Millbrook", {"Millbrook", "", "", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitPlace(c.text), c.parts) << c.text;
}

TEST(MarkedBlockKeys, EachFieldKeyAndItsParts) {
    const struct {
        char key;
        int part;
        bool place;
        std::optional<Field> field;
    } cases[] = {
        {'s', 0, false, SurName},      {'G', 0, false, Giv1},         {'g', 2, false, Giv2},
        {'G', 3, false, Giv3},         {'G', 4, false, Giv1},         {'i', 0, false, Title},
        {'X', 0, false, SEX},          {'b', 0, false, DOB},          {'B', 3, false, POB3},
        {'B', 0, true, POB1},          {'C', 0, false, DCHR},         {'d', 0, false, DOD},
        {'D', 1, false, POD1},         {'D', 0, true, POD1},          {'U', 0, false, DBUR},
        {'E', 0, false, std::nullopt}, {'F', 0, false, std::nullopt}, {'N', 0, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(markedBlockField(charKey(c.key), c.part, c.place), c.field) << c.key << c.part;
}

// The sketch of a person over two rows: a surname first, a date and a place across the line end.
const std::string kSketch = joinLines({
    "HARLAN, JOSIAH, farmer, was born in Greene County, Pennsylvania, March 12,",  // row 13
    "1831, the son of Abigail (Crane) Harlan.",                                    // row 14
});

struct Marked : FormRun {
    Marked(int row, int column, std::initializer_list<Key> keys) : FormRun(kSketch) {
        goTo(row, column);
        this->keys(keys);
        run();
    }
};

TEST(BlockMarks, EachMarkIsShownBeforeItIsStoredAndOneKeyStoresIt) {
    const int march = 66;  // "March 12," ends row 13
    // D: the date across the line end, highlighted and still marked.
    Marked date(13, march + 2, {charKey('d')});
    EXPECT_EQ(date.app.window.mark.capture, "March 12, 1831");
    EXPECT_TRUE(date.app.window.mark.active);
    EXPECT_TRUE(date.allColoured(13, march, 74, kReverse));
    EXPECT_TRUE(date.allColoured(14, 1, 4, kReverse));
    EXPECT_TRUE(date.allColoured(14, 5, 80, kNormal));
    // B stores it into DOB and goes back to the text after it.
    Marked dob(13, march + 2, {charKey('d'), charKey('b')});
    EXPECT_EQ(dob.person().value(DOB), " 12 Mar 1831");
    EXPECT_TRUE(dob.allColoured(13, 1, 80, kNormal));
    EXPECT_TRUE(dob.allColoured(14, 1, 80, kNormal));
    EXPECT_EQ(dob.step.id, StepId::TextKeyLoop);
    EXPECT_EQ(dob.app.window.row, 14);
    EXPECT_EQ(dob.app.window.column, 5);

    // M and S: the name, taken apart.
    Marked name(13, 1, {charKey('m'), charKey('s')});
    EXPECT_EQ(name.person().value(SurName), "HARLAN");
    EXPECT_EQ(name.person().value(Giv1), "JOSIAH");
    EXPECT_EQ(name.cells(1, 11, 6), "HARLAN");
    // A maiden name goes to SurName, the married name to the notes; the mark takes a word
    // back with Ctrl-Left as any block, and a bracket it holds is closed.
    Marked maiden(14, 18, {charKey('m'), charKey('g')});
    EXPECT_EQ(maiden.person().value(SurName), "Crane");
    EXPECT_EQ(maiden.person().value(Giv1), "Abigail");
    EXPECT_EQ(maiden.person().note(1).display, "Married name: Harlan");
    Marked back(14, 18, {charKey('m'), kCtrlLeft});
    EXPECT_EQ(back.app.window.mark.capture, "Abigail (Crane)");
    Marked on(14, 18, {charKey('k'), kCtrlRight});
    EXPECT_EQ(on.app.window.mark.capture, "Abigail (Crane)");

    // P and D: the place into the death place's parts (the place mark knows it is a place).
    const int greene = 37;
    Marked place(13, greene, {charKey('p'), charKey('d')});
    EXPECT_EQ(place.person().value(POD2), "Greene County");
    EXPECT_EQ(place.person().value(POD3), "PA");
    EXPECT_EQ(place.person().value(DOD), "");
    // A digit first picks the part: the place whole into POB1, cut to 17 and said on row 12.
    Marked part(13, greene, {charKey('p'), charKey('1'), charKey('b')});
    EXPECT_EQ(part.person().value(POB1), "Greene County, Pe");
    EXPECT_EQ(part.person().value(POB3), "");
    EXPECT_EQ(part.row(12).substr(0, 18), "  Cut to 17 charac");

    // K and 2: the digit is said on row 12 until the field key; G then stores into Giv2.
    Marked digit(13, 45, {charKey('k'), charKey('2')});
    EXPECT_EQ(digit.row(12).substr(0, 9), "  Part 2:");
    Marked giv2(13, 45, {charKey('k'), charKey('2'), charKey('G')});
    EXPECT_EQ(giv2.person().value(Giv2), "County");
    EXPECT_EQ(giv2.row(12).substr(4, 7), " Cursor");
    // N: into the note lines; an empty first line takes it without the prompt.
    Marked note(13, 17, {charKey('k'), charKey('n')});
    EXPECT_EQ(note.person().note(1).display, "farmer");

    // Nothing to mark: row 12 says so and the text window goes on.
    Marked none(13, 17, {charKey('d')});
    EXPECT_EQ(none.row(12).substr(0, 30), "  No date begins at the cursor");
    EXPECT_FALSE(none.app.window.mark.active);
    EXPECT_EQ(none.step.id, StepId::TextKeyLoop);
}

}  // namespace
}  // namespace gleaner
