#include "normalise/month_names.hpp"

#include <cstddef>

namespace gleaner {

const std::array<std::string_view, kMonthNameCount> kMonthNames = {
    "JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE",
    "JULY", "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER",
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December",
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
    "JUL", "AUG", "SEP", "OCT", "NOV", "DEC",
    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
};

std::string_view monthNameAt(int position) {
    return kMonthNames.at(static_cast<std::size_t>(position - 1));
}

int monthOfPosition(int position) {
    return (position - 1) % 12 + 1;
}

std::string_view shortMonthName(int month) {
    return monthNameAt(36 + month);
}

}  // namespace gleaner
