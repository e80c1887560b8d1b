#include <optional>

#include "calc/asset_rows.h"
#include "calc/engine_context.h"
#include "calc/item_groups.h"
#include "calc/item_row.h"
#include "calc/residence_results.h"
#include "platform/convert.h"
#include "tables/window_tables.h"

namespace calc {
namespace {

constexpr int kSecondaryResidenceRows = 4;
constexpr int kLetMultiplier = 6;  // seasonal rental and timeshare, for any area
constexpr int kRentMultiplier = 4;

// The coefficient per square metre of a location: half the region group's value, to three
// decimals through its text, or the value for abroad whole; "Nessuno" has none.
std::optional<double> LocationCoefficient(const EngineContext& context, int location) {
    constexpr int kAbroad = 4;  // "Estero"
    if (location == kAbroad) {
        return context.Coefficient(context.Tables().tab6p5, 0);
    }
    if (const TabellaCoeff* region = RegionTable(context.Tables(), location)) {
        return platform::CDbl(platform::Format(context.Coefficient(*region, 0) / 2, "#.000"));
    }
    return std::nullopt;
}

// The row's result by the first case that applies, or nothing when the row counts no residence.
std::optional<ItemAmounts> SecondaryResidence(const EngineContext& context, const ItemRow& row) {
    const double area = row.Number("Mq");
    const int multiplier = AreaMultiplier(area, 5);
    // Bare ownership, seasonal rental and timeshare count wherever the home lies.
    if (row.Ticked("Nuda")) {
        return row.Spread(row.Number("Mutuo"), multiplier);
    }
    if (row.Ticked("LocSt")) {
        return row.Spread(row.Number("Canone"), kLetMultiplier);
    }
    if (const double weeks = row.Number("Sett"); weeks > 0) {
        const double per_week = context.Coefficient(context.Tables().tab6p8, 0) * area;
        return row.Spread(per_week * weeks, kLetMultiplier);
    }
    const auto coefficient = LocationCoefficient(context, row.Choice("Ubic"));
    if (!coefficient) {
        return std::nullopt;
    }
    return LocatedResidence(row, *coefficient, multiplier, kRentMultiplier);
}

}  // namespace

void CalculateSecondaryResidences(EngineContext& context) {
    CalculateRows(context, "RS", kSecondaryResidenceRows, [&](const ItemRow& row) {
        return Labelled("Residenza secondaria = ", SecondaryResidence(context, row));
    });
}

}  // namespace calc
