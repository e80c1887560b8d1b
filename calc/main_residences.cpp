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

// The coefficient per square metre of a location's region group; "Nessuno" has none.
std::optional<double> RegionCoefficient(const EngineContext& context, int location) {
    const WindowTables& t = context.Tables();
    switch (location) {
        case 1:
            return context.Coefficient(t.tab6p1, 0);
        case 2:
            return context.Coefficient(t.tab6p2, 0);
        case 3:
            return context.Coefficient(t.tab6p3, 0);
        default:
            return std::nullopt;
    }
}

// The row's result, or nothing when the row counts no residence.
std::optional<ItemAmounts> MainResidence(const EngineContext& context, const ItemRow& row) {
    const int multiplier = AreaMultiplier(row.Number("Mq"), 4);
    // Bare ownership counts the mortgage instalments alone, wherever the home lies.
    if (row.Ticked("Nuda")) {
        return row.Spread(row.Number("Mutuo"), multiplier);
    }
    const auto coefficient = RegionCoefficient(context, row.Choice("Ubic"));
    if (!coefficient) {
        return std::nullopt;
    }
    return LocatedResidence(row, *coefficient, multiplier, kRentMultiplier);
}

}  // namespace

void CalculateMainResidences(EngineContext& context) {
    CalculateRows(context, "RP", kMainResidenceRows, [&](const ItemRow& row) {
        return Labelled("Residenza principale = ", MainResidence(context, row));
    });
}

}  // namespace calc
