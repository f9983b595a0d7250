// Dates as they stand in real records: each is read as the genealogist reads it or becomes
// See Notes; none is shown as another date.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "normalise/date_normaliser.hpp"
#include "normalise/record_dates.hpp"

namespace gleaner {
namespace {

TEST(RecordDates, EachIsReadRightOrSeeNotes) {
    int datesRight = 0, datesSeeNotes = 0, notOneDate = 0;
    for (const RecordDate& row : kRecordDates) {
        const std::string shown = normaliseDate(row.text).text;
        if (row.reading == nullptr) {
            EXPECT_EQ(shown, kSeeNotesText) << '"' << row.text << "\" from " << row.source;
            ++notOneDate;
        } else if (shown == row.reading) {
            ++datesRight;
        } else {
            EXPECT_EQ(shown, kSeeNotesText)
                << '"' << row.text << "\" from " << row.source << " reads " << row.reading;
            ++datesSeeNotes;
        }
    }
    std::cout << "record dates: " << std::size(kRecordDates) << " rows; " << datesRight
              << " dates read right, " << datesSeeNotes << " dates left to See Notes, "
              << notOneDate << " not one date and See Notes\n";
}

}  // namespace
}  // namespace gleaner
