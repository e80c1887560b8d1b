#pragma once

#include <limits>
#include <optional>
#include <vector>

class TabellaCoeff;

namespace calc {

class EngineContext;

// One band of a size (power, displacement, length, tonnage): the sizes up to `upper` that lie
// above the band before. Its amount is column `base` + (size − `from`) × column `rate`
// + column `power_rate` × excess power + column `crew_rate` × crew, each term only where the
// band has its column. A band without a multiplier counts nothing.
struct Band {
    static constexpr double kOpen = std::numeric_limits<double>::infinity();
    static constexpr int kNoColumn = -1;

    double upper;
    int multiplier = 0;
    int base = kNoColumn;
    double from = 0;
    int rate = kNoColumn;
    int power_rate = kNoColumn;
    int crew_rate = kNoColumn;
};

// The other quantities a boat's band can price besides its size.
struct BandExtras {
    double excess_power = 0;
    double crew = 0;
};

// The amount and multiplier of the band that holds the size.
struct BandedAmount {
    double amount;
    int multiplier;
};

// The band that holds the size, a size equal to a bound falling into the lower band; each term
// is worked in doubles from left to right. Nothing when that band counts nothing.
std::optional<BandedAmount> AmountForSize(const EngineContext& context, const TabellaCoeff& table,
                                          const std::vector<Band>& bands, double size,
                                          const BandExtras& extras = {});

}  // namespace calc
