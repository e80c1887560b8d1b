#include "calc/banded_amount.h"

#include "calc/engine_context.h"

namespace calc {

std::optional<BandedAmount> AmountForSize(const EngineContext& context, const TabellaCoeff& table,
                                          const std::vector<Band>& bands, double size) {
    for (const Band& band : bands) {
        if (size <= band.upper) {
            if (band.base == Band::kNoColumn) {
                return std::nullopt;
            }
            double amount = context.Coefficient(table, band.base);
            if (band.rate != Band::kNoColumn) {
                const double d = size - band.from;
                const double p = context.Coefficient(table, band.rate) * d;
                amount = amount + p;
            }
            return BandedAmount{amount, band.multiplier};
        }
    }
    return std::nullopt;
}

}  // namespace calc
