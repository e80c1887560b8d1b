#include "calc/age_reduction.h"

#include <algorithm>

#include "calc/engine_context.h"
#include "calc/item_row.h"

namespace calc {
namespace {

// Whole years from the registration to the tax year. A year field holds at most four digits,
// but a text written by code can hold any number: far-off years are held to a range in which
// the conversion to a whole number is defined.
int AgeInYears(double tax_year, double registered) {
    constexpr double kFarOff = 1e6;
    return static_cast<int>(std::clamp(tax_year - registered, -kFarOff, kFarOff));
}

}  // namespace

void ApplyAgeReduction(const EngineContext& context, double registered, int percent_per_year,
                       ItemAmounts& amounts) {
    if (!(registered > 0)) {
        return;
    }
    const int age = AgeInYears(context.TaxYear(), registered);
    const int riduzione_eta = age > 2 ? std::min((age - 2) * percent_per_year, 40) : 0;
    amounts.reddito_riga = amounts.reddito_riga - (amounts.reddito_riga * riduzione_eta) / 100;
    amounts.spesa_base = amounts.spesa_base - (amounts.spesa_base * riduzione_eta) / 100;
    if (age < 0) {
        amounts = ItemAmounts{};
    }
}

}  // namespace calc
