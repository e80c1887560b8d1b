#pragma once

class TabellaCoeff;
struct WindowTables;

namespace calc {

class ItemRow;
struct ItemAmounts;

// The table of a location's region group (1 to 3); "Nessuno" and the others have none.
const TabellaCoeff* RegionTable(const WindowTables& tables, int location);

// The multiplier of a residence by its floor area: `small_area` up to 120 m², one more above.
int AreaMultiplier(double area, int small_area);

// The result of a located residence from its area value, coefficient × area: the area result,
// which the mortgage instalments replace when they give a strictly higher income (at one less
// than the area's multiplier), and which a rent replaces in any case. The rent and the
// instalments are each added to the area value alone.
ItemAmounts LocatedResidence(const ItemRow& row, double coefficient, int multiplier,
                             int rent_multiplier);

}  // namespace calc
