#include <vector>

#include "calc/age_reduction.h"
#include "calc/asset_rows.h"
#include "calc/banded_amount.h"
#include "calc/engine_context.h"
#include "calc/item_groups.h"
#include "calc/item_row.h"
#include "tables/window_tables.h"

namespace calc {
namespace {

constexpr int kVehicleRows = 4;
constexpr double kOpen = Band::kOpen;
constexpr int kPercentPerYear = 10;

// Petrol cars by power in HP.
const std::vector<Band> kPetrolBands = {
    {.upper = 12, .multiplier = 4, .base = 0},
    {.upper = 15, .multiplier = 5, .base = 1, .from = 12, .rate = 2},
    {.upper = 20, .multiplier = 6, .base = 3, .from = 15, .rate = 4},
    {.upper = 24, .multiplier = 7, .base = 5, .from = 20, .rate = 6},
    {.upper = kOpen, .multiplier = 8, .base = 7, .from = 24, .rate = 8},
};

// Diesel cars by power in HP.
const std::vector<Band> kDieselBands = {
    {.upper = 16, .multiplier = 5, .base = 0},
    {.upper = 20, .multiplier = 6, .base = 1, .from = 16, .rate = 2},
    {.upper = kOpen, .multiplier = 7, .base = 3, .from = 20, .rate = 4},
};

// Campers and motor caravans by power in HP.
const std::vector<Band> kCamperBands = {
    {.upper = 19, .multiplier = 5, .base = 0},
    {.upper = 22, .multiplier = 5, .base = 1, .from = 19, .rate = 2},
    {.upper = kOpen, .multiplier = 6, .base = 3, .from = 22, .rate = 4},
};

// Motorcycles by displacement in cc; up to 250 cc they count nothing.
const std::vector<Band> kMotorcycleBands = {
    {.upper = 250},
    {.upper = 350, .multiplier = 5, .base = 0},
    {.upper = 500, .multiplier = 5, .base = 1},
    {.upper = kOpen, .multiplier = 7, .base = 2},
};

// Caravans: one amount whatever the size.
const std::vector<Band> kCaravanBands = {{.upper = kOpen, .multiplier = 5, .base = 0}};

// What a vehicle type is priced by.
struct VehicleType {
    const TabellaCoeff& table;
    const std::vector<Band>& bands;
    bool sized_and_aged;  // reads the power or displacement and the registration year
};

// The amounts of a vehicle row of a counted type: its band, share and months, multiplier and,
// but for caravans, the age reduction.
ItemAmounts VehicleAmounts(const EngineContext& context, const ItemRow& row,
                           const VehicleType& type) {
    const double size = type.sized_and_aged ? row.Number("HP") : 0;
    ItemAmounts amounts;
    if (auto band = AmountForSize(context, type.table, type.bands, size)) {
        amounts = row.Spread(band->amount, band->multiplier);
    }
    if (type.sized_and_aged) {
        ApplyAgeReduction(context, row.Number("Immatr"), kPercentPerYear, amounts);
    }
    return amounts;
}

}  // namespace

void CalculateMotorVehicles(EngineContext& context) {
    const WindowTables& t = context.Tables();
    const VehicleType types[] = {
        {t.tab3p1, kPetrolBands, true},      // 1 petrol cars
        {t.tab3p2, kDieselBands, true},      // 2 diesel cars
        {t.tab4p1, kCamperBands, true},      // 3 campers and motor caravans
        {t.tab4p2, kMotorcycleBands, true},  // 4 motorcycles over 250 cc
        {t.tab5p1, kCaravanBands, false},    // 5 caravans
    };
    CalculateRows(context, "AV", kVehicleRows, [&](const ItemRow& row) {
        return TypedRow(row, std::size(types),
                        [&](int type) { return VehicleAmounts(context, row, types[type - 1]); });
    });
}

}  // namespace calc
