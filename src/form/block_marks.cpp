#include "form/block_marks.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "charset/letter_case.hpp"
#include "charset/utf8.hpp"
#include "model/date_parts.hpp"
#include "normalise/date_normaliser.hpp"
#include "text/word_characters.hpp"

namespace gleaner {

namespace {

// Words looked at past the start: more than any date, name or place takes.
constexpr std::size_t kWordsLookedAt = 12;

std::string keptUpper(std::u32string_view text, const TextWord& word, bool withoutStop = true) {
    std::string kept = utf8Of(text.substr(word.keptStart, word.keptEnd - word.keptStart));
    if (withoutStop && !kept.empty() && kept.back() == '.') kept.pop_back();
    return asciiUpperCase(kept);
}

bool isOneOf(const std::string& upper, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), upper) != words.end();
}

// What the words of a stretch are, for the name and place marks.
struct Words {
    std::u32string_view text;
    std::vector<TextWord> list;

    explicit Words(std::u32string_view t) : text(t), list(wordsOf(t)) {
        if (list.size() > kWordsLookedAt) list.resize(kWordsLookedAt);
    }
    std::size_t size() const { return list.size(); }
    // What follows the word's kept part in the word itself: its punctuation.
    std::u32string_view after(std::size_t i) const {
        return text.substr(list[i].keptEnd, list[i].end - list[i].keptEnd);
    }
    bool capitalised(std::size_t i) const {
        return list[i].keptEnd > list[i].keptStart && isCapitalLetter(text[list[i].keptStart]);
    }
    bool bracketed(std::size_t i) const {
        return list[i].keptStart > list[i].start && text[list[i].start] == '(';
    }
    bool commaAfter(std::size_t i) const {
        return after(i).find(U',') != std::u32string_view::npos;
    }
    // A full stop left out (the word ends a sentence), a semicolon or a colon.
    bool endsSentence(std::size_t i) const {
        return after(i).find_first_of(U".;:") != std::u32string_view::npos;
    }
    bool keptStop(std::size_t i) const { return text[list[i].keptEnd - 1] == '.'; }
    bool month(std::size_t i) const {
        return isOneOf(keptUpper(text, list[i]),
                       {"JANUARY", "FEBRUARY",  "MARCH",   "APRIL",    "MAY",      "JUNE", "JULY",
                        "AUGUST",  "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER", "JAN",  "JANY",
                        "FEB",     "FEBY",      "MAR",     "APR",      "JUN",      "JUL",  "AUG",
                        "SEP",     "SEPT",      "OCT",     "NOV",      "DEC"});
    }
    bool title(std::size_t i) const {
        return isOneOf(
            keptUpper(text, list[i]),
            {"MR", "MRS", "MISS", "MS",  "MADAM", "REV", "REVD", "DR",     "CAPT",  "COL", "GEN",
             "LT", "MAJ", "SGT",  "HON", "PROF",  "SIR", "LADY", "DEACON", "ELDER", "DEA", "ELD"});
    }
    // Small words inside a name or a place, taken when a capitalised word follows.
    bool nameJoiner(std::size_t i) const {
        return isOneOf(keptUpper(text, list[i], false),
                       {"VAN", "VON", "DE", "DER", "DEN", "DU", "LA", "LE", "DI", "DA", "DOS",
                        "DAS", "DEL", "TER", "TEN", "AF", "ZU", "Y"});
    }
    bool placeJoiner(std::size_t i) const {
        return isOneOf(keptUpper(text, list[i], false), {"OF", "DE", "DER", "DU", "LA", "LE", "DEL",
                                                         "UPON", "ON", "AM", "AN", "IM", "SUR"});
    }
    bool nameWord(std::size_t i) const { return capitalised(i) && !month(i); }
    MarkReach reach(std::size_t first, std::size_t last) const {
        return {list[first].keptStart, list[last].keptEnd - 1};
    }
};

}  // namespace

std::optional<MarkReach> dateMarkReach(std::u32string_view text) {
    const Words words(text);
    std::optional<MarkReach> longest;
    for (std::size_t last = 0; last < words.size(); ++last) {
        const MarkReach reach = words.reach(0, last);
        // A date ends with a number (its year or day), not with a word the reader passes over.
        const std::u32string_view candidate =
            text.substr(reach.first, reach.last + 1 - reach.first);
        if (!isDigit(candidate.back())) continue;
        if (normaliseDate(utf8Of(candidate)).parts.month != kSeeNotesMonth) longest = reach;
    }
    return longest;
}

std::optional<MarkReach> nameMarkReach(std::u32string_view text) {
    const Words words(text);
    std::size_t i = 0;
    while (i < words.size() && words.title(i) && !words.endsSentence(i)) ++i;
    if (i == words.size() || !words.nameWord(i)) {
        if (i == 0) return std::nullopt;
        return words.reach(0, i - 1);  // a title alone
    }
    std::size_t last = i;
    // The surname first: a comma after it and a given name after the comma.
    const bool surnameFirst = words.commaAfter(i) && i + 1 < words.size() && words.nameWord(i + 1);
    if (!surnameFirst && (words.commaAfter(i) || words.endsSentence(i)))
        return words.reach(0, last);
    for (std::size_t j = i + 1; j < words.size(); ++j) {
        if (words.nameWord(j) || (words.bracketed(j) && words.capitalised(j))) {
            last = j;
            if (words.commaAfter(j) || words.endsSentence(j)) break;
        } else if (!(words.nameJoiner(j) && j + 1 < words.size() && words.nameWord(j + 1))) {
            break;
        }
    }
    return words.reach(0, last);
}

std::optional<MarkReach> placeMarkReach(std::u32string_view text) {
    const Words words(text);
    if (words.size() == 0 || !words.nameWord(0)) return std::nullopt;
    std::size_t last = 0;
    for (std::size_t j = 1; j < words.size(); ++j) {
        const bool newPart = words.commaAfter(j - 1);
        // A full stop ends the phrase, except after the short words that begin a name.
        if (words.endsSentence(j - 1) ||
            (!newPart && words.keptStop(j - 1) &&
             !isOneOf(keptUpper(words.text, words.list[j - 1]), {"ST", "MT", "FT", "PT", "STE"})))
            break;
        if (words.nameWord(j)) {
            last = j;
        } else if (newPart ||
                   !(words.placeJoiner(j) && j + 1 < words.size() && words.nameWord(j + 1))) {
            break;
        }
    }
    return words.reach(0, last);
}

}  // namespace gleaner
