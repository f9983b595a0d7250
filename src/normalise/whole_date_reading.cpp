#include "normalise/whole_date_reading.hpp"

#include <string>
#include <vector>

#include "normalise/date_words.hpp"
#include "normalise/month_names.hpp"

namespace gleaner {

namespace {

constexpr int kFirstYear = 1000;
constexpr int kLastYear = 2199;
constexpr int kMaxDigits = 9;  // longer numbers are no part of a date and are not valued

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) {
    const char folded = foldDateLetter(c);
    return folded >= 'A' && folded <= 'Z';
}
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

enum class TokenKind { Number, Word, Mark };

struct Token {
    TokenKind kind;
    std::string text;  // digits; a word in capitals without accents; one mark
    bool glued;        // no blank between it and the token before
};

// Runs of digits, runs of letters and single marks. A superscript sign inside a word is
// dropped, so Dec^r reads as Decr.
std::vector<Token> tokensOf(std::string_view text) {
    std::vector<Token> tokens;
    bool blankBefore = true;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (isBlank(c) || c == '^') {
            blankBefore = blankBefore || isBlank(c);
            ++i;
            continue;
        }
        Token token{TokenKind::Mark, {}, !blankBefore};
        if (isDigit(c)) {
            token.kind = TokenKind::Number;
            while (i < text.size() && isDigit(text[i])) token.text += text[i++];
        } else if (isLetter(c)) {
            token.kind = TokenKind::Word;
            for (; i < text.size() && (isLetter(text[i]) || text[i] == '^'); ++i) {
                if (text[i] != '^') token.text += foldDateLetter(text[i]);
            }
        } else {
            token.text = std::string(1, c);
            ++i;
        }
        tokens.push_back(std::move(token));
        blankBefore = false;
    }
    return tokens;
}

enum class ItemKind { Number, Month, Separator };

// A piece of the date once words without a part in it are set aside.
struct Item {
    ItemKind kind;
    int value = 0;       // the number, the month, or the separator's character
    int digits = 0;
    bool ordinal = false;
    int alternate = -1;  // for a year followed by "/" and its alternate year
    int alternateDigits = 0;
};

struct Pieces {
    DateQualifier qualifier = DateQualifier::Plain;
    std::vector<Item> items;
};

bool isMark(const Token& t, char c) { return t.kind == TokenKind::Mark && t.text[0] == c; }
bool isWord(const Token& t, std::string_view w) { return t.kind == TokenKind::Word && t.text == w; }
bool ignoredMark(char c) { return c == '.' || c == ',' || c == ':' || c == ';' || c == '\''; }

int valueOf(const std::string& digits) {
    return digits.size() > kMaxDigits ? -1 : std::stoi(digits);
}

// "(bapt)" and the like closing the text: event words, fillers and stops between brackets.
bool isClosingEventGroup(const std::vector<Token>& tokens, std::size_t open) {
    std::size_t i = open + 1;
    for (; i < tokens.size() && !isMark(tokens[i], ')'); ++i) {
        const Token& t = tokens[i];
        const bool word = t.kind == TokenKind::Word && (isEventWord(t.text) || isFillerWord(t.text));
        if (!word && !(t.kind == TokenKind::Mark && ignoredMark(t.text[0]))) return false;
    }
    return i + 1 == tokens.size();
}

// The pieces of the date, or nothing when a word or mark has no place in a date.
std::optional<Pieces> piecesOf(const std::vector<Token>& tokens) {
    Pieces pieces;
    bool leading = true;  // nothing of the date itself seen yet
    bool qualified = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == TokenKind::Mark) {
            const char c = t.text[0];
            const bool betweenNumbers = i > 0 && tokens[i - 1].kind == TokenKind::Number &&
                                        i + 1 < tokens.size() &&
                                        tokens[i + 1].kind == TokenKind::Number && t.glued &&
                                        tokens[i + 1].glued;
            if ((c == '/' || c == '-' || c == '.') && betweenNumbers) {
                pieces.items.push_back({ItemKind::Separator, c});
            } else if (c == '(') {
                return isClosingEventGroup(tokens, i) ? std::optional(pieces) : std::nullopt;
            } else if (!ignoredMark(c)) {
                return std::nullopt;
            }
            continue;
        }
        if (t.kind == TokenKind::Number) {
            Item number{ItemKind::Number, valueOf(t.text), static_cast<int>(t.text.size())};
            leading = false;
            if (i + 1 < tokens.size() && tokens[i + 1].kind == TokenKind::Word && tokens[i + 1].glued) {
                const std::string& ending = tokens[++i].text;
                if (const auto month = numberedMonth(number.value, ending)) {
                    pieces.items.push_back({ItemKind::Month, *month});
                    continue;
                }
                if (!isOrdinalEnding(ending)) return std::nullopt;
                number.ordinal = true;
            }
            pieces.items.push_back(number);
            continue;
        }
        // A.D. after a year.
        if (isWord(t, "A") && i + 2 < tokens.size() && isMark(tokens[i + 1], '.') &&
            isWord(tokens[i + 2], "D")) {
            i += 2;
            continue;
        }
        if (const auto month = monthOfWord(t.text)) {
            pieces.items.push_back({ItemKind::Month, *month});
            leading = false;
        } else if (const auto qualifier = qualifierOfWord(t.text); qualifier && leading && !qualified) {
            pieces.qualifier = *qualifier;
            qualified = true;
        } else if (isEventWord(t.text) && leading && !qualified) {
            continue;
        } else if (!isWeekday(t.text) && !isFillerWord(t.text)) {
            return std::nullopt;
        }
    }
    return pieces;
}

