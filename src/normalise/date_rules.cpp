#include "normalise/date_rules.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>

#include "charset/letter_case.hpp"
#include "normalise/month_names.hpp"
#include "normalise/numbers.hpp"

namespace gleaner {

namespace {

// Positions are 1-based and 0 means "not found", as the steps below describe them.

std::size_t positionOf(std::string_view text, std::string_view piece, std::size_t start = 1) {
    if (start == 0 || start > text.size()) return 0;
    const std::size_t at = text.find(piece, start - 1);
    return at == std::string_view::npos ? 0 : at + 1;
}

// The text from a position on ("" beyond the end).
std::string fromPosition(std::string_view text, std::size_t position) {
    if (position == 0) position = 1;
    return position > text.size() ? std::string() : std::string(text.substr(position - 1));
}

// The text before a position.
std::string beforePosition(std::string_view text, std::size_t position) {
    return std::string(text.substr(0, position == 0 ? 0 : position - 1));
}

std::string withoutLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

void replaceAll(std::string& text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
}


int clampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The number of a text as a whole number of the size the date parts hold.
int numberOf(std::string_view text) { return clampToInt(wholeNumberOfText(text)); }

struct QualifierRow {
    std::size_t length;                     // characters compared
    std::array<std::string_view, 3> spellings;
    DateQualifier code;
    std::string_view text;
    std::size_t removed;                    // the word and the character behind it
};

// Tried in this order; the first row whose spelling begins the text applies.
constexpr std::array<QualifierRow, 10> kQualifiers{{
    {5, {"after", "After", "AFTER"}, DateQualifier::After, "Aft", 6},
    {6, {"before", "Before", "BEFORE"}, DateQualifier::Before, "Bef", 7},
    {5, {"about", "ABOUT", "About"}, DateQualifier::About, "Abt", 6},
    {9, {"ESTIMATED", "Estimated", "estimated"}, DateQualifier::About, "Abt", 10},
    {5, {"circa", "Circa", "CIRCA"}, DateQualifier::About, "Abt", 6},
    {3, {"abt", "ABT", "Abt"}, DateQualifier::About, "Abt", 4},
    {3, {"est", "EST", "Est"}, DateQualifier::About, "Abt", 4},
    {3, {"bef", "BEF", "Bef"}, DateQualifier::Before, "Bef", 4},
    {3, {"AFT", "aft", "Aft"}, DateQualifier::After, "Aft", 4},
    {2, {"CA", "ca", "Ca"}, DateQualifier::About, "Abt", 3},
}};

// The working values of one date on its way through the steps.
struct Working {
    std::string text;
    DateQualifier qualifier = DateQualifier::Plain;
    std::string_view qualifierText;
    std::string monthText;
    std::size_t monthPosition = 0;
    int month = 0;
    std::string dayText;
    int day = 0;
    std::string yearText;
    int year = 0;
    std::string alternateText;
    int offset = 0;
};

void takeQualifier(Working& w) {
    for (const QualifierRow& row : kQualifiers) {
        const std::string_view start = std::string_view(w.text).substr(0, row.length);
        if (start.size() < row.length) continue;
        if (std::find(row.spellings.begin(), row.spellings.end(), start) == row.spellings.end()) {
            continue;
        }
        w.qualifier = row.code;
        w.qualifierText = row.text;
        w.text = fromPosition(w.text, row.removed + 1);
        return;
    }
}

// The first entry of the table, in table order, that the text contains.
bool findMonthName(Working& w) {
    for (std::string_view name : kMonthNames) {
        if (const std::size_t at = positionOf(w.text, name); at > 0) {
            w.monthText = std::string(name);
            w.monthPosition = at;
            return true;
        }
    }
    return false;
}

// A date without a month name that begins with a number. Returns false when it turns out to
// be blank-separated and goes on as such.
bool readSlashedDate(Working& w) {
    if (const std::size_t comma = positionOf(w.text, ","); comma > 0) {
        w.text = fromPosition(w.text, comma + 1) + "," + beforePosition(w.text, comma);
    }
    replaceAll(w.text, ',', '/');
    replaceAll(w.text, '-', '/');
    const std::size_t slash = positionOf(w.text, "/");
    if (slash == 0 || slash > 3) return false;

    w.month = numberOf(w.text);
    w.text = fromPosition(w.text, slash + 1);
    w.monthText = textOfNumber(w.month);
    w.day = numberOf(w.text);
    w.dayText = textOfNumber(w.day);
    // A first number above 12 followed by one that can be a month: day/month/year.
    if (w.month > 12 && w.day < 13) {
        std::swap(w.month, w.day);
        std::swap(w.monthText, w.dayText);
    }
    if (w.day > 31) {
        w.yearText = w.dayText;
        w.day = 0;
        w.dayText.clear();
    } else if (const std::size_t next = positionOf(w.text, "/"); next > 0) {
        w.yearText = fromPosition(w.text, next + 1);
    } else {
        w.yearText = w.text;
    }
    return true;
}

// A date with a month name: the day stands before it or behind it.
void readNamedDate(Working& w) {
    if (numberOf(w.text) != 0) {
        w.day = numberOf(w.text);
        w.dayText = textOfNumber(w.day);
        w.yearText = fromPosition(w.text, w.monthPosition + w.monthText.size() + 1);
    } else {
        w.text = fromPosition(w.text, w.monthText.size() + 1);
        if (const std::size_t blank = positionOf(w.text, " ", 2); blank > 0) {
            w.dayText = beforePosition(w.text, blank);
            w.day = numberOf(w.dayText);
            w.yearText = fromPosition(w.text, blank + 1);
        } else {
            w.day = numberOf(w.text);
            w.dayText = textOfNumber(w.day);
            if (w.day > 31) {
                w.day = 0;
                w.dayText.clear();
                w.yearText = w.text;
            }
        }
    }
    // Tidying of the pieces.
    if (!w.yearText.empty() && w.yearText.front() == ',') w.yearText.erase(0, 1);
    if (!w.yearText.empty() && w.yearText.front() == ' ') w.yearText.erase(0, 1);
    if (!w.dayText.empty() && w.dayText.back() == ',') w.dayText.pop_back();
    w.monthText.resize(std::min<std::size_t>(w.monthText.size(), 3));
    w.month = numberOf(w.monthText);
    w.day = numberOf(w.dayText);
    w.dayText = textOfNumber(w.day);
}

void nameNumericMonth(Working& w) {
    const int number = numberOf(w.monthText);
    if (number >= 1 && number <= 12) w.monthText = std::string(shortMonthName(number));
}

void readYears(Working& w) {
    w.alternateText.clear();
    w.offset = 0;
    if (w.yearText.size() == 2) w.yearText.insert(0, "19");
    const std::size_t slash = positionOf(w.yearText, "/");
    if (w.yearText.size() > 4 && slash == 0) w.yearText.resize(4);
    if (slash > 0) {
        w.alternateText = fromPosition(w.yearText, slash + 1);
        w.yearText = beforePosition(w.yearText, slash);
    }
    // 1750/51 and 1750/1 both stand for 1751.
    if (!w.alternateText.empty() && w.alternateText.size() < w.yearText.size()) {
        w.alternateText.insert(0, w.yearText.substr(0, w.yearText.size() - w.alternateText.size()));
    }
    w.year = numberOf(w.yearText);
    if (!w.alternateText.empty()) {
        w.offset = clampToInt(static_cast<long long>(numberOf(w.alternateText)) - w.year);
    }
    w.alternateText = withoutLeadingBlanks(w.alternateText);
    if (!w.alternateText.empty()) {
        w.alternateText =
            "/" + (w.year > 0 ? textOfNumber(numberOf(w.alternateText)) : w.alternateText);
    }
    if (w.yearText.empty()) {
        w.dayText.clear();
        w.monthText.clear();
    }
    if (w.day == 0) w.dayText.clear();
    if (w.monthText.size() > 1) {
        std::transform(w.monthText.begin() + 1, w.monthText.end(), w.monthText.begin() + 1, asciiLower);
    }
}

// A month named in the text (Mar, May) gives its number.
void numberNamedMonth(Working& w) {
    if (w.month > 0 || w.monthText.empty()) return;
    const auto entry = std::find(kMonthNames.begin(), kMonthNames.end(), w.monthText);
    if (entry != kMonthNames.end()) {
        w.month = monthOfPosition(static_cast<int>(entry - kMonthNames.begin()) + 1);
    }
}

}  // namespace

NormalisedDate seeNotesDate() {
    NormalisedDate result;
    result.text = std::string(kSeeNotesText);
    result.parts.month = kSeeNotesMonth;
    return result;
}

NormalisedDate applyDateRules(std::string_view text) {
    Working w;
    w.text = withoutLeadingBlanks(text);
    std::erase(w.text, '.');
    takeQualifier(w);
    w.text = withoutLeadingBlanks(w.text);
    std::transform(w.text.begin(), w.text.end(), w.text.begin(), asciiUpper);

    const bool named = findMonthName(w);
    if (!named && numberOf(w.text) == 0) return seeNotesDate();

    if (named || !readSlashedDate(w)) {
        replaceAll(w.text, '-', ' ');
        if (named) {
            readNamedDate(w);
        } else {
            w.yearText = w.text;
        }
    }
    nameNumericMonth(w);
    readYears(w);

    NormalisedDate result;
    result.text = std::string(w.qualifierText) + " " + w.dayText + " " + w.monthText + " " +
                  w.yearText + w.alternateText;
    numberNamedMonth(w);
    result.parts.year = numberOf(w.yearText);
    result.parts.month = w.month;
    result.parts.day = w.day;
    result.parts.dualYearOffset = w.offset;
    result.parts.qualifier = w.qualifier;
    return result;
}

}  // namespace gleaner
