#include "app/number_order.hpp"

#include <langinfo.h>
#include <clocale>

namespace gleaner {

std::optional<NumberOrder> numberOrderNamed(std::string_view name) {
    if (name == "mdy") return NumberOrder::MonthFirst;
    if (name == "dmy") return NumberOrder::DayFirst;
    return std::nullopt;
}

NumberOrder numberOrderOfFormat(std::string_view dateFormat) {
    // The day is %d or %e; the month %m, %b, %B or %h.
    std::size_t day = std::string_view::npos, month = std::string_view::npos;
    for (std::size_t i = 0; i + 1 < dateFormat.size(); ++i) {
        if (dateFormat[i] != '%') continue;
        std::size_t c = i + 1;
        while (c < dateFormat.size() &&
               (dateFormat[c] == 'E' || dateFormat[c] == 'O' || dateFormat[c] == '-' ||
                dateFormat[c] == '_' || dateFormat[c] == '0' || dateFormat[c] == '^')) {
            ++c;
        }
        if (c >= dateFormat.size()) break;
        const char conversion = dateFormat[c];
        if ((conversion == 'd' || conversion == 'e') && day == std::string_view::npos) day = i;
        if ((conversion == 'm' || conversion == 'b' || conversion == 'B' || conversion == 'h') &&
            month == std::string_view::npos) {
            month = i;
        }
        i = c;
    }
    return day != std::string_view::npos && (month == std::string_view::npos || day < month)
               ? NumberOrder::DayFirst
               : NumberOrder::MonthFirst;
}

std::string localeDateFormat() {
    // A locale object of its own: the program's locale stays as it is.
    const locale_t time = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    if (time == static_cast<locale_t>(nullptr)) return {};
    std::string format = nl_langinfo_l(D_FMT, time);
    freelocale(time);
    return format;
}

NumberOrder chooseNumberOrder(const std::optional<NumberOrder>& named) {
    if (named) return *named;
    return numberOrderOfFormat(localeDateFormat());
}

std::string numberOrderHelpLine(NumberOrder order) {
    return order == NumberOrder::DayFirst
               ? "Dates of numbers are read day first: 01/12/1850 is 1 Dec (--dates mdy: month)"
               : "Dates of numbers are read month first: 01/12/1850 is 12 Jan (--dates dmy: day)";
}

}  // namespace gleaner
