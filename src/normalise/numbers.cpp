#include "normalise/numbers.hpp"

#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <system_error>

namespace gleaner {

namespace {

bool isIgnored(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentMark(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// The characters of the leading number with ignored characters dropped, the sign kept apart,
// and enough about its digits to tell an overflow from an underflow.
struct LeadingNumber {
    bool negative = false;
    std::string digits;   // mantissa and exponent as from_chars reads them, without sign
    long long order = 0;  // roughly the decimal exponent of the value
};

LeadingNumber scanLeadingNumber(std::string_view text) {
    enum class Stage { Sign, Whole, Fraction, ExponentSign, ExponentDigits };
    LeadingNumber number;
    Stage stage = Stage::Sign;
    std::size_t complete = 0;     // length of number.digits that forms a whole number
    bool mantissaDigit = false;   // a digit seen before any exponent
    bool significant = false;     // a non-zero mantissa digit seen
    long long wholeDigits = 0;    // significant digits before the point
    long long fractionZeros = 0;  // zeros after the point before the first significant digit
    long long exponent = 0;
    bool exponentNegative = false;
    constexpr long long kExponentCap = 1'000'000;

    for (char c : text) {
        if (isIgnored(c)) continue;
        if (stage == Stage::Sign && (c == '+' || c == '-')) {
            number.negative = c == '-';
            stage = Stage::Whole;
        } else if ((stage == Stage::Sign || stage == Stage::Whole) && isDigit(c)) {
            stage = Stage::Whole;
            number.digits += c;
            mantissaDigit = true;
            significant = significant || c != '0';
            if (significant) ++wholeDigits;
            complete = number.digits.size();
        } else if ((stage == Stage::Sign || stage == Stage::Whole) && c == '.') {
            stage = Stage::Fraction;
            number.digits += c;
        } else if (stage == Stage::Fraction && isDigit(c)) {
            number.digits += c;
            mantissaDigit = true;
            if (!significant && c == '0') ++fractionZeros;
            significant = significant || c != '0';
            complete = number.digits.size();
        } else if ((stage == Stage::Whole || stage == Stage::Fraction) && mantissaDigit &&
                   isExponentMark(c)) {
            stage = Stage::ExponentSign;
            number.digits += 'e';
        } else if (stage == Stage::ExponentSign && (c == '+' || c == '-')) {
            stage = Stage::ExponentDigits;
            exponentNegative = c == '-';
            number.digits += c;
        } else if ((stage == Stage::ExponentSign || stage == Stage::ExponentDigits) && isDigit(c)) {
            stage = Stage::ExponentDigits;
            number.digits += c;
            if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
            complete = number.digits.size();
        } else {
            break;
        }
    }
    number.digits.resize(complete);
    if (exponentNegative) exponent = -exponent;
    number.order = (wholeDigits > 0 ? wholeDigits : -fractionZeros) + exponent;
    return number;
}

}  // namespace

double numberOfText(std::string_view text) {
    const LeadingNumber number = scanLeadingNumber(text);
    if (number.digits.empty()) return 0.0;
    double value = 0.0;
    const char* first = number.digits.data();
    const char* last = first + number.digits.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        // Too large a value is held at the largest finite one; too small a value is 0.
        value = number.order > 0 ? DBL_MAX : 0.0;
    } else if (error != std::errc{} || end != last) {
        value = 0.0;  // cannot happen for what the scan accepts
    }
    return number.negative ? -value : value;
}

// Rounds to the nearest whole number, a half to the even neighbour: 1.5 and 2.5 both give 2,
// 3.5 gives 4, -2.5 gives -2, 0.5 gives 0. Periods are taken out of a date before any number
// is read, so no date written in an ordinary shape carries a fraction and every such date
// reads the same under any rounding; only an exponent such as 5E-1 makes one, and that
// rounds to 0 and is no date. Values beyond the range of long long are held at its ends.
long long wholeNumberOfText(std::string_view text) {
    const double value = numberOfText(text);
    double whole = std::floor(value);
    const double rest = value - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    if (!(whole < 0x1p63)) return LLONG_MAX;
    if (whole < -0x1p63) return LLONG_MIN;
    return static_cast<long long>(whole);
}

std::string textOfNumber(long long number) {
    const unsigned long long magnitude = number < 0 ? 0ULL - static_cast<unsigned long long>(number)
                                                    : static_cast<unsigned long long>(number);
    return std::to_string(magnitude);
}

}  // namespace gleaner
