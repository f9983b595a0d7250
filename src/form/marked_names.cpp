#include "form/marked_names.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "charset/letter_case.hpp"
#include "charset/utf8.hpp"
#include "normalise/state_names.hpp"
#include "text/word_characters.hpp"

namespace gleaner {

namespace {

bool isOneOf(std::string_view upper, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), upper) != words.end();
}

std::string withoutStop(std::string_view word) {
    return asciiUpperCase(word.ends_with('.') ? word.substr(0, word.size() - 1) : word);
}

bool isTitle(std::string_view word) {
    return isOneOf(
        withoutStop(word),
        {"MR", "MRS", "MISS", "MS",  "MADAM", "REV", "REVD", "DR",     "CAPT",  "COL", "GEN",
         "LT", "MAJ", "SGT",  "HON", "PROF",  "SIR", "LADY", "DEACON", "ELDER", "DEA", "ELD"});
}

bool isSuffix(std::string_view word) {
    return isOneOf(withoutStop(word),
                   {"JR", "SR", "JUN", "SEN", "JUNR", "SENR", "II", "III", "IV", "ESQ"});
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void append(std::string& to, std::string_view word) {
    if (!to.empty()) to += ' ';
    to += word;
}

bool isCountry(std::string_view part) {
    return isOneOf(asciiUpperCase(part), {"U.S.A.",  "USA",           "U.S.",
                                          "US",      "UNITED STATES", "UNITED STATES OF AMERICA",
                                          "AMERICA", "ENGLAND",       "SCOTLAND",
                                          "WALES",   "IRELAND",       "GREAT BRITAIN",
                                          "CANADA",  "MEXICO",        "GERMANY",
                                          "PRUSSIA", "AUSTRIA",       "SWITZERLAND",
                                          "FRANCE",  "BELGIUM",       "NETHERLANDS",
                                          "HOLLAND", "DENMARK",       "NORWAY",
                                          "SWEDEN",  "FINLAND",       "ICELAND",
                                          "POLAND",  "RUSSIA",        "BOHEMIA",
                                          "ITALY",   "SPAIN",         "PORTUGAL",
                                          "HUNGARY"});
}

bool isCounty(std::string_view part) {
    const std::size_t blank = part.rfind(' ');
    if (blank == std::string_view::npos) return false;
    return isOneOf(asciiUpperCase(part.substr(blank + 1)),
                   {"COUNTY", "CO.", "CO", "CNTY.", "PARISH", "PAR."});
}

}  // namespace

NameParts splitName(std::string_view text, bool aloneIsSurname) {
    NameParts parts;
    std::vector<std::string> names;  // in the order written, without their punctuation
    std::string maiden;
    bool surnameFirst = false;
    for (const TextWord& word : wordsOf(text)) {
        const std::string_view raw = text.substr(word.start, word.end - word.start);
        const std::string_view kept = text.substr(word.keptStart, word.keptEnd - word.keptStart);
        if (raw.starts_with('(') || raw.starts_with('[')) {
            maiden = kept;
        } else if ((names.empty() && isTitle(kept)) || (!names.empty() && isSuffix(kept))) {
            append(parts.title, kept);
        } else {
            names.emplace_back(kept);
            if (names.size() == 1) surnameFirst = raw.find(',') != std::string_view::npos;
        }
    }
    std::vector<std::string> given;
    if (names.size() == 1 && !aloneIsSurname && maiden.empty()) {
        given = names;
    } else if (!names.empty()) {
        std::size_t surnameAt = surnameFirst ? 0 : names.size() - 1;
        // Small words before a last surname belong to it.
        while (!surnameFirst && surnameAt > 1 &&
               !isCapitalLetter(decodeUtf8At(names[surnameAt - 1], 0).codePoint))
            --surnameAt;
        const std::size_t surnameEnd = surnameFirst ? 1 : names.size();
        for (std::size_t i = surnameAt; i < surnameEnd; ++i) append(parts.surname, names[i]);
        for (std::size_t i = 0; i < names.size(); ++i)
            if (i < surnameAt || i >= surnameEnd) given.push_back(names[i]);
    }
    for (std::size_t i = 0; i < given.size(); ++i)
        append(parts.given[std::min<std::size_t>(i, 2)], given[i]);
    if (!maiden.empty()) {
        parts.marriedName = parts.surname;
        parts.surname = maiden;
    }
    return parts;
}

std::array<std::string, 4> splitPlace(std::string_view text) {
    std::vector<std::string> pieces;
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string_view piece = trimmed(text.substr(from, comma - from));
        if (!piece.empty()) pieces.emplace_back(piece);
        from = comma + 1;
    }
    // Which part each piece is: 0 for one that says nothing of itself.
    std::vector<int> partOf(pieces.size(), 0);
    std::array<std::string, 4> parts;
    const auto place = [&](std::size_t i, int part) {
        if (parts[static_cast<std::size_t>(part - 1)].empty()) {
            parts[static_cast<std::size_t>(part - 1)] = pieces[i];
            partOf[i] = part;
        }
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (const std::optional<std::string> code = stateCode(pieces[i])) {
            pieces[i] = *code;
            place(i, 3);
        } else if (isCountry(pieces[i])) {
            place(i, 4);
        } else if (isCounty(pieces[i])) {
            place(i, 2);
        }
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (partOf[i] != 0) continue;
        int next = 5;  // the part of the next piece placed
        for (std::size_t j = i + 1; j < pieces.size() && next == 5; ++j)
            if (partOf[j] != 0) next = partOf[j];
        int free = 0;
        if (parts[0].empty()) {
            free = 1;
        } else {
            for (int part = next - 1; part >= 1 && free == 0; --part)
                if (parts[static_cast<std::size_t>(part - 1)].empty()) free = part;
        }
        if (free != 0) {
            place(i, free);
        } else {
            parts[0] += ", " + pieces[i];  // more pieces than parts: the town takes them
        }
    }
    return parts;
}

}  // namespace gleaner
