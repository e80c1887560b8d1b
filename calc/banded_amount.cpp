/*
 * Prices a size against an ordered band list. The first band whose upper bound is not below the
 * size is the only one used, and its terms are summed from the coefficient table's columns.
 */
#include "calc/banded_amount.h"

#include "calc/engine_context.h"

namespace calc {

std::optional<BandedAmount> AmountForSize(const EngineContext& context, const TabellaCoeff& table,
                                          const std::vector<Band>& bands, double size,
                                          const BandExtras& extras) {
    const auto column = [&](int index) { return context.Coefficient(table, index); };
    for (const Band& band : bands) {
        // A NaN size fails every comparison, even with the open band, so it gives nothing.
        // Example: a sailing boat of 600 cm lands in the first band, which has no multiplier.
        if (!(size <= band.upper)) {
            continue;
        }
        if (band.multiplier == 0) {
            return std::nullopt;
        }
        // Example: a motor boat of 1000 cm falls in the band up to 1200: column 3 + column 4 ×
        // (1000 − 900) + column 5 × excess power, with multiplier 5.
        double amount = band.base == Band::kNoColumn ? 0 : column(band.base);
        if (band.rate != Band::kNoColumn) {
            amount = amount + column(band.rate) * (size - band.from);
        }
        if (band.power_rate != Band::kNoColumn) {
            amount = amount + column(band.power_rate) * extras.excess_power;
        }
        if (band.crew_rate != Band::kNoColumn) {
            amount = amount + column(band.crew_rate) * extras.crew;
        }
        return BandedAmount{amount, band.multiplier};
    }
    return std::nullopt;
}

}  // namespace calc
