#include "app/filing.hpp"

#include <gtest/gtest.h>

#include "charset/utf8.hpp"

namespace gleaner {
namespace {

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Row 12 shows at most 79 characters, and always the file's own name whole: the folder is
// shortened first, then the words after the name.
TEST(FilingFailureText, FitsRowTwelveAndKeepsTheFilesName) {
    const std::string deep = "C:\\" + std::string(90, 'D') + "\\";
    const std::string longWords =
        " is damaged: the individual count says 2 but the file holds 4" + std::string(40, '!');
    struct Case {
        const char* what;
        std::string file;
        std::string words;
        std::string shown;
    };
    // clang-format off
    const Case cases[] = {
        {"short enough", "OUT.GED", ": No space left on device", "Not filed: OUT.GED: No space left on device"},
        {"a long folder loses its front", deep + "NAME2.DAT", ": Permission denied",
         "Not filed: ..." + std::string(36, 'D') + "\\NAME2.DAT: Permission denied"},
        {"then the words lose their end", deep + "INDIV2.DAT", longWords,
         "Not filed: ...\\INDIV2.DAT" + longWords.substr(0, 51) + "..."},
        {"a host path", "/srv/" + std::string(80, 'p') + "/GLEANER.JNL", " is damaged: it ends inside a record",
         "Not filed: ..." + std::string(17, 'p') + "/GLEANER.JNL is damaged: it ends inside a record"},
        {"no folder, long words", "INDIV2.DAT", longWords, "Not filed: INDIV2.DAT" + longWords.substr(0, 55) + "..."},
        // Letters of two bytes count one each and are never cut in half.
        {"a folder of accented letters", "/srv/" + repeated("é", 80) + "/GLEANER.JNL",
         " is damaged: it ends inside a record",
         "Not filed: ..." + repeated("é", 17) + "/GLEANER.JNL is damaged: it ends inside a record"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::string text = keyLineMessage("Not filed: ", c.file, c.words);
        EXPECT_EQ(text, c.shown) << c.what;
        EXPECT_LE(utf32Of(text).size(), 79u) << c.what;
    }
}

}  // namespace
}  // namespace gleaner