bool isLeapYear(int year) { return year % 4 == 0; }

int daysInMonth(int month, int year) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

int powerOfTen(int digits) {
    int power = 1;
    while (digits-- > 0) power *= 10;
    return power;
}

// A year of four digits followed by "/" and one to four digits becomes one year item that
// carries its alternate year, unless a further number is joined to it (1850/03/12).
void joinAlternateYear(std::vector<Item>& items) {
    const std::size_t n = items.size();
    if (n < 3) return;
    const Item& year = items[n - 3];
    const Item& slash = items[n - 2];
    const Item& alternate = items[n - 1];
    if (year.kind != ItemKind::Number || year.digits != 4 || slash.kind != ItemKind::Separator ||
        slash.value != '/' || alternate.kind != ItemKind::Number || alternate.digits > 4 ||
        alternate.ordinal || (n > 3 && items[n - 4].kind == ItemKind::Separator)) {
        return;
    }
    Item joined = year;
    joined.alternate = alternate.value;
    joined.alternateDigits = alternate.digits;
    items.resize(n - 3);
    items.push_back(joined);
}

// The item kinds as one text: N number, M month, and the separators themselves.
std::string shapeOf(const std::vector<Item>& items) {
    std::string shape;
    for (const Item& item : items) {
        shape += item.kind == ItemKind::Number ? 'N'
                 : item.kind == ItemKind::Month ? 'M'
                                                : static_cast<char>(item.value);
    }
    return shape;
}

struct Date {
    int year = 0, month = 0, day = 0, offset = 0;
};

bool isYear(const Item& item) { return item.digits == 4 && !item.ordinal; }
bool isDay(const Item& item) { return item.digits <= 2 && item.value >= 1; }
bool plain(const Item& item) { return !item.ordinal && item.alternate < 0; }

// The offset of a year's alternate year: 1 when it is the year after, written in full or by
// its last digits (1750/51, 1750/1, 1699/00); otherwise no reading.
std::optional<int> alternateOffset(const Item& year) {
    if (year.alternate < 0) return 0;
    const int next = year.value + 1;
    if (next % powerOfTen(year.alternateDigits) != year.alternate) return std::nullopt;
    return 1;
}

std::optional<Date> withYear(const Item& year, int month, int day) {
    if (!isYear(year)) return std::nullopt;
    const auto offset = alternateOffset(year);
    if (!offset) return std::nullopt;
    return Date{year.value, month, day, *offset};
}

// Month/day/year as the rules read it: a first number above 12 before one that can be a
// month is the day. A year of two digits is in the 1900s.
std::optional<Date> monthDayYear(const Item& a, const Item& b, const Item& year) {
    int month = a.value, day = b.value;
    if (month > 12 && day <= 12) std::swap(month, day);
    if (!plain(a) || !plain(b) || a.digits > 2 || b.digits > 2) return std::nullopt;
    if (year.digits == 2 && plain(year)) return Date{1900 + year.value, month, day, 0};
    return withYear(year, month, day);
}

// Day.month.year, read only when it cannot be month.day.year as well.
std::optional<Date> dayMonthYear(const Item& a, const Item& b, const Item& year) {
    if (!plain(a) || !plain(b) || a.digits > 2 || b.digits > 2) return std::nullopt;
    if (a.value <= 12 && a.value != b.value) return std::nullopt;
    return withYear(year, b.value, a.value);
}

