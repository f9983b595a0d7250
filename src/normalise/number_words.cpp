#include "normalise/number_words.hpp"

#include <array>
#include <string>
#include <utility>

namespace gleaner {

namespace {

enum class Role { Unit, Tens, Hundred, Thousand };

struct NumberWordEntry {
    std::string_view word;
    int value;
    Role role;
    bool ordinal;
};

// clang-format off
constexpr NumberWordEntry kNumberWords[] = {
    // English
    {"ONE", 1, Role::Unit, false}, {"TWO", 2, Role::Unit, false}, {"THREE", 3, Role::Unit, false},
    {"FOUR", 4, Role::Unit, false}, {"FIVE", 5, Role::Unit, false}, {"SIX", 6, Role::Unit, false},
    {"SEVEN", 7, Role::Unit, false}, {"EIGHT", 8, Role::Unit, false}, {"NINE", 9, Role::Unit, false},
    {"TEN", 10, Role::Unit, false}, {"ELEVEN", 11, Role::Unit, false},
    {"TWELVE", 12, Role::Unit, false}, {"THIRTEEN", 13, Role::Unit, false},
    {"FOURTEEN", 14, Role::Unit, false}, {"FIFTEEN", 15, Role::Unit, false},
    {"SIXTEEN", 16, Role::Unit, false}, {"SEVENTEEN", 17, Role::Unit, false},
    {"EIGHTEEN", 18, Role::Unit, false}, {"NINETEEN", 19, Role::Unit, false},
    {"FIRST", 1, Role::Unit, true}, {"SECOND", 2, Role::Unit, true}, {"THIRD", 3, Role::Unit, true},
    {"FOURTH", 4, Role::Unit, true}, {"FIFTH", 5, Role::Unit, true}, {"SIXTH", 6, Role::Unit, true},
    {"SEVENTH", 7, Role::Unit, true}, {"EIGHTH", 8, Role::Unit, true}, {"NINTH", 9, Role::Unit, true},
    {"TENTH", 10, Role::Unit, true}, {"ELEVENTH", 11, Role::Unit, true},
    {"TWELFTH", 12, Role::Unit, true}, {"THIRTEENTH", 13, Role::Unit, true},
    {"FOURTEENTH", 14, Role::Unit, true}, {"FIFTEENTH", 15, Role::Unit, true},
    {"SIXTEENTH", 16, Role::Unit, true}, {"SEVENTEENTH", 17, Role::Unit, true},
    {"EIGHTEENTH", 18, Role::Unit, true}, {"NINETEENTH", 19, Role::Unit, true},
    {"TWENTY", 20, Role::Tens, false}, {"THIRTY", 30, Role::Tens, false},
    {"FORTY", 40, Role::Tens, false}, {"FIFTY", 50, Role::Tens, false},
    {"SIXTY", 60, Role::Tens, false}, {"SEVENTY", 70, Role::Tens, false},
    {"EIGHTY", 80, Role::Tens, false}, {"NINETY", 90, Role::Tens, false},
    {"TWENTIETH", 20, Role::Tens, true}, {"THIRTIETH", 30, Role::Tens, true},
    {"HUNDRED", 100, Role::Hundred, false}, {"THOUSAND", 1000, Role::Thousand, false},
    // French
    {"UN", 1, Role::Unit, false}, {"UNE", 1, Role::Unit, false}, {"PREMIER", 1, Role::Unit, true},
    {"DEUX", 2, Role::Unit, false}, {"TROIS", 3, Role::Unit, false},
    {"QUATRE", 4, Role::Unit, false}, {"CINQ", 5, Role::Unit, false},
    {"SEPT", 7, Role::Unit, false}, {"HUIT", 8, Role::Unit, false}, {"NEUF", 9, Role::Unit, false},
    {"DIX", 10, Role::Unit, false}, {"ONZE", 11, Role::Unit, false}, {"DOUZE", 12, Role::Unit, false},
    {"TREIZE", 13, Role::Unit, false}, {"QUATORZE", 14, Role::Unit, false},
    {"QUINZE", 15, Role::Unit, false}, {"SEIZE", 16, Role::Unit, false},
    {"VINGT", 20, Role::Tens, false}, {"VINGTS", 20, Role::Tens, false},
    {"TRENTE", 30, Role::Tens, false}, {"QUARANTE", 40, Role::Tens, false},
    {"CINQUANTE", 50, Role::Tens, false}, {"SOIXANTE", 60, Role::Tens, false},
    {"CENT", 100, Role::Hundred, false}, {"CENTS", 100, Role::Hundred, false},
    {"MIL", 1000, Role::Thousand, false}, {"MILLE", 1000, Role::Thousand, false},
    // Latin ordinals, as days are written (die octavo), and Italian and Spanish ones
    {"PRIMO", 1, Role::Unit, true}, {"PRIMA", 1, Role::Unit, true},
    {"SECUNDO", 2, Role::Unit, true}, {"SECUNDA", 2, Role::Unit, true},
    {"TERTIO", 3, Role::Unit, true}, {"TERTIA", 3, Role::Unit, true},
    {"QUARTO", 4, Role::Unit, true}, {"QUARTA", 4, Role::Unit, true},
    {"QUINTO", 5, Role::Unit, true}, {"QUINTA", 5, Role::Unit, true},
    {"SEXTO", 6, Role::Unit, true}, {"SEXTA", 6, Role::Unit, true},
    {"SEPTIMO", 7, Role::Unit, true}, {"SEPTIMA", 7, Role::Unit, true},
    {"OCTAVO", 8, Role::Unit, true}, {"OCTAVA", 8, Role::Unit, true},
    {"NONO", 9, Role::Unit, true}, {"NONA", 9, Role::Unit, true},
    {"DECIMO", 10, Role::Unit, true}, {"DECIMA", 10, Role::Unit, true},
    {"UNDECIMO", 11, Role::Unit, true}, {"UNDECIMA", 11, Role::Unit, true},
    {"DUODECIMO", 12, Role::Unit, true}, {"DUODECIMA", 12, Role::Unit, true},
    {"VIGESIMO", 20, Role::Tens, true}, {"VICESIMO", 20, Role::Tens, true},
    {"VIGESIMA", 20, Role::Tens, true}, {"VICESIMA", 20, Role::Tens, true},
    {"TRIGESIMO", 30, Role::Tens, true}, {"TRIGESIMA", 30, Role::Tens, true},
    {"SECONDO", 2, Role::Unit, true}, {"TERZO", 3, Role::Unit, true},
    {"PRIMERO", 1, Role::Unit, true},
};
// clang-format on

constexpr std::string_view kJoiners[] = {"AND", "ET"};

const NumberWordEntry* entryOf(std::string_view word) {
    for (const NumberWordEntry& entry : kNumberWords) {
        if (entry.word == word) return &entry;
    }
    return nullptr;
}

int romanDigit(char c) {
    switch (c) {
    case 'I':
    case 'J': return 1;
    case 'V': return 5;
    case 'X': return 10;
    case 'L': return 50;
    case 'C': return 100;
    case 'D': return 500;
    case 'M': return 1000;
    default: return 0;
    }
}

}  // namespace

bool isNumberWord(std::string_view word) { return entryOf(word) != nullptr; }

bool isNumberJoiner(std::string_view word) {
    for (const std::string_view joiner : kJoiners) {
        if (joiner == word) return true;
    }
    return false;
}

std::optional<WordNumber> numberOfWords(const std::vector<std::string_view>& words) {
    int total = 0;  // the thousands closed so far
    int group = 0;  // the hundreds of the group below a thousand
    int small = 0;  // units and tens since the last hundred
    bool ordinal = false;
    bool joined = false;  // a joiner stands before this word: four and twenty
    bool any = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (isNumberJoiner(word)) {
            if (!any || joined || i + 1 == words.size()) return std::nullopt;
            joined = true;
            continue;
        }
        const NumberWordEntry* entry = entryOf(word);
        // Only an ordinal follows an ordinal: vigesimo primo.
        if (entry == nullptr || (ordinal && !entry->ordinal)) return std::nullopt;
        any = true;
        ordinal = entry->ordinal;
        const int value = entry->value;
        switch (entry->role) {
        case Role::Unit: {
            const bool afterTens = small >= 20 && small % 10 == 0;
            // soixante dix, quatre vingt dix: a ten to nineteen after sixty or eighty
            const bool frenchTeen = (small == 60 || small == 80) && value >= 10;
            if (small != 0 && !(afterTens && (value < 10 || frenchTeen))) return std::nullopt;
            small += value;
            break;
        }
        case Role::Tens:
            if (joined && small >= 1 && small <= 9) {
                small += value;  // five and twenty
            } else if (!joined && value == 20 && small >= 2 && small <= 4) {
                small *= 20;  // quatre vingt
            } else if (small == 0) {
                small = value;
            } else {
                return std::nullopt;
            }
            break;
        case Role::Hundred:
            if (group != 0 || small >= 100) return std::nullopt;
            group = (small == 0 ? 1 : small) * 100;
            small = 0;
            break;
        case Role::Thousand:
            if (total != 0) return std::nullopt;
            total = (group + small == 0 ? 1 : group + small) * 1000;
            group = small = 0;
            break;
        }
        joined = false;
    }
    if (!any) return std::nullopt;
    return WordNumber{total + group + small, ordinal};
}

