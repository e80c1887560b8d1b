#include <iterator>
#include <optional>
#include <vector>

#include "calc/age_reduction.h"
#include "calc/asset_rows.h"
#include "calc/banded_amount.h"
#include "calc/engine_context.h"
#include "calc/item_arithmetic.h"
#include "calc/item_groups.h"
#include "calc/item_row.h"
#include "tables/window_tables.h"

namespace calc {
namespace {

constexpr int kBoatRows = 2;
constexpr double kOpen = Band::kOpen;
constexpr int kPercentPerYear = 5;

// Sailing boats by length in cm: nothing up to 600 cm, then the whole length, then the amount
// at each band's start plus each cm above it; the crew counts only above 1800 cm.
const std::vector<Band> kSailingBands = {
    {.upper = 600},
    {.upper = 900, .multiplier = 7, .rate = 0},
    {.upper = 1200, .multiplier = 7, .base = 1, .from = 900, .rate = 2},
    {.upper = 1500, .multiplier = 7, .base = 3, .from = 1200, .rate = 4},
    {.upper = 1800, .multiplier = 8, .base = 5, .from = 1500, .rate = 6},
    {.upper = kOpen, .multiplier = 8, .base = 7, .from = 1800, .rate = 8, .crew_rate = 9},
};

// Motor boats by length in cm, with the excess power: up to 600 cm the amount of 600 cm; the
// crew counts only above 1400 cm.
const std::vector<Band> kMotorBands = {
    {.upper = 600, .multiplier = 5, .base = 0, .power_rate = 2},
    {.upper = 900, .multiplier = 5, .base = 0, .from = 600, .rate = 1, .power_rate = 2},
    {.upper = 1200, .multiplier = 5, .base = 3, .from = 900, .rate = 4, .power_rate = 5},
    {.upper = 1400, .multiplier = 6, .base = 6, .from = 1200, .rate = 7, .power_rate = 8},
    {.upper = kOpen,
     .multiplier = 7,
     .base = 9,
     .from = 1400,
     .rate = 10,
     .power_rate = 11,
     .crew_rate = 12},
};

// Ships by gross tonnage: the amount for 50 t plus each tonne above it, which a lighter ship
// takes off again, plus the crew.
const std::vector<Band> kShipBands = {
    {.upper = kOpen, .multiplier = 4, .base = 0, .from = 50, .rate = 1, .crew_rate = 2},
};

// A type of boat: its table, its bands and whether its excess power counts.
struct BoatType {
    const TabellaCoeff& table;
    const std::vector<Band>& bands;
    bool powered;
};

ItemAmounts BoatAmounts(const EngineContext& context, const ItemRow& row, const BoatType& type) {
    const double size = row.Number("Lungh");
    const BandExtras extras{.excess_power = type.powered ? calcHP(row.Number("HP"), size) : 0,
                            .crew = row.Number("Pers")};
    const std::optional<BandedAmount> band =
        AmountForSize(context, type.table, type.bands, size, extras);
    const double fee = row.Number("Canone");
    ItemAmounts amounts;
    if (band) {
        // A charter fee is the base expense itself: neither share nor months apply to it.
        amounts.spesa_base = fee > 0 ? fee : row.SpreadBase(band->amount);
        amounts.reddito_riga = amounts.spesa_base * band->multiplier;
    }
    // A chartered boat keeps its amounts whatever its age.
    if (fee == 0) {
        ApplyAgeReduction(context, row.Number("Immatr"), kPercentPerYear, amounts);
    }
    return amounts;
}

}  // namespace

void CalculateBoats(EngineContext& context) {
    const WindowTables& t = context.Tables();
    const BoatType types[] = {
        {t.tab2p1, kSailingBands, false},  // 1 sailing boats
        {t.tab2p2, kMotorBands, true},     // 2 motor boats
        {t.tab2p3, kShipBands, false},     // 3 ships
    };
    CalculateRows(context, "NI", kBoatRows, [&](const ItemRow& row) {
        return TypedRow(row, std::size(types),
                        [&](int type) { return BoatAmounts(context, row, types[type - 1]); });
    });
}

}  // namespace calc
