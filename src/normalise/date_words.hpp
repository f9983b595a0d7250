#pragma once
// The words that dates are written with in real records, as data: month names and old
// spellings in several languages, qualifiers, event words, weekdays, fillers and the endings
// of ordinal days. Every lookup takes a word in capitals with its accents taken off
// (foldDateLetter); tables hold plain A to Z.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "model/date_parts.hpp"

namespace gleaner {

// A letter of code page 437 in capitals without its accent (é and É give E); other bytes as
// they are. Only a to z and the accented Latin letters change.
char foldDateLetter(char c);

// The month (1-12) a word names, in any of the listed languages or old spellings.
std::optional<int> monthOfWord(std::string_view word);
// A month word of a language written where the year began on 25 March and where it began on
// 1 January: a day of 1 January to 24 March before 1752 in it names no one year.
bool yearStartUnknown(std::string_view word);
// The month of a numbered month: 7ber, 8bris, 9bre, 10ber (September to December).
std::optional<int> numberedMonth(int number, std::string_view ending);
std::optional<DateQualifier> qualifierOfWord(std::string_view word);
// Born, baptised, buried, died and their abbreviations, which may lead a date.
bool isEventWord(std::string_view word);
bool isWeekday(std::string_view word);
// Words that carry no part of a date: the, of, day, anno, de, den, le...
bool isFillerWord(std::string_view word);
// Endings written onto a day: 1st, 2nd, 3rd, 4th, 22d, 1er, 13en, 1ste.
bool isOrdinalEnding(std::string_view word);
// Mo, month, m: the word behind a month written as its number, as Friends write dates.
bool isMonthCountWord(std::string_view word);

// What words behind a date say of it.
enum class PhraseMeaning { About, OldStyle, NewStyle };
// The number of words of the longest phrase the words begin with (0 for none), and its meaning.
std::size_t phraseAt(const std::vector<std::string_view>& words, PhraseMeaning& meaning);

}  // namespace gleaner
