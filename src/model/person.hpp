#pragma once
// The person on the form: the eighteen field values, the five note lines and the four dates'
// numeric parts. The writers read it; only the form changes it.
#include <array>
#include <string>

#include "model/date_parts.hpp"
#include "model/marked_from.hpp"

namespace gleaner {

// Field numbers: the field's identity for navigation, storing and dates.
enum Field : int {
    SurName = 1,
    Giv1,
    Giv2,
    Giv3,
    Title,
    SEX,
    DOB,
    POB1,
    POB2,
    POB3,
    POB4,
    DCHR,
    DOD,
    POD1,
    POD2,
    POD3,
    POD4,
    DBUR,
    NoteLine1,
    NoteLine2,
    NoteLine3,
    NoteLine4,
    NoteLine5,
};

inline constexpr int kLabelledFields = 18;
inline constexpr int kNoteLines = 5;
inline constexpr int kFieldCount = kLabelledFields + kNoteLines;

// Marks inside note content.
inline constexpr char kLineEndMark = '\0';
inline constexpr char kNoteStartMark = '\x01';
inline constexpr bool isNoteMark(char c) { return c == kLineEndMark || c == kNoteStartMark; }

struct NoteLine {
    std::string content;  // pieces with line end and note start marks: what is filed
    std::string display;  // the same pieces with visible separators: what the form shows
};

// The field n places after `first` (a part of a place, a note line).
constexpr Field fieldOffset(Field first, int n) { return static_cast<Field>(first + n); }
// The field of note line k (1-5).
constexpr Field noteLineField(int k) { return fieldOffset(NoteLine1, k - 1); }
// The number (1-5) of a note line's field: the inverse of noteLineField.
constexpr int noteLineOf(Field field) { return field - NoteLine1 + 1; }

inline bool isDateField(Field field) {
    return field == DOB || field == DCHR || field == DOD || field == DBUR;
}
inline bool isStateField(Field field) { return field == POB3 || field == POD3; }
inline bool isNoteField(Field field) { return field >= NoteLine1 && field <= NoteLine5; }

struct Person {
    std::array<std::string, kLabelledFields> values{};
    std::array<NoteLine, kNoteLines> notes{};
    DateParts birthDate, christeningDate, deathDate, burialDate;
    // Where in the text each field's value was marked (fields 1-23); a typed value has none.
    std::array<MarkedFrom, kFieldCount> markedFrom{};

    // Value of a labelled field (1-18).
    std::string& value(Field field) { return values.at(static_cast<std::size_t>(field - 1)); }
    const std::string& value(Field field) const {
        return values.at(static_cast<std::size_t>(field - 1));
    }
    // Note line k (1-5).
    NoteLine& note(int k) { return notes.at(static_cast<std::size_t>(k - 1)); }
    const NoteLine& note(int k) const { return notes.at(static_cast<std::size_t>(k - 1)); }
    MarkedFrom& from(Field field) { return markedFrom.at(static_cast<std::size_t>(field - 1)); }
    const MarkedFrom& from(Field field) const {
        return markedFrom.at(static_cast<std::size_t>(field - 1));
    }
    // The numeric date parts kept for a date field; nullptr for any other field.
    DateParts* datePartsFor(Field field);
    const DateParts* datePartsFor(Field field) const;

    // Empties field values, note lines and where they were marked. The date parts stay: they are
    // read only while their date field holds a value.
    void clear();
    // Some value was marked in the text (and so cites it).
    bool anyMarked() const;
    // No field value and no note line holds anything.
    bool empty() const;
};

}  // namespace gleaner
