// The person as the PAF files get it: the PC set, near letters for the rest, counted.
#include <gtest/gtest.h>

#include "paf/pc_person.hpp"

namespace gleaner {
namespace {

TEST(PcPerson, NearLettersForCharactersWithoutAPcFormAreCounted) {
    struct Case {
        const char* utf8;
        const char* pc;
        std::size_t replaced;
    };
    // clang-format off
    const Case cases[] = {
        {"M\u00FCller Qu\u00E9bec", "M\x81ller Qu\x82" "bec", 0},  // PC letters, byte for byte
        {"\u00DE\u00F3roddsd\u00F3ttir", "?\xA2roddsd\xA2ttir", 1},
        {"\u0141ukasz Wr\u00F3blewski", "Lukasz Wr\xA2" "blewski", 1},
        {"\u0158eho\u0159 Dvo\u0159\u00E1k", "Rehor Dvor\xA0k", 3},
        {"\u0150sz Gy\u0151z\u0151", "Osz Gyozo", 3},
        {"\u0218tefan \u021Aurcanu", "Stefan Turcanu", 2},
        {"I\u015F\u0131k", "Isik", 2},
        {"Nguy\u1EC5n", "Nguyen", 1},  // by its base letter
        {"\u0416\u0443\u043A\u043E\u0432", "?????", 5},
        {"\u674E", "?", 1},
        {"Jose\u0301", "Jose", 1},  // a combining mark is left out
    };
    // clang-format on
    for (const Case& c : cases) {
        Person person;
        person.value(SurName) = c.utf8;
        const PcPerson pc = pcPersonOf(person);
        EXPECT_EQ(pc.person.value(SurName), c.pc) << c.utf8;
        EXPECT_EQ(pc.replaced, c.replaced) << c.utf8;
    }
}

TEST(PcPerson, NotesAndEveryFieldAreCountedTogether) {
    Person person;
    person.value(Giv1) = "\u0141";
    person.value(POD4) = "\u017B\u00F3\u0142kiewka";
    person.note(1).content = std::string(" \u0416") + kLineEndMark;
    const PcPerson pc = pcPersonOf(person);
    EXPECT_EQ(pc.person.value(POD4), "Z\xA2lkiewka");
    EXPECT_EQ(pc.person.note(1).content, std::string(" ?") + kLineEndMark);
    EXPECT_EQ(pc.replaced, 4u);
}

}  // namespace
}  // namespace gleaner
