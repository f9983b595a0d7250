#include "normalise/month_names.hpp"

#include <array>
#include <cstddef>

namespace gleaner {

std::string_view shortMonthName(int month) {
    static constexpr std::array<std::string_view, 12> kShortNames = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return kShortNames.at(static_cast<std::size_t>(month - 1));
}

}  // namespace gleaner
