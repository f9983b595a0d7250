#include "normalise/state_names.hpp"

#include <gtest/gtest.h>

#include <string>

namespace gleaner {
namespace {

struct StateCase {
    std::string text;
    std::string result;
};

TEST(AbbreviateState, AbbreviationsNamesAndPieces) {
    // clang-format off
    const StateCase cases[] = {
        // An abbreviation in any case.
        {"ny", "NY"}, {"Ny", "NY"}, {"mi", "MI"}, {"TX", "TX"},
        // A whole name in any case; a whole name beats an earlier row holding it.
        {"Ohio", "OH"}, {"ohio", "OH"}, {"OHIO", "OH"}, {"Michigan", "MI"}, {"Kentucky", "KY"},
        {"KANSAS", "KS"}, {"VIRGINIA", "VA"}, {"WEST VIRGINIA", "WV"}, {"VIRGIN ISLANDS", "VI"},
        {"virgin islands", "VI"},
        // A piece in capitals: the first row holding it.
        {"ARK", "AR"}, {"PENN", "PA"}, {"CAROLINA", "NC"}, {"DAKOTA", "ND"}, {"NEW", "NH"},
        {"VIRGIN", "VA"}, {"ISLAND", "RI"}, {"KENT", "KY"}, {"DISTRICT OF COLUM", "DC"},
        {"ALA", "AL"}, {"A", "AL"},
        // Anything else as it came: pieces in small letters, blanks at the ends, other places.
        {"Penn", "Penn"}, {"Kent", "Kent"}, {"Ohio ", "Ohio "}, {" OH", " OH"},
        {"England", "England"}, {"OHIO CITY", "OHIO CITY"},
        // Nothing to abbreviate in an empty text.
        {"", ""},
    };
    // clang-format on
    for (const StateCase& c : cases) {
        EXPECT_EQ(abbreviateState(c.text), c.result) << '"' << c.text << '"';
    }
}

// The old written forms, with their full stops, map to the postal code as the names do; a
// form without its stop is a piece as before.
TEST(AbbreviateState, OldWrittenForms) {
    const StateCase cases[] = {
        {"Wash.", "WA"},   {"Penna.", "PA"}, {"Penn.", "PA"},    {"PENN.", "PA"},
        {"Pa.", "PA"},     {"Mass.", "MA"},  {"Conn.", "CT"},    {"N.Y.", "NY"},
        {"N. Y.", "NY"},   {"Ill.", "IL"},   {"Ind.", "IN"},     {"Ky.", "KY"},
        {"Tenn.", "TN"},   {"Va.", "VA"},    {"W. Va.", "WV"},   {"N.-Dakota", "ND"},
        {"N. Dak.", "ND"}, {"N.Dak.", "ND"}, {"S. Dak.", "SD"},  {"Wis.", "WI"},
        {"Mich.", "MI"},   {"Calif.", "CA"}, {"D.C.", "DC"},     {"Md.", "MD"},
        {"Penn", "Penn"},  {"Mass", "Mass"}, {"Kent.", "Kent."}, {"Co.", "Co."},
    };
    for (const StateCase& c : cases) {
        EXPECT_EQ(abbreviateState(c.text), c.result) << '"' << c.text << '"';
    }
}

// The order of the rows: each piece first occurs in the row it gives and occurs again in later
// rows, so a row moved behind one of those later rows gives a different answer.
TEST(AbbreviateState, APieceFindsTheFirstRowHoldingIt) {
    const StateCase pieces[] = {
        {"A", "AL"},  {"S", "AK"},   {"N", "AZ"},   {"AN", "AR"}, {"C", "CA"},   {"D", "CO"},
        {"E", "CT"},  {"W", "DE"},   {"IS", "DC"},  {"DA", "FL"}, {"G", "GA"},   {"H", "HI"},
        {"AH", "ID"}, {"NO", "IL"},  {"ANA", "IN"}, {"IO", "IA"}, {"Y", "KY"},   {"OU", "LA"},
        {"YL", "MD"}, {"SS", "MA"},  {"TA", "MN"},  {"P", "MS"},  {"SOU", "MO"}, {"MON", "MT"},
        {"V", "NV"},  {"EW", "NH"},  {"ER", "NJ"},  {"X", "NM"},  {"YO", "NY"},  {"TH", "NC"},
        {"KO", "ND"}, {"OM", "OK"},  {"ENN", "PA"}, {"TO", "PR"}, {"SL", "RI"},  {"OUT", "SC"},
        {"TE", "TN"}, {"VIR", "VA"}, {"NG", "WA"},
    };
    for (const StateCase& c : pieces) {
        EXPECT_EQ(abbreviateState(c.text), c.result) << '"' << c.text << '"';
    }
}

// Every row is reached by its name and by its abbreviation in small letters.
TEST(AbbreviateState, EveryRowOfTheTable) {
    // clang-format off
    const StateCase rows[] = {
        {"ALABAMA", "AL"}, {"ALASKA", "AK"}, {"ARIZONA", "AZ"}, {"ARKANSAS", "AR"},
        {"CALIFORNIA", "CA"}, {"COLORADO", "CO"}, {"CONNECTICUT", "CT"}, {"DELAWARE", "DE"},
        {"DISTRICT OF COLUMBIA", "DC"}, {"FLORIDA", "FL"}, {"GEORGIA", "GA"}, {"GUAM", "GU"},
        {"HAWAII", "HI"}, {"IDAHO", "ID"}, {"ILLINOIS", "IL"}, {"INDIANA", "IN"},
        {"IOWA", "IA"}, {"KANSAS", "KS"}, {"KENTUCKY", "KY"}, {"LOUISIANA", "LA"},
        {"MAINE", "ME"}, {"MARYLAND", "MD"}, {"MASSACHUSETTS", "MA"}, {"MICHIGAN", "MI"},
        {"MINNESOTA", "MN"}, {"MISSISSIPPI", "MS"}, {"MISSOURI", "MO"}, {"MONTANA", "MT"},
        {"NEBRASKA", "NE"}, {"NEVADA", "NV"}, {"NEW HAMPSHIRE", "NH"}, {"NEW JERSEY", "NJ"},
        {"NEW MEXICO", "NM"}, {"NEW YORK", "NY"}, {"NORTH CAROLINA", "NC"},
        {"NORTH DAKOTA", "ND"}, {"OHIO", "OH"}, {"OKLAHOMA", "OK"}, {"OREGON", "OR"},
        {"PENNSYLVANIA", "PA"}, {"PUERTO RICO", "PR"}, {"RHODE ISLAND", "RI"},
        {"SOUTH CAROLINA", "SC"}, {"SOUTH DAKOTA", "SD"}, {"TENNESSEE", "TN"}, {"TEXAS", "TX"},
        {"UTAH", "UT"}, {"VERMONT", "VT"}, {"VIRGINIA", "VA"}, {"VIRGIN ISLANDS", "VI"},
        {"WASHINGTON", "WA"}, {"WEST VIRGINIA", "WV"}, {"WISCONSIN", "WI"}, {"WYOMING", "WY"},
    };
    // clang-format on
    for (const StateCase& row : rows) {
        EXPECT_EQ(abbreviateState(row.text), row.result) << row.text;
        const std::string small{static_cast<char>(row.result[0] - 'A' + 'a'),
                                static_cast<char>(row.result[1] - 'A' + 'a')};
        EXPECT_EQ(abbreviateState(small), row.result) << small;
    }
}

}  // namespace
}  // namespace gleaner
