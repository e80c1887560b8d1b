/*
 * Holds the plain arithmetic shared by the item groups, with no access to the form.
 */
#include "calc/item_arithmetic.h"

#include <algorithm>

#include "platform/convert.h"

namespace calc {

double fnProp(double amount, const std::string& share, const std::string& months) {
    // Example: 1200 with share "50,00" and months "6" gives 12, then 600, then 50, then 300.
    const double a = amount / 100;
    const double b = a * platform::CDbl(share);
    const double c = b / 12;
    const double d = c * platform::Val(months);
    return platform::CDbl(platform::Format(d, "#.00"));
}

double calcHP(double power, double length) {
    const double metres = length / 100;
    // Example: 750 cm is 7.5 m, so the allowance is 5 × 56.25 = 281.25, and 300 HP yields 18.75.
    const double allowance = 5 * (metres * metres);
    return std::max(0.0, power - allowance);
}

}  // namespace calc
