#include "calc/asset_rows.h"
#include "calc/engine_context.h"
#include "calc/item_groups.h"
#include "calc/item_row.h"
#include "tables/window_tables.h"

namespace calc {
namespace {

constexpr int kAircraftRows = 3;
constexpr double kFlyingClubFactor = 0.7;
// Aeroplanes of this power class ("Da 301 a 450 HP") and above take the higher multiplier.
constexpr int kFirstLargeAeroplaneClass = 5;

// The coefficient per flight hour of a counted aircraft type, with its multiplier.
struct HourlyRate {
    double per_hour;
    int multiplier;
};

HourlyRate RateOf(const EngineContext& context, const ItemRow& row, int type) {
    const WindowTables& t = context.Tables();
    const auto club_factor = [&] { return row.Ticked("Aeroclub") ? kFlyingClubFactor : 1.0; };
    switch (type) {
        case 1: {  // touring aeroplanes
            const int power_class = row.Choice("Potenza");
            const int multiplier = power_class >= kFirstLargeAeroplaneClass ? 9 : 8;
            return {context.Coefficient(t.tab1p1, power_class) * club_factor(), multiplier};
        }
        case 2:  // touring helicopters
            return {context.Coefficient(t.tab1p2, row.Choice("Potenza")) * club_factor(), 9};
        case 3:  // gliders and motor gliders: one rate, no power class
            return {context.Coefficient(t.tab1p3, 0), 7};
        default:  // 4, ultralights and powered hang-gliders
            return {context.Coefficient(t.tab1p4, row.Choice("Potenza")), 7};
    }
}

}  // namespace

void CalculateAircraft(EngineContext& context) {
    CalculateRows(context, "AM", kAircraftRows, [&](const ItemRow& row) {
        return TypedRow(row, 4, [&](int type) {
            const HourlyRate rate = RateOf(context, row, type);
            return row.Spread(rate.per_hour * row.Number("OreVolo"), rate.multiplier);
        });
    });
}

}  // namespace calc
