#pragma once
// Names, labels and label positions of the eighteen labelled fields.
#include <array>
#include <string_view>

namespace gleaner {

struct FieldLabel {
    std::string_view name;
    std::string_view label;
    int row;
    int column;
};

inline constexpr std::array<FieldLabel, 18> kFieldLabels = {{
    {"SurName", "SurName : ", 1, 1},
    {"Giv1", "Giv1: ", 1, 30},
    {"Giv2", "Giv2: ", 1, 54},
    {"Giv3", "  Giv3: ", 2, 1},
    {"Title", "Title: ", 2, 29},
    {"SEX", "SEX : ", 2, 54},
    {"DOB", "  DOB : ", 3, 1},
    {"POB1", "POB1: ", 3, 30},
    {"POB2", "POB2: ", 3, 54},
    {"POB3", "  POB3: ", 4, 1},
    {"POB4", "POB4: ", 4, 30},
    {"DCHR", "DCHR: ", 4, 54},
    {"DOD", "  DOD : ", 5, 1},
    {"POD1", "POD1: ", 5, 30},
    {"POD2", "POD2: ", 5, 54},
    {"POD3", "  POD3: ", 6, 1},
    {"POD4", "POD4: ", 6, 30},
    {"DBUR", "DBUR: ", 6, 54},
}};

// Capacity of a labelled field, and the width blanked before a value is shown.
inline constexpr std::size_t kFieldCapacity = 17;
inline constexpr int kValueWidth = 17;
inline constexpr int kDateValueWidth = 20;
// A date is typed on row 12 and read whole: the longest typed date.
inline constexpr std::size_t kTypedDateCapacity = 78;
// Note lines: the characters one holds (a longer piece goes on into the next lines), and the
// length past which a note line is full.
inline constexpr std::size_t kNoteLineCapacity = 78;
inline constexpr std::size_t kFullNoteLine = 72;

}  // namespace gleaner