std::optional<int> romanValue(std::string_view word) {
    constexpr std::size_t kLongestNumeral = 15;  // MMMDCCCLXXXVIII, 3888
    if (word.size() < 2 || word.size() > kLongestNumeral) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] == 'J' && i + 1 != word.size()) return std::nullopt;
        const int digit = romanDigit(word[i]);
        if (digit == 0) return std::nullopt;
        const int next = i + 1 < word.size() ? romanDigit(word[i + 1]) : 0;
        value += next > digit ? -digit : digit;
    }
    // Only the strict form: writing the value again must give the same letters.
    constexpr std::array<std::pair<int, std::string_view>, 13> kParts{{
        {1000, "M"},
        {900, "CM"},
        {500, "D"},
        {400, "CD"},
        {100, "C"},
        {90, "XC"},
        {50, "L"},
        {40, "XL"},
        {10, "X"},
        {9, "IX"},
        {5, "V"},
        {4, "IV"},
        {1, "I"},
    }};
    if (value <= 0 || value > 3999) return std::nullopt;
    std::string strict;
    for (int rest = value; const auto& [part, letters] : kParts) {
        while (rest >= part) {
            strict += letters;
            rest -= part;
        }
    }
    std::string written(word);
    if (written.back() == 'J') written.back() = 'I';
    if (written != strict) return std::nullopt;
    return value;
}

}  // namespace gleaner
