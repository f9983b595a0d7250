// The punctuation a word mark leaves out, and how a line end joins the next line in a block.
#include "text/word_characters.hpp"

#include <gtest/gtest.h>

#include <string>

#include "charset/utf8.hpp"

namespace gleaner {
namespace {

TEST(WordPunctuation, AWordIsMarkedWithoutThePunctuationAroundIt) {
    struct Case {
        const char* word;
        const char* marked;
    };
    const Case cases[] = {
        {"Middal,", "Middal"},  // comma, semicolon, colon
        {"Moore;", "Moore"},
        {"born:", "born"},
        {"(Crane)", "Crane"},  // brackets and quotes around the word
        {"\"Polly\",", "Polly"},
        {"[Smith]", "Smith"},
        {"Harlan.", "Harlan"},  // a full stop after a word of more than one letter
        {"1831.", "1831"},
        {"Ohio.)", "Ohio"},
        {"J.", "J."},    // one letter: an initial
        {"3.", "3."},    // a day written "3." keeps its stop
        {"Wm.", "Wm."},  // known abbreviations, whatever follows them
        {"Co.,", "Co."},
        {"Wash.", "Wash."},
        {"Penna.", "Penna."},
        {"Sept.", "Sept."},
        {"Rev.", "Rev."},
        {"N.Y.,", "N.Y."},  // letters with stops between them
        {"U.S.A.", "U.S.A."},
        {"1831?", "1831?"},  // a question mark says the record is not sure: kept
        {"brother-in-law", "brother-in-law"},
        {",", ","},  // punctuation alone is taken whole
        {"Harlan", "Harlan"},
        {"\u00DE\u00F3roddsd\u00F3ttir,", "\u00DE\u00F3roddsd\u00F3ttir"},  // any letters
        {"(\u0416\u0443\u043A\u043E\u0432).", "\u0416\u0443\u043A\u043E\u0432"},
    };
    for (const Case& c : cases) {
        const std::u32string word = utf32Of(c.word);
        const MarkedPart part = markedPartOf(word);
        EXPECT_EQ(utf8Of(word.substr(part.offset, part.length)), c.marked) << c.word;
    }
}

// A state written short is one word with its stop, so a place mark or W takes it whole.
TEST(WordPunctuation, OldStateFormsKeepTheirFullStop) {
    for (const char* word :
         {"Ala.",  "Ariz.", "Ark.",  "Calif.", "Colo.", "Conn.", "Del.",  "Fla.",   "Ga.",
          "Ill.",  "Ind.",  "Kans.", "Ky.",    "La.",   "Md.",   "Mass.", "Mich.",  "Minn.",
          "Miss.", "Mo.",   "Nebr.", "Okla.",  "Oreg.", "Pa.",   "Penn.", "Penna.", "Tenn.",
          "Tex.",  "Vt.",   "Va.",   "Wash.",  "Wis.",  "Wyo.",  "N.Y.",  "W.Va."}) {
        const std::u32string text = utf32Of(word);
        EXPECT_EQ(markedPartOf(text + U",").length, text.size()) << word;
    }
}

TEST(LineJoins, AHyphenThatDividesAWordGoesAndNoBlankIsPut) {
    struct Case {
        char32_t beforeLast, last, nextFirst;
        LineJoin join;
    };
    const Case cases[] = {
        {U's', U'-', U'd', LineJoin::DropHyphen},  // Jóns- dóttir
        {U'\u00f3', U'-', U'\u00f0', LineJoin::DropHyphen},
        {U'h', U'-', U'J', LineJoin::Nothing},  // Smith- Jones
        {U'0', U'-', U'1', LineJoin::Nothing},  // 1850- 1855
        {U' ', U'-', U'a', LineJoin::Nothing},  // a dash alone
        {U'n', U',', U'a', LineJoin::Blank},
        {U'n', U'n', U'a', LineJoin::Blank},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineJoin(c.beforeLast, c.last, c.nextFirst), c.join)
            << static_cast<int>(c.nextFirst);
}

}  // namespace
}  // namespace gleaner
