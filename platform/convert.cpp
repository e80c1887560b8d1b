#include "platform/convert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

// Everything here works on characters with std::from_chars/std::to_chars, which never look at
// the C or Qt locale, so the results are the same on every machine.
namespace platform {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips blanks (spaces and tabs) and reads an optional sign; returns true for '-'.
bool SkipBlanksAndSign(std::string_view text, size_t& pos) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        return text[pos++] == '-';
    }
    return false;
}

// Whether a number that from_chars found out of range is too large (rather than too small):
// its first significant digit's place, moved by the exponent, lies above the units.
bool IsHuge(std::string_view number) {
    const size_t exponent_at = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, exponent_at);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_not_of("0.");
    long magnitude =
        first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point - 1);
    if (exponent_at < number.size()) {
        std::string_view exponent = number.substr(exponent_at + 1);
        const bool negative = exponent.front() == '-';
        if (exponent.front() == '+' || negative) {
            exponent.remove_prefix(1);
        }
        // Any exponent beyond this puts the number far outside the range of double; holding it
        // there keeps the sum below from overflowing.
        constexpr long kFar = std::numeric_limits<int>::max();
        long value = 0;
        const bool read =
            std::from_chars(exponent.data(), exponent.data() + exponent.size(), value).ec ==
            std::errc{};
        value = read ? std::min(value, kFar) : kFar;
        magnitude += negative ? -value : value;
    }
    return magnitude > 0;
}

// Reads an unsigned number "digits[.digits][e[sign]digits]" that the caller has checked; a
// number beyond the range of double gives infinity, one below it gives zero.
double ReadUnsigned(std::string_view number, bool negative) {
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec ==
        std::errc::result_out_of_range) {
        value = IsHuge(number) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

size_t SkipDigits(std::string_view text, size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

// Adds one to the last digit of a string of digits, carrying to the left.
void Increment(std::string& digits) {
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') {
        digits[--i] = '0';
    }
    if (i == 0) {
        digits.insert(digits.begin(), '1');
    } else {
        ++digits[i - 1];
    }
}

// What a Format pattern asks for.
struct Pattern {
    size_t min_integer_digits = 1;  // amounts below 1 keep their leading zero even with "#"
    bool grouping = false;
    size_t decimals = 0;
};

Pattern ReadPattern(std::string_view text) {
    Pattern pattern;
    const size_t point = std::min(text.find('.'), text.size());
    const std::string_view integer = text.substr(0, point);
    pattern.min_integer_digits =
        std::max<size_t>(1, static_cast<size_t>(std::count(integer.begin(), integer.end(), '0')));
    pattern.grouping = integer.find(',') != std::string_view::npos;
    for (const char c : text.substr(point)) {
        pattern.decimals += (c == '0' || c == '#') ? 1 : 0;
    }
    return pattern;
}

void GroupThousands(std::string& integer) {
    for (size_t i = integer.size(); i > 3; i -= 3) {
        integer.insert(i - 3, 1, '.');
    }
}

}  // namespace

double Val(std::string_view text) {
    size_t pos = 0;
    const bool negative = SkipBlanksAndSign(text, pos);
    const size_t start = pos;
    size_t end = SkipDigits(text, pos);
    size_t digit_count = end - start;
    if (end < text.size() && text[end] == '.') {
        const size_t fraction_end = SkipDigits(text, end + 1);
        digit_count += fraction_end - end - 1;
        end = fraction_end;
    }
    if (digit_count == 0) {
        return 0;
    }
    // The exponent counts only when digits follow its letter and sign.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        const size_t exponent_end = SkipDigits(text, exponent);
        if (exponent_end > exponent) {
            end = exponent_end;
        }
    }
    return ReadUnsigned(text.substr(start, end - start), negative);
}

double CDbl(std::string_view text) {
    size_t pos = 0;
    const bool negative = SkipBlanksAndSign(text, pos);
    std::string integer;
    for (; pos < text.size() && (IsDigit(text[pos]) || text[pos] == '.'); ++pos) {
        if (text[pos] != '.') {
            integer += text[pos];
        }
    }
    std::string fraction;
    if (pos < text.size() && text[pos] == ',') {
        const size_t fraction_end = SkipDigits(text, pos + 1);
        fraction = text.substr(pos + 1, fraction_end - pos - 1);
    }
    if (integer.empty() && fraction.empty()) {
        return 0;
    }
    // The same digits with a decimal point give the double nearest the written value.
    return ReadUnsigned((integer.empty() ? "0" : integer) + "." + fraction, negative);
}

std::string Str(double value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (value == 0) {
        return "0";  // also for -0.0
    }
    // Wide enough for the longest fixed text of a double: the smallest subnormal needs
    // "0." and 324 more digits, the largest double 309 digits, plus a sign.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string Format(double value, std::string_view pattern_text) {
    if (!std::isfinite(value)) {
        return Str(value);
    }
    const Pattern pattern = ReadPattern(pattern_text);

    // Round the shortest decimal text, not the binary value: 2.675 shows as "2,68".
    const std::string text = Str(std::fabs(value));
    const size_t point = std::min(text.find('.'), text.size());
    std::string digits = text.substr(0, point);
    std::string fraction = point < text.size() ? text.substr(point + 1) : std::string();
    const bool round_up = fraction.size() > pattern.decimals && fraction[pattern.decimals] >= '5';
    fraction.resize(pattern.decimals, '0');
    digits += fraction;
    if (round_up) {
        Increment(digits);
    }
    const bool is_zero = digits.find_first_not_of('0') == std::string::npos;

    std::string integer = digits.substr(0, digits.size() - pattern.decimals);
    fraction = digits.substr(digits.size() - pattern.decimals);
    const size_t significant = integer.find_first_not_of('0');
    integer.erase(0, std::min(significant, integer.size()));
    if (integer.size() < pattern.min_integer_digits) {
        integer.insert(0, pattern.min_integer_digits - integer.size(), '0');
    }
    if (pattern.grouping) {
        GroupThousands(integer);
    }

    std::string out = (value < 0 && !is_zero) ? "-" : "";
    out += integer;
    if (pattern.decimals > 0) {
        out += ',' + fraction;
    }
    return out;
}

}  // namespace platform
