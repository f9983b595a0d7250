#include "normalise/whole_date_reading.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "normalise/date_words.hpp"
#include "normalise/month_names.hpp"
#include "normalise/number_words.hpp"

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
    std::string text;          // digits; a word in capitals without accents; one mark
    bool glued;                // no blank between it and the token before
    bool oddCapitals = false;  // a word with a capital after a small letter: aBout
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
            bool smallSeen = false;
            for (; i < text.size() && (isLetter(text[i]) || text[i] == '^'); ++i) {
                if (text[i] == '^') continue;
                if (text[i] >= 'A' && text[i] <= 'Z' && smallSeen) token.oddCapitals = true;
                smallSeen = smallSeen || (text[i] >= 'a' && text[i] <= 'z');
                token.text += foldDateLetter(text[i]);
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
    int value = 0;  // the number, the month, or the separator's character
    int digits = 0;
    bool ordinal = false;
    int alternate = -1;  // for a year followed by "/" or "-" and its alternate year
    int alternateDigits = 0;
    bool counted = false;           // a month written as its number: 3rd mo.
    bool yearStartUnknown = false;  // a month word of a language that began years either way
};

struct Pieces {
    DateQualifier qualifier = DateQualifier::Plain;
    std::vector<Item> items;
    bool oldStyle = false;         // O.S., Old Style: the year begins on 25 March
    bool hyphenAlternate = false;  // 12 February 1716-17
};

bool isMark(const Token& t, char c) { return t.kind == TokenKind::Mark && t.text[0] == c; }
bool isWord(const Token& t, std::string_view w) { return t.kind == TokenKind::Word && t.text == w; }
bool ignoredMark(char c) { return c == '.' || c == ',' || c == ':' || c == ';' || c == '\''; }
// The signs written after an ordinal day: 1º, 1ª, and the degree sign for a raised o (3°).
bool ordinalSign(char c) { return c == '\xA7' || c == '\xA6' || c == '\xF8'; }

int valueOf(const std::string& digits) {
    return digits.size() > kMaxDigits ? -1 : std::stoi(digits);
}

