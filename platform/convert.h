#pragma once

#include <string>
#include <string_view>

// Number and text conversions of the platform. The program's texts use the Italian number
// format (decimal comma, point for thousands) whatever the machine's locale is.
namespace platform {

// Reads the number at the start of the text with a decimal point: leading blanks (spaces,
// tabs) skipped, an optional sign, digits, an optional fraction and an exponent, which counts
// only when digits follow it ("1e" is 1). No leading number gives 0; reading stops at the first
// other character ("12abc" is 12). Beyond the range of double: infinity, below it: 0.
double Val(std::string_view text);

// Reads a number written in the Italian format ("12.000,50"): points group thousands wherever
// they stand before the comma ("1.5" is 15), the comma separates the decimals. Leading blanks
// and a sign are read; reading stops at the first other character, a second comma or a point
// after the comma; there is no exponent. No number gives 0. The result is the double nearest
// the written decimal.
double CDbl(std::string_view text);

// The shortest decimal text that Val reads back to the same double: a point, no grouping,
// no exponent ("0.1", "3603", "-2.5"). Zero, also negative zero, is "0"; NaN and the
// infinities are "nan", "inf" and "-inf".
std::string Str(double value);

// Lays the value out by a pattern in the Italian format. "#" is an optional digit, "0" a
// required one, "," in the integer part turns on thousands grouping, "." marks the decimals:
// Format(12000, "###,###.00") is "12.000,00", Format(0.5, "#.00") is "0,50". Rounding is half
// away from zero on the value's shortest decimal text (Str), so 2.675 shows as "2,68". Decimals
// are all required: "#.##" lays 1.5 out as "1,50". At least one integer digit is shown, and a
// value that rounds to zero has no sign. Other pattern characters are ignored; NaN and the
// infinities give Str's text.
std::string Format(double value, std::string_view pattern);

}  // namespace platform
