#pragma once

namespace calc {

class EngineContext;
struct ItemAmounts;

// The age reduction of boats and motor vehicles: `percent_per_year` off both amounts for each
// whole year of age beyond the second, at most 40 %; both amounts 0 when the registration year
// lies after the tax year. No registration year (0 or less), no reduction.
void ApplyAgeReduction(const EngineContext& context, double registered, int percent_per_year,
                       ItemAmounts& amounts);

}  // namespace calc