int digitCount(int value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// The words from token i on, skipping the stops and dashes between them (O.S., Old-Stile), as
// far as `limit` words.
std::vector<std::string_view> wordsFrom(const std::vector<Token>& tokens, std::size_t i,
                                        std::size_t limit,
                                        std::vector<std::size_t>* ends = nullptr) {
    std::vector<std::string_view> words;
    for (; i < tokens.size() && words.size() < limit; ++i) {
        if (isMark(tokens[i], '.') || isMark(tokens[i], '-')) continue;
        if (tokens[i].kind != TokenKind::Word) break;
        words.push_back(tokens[i].text);
        if (ends != nullptr) ends->push_back(i);
    }
    return words;
}

// The phrase that begins at token i: its meaning and its last token.
std::optional<std::pair<PhraseMeaning, std::size_t>> phraseFrom(const std::vector<Token>& tokens,
                                                                std::size_t i) {
    std::vector<std::size_t> ends;
    const std::vector<std::string_view> words = wordsFrom(tokens, i, 2, &ends);
    PhraseMeaning meaning{};
    const std::size_t n = phraseAt(words, meaning);
    if (n == 0) return std::nullopt;
    return std::pair{meaning, ends[n - 1]};
}

// "(bapt)", "(O.S.)" and the like closing the text: event words, fillers, phrases and stops.
bool isClosingGroup(const std::vector<Token>& tokens, std::size_t open) {
    std::size_t i = open + 1;
    for (; i < tokens.size() && !isMark(tokens[i], ')'); ++i) {
        const Token& t = tokens[i];
        if (t.kind == TokenKind::Word && (isEventWord(t.text) || isFillerWord(t.text))) continue;
        if (t.kind == TokenKind::Mark && ignoredMark(t.text[0])) continue;
        const auto phrase = phraseFrom(tokens, i);
        if (!phrase) return false;
        i = phrase->second;
    }
    return i + 1 == tokens.size();
}

// Walks the tokens and gathers the pieces of one date.
class PieceReader {
public:
    explicit PieceReader(const std::vector<Token>& tokens) : tokens_(tokens) {}

    std::optional<Pieces> read() {
        for (i_ = 0; i_ < tokens_.size(); ++i_) {
            const Token& t = tokens_[i_];
            const bool taken = t.kind == TokenKind::Mark     ? takeMark(t)
                               : t.kind == TokenKind::Number ? takeNumber(t)
                                                             : takeWord(t);
            if (!taken) return std::nullopt;
            if (closed_) break;
        }
        return pieces_;
    }

private:
    const Token* next(std::size_t ahead = 1) const {
        return i_ + ahead < tokens_.size() ? &tokens_[i_ + ahead] : nullptr;
    }
    Item* lastNumber() {
        return !items().empty() && items().back().kind == ItemKind::Number ? &items().back()
                                                                           : nullptr;
    }
    std::vector<Item>& items() { return pieces_.items; }

    bool takeMark(const Token& t) {
        const char c = t.text[0];
        const Token* after = next();
        const bool afterNumber = i_ > 0 && tokens_[i_ - 1].kind == TokenKind::Number && t.glued;
        const bool betweenNumbers =
            afterNumber && after != nullptr && after->kind == TokenKind::Number && after->glued;
        if ((c == '/' || c == '-' || c == '.') && betweenNumbers) {
            items().push_back({ItemKind::Separator, c});
            return true;
        }
        // A day written with a dash as its superscript mark: 14-th, 3- 1797.
        if (c == '-' && afterNumber && lastNumber() != nullptr) {
            if (after == nullptr || !after->glued) return true;
            if (after->kind == TokenKind::Word && isOrdinalEnding(after->text)) {
                lastNumber()->ordinal = true;
                ++i_;
                return true;
            }
        }
        if (ordinalSign(c) && afterNumber && lastNumber() != nullptr) {
            lastNumber()->ordinal = true;
            return true;
        }
        if (c == '(') {
            closed_ = true;
            return isClosingGroup(tokens_, i_);
        }
        return ignoredMark(c);
    }

    bool takeNumber(const Token& t) {
        Item number{ItemKind::Number, valueOf(t.text), static_cast<int>(t.text.size())};
        leading_ = false;
        const Token* after = next();
        if (after != nullptr && after->kind == TokenKind::Word && after->glued) {
            if (const auto month = numberedMonth(number.value, after->text)) {
                ++i_;
                items().push_back({ItemKind::Month, *month});
                return true;
            }
            if (isOrdinalEnding(after->text)) {
                ++i_;
                number.ordinal = true;
            } else if (!isMonthCountWord(after->text)) {
                return false;
            }
        }
        return pushNumber(number);
    }

    // A number, or a month when "mo." or "month" follows it.
    bool pushNumber(Item number) {
        std::size_t ahead = 1;
        while (next(ahead) != nullptr && isMark(*next(ahead), '.')) ++ahead;
        const Token* after = next(ahead);
        if (after != nullptr && after->kind == TokenKind::Word && isMonthCountWord(after->text)) {
            if (number.value < 1 || number.value > 12 || number.digits > 2) return false;
            i_ += ahead;
            items().push_back({ItemKind::Month, number.value, 0, false, -1, 0, true});
            return true;
        }
        items().push_back(number);
        return true;
    }

    bool takeWord(const Token& t) {
        if (t.oddCapitals) return false;
        // A.D. after a year.
        if (t.text == "A" && next(2) != nullptr && isMark(*next(), '.') && isWord(*next(2), "D")) {
            i_ += 2;
            return true;
        }
        if (!leading_) {
            if (const auto phrase = phraseFrom(tokens_, i_)) return takePhrase(*phrase);
        }
        if (const auto month = monthOfWord(t.text)) {
            Item item{ItemKind::Month, *month};
            item.yearStartUnknown = yearStartUnknown(t.text);
            items().push_back(item);
            leading_ = false;
            return true;
        }
        if (const auto qualifier = qualifierOfWord(t.text); qualifier && leading_ && !qualified_) {
            pieces_.qualifier = *qualifier;
            qualified_ = true;
            return true;
        }
        if (isEventWord(t.text) && leading_ && !qualified_) return true;
        if (t.text == "D" && dayFollows()) return true;  // d. 3 Martii: den 3
        if (isNumberWord(t.text)) return takeNumberWords();
        if (isWeekday(t.text) || isFillerWord(t.text)) return true;
        if (const auto roman = romanValue(t.text)) {
            leading_ = false;
            return pushNumber({ItemKind::Number, *roman, digitCount(*roman)});
        }
        return false;
    }

    bool dayFollows() const {
        std::size_t ahead = 1;
        while (next(ahead) != nullptr && next(ahead)->kind == TokenKind::Mark &&
               ignoredMark(next(ahead)->text[0])) {
            ++ahead;
        }
        return next(ahead) != nullptr && next(ahead)->kind == TokenKind::Number;
    }

    // A run of number words, joined by blanks, dashes or "and": twenty-first, mil sept cent.
    bool takeNumberWords() {
        std::vector<std::string_view> words{tokens_[i_].text};
        std::size_t last = i_;
        for (std::size_t j = i_ + 1; j < tokens_.size(); ++j) {
            if (isMark(tokens_[j], '-')) continue;
            const Token& w = tokens_[j];
            if (w.kind != TokenKind::Word || !(isNumberWord(w.text) || isNumberJoiner(w.text)))
                break;
            words.push_back(w.text);
            last = j;
        }
        // A joiner closing the run belongs to what follows.
        while (isNumberJoiner(words.back())) {
            words.pop_back();
            do --last;
            while (tokens_[last].kind != TokenKind::Word);
        }
        const auto number = numberOfWords(words);
        if (!number) return false;
        i_ = last;
        leading_ = false;
        Item item{ItemKind::Number, number->value, digitCount(number->value)};
        item.ordinal = number->ordinal;
        return pushNumber(item);
    }

    bool takePhrase(const std::pair<PhraseMeaning, std::size_t>& phrase) {
        i_ = phrase.second;
        switch (phrase.first) {
        case PhraseMeaning::About:
            if (qualified_ && pieces_.qualifier != DateQualifier::About) return false;
            pieces_.qualifier = DateQualifier::About;
            qualified_ = true;
            return true;
        case PhraseMeaning::OldStyle: pieces_.oldStyle = true; return true;
        case PhraseMeaning::NewStyle: return true;
        }
        return false;
    }

    const std::vector<Token>& tokens_;
    std::size_t i_ = 0;
    Pieces pieces_;
    bool leading_ = true;  // nothing of the date itself seen yet
    bool qualified_ = false;
    bool closed_ = false;  // a closing group ended the text
};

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

// The item kinds as one text: N number, M month, and the separators themselves.
std::string shapeOf(const std::vector<Item>& items) {
    std::string shape;
    for (const Item& item : items) {
        shape += item.kind == ItemKind::Number  ? 'N'
                 : item.kind == ItemKind::Month ? 'M'
                                                : static_cast<char>(item.value);
    }
    return shape;
}

// A year of four digits followed by "/" and one to four digits becomes one year item that
// carries its alternate year (1750/51, 1816/17, 8/26), unless a further number is joined to
// it (1850/03/12, 3/1850/7) other than the month and day before it (2/02/1602/3). A "-" does
// the same behind a month (12 February 1716-17); alone, 1716-17 is two years.
void joinAlternateYear(Pieces& pieces) {
    std::vector<Item>& items = pieces.items;
    const auto isSeparator = [&](std::size_t i) { return items[i].kind == ItemKind::Separator; };
    bool monthBefore = false;
    for (std::size_t i = 0; i + 2 < items.size(); ++i) {
        monthBefore = monthBefore || items[i].kind == ItemKind::Month;
        const Item& year = items[i];
        const Item& mark = items[i + 1];
        const Item& alternate = items[i + 2];
        const bool byHyphen = mark.value == '-' && monthBefore;
        const bool joinedBefore = i > 0 && isSeparator(i - 1);
        const bool afterMonthDay = i == 4 && shapeOf({items.begin(), items.begin() + 4}) == "N/N/";
        if (year.kind != ItemKind::Number || year.digits != 4 || !isSeparator(i + 1) ||
            (mark.value != '/' && !byHyphen) || alternate.kind != ItemKind::Number ||
            alternate.digits > 4 || alternate.ordinal || (joinedBefore && !afterMonthDay) ||
            (i + 3 < items.size() && isSeparator(i + 3))) {
            continue;
        }
        Item joined = year;
        joined.alternate = alternate.value;
        joined.alternateDigits = alternate.digits;
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                    items.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        items[i] = joined;
        pieces.hyphenAlternate = byHyphen;
        return;
    }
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

// Month/day/year, or day/month/year where the order of numbers says so: a first number
// above 12 before one that can be a month is the day whatever the order, and one that can
// be a month before a number above 12 is the month. A year of two digits is in the 1900s.
std::optional<Date> monthDayYear(const Item& a, const Item& b, const Item& year,
                                 NumberOrder order) {
    int month = a.value, day = b.value;
    const bool eitherCanBeMonth = month <= 12 && day <= 12;
    if ((month > 12 && day <= 12) || (eitherCanBeMonth && order == NumberOrder::DayFirst)) {
        std::swap(month, day);
    }
    if (!plain(a) || !plain(b) || a.digits > 2 || b.digits > 2) return std::nullopt;
    if (year.digits == 2 && plain(year)) return Date{1900 + year.value, month, day, 0};
    return withYear(year, month, day);
}

// Day.month.year; with month first, read only when it cannot be month.day.year as well.
std::optional<Date> dayMonthYear(const Item& a, const Item& b, const Item& year,
                                 NumberOrder order) {
    if (!plain(a) || !plain(b) || a.digits > 2 || b.digits > 2) return std::nullopt;
    if (order == NumberOrder::MonthFirst && a.value <= 12 && a.value != b.value)
        return std::nullopt;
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

std::optional<Date> dateOfItems(const std::vector<Item>& items, NumberOrder order) {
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
    if (shape == "NNM") {  // the year first, then day and month: 1768 d. 3 Martii
        if (!isYear(at(0)) || !isDay(at(1)) || !plain(at(1))) return std::nullopt;
        return withYear(at(0), at(2).value, at(1).value);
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
        return monthDayYear(at(0), at(2), at(4), order);
    }
    if (shape == "N.N.N") return dayMonthYear(at(0), at(2), at(4), order);
    if (shape == "NN/N") {  // 1850, 3/12 and 1816/17, 8/26: the year, then month/day
        const Item& year = at(0);
        const auto date = monthDayYear(at(1), at(3), year, order);
        return year.digits == 4 ? date : std::nullopt;
    }
    return std::nullopt;
}

constexpr int kFirstNewStyleYear = 1752;  // England's year began on 1 January from 1752

// A date in a year that began on 25 March: from 1 January to 24 March it lies in the next
// year as years are counted now, so it is double dated. A year alone, or March without a
// day, spans both and is no one date.
std::optional<Date> oldStyleDate(Date date) {
    if (date.year >= kFirstNewStyleYear || date.month == 0) return std::nullopt;
    if (date.offset != 0) return date;
    if (date.month == 3 && date.day == 0) return std::nullopt;
    if (date.month <= 2 || (date.month == 3 && date.day <= 24)) date.offset = 1;
    return date;
}

// True when the date falls in 1 January to 24 March of a year before 1752 and is written
// with one year only.
bool inOldYearEnd(const Date& date) {
    return date.year < kFirstNewStyleYear && date.offset == 0 &&
           (date.month == 1 || date.month == 2 || (date.month == 3 && date.day <= 24));
}

// A month written as its number, as Friends wrote it: before 1752 the first month is March
// and the year is Old Style, from 1752 the first month is January.
std::optional<Date> countedMonthDate(Date date) {
    if (date.year >= kFirstNewStyleYear) return date;
    date.month = (date.month + 1) % 12 + 1;
    return oldStyleDate(date);
}

// The outer brackets of a date written wholly between them: (14 October 1761).
void dropOuterBrackets(std::vector<Token>& tokens) {
    if (tokens.size() < 2 || !isMark(tokens.front(), '(') || !isMark(tokens.back(), ')')) return;
    const auto isBracket = [](const Token& t) { return isMark(t, '(') || isMark(t, ')'); };
    if (std::any_of(tokens.begin() + 1, tokens.end() - 1, isBracket)) return;
    tokens.erase(tokens.end() - 1);
    tokens.erase(tokens.begin());
}

}  // namespace

std::optional<DateParts> readWholeDate(std::string_view text, DateReading how) {
    // A text cut short may have lost what would make it another date, or no date.
    if (how.end == TextEnd::Cut) return std::nullopt;
    std::vector<Token> tokens = tokensOf(text);
    dropOuterBrackets(tokens);
    std::optional<Pieces> pieces = PieceReader(tokens).read();
    if (!pieces) return std::nullopt;
    joinAlternateYear(*pieces);
    std::optional<Date> date = dateOfItems(pieces->items, how.order);
    if (!date) return std::nullopt;
    const bool counted = std::any_of(pieces->items.begin(), pieces->items.end(),
                                     [](const Item& item) { return item.counted; });
    if (counted) date = countedMonthDate(*date);
    if (date && pieces->oldStyle) date = oldStyleDate(*date);
    const bool yearStartOpen = std::any_of(pieces->items.begin(), pieces->items.end(),
                                           [](const Item& item) { return item.yearStartUnknown; });
    if (date && yearStartOpen && inOldYearEnd(*date)) return std::nullopt;
    // Double dating by a hyphen belongs to January to March.
    if (date && pieces->hyphenAlternate && (date->month < 1 || date->month > 3))
        return std::nullopt;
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