// Eight digits: year, month, day or day, month, year, whichever alone is a real date.
std::optional<Date> compactDate(const Item& n) {
    if (n.digits != 8 || !plain(n)) return std::nullopt;
    const Date yearFirst{n.value / 10000, n.value / 100 % 100, n.value % 100, 0};
    const Date dayFirst{n.value % 10000, n.value / 10000 % 100, n.value / 1000000, 0};
    const auto real = [](const Date& d) {
        return isRealDate({d.year, d.month, d.day, 0, DateQualifier::Plain});
    };
    if (real(yearFirst) == real(dayFirst)) return std::nullopt;
    return real(yearFirst) ? yearFirst : dayFirst;
}

std::optional<Date> dateOfItems(const std::vector<Item>& items) {
    const std::string shape = shapeOf(items);
    const auto at = [&](std::size_t i) -> const Item& { return items[i]; };
    if (shape == "N") return items[0].digits == 8 ? compactDate(at(0)) : withYear(at(0), 0, 0);
    if (shape == "MN") return withYear(at(1), at(0).value, 0);
    if (shape == "NMN") {
        if (isYear(at(0)) && at(0).alternate < 0 && isDay(at(2)) && at(2).alternate < 0) {
            return withYear(at(0), at(1).value, at(2).value);
        }
        if (!isDay(at(0)) || at(0).alternate >= 0) return std::nullopt;
        return withYear(at(2), at(1).value, at(0).value);
    }
    if (shape == "MNN") {
        if (!isDay(at(1)) || at(1).alternate >= 0) return std::nullopt;
        return withYear(at(2), at(0).value, at(1).value);
    }
    if (shape == "N/N" || shape == "N-N") {
        if (at(0).digits > 2 || !plain(at(0))) return std::nullopt;
        return withYear(at(2), at(0).value, 0);
    }
    if (shape == "N/N/N" || shape == "N-N-N") {
        if (isYear(at(0)) && plain(at(0)) && at(2).digits <= 2 && plain(at(2)) && plain(at(4))) {
            return withYear(at(0), at(2).value, at(4).value);  // year first, as in 1832-09-19
        }
        return monthDayYear(at(0), at(2), at(4));
    }
    if (shape == "N.N.N") return dayMonthYear(at(0), at(2), at(4));
    if (shape == "NN/N") {  // 1850, 3/12: the year, then month/day
        const Item& year = at(0);
        const auto date = monthDayYear(at(1), at(3), year);
        return year.digits == 4 ? date : std::nullopt;
    }
    return std::nullopt;
}

// A number with fewer than four digits closing a cut text may be the start of a year.
bool endsInCutNumber(const std::vector<Token>& tokens) {
    return !tokens.empty() && tokens.back().kind == TokenKind::Number &&
           tokens.back().text.size() < 4;
}

}  // namespace

std::optional<DateParts> readWholeDate(std::string_view text, TextEnd end) {
    const std::vector<Token> tokens = tokensOf(text);
    if (end == TextEnd::Cut && !text.empty() && isDigit(text.back()) && endsInCutNumber(tokens)) {
        return std::nullopt;
    }
    std::optional<Pieces> pieces = piecesOf(tokens);
    if (!pieces) return std::nullopt;
    joinAlternateYear(pieces->items);
    const std::optional<Date> date = dateOfItems(pieces->items);
    if (!date) return std::nullopt;
    const DateParts parts{date->year, date->month, date->day, date->offset, pieces->qualifier};
    if (!isRealDate(parts)) return std::nullopt;
    return parts;
}

bool isRealDate(const DateParts& p) {
    const int qualifier = static_cast<int>(p.qualifier);
    if (p.year < kFirstYear || p.year > kLastYear || p.month < 0 || p.month > 12) return false;
    if (p.day != 0 && (p.month == 0 || p.day < 1 || p.day > daysInMonth(p.month, p.year))) {
        return false;
    }
    return (p.dualYearOffset == 0 || p.dualYearOffset == 1) && qualifier >= 0 && qualifier <= 3;
}

std::string standardDateText(const DateParts& p) {
    std::string_view qualifier;
    switch (p.qualifier) {
    case DateQualifier::Before: qualifier = "Bef"; break;
    case DateQualifier::About: qualifier = "Abt"; break;
    case DateQualifier::After: qualifier = "Aft"; break;
    case DateQualifier::Plain: break;
    }
    std::string text(qualifier);
    text += ' ';
    if (p.day > 0) text += std::to_string(p.day);
    text += ' ';
    if (p.month >= 1 && p.month <= 12) text += shortMonthName(p.month);
    text += ' ';
    text += std::to_string(p.year);
    if (p.dualYearOffset != 0) text += "/" + std::to_string(p.year + p.dualYearOffset);
    return text;
}

}  // namespace gleaner
