// Fuzz target for the number conversions and the mask validator of the number fields. An
// input's first line is a mask and a Format pattern at once ("9999999.99", "###,###.00"); the
// rest is the text, read by Val and CDbl, and typed and pasted into a field with that mask
// (a backspace character in the text is the BackSpace key). A broken property aborts, which
// libFuzzer reports as a crash.
#include <QString>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/convert.h"
#include "platform/mask_validator.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

void Check(bool holds, const char* what, std::string_view text) {
    if (!holds) {
        Fail(what, text);
    }
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the text is "[-]digits[<decimal_mark>digits]", the integer digits either plain or,
// when `group_mark` is given, in groups of three after a first group of one to three.
bool IsNumberText(std::string_view text, char decimal_mark, char group_mark = '\0') {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    const size_t mark = std::min(text.find(decimal_mark), text.size());
    if (mark < text.size()) {
        const std::string_view fraction = text.substr(mark + 1);
        if (fraction.empty() || !AllDigits(fraction)) {
            return false;
        }
    }
    std::string_view integer = text.substr(0, mark);
    const size_t first_group = std::min(integer.find(group_mark), integer.size());
    if (first_group == 0 || first_group > 3 || !AllDigits(integer.substr(0, first_group))) {
        return first_group == integer.size() && !integer.empty() && AllDigits(integer);
    }
    for (integer.remove_prefix(first_group); !integer.empty(); integer.remove_prefix(4)) {
        if (integer.size() < 4 || integer[0] != group_mark || !AllDigits(integer.substr(1, 3))) {
            return false;
        }
    }
    return true;
}

// Twice the gap between the value and the next double towards zero: room for the roundings
// of reading and writing decimal text.
double RoundingSlack(double a, double b) {
    const double larger = std::max(std::fabs(a), std::fabs(b));
    return 2 * (larger - std::nextafter(larger, 0.0));
}

// Str writes a finite value as plain decimal text that Val reads back to the same value; the
// infinities are "inf" and "-inf", in Format too.
void CheckStr(double value, std::string_view pattern) {
    const std::string text = platform::Str(value);
    if (std::isinf(value)) {
        Check(text == (value > 0 ? "inf" : "-inf"), "Str of an infinity", text);
        Check(platform::Format(value, pattern) == text, "Format of an infinity", text);
        return;
    }
    Check(IsNumberText(text, '.'), "Str wrote something other than a plain decimal", text);
    Check(platform::Val(text) == value, "Val does not read Str's text back", text);
}

// Format shows a finite value as an Italian number that CDbl reads back within half a unit of
// the last decimal shown, with a sign only when the shown amount is not zero.
void CheckFormat(double value, std::string_view pattern) {
    const std::string shown = platform::Format(value, pattern);
    Check(IsNumberText(shown, ',', '.'), "Format wrote something other than a number", shown);
    const size_t comma = shown.find(',');
    const int decimals =
        comma == std::string::npos ? 0 : static_cast<int>(shown.size() - comma - 1);
    const double back = platform::CDbl(shown);
    Check(std::isfinite(back), "CDbl does not read Format's text back", shown);
    const double half_unit = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-12);
    Check(std::fabs(back - value) <= half_unit + RoundingSlack(back, value),
          "Format shows an amount more than half a unit away", shown);
    Check(shown.front() != '-' || back != 0, "Format shows a sign on zero", shown);
}

// Val reads a number as the C library's strtod does, where both read one: strtod also knows
// hexadecimal numbers and the words "inf" and "nan", and skips more kinds of blank.
void CheckVal(std::string_view text) {
    size_t at = std::min(text.find_first_not_of(" \t"), text.size());
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    const std::string_view number = text.substr(at);
    const bool decimal = !number.empty() && (number[0] == '.' || AllDigits(number.substr(0, 1)));
    const bool hexadecimal = number.size() > 1 && number[0] == '0' && (number[1] | 0x20) == 'x';
    if (decimal && !hexadecimal) {
        const std::string terminated(text);
        Check(platform::Val(text) == std::strtod(terminated.c_str(), nullptr),
              "Val reads another number than strtod", text);
    }
}

