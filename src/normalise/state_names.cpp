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
    {"AL", "ALABAMA"},        {"AK", "ALASKA"},         {"AZ", "ARIZONA"},
    {"AR", "ARKANSAS"},       {"CA", "CALIFORNIA"},     {"CO", "COLORADO"},
    {"CT", "CONNECTICUT"},    {"DE", "DELAWARE"},       {"DC", "DISTRICT OF COLUMBIA"},
    {"FL", "FLORIDA"},        {"GA", "GEORGIA"},        {"GU", "GUAM"},
    {"HI", "HAWAII"},         {"ID", "IDAHO"},          {"IL", "ILLINOIS"},
    {"IN", "INDIANA"},        {"IA", "IOWA"},           {"KS", "KANSAS"},
    {"KY", "KENTUCKY"},       {"LA", "LOUISIANA"},      {"ME", "MAINE"},
    {"MD", "MARYLAND"},       {"MA", "MASSACHUSETTS"},  {"MI", "MICHIGAN"},
    {"MN", "MINNESOTA"},      {"MS", "MISSISSIPPI"},    {"MO", "MISSOURI"},
    {"MT", "MONTANA"},        {"NE", "NEBRASKA"},       {"NV", "NEVADA"},
    {"NH", "NEW HAMPSHIRE"},  {"NJ", "NEW JERSEY"},     {"NM", "NEW MEXICO"},
    {"NY", "NEW YORK"},       {"NC", "NORTH CAROLINA"}, {"ND", "NORTH DAKOTA"},
    {"OH", "OHIO"},           {"OK", "OKLAHOMA"},       {"OR", "OREGON"},
    {"PA", "PENNSYLVANIA"},   {"PR", "PUERTO RICO"},    {"RI", "RHODE ISLAND"},
    {"SC", "SOUTH CAROLINA"}, {"SD", "SOUTH DAKOTA"},   {"TN", "TENNESSEE"},
    {"TX", "TEXAS"},          {"UT", "UTAH"},           {"VT", "VERMONT"},
    {"VA", "VIRGINIA"},       {"VI", "VIRGIN ISLANDS"}, {"WA", "WASHINGTON"},
    {"WV", "WEST VIRGINIA"},  {"WI", "WISCONSIN"},      {"WY", "WYOMING"},
}};

// The states as records wrote them short, with their full stops; compared in capitals, and
// without a blank after a full stop (`N. Dak.` is `N.Dak.`).
constexpr StateRow kOldForms[] = {
    {"AL", "ALA."},      {"AZ", "ARIZ."},  {"AR", "ARK."},    {"CA", "CAL."},
    {"CA", "CALIF."},    {"CO", "COLO."},  {"CT", "CONN."},   {"DE", "DEL."},
    {"DC", "D.C."},      {"FL", "FLA."},   {"GA", "GA."},     {"ID", "IDA."},
    {"IL", "ILL."},      {"IN", "IND."},   {"IA", "IA."},     {"KS", "KAN."},
    {"KS", "KANS."},     {"KY", "KY."},    {"LA", "LA."},     {"ME", "ME."},
    {"MD", "MD."},       {"MA", "MASS."},  {"MI", "MICH."},   {"MN", "MINN."},
    {"MS", "MISS."},     {"MO", "MO."},    {"MT", "MONT."},   {"NE", "NEB."},
    {"NE", "NEBR."},     {"NV", "NEV."},   {"NH", "N.H."},    {"NJ", "N.J."},
    {"NM", "N.M."},      {"NM", "N.MEX."}, {"NY", "N.Y."},    {"NC", "N.C."},
    {"ND", "N.D."},      {"ND", "N.DAK."}, {"ND", "N.-DAK."}, {"ND", "N.-DAKOTA"},
    {"OK", "OKLA."},     {"OR", "ORE."},   {"OR", "OREG."},   {"PA", "PA."},
    {"PA", "PENN."},     {"PA", "PENNA."}, {"PR", "P.R."},    {"RI", "R.I."},
    {"SC", "S.C."},      {"SD", "S.D."},   {"SD", "S.DAK."},  {"SD", "S.-DAK."},
    {"SD", "S.-DAKOTA"}, {"TN", "TENN."},  {"TX", "TEX."},    {"UT", "UT."},
    {"VT", "VT."},       {"VA", "VA."},    {"WA", "WASH."},   {"WV", "W.VA."},
    {"WI", "WIS."},      {"WI", "WISC."},  {"WY", "WYO."},
};

std::string withoutBlanksAfterStops(std::string text) {
    for (std::size_t at = text.find(". "); at != std::string::npos; at = text.find(". ", at))
        text.erase(at + 1, 1);
    return text;
}

}  // namespace

std::optional<std::string> stateCode(std::string_view text) {
    const std::string upper = asciiUpperCase(text);
    for (const StateRow& row : kStates) {
        if (upper == row.abbreviation) return std::string(row.abbreviation);
    }
    for (const StateRow& row : kStates) {
        if (upper == row.name) return std::string(row.abbreviation);
    }
    const std::string written = withoutBlanksAfterStops(upper);
    for (const StateRow& row : kOldForms) {
        if (written == row.name) return std::string(row.abbreviation);
    }
    return std::nullopt;
}

std::string abbreviateState(std::string_view text) {
    // Every name holds the empty text; an empty state stays empty.
    if (text.empty()) return std::string();
    if (std::optional<std::string> code = stateCode(text)) return *code;
    // A piece is compared as typed: the names are in capitals, so "Penn" finds nothing.
    for (const StateRow& row : kStates) {
        if (row.name.find(text) != std::string_view::npos) return std::string(row.abbreviation);
    }
    return std::string(text);
}

}  // namespace gleaner
