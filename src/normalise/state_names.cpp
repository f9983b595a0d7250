#include "normalise/state_names.hpp"

#include <array>

#include "charset/letter_case.hpp"

namespace gleaner {

namespace {

struct StateRow {
    std::string_view abbreviation;
    std::string_view name;
};

// In this order: the first row that holds a piece of a name gives the abbreviation.
constexpr std::array<StateRow, 54> kStates{{
    {"AL", "ALABAMA"}, {"AK", "ALASKA"}, {"AZ", "ARIZONA"}, {"AR", "ARKANSAS"},
    {"CA", "CALIFORNIA"}, {"CO", "COLORADO"}, {"CT", "CONNECTICUT"}, {"DE", "DELAWARE"},
    {"DC", "DISTRICT OF COLUMBIA"}, {"FL", "FLORIDA"}, {"GA", "GEORGIA"}, {"GU", "GUAM"},
    {"HI", "HAWAII"}, {"ID", "IDAHO"}, {"IL", "ILLINOIS"}, {"IN", "INDIANA"},
    {"IA", "IOWA"}, {"KS", "KANSAS"}, {"KY", "KENTUCKY"}, {"LA", "LOUISIANA"},
    {"ME", "MAINE"}, {"MD", "MARYLAND"}, {"MA", "MASSACHUSETTS"}, {"MI", "MICHIGAN"},
    {"MN", "MINNESOTA"}, {"MS", "MISSISSIPPI"}, {"MO", "MISSOURI"}, {"MT", "MONTANA"},
    {"NE", "NEBRASKA"}, {"NV", "NEVADA"}, {"NH", "NEW HAMPSHIRE"}, {"NJ", "NEW JERSEY"},
    {"NM", "NEW MEXICO"}, {"NY", "NEW YORK"}, {"NC", "NORTH CAROLINA"}, {"ND", "NORTH DAKOTA"},
    {"OH", "OHIO"}, {"OK", "OKLAHOMA"}, {"OR", "OREGON"}, {"PA", "PENNSYLVANIA"},
    {"PR", "PUERTO RICO"}, {"RI", "RHODE ISLAND"}, {"SC", "SOUTH CAROLINA"},
    {"SD", "SOUTH DAKOTA"}, {"TN", "TENNESSEE"}, {"TX", "TEXAS"}, {"UT", "UTAH"},
    {"VT", "VERMONT"}, {"VA", "VIRGINIA"}, {"VI", "VIRGIN ISLANDS"}, {"WA", "WASHINGTON"},
    {"WV", "WEST VIRGINIA"}, {"WI", "WISCONSIN"}, {"WY", "WYOMING"},
}};

}  // namespace

std::string abbreviateState(std::string_view text) {
    // Every name holds the empty text; an empty state stays empty.
    if (text.empty()) return std::string();
    const std::string upper = asciiUpperCase(text);
    for (const StateRow& row : kStates) {
        if (upper == row.abbreviation) return std::string(row.abbreviation);
    }
    for (const StateRow& row : kStates) {
        if (upper == row.name) return std::string(row.abbreviation);
    }
    // A piece is compared as typed: the names are in capitals, so "Penn" finds nothing.
    for (const StateRow& row : kStates) {
        if (row.name.find(text) != std::string_view::npos) return std::string(row.abbreviation);
    }
    return std::string(text);
}

}  // namespace gleaner
