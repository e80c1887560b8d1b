#include <optional>

#include "calc/asset_rows.h"
#include "calc/engine_context.h"
#include "calc/item_groups.h"
#include "calc/item_row.h"
#include "calc/residence_results.h"
#include "tables/window_tables.h"

namespace calc {
namespace {

constexpr int kMainResidenceRows = 2;
constexpr int kRentMultiplier = 3;

// The row's result, or nothing when the row counts no residence.
std::optional<ItemAmounts> MainResidence(const EngineContext& context, const ItemRow& row) {
    const int multiplier = AreaMultiplier(row.Number("Mq"), 4);
    // Bare ownership counts the mortgage instalments alone, wherever the home lies.
    if (row.Ticked("Nuda")) {
        return row.Spread(row.Number("Mutuo"), multiplier);
    }
    // The coefficient per square metre of the location's region group.
    const TabellaCoeff* region = RegionTable(context.Tables(), row.Choice("Ubic"));
    if (!region) {
        return std::nullopt;
    }
    return LocatedResidence(row, context.Coefficient(*region, 0), multiplier, kRentMultiplier);
}

}  // namespace

void CalculateMainResidences(EngineContext& context) {
    CalculateRows(context, "RP", kMainResidenceRows, [&](const ItemRow& row) {
        return Labelled("Residenza principale = ", MainResidence(context, row));
    });
}

}  // namespace calc