void CheckNumber(double value, std::string_view pattern) {
    Check(!std::isnan(value), "a text read as NaN", "");
    CheckStr(value, pattern);
    if (std::isfinite(value)) {
        CheckFormat(value, pattern);
    }
}

// What a mask allows: "9" is an optional digit, the first "." the decimal separator.
struct MaskShape {
    long integer_digits = 0;
    long decimal_digits = 0;
    bool has_decimals = false;
};

MaskShape ReadMask(std::string_view mask) {
    const size_t point = std::min(mask.find('.'), mask.size());
    const std::string_view integer = mask.substr(0, point);
    const std::string_view decimals = mask.substr(std::min(point + 1, mask.size()));
    return {std::count(integer.begin(), integer.end(), '9'),
            std::count(decimals.begin(), decimals.end(), '9'), point < mask.size()};
}

// Whether a field's text fits the mask: ASCII digits, at most one decimal comma.
bool Fits(const QString& text, const MaskShape& mask) {
    long integers = 0;
    long decimals = 0;
    bool after_comma = false;
    for (const QChar c : text) {
        if (c == u',' && mask.has_decimals && !after_comma) {
            after_comma = true;
        } else if (c >= u'0' && c <= u'9') {
            ++(after_comma ? decimals : integers);
        } else {
            return false;
        }
    }
    return integers <= mask.integer_digits && decimals <= mask.decimal_digits;
}

// Types the keys one by one at the end of an empty field, as a line edit does: each change goes
// through the validator, which may correct it or refuse it whole.
QString Type(const platform::MaskValidator& validator, const QString& keys) {
    QString field;
    for (const QChar key : keys) {
        QString changed = field;
        if (key == u'\b') {
            changed.chop(1);
        } else {
            changed += key;
        }
        int position = static_cast<int>(changed.size());
        if (validator.validate(changed, position) != QValidator::Invalid) {
            field = changed;
        }
    }
    return field;
}

// A text the field holds fits the mask, is held again unchanged and reads the same through
// CDbl as through Val with a decimal point.
void CheckHeld(const platform::MaskValidator& validator, const QString& held, const MaskShape& mask,
               const char* how) {
    const std::string text = held.toStdString();
    Check(Fits(held, mask), how, text);
    QString again = held;
    int position = static_cast<int>(again.size());
    Check(validator.validate(again, position) == QValidator::Acceptable && again == held,
          "the validator does not hold its own text", text);
    std::string with_point = text;
    std::replace(with_point.begin(), with_point.end(), ',', '.');
    Check(platform::CDbl(text) == platform::Val(with_point), "CDbl and Val disagree", text);
}

void CheckMask(std::string_view mask_text, std::string_view text) {
    const MaskShape mask = ReadMask(mask_text);
    const platform::MaskValidator validator(
        QString::fromUtf8(mask_text.data(), static_cast<qsizetype>(mask_text.size())), nullptr);
    const QString keys = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));

    const QString typed = Type(validator, keys);
    CheckHeld(validator, typed, mask, "typing left a text that does not fit the mask");

    // A paste is held whole when it fits, a point counting as the decimal comma.
    QString pasted = keys;
    int position = static_cast<int>(pasted.size());
    const bool held = validator.validate(pasted, position) != QValidator::Invalid;
    QString expected = keys;
    if (mask.has_decimals) {
        expected.replace(u'.', u',');
    }
    Check(held == Fits(expected, mask),
          held ? "a paste that does not fit is held" : "a paste that fits is refused", text);
    if (held) {
        CheckHeld(validator, pasted, mask, "a paste was corrected into a text that does not fit");
        Check(pasted == typed, "pasting and typing the same text give different fields", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t line_end = std::min(input.find('\n'), input.size());
    const std::string_view pattern = input.substr(0, line_end);
    const std::string_view text = input.substr(std::min(line_end + 1, input.size()));

    CheckVal(text);
    CheckNumber(platform::Val(text), pattern);
    CheckNumber(platform::CDbl(text), pattern);
    CheckMask(pattern, text);
    return 0;
}
