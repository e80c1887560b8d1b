/*
 * Holds the residence logic shared by the main and secondary groups: the region table of a
 * location, the multiplier by area, and the choice among the area, mortgage and rent results.
 */
#include "calc/residence_results.h"

#include "calc/item_row.h"
#include "tables/window_tables.h"

namespace calc {

const TabellaCoeff* RegionTable(const WindowTables& tables, int location) {
    switch (location) {
        case 1:
            return &tables.tab6p1;
        case 2:
            return &tables.tab6p2;
        case 3:
            return &tables.tab6p3;
        default:
            // Any other location, including 0, yields null, which the callers treat as no
            // residence.
            return nullptr;
    }
}

int AreaMultiplier(double area, int small_area) {
    constexpr double kLargeArea = 120;
    // Example: with small_area 4, 120 m² gives 4 and 121 m² gives 5.
    return area <= kLargeArea ? small_area : small_area + 1;
}

ItemAmounts LocatedResidence(const ItemRow& row, double coefficient, int multiplier,
                             int rent_multiplier) {
    const double value = coefficient * row.Number("Mq");
    ItemAmounts held = row.Spread(value, multiplier);
    // Example: with value 60000, mortgage 10000 and multiplier 4, the code compares 70000 spread
    // at 3 with 60000 spread at 4; on a tie the area result stays.
    if (const double mortgage = row.Number("Mutuo"); mortgage > 0) {
        const ItemAmounts with_mortgage = row.Spread(value + mortgage, multiplier - 1);
        if (with_mortgage.reddito_riga > held.reddito_riga) {
            held = with_mortgage;
        }
    }
    if (const double rent = row.Number("Canone"); rent > 0) {
        // This also replaces a mortgage result chosen just above.
        held = row.Spread(value + rent, rent_multiplier);
    }
    return held;
}

}  // namespace calc
