#pragma once

#include <string>

namespace calc {

// The amount spread by share and months of use: amount / 100 × share / 12 × months, worked
// left to right, rounded to two decimals through its text. The share is read in the Italian
// format ("50,00"), the months as a plain number.
double fnProp(double amount, const std::string& share, const std::string& months);

// The power of a motor boat above the allowance for its length: power − 5 × (length in cm /
// 100)², never below 0.
double calcHP(double power, double length);

}  // namespace calc
