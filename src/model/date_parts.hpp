#pragma once
// The numeric parts of one normalised date.

namespace gleaner {

enum class DateQualifier : int { Before = 0, About = 1, Plain = 2, After = 3 };

inline constexpr int kSeeNotesMonth = 13;

struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
    int dualYearOffset = 0;
    DateQualifier qualifier = DateQualifier::Plain;
    bool operator==(const DateParts&) const = default;
};

}  // namespace gleaner
