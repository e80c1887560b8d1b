#pragma once

#include <limits>
#include <optional>
#include <vector>

class TabellaCoeff;

namespace calc {

class EngineContext;

// One band of a size (power, displacement): sizes up to `upper` that are above the band
// before. Its amount is column `base` + (size − `from`) × column `rate`, column `base` alone
// when there is no rate column, and nothing at all when there is no base column.
struct Band {
    static constexpr double kOpen = std::numeric_limits<double>::infinity();
    static constexpr int kNoColumn = -1;
    double upper;
    int base;
    double from;
    int rate;
    int multiplier;
};

// The amount and multiplier of the band that holds the size; a size equal to a bound falls
// into the lower band. Nothing when no band holds it.
struct BandedAmount {
    double amount;
    int multiplier;
};
std::optional<BandedAmount> AmountForSize(const EngineContext& context, const TabellaCoeff& table,
                                          const std::vector<Band>& bands, double size);

}  // namespace calc
